// The attribute page in the character frame: the avatar marks, the values of
// the reply, the bars the timer keeps, the title picker and its choice, and
// the details window the server's list opens.
#include "game/features/character/PersonalAttribute.h"

#include <gtest/gtest.h>

#include "game/core/UserData.h"
#include "game/features/character/PeresonalDetail.h"
#include "game/features/character/RoleAttribute.h"
#include "game/net/PersonalAttributeResponse.h"
#include "game/ui/ChildMenuUI.h"
#include "game/ui/PopUpUI.h"
#include "game/world/User.h"
#include "tests/game/features/character/CharacterTestSupport.h"
#include "tests/support/game/UserDataSeed.h"

namespace {

using charactertest::Attributes;
using charactertest::Title;
using quorvel::PersonalAttribute;

// The page is reached as a player reaches it, through the tabbed frame, and is then fed server
// replies by hand. openPage() sets panel, which the other helpers use unchecked, so it comes first
// in tests that touch the page. Values come from two sources, the reply and the player object, and
// the avatar state decides which of them fills the health and mana bars. Waits of 11 frames give
// the page's timer time to run.
class PersonalAttributeTest : public charactertest::CharacterTest {
protected:
    // The avatar state is set before the frame opens so that the page is built with it. The checks
    // are EXPECTs because gtest's ASSERTs need a void function; a failure therefore comes back as
    // null, and callers assert on the result.
    PersonalAttribute* openPage(uint8_t avatarState = 0) {
        quorvel::g_userData->setAvatarState(avatarState);
        auto* frame = dynamic_cast<quorvel::ChildMenuUI*>(quorvel::MenuOpeners::open(
            hudStack(), quorvel::MenuOpeners::kTabbedFrame, quorvel::MenuArgs{{1, 20}, {}}));
        EXPECT_NE(frame, nullptr);
        frames(1);
        // The page sits in the frame's own inner menu manager, not on the HUD stack, where the
        // frame itself is the menu.
        auto* page = frame != nullptr ? dynamic_cast<quorvel::RoleAttribute*>(frame->getInnerManage()->getCurrentMenu())
                                      : nullptr;
        EXPECT_NE(page, nullptr) << "tab 20 is the attribute page";
        panel = page != nullptr ? page->getPanel() : nullptr;
        return panel;
    }
    ui::UESurfaceNode* s() { return panel->getSurface(); }
    void attributes(const Attributes& a = Attributes()) {
        receive(0x3501, charactertest::attributeBody(a));
        frames(1);
    }
    quorvel::User* me() { return world()->getUser(); }
    // The picker tells entries apart by the clicked component's tag, which counts from 0. Setting
    // the tag by hand allows a click on an entry that does not exist.
    void clickPicker(int tag) {
        qv_uiedit::UEComponent* pick = panel->getTitleListSurface()->findComponent("pindao");
        pick->setTag(tag);
        panel->onComponentClicked("pindao", pick);
    }

    PersonalAttribute* panel = nullptr;
};

TEST_F(PersonalAttributeTest, AttributeTextsComeFromTheAttributeTable) {
    std::string out = "old";
    // The old content shows that the text is replaced, not appended to.
    quorvel::getAttributeText(out, 5);
    EXPECT_EQ(out, "t3/5");
}

TEST_F(PersonalAttributeTest, TheAvatarMarksFollowTheAvatarState) {
    struct Case {
        uint8_t state;
        bool first, other;
    };
    // 1 has a mark of its own and the other non-zero states share the second one; 7 stands for a
    // state with no case of its own.
    for (const Case& c : {Case{0, false, false}, Case{1, true, false}, Case{2, false, true}, Case{7, false, true}}) {
        ASSERT_NE(openPage(c.state), nullptr);
        EXPECT_EQ(shown(s(), "yscz"), c.first) << int(c.state);
        EXPECT_EQ(shown(s(), "hscz"), c.other) << int(c.state);
        hudStack()->closeMenu();
        frames(1);
    }
}

TEST_F(PersonalAttributeTest, TheReplyFillsThePageAndTheMaximaGoToThePlayer) {
    me()->setName("Wren");
    me()->setProfession(12);
    me()->setHp(400);
    me()->setMp(30);
    me()->setExp(50);
    me()->setExpMax(200);
    quorvel::UserDataSeed::legion(quorvel::g_userData).legionName = "Oaks";
    ASSERT_NE(openPage(), nullptr);
    EXPECT_EQ(sentTypes(1), std::vector<uint16_t>{0x3500});
    EXPECT_EQ(textOf(s(), "legionshow"), "Oaks");
    // The legion registry's news reach the open page.
    quorvel::UserDataSeed::legion(quorvel::g_userData).legionName = "Dawnwatch";
    // Changing the stored name alone does not redraw the page; the notification makes it read the
    // name again.
    quorvel::LegionNotifyCenter::getInstance()->notify(6, -1);
    EXPECT_EQ(textOf(s(), "legionshow"), "Dawnwatch");
    Attributes a;
    a.maxHp = 800;
    a.maxMp = 60;
    attributes(a);
    EXPECT_EQ(me()->getMaxHp(), 800);
    EXPECT_EQ(me()->getMaxMp(), 60);
    EXPECT_EQ(textOf(s(), "nameshow"), "Wren") << "the player's own name without an avatar form";
    EXPECT_EQ(textOf(s(), "rolehp"), "400/800");
    EXPECT_EQ(widthOf(s(), "hpshow"), 115) << "half of 230";
    EXPECT_EQ(textOf(s(), "rolesp"), "30/60");
    EXPECT_EQ(textOf(s(), "roleexp"), "50/200");
    // 50 of 200 on a bar of 230 is 57.5, cut down to 57.
    EXPECT_EQ(widthOf(s(), "expshow"), 57);
    EXPECT_EQ(textOf(s(), "powershow"), "15");
    EXPECT_EQ(textOf(s(), "physicalattacksshow"), "100-120");
    // Read as signed, 4000000000 would show as -294967296.
    EXPECT_EQ(textOf(s(), "magicalattacksshow"), "4000000000-90") << "32-bit values unsigned";
    EXPECT_EQ(textOf(s(), "physicalcritshow"), "12.34%");
    EXPECT_EQ(textOf(s(), "magiccritshow"), "0.05%");
    EXPECT_EQ(textOf(s(), "titleshow"), "Brave");
    EXPECT_EQ(textOf(s(), "poxx"), "px");
    EXPECT_EQ(textOf(s(), "jjjf"), "5");
    EXPECT_EQ(textOf(s(), "zcjf"), "9");
    EXPECT_EQ(textOf(s(), "speedshow"), std::to_string(me()->getSpeed()));
    ASSERT_NE(s()->findComponent("rolelevel")->getChildByTag(PersonalAttribute::kLevelTag), nullptr);
    attributes(a);
    EXPECT_EQ(s()->findComponent("rolelevel")->getChildrenCount(), 1u) << "a second reply replaces the digits";
    // The timer follows the player.
    me()->setHp(800);
    // No reply arrives in between, so the new text and the full bar can only come from the timer
    // reading the player's health.
    frames(11);
    EXPECT_EQ(textOf(s(), "rolehp"), "800/800");
    EXPECT_EQ(widthOf(s(), "hpshow"), 230);
}

TEST_F(PersonalAttributeTest, TheAvatarFormShowsTheReplysMaximaFullAndTheTimerLeavesThem) {
    // The player's 10 of 100 would give a bar of 23, far from the avatar's full 230, so a mix-up
    // of the two sources shows at once.
    me()->setMaxHp(100);
    me()->setHp(10);
    me()->setExp(3);
    // A maximum of 0 must not be divided by; the bar is then either full or empty, depending on
    // whether there is any experience.
    me()->setExpMax(0);
    ASSERT_NE(openPage(2), nullptr);
    attributes();
    EXPECT_EQ(me()->getMaxHp(), 100) << "the avatar's maxima stay out of the player";
    EXPECT_EQ(textOf(s(), "nameshow"), "Avatar");
    EXPECT_EQ(textOf(s(), "rolehp"), "5000/5000");
    EXPECT_EQ(widthOf(s(), "hpshow"), 230);
    EXPECT_EQ(textOf(s(), "rolesp"), "300/300");
    // The timer has run by now; had it used the player's health, the text would have gone back to
    // 10/100.
    frames(11);
    EXPECT_EQ(textOf(s(), "rolehp"), "5000/5000");
    EXPECT_EQ(widthOf(s(), "spshow"), 230);
    EXPECT_EQ(widthOf(s(), "expshow"), 230) << "some experience of 0 fills the bar";
    me()->setExp(0);
    frames(11);
    EXPECT_EQ(widthOf(s(), "expshow"), 0) << "0 of 0 leaves it empty";
    EXPECT_EQ(textOf(s(), "roleexp"), "0/0");
}

TEST_F(PersonalAttributeTest, OneTitleShowsTheTemplateAloneAndAChoiceSetsTheTitle) {
    ASSERT_NE(openPage(), nullptr);
    attributes();
    forget();
    panel->onComponentClicked("titleshow", s()->findComponent("titleshow"));
    EXPECT_EQ(sentTypes(1), std::vector<uint16_t>{0x6400});
    // The third value, 1, is what puts the mark on this entry; the lists below send 0.
    receive(0x6401, charactertest::titleBody({{41, "Knight", 1}}));
    frames(1);
    ui::UESurfaceNode* picker = panel->getTitleListSurface();
    ASSERT_NE(picker, nullptr);
    EXPECT_TRUE(picker->isVisible());
    EXPECT_FALSE(shown(picker, "xian")) << "the last entry has no separator";
    EXPECT_EQ(picker->findComponent("kuang")->getContentSize().height, charactertest::kTitleEntryHeight + 10);
    EXPECT_NE(picker->findComponent("kuang1")->getChildByTag(PersonalAttribute::kMarkTag), nullptr);
    // A tag outside the list only closes the picker.
    forget();
    // With one title the valid tag is 0, so 1 is just past the end. The title shown must stay and
    // no request may go out.
    clickPicker(1);
    EXPECT_FALSE(picker->isVisible());
    EXPECT_EQ(textOf(s(), "titleshow"), "Brave");
    EXPECT_TRUE(sentTypes().empty());
    receive(0x6401, charactertest::titleBody({{41, "Knight", 0}, {42, "Sage", 0}, {43, "Duke", 0}}));
    frames(1);
    // The picker is fetched again after the new list instead of trusting the earlier pointer.
    picker = panel->getTitleListSurface();
    EXPECT_EQ(picker->findComponent("kuang")->getContentSize().height, 3 * charactertest::kTitleEntryHeight + 10);
    forget();
    qv_uiedit::UEComponent* entry = picker->findComponent("kuang1");
    // Every entry holds a component named pindao, so the search starts from the first entry,
    // kuang1, to get the one whose tag stands for Knight.
    panel->onComponentClicked("pindao", entry->findChildByName("pindao", true));
    EXPECT_EQ(textOf(s(), "titleshow"), "Knight");
    const auto sentNow = sent(1);
    ASSERT_EQ(sentNow.size(), 1u);
    EXPECT_EQ(sentNow[0].type, 0x6402);
    // The id 41 is 0x29, sent as 32 bits with the low byte first. The page shows the new title
    // without waiting for an answer.
    EXPECT_EQ(sentNow[0].body, "29000000");
}

TEST_F(PersonalAttributeTest, AnEmptyOrRefusedTitleListAsksNothingNew) {
    ASSERT_NE(openPage(), nullptr);
    // The refusal comes before any list was received, so there is no earlier picker that could be
    // shown in its place.
    receiveError(0x6401, 1, "no");
    frames(1);
    EXPECT_EQ(panel->getTitleListSurface(), nullptr) << "nothing kept, nothing shown";
    receive(0x6401, charactertest::titleBody({}));
    frames(5);
    EXPECT_EQ(popUpText(), "t6/215");
    EXPECT_EQ(panel->getTitleListSurface(), nullptr);
}

TEST_F(PersonalAttributeTest, TheDetailsOpenAboveTheFrameAndARefusalStaysPlainText) {
    ASSERT_NE(openPage(), nullptr);
    forget();
    panel->onComponentClicked("b1", s()->findComponent("b1"));
    EXPECT_EQ(sentTypes(1), std::vector<uint16_t>{0x3521});
    // The refusal shares its type with the list, so this also checks that an error reply is not
    // read as values.
    receiveError(0x3522, 1, "<f color=\"ff00ff00\">busy</f>");
    frames(1);
    EXPECT_EQ(noticeText(), "<f color=\"ff00ff00\">busy</f>") << "the server's text is not markup";
    nettest::Body values;
    // 22 values fill 20 rows: the fifth and sixth make the range in row 5, the seventh and eighth
    // the one in row 6, and from there a row's value lies two places further on than its number.
    for (uint32_t v : {0u, 1u, 2u, 3u, 10u, 20u, 7u, 8u, 0u, 5u, 10000u, 4294967295u, 1234u, 4294967295u, 9u, 5u,
                       6u, 7u, 8u, 9u, 10u, 22u}) {
        values.u32(v);
    }
    receive(0x3522, values);
    frames(2);
    auto* detail = dynamic_cast<quorvel::PeresonalDetail*>(top());
    ASSERT_NE(detail, nullptr);
    ui::UESurfaceNode* d = detail->getSurface();
    // Rows 7 to 11 are hundredths of a percent, so 5 reads 0.05% and 10000 reads 100.00%. Values
    // here are signed, unlike the attack values on the page: 4294967295 is -1, giving -0.01% in
    // row 10 and -1 in row 12.
    const struct {
        const char* row;
        const char* text;
    } rows[] = {{"1", "0"},       {"4", "3"},         {"5", "10-20"},  {"6", "7-8"},     {"7", "0.00%"},
                {"8", "0.05%"},   {"9", "100.00%"},   {"10", "-0.01%"}, {"11", "12.34%"}, {"12", "-1"},
                {"13", "9"},      {"20", "22"}};
    for (const auto& r : rows) EXPECT_EQ(textOf(d, r.row), r.text) << "row " << r.row;
    detail->onComponentClicked("close", nullptr);
    frames(2);
    EXPECT_NE(dynamic_cast<quorvel::ChildMenuUI*>(top()), nullptr) << "back to the frame";
}

}  // namespace

