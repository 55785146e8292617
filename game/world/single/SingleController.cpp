/*
 * Drives the prologue from start to exit. start reads the script and puts its monsters and NPCs
 * into the world; update then does one thing a frame: poll the current screen, close it, or begin
 * the next step. Steps without a screen take effect inside createStepScreen and leave no current
 * screen, so the next frame moves on. Once the steps run out, overSingleMode ends single mode and
 * picks the way out, with a countdown only on the enter-game path.
 */
#include "game/world/single/SingleController.h"

#include "engine/platform/SGCommon.h"
#include "game/core/LastLoginFile.h"
#include "game/core/MainController.h"
#include "game/net/LoginInfo.h"
#include "engine/quorvelsoft/platform/PlatformHelper.h"
#include "game/core/PublicConst.h"
#include "game/core/SdkChannel.h"
#include "game/core/UserData.h"
#include "game/net/SendHandler.h"
#include "game/net/UnitId.h"
#include "game/ui/UIVisibleScreen.h"
#include "game/world/GameScene.h"
#include "game/world/GameWorld.h"
#include "game/world/Npc.h"
#include "game/world/single/SingleCartoon.h"
#include "game/world/single/SingleMonster.h"
#include "game/world/single/SingleScreens.h"
#include "game/world/single/SingleTeach.h"

namespace quorvel {

namespace {

// Set by the constructor; the destructor clears it only if it still points at itself, so an old
// controller going late does not wipe a newer one.
SingleController* g_running = nullptr;

// Step types whose screen stays up after finishing until a later step
// removes it by tag.
constexpr int kBlackScreenTag = kStepBlackScreen;
constexpr int kWheelLessonTag = kStepTouchWheelTeach;
constexpr int kCameraTag = kStepCamera;
constexpr int kArrowTag = kStepArrow;

// False for the steps that createStepScreen carries out completely in its switch.
bool hasScreen(uint8_t type) {
    switch (type) {
    case kStepCloseBlackScreen: case kStepMonster: case kStepRestoreCamera: case kStepRemoveArrow:
    case kStepMonsterMove:
        return false;
    default:
        return true;
    }
}

}  // namespace

SingleController* SingleController::create() {
    auto* c = new SingleController();
    c->autorelease();
    return c;
}

SingleController::SingleController() : data(std::make_unique<SingleData>()) {
    g_running = this;
    if (g_userData != nullptr && g_userData->hasSingleChoice() && g_loginInfo != nullptr) {
        g_loginInfo->roleId = g_userData->getRoleId();
        LastLoginFile::save(*g_loginInfo);
    }
}

SingleController::~SingleController() {
    if (!ended) endSingleMode();
    currentScreen = nullptr;
    // Children go before the data: their step pointers refer to objects that data owns, and data
    // is freed only after this body.
    removeAllChildrenWithCleanup(true);
    for (Monster*& m : data->monsters) {
        // Balances the retain in buildMonsters.
        if (m != nullptr) m->release();
        m = nullptr;
    }
    if (g_running == this) g_running = nullptr;
}

SingleController* SingleController::getInstance() { return g_running; }

void SingleController::onSceneEnter() {}

void SingleController::start(qv::XMLNode* root) {
    const sg2d::SGSize size = ui::getVisibleSize();
    const sg2d::SGPoint origin = ui::getVisibleOrigin();
    setContentSize(sg2d::SGSize(float(int(size.width)), float(int(size.height))));
    // Placed at the top edge and flipped, so children count y downward from the top.
    setPosition(sg2d::SGPoint(origin.x, origin.y + size.height));
    setScaleY(-1);
    setTouchEnabled(true);
    // The script must be read first, as both builders walk lists that read fills.
    data->read(root);
    buildMonsters();
    buildNpcs();
    scheduleUpdate();
}

// Between screens every touch counts as inside. While a screen is waited for, touches count only
// if blocking is set, which lasts from the black screen step until the step that closes it.
bool SingleController::isTouchInside(const qv::TouchEvent*) { return waiting ? blocking : true; }

void SingleController::update(float dt) {
    if (currentScreen != nullptr) {
        if (currentScreen->isFinished()) {
            waiting = false;
            SingleCartoon* done = currentScreen;
            // Cleared before close, which may destroy the screen. The next step starts on the
            // following frame.
            currentScreen = nullptr;
            done->close();
        } else {
            waiting = true;
        }
        return;
    }
    if (stepIndex < int(data->steps.size())) {
        waiting = false;
        TutorialStep* step = data->steps[size_t(stepIndex)].get();
        sg2d::SGLog("SingleController: Single step:%d--%d", stepIndex, int(step->type));
        currentScreen = createStepScreen(step);
        if (currentScreen != nullptr) {
            // A camera screen used again is already a child and must not be added twice.
            if (currentScreen->getParent() == nullptr) {
                addChild(currentScreen, step->type == kStepBlackScreen ? 1 : 0);
            }
            currentScreen->setController(this);
            currentScreen->initStep();
        }
        // Moves on even when no screen came back, or the same step would run again each frame.
        ++stepIndex;
        return;
    }
    // Zero means no countdown is running. overSingleMode may set it to 15; on its other paths it
    // stays zero and overDone keeps this branch idle.
    if (countdown == 0) {
        // Once: leaving single mode twice would send a second request.
        if (!overDone) {
            overDone = true;
            overSingleMode();
        }
        return;
    }
    countdown -= dt;
    if (countdown > 0) return;
    countdown = 0;
    unscheduleUpdate();
    sg2d::SGLog("MainController: resetGame 5");
    if (MainController* mc = MainController::getInstance()) mc->resetGame();
}

// First applies what the step changes at once, then finds a screen for it, or returns null when
// there is nothing to wait for.
SingleCartoon* SingleController::createStepScreen(TutorialStep* step) {
    const uint8_t type = step->type;
    switch (type) {
    case kStepBlackScreen:
        setTouchEnabled(true);
        blocking = true;
        break;
    case kStepCloseBlackScreen:
        setTouchEnabled(false);
        blocking = false;
        removeChildByTag(kBlackScreenTag, true);
        break;
    case kStepMoveTo:
        removeChildByTag(kWheelLessonTag, true);
        break;
    case kStepMonster:
        for (const TutorialSpawnEntry& e : step->monsterSpawn->entries) {
            SingleMonster* m = getMonster(e.number);
            if (m == nullptr) {
                sg2d::SGLogWarning("SingleController: monster %d of the spawn step does not exist", int(e.number));
                continue;
            }
            m->spawnAt(e.x, e.y, e.facing, e.reborn, e.patrol, e.anim, e.sound);
            m->setCanMove(step->monsterSpawn->enableMove);
        }
        break;
    case kStepMonsterMove:
        for (Monster* u : data->monsters) {
            auto* m = dynamic_cast<SingleMonster*>(u);
            if (m != nullptr && !m->isHidden()) m->setCanMove(true);
        }
        break;
    case kStepRestoreCamera:
        removeChildByTag(kCameraTag, true);
        break;
    case kStepRemoveArrow:
        removeChildByTag(kArrowTag, true);
        break;
    default:
        break;
    }
    if (!hasScreen(type)) return nullptr;
    SingleCartoon* screen = nullptr;
    // A camera screen outlives its step, so a second camera step before the restoring one takes
    // over the same screen and only hands it the new step.
    if (type == kStepCamera) screen = dynamic_cast<SingleCartoon*>(getChildByTag(kCameraTag));
    // Story screens are tried first, then lessons; the plain cartoon takes what is left, so from
    // here on there is a screen.
    if (screen == nullptr) screen = createStoryScreen(type);
    if (screen == nullptr) screen = createTeachScreen(type);
    if (screen == nullptr) screen = SingleCartoon::create(type);
    screen->setStep(step);
    // The tag equals the step type, which is what the removeChildByTag calls above search for.
    screen->setTag(type);
    return screen;
}

void SingleController::overSingleMode() {
    const bool hadChoice = endSingleMode();
    if (hadChoice) {
        // Set even if there is no login info to send, so the game still resets when the time is
        // up.
        countdown = kEnterGameWait;
        sg2d::SGLog("SingleController: overSingleMode 111");
        if (g_loginInfo != nullptr) {
            PublicConst* constants = PublicConst::getInstance();
            SendHandler::sendEnterGame(SdkChannel::isTw() ? g_loginInfo->twUserName : g_loginInfo->account,
                                       g_loginInfo->serverTicket, g_loginInfo->serverId, PlatformHelper::getDeviceId(),
                                       uint32_t(constants->getOsType()), uint32_t(constants->getChannelId()));
        }
    } else if (SdkChannel::hasSdkLogin()) {
        sg2d::SGLog("SingleController: overSingleMode 222");
        if (MainController* mc = MainController::getInstance()) mc->logoutToLogin();
    } else {
        sg2d::SGLog("SingleController: overSingleMode 333");
        if (MainController* mc = MainController::getInstance()) mc->backToLoginMenu();
    }
}

SingleMonster* SingleController::getMonster(int number) const {
    return dynamic_cast<SingleMonster*>(data->getMonster(number));
}

void SingleController::buildMonsters() {
    GameScene* scene = GameScene::getInstance();
    GameWorld* world = scene != nullptr ? scene->getGameWorld() : nullptr;
    for (size_t i = 0; i < data->placements.size(); ++i) {
        const TutorialMonsterPlacement& p = data->placements[i];
        const TutorialMonsterDef* def = data->getMonsterDef(p.type);
        // A skipped entry leaves its position null, so later numbers do not shift: if entry 2 has
        // no definition, entry 3 is still monster 3.
        if (def == nullptr || world == nullptr) continue;
        SingleMonster* m = SingleMonster::create();
        if (m == nullptr) continue;
        m->initFromScript(*def, p, int(i) + 1);
        m->setSpriteTouchListener(world);
        m->setAddSpriteListener(world);
        world->addUnit(m, 1, 1, GameWorld::kUnitLayer);
        // Counted: the steps reach it by number for as long as the prologue runs.
        m->retain();
        data->setMonster(int(i) + 1, m);
    }
}

void SingleController::buildNpcs() {
    GameScene* scene = GameScene::getInstance();
    GameWorld* world = scene != nullptr ? scene->getGameWorld() : nullptr;
    if (world == nullptr) return;
    for (const TutorialNpcPlacement& p : data->npcs) {
        Npc* npc = Npc::create();
        auto* id = new UnitId(uint32_t(p.unitNumber));
        id->setType(0);
        npc->setUnitId(id);
        npc->setTemplateId(p.npcId);
        npc->setName(p.name);
        npc->setPosition(sg2d::SGPoint(p.position.x, p.position.y));
        // Inactive: no server stands behind it, so it is never picked as a
        // target nor talked to.
        npc->setHostility(1);
        npc->setTouchable(0);
        npc->setActor(p.pic, p.anim);
        npc->setSpriteTouchListener(world);
        // The world holds it from here and frees it with the map.
        world->addUnit(npc, 1, 1, GameWorld::kUnitLayer);
    }
}

void SingleController::onMonsterDied(int number) {
    // Recorded before the listener runs, so the listener finds the number in getDeadMonsters.
    // Repeats are not filtered out.
    deadMonsters.push_back(number);
    if (monsterDied) monsterDied(number);
}

bool SingleController::endSingleMode() {
    // Set first, even without user data, so the destructor does not end the mode again.
    ended = true;
    if (g_userData == nullptr) return false;
    g_userData->setSingleMode(0);
    // Read before the configuration is freed; overSingleMode uses it to choose the way out.
    const bool hadChoice = g_userData->hasSingleChoice();
    g_userData->freeSingleConfig();
    return hadChoice;
}

}  // namespace quorvel
