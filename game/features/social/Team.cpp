#include "game/features/social/Team.h"

#include <algorithm>
#include <cstring>

#include "engine/platform/SGCommon.h"
#include "game/net/NetPackage.h"
#include "game/net/WireCounts.h"

namespace quorvel {

namespace {

TeamUpdateListener* g_teamListener = nullptr;
BotTeamUpdateListener* g_botListener = nullptr;

void notifyBots() {
    if (g_botListener != nullptr) g_botListener->onBotTeamUpdate();
}

}  // namespace

Team::~Team() {
    for (TeamMate* m : mates) delete m;
}

void Team::setUpdateListener(TeamUpdateListener* l) { g_teamListener = l; }

void Team::clearUpdateListener() { g_teamListener = nullptr; }

void Team::notify() {
    if (g_teamListener != nullptr) g_teamListener->onTeamUpdate();
}

void Team::createTeam(NetPackage* packet) {
    leaderId = packet->readInt();
    const uint32_t n = wire::readSignedCount16(packet, kLeastMateSize, "Team");
    for (uint32_t i = 0; i < n && packet->isValid(); ++i) addTeamMate(packet);
    sg2d::SGLogDebug("Team::createTeam size:%d", getMateCount());
}

void Team::addTeamMate(NetPackage* packet) {
    TeamMate* m = readTeamMate(packet);
    if (!packet->isValid()) {
        delete m;
        return;
    }
    mates.push_back(m);
    sg2d::SGLogDebug("Team::addTeamMate:");
    sg2d::SGLogDebug("name=%s id=%d online=%d leader=%d lv=%d", m->name.c_str(), int(m->roleId), int(m->isOnline),
                     int(m->leader), int(m->level));
    notify();
}

TeamMate* Team::readTeamMate(NetPackage* packet) {
    auto* m = new TeamMate();
    m->roleId = packet->readInt();
    m->leader = m->roleId == leaderId;
    m->name = packet->readString();
    m->spare = packet->readByte();
    m->isOnline = packet->readByte() != 0;
    m->profession = int8_t(packet->readByte());
    m->level = int16_t(packet->readShort());
    m->mapName = packet->readString();
    m->serverName = packet->readString();
    m->limitedMenu = packet->readByte();
    return m;
}

void Team::setLeader(uint32_t roleId) {
    sg2d::SGLogDebug("Team::setLeader:%d", int(roleId));
    leaderId = roleId;
    for (TeamMate* m : mates) m->leader = m->roleId == roleId;
    notify();
}

void Team::removeTeamMate(uint32_t roleId) {
    sg2d::SGLogDebug("Team::removeTeamMate:%d", int(roleId));
    auto it = std::find_if(mates.begin(), mates.end(), [roleId](const TeamMate* m) { return m->roleId == roleId; });
    if (it != mates.end()) {
        TeamMate* gone = *it;
        mates.erase(it);
        delete gone;
    }
    notify();
}

void Team::removeTeam() {
    sg2d::SGLogDebug("Team::removeTeam");
    for (TeamMate* m : mates) delete m;
    mates.clear();
    notify();
}

void Team::updateTeamMate(NetPackage* packet) {
    const uint32_t roleId = packet->readInt();
    if (!packet->isValid()) return;
    auto it = std::find_if(mates.begin(), mates.end(), [roleId](const TeamMate* m) { return m->roleId == roleId; });
    if (it == mates.end()) return;
    TeamMate* m = *it;
    // Each change is at least its kind byte: a count past the bytes left reads none.
    const uint32_t count = wire::readSignedCount8(packet, 1, "Team member state");
    bool changed = false;
    for (uint32_t i = 0; i < count && packet->isValid(); ++i) {
        const uint8_t kind = packet->readByte();
        if (!packet->isValid()) break;
        switch (kind) {
            case 1:
                m->hp = packet->readInt();
                sg2d::SGLogDebug("roleId=%d teamMate->hp=%d", int(roleId), int(m->hp));
                break;
            case 2:
                m->max_hp = packet->readInt();
                sg2d::SGLogDebug("roleId=%d teamMate->max_hp=%d", int(roleId), int(m->max_hp));
                break;
            case 3:
                m->mp = packet->readInt();
                sg2d::SGLogDebug("roleId=%d teamMate->mp=%d", int(roleId), int(m->mp));
                break;
            case 4:
                m->max_mp = packet->readInt();
                sg2d::SGLogDebug("roleId=%d teamMate->max_mp=%d", int(roleId), int(m->max_mp));
                break;
            case 5:
                m->isOnline = packet->readByte() != 0;
                sg2d::SGLogDebug("roleId=%d teamMate->isOnline=%d", int(roleId), int(m->isOnline));
                changed = true;
                break;
            case 6:
                m->mapName = packet->readString();
                sg2d::SGLogDebug("roleId=%d teamMate->mapName=%s", int(roleId), m->mapName.c_str());
                changed = true;
                break;
            case 7:
                m->serverName = packet->readString();
                sg2d::SGLogDebug("roleId=%d teamMate->serverName=%s", int(roleId), m->serverName.c_str());
                changed = true;
                break;
            case 8:
                m->level = int16_t(packet->readShort());
                sg2d::SGLogDebug("roleId=%d teamMate->level=%d", int(roleId), int(m->level));
                break;
            case 9:
                m->name = packet->readString();
                m->profession = int8_t(packet->readByte());
                break;
            default:
                // No value follows an unknown kind: the next byte is the next kind.
                sg2d::SGLogDebug("team errrrrrr%d  %d", int(int8_t(kind)), int(roleId));
                break;
        }
    }
    if (changed) notify();
}

void BotTeamMate::read(NetPackage* packet) {
    packet->readUnitIdBytes(unitId.data());
    hp = packet->readInt();
    maxHp = packet->readInt();
    name = packet->readString();
    profession = packet->readByte();
    level = int8_t(packet->readByte());
    mapName = packet->readString();
}

BotTeam::~BotTeam() {
    for (BotTeamMate* m : mates) delete m;
}

void BotTeam::setUpdateListener(BotTeamUpdateListener* l) { g_botListener = l; }

void BotTeam::addMate(BotTeamMate* mate) {
    if (mate == nullptr) return;
    for (BotTeamMate* m : mates) {
        if (m->unitId == mate->unitId) {
            delete mate;
            return;
        }
    }
    mates.push_back(mate);
    notifyBots();
}

void BotTeam::removeMate(const uint8_t unitId[8]) {
    auto it = std::find_if(mates.begin(), mates.end(),
                           [unitId](const BotTeamMate* m) { return std::memcmp(m->unitId.data(), unitId, 8) == 0; });
    if (it != mates.end()) {
        BotTeamMate* gone = *it;
        mates.erase(it);
        delete gone;
    }
    notifyBots();
}

void BotTeam::updateMate(NetPackage* packet) {
    uint8_t id[8] = {};
    if (!packet->readUnitIdBytes(id)) return;
    auto it = std::find_if(mates.begin(), mates.end(),
                           [&id](const BotTeamMate* m) { return std::memcmp(m->unitId.data(), id, 8) == 0; });
    if (it == mates.end()) return;
    const uint32_t hp = packet->readInt();
    const uint32_t maxHp = packet->readInt();
    if (!packet->isValid()) return;
    (*it)->hp = hp;
    (*it)->maxHp = maxHp;
}

}  // namespace quorvel
