// The team models as the layers below the social feature see them: the
// world's dispatcher drives the player's team and the robot-mate team
// through this face, which the social feature installs at start-up. The
// data store keeps the objects (UserData::setTeam, setTeamExtra); without
// an installed model the team messages are taken and ignored.
//
//   if (TeamModel* m = TeamModel::get()) g_userData->setTeam(m->createTeam(packet));
//
// Main thread only.
#pragma once

#include <cstdint>

namespace sg2d {
class SGObject;
}

namespace quorvel {

class NetPackage;

class TeamModel {
public:
    virtual ~TeamModel() = default;

    // A new team read from the packet, owned by the caller (one reference).
    virtual sg2d::SGObject* createTeam(NetPackage* packet) = 0;
    // The team just kept in the store: what was told while it was read
    // hears of it once more.
    virtual void teamStored(sg2d::SGObject* team) = 0;
    virtual void addTeamMate(sg2d::SGObject* team, NetPackage* packet) = 0;
    virtual void removeTeamMate(sg2d::SGObject* team, uint32_t roleId) = 0;
    // Empties the team before its owner drops it.
    virtual void removeTeam(sg2d::SGObject* team) = 0;
    virtual void setLeader(sg2d::SGObject* team, uint32_t roleId) = 0;
    virtual void updateTeamMate(sg2d::SGObject* team, NetPackage* packet) = 0;
    // The team's leader (a role id, 0 for no team) and how many mates it has.
    virtual uint32_t getLeaderId(sg2d::SGObject* team) = 0;
    virtual int getMateCount(sg2d::SGObject* team) = 0;
    virtual bool hasMate(sg2d::SGObject* team, uint32_t roleId) = 0;

    // An empty robot-mate team, owned by the caller.
    virtual sg2d::SGObject* createBotTeam() = 0;
    // Reads one robot mate and adds it (a known unit id is ignored).
    virtual void addBotMate(sg2d::SGObject* botTeam, NetPackage* packet) = 0;
    virtual void updateBotMate(sg2d::SGObject* botTeam, NetPackage* packet) = 0;
    virtual void removeBotMate(sg2d::SGObject* botTeam, const uint8_t unitId[8]) = 0;
    virtual bool isBotTeamEmpty(sg2d::SGObject* botTeam) = 0;

    // The installed model (not owned); null before the feature installs one.
    static TeamModel* get();
    static void install(TeamModel* model);
};

}  // namespace quorvel
