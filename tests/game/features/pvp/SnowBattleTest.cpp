// The snow battle on its map: the HUD panel (scores, time left, start
// countdown, flagged messages dropped), the skill choice and the choice it
// sends however it goes, the result window, and the snowball pad in place
// of the plain one. Layouts are written here; replies arrive as the pump
// delivers them and requests are read back from the stand-in.
#include <gtest/gtest.h>

#include <ctime>
#include <functional>
#include <string>

#include "engine/labels/SGLabelAtlas.h"
#include "engine/platform/native_font/SGLabelNativeFont.h"
#include "game/core/SkillFast.h"
#include "game/features/items/ItemDetail.h"
#include "game/features/pvp/SBRightPad.h"
#include "game/features/pvp/SBSKillsChangUI.h"
#include "game/features/pvp/SBSkillButton.h"
#include "game/features/pvp/SnowBattleInfoUI.h"
#include "game/features/pvp/SnowBattleResultUI.h"
#include "game/net/MessageTypes.h"
#include "game/net/SnowBattleMessages.h"
#include "engine/labels/SGLabelTTF.h"
#include "game/ui/CDCartoon.h"
#include "game/ui/GameMessCountdown.h"
#include "game/ui/hud/Post.h"
#include "game/ui/MenuManage.h"
#include "game/ui/SimpleAnimat.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"
#include "game/ui/hud/MainUI.h"
#include "game/world/Monster.h"
#include "tests/game/features/items/ItemsTestSupport.h"
#include "tests/game/features/pvp/PvpTestSupport.h"
#include "tests/game/ui/hud/HudControlsTestSupport.h"
#include "tests/support/game/UserDataSeed.h"

namespace {

using itemstest::Body;
using itemstest::box;
using pvptest::childOf;
using quorvel::SnowBattleInfoUI;

// The server gives some moments as seconds counted from this login start. With the clock frozen at
// kNow, a moment of 225 is 225 - 100 = 125 s ahead and one of 40 is 60 s past.
constexpr std::time_t kLoginStart = 1000;
constexpr std::time_t kNow = 1100;  // 100 s after the login clock started
// Has the plain function signature setClock() takes and never advances, so time left on the panel
// shrinks only by what a test passes to tick() or by the frames it runs.
std::time_t fixedNow() { return kNow; }

// Starts empty and white, so a text or a green, red or yellow colour read back later must have
// been set by the window under test.
std::string lbl(const std::string& name, int x, int y) {
    return box("UELabel", name, x, y, 160, 20, "", "", "text=\"\" textColor=\"ffffffff\" textFontSize=\"14\"");
}

// Rewrites only the first visible="true" in the element, so it expects box() to have written that
// attribute. Without it find() gives npos and replace() throws std::out_of_range instead of
// leaving the element shown.
std::string hidden(std::string element) {
    const std::string on = "visible=\"true\"";
    element.replace(element.find(on), on.size(), "visible=\"false\"");
    return element;
}

// The names are the ones the tests look up. "daojishi" is 60 wide, which is why the start
// countdown centred in it is expected at x 30.
std::string panelLayout() {
    return widgettest::layout("ui_zhanchang_xinxi", 960, 640,
                              box("UECanvas", "totalcontainers", 0, 0, 960, 640, "",
                                  lbl("text0", 400, 60) + lbl("text1", 400, 84) + lbl("text2", 400, 108) +
                                      box("UECanvas", "daojishi", 440, 200, 60, 60)));
}

std::string choiceLayout() {
    return widgettest::layout("ui_xueqiu1", 960, 640,
                              box("UEButton", "b1", 300, 300, 80, 30) + box("UEButton", "b2", 400, 300, 80, 30) +
                                  box("UEButton", "b3", 500, 300, 80, 30) +
                                  box("UEButton", "close", 600, 200, 40, 30) +
                                  box("UECanvas", "djs", 440, 220, 60, 60));
}

// The three "zhankuang" images share one spot, so the window must show one at most. Reward parts
// are named by place and part: "2" + "1" is the frame of place 2, "22" its item and "23" its text.
std::string resultLayout() {
    std::string rows;
    // Labels 1 to 5 are the names on the left and 6 to 10 the scores on the right, so fighter i
    // owns labels i and i + 5. Fighter 3 has "3" and "8", both at y = 100 + 24 * 2 = 148.
    for (int i = 1; i <= 10; ++i) rows += lbl(std::to_string(i), i <= 5 ? 300 : 500, 100 + 24 * ((i - 1) % 5));
    std::string rewards;
    for (int n = 1; n <= 3; ++n) {
        const std::string k = std::to_string(n);
        // The layout hides the reward places until the window shows them.
        rewards += hidden(box("UECanvas", k + "1", 200 * n, 300, 150, 80, "ff203040")) +
                   hidden(box("UECanvas", k + "2", 200 * n + 10, 310, 56, 56)) + lbl(k + "3", 200 * n + 70, 330);
    }
    return widgettest::layout("ui_xueqiu2", 960, 640,
                              box("UEImageBox", "zhankuang", 400, 20, 160, 40) +
                                  box("UEImageBox", "zhankuang1", 400, 20, 160, 40) +
                                  box("UEImageBox", "zhankuang2", 400, 20, 160, 40) + rows + rewards +
                                  box("UEButton", "b4", 420, 420, 100, 30) +
                                  box("UEButton", "close", 800, 20, 40, 30));
}

// Gives the two team lines a template whose {0%d} takes the score, so a score of 3 reads "A 3".
// All other ids go to the shared items lookup.
std::string texts(int table, int id) {
    if (table == 0 && id == SnowBattleInfoUI::kTeamAText) return "A {0%d}";
    if (table == 0 && id == SnowBattleInfoUI::kTeamBText) return "B {0%d}";
    return itemstest::texts(table, id);
}

// One fighter as resultBody() writes it, in this field order: name, score, then the MVP byte,
// where 1 marks the fighter.
struct Fighter {
    std::string name;
    uint32_t score;
    uint8_t mvp;
};
// One reward of the result message. The count decides the shown line: above 1 it adds " x" and the
// number, at 1 the name stands alone.
struct Reward {
    uint32_t item;
    uint32_t count;
    std::string name;
};

// Builds a result message with both lists prefixed by their sizes. The sizes come from the
// vectors, so they cannot disagree with the entries, and an empty list is just a zero.
Body resultBody(uint8_t result, const std::vector<Fighter>& fighters, const std::vector<Reward>& rewards) {
    Body b;
    b.u32(5).u8(result).u32(uint32_t(fighters.size()));
    for (const Fighter& f : fighters) b.str(f.name).u32(f.score).u8(f.mvp);
    b.u32(uint32_t(rewards.size()));
    // The count is the fourth number of an entry, after two constants. "Charm x2" in a later test
    // differs from both constants, so it shows that the window reads the right number.
    for (const Reward& r : rewards) b.u32(r.item).u32(12).u32(3).u32(r.count).str(r.name);
    return b;
}

// Packs red into the high byte, so (255, 255, 0) gives 0xFFFF00. A missing label gives 0xDEAD,
// which equals none of the colours expected here, so the comparison fails instead of crashing.
uint32_t rgbOf(ui::UEPLabel* l) {
    if (l == nullptr || l->getLabel() == nullptr) return 0xDEAD;
    const sg2d::sgColor3B& c = l->getLabel()->getColor();
    return uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | uint32_t(c.b);
}

// Clock, scores, text lookup and scene kind are global to the process, not part of the fixture.
// SetUp() therefore puts them into a known state and TearDown() undoes the clock, scores and scene
// kind, so that the order of the tests does not matter.
class SnowBattleTest : public itemstest::ItemsTest {
protected:
    // The base runs first, then the layouts are packed and mounted and the pictures are written
    // under its roots. All of this has to be in place before enterSnowMap() builds the HUD that
    // uses them.
    void SetUp() override {
        itemstest::ItemsTest::SetUp();
        qvtest::TestPackWriter w;
        w.add("/ui_edit/zhanchang/ui_zhanchang_xinxi.gui.xml", panelLayout());
        w.add("/ui_edit/huodong/ui_xueqiu1.gui.xml", choiceLayout());
        w.add("/ui_edit/huodong/ui_xueqiu2.gui.xml", resultLayout());
        w.add("/ui_edit/kuang/ui_kuaijieshezhi.gui.xml", hudtest::padLayout());
        hudtest::addEffect(w, "uieffect/mvp/output/mvp.xml", "mvp");
        const std::string pack = layouts.roots->tmp().file("snow.pak");
        // The && keeps an unwritten pack from being mounted, and 1 is the result expected from
        // mount(). A fatal failure here ends SetUp(), and gtest then skips the test body.
        ASSERT_TRUE(w.writeTo(pack) && qv::FileSystemReader::getInstance()->mount(pack.c_str()) == 1);
        qvtest::QVTestRoots& r = *layouts.roots;
        ASSERT_TRUE(hudtest::writeControlPictures(r));
        // ASSERT_TRUE inside a lambda returns from the lambda only, so after a failed write the
        // remaining pictures are still tried. The failure is fatal all the same and keeps the test
        // body from running.
        auto put = [&r](const std::string& path, const std::string& bytes) {
            ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(r.res(path), bytes)) << path;
        };
        put("fonts/countdown.png", itemstest::solid(60, 60, 40, 80, 160));
        put("fonts/cdnum.png", itemstest::digits(10, 22, 28));
        put("ui_edit/res/big_picture/bui/sbbcd.png", itemstest::solid(80, 80, 0, 0, 0, 150));
        put("ui_edit/res/big_picture/bui/sbbclick.png", itemstest::solid(80, 80, 255, 255, 255, 90));
        put("ui_edit/res/big_picture/bui/sbbtop.png", itemstest::solid(30, 30, 250, 250, 250));
        quorvel::UITextLookup::set(&texts);
        SnowBattleInfoUI::setClock(&fixedNow);
        // Scores are static and outlive the panel that showed them. Without this reset a test
        // expecting "A 0" on entry could read the scores of the one before.
        SnowBattleInfoUI::resetScores();
        quorvel::UserDataSeed::session(quorvel::g_userData).enterTime = int32_t(kLoginStart);
    }
    // Passing nullptr takes fixedNow out of use, and the scene kind goes back to 0 so that a later
    // test does not start on the snow map by accident.
    void TearDown() override {
        SnowBattleInfoUI::setClock(nullptr);
        SnowBattleInfoUI::resetScores();
        quorvel::UserDataSeed::scene(quorvel::g_userData).sceneKind = 0;
        itemstest::ItemsTest::TearDown();
    }

    // The game scene on the snow battle map, its panel found on the HUD.
    SnowBattleInfoUI* enterSnowMap() {
        // The kind must be set before enter(), because the panel and the right pad are chosen
        // while the HUD is built. Changing it afterwards needs the game closed and opened again,
        // as the pad test does.
        quorvel::UserDataSeed::scene(quorvel::g_userData).sceneKind = quorvel::hud::kSnowBattleKind;
        if (!enter()) return nullptr;
        frame();
        // Drops the requests made while entering, so that later counts hold only what the test
        // itself caused.
        forget();
        return childOf<SnowBattleInfoUI>(game->getGameMenu());
    }
    std::string label(SnowBattleInfoUI* p, const char* name) {
        ui::UEPLabel* l = p->getSurface()->findLabel(name);
        return l != nullptr ? l->getText() : "<none>";
    }
    // Gives the top window if it is a T. The cast gives null both for an empty stack and for
    // another window on top, so a null result does not prove that no T is open further down.
    template <class T>
    T* top() {
        return dynamic_cast<T*>(hudStack()->getCurrentMenu());
    }
    // The 0x7008 bodies the client sent, once `n` are in.
    std::vector<std::string> choicesSent(size_t n) {
        std::vector<std::string> out;
        // Bodies are compared as hex text with two digits a byte, so a choice of 2 reads "02".
        for (const worldtest::Sent& s : sentOf(quorvel::msg::snow::kChosenSkill, n)) out.push_back(s.body);
        return out;
    }
};

// Checks the formatter on its own first, then the panel that feeds it from the end message and
// from tick().
TEST_F(SnowBattleTest, TheTimeLeftReadsMinutesModuloAnHourAndNothingBelowZero) {
    struct Case {
        float seconds;
        // Fractions are cut, not rounded: 125.7 is 125 whole seconds, so "02:05". At 3600 the
        // minutes are 60, and 60 % 60 gives "00:00".
        const char* shown;
    } cases[] = {{125.7f, "02:05"}, {3599, "59:59"}, {3600, "00:00"}, {0, "00:00"}, {-4, "00:00"}, {59.9f, "00:59"}};
    for (const Case& c : cases) EXPECT_EQ(SnowBattleInfoUI::formatTimeLeft(c.seconds), c.shown) << c.seconds;

    SnowBattleInfoUI* panel = enterSnowMap();
    ASSERT_NE(panel, nullptr) << "the HUD adds the snow panel on kind 16";
    EXPECT_EQ(label(panel, "text2"), "00:00") << "the first tick, right after init";
    EXPECT_EQ(rgbOf(panel->getSurface()->findLabel("text2")), 0xFFFF00u);

    // The end moment: 225 login seconds is 125 s ahead of now (100 s in).
    deliver(quorvel::msg::snow::kEnd, Body().u32(225));
    EXPECT_FLOAT_EQ(panel->getCountdown(), 125);
    // A tick of 0 redraws the label without using up any time, so the full 125 s is what shows.
    panel->tick(0);
    EXPECT_EQ(label(panel, "text2"), "02:05");
    // Half a second leaves 124.5, which is cut to 124, so the label already reads "02:04".
    panel->tick(0.5f);
    EXPECT_EQ(label(panel, "text2"), "02:04");
    // An end already past.
    deliver(quorvel::msg::snow::kEnd, Body().u32(40));
    // The end was 60 s ago, yet the panel holds 0 and not -60.
    EXPECT_FLOAT_EQ(panel->getCountdown(), 0);
    panel->tick(0);
    EXPECT_EQ(label(panel, "text2"), "00:00");
}

// Valid scores go in first, so that a flagged message wrongly taken as scores would show as a
// change from 3 to 9. The last argument of deliver() is the flag.
TEST_F(SnowBattleTest, ScoresInTheirColoursSurviveANewPanelAndFlaggedMessagesAreDropped) {
    SnowBattleInfoUI* panel = enterSnowMap();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(label(panel, "text0"), "A 0");
    deliver(quorvel::msg::snow::kScores, Body().u32(3).u32(7));
    EXPECT_EQ(label(panel, "text0"), "A 3");
    EXPECT_EQ(label(panel, "text1"), "B 7");
    EXPECT_EQ(rgbOf(panel->getSurface()->findLabel("text0")), 0x00FF00u);
    EXPECT_EQ(rgbOf(panel->getSurface()->findLabel("text1")), 0xFF0000u);

    // A flagged message is the server's text, not scores.
    deliver(quorvel::msg::snow::kScores, Body().u32(9).u32(9), 1);
    EXPECT_EQ(label(panel, "text0"), "A 3");
    EXPECT_EQ(SnowBattleInfoUI::getTeamBScore(), 7);
    deliver(quorvel::msg::snow::kSkillChoice, Body().u32(10), 1);
    EXPECT_EQ(top<quorvel::SBSKillsChangUI>(), nullptr) << "no skill choice from a flagged message";

    // A panel made later (a rebuilt HUD) shows the last scores at once.
    SnowBattleInfoUI* again = SnowBattleInfoUI::create();
    // The second panel gets no message and no tick and is never added to the HUD. Its texts can
    // therefore only come from create() reading the static scores.
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(label(again, "text0"), "A 3");
    EXPECT_EQ(label(again, "text1"), "B 7");
}

// Start moments are measured against the login clock, whereas the countdown message carries a
// plain length in seconds. The test covers both.
TEST_F(SnowBattleTest, TheStartCountsDownInItsCanvasAndAnnouncementsGoToTheBar) {
    SnowBattleInfoUI* panel = enterSnowMap();
    ASSERT_NE(panel, nullptr);
    // A start already past has nothing to count down.
    deliver(quorvel::msg::snow::kStart, Body().u32(100));
    // A start of 100 equals the present moment, so zero seconds left already counts as nothing to
    // show.
    EXPECT_EQ(childOf<quorvel::CDCartoon>(panel->getSurface()->findComponent("daojishi")), nullptr);
    deliver(quorvel::msg::snow::kStart, Body().u32(105));
    auto* cartoon = childOf<quorvel::CDCartoon>(panel->getSurface()->findComponent("daojishi"));
    ASSERT_NE(cartoon, nullptr) << "the countdown in \"daojishi\"";
    // The start lies at 105 and the clock at 100, which leaves 5.
    EXPECT_EQ(cartoon->getDigits(), "5");
    EXPECT_FLOAT_EQ(cartoon->getAnchorPoint().x, 0.5f);
    // Half of the 60 wide canvas. With the anchor at 0.5 this centres the digits.
    EXPECT_FLOAT_EQ(cartoon->getPositionX(), 30);

    // An empty announcement is skipped; a countdown message goes to the
    // scene's line without a title.
    deliver(quorvel::msg::snow::kAnnouncement, Body().str(""));
    EXPECT_EQ(childOf<quorvel::Post>(game->getGameMenu()), nullptr);
    deliver(quorvel::msg::snow::kAnnouncement, Body().str("Snow!"));
    EXPECT_NE(childOf<quorvel::Post>(game->getGameMenu()), nullptr);
    deliver(quorvel::msg::snow::kCountdown, Body().u32(20).str("Go<br/>now"));
    // This line hangs on the root layer, while the announcement bar above is found under the game
    // menu, so the two have to be looked up in different places.
    auto* line = childOf<quorvel::GameMessCountdown>(game->getRootLayer());
    ASSERT_NE(line, nullptr);
    // The 20 is a duration. Read as a moment since login it would be 80 s in the past and nothing
    // would be left to count.
    EXPECT_FLOAT_EQ(line->getTimeLeft(), 20);
    // No title label and an empty one both count as having no title. The null test comes first so
    // that getString() is not called on a missing label.
    EXPECT_TRUE(line->getTitleLabel() == nullptr || std::string(line->getTitleLabel()->getString()).empty());
}

// Each row opens a fresh window through the server message, ends it in one way and expects exactly
// one choice. Button b1, the close button, the timeout and a swept stack all send 0; b2 sends 1
// and b3 sends 2.
TEST_F(SnowBattleTest, TheSkillChoiceSendsOnceHoweverItGoes) {
    struct Case {
        const char* what;
        std::function<void(quorvel::SBSKillsChangUI*)> act;
        const char* sent;
    };
    // The first row runs 11 s because the message gives the window 10, so the countdown ends
    // without a click. The last one takes the window away without telling it anything directly.
    const Case cases[] = {
        {"its countdown ends", [this](quorvel::SBSKillsChangUI*) { runSeconds(11, 0.25); }, "00"},
        {"b3", [](quorvel::SBSKillsChangUI* w) { w->onComponentClicked("b3", nullptr); }, "02"},
        {"b2", [](quorvel::SBSKillsChangUI* w) { w->onComponentClicked("b2", nullptr); }, "01"},
        {"close", [](quorvel::SBSKillsChangUI* w) { w->onComponentClicked("close", nullptr); }, "00"},
        {"swept with the stack", [this](quorvel::SBSKillsChangUI*) { hudStack()->closeMenu(); }, "00"},
    };
    ASSERT_NE(enterSnowMap(), nullptr);
    for (const Case& c : cases) {
        forget();
        deliver(quorvel::msg::snow::kSkillChoice, Body().u32(10));
        quorvel::SBSKillsChangUI* w = top<quorvel::SBSKillsChangUI>();
        ASSERT_NE(w, nullptr) << c.what;
        // A click on an unknown name must neither send nor close. If it sent a choice, the
        // single-element comparison below would fail.
        w->onComponentClicked("elsewhere", nullptr);
        c.act(w);
        // The window may be gone after act(), so w is not used again and the stack is asked
        // instead. The two frames let the closing finish and give a repeated send the chance to
        // show up.
        frame();
        frame();
        EXPECT_EQ(top<quorvel::SBSKillsChangUI>(), nullptr) << c.what;
        EXPECT_EQ(choicesSent(1), std::vector<std::string>{c.sent}) << c.what;
    }

    // Two calls, two windows, two choices.
    forget();
    deliver(quorvel::msg::snow::kSkillChoice, Body().u32(10));
    deliver(quorvel::msg::snow::kSkillChoice, Body().u32(10));
    // This reaches the second window, which lies on top, so its "02" is sent before the "00" of
    // the first.
    top<quorvel::SBSKillsChangUI>()->onComponentClicked("b3", nullptr);
    // The closed window needs a frame to leave the stack. Without it the next top() could return
    // the same window again.
    frame();
    ASSERT_NE(top<quorvel::SBSKillsChangUI>(), nullptr) << "the first window is still open";
    top<quorvel::SBSKillsChangUI>()->onComponentClicked("b1", nullptr);
    frame();
    EXPECT_EQ(choicesSent(2), (std::vector<std::string>{"02", "00"}));
}

// Goes through the outcome pictures with empty lists first, then through the fighters and rewards,
// whose places depend on how many rewards there are.
TEST_F(SnowBattleTest, TheResultShowsItsOutcomeFightersAndRewards) {
    struct Case {
        uint8_t result;
        // Results 0 and 1 map to "zhankuang1" and "zhankuang", not in the order of the names. An
        // unknown result such as 5 shows none, which the empty string expresses since it equals no
        // component name.
        const char* shown;
    } outcomes[] = {{0, "zhankuang1"}, {1, "zhankuang"}, {2, "zhankuang2"}, {5, ""}};
    ASSERT_NE(enterSnowMap(), nullptr);
    for (const Case& c : outcomes) {
        deliver(quorvel::msg::snow::kResult, resultBody(c.result, {}, {}));
        auto* w = top<quorvel::SnowBattleResultUI>();
        ASSERT_NE(w, nullptr) << int(c.result);
        for (const char* name : {"zhankuang", "zhankuang1", "zhankuang2"}) {
            // All three pictures are checked for every result, so one left visible beside the
            // right one fails too.
            EXPECT_EQ(w->getSurface()->findComponent(name)->isVisible(), std::string(name) == c.shown)
                << int(c.result) << " " << name;
        }
        hudStack()->closeMenu();
        frame();
    }

    EXPECT_EQ(quorvel::SnowBattleResultUI::rewardLine("Snow Gift", 3), "Snow Gift x3");
    EXPECT_EQ(quorvel::SnowBattleResultUI::rewardLine("Snow Gift", 1), "Snow Gift");

    // Two MVPs: both score labels carry the looping mark behind their text.
    deliver(quorvel::msg::snow::kResult,
            resultBody(0, {{"Wren", 12, 1}, {"Borin", 9, 0}, {"Ysolde", 9, 1}}, {{7101, 3, "Snow Gift"}}));
    auto* w = top<quorvel::SnowBattleResultUI>();
    ASSERT_NE(w, nullptr);
    // The window adds the colon; the message carries only "Wren".
    EXPECT_EQ(w->getSurface()->findLabel("1")->getText(), "Wren:");
    // The third fighter's score, at label 3 + 5.
    EXPECT_EQ(w->getSurface()->findLabel("8")->getText(), "9");
    for (const char* score : {"6", "8"}) {
        auto* mark = childOf<ui::SimpleAnimat>(w->getSurface()->findLabel(score));
        ASSERT_NE(mark, nullptr) << score;
        EXPECT_TRUE(mark->isPlaying());
        EXPECT_EQ(mark->getZOrder(), -1);
    }
    // Borin is the second fighter and has an MVP byte of 0, so the score at label 2 + 5 carries no
    // mark.
    EXPECT_EQ(childOf<ui::SimpleAnimat>(w->getSurface()->findLabel("7")), nullptr);
    // One reward: the middle place, its tag the item.
    EXPECT_TRUE(w->getSurface()->findComponent("31")->isVisible());
    EXPECT_FALSE(w->getSurface()->findComponent("11")->isVisible());
    EXPECT_EQ(w->getSurface()->findComponent("32")->getTag(), 7101);
    EXPECT_EQ(w->getSurface()->findLabel("33")->getText(), "Snow Gift x3");
    // A tap opens the item's details.
    w->onComponentClicked("32", w->getSurface()->findComponent("32"));
    EXPECT_NE(top<quorvel::ItemDetail>(), nullptr);
    hudStack()->closeMenu();
    frame();

    // Three rewards: no reward place shows.
    deliver(quorvel::msg::snow::kResult, resultBody(1, {}, {{1, 1, "a"}, {2, 1, "b"}, {3, 1, "c"}}));
    w = top<quorvel::SnowBattleResultUI>();
    ASSERT_NE(w, nullptr);
    // Frames and items are both checked, since the layout hides them separately and each would
    // have to be shown on its own.
    for (const char* frameName : {"11", "21", "31", "12", "22", "32"}) {
        EXPECT_FALSE(w->getSurface()->findComponent(frameName)->isVisible()) << frameName;
    }
}

// The panel is given scores and a running clock before the result arrives, so that every zero
// checked afterwards is a real change.
TEST_F(SnowBattleTest, LeavingTheResultSendsOnceAndClearsTheScores) {
    SnowBattleInfoUI* panel = enterSnowMap();
    ASSERT_NE(panel, nullptr);
    deliver(quorvel::msg::snow::kScores, Body().u32(3).u32(7));
    deliver(quorvel::msg::snow::kEnd, Body().u32(700));
    deliver(quorvel::msg::snow::kResult, resultBody(0, {}, {{7101, 1, "Gift"}, {7102, 2, "Charm"}}));
    // The end at 700 had left 700 - 100 = 600 s, so this 0 can only come from the result.
    EXPECT_FLOAT_EQ(panel->getCountdown(), 0) << "the result ends the clock";
    auto* w = top<quorvel::SnowBattleResultUI>();
    ASSERT_NE(w, nullptr);
    // With two rewards, places 1 and 2 are used in message order. The gift's count of 1 adds
    // nothing to its name.
    EXPECT_EQ(w->getSurface()->findLabel("13")->getText(), "Gift");
    EXPECT_EQ(w->getSurface()->findLabel("23")->getText(), "Charm x2");
    EXPECT_TRUE(w->getSurface()->findComponent("22")->isVisible());
    forget();
    w->onComponentClicked("b4", nullptr);
    // The second click arrives before any frame has run, while the window still exists to take it.
    // It must not send a second leave request.
    w->onComponentClicked("b4", nullptr);
    frame();
    frame();
    EXPECT_EQ(top<quorvel::SnowBattleResultUI>(), nullptr);
    EXPECT_EQ(sentOf(quorvel::msg::snow::kLeave, 1).size(), 1u);
    EXPECT_EQ(SnowBattleInfoUI::getTeamAScore(), 0);
    // The test asks for the redraw itself, so the two checks below prove that the stored scores
    // are cleared, not that the panel redraws on its own.
    panel->drawScores();
    EXPECT_EQ(label(panel, "text0"), "A 0");
    EXPECT_EQ(label(panel, "text1"), "B 0");
}

// The pad type is decided when the HUD is built, so the test builds the game twice, once for each
// kind of map.
TEST_F(SnowBattleTest, TheSnowMapHasTheSnowballPadAndOtherMapsThePlainOne) {
    ASSERT_NE(enterSnowMap(), nullptr);
    quorvel::RightPad* pad = quorvel::MainUI::getInstance()->getRightPad();
    auto* snow = dynamic_cast<quorvel::SBRightPad*>(pad);
    ASSERT_NE(snow, nullptr);
    // The ordinary skill slots stay in place on the snow map; only the main button gives way to
    // the snowball.
    for (int i = 0; i < quorvel::RightPad::kSlotCount; ++i) EXPECT_NE(pad->getSlotButton(i), nullptr) << i;
    EXPECT_EQ(pad->getMainButton(), nullptr) << "no attack button";
    quorvel::SBSkillButton* ball = snow->getSnowball();
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->getTag(), 4118);
    EXPECT_EQ(ball->getSlot(), 23);
    EXPECT_EQ(pad->getChildByTag(quorvel::RightPad::kFirstZoneTag + 5), nullptr) << "no hidden guide areas";
    // The snowball takes the horizontal position of the main button, which the pad still reports
    // although it has no such button.
    EXPECT_FLOAT_EQ(ball->getPositionX(), pad->getMainButtonPosition().x);

    // A target change leaves the snowball's pictures as they are.
    const uint32_t parts = ball->getContentNode()->getChildrenCount();
    quorvel::Monster* m = quorvel::Monster::create();
    pad->setTarget(m, true);
    // The number of children stands for the pictures: a target icon added to the button would
    // raise it.
    EXPECT_EQ(ball->getContentNode()->getChildrenCount(), parts);
    EXPECT_EQ(pad->getTargetIcon(), nullptr);
    EXPECT_EQ(pad->getTargetPicture(), "");

    // The old HUD goes away with the game, and pad and the snowball with it. The pad is therefore
    // fetched again before it is used.
    closeGame();
    quorvel::UserDataSeed::scene(quorvel::g_userData).sceneKind = 0;
    ASSERT_NE(openGame(), nullptr);
    pad = quorvel::MainUI::getInstance()->getRightPad();
    EXPECT_EQ(dynamic_cast<quorvel::SBRightPad*>(pad), nullptr);
    EXPECT_NE(pad->getMainButton(), nullptr);
}

// Sends a row of counts for the snowball's slot and samples the scale of the badge in mid-pulse
// and after it.
TEST_F(SnowBattleTest, TheSnowballCountPulsesOnlyWhenItGrows) {
    ASSERT_NE(enterSnowMap(), nullptr);
    auto* pad = dynamic_cast<quorvel::SBRightPad*>(quorvel::MainUI::getInstance()->getRightPad());
    ASSERT_NE(pad, nullptr);
    world()->getUser()->setQuickSlot(new quorvel::SkillFast(), quorvel::SBSkillButton::kSlot);
    // The message names slot 23, the one the snowball reports. The ASSERT leaves only the lambda,
    // so the loop below goes on after a failed dispatch.
    auto slotState = [this](uint32_t count) {
        ASSERT_TRUE(dispatch(quorvel::msg::kQuickSlotState, Body().u8(23).u8(1).u32(count)));
    };
    // The first 5 pulses because no count came before it, and 6 because it is larger. The drop
    // back to 5 and the repeated 5 must leave the scale at 1.
    struct Step {
        uint32_t count;
        bool pulses;
    } steps[] = {{5, true}, {6, true}, {5, false}, {5, false}};
    for (const Step& s : steps) {
        slotState(s.count);
        sg2d::SGLabelAtlas* badge = pad->getSnowball()->getCountBadge();
        ASSERT_NE(badge, nullptr) << s.count;
        EXPECT_STREQ(badge->getString(), std::to_string(s.count).c_str());
        // A frame of 0 lets a new pulse begin without using time, so the sample after 0.4 s meets
        // it at double size. Another 0.25 s must bring it back to 1, or the next step would
        // mistake the remainder for its own pulse.
        frame(0);
        frame(0.4f);
        EXPECT_NEAR(badge->getScaleX(), s.pulses ? 2 : 1, 0.01) << s.count;
        frame(0.25f);
        EXPECT_NEAR(badge->getScaleX(), 1, 0.01) << s.count;
    }
}

}  // namespace
