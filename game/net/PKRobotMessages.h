// The hall of heroes' messages (modules 0x43 and 0xd0): the robots to
// challenge in three groups of five with their chests (0x4340 -> 0x4341),
// the defence records (0x4342 -> 0x4343), the ranking (0xd032 -> 0xd033),
// a fight's result (0x4348, pushed), and the texts the pages read without a
// record: the refresh question 0x4347, the notice after a refresh 0x434a,
// the claimed chest 0x434c and the challenge's refusal 0xd034 or fee
// question 0xd035. Every list carries the player's own standing.
//
//   quorvel::ReplyHolder<quorvel::PKRobotChallengeResponse> list =
//       quorvel::decodeReply<quorvel::PKRobotChallengeResponse>(packet, msg::heroes::kChallengeListReply, &text);
//   if (list) show(list->groups[0].robots);
//
// A reply with a header flag carries only the server's text and is never
// decoded as data (decodeReply). Counts are checked against the bytes left.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/net/MessageTypes.h"
#include "game/net/ReplyOf.h"

namespace quorvel {

class NetPackage;

namespace msg::heroes {
inline constexpr uint16_t kChallengeList = 0x4340, kChallengeListReply = 0x4341;
inline constexpr uint16_t kDefendList = 0x4342, kDefendListReply = 0x4343;
inline constexpr uint16_t kCountdown = msg::kDungeonCountdownStarted;
inline constexpr uint16_t kRefreshQuery = 0x4346, kRefreshQuestion = 0x4347;
inline constexpr uint16_t kResult = msg::kRobotChallengeResult;
inline constexpr uint16_t kRefresh = 0x4349, kRefreshNotice = 0x434a;
inline constexpr uint16_t kClaimChest = 0x434b, kChestClaimed = 0x434c;
inline constexpr uint16_t kLeave = 0x434d;
inline constexpr uint16_t kChallenge = 0xd031, kRankingList = 0xd032, kRankingListReply = 0xd033;
inline constexpr uint16_t kChallengeRefused = 0xd034, kChallengeFee = 0xd035;
}  // namespace msg::heroes

// One robot of a list. The optional fields come only in the lists that
// carry them (PKRbotData::read's three switches).
struct PKRbotData {
    // Least wire size without the optional fields, its strings empty.
    static constexpr uint32_t kLeastWireSize = 4 + 3 + 1 + 1 + 4 + 3 + 4 + 4;

    uint32_t id = 0;
    std::string name;
    uint8_t profession = 0;  // also the number of its portrait pictures
    uint8_t level = 0;
    int32_t rank = -1;       // from 0; negative: not ranked
    std::string title;
    uint32_t points = 0;
    uint32_t slCount = 0;
    uint8_t challenged = 0;
    int8_t pointsChange = 0;
    int32_t secondsAgo = 0;  // the wire's minutes times 60
    uint8_t frameFlag1 = 0;
    uint8_t frameFlag2 = 0;

    // withChallenged: the challenged byte; withDefence: the points moved
    // and the age; withFrames: the two portrait frame flags.
    void read(NetPackage* p, bool withChallenged, bool withDefence, bool withFrames);
    static uint32_t leastSize(bool withChallenged, bool withDefence, bool withFrames);
};

// The player's own standing, in each of the three lists.
struct PKRobotSelfInfo {
    int32_t rank = -1;
    std::string title;
    uint32_t points = 0;
    uint32_t slCount = 0;
};

struct PKRobotGroup {
    static constexpr size_t kSlots = 5;
    enum ChestState : uint8_t { kChestNotEarned = 0, kChestClaimable = 1, kChestClaimed = 2 };
    std::vector<PKRbotData> robots;  // slot order, at most kSlots
    uint8_t chestState = kChestNotEarned;
    uint16_t chestIcon = 0;
};

// 0x4341: the challenge page's list.
class PKRobotChallengeResponse : public ReplyOf<msg::heroes::kChallengeListReply, PKRobotChallengeResponse> {
public:
    static constexpr size_t kGroups = 3;
    static constexpr size_t kMostRobots = kGroups * PKRobotGroup::kSlots;
    void read(NetPackage* packet) override;

    std::array<PKRobotGroup, kGroups> groups;
    PKRobotSelfInfo selfInfo;
    std::string titleText;
    uint16_t experience = 0;
    uint16_t experienceMax = 0;  // 0: no further step
    std::string ladderText;
    uint8_t challengeCount = 0;
    int32_t countdown = 0;       // seconds
};

// 0x4343: the defence records, any number.
class PKRobotDefendResponse : public ReplyOf<msg::heroes::kDefendListReply, PKRobotDefendResponse> {
public:
    void read(NetPackage* packet) override;

    std::vector<PKRbotData> records;
    PKRobotSelfInfo selfInfo;
};

// 0xd033: the ranking, at most 127 entries.
class PKRobotRankingListResponse : public ReplyOf<msg::heroes::kRankingListReply, PKRobotRankingListResponse> {
public:
    void read(NetPackage* packet) override;

    std::vector<PKRbotData> entries;
    PKRobotSelfInfo selfInfo;
};

// 0x4348: a fight's outcome, pushed at its end.
class PKRobotResultResponse : public ReplyOf<msg::heroes::kResult> {
public:
    void read(NetPackage* packet) override;
    // The result whole for the window opened by name (MenuArgs::reply):
    // one reference of its own, released by the last holder.
    std::shared_ptr<AbstractMessage> toArgs();

    uint8_t outcome = 0;  // 0 or 1
    uint32_t ownPoints = 0;
    int32_t ownChange = 0;
    std::string opponentName;
    uint32_t opponentPoints = 0;
    int32_t opponentChange = 0;
    std::string newTitle;  // empty: no title earned
};

}  // namespace quorvel
