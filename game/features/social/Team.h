// The player's party as the server reports it: the team of human players
// (Team, one TeamMate record per member, the player included) and the robot
// mates (BotTeam of BotTeamMate, known by unit id). Both are built and
// changed only by server messages, through the world's dispatcher; the
// data store owns the current objects. Each class has one process-wide
// update listener slot (the team window), independent of the objects.
// What a change does to the HUD and the map goes through TeamHooks.
//
// Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/SGObject.h"
#include "game/net/TeamMessages.h"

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

class Team : public sg2d::SGObject {
public:
    static constexpr uint32_t kLeastMateSize = TeamMate::kLeastWireSize;

    Team() = default;
    ~Team() override;

    // Leader id, signed 16-bit count, then the records.
    void createTeam(NetPackage* packet);
    void addTeamMate(NetPackage* packet);
    int getMateCount() const { return int(mates.size()); }
    std::vector<TeamMate*> getMates() const { return mates; }
    uint32_t getLeaderId() const { return leaderId; }
    void setLeader(uint32_t roleId);
    void removeTeamMate(uint32_t roleId);
    void removeTeam();
    // Role id, signed 8-bit count of changes, each a kind and its value.
    void updateTeamMate(NetPackage* packet);
    // The dispatcher has kept this team in the store: the heads and the
    // listener, told while it was read, learn of the kept team once more.
    void stored();
    bool hasMate(uint32_t roleId) const { return findMate(roleId) != nullptr; }
    TeamMate* findMate(uint32_t roleId) const;

    static void setUpdateListener(TeamUpdateListener* l);
    static void clearUpdateListener();

    Team(const Team&) = delete;
    Team& operator=(const Team&) = delete;

private:
    static void notify();
    void add(TeamMate&& record);
    std::vector<TeamMate*> mates;  // owned
    uint32_t leaderId = 0;
};

// Read by BotMateRecord::read (false for a short body).
class BotTeamMate : public BotMateRecord {
public:
    BotTeamMate() = default;
    virtual ~BotTeamMate() = default;
};

// The robot mate whose unit id is these 8 bytes, or null.
BotTeamMate* findBotMate(const std::vector<BotTeamMate*>& mates, const uint8_t unitId[8]);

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
