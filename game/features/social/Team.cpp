#include "game/features/social/Team.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "engine/platform/SGCommon.h"
#include "game/net/NetPackage.h"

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
    TeamCreatedReply reply;
    if (!reply.decode(packet)) return;
    leaderId = reply.leaderId;
    for (TeamMate& m : reply.mates) add(std::move(m));
    sg2d::SGLogDebug("Team::createTeam size:%d", getMateCount());
}

void Team::addTeamMate(NetPackage* packet) {
    TeamMate m;
    if (!m.read(packet, leaderId)) return;
    add(std::move(m));
}

void Team::add(TeamMate&& record) {
    auto* m = new TeamMate(std::move(record));
    mates.push_back(m);
    sg2d::SGLogDebug("Team::addTeamMate: id=%d online=%d leader=%d lv=%d", int(m->roleId), int(m->isOnline),
                     int(m->leader), int(m->level));
    notify();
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
    TeamMateChanges changes;
    if (!changes.decode(packet)) return;
    const uint32_t roleId = changes.roleId;
    auto it = std::find_if(mates.begin(), mates.end(), [roleId](const TeamMate* m) { return m->roleId == roleId; });
    if (it == mates.end()) return;
    if (changes.applyTo(**it)) notify();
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
    BotMateHp update;
    if (!update.decode(packet)) return;
    auto it = std::find_if(mates.begin(), mates.end(),
                           [&update](const BotTeamMate* m) { return m->unitId == update.unitId; });
    if (it == mates.end()) return;
    (*it)->hp = update.hp;
    (*it)->maxHp = update.maxHp;
}

}  // namespace quorvel
