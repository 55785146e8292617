// The play-through's chapter: the bag's item pop-ups offer the item services
// the items' flags allow, as the player meets them. From the main menu's
// bag, the sample world's Runed Dagger (engravable equipment) offers
// Engrave, which opens the engraving; its Name Scroll (a usable renaming
// item) offers USE, which opens the rename dialog; each pop-up shows its
// own item. Those steps compare no picture: they are the buttons shown and
// the windows they open. Then the bag's FASHION page: the Festival Robe's
// pop-up offers COMPOSE, and the Summer Hat ticked among its materials
// feeds it experience, which the window and the fashion page agree on;
// the precious Silk Scarf, asked first, lifts it to its highest level with
// the result tip. The robe is then put on from its pop-up (the fashion page
// of the equipment shows it, its bag cell empty), taken off again from its
// worn cell back into the fashion bag, and discarded from there.
#include <gtest/gtest.h>

#include <string>

#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/features/bag/Packsack.h"
#include "game/features/bag/RoleBag.h"
#include "game/features/enhancement/FashionComp.h"
#include "game/features/enhancement/FashionCompSelect.h"
#include "game/features/enhancement/FashionRecord.h"
#include "game/features/enhancement/FashionTip.h"
#include "game/features/items/ItemAction.h"
#include "game/features/items/ItemDetail.h"
#include "game/features/items/ItemLettering.h"
#include "game/features/items/ItemShow.h"
#include "game/features/items/ModifyName.h"
#include "game/core/UserData.h"
#include "game/net/Pack.h"
#include "game/net/PropItemDetailInfoReponse.h"
#include "game/net/PropItemDisplay.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UESurfaceNode.h"
#include "tests/run/PlayChapter.h"

namespace {

using namespace runtest;

constexpr uint32_t kPopupDagger = 1202, kPopupScroll = 9101, kRobe = 6001, kHat = 6002, kScarf = 6003;
constexpr int kPopupBagSlots = 40;
// The robe's worn fashion position.
constexpr int kRobePosition = 13;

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
    ASSERT_NO_FATAL_FAILURE(enterWorld("--item-services --bag --fashion " + std::string(kRoadWorldFlags)));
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
    sg2d::SGNode* rename = dynamic_cast<quorvel::ModifyName*>(hudWindow()) != nullptr ? hudWindow() : framePage();
    ASSERT_TRUE(play->tap("close", rename));
    ASSERT_TRUE(answered([] {
        return dynamic_cast<quorvel::ModifyName*>(hudWindow()) == nullptr &&
               dynamic_cast<quorvel::ModifyName*>(framePage()) == nullptr;
    })) << "the rename dialog closed";
    if (shownItemPopup() != nullptr) {
        ASSERT_TRUE(play->tap("close", shownItemPopup()));
        ASSERT_TRUE(answered([] { return shownItemPopup() == nullptr; })) << "the scroll's pop-up closed";
    }

    // FASHION: the robe's pop-up offers COMPOSE.
    ASSERT_TRUE(play->tap("uitabview1", quorvel::RoleBag::getInstance())) << "the fashion page";
    ASSERT_TRUE(answered([] { return popupSack()->getShownBag() == 2 && popupCellOf(kRobe) >= 0 && popupCellOf(kHat) >= 0; }))
        << "the robe and the hat on the fashion page";
    const int hatCell = popupCellOf(kHat);
    play->tapAt(PlaySession::viewPointOf(popupSack()->getItemShow(popupCellOf(kRobe))));
    ASSERT_TRUE(answered([] { return shownItemPopup() != nullptr; })) << "the robe's pop-up";
    EXPECT_EQ(shownItemPopup()->getDetail()->name, "Festival Robe");
    qv::UICompoment* compose = popupButtonOf(shownItemPopup(), int(quorvel::ItemAction::kFashionCompose));
    ASSERT_NE(compose, nullptr) << "COMPOSE offered";
    play->tapAt(PlaySession::viewPointOf(compose));
    const auto window = [] {
        quorvel::FashionComp* w = quorvel::FashionComp::getInstance();
        return w != nullptr && w->getSurface() != nullptr && w->getRecord() != nullptr ? w : nullptr;
    };
    ASSERT_TRUE(answered([window] { return window() != nullptr; })) << "the composition with the robe";
    const auto label = [window](const char* name) {
        ui::UEPLabel* l = window()->getSurface()->findLabel(name);
        return l != nullptr ? l->getText() : std::string("(none)");
    };
    const int levelBefore = window()->getRecord()->level();

    // The materials' list, its first ticked (the step's picture, when one is
    // named), confirmed, and COMPOSE.
    const auto composeTheFirst = [this, window](const std::string& step) {
        ASSERT_TRUE(play->tap("dkuang", window())) << "the materials";
        ASSERT_TRUE(answered([window] { return window()->getSelectWindow() != nullptr; })) << "the materials' list";
        ASSERT_TRUE(play->tap("an", window()->getSelectWindow())) << "the first one's tick";
        still(20);
        if (!step.empty()) shot(step);
        ASSERT_TRUE(play->tap("b1", window()->getSelectWindow()));
        ASSERT_TRUE(answered([window] { return window()->getSelectWindow() == nullptr && hudWindow() == window(); }))
            << "back on the composition";
        ASSERT_TRUE(play->tap("jl", window())) << "COMPOSE";
    };

    // The hat ticked and composed.
    ASSERT_NO_FATAL_FAILURE(composeTheFirst("fashion-select"));
    ASSERT_TRUE(answered([window, levelBefore] {
        const quorvel::FashionRecord* r = window() != nullptr ? window()->getRecord() : nullptr;
        return r != nullptr && r->exp() == 90 && r->level() == levelBefore && !r->candidatesLoaded();
    })) << "the robe's experience grown, short of its next level";
    EXPECT_EQ(label("exp"), "90/120");
    EXPECT_EQ(window()->getTip(), nullptr) << "no level gained, no result tip";
    EXPECT_EQ(popupCellOf(kHat), -1) << "the hat spent";
    EXPECT_EQ(popupSack()->getItem(hatCell), nullptr) << "its cell empty";
    still(20);
    shot("fashion-composed");

    // The Silk Scarf, the one material left, is precious: asked first, it
    // lifts the robe to its highest level, which the result tip says.
    ASSERT_NO_FATAL_FAILURE(composeTheFirst(""));
    ASSERT_TRUE(answered([] { return settledPopUp() != nullptr; })) << "the precious material's question";
    play->tapAt(PlaySession::viewPointOf(settledPopUp()->getOkButton()));
    ASSERT_TRUE(answered([window] { return window()->getTip() != nullptr && hudWindow() == window()->getTip(); }))
        << "the result tip";
    const int highest = window()->getRecord()->maxLevel();
    EXPECT_EQ(window()->getRecord()->level(), highest) << "both levels left paid for";
    EXPECT_EQ(popupCellOf(kScarf), -1) << "the scarf spent";
    still(20);
    shot("fashion-tip");
    ASSERT_TRUE(play->tap("b1", window()->getTip()));
    ASSERT_TRUE(answered([window] { return hudWindow() == window(); })) << "the composition again";
    EXPECT_EQ(label("exp"), "200/200");
    ASSERT_TRUE(play->tap("close", window()));
    ASSERT_TRUE(answered([] { return quorvel::FashionComp::getInstance() == nullptr && shownItemPopup() != nullptr; }))
        << "the robe's pop-up again";
    const quorvel::PropItemDisplay* robe = popupSack()->getItem(popupCellOf(kRobe));
    ASSERT_NE(robe, nullptr);
    EXPECT_EQ(robe->refineLevel, highest) << "the robe's icon at its new level";

    // PUT ON, TAKE OFF from its worn cell, DISCARD.
    const int level = highest;
    const auto worn = [] { return quorvel::g_userData->getEquipItems()->getItem(kRobePosition); };
    const auto wornCell = [] { return quorvel::RoleBag::getInstance()->getEquipShow()->getFashionCell(kRobePosition); };
    const int robeCell = popupCellOf(kRobe);
    qv::UICompoment* putOn = popupButtonOf(shownItemPopup(), int(quorvel::ItemAction::kPutOn));
    ASSERT_NE(putOn, nullptr) << "PUT ON offered";
    play->tapAt(PlaySession::viewPointOf(putOn));
    ASSERT_TRUE(answered([worn] { return shownItemPopup() == nullptr && popupCellOf(kRobe) == -1 && worn() != nullptr; }))
        << "the robe worn, out of the fashion bag";
    EXPECT_EQ(worn()->templateId, kRobe);
    EXPECT_EQ(worn()->refineLevel, level) << "worn at the level it was composed to";
    EXPECT_EQ(popupSack()->getItem(robeCell), nullptr) << "its bag cell empty";
    ASSERT_EQ(quorvel::RoleBag::getInstance()->getEquipShow()->getTab(), 2) << "the equipment's fashion page";
    ASSERT_NE(wornCell(), nullptr);
    ASSERT_NE(wornCell()->getItemData(), nullptr) << "the fashion page shows the robe";
    EXPECT_EQ(wornCell()->getItemData()->refineLevel, level);
    still(20);
    shot("fashion-worn");

    play->tapAt(PlaySession::viewPointOf(wornCell()));
    ASSERT_TRUE(answered([] { return shownItemPopup() != nullptr; })) << "the worn robe's pop-up";
    qv::UICompoment* takeOff = popupButtonOf(shownItemPopup(), int(quorvel::ItemAction::kTakeOff));
    ASSERT_NE(takeOff, nullptr) << "TAKE OFF offered";
    play->tapAt(PlaySession::viewPointOf(takeOff));
    ASSERT_TRUE(answered([worn] { return shownItemPopup() == nullptr && worn() == nullptr && popupCellOf(kRobe) >= 0; }))
        << "the robe back in the fashion bag";
    EXPECT_EQ(popupSack()->getItem(popupCellOf(kRobe))->refineLevel, level);
    EXPECT_EQ(wornCell()->getItemData(), nullptr) << "its worn cell empty";

    play->tapAt(PlaySession::viewPointOf(popupSack()->getItemShow(popupCellOf(kRobe))));
    ASSERT_TRUE(answered([] { return shownItemPopup() != nullptr; })) << "the robe's pop-up again";
    qv_uiedit::UEComponent* discard = PlaySession::widget("but2", shownItemPopup());
    ASSERT_TRUE(discard != nullptr && discard->isVisible()) << "DISCARD offered";
    ASSERT_TRUE(play->tap("but2", shownItemPopup()));
    ASSERT_TRUE(answered([] { return settledPopUp() != nullptr; })) << "the discard's question";
    play->tapAt(PlaySession::viewPointOf(settledPopUp()->getOkButton()));
    ASSERT_TRUE(answered([] { return shownItemPopup() == nullptr && popupCellOf(kRobe) == -1; }))
        << "the robe discarded";
    EXPECT_EQ(worn(), nullptr) << "and not worn";
}

}  // namespace
