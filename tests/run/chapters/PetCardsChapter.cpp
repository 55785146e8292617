// The play-through's chapter: the pet cards' sale, upgrade and evolution as
// a player reaches them. The hub from the main menu (empty at first; the
// card notice that follows opens it with six cards), its SELL list with a
// valuable card's pop-up (Stone and Nova sold, Tide kept), then Moss's detail: UPGRADE with two materials
// and their preview, and EVOLVE with a slot for each of its two Water
// cards, whose picker offers the one Water card there is and says that it
// is too few.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/base/SGArray.h"
#include "game/features/bag/ItemObtain.h"
#include "game/features/pets/PetCardDetail.h"
#include "game/features/pets/PetCardEvolution.h"
#include "game/features/pets/PetCardSelect.h"
#include "game/features/pets/PetCardUI.h"
#include "game/features/pets/PetCardUpgrade.h"
#include "game/net/PetCardMessages.h"
#include "game/ui/GameMenu.h"
#include "game/ui/MenuManage.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/ShowItemLayer.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UESurfaceNode.h"
#include "game/world/GameScene.h"
#include "tests/run/PlayChapter.h"

namespace {

using namespace runtest;
using quorvel::PetCardDetail;
using quorvel::PetCardEvolution;
using quorvel::PetCardSelect;
using quorvel::PetCardUI;
using quorvel::PetCardUpgrade;

bool cardsHubFilled(size_t cards) {
    PetCardUI* h = hub();
    return h != nullptr && h->getCardList() != nullptr && h->getCardList()->cards.size() == cards &&
           !h->isBuilding() && h->isVisible();
}

// The selection window on top, filled with n cards.
bool selectFilled(size_t n) {
    PetCardSelect* w = top<PetCardSelect>();
    return w != nullptr && w->isFilled() && w->isVisible() && w->getCards().size() == n;
}

bool cardDetailOf(const std::string& name) {
    PetCardDetail* d = top<PetCardDetail>();
    return d != nullptr && d->getCard().name == name && !d->isClosing();
}

bool shownIn(ui::UESurfaceNode* surface, const char* name) {
    qv_uiedit::UEComponent* c = surface != nullptr ? surface->findComponent(name) : nullptr;
    return c != nullptr && c->isVisible();
}

class PetCardsChapter {
public:
    explicit PetCardsChapter(PlaySession& play) : play(play) {}
    // The tick box of selection cell n, tapped as the player taps it.
    bool tick(int n) {
        ui::UEPToggleButton* box = PetCardSelect::findCellToggle(n);
        if (box == nullptr) return false;
        play.tapAt(PlaySession::viewPointOf(box));
        play.frames(2);
        return true;
    }
    PlaySession& play;
};

TEST_F(PlayThroughRunTest, ThePetCardsSaleUpgradeAndEvolution) {
    ASSERT_NO_FATAL_FAILURE(enterWorld("--pets " + std::string(kRoadWorldFlags)));
    PetCardsChapter chapter(*play);

    // The hub from the main menu: empty; the card notice after it brings six.
    ASSERT_NO_FATAL_FAILURE(openMenuEntry("3"));
    ASSERT_TRUE(answered([] { return cardsHubFilled(0); }, 120)) << "the empty hub";
    ASSERT_TRUE(play->tap("close", hub()->getSurface()));
    ASSERT_TRUE(play->runUntil([] { return hub() == nullptr && obtainedPopup() != nullptr; }, 120)) << "the card notice";
    still(10);
    ASSERT_TRUE(play->tap("totalcontainers", obtainedPopup()->getSurface()));
    ASSERT_TRUE(answered([] { return cardsHubFilled(6); }, 120)) << "six cards";
    ASSERT_TRUE(play->runUntil([] { return obtainedPopup() == nullptr; }, 600)) << "the notice gone";

    // SELL: Stone and Nova ticked; Nova (grade 16) asks first.
    stepName("pet-sale");
    ASSERT_TRUE(play->tap("b2", hub()->getSurface()));
    ASSERT_TRUE(answered([] { return selectFilled(3); }, 120)) << "the sale list";
    ASSERT_TRUE(chapter.tick(1));
    ASSERT_TRUE(chapter.tick(2));
    ASSERT_EQ(top<PetCardSelect>()->getSelected().size(), 2u);
    still(30);
    shot("pet-sale");
    ASSERT_TRUE(play->tap("b2", PetCardSelect::sharedSurface()));
    ASSERT_TRUE(play->runUntil([] { return shownPopUp() != nullptr; }, 60)) << "the valuable card's pop-up";
    still(20);
    shot("pet-sale-confirm");
    ASSERT_TRUE(play->tap("but1", shownPopUp()));
    ASSERT_TRUE(play->waitForPacket(quorvel::msg::pets::kSaleConfirm)) << "the sale";
    ASSERT_TRUE(answered([] { return selectFilled(1); }, 120)) << "the list without the sold cards";
    ASSERT_TRUE(play->tap("close", PetCardSelect::sharedSurface()));
    ASSERT_TRUE(answered([] { return top<PetCardSelect>() == nullptr && cardsHubFilled(4); }, 120))
        << "back on the hub, its list reloaded";

    // UPGRADE from Moss's detail: the materials the world still holds (Stone
    // sold, Moss itself left out, Ember locked: no material), Tide fed, the
    // preview shown.
    stepName("pet-upgrade-preview");
    play->tapAt(PlaySession::viewPointOf(hub()->getCellIcon(0)));
    ASSERT_TRUE(answered([] { return cardDetailOf("Moss"); }, 120)) << "Moss's detail";
    still(10);
    ASSERT_TRUE(play->tap("but4", top<PetCardDetail>()->getSurface()));
    ASSERT_TRUE(answered([] { return top<PetCardUpgrade>() != nullptr; }, 120)) << "the upgrade page";
    ASSERT_TRUE(play->tap("bt1", top<PetCardUpgrade>()->getSurface()));
    ASSERT_TRUE(answered([] { return selectFilled(1); }, 120)) << "the materials, Moss left out, Stone sold";
    ASSERT_EQ(top<PetCardSelect>()->getCards().size(), 1u) << "Ember is locked";
    EXPECT_EQ(top<PetCardSelect>()->getCards()[0]->name, "Tide");
    ASSERT_TRUE(chapter.tick(0));
    ASSERT_TRUE(play->tap("b1", PetCardSelect::sharedSurface()));
    ASSERT_TRUE(answered([] {
        PetCardUpgrade* page = top<PetCardUpgrade>();
        return page != nullptr && page->getMaterials().size() == 1 && shownIn(page->getSurface(), "b3");
    }, 120)) << "the preview";
    still(30);
    shot("pet-upgrade-preview");
    ASSERT_TRUE(play->tap("close", top<PetCardUpgrade>()->getSurface()));
    ASSERT_TRUE(answered([] { return cardDetailOf("Moss"); }, 120)) << "the detail again";

    // EVOLVE: two slots for "Water card X 2"; the picker offers Tide, the
    // one Water card there is, and says at once that it is one too few.
    ASSERT_TRUE(play->tap("but5", top<PetCardDetail>()->getSurface()));
    ASSERT_TRUE(answered([] {
        PetCardEvolution* page = top<PetCardEvolution>();
        return page != nullptr && page->getMaterialCount() == 2;
    }, 120)) << "the evolution preview";
    EXPECT_FALSE(shownIn(top<PetCardEvolution>()->getSurface(), "3")) << "a slot for each card it takes";
    ASSERT_TRUE(play->tap("1", top<PetCardEvolution>()->getSurface()));
    stepName("pet-evolution-refused");
    // The refusal's notice shows for three seconds from the picker's answer:
    // the frames after that answer stay well inside them.
    ASSERT_TRUE(answered([] { return selectFilled(1); }, 60))
        << "only the Water card: " << (top<PetCardSelect>() != nullptr ? top<PetCardSelect>()->getCards().size() : 0);
    EXPECT_EQ(top<PetCardSelect>()->getCards()[0]->name, "Tide");
    ASSERT_TRUE(answered([] {
        return PlaySession::noticeText() == "You have 1 of the 2 cards this evolution takes.";
    })) << PlaySession::noticeText();
    ASSERT_TRUE(chapter.tick(0));
    EXPECT_EQ(top<PetCardSelect>()->getSelected().size(), 1u);
    EXPECT_FALSE(shownIn(PetCardSelect::sharedSurface(), "b1")) << "no OK with one card of two";
    still(10);
    shot("pet-evolution-refused");
    ASSERT_TRUE(play->tap("close", PetCardSelect::sharedSurface()));
    ASSERT_TRUE(answered([] { return top<PetCardSelect>() == nullptr; }, 120)) << "the picker closed";
    ASSERT_TRUE(play->tap("close", top<PetCardEvolution>()->getSurface()));
    ASSERT_TRUE(answered([] { return cardDetailOf("Moss"); }, 120)) << "Moss's detail, not evolved";

    // Back out: the detail, the hub, the main menu.
    ASSERT_TRUE(play->tap("close", top<PetCardDetail>()->getSurface()));
    ASSERT_TRUE(answered([] { return top<PetCardDetail>() == nullptr; }, 120));
    ASSERT_TRUE(play->tap("close", hub()->getSurface()));
    ASSERT_TRUE(answered([] { return hub() == nullptr; }, 120)) << "the hub gone";
    if (hudWindow() != nullptr) {
        ASSERT_TRUE(play->tap("close", hudWindow()));
        ASSERT_TRUE(play->runUntil([] { return hudWindow() == nullptr; }, 60)) << "the main menu closed";
    }
    still(20);
}

}  // namespace
