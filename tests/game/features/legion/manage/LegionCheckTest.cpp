// The join approvals and their settings: decisions sent and their rows
// gone at the next drawing pass whatever the reply, the replies' notices,
// and the settings window's switches, limits and keypads.
#include "tests/game/features/legion/manage/LegionManageTestSupport.h"

#include "game/features/legion/LegionCheck.h"
#include "game/ui/NumInput.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UEPToggleButton.h"

namespace {

using quorvel::LCheckSetting;
using quorvel::LegionCheck;

// The body is a two-byte count, then for each application its id, name and three single bytes. The
// third one (i = 2) is 2203, "A2", 11, 20, 0. Ids run upwards from 2201, so a row's id can be told
// from its index.
nettest::Body applications(int n) {
    nettest::Body b;
    b.u16(uint32_t(n));
    for (int i = 0; i < n; ++i) b.u32(uint32_t(2201 + i)).str("A" + std::to_string(i)).u8(11).u8(uint32_t(18 + i)).u8(i % 2);
    return b;
}

class LegionCheckTest : public legionmanagetest::LegionManageTest {
protected:
    // A negative n leaves the query unanswered, while 0 delivers an empty list. The query must be
    // the only message sent by the time the panel is in the game.
    LegionCheck* panel(int n) {
        if (!enter()) return nullptr;
        forget();
        LegionCheck* p = LegionCheck::create();
        if (p == nullptr) return nullptr;
        game->addChild(p);
        EXPECT_EQ(sentTypes(1), std::vector<uint16_t>{quorvel::msg::legion::kCheck});
        forget();
        if (n >= 0) deliver(quorvel::msg::legion::kCheckReply, applications(n));
        return p;
    }
    static int rows(LegionCheck* p) { return int(p->getList()->getContentCount()); }
    // This window goes on the HUD stack rather than into the game node, and a frame runs before
    // its query is looked for.
    LCheckSetting* settings(const nettest::Body& reply) {
        if (!enter()) return nullptr;
        forget();
        LCheckSetting* w = LCheckSetting::create();
        if (w == nullptr) return nullptr;
        hudStack()->addMenu(w, 0);
        frame();
        EXPECT_EQ(sentTypes(1), std::vector<uint16_t>{quorvel::msg::legion::kJoinSettings});
        forget();
        deliver(quorvel::msg::legion::kJoinSettingsReply, reply);
        return w;
    }
    static std::string box(LCheckSetting* w, const char* name) {
        ui::UEPLabel* l = w->getSurface()->findLabel(name);
        return l != nullptr ? l->getText() : "<none>";
    }
    // The button is set first and the window told afterwards, because setChecked stands in for the
    // tap's own change of state. The ASSERT leaves only this helper, not the test that called it.
    void toggle(LCheckSetting* w, const char* name, bool on) {
        ui::UEPToggleButton* t = w->getSurface()->findToggleButton(name);
        ASSERT_NE(t, nullptr);
        t->setChecked(on);
        w->onComponentClicked(name, t);
    }
    // The 0x386C bodies sent since the last forget.
    std::vector<std::string> changes(size_t atLeast) {
        // Messages of other types are passed over, then everything is forgotten, so each call
        // returns just the changes since the one before.
        std::vector<std::string> out;
        for (const worldtest::Sent& s : sent(atLeast)) {
            if (s.type == quorvel::msg::legion::kJoinSettingChange) out.push_back(s.body);
        }
        forget();
        return out;
    }
    // The body a change should have: one byte for which setting, four for its value. change(0, 40)
    // is the first limit set to 40.
    static std::string change(uint8_t kind, uint32_t value) { return nettest::Body().u8(kind).u32(value).hex(); }
};

TEST_F(LegionCheckTest, WithNoApplicationsAcceptAllAndRefuseAllStillSend) {
    LegionCheck* p = panel(0);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(rows(p), 0);
    tap(p->getSurface(), p, "qbtg");
    tap(p->getSurface(), p, "qbjj");
    EXPECT_EQ(sentTypes(2), (std::vector<uint16_t>{0x3868, 0x386A}));
}

TEST_F(LegionCheckTest, ADecidedRowGoesAtTheNextFrameWhateverTheReply) {
    LegionCheck* p = panel(3);
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(rows(p), 3);
    EXPECT_FALSE(visible(p->getSurface(), "nk")) << "the template stays hidden";
    // Rows are tagged by their index, so tag 1 is the second application.
    auto* second = p->getList()->getContentByTag(1);
    ASSERT_NE(second, nullptr);
    auto* accept = dynamic_cast<qv_uiedit::UEComponent*>(second)->findChildByName("LegionItem", true);
    ASSERT_NE(accept, nullptr);
    p->onComponentClicked("LegionItem", accept);
    const std::vector<worldtest::Sent> out = sent(1);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].type, quorvel::msg::legion::kJoinApprove);
    // The message carries the application's id and not the row's index: 2201 + 1 = 2202.
    EXPECT_EQ(out[0].body, nettest::Body().u32(2202).hex());
    // No reply has been delivered yet, so it is the decision itself that takes the row away.
    frame();
    EXPECT_EQ(rows(p), 2);
    // The remaining rows keep their tags. Were they numbered again, the third row would now answer
    // to tag 1.
    EXPECT_EQ(p->getList()->getContentByTag(1), nullptr);
    // On success the client's own text 108 is shown and the reply's "Welcome" is ignored; with
    // flag 1 the reply's text is shown instead.
    deliver(quorvel::msg::legion::kJoinApproved, nettest::Body().str("Welcome"));
    EXPECT_EQ(noticeText(), text(108));
    deliver(quorvel::msg::legion::kJoinApproved, nettest::Body().str("The legion is full."), 1);
    EXPECT_EQ(noticeText(), "The legion is full.");
    frame();
    EXPECT_EQ(rows(p), 2) << "a refusal brings nothing back";
    forget();
    tap(p->getSurface(), p, "qbtg");
    EXPECT_EQ(sentTypes(1), std::vector<uint16_t>{0x3868});
    frame();
    EXPECT_EQ(rows(p), 0);
    deliver(quorvel::msg::legion::kJoinAllApproved, nettest::Body().str("All <i>in</i>"));
    EXPECT_EQ(noticeText(), "All <i>in</i>") << "the server's text, on success too";
}

TEST_F(LegionCheckTest, SettingsShowTheServersAndSendEveryChange) {
    // Zeros for both limits and the last byte mean that all three switches start off.
    LCheckSetting* w = settings(nettest::Body().u8(0).u32(0).u8(0));
    ASSERT_NE(w, nullptr);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(w->isOn(i)) << i;
    EXPECT_EQ(box(w, "textbox1"), "0");
    EXPECT_EQ(box(w, "textbox2"), "0");
    // A limit typed while its switch is off only shows.
    w->onNumInput(40, 0);
    EXPECT_EQ(box(w, "textbox1"), "40");
    EXPECT_TRUE(changes(0).empty());
    toggle(w, "button1", true);
    EXPECT_EQ(changes(1), std::vector<std::string>{change(0, 40)}) << "switching on sends the typed limit";
    w->onNumInput(55, 0);
    EXPECT_EQ(changes(1), std::vector<std::string>{change(0, 55)});
    // Switching off sends 0 in place of the limit, but the window still holds 55 for the next time
    // it is switched on.
    toggle(w, "button1", false);
    EXPECT_EQ(changes(1), std::vector<std::string>{change(0, 0)}) << "off sends 0";
    EXPECT_EQ(w->getFirstLimit(), 55) << "the limit is kept";
    toggle(w, "button2", true);
    EXPECT_EQ(changes(1), std::vector<std::string>{change(1, 0)});
    w->onNumInput(9999999, 1);
    EXPECT_EQ(changes(1), std::vector<std::string>{change(1, 9999999)});
    toggle(w, "button3", true);
    EXPECT_EQ(changes(1), std::vector<std::string>{change(2, 1)});
    // Tag 7 belongs to neither limit, so nothing is sent and both boxes keep their numbers.
    w->onNumInput(3, 7);
    EXPECT_TRUE(changes(0).empty()) << "another tag does nothing";
    EXPECT_EQ(box(w, "textbox2"), "9999999");
}

TEST_F(LegionCheckTest, TheServersSettingsTurnTheSwitchesOnAndTheKeypadsStopAtTheirMost) {
    // The reply has no separate switches for the limits: a limit above 0, here 30 and 5000, turns
    // its switch on, and the last byte sets the third.
    LCheckSetting* w = settings(nettest::Body().u8(30).u32(5000).u8(1));
    ASSERT_NE(w, nullptr);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(w->isOn(i)) << i;
    EXPECT_TRUE(w->getSurface()->findToggleButton("button2")->isChecked());
    EXPECT_EQ(box(w, "textbox1"), "30");
    EXPECT_EQ(box(w, "textbox2"), "5000");
    // The first keypad stops where the reply's one byte does, so the limit
    // typed is the one shown when the settings open again.
    const std::pair<const char*, int> pads[] = {{"textbox1", 255}, {"textbox2", 9999999}};
    for (const auto& [name, most] : pads) {
        tap(w->getSurface(), w, name);
        frame();
        auto* pad = dynamic_cast<quorvel::NumInput*>(hudStack()->getCurrentMenu());
        ASSERT_NE(pad, nullptr) << name;
        EXPECT_EQ(pad->getMaxValue(), most) << name;
        // The keypad is closed and two frames run, so that the next turn of the loop finds its own
        // keypad on top of the stack.
        pad->close();
        frame();
        frame();
    }
    // A refused query shows the server's text; the window keeps what it shows.
    deliver(quorvel::msg::legion::kJoinSettingsReply, nettest::Body().str("Not allowed"), 1);
    EXPECT_EQ(noticeText(), "Not allowed");
    EXPECT_EQ(box(w, "textbox1"), "30");
}

}  // namespace
