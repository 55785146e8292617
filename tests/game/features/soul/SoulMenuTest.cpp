// The soul menu's frame and its pack page: one frame at a time on the
// pack's tab, the tree's level gate, the pages made once and the tree
// fetched on every visit; the pack's slots (skills, free, locked, the
// slots the layout lacks), opening a slot, the equipped soul skill's marker
// and area, and the kept capacity.
#include <gtest/gtest.h>

#include "engine/base/SGArray.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "game/core/PublicConst.h"
#include "game/core/UserData.h"
#include "game/features/soul/SoulSkillItem.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/MenuManage.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/TextShow.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPFileNode.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UESurfaceNode.h"
#include "tests/game/features/soul/SoulTestSupport.h"

namespace {

using quorvel::SoulMenu;
using quorvel::SoulPack;
using nettest::Body;
using soultest::grid;

// Tests feed replies in with receive() and then look at two things: the packages the menu sent and
// the state of its components. forget() drops the packages recorded so far, so where it stands in
// a test decides what a later count includes.
class SoulMenuTest : public soultest::SoulTest {
protected:
    // A tab button the layout lacks reads as unchecked, so an expected true proves that the button
    // exists as well, while an expected false does not.
    bool checked(SoulMenu* menu, const char* tab) {
        ui::UEPToggleButton* t = menu->getSurface()->findToggleButton(tab);
        return t != nullptr && t->isChecked();
    }
    // The pack with the list of opened 4, total 8 and two skills.
    SoulPack* packWithList(uint32_t opened = 4, uint32_t total = 8) {
        SoulMenu* menu = openMenu();
        // Forgotten before the list arrives, not after: the list itself can make the pack ask for
        // the equipped skill (0x3310), and tests count that request after this helper returns.
        forget();
        // The opened count includes the filled slots. With 4 opened, 8 in all and two skills, 2
        // slots are free and 4 are locked.
        receive(0x3351, grid(opened, total, {{501, 1, 3}, {502, 2, 1}}));
        frames(1);
        return menu->getSoulPack();
    }
    enum class Slot { kSkill, kFree, kLocked, kMissing };
    // The order of the checks matters. A slot without an item has nothing to ask, so null comes
    // first; free and skill are told apart only once the slot is known to be unlocked.
    static Slot slotState(SoulPack* pack, size_t i) {
        quorvel::SoulSkillItem* item = pack->getItem(i);
        if (item == nullptr) return Slot::kMissing;
        if (item->isLocked()) return Slot::kLocked;
        return item->getEntry() != nullptr ? Slot::kSkill : Slot::kFree;
    }
    static bool shown(SoulPack* pack, const char* name) {
        qv_uiedit::UEComponent* c = pack->getSurface()->findComponent(name);
        return c != nullptr && c->isVisible();
    }
    // Finds the first text among the children of "mingzi" and gives null while there is none. The
    // component itself must be in the layout, since its children are read without a check.
    static quorvel::TextShow* mingzi(SoulPack* pack) {
        sg2d::SGArray* kids = pack->getSurface()->findComponent("mingzi")->getChildren();
        for (uint32_t i = 0; kids != nullptr && i < kids->count(); ++i) {
            if (auto* t = dynamic_cast<quorvel::TextShow*>(kids->objectAtIndex(i))) return t;
        }
        return nullptr;
    }
    // Hands the pop-up's command straight to the pack instead of pressing a button, so one pop-up
    // can serve for both answers in turn. The fatal assert needs a void function and ends only
    // this helper, not the calling test.
    static void popUpCommand(quorvel::PopUpUI* popUp, SoulPack* pack, bool ok) {
        ui::Action* action = ok ? popUp->getOkAction() : popUp->getCancelAction();
        ASSERT_NE(action, nullptr);
        ui::ActionEvent event(nullptr, action);
        pack->actionPerformed(nullptr, &event);
    }
};

TEST_F(SoulMenuTest, OneFrameAtATimeOnThePacksTabUntilItCloses) {
    SoulMenu* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(SoulMenu::getCurrent(), menu);
    EXPECT_EQ(sentTypes(1).front(), 0x3350) << "the pack asks for its list";
    EXPECT_TRUE(checked(menu, "num1"));
    EXPECT_EQ(menu->getSoulSkill(), nullptr) << "no tree page before its tab";
    menu->switchTab(SoulMenu::kTreeTab);
    EXPECT_TRUE(checked(menu, "num2"));
    EXPECT_FALSE(checked(menu, "num1"));
    // Opening again also brings the frame back from the tree to the pack's tab. The tree page made
    // above stays alive and is only hidden, which is why it can be asked for its visibility below.
    EXPECT_EQ(SoulMenu::open(0), menu) << "a second open gives the same frame";
    EXPECT_EQ(menu->getCurrentTab(), SoulMenu::kPackTab);
    EXPECT_TRUE(checked(menu, "num1"));
    EXPECT_TRUE(menu->getSoulPack()->isVisible());
    EXPECT_FALSE(menu->getSoulSkill()->isVisible());
    // 7 is the number of no tab. The toggles still follow the call, so the pack's button goes off
    // while the pack's page stays in view.
    menu->switchTab(7);
    EXPECT_TRUE(menu->getSoulPack()->isVisible()) << "an unknown tab changes no page";
    EXPECT_FALSE(checked(menu, "num1"));
    press(menu->getSurface(), "close", menu);
    EXPECT_EQ(SoulMenu::getCurrent(), nullptr);
    // getCurrent() is cleared as soon as the frame closes; the menu stack is looked at two frames
    // later.
    frames(2);
    EXPECT_EQ(hudStack()->getCurrentMenu(), nullptr);
}

TEST_F(SoulMenuTest, TheTreeTabAsksForItsLevelAndFetchesOnEveryVisit) {
    SoulMenu* menu = openMenu();
    forget();
    // One below the 16 that the text names, so 15 is the highest level still refused and 16 below
    // is the lowest let in.
    setLevel(15);
    press(menu->getSurface(), "num2", menu);
    EXPECT_FALSE(checked(menu, "num2")) << "below the level the tab stays off";
    EXPECT_EQ(menu->getCurrentTab(), SoulMenu::kPackTab);
    EXPECT_EQ(menu->getSoulSkill(), nullptr);
    ASSERT_NE(shownPopUp(), nullptr);
    EXPECT_EQ(popUpText(), "The tree opens at 16.");
    ASSERT_NE(shownPopUp()->getOkAction(), nullptr);
    EXPECT_EQ(shownPopUp()->getOkAction()->getCommand(), "zhuhun_ok");
    EXPECT_TRUE(shownPopUp()->getCancelButton() == nullptr || !shownPopUp()->getCancelButton()->isVisible())
        << "no cancel button";
    // The pop-up only informs: its OK carries a command, but no listener is set to act on it.
    EXPECT_FALSE(shownPopUp()->hasActionListener());

    setLevel(16);
    press(menu->getSurface(), "num2", menu);
    EXPECT_TRUE(checked(menu, "num2")) << "at the level the tree opens";
    ASSERT_NE(menu->getSoulSkill(), nullptr);
    // Counting the press above, the tree's tab is entered three times, twice from the pack or
    // stone tab here. The pack's tab is entered once more too, yet sends no 0x3350, because its
    // page already exists.
    press(menu->getSurface(), "num1", menu);
    press(menu->getSurface(), "num2", menu);
    press(menu->getSurface(), "num3", menu);
    press(menu->getSurface(), "num2", menu);
    const std::vector<worldtest::Sent> trees = sentOf(0x3380, 3);
    EXPECT_EQ(trees.size(), 3u) << "every visit of the tree's tab asks again";
    EXPECT_EQ(sentOf(0x6700, 2).size(), 2u) << "the stone tab and the stone page it makes each ask for the stones";
    EXPECT_EQ(sentOf(0x3350).size(), 0u) << "the pack is made once";
}

TEST_F(SoulMenuTest, ATreeLevelThatIsNoNumberOpensForEveryLevel) {
    // The gate takes its level from text 550 of table 6. "soon" holds no number, so no level is
    // demanded and even level 1 gets in. All other texts come from the usual lookup, and the
    // replacement is set before the menu opens.
    quorvel::UITextLookup::set([](int table, int id) -> std::string {
        return table == 6 && id == 550 ? std::string("soon") : soultest::texts(table, id);
    });
    setLevel(1);
    SoulMenu* menu = openMenu();
    press(menu->getSurface(), "num2", menu);
    EXPECT_EQ(menu->getCurrentTab(), SoulMenu::kTreeTab);
    EXPECT_EQ(shownPopUp(), nullptr);
}

TEST_F(SoulMenuTest, ThePackShowsSkillsThenFreeThenLockedSlots) {
    SoulPack* pack = packWithList();
    ASSERT_NE(pack, nullptr);
    ASSERT_EQ(pack->getItemCount(), 8u);
    // The two skills fill slots 0 and 1, the rest of the 4 opened slots (2 and 3) are free, and 4
    // to 7 are locked.
    const Slot expected[] = {Slot::kSkill, Slot::kSkill, Slot::kFree,   Slot::kFree,
                             Slot::kLocked, Slot::kLocked, Slot::kLocked, Slot::kLocked};
    for (size_t i = 0; i < 8; ++i) EXPECT_EQ(slotState(pack, i), expected[i]) << "slot " << i;
    EXPECT_EQ(pack->getItem(1)->getEntry()->skillId, 502u);
    // "x3" is shown on a locked slot and hidden on an open one; "x2" holds the icon and has no
    // child while the slot is free.
    ui::UEPFileNode* lockedSlot = pack->getItem(6)->getSlot();
    EXPECT_TRUE(lockedSlot->findComponent("x3")->isVisible());
    EXPECT_FALSE(pack->getItem(0)->getSlot()->findComponent("x3")->isVisible());
    EXPECT_EQ(pack->getItem(0)->getSlot()->findComponent("x2")->getChildrenCount(), 1u) << "the skill's icon";
    EXPECT_EQ(pack->getItem(2)->getSlot()->findComponent("x2")->getChildrenCount(), 0u);

    forget();
    // Slot 3 is free and slot 5 locked. Both are tapped before the check, so the single 0x3359
    // must come from the locked one.
    tapSlot(pack, 3);
    tapSlot(pack, 5);
    const std::vector<uint16_t> out = sentTypes(1);
    ASSERT_EQ(out.size(), 1u) << "a free slot sends nothing";
    EXPECT_EQ(out[0], 0x3359);

    // A list of more slots than the layout has: the slots it lacks are skipped.
    receive(0x3351, grid(4, 10, {{501, 1, 3}}));
    // The item count follows the list's total, not the layout, so an index below the count can
    // still give a null item: slot 8 of 10 here. Callers must check each item. Slot 1 held skill
    // 502 before and is free now, as the new list has one skill.
    ASSERT_EQ(pack->getItemCount(), 10u);
    EXPECT_EQ(slotState(pack, 8), Slot::kMissing);
    EXPECT_EQ(slotState(pack, 7), Slot::kLocked);
    EXPECT_EQ(slotState(pack, 1), Slot::kFree);
}

TEST_F(SoulMenuTest, OpeningASlotAsksThenOpensItAtOnce) {
    SoulPack* pack = packWithList();
    // Slot 4 is the first locked one. The tap alone opens no pop-up in this test; the question
    // comes with the 0x335a answer.
    tapSlot(pack, 4);
    receive(0x335a, Body().str("Open for <b>50</b> diamonds?"));
    quorvel::PopUpUI* ask = shownPopUp();
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(popUpText(), "Open for <b>50</b> diamonds?") << "the server's text stays text";
    EXPECT_EQ(ask->getOkAction()->getCommand(), "addok");
    EXPECT_EQ(ask->getCancelAction()->getCommand(), "back");
    forget();
    // Back goes first, so the empty record proves that only the OK that follows sends the opening
    // request.
    popUpCommand(ask, pack, false);
    EXPECT_TRUE(sentNow().empty()) << "back only closes";
    popUpCommand(ask, pack, true);
    const std::vector<worldtest::Sent> open = sentOf(0x335b, 1);
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0].body, "01");

    // No 0x3351 follows this answer, so the pack has to change its own list: free goes from 2 to
    // 3, locked from 4 to 3, and the first locked slot, 4, turns free.
    receive(0x335c, Body().str("A slot opened."));
    EXPECT_EQ(slotState(pack, 4), Slot::kFree) << "before any new list";
    EXPECT_EQ(slotState(pack, 5), Slot::kLocked);
    EXPECT_EQ(pack->getList()->freeSlots, 3u);
    EXPECT_EQ(pack->getList()->lockedSlots, 3u);
    EXPECT_EQ(noticeText(), "A slot opened.");
    EXPECT_EQ(noticeRgb(), 0x00ff00) << "an opened slot is a success";

    // The last argument is the answer's flag. With 1 the same message type is a refusal: the
    // counts stay and the text is shown in red.
    receive(0x335c, Body().str("No diamonds."), 1);
    EXPECT_EQ(slotState(pack, 5), Slot::kLocked) << "a refusal opens nothing";
    EXPECT_EQ(noticeText(), "No diamonds.");
    EXPECT_EQ(noticeRgb(), 0xff0000);
    // A refused question comes as a notice and not as a pop-up to confirm.
    receive(0x335a, Body().str("Every slot is open."), 1);
    EXPECT_EQ(noticeText(), "Every slot is open.");
}

TEST_F(SoulMenuTest, WithoutASoulSkillTheAreaShowsTheHintOnly) {
    struct Case {
        int16_t channel;
        bool wide;
    };
    quorvel::PublicConst* constants = quorvel::PublicConst::getInstance();
    // PublicConst is one object shared by the whole test program, so the channel is put back after
    // the loop to keep it out of other tests.
    const int16_t saved = constants->getChannelId();
    // Channel 1180 gets a hint 250 wide, and channel 5 one as wide as its text.
    for (const Case& c : {Case{1180, true}, Case{5, false}}) {
        constants->setChannelId(c.channel);
        SoulPack* pack = packWithList();
        quorvel::TextShow* hint = mingzi(pack);
        ASSERT_NE(hint, nullptr);
        EXPECT_EQ(hint->getPlainText(), "No soul skill set.");
        EXPECT_EQ(soultest::rgbOf(hint), 0xff0000);
        // A zero width lays the hint out on one line as wide as its text.
        if (c.wide) {
            EXPECT_EQ(hint->getContentSize().width, 250) << c.channel;
        } else {
            EXPECT_NE(hint->getContentSize().width, 250) << c.channel;
        }
        EXPECT_FALSE(shown(pack, "skill21"));
        for (size_t i = 0; i < 2; ++i) EXPECT_FALSE(pack->getItem(i)->isEquipped());
        EXPECT_TRUE(sentOf(0x3310).empty());
        // While a frame is open, opening gives the same one again. It is closed here so that the
        // next round builds its hint under its own channel.
        SoulMenu::getCurrent()->close();
        frames(2);
    }
    constants->setChannelId(saved);
}

TEST_F(SoulMenuTest, TheEquippedSkillIsMarkedAndAskedForOnce) {
    // Set before the pack opens, because the marker is placed when the list arrives.
    equip(502);
    SoulPack* pack = packWithList();
    EXPECT_FALSE(pack->getItem(0)->isEquipped());
    EXPECT_TRUE(pack->getItem(1)->isEquipped());
    std::vector<worldtest::Sent> asked = sentOf(0x3310, 1);
    ASSERT_EQ(asked.size(), 1u);
    // The skill id as four bytes, lowest first: 502 is 0x1f6, sent as f6 01 00 00.
    EXPECT_EQ(asked[0].body, "f6010000");
    pack->markEquippedSkill();
    EXPECT_EQ(sentOf(0x3310).size(), 1u) << "a marked slot asks nothing more";

    skillstest::DetailFields f;
    f.skillId = 502;
    f.name = "Stormcall";
    f.level = 2;
    // The record fills the equipped skill's area: until it arrives the pack knows only the id,
    // with it come the icon, the name and the level digits.
    receive(0x3311, skillstest::detailBody(f));
    ASSERT_NE(pack->getEquippedInfo(), nullptr);
    EXPECT_TRUE(shown(pack, "skill21"));
    EXPECT_EQ(pack->getSurface()->findComponent("skill21")->getChildrenCount(), 1u) << "the icon";
    ASSERT_NE(mingzi(pack), nullptr);
    EXPECT_NE(mingzi(pack)->getPlainText().find("Stormcall"), std::string::npos);
    EXPECT_GT(pack->getSurface()->findComponent("dengji")->getChildrenCount(), 0u) << "the level digits";

    // The detail window closing after setting a skill marks again, on the
    // pack's tab only.
    SoulMenu* menu = SoulMenu::getCurrent();
    // This changes the equipped id in the game's data only. The marker stays on slot 1 until the
    // pack marks again, which the next calls try one condition at a time: wrong tab, then wrong
    // result, then both right.
    equip(501);
    menu->switchTab(SoulMenu::kTreeTab);
    forget();
    menu->onChildClosed(SoulPack::kDetailType, SoulPack::kDetailSetSkill);
    EXPECT_TRUE(pack->getItem(1)->isEquipped()) << "not while the tree shows";
    menu->switchTab(SoulMenu::kPackTab);
    menu->onChildClosed(SoulPack::kDetailType, 0);
    EXPECT_TRUE(pack->getItem(1)->isEquipped());
    menu->onChildClosed(SoulPack::kDetailType, SoulPack::kDetailSetSkill);
    EXPECT_TRUE(pack->getItem(0)->isEquipped());
    EXPECT_FALSE(pack->getItem(1)->isEquipped());
    // Moving the marker to another skill asks for that skill's record, once: 501 is 0x1f5.
    asked = sentOf(0x3310, 1);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].body, "f5010000");
}

TEST_F(SoulMenuTest, ASkillSlotOpensItsDetailAboveTheFrame) {
    equip(501);
    SoulPack* pack = packWithList();
    skillstest::DetailFields f;
    f.skillId = 501;
    // The equipped skill's record has to be there before the tap, as this is what the detail
    // window borrows. Skill 502 in slot 1 has none, so its detail must send 0x3310.
    receive(0x3311, skillstest::detailBody(f));
    forget();
    tapSlot(pack, 0);
    frames(1);
    quorvel::MenuController* top = hudStack()->getCurrentMenu();
    ASSERT_NE(top, nullptr);
    EXPECT_NE(top, SoulMenu::getCurrent()) << "the detail stacks above the frame";
    EXPECT_EQ(top->getMenuType(), SoulPack::kDetailType);
    EXPECT_TRUE(sentOf(0x3310).empty()) << "the equipped skill's record is lent, not asked again";
    top->close();
    frames(1);
    tapSlot(pack, 1);
    EXPECT_EQ(sentOf(0x3310, 1).size(), 1u) << "another skill's detail asks for its record";
}

TEST_F(SoulMenuTest, TheKeptCapacityIsOnlyRaised) {
    // The kept value is the larger of the old one and the opened count: 5 against 4 stays 5, then
    // 5 against 7 becomes 7.
    quorvel::g_userData->setSoulAbsorbLimit(5);
    SoulPack* pack = packWithList(4, 8);
    EXPECT_EQ(quorvel::g_userData->getSoulAbsorbLimit(), 5) << "a smaller opened count leaves it";
    receive(0x3351, grid(7, 8, {}));
    EXPECT_EQ(quorvel::g_userData->getSoulAbsorbLimit(), 7);
    EXPECT_EQ(pack->getList()->openedSlots, 7u);
}

TEST_F(SoulMenuTest, ARefusedOrDamagedListKeepsTheSlots) {
    SoulPack* pack = packWithList();
    receive(0x3351, Body().str("The pack is resting."), 1);
    EXPECT_EQ(noticeText(), "The pack is resting.");
    EXPECT_EQ(pack->getList()->entries.size(), 2u) << "a refusal rebuilds nothing";
    // The flag says success, but twelve bytes do not make a whole list. The decoding fails and the
    // old list with its two skills stays in place.
    receive(0x3351, Body().u32(1).u32(2).u32(9));
    EXPECT_EQ(pack->getList()->entries.size(), 2u);
    EXPECT_EQ(slotState(pack, 1), Slot::kSkill);
}

}  // namespace
