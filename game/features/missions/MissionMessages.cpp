/*
 * Reacts to a full task list or a batch of changes by telling the listeners, opening at most one
 * mission pop-up and informing the guide. Each handler decodes the packet into an object of its
 * own, but looks missions up in the list the store holds, so the store has to process the message
 * first. A batch first looks for a changed mission whose pop-up is due and falls back to the
 * pending pick, which a full list uses directly.
 */
#include "game/features/missions/MissionMessages.h"

#include "engine/platform/SGCommon.h"
#include "game/core/UserData.h"
#include "game/features/missions/MissionsSupport.h"
#include "game/net/MessageHandlers.h"
#include "game/net/MissionChangeNotify.h"
#include "game/net/MissionChangeNotifyData.h"
#include "game/net/NetPackage.h"
#include "game/net/TaskListNotifify.h"
#include "game/net/TaskListNotifyMission.h"
#include "game/world/TaskListUpdateListener.h"
#include "game/world/WorldNotices.h"
#include "game/world/guide/NewPlayerHelper.h"

namespace quorvel {

namespace {

constexpr const char* kOwner = "MissionsFeature";

// Both cases need fourthState 0. A mission with firstState 0 and fifthState 0 is still due when
// its closingNumber is 100.
bool popUpDue(const TaskListNotifyMission* m) {
    return (m->fifthState != 0 && m->firstState == 1 && m->fourthState == 0) ||
           (m->fourthState == 0 && m->closingNumber == 100);
}

// The show-on-change rule: the remembered mission, else the first one
// being offered, else the first one open.
void openPendingMission(const TaskListNotifify* list) {
    missions::MissionsState& kept = missions::state();
    if (!kept.pickPending) return;
    // Cleared before the search, so one request is used up even when no mission is found. The
    // remembered id below is likewise good for one try.
    kept.pickPending = false;
    const TaskListNotifyMission* m = nullptr;
    if (kept.rememberedMissionId != 0) m = list->findMission(kept.rememberedMissionId);
    kept.rememberedMissionId = 0;
    if (m == nullptr) m = list->findPreferredMission();
    if (m == nullptr) {
        for (const TaskListNotifyMission* e : list->getMissions()) {
            // Categories 4 and 5 are never picked by this last fallback, though a remembered id
            // can still name one.
            if (e->firstState == 0 && e->secondState != 4 && e->secondState != 5) {
                m = e;
                break;
            }
        }
    }
    if (m != nullptr) worldmessages::openMissionPopUp(m->missionId);
}

void onTaskList(NetPackage* packet) {
    // The store kept the list, or waits for the bag as it does.
    if (g_userData == nullptr || g_userData->getPack1() == nullptr) return;
    // Serves only to test that the packet decodes; what gets shown comes from the store's list.
    TaskListNotifify check;
    const TaskListNotifify* list = missions::taskList();
    if (!check.decode(packet) || list == nullptr) {
        sg2d::SGLogWarning("Missions: task list broken, kept empty");
        return;
    }
    // A null mission stands for the whole list, as opposed to a single changed row.
    TaskListUpdateListener::notify(nullptr);
    openPendingMission(list);
    NewPlayerHelper::onFirstEnter();
}

// The guide hears each updated mission, and each one now ready to hand in.
void tellGuide(const MissionChangeNotify& changes, const TaskListNotifify* list) {
    NewPlayerHelper* guide = NewPlayerHelper::getInstance();
    if (guide == nullptr) return;
    for (const MissionChangeNotifyData* change : changes.getChanges()) {
        const TaskListNotifyMission* m = change->getMission();
        if (m == nullptr) continue;
        if (change->op == MissionChangeNotifyData::kUpdate) {
            guide->notifyEvent(static_cast<sg2d::SGNode*>(nullptr), NewPlayerHelper::kEventMissionChange,
                               int(m->missionId));
        }
        // The finish test reads the held record, not the one in the change, and does not look at
        // the op. One update can therefore raise both events, while a mission no longer in the
        // list raises no finish.
        const TaskListNotifyMission* held = list->findMission(m->missionId);
        if (held != nullptr && held->firstState == 1 && (held->fourthState == 0 || held->firstConditionDone)) {
            guide->notifyEvent(static_cast<sg2d::SGNode*>(nullptr), NewPlayerHelper::kEventFinish,
                               int(m->missionId));
        }
        // An event may have ended the guide; stopping here keeps the loop from using the old
        // pointer.
        if (NewPlayerHelper::getInstance() == nullptr) break;
    }
}

// Works in order: redraw, pop-up, guide. The decoded batch is released last because every step
// reads its records, and the early return releases it too.
void onTaskChanges(NetPackage* packet) {
    if (g_userData == nullptr) return;
    // The store applied the batch already; this copy names what changed.
    auto* changes = new MissionChangeNotify();
    const TaskListNotifify* list = missions::taskList();
    if (!changes->decode(packet) || list == nullptr) {
        sg2d::SGLogWarning("Missions: task changes broken, ignored");
        changes->release();
        return;
    }
    sg2d::SGLogDebug("Missions: At one update");
    // An update redraws its mission; an addition or a removal the list.
    bool wholeList = false;
    for (const MissionChangeNotifyData* change : changes->getChanges()) {
        const TaskListNotifyMission* m = change->getMission();
        const TaskListNotifyMission* held = m != nullptr ? list->findMission(m->missionId) : nullptr;
        // An update whose mission is not in the held list has no row to redraw and counts as a
        // change of the whole list.
        if (change->op == MissionChangeNotifyData::kUpdate && held != nullptr) {
            TaskListUpdateListener::notify(held);
        } else {
            wholeList = true;
        }
    }
    // Sent once after the loop: two updates and three additions give two row notices and one list
    // notice.
    if (wholeList) TaskListUpdateListener::notify(nullptr);
    bool attempted = false;
    for (const MissionChangeNotifyData* change : changes->getChanges()) {
        const TaskListNotifyMission* m = change->getMission();
        if (m == nullptr || !popUpDue(m)) continue;
        attempted = true;
        // The due pop-up takes the place of the pending pick, which would otherwise open another
        // mission on a later message.
        missions::state().pickPending = false;
        worldmessages::openMissionPopUp(m->missionId);
        // The pop-up was made: the remaining changes are not examined.
        break;
    }
    if (!attempted) openPendingMission(list);
    tellGuide(*changes, list);
    changes->release();
}

}  // namespace

namespace missionmessages {

void registerMessages() {
    MessageHandlers::add(TaskListNotifify::kTypeField, &onTaskList, kOwner);
    MessageHandlers::add(MissionChangeNotify::kTypeField, &onTaskChanges, kOwner);
}

}  // namespace missionmessages
}  // namespace quorvel
