/*
 * Runs the lesson steps in which the player is to do something or is shown something.
 * createTeachScreen makes the screen for a step type; setStep may take raw pointers into the step,
 * so it comes before initStep and the step must outlive the screen. The wheel and soul lessons
 * poll touches in visit, the others use update, and finishing lets the controller go on. A few
 * effects live on the map or on a button rather than in the screen and so can outlast it.
 */
#include "game/world/single/SingleTeach.h"

#include <cstdlib>
#include <memory>

#include "engine/actions/SGBlink.h"
#include "engine/actions/SGCallFunc.h"
#include "engine/actions/SGDelayTime.h"
#include "engine/actions/SGMoveTo.h"
#include "engine/actions/SGRepeatForever.h"
#include "engine/actions/SGSequence.h"
#include "engine/base/SGDirector.h"
#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/ui/TouchEvent.h"
#include "engine/sprites/SGSprite.h"
#include "game/core/MyResourceManager.h"
#include "game/core/SoundController.h"
#include "game/net/UnitId.h"
#include "game/ui/SimpleAnimat.h"
#include "game/ui/UIContainer.h"
#include "game/ui/UIResourcesManage.h"
#include "game/ui/UIVisibleScreen.h"
#include "game/ui/hud/MainUI.h"
#include "game/ui/hud/SoulButton.h"
#include "game/ui/hud/TouchWheel.h"
#include "game/world/CCellWorld.h"
#include "game/world/CCellWorldLayer.h"
#include "game/world/GameMap.h"
#include "game/world/GameScene.h"
#include "game/world/GameWorld.h"
#include "game/world/Monster.h"
#include "game/world/OwnPlayer.h"
#include "game/world/SkillElement.h"
#include "game/world/SpriteExt1.h"
#include "game/world/User.h"
#include "game/world/guide/NewPlayerHelper.h"
#include "game/world/single/SingleController.h"
#include "game/world/single/SingleData.h"
#include "game/world/single/SingleMonster.h"

namespace quorvel {

namespace {

constexpr float kCell = 32.0f;

sg2d::SGSize visible() {
    const sg2d::SGSize s = ui::getVisibleSize();
    return sg2d::SGSize(float(int(s.width)), float(int(s.height)));
}

GameMap* mapOfScene() {
    GameWorld* w = worldscene::currentWorld();
    return w != nullptr ? w->getGameMap() : nullptr;
}

MainUI* hud() { return MainUI::getInstance(); }

// The cell a map point lies in, each axis truncated toward zero.
void cellOf(const sg2d::SGPoint& p, int& x, int& y) {
    x = int(p.x / kCell);
    y = int(p.y / kCell);
}

// The middle of the cell, not its corner: (5, 3) gives (176, 112).
sg2d::SGPoint cellCentre(float x, float y) { return sg2d::SGPoint(x * kCell + 16, y * kCell + 16); }

SingleMonster* monsterOf(SingleController* controller, int number) {
    return controller != nullptr ? controller->getMonster(number) : nullptr;
}

}  // namespace

SingleCartoon* createTeachScreen(uint8_t type) {
    switch (type) {
    case kStepTouchWheelTeach: return TouchWheelScreen::create();
    case kStepMoveTo: return MoveToScreen::create();
    case kStepAutoMove: return AutoMoveScreen::create();
    case kStepSkill: return SkillShowScreen::create();
    case kStepUseSoulTeach: return InfoScreen::create();
    case kStepArrow: return ArrowScreen::create();
    default: return nullptr;
    }
}

// --- the wheel lesson ---

TouchWheelScreen* TouchWheelScreen::create() {
    auto* s = new TouchWheelScreen();
    s->autorelease();
    return s;
}

TouchWheelScreen::TouchWheelScreen() : SingleCartoon(0) {}

// The animation calls back into this screen, so it is taken out of the tree before the screen
// goes.
TouchWheelScreen::~TouchWheelScreen() {
    if (fingerEffect != nullptr) fingerEffect->removeFromParentAndCleanup(true);
}

void TouchWheelScreen::initStep() {
    fillScreen(true);
    NewPlayerHelper::startNamedGuide(kGuideScript, 1);
    wheel = hud() != nullptr ? hud()->getWheel() : nullptr;
    // The wheel is asked before this screen, so a touch that begins on it steers.
    if (wheel != nullptr) sg2d::SGDirector::sharedDirector()->addTouchListener(wheel);
    const sg2d::SGPoint origin = ui::getVisibleOrigin();
    const sg2d::SGPoint centre = wheel != nullptr ? wheel->getCentre() : sg2d::SGPoint(0, 0);
    // The visible origin is subtracted because the hand is placed relative to this screen: centre
    // (120, 400) and origin (0, 20) give (149, 365). Without a wheel the centre counts as (0, 0)
    // and the lesson still runs.
    handPos = sg2d::SGPoint(centre.x - origin.x + 29, centre.y - origin.y - 15);

    MyResourceManager* rm = MyResourceManager::getInstance(1);
    fingerEffect = ui::SimpleAnimat::create(rm, kFingerEffect, kFingerSprite);
    if (fingerEffect != nullptr) {
        if (fingerEffect->getResource() != nullptr) rm->keepResource(fingerEffect->getResource(), true, 100, 0);
        fingerEffect->play(false);
        fingerEffect->setScaleY(-1);
        fingerEffect->setPosition(sg2d::SGPoint(handPos.x + 3.5f, handPos.y - 3.5f));
        fingerEffect->setLoopCallback(this, simpleanimat_selector(TouchWheelScreen::onFingerLoop));
        addChild(fingerEffect, 1);
    } else {
        sg2d::SGLogWarning("TouchWheelScreen: no finger animation in %s", kFingerEffect);
    }
    hand = ui::UIResourcesManage::createSprite(kHandPicture);
    if (hand != nullptr) {
        hand->setVisible(false);
        addChild(hand, 1);
    }
}

// One half of a cycle: the finger animation ends a loop and is hidden, and the hand makes the
// drag; onHandArrived then hides the hand and replays the finger, whose next loop comes back here.
void TouchWheelScreen::onFingerLoop(ui::SimpleAnimat*) {
    if (fingerEffect != nullptr) fingerEffect->setVisible(false);
    if (hand == nullptr) return;
    // A drag still running from an earlier loop would pull the hand away from its start.
    hand->stopAllActions();
    hand->setPosition(handPos);
    hand->setVisible(true);
    hand->runAction(sg2d::SGSequence::create(
        sg2d::SGMoveTo::create(0.5f, sg2d::SGPoint(handPos.x + 50, handPos.y + 50)), sg2d::SGDelayTime::create(0.5f),
        sg2d::SGCallFunc::create(this, callfunc_selector(TouchWheelScreen::onHandArrived)), nullptr));
}

void TouchWheelScreen::onHandArrived() {
    if (ghostHand == nullptr) {
        // Marks where the drag ends; it stays.
        ghostHand = ui::UIResourcesManage::createSprite(kHandPicture);
        if (ghostHand != nullptr) {
            ghostHand->setPosition(sg2d::SGPoint(handPos.x + 50, handPos.y + 50));
            ghostHand->setOpacity(153);
            addChild(ghostHand);
        }
    }
    if (fingerEffect != nullptr) {
        fingerEffect->setVisible(true);
        fingerEffect->play(true);
    }
    if (hand != nullptr) hand->setVisible(false);
}

void TouchWheelScreen::visit() {
    SingleCartoon::visit();
    if (finished || controller == nullptr || !controller->isWaiting()) return;
    sg2d::SGDirector* director = sg2d::SGDirector::sharedDirector();
    // Any touch that begins ends the lesson, on the wheel or elsewhere. The guide is told of it
    // only when it is pointing at the wheel, and the wheel's listener from initStep is taken off
    // before that call.
    if (!director->isTouchBeganLastFrame()) return;
    NewPlayerHelper* guide = NewPlayerHelper::getInstance();
    if (guide != nullptr && wheel != nullptr && guide->getTargetName() == "touchwheel") {
        director->removeTouchListener(wheel);
        guide->touchTarget(wheel->getBase(), nullptr);
    }
    finish();
}

// --- the walking goal ---

MoveToScreen* MoveToScreen::create() {
    auto* s = new MoveToScreen();
    s->autorelease();
    return s;
}

MoveToScreen::MoveToScreen() : SingleCartoon(0) {}

void MoveToScreen::setStep(TutorialStep* s) {
    SingleCartoon::setStep(s);
    regions = s != nullptr ? s->moveRegions.get() : nullptr;
}

void MoveToScreen::initStep() {
    if (regions == nullptr || regions->empty()) {
        // Nowhere to walk to: it would never end.
        sg2d::SGLogWarning("MoveToScreen: a walking goal without regions ends at once");
        finish();
        return;
    }
    scheduleUpdate();
}

void MoveToScreen::update(float) {
    User* user = worldscene::ownPlayer();
    if (user == nullptr || regions == nullptr) return;
    int x = 0, y = 0;
    cellOf(user->getPosition(), x, y);
    for (const TutorialRect& r : *regions) {
        // The far edges are excluded: x 10 and width 3 cover cells 10, 11 and 12, and a width of 0
        // matches nothing.
        if (x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height) {
            user->clearTarget();
            user->cancelAction();
            user->stopMove();
            user->cancelSkill();
            // The wheel is a second source of movement beside the user's own commands, so it is
            // stopped too.
            if (hud() != nullptr && hud()->getWheel() != nullptr) hud()->getWheel()->stopMove(1);
            finish();
            return;
        }
    }
}

// --- the automatic walk ---

AutoMoveScreen* AutoMoveScreen::create() {
    auto* s = new AutoMoveScreen();
    s->autorelease();
    return s;
}

AutoMoveScreen::AutoMoveScreen() : SingleCartoon(0) { fillScreen(false); }

void AutoMoveScreen::setStep(TutorialStep* s) {
    SingleCartoon::setStep(s);
    autoMove = s != nullptr ? s->autoMove.get() : nullptr;
}

void AutoMoveScreen::initStep() {
    startWalk();
    if (autoMove != nullptr && !autoMove->noWait) {
        scheduleUpdate();
    } else {
        finish();  // the walk goes on without the screen
    }
}

// Sends the unit off once; update calls it again when the walk fell short. Unit 0 is the own
// player, any other number a monster. The target is in cells, so the player's route needs it
// turned into map units, while walkToCell takes it as it is.
void AutoMoveScreen::startWalk() {
    if (autoMove == nullptr) return;
    if (autoMove->unitNumber == 0) {
        User* user = worldscene::ownPlayer();
        GameWorld* world = worldscene::currentWorld();
        if (user == nullptr || world == nullptr) return;
        if (user->getPendingCommand() != nullptr) user->cancelAction();
        FollowTarget* route =
            world->planPath(user->getPosition(), cellCentre(autoMove->target.x, autoMove->target.y));
        if (user->getFollowTarget() != nullptr) user->stopMove();
        // Handed over last, after cancelAction and stopMove have dealt with the previous walk, so
        // that they do not act on the new one.
        user->setPendingCommand(route);
        return;
    }
    SingleMonster* m = monsterOf(controller, autoMove->unitNumber);
    // A monster with actions queued is left to finish them; if the screen is waiting, update sends
    // it off later.
    if (m != nullptr && m->getActionCount() == 0) m->walkToCell(sg2d::SGPoint(autoMove->target.x, autoMove->target.y));
}

// Does nothing while the unit is still walking. Once it stands, it is either in the target cell or
// sent off again, at most kRetries times; after that it counts as arrived where it stands, so a
// blocked way cannot hold the step up for good.
void AutoMoveScreen::update(float) {
    if (autoMove == nullptr) return;
    const int tx = int(autoMove->target.x), ty = int(autoMove->target.y);
    int x = 0, y = 0;
    if (autoMove->unitNumber == 0) {
        User* user = worldscene::ownPlayer();
        if (user == nullptr) {
            finish();
            return;
        }
        if (user->getPendingCommand() != nullptr) return;
        cellOf(user->getPosition(), x, y);
        if ((x == tx && y == ty) || retries >= kRetries) {
            user->clearTarget();
            user->setDirection(autoMove->facing);
            finish();
            return;
        }
    } else {
        SingleMonster* m = monsterOf(controller, autoMove->unitNumber);
        if (m == nullptr) {
            sg2d::SGLogWarning("AutoMoveScreen: no monster %d to walk, the step ends", int(autoMove->unitNumber));
            finish();
            return;
        }
        if (m->getActionCount() != 0) return;
        cellOf(m->getPosition(), x, y);
        if ((x == tx && y == ty) || retries >= kRetries) {
            m->setDirection(autoMove->facing);
            // Follows the same rule as the facing: it also applies when the retries ran out away
            // from the target.
            if (autoMove->removeOnArrival) m->removeFromPlay();
            finish();
            return;
        }
    }
    startWalk();
    ++retries;
}

// --- skill shows ---

SkillShowScreen* SkillShowScreen::create() {
    auto* s = new SkillShowScreen();
    s->autorelease();
    return s;
}

SkillShowScreen::SkillShowScreen() : SingleCartoon(0) {}

void SkillShowScreen::setStep(TutorialStep* s) {
    SingleCartoon::setStep(s);
    skill = s != nullptr ? s->skillShow.get() : nullptr;
}

// Takes the step's duration and starts the updates. False means finish has already been called, so
// the caller must return without putting anything up; skill must not be null.
bool SkillShowScreen::timed() {
    timeLeft = skill->duration;
    if (timeLeft > 0) {
        scheduleUpdate();
        return true;
    }
    // No time to show it in: it would never end.
    sg2d::SGLogWarning("SkillShowScreen: a show of kind %d lasting %g s ends at once", int(skill->kind),
                       double(timeLeft));
    finish();
    return false;
}

void SkillShowScreen::initStep() {
    if (skill == nullptr) {
        finish();
        return;
    }
    GameWorld* world = worldscene::currentWorld();
    GameMap* map = mapOfScene();
    User* user = worldscene::ownPlayer();
    switch (skill->kind) {
    case 1: {
        // Shown only: the attack computes nothing.
        SingleMonster* m = skill->unitNumber != 0 ? monsterOf(controller, skill->unitNumber) : nullptr;
        if (m != nullptr && world != nullptr && user != nullptr && user->getUnitId() != nullptr) {
            const sg2d::SGPoint p = m->getPosition();
            // The position goes in cells, with fractions: a monster at (400, 208) is sent as
            // (12.5, 6.5). The direction is still worked out from map units.
            world->queueSkillAct(4, sg2d::SGPoint(p.x / kCell, p.y / kCell),
                                 GameWorld::directionBetween(p, user->getPosition()), m->getUnitId(),
                                 kAttackAction, SkillDisplay(), new UnitId(*user->getUnitId()), 0, 0);
        }
        finish();
        return;
    }
    case 2: {
        blinkTimer = kBlink;
        shakeTimer = kShake;
        // Asked before the flash is built, so a show without time leaves nothing on the screen.
        if (!timed()) return;
        const sg2d::SGSize v = visible();
        flash = ui::UIContainer::create(int(v.width), int(v.height));
        flash->setColor(255, 255, 255);
        flash->setOpacity(150);
        flash->setVisible(false);
        addChild(flash);
        return;
    }
    case 3: {
        if (!timed()) return;
        for (const TutorialPoint& p : skill->points) {
            qv::QVNode* node = qv::QVNode::create();
            SpriteExt1* picture = SpriteExt1::create(nullptr);
            picture->loadResource(skill->effectName.c_str(), skill->effectId.c_str(), 0, 1, 100.0f);
            picture->setAnimation(0, 1);
            picture->frameStepInterval = Unit::kTickInterval;
            node->addChild(picture);
            // The unit layer (sub-layer 3) at z 0; they stay after the step.
            if (map != nullptr) map->addToLayer(node, 0, GameWorld::kUnitLayer - 3);
            node->setPosition(sg2d::SGPoint(p.x, p.y));
        }
        return;
    }
    case 4: {
        // Here the id is a number written as text; text that is not a number reads as 0 and ends
        // the step, as does a missing unit.
        const int effect = std::atoi(skill->effectId.c_str());
        UnitSprite* unit = nullptr;
        // The own player is -1 here and 0 is nobody, unlike the automatic walk, where 0 is the own
        // player.
        if (skill->unitNumber == -1) {
            unit = user;
        } else if (skill->unitNumber != 0) {
            unit = monsterOf(controller, skill->unitNumber);
        }
        if (unit == nullptr || effect == 0) {
            finish();
            return;
        }
        if (!timed()) return;
        SkillElement* e = SkillElement::create(unit->getDirection(), nullptr, world, 0);
        if (e != nullptr && map != nullptr) {
            e->setLoop(0);
            e->playEffect(0, effect);
            // Placed where the unit stands now; as a node of the map it does not follow the unit
            // afterwards.
            e->setPosition(unit->getPosition());
            map->addNodeAtY(e, GameWorld::kLineEffectLayer);
        }
        return;
    }
    default:
        finish();
        return;
    }
}

void SkillShowScreen::update(float dt) {
    // Updates are scheduled in timed alone, so skill is set here. Until the time is up kinds 3 and
    // 4 merely count down, while kind 2 also blinks and shakes.
    if (!(timeLeft > 0)) return;
    timeLeft -= dt;
    if (skill->kind == 2) {
        if (blinkTimer > 0) {
            blinkTimer -= dt;
            if (blinkTimer <= 0) {
                // Set back to the full interval, so a long frame causes one toggle and not
                // several.
                blinkTimer = kBlink;
                if (flash != nullptr) flash->setVisible(!flash->isVisible());
            }
        }
        if (shakeTimer > 0) {
            shakeTimer -= dt;
            if (shakeTimer <= 0) {
                shakeTimer = kShake;
                GameMap* map = mapOfScene();
                CCellWorld* cells = map != nullptr ? map->getCellWorld() : nullptr;
                if (cells != nullptr && cells->getLayer() != nullptr) {
                    const sg2d::SGPoint view = cells->getLayer()->getViewPosition();
                    // Both axes move by the same amount and the sign then flips, so a shake undoes
                    // the one before if nothing else moves the view: with a distance of 4, 100
                    // becomes 104 and then 100 again.
                    cells->setViewPosition(view.x + shakeSign * kShakeDistance, view.y + shakeSign * kShakeDistance);
                }
                shakeSign = int8_t(-shakeSign);
            }
        }
    }
    if (timeLeft <= 0) {
        finish();
        // The sound belongs to the end of a show that ran its time; one that timed turned away
        // never gets here.
        if (skill->kind == 3) {
            if (SoundController* sound = SoundController::getInstance(1)) sound->playEffectByKind(9);
        }
    }
}

// --- the soul lesson ---

InfoScreen* InfoScreen::create() {
    auto* s = new InfoScreen();
    s->autorelease();
    return s;
}

InfoScreen::InfoScreen() : SingleCartoon(0) {}

void InfoScreen::initStep() {
    fillScreen(false);
    if (NewPlayerHelper* g = NewPlayerHelper::getInstance()) {
        g->notifyEvent(static_cast<sg2d::SGNode*>(nullptr), NewPlayerHelper::kEventProgramNext, 0);
    }
    User* user = worldscene::ownPlayer();
    // The soul points are filled before the button is given the percentage below.
    if (user != nullptr) user->setSoulPoints(user->getSoulMax());
    SoulButton* button = hud() != nullptr ? hud()->getSoulButton() : nullptr;
    if (button == nullptr) return;
    button->setSoulState(user != nullptr ? user->getSoulPercent() : 100, 1);
    sg2d::SGSprite* blink = ui::UIResourcesManage::createSprite(kBlinkPicture);
    if (blink == nullptr) return;
    const sg2d::SGSize b = button->getContentSize();
    blink->setPosition(sg2d::SGPoint(b.width / 2, b.height / 2));
    // The blink hangs on the button, not on this screen, so it would stay when the screen goes;
    // visit removes it by kBlinkTag before finishing.
    button->addChild(blink, 10, kBlinkTag);
    blink->runAction(sg2d::SGRepeatForever::create(sg2d::SGBlink::create(1.0f, 1)));
}

// Answers no for a touch on the visible button, so that the screen does not claim it, and leaves
// other touches to the base class. On a button 80 by 80, local points from 0 up to but not
// including 80 count.
bool InfoScreen::isTouchInside(const qv::TouchEvent* event) {
    // The button the lesson is about must be reachable through the screen.
    SoulButton* button = hud() != nullptr ? hud()->getSoulButton() : nullptr;
    if (event != nullptr && button != nullptr && button->isVisible()) {
        const qv::Point2D p = qv::convertViewToLocal(button, event->locationInView);
        const sg2d::SGSize b = button->getContentSize();
        if (p.x >= 0 && p.y >= 0 && p.x < b.width && p.y < b.height) return false;
    }
    return SingleCartoon::isTouchInside(event);
}

void InfoScreen::visit() {
    SingleCartoon::visit();
    if (finished || controller == nullptr || !controller->isWaiting()) return;
    sg2d::SGDirector* director = sg2d::SGDirector::sharedDirector();
    if (!director->isTouchEndedLastFrame()) return;
    // The touch may end on a part of the button.
    for (sg2d::SGNode* n = director->getLastTouchEndedNode(); n != nullptr; n = n->getParent()) {
        if (auto* pressed = dynamic_cast<SoulButton*>(n)) {
            pressed->removeChildByTag(kBlinkTag, true);
            finish();
            return;
        }
    }
    // A guide leads the player to the button itself.
    if (NewPlayerHelper::getInstance() != nullptr) return;
    // Reached without a guide: a touch that ended anywhere closes the lesson, and the blink has to
    // be removed here too.
    if (SoulButton* button = hud() != nullptr ? hud()->getSoulButton() : nullptr) {
        button->removeChildByTag(kBlinkTag, true);
    }
    finish();
}

// --- the arrow ---

namespace {

// The arrow that holds the controller's death listener, if any.
ArrowScreen* g_listeningArrow = nullptr;

}  // namespace

ArrowScreen* ArrowScreen::create() {
    auto* s = new ArrowScreen();
    s->autorelease();
    return s;
}

ArrowScreen::ArrowScreen() : SingleCartoon(0) {}

// The listener captures this, so it must be gone before the object is. It is cleared only by the
// arrow that set it last: if arrow B registered after arrow A, A's end leaves B's listener in
// place.
ArrowScreen::~ArrowScreen() {
    if (listening && g_listeningArrow == this) {
        if (SingleController* c = SingleController::getInstance()) c->setMonsterDiedListener(nullptr);
        g_listeningArrow = nullptr;
    }
}

void ArrowScreen::setStep(TutorialStep* s) {
    SingleCartoon::setStep(s);
    if (s == nullptr) return;
    timeLeft = s->time;
    direction = uint8_t(s->value);
    monsterNumber = s->id;
}

void ArrowScreen::onMonsterDied(int number) {
    if (number == monsterNumber) monsterGone = true;
}

void ArrowScreen::initStep() {
    const sg2d::SGSize v = visible();
    SpriteExt1* arrow = SpriteExt1::create(nullptr);
    arrow->loadResource(kArrowEffect, kArrowSprite, 0, 1, 100.0f);
    // Only 3 is told apart: it puts the arrow at the right edge, any other value at the left.
    if (direction != 3) {
        arrow->setAnchorPoint(sg2d::SGPoint(0, 0.5f));
        arrow->setPosition(sg2d::SGPoint(kSideMargin, kHeightShare * v.height));
        arrow->setAnimation(1, 1);
    } else {
        arrow->setAnchorPoint(sg2d::SGPoint(1, 0.5f));
        arrow->setPosition(sg2d::SGPoint(v.width - kSideMargin, kHeightShare * v.height));
        arrow->setAnimation(0, 1);
    }
    arrow->frameStepInterval = 0.05f;
    addChild(arrow, 0, kArrowTag);
    // With a monster named, the arrow waits unseen until that monster is gone; number 0 means no
    // such wait.
    if (monsterNumber != 0) {
        shown = false;
        arrow->setVisible(false);
        if (controller != nullptr) {
            controller->setMonsterDiedListener([this](int number) { onMonsterDied(number); });
            listening = true;
            g_listeningArrow = this;
        }
    }
    finished = true;  // the driver goes on at once; the arrow stays
    // Remembered while the arrow may still be hidden, so a player who walks before it appears
    // counts as moved as soon as update looks.
    if (User* u = worldscene::ownPlayer()) startPos = u->getPosition();
    scheduleUpdate();
}

// Goes through three stages in order: wait for the monster to go, wait for the player to move from
// startPos, then count timeLeft down. The update that notices the move returns, so the countdown
// starts with the next one.
void ArrowScreen::update(float dt) {
    if (leaving) return;
    if (!shown) {
        // A monster that is hidden or missing lets the arrow show at once.
        SingleMonster* m = monsterOf(controller, monsterNumber);
        if (!monsterGone && m != nullptr && m->isActive()) return;
        shown = true;
        if (sg2d::SGNode* arrow = getChildByTag(kArrowTag)) arrow->setVisible(true);
    }
    if (!playerMoved) {
        User* u = worldscene::ownPlayer();
        if (u != nullptr && !u->getPosition().equals(startPos)) playerMoved = true;
        return;
    }
    if (!(timeLeft > 0)) return;  // stays until the step that removes arrows
    timeLeft -= dt;
    if (timeLeft <= 0) {
        // Removal is put off, since this runs inside the screen's own update; leaving makes any
        // update before it takes place do nothing.
        leaving = true;
        removeFromParentLater(true);
    }
}

}  // namespace quorvel
