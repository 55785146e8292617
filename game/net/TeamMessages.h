// The party's messages as the team models take them: the whole team
// (0xd028), one more member (0xd029), a member's state changes (0xd02e and
// 0x2430), a robot mate (0x2434) and its hit points (0x2435). Each decoder
// reads its whole body and checks it at the end: a short one is refused and
// the team keeps what it had.
//
//   TeamCreatedReply r;
//   if (r.decode(packet)) for (const TeamMate& m : r.mates) add(m);
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/net/MessageTypes.h"

namespace quorvel {

class NetPackage;

struct TeamMate {
    // Least wire size of a member record (every string empty).
    static constexpr uint32_t kLeastWireSize = 4 + 3 + 1 + 1 + 1 + 2 + 3 + 3 + 1;

    uint32_t roleId = 0;
    std::string name;
    uint8_t spare = 0;
    int8_t profession = 0;
    int16_t level = 0;
    uint32_t hp = 0, max_hp = 0, mp = 0, max_mp = 0;
    bool isOnline = false;
    bool leader = false;  // set from the team's leader id, never read
    std::string mapName;
    std::string serverName;
    uint8_t limitedMenu = 0;

    // One member record; `leader` is whether its role id is leaderId.
    [[nodiscard]] bool read(NetPackage* packet, uint32_t leaderId);
};

// 0xd028: the leader's role id, a signed 16-bit count, the member records.
struct TeamCreatedReply {
    static constexpr uint16_t kType = msg::kTeamCreated;
    uint32_t leaderId = 0;
    std::vector<TeamMate> mates;
    [[nodiscard]] bool decode(NetPackage* packet);
};

// 0xd02e / 0x2430: a member's role id, a signed 8-bit count of changes,
// each a kind byte and its value. An unknown kind carries no value.
struct TeamMateChanges {
    enum Kind : uint8_t {
        kHp = 1, kMaxHp = 2, kMp = 3, kMaxMp = 4, kOnline = 5, kMap = 6, kServer = 7, kLevel = 8, kRenamed = 9
    };
    struct Change {
        uint8_t kind = 0;
        uint32_t number = 0;     // hit points, mana, online (0/1), level
        std::string text;        // map, server or the new name
        int8_t profession = 0;   // with a new name
    };

    uint32_t roleId = 0;
    std::vector<Change> changes;
    [[nodiscard]] bool decode(NetPackage* packet);
    // Applies every change in order; true when one the team window lists
    // (online, map, server) was among them.
    bool applyTo(TeamMate& mate) const;
};

// 0x2434: one robot mate.
struct BotMateRecord {
    static constexpr uint32_t kLeastWireSize = 8 + 4 + 4 + 3 + 1 + 1 + 3;

    std::array<uint8_t, 8> unitId{};
    std::string name;
    uint8_t profession = 0;
    int8_t level = 0;
    uint32_t hp = 0;
    uint32_t maxHp = 0;
    std::string mapName;

    bool read(NetPackage* packet);
};

// 0x2435: a robot mate's unit id, hit points and their maximum.
struct BotMateHp {
    static constexpr uint16_t kType = msg::kRobotMateUpdated;
    std::array<uint8_t, 8> unitId{};
    uint32_t hp = 0;
    uint32_t maxHp = 0;
    [[nodiscard]] bool decode(NetPackage* packet);
};

}  // namespace quorvel
