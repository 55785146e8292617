// The auto-fight settings window and the pick-up window: what each tap
// changes in the settings record and what reaches the server.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/core/UserData.h"
#include "game/features/items/ItemAction.h"
#include "game/features/items/ItemDetail.h"
#include "game/net/OnHookSelectItemResponse.h"
#include "game/net/OnHookSetResponse.h"
#include "game/net/SendHandler.h"
#include "game/ui/GameMenu.h"
#include "game/ui/MenuManage.h"
#include "game/ui/NumInput.h"
#include "game/ui/PopUpUI.h"
#include "engine/quorvelsoft/ui/SimpleTextInput.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UEPTextInput.h"
#include "game/world/GameScene.h"
#include "game/world/OnHookAI.h"
#include "tests/game/features/autofight/AutoFightTestSupport.h"

namespace {

using autofighttest::AutoFightTest;
using nettest::Body;
using quorvel::OnHookFightUI;

class OnHookFightUITest : public AutoFightTest {
protected:
    // Hands the packet straight to the fight window and bypasses the world's dispatch, so whatever
    // the world does on the same type does not happen here. The window must be open, and the
    // packet lives only until this call returns. A flag other than 0 is used for a refusal.
    void reply(uint16_t type, const Body& body, uint8_t flag = 0) {
        nettest::PacketPtr p = nettest::reply(type, body, flag);
        fight->onReceived(p.get());
    }
    // A count of 2, then for each potion its id, a number, its name, its quality byte and its icon
    // id. The first potion reads back later as item 9001, quality 2 and icon 501.
    Body twoPotions() {
        Body b;
        b.u32(2).u32(9001).u32(3).str("Red potion").u8(2).u32(501).u32(9002).u32(0).str("Blue potion").u8(1).u32(502);
        return b;
    }
};

TEST_F(OnHookFightUITest, TheHudOpensTheWindowAndItShowsTheSettings) {
    // A reference to the live record, filled before the window opens because the window takes its
    // switches and labels from it on opening.
    quorvel::OnHookSetResponse& s = protection()->getSettings();
    s.autoRevive = 1;
    s.optionNine = 1;
    s.potions[1].threshold = 30;
    s.autoReplyText = "brb";
    ASSERT_NE(openFight(), nullptr);
    EXPECT_EQ(hudStack()->getCurrentMenu(), fight);
    EXPECT_TRUE(checked(fight, "button6"));
    EXPECT_TRUE(checked(fight, "button9"));
    EXPECT_FALSE(checked(fight, "button3"));
    EXPECT_TRUE(checked(fight, "kqgj")) << "on while the fight does not run";
    // Entry 0 is not set above, so 50 is the value the record already held, while the 30 below was
    // written here. Together they show that each label reads its own entry.
    EXPECT_EQ(fight->getSurface()->findLabel("textbox1")->getText(), "50");
    EXPECT_EQ(fight->getSurface()->findLabel("textbox2")->getText(), "30");
    EXPECT_EQ(fight->getSurface()->findTextInput("kuang")->getTextInput()->getText(), "brb");
    EXPECT_EQ(fight->getSurface()->findTextInput("kuang")->getTextInput()->getMaxLength(), 15);
    EXPECT_TRUE(shown(fight, "gn1") && shown(fight, "sm1") && !shown(fight, "gn2")) << "auto-buy not allowed";
    EXPECT_FALSE(shown(fight, "kw1"));
    EXPECT_NE(fight->getSurface()->findCanvas("xiala1")->getChildByTag(9), nullptr) << "the potion icon";
}

TEST_F(OnHookFightUITest, TheExchangeOfferPromptsOnceEvenWithoutASave) {
    // Set before the window opens, since opening is what raises the prompt.
    protection()->setOfferExchange(1);
    ASSERT_NE(openFight(), nullptr);
    frame();
    EXPECT_EQ(popUpText(), "t0/223");
    answer(fight, "exchangeConfirm");
    std::vector<worldtest::Sent> out = sent(1);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].type, 0x5912);
    EXPECT_EQ(out[0].body, "00");
    fight->close();
    frame();
    frame();
    // Any pop-up still up is closed and the recorded packets are dropped, so whatever the second
    // opening shows or sends can only be its own.
    quorvel::PopUpNode::closePopUpsByPriority(0);
    frame();
    forget();
    ASSERT_NE(openFight(), nullptr);
    frame();
    EXPECT_EQ(shownPopUp(), nullptr) << "no second prompt";
    EXPECT_EQ(sentTypes().size(), 0u) << "the offer is not a saved change";
}

// The tap is undone on the switch and in the record, and the record must not count as changed
// either, or closing would send a save for a refused tap. The permission is read at the tap: once
// it is set, the same open window accepts the same button.
TEST_F(OnHookFightUITest, AutoBuyWithoutPermissionStaysOffAndExplains) {
    ASSERT_NE(openFight(), nullptr);
    clickIn(fight, "button3");
    frame();
    EXPECT_FALSE(checked(fight, "button3"));
    EXPECT_EQ(protection()->getAutoBuy(), 0);
    EXPECT_EQ(popUpText(), "t6/317");
    EXPECT_FALSE(protection()->isDirty());
    protection()->getSettings().autoBuyAllowed = 1;
    clickIn(fight, "button3");
    EXPECT_EQ(protection()->getAutoBuy(), 1);
}

TEST_F(OnHookFightUITest, TheKeypadStoresAtMostOneHundred) {
    ASSERT_NE(openFight(), nullptr);
    clickIn(fight, "textbox1");
    frame();
    auto* keypad = dynamic_cast<quorvel::NumInput*>(hudStack()->getCurrentMenu());
    ASSERT_NE(keypad, nullptr);
    // The enter tag is the index of the potion entry the number belongs to: the first text box
    // opens the keypad with 0, and the window gets that tag back along with the number.
    EXPECT_EQ(keypad->getEnterTag(), 0);
    // The answer is given to the window directly. 250 is above the limit, so both the record and
    // the label end at 100.
    fight->onNumInput(250, 0);
    EXPECT_EQ(protection()->getPotion(0)->threshold, 100);
    EXPECT_EQ(fight->getSurface()->findLabel("textbox1")->getText(), "100");
    fight->onNumInput(0, 1);
    EXPECT_EQ(protection()->getPotion(1)->threshold, 0) << "0 switches the mana entry off";
}

TEST_F(OnHookFightUITest, ClosingSavesOnlyAfterAChangeAndOptionNineChangesAlone) {
    ASSERT_NE(openFight(), nullptr);
    fight->close();
    EXPECT_EQ(sentTypes().size(), 0u);
    ASSERT_NE(openFight(), nullptr);
    // A copy by value: the tap below alters the live record and leaves this one as it was.
    const quorvel::OnHookSettings before = protection()->getSettings();
    clickIn(fight, "button9");
    quorvel::OnHookSettings after = protection()->getSettings();
    EXPECT_EQ(after.optionNine, 1);
    // Option nine is put back in the second copy only, after its new value has been checked. The
    // live record keeps the change, so the close below has something to save.
    after.optionNine = before.optionNine;
    EXPECT_EQ(after.optionFour, before.optionFour);
    EXPECT_EQ(after.autoBuy, before.autoBuy);
    EXPECT_EQ(after.useSpecialSkill, before.useSpecialSkill);
    EXPECT_EQ(after.potions[0].threshold, before.potions[0].threshold);
    fight->close();
    // The second close finds the window already closed and must not add another 0x590a, so exactly
    // one is expected.
    fight->close();
    std::vector<uint16_t> types = sentTypes(1);
    EXPECT_EQ(types, std::vector<uint16_t>{0x590a});
}

// The back key and a window taking the HUD close the stack's whole chain
// without the windows' own close: the change is sent all the same, once,
// and nothing is sent without one.
TEST_F(OnHookFightUITest, ClosedWithItsChainTheWindowStillSavesAChange) {
    // One way of closing the chain, with the windows open at that moment and whether a setting was
    // changed first.
    struct Case {
        const char* how;
        bool pickupOnTop;
        bool changed;
        // A plain function pointer, so the lambdas given to it may not capture anything; that is
        // why the scene comes in as a parameter.
        void (*closeChain)(quorvel::GameScene* game);
    };
    const auto backKey = [](quorvel::GameScene* game) { game->doBackKey(); };
    const auto wholeStack = [](quorvel::GameScene* game) { game->getGameMenu()->getMenuManage()->closeMenu(); };
    // All cases share one record, so option nine goes on, off and on again in the first three;
    // either direction counts as a change. The fourth changes nothing and must send nothing, which
    // also shows that the earlier saves cleared the mark of a change.
    for (const Case& c : {Case{"the back key", false, true, backKey},
                          Case{"the back key over the pick-up window", true, true, backKey},
                          Case{"the stack closed whole", false, true, wholeStack},
                          Case{"the back key, nothing changed", false, false, backKey}}) {
        SCOPED_TRACE(c.how);
        // The two helpers return pointers to different window classes, so one is cast to the
        // common base to give the conditional a single type. Opening the pick-up window opens the
        // fight window beneath it, so fight can be tapped in either case.
        ASSERT_NE(c.pickupOnTop ? static_cast<quorvel::MenuController*>(openPickup()) : openFight(), nullptr);
        if (c.changed) clickIn(fight, "button9");
        forget();
        c.closeChain(game);
        frame();
        EXPECT_TRUE(hudStack()->isEmpty());
        // The change waits for the link to carry it; none is looked for at once.
        EXPECT_EQ(sentTypes(c.changed ? 1 : 0), c.changed ? std::vector<uint16_t>{0x590a} : std::vector<uint16_t>{});
        // The back key was used up by closing the windows, so it must not bring up the exit layer
        // as well.
        EXPECT_EQ(game->getExitLayer(), nullptr);
    }
}

TEST_F(OnHookFightUITest, StartingWaitsForTheServerAndStoppingIsAtOnce) {
    ASSERT_NE(openFight(), nullptr);
    // This change makes the record differ from what was saved, so the start below is preceded by a
    // save. The order matters: 0x590a has to leave before 0x590e.
    clickIn(fight, "button5");
    clickIn(fight, "kqgj");
    EXPECT_EQ(sentTypes(2), (std::vector<uint16_t>{0x590a, 0x590e})) << "saved, then the start asked";
    EXPECT_FALSE(quorvel::g_userData->isOnHook()) << "nothing starts before the answer";
    // Flag 1 marks the refusal and the string is its reason. The window stays open, so the player
    // can try again.
    reply(0x590f, Body().str("not here"), 1);
    EXPECT_TRUE(checked(fight, "kqgj")) << "refused: the switch is reset";
    EXPECT_FALSE(fight->isClosed());

    forget();
    clickIn(fight, "kqgj");
    EXPECT_EQ(sentTypes(1), std::vector<uint16_t>{0x590e}) << "nothing changed: no save";
    // The world starts the fight on the same reply the window hears.
    EXPECT_TRUE(world()->dispatchMessage(nettest::reply(0x590f, Body()).get()));
    // The dispatch above reached the world, and this hands the same answer to the window, which
    // closes on it. Both are needed here because reply() does not go through the world.
    reply(0x590f, Body());
    EXPECT_TRUE(fight->isClosed());
    EXPECT_TRUE(quorvel::g_userData->isOnHook());

    frame();
    frame();
    forget();
    ASSERT_NE(openFight(), nullptr);
    EXPECT_FALSE(checked(fight, "kqgj")) << "off while the fight runs";
    clickIn(fight, "kqgj");
    EXPECT_EQ(sentTypes(1), std::vector<uint16_t>{0x5910});
    EXPECT_FALSE(quorvel::g_userData->isOnHook()) << "stopped at once";
    EXPECT_TRUE(checked(fight, "kqgj"));
}

TEST_F(OnHookFightUITest, AChosenPotionFromTheListBecomesTheEntrysPotion) {
    ASSERT_NE(openFight(), nullptr);
    // The list arrives without a tap on the drop-down; the window keeps it and shows one row for
    // each potion.
    reply(0x5913, twoPotions());
    ASSERT_NE(fight->getChoices(), nullptr);
    EXPECT_EQ(fight->getChoiceRowCount(), 2u);
    EXPECT_TRUE(shown(fight, "kw1"));
    // The tap on the first row opens its item pop-up, which asks for the
    // potion's detail and offers to choose it; its confirmation chooses.
    forget();
    clickIn(fight, "xia1");
    auto* popup = dynamic_cast<quorvel::ItemDetail*>(hudStack()->getCurrentMenu());
    ASSERT_NE(popup, nullptr) << "the tap opens the potion's pop-up";
    std::vector<worldtest::Sent> asked = sentOf(0x5914, 1);
    ASSERT_EQ(asked.size(), 1u);
    // The id goes out as four bytes, lowest first: 9001 is 0x2329, hence 29 23 00 00.
    EXPECT_EQ(asked[0].body, "29230000") << "the potion's template id";
    EXPECT_EQ(protection()->getPotion(0)->itemId, 0u) << "nothing chosen before the confirmation";
    EXPECT_TRUE(shown(fight, "kw1"));
    popup->doAction(int(quorvel::ItemAction::kConfirm));
    frame();
    frame();
    quorvel::OnHookProtectEntry* e = protection()->getPotion(0);
    EXPECT_EQ(e->itemId, 9001u);
    EXPECT_EQ(e->iconId, 501u);
    EXPECT_EQ(e->quality, 2u);
    EXPECT_FALSE(shown(fight, "kw1")) << "the panel closes";
    EXPECT_EQ(fight->getChoices(), nullptr);

    // The chosen potion's icon shows its pop-up.
    forget();
    clickIn(fight, "xiala1");
    auto* shownItem = dynamic_cast<quorvel::ItemDetail*>(hudStack()->getCurrentMenu());
    ASSERT_NE(shownItem, nullptr) << "the chosen potion's pop-up";
    EXPECT_EQ(sentOf(0x5914, 1).size(), 1u);
    shownItem->close();
    frame();
    frame();

    reply(0x5913, twoPotions());
    // Result 0 stands for a pop-up closed without a choice, so the list and its panel must survive
    // it.
    fight->onChildClosed(quorvel::OnHookFightUI::kItemPopUpType, 0);
    EXPECT_NE(fight->getChoices(), nullptr) << "a pop-up closed without confirming changes nothing";
    // A count of 0 is a valid answer: the list exists and is empty, which differs from the null
    // list after a choice.
    reply(0x5913, Body().u32(0));
    EXPECT_EQ(fight->getChoices()->items.size(), 0u);
    // The count promises 3 potions but the body ends after one number. The read fails and the
    // earlier empty list stays, with no half-read entry in it.
    reply(0x5913, Body().u32(3).u32(1), 0);
    EXPECT_EQ(fight->getChoices()->items.size(), 0u) << "a broken list keeps what was shown";
}

TEST_F(OnHookFightUITest, ThePickupWindowAsksBeforeAnOptionExcludesAnother) {
    quorvel::PickupUI* pick = openPickup();
    ASSERT_NE(pick, nullptr);
    EXPECT_TRUE(shown(pick, "t31") && shown(pick, "t32") && !shown(pick, "t3")) << "VIP 0 is below 2";
    // VIP 2 and "button4" needing 3: explained, stays off.
    autofighttest::vipLevel() = 2;
    clickIn(pick, "button4");
    frame();
    EXPECT_FALSE(checked(pick, "button4"));
    EXPECT_EQ(protection()->getVipBlue(), 0);
    EXPECT_EQ(popUpText(), "Needs VIP 3");
    quorvel::PopUpNode::closePopUpsByPriority(0);
    frame();

    clickIn(pick, "button3");
    EXPECT_TRUE(checked(pick, "button3"));
    EXPECT_EQ(protection()->getVipWhite(), 1);
    // "button1" with the VIP white option on asks first.
    clickIn(pick, "button1");
    frame();
    EXPECT_FALSE(checked(pick, "button1"));
    EXPECT_EQ(popUpText(), "t6/403");
    // Cancelling leaves both options as they were. Only the "nopuwhite" answer switches the new
    // option on and the excluded one off, in one step, so the two are not on together.
    answer(pick, "cancel");
    EXPECT_TRUE(checked(pick, "button3"));
    EXPECT_EQ(protection()->getNoPickupWhite(), 0);
    answer(pick, "nopuwhite");
    EXPECT_TRUE(checked(pick, "button1"));
    EXPECT_FALSE(checked(pick, "button3"));
    EXPECT_EQ(protection()->getNoPickupWhite(), 1);
    EXPECT_EQ(protection()->getVipWhite(), 0);

    forget();
    pick->close();
    EXPECT_EQ(sentTypes().size(), 0u) << "the pick-up window saves nothing";
    // Both windows edit the same record, so the changes made in the pick-up window go out when the
    // fight window beneath it closes.
    fight->close();
    EXPECT_EQ(sentTypes(1), std::vector<uint16_t>{0x590a});
}

}  // namespace

namespace {

// The stand-in world keeps what the client saved and answers the next
// settings query with it, the potions' prices alongside.
TEST_F(OnHookFightUITest, TheStandinAnswersTheQueryWithTheLastSavedSettings) {
    connect("{\"autofight\": true}");
    ASSERT_NE(openGame(), nullptr);
    frame();
    forget();
    quorvel::ProtectionAI* p = protection();
    p->setOptionNine(1);
    p->setThreshold(1, 35);
    p->setPotion(0, 9001, 501, 1);
    p->setAutoReplyText("brb");
    p->save();
    std::vector<uint16_t> saved = sentTypes(1);
    // Looked up rather than compared as a whole list, because a connected session may send other
    // packets too.
    ASSERT_NE(std::find(saved.begin(), saved.end(), 0x590a), saved.end());
    // A fresh store forgets everything; the server remembers.
    quorvel::g_userData->reset();
    quorvel::SendHandler::sendOnHookSettingsQuery();
    // The store is fetched again after the reset instead of being reached through p, which was
    // taken before it.
    quorvel::OnHookSetResponse& s = quorvel::g_userData->getProtectionAI()->getSettings();
    // Waits up to 50 steps of 0.1 s, so 5 s, for the answer. The price works as the signal because
    // setPotion() was given none, so a value other than 0 has to come from the reply; the potion's
    // name was not given either.
    for (int i = 0; i < 50 && s.potions[0].price == 0; ++i) runSeconds(0.1);
    EXPECT_EQ(s.optionNine, 1);
    EXPECT_EQ(s.potions[1].threshold, 35);
    EXPECT_EQ(s.potions[0].itemId, 9001u);
    EXPECT_EQ(s.potions[0].itemName, "Red potion");
    EXPECT_EQ(s.potions[0].price, 10u);
    EXPECT_EQ(s.autoReplyText, "brb");
    EXPECT_EQ(s.autoBuyAllowed, 1);
}

}  // namespace
