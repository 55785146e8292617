// The emblem screens, normal and avatar alike (each case runs on both):
// tabs, rows and their buttons, the choice a row click makes, the notice
// when nothing is chosen, the cooldown's text and ticks, the replies that
// change emblems, the close that refreshes the open detail window, and the
// tip with the opener's icon.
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
using quorvel::HeraldryScreen;

struct Kind {
    bool avatar;
    uint16_t base;  // 0x3320 or 0x7420
};
const Kind kKinds[] = {{false, 0x3320}, {true, 0x7420}};

class HeraldryScreenTest : public avatarskillstest::AvatarSkillsTest {
protected:
    HeraldryScreen* instance(const Kind& k) {
        return k.avatar ? static_cast<HeraldryScreen*>(quorvel::AvatarSkillHeraldry::getInstance())
                        : static_cast<HeraldryScreen*>(quorvel::SkillHeraldry::getInstance());
    }
    // Through the opener, as the skill window and the avatar tree hand it.
    HeraldryScreen* open(const Kind& k, const Data& d) {
        deliver(k, d);
        frames(1);
        screen = instance(k);
        forget();
        return screen;
    }
    void deliver(const Kind& k, const Data& d) {
        nettest::PacketPtr p = nettest::reply(uint16_t(k.base + 1), avatarskillstest::dataBody(d));
        quorvel::ReplyHolder<quorvel::HeraldryData> data =
            quorvel::decodeReply<quorvel::HeraldryData>(p.get(), uint16_t(k.base + 1));
        ASSERT_TRUE(data);
        quorvel::MenuArgs args;
        args.reply = quorvel::MenuArgs::holdReply(data.release());
        quorvel::MenuOpeners::open(hudStack(), k.avatar ? quorvel::skillwindows::kAvatarSkillEmblem
                                                        : quorvel::MenuOpeners::kSkillEmblem,
                                   args);
    }
    void closeScreen() {
        if (screen != nullptr) screen->close();
        frames(2);
        screen = nullptr;
    }
    ui::UESurfaceNode* s() { return screen->getSurface(); }
    bool shown(const std::string& name) {
        qv_uiedit::UEComponent* c = s()->findComponent(name);
        return c != nullptr && c->isVisible();
    }
    std::string text(const std::string& name) { return s()->findLabel(name)->getText(); }
    void click(const std::string& name) { screen->onComponentClicked(name, s()->findComponent(name)); }
    // A tap flips a toggle before the click reaches the screen.
    void tapToggle(const std::string& name) {
        ui::UEPToggleButton* t = s()->findToggleButton(name);
        t->setChecked(!t->isChecked());
        screen->onComponentClicked(name, t);
    }
    bool checked(const std::string& name) { return s()->findToggleButton(name)->isChecked(); }
    static Data sample(uint32_t cooldown = 0) {
        Data d;
        d.cooldown = cooldown;
        d.emblems = avatarskillstest::threeEmblems();
        return d;
    }

    HeraldryScreen* screen = nullptr;
};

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
        EXPECT_TRUE(shown("x113")) << "in use and learned";
        EXPECT_FALSE(shown("x223"));
        EXPECT_TRUE(shown("x33")) << "the locked mark";
        EXPECT_FALSE(shown("x13"));
        EXPECT_EQ(text("x39"), "30 to open");
        EXPECT_EQ(text("x19"), "Lv 2/5");
        EXPECT_EQ(text("x17"), "120");
        EXPECT_FALSE(shown("but1")) << "nothing chosen: no put on";
        EXPECT_FALSE(shown("but4"));
        EXPECT_TRUE(shown("ksj"));
        EXPECT_FALSE(shown("but3"));
        closeScreen();
    }
}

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
        EXPECT_EQ(out[0].type, k.base);
        EXPECT_EQ(out[0].body, "be1b0000");
        EXPECT_FALSE(checked("BTB2")) << "the answer checks the right tab";
        for (const char* t : {"tb1", "tb2", "tb3"}) EXPECT_TRUE(checked(t)) << t;
        EXPECT_TRUE(shown("but5"));
        for (const char* b : {"but1", "but2", "but4"}) EXPECT_FALSE(shown(b)) << b;
        EXPECT_EQ(screen->getSelectedEmblemId(), 0u);
        closeScreen();
    }
}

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
            for (int n = 1; n <= 3; ++n) EXPECT_EQ(checked("tb" + std::to_string(n)), n != c.row) << c.row;
            EXPECT_EQ(shown("but2"), c.upgrade) << c.row;
            EXPECT_EQ(shown("but5"), c.learn) << c.row;
            EXPECT_EQ(shown("but1"), c.equip) << c.row;
            EXPECT_EQ(shown("but4"), c.remove) << c.row;
        }
        click("x21");
        forget();
        click("but1");
        std::vector<worldtest::Sent> out = sent(1);
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(out[0].type, k.base + 4);
        EXPECT_EQ(out[0].body, "bd1b00000c000000");
        closeScreen();
    }
}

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

TEST_F(HeraldryScreenTest, TheCooldownsText) {
    const std::pair<int, const char*> cases[] = {
        {36000, "10:00:00"}, {35999, "09:59:59"}, {360000, "100:00:00"}, {59, "00:00:59"}, {3661, "01:01:01"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(HeraldryScreen::formatCooldown(seconds), text) << seconds;
}

TEST_F(HeraldryScreenTest, TheCountdownIsDrawnByItsTicksOnly) {
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.avatar ? "avatar" : "normal");
        open(k, sample(65));
        EXPECT_TRUE(shown("ksj")) << "not drawn before the first tick";
        EXPECT_EQ(text("cd1"), "");
        frames(20);
        frames(1);
        EXPECT_FALSE(shown("ksj"));
        EXPECT_TRUE(shown("but3"));
        EXPECT_TRUE(shown("cdkuang"));
        EXPECT_EQ(text("cd1"), "00:01:04");
        // Data with no cooldown stops the ticks but draws nothing.
        deliver(k, sample(0));
        frames(40);
        EXPECT_EQ(text("cd1"), "00:01:04");
        EXPECT_TRUE(shown("but3"));
        click("but3");
        std::vector<worldtest::Sent> out = sent(1);
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(out[0].type, k.base + 10);
        EXPECT_EQ(out[0].body, "");
        receive(uint16_t(k.base + 11));
        EXPECT_TRUE(shown("ksj"));
        EXPECT_FALSE(shown("but3"));
        EXPECT_EQ(text("cd1"), "");
        closeScreen();
    }
}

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

TEST_F(HeraldryScreenTest, EquipRemoveAndUpgradeAnswers) {
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.avatar ? "avatar" : "normal");
        open(k, sample());
        nettest::Body unknown;
        unknown.u32(11).u32(99);
        receive(uint16_t(k.base + 5), unknown);
        EXPECT_TRUE(shown("x113")) << "an unknown emblem in use redraws nothing";
        EXPECT_EQ(screen->getEmblems()[0].state, 1) << "though the one leaving use has changed";

        click("x21");
        nettest::Body equip;
        equip.u32(11).u32(12);
        receive(uint16_t(k.base + 5), equip);
        EXPECT_EQ(screen->getEmblems()[1].state, 2);
        EXPECT_FALSE(shown("x113"));
        EXPECT_FALSE(checked("tb2")) << "the emblem now in use is chosen";
        EXPECT_TRUE(shown("but4"));

        nettest::Body remove;
        remove.u32(12);
        receive(uint16_t(k.base + 7), remove);
        EXPECT_EQ(screen->getEmblems()[1].state, 1);
        EXPECT_TRUE(shown("but1"));

        quorvel::notice::startWaiting(nullptr);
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
        if (k.avatar) {
            EXPECT_EQ(text("ljjbnum"), "4");
            EXPECT_NE(text("ljsjnum"), "");
        } else {
            EXPECT_EQ(text("ljjbnum"), "");
        }
        closeScreen();
    }
}

TEST_F(HeraldryScreenTest, RepliesOnAnEmptyEmblemListStopTheWait) {
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.avatar ? "avatar" : "normal");
        Data d = sample();
        d.emblems.clear();
        open(k, d);
        nettest::Body equip;
        equip.u32(11).u32(12);
        for (uint16_t reply : {uint16_t(k.base + 5), uint16_t(k.base + 7)}) {
            quorvel::notice::startWaiting(nullptr);
            receive(reply, equip);
            EXPECT_FALSE(quorvel::TopMessage::getInstance()->isWaiting()) << std::hex << reply;
        }
        quorvel::notice::startWaiting(nullptr);
        receive(uint16_t(k.base + 9), avatarskillstest::upgradeBody(Emblem{}, 0, 1, "x", k.avatar));
        EXPECT_FALSE(quorvel::TopMessage::getInstance()->isWaiting());
        EXPECT_TRUE(screen->getEmblems().empty());
        receiveError(uint16_t(k.base + 5), 1, "<f>refused</f>");
        EXPECT_EQ(noticeText(), "<f>refused</f>");
        closeScreen();
    }
}

TEST_F(HeraldryScreenTest, CloseAsksTheOpenDetailForTheShownSkill) {
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.avatar ? "avatar" : "normal");
        open(k, sample());
        click("close");
        EXPECT_TRUE(sent().empty()) << "no detail window open";
        frames(2);
        quorvel::MenuController* detail = k.avatar ? static_cast<quorvel::MenuController*>(
                                                         quorvel::AvatarSkillDetail::create(7101))
                                                   : quorvel::SkillDetail::create(7101, 0, nullptr);
        hudStack()->addMenu(detail, 0);
        frames(1);
        Data d = sample();
        d.current = 7102;
        open(k, d);
        click("close");
        std::vector<worldtest::Sent> out = sent(1);
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(out[0].type, k.avatar ? 0x7410 : 0x3310);
        EXPECT_EQ(out[0].body, "be1b0000");
        frames(2);
        detail->close();
        frames(2);
        screen = nullptr;
    }
}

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
        for (int number : {0, 255}) {
            nettest::Body b;
            b.str("Roar").u8(uint32_t(number)).str("Reach <f color=\"ff00ff00\">far</f>");
            receive(uint16_t(k.base + 3), b);
            frames(1);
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
    nettest::PacketPtr cut = nettest::reply(0x3321, avatarskillstest::dataBody(d).prefix(9));
    quorvel::SendHandler::dispatch(cut.get());
    frames(1);
    EXPECT_EQ(quorvel::SkillHeraldry::getInstance(), nullptr);
    EXPECT_FALSE(quorvel::TopMessage::getInstance()->isWaiting());
}

}  // namespace
