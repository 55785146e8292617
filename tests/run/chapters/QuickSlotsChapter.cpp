// The quick slots and the automatic fight's potions as a player reaches
// them in the sample world: Slash put on the first slot from its detail's
// SHORTCUT and used from the bar on a Pillbug; Flare, which charges before
// it fires, put on the third slot and cast at the Pillbug with its cast
// bar over the HUD until it fires; the bag's Healing Potion put
// on the second slot from its pop-up's Quick slot; the AUTO window's chosen
// potion opening its pop-up once its exchange offer is answered.
#include <gtest/gtest.h>

#include <string>

#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/core/Fast.h"
#include "game/core/ItemFast.h"
#include "game/core/SkillFast.h"
#include "game/core/UserData.h"
#include "game/features/autofight/OnHookFightUI.h"
#include "game/features/autofight/PickupUI.h"
#include "game/features/bag/Packsack.h"
#include "game/features/bag/RoleBag.h"
#include "game/features/items/ItemAction.h"
#include "game/features/items/ItemDetail.h"
#include "game/features/items/ItemShow.h"
#include "game/features/skills/SkillDetail.h"
#include "game/features/skills/SkillMenu.h"
#include "game/net/PropItemDetailInfoReponse.h"
#include "game/net/PropItemDisplay.h"
#include "game/net/SkillInfoReponse.h"
#include "game/ui/ChildMenuUI.h"
#include "game/ui/ImageButton.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/hud/FastShow.h"
#include "game/ui/hud/MainUI.h"
#include "game/ui/hud/ChargeUI.h"
#include "game/ui/hud/RightPad.h"
#include "game/ui/hud/TouchHeroIcon.h"
#include "game/world/GameWorld.h"
#include "game/net/OnHookSetResponse.h"
#include "game/world/ProtectionAI.h"
#include "game/world/User.h"
#include "tests/run/PlayChapter.h"
#include "tests/run/WorldRunSupport.h"

namespace {

using namespace runtest;

constexpr int kSlash = 101;
constexpr int kFlare = 202;
constexpr uint32_t kHealingPotion = 3001;

quorvel::Packsack* sack() {
    quorvel::RoleBag* bag = quorvel::RoleBag::getInstance();
    return bag != nullptr ? bag->getPacksack() : nullptr;
}

int cellOf(uint32_t templateId) {
    quorvel::Packsack* s = sack();
    for (int i = 0; s != nullptr && i < 40; ++i) {
        if (s->getItem(i) != nullptr && s->getItem(i)->templateId == templateId) return i;
    }
    return -1;
}

quorvel::ItemDetail* shownItemPopup() {
    auto* popup = dynamic_cast<quorvel::ItemDetail*>(framePage());
    if (popup == nullptr) popup = dynamic_cast<quorvel::ItemDetail*>(hudWindow());
    if (popup == nullptr) popup = topOf<quorvel::ItemDetail>();
    return popup != nullptr && popup->getDetail() != nullptr && popup->isVisible() ? popup : nullptr;
}

qv::UICompoment* popupButtonOf(quorvel::ItemDetail* popup, int action) {
    for (int n = 0; n < popup->getButtonCount(); ++n) {
        auto* b = dynamic_cast<qv_uiedit::UEComponent*>(popup->getActionButton(n));
        if (b != nullptr && b->getUserTag() == action && b->isVisible()) return b;
    }
    return nullptr;
}

quorvel::FastShow* slotChooser() {
    auto* f = dynamic_cast<quorvel::FastShow*>(framePage());
    return f != nullptr ? f : dynamic_cast<quorvel::FastShow*>(hudWindow());
}

int slotSkill(int slot) {
    auto* s = dynamic_cast<quorvel::SkillFast*>(world()->getUser()->getQuickSlot(slot));
    return s != nullptr ? int(s->getId()) : 0;
}

TEST_F(PlayThroughRunTest, AQuickSlotTakesASkillFromItsDetailAndAPotionFromItsPopup) {
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    quorvel::RightPad* pad = quorvel::MainUI::getInstance()->getRightPad();
    ASSERT_NE(pad, nullptr);

    // Slash's detail, SHORTCUT, the first slot.
    stepName("quick-slot-skill");
    ASSERT_TRUE(play->tap("jiantou"));
    ASSERT_TRUE(answered([] { return skillTree() != nullptr && skillTree()->getSurface() != nullptr; })) << "the tree";
    still(20);
    // A skill's detail from the open tree, SHORTCUT, the slot; then the
    // windows closed. *castTenths is the cast time the detail shows.
    const auto putOnSlot = [&](const std::string& icon, int skill, int slot, uint16_t* castTenths) {
        ASSERT_TRUE(play->tap(icon, skillTree()));
        ASSERT_TRUE(answered([skill] {
            quorvel::SkillDetail* d = quorvel::SkillDetail::getInstance();
            return d != nullptr && d->getDetail() != nullptr && d->getDetail()->number14 == uint32_t(skill);
        })) << "the detail of " << skill;
        *castTenths = quorvel::SkillDetail::getInstance()->getDetail()->secondTime;
        still(20);
        ASSERT_TRUE(play->tap("but2", quorvel::SkillDetail::getInstance())) << "SHORTCUT";
        ASSERT_TRUE(answered([] { return slotChooser() != nullptr; })) << "the slot chooser";
        still(20);
        // The chooser's tiles stand over the pad's own buttons: the player
        // taps the place of the button the skill should go on.
        play->tapAt(PlaySession::viewPointOf(pad->getSlotButton(slot)));
        ASSERT_TRUE(answered([slot, skill] { return slotSkill(slot) == skill; })) << skill << " on slot " << slot;
        for (int i = 0; i < 6 && hudWindow() != nullptr; ++i) {
            play->back();
            play->frames(20);
        }
        ASSERT_EQ(hudWindow(), nullptr);
    };
    uint16_t castTenths = 0;
    ASSERT_NO_FATAL_FAILURE(putOnSlot("skillicon11", kSlash, 0, &castTenths));
    // Flare's detail (its cast time 1.5 s), SHORTCUT, the third slot: the
    // strip's skill arrow went with its first tap, so from the character
    // frame's skill tab.
    stepName("quick-slot-charged");
    ASSERT_NO_FATAL_FAILURE(openMenuEntry("1"));
    ASSERT_TRUE(answered([] { return frameWindow() != nullptr; })) << "the character frame";
    still(20);
    ASSERT_TRUE(play->tap("skillbutton", frameWindow()));
    ASSERT_TRUE(answered([] { return skillTree() != nullptr && skillTree()->getSurface() != nullptr; })) << "the tree";
    still(20);
    ASSERT_NO_FATAL_FAILURE(putOnSlot("skillicon14", kFlare, 2, &castTenths));
    {
        auto* flare = dynamic_cast<quorvel::SkillFast*>(world()->getUser()->getQuickSlot(2));
        ASSERT_NE(flare, nullptr);
        EXPECT_EQ(flare->getSkillDisplay().castTime, castTenths) << "the slot charges as long as the detail says";
    }
    // A Pillbug as the target, then Flare from the bar, before the fight
    // starts: the cast bar fills until the flame bursts.
    quorvel::Unit* bug = world()->findNearestByTemplate(6002);
    ASSERT_NE(bug, nullptr);
    play->tapAt(PlaySession::viewPointOf(bug));
    play->frames(10);
    stepName("quick-slot-cast");
    const auto castBar = [] {
        quorvel::TouchHeroIcon* hero = quorvel::MainUI::getInstance()->getHeroIcon();
        return hero != nullptr ? hero->getMainBar() : nullptr;
    };
    const int castsBefore = play->packetsOf(0x9102);
    play->tapAt(PlaySession::viewPointOf(pad->getSlotButton(2)));
    ASSERT_TRUE(play->runUntil([&] { return castBar() != nullptr && castBar()->getPercentage() >= 50; }, 400))
        << "the cast bar half full: " << PlaySession::noticeText();
    EXPECT_GT(play->packetsOf(0x9102), castsBefore) << "the use told as the charge starts";
    EXPECT_GT(world()->getUser()->getCastLeft(), 0) << "still charging";
    // The Pillbug's target ring loops on the world's tick: left out.
    shotWithoutRing("quick-slot-cast", bug);
    ASSERT_TRUE(play->runUntil([] { return world()->getUser()->getCastTotal() <= 0; }, 300)) << "the flare fired";
    ASSERT_TRUE(play->runUntil([&] { return castBar() == nullptr; }, 300)) << "the cast bar done";
    still(20);

    // Then Slash from the first slot: the skill is used.
    stepName("quick-slot-skill");
    const int usesBefore = play->packetsOf(0x9102);
    play->tapAt(PlaySession::viewPointOf(pad->getSlotButton(0)));
    ASSERT_TRUE(play->runUntil([&] { return play->packetsOf(0x9102) > usesBefore; }, 300))
        << "Slash used from the bar: " << PlaySession::noticeText();
    still(20);

    // The Healing Potion's pop-up in the bag, Quick slot, the second slot.
    stepName("quick-slot-item");
    ASSERT_TRUE(play->tap("nk2"));
    ASSERT_TRUE(answered([] { return hudWindow() != nullptr && PlaySession::widget("1", hudWindow()) != nullptr; }, 120));
    ASSERT_TRUE(play->tap("1", hudWindow()));
    ASSERT_TRUE(answered([] { return sack() != nullptr && cellOf(kHealingPotion) >= 0; }, 300)) << "the bag";
    play->tapAt(PlaySession::viewPointOf(sack()->getItemShow(cellOf(kHealingPotion))));
    ASSERT_TRUE(answered([] { return shownItemPopup() != nullptr; })) << "the potion's pop-up";
    qv::UICompoment* quick = popupButtonOf(shownItemPopup(), int(quorvel::ItemAction::kQuickSlot));
    ASSERT_NE(quick, nullptr) << "Quick slot offered";
    play->tapAt(PlaySession::viewPointOf(dynamic_cast<sg2d::SGNode*>(quick)));
    ASSERT_TRUE(answered([] { return slotChooser() != nullptr; })) << "the slot chooser";
    still(20);
    play->tapAt(PlaySession::viewPointOf(pad->getSlotButton(1)));
    ASSERT_TRUE(answered([] {
        auto* item = dynamic_cast<quorvel::ItemFast*>(world()->getUser()->getQuickSlot(1));
        return item != nullptr && item->isItem();
    })) << "the potion on the second slot";
    EXPECT_EQ(slotSkill(0), kSlash) << "Slash still on the first";
    ASSERT_TRUE(play->screenshot("quick-slots.png"));
}

TEST_F(PlayThroughRunTest, TheAutomaticFightsChosenPotionOpensItsPopup) {
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    ui::ImageButton* autoButton = quorvel::MainUI::getInstance()->getFunctionButton(3);
    ASSERT_NE(autoButton, nullptr) << "AUTO";
    play->tapAt(PlaySession::viewPointOf(autoButton));
    ASSERT_TRUE(answered([] { return dynamic_cast<quorvel::OnHookFightUI*>(hudWindow()) != nullptr; })) << "the window";
    still(30);
    // The sample settings offer the potion exchange first: later.
    if (quorvel::PopUpUI* offer = fullSizePopUp()) {
        ASSERT_NE(offer->getCancelButton(), nullptr);
        play->tapAt(PlaySession::viewPointOf(offer->getCancelButton()));
        ASSERT_TRUE(answered([] { return fullSizePopUp() == nullptr; })) << "the exchange offer answered";
    }
    quorvel::ProtectionAI* p = quorvel::g_userData->getProtectionAI();
    ASSERT_NE(p, nullptr) << "the settings";
    ASSERT_NE(p->getPotion(0), nullptr);
    EXPECT_EQ(p->getPotion(0)->itemId, 9001u) << "the sample settings' Red potion chosen";
    ASSERT_TRUE(play->tap("xiala1", hudWindow())) << "the first chosen potion";
    ASSERT_TRUE(answered([] { return shownItemPopup() != nullptr; })) << "its pop-up";
    EXPECT_EQ(shownItemPopup()->getDetail()->name, "Red potion");
    still(20);
    ASSERT_TRUE(play->screenshot("autofight-potion.png"));

    // The pick-up settings from the window's "sqsz": "no white items" on,
    // kept by the settings the window saves as it closes, so AUTO opened
    // again shows it on from the server's answer.
    ASSERT_TRUE(play->tap("close", shownItemPopup())) << "the potion's pop-up closed";
    ASSERT_TRUE(answered([] { return shownItemPopup() == nullptr; })) << "back in the window";
    const auto pickup = [] { return dynamic_cast<quorvel::PickupUI*>(hudWindow()); };
    const auto toggle = [pickup](const char* name) { return pickup()->getSurface()->findToggleButton(name); };
    ASSERT_TRUE(play->tap("sqsz", hudWindow())) << "the pick-up button";
    ASSERT_TRUE(answered([pickup] { return pickup() != nullptr; })) << "the pick-up settings";
    still(20);
    shot("autofight-pickup");
    ASSERT_EQ(p->getNoPickupWhite(), 0) << "the sample settings pick up white items";
    ASSERT_TRUE(play->tap("button1", pickup())) << "no white items";
    ASSERT_TRUE(answered([p, toggle] { return p->getNoPickupWhite() == 1 && toggle("button1")->isChecked(); }))
        << "the setting on";
    ASSERT_TRUE(play->tap("close", pickup()));
    ASSERT_TRUE(answered([] { return dynamic_cast<quorvel::OnHookFightUI*>(hudWindow()) != nullptr; }))
        << "back in the window";
    ASSERT_TRUE(play->tap("close", hudWindow()));
    ASSERT_TRUE(answered([] { return hudWindow() == nullptr; })) << "the window closed and saved";
    play->tapAt(PlaySession::viewPointOf(autoButton));
    ASSERT_TRUE(answered([] { return dynamic_cast<quorvel::OnHookFightUI*>(hudWindow()) != nullptr; }))
        << "the window again";
    still(30);
    ASSERT_EQ(fullSizePopUp(), nullptr) << "the exchange offer comes once a run";
    p = quorvel::g_userData->getProtectionAI();
    ASSERT_TRUE(p != nullptr && p->getNoPickupWhite() == 1) << "the saved settings answered";
    ASSERT_TRUE(play->tap("sqsz", hudWindow()));
    ASSERT_TRUE(answered([pickup] { return pickup() != nullptr; })) << "the pick-up settings again";
    EXPECT_TRUE(toggle("button1")->isChecked()) << "no white items, as saved";
    EXPECT_FALSE(toggle("button2")->isChecked()) << "blue items still picked up";

    // "VIP white" wants VIP 2 of a player of none: the question, declined,
    // leaves it off.
    ASSERT_EQ(quorvel::PickupUI::vipLevel(), 0);
    ASSERT_TRUE(play->tap("button3", pickup())) << "VIP white";
    ASSERT_TRUE(play->runUntil([] { return settledPopUp() != nullptr; }, 120)) << "the VIP question";
    still(20);
    shot("autofight-pickup-vip");
    ASSERT_NE(settledPopUp()->getCancelButton(), nullptr);
    play->tapAt(PlaySession::viewPointOf(settledPopUp()->getCancelButton()));
    ASSERT_TRUE(answered([] { return shownPopUp() == nullptr; })) << "the question declined";
    EXPECT_FALSE(toggle("button3")->isChecked());
    EXPECT_EQ(p->getVipWhite(), 0);
    EXPECT_TRUE(toggle("button1")->isChecked()) << "no white items still";
}

}  // namespace
