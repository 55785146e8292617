#include "tests/run/PlayChapter.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "engine/base/SGArray.h"
#include "engine/base/SGDirector.h"
#include "engine/layers_scenes/SGScene.h"
#include "engine/platform/keyboard/QVKeyboard.h"
#include "engine/platform/keyboard/SGGLViewTextInput.h"
#include "engine/quorvelsoft/net/NetWork.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/core/LoginScene.h"
#include "game/core/UserData.h"
#include "game/features/avatar/AvatarChange.h"
#include "game/features/bag/ItemObtain.h"
#include "game/features/character/PersonalAttribute.h"
#include "game/features/character/RoleAttribute.h"
#include "game/features/dungeons/UndercityUI.h"
#include "game/features/items/ItemDetail.h"
#include "game/features/legion/LegionGetInfo.h"
#include "game/features/mounts/CMountsUI.h"
#include "game/features/npc_services/NpcMenu.h"
#include "game/features/pets/PetCardUI.h"
#include "game/features/skills/SkillMenu.h"
#include "game/features/social/FunctionMenu.h"
#include "game/ui/Action.h"
#include "game/ui/ChildMenuUI.h"
#include "game/ui/GameMenu.h"
#include "game/ui/MenuManage.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/ShowItemLayer.h"
#include "game/ui/TopMessage.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/hud/MainMenuUI.h"
#include "game/ui/hud/MainUI.h"
#include "game/world/BlinkSkill.h"
#include "game/world/GameScene.h"
#include "game/world/GameWorld.h"
#include "game/ui/UEPButton.h"
#include "game/world/Npc.h"
#include "game/net/UnitId.h"
#include "tests/run/WorldRunSupport.h"
#include "game/world/SpriteExt1.h"
#include "game/world/Unit.h"
#include "engine/quorvelsoft/graphics/CCD.h"
#include "tests/run/RunTestSupport.h"

namespace runtest {

const char* const kRoadWorldFlags = "--inventory --enhance --chat-dialogs --auction --supply --cash-shop --gems";

quorvel::MenuManage* hudStack() {
    quorvel::GameScene* scene = quorvel::GameScene::getInstance();
    quorvel::GameMenu* hud = scene != nullptr ? scene->getGameMenu() : nullptr;
    return hud != nullptr ? hud->getMenuManage() : nullptr;
}

quorvel::MenuController* hudWindow() {
    quorvel::MenuManage* stack = hudStack();
    return stack != nullptr ? stack->getCurrentMenu() : nullptr;
}

quorvel::ChildMenuUI* frameWindow() { return dynamic_cast<quorvel::ChildMenuUI*>(hudWindow()); }

quorvel::MenuController* framePage() {
    quorvel::ChildMenuUI* frame = frameWindow();
    return frame != nullptr ? frame->getInnerManage()->getCurrentMenu() : nullptr;
}

quorvel::PersonalAttribute* attributePage() {
    auto* page = dynamic_cast<quorvel::RoleAttribute*>(framePage());
    quorvel::PersonalAttribute* panel = page != nullptr ? page->getPanel() : nullptr;
    return panel != nullptr && panel->getAttributeReply() != nullptr ? panel : nullptr;
}

quorvel::MenuController* npcStackTop() {
    quorvel::NpcMenu* menu = quorvel::NpcMenu::getInstance();
    quorvel::MenuManage* stack = menu != nullptr ? menu->getOwnStack() : nullptr;
    return stack != nullptr ? stack->getCurrentMenu() : nullptr;
}

quorvel::ItemObtain* obtainedPopup() {
    quorvel::GameScene* scene = quorvel::GameScene::getInstance();
    quorvel::GameMenu* hud = scene != nullptr ? scene->getGameMenu() : nullptr;
    sg2d::SGNode* layer = hud != nullptr ? hud->getShowItemLayer() : nullptr;
    sg2d::SGArray* children = layer != nullptr ? layer->getChildren() : nullptr;
    for (unsigned i = 0; children != nullptr && i < children->count(); ++i) {
        if (auto* p = dynamic_cast<quorvel::ItemObtain*>(children->objectAtIndex(i))) return p;
    }
    return nullptr;
}

quorvel::GameWorld* world() {
    quorvel::GameScene* scene = quorvel::GameScene::getInstance();
    return scene != nullptr ? scene->getGameWorld() : nullptr;
}

quorvel::Npc* merchantHale() {
    const uint8_t haleBytes[quorvel::UnitId::kSize] = {1, 0, 0, 0, 0, 0, 0, 0};
    const quorvel::UnitId haleId(haleBytes);
    return world() != nullptr ? dynamic_cast<quorvel::Npc*>(world()->findUnit(&haleId)) : nullptr;
}

bool everyUnitArrived() {
    quorvel::GameWorld* w = world();
    if (w == nullptr) return false;
    for (int t : {5001, 5002, 6001, 6002}) {
        if (w->findNearestByTemplate(t) == nullptr) return false;
    }
    return w->findUnitById(2001) != nullptr;
}

sg2d::SGNode* runningSceneChild(const std::function<bool(sg2d::SGNode*)>& is) {
    sg2d::SGScene* scene = sg2d::SGDirector::sharedDirector()->getRunningScene();
    sg2d::SGArray* children = scene != nullptr ? scene->getChildren() : nullptr;
    for (unsigned i = 0; children != nullptr && i < children->count(); ++i) {
        auto* node = dynamic_cast<sg2d::SGNode*>(static_cast<sg2d::SGObject*>(children->objectAtIndex(i)));
        if (node != nullptr && is(node)) return node;
    }
    return nullptr;
}

quorvel::ItemDetail* hudItemPopup() {
    auto* popup = dynamic_cast<quorvel::ItemDetail*>(hudWindow());
    return popup != nullptr && popup->getDetail() != nullptr ? popup : nullptr;
}

qv_uiedit::UEComponent* popupAction(int userTag) {
    auto* popup = dynamic_cast<quorvel::ItemDetail*>(hudWindow());
    // A pop-up waiting on its detail has no surface yet.
    ui::UESurfaceNode* surface = popup != nullptr ? popup->getSurface() : nullptr;
    qv_uiedit::UEComponent* panel = surface != nullptr ? surface->findComponent("tz1") : nullptr;
    for (int i = 0; panel != nullptr && i < 16; ++i) {
        auto* c = dynamic_cast<qv_uiedit::UEComponent*>(panel->getChildByTag(quorvel::ItemDetail::kButtonTagBase + i));
        if (c != nullptr && c->getUserTag() == userTag) return c;
    }
    return nullptr;
}

bool playInWindow() { return std::getenv("QV_REQUIRE_DISPLAY") != nullptr && std::getenv("DISPLAY") != nullptr; }

quorvel::PopUpUI* shownPopUp() {
    quorvel::PopUpNode* node = quorvel::PopUpNode::getInstance();
    return node != nullptr ? node->getShownPopUp() : nullptr;
}

quorvel::PopUpUI* settledPopUp() {
    quorvel::PopUpUI* box = shownPopUp();
    return box != nullptr && !box->isClosed() && box->getScale() >= 1 ? box : nullptr;
}

std::string popUpCommand() {
    quorvel::PopUpUI* p = shownPopUp();
    return p != nullptr && p->getOkAction() != nullptr ? p->getOkAction()->getCommand() : "";
}

bool idle() { return !quorvel::TopMessage::getInstance()->isWaiting(); }

bool shown(sg2d::SGNode* n) { return n != nullptr && n->isVisible(); }

InkBox inkIn(const Picture& frame, int x0, int y0, int x1, int y1, const std::function<bool(const uint8_t*)>& ink) {
    InkBox box;
    for (int y = std::max(y0, 0); y < std::min(y1, frame.height); ++y) {
        for (int x = std::max(x0, 0); x < std::min(x1, frame.width); ++x) {
            if (!ink(&frame.rgba[(size_t(y) * size_t(frame.width) + size_t(x)) * 4])) continue;
            if (!box.found) box = {true, x, y, x, y};
            box.left = std::min(box.left, x);
            box.right = std::max(box.right, x);
            box.top = std::min(box.top, y);
            box.bottom = std::max(box.bottom, y);
        }
    }
    return box;
}

bool whiteInk(const uint8_t* c) { return c[0] > 200 && c[1] > 200 && c[2] > 200; }

uint8_t sceneKind() { return quorvel::g_userData != nullptr ? quorvel::g_userData->scene().sceneKind : 255; }

bool onMap(uint8_t kind) {
    return sceneKind() == kind && quorvel::MainUI::getInstance() != nullptr && everyUnitArrived();
}

std::vector<std::string> pushActions(const char* module, const std::string& which) {
    std::istringstream in(commandOutput("python3 " + quoted(std::string(QV_STANDIN_DIR) + "/" + module) + " " + which));
    std::vector<std::string> actions;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty()) actions.push_back(line);
    }
    return actions;
}

::testing::AssertionResult push(PlaySession& play, const char* module, const std::string& which) {
    const std::vector<std::string> actions = pushActions(module, which);
    for (const std::string& line : actions) {
        if (!play.gameServer()->act(line)) return ::testing::AssertionFailure() << "the stand-in took no " << line;
    }
    if (actions.empty()) return ::testing::AssertionFailure() << module << " printed nothing for " << which;
    return ::testing::AssertionSuccess();
}

quorvel::FunctionMenu* popup() {
    if (auto* m = dynamic_cast<quorvel::FunctionMenu*>(hudWindow())) return m;
    return dynamic_cast<quorvel::FunctionMenu*>(framePage());
}

sg2d::SGPoint besideList(quorvel::FunctionMenu* menu, int viewWidth) {
    const sg2d::SGPoint right = PlaySession::viewPointOf(menu->getFrame(), 1.3f, 0.5f);
    return right.x < float(viewWidth) ? right : PlaySession::viewPointOf(menu->getFrame(), -0.3f, 0.5f);
}

quorvel::SkillMenu* skillTree() {
    quorvel::MenuController* page = framePage();
    while (page != nullptr && dynamic_cast<quorvel::SkillMenu*>(page) == nullptr) page = page->getPreviousMenu();
    return dynamic_cast<quorvel::SkillMenu*>(page);
}

quorvel::AvatarChange* selection() { return dynamic_cast<quorvel::AvatarChange*>(hudWindow()); }

quorvel::LegionGetInfo* legionWindow() { return dynamic_cast<quorvel::LegionGetInfo*>(hudWindow()); }

sg2d::SGPoint figurePoint(quorvel::Unit* u, float down) {
    const qv::CCD& b = u->getPicture()->getBoundsRecord();
    const sg2d::SGPoint w = u->getPicture()->convertToWorldSpace(sg2d::SGPoint(0, b.y1 * (1 - down)));
    sg2d::SGDirector* d = sg2d::SGDirector::sharedDirector();
    const sg2d::SGPoint o = d->convertViewToDesign(sg2d::SGPoint(0, 0));
    const sg2d::SGPoint e = d->convertViewToDesign(sg2d::SGPoint(1, 1));
    return sg2d::SGPoint((w.x - o.x) / (e.x - o.x), (w.y - o.y) / (e.y - o.y));
}

quorvel::UndercityUI* dungeonWindow() {
    quorvel::MenuManage* stack = quorvel::GameScene::currentWindows();
    for (quorvel::MenuController* w = stack != nullptr ? stack->getCurrentMenu() : nullptr; w != nullptr;
         w = w->getPreviousMenu()) {
        if (auto* u = dynamic_cast<quorvel::UndercityUI*>(w)) return u;
    }
    return nullptr;
}

quorvel::PetCardUI* hub() { return quorvel::PetCardUI::getInstance(true); }

quorvel::CMountsUI* stable() {
    quorvel::CMountsUI* w = quorvel::CMountsUI::getInstance(true);
    return w != nullptr && w->getSurface() != nullptr ? w : nullptr;
}

// --- the fixture ---------------------------------------------------------------

void PlayThroughRunTest::SetUp() {
    if (playInWindow()) book.setAllowedShare(ScreenTolerance::kWindowDifferingShare);
}

void PlayThroughRunTest::TearDown() {
    m_step.reset();
    play.reset();
}

PlaySession::Options PlayThroughRunTest::options(const std::string& downloadRules) const {
    PlaySession::Options o;
    o.deterministic = true;
    o.window = playInWindow();
    o.downloadRules = downloadRules;
    return o;
}

void PlayThroughRunTest::startSession(const PlaySession::Options& o) {
    play = std::make_unique<PlaySession>(o);
    ASSERT_TRUE(play->ok()) << play->error();
}

void PlayThroughRunTest::enterWorld(const std::string& worldFlags, int width, int height) {
    using quorvel::LoginScene;
    stepName("entering the world");
    PlaySession::Options o = options();
    o.width = width;
    o.height = height;
    ASSERT_NO_FATAL_FAILURE(startSession(o));
    ASSERT_TRUE(play->startWorld(1, true, worldFlags + " --made-role"));
    if (beforeTheClient) beforeTheClient();
    ASSERT_TRUE(play->startClient());
    ASSERT_TRUE(play->waitUntil([] { return PlaySession::shown(LoginScene::kTagLoginMenu); }, 8000))
        << "the login menu: " << PlaySession::noticeText();
    ASSERT_NO_FATAL_FAILURE(logInToTheServerList("newcomer", "secret3"));
    play->frames(2);
    ASSERT_TRUE(play->tap("fuwuqi"));
    ASSERT_TRUE(play->waitUntil([] { return PlaySession::shown(LoginScene::kTagRoleSelect); }, 1200))
        << "the made role to choose: " << PlaySession::noticeText();
    play->frames(3);
    ASSERT_TRUE(play->tap("jinruyouxi"));
    holdUntilQuiet();
    ASSERT_TRUE(runInStep([] { return world() != nullptr; }, 1200)) << PlaySession::noticeText();
    ASSERT_TRUE(runInStep(everyUnitArrived, 1200)) << "every unit of the sample map";
    if (worldFlags.find("--inventory") != std::string::npos) {
        // The potion found on arrival rises in its obtained popup and goes by
        // itself; until then it would take the taps meant for the windows.
        ASSERT_TRUE(runInStep([] { return obtainedPopup() != nullptr; }, 600)) << "the potion's obtained popup";
        ASSERT_TRUE(runInStep([] { return obtainedPopup() == nullptr; }, 600)) << "the obtained popup went";
    }
    ASSERT_EQ(hudWindow(), nullptr) << "no window over the map on arrival";
    still(60);
}

bool PlayThroughRunTest::runInStep(const std::function<bool()>& done, int maxFrames) {
    uint64_t sent = bytesSent();
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        play->frames(1);
        if (bytesSent() != sent) {
            holdUntilQuiet();
            sent = bytesSent();
        }
    }
    return done();
}

uint64_t PlayThroughRunTest::bytesSent() { return qv::NetWork::getTotalBytesQueued(); }

void PlayThroughRunTest::holdUntilQuiet() {
    // Held frames (the clock stands) until nothing new reached the stand-ins,
    // nor the client from them, for a tenth of a second and they have
    // answered it all. A link that stays busy through the session's answer
    // allowance (counted on the stand-ins' time, the waits for their
    // answers left out) fails the step: a hold that went on regardless would
    // let the frames after it take an answer late.
    size_t before = play->framesRead();
    uint32_t bytesBefore = qv::NetWork::getTotalBytesReceived();
    // At least one held frame, however long the machine kept this thread
    // away: an effect started in the frame before takes its first step (no
    // time) in it, on any machine.
    play->waitUntil([] { return false; }, 1);
    double busy = 0;
    while (true) {
        const double round = play->standinSeconds();
        play->waitSeconds([] { return false; }, 0.1);
        const size_t now = play->framesRead();
        const uint32_t bytes = qv::NetWork::getTotalBytesReceived();
        busy += play->standinSeconds() - round;
        // Quiet for a while is not yet answered: a stand-in a busy machine
        // keeps from reading is quiet too. The clock stands until it has
        // answered all the client sent and the client has it all (the
        // arrival's unread mails a frame after the units, the MAIL icon's
        // hops fall a frame later); what those answers set off gets rounds
        // of its own.
        if (now == before && bytes == bytesBefore && play->holdUntilAnswered()) return;
        if (busy >= play->answerAllowanceSeconds()) {
            ADD_FAILURE() << "the link to the stand-ins was not quiet for a tenth of a second, all answered, within "
                          << play->answerAllowanceSeconds() << " s";
            return;
        }
        before = play->framesRead();
        bytesBefore = qv::NetWork::getTotalBytesReceived();
    }
}

uint32_t PlayThroughRunTest::bytesReceived() { return qv::NetWork::getTotalBytesReceived(); }

void PlayThroughRunTest::holdUntilMoreThan(uint32_t bytesBefore) {
    play->waitSeconds([bytesBefore] { return bytesReceived() > bytesBefore; }, 20.0);
    // What the stand-in sends with it, as one answer of several packets.
    holdUntilQuiet();
}

bool PlayThroughRunTest::pushAndHold(const std::string& action) {
    const uint32_t before = bytesReceived();
    if (!play->gameServer()->act(action)) return false;
    holdUntilMoreThan(before);
    return true;
}

void PlayThroughRunTest::shot(const std::string& step) {
    stepName(step);
    check(step, play->readFrame());
}

void PlayThroughRunTest::check(const std::string& step, const Picture& screen) {
    const ScreenCheck check = book.check(step, screen);
    EXPECT_TRUE(check.passed) << check.why;
}

void PlayThroughRunTest::stepName(const std::string& step) {
    m_step.reset();
    m_step.emplace(__FILE__, __LINE__, "at or after the step " + step);
}

void PlayThroughRunTest::retype(const std::string& name, const std::string& text) {
    ASSERT_TRUE(play->tap(name)) << "no visible " << name;
    sg2d::SGGLViewTextInput* input = sg2d::SGGLViewTextInput::sharedTextInput();
    ASSERT_NE(input->getOverlay(), nullptr) << name << " opened no keyboard";
    input->getOverlay()->setContent("");
    ASSERT_TRUE(play->type(text));
}

void PlayThroughRunTest::logInToTheServerList(const std::string& account, const std::string& password) {
    ASSERT_TRUE(play->tap("button3"));
    ASSERT_NO_FATAL_FAILURE(retype("input1", account));
    ASSERT_NO_FATAL_FAILURE(retype("input2", password));
    ASSERT_TRUE(play->tap("button3"));
    ASSERT_TRUE(play->waitUntil([] { return PlaySession::shown(quorvel::LoginScene::kTagServerList); }, 1200))
        << PlaySession::noticeText();
}

void PlayThroughRunTest::openRoleCreation() {
    ASSERT_TRUE(play->tap("fuwuqi"));
    ASSERT_TRUE(play->waitUntil([] { return PlaySession::shown(quorvel::LoginScene::kTagRoleCreation); }))
        << PlaySession::noticeText();
}

void PlayThroughRunTest::nameTheRole(const std::string& name) {
    ASSERT_TRUE(play->tap("kuang"));
    ASSERT_TRUE(play->type(name));
}

void PlayThroughRunTest::still(int n) {
    play->settle();
    play->frames(n);
    play->settle();
}

::testing::AssertionResult PlayThroughRunTest::openNpcDialog(quorvel::Npc* npc, const std::string& entry) {
    if (npc == nullptr) return ::testing::AssertionFailure() << "no such NPC on the map";
    quorvel::GameScene::getInstance()->openNpcMenu(npc);
    const bool built = answered([&entry] {
        quorvel::NpcMenu* menu = quorvel::NpcMenu::getInstance();
        return menu != nullptr && menu->isWindowBuilt() && (entry.empty() || menu->findEntryButton(entry) != nullptr);
    });
    if (!built) return ::testing::AssertionFailure() << "the dialog" << (entry.empty() ? "" : " with ") << entry;
    return ::testing::AssertionSuccess();
}

bool PlayThroughRunTest::answered(const std::function<bool()>& done, int total, int settleEvery) {
    // The clock stands while the stand-ins take what the frames asked, so a
    // busy machine's late answer does not let the screen live longer after
    // it (a countdown shown a second short, an effect a frame on).
    // An answer later than the quiet (a machine busy enough to keep the
    // stand-in from answering at once) is waited for with the clock still
    // held too: counted from a late answer, the frames below would leave
    // the screen that much younger (seen: a countdown a second behind and
    // an effect's frame).
    holdUntilQuiet();
    play->waitSeconds(done, 0.25);
    // A request a frame sent is known by the client's own count at once:
    // the stand-in's count of what it read lags on a busy machine, and a
    // frame that skipped the held wait would leave an effect the frame
    // started a step behind (its first step, which takes no time, taken by
    // a moving frame instead of a held one).
    uint64_t sent = bytesSent();
    int used = 0;
    for (; used < total && !done(); ++used) {
        play->frames(1);
        if (bytesSent() != sent) {
            holdUntilQuiet();
            play->waitSeconds(done, 0.25);
            sent = bytesSent();
        } else if (used % settleEvery == settleEvery - 1) {
            play->settle();
        }
    }
    if (!done()) return false;
    play->frames(total - used);
    return true;
}

void PlayThroughRunTest::shotWithoutRing(const std::string& step, quorvel::Unit* unit) {
    quorvel::BlinkSkill* ring = unit != nullptr ? unit->getRing() : nullptr;
    const bool shown = ring != nullptr && ring->isVisible();
    if (shown) ring->setVisible(false);
    play->settle();
    shot(step);
    if (shown) ring->setVisible(true);
}

void PlayThroughRunTest::acceptBrynsTeamAndFriendship() {
    for (int question : {quorvel::GameWorld::kTeamPopUp, quorvel::GameWorld::kFriendPopUp}) {
        ASSERT_TRUE(runInStep([question] { return fullSizePopUp() != nullptr && fullSizePopUp()->getPopUpId() == question; },
                              1500)) << "question " << question;
        play->frames(10);
        ASSERT_NE(fullSizePopUp()->getOkButton(), nullptr);
        play->tapAt(PlaySession::viewPointOf(fullSizePopUp()->getOkButton()));
        ASSERT_TRUE(runInStep([] { return fullSizePopUp() == nullptr; }, 600)) << "question " << question << " answered";
    }
}

void PlayThroughRunTest::openMenuEntry(const std::string& entry) {
    ASSERT_TRUE(play->tap("nk2"));
    // The entry within the menu: make run's HUD has widgets of the same
    // names (its mail and repair strip).
    ASSERT_TRUE(play->runUntil([entry] { return hudWindow() != nullptr && PlaySession::widget(entry, hudWindow()) != nullptr; },
                               120))
        << "the main menu";
    still(30);
    ASSERT_TRUE(play->tap(entry, hudWindow()));
}

void PlayThroughRunTest::openTheAttributePage() {
    quorvel::GameScene::getInstance()->openMainMenu();
    ASSERT_TRUE(play->runUntil([] {
        quorvel::MainMenuUI* menu = quorvel::MainMenuUI::getInstance();
        return menu != nullptr && menu->isSlidIn();
    }, 200)) << "the menu slid in";
    ASSERT_TRUE(play->tap("1", quorvel::MainMenuUI::getInstance()));
    // The frame opens on the bag; its role tab holds the attributes.
    ASSERT_TRUE(play->runUntil([] { return frameWindow() != nullptr; }, 60)) << "the character frame";
    ASSERT_TRUE(play->tap("shuxing", frameWindow()));
    ASSERT_TRUE(answered([] { return attributePage() != nullptr; })) << "the attributes of the stand-in";
}

void PlayThroughRunTest::closeFrameAndMenu(const std::string& frame) {
    ASSERT_TRUE(play->tap("close", frameWindow()));
    ASSERT_TRUE(play->runUntil([] { return frameWindow() == nullptr && hudWindow() != nullptr; }, 60))
        << frame << " closed, back on the main menu";
    ASSERT_TRUE(play->tap("close", hudWindow()));
    ASSERT_TRUE(play->runUntil([] { return hudWindow() == nullptr; }, 60)) << "the main menu closed";
}

}  // namespace runtest
