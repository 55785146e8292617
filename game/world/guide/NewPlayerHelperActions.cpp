// The action language of the guide: running a list, the single actions,
// forcing, the darkened overlay with its holes, the options and the mission
// hooks.
#include <algorithm>
#include <cstring>

#include "engine/base/SGDirector.h"
#include "engine/platform/SGCommon.h"
#include "engine/sprites/SGSprite.h"
#include "engine/textures/SGTexture2D.h"
#include "game/core/GameSetData.h"
#include "game/core/UserData.h"
#include "game/net/TaskListNotifify.h"
#include "game/ui/GameMenu.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/ui/MenuManage.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/Notices.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UIButtonControl.h"
#include "game/ui/hud/HudControls.h"
#include "game/ui/hud/MailRepair.h"
#include "game/ui/hud/MainMenuUI.h"
#include "game/ui/hud/MainUI.h"
#include "game/ui/hud/TouchWheel.h"
#include "game/world/GameScene.h"
#include "game/world/GameWorld.h"
#include "game/world/User.h"
#include "game/world/guide/GuideMailHook.h"
#include "game/world/guide/NewPlayerHelper.h"

namespace quorvel {

namespace {

// Null before a scene exists, and possibly with one, so callers test the result before using it.
GameWorld* currentWorld() {
    GameScene* scene = GameScene::getInstance();
    return scene != nullptr ? scene->getGameWorld() : nullptr;
}

}  // namespace

// Idle shares the init list. A phase without a list, such as kCondition, whose single action sits
// in conditionAction, gives null.
std::vector<GuideAction>* NewPlayerHelper::listOfPhase(int which) {
    switch (which) {
        case kIdle:
        case kInit: return &lists.init;
        case kNormal: return &lists.normal;
        case kTouch: return &lists.touch;
        case kFail: return &lists.fail;
        case kEnded: return &lists.ended;
        default: return nullptr;
    }
}

// Runs the list from its head until it is empty (true) or an action must wait or has changed the
// step (false). Finished actions are erased, an unfinished one stays at the head and is tried
// again on the next run. With fromFork set, current is left alone and plain waits count as done,
// so a fork passes over them.
bool NewPlayerHelper::runActionList(std::vector<GuideAction>& list, bool fromFork) {
    const int16_t stepAtStart = step;
    while (!list.empty()) {
        if (!fromFork) current = list.front();
        // The create stays at the head while this option is on, so it runs once the option is
        // switched off.
        if (createMustNewSurface && list.front().type == GuideAction::kCreate) return false;
        bool evaluated = false;
        GuideAction& head = list.front();
        // Copied before the call because head refers into the list, and the action may clear or
        // replace that list; head must not be read afterwards.
        const int32_t headType = head.type;
        const bool done = executeAction(head, fromFork, evaluated);
        // The action may have replaced the lists (goto, destroy) or ended the guide.
        if (finished != 0 || step != stepAtStart || stepEnded) return false;
        if (list.empty()) return true;
        if (done) {
            list.erase(list.begin());
            continue;
        }
        // An If whose condition held reports not done, since its action still has to run in the
        // condition phase. It is erased here, or the same condition would be tested again when
        // this list resumes. An undecided If leaves evaluated false and stays.
        if ((headType == GuideAction::kIf || headType == GuideAction::kNif) && evaluated) {
            list.erase(list.begin());
        }
        return false;
    }
    return true;
}

// The mail step: true when the mail is selected (or there is no inbox to
// select in); no such mail ends the guide.
bool NewPlayerHelper::selectMail(const GuideAction& a) {
    GuideMailHook::SelectMail select = GuideMailHook::selectMail();
    const int found =
        select != nullptr ? select(int(guide::readNumber(a.arg(0))), a.arg(1)) : GuideMailHook::kNoInbox;
    // Only -1 ends the guide. A result that is neither -1, 1 nor kNoInbox returns false, which
    // keeps the action at the head and repeats the selection on the next run.
    if (found == -1) {
        sg2d::SGLogWarning("NewPlayerHelper: no mail to select, the guide ends");
        finish(1);
        return false;
    }
    return found == 1 || found == GuideMailHook::kNoInbox;
}

// The wait for a reply of the step's type; waited too long, the step fails.
bool NewPlayerHelper::waitForData(const GuideAction& a, bool fromFork) {
    // An empty awaited list marks the first run: the type is noted and the tick count starts from
    // 0. A negative type means nothing to wait for and passes at once. Later runs find the list
    // filled and just count.
    if (awaited.empty()) {
        const int64_t type = guide::readNumber(a.arg(0), true);
        if (type < 0) return true;
        if (type > 0) awaited.push_back(int32_t(type));
        packageTicks = 0;
        return fromFork;
    }
    // The comparison is strict, so the failure comes on the run after kPackageTicks counted ones.
    if (++packageTicks > kPackageTicks) onFailedPackage(nullptr, kEventPackage, 0);
    return fromFork;
}

// Performs one action. True lets runActionList erase it and go on; false stops the run, either
// because the action still waits or because it changed the step or phase. conditionEvaluated is
// set only by If and Nif once they have an answer.
bool NewPlayerHelper::executeAction(GuideAction& a, bool fromFork, bool& conditionEvaluated) {
    if (a.done != 0) return true;
    switch (a.type) {
        case GuideAction::kCreate:
            return createTarget(a);
        case GuideAction::kDestroy:
            endStep(true, true);
            return false;
        case GuideAction::kDestroyWithoutEffect: {
            keepReplay = true;
            // The last create is copied out before endStep and put back after it, so ending the
            // step cannot lose it. With forceRecreate set, repostCreate accepts it even though it
            // belongs to an earlier step.
            GuideAction kept = replay;
            endStep(false, true);
            replay = kept;
            if (replay.args.size() > 2) replay.args[2] = "null";
            replay.forceRecreate = 1;
            return false;
        }
        case GuideAction::kCleanEffect:
            // The mask is refilled before the texture is built from it. Without darkening,
            // rebuildTexture returns early and just the stored mask loses its holes.
            removeEffects();
            resetMask();
            rebuildTexture();
            return true;
        case GuideAction::kCleanArrowAndTextBox:
            removeNote();
            removePrompts();
            return true;
        case GuideAction::kForce: setForce(true); return true;
        case GuideAction::kUnforce: setForce(false); return true;
        case GuideAction::kDarken: setDarken(true); return true;
        case GuideAction::kUndarken:
            // The mask and the overlay sprite are kept, so a later darken brings back the same
            // holes.
            darken = false;
            if (overlay != nullptr) overlay->setVisible(false);
            return true;
        case GuideAction::kEnable: setOption(a, true); return true;
        case GuideAction::kDisable: setOption(a, false); return true;
        case GuideAction::kUnvisibleTasklist:
            // The tracker hooks are optional; without one the action still counts as done and the
            // list goes on.
            if (taskTracker().setHidden != nullptr) taskTracker().setHidden(true);
            return true;
        case GuideAction::kVisibleTasklist:
            if (taskTracker().bringIn != nullptr) taskTracker().bringIn();
            return true;
        case GuideAction::kAutorun: autoRun(a); return true;
        case GuideAction::kAutoCamera:
            if (GameWorld* w = currentWorld()) w->setCameraFollow(1);
            return true;
        case GuideAction::kStaticCamera:
            if (GameWorld* w = currentWorld()) w->setCameraFollow(0);
            return true;
        case GuideAction::kSetViewPort: setViewPort(a); return true;
        case GuideAction::kSleep: {
            // The argument counts runs of this action, not a time. With 3, the first two runs
            // return false and the third passes; 0 and 1 pass on the first run. The counter is
            // shared by all sleeps, hence the reset to 0 on passing.
            const uint32_t count = uint32_t(int32_t(guide::readNumber(a.arg(0))));
            ++sleepCount;
            if (sleepCount < count) return false;
            sleepCount = 0;
            return true;
        }
        case GuideAction::kExitTime: {
            const int64_t v = guide::readNumber(a.arg(0));
            // The cap keeps the cast to 16 bits from wrapping: 40000 becomes 32767. Zero and
            // negative values leave the exit time as it was.
            if (v > 0) setExitTime(int16_t(std::min<int64_t>(v, 0x7fff)));
            return true;
        }
        case GuideAction::kSelectMail: return selectMail(a);
        case GuideAction::kGoto: {
            const int64_t target = guide::readNumber(a.arg(0));
            // False is returned because the list this action came from may be gone; runActionList
            // notices the changed step and stops.
            gotoStep(int16_t(target));
            return false;
        }
        case GuideAction::kIf:
        case GuideAction::kNif: {
            bool decided = false;
            bool value = evaluateCondition(a, decided);
            // Without an answer yet, conditionEvaluated stays false, so the action remains at the
            // head and is asked again on the next run.
            if (!decided) return false;
            conditionEvaluated = true;
            if (a.type == GuideAction::kNif) value = !value;
            if (!value) return true;
            // The second argument is itself an action in script form. It is parsed for the current
            // step and handed to the condition phase, while runActionList drops the If from its
            // list.
            conditionAction = script.parseAction(a.arg(1), step);
            setPhase(kCondition);
            return false;
        }
        case GuideAction::kExit:
        case GuideAction::kFailed:
            finish(1);
            return false;
        case GuideAction::kReturn:
            // Not done and not a condition, so it is not erased: what follows it in the list does
            // not run.
            return false;
        case GuideAction::kResumed:
            return true;
        case GuideAction::kWaitDataSuccess: return waitForData(a, fromFork);
        case GuideAction::kWaitAllChecked: {
            // Targets that are not toggle buttons are ignored, so a step without any toggle passes
            // immediately.
            bool all = true;
            for (sg2d::SGNode* t : targets) {
                if (auto* toggle = dynamic_cast<ui::UEPToggleButton*>(t)) {
                    if (!toggle->isChecked()) all = false;
                }
            }
            return all || fromFork;
        }
        default:
            // Waits do not end themselves here. Outside a fork they hold the list until other code
            // moves the guide on.
            if (GuideAction::isWait(a.type)) return fromFork;
            return true;  // unknown words and improvePriority do nothing
    }
}

// Switches the hold on the player. Most of the work is repeated even if the state does not change;
// just the prompt refresh at the end depends on a real change.
void NewPlayerHelper::setForce(bool on) {
    GameScene* scene = GameScene::getInstance();
    sg2d::SGDirector* director = sg2d::SGDirector::sharedDirector();
    MainUI* hud = MainUI::getInstance();
    if (on) {
        if (hud != nullptr && autoCloseMenu) {
            notice::stopWaiting();
            if (MenuManage* windows = GameScene::currentWindows()) windows->requestCloseAll();
            director->cancelAllCapturedTouches(1);
        }
        idleCount = 0;
        // With force on, the current targets are registered for touches, so targets must be filled
        // before this action runs.
        for (sg2d::SGNode* t : targets) director->addTouchListener(t);
        if (GameWorld* w = currentWorld()) {
            if (w->getUser() != nullptr) w->getUser()->cancelAction();
        }
        PopUpNode::setAllVisible(false);
        PopUpNode::setShowNewestFirst(true);
        holdAroundForce(true);
        if (skipButton != nullptr) skipButton->setVisible(true);
        if (hud != nullptr && hud->getWheel() != nullptr) hud->getWheel()->stopMove(1);
    } else {
        PopUpNode::setAllVisible(true);
        PopUpNode::setShowNewestFirst(false);
        holdAroundForce(false);
        if (skipButton != nullptr) skipButton->setVisible(false);
        // A kill notice stored during the force gets its chance now, after the popups have been
        // made visible again.
        openDeferredKillNotice();
    }
    (void)scene;
    setTouchEnabled(on);
    // Compared before forcing is overwritten, and forcing is set before refreshPrompt, so the
    // prompt is redrawn under the new state.
    const bool changed = forcing != on;
    forcing = on;
    if (changed && createMarker >= 0) refreshPrompt();
}

// Both directions must be paired: the skill hold is removed under the same kForceHold key, and the
// icons come back from the names noted when hiding.
void NewPlayerHelper::holdAroundForce(bool on) {
    // The automatic fight stays still while the player is held to a place.
    if (OnHookHold* hold = hud::onHookHold()) {
        if (on) hold->addSkill(kForceHold);
        else hold->removeSkill(kForceHold);
    }
    MailRepair* strip = MailRepair::getInstance();
    if (on) {
        if (strip == nullptr) return;
        for (const char* name : {"zxljkuang", "gxyl"}) {
            qv_uiedit::UEComponent* icon = strip->find(name);
            // Skipping icons that are already hidden keeps the force from later showing something
            // other code had hidden. It also prevents a second force in a row from noting the same
            // name twice.
            if (icon == nullptr || !icon->isVisible()) continue;
            icon->setVisible(false);
            hiddenNoticeIcons.push_back(name);
        }
        return;
    }
    // Only the icons the force hid come back, and not over the main menu.
    if (strip != nullptr && MainMenuUI::getInstance() == nullptr) {
        for (const std::string& name : hiddenNoticeIcons) {
            if (qv_uiedit::UEComponent* icon = strip->find(name)) icon->setVisible(true);
        }
    }
    hiddenNoticeIcons.clear();
}

// Shows the stored kill notice if it still applies: the role has 0 hp, no kill popup is open, and
// there is both a window stack and a registered opener.
void NewPlayerHelper::openDeferredKillNotice() {
    if (killValues.empty() && killTexts.empty()) return;
    const GuideWindows& w = windows();
    const bool open = w.killPopupOpen != nullptr && w.killPopupOpen();
    MenuManage* stack = GameScene::currentWindows();
    if (g_userData != nullptr && g_userData->role().hp == 0 && !open && stack != nullptr && MenuOpeners::has(MenuOpeners::kKillPopup)) {
        MenuArgs args{{}, killTexts};
        for (int32_t v : killValues) args.numbers.push_back(v);
        MenuOpeners::open(stack, MenuOpeners::kKillPopup, args, 0);
    }
    // Cleared whether or not the popup opened, so a notice that no longer applied does not turn up
    // after a later force.
    killValues.clear();
    killTexts.clear();
}

void NewPlayerHelper::setDarken(bool on) {
    if (!on) {
        darken = false;
        if (overlay != nullptr) overlay->setVisible(false);
        return;
    }
    GameSetData* settings = GameSetData::getInstance();
    // At display level 2 and above the request is ignored: darken is not set, and the overlay is
    // not built on its account.
    if (settings != nullptr && settings->getDisplayLevel() >= 2) return;
    darken = true;
    // An existing mask is reused with its holes; only the first darkening needs a fresh one.
    if (mask.empty()) resetMask();
    rebuildTexture();
}

// Closes every hole by filling the whole mask with black at kMaskAlpha, and reallocates it when
// the guide's size has changed. A 960 by 640 guide needs 960 * 640 * 4 = 2457600 bytes. The
// minimum of 1 per side keeps the mask from staying empty at zero size.
void NewPlayerHelper::resetMask() {
    const sg2d::SGSize size = getContentSize();
    const int w = std::max(1, int(size.width));
    const int h = std::max(1, int(size.height));
    if (mask.empty() || w != maskW || h != maskH) {
        maskW = w;
        maskH = h;
        mask.assign(size_t(w) * size_t(h) * 4, 0);
    }
    for (size_t i = 0; i < mask.size(); i += 4) {
        mask[i] = mask[i + 1] = mask[i + 2] = 0;
        mask[i + 3] = kMaskAlpha;
    }
}

// Uploads the mask as a new texture and shows it. Callers may use it after any mask change, since
// it does nothing while darkening is off. If the texture is refused, the previous overlay stays as
// it is.
void NewPlayerHelper::rebuildTexture() {
    if (!darken || mask.empty()) return;
    auto* texture = new sg2d::SGTexture2D();
    if (!texture->initWithData(mask.data(), sg2d::kSGTexture2DPixelFormat_RGBA8888, unsigned(maskW), unsigned(maskH),
                               sg2d::SGSize(float(maskW), float(maskH)))) {
        texture->release();
        sg2d::SGLogWarning("NewPlayerHelper: overlay of %dx%d refused", maskW, maskH);
        return;
    }
    if (overlay == nullptr) {
        overlay = sg2d::SGSprite::createWithTexture(texture);
        // The guide keeps this pointer between calls, so it holds its own reference besides the
        // one addChild takes.
        overlay->retain();
        overlay->setAnchorPoint(sg2d::SGPoint(0, 0));
        // Row 0 of the mask is the bottom of the screen (holes are cut in
        // window coordinates), so the picture is drawn upside down.
        overlay->setScaleY(-1.0f);
        // Flipped about its lower edge, the sprite extends downwards from here. With a height of
        // 640, mask row 0 lands at y = 640 - 640 = 0.
        overlay->setPosition(sg2d::SGPoint(0, float(maskH)));
        addChild(overlay, -1000);
    } else {
        overlay->setTexture(texture);
        // Setting a texture does not resize the sprite's rectangle, which must follow a mask that
        // has changed size.
        overlay->setTextureRect(sg2d::SGRect(0, 0, float(maskW), float(maskH)));
    }
    // Drops the reference from new; the sprite holds its own by now.
    texture->release();
    overlay->setVisible(true);
}

// Opens or closes the target's rectangle in the mask, notes it in lastArea and refreshes the
// overlay. Without darkening the mask still records the change, so the hole appears at the next
// darken.
void NewPlayerHelper::paintMaskRect(sg2d::SGNode* target, bool hole) {
    if (target == nullptr) return;
    if (mask.empty()) resetMask();
    sg2d::SGPoint p;
    if (positionThroughParent && target->getParent() != nullptr) {
        p = target->getParent()->convertToWorldSpace(target->getPosition());
    } else {
        p = target->convertToWorldSpace(sg2d::SGPoint(0, 0));
    }
    // Window coordinates into the guide's own: the guide sits at the visible
    // origin, so this already counts the margin of a window taller or wider
    // than the design screen.
    p = convertToNodeSpace(p);
    // The margin is split over both sides. With a margin width of 20, a target at x = 200 that is
    // 100 wide gives x = 190 and w = 120, or 10 more on either side.
    float x = p.x + holeOffset.x - holeMargin.width / 2;
    float y = p.y + holeOffset.y - holeMargin.height / 2;
    // The offset applies to one painted rectangle and is used up here, while the margin stays for
    // the next.
    holeOffset = sg2d::SGPoint(0, 0);
    const sg2d::SGSize size = target->getContentSize();
    x = std::max(0.0f, x);
    y = std::max(0.0f, y - size.height);
    int w = int(size.width + holeMargin.width);
    int h = int(size.height + holeMargin.height);
    const int ix = int(x), iy = int(y);
    // Zeroed first, so a target beyond the right or upper edge leaves an empty area instead of the
    // previous one.
    lastArea[0] = lastArea[1] = lastArea[2] = lastArea[3] = 0;
    if (ix >= maskW || iy >= maskH) return;
    // Cuts the rectangle at the mask's edge: in a mask 960 wide, ix = 900 and w = 120 leave w =
    // 60.
    w = std::min(w, maskW - ix);
    h = std::min(h, maskH - iy);
    lastArea[0] = ix;
    lastArea[1] = iy;
    lastArea[2] = w;
    lastArea[3] = h;
    fillMask(ix, iy, w, h, hole);
    sg2d::SGLogDebug("NewPlayerHelper: hole %.f,%.f,%.f,%.f", double(x), double(y), double(w), double(h));
    rebuildTexture();
}

// A negative start rejects the whole rectangle, while parts past the right or upper edge are
// clipped.
void NewPlayerHelper::fillMask(int x, int y, int w, int h, bool hole) {
    if (mask.empty() || x < 0 || y < 0) return;
    for (int r = y; r < y + h && r < maskH; ++r) {
        for (int c = x; c < x + w && c < maskW; ++c) {
            // Four bytes per pixel, row by row: with maskW = 960, row 2 and column 5 start at (2 *
            // 960 + 5) * 4 = 7700.
            uint8_t* px = &mask[(size_t(r) * size_t(maskW) + size_t(c)) * 4];
            px[0] = px[1] = px[2] = 0;
            px[3] = hole ? 0 : kClosedAlpha;
        }
    }
}

// The names are matched exactly as the scripts spell them; an unknown name changes nothing.
void NewPlayerHelper::setOption(const GuideAction& a, bool on) {
    const std::string& name = a.arg(0);
    if (name == "createMustNewSurface") {
        createMustNewSurface = on;
    } else if (name == "autoParent") {
        autoParent = on;
    } else if (name == "notPopupTaskDetail") {
        notPopupTaskDetail = on;
        if (a.arg(1) == "all") allMissions = true;
    } else if (name == "autoCloseMenu") {
        autoCloseMenu = on;
    } else if (name == "holdCreate") {
        holdCreate = on;
    } else if (name == "visiableMsgBox") {
        // Switching off hides popups only during a force, so outside one they remain visible.
        if (on) PopUpNode::setAllVisible(true);
        else if (forcing) PopUpNode::setAllVisible(false);
    } else if (name == "msgBoxOrderByCreateTime") {
        if (on) {
            // Newest-first order is taken up only during a force but can be dropped at any time.
            if (forcing) PopUpNode::setShowNewestFirst(true);
        } else {
            PopUpNode::setShowNewestFirst(false);
        }
    }
}

void NewPlayerHelper::setViewPort(const GuideAction& a) {
    // Anything but exactly two arguments, or a negative one, leaves the previous size in place;
    // zero is accepted.
    if (a.args.size() != 2) return;
    const int64_t w = guide::readNumber(a.args[0]);
    const int64_t h = guide::readNumber(a.args[1]);
    if (w < 0 || h < 0) return;
    viewSize = sg2d::SGSize(float(w), float(h));
}

// Starts the walk and registers the guide as its listener. The action counts as done at once, so
// the list continues while the user is still on the way.
void NewPlayerHelper::autoRun(const GuideAction& a) {
    GameWorld* w = currentWorld();
    if (w == nullptr) return;
    const int map = int(int16_t(guide::readNumber(a.arg(0))));
    w->goTo(map, int(guide::readNumber(a.arg(1))), int(guide::readNumber(a.arg(2))));
    if (w->getUser() != nullptr) w->getUser()->setAutoRunListener(this, 0);
}

// Puts the last create back at the front of the running phase's list so that the target is made
// again. Nothing happens while the current action is a wait, or when the create belongs to another
// step and forceRecreate is not set.
void NewPlayerHelper::repostCreate() {
    if (replay.type != GuideAction::kCreate) return;
    if (replay.step != step && replay.forceRecreate == 0) return;
    if (GuideAction::isWait(current.type)) return;
    GuideAction copy = replay;
    // executeAction skips an action marked done, so the copy has to start unmarked.
    copy.done = 0;
    switch (phase) {
        case kInit: lists.init.insert(lists.init.begin(), copy); break;
        case kNormal: lists.normal.insert(lists.normal.begin(), copy); break;
        case kFail: lists.fail.insert(lists.fail.begin(), copy); break;
        case kEnded: lists.ended.insert(lists.ended.begin(), copy); break;
        case kCondition: conditionAction = copy; break;
        case kTouch:
            // The touch phase hands the create to the phase it interrupted, and only if that list
            // is empty. The swap follows in either case: with savedPhase at kNormal, the guide
            // returns to kNormal and kTouch becomes the saved phase.
            if (savedPhase == kNormal && lists.normal.empty()) lists.normal.push_back(copy);
            else if (savedPhase == kInit && lists.init.empty()) lists.init.push_back(copy);
            std::swap(phase, savedPhase);
            break;
        default: break;
    }
}

// Returns 1 except when setGuideTag refuses, which gives 0. States of 0 and below are ignored.
int NewPlayerHelper::onMissionProgress(uint32_t missionId, int state, int replyType) {
    if (state > 0) {
        if (missionId == 1786 || missionId == 10007) return setGuideTag(0x02, 1) ? 1 : 0;
        if (state == 2) {
            NewPlayerHelper* g = getInstance();
            if (g != nullptr && g->step == 1 && (missionId == 8061 || missionId == 8012)) {
                // The step is written directly, without gotoStep; a running runActionList sees the
                // difference and stops.
                g->step = 10;
            } else if (g == nullptr && instanceObject() == nullptr && missionId == 10403 && replyType == 9991) {
                startNamedGuide("lvup_32.ini", 1);
            }
        }
    }
    return 1;
}

// Looks ahead in the pending actions: the task detail is hidden if a force is active or will come
// before the guide waits on a mission. The guide's own mission is exempt unless allMissions is
// set.
bool NewPlayerHelper::shouldHideTaskDetail(uint32_t missionId) const {
    if (!notPopupTaskDetail) return false;
    if (!(uint32_t(mainId) != missionId || allMissions)) return false;
    if (forcing) return true;
    auto scan = [&](const std::vector<GuideAction>& list) -> int {  // 1 true, 0 stop, -1 go on
        for (const GuideAction& a : list) {
            if (a.type == GuideAction::kForce) return 1;
            // This wait ends the search for other missions but is passed over for the guide's own.
            if (a.type == GuideAction::kWaitFind) {
                if (uint32_t(mainId) != missionId) return 0;
                continue;
            }
            // The range test depends on the enum order: the mission waits must stay between
            // kWaitMissionChange and kWaitMissionAccept.
            if (a.type >= GuideAction::kWaitMissionChange && a.type <= GuideAction::kWaitMissionAccept) return 0;
        }
        return -1;
    };
    auto listFor = [&](int which) -> const std::vector<GuideAction>* {
        if (which == kInit) return &lists.init;
        if (which == kNormal) return &lists.normal;
        if (which == kEnded) return &lists.ended;
        return nullptr;
    };
    // The condition's single action comes before the rest of the interrupted list, so that list is
    // scanned only if the action decides nothing.
    if (phase == kCondition) {
        const int r = scan(std::vector<GuideAction>{conditionAction});
        if (r >= 0) return r == 1;
        const std::vector<GuideAction>* l = listFor(savedPhase);
        return l != nullptr && scan(*l) == 1;
    }
    const std::vector<GuideAction>* l = listFor(phase);
    // Reaching the end without a decision (-1) counts as not hidden, as does a phase without a
    // list here, such as touch or fail.
    return l != nullptr && scan(*l) == 1;
}

void NewPlayerHelper::onMissionAcceptFailed(uint32_t missionId) {
    if (uint32_t(mainId) != missionId || phase != kEnded || current.type != GuideAction::kWaitMissionAccept) return;
    // The phase is set first because repostCreate picks the list by it: the create goes to the
    // front of the init list, not the ended one.
    phase = kInit;
    // Replaces the wait for the acceptance, as repostCreate does nothing while current is a wait.
    current.type = GuideAction::kResumed;
    repostCreate();
}

}  // namespace quorvel
