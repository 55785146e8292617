// The game scene on a controlled clock: the lifetimes of the scene, world
// and HUD, the package pump and its routing, the heartbeat, the lost-link
// dialogs, the reconnection road and the back key.
#include "game/world/GameScene.h"
#include "game/world/single/SingleController.h"

#include <gtest/gtest.h>

#include "engine/base/SGArray.h"
#include "engine/base/SGAutoreleasePool.h"
#include "engine/layers_scenes/SGLayer.h"
#include "game/core/MyResourceManager.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/GameMenu.h"
#include "game/ui/GameMessCountdown.h"
#include "game/ui/MenuController.h"
#include "game/ui/MenuManage.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UITextLookup.h"
#include "game/ui/hud/MainUI.h"
#include "engine/actions/SGActionManager.h"
#include "engine/base/SGDirector.h"
#include "game/world/DamagedData.h"
#include "tests/game/world/UnitTestSupport.h"
#include "tests/game/world/WorldSceneSupport.h"
#include "tests/support/game/UserDataSeed.h"

namespace {

using nettest::Body;
using quorvel::GameScene;
using worldtest::WorldSceneTest;

// A HUD window that notes every package it is offered.
class RecordingWindow : public quorvel::MenuController {
public:
    // The window keeps the bare pointer, so the vector stays the caller's and must outlive the
    // window. The object comes back autoreleased: whoever adds it to a menu list holds it from
    // then on.
    static RecordingWindow* make(std::vector<uint16_t>* offered) {
        RecordingWindow* w = new RecordingWindow();
        w->offered = offered;
        w->autorelease();
        return w;
    }
    void close() override { requestClose(); }
    // Returning false leaves the package unclaimed, so recording it has no effect on where it goes
    // next.
    bool handlePackage(quorvel::NetPackage* package) override {
        offered->push_back(package->getType());
        return false;
    }
    std::vector<uint16_t>* offered = nullptr;
};

// Puts the packet in the receive queue and returns. Its handler runs when the scene is stepped
// afterwards, so a check made straight after this call still sees the old state.
void queue(uint16_t type, const Body& body = Body(), uint8_t flag = 0) {
    quorvel::SocketController::queueReceived(nettest::receivedPacket(type, flag, body.bytes()));
}

// Replaces the single entry 6/129 with a pattern that has a slot for the error code and passes all
// other lookups on to the fixed texts. Error 5 then reads "lost 5", which shows that the code
// itself was put into the text.
std::string lostLinkText(int table, int id) {
    return table == 6 && id == 129 ? std::string("lost {0%d}") : widgettest::fixedText(table, id);
}

class GameSceneTest : public WorldSceneTest {
protected:
    // Hands the command straight to the scene, with no dialog and no source object. Action and
    // event live on the stack, so they are valid for the length of this call.
    void answer(const std::string& command) {
        ui::Action action(command);
        ui::ActionEvent event(nullptr, &action);
        game->actionPerformed(nullptr, &event);
    }
    // Also false when no dialog is up at all. A test that expects false therefore checks popUpText
    // as well, to know that a dialog with one button is really there.
    bool secondButtonShown() {
        quorvel::PopUpUI* p = shownPopUp();
        return p != nullptr && p->getCancelButton() != nullptr && p->getCancelButton()->isVisible();
    }
};

TEST_F(GameSceneTest, SceneWorldAndHudExistOnlyInTheirLifetimes) {
    EXPECT_EQ(GameScene::getInstance(), nullptr);
    GameScene* s = GameScene::create();
    ASSERT_NE(s, nullptr);
    // This reference keeps the scene alive after it leaves its parent, so the test can tell what
    // goes on leaving (world and HUD) from what goes on destruction (the instance).
    s->retain();
    EXPECT_EQ(GameScene::getInstance(), s);
    EXPECT_NE(s->getRootLayer(), nullptr);
    // Creation makes the root layer and no more; the world and the HUD come when the scene is
    // added to the running parent.
    EXPECT_EQ(s->getGameWorld(), nullptr);
    EXPECT_EQ(s->getGameMenu(), nullptr);

    scene->addChild(s);
    ASSERT_NE(s->getGameWorld(), nullptr);
    ASSERT_NE(s->getGameMenu(), nullptr);
    EXPECT_EQ(s->getGameWorld()->getParent(), s->getRootLayer());
    EXPECT_EQ(s->getGameWorld()->getZOrder(), 0);
    EXPECT_EQ(s->getGameMenu()->getZOrder(), 1);
    EXPECT_EQ(s->getWorldParent(), s->getRootLayer());

    s->removeFromParentAndCleanup(true);
    EXPECT_EQ(s->getGameWorld(), nullptr);
    EXPECT_EQ(s->getGameMenu(), nullptr);
    EXPECT_EQ(GameScene::getInstance(), s);
    s->release();
    // After the release the autorelease pool may still hold a reference from create(). Emptying it
    // drops that one, and getInstance must be null from then on.
    sg2d::SGPoolManager::sharedPoolManager()->pop();
    EXPECT_EQ(GameScene::getInstance(), nullptr);
}

TEST_F(GameSceneTest, NothingIsRoutedBeforeDispatchIsOnAgain) {
    quorvel::SocketController::setPackageDispatchEnabled(false);
    // The handler of 0x4339 puts the world under restriction, so isRestricted tells from outside
    // whether this packet has been routed yet.
    queue(0x4339);
    GameScene* s = GameScene::create();
    ASSERT_NE(s, nullptr);
    s->retain();
    // Set by hand because this test builds the scene without openGame, and the fixture's helpers
    // work on this member.
    game = s;
    s->update(GameScene::kPumpInterval);  // nothing to route to yet: nothing handed out
    scene->addChild(s);
    EXPECT_TRUE(quorvel::SocketController::isPackageDispatchEnabled()) << "on again once the entry finished";
    EXPECT_FALSE(world()->isRestricted()) << "nothing routed yet";
    runSeconds(0.4);
    EXPECT_TRUE(world()->isRestricted());
}

TEST_F(GameSceneTest, HeartbeatAndTickReportEveryTenSeconds) {
    ASSERT_NE(openGame(), nullptr);
    // Entering the game sends five packets of its own. They are waited for and then dropped, so
    // that the counts below hold nothing but the periodic ones.
    sent(5);
    forget();
    runSeconds(9.5, 0.5);
    EXPECT_TRUE(sent().empty());
    // 9.5 and 11 seconds make 20.5, so the ten-second mark is passed twice, at 10 and at 20. Two
    // rounds of two packets give the four expected here.
    runSeconds(11, 0.5);
    std::vector<worldtest::Sent> out = sent(4);
    ASSERT_EQ(out.size(), 4u);
    // Round i fills the places 2i and 2i + 1, with 0x1100 ahead of 0x3414. The body is a
    // little-endian 32-bit number: 0a000000 is 10.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(out[2 * i].type, 0x1100);
        EXPECT_EQ(out[2 * i + 1].type, 0x3414);
        EXPECT_EQ(out[2 * i + 1].body, "0a000000") << "ten whole seconds";
    }
}

TEST_F(GameSceneTest, ReloginRepliesStayWithTheSceneAndUntakenOnesReachTheHud) {
    ASSERT_NE(openGame(), nullptr);
    std::vector<uint16_t> offered;
    game->getGameMenu()->getMenuManage()->addMenu(RecordingWindow::make(&offered), 0);
    quorvel::g_loginInfo->account = "acc";
    quorvel::g_loginInfo->serverId = 22;
    sent(5);
    forget();

    queue(0x2007);
    queue(0x200f);
    // A full body, as the login server in the reconnect test sends it, goes on after the address
    // with a port, a string and two numbers. This one must start no connection and put up no
    // dialog.
    queue(0x1049, Body().str("x").u32(0).str("127.0.0.1"));  // short: ignored
    queue(0x4339);
    queue(0x0777, Body().u32(1));
    runSeconds(0.4);
    // Of the five queued packets the window sees one: the three login replies and 0x4339 are taken
    // before the HUD is asked.
    EXPECT_EQ(offered, std::vector<uint16_t>{0x0777});
    EXPECT_TRUE(world()->isRestricted());
    // Both packets answer the 0x200f. The 0x2007 with flag 0 is the good end of the login and
    // sends nothing further.
    EXPECT_EQ(sentTypes(2), (std::vector<uint16_t>{0x2002, 0x2006}));
    EXPECT_EQ(shownPopUp(), nullptr);

    // The same type with flag 1 is a refusal. The dialog shows its own fixed text, not the
    // "refused" from the body, and offers no further try.
    queue(0x2007, Body().str("refused"), 1);
    runSeconds(0.4);
    EXPECT_EQ(popUpText(), "t6/229");
    EXPECT_FALSE(secondButtonShown());
    EXPECT_EQ(offered.size(), 1u);
}

// An answer that came in during one frame is handled in the next, not at
// the next third of a second, and answers keep the order they came in.
TEST_F(GameSceneTest, AnAnswerIsHandledInTheFrameAfterItCameInAndInOrder) {
    ASSERT_NE(openGame(), nullptr);
    runSeconds(0.5, 1.0 / 60);  // past the entry's own first steps
    std::vector<uint16_t> offered;
    game->getGameMenu()->getMenuManage()->addMenu(RecordingWindow::make(&offered), 0);
    for (int frame = 0; frame < 20; ++frame) {
        queue(0x0777, Body().u32(frame));
        queue(0x0778, Body().u32(frame));
        // Each round runs exactly one frame. If packets waited for a slower timer, the count would
        // fall behind at once: after frame 0 it must be 2, after frame 19 it must be 40.
        runSeconds(1.0 / 60, 1.0 / 60);
        // An assertion rather than an expectation, because the next lines index from the end of
        // the list and need at least two entries.
        ASSERT_EQ(offered.size(), size_t(2 * (frame + 1))) << "frame " << frame;
        EXPECT_EQ(offered[offered.size() - 2], 0x0777);
        EXPECT_EQ(offered.back(), 0x0778);
    }
}

TEST_F(GameSceneTest, ALostLinkShowsItsDialogOnce) {
    quorvel::UITextLookup::set(&lostLinkText);
    // Names the packet that arrives before the link breaks. It decides which text error 2 gets.
    enum Flag { kNone, kMove, kServer, kLink };
    struct Case {
        int32_t code;
        Flag flag;
        int loginType;
        std::string text;
        bool reconnectOffered;
    };
    // Three things pick the dialog. Error 1 keeps its text for both login types but offers a
    // reconnection for type 0 alone. Error 2 changes its text with the packet that came before and
    // offers none. Error 5 falls back to the general pattern with the code in it.
    for (const Case& c : std::vector<Case>{
             // A failed connect: the server is away (not "No network.").
             {1, kNone, 0, "t6/217", true},
             {1, kNone, 1, "t6/217", false},
             {2, kNone, 0, "t6/196", false},
             {2, kMove, 0, "t6/500", false},
             {2, kServer, 0, "t6/194", false},
             {2, kLink, 0, "t6/217", false},
             {7, kNone, 0, "t6/195", true},
             {8, kNone, 0, "t9/39", true},
             {5, kNone, 0, "lost 5", false},
         }) {
        // Every case starts with a new scene, so a reason noted from the packet of one case cannot
        // colour the text of the next. The login type is set before the new scene opens.
        closeGame();
        quorvel::PublicConst::getInstance()->setLoginType(c.loginType);
        ASSERT_NE(openGame(), nullptr);
        // The packet has to be handled before the error is set, since the scene picks the text
        // from what it already knows when it notices the lost link.
        if (c.flag == kMove) dispatch(0x9114, Body(), 255);
        if (c.flag == kServer) dispatch(0x2028);
        if (c.flag == kLink) dispatch(0x1114);
        quorvel::SocketController::setLastError(c.code);
        runSeconds(0.4);
        EXPECT_EQ(popUpText(), c.text) << "error " << c.code << " flag " << c.flag;
        EXPECT_EQ(secondButtonShown(), c.reconnectOffered) << "error " << c.code;
        // Setting the error back to -1 is what keeps the dialog single: the next pump finds
        // nothing to report, so the count below stays at 1 after another 0.4 seconds.
        EXPECT_EQ(quorvel::SocketController::getLastError(), -1) << "handled";
        ASSERT_NE(quorvel::PopUpNode::getInstance(), nullptr);
        EXPECT_EQ(quorvel::PopUpNode::getInstance()->getPopUpCount(), 1);
        runSeconds(0.4);
        EXPECT_EQ(quorvel::PopUpNode::getInstance()->getPopUpCount(), 1) << "shown once";
    }
    // The lookup is set globally, so the fixed texts are put back and later tests do not read
    // "lost ..." for 6/129.
    quorvel::UITextLookup::set(&widgettest::fixedText);
}

TEST_F(GameSceneTest, OnlySingleModeAddsThePrologueAboveWorldAndHud) {
    ASSERT_NE(openGame(), nullptr);
    EXPECT_EQ(quorvel::GameScene::getInstance()->getSingleController(), nullptr);
    closeGame();
    // The mode has to be set before the scene opens, because the prologue is added during the
    // entry.
    quorvel::g_userData->setSingleMode(1);
    // This local hides the fixture's member of the same name, which other tests use as the parent
    // node.
    quorvel::GameScene* scene = openGame();
    ASSERT_NE(scene, nullptr);
    quorvel::SingleController* prologue = scene->getSingleController();
    ASSERT_NE(prologue, nullptr);
    EXPECT_EQ(prologue->getParent(), scene->getRootLayer());
    EXPECT_EQ(prologue->getZOrder(), quorvel::SingleController::kZOrder);
    EXPECT_GT(prologue->getZOrder(), scene->getGameMenu()->getZOrder());
    EXPECT_GT(prologue->getContentSize().width, 0) << "started: placed over the screen";
}

TEST_F(GameSceneTest, SingleModeShowsNoLostLink) {
    quorvel::g_userData->setSingleMode(1);
    ASSERT_NE(openGame(), nullptr);
    // In ordinary mode this code brings up the dialog t6/196 within 0.4 seconds. Twice that time
    // passes here, so a dialog that was merely late would be caught too.
    quorvel::SocketController::setLastError(2);
    runSeconds(0.8);
    EXPECT_EQ(shownPopUp(), nullptr);
    EXPECT_EQ(quorvel::SocketController::getLastError(), 2) << "left as it was";
}

TEST_F(GameSceneTest, ReconnectLogsInAgainOnTheAssignedServer) {
    // The game server has to exist first, because its port is written into the reply of the login
    // server below.
    qvtest::StandinServer gameServer(
        R"({"replies":{"0x200e":[{"do":"success","type":"0x200f"}],"0x2006":[{"do":"success","type":"0x2007"}]}})");
    ASSERT_TRUE(gameServer.ok());
    // The reply to 0x1048 carries the address and port of the game server and the string "tick",
    // which must turn up as the server ticket at the end.
    qvtest::StandinServer loginServer(
        R"({"replies":{"0x1048":[{"do":"success","type":"0x1049","body":[{"str":"x"},{"u32":0},)"
        R"({"str":"127.0.0.1"},{"u16":)" +
        std::to_string(gameServer.port()) + R"(},{"str":"tick"},{"u32":0},{"u32":0}]}]}})");
    ASSERT_TRUE(loginServer.ok());
    // Only the login server is made known here. That the scene reaches the game server at all
    // proves that it used the address from the reply.
    quorvel::g_loginInfo->serverHost = "127.0.0.1";
    quorvel::g_loginInfo->serverPort = loginServer.port();
    quorvel::g_loginInfo->account = "acc";
    quorvel::g_loginInfo->serverNumber = 21;
    quorvel::g_loginInfo->serverId = 22;
    ASSERT_NE(openGame(), nullptr);

    answer("reconnect");
    EXPECT_TRUE(quorvel::TopMessage::getInstance()->isWaiting());
    bool done = false;
    // The servers answer over real sockets, so each round needs some real time besides the stepped
    // clock. The 600 rounds allow 30 seconds of game time and at least 3 seconds of real time
    // before the test gives up.
    for (int i = 0; i < 600 && !done; ++i) {
        frame(0.05);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        size_t packets = 0;
        for (const qvtest::StandinFrame& f : gameServer.frames()) packets += f.kind == "packet" ? 1 : 0;
        done = packets >= 4;  // 0x200e, the heartbeat, 0x2002, 0x2006
    }
    ASSERT_TRUE(done);
    std::vector<std::string> login, game;
    for (const qvtest::StandinFrame& f : loginServer.frames()) {
        // Heartbeats are left out because the moment they are sent is not the point here; without
        // them the order of the other frames can be compared exactly.
        if (f.type == quorvel::SocketController::kHeartbeatType) continue;
        login.push_back(f.kind == "preamble" ? "preamble " + f.hex : f.kind + " " + std::to_string(f.type));
    }
    for (const qvtest::StandinFrame& f : gameServer.frames()) {
        if (f.type == quorvel::SocketController::kHeartbeatType) continue;
        game.push_back(f.kind == "preamble" ? "preamble " + f.hex : f.kind + " " + std::to_string(f.type));
    }
    ASSERT_GE(login.size(), 2u);
    EXPECT_EQ(login[0], "preamble 000000000000");
    EXPECT_EQ(login[1], "packet " + std::to_string(0x1048));
    // The preamble carries the server number, not the server id: 0x15 is 21. The two are set to 21
    // and 22 above so that a mix-up would show. On the login server the same bytes are zero.
    EXPECT_EQ(game, (std::vector<std::string>{"preamble 000015000000", "packet " + std::to_string(0x200e),
                                              "packet " + std::to_string(0x2002),
                                              "packet " + std::to_string(0x2006)}));
    EXPECT_EQ(quorvel::g_loginInfo->serverTicket, "tick");
}

TEST_F(GameSceneTest, TwentySecondsWithoutAnAnswerEndInTheCloseDialog) {
    quorvel::g_loginInfo->serverHost = "127.0.0.1";
    // The fixture's own server plays the login server here. It gives no login answer, so the wait
    // runs to its end.
    quorvel::g_loginInfo->serverPort = server->port();
    ASSERT_NE(openGame(), nullptr);
    answer("reconnect");
    // The clock stands at 19 seconds after this and at 21 after the next run, so the limit of
    // twenty lies between the two checks.
    runSeconds(19, 0.5);
    EXPECT_EQ(shownPopUp(), nullptr);
    runSeconds(2, 0.5);
    EXPECT_EQ(popUpText(), "t6/229");
    EXPECT_FALSE(secondButtonShown());
}

TEST_F(GameSceneTest, BackKeyAsksOnceToExitAndTheDialogGoesWhenAnswered) {
    ASSERT_NE(openGame(), nullptr);
    quorvel::TopMessage* top = quorvel::TopMessage::getInstance();
    // The back key is tried in three situations in turn: while waiting, with a window open, and
    // with nothing in the way. Only the last may bring up the exit dialog.
    top->startWaiting(nullptr, 0, -1);
    game->doBackKey();
    EXPECT_EQ(game->getExitLayer(), nullptr) << "ignored while waiting";
    top->stopWaiting();

    std::vector<uint16_t> offered;
    game->getGameMenu()->getMenuManage()->addMenu(RecordingWindow::make(&offered), 0);
    frame();
    game->doBackKey();
    EXPECT_EQ(game->getExitLayer(), nullptr) << "an open window is closed instead";
    // The window's close() merely requests the closing, so a frame has to pass before the list is
    // empty.
    frame();
    EXPECT_TRUE(game->getGameMenu()->getMenuManage()->isEmpty());

    // Held from before the key press, because the test follows this node: hidden while the exit
    // dialog is up, visible again once it has been answered.
    quorvel::PopUpNode* node = game->getGameMenu()->getPopUpNode();
    game->doBackKey();
    sg2d::SGLayer* exit = game->getExitLayer();
    ASSERT_NE(exit, nullptr);
    EXPECT_EQ(exit->getParent(), game->getRootLayer());
    EXPECT_EQ(exit->getZOrder(), GameScene::kExitLayerZ);
    EXPECT_FALSE(node->isVisible());
    auto* dialog = dynamic_cast<quorvel::PopUpUI*>(exit->getChildByTag(GameScene::kExitDialogTag));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getMessageText()->getPlainText(), "t6/190");

    game->doBackKey();
    EXPECT_EQ(game->getExitLayer(), exit) << "never a second one";
    int dialogs = 0;
    // getExitLayer can name just one layer. Counting the root's children at the exit layer's z
    // order would also find a second one that had been added without being remembered.
    for (uint32_t i = 0; i < game->getRootLayer()->getChildrenCount(); ++i) {
        auto* child = dynamic_cast<sg2d::SGNode*>(game->getRootLayer()->getChildren()->objectAtIndex(i));
        dialogs += child != nullptr && child->getZOrder() == GameScene::kExitLayerZ ? 1 : 0;
    }
    EXPECT_EQ(dialogs, 1);

    runSeconds(0.5);
    // The click goes straight to the dialog. The layer need not vanish at once; it is looked for
    // after a further second.
    dialog->onComponentClicked("but2", nullptr);
    runSeconds(1.0);
    EXPECT_EQ(game->getExitLayer(), nullptr);
    EXPECT_TRUE(node->isVisible());
}

// Counts the frame bracket of the resource manager.
class CountingResources : public MyResourceManager {
public:
    // Both overrides log one letter and leave out the base class, so the string shows the order of
    // the calls and not just how many there were.
    void resetUsage() override {
        ++resets;
        order += "r";
    }
    void onFrameEnd() override {
        ++ends;
        order += "e";
    }
    int resets = 0;
    int ends = 0;
    std::string order;
};

TEST_F(GameSceneTest, EveryFrameIsBracketedByTheResourceUseTracking) {
    // The existing manager goes first, so that the counting one can take its place as the shared
    // instance. The assertion below makes sure it did before anything is counted.
    delete MyResourceManager::getInstance(0);
    CountingResources* resources = new CountingResources();
    ASSERT_EQ(MyResourceManager::getInstance(0), resources);
    ASSERT_NE(openGame(), nullptr);
    // Opening the game may draw frames of its own. Clearing here leaves exactly the three frames
    // below, each adding "re".
    resources->order.clear();
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_EQ(resources->order, "rerere");
    closeGame();
    frame();
    EXPECT_EQ(resources->order, "rerere") << "only while the game scene draws";
    delete resources;
}

TEST_F(GameSceneTest, CountdownsStandAtTheTopCentre) {
    ASSERT_NE(openGame(), nullptr);
    quorvel::GameMessCountdown* countdown = game->showMessCountdown();
    ASSERT_NE(countdown, nullptr);
    EXPECT_EQ(countdown->getParent(), game->getRootLayer());
    EXPECT_EQ(countdown->getPosition().x, 240);
    EXPECT_EQ(countdown->getPosition().y, 80);
    EXPECT_EQ(countdown->getAnchorPoint().y, 1.0f);
    // The HUD asks for its chat strip when it is built, so the game is closed here and opened
    // again after the factory has been set.
    closeGame();

    // Under the HUD's chat strip when there is one.
    quorvel::MainUI::setChatStripFactory([]() -> sg2d::SGNode* {
        sg2d::SGNode* strip = sg2d::SGNode::create();
        // The fraction is deliberate: 131.6 cut to whole points is 131, while rounding would give
        // 132.
        strip->setPosition(sg2d::SGPoint(131.6f, 20));
        return strip;
    });
    ASSERT_NE(openGame(), nullptr);
    quorvel::GameMessCountdown* under = game->showMessCountdown();
    // The factory is shared, so it is taken back before the checks below, which could end the test
    // early. The countdown already has its place by now.
    quorvel::MainUI::setChatStripFactory(nullptr);
    ASSERT_NE(under, nullptr);
    EXPECT_EQ(under->getPosition().x, 131) << "the strip's x, in whole points";
}

// Every live node holds the action manager: its count tells whether the
// numbers of a call are gone again.
TEST_F(GameSceneTest, DamageNumbersWithNoMapToFlyOverLeaveNothingBehind) {
    // The pictures must be there before any number is shown; without them showDamage would have
    // nothing to build its nodes from.
    ASSERT_TRUE(unittest::writeNumberPictures(*layouts.roots));
    ASSERT_NE(openGame(), nullptr);
    ASSERT_NE(world(), nullptr);
    sg2d::SGActionManager* actions = sg2d::SGDirector::sharedDirector()->getActionManager();
    // Nodes left over from opening the game may still sit in the pool and hold the action manager.
    // They have to go before the count is taken, or their later release would hide a leak.
    sg2d::SGPoolManager::sharedPoolManager()->pop();
    const uint32_t before = actions->retainCount();
    for (uint8_t kind : {1, 2, 3, 4, 99}) {
        quorvel::DamagedData d;
        d.kind = kind;
        d.value1 = 42;
        d.value2 = 1;  // a critical hit shows its mark too
        d.halfSize = sg2d::SGSize(20, 30);
        world()->showDamage(&d, sg2d::SGPoint(100, 100));
    }
    // Proves that the calls made nodes at all. Without this check the last one would also pass if
    // showDamage did nothing.
    EXPECT_GT(actions->retainCount(), before) << "the numbers were made";
    sg2d::SGPoolManager::sharedPoolManager()->pop();
    // Once the pool is empty, a count above the old one means that some node is still held.
    EXPECT_EQ(actions->retainCount(), before) << "a number that found no map stays alive in its own actions";
}

// Back from a hall-of-heroes fight the next map opens the hall again; a
// logout during the fight ends it, and the next login's first map opens
// nothing.
TEST_F(GameSceneTest, AHeroesFightReopensTheHallAfterAMapChangeButNotAfterALogout) {
    // Static so that the opener below can count without capturing anything. It keeps its value
    // between the cases and is therefore reset at the start of each.
    static int opened = 0;
    // Registers the opener for the length of the test. The destructor takes it out again even when
    // an assertion returns early.
    struct HallOpener {
        HallOpener() {
            // No window is made; the opener just counts how often the hall was asked for.
            quorvel::MenuOpeners::add(kHall, [](const quorvel::MenuArgs&) -> quorvel::MenuController* {
                ++opened;
                return nullptr;
            });
        }
        ~HallOpener() { quorvel::MenuOpeners::remove(kHall); }
        // Set before the constructor's body runs although it is declared last, so the registration
        // above already sees the name.
        const char* kHall = "PKRobotManage";
    } hall;
    constexpr uint8_t kHeroesFight = 10;
    struct Case {
        const char* what;
        Leaving leaving;
        int opened;
    } cases[] = {
        {"a map change", Leaving::kMapChange, 1},
        {"a logout", Leaving::kLogout, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        opened = 0;
        // The scene kind is seeded before each opening, as the game reads it on the way in: first
        // the fight, then an ordinary map with kind 0.
        quorvel::UserDataSeed::scene(quorvel::g_userData).sceneKind = kHeroesFight;
        ASSERT_NE(openGame(), nullptr);
        EXPECT_EQ(opened, 0) << "not in the fight";
        // The way of leaving is the only difference between the cases. A map change keeps the wish
        // to return to the hall, so the next opening counts 1; a logout drops it and the count
        // stays 0.
        leaveGame(c.leaving);
        quorvel::UserDataSeed::scene(quorvel::g_userData).sceneKind = 0;
        ASSERT_NE(openGame(), nullptr);
        EXPECT_EQ(opened, c.opened);
        closeGame();
    }
}

}  // namespace
