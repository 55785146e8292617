// The dungeon settings window: hidden until its settings arrive, closed by
// a refusal; the mode remembered per dungeon until the login scene; the
// closed challenge mode; the goals and rewards each mode shows; the start
// buttons handing the mode's value to the dungeon window.
#include "tests/game/features/dungeons/goals/GoalsTestSupport.h"

#include "game/core/DungeonModes.h"
#include "game/core/MainController.h"
#include "engine/layers_scenes/SGScene.h"
#include "game/features/dungeons/UnderCitySetting.h"
#include "game/ui/MenuManage.h"
#include "game/ui/Action.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/TextShow.h"
#include "game/ui/UEPLabel.h"
#include "game/features/dungeons/UndercityChoice.h"

namespace {

using goalstest::Body;
using goalstest::Reward;
using goalstest::SettingGoal;
using quorvel::UnderCitySetting;

// Checks the settings window by itself and then together with the dungeon window that opens it.
// Opening asks with 0x4370 and the id, 0x4371 brings a value with the goals of both modes, and a
// start ends in 0xd030 sent through the dungeon window. The chosen mode lives in DungeonModes,
// outside the window, so the tests close and reopen windows to see what survives. Most tests start
// with openWith(), which opens the window and delivers its settings in one step. The id 21 is
// 0x15, which appears as 15000000 in a request body, low byte first.
constexpr uint32_t kDungeon = 21;

class UnderCitySettingTest : public goalstest::GoalsTest {
protected:
    void SetUp() override {
        goalstest::GoalsTest::SetUp();
        ASSERT_TRUE(enter());
        connect("{\"replies\": {}}");
    }
    // The window is hidden when this returns, since no settings have been delivered yet. Recorded
    // requests are cleared first, so the 0x4370 of this opening stands alone in the record.
    UnderCitySetting* open(uint32_t id = kDungeon, bool confirm = false) {
        forget();
        UnderCitySetting* w = UnderCitySetting::create(id, confirm);
        if (w != nullptr) hudStack()->addMenu(w, 0);
        return w;
    }
    // The value decides whether the challenge mode can be chosen: the tests pass 7 for an open one
    // and 0 for a closed one. The normal goals come before the challenge goals, in the order of
    // the body.
    UnderCitySetting* openWith(uint32_t value, const std::vector<SettingGoal>& normal,
                               const std::vector<SettingGoal>& challenge, uint32_t id = kDungeon) {
        UnderCitySetting* w = open(id);
        if (w != nullptr) deliver(0x4371, goalstest::settingBody(value, normal, challenge));
        return w;
    }
    // Goals are numbered from 1 in picture and description, and just the first is completed.
    // goals(3) gives Goal 1 reached and Goals 2 and 3 open, so a test can tell by text and by mark
    // which goal is drawn.
    static std::vector<SettingGoal> goals(int n, int rewardsEach = 1) {
        std::vector<SettingGoal> out;
        for (int i = 0; i < n; ++i) {
            SettingGoal g;
            g.picture = uint32_t(i + 1);
            g.description = "Goal " + std::to_string(i + 1);
            g.completed = i == 0 ? 1 : 0;
            g.rewards = goalstest::rewards(rewardsEach);
            out.push_back(g);
        }
        return out;
    }
    // Runs one frame so that a requested close is carried out, then compares the pointer without
    // following it, as the window may be freed by then.
    bool closing(UnderCitySetting* w) {
        frame();
        return hudStack()->getCurrentMenu() != w;
    }
};

TEST_F(UnderCitySettingTest, StaysHiddenUntilItsSettingsAndARefusalClosesItUnseen) {
    UnderCitySetting* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->isVisible());
    const std::vector<worldtest::Sent> asked = sentOf(0x4370, 1);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].body, "15000000") << "the dungeon id";
    deliver(0x4371, Body().str("Not now"), 1);
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(closing(w));
    // The refusal carried the text Not now, yet no notice appears.
    EXPECT_EQ(noticeText(), "") << "closed silently";

    // A damaged body is a refusal too.
    UnderCitySetting* damaged = open();
    ASSERT_NE(damaged, nullptr);
    // The body stops after nine bytes and is sent without the refusal argument, so it is the
    // failed reading that closes the window.
    deliver(0x4371, Body().u32(7).u8(3).u32(1));
    EXPECT_FALSE(damaged->isVisible());
    EXPECT_TRUE(closing(damaged));
}

TEST_F(UnderCitySettingTest, TheModeIsRememberedPerDungeonUntilTheLoginScene) {
    UnderCitySetting* w = openWith(7, goals(1), goals(2));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->getMode(), 0) << "a dungeon seen for the first time";
    EXPECT_TRUE(checkedIn(w->getSurface(), "button2"));
    EXPECT_FALSE(checkedIn(w->getSurface(), "button3"));
    // The tap both switches the window and stores the mode for dungeon 21; the reopening below
    // reads that stored mode.
    click(w, w->getSurface(), "button3");
    EXPECT_EQ(w->getMode(), 1);
    EXPECT_TRUE(visible(w->getSurface(), "unname4"));
    EXPECT_FALSE(visible(w->getSurface(), "unname41"));
    click(w, w->getSurface(), "close");
    EXPECT_TRUE(closing(w));

    // Reopened (a map change keeps the table): mode 1 again, even though the
    // value is now 0; another dungeon opens in mode 0.
    UnderCitySetting* again = openWith(0, goals(1), goals(2));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->getMode(), 1) << "only a tap on button3 checks the value";
    EXPECT_FALSE(visible(again->getSurface(), "tzms"));
    EXPECT_TRUE(visible(again->getSurface(), "tzmshs"));
    // Dungeon 2 gets the same open value of 7, so its mode 0 shows that the choice made for
    // dungeon 21 is kept under that id alone.
    UnderCitySetting* other = openWith(7, goals(1), goals(2), 2);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->getMode(), 0);

    // The switch to the login scene forgets them.
    quorvel::MainController::registerSceneFactory(quorvel::MainController::kSceneLogin,
                                                  [] { return sg2d::SGScene::create(); });
    quorvel::MainController::getInstance()->changeScene(quorvel::MainController::kSceneLogin);
    // modeOf() gives 0 for an unknown dungeon as well as for a stored mode 0, so knows() is
    // checked too, to show that the entry itself is gone.
    EXPECT_FALSE(quorvel::DungeonModes::knows(kDungeon));
    EXPECT_EQ(quorvel::DungeonModes::modeOf(kDungeon), 0);
}

TEST_F(UnderCitySettingTest, AClosedChallengeModeStaysUncheckedWithARedNotice) {
    UnderCitySetting* w = openWith(0, goals(1), goals(3));
    ASSERT_NE(w, nullptr);
    click(w, w->getSurface(), "button3");
    EXPECT_EQ(w->getMode(), 0);
    // The tapped toggle has to be set back and button2 checked again, or the buttons would show a
    // mode the window is not in.
    EXPECT_FALSE(checkedIn(w->getSurface(), "button3"));
    EXPECT_TRUE(checkedIn(w->getSurface(), "button2"));
    EXPECT_EQ(noticeText(), "t6/347");
    // The refused tap must not reach the table either; a stored 1 would open this dungeon in
    // challenge mode next time, because opening does not check the value.
    EXPECT_FALSE(quorvel::DungeonModes::modeOf(kDungeon) == 1);
}

TEST_F(UnderCitySettingTest, TheChallengeModeShowsThreeGoalsAndThreeRewards) {
    // One more goal and one more reward than the window can show, so both limits are exercised:
    // three selectors for four goals, three canvases for four rewards.
    std::vector<SettingGoal> four = goals(4, 4);
    UnderCitySetting* w = openWith(7, goals(1), four);
    ASSERT_NE(w, nullptr);
    click(w, w->getSurface(), "button3");
    ui::UESurfaceNode* s = w->getSurface();
    for (const char* shown : {"mb1", "mb2", "mb3", "unname5", "unname6", "scjlwp", "tgjlwp"}) {
        EXPECT_TRUE(visible(s, shown)) << shown;
    }
    for (const char* gone : {"unname7", "ewjlwp"}) EXPECT_FALSE(visible(s, gone)) << gone;
    EXPECT_TRUE(checkedIn(s, "mb1"));
    EXPECT_EQ(labelOf(s, "mubiaomiaoshu"), "Goal 1");
    EXPECT_TRUE(visible(s, "tzcg1")) << "the first goal is reached";
    for (const char* canvas : {"itemshow1", "itemshow2", "itemshow11"}) {
        EXPECT_EQ(iconsIn(s, canvas), 1) << canvas << ": four rewards show three";
    }
    click(w, s, "mb3");
    EXPECT_EQ(labelOf(s, "mubiaomiaoshu"), "Goal 3");
    EXPECT_TRUE(checkedIn(s, "mb3"));
    EXPECT_FALSE(checkedIn(s, "mb1"));
    // Of the goals made by goals(), the first alone is completed, so the mark has to go when Goal
    // 3 is selected.
    EXPECT_FALSE(visible(s, "tzcg1"));
    // Each selection draws the rewards anew. Without clearing the canvas first, it would hold 2
    // icons after this second drawing.
    EXPECT_EQ(iconsIn(s, "itemshow1"), 1) << "redrawn, not added to";
    // Called directly because the selectors end at mb3. An index past the goals must clear the
    // description instead of leaving Goal 3 standing.
    w->selectGoal(4);
    EXPECT_EQ(labelOf(s, "mubiaomiaoshu"), "") << "past the list: no goal";

    // With two goals the third selector shows nothing.
    UnderCitySetting* two = openWith(7, goals(1), goals(2), 2);
    ASSERT_NE(two, nullptr);
    click(two, two->getSurface(), "button3");
    // The selector stays in place with a shorter list; tapping it finds no third goal and leaves
    // the description empty.
    click(two, two->getSurface(), "mb3");
    EXPECT_EQ(labelOf(two->getSurface(), "mubiaomiaoshu"), "");
}

TEST_F(UnderCitySettingTest, TheNormalModeShowsItsGoalsRewardsInTheirOwnCanvases) {
    // Four rewards against the three canvases of mode 0, itemshow21 to itemshow23. The fourth must
    // not spill into itemshow1, which belongs to the challenge mode.
    std::vector<SettingGoal> normal = goals(1, 4);
    normal[0].description = "Clear it";
    UnderCitySetting* w = openWith(7, normal, goals(2));
    ASSERT_NE(w, nullptr);
    ui::UESurfaceNode* s = w->getSurface();
    EXPECT_EQ(labelOf(s, "mubiaomiaoshu"), "Clear it");
    for (const char* name : {"itemshow21", "itemshow22", "itemshow23"}) EXPECT_EQ(iconsIn(s, name), 1) << name;
    EXPECT_EQ(iconsIn(s, "itemshow1"), 0) << "a fourth reward without a canvas is skipped";
    EXPECT_TRUE(visible(s, "mb2"));
    EXPECT_FALSE(visible(s, "mb1"));
    // In mode 0 mb2 is shown as a picture of the single goal and takes no touch.
    EXPECT_FALSE(s->findToggleButton("mb2")->isTouchEnabled());
    click(w, s, "mb1");
    EXPECT_EQ(labelOf(s, "mubiaomiaoshu"), "Clear it") << "the goal selectors are inert in mode 0";
    // Back and forth: the icons are drawn again, not stacked.
    click(w, s, "button3");
    click(w, s, "button2");
    // Mode 0 has been drawn twice by now, once on arrival and once on the return; icons left from
    // the first drawing would make this 2.
    EXPECT_EQ(iconsIn(s, "itemshow21"), 1);
    tapIcon(w, "ShareItemDetail", 600);
    EXPECT_NE(dynamic_cast<quorvel::ItemDetail*>(hudStack()->getCurrentMenu()), nullptr);
}

TEST_F(UnderCitySettingTest, TheNameIsTextNotMarkup) {
    UnderCitySetting* w = open();
    ASSERT_NE(w, nullptr);
    deliver(0x4371, goalstest::settingBody(7, goals(1), goals(1), "<img src=\"x\"/>Hollow"));
    ui::UEPLabel* holder = w->getSurface()->findLabel("haoyoumingzi");
    ASSERT_NE(holder, nullptr);
    // The name is drawn by a TextShow placed inside the label under kNameTag, not as the label's
    // own text, so the test has to fetch that child.
    auto* name = dynamic_cast<quorvel::TextShow*>(holder->getChildByTag(UnderCitySetting::kNameTag));
    ASSERT_NE(name, nullptr);
    // If the name were read as markup, the img tag would be consumed and be missing from the plain
    // text.
    EXPECT_NE(dungeontest::plain(name->getPlainText()).find("<img src=\"x\"/>Hollow"), std::string::npos);
}

TEST_F(UnderCitySettingTest, TheStartButtonsHandTheModesValueToTheDungeonWindow) {
    dungeontest::List l{dungeontest::cities(2)};
    // kLastShown opens the dungeon window on the stored tab, so the tab is set before the window
    // is opened.
    quorvel::dungeons::undercityChoice()->lastTab = 1;
    // The qualified name is needed because the fixture's own open() for the settings window hides
    // the inherited one.
    quorvel::UndercityUI* dungeon = DungeonsTest::open(quorvel::UndercityUI::kLastShown, 70);
    ASSERT_NE(dungeon, nullptr);
    deliver(0x4301, dungeontest::listBody(l));
    forget();
    press(dungeon, "button1");
    auto* enter = dynamic_cast<UnderCitySetting*>(hudStack()->getCurrentMenu());
    ASSERT_NE(enter, nullptr) << "tab 1's entry opens the settings";
    // The owner is the dungeon window that receives the mode's value when a start button is
    // tapped.
    EXPECT_EQ(enter->getOwner(), dungeon);
    EXPECT_EQ(sentOf(0x4370, 1).at(0).body, "02000000") << "the selected dungeon";
    deliver(0x4371, goalstest::settingBody(7, goals(1), goals(2)));
    EXPECT_FALSE(visible(enter->getSurface(), "b1"));
    click(enter, enter->getSurface(), "button3");
    forget();
    click(enter, enter->getSurface(), "b2");
    const std::vector<worldtest::Sent> entered = sentOf(0xd030, 1);
    ASSERT_EQ(entered.size(), 1u);
    // The first eight hex digits are the first four bytes, low byte first: 07000000 is 7, the
    // value delivered with the settings. The rest of the body is not compared.
    EXPECT_EQ(entered[0].body.substr(0, 8), "07000000") << "mode 1 hands over the challenge value";
    EXPECT_FALSE(enter->isVisible());
    frame();
    EXPECT_EQ(hudStack()->getCurrentMenu(), enter) << "hidden, not closed";
    // The hidden window is still on top of the stack and would be in the way of the second half,
    // so it is closed here and a frame carries the close out.
    click(enter, enter->getSurface(), "close");
    frame();

    // The confirming start asks first, with 0 in mode 0.
    press(dungeon, "button2");
    auto* ask = dynamic_cast<UnderCitySetting*>(hudStack()->getCurrentMenu());
    ASSERT_NE(ask, nullptr);
    deliver(0x4371, goalstest::settingBody(7, goals(1), goals(2)));
    EXPECT_EQ(ask->getMode(), 1) << "remembered from the first opening";
    // Brings the window back from the remembered mode 1 to mode 0 before the start is tapped.
    click(ask, ask->getSurface(), "button2");
    forget();
    click(ask, ask->getSurface(), "b1");
    frame();
    // The tap on b1 sends no start request. The question carries kStartOk as its OK command, which
    // leaves the start to the answer.
    EXPECT_TRUE(sentOf(0xd030).empty());
    quorvel::PopUpUI* question = shownPopUp();
    ASSERT_NE(question, nullptr);
    ASSERT_NE(question->getOkAction(), nullptr);
    EXPECT_EQ(question->getOkAction()->getCommand(), quorvel::UndercityUI::kStartOk);
    EXPECT_NE(hudStack()->getCurrentMenu(), ask) << "b1 closes the settings";
}

}  // namespace
