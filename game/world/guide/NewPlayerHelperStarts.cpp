// When guides start: the first entry into the game, the server's request
// for a secondary guide, a level-up, a mission that has a guide; queuing
// behind a running guide, and the guide-tag bits sent to the server.
#include <algorithm>

#include "engine/platform/SGCommon.h"
#include "game/core/UserData.h"
#include "game/net/GuideTagRequest.h"
#include "game/net/SendHandler.h"
#include "game/net/TaskListNotifify.h"
#include "game/net/TaskListNotifyMission.h"
#include "game/world/guide/NewPlayerHelper.h"

namespace quorvel {

namespace {

// One instance shared by the start functions below. global is filled from onFirstEnter, so
// onLevelUp and claimMissionGuide work on its default contents until that has run.
struct StartState {
    bool firstEnterDone = false;
    bool taskPanelHidden = false;
    GuideGlobal global;
};

StartState& state() {
    static StartState s;
    return s;
}

NewPlayerHelper* running() { return NewPlayerHelper::getInstance(); }

void readGlobal() {
    GuideScript global;
    // Reset before the load, so a file that fails to load leaves the defaults and not what an
    // earlier scene read.
    state().global = GuideGlobal();
    if (global.loadGuideFile(NewPlayerHelper::guideDirectory() + "new_player.ini")) state().global.read(global);
}

bool contains(const std::vector<int32_t>& list, int32_t id) { return std::find(list.begin(), list.end(), id) != list.end(); }

}  // namespace

bool& NewPlayerHelper::guideHidTaskPanel() { return state().taskPanelHidden; }

// One-shot: the flag set by triggerSecondGuide(4) is put back to 0 by the first call that sees it,
// so the next call returns false.
bool NewPlayerHelper::takeItemPopupHold() {
    UserData* store = g_userData;
    if (store == nullptr || store->getGuideRepeatFlag() != 1) return false;
    store->setGuideRepeatFlag(0);
    return true;
}

void NewPlayerHelper::triggerSecondGuide(int32_t n) {
    if (!isSwitchOn()) return;
    UserData* store = g_userData;
    // Without user data the level counts as 0, which refuses guides 2 and 3; with it they need
    // level 18 or more.
    const int level = store != nullptr ? store->role().level : 0;
    if ((n == 2 || n == 3) && level <= 17) return;
    if (n == 4) {
        if (store != nullptr && (store->getGuideTags() & 0x01) != 0) {
            store->setGuideRepeatFlag(1);
            return;
        }
        // Sent before it is known whether the guide starts now or is queued, unlike the bits for
        // 11 and 12, which go out after startSecondGuide.
        setGuideTag(0x01, 1);
    }
    if (n == 11 && store != nullptr && (store->getGuideTags() & 0x10) != 0) return;
    if (n == 12 && store != nullptr && (store->getGuideTags() & 0x20) != 0) return;
    NewPlayerHelper* g = running();
    if (g != nullptr && g->secondId == 0) {
        g->setPendingSecondGuide(n);
        return;
    }
    if (g != nullptr) {
        GuideScript globalScript;
        GuideGlobal global;
        if (globalScript.loadGuideFile(guideDirectory() + "new_player.ini")) global.read(globalScript);
        // A running secondary guide gives way just to a listed pair: with (2, 4) in cover, 4
        // replaces a running 2, and any other request is dropped, not queued.
        for (const auto& [from, to] : global.cover) {
            if (from == g->secondId && to == n && g->finished == 0) {
                g->phase = kIdle;
                g->finished = 1;
                // selfReleased guards the reference the guide holds on itself, so it is given up
                // once even if another path ends the guide too.
                if (!g->selfReleased) {
                    g->selfReleased = true;
                    if (g->getParent() == nullptr) g->autorelease();
                    else g->release();
                }
                g->pendingSecond = n;
                return;
            }
        }
        return;
    }
    if ((instanceObject() != nullptr)) return;
    startSecondGuide(n);
    if (n == 12) setGuideTag(0x20, 1);
    if (n == 11) setGuideTag(0x10, 1);
}

void NewPlayerHelper::onLevelUp(int32_t level) {
    if (level <= 10) return;
    const auto& map = state().global.levelUp;
    // Looks up the exact level passed in; a guide whose file is already running is not queued
    // behind itself.
    auto it = map.find(level);
    if (it == map.end()) return;
    NewPlayerHelper* g = running();
    if (g == nullptr) {
        if (!(instanceObject() != nullptr)) startNamedGuide(it->second, 1);
    } else if (g->fileName != it->second) {
        g->setPendingNamedGuide(it->second, 1);
    }
}

bool NewPlayerHelper::onFirstEnter() {
    StartState& s = state();
    if (!isSwitchOn() || s.firstEnterDone) return false;
    s.firstEnterDone = true;
    s.taskPanelHidden = false;
    readGlobal();
    sg2d::SGLog("NewPlayerHelperStarts: First enter NewPlayerHelper");
    TaskListNotifify* list = g_userData != nullptr ? g_userData->getTaskListNotify(false) : nullptr;
    // List order is priority: the first mission whose guide really starts ends the loop, while a
    // null result moves on to the next id.
    for (int32_t id : s.global.missionCheck) {
        const TaskListNotifyMission* m = list != nullptr ? list->findMission(uint32_t(id)) : nullptr;
        if (m == nullptr || g_userData->isGuideSkipped(id)) continue;
        NewPlayerHelper* started = nullptr;
        if (contains(s.global.missionGet, id) && m->firstState == 0) {
            started = startMainGuide(id, 0, 1);
        } else if (m->firstState == 1) {
            started = startMainGuide(id, m->fourthState == 0 ? 2 : 1, 1);
        }
        if (started != nullptr) break;
    }
    if (!s.taskPanelHidden && taskTracker().setHidden != nullptr) taskTracker().setHidden(false);
    return true;
}

// True means the caller must start the guide now. With another guide running the mission is queued
// here instead, and the answer is false.
bool NewPlayerHelper::claimMissionGuide(int32_t missionId) {
    if (!isSwitchOn() || !contains(state().global.missionGet, missionId)) return false;
    if (g_userData != nullptr && g_userData->isGuideSkipped(missionId)) return false;
    NewPlayerHelper* g = running();
    if (g == nullptr) return !(instanceObject() != nullptr);
    if (g->mainId == missionId) return false;
    g->setPendingMainGuide(missionId);
    return false;
}

void NewPlayerHelper::checkMissionGuides() {
    TaskListNotifify* list = g_userData != nullptr ? g_userData->getTaskListNotify(false) : nullptr;
    if (list == nullptr) return;
    for (const TaskListNotifyMission* m : list->getMissions()) {
        // State is tested first because claimMissionGuide can queue a guide and end the running
        // one as a side effect.
        if (m->firstState != 0 || !claimMissionGuide(int32_t(m->missionId))) continue;
        startMainGuide(int32_t(m->missionId), 0, 0);
        return;
    }
}

void NewPlayerHelper::onSceneChange() {
    if (NewPlayerHelper* g = instanceObject()) {
        // The queue is emptied before finish, so no guide requested in the old scene is still
        // pending when the running one ends.
        g->pendingSecond = 0;
        g->pendingMain = 0;
        g->pendingFile.clear();
        if (g->finished == 0) g->finish(1);
    }
    state().firstEnterDone = false;
    state().taskPanelHidden = false;
}

// Returns whether the bit was held before the call, so it is false even when a request was just
// sent. Held 0x01 with bit 0x10 sends 0x11; the full set goes out, not the single bit. With send
// other than 1 it is a plain query.
bool NewPlayerHelper::setGuideTag(int32_t bit, int32_t send) {
    const uint32_t held = g_userData != nullptr ? g_userData->getGuideTags() : 0;
    if ((held & uint32_t(bit)) != 0 || send != 1) return (held & uint32_t(bit)) != 0;
    GuideTagRequest request(held | uint32_t(bit));
    SendHandler::sendRequest(&request);
    return false;
}

void NewPlayerHelper::onMissionFinished(uint32_t missionId) {
    if (mainId != 0 && uint32_t(mainId) == missionId) finish(1);
}

void NewPlayerHelper::setPendingSecondGuide(int32_t n) {
    // Ends a running secondary or named guide, but leaves a forcing one to run its course. The
    // pending value is written after finish, so the object must outlive that call.
    if ((secondId != 0 || !fileName.empty()) && !forcing && finished == 0) finish(1);
    pendingSecond = n;
}

void NewPlayerHelper::setPendingNamedGuide(const std::string& file, int32_t firstStep) {
    if ((secondId != 0 || !fileName.empty()) && !forcing && finished == 0) finish(1);
    pendingFile = file;
    pendingStep = firstStep;
}

void NewPlayerHelper::setPendingMainGuide(int32_t missionId) {
    if ((secondId != 0 || !fileName.empty()) && !forcing && finished == 0) finish(1);
    pendingMain = missionId;
}

}  // namespace quorvel
