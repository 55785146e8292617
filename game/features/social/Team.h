// The player's party as the server reports it: the team of human players
// (Team, one TeamMate record per member, the player included) and the robot
// mates (BotTeam of BotTeamMate, known by unit id). Both are built and
// changed only by server messages, through the world's dispatcher; the
// data store owns the current objects. Each class has one process-wide
// update listener slot (the team window), independent of the objects.
//
// Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/SGObject.h"

namespace quorvel {

class NetPackage;

class TeamUpdateListener {
public:
    virtual void onTeamUpdate() = 0;

protected:
    ~TeamUpdateListener() = default;
};

class BotTeamUpdateListener {
public:
    virtual void onBotTeamUpdate() = 0;

protected:
    ~BotTeamUpdateListener() = default;
};

struct TeamMate {
    uint32_t roleId = 0;
    std::string name;
    uint8_t spare = 0;
    int8_t profession = 0;
    int16_t level = 0;
    uint32_t hp = 0, max_hp = 0, mp = 0, max_mp = 0;
    bool isOnline = false;
    bool leader = false;
    std::string mapName;
    std::string serverName;
    uint8_t limitedMenu = 0;
};

class Team : public sg2d::SGObject {
public:
    // Least wire size of a member record (every string empty).
    static constexpr uint32_t kLeastMateSize = 4 + 3 + 1 + 1 + 1 + 2 + 3 + 3 + 1;

    Team() = default;
    ~Team() override;

    // Leader id, signed 16-bit count, then the records.
    void createTeam(NetPackage* packet);
    void addTeamMate(NetPackage* packet);
    // A new record (the caller owns it), read after the leader id is set.
    TeamMate* readTeamMate(NetPackage* packet);
    int getMateCount() const { return int(mates.size()); }
    std::vector<TeamMate*> getMates() const { return mates; }
    uint32_t getLeaderId() const { return leaderId; }
    void setLeader(uint32_t roleId);
    void removeTeamMate(uint32_t roleId);
    void removeTeam();
    // Role id, signed 8-bit count of changes, each a kind and its value.
    void updateTeamMate(NetPackage* packet);

    static void setUpdateListener(TeamUpdateListener* l);
    static void clearUpdateListener();

    Team(const Team&) = delete;
    Team& operator=(const Team&) = delete;

private:
    static void notify();
    std::vector<TeamMate*> mates;  // owned
    uint32_t leaderId = 0;
};

class BotTeamMate {
public:
    static constexpr uint32_t kLeastWireSize = 8 + 4 + 4 + 3 + 1 + 1 + 3;

    BotTeamMate() = default;
    virtual ~BotTeamMate() = default;
    void read(NetPackage* packet);

    std::array<uint8_t, 8> unitId{};
    std::string name;
    uint8_t profession = 0;
    int8_t level = 0;
    uint32_t hp = 0;
    uint32_t maxHp = 0;
    std::string mapName;
};

class BotTeam : public sg2d::SGObject {
public:
    BotTeam() = default;
    ~BotTeam() override;

    // Takes the mate; one whose unit id is already here is deleted instead.
    void addMate(BotTeamMate* mate);
    void removeMate(const uint8_t unitId[8]);
    // Unit id, hp, max hp; an unknown id stops before the hit points.
    void updateMate(NetPackage* packet);
    bool isEmpty() const { return mates.empty(); }
    int getMateCount() const { return int(mates.size()); }
    std::vector<BotTeamMate*> getMates() const { return mates; }

    // Null clears the slot.
    static void setUpdateListener(BotTeamUpdateListener* l);

    BotTeam(const BotTeam&) = delete;
    BotTeam& operator=(const BotTeam&) = delete;

private:
    std::vector<BotTeamMate*> mates;  // owned
};

}  // namespace quorvel
