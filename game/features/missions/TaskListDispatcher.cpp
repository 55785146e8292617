/*
 * Shows the store's missions as rows and carries a tapped mission through to its target. A task
 * list update rebuilds the rows or redraws one. A tap goes by mission id to startAutoRun, which
 * sends the player walking or opens a window or pop-up. On arrival onAutoRunArrived acts on the
 * target and starts a short count, after which visit calls the arrival hook. The run is noted both
 * here and on the own player, so a later tracker can take it over. The current instance and update
 * listener are set on creation and on entering the stage, and given up on leaving it.
 */
#include "game/features/missions/TaskListDispatcher.h"

#include <cstdlib>
#include <string>

#include "engine/base/SGArray.h"
#include "engine/labels/SGLabelTTF.h"
#include "engine/textures/SGFontDefinition.h"
#include "engine/platform/SGCommon.h"
#include "engine/sprites/SGSprite.h"
#include "game/core/UserData.h"
#include "game/features/missions/MissionsGuide.h"
#include "game/features/missions/MissionsSupport.h"
#include "game/features/missions/TouchTaskTeam.h"
#include "game/net/TaskListMissionCon.h"
#include "game/net/TaskListNotifify.h"
#include "game/net/TaskListNotifyMission.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/CodeScrolledView.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/SetUpMaker.h"
#include "game/ui/UIResourcesManage.h"
#include "game/ui/UIScrollViewExt.h"
#include "game/world/GameScene.h"
#include "game/world/GameWorld.h"
#include "game/world/InteractMetiral.h"
#include "game/world/Npc.h"
#include "game/world/OwnPlayer.h"
#include "game/world/User.h"
#include "game/world/WorldNotices.h"
#include "game/world/guide/NewPlayerHelper.h"

namespace quorvel {

namespace {

TaskListDispatcher* s_instance = nullptr;
TaskListDispatcher::ArrivalHook s_arrivalHook = nullptr;

constexpr int kOfferedText = 51;
constexpr int kReachedText = 57;
constexpr uint8_t kDaily = 3;
constexpr uint8_t kOwnColour = 6;
constexpr int kCell = 32;

const sg2d::sgColor3B kOpen = {255, 255, 0};
const sg2d::sgColor3B kReached = {0, 255, 0};
const sg2d::sgColor3B kOther = {0, 255, 255};
const sg2d::sgColor3B kCategorySix = {255, 102, 0};
const sg2d::sgColor3B kDone = {0, 255, 0};
const sg2d::sgColor3B kNotDone = {184, 184, 184};

// Kinds 4 and 5 are left out of the list in first states 0 and 2, so a change to one of them can
// add or remove a row and needs a full rebuild.
bool trackedOnly(uint8_t category) { return category == 4 || category == 5; }
// The goal is open while the first state is 1 and the fourth is not 0; once the fourth is 0 the
// row shows the reached text instead.
bool goalOpen(const TaskListNotifyMission* m) { return m->firstState == 1 && m->fourthState != 0; }

// The negative scale flips the label about its top left anchor, so the text runs from y towards
// larger y, the way the rows are laid out. With a box the text wraps to the box's width. Returns
// null when the label cannot be made, which the callers check.
sg2d::SGLabelTTF* rowLabel(const std::string& text, const sg2d::sgColor3B& colour, float y,
                           const sg2d::SGSize* box) {
    sg2d::SGLabelTTF* l =
        box != nullptr
            ? sg2d::SGLabelTTF::create(text.c_str(), ShowMissionNode::kFont, ShowMissionNode::kFontSize, *box,
                                       sg2d::kSGTextAlignmentLeft, sg2d::kSGVerticalTextAlignmentTop)
            : sg2d::SGLabelTTF::create(text.c_str(), ShowMissionNode::kFont, ShowMissionNode::kFontSize);
    if (l == nullptr) return nullptr;
    l->setColor(colour);
    l->setAnchorPoint(sg2d::SGPoint(0, 1));
    l->setScaleY(-1);
    l->setPosition(sg2d::SGPoint(2, y));
    return l;
}

// Only the first argCount entries of args are passed on: number 2 opens its window with 1 and 24,
// number 8 with a single 0, number 1 with none.
struct FunctionWindow {
    int number;
    const char* name;
    int64_t args[2];
    int argCount;
};

// The windows a mission without a map target names; those not built yet
// answer as absent (the opener logs it).
constexpr FunctionWindow kFunctionWindows[] = {
    {1, MenuOpeners::kRoleBag, {0, 0}, 0},
    {2, MenuOpeners::kTabbedFrame, {1, 24}, 2},
    {3, MenuOpeners::kManor, {0, 0}, 0},
    {4, "CMountsUI", {0, 0}, 1},
    {5, MenuOpeners::kSoulMenu, {0, 0}, 1},
    {6, missions::kDailyBoard, {0, 0}, 0},
    {7, MenuOpeners::kTabbedFrame, {1, 22}, 2},
    {8, MenuOpeners::kUndercity, {0, 0}, 1},
    {9, "CHuoDong", {0, 0}, 0},
    {10, MenuOpeners::kUndercity, {2, 0}, 1},
    {11, "ActivityAnswer", {1, 0}, 1},
    {12, MenuOpeners::kTowerOfFate, {0, 0}, 1},
    {13, "PkRobotPrompt", {0, 0}, 0},
    {14, "CHuoDong", {2, 241}, 2},
};

}  // namespace

// ---- ShowMissionNode

int ShowMissionNode::tagOf(const TaskListNotifyMission* m) {
    // Mission 7 gets tag 7, or -7 when it is daily. Ask findRow with a tag made here, since a
    // plain id would miss the daily rows.
    return m->secondState == kDaily ? -int(m->missionId) : int(m->missionId);
}

ShowMissionNode::ShowMissionNode(const sg2d::SGSize& size, const TaskListNotifyMission* record, int index)
    : ui::UIComponent(10, 10), rowIndex(index) {
    setTouchEnabled(true);
    setContentSize(size);
    setClipChildren(true);
    // Comes last because update wraps the condition text to the content size set above.
    update(record);
}

// Rebuilds the row's children from nothing. A null record leaves the row empty but keeps its
// earlier missionId.
void ShowMissionNode::update(const TaskListNotifyMission* m) {
    removeAllChildrenWithCleanup(true);
    // The highlight was among the children just removed, so the pointer is cleared before
    // setPressed can use it; a row that is still pressed gets a new picture below.
    highlight = nullptr;
    if (m == nullptr) return;
    missionId = m->missionId;
    if (pressed) setPressed(true);
    sg2d::sgColor3B colour = kOther;
    std::string status = missions::taskText(kOfferedText);
    // An open goal gives yellow and no status, a reached one green and the reached text, and other
    // states keep cyan and the offered text. Kind 6 then replaces the colour but leaves the status
    // as chosen.
    if (m->firstState == 1 && m->fourthState != 0) {
        colour = kOpen;
        status.clear();
    } else if (m->firstState == 1) {
        colour = kReached;
        status = missions::taskText(kReachedText);
    }
    if (m->secondState == kOwnColour) colour = kCategorySix;
    if (sg2d::SGLabelTTF* title = rowLabel(missions::kindPrefix(m->secondState) + m->name, colour, 4, nullptr)) addChild(title);
    // This line and the status line share y 28 but are never both drawn: a condition needs an open
    // goal, and an open goal has emptied the status. Only the first condition is shown.
    if (goalOpen(m) && !m->getFirstConditions().empty()) {
        const TaskListMissionCon* c = m->getFirstConditions().front();
        const sg2d::SGSize box = getContentSize();
        if (sg2d::SGLabelTTF* l = rowLabel(c->text, c->state == 1 ? kDone : kNotDone, 28, &box)) addChild(l);
    }
    if (!status.empty()) {
        if (sg2d::SGLabelTTF* l = rowLabel(status, colour, 28, nullptr)) addChild(l);
    }
}

void ShowMissionNode::setPressed(bool on) {
    pressed = on;
    // The row picture is made on the first press: most rows are never pressed.
    if (on && highlight == nullptr) {
        if (sg2d::SGSprite* h = ui::UIResourcesManage::createSprite(TaskListDispatcher::kRowImage)) {
            // Anchored at its bottom edge and flipped, the picture placed at the row's height
            // spreads back towards 0 and so lies over the row's area; order -1 draws it behind the
            // labels.
            h->setAnchorPoint(sg2d::SGPoint(0, 0));
            h->setScaleY(-1);
            h->setPosition(sg2d::SGPoint(0, getContentSize().height));
            addChild(h, -1);
            highlight = h;
        }
    }
    if (highlight != nullptr) highlight->setVisible(on);
}

void ShowMissionNode::onTouchBegan(const qv::TouchEvent* event) {
    ui::UIComponent::onTouchBegan(event);
    setPressed(true);
}

void ShowMissionNode::onTouchMoved(const qv::TouchEvent* event) {
    ui::UIComponent::onTouchMoved(event);
    // Leaving the row drops the highlight, and moving back in does not bring it up again.
    if (!isTouchInside(event)) setPressed(false);
}

void ShowMissionNode::onTouchEnded(const qv::TouchEvent* event) {
    ui::UIComponent::onTouchEnded(event);
    setPressed(false);
    TouchTaskTeam* panel = TouchTaskTeam::getInstance();
    // A touch that ends while the panel slides is taken as part of the slide and starts no run.
    if (panel != nullptr && panel->getSlideState() == TouchTaskTeam::kSliding) return;
    missions::onRowTouched(this);
    // The row keeps only the id, because the store's records can be replaced. If the mission has
    // left the list, the tap ends here.
    const TaskListNotifyMission* m = missions::findMission(missionId);
    TaskListDispatcher* tracker = TaskListDispatcher::getInstance();
    if (m != nullptr && tracker != nullptr) tracker->startAutoRun(m);
}

void ShowMissionNode::onTouchCancelled(const qv::TouchEvent* event) {
    ui::UIComponent::onTouchCancelled(event);
    setPressed(false);
}

void ShowMissionNode::on_ccTouchForceCancel() {
    ui::UIComponent::on_ccTouchForceCancel();
    setPressed(false);
}

// ---- TaskListDispatcher

void TaskListDispatcher::setArrivalHook(ArrivalHook hook) { s_arrivalHook = hook; }

TaskListDispatcher* TaskListDispatcher::getInstance() { return s_instance; }

TaskListDispatcher::TaskListDispatcher() = default;

TaskListDispatcher* TaskListDispatcher::create() {
    auto* t = new TaskListDispatcher();
    // Current while it sets up; its destructor forgets it when that fails.
    s_instance = t;
    return ui::SetUpMaker::setUpOrDrop(t, &TaskListDispatcher::initTracker);
}

// Each registration is dropped only if it still points here, so one made by a newer tracker is
// left alone. The player's auto-run task is not cleared, which lets the next tracker pick up the
// run in initTracker.
TaskListDispatcher::~TaskListDispatcher() {
    if (User* u = worldscene::ownPlayer(); u != nullptr && u->getAutoRunListener() == this) {
        u->setAutoRunListener(nullptr, 0);
    }
    if (TaskListUpdateListener::getCurrent() == this) TaskListUpdateListener::setCurrent(nullptr);
    if (s_instance == this) s_instance = nullptr;
}

bool TaskListDispatcher::initTracker() {
    // Made only to measure a row: its size is cut to whole points, so a width of 180.5 becomes
    // 180. Without it there is no row size and set-up fails.
    sg2d::SGSprite* picture = ui::UIResourcesManage::createSprite(kRowImage);
    if (picture == nullptr) {
        sg2d::SGLogError("TaskListDispatcher: no row picture %s", kRowImage);
        return false;
    }
    rowSize = sg2d::SGSize(float(int(picture->getContentSize().width)), float(int(picture->getContentSize().height)));
    setContentSize(sg2d::SGSize(rowSize.width, kListHeight));
    setTouchEnabled(false);
    list = ui::codeScrolledView(int(rowSize.width), kListHeight);
    addChild(list);
    TaskListUpdateListener::setCurrent(this);
    // A run that crossed maps is taken back from the own player.
    if (User* u = worldscene::ownPlayer(); u != nullptr && u->getAutoRunTask() != 0) {
        // startAutoRun hands the id over as a signed number: 3000000000 becomes -1294967296, and
        // this cast turns it back. That is why the test above is for non-zero and not for
        // positive.
        autoRunTaskId = uint32_t(u->getAutoRunTask());
        u->setAutoRunListener(this, 0);
    }
    return true;
}

int TaskListDispatcher::getRowCount() const { return list != nullptr ? int(list->getContentCount()) : 0; }

ShowMissionNode* TaskListDispatcher::findRow(int tag) {
    return list != nullptr ? dynamic_cast<ShowMissionNode*>(list->getContentByTag(tag)) : nullptr;
}

void TaskListDispatcher::scrollToRow(ShowMissionNode* row) {
    if (list != nullptr && row != nullptr) list->scrollToNode(row, 2);
}

// A null record, or one of kind 4 or 5, rebuilds the whole list. Any other record redraws just its
// own row, and is ignored when it has none.
void TaskListDispatcher::onTaskListUpdate(const TaskListNotifyMission* record) {
    const TaskListNotifify* tasks = missions::taskList();
    if (list == nullptr) return;
    if (record == nullptr || trackedOnly(record->secondState)) {
        list->removeAllContent(true);
        float y = 0;
        int rows = 0;
        if (tasks != nullptr) {
            for (const TaskListNotifyMission* m : tasks->getMissions()) {
                if ((m->firstState == 0 || m->firstState == 2) && trackedOnly(m->secondState)) continue;
                // rows counts only the missions shown, so the row indexes have no gaps where one
                // was skipped.
                auto* row = new ShowMissionNode(rowSize, m, rows);
                row->setPosition(sg2d::SGPoint(0, y));
                row->setTag(ShowMissionNode::tagOf(m));
                list->addContent(row);
                // Gives up the reference from new. The row is still used below, so this relies on
                // the list holding its own.
                row->release();
                y += row->getContentSize().height;
                ++rows;
                missions::onRowShown(row, m);
            }
        }
        // With rows 50 high, 233 / 50 gives 4, so a fifth row turns scrolling on. A height below 1
        // would divide by zero, so in that case all rows count as fitting.
        const int perView = rowSize.height >= 1 ? kScrollSpan / int(rowSize.height) : rows;
        list->scrollY = perView < rows;
        list->updateContentBounds();
        list->scrollTo(0, 0, false);
        NewPlayerHelper::checkMissionGuides();
        // Must follow the jump to the top, which would otherwise undo its scrolling.
        missions::keepGuidedRowInView();
        return;
    }
    if (ShowMissionNode* row = findRow(ShowMissionNode::tagOf(record))) row->update(record);
}

void TaskListDispatcher::actionPerformed(ui::UIComponent* source, ui::ActionEvent* event) {
    if (event == nullptr || event->getAction() == nullptr || event->getAction()->getValue() != kRunAction) return;
    auto* record = source != nullptr ? dynamic_cast<TaskListNotifyMission*>(source->getUserObject()) : nullptr;
    if (record != nullptr) startAutoRun(record);
}

// With a map target the player walks, but only while the goal is open: a tap on an offered or
// reached mission just plays the sound. Without a target, fourth state 1 and a closing number open
// a feature window, and the rest open the mission pop-up.
void TaskListDispatcher::startAutoRun(const TaskListNotifyMission* m) {
    if (m == nullptr) return;
    missions::playButtonSound();
    if (m->target.hasTarget != 0) {
        if (!goalOpen(m) || m->firstState != 1) return;
        GameWorld* world = worldscene::currentWorld();
        User* me = worldscene::ownPlayer();
        if (world == nullptr) return;
        // targetId holds the target's map, mapId its unit key (the wire order).
        world->goTo(int(m->target.targetId), m->target.positionX, m->target.positionY);
        if (me != nullptr) {
            me->setAutoRunListener(this, 0);
            me->setAutoRunTask(int32_t(m->missionId));
        }
        // Kept beside the player's copy because arrival clears that one, while visit still needs
        // this id for the hook.
        autoRunTaskId = m->missionId;
        return;
    }
    if (m->fourthState == 1 && m->closingNumber != 0) {
        openFunctionWindow(m);
    } else {
        worldmessages::openMissionPopUp(m->missionId);
    }
}

void TaskListDispatcher::openFunctionWindow(const TaskListNotifyMission* m) {
    if (m->closingNumber == 6) {
        missions::openDailyBoard();
        return;
    }
    for (const FunctionWindow& w : kFunctionWindows) {
        if (w.number != int(m->closingNumber)) continue;
        MenuArgs args;
        for (int i = 0; i < w.argCount; ++i) args.numbers.push_back(w.args[i]);
        MenuOpeners::open(missions::hudStack(), w.name, args);
        return;
    }
    sg2d::SGLogDebug("TaskListDispatcher: mission %u names no window (%d)", m->missionId, int(m->closingNumber));
}

const TaskListNotifyMission* TaskListDispatcher::getAutoRunTask() const {
    return autoRunTaskId != 0 ? missions::findMission(autoRunTaskId) : nullptr;
}

void TaskListDispatcher::setAutoRunTask(const TaskListNotifyMission* record) {
    autoRunTaskId = record != nullptr ? record->missionId : 0;
}

// Returns 0 to leave the run as it was and 1 once it is finished. A mission that is gone from the
// list skips the distance test and the search, but the run still ends.
int TaskListDispatcher::onAutoRunArrived(int) {
    User* me = worldscene::ownPlayer();
    GameWorld* world = worldscene::currentWorld();
    if (me == nullptr || world == nullptr) return 0;
    // Turns the position into cells of 32: x 1000 is cell 31, so a target at cell 35 is close
    // enough and one at 36 is not. Each axis is tested on its own.
    const int cellX = int(me->getPositionX()) / kCell;
    const int cellY = int(me->getPositionY()) / kCell;
    const TaskListNotifyMission* task = getAutoRunTask();
    if (task != nullptr && task->target.hasTarget != 0) {
        if (std::abs(int(task->target.positionX) - cellX) > kArrivalCells ||
            std::abs(int(task->target.positionY) - cellY) > kArrivalCells) {
            return 0;
        }
    }
    Unit* found = nullptr;
    if (task != nullptr && task->target.mapId != 0) {
        found = world->findNearestByTemplate(int(task->target.mapId));
        if (found != nullptr) {
            me->setTarget(found);
            me->setChaseFlag(1);
            me->setMovedFlag(0);
        }
    }
    if (me->getTarget() != nullptr) me->faceTarget();
    if (dynamic_cast<Npc*>(found) != nullptr) {
        // found is set only when there is a task, so task cannot be null in this branch.
        if (task->fifthState != kNoTalkFollowUp) world->onAttack(0);
    } else if (dynamic_cast<InteractMetiral*>(found) != nullptr) {
        world->startGathering();
    }
    me->setAutoRunTask(0);
    // Starts the count that visit carries on.
    guideCountdown = 0;
    return 1;
}

void TaskListDispatcher::visit() {
    ui::UIComponent::visit();
    // Negative means no count is running. Arrival sets 0, so the third visit reaches 3, passes
    // kGuideFrames (2), calls the hook if there is a mission id, and goes back to -1.
    if (guideCountdown < 0) return;
    ++guideCountdown;
    if (guideCountdown > kGuideFrames) {
        if (s_arrivalHook != nullptr && autoRunTaskId != 0) s_arrivalHook(autoRunTaskId);
        guideCountdown = -1;
    }
}

void TaskListDispatcher::onEnter() {
    ui::UIComponent::onEnter();
    // Back on stage (the HUD was taken off and put back): listen again and
    // catch up with what changed meanwhile.
    s_instance = this;
    // Right after create this is already the listener, so the first entry skips the refresh; after
    // onExit it is not, and the null record asks for a full rebuild. The local list is the store's
    // task list and hides the scroll view member of that name.
    if (TaskListUpdateListener::getCurrent() != this) {
        TaskListUpdateListener::setCurrent(this);
        const TaskListNotifify* list = missions::taskList();
        if (list != nullptr && !list->getMissions().empty()) onTaskListUpdate(nullptr);
    }
}

// The auto-run listener on the player stays in place, so a run can still arrive while the tracker
// is off stage; the destructor takes it off.
void TaskListDispatcher::onExit() {
    ui::UIComponent::onExit();
    if (TaskListUpdateListener::getCurrent() == this) TaskListUpdateListener::setCurrent(nullptr);
    if (s_instance == this) s_instance = nullptr;
}

}  // namespace quorvel
