// Gem conversion: opened from a bag gem's popup, the picker's strip and the
// pick handed back through the gem's popup, the quantity's limits, the
// requests and the replies (GemExchangeTest.cpp: used up, the exchange).
#include <gtest/gtest.h>

#include "engine/platform/native_font/SGLabelNativeFont.h"
#include "engine/quorvelsoft/uiedit/UEButton.h"
#include "engine/quorvelsoft/uiedit/UELabel.h"
#include "game/features/enhancement/GemChange.h"
#include "game/features/enhancement/GemExchange.h"
#include "game/features/enhancement/GemPicker.h"
#include "game/features/items/ItemDetail.h"
#include "game/features/items/ItemShow.h"
#include "game/net/GemMessages.h"
#include "game/net/Pack.h"
#include "game/net/PacksackResponse.h"
#include "game/ui/MenuManage.h"
#include "game/ui/NumInput.h"
#include "game/ui/TopMessage.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPImageBox.h"
#include "tests/game/features/enhancement/GemChangeTestSupport.h"
#include "tests/support/sg2d/SGReadBack.h"

namespace {

using namespace gemtest;

// Follows one pick all the way: conversion window, picker, the gem's popup, and back to the window
// with the chosen index.
TEST_F(GemChangeTest, ConversionPickerStripHandsTheIndexBackThroughThePopup) {
    ItemChange* w = openChange();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->getSurface(), nullptr) << "nothing is drawn before the reply";
    // Five of the source gem, a gold cost of 10, seven of the material at two per unit, not
    // waived. Each target is the gem to choose, how many are held, and the product.
    deliver(0x5f19, changeInfo(5, 10, 7, 2, 0, {{6001, 3, 6101}, {6002, 9, 6102}, {6003, 4, 6103}}));
    ASSERT_NE(w->getSurface(), nullptr);

    touch(w, "baoshi3");
    ItemGemSelect* picker = ItemGemSelect::getInstance();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(hudStack()->getCurrentMenu(), picker);
    const float width = picker->getIcon(0)->getContentSize().width;
    for (int i = 0; i < 3; ++i) {
        quorvel::ItemShow* icon = picker->getIcon(size_t(i));
        ASSERT_NE(icon, nullptr);
        // Icons stand side by side with a gap of 4, so icon 2 starts at twice the width plus 8.
        // Tag and action value both carry the list index.
        EXPECT_FLOAT_EQ(icon->getPositionX(), float(i) * (width + 4)) << i;
        EXPECT_EQ(icon->getTag(), i);
        EXPECT_EQ(icon->getActionValue(), i);
    }
    EXPECT_EQ(picker->getIcon(3), nullptr);

    picker->onComponentClicked("fw", nullptr);
    picker->actionPerformed(nullptr, nullptr);
    frame();
    EXPECT_EQ(hudStack()->getCurrentMenu(), picker) << "only an icon or \"total\" acts";

    // Clears the recorded requests first, so the body checked below belongs to this pick.
    forget();
    picker->actionPerformed(picker->getIcon(1), nullptr);
    frame();
    auto* popup = dynamic_cast<quorvel::ItemDetail*>(hudStack()->getCurrentMenu());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getSource(), 26);
    EXPECT_EQ(popup->getPickerValue(), 1u);
    EXPECT_EQ(bodyOf(0x5f22), u32Hex(6002)) << "the popup asks for the chosen gem";

    popup->doAction(quorvel::ItemAction::kGemTarget);
    frame();
    frame();
    EXPECT_EQ(w->getSelected(), 1);
    EXPECT_EQ(w->getQuantity(), 1);
    EXPECT_EQ(ItemGemSelect::getInstance(), nullptr) << "the choice closes the picker";
    EXPECT_EQ(hudStack()->getCurrentMenu(), w);
    EXPECT_EQ(label(w->getSurface(), "bsxy3"), "Choice");
    // Nine of gem 6002 are held and the quantity is 1. Slot 1 shows the product, so its tag is
    // 6102 and not the chosen gem's id.
    EXPECT_EQ(label(w->getSurface(), "bssy3"), "9/1");
    EXPECT_EQ(label(w->getSurface(), "bssy1"), "X 1");
    EXPECT_FALSE(shown(w->getSurface(), "wenhao"));
    EXPECT_EQ(w->getSurface()->findCanvas("baoshi1")->getTag(), 6102);

    // "total" closes a picker.
    touch(w, "baoshi3");
    ASSERT_NE(ItemGemSelect::getInstance(), nullptr);
    ItemGemSelect::getInstance()->onComponentClicked("total", nullptr);
    frame();
    frame();
    EXPECT_EQ(ItemGemSelect::getInstance(), nullptr);
}

// An index is only good for the list it was picked from. The second reply arrives while the picker
// and the popup are still open, and both late actions must leave the window without a target.
TEST_F(GemChangeTest, ANewReplyClosesThePickerAndAStalePickIsIgnored) {
    ItemChange* w = openChange();
    ASSERT_NE(w, nullptr);
    deliver(0x5f19, changeInfo(5, 10, 7, 2, 0, {{6001, 3, 6101}, {6002, 9, 6102}}));
    touch(w, "baoshi3");
    ItemGemSelect* picker = ItemGemSelect::getInstance();
    ASSERT_NE(picker, nullptr);
    picker->actionPerformed(picker->getIcon(1), nullptr);
    frame();
    auto* popup = dynamic_cast<quorvel::ItemDetail*>(hudStack()->getCurrentMenu());
    ASSERT_NE(popup, nullptr);
    // The new reply takes the popup off the stack, but the test still acts on it afterwards. This
    // reference keeps it alive until the release at the end.
    popup->retain();

    deliver(0x5f19, changeInfo(5, 10, 7, 2, 0, {{6005, 3, 6105}}));
    picker->actionPerformed(picker->getIcon(0), nullptr);  // the closing picker forgot the old list
    frame();
    frame();
    EXPECT_EQ(ItemGemSelect::getInstance(), nullptr);
    EXPECT_EQ(hudStack()->getCurrentMenu(), w) << "the picker went, and the popup over it";
    popup->doAction(quorvel::ItemAction::kGemTarget);
    frame();
    EXPECT_EQ(w->getSelected(), -1) << "index 1 is not in the new list of one";
    popup->release();
}

// The expected maximum is the smallest of the source count, the choice count and the material
// divided by the per-unit need, and at least 1. With 5, 10 and 7 at two each, 7 / 2 gives 3;
// waiving the material leaves 5. One piece of material at two each gives 0, which is raised to 1.
TEST_F(GemChangeTest, TheMaximumFollowsTheCountsAndTheMaterial) {
    const struct {
        uint16_t source, choice, material;
        uint32_t perUnit;
        uint8_t waived;
        int maximum;
    } cases[] = {
        {5, 3, 7, 2, 0, 3}, {5, 3, 7, 2, 1, 3}, {5, 10, 7, 2, 0, 3}, {5, 10, 7, 2, 1, 5},
        {0, 3, 7, 2, 0, 1}, {5, 10, 3, 0, 0, 3},  // a per-unit 0 counts as 1
        {5, 10, 1, 2, 0, 1},
    };
    ItemChange* w = openChange();
    ASSERT_NE(w, nullptr);
    for (const auto& c : cases) {
        deliver(0x5f19, changeInfo(c.source, 10, c.material, c.perUnit, c.waived, {{6001, c.choice, 6101}}));
        EXPECT_EQ(w->getSelected(), -1);
        // Each reply clears the target, so it must be selected again before "zuidazhi", which
        // without a target only raises a notice.
        w->selectTarget(0, 1);
        touch(w, "zuidazhi");
        EXPECT_EQ(w->getQuantity(), c.maximum) << c.source << " " << c.choice << " " << c.material << " " << int(c.waived);
        EXPECT_EQ(label(w->getSurface(), "shuru"), std::to_string(c.maximum));
    }
}

// Takes one window through its whole life: no target, a valid quantity, too little material, a
// refusal and a success. Each step builds on the quantity and the target left by the one before.
TEST_F(GemChangeTest, QuantityCostsAndRequests) {
    ItemChange* w = openChange();
    ASSERT_NE(w, nullptr);
    quorvel::g_userData->setGold(100);
    deliver(0x5f19, changeInfo(5, 0xFFFFFFFFu, 7, 2, 0, {{6001, 10, 6101}}));
    ui::UESurfaceNode* s = w->getSurface();
    EXPECT_TRUE(shown(s, "wenhao"));
    EXPECT_FALSE(shown(s, "bsxy3"));
    for (const char* name : {"zuidazhi", "hc", "shuru"}) {
        // All three controls raise the same text. Replacing the old notice first makes each of
        // them prove its own.
        quiet();
        touch(w, name);
        EXPECT_EQ(noticeText(), "t0/1112") << name << " without a target";
    }
    w->selectTarget(0, 1);

    w->onNumInput(3, 0);
    EXPECT_EQ(w->getQuantity(), 3);
    w->onNumInput(0, 0);
    EXPECT_EQ(w->getQuantity(), 3) << "a keypad 0 keeps the quantity";
    // Held against needed: five source gems for three conversions, then seven of the material for
    // 3 * 2 = 6. The cost would wrap to 4294967293 in 32 bits.
    EXPECT_EQ(label(s, "bssy2"), "5/3");
    EXPECT_FALSE(red(s, "bssy2"));
    EXPECT_EQ(label(s, "bssy4"), "7/6");
    EXPECT_EQ(label(s, "feiyong1"), "12884901885") << "three times the largest cost, in 64 bits";
    EXPECT_TRUE(red(s, "feiyong1"));

    forget();
    touch(w, "hc");
    // The request goes out although the cost is far above the 100 gold set earlier. Its body is
    // the source gem, the chosen gem and the quantity.
    EXPECT_EQ(bodyOf(0x5f20), u32Hex(kRuby) + u32Hex(6001) + u32Hex(3));
    // The keypad's 4 is taken although the material allows only 3. The check comes when "hc" is
    // touched: a notice appears and nothing is sent.
    w->onNumInput(4, 0);
    EXPECT_TRUE(red(s, "bssy4")) << "8 needed, 7 held";
    forget();
    quiet();
    touch(w, "hc");
    EXPECT_EQ(noticeText(), "t0/1114");
    EXPECT_TRUE(sent().empty());

    touch(w, "shuru");
    auto* pad = dynamic_cast<quorvel::NumInput*>(hudStack()->getCurrentMenu());
    ASSERT_NE(pad, nullptr) << "the keypad on the window's own stack";
    pad->close();
    frame();
    frame();

    deliver(0x5f21, refusal("Not now"), 1);
    EXPECT_EQ(noticeText(), "Not now");
    EXPECT_EQ(w->getQuantity(), 4) << "a refused conversion keeps the state";
    // Drops the earlier requests, so the 0x5f18 found next can only come from the successful
    // reply.
    forget();
    deliver(0x5f21, Body());
    EXPECT_EQ(bodyOf(0x5f18), u32Hex(kRuby)) << "asked again";
    // The fresh terms put the quantity back from 4 to 1 and clear the target.
    deliver(0x5f19, changeInfo(2, 10, 5, 2, 0, {{6001, 10, 6101}}));
    EXPECT_EQ(w->getQuantity(), 1);
    EXPECT_EQ(w->getSelected(), -1);
}

}  // namespace
