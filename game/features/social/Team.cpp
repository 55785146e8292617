/*
 * Turns server messages into changes of the owned mate records and then reports them in two
 * directions: to TeamHooks for heads and marks, and to the listener slot for the team window. A
 * message that fails to decode returns before any record changes. Records enter or leave the
 * vector before the observers that may read it are told.
 */
#include "game/features/social/Team.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "engine/platform/SGCommon.h"
#include "game/features/social/TeamHooks.h"
#include "game/net/NetPackage.h"

namespace quorvel {

namespace {

// The slots belong to the process and not to a team, so replacing the team object keeps its
// listener.
TeamUpdateListener* g_teamListener = nullptr;
BotTeamUpdateListener* g_botListener = nullptr;

void notifyBots() {
    if (g_botListener != nullptr) g_botListener->onBotTeamUpdate();
}

// Asked anew at each use; null until a face is installed, so callers check it.
TeamHooks* hooks() { return TeamHooks::get(); }

// The kinds whose change shows on a head.
bool redrawsHead(uint8_t kind) {
    using K = TeamMateChanges::Kind;
    // Other kinds leave the head alone, though they may still reach the listener through applyTo's
    // result in updateTeamMate.
    switch (kind) {
        case K::kHp: case K::kMaxHp: case K::kMp: case K::kMaxMp: case K::kOnline: case K::kLevel: case K::kRenamed:
            return true;
        default:
            return false;
    }
}

}  // namespace

BotTeamMate* findBotMate(const std::vector<BotTeamMate*>& mates, const uint8_t unitId[8]) {
    for (BotTeamMate* m : mates) {
        if (std::memcmp(m->unitId.data(), unitId, 8) == 0) return m;
    }
    return nullptr;
}

// Frees the records silently; removeTeam is the path that also clears marks and heads.
Team::~Team() {
    for (TeamMate* m : mates) delete m;
}

void Team::setUpdateListener(TeamUpdateListener* l) { g_teamListener = l; }

void Team::clearUpdateListener() { g_teamListener = nullptr; }

void Team::notify() {
    if (g_teamListener != nullptr) g_teamListener->onTeamUpdate();
}

TeamMate* Team::findMate(uint32_t roleId) const {
    auto it = std::find_if(mates.begin(), mates.end(), [roleId](const TeamMate* m) { return m->roleId == roleId; });
    return it != mates.end() ? *it : nullptr;
}

void Team::createTeam(NetPackage* packet) {
    TeamCreatedReply reply;
    if (!reply.decode(packet)) return;
    // Set before the records are added, so hooks and listener already see the new leader id. Each
    // add notifies, so three records give three updates and an empty reply gives none.
    leaderId = reply.leaderId;
    for (TeamMate& m : reply.mates) add(std::move(m));
    if (TeamHooks* h = hooks()) h->showTeamButton();
    sg2d::SGLogDebug("Team: formed with %d records", getMateCount());
}

void Team::addTeamMate(NetPackage* packet) {
    TeamMate m;
    // The read takes leaderId, so the leader must be current before a mate's record arrives.
    if (!m.read(packet, leaderId)) return;
    add(std::move(m));
}

void Team::add(TeamMate&& record) {
    auto* m = new TeamMate(std::move(record));
    TeamHooks* h = hooks();
    if (h != nullptr) h->markPlayer(m->roleId, true);
    // Stored before mateAdded and notify, so whoever reads the team from there finds the new mate.
    mates.push_back(m);
    if (h != nullptr) h->mateAdded(*m);
    sg2d::SGLogDebug("Team: mate %d joins (online %d, leader %d, level %d)", int(m->roleId), int(m->isOnline),
                     int(m->leader), int(m->level));
    notify();
    // Only the player's own record decides the mark on his head icon.
    if (h != nullptr && h->ownRoleId() == m->roleId) h->setLeaderMark(m->leader);
}

void Team::stored() {
    if (TeamHooks* h = hooks()) h->matesChanged();
    notify();
}

void Team::setLeader(uint32_t roleId) {
    sg2d::SGLogDebug("Team: the leader is now %d", int(roleId));
    leaderId = roleId;
    TeamHooks* h = hooks();
    for (TeamMate* m : mates) {
        // Exactly the matching records carry the flag: with mates 5 and 7, setLeader(7) clears 5
        // and sets 7. An id no mate has clears them all, while leaderId still takes it.
        m->leader = m->roleId == roleId;
        if (h != nullptr) h->mateChanged(*m);
    }
    notify();
    if (h != nullptr) h->setLeaderMark(h->ownRoleId() == roleId);
}

void Team::removeTeamMate(uint32_t roleId) {
    sg2d::SGLogDebug("Team: mate %d leaves", int(roleId));
    auto it = std::find_if(mates.begin(), mates.end(), [roleId](const TeamMate* m) { return m->roleId == roleId; });
    if (it != mates.end()) {
        TeamMate* gone = *it;
        mates.erase(it);
        if (TeamHooks* h = hooks()) {
            h->markPlayer(roleId, false);
            // The heads keep ids, not records: rebuilding reads only the team left.
            h->matesChanged();
        }
        delete gone;
    }
    // Sent even when no mate had this id.
    notify();
}

void Team::removeTeam() {
    sg2d::SGLogDebug("Team: disbanded");
    TeamHooks* h = hooks();
    for (TeamMate* m : mates) {
        // The role id is read here, before the record is freed.
        if (h != nullptr) h->markPlayer(m->roleId, false);
        delete m;
    }
    // Emptied before the calls below, which would otherwise meet pointers to deleted records.
    mates.clear();
    if (h != nullptr) {
        h->teamCleared();
        h->hideTeamButton();
    }
    notify();
    if (h != nullptr) h->setLeaderMark(false);
}

void Team::updateTeamMate(NetPackage* packet) {
    TeamMateChanges changes;
    if (!changes.decode(packet)) return;
    TeamMate* mate = findMate(changes.roleId);
    if (mate == nullptr) return;
    // The record is changed first; head and list are then decided separately. A hit point change
    // redraws the head, while the listener hears only what applyTo reports.
    const bool listed = changes.applyTo(*mate);
    const bool redraw = std::any_of(changes.changes.begin(), changes.changes.end(),
                                    [](const TeamMateChanges::Change& c) { return redrawsHead(c.kind); });
    if (redraw) {
        if (TeamHooks* h = hooks()) h->mateChanged(*mate);
    }
    if (listed) notify();
}

BotTeam::~BotTeam() {
    for (BotTeamMate* m : mates) delete m;
}

void BotTeam::setUpdateListener(BotTeamUpdateListener* l) { g_botListener = l; }

void BotTeam::addMate(BotTeamMate* mate) {
    if (mate == nullptr) return;
    // Ownership passes in with the call, so a duplicate is freed here and neither hooks nor
    // listener hear of it.
    if (findBotMate(mates, mate->unitId.data()) != nullptr) {
        delete mate;
        return;
    }
    mates.push_back(mate);
    if (TeamHooks* h = hooks()) h->botMateAdded(*mate);
    notifyBots();
}

void BotTeam::removeMate(const uint8_t unitId[8]) {
    auto it = std::find_if(mates.begin(), mates.end(),
                           [unitId](const BotTeamMate* m) { return std::memcmp(m->unitId.data(), unitId, 8) == 0; });
    if (it != mates.end()) {
        BotTeamMate* gone = *it;
        mates.erase(it);
        delete gone;
        // The record has already left the vector, so rebuilding cannot reach it.
        if (TeamHooks* h = hooks()) h->matesChanged();
    }
    notifyBots();
}

void BotTeam::updateMate(NetPackage* packet) {
    BotMateHp update;
    if (!update.decode(packet)) return;
    BotTeamMate* mate = findBotMate(mates, update.unitId.data());
    if (mate == nullptr) return;
    mate->hp = update.hp;
    mate->maxHp = update.maxHp;
    // Only the head is told; the bot listener gets no call for hit points.
    if (TeamHooks* h = hooks()) h->botMateChanged(*mate);
}

}  // namespace quorvel
