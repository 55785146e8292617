// The emblem screens, normal and avatar alike (each case runs on both):
// tabs, rows and their buttons, the choice a row click makes, the notice
// when nothing is chosen, the cooldown's text and ticks, and data with
// fewer emblems. The replies and the openers: HeraldryRepliesTest.
#include "game/features/skills/SkillHeraldry.h"

#include <gtest/gtest.h>

#include "engine/base/SGArray.h"
#include "game/features/avatar/AvatarSkillDetail.h"
#include "game/features/skills/SkillDetail.h"
#include "game/features/skills/SkillHeraldryInfo.h"
#include "game/features/skills/SkillMenu.h"
#include "game/net/ResponseDecoding.h"
#include "game/ui/Notices.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/SkillWindowHooks.h"
#include "game/ui/TextShow.h"
#include "game/ui/TopMessage.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPImageBox.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UEPToggleButton.h"
#include "tests/game/features/avatar/skills/AvatarSkillsTestSupport.h"

namespace {

using avatarskillstest::Data;
using avatarskillstest::Emblem;
using avatarskillstest::HeraldryScreenTest;
using avatarskillstest::kKinds;
using avatarskillstest::Kind;
using quorvel::HeraldryScreen;

// Follows one reply into each part of the screen. The tags matter beyond the drawing: a tab
// carries its skill id and a row its emblem id, which later clicks are told apart by.
TEST_F(HeraldryScreenTest, TheDataFillsTabsPanelAndRows) {
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.avatar ? "avatar" : "normal");
        ASSERT_NE(open(k, sample()), nullptr);
        EXPECT_TRUE(checked("BTB1"));
        EXPECT_FALSE(checked("BTB2"));
        EXPECT_EQ(s()->findToggleButton("BTB2")->getTag(), 7102);
        EXPECT_EQ(text("z2"), "Roar");
        EXPECT_EQ(text("z3"), "Power:40");
        EXPECT_EQ(s()->findCanvas("x21")->getTag(), 12);
        // Row 1 holds the emblem with state 2, so of the in-use labels checked here only its own
        // is shown.
        EXPECT_TRUE(shown("x113")) << "in use and learned";
        EXPECT_FALSE(shown("x223"));
        EXPECT_TRUE(shown("x33")) << "the locked mark";
        EXPECT_FALSE(shown("x13"));
        // Emblem 13's unlock value, 30, is followed by the text " to open". The line below joins
        // "Lv", level 2 and maximum 5 in the same way.
        EXPECT_EQ(text("x39"), "30 to open");
        EXPECT_EQ(text("x19"), "Lv 2/5");
        EXPECT_EQ(text("x17"), "120");
        EXPECT_FALSE(shown("but1")) << "nothing chosen: no put on";
        EXPECT_FALSE(shown("but4"));
        // Without a cooldown the screen shows ksj in place of the countdown and its button.
        EXPECT_TRUE(shown("ksj"));
        EXPECT_FALSE(shown("but3"));
        closeScreen();
    }
}

// The taps flip the toggle first, so the screen has to put it back in both cases: on the current
// tab to checked, on another tab to unchecked until the answer arrives.
TEST_F(HeraldryScreenTest, TheCurrentTabSendsNothingAnotherAsksForItsSkill) {
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.avatar ? "avatar" : "normal");
        open(k, sample());
        tapToggle("BTB1");
        EXPECT_TRUE(checked("BTB1")) << "the shown skill's tab stays checked";
        EXPECT_TRUE(sent().empty());
        tapToggle("BTB2");
        std::vector<worldtest::Sent> out = sent(1);
        ASSERT_EQ(out.size(), 1u);
        // The request has the type base itself and carries the tapped tab's skill id, 7102.
        EXPECT_EQ(out[0].type, k.base);
        EXPECT_EQ(out[0].body, "be1b0000");
        EXPECT_FALSE(checked("BTB2")) << "the answer checks the right tab";
        // All three row toggles checked means that no row is chosen.
        for (const char* t : {"tb1", "tb2", "tb3"}) EXPECT_TRUE(checked(t)) << t;
        EXPECT_TRUE(shown("but5"));
        for (const char* b : {"but1", "but2", "but4"}) EXPECT_FALSE(shown(b)) << b;
        EXPECT_EQ(screen->getSelectedEmblemId(), 0u);
        closeScreen();
    }
}

// Level and state decide the buttons separately. Emblem 11 has level 2 and is in use, so it gets
// upgrade and remove; 12 has level 0 and is unlocked, so learn and put on; 13 is locked, so learn
// alone.
TEST_F(HeraldryScreenTest, ARowClickChoosesByTheRowsEmblem) {
    struct Case {
        int row;
        uint32_t id;
        bool upgrade, learn, equip, remove;
    };
    const Case cases[] = {{1, 11, true, false, false, true},
                          {2, 12, false, true, true, false},
                          {3, 13, false, true, false, false}};
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.avatar ? "avatar" : "normal");
        open(k, sample());
        for (const Case& c : cases) {
            click("x" + std::to_string(c.row) + "1");
            EXPECT_EQ(screen->getSelectedEmblemId(), c.id) << c.row;
            // The chosen row is the one whose toggle is unchecked, hence the inverted comparison.
            for (int n = 1; n <= 3; ++n) EXPECT_EQ(checked("tb" + std::to_string(n)), n != c.row) << c.row;
            EXPECT_EQ(shown("but2"), c.upgrade) << c.row;
            EXPECT_EQ(shown("but5"), c.learn) << c.row;
            EXPECT_EQ(shown("but1"), c.equip) << c.row;
            EXPECT_EQ(shown("but4"), c.remove) << c.row;
        }
        // The loop ends on the locked row 3, which offers no put on, so row 2 is chosen again
        // first.
        click("x21");
        forget();
        click("but1");
        std::vector<worldtest::Sent> out = sent(1);
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(out[0].type, k.base + 4);
        // The skill comes first and the emblem second, both low byte first: 7101 is bd1b0000 and
        // 12 is 0c000000.
        EXPECT_EQ(out[0].body, "bd1b00000c000000");
        closeScreen();
    }
}

// Learn is visible even before a row is chosen, so its click has to check for a choice itself.
// "t6/340" is what the test table returns for a text it has no wording for.
TEST_F(HeraldryScreenTest, WithNothingChosenTheNoticeShowsAndNothingGoes) {
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.avatar ? "avatar" : "normal");
        open(k, sample());
        click("but5");
        EXPECT_EQ(popUpText(), "t6/340");
        EXPECT_TRUE(sent().empty());
        // The screen goes before its notice: the notice goes with it.
        closeScreen();
        EXPECT_EQ(shownPopUp(), nullptr);
    }
}

// The layout has three rows whatever the data holds. With one emblem left, a click on row 2 must
// change neither the choice nor the toggle, so the state before the click is kept for comparison.
TEST_F(HeraldryScreenTest, ARowWithoutAnEmblemIsNoChoice) {
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.avatar ? "avatar" : "normal");
        Data d = sample();
        d.emblems.resize(1);
        open(k, d);
        const bool before = checked("tb2");
        click("x21");
        EXPECT_EQ(screen->getSelectedEmblemId(), 0u);
        EXPECT_EQ(checked("tb2"), before);
        closeScreen();
    }
}

// Hours are padded to two digits but not limited to them or turned into days: 360000 seconds are
// 100 hours. 3661 is one hour, one minute and one second, so a mix-up of the parts other than
// their order would show.
TEST_F(HeraldryScreenTest, TheCooldownsText) {
    const std::pair<int, const char*> cases[] = {
        {36000, "10:00:00"}, {35999, "09:59:59"}, {360000, "100:00:00"}, {59, "00:00:59"}, {3661, "01:01:01"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(HeraldryScreen::formatCooldown(seconds), text) << seconds;
}

// Data sets the cooldown, ticks draw it, and only the reply at base + 11 clears it again. The
// steps follow that order, each one starting from what the step before left on the screen.
TEST_F(HeraldryScreenTest, TheCountdownIsDrawnByItsTicksOnly) {
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.avatar ? "avatar" : "normal");
        open(k, sample(65));
        EXPECT_TRUE(shown("ksj")) << "not drawn before the first tick";
        EXPECT_EQ(text("cd1"), "");
        // These frames reach the first tick and no second one: 65 seconds become 64, drawn as
        // 00:01:04.
        frames(20);
        frames(1);
        EXPECT_FALSE(shown("ksj"));
        EXPECT_TRUE(shown("but3"));
        EXPECT_TRUE(shown("cdkuang"));
        EXPECT_EQ(text("cd1"), "00:01:04");
        // Data with no cooldown stops the ticks but draws nothing.
        deliver(k, sample(0));
        // Long enough for another tick to show if the countdown were still running.
        frames(40);
        EXPECT_EQ(text("cd1"), "00:01:04");
        EXPECT_TRUE(shown("but3"));
        click("but3");
        std::vector<worldtest::Sent> out = sent(1);
        ASSERT_EQ(out.size(), 1u);
        // No message has gone out since open(), so the single one found here belongs to the
        // button. It has no body, as the request names neither skill nor emblem.
        EXPECT_EQ(out[0].type, k.base + 10);
        EXPECT_EQ(out[0].body, "");
        receive(uint16_t(k.base + 11));
        EXPECT_TRUE(shown("ksj"));
        EXPECT_FALSE(shown("but3"));
        EXPECT_EQ(text("cd1"), "");
        closeScreen();
    }
}

// The second data has one tab and one emblem, so only the first of each is written again. Row 2
// keeps "Wing" and BTB2 keeps the tag 7102 from the data before.
TEST_F(HeraldryScreenTest, FewerEmblemsLeaveTheOldRows) {
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.avatar ? "avatar" : "normal");
        open(k, sample());
        Data d = sample();
        d.emblems.resize(1);
        d.emblems[0].name = "Tusk";
        d.tabs.resize(1);
        deliver(k, d);
        frames(1);
        EXPECT_EQ(text("x14"), "Tusk");
        EXPECT_EQ(text("x24"), "Wing") << "rows are written for the emblems there are";
        EXPECT_EQ(s()->findToggleButton("BTB2")->getTag(), 7102) << "and tabs alike";
        closeScreen();
    }
}

}  // namespace
