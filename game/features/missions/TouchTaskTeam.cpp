/*
 * Runs the sliding panel with its task, team and challenge tabs, and the watcher that turns a
 * sideways finger drag into a slide. hitTestTouchBegan hands the touch to the TouchLayer, whose
 * update follows the finger frame by frame and calls slideIn or slideOut on the panel. Tab clicks
 * switch the visible content and also bring the panel in when it is out. Slides and setShown keep
 * slideState and the taskPanelShown flag in the missions' state, while the last task or team tab
 * sits in a file-wide variable, so the flag and the tab outlive the panel.
 */
#include "game/features/missions/TouchTaskTeam.h"
#include "game/ui/SetUpMaker.h"

#include <cmath>

#include "engine/actions/SGCallFunc.h"
#include "engine/actions/SGMoveTo.h"
#include "engine/actions/SGSequence.h"
#include "engine/nodes/SGTouchCapture.h"
#include "engine/platform/SGCommon.h"
#include "engine/touch/SGTouch.h"
#include "game/core/UserData.h"
#include "game/features/missions/MissionsSupport.h"
#include "game/features/missions/TaskListDispatcher.h"
#include "game/net/TaskListNotifify.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPRoot.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UIVisibleScreen.h"

namespace quorvel {

namespace {

TouchTaskTeam* s_panel = nullptr;
// 0 is the task tab and 1 the team tab; the challenge tab is not recorded.
uint8_t s_rememberedTab = 0;

constexpr float kSurfaceY = 85;
constexpr float kTrackerX = 5;
constexpr float kTrackerY = 88;
constexpr uint8_t kForcedKinds[] = {2, 11, 12, 13, 14, 16, 18};

}  // namespace

// ---- TouchLayer

TouchLayer::TouchLayer(TouchTaskTeam* o) : owner(o) {
    scheduleUpdate();
    setTouchEnabled(true);
}

TouchLayer::~TouchLayer() {
    unscheduleUpdate();
    stopTracking();
}

// Fractions are cut off before the compare, so 80.9 across still goes on and 81 slides. Vertical
// stray is tested first: 100 across with 31 up or down stops the tracking instead of sliding.
TouchLayer::Decision TouchLayer::decide(float fdx, float fdy) {
    const int dy = std::abs(int(fdy));
    const int dx = int(fdx);
    if (dy >= kStray) return kStop;
    if (dx >= kSwipe) return kSlideIn;
    if (dx <= -kSwipe) return kSlideOut;
    return kGoOn;
}

// Gives back the retain taken in look. Clearing the pointer lets this be called again without a
// second release.
void TouchLayer::stopTracking() {
    tracking = false;
    if (followed != nullptr) {
        followed->release();
        followed = nullptr;
    }
}

void TouchLayer::look(sg2d::SGTouch* touch) {
    // A new touch replaces the one followed before, whose retain is released here first.
    stopTracking();
    if (touch == nullptr || !isVisible() || !isTouchEnabled()) return;
    const sg2d::SGPoint p = convertToNodeSpace(touch->getLocation());
    const sg2d::SGSize s = getContentSize();
    // The plain hit test: this layer's own isTouchInside always refuses.
    if (p.x < 0 || p.y < 0 || p.x > s.width || p.y > s.height) return;
    tracking = true;
    // Kept in this layer's own space, as are the points update compares with it.
    start = p;
    followed = touch;
    followed->retain();
}

void TouchLayer::update(float) {
    if (!tracking || followed == nullptr) return;
    // The layer takes no touch itself, so the end of the followed one is polled here, before its
    // location is read.
    if (sg2d::SGTouchCapture::sharedTouchCapture()->isTouchEndedThisFrame()) {
        stopTracking();
        return;
    }
    const sg2d::SGPoint p = convertToNodeSpace(followed->getLocation());
    switch (decide(p.x - start.x, p.y - start.y)) {
        case kStop:
            stopTracking();
            break;
        case kSlideIn:
            // A slide starts only from the opposite resting state; while the panel is in kSliding
            // the drag is dropped. Tracking ends either way, so one touch gives at most one slide.
            if (owner != nullptr && owner->getSlideState() == TouchTaskTeam::kOut) owner->slideIn();
            stopTracking();
            break;
        case kSlideOut:
            if (owner != nullptr && owner->getSlideState() == TouchTaskTeam::kIn) owner->slideOut();
            stopTracking();
            break;
        default:
            break;
    }
}

// ---- TouchTaskTeam

TouchTaskTeam* TouchTaskTeam::getInstance() { return s_panel; }
uint8_t TouchTaskTeam::getRememberedTab() { return s_rememberedTab; }

TouchTaskTeam::TouchTaskTeam() { s_panel = this; }

TouchTaskTeam::~TouchTaskTeam() {
    // A newer panel may already have put itself in s_panel, and the older one must not clear that
    // entry.
    if (s_panel == this) s_panel = nullptr;
}

TouchTaskTeam* TouchTaskTeam::create() {
    return ui::SetUpMaker::setUpOrDrop(new TouchTaskTeam(), &TouchTaskTeam::initPanel);
}

bool TouchTaskTeam::isForcedOut() {
    if (g_userData == nullptr) return false;
    if (g_userData->isInArena()) return true;
    for (uint8_t k : kForcedKinds) {
        if (g_userData->scene().sceneKind == k) return true;
    }
    return false;
}

float TouchTaskTeam::originX() const { return ui::getVisibleOrigin().x; }

float TouchTaskTeam::getBodyWidth() const { return body != nullptr ? body->getContentSize().width : 0; }

bool TouchTaskTeam::initPanel() {
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "TouchTaskTeam");
    if (surface == nullptr) return false;
    surface->setPosition(sg2d::SGPoint(0, kSurfaceY));
    surface->setSwallowTouches(false);
    body = surface->findCanvas("totalcontainers");
    heads.reset(TeamHeads::make(surface));
    if (heads) heads->setHeadsVisible(false);
    setToggle("renwu", true);
    setToggle("duiwu", false);
    if (ui::UEPToggleButton* team = surface->findToggleButton("duiwu")) {
        team->setVisible(g_userData != nullptr && g_userData->getTeam() != nullptr);
    }
    // Starts fully out. body has to be found before this, since getBodyWidth gives 0 without it
    // and the panel would stand in its shown place.
    setPosition(sg2d::SGPoint(originX() - getBodyWidth(), getPositionY()));
    slideState = kOut;
    showTaskTracker();
    swipe = new TouchLayer(this);
    swipe->autorelease();
    addChild(swipe, 0);
    swipe->setPosition(sg2d::SGPoint(0, kSurfaceY));
    ui::UEPCanvas* nk = surface->findCanvas("nk");
    // The swipe area reaches past the body by twice the width of nk, cut to whole points. With a
    // body of 200 and an nk of 20 it is 240 wide, so 40 points stay on screen to start a drag
    // while the panel is out.
    const float extra = nk != nullptr ? float(uint16_t(2 * nk->getContentSize().width)) : 0;
    swipe->setContentSize(sg2d::SGSize(getBodyWidth() + extra, body != nullptr ? body->getContentSize().height : 0));
    // The remembered tab outlives the account that chose it: a panel built
    // for an account without a team opens on its tasks.
    if (s_rememberedTab == 1 && g_userData != nullptr && g_userData->getTeam() != nullptr) {
        showTeamTab();
    } else {
        showTaskTab();
    }
    for (const char* name : {"tiaozhan1", "tiaozhan2"}) {
        if (ui::UEPToggleButton* b = surface->findToggleButton(name)) b->setVisible(false);
    }
    // Comes last because it may replace the tab just chosen, and because it shows tiaozhan2 again,
    // which the loop above has hidden.
    checkChallenge();
    return true;
}

void TouchTaskTeam::setToggle(const char* name, bool on) {
    if (ui::UEPToggleButton* b = surface != nullptr ? surface->findToggleButton(name) : nullptr) b->setChecked(on);
}

// The tracker is made on first need and afterwards only shown again; if creation fails, the next
// call tries anew.
void TouchTaskTeam::showTaskTracker() {
    if (tracker != nullptr) {
        tracker->setVisible(true);
        return;
    }
    tracker = TaskListDispatcher::create();
    if (tracker == nullptr) return;
    tracker->setPosition(sg2d::SGPoint(kTrackerX, kTrackerY));
    const TaskListNotifify* list = missions::taskList();
    if (list != nullptr && !list->getMissions().empty()) tracker->onTaskListUpdate(nullptr);
    addChild(tracker, 2);
}

void TouchTaskTeam::showTaskTab() {
    setToggle("renwu", true);
    setToggle("duiwu", false);
    if (tracker != nullptr) tracker->setVisible(true);
    hideChallenge();
    showTaskTracker();
    if (heads) heads->setHeadsVisible(false);
    teamTabShown = false;
    s_rememberedTab = 0;
}

void TouchTaskTeam::showTeamTab() {
    setToggle("duiwu", true);
    setToggle("renwu", false);
    if (tracker != nullptr) tracker->setVisible(false);
    hideChallenge();
    if (heads) {
        heads->refresh();
        heads->setHeadsVisible(true);
    }
    teamTabShown = true;
    // initPanel hides this button when there is no team, so opening the tab from code has to show
    // it.
    if (ui::UEPToggleButton* b = surface->findToggleButton("duiwu")) b->setVisible(true);
    s_rememberedTab = 1;
}

// Leaves s_rememberedTab alone, so a rebuilt panel goes back to the last task or team tab.
// tiaozhan2 is not checked here; switchToChallengeTab does that before the call. The goal panel is
// made once, and if the maker gives null the next call tries again.
void TouchTaskTeam::showChallengeTab() {
    setToggle("duiwu", false);
    setToggle("renwu", false);
    if (tracker != nullptr) tracker->setVisible(false);
    if (heads) heads->setHeadsVisible(false);
    teamTabShown = false;
    if (challengePanel != nullptr) {
        challengePanel->setVisible(true);
    } else {
        challengePanel = ChallengeTabHost::makePanel();
        if (challengePanel != nullptr) {
            challengePanel->setPosition(sg2d::SGPoint(kChallengeX, kChallengeY));
            addChild(challengePanel, kChallengeZ);
        }
    }
    if (ui::UEPToggleButton* b = surface->findToggleButton("tiaozhan2")) b->setVisible(true);
}

void TouchTaskTeam::hideChallenge() {
    if (challengePanel != nullptr) challengePanel->setVisible(false);
    ui::UEPToggleButton* b = surface != nullptr ? surface->findToggleButton("tiaozhan2") : nullptr;
    if (b != nullptr && b->isVisible()) b->setChecked(false);
}

void TouchTaskTeam::checkChallenge() {
    if (g_userData == nullptr || g_userData->getChallengeGoalsReady() != 1) return;
    switchToChallengeTab();
}

void TouchTaskTeam::switchToChallengeTab() {
    setToggle("tiaozhan2", true);
    showChallengeTab();
}

void TouchTaskTeam::showTeamButton() {
    if (ui::UEPToggleButton* b = surface->findToggleButton("duiwu")) b->setVisible(true);
}

// Ends on the task tab whichever tab was open, which also sets the remembered tab back to 0.
void TouchTaskTeam::hideTeamButton() {
    if (ui::UEPToggleButton* b = surface->findToggleButton("duiwu")) b->setVisible(false);
    showTaskTab();
}

void TouchTaskTeam::setShown(bool hide) {
    // A slide still running would go on moving the panel and later overwrite slideState through
    // onSlideEnded.
    stopAllActions();
    slideState = hide ? kOut : kIn;
    setPositionX(hide ? originX() - getBodyWidth() : originX());
    // Stores the wish before the map can overrule it. With hide false in the arena the panel ends
    // up out but the flag is true, so a later setShown(!flag) on an ordinary map brings it back
    // in.
    if (g_userData != nullptr) missions::state().taskPanelShown = !hide;
    if (isForcedOut()) {
        setPositionX(originX() - getBodyWidth());
        slideState = kOut;
    }
}

// The time depends on the body width, not on the distance left: a width of 150 takes 0.75 seconds
// even from halfway. The callback takes no argument, so the state to end in waits in
// slideEndState.
void TouchTaskTeam::slideTo(float x, int endState) {
    slideState = kSliding;
    slideEndState = endState;
    stopAllActions();
    runAction(sg2d::SGSequence::create(sg2d::SGMoveTo::create(getBodyWidth() / kSlideSpeed,
                                                               sg2d::SGPoint(x, getPositionY())),
                                       sg2d::SGCallFunc::create(this, callfunc_selector(TouchTaskTeam::onSlideEnded)),
                                       nullptr));
}

void TouchTaskTeam::onSlideEnded() {
    slideState = slideEndState;
    // The flag changes once the slide has ended, so a panel destroyed midway leaves the earlier
    // value in place.
    if (g_userData != nullptr) missions::state().taskPanelShown = slideState == kIn;
}

void TouchTaskTeam::slideIn() { slideTo(originX(), kIn); }

void TouchTaskTeam::slideOut() { slideTo(originX() - getBodyWidth(), kOut); }

void TouchTaskTeam::onComponentClicked(const std::string& name, qv_uiedit::UEComponent*) {
    if (name == "renwu") {
        showTaskTab();
    } else if (name == "duiwu") {
        showTeamTab();
    } else if (name == "tiaozhan1" || name == "tiaozhan2") {
        showChallengeTab();
    } else {
        for (int i = 0; i < 3; ++i) {
            // The names nk1 to nk3 stand for heads 0 to 2, so a click on nk2 touches head 1.
            // Returning from here keeps a head click from sliding the panel.
            if (name == "nk" + std::to_string(i + 1)) {
                if (heads) heads->onHeadTouched(i);
                return;
            }
        }
        return;
    }
    if (slideState == kOut) slideIn();
}

sg2d::SGNode* TouchTaskTeam::hitTestTouchBegan(sg2d::SGTouch* touch, sg2d::SGEvent* event) {
    // look only watches the touch; the result of the hit test does not depend on it.
    if (swipe != nullptr) swipe->look(touch);
    return ui::UIComponent::hitTestTouchBegan(touch, event);
}

}  // namespace quorvel
