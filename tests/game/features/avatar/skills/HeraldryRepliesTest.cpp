// The emblem screens' replies and openers, normal and avatar alike: equip,
// remove and upgrade, replies on an empty emblem list, the close that
// refreshes the open detail window, the tip with the opener's icon, and
// the skill window's answer opening one screen.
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

// The replies build on each other within one pass: emblem 11 leaves use, 12 is put on and removed
// again, and 13 is upgraded. Reordering the steps changes the states that the later checks expect.
TEST_F(HeraldryScreenTest, EquipRemoveAndUpgradeAnswers) {
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.avatar ? "avatar" : "normal");
        open(k, sample());
        nettest::Body unknown;
        // Emblem 11 is known and goes from state 2 to 1, but 99 is not in the list, so the redraw
        // is skipped and row 1 still shows its in-use label.
        unknown.u32(11).u32(99);
        receive(uint16_t(k.base + 5), unknown);
        EXPECT_TRUE(shown("x113")) << "an unknown emblem in use redraws nothing";
        EXPECT_EQ(screen->getEmblems()[0].state, 1) << "though the one leaving use has changed";

        click("x21");
        nettest::Body equip;
        // This time both ids are known. The rows are redrawn, which also removes the label left on
        // row 1 by the reply before.
        equip.u32(11).u32(12);
        receive(uint16_t(k.base + 5), equip);
        EXPECT_EQ(screen->getEmblems()[1].state, 2);
        EXPECT_FALSE(shown("x113"));
        // A row's toggle is unchecked when the row is chosen, so false means chosen here.
        EXPECT_FALSE(checked("tb2")) << "the emblem now in use is chosen";
        EXPECT_TRUE(shown("but4"));

        // Emblem 12 drops back to state 1 and stays chosen, so put on takes the place of remove.
        nettest::Body remove;
        remove.u32(12);
        receive(uint16_t(k.base + 7), remove);
        EXPECT_EQ(screen->getEmblems()[1].state, 1);
        EXPECT_TRUE(shown("but1"));

        for (const char* total : {"ljjbnum_t", "ljjbnum", "ljsjnum_t", "ljsjnum"}) {
            EXPECT_FALSE(shown(total)) << total << " waits for its value";
        }
        // The wait is started by hand so that its end can be credited to the upgrade reply.
        quorvel::notice::startWaiting(nullptr);
        // The third emblem comes back unlocked, at level 1 and renamed. Its id, 13, leads the
        // screen to row 3, which loses its locked mark and becomes the chosen row.
        Emblem up = avatarskillstest::threeEmblems()[2];
        up.state = 1;
        up.level = 1;
        up.name = "Eye+";
        receive(uint16_t(k.base + 9), avatarskillstest::upgradeBody(up, 30, 55, "More.", k.avatar, 4, 60));
        EXPECT_FALSE(quorvel::TopMessage::getInstance()->isWaiting());
        EXPECT_EQ(text("x34"), "Eye+");
        EXPECT_FALSE(shown("x33"));
        EXPECT_EQ(text("z3"), "Power:55");
        EXPECT_FALSE(checked("tb3"));
        EXPECT_EQ(screen->getCooldownRemaining(), 30.0f);
        // Only the avatar form carries the level and duration, so on the normal screen these
        // labels stay hidden and empty.
        for (const char* total : {"ljjbnum_t", "ljjbnum", "ljsjnum_t", "ljsjnum"}) {
            EXPECT_EQ(shown(total), k.avatar) << total << " shown with the avatar's value";
        }
        if (k.avatar) {
            EXPECT_EQ(text("ljjbnum"), "4");
            EXPECT_NE(text("ljsjnum"), "");
        } else {
            EXPECT_EQ(text("ljjbnum"), "");
        }
        closeScreen();
    }
}

// With no emblems there is no row to find or redraw, but each reply must still end the wait, or
// the player would be left behind it.
TEST_F(HeraldryScreenTest, RepliesOnAnEmptyEmblemListStopTheWait) {
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.avatar ? "avatar" : "normal");
        Data d = sample();
        d.emblems.clear();
        open(k, d);
        nettest::Body equip;
        equip.u32(11).u32(12);
        // The wait starts anew for each reply, so one reply cannot pass on the strength of the
        // other. The same two-number body serves both, though a remove reply needs just the first.
        for (uint16_t reply : {uint16_t(k.base + 5), uint16_t(k.base + 7)}) {
            quorvel::notice::startWaiting(nullptr);
            receive(reply, equip);
            EXPECT_FALSE(quorvel::TopMessage::getInstance()->isWaiting()) << std::hex << reply;
        }
        quorvel::notice::startWaiting(nullptr);
        // The upgraded emblem is not in the list and must not be added to it.
        receive(uint16_t(k.base + 9), avatarskillstest::upgradeBody(Emblem{}, 0, 1, "x", k.avatar));
        EXPECT_FALSE(quorvel::TopMessage::getInstance()->isWaiting());
        EXPECT_TRUE(screen->getEmblems().empty());
        receiveError(uint16_t(k.base + 5), 1, "<f>refused</f>");
        EXPECT_EQ(noticeText(), "<f>refused</f>");
        closeScreen();
    }
}

// The detail window is opened for skill 7101 while the screen shows 7102. The request has to name
// 7102, which is 0x1bbe and goes out low byte first as be1b0000.
TEST_F(HeraldryScreenTest, CloseAsksTheOpenDetailForTheShownSkill) {
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.avatar ? "avatar" : "normal");
        open(k, sample());
        click("close");
        EXPECT_TRUE(sent().empty()) << "no detail window open";
        frames(2);
        // The cast gives both branches the type MenuController, which is all that the stack and
        // the close below need.
        quorvel::MenuController* detail = k.avatar ? static_cast<quorvel::MenuController*>(
                                                         quorvel::AvatarSkillDetail::create(7101))
                                                   : quorvel::SkillDetail::create(7101, 0, nullptr);
        hudStack()->addMenu(detail, 0);
        frames(1);
        Data d = sample();
        d.current = 7102;
        // open() forgets earlier messages, so the one message counted below comes from the close.
        open(k, d);
        click("close");
        std::vector<worldtest::Sent> out = sent(1);
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(out[0].type, k.avatar ? 0x7410 : 0x3310);
        EXPECT_EQ(out[0].body, "be1b0000");
        frames(2);
        // The click has already closed the screen, so only the detail is closed here and the
        // pointer is cleared by hand instead of through closeScreen().
        detail->close();
        frames(2);
        screen = nullptr;
    }
}

// The tip's reply holds a name, a number and a text but no picture, so the icon has to be passed
// on by the screen that asked.
TEST_F(HeraldryScreenTest, TheTipShowsTheOpenersIconAndTheNumberInDecimal) {
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.avatar ? "avatar" : "normal");
        Data d = sample();
        d.icon = 4;
        open(k, d);
        click("z1");
        std::vector<worldtest::Sent> out = sent(1);
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(out[0].type, k.base + 2);
        EXPECT_EQ(out[0].body, "bd1b0000");
        // The two ends of a byte: 0 must be written as "0" rather than left blank, and 255 must
        // not turn negative. The second reply comes without a new request and opens a tip all the
        // same.
        for (int number : {0, 255}) {
            nettest::Body b;
            b.str("Roar").u8(uint32_t(number)).str("Reach <f color=\"ff00ff00\">far</f>");
            receive(uint16_t(k.base + 3), b);
            frames(1);
            // The cast gives null if another menu is on top, so the check below also proves that
            // the tip was opened.
            auto* tip = dynamic_cast<quorvel::SkillHeraldryInfo*>(hudStack()->getCurrentMenu());
            ASSERT_NE(tip, nullptr);
            EXPECT_EQ(tip->getSurface()->findLabel("3")->getText(), std::to_string(number));
            EXPECT_EQ(tip->getSurface()->findLabel("2")->getText(), "Roar");
            ASSERT_NE(tip->getSurface()->findCanvas("1")->getChildren(), nullptr) << "the screen's icon";
            tip->onComponentClicked("close", nullptr);
            frames(2);
        }
        closeScreen();
    }
}

// Goes through the skill window instead of open(), so the fixture's screen pointer stays null and
// the instance is asked for directly.
TEST_F(HeraldryScreenTest, TheSkillWindowsAnswerOpensTheNormalScreenOnceAndRefreshesIt) {
    auto* page = quorvel::SkillMenu::create();
    hudStack()->addMenu(page, 0);
    frames(1);
    receive(0x3301, skillstest::listBody(1, {{skillstest::TreeSkill{}}}));
    frames(1);
    page->onComponentClicked("wenzhang", nullptr);
    Data d = sample();
    d.tabs = {{101, 1}, {201, 2}};
    d.current = 101;
    receive(0x3321, avatarskillstest::dataBody(d));
    frames(1);
    quorvel::SkillHeraldry* opened = quorvel::SkillHeraldry::getInstance();
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(hudStack()->getCurrentMenu(), opened);
    EXPECT_FALSE(quorvel::TopMessage::getInstance()->isWaiting());
    d.current = 201;
    // A second answer while the screen is open must refresh that same object. A second screen
    // would have the first as its previous menu instead of the skill window.
    receive(0x3321, avatarskillstest::dataBody(d));
    frames(1);
    EXPECT_EQ(quorvel::SkillHeraldry::getInstance(), opened);
    EXPECT_EQ(opened->getCurrentSkillId(), 201u);
    EXPECT_EQ(opened->getPreviousMenu(), page) << "one screen over the skill window";
    EXPECT_EQ(quorvel::AvatarSkillHeraldry::getInstance(), nullptr);
    // A damaged answer opens nothing and ends the wait.
    opened->close();
    frames(2);
    quorvel::notice::startWaiting(nullptr);
    // Nine bytes hold the tab count (2), the whole first tab (6) and one byte of the second, so
    // decoding stops inside the tab list.
    nettest::PacketPtr cut = nettest::reply(0x3321, avatarskillstest::dataBody(d).prefix(9));
    quorvel::SendHandler::dispatch(cut.get());
    frames(1);
    EXPECT_EQ(quorvel::SkillHeraldry::getInstance(), nullptr);
    EXPECT_FALSE(quorvel::TopMessage::getInstance()->isWaiting());
}

}  // namespace
