// The skill detail window: the action buttons of each mode and where they
// stand, the replies to what it sends, the record it is handed, and the
// drawing of a record (labels, description, emblem block).
#include "game/features/skills/SkillDetail.h"

#include <gtest/gtest.h>

#include "engine/base/SGArray.h"
#include "engine/quorvelsoft/ui/UILayerRect.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "game/core/SkillFast.h"
#include "game/core/UserData.h"
#include "game/net/SkillInfoReponse.h"
#include "game/ui/Notices.h"
#include "game/ui/TextColours.h"
#include "game/ui/TextShow.h"
#include "game/ui/TopMessage.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPScrollPan.h"
#include "game/ui/hud/FastShow.h"
#include "tests/game/features/skills/SkillsTestSupport.h"
#include "tests/game/net/WorldAsk.h"

namespace {

using quorvel::SkillDetail;
using skillstest::DetailFields;

// Expected button positions are fractions of this: a quarter is 100, half is 200 and three
// quarters is 300.
constexpr float kRowWidth = 400;  // the width of "wk"

// The helpers read through the window member, so a test has to open a window before calling them.
// Tests that open several windows in turn close each one and run a frame first, unless a reply has
// already closed it.
class SkillDetailTest : public skillstest::SkillsTest {
protected:
    // With no record the window asks the server for its detail and stays hidden until 0x3311
    // arrives. With a record it is built at once. One frame is run so that the stack has taken the
    // window in before a test looks at it.
    SkillDetail* open(uint32_t id = 301, uint8_t mode = SkillDetail::kNormalMode,
                      quorvel::SkillInfoReponse* record = nullptr) {
        window = SkillDetail::create(id, mode, record);
        hudStack()->addMenu(window, 0);
        frames(1);
        return window;
    }
    // Opens under the same skill id that the reply carries, then answers with 0x3311. The closing
    // forget() drops the traffic of the opening, so a later sent() or sentTypes() holds just what
    // the test itself caused.
    SkillDetail* shown(const DetailFields& f, uint8_t mode = SkillDetail::kNormalMode) {
        open(f.skillId, mode);
        receive(0x3311, skillstest::detailBody(f));
        frames(1);
        forget();
        return window;
    }
    // The pointer comparison comes first on purpose: a window that has left the stack is not
    // dereferenced, as the isClosing() call is then skipped.
    bool isOpen() { return hudStack()->getCurrentMenu() == window && !window->isClosing(); }
    // What a test can tell of an action button: the kind is the component's user tag, and the face
    // is the last part of its background's path.
    struct Button {
        int kind;
        float x, y;
        std::string face;
    };
    // Collects the action buttons in index order. An index without a component is skipped, so a
    // position in the result need not be the index that findActionButton() takes.
    std::vector<Button> buttons() {
        std::vector<Button> out;
        for (int k = 0; k < window->getButtonCount(); ++k) {
            auto* b = dynamic_cast<qv_uiedit::UEComponent*>(window->findActionButton(k));
            if (b == nullptr) continue;
            std::string face;
            sg2d::SGArray* kids = b->getChildren();
            for (uint32_t i = 0; kids != nullptr && i < kids->count(); ++i) {
                auto* c = dynamic_cast<qv::UICompoment*>(kids->objectAtIndex(i));
                // The face sits on a child, not on the button itself. If several children have a
                // background, the last one wins.
                if (c != nullptr && c->getBackground() != nullptr) face = c->getBackground()->getPath();
            }
            // Keeps what follows the last bar, so a path ending in "|82" gives "82". Without a bar
            // rfind() returns npos, and npos + 1 wraps to 0, which keeps the whole path.
            out.push_back({b->getUserTag(), b->getPositionX(), b->getPositionY(), face.substr(face.rfind('|') + 1)});
        }
        return out;
    }
    // A missing "but2" counts as hidden, so a false result alone does not prove that the layout
    // has the button.
    bool shortcutShown() {
        qv_uiedit::UEComponent* b = window->getSurface()->findComponent("but2");
        return b != nullptr && b->isVisible();
    }
    std::string label(const char* name) { return skillstest::shownText(window->getSurface()->findComponent(name)); }
    // Needs a window whose layout holds the "nk1" pane, as the lookup is not checked.
    qv::UIScrollView* description() { return window->getSurface()->findScrollPan("nk1")->getScrollView(); }
    std::vector<std::string> descriptionLines() {
        std::vector<std::string> out;
        for (quorvel::TextShow* t : skillstest::shownLines(description())) out.push_back(t->getPlainText());
        return out;
    }

    // Set by open(), or directly by the tests that use another create function. Once a window has
    // closed and frames have run, use this for comparison only, until the next opening replaces
    // it.
    SkillDetail* window = nullptr;
};

// Level 0 gives kind 2 alone at x 100. A level between 0 and the top gives kinds 0 and 1 at 100
// and 300. At the top kind 0 goes, while kind 1 keeps its place at 300 and does not move over. The
// shortcut button needs an active skill that has been learned: active at level 0 still hides it.
TEST_F(SkillDetailTest, TheNormalModesButtonsByLevel) {
    struct Case {
        uint8_t level, maxLevel;
        bool active;
        // Kind, x and face of each expected button, in index order. The y is the same for all of
        // them and is checked in the loop.
        std::vector<std::tuple<int, float, std::string>> buttons;
        bool shortcut;
    };
    const Case cases[] = {
        {0, 5, false, {{2, kRowWidth / 4, "88"}}, false},
        {2, 5, false, {{0, kRowWidth / 4, "82"}, {1, 3 * kRowWidth / 4, "83"}}, false},
        {5, 5, false, {{1, 3 * kRowWidth / 4, "83"}}, false},
        {2, 5, true, {{0, kRowWidth / 4, "82"}, {1, 3 * kRowWidth / 4, "83"}}, true},
        {0, 5, true, {{2, kRowWidth / 4, "88"}}, false},
    };
    for (const Case& c : cases) {
        DetailFields f;
        f.level = c.level;
        f.maxLevel = c.maxLevel;
        f.active = c.active;
        shown(f);
        std::vector<Button> got = buttons();
        // Has to stop the test on a mismatch, because the loop below indexes both lists by the
        // same k.
        ASSERT_EQ(got.size(), c.buttons.size()) << int(c.level);
        for (size_t k = 0; k < got.size(); ++k) {
            EXPECT_EQ(got[k].kind, std::get<0>(c.buttons[k])) << int(c.level);
            EXPECT_EQ(got[k].x, std::get<1>(c.buttons[k])) << int(c.level);
            EXPECT_EQ(got[k].y, 320) << int(c.level);
            EXPECT_EQ(got[k].face, std::get<2>(c.buttons[k])) << int(c.level);
        }
        EXPECT_EQ(shortcutShown(), c.shortcut) << int(c.level);
        window->close();
        frames(1);
    }
}

TEST_F(SkillDetailTest, TheSoulPackModeOffersOnlyRemovalForTheShortcutsSkill) {
    auto* special = new quorvel::SkillFast();
    special->setKind(quorvel::Fast::kSpecialSkill);
    special->setId(301);
    // The slot is filled before the window opens, so the buttons are built with skill 301 already
    // equipped.
    quorvel::g_userData->replaceQuickSlot(SkillDetail::kSpecialSlot, special);
    DetailFields f;
    f.level = 1;
    shown(f, SkillDetail::kSoulPackMode);
    std::vector<Button> got = buttons();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].kind, 5);
    EXPECT_EQ(got[0].x, 3 * kRowWidth / 4);

    window->close();
    frames(1);
    // The slot still holds 301, so a window on 302 is for a skill that is not equipped, and kind 4
    // appears beside kind 5.
    f.skillId = 302;
    shown(f, SkillDetail::kSoulPackMode);
    got = buttons();
    ASSERT_EQ(got.size(), 2u) << "another skill may be equipped";
    EXPECT_EQ(got[0].kind, 4);
    EXPECT_EQ(got[1].kind, 5);
}

// A button needs value >= needed and level < maxLevel. So 3 of 4 gives none, 4 of 4 at level 0
// gives kind 6, 9 of 4 at level 2 of 5 gives kind 7, and 9 of 4 at level 5 of 5 gives none again.
// The single button stands in the middle, at 200.
TEST_F(SkillDetailTest, TheSoulSkillModeRaisesOnlyFromItsRequirementBelowTheTop) {
    struct Case {
        uint8_t value, needed, level, maxLevel;
        int kind;  // -1: no button
    };
    const Case cases[] = {{3, 4, 0, 5, -1}, {4, 4, 0, 5, 6}, {9, 4, 2, 5, 7}, {9, 4, 5, 5, -1}};
    for (const Case& c : cases) {
        window = SkillDetail::createForSoulSkill(77);
        hudStack()->addMenu(window, 0);
        frames(1);
        EXPECT_EQ(sentTypes(1).back(), 0x3384);
        nettest::Body b;
        // The fields are written in the order the reply is decoded, so they must not be
        // rearranged. The four single bytes in the middle are the ones each case varies.
        b.str("Soul").str("Kept.").str("Bond").u8(c.value).u8(c.needed).u8(c.level).u8(c.maxLevel).u32(500).u16(3);
        b.u8(0).u32(0);
        receive(0x3385, b);
        frames(1);
        std::vector<Button> got = buttons();
        if (c.kind < 0) {
            EXPECT_TRUE(got.empty()) << int(c.value) << " " << int(c.level);
        } else {
            ASSERT_EQ(got.size(), 1u) << int(c.value) << " " << int(c.level);
            EXPECT_EQ(got[0].kind, c.kind);
            EXPECT_EQ(got[0].x, kRowWidth / 2);
        }
        EXPECT_EQ(label("tx2"), "t1/104") << "a soul skill shows as passive";
        EXPECT_EQ(label("tx3"), "(none)") << "no soul level asked";
        window->close();
        frames(1);
        forget();
    }
}

TEST_F(SkillDetailTest, TheUndercityModeShowsNoButton) {
    window = SkillDetail::createForUndercity(5, 6);
    hudStack()->addMenu(window, 0);
    frames(1);
    std::vector<worldtest::Sent> out = sent(1);
    ASSERT_FALSE(out.empty());
    EXPECT_EQ(out.back().type, 0x3317);
    // Both arguments travel as 32-bit little-endian numbers, 5 first and then 6.
    EXPECT_EQ(out.back().body, "0500000006000000");
    DetailFields f;
    // In the normal mode an active skill at level 2 would show action buttons and the shortcut, so
    // their absence below comes from the mode and not from the record.
    f.level = 2;
    f.active = true;
    receive(0x3318, skillstest::detailBody(f));
    frames(1);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(buttons().empty());
    EXPECT_FALSE(shortcutShown());
}

TEST_F(SkillDetailTest, LearningAndItsReplies) {
    DetailFields f;
    shown(f);
    window->onComponentClicked("but1", static_cast<qv_uiedit::UEComponent*>(window->findActionButton(0)));
    std::vector<worldtest::Sent> out = sent(1);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].type, 0x3302);
    // The skill id as a little-endian 32-bit number: 301 is 0x12d, hence the bytes 2d 01 00 00.
    EXPECT_EQ(out[0].body, "2d010000");
    EXPECT_TRUE(window->isPending());

    forget();
    receiveError(0x3303, 3, "ignored");
    frames(1);
    EXPECT_TRUE(isOpen()) << "result 3 does nothing";
    EXPECT_EQ(noticeText(), "");

    receive(0x3303);
    // The learn request was forgotten above, so this exact list also shows that result 3 sent
    // nothing. A success asks for two things anew, in this order.
    EXPECT_EQ(sentTypes(2), (std::vector<uint16_t>{0x3300, 0x3310}));

    receiveError(0x3303, 1, "<b>no</b>");
    frames(1);
    EXPECT_FALSE(isOpen()) << "another failure closes";
    EXPECT_EQ(noticeText(), "<b>no</b>");
}

TEST_F(SkillDetailTest, FailedUpgradesStayOpenWithTheServersTextAsPlainText) {
    DetailFields f;
    f.level = 2;
    // Both rounds press the first button and differ only in the type of the failed reply, so the
    // window must treat the two types alike.
    for (uint16_t type : {0x3305, 0x3307}) {
        shown(f);
        window->onComponentClicked("but1", static_cast<qv_uiedit::UEComponent*>(window->findActionButton(0)));
        EXPECT_TRUE(window->isPending());
        // Starts a wait by hand, so that the isWaiting() check below shows the reply ending it and
        // cannot pass merely because nothing was waiting.
        quorvel::TopMessage::getInstance()->startWaiting(nullptr, 0, -1);
        receiveError(type, 2, "<img src=\"x\"/>");
        frames(1);
        EXPECT_TRUE(isOpen()) << type;
        EXPECT_FALSE(window->isPending()) << type;
        EXPECT_FALSE(quorvel::TopMessage::getInstance()->isWaiting()) << type;
        // The markup must come through character for character. Were it parsed, the tag would
        // vanish from the notice's text.
        EXPECT_EQ(noticeText(), "<img src=\"x\"/>") << type;
        window->close();
        frames(1);
    }
}

TEST_F(SkillDetailTest, TheShortcutRepliesClose) {
    DetailFields f;
    f.level = 1;
    f.active = true;
    shown(f);
    window->requestShortcut(2);
    std::vector<worldtest::Sent> out = sent(1);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].type, 0x3312);
    // The skill id 301 in four little-endian bytes, then the chosen slot, 2, in one byte.
    EXPECT_EQ(out[0].body, "2d01000002");
    receive(0x3313);
    frames(1);
    EXPECT_FALSE(isOpen());
    ASSERT_NE(quorvel::TopMessage::getInstance()->getCentreLine(), nullptr);
    EXPECT_EQ(quorvel::TopMessage::getInstance()->getCentreLine()->getPlainText(), "t6/37");

    // No close() is needed between these parts, since each reply has already closed the window
    // before the next one opens.
    shown(f);
    receiveError(0x3313, 1, "<f>full</f>");
    frames(1);
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(noticeText(), "<f>full</f>");

    shown(f);
    receiveError(0x340f, 1, "<f>moved</f>");
    frames(1);
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(noticeText(), "<f>moved</f>");
}

// The removal reply names the skill removed, and the window compares that with its own: 999 is
// ignored, 301 closes it.
TEST_F(SkillDetailTest, ARemovalOfAnotherSoulSkillLeavesTheWindowOpen) {
    DetailFields f;
    shown(f, SkillDetail::kSoulPackMode);
    nettest::Body other;
    other.u32(999);
    receive(0x3355, other);
    frames(1);
    EXPECT_TRUE(isOpen());
    nettest::Body same;
    same.u32(301);
    receive(0x3355, same);
    frames(1);
    EXPECT_FALSE(isOpen());
    // As shown() cleared the earlier traffic, a list of just one request means that the reply for
    // 999 sent nothing and the one for 301 asked for 0x3350 once.
    EXPECT_EQ(sentTypes(1), std::vector<uint16_t>{0x3350});
}

TEST_F(SkillDetailTest, ARefusedEquipOrRemovalSaysWhyAndKeepsTheWindow) {
    DetailFields f;
    for (uint16_t reply : {uint16_t(0x3353), uint16_t(0x3355)}) {
        shown(f, SkillDetail::kSoulPackMode);
        // The wait is started here so that the refusal can be seen to end it.
        quorvel::notice::startWaiting();
        receiveError(reply, 1, "That is not one of your soul skills.");
        frames(1);
        EXPECT_TRUE(isOpen()) << std::hex << reply << ": a refusal is no success";
        EXPECT_EQ(noticeText(), "That is not one of your soul skills.") << std::hex << reply;
        EXPECT_FALSE(quorvel::TopMessage::getInstance()->isWaiting()) << std::hex << reply;
        // A successful removal sends 0x3350, so an empty list shows that the refusal did not run
        // the success path.
        EXPECT_TRUE(sentTypes().empty()) << std::hex << reply;
        window->close();
        frames(1);
    }
    // The counterpart to the loop: the same reply type without an error does close the window, so
    // it is the result and not the type that kept it open.
    shown(f, SkillDetail::kSoulPackMode);
    receive(0x3353);
    frames(1);
    EXPECT_FALSE(isOpen()) << "an equip done closes the window";
}

// Equipping a soul skill the sample world does not know of (a window
// opened with another's id) is refused with why, as the window shows it.
TEST_F(SkillDetailTest, TheWorldRefusesAnUnknownSoulSkillsEquipAndTheWindowSaysWhy) {
    // The answer is taken from the sample world before any window exists, then dispatched once the
    // window is up. This ties the refusal text the world really sends to what the window shows,
    // where the test above writes the text itself.
    const qvtest::WorldFrame answer = nettest::askOwnWorld({"--soul"}, 0x3352, nettest::idBody(301), 0x3353);
    ASSERT_EQ(answer.type, 0x3353) << "the world answers";
    DetailFields f;
    shown(f, SkillDetail::kSoulPackMode);
    quorvel::notice::startWaiting();
    nettest::dispatchFrame(answer);
    frames(1);
    EXPECT_TRUE(isOpen());
    EXPECT_EQ(noticeText(), "That is not one of your soul skills.");
    EXPECT_FALSE(quorvel::TopMessage::getInstance()->isWaiting());
}

TEST_F(SkillDetailTest, AFailedOrLateDetailClosesTheWindow) {
    // No reply is given, so the window is caught in its waiting state: on the stack but hidden.
    open();
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(quorvel::TopMessage::getInstance()->isWaiting());
    receiveError(0x3311, 1, "gone");
    frames(1);
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(noticeText(), "gone") << "and says why";

    open();
    // Long enough to outlast the wait. The check after it asks the stack and not the window, which
    // may be gone by then.
    runSeconds(21);
    EXPECT_EQ(hudStack()->getCurrentMenu(), nullptr) << "the wait's time-out closes";
}

TEST_F(SkillDetailTest, AHandedRecordStaysTheCallers) {
    nettest::PacketPtr p = nettest::reply(0x3311, skillstest::detailBody(DetailFields{}));
    auto* record = new quorvel::SkillInfoReponse();
    ASSERT_TRUE(record->decode(p.get()));
    // Taken before the window sees the record. Whatever the window retains it must release by the
    // time it is gone, so the count has to return to this value.
    const uint32_t before = record->retainCount();
    open(301, SkillDetail::kNormalMode, record);
    EXPECT_TRUE(window->isVisible()) << "built at once";
    EXPECT_EQ(window->getDetail(), record);
    window->close();
    // Gives the closing time to finish, as the window's hold on the record has to be dropped
    // before the counts are compared.
    frames(2);
    EXPECT_EQ(hudStack()->getCurrentMenu(), nullptr);
    EXPECT_EQ(record->retainCount(), before);
    EXPECT_EQ(record->name, "Fire") << "still the caller's to read";
    // Gives up the reference the test got from new. It comes last because the lines above still
    // read the record.
    record->release();
}

TEST_F(SkillDetailTest, TheShortcutButtonOpensTheSlotWindowOverTheDetail) {
    DetailFields f;
    f.level = 1;
    f.active = true;
    shown(f);
    ASSERT_TRUE(shortcutShown());
    window->onComponentClicked("but2", window->getSurface()->findComponent("but2"));
    frames(1);
    auto* slots = dynamic_cast<quorvel::FastShow*>(hudStack()->getCurrentMenu());
    ASSERT_NE(slots, nullptr);
    // The detail stays on the stack beneath the slot window, so it is still there to hear the
    // reply to the slot chosen.
    EXPECT_EQ(slots->getPreviousMenu(), window);
}

TEST_F(SkillDetailTest, ASkillMovedToTheChosenQuickSlotIsToldAsASuccess) {
    DetailFields f;
    f.level = 1;
    f.active = true;
    shown(f);
    window->onComponentClicked("but2", window->getSurface()->findComponent("but2"));
    frames(1);
    auto* slots = dynamic_cast<quorvel::FastShow*>(hudStack()->getCurrentMenu());
    ASSERT_NE(slots, nullptr);
    // Picks the third slot button. The click is told by name alone, with a null component.
    slots->onComponentClicked("button" + std::to_string(quorvel::FastShow::kFirstButton + 2), nullptr);
    frames(1);
    std::vector<worldtest::Sent> out = sent(1);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].type, 0x3312);
    // The server had the skill in another slot and moved it there.
    receive(0x340f);
    frames(1);
    EXPECT_FALSE(isOpen());
    // The same text that a success of 0x3313 gives: 0x340f without an error counts as done, while
    // with an error it shows the server's text.
    EXPECT_EQ(noticeText(), "t6/37");
    EXPECT_EQ(noticeRgb(), ui::kGreen);
}

// Times come in tenths of a second: 15 shows as 1.5 and 25 as 2.5. A cast time of 0 shows a text
// in place of a number, and a repeat time of 0 leaves its label empty. The passive case carries
// times and power too, yet shows none of them.
TEST_F(SkillDetailTest, TheInformationLabels) {
    const skillstest::LabelCase cases[] = {
        {"passive", false, 15, 15, 3, 9, 5, "t1/104", "(none)", "(none)"},
        {"instant", true, 0, 0, 0, 0, 0, "Cast t1/256", "(none)", "(none)"},
        {"timed", true, 15, 25, 3, 9, 5, "Cast 1.5t1/63", "Again 2.5t1/63", "Power 9"},
        {"only A", true, 15, 0, 4, 0, 0, "Cast 1.5t1/63", "(none)", "Power 4"},
    };
    for (const skillstest::LabelCase& c : cases) {
        shown(skillstest::labelFields(c, 2, 5, "Range 5"));
        skillstest::expectLabels(c, "Fire 2/5", "Range 5", [this](const char* name) { return label(name); });
        window->close();
        frames(1);
    }
}

// A condition gets a line only while its value is below what is needed. At first 3 of 5 is listed
// and 4 of 4 is not; later 5 of 5 drops out and 1 of 4 comes in.
TEST_F(SkillDetailTest, TheDescriptionListsConditionsOnlyWhileBelow) {
    DetailFields f;
    f.label1 = "Level";
    f.value1 = 3;
    f.needed1 = 5;
    f.label2 = "Soul";
    f.value2 = 4;
    f.needed2 = 4;
    f.active = true;
    f.values[1] = 1;
    f.lines1 = {"Deals 10"};
    f.lines3 = {"Next 12"};
    shown(f);
    // The first line is "Level", text 1/94, the needed 5 and text 1/95 run together, so the "945"
    // in it is not one number.
    EXPECT_EQ(descriptionLines(), (std::vector<std::string>{"Levelt1/945t1/95", "Burns.", "t1/93t1/97t1/100",
                                                             "Deals 10", "Next 12"}));
    EXPECT_FALSE(description()->isTouchEnabled()) << "it fits: nothing to scroll";

    window->close();
    frames(1);
    f.value1 = 5;
    f.value2 = 1;
    f.values[1] = 2;
    // Thirty lines are more than the pane can hold, which is what turns its touch on.
    f.lines1.assign(30, "more");
    shown(f);
    std::vector<std::string> lines = descriptionLines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Soul:4t1/95");
    EXPECT_EQ(lines[1], "Burns.") << "type 2 gives no line";
    EXPECT_TRUE(description()->isTouchEnabled());
}

// The emblem's level and value are single bytes read as signed, so 200 shows as 200 - 256 = -56. A
// value up to 127 would look the same either way and prove nothing.
TEST_F(SkillDetailTest, TheEmblemBlockReadsSignedBytes) {
    DetailFields f;
    f.emblemButton = 1;
    f.emblemSection = 1;
    f.emblemLevel = 200;
    f.emblemPresent = 1;
    f.emblemValue = 200;
    shown(f);
    EXPECT_TRUE(window->getSurface()->findComponent("but3")->isVisible());
    EXPECT_EQ(label("wz2"), "Flame:-56");
    EXPECT_EQ(label("wz4"), "Hot");
    EXPECT_EQ(label("wz5"), "t3/88 -56");
    EXPECT_EQ(label("wz7"), "(none)");
    EXPECT_EQ(window->getSurface()->findCanvas("wz3")->getChildrenCount(), 1u);
    EXPECT_EQ(description()->getContentChildren()->count() > 0 ? 1 : 0, 1);

    window->close();
    frames(1);
    // The emblem section itself stays on. Only the emblem in it is absent, so "wz7", empty while
    // there was one, now carries a text.
    f.emblemPresent = 0;
    f.emblemButton = 0;
    shown(f);
    EXPECT_FALSE(window->getSurface()->findComponent("but3")->isVisible());
    EXPECT_EQ(label("wz7"), "t6/341");
}

}  // namespace
