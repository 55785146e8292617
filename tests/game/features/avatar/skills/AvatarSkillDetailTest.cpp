// The avatar skill detail window: its buttons and where they stand by the
// record (operable, level, highest, active), the grey icon, the labels
// (cooldown, passive, range, cast time), requirement lines only while
// unmet, the description's start by the emblem box, the learn, upgrade,
// reset and quick-slot answers, the time-out and a record of another skill.
#include "game/features/avatar/AvatarSkillDetail.h"

#include <gtest/gtest.h>

#include "engine/base/SGArray.h"
#include "engine/quorvelsoft/ui/UILayerRect.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "game/core/UserData.h"
#include "game/net/AvatarSkillInfoReponse.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/TextShow.h"
#include "game/ui/TopMessage.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPScrollPan.h"
#include "game/ui/hud/FastShow.h"
#include "tests/game/features/avatar/skills/AvatarSkillsTestSupport.h"
#include "tests/support/game/UserDataSeed.h"

namespace {

using quorvel::AvatarSkillDetail;
using skillstest::DetailFields;

// The button table places its buttons at quarters of this width, so W/4 is 100 and 3W/4 is 300.
constexpr float kRowWidth = 400;  // the width of "wk"

// Each test drives one window through the real message path: a 0x7411 reply is fed in, then clicks
// and answers follow, and the test reads the widgets, the notice and the requests sent. The window
// has to be on the HUD stack first, so use open() or shown() before touching any other helper
// here.
class AvatarSkillDetailTest : public avatarskillstest::AvatarSkillsTest {
protected:
    // The request for the record goes out while the window is being opened, without a further
    // call. The default id 301 is 0x12d, which is why later request bodies begin with 2d010000.
    AvatarSkillDetail* open(uint32_t id = 301) {
        window = AvatarSkillDetail::create(id);
        hudStack()->addMenu(window, 0);
        frames(1);
        return window;
    }
    // Opens the window and answers its request at once. forget() comes last so that the opening
    // request is dropped and a following sent(1) sees only what the test itself sets off.
    AvatarSkillDetail* shown(const DetailFields& f) {
        open(f.skillId);
        receive(0x7411, skillstest::detailBody(f));
        frames(1);
        forget();
        return window;
    }
    // Both halves matter: the window must be on top of the stack and must not have begun to close.
    bool isOpen() { return hudStack()->getCurrentMenu() == window && !window->isClosing(); }
    // Lets the table tests open a fresh window for each case. The frame gives the close time to
    // run before the next window is added, and the pointer is cleared so that a second call does
    // nothing.
    void closeWindow() {
        if (window != nullptr) window->close();
        frames(1);
        window = nullptr;
    }
    // k is the place in the row, not the kind of button. The kind is in the user tag, so at the
    // top level button(0) is the reset, while below it button(0) is the upgrade and button(1) the
    // reset. The result is null when the row has no such child.
    qv_uiedit::UEComponent* button(int k) {
        ui::UEPCanvas* row = window->getSurface()->findCanvas("wk");
        return dynamic_cast<qv_uiedit::UEComponent*>(row->getChildByTag(AvatarSkillDetail::kButtonTag + k));
    }
    std::string label(const char* name) { return skillstest::shownText(window->getSurface()->findComponent(name)); }
    qv::UIScrollView* description() { return window->getSurface()->findScrollPan("nk1")->getScrollView(); }
    std::vector<quorvel::TextShow*> lines() { return skillstest::shownLines(description()); }
    // The scene kind sits in the global user data, which outlives the fixture. Left at 16 or 18 it
    // would make later tests have their resets refused.
    void TearDown() override {
        quorvel::UserDataSeed::scene(quorvel::g_userData).sceneKind = 0;
        avatarskillstest::AvatarSkillsTest::TearDown();
    }

    AvatarSkillDetail* window = nullptr;
};

TEST_F(AvatarSkillDetailTest, ItWaitsHiddenForItsRecordAndATimeOutClosesIt) {
    open(0x01020304);
    std::vector<worldtest::Sent> out = sent(1);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].type, 0x7410);
    // The four bytes of the id all differ, so this pins the byte order: 0x01020304 travels with
    // its lowest byte first.
    EXPECT_EQ(out[0].body, "04030201");
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(quorvel::TopMessage::getInstance()->isWaiting());
    EXPECT_EQ(AvatarSkillDetail::getInstance(), window);
    // The time-out is called by hand, so the test does not have to run the wait down.
    window->onWaitTimeout();
    EXPECT_TRUE(window->isClosing());
}

TEST_F(AvatarSkillDetailTest, TheButtonsByTheirTable) {
    // The quick slot is kept apart from the clones because it is the layout's own "but2", shown or
    // hidden, and does not count in getButtonCount().
    struct Case {
        const char* what;
        uint8_t operable, level, maxLevel;
        bool active;
        std::vector<std::pair<int, float>> clones;  // kind, x
        bool shortcut;
    };
    // Learn, upgrade and reset need an operable skill; the quick slot needs an active skill with a
    // level above 0 and ignores operable, as the last row shows. Upgrade and reset keep their own
    // places, so the reset stays at 300 even when it stands alone.
    const Case cases[] = {
        {"operable, not learned: learn at W/4", 1, 0, 3, false, {{2, kRowWidth / 4}}, false},
        {"not operable: nothing", 0, 0, 3, true, {}, false},
        {"learned below the top: upgrade, reset", 1, 1, 3, false, {{0, kRowWidth / 4}, {1, 3 * kRowWidth / 4}}, false},
        {"at the top: reset at 3W/4", 1, 3, 3, false, {{1, 3 * kRowWidth / 4}}, false},
        {"active and learned: the quick slot too", 1, 3, 3, true, {{1, 3 * kRowWidth / 4}}, true},
        {"active, not operable, learned: the quick slot only", 0, 2, 3, true, {}, true},
    };
    for (const Case& c : cases) {
        DetailFields f;
        f.levelled = c.operable;
        f.level = c.level;
        f.maxLevel = c.maxLevel;
        f.active = c.active;
        shown(f);
        // An ASSERT, because the loop below reads the buttons by index and a short row would give
        // null pointers.
        ASSERT_EQ(window->getButtonCount(), int(c.clones.size())) << c.what;
        for (size_t k = 0; k < c.clones.size(); ++k) {
            ASSERT_NE(button(int(k)), nullptr) << c.what;
            EXPECT_EQ(button(int(k))->getUserTag(), c.clones[k].first) << c.what;
            EXPECT_EQ(button(int(k))->getPositionX(), c.clones[k].second) << c.what;
            EXPECT_EQ(button(int(k))->getPositionY(), 320) << c.what;
        }
        EXPECT_EQ(window->getSurface()->findComponent("but2")->isVisible(), c.shortcut) << c.what;
        closeWindow();
    }
}

// Times are in tenths of a second: 25 reads 2.5s and 15 reads 1.5s, while 0 reads "instant" and
// not 0.0s. The passive row carries the same numbers as the row "cooldown 25" but shows none of
// them, so the active flag alone decides there.
TEST_F(AvatarSkillDetailTest, TheLabelsOfPassiveAndActiveSkills) {
    // Times: the cooldown, then the cast.
    const skillstest::LabelCase cases[] = {
        {"passive", false, 25, 15, 3, 9, 5, "t1/104", "(none)", "(none)"},
        {"cooldown 0", true, 0, 0, 0, 0, 0, "Cast instant", "(none)", "(none)"},
        {"cooldown 25", true, 25, 15, 3, 9, 5, "Cast 2.5s", "Power 9", "Again 1.5s"},
        {"only value 1", true, 10, 0, 4, 0, 0, "Cast 1.0s", "Power 4", "(none)"},
    };
    for (const skillstest::LabelCase& c : cases) {
        shown(skillstest::labelFields(c, 1, 3, "Hits one"));
        skillstest::expectLabels(c, "Fire 1/3", "Hits one", [this](const char* name) { return label(name); });
        closeWindow();
    }
}

// A requirement line stands above the description, so the description is checked as the last line
// and the start height on the first. With value 1 of 3 there are two lines; 3 of 3 or a need of 0
// leaves the description alone. The emblem box moves the start by 70, whether or not it holds an
// emblem.
TEST_F(AvatarSkillDetailTest, RequirementsWhileUnmetAndTheDescriptionsStart) {
    struct Case {
        const char* what;
        uint8_t value1, needed1, emblemSection, emblemPresent;
        size_t lines;
        float firstY;
        bool noEmblemNotice;
    };
    const Case cases[] = {{"unmet, no emblem box", 1, 3, 0, 0, 2, 0, false},
                          {"met", 3, 3, 0, 0, 1, 0, false},
                          {"needed 0", 0, 0, 0, 0, 1, 0, false},
                          {"emblem box without an emblem", 3, 3, 1, 0, 1, 70, true},
                          {"emblem box with an emblem", 3, 3, 1, 1, 1, 70, false}};
    for (const Case& c : cases) {
        DetailFields f;
        f.label1 = "Roar";
        f.value1 = c.value1;
        f.needed1 = c.needed1;
        f.emblemSection = c.emblemSection;
        f.emblemPresent = c.emblemPresent;
        shown(f);
        std::vector<quorvel::TextShow*> got = lines();
        ASSERT_EQ(got.size(), c.lines) << c.what;
        EXPECT_EQ(got[0]->getPositionY(), c.firstY) << c.what;
        EXPECT_EQ(got.back()->getPlainText(), "Burns.") << c.what;
        // Compares two truths, so the rows without the notice only need the label to hold
        // something other than this text.
        EXPECT_EQ(label("wz7") == "t6/341", c.noEmblemNotice) << c.what;
        closeWindow();
    }
}

// One window goes through all the answers in turn, so the order counts: the refused learn closes
// it and therefore has to come last.
TEST_F(AvatarSkillDetailTest, LearnUpgradeAndResetAnswers) {
    DetailFields f;
    f.level = 0;
    shown(f);
    window->onComponentClicked("but1", button(0));
    std::vector<worldtest::Sent> out = sent(1);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].type, 0x7402);
    EXPECT_EQ(out[0].body, "2d010000");
    EXPECT_TRUE(window->isPending());

    forget();
    // Result 3 is swallowed although it carries a text: no notice appears and no request follows.
    receiveError(0x7403, 3, "later");
    EXPECT_TRUE(isOpen()) << "learn result 3 changes nothing";
    EXPECT_EQ(noticeText(), "");
    EXPECT_TRUE(sent().empty());

    receive(0x7403);
    // A successful learn asks for the tree's list first and then for this skill's record again,
    // and the order is part of the check.
    EXPECT_EQ(sentTypes(2), (std::vector<uint16_t>{0x7400, 0x7410}));
    forget();

    receiveError(0x7405, 2, "no reset");
    EXPECT_TRUE(isOpen()) << "a refused reset leaves the window";
    EXPECT_EQ(noticeText(), "no reset");
    EXPECT_FALSE(window->isPending());

    receiveError(0x7403, 1, "no learning");
    EXPECT_TRUE(window->isClosing()) << "a refused learn closes it";
    EXPECT_EQ(noticeText(), "no learning");
}

// At level 2, below the top, the row holds upgrade and reset, so the reset is button(1).
TEST_F(AvatarSkillDetailTest, TheResetAsksAndTheMapsThatRefuseActions) {
    DetailFields f;
    f.level = 2;
    shown(f);
    ASSERT_EQ(button(1)->getUserTag(), AvatarSkillDetail::kReset);
    // In both scene kinds the click ends in a notice before any question is asked, so no pop-up
    // may be left behind.
    for (uint8_t kind : {16, 18}) {
        quorvel::UserDataSeed::scene(quorvel::g_userData).sceneKind = kind;
        window->onComponentClicked("but1", button(1));
        EXPECT_EQ(noticeText(), "t6/320");
        EXPECT_EQ(shownPopUp(), nullptr);
    }
    quorvel::UserDataSeed::scene(quorvel::g_userData).sceneKind = 0;
    window->onComponentClicked("but1", button(1));
    EXPECT_EQ(popUpText(), "t6/143");
    // Hands the window the "confirm" action directly, in place of a press on the pop-up's button.
    ui::Action confirm("confirm");
    ui::ActionEvent event(nullptr, &confirm);
    window->actionPerformed(nullptr, &event);
    std::vector<worldtest::Sent> out = sent(1);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].type, 0x7404);
}

// The skill is active and has a level, the two conditions for "but2" to be shown. The click puts
// the slot pad on top of the stack, and the detail window stays beneath it until the 0x7413
// answer.
TEST_F(AvatarSkillDetailTest, AQuickSlotSendsItsPositionAndTheAnswerCloses) {
    DetailFields f;
    f.level = 1;
    f.active = true;
    shown(f);
    window->onComponentClicked("but2", window->getSurface()->findComponent("but2"));
    frames(1);
    auto* slots = dynamic_cast<quorvel::FastShow*>(hudStack()->getCurrentMenu());
    ASSERT_NE(slots, nullptr);
    EXPECT_EQ(slots->getSource(), quorvel::FastShow::kFromAvatarSkill);
    forget();
    slots->onComponentClicked("button12", slots->slotButton(2));
    std::vector<worldtest::Sent> out = sentOf(0x7412, 1);
    ASSERT_EQ(out.size(), 1u);
    // The body is the skill id 301 in four bytes, low byte first, then one byte for the position
    // counted from 0.
    EXPECT_EQ(out[0].body, "2d01000002") << "button 3 of the pad is position 2";
    frames(2);
    receive(0x7413);
    EXPECT_TRUE(window->isClosing());
}

// The window was opened for 301 but takes over whatever skill the latest 0x7411 names. Its title
// and the id used in requests must change together, or a later click would act on the old skill.
TEST_F(AvatarSkillDetailTest, ARecordOfAnotherSkillReplacesTheShownOne) {
    DetailFields f;
    f.level = 1;
    shown(f);
    DetailFields other;
    other.skillId = 7102;
    other.name = "Claw";
    other.level = 1;
    receive(0x7411, skillstest::detailBody(other));
    frames(1);
    EXPECT_EQ(label("tx1"), "Claw 1/5");
    EXPECT_EQ(window->shownSkillId(), 7102u);
    forget();
    window->onComponentClicked("but3", nullptr);
    std::vector<worldtest::Sent> out = sent(1);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].type, 0x7420);
    // 7102 is 0x1bbe, so the body starts with be 1b; the old id would have given 2d01.
    EXPECT_EQ(out[0].body, "be1b0000") << "later requests name the new record's skill";
    receiveError(0x7411, 1, "gone");
    EXPECT_TRUE(window->isClosing()) << "a refused record closes it";
}

}  // namespace
