/*
 * Starts, runs and ends a guide as a state machine stepped once per frame. The start functions
 * build the object and pass it to begin(), which loads the script, runs the first step and hangs
 * the guide on the scene's root layer. From then on visit() drives it: it begins a loaded step,
 * runs the current phase's list through runStep() and settles what shows under open windows. Taps
 * mostly set flags for the next visit. finish() marks the end and gives up the guide's own
 * reference; visit() then detaches the guide, and the destructor undoes its side effects and
 * starts a queued guide.
 */
#include "game/world/guide/NewPlayerHelper.h"
#include "game/net/MountMessages.h"

#include <algorithm>

#include "engine/base/SGDirector.h"
#include "engine/platform/SGCommon.h"
#include "engine/sprites/SGSprite.h"
#include "engine/textures/SGTexture2D.h"
#include "engine/quorvelsoft/text/IniSimpleToolA.h"
#include "game/core/SdkChannel.h"
#include "game/core/UserData.h"
#include "game/net/PropItemDetailInfoReponse.h"
#include "game/net/SendHandler.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/MenuController.h"
#include "game/ui/MenuManage.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/SimpleMessageBox.h"
#include "game/ui/UEEditDecode.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UIButtonControl.h"
#include "game/ui/UITextLookup.h"
#include "game/ui/UIVisibleScreen.h"
#include "game/world/GameScene.h"
#include "game/world/GameWorld.h"
#include "game/world/User.h"

namespace quorvel {

namespace {

// Not an owning pointer. It stays set after finish() until the destructor clears it, so a guide
// waiting for its removal still counts as present in startMainGuide().
NewPlayerHelper* s_instance = nullptr;
// Counted in visits and shared by all guides: with the default 300, a forcing guide without
// prompts ends on the 301st such frame in a row.
int16_t s_exitTime = NewPlayerHelper::kDefaultExitTime;
// Its hooks may be null until a tracker is set, so test a hook before calling it, as visit() does
// with bringIn.
GuideTaskTracker s_tracker;

// A plain function stays valid when no guide exists: it then answers null, so the registration
// made in the constructor need not be withdrawn.
DataProcess::Guide* pumpLookup() { return NewPlayerHelper::getInstance(); }

}  // namespace

// Hides a guide that has finished but is not yet removed, so that nobody reports events to it.
// Code that must see that one too uses instanceObject().
NewPlayerHelper* NewPlayerHelper::getInstance() {
    return s_instance != nullptr && s_instance->finished == 0 ? s_instance : nullptr;
}

NewPlayerHelper* NewPlayerHelper::instanceObject() { return s_instance; }

int16_t NewPlayerHelper::getExitTime() { return s_exitTime; }
void NewPlayerHelper::setExitTime(int16_t frames) { s_exitTime = frames; }
void NewPlayerHelper::setTaskTracker(const GuideTaskTracker& tracker) { s_tracker = tracker; }
const GuideTaskTracker& NewPlayerHelper::taskTracker() { return s_tracker; }
GuideWindows& NewPlayerHelper::windows() {
    // Built at the first call, so a feature may fill its hooks at start-up whatever the order in
    // which static objects are made.
    static GuideWindows hooks;
    return hooks;
}

std::string NewPlayerHelper::guideDirectory() { return SdkChannel::isAppStore() != 0 ? "new_player_app/" : "new_player/"; }

bool NewPlayerHelper::isSwitchOn() {
    qv::IniSimpleToolA ini;
    // loadFile() of this class answers 0 on success, unlike the bool of GuideScript. An unreadable
    // file or a missing key leaves the guide off.
    if (ini.loadFile("res://system.ini") != 0) return false;
    return ini.GetBoolValue("Switch", "NewPlayerHelper", false);
}

NewPlayerHelper::NewPlayerHelper(int width, int height) : qv::UICompoment(width, height) {
    viewSize = sg2d::SGSize(800, 480);
    DataProcess::setGuideLookup(&pumpLookup);
}

NewPlayerHelper* NewPlayerHelper::begin(NewPlayerHelper* guide, const std::string& path) {
    // Set before load(), because load() already runs the first step, and its actions must find
    // this guide as the running one. The tests after it catch a guide that was replaced or
    // finished meanwhile.
    s_instance = guide;
    if (!guide->load(path) || s_instance != guide || guide->finished != 0) {
        if (s_instance == guide) s_instance = nullptr;
        // Without this the destructor would start a queued guide on behalf of one that never got
        // going.
        guide->chain = 0;
        // A guide that ended while starting has given up its reference already.
        if (!guide->selfReleased) {
            guide->selfReleased = true;
            guide->release();
        }
        return nullptr;
    }
    GameScene* scene = GameScene::getInstance();
    if (scene != nullptr && scene->getRootLayer() != nullptr) scene->getRootLayer()->addChild(guide, kZOrder);
    // The scene holds the guide; its own reference is given up on finish.
    return guide;
}

static sg2d::SGSize windowSize() { return sg2d::SGDirector::sharedDirector()->getWinSize(); }

NewPlayerHelper* NewPlayerHelper::startMainGuide(int32_t missionId, int32_t restartKind, int32_t restart) {
    // Also refuses while a finished guide awaits removal. The destructor therefore clears
    // s_instance before it chains into a main guide.
    if (s_instance != nullptr) return nullptr;
    const sg2d::SGSize size = windowSize();
    auto* guide = new NewPlayerHelper(int(size.width), int(size.height));
    guide->mainId = missionId;
    guide->previousStep = 0;
    guide->step = 0;
    // The restart key is read once the file is loaded (below, through load).
    guide->pendingStep = restart == 1 ? restartKind : -1;
    return begin(guide, guideDirectory() + std::to_string(missionId) + ".ini");
}

NewPlayerHelper* NewPlayerHelper::startSecondGuide(int32_t n) {
    const sg2d::SGSize size = windowSize();
    auto* guide = new NewPlayerHelper(int(size.width), int(size.height));
    guide->secondId = n;
    guide->pendingStep = -1;
    return begin(guide, guideDirectory() + "second_" + std::to_string(n) + ".ini");
}

NewPlayerHelper* NewPlayerHelper::startNamedGuide(const std::string& file, int32_t firstStep) {
    const sg2d::SGSize size = windowSize();
    auto* guide = new NewPlayerHelper(int(size.width), int(size.height));
    guide->fileName = file;
    guide->pendingStep = -1;
    // beginGuide() loads step + 1, so one less is kept here: a firstStep of 5 is stored as 4 and
    // section "5" is read.
    guide->step = int16_t(firstStep - 1);
    // A name from a script never leaves the guide directory.
    if (file.empty() || file.find("..") != std::string::npos || file[0] == '/') {
        sg2d::SGLogWarning("NewPlayerHelper: guide name refused");
        // This guide never reaches begin(), so the clean-up for a failed start is repeated here:
        // mark the reference as given up, forbid chaining, release.
        guide->selfReleased = true;
        guide->chain = 0;
        guide->release();
        return nullptr;
    }
    return begin(guide, guideDirectory() + file);
}

bool NewPlayerHelper::load(const std::string& path) {
    if (g_userData != nullptr && g_userData->scene().sceneKind == kRefusedSceneKind) return false;
    if (!script.loadGuideFile(path)) {
        sg2d::SGLog("NewPlayerHelper: no guide %s", path.c_str());
        return false;
    }
    GuideScript globalScript;
    // The global script is optional: without it the guide still runs, with the skip text and the
    // other settings empty.
    if (globalScript.loadGuideFile(guideDirectory() + "new_player.ini")) global.read(globalScript);
    if (mainId != 0) {
        ui::UEEditDecode::shared()->addDecodeListener(this);
        step = -1;
        // At this point pendingStep is not a step but the restart kind for restartValue(), or -1
        // for a plain start. A restart value of 4 gives step 3, and beginGuide() then loads 4; a
        // value of 0 or a missing key gives -1, which loads section "0".
        if (pendingStep >= 0) {
            const int v = script.restartValue(pendingStep);
            step = int16_t(v >= 0 ? v - 1 : -1);
        } else {
            step = 0;  // a plain start begins at step 1
        }
    } else if (secondId != 0) {
        step = 0;
    }
    // Cleared before any action runs, because from here on the field holds the first step of a
    // queued named guide, which the destructor reads.
    pendingStep = 0;
    beginGuide();
    // The first step may have finished this guide or put another in its place; begin() needs to
    // hear of both as a failed start.
    return s_instance == this && finished == 0;
}

void NewPlayerHelper::beginGuide() {
    viewSize = sg2d::SGSize(800, 480);
    setContentSize(ui::getVisibleSize());
    setPosition(ui::getVisibleOrigin());
    ui::UEEditDecode::shared()->addDecodeListener(this);
    if (!script.noJump()) createSkipButton();
    replay.type = GuideAction::kNone;
    if (targets.empty()) {
        if (!loadStep(int16_t(step + 1))) return;
    }
    if (finished == 0) {
        beginStep();
        runStep();
    }
}

bool NewPlayerHelper::loadStep(int16_t number) {
    previousStep = step;
    step = number;
    if (!script.readStep(step, lists)) {
        // Running past the last section is the normal end of a script: with sections 1 to 3, the
        // end of step 3 asks for 4 and finishes the guide with chaining allowed.
        finish(1);
        return false;
    }
    // Only marks the step as waiting. beginStep() starts it, called by beginGuide() for the first
    // step and otherwise by visit() once the phase is kIdle.
    stepLoaded = true;
    stepEnded = false;
    // Looks ahead in the list, so the flag is already up before the first init action runs.
    for (const GuideAction& a : lists.init) {
        if (a.type == GuideAction::kUnvisibleTasklist) guideHidTaskPanel() = true;
    }
    resetMask();
    return true;
}

void NewPlayerHelper::beginStep() {
    holeOffset = sg2d::SGPoint(0, 0);
    secondPoint = sg2d::SGPoint(0, 0);
    holeMargin = sg2d::SGSize(0, 0);
    touched = false;
    targetFound = false;
    touchChecked = false;
    touchCheckMissed = false;
    awaited.clear();
    packageTicks = 0;
    // A replay is good for one step start: keepReplay carries it over this reset once and is then
    // cleared itself.
    if (!keepReplay) replay = GuideAction();
    keepReplay = false;
    setPhase(kInit);
    // Must be cleared before the lists run: runStep() takes a true value together with a changed
    // step number as the sign that an action loaded another step.
    stepLoaded = false;
    stepEnded = false;
    dispatchEvent(nullptr, false, kEventCreateGui, GuideAction::kResumed);
}

void NewPlayerHelper::setPhase(int next) {
    // Only one earlier phase is remembered. That is enough for kCondition, which returns to the
    // phase it interrupted.
    savedPhase = phase;
    phase = next;
}

void NewPlayerHelper::runStep() {
    if (finished != 0) return;
    const int16_t before = step;
    switch (phase) {
        case kInit:
            // An action may itself change the phase or end the step. The phase moves on only if
            // neither happened, or that change would be overwritten; the other list phases test
            // the same.
            if (runActionList(lists.init, false) && phase == kInit && !stepEnded) setPhase(kNormal);
            break;
        case kNormal:
            if (runActionList(lists.normal, false) && phase == kNormal && !stepEnded) setPhase(kTouch);
            break;
        case kTouch:
            runTouchPhase();
            break;
        case kFail:
            if (runActionList(lists.fail, false) && phase == kFail && !stepEnded) {
                if (!holdCreate) {
                    endStep(false, true);
                } else {
                    endStep(false, false);
                    // endStep() has just emptied the init list, so the replayed create stands
                    // alone in it when the same step goes back to kInit.
                    if (replay.type == GuideAction::kCreate) lists.init.insert(lists.init.begin(), replay);
                    setPhase(kInit);
                }
            }
            break;
        case kEnded:
            if (runActionList(lists.ended, false) && phase == kEnded && !stepEnded) endStep(true, true);
            break;
        case kCondition: {
            current = conditionAction;
            // Holds the condition's create back, frame after frame, until createMustNewSurface is
            // cleared.
            if (createMustNewSurface && conditionAction.type == GuideAction::kCreate) break;
            bool evaluated = false;
            if (executeAction(conditionAction, false, evaluated)) {
                // Read after the action has run and before setPhase(), which overwrites
                // savedPhase. If the action chose a phase of its own, that one stands.
                const int back = savedPhase;
                if (phase == kCondition) setPhase(back);
            }
            break;
        }
        default:
            break;
    }
    if (finished != 0) return;
    const bool reloaded = stepLoaded && step != before;
    if (!(stepEnded && reloaded)) {
        const int16_t forkBefore = step;
        runActionList(lists.fork, true);
        // Tells a step loaded by the fork list from one loaded by the phase's own action, hence
        // the second copy of the step number taken just before the list runs.
        startedByFork = stepLoaded && step != forkBefore;
    }
}

void NewPlayerHelper::runTouchPhase() {
    sg2d::SGDirector* director = sg2d::SGDirector::sharedDirector();
    if (!touched && director->isTouchEndedLastFrame()) {
        // Set by an earlier checked tap that did not complete the touch. Only then are targets
        // that left the scene dropped; if none remains, the next visit enters kFail.
        if (touchCheckMissed) {
            dropTargetsOutOfScene();
            if (targets.empty()) {
                targetsGone = true;
                return;
            }
        }
        if (targetFound) {
            touchChecked = true;
            touchCheckMissed = true;
            sg2d::SGNode* last = director->getLastTouchEndedNode();
            // Every tap on the map ends on the tap marker: a walk is no
            // touch of the step, and the ground stays tappable.
            if (last != nullptr && last != groundTarget && removeTarget(last)) touched = true;
        }
    }
    // Runs again each frame while touched holds, so actions that have to wait get further tries.
    if (touched) runActionList(lists.touch, false);
    // Both must be empty, with or without a tap: a step that made no target and lists no touch
    // action passes straight to kEnded, while one with a touch list waits here.
    if (phase == kTouch && targets.empty() && lists.touch.empty()) {
        touched = false;
        setPhase(kEnded);
    }
}

void NewPlayerHelper::endStep(bool withEffects, bool advance) {
    // kIdle lets the next visit begin whatever step gets loaded. A caller that stays in the same
    // step has to set a phase itself afterwards.
    phase = kIdle;
    stepEnded = true;
    lists.init.clear();
    lists.touch.clear();
    lists.fail.clear();
    targetKind = 0;
    removeNote();
    // Effects outlive a failed step and a jump by gotoStep(); they go when a step completes or the
    // guide ends.
    if (withEffects) removeEffects();
    removePrompts();
    sg2d::SGDirector* director = sg2d::SGDirector::sharedDirector();
    // Listeners come off first, since forgetTargets() drops the references that keep these nodes
    // alive and does not touch the listeners.
    for (sg2d::SGNode* t : targets) director->removeTouchListener(t);
    forgetTargets();
    groundTarget = nullptr;
    litRow = nullptr;
    if (advance) {
        resetMask();
        rebuildTexture();
        loadStep(int16_t(step + 1));
    }
}

void NewPlayerHelper::gotoStep(int16_t target) {
    // Ends the step without advancing, because the next number is the given target and not step +
    // 1. A target without a section finishes the guide.
    endStep(false, false);
    resetMask();
    rebuildTexture();
    loadStep(target);
}

void NewPlayerHelper::finish(uint8_t chainValue) {
    // Later calls change nothing, so the first chain value stands and the reference is given up
    // once.
    if (finished != 0) return;
    phase = kIdle;
    finished = 1;
    chain = chainValue;
    if (!selfReleased) {
        selfReleased = true;
        // Without a parent nothing else holds the guide: it ends on the next
        // frame of its own removal, or here when it never reached a scene.
        if (getParent() == nullptr) {
            autorelease();
        } else {
            release();
        }
    }
}

void NewPlayerHelper::visit() {
    // A marker set to 0 reads 1 and 2 after the next two visits and returns to -1 on the third; -1
    // means none is running.
    if (createMarker >= 0 && ++createMarker > 2) createMarker = -1;
    if (finished == 0) {
        if (stepLoaded && phase == kIdle) beginStep();
        if (targetsGone) {
            targetsGone = false;
            setPhase(kFail);
        }
        // Keeps the player from being stuck: a forcing guide that shows no prompt gives up after a
        // while. One frame with a prompt, or without force, restarts the count.
        if (forcing && prompts.empty()) {
            if (++idleCount > s_exitTime) {
                if ((mainId == 1500 || mainId == 1700) && s_tracker.bringIn != nullptr) s_tracker.bringIn();
                finish(1);
            }
        } else {
            idleCount = 0;
        }
    }
    if (finished == 0) {
        upkeepPrompts();
        followTaskRow();
        runStep();
        // Comes after runStep(), which may have made prompts or changed the targets in this same
        // frame.
        keepUnderWindows();
    }
    qv::UICompoment::visit();
    if (finished != 0) {
        endStep(true, false);
        // The parent may hold the last reference. This extra one keeps the object alive through
        // its own removal, and autorelease() puts off the destructor until visit() has returned.
        retain();
        removeFromParentAndCleanup(true);
        autorelease();
    }
}

static bool isWithin(sg2d::SGNode* node, sg2d::SGNode* ancestor) {
    for (sg2d::SGNode* n = node; n != nullptr; n = n->getParent()) {
        if (n == ancestor) return true;
    }
    return false;
}

bool NewPlayerHelper::windowOverGuide() const {
    MenuManage* stack = GameScene::currentWindows();
    MenuController* top = stack != nullptr ? stack->getCurrentMenu() : nullptr;
    // Only looks: the HUD's pop-up layer is not made here, where the guide
    // draws (it would be made again while the HUD is being taken down).
    PopUpNode* popUps = PopUpNode::getInstance();
    const bool popUpShown = popUps != nullptr && popUps->getShownPopUp() != nullptr;
    if (top == nullptr && !popUpShown) return false;
    // One target inside the top window or the pop-up layer is enough to keep the guide visible.
    // Without targets, any open window covers it.
    for (sg2d::SGNode* t : targets) {
        if ((top != nullptr && isWithin(t, top)) || (popUpShown && isWithin(t, popUps))) return false;
    }
    return true;
}

void NewPlayerHelper::keepUnderWindows() {
    const bool covered = windowOverGuide();
    if (overlay != nullptr) overlay->setVisible(darken && !covered);
    if (sg2d::SGNode* note = getChildByTag(kNoteTag)) note->setVisible(!covered);
    for (sg2d::SGNode* e : effects) e->setVisible(!covered);
    // The skip question stands alone over the dimmed game: the text box and
    // its cross (on the task panel, above the guide) would lie over it.
    const bool promptsAway = covered || skipBox != nullptr;
    if (promptsAway) {
        for (sg2d::SGNode* p : prompts) p->setVisible(false);
    } else if (underWindow) {
        // The prompts' own upkeep hides those whose target is hidden.
        for (sg2d::SGNode* p : prompts) p->setVisible(true);
        upkeepPrompts();
    }
    // Remembers the state, so prompts are switched back on only in the frame the cover goes away.
    // Doing so each frame would undo the hiding by upkeepPrompts().
    underWindow = promptsAway;
}

void NewPlayerHelper::draw() {
    // The overlay is a child sprite at the lowest z (drawn before the rest).
    qv::UICompoment::draw();
}

void NewPlayerHelper::createSkipButton() {
    if (skipButton != nullptr) return;
    skipButton = ui::UIButtonControl::create(kSkipNormal, kSkipSelected, kSkipSelected);
    if (skipButton == nullptr) return;
    // The guide keeps its own reference and does not add the button as a child here; the
    // destructor releases it.
    skipButton->retain();
    skipButton->setAction(kSkipValue, this, "TagAction");
    skipText = global.stepOver;
}

void NewPlayerHelper::openSkipBox() {
    ui::SimpleMessageBox* box = ui::SimpleMessageBox::shared();
    if (box == nullptr) return;
    box->setButtonTexts(UITextLookup::get(5, 59), UITextLookup::get(5, 60));
    ui::UESurfaceNode* s = box->show(skipText.c_str(), 3, this, ui::UEEditDecode::shared());
    if (s == nullptr) return;
    // The box arrives with a parent of its own. It is moved under the guide without clean-up, so
    // that its state survives and it lies above the prompts.
    if (s->getParent() != nullptr) s->removeFromParentAndCleanup(false);
    addChild(s, kSkipBoxZ);
    s->setScaleY(-1.0f);
    // The surface is flipped vertically, so its position is mirrored too: in a guide 480 high, y
    // 100 becomes 380.
    s->setPosition(sg2d::SGPoint(0, getContentSize().height - s->getPositionY()));
    skipBox = s;
    // Off only while the question is open. Both answers and the destructor switch it on again, and
    // a new way to close the box must do so too.
    sg2d::SGDirector::sharedDirector()->setTouchCaptureEnabled(false);
}

void NewPlayerHelper::onSurfaceComponentClicked(ui::UESurfaceNode* surface, qv_uiedit::UEComponent* component) {
    if (surface == nullptr || surface != skipBox || component == nullptr) return;
    ui::SimpleMessageBox* box = ui::SimpleMessageBox::shared();
    const std::string name = component->getName();
    if (name == box->getOkButtonName()) {
        box->close();
        // While skipBox is set, keepUnderWindows() hides the prompts and clicks are matched
        // against it, so it must not outlast the box.
        skipBox = nullptr;
        sg2d::SGDirector::sharedDirector()->setTouchCaptureEnabled(true);
        skipConfirmed = 1;
        if (mainId != 0 && g_userData != nullptr) g_userData->noteSkippedGuide(mainId);
        finish(1);
    } else if (name == box->getCancelButtonName()) {
        sg2d::SGDirector::sharedDirector()->setTouchCaptureEnabled(true);
        box->close();
        skipBox = nullptr;
    }
}

void NewPlayerHelper::actionPerformed(ui::UIComponent*, ui::ActionEvent* event) {
    const int value = event != nullptr && event->getAction() != nullptr ? event->getAction()->getValue() : 0;
    if (value == kSkipValue) {
        openSkipBox();
    } else if (value == kTouchValue) {
        // Counts as a touch without removing a target; runTouchPhase() still waits until the
        // targets are gone.
        touched = true;
    }
}

void NewPlayerHelper::onTouchEnded(const qv::TouchEvent* event) {
    qv::UICompoment::onTouchEnded(event);
    // A tap that reaches the guide itself is passed on as a tap on the note. Without a note, or
    // with a node of another kind under that tag, nothing happens.
    if (auto* note = dynamic_cast<ui::UIComponent*>(getChildByTag(kNoteTag))) note->fireAction();
}

int NewPlayerHelper::onAutoRunArrived(int) {
    GameScene* scene = GameScene::getInstance();
    GameWorld* world = scene != nullptr ? scene->getGameWorld() : nullptr;
    // Another listener may have taken over the run; only the guide's own registration is
    // withdrawn. This comes before the event, so an action that starts a new run keeps its
    // registration.
    if (world != nullptr && world->getUser() != nullptr && world->getUser()->getAutoRunListener() == this) {
        world->getUser()->setAutoRunListener(nullptr, 0);
    }
    dispatchEvent(nullptr, false, kEventFind, GuideAction::kResumed);
    return 0;
}

// Only the latest notice is kept. The destructor opens it, once the guide no longer stands over
// the game.
void NewPlayerHelper::deferKillNotice(const std::vector<int32_t>& values, const std::vector<std::string>& texts) {
    killValues = values;
    killTexts = texts;
}

NewPlayerHelper::~NewPlayerHelper() {
    if (skipButton != nullptr) skipButton->release();
    skipButton = nullptr;
    sg2d::SGDirector::sharedDirector()->setTouchCaptureEnabled(true);
    if (overlay != nullptr) overlay->release();
    overlay = nullptr;
    SendHandler::removeListener(kEquipListReply, this);
    SendHandler::removeListener(MountListResponse::kTypeField, this);
    ui::UEEditDecode::shared()->removeDecodeListener(this);
    for (sg2d::SGNode* e : effects) {
        // The destroy callback is cut first, or a removal could call back into the guide and
        // change the list this loop is walking.
        e->setDestroyCallback(nullptr, nullptr);
        if (e->getParent() != nullptr) e->removeFromParentAndCleanup(true);
    }
    effects.clear();
    for (sg2d::SGNode* p : prompts) {
        p->setDestroyCallback(nullptr, nullptr);
        if (p->getParent() != nullptr) p->removeFromParentAndCleanup(true);
    }
    prompts.clear();
    promptOf.clear();
    sg2d::SGDirector* director = sg2d::SGDirector::sharedDirector();
    for (sg2d::SGNode* t : targets) director->removeTouchListener(t);
    forgetTargets();
    groundTarget = nullptr;
    // A newer guide may already have taken the place, so only the guide's own entry is cleared.
    if (s_instance == this) s_instance = nullptr;
    PopUpNode::setAllVisible(true);
    PopUpNode::setShowNewestFirst(false);
    if (forcing) holdAroundForce(false);
    openDeferredKillNotice();
    GameScene* scene = GameScene::getInstance();
    if (scene != nullptr && scene->getGameWorld() != nullptr && scene->getGameWorld()->getUser() != nullptr &&
        scene->getGameWorld()->getUser()->getAutoRunListener() == this) {
        scene->getGameWorld()->getUser()->setAutoRunListener(nullptr, 0);
    }
    // One queued guide starts here: the named file first, then the second guide, then the main
    // one. The rest is handed on: with a file, second guide 3 and main guide 20 queued, the file's
    // guide receives 3 and 20, and guide 3 later receives 20.
    if (chain != 0 && scene != nullptr && scene->getRootLayer() != nullptr) {
        if (!pendingFile.empty()) {
            if (NewPlayerHelper* next = startNamedGuide(pendingFile, pendingStep)) {
                if (pendingSecond != 0) next->setPendingSecondGuide(pendingSecond);
                if (pendingMain != 0) next->setPendingMainGuide(pendingMain);
            }
        } else if (pendingSecond != 0) {
            if (NewPlayerHelper* next = startSecondGuide(pendingSecond)) {
                if (pendingMain != 0) next->setPendingMainGuide(pendingMain);
            }
        } else if (pendingMain != 0) {
            startMainGuide(pendingMain, 0, 0);
        }
    }
}

}  // namespace quorvel
