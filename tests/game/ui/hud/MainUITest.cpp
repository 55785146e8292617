// The main HUD on the game scene: the five function buttons drawn where
// they belong, the auto-fight rule, the dungeon highlight's counter, what
// the buttons send and open, hiding for the menu, and leaving the player.
#include "game/ui/hud/MainUI.h"

#include <gtest/gtest.h>

#include "game/core/PublicConst.h"
#include "game/net/MessageTypes.h"
#include "game/ui/TopMessage.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/hud/HudMarks.h"
#include "tests/game/ui/hud/HudTestSupport.h"
#include "tests/support/sg2d/SGTestGL.h"
#include "tests/support/game/UserDataSeed.h"

namespace {

using hudtest::HudTest;
using quorvel::MainUI;

// Builds the HUD on a game scene and checks the five buttons by index: 0 rewards, 1 activities, 2
// dungeon or function menu, 3 auto-fight settings, 4 stop. What the HUD shows comes from state
// kept outside it: g_userData, HudMarks, the channel id and the on-hook query. That state is set
// before openHud where the first look matters, and changed afterwards where a tick, a refresh or a
// press has to pick it up. Presses are judged by messages sent, notices shown and windows
// recorded.
class MainUITest : public HudTest {
protected:
    // The ids belong to a shared instance, so they are saved here and put back in TearDown; the
    // auto-fight test changes the channel.
    void SetUp() override {
        HudTest::SetUp();
        savedChannel = quorvel::PublicConst::getInstance()->getChannelId();
        savedApp = quorvel::PublicConst::getInstance()->getAppId();
    }
    void TearDown() override {
        quorvel::PublicConst::getInstance()->setChannelId(savedChannel);
        quorvel::PublicConst::getInstance()->setAppId(savedApp);
        HudTest::TearDown();
    }
    // A missing button counts as not shown, so a check for hidden cannot tell the two apart.
    static bool shownButton(MainUI* hud, int i) {
        ui::ImageButton* b = hud->getFunctionButton(i);
        return b != nullptr && b->isVisible();
    }
    // The highlight is a tagged child of the button, apart from the children that draw its
    // picture.
    static bool lit(MainUI* hud, int i) {
        ui::ImageButton* b = hud->getFunctionButton(i);
        return b != nullptr && b->getChildByTag(MainUI::kHighlightTag) != nullptr;
    }
    int16_t savedChannel = 0;
    int32_t savedApp = 0;
};

// The on-hook query is a plain function pointer, so the tests steer its answer through this
// global.
bool g_onHook = false;
bool onHook() { return g_onHook; }

TEST_F(MainUITest, FiveButtonsSitInARowUnderTheTopRightAndDrawTheirPictures) {
    MainUI* hud = openHud();
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(game->getGameMenu()->getMainUI(), hud);
    EXPECT_EQ(game->getGameMenu()->getChildByTag(quorvel::GameMenu::kMainUITag), hud);
    const int pictures[] = {23, 27, 21, 25, 29};
    // The numbers are for a 480 x 320 view: the row starts at x = 152 and stands at y = 280.
    const float x0 = 480 - 328, y = 320 - 40;
    for (int i = 0; i < MainUI::kButtonCount; ++i) {
        ui::ImageButton* b = hud->getFunctionButton(i);
        ASSERT_NE(b, nullptr) << i;
        EXPECT_EQ(b->getTag(), 4095 + i);
        // The x values are 152, 212, 272, 332 and 332 again: std::min gives button 4 the place of
        // button 3.
        EXPECT_FLOAT_EQ(b->getPositionX(), x0 + 60 * std::min(i, 3)) << i;
        EXPECT_FLOAT_EQ(b->getPositionY(), y) << i;
        if (i == 4) continue;  // shares the place of 3 and is hidden off hook
        const sg2d::sgColor3B c = hudtest::buttonColour(pictures[i]);
        // Reads the drawn screen at the button's position, so a button that is placed but not
        // painted fails too.
        EXPECT_EQ(sg2dtest::readPixel(int(b->getPositionX()), int(y)), (sg2dtest::RGBA{c.r, c.g, c.b, 255})) << i;
    }
    // Off hook the settings button shows and the stop button hides.
    EXPECT_TRUE(shownButton(hud, 3));
    EXPECT_FALSE(shownButton(hud, 4));
    // One past the last index gives null and not a neighbour.
    EXPECT_EQ(hud->getFunctionButton(5), nullptr);
}

TEST_F(MainUITest, AutoFightRuleByChannelLevelAndHook) {
    // Normally 3 and 4 are opposites: on channel 7, off hook shows 3, and after the flip 4 takes
    // its place. On channel 1623 at level 29 both show on hook, and the refresh leaves both.
    // Channel 1180 at level 30 is back to the normal rule, so 30 itself is no longer below the
    // limit.
    struct Case {
        int16_t channel;
        int level;
        bool onHook;
        bool three, four;          // after init
        bool threeAfter, fourAfter;  // after the hook flips and a refresh
    } cases[] = {
        {7, 20, false, true, false, false, true},
        {7, 20, true, false, true, true, false},
        // The two channels below level 30: 3 follows 4 and refreshes change nothing.
        {1180, 20, false, false, false, false, false},
        {1623, 29, true, true, true, true, true},
        {1180, 30, false, true, false, false, true},
    };
    quorvel::GameMenu::setOnHookQuery(&onHook);
    for (const Case& c : cases) {
        // Channel, level and hook state must be set before openHud, because the first pair of
        // checks reads what the build made of them.
        quorvel::PublicConst::getInstance()->setChannelId(c.channel);
        setLevel(c.level);
        g_onHook = c.onHook;
        MainUI* hud = openHud();
        ASSERT_NE(hud, nullptr);
        EXPECT_EQ(shownButton(hud, 3), c.three) << c.channel << "/" << c.level;
        EXPECT_EQ(shownButton(hud, 4), c.four) << c.channel << "/" << c.level;
        // Flipping the answer tells the HUD nothing; refreshOnHookButtons asks the query again.
        g_onHook = !c.onHook;
        hud->refreshOnHookButtons();
        EXPECT_EQ(shownButton(hud, 3), c.threeAfter) << c.channel << "/" << c.level;
        EXPECT_EQ(shownButton(hud, 4), c.fourAfter) << c.channel << "/" << c.level;
        // Each case needs a HUD built under its own channel and level.
        closeGame();
    }
}

TEST_F(MainUITest, DungeonCounterRunsDownWholeSecondsAndDropsTheHighlight) {
    // Seeded before the build: a counter above 0 lights button 2 from the start.
    quorvel::UserDataSeed::notices(quorvel::g_userData).hudCounter = 3;
    MainUI* hud = openHud();
    ASSERT_NE(hud, nullptr);
    EXPECT_TRUE(lit(hud, 2));
    for (int expected : {2, 1}) {
        hud->onDungeonTick(1.0f);
        EXPECT_EQ(quorvel::g_userData->notices().hudCounter, expected);
        EXPECT_TRUE(lit(hud, 2));
    }
    // The tick that goes from 1 to 0 also takes the highlight away; the next one leaves the
    // counter at 0 and does not go negative.
    hud->onDungeonTick(1.0f);
    EXPECT_EQ(quorvel::g_userData->notices().hudCounter, 0);
    EXPECT_FALSE(lit(hud, 2));
    hud->onDungeonTick(1.0f);
    EXPECT_EQ(quorvel::g_userData->notices().hudCounter, 0);

    quorvel::UserDataSeed::notices(quorvel::g_userData).hudCounter = 3;
    // A started second counts as a whole one: 1.01 is taken as 2, so 3 becomes 1.
    hud->onDungeonTick(1.01f);
    EXPECT_EQ(quorvel::g_userData->notices().hudCounter, 1);
    // A negative counter is left as it is, neither lowered further nor raised to 0.
    quorvel::UserDataSeed::notices(quorvel::g_userData).hudCounter = -2;
    hud->onDungeonTick(1.0f);
    EXPECT_EQ(quorvel::g_userData->notices().hudCounter, -2);
}

// The marks are the HUD's own: each HUD built on a new map lights the
// buttons still marked, until a feature clears its mark.
TEST_F(MainUITest, MarkedButtonsStayLitAcrossASceneChangeUntilCleared) {
    using quorvel::HudMarks;
    // A first HUD without marks shows that the light seen later comes from the marks.
    MainUI* hud = openHud();
    ASSERT_NE(hud, nullptr);
    EXPECT_FALSE(lit(hud, 0));
    EXPECT_FALSE(lit(hud, 1));
    closeGame();
    // Set while no HUD exists, so the marks must be kept outside it and read when the next one is
    // built.
    HudMarks::set(HudMarks::kRewards, true);
    HudMarks::set(HudMarks::kActivities, true);
    // Two builds in a row: lighting a button must not use up its mark.
    for (int scene = 0; scene < 2; ++scene) {
        hud = openHud();
        ASSERT_NE(hud, nullptr);
        EXPECT_TRUE(lit(hud, 0)) << scene;
        EXPECT_TRUE(lit(hud, 1)) << scene;
        closeGame();
    }
    // Clears one mark of the two; the other button has to stay lit.
    HudMarks::clear(HudMarks::kActivities);
    hud = openHud();
    ASSERT_NE(hud, nullptr);
    EXPECT_TRUE(lit(hud, 0));
    EXPECT_FALSE(lit(hud, 1));
    // The marks outlive the HUD and would light buttons in later tests.
    HudMarks::clearAll();
}

TEST_F(MainUITest, AHighlightIsAddedOnceAndRemovedOnce) {
    MainUI* hud = openHud();
    ASSERT_NE(hud, nullptr);
    hud->highlightFunctionButton(0);
    hud->highlightFunctionButton(0);
    // Button 1 is not lit and serves as the measure of a button's own children. Button 0 must have
    // exactly one more; a highlight added twice would make it two.
    const unsigned pictures = hud->getFunctionButton(1)->getChildrenCount();
    EXPECT_TRUE(lit(hud, 0));
    EXPECT_EQ(hud->getFunctionButton(0)->getChildrenCount(), pictures + 1);
    hud->removeFunctionButtonHighlight(0);
    EXPECT_FALSE(lit(hud, 0));
    // Indexes past either end of the row are ignored by both calls.
    hud->highlightFunctionButton(7);  // no such button: nothing
    hud->removeFunctionButtonHighlight(-1);
}

TEST_F(MainUITest, ActivityButtonAsksTheServerAndWaits) {
    MainUI* hud = openHud();
    ASSERT_NE(hud, nullptr);
    // Separates the messages of the HUD's opening from the one the press sends.
    forget();
    press(hud, 1);
    const std::vector<uint16_t> types = sentTypes(1);
    EXPECT_NE(std::find(types.begin(), types.end(), 0x3c04), types.end());
    // The press opens nothing itself; it leaves the waiting state on until something ends it.
    EXPECT_TRUE(quorvel::TopMessage::getInstance()->isWaiting());
}

TEST_F(MainUITest, DungeonButtonShowsTheReasonRedOrOpensTheLastTabByName) {
    record(quorvel::MenuOpeners::kUndercity);
    MainUI* hud = openHud();
    ASSERT_NE(hud, nullptr);
    // The refusal is read at the press, so it can be set on a HUD already open. It comes as a
    // notice, not as a pop-up.
    quorvel::g_userData->setInBattlefield(1);
    press(hud, 2);
    frame();
    EXPECT_EQ(noticeText(), "t6/156");
    EXPECT_EQ(shownPopUp(), nullptr);
    EXPECT_TRUE(hudtest::openedWindows().empty());

    quorvel::g_userData->setInBattlefield(0);
    // A running counter makes this button open the undercity window. The function menu test below
    // seeds no counter and gets the menu from the same button.
    quorvel::UserDataSeed::notices(quorvel::g_userData).hudCounter = 2;
    press(hud, 2);
    frame();
    // A recorded entry is the window's name followed by the arguments it was opened with, here 5.
    EXPECT_EQ(hudtest::openedWindows(), std::vector<std::string>{"UndercityUI 5"});
    EXPECT_EQ(shownPopUp(), nullptr);
    EXPECT_EQ(quorvel::g_userData->sceneFlags().dungeonState, 4);
}

TEST_F(MainUITest, WindowButtonsCloseTheStackAndOpenByName) {
    record(quorvel::MenuOpeners::kRewardCentre);
    MainUI* hud = openHud();
    ASSERT_NE(hud, nullptr);
    press(hud, 0);
    ASSERT_EQ(hudtest::openedWindows(), std::vector<std::string>{"GetRewardMainUI 1 0"});
    // The auto-fight settings are not registered: nothing opens, nothing breaks.
    press(hud, 3);
    // Still the single entry from the first press: an opener that is not registered adds none.
    EXPECT_EQ(hudtest::openedWindows().size(), 1u);
}

TEST_F(MainUITest, HidingForTheMenuHidesButtonsAndTheSecondRow) {
    MainUI* hud = openHud();
    ASSERT_NE(hud, nullptr);
    ASSERT_NE(strip(), nullptr);
    hud->setHudVisible(false);
    for (int i = 0; i < MainUI::kButtonCount; ++i) EXPECT_FALSE(shownButton(hud, i)) << i;
    EXPECT_FALSE(shown("erpaikuang"));
    hud->setHudVisible(true);
    // Showing the HUD again must not simply show each button. Button 4 stays hidden because off
    // hook it was hidden before.
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(shownButton(hud, i)) << i;
    EXPECT_FALSE(shownButton(hud, 4));
    EXPECT_TRUE(shown("erpaikuang"));
}

TEST_F(MainUITest, TheHudIsThePlayersTargetListenerUntilItGoes) {
    MainUI* hud = openHud();
    ASSERT_NE(hud, nullptr);
    quorvel::User* own = player();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->getTargetListener(), hud);
    // Both listener calls must cope with no target: a null one selected, and a clearing with
    // nothing selected.
    hud->onTargetSelected(nullptr);
    hud->onTargetCleared();
    // The player outlives the HUD here: it must not keep naming it.
    own->retain();
    game->getGameMenu()->removeChild(hud, true);
    EXPECT_EQ(MainUI::getInstance(), nullptr);
    // The HUD has to take itself off the player as it goes, or the player would hold a dangling
    // pointer.
    EXPECT_EQ(own->getTargetListener(), nullptr);
    own->release();
}

TEST_F(MainUITest, TheFunctionMenuOffersItsOptionsBySceneKind) {
    record(quorvel::MenuOpeners::kFunctionMenu);
    struct Case {
        uint8_t kind;
        const char* opened;
    } cases[] = {{19, "FunctionMenu 4 13"}, {1, "FunctionMenu 4 20 21 13"}};
    for (const Case& c : cases) {
        // Recorded names pile up across cases, and the comparison is with a list of exactly one.
        hudtest::openedWindows().clear();
        quorvel::UserDataSeed::scene(quorvel::g_userData).sceneKind = c.kind;
        MainUI* hud = openHud();
        ASSERT_NE(hud, nullptr);
        press(hud, 2);
        // The numbers after the name are the arguments: scene kind 19 gives 4 and 13, while kind 1
        // has 20 and 21 between them.
        EXPECT_EQ(hudtest::openedWindows(), std::vector<std::string>{c.opened}) << int(c.kind);
        closeGame();
    }
    // A queued activity refuses it in red.
    quorvel::UserDataSeed::scene(quorvel::g_userData).sceneKind = 1;
    MainUI* hud = openHud();
    ASSERT_NE(hud, nullptr);
    // Set after the HUD is open and still obeyed, so the flag is checked at each press and not
    // kept from the build.
    quorvel::UserDataSeed::sceneFlags(quorvel::g_userData).quizFlag = 1;
    hudtest::openedWindows().clear();
    press(hud, 2);
    frame();
    EXPECT_EQ(noticeText(), "t6/327");
    EXPECT_TRUE(hudtest::openedWindows().empty());
}

// Holds a copy of the last arguments, so the test can read them after the opener has returned.
// Being static, it is emptied before use.
quorvel::MenuArgs& askedMenu() {
    static quorvel::MenuArgs args;
    return args;
}

// Keeps the arguments, then lets the recording opener build the window, so the menu stack gets a
// real entry to check.
quorvel::MenuController* askingOpener(const quorvel::MenuArgs& args) {
    askedMenu() = args;
    return hudtest::recordingOpener<0>(args);
}

TEST_F(MainUITest, TheFunctionMenuHangsBelowItsButtonAndReportsToTheHud) {
    record(quorvel::MenuOpeners::kFunctionMenu);  // taken away again at the end
    // Added after record, so that this opener is the one the press reaches.
    quorvel::MenuOpeners::add(quorvel::MenuOpeners::kFunctionMenu, &askingOpener);
    askedMenu() = {};
    quorvel::UserDataSeed::scene(quorvel::g_userData).sceneKind = 19;
    MainUI* hud = openHud();
    ASSERT_NE(hud, nullptr);
    press(hud, 2);
    const quorvel::MenuArgs& asked = askedMenu();
    // An assertion, because the texts at 2, 3 and 5 are read below.
    ASSERT_EQ(asked.texts.size(), 6u);
    EXPECT_EQ(asked.text(5), "1") << "the point is the frame's top middle";
    ui::ImageButton* b = hud->getFunctionButton(2);
    const sg2d::SGSize size = b->getContentSize();
    // The point wanted is half a width to the right of the button's position and one height below
    // it. It is computed in the HUD's space, then turned into world coordinates.
    const sg2d::SGPoint want =
        hud->convertToWorldSpace(sg2d::SGPoint(b->getPositionX() + size.width * 0.5f, b->getPositionY() - size.height));
    // The arguments travel as text, with the coordinates cut to whole numbers, so the expected
    // value is cut the same way.
    EXPECT_EQ(asked.text(2), std::to_string(int(want.x)));
    EXPECT_EQ(asked.text(3), std::to_string(int(want.y)));
    EXPECT_LT(want.y, b->convertToWorldSpace(sg2d::SGPoint()).y) << "below the button, not over the hero panel";
    // The HUD hears the menu's own actions, and the menu closes as window
    // type 2.
    EXPECT_EQ(asked.listener, hud);
    EXPECT_EQ(asked.menuType, 2);
    quorvel::MenuController* menu = game->getGameMenu()->getMenuManage()->getCurrentMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getMenuType(), 2) << "the opener's window takes the type the HUD asked";
    closeGame();
}

TEST_F(MainUITest, AClosedModalSurfaceShowsTheMapAgain) {
    ASSERT_NE(openHud(), nullptr);
    // The strip's layout merely supplies a surface to hand over; nothing of the strip itself is
    // tested.
    ui::UESurfaceNode* surface = ui::UEEditDecode::shared()->loadSurface(quorvel::MailRepair::kLayout);
    ASSERT_NE(surface, nullptr);
    // The surface is never added to a parent here, so this reference keeps it alive until the
    // release at the end.
    surface->retain();
    // Hides the map by hand, the state in which a closing modal surface would find it.
    world()->setVisible(false);
    game->getGameMenu()->onSurfaceRemoved(surface);
    EXPECT_FALSE(world()->isVisible()) << "a plain surface leaves the map as it is";
    // The same surface is reported twice with just this flag changed, so the flag alone decides
    // whether the map returns.
    surface->setModalBackground(true);
    game->getGameMenu()->onSurfaceRemoved(surface);
    EXPECT_TRUE(world()->isVisible());
    surface->release();
}

}  // namespace
