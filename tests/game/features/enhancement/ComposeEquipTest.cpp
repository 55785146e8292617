// Equipment composition's material choice: the strip of candidates above
// the equipment's popup, a candidate's own popup, and the questions before
// the popup below composes: freeing the material's gems and the extra
// confirmation.
#include <gtest/gtest.h>

#include <array>

#include "game/features/enhancement/ComposeEquip.h"
#include "game/features/items/ItemShow.h"
#include "game/net/PropItemDetailInfoReponse.h"
#include "game/ui/Action.h"
#include "game/ui/MenuManage.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/PopUpUI.h"
#include "tests/game/features/enhancement/CompositionTestSupport.h"
#include "tests/support/sg2d/SGReadBack.h"

namespace {

using comptest::Body;
using quorvel::ComposeEquip;
using quorvel::ItemDetail;

struct EquipCandidate {
    uint8_t first;  // of its unit id
    uint16_t iconId;
    bool confirmNeeded;
    uint32_t gemFreeCost;
    uint8_t location;
};

// An equipment detail whose compose block lists the candidates.
Body composeDetail(const std::vector<EquipCandidate>& candidates) {
    itemstest::DetailBody d;
    d.kind = 7;
    const Body plain = d.build();
    Body b;
    for (uint8_t byte : plain.prefix(plain.size() - 1)) b.u8(byte);  // up to the kind byte
    b.u8(1).u32(601).u16(12).u8(3).str("Iron Sword").u8(0).u16(uint32_t(candidates.size()));
    for (const EquipCandidate& c : candidates) {
        const quorvel::UnitId id = quorvel::UnitId(std::array<uint8_t, 8>{c.first, 1, 2, 3, 4, 5, 6, 7}.data());
        for (int i = 0; i < 8; ++i) b.u8(id.getBytes()[i]);
        b.u32(601).u16(c.iconId).u8(2).str("Iron Sword").u8(4).u8(c.confirmNeeded ? 1 : 0).u32(c.gemFreeCost).u8(c.location);
    }
    b.u16(0).u32(602).str("Steel Sword").u8(4).u16(13).u32(500);
    return b.u8(0);  // price kind
}

class ComposeEquipTest : public comptest::CompositionTest {
protected:
    // The equipment's popup in the bag with its compose block, then its
    // compose step: the strip above it.
    ComposeEquip* open(const std::vector<EquipCandidate>& candidates) {
        if (!enter()) return nullptr;
        wear(4, 0, 0x61, "Iron Sword");
        auto* sword = new quorvel::PropItemDisplay();
        sword->slot = 2;
        sword->unitId = std::make_unique<quorvel::UnitId>(unit(0x50));
        sword->kind = 1;
        sword->templateId = 600;
        sword->flags = 0x8;  // composable
        records.push_back(sword);
        equipment = show(ItemDetail::createForOwnItem(sword, 2, 1, 0));
        deliver(0x250a, composeDetail(candidates));
        equipment->doAction(quorvel::ItemAction::kCompose);
        frame();
        return dynamic_cast<ComposeEquip*>(hudStack()->getCurrentMenu());
    }
    void tapCell(ComposeEquip* w, int i) {
        w->onComponentClicked(ComposeEquip::kCell, w->getCell(i));
        frame();
    }
    // Taps the candidate, then chooses it in its own popup.
    void choose(ComposeEquip* w, int i) {
        tapCell(w, i);
        auto* own = dynamic_cast<ItemDetail*>(hudStack()->getCurrentMenu());
        ASSERT_NE(own, nullptr);
        ASSERT_NE(static_cast<quorvel::MenuController*>(own), static_cast<quorvel::MenuController*>(w));
        own->doAction(quorvel::ItemAction::kConfirmChosen);
        frame();
        frame();
    }
    std::string okCommand() {
        quorvel::PopUpUI* box = shownPopUp();
        return box != nullptr && box->getOkAction() != nullptr ? box->getOkAction()->getCommand() : "";
    }
    static void dropBoxes(ComposeEquip* w) { quorvel::PopUpNode::closePopUpsOfListener(static_cast<ui::ActionListener*>(w)); }

    ItemDetail* equipment = nullptr;
    const EquipCandidate worn{0x61, 12, false, 0, 2};
    const EquipCandidate gone{0x62, 13, false, 0, 1};
};

TEST_F(ComposeEquipTest, CandidatesSitOneCellWidthApart) {
    ComposeEquip* w = open({worn, gone});
    ASSERT_NE(w, nullptr);
    qv_uiedit::UEComponent* a = w->getCell(0);
    qv_uiedit::UEComponent* b = w->getCell(1);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->getPositionX() - a->getPositionX(), a->getContentSize().width);
    EXPECT_EQ(b->getPositionY(), a->getPositionY());
    EXPECT_EQ(a->getTag(), 0);
    EXPECT_EQ(b->getTag(), 1);
    auto* icon = dynamic_cast<quorvel::ItemShow*>(b->getChildByTag(ComposeEquip::kIconTag));
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(icon->getItemData(), nullptr);
    EXPECT_EQ(icon->getItemData()->count, 0);
    EXPECT_EQ(icon->getItemData()->iconId, 13);

    // The second candidate's icon (13, green) is drawn in its cell.
    frame();
    const sg2dtest::Box box = sg2dtest::boxOf(b, b->getContentSize().width, b->getContentSize().height);
    auto green = [](const sg2dtest::RGBA& c) { return c.g > 180 && c.r < 150 && c.b < 150; };
    EXPECT_GT(sg2dtest::countPixels(box, green), 600);
    EXPECT_TRUE(sg2dtest::writeScreenIfAsked("QV_SCREENS_DIR", "compose_equip", targetWidth(), targetHeight()));

    tapCell(w, 1);
    EXPECT_EQ(hudStack()->getCurrentMenu(), w) << "a material no longer there opens nothing";
    w->onComponentClicked("totalcontainers", w->getSurface()->findComponent("totalcontainers"));
    frame();
    EXPECT_EQ(hudStack()->getCurrentMenu(), equipment);
}

TEST_F(ComposeEquipTest, ChoosingAMaterialWithoutQuestionsComposesAtOnce) {
    ComposeEquip* w = open({worn, gone});
    ASSERT_NE(w, nullptr);
    tapCell(w, 0);
    auto* own = dynamic_cast<ItemDetail*>(hudStack()->getCurrentMenu());
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(bodyOf(0x2808), "0400" + idHex(unit(0x61))) << "the worn material's own detail";
    own->requestClose();
    frame();
    frame();
    EXPECT_EQ(hudStack()->getCurrentMenu(), w) << "closed without choosing: nothing happens";

    forget();
    choose(w, 0);
    EXPECT_EQ(bodyOf(0x5f06), idHex(unit(0x50)) + "01" + idHex(unit(0x61)) + "02");
    EXPECT_EQ(hudStack()->getCurrentMenu(), equipment) << "handed over and gone";
}

TEST_F(ComposeEquipTest, ConfirmationAndGemFreeingComeFirst) {
    EquipCandidate confirm = worn;
    confirm.confirmNeeded = true;
    ComposeEquip* w = open({confirm, gone});
    ASSERT_NE(w, nullptr);
    forget();
    choose(w, 0);
    EXPECT_EQ(popUpText(), "Compose with this one?");
    EXPECT_EQ(okCommand(), "ok");
    EXPECT_EQ(countSent(0x5f06), 0u);
    command(w, "back");
    EXPECT_EQ(countSent(0x5f06), 0u) << "back leaves everything";
    command(w, "ok");
    EXPECT_EQ(bodyOf(0x5f06), idHex(unit(0x50)) + "01" + idHex(unit(0x61)) + "02");

    EquipCandidate costly = worn;
    costly.gemFreeCost = 250;
    costly.confirmNeeded = true;
    hudStack()->closeMenu();
    frame();
    w = open({costly, gone});
    ASSERT_NE(w, nullptr);
    forget();
    choose(w, 0);
    EXPECT_EQ(okCommand(), "gemfree");
    EXPECT_NE(popUpText().find("250"), std::string::npos) << popUpText();
    command(w, "gemfree");
    EXPECT_EQ(bodyOf(0x5f0a), idHex(unit(0x61)) + "02");
    EXPECT_EQ(hudStack()->getCurrentMenu(), w) << "stays behind the waiting indicator";
    dropBoxes(w);

    Body freed;
    for (int i = 0; i < 8; ++i) freed.u8(unit(0x61).getBytes()[i]);
    deliver(0x5f0b, freed);
    EXPECT_EQ(equipment->getDetail()->composeBlock->candidates[0].gemFreeCost, 0u);
    choose(w, 0);
    EXPECT_EQ(okCommand(), "ok") << "gems freed: the confirmation next";
}

}  // namespace
