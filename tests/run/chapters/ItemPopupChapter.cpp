// The play-through's chapter: the bag's item pop-ups offer the item services
// the items' flags allow, as the player meets them. From the main menu's
// bag, the sample world's Runed Dagger (engravable equipment) offers
// Engrave, which opens the engraving; its Name Scroll (a usable renaming
// item) offers USE, which opens the rename dialog; each pop-up shows its
// own item. No picture is compared: the steps are the buttons shown and the
// windows they open.
#include <gtest/gtest.h>

#include <string>

#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/features/bag/Packsack.h"
#include "game/features/bag/RoleBag.h"
#include "game/features/items/ItemAction.h"
#include "game/features/items/ItemDetail.h"
#include "game/features/items/ItemLettering.h"
#include "game/features/items/ItemShow.h"
#include "game/features/items/ModifyName.h"
#include "game/core/UserData.h"
#include "game/net/Pack.h"
#include "game/net/PropItemDetailInfoReponse.h"
#include "game/net/PropItemDisplay.h"
#include "tests/run/PlayChapter.h"

namespace {

using namespace runtest;

constexpr uint32_t kPopupDagger = 1202, kPopupScroll = 9101;
constexpr int kPopupBagSlots = 40;

quorvel::Packsack* popupSack() {
    quorvel::RoleBag* bag = quorvel::RoleBag::getInstance();
    return bag != nullptr ? bag->getPacksack() : nullptr;
}

// The bag cell holding the template, or -1.
int popupCellOf(uint32_t templateId) {
    quorvel::Packsack* sack = popupSack();
    for (int i = 0; sack != nullptr && i < kPopupBagSlots; ++i) {
        if (sack->getItem(i) != nullptr && sack->getItem(i)->templateId == templateId) return i;
    }
    return -1;
}

// The item pop-up over the bag, once its detail came.
quorvel::ItemDetail* shownItemPopup() {
    auto* popup = dynamic_cast<quorvel::ItemDetail*>(framePage());
    if (popup == nullptr) popup = dynamic_cast<quorvel::ItemDetail*>(hudWindow());
    return popup != nullptr && popup->getDetail() != nullptr ? popup : nullptr;
}

// The generated button of an action, or null.
qv::UICompoment* popupButtonOf(quorvel::ItemDetail* popup, int action) {
    for (int n = 0; n < popup->getButtonCount(); ++n) {
        auto* b = dynamic_cast<qv_uiedit::UEComponent*>(popup->getActionButton(n));
        if (b != nullptr && b->getUserTag() == action && b->isVisible()) return b;
    }
    return nullptr;
}

quorvel::ItemLettering* engraving() {
    auto* w = dynamic_cast<quorvel::ItemLettering*>(hudWindow());
    return w != nullptr ? w : dynamic_cast<quorvel::ItemLettering*>(framePage());
}

TEST_F(PlayThroughRunTest, TheBagsItemPopupsOfferEngraveAndTheRenamingUse) {
    ASSERT_NO_FATAL_FAILURE(enterWorld("--item-services " + std::string(kRoadWorldFlags)));
    // The world pushes the dagger and the scroll once the map stands; their
    // obtained pop-up goes by itself.
    ASSERT_TRUE(runInStep([] {
        quorvel::Pack* b = quorvel::g_userData->getPack1Items();
        return b != nullptr && b->getItem(11) != nullptr && b->getItem(10) != nullptr;
    }, 600)) << "the dagger and the scroll";
    ASSERT_TRUE(runInStep([] { return obtainedPopup() == nullptr; }, 600)) << "the obtained pop-up went";
    still(30);
    ASSERT_TRUE(play->tap("nk2"));
    ASSERT_TRUE(answered([] { return hudWindow() != nullptr && PlaySession::widget("1", hudWindow()) != nullptr; }, 120))
        << "the main menu";
    ASSERT_TRUE(play->tap("1", hudWindow()));
    ASSERT_TRUE(answered([] { return popupSack() != nullptr && popupSack()->getShownBag() == 1 && popupCellOf(kPopupDagger) >= 0; },
                         300))
        << "the bag with the dagger";

    // The dagger: its own Engrave button, which opens the engraving.
    play->tapAt(PlaySession::viewPointOf(popupSack()->getItemShow(popupCellOf(kPopupDagger))));
    ASSERT_TRUE(answered([] { return shownItemPopup() != nullptr; })) << "the dagger's pop-up";
    quorvel::ItemDetail* popup = shownItemPopup();
    EXPECT_EQ(popup->getDetail()->name, "Runed Dagger") << "the dagger's own detail";
    qv_uiedit::UEComponent* engrave = PlaySession::widget("but8", popup);
    ASSERT_NE(engrave, nullptr);
    ASSERT_TRUE(engrave->isVisible()) << "Engrave offered";
    EXPECT_EQ(engrave->getUserTag(), int(quorvel::ItemAction::kEngrave));
    ASSERT_TRUE(play->tap("but8", popup));
    ASSERT_TRUE(answered([] { return engraving() != nullptr; })) << "the engraving";
    ASSERT_TRUE(play->tap("close", engraving()));
    ASSERT_TRUE(answered([] { return engraving() == nullptr; })) << "the engraving closed";
    ASSERT_NE(shownItemPopup(), nullptr) << "the dagger's pop-up again";
    ASSERT_TRUE(play->tap("close", shownItemPopup()));
    still(20);

    // The scroll: USE, which opens the rename dialog.
    ASSERT_TRUE(answered([] { return shownItemPopup() == nullptr; })) << "the dagger's pop-up closed";
    play->tapAt(PlaySession::viewPointOf(popupSack()->getItemShow(popupCellOf(kPopupScroll))));
    ASSERT_TRUE(answered([] { return shownItemPopup() != nullptr; })) << "the scroll's pop-up";
    popup = shownItemPopup();
    EXPECT_EQ(popup->getDetail()->name, "Name Scroll") << "the scroll's own detail";
    qv::UICompoment* use = popupButtonOf(popup, int(quorvel::ItemAction::kUse));
    ASSERT_NE(use, nullptr) << "USE offered";
    qv_uiedit::UEComponent* noEngrave = PlaySession::widget("but8", popup);
    EXPECT_TRUE(noEngrave == nullptr || !noEngrave->isVisible()) << "no engraving for a scroll";
    play->tapAt(PlaySession::viewPointOf(use));
    ASSERT_TRUE(answered([] { return dynamic_cast<quorvel::ModifyName*>(hudWindow()) != nullptr ||
                                     dynamic_cast<quorvel::ModifyName*>(framePage()) != nullptr; }))
        << "the rename dialog";
}

}  // namespace
