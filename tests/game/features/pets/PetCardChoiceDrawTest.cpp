// The sample selection window, upgrade page and evolution page as a player
// sees them: the pack's own layouts and texts, drawn headless. A ticked
// card's tick box is read back in its ticked colour, an unticked one not;
// the evolution's next stage shows its icon. PETS_SHOT=<folder> writes the
// screens.
#include "tests/game/features/pets/PetCardChoiceSupport.h"

#include "game/features/Features.h"
#include "game/ui/RowParts.h"
#include "tests/support/sg2d/SGReadBack.h"

namespace {

using quorvel::PetCardSelect;

// Red 60, green 180, blue 90: the fill that marks a ticked box in the read-back pixels.
constexpr uint32_t kTicked = 0x3CB45A;

class PetCardChoiceDrawTest : public petstest::PetsSampleDrawTest {
protected:
    void SetUp() override {
        petstest::PetsSampleDrawTest::SetUp();
        quorvel::registerPetsFeature();
    }
    // The shared selection state is released before the base class takes its own set-up down, so
    // no cells from this test reach the next one.
    void TearDown() override {
        PetCardSelect::releaseShared();
        petstest::PetsSampleDrawTest::TearDown();
    }
    // Looks at the "button1" part of one pool cell, not the whole screen, so a tick in another
    // cell cannot be counted. 800 is the width of the frame in px and must match the size read
    // back.
    int tickedPixels(const std::vector<sg2dtest::RGBA>& px, size_t cell) {
        int x0, y0, x1, y1;
        rectOf(ui::partNamed(PetCardSelect::poolCell(cell), "button1"), x0, y0, x1, y1);
        return itemstest::countColour(px, 800, kTicked, 20, x0, y0, x1, y1);
    }
    // Opens the hub, delivers the card list and builds the pool from it, in that order. Gives null
    // when the hub does not open, which the tests assert on before going further.
    quorvel::PetCardUI* hub() {
        quorvel::PetCardUI* h = openHub();
        if (h == nullptr) return nullptr;
        deliver(0x6601, pettest::list(50, sixCards()));
        buildPool(h);
        return h;
    }
};

TEST_F(PetCardChoiceDrawTest, TheSampleSaleListShowsATickedCard) {
    ASSERT_NE(hub(), nullptr);
    PetCardSelect* w = PetCardSelect::create(nullptr, PetCardSelect::kSale, PetCardSelect::kSaleLimit);
    ASSERT_NE(w, nullptr) << "the pack holds the layout";
    hudStack()->addMenu(w, 0);
    std::vector<petstest::Card> cards = sixCards();
    deliver(0x6631, petstest::saleList({cards[2], cards[4], cards[5]}));
    // Filling takes a varying number of frames, so the loop stops as soon as the list is filled
    // and gives up after 20. The click below needs cell 1 to exist, hence the assertion in
    // between.
    for (int i = 0; i < 20 && !w->isFilled(); ++i) frame();
    ASSERT_TRUE(w->isFilled());
    // The handler is called directly with the button of cell 1. Cell 0 is left alone and serves as
    // the counter-check: its count must be exactly zero.
    w->onComponentClicked("button1", ui::partNamed(PetCardSelect::poolCell(1), "button1"));
    for (int i = 0; i < 3; ++i) frame();
    shoot("pet-sale");
    const std::vector<sg2dtest::RGBA> px = itemstest::framePixels(800, 480, "PETS_SALE_PNG");
    EXPECT_GT(tickedPixels(px, 1), 100) << "the ticked box";
    EXPECT_EQ(tickedPixels(px, 0), 0) << "an unticked one";
}

TEST_F(PetCardChoiceDrawTest, TheSampleUpgradeAndEvolutionPagesDraw) {
    ASSERT_NE(hub(), nullptr);
    // One card feeds both pages, and its id 0x5101 is repeated in both preview replies so that
    // they refer to this card.
    quorvel::PetCardInfo card;
    card.cardId = 0x5101;
    card.name = "Moss";
    card.iconId = 1;
    card.level = 12;
    card.maxLevel = 30;
    card.grade = 12;
    card.rangeMin = 40;
    card.rangeMax = 55;
    card.infoText = "Calm and sturdy";
    card.tagText = "Earth";
    card.tagColor = 5;
    quorvel::PetCardUpgrade* up = quorvel::PetCardUpgrade::create(&card);
    ASSERT_NE(up, nullptr);
    hudStack()->addMenu(up, 0);
    // The vector gets its full size here and does not grow later, so the element addresses passed
    // to onCardsSelected stay valid.
    std::vector<quorvel::PetCardInfo> materials(2);
    materials[0].cardId = 1;
    materials[0].iconId = 3;
    materials[0].grade = 2;
    materials[1].cardId = 2;
    materials[1].iconId = 5;
    materials[1].grade = 1;
    // Hands over the two materials as a finished selection would, without opening the selection
    // window; the preview reply follows after that.
    up->onCardsSelected({&materials[0], &materials[1]});
    deliver(0x6615, petstest::upPreview(0x5101, 1, 4, 6, 5));
    for (int i = 0; i < 3; ++i) frame();
    shoot("pet-upgrade");
    std::vector<sg2dtest::RGBA> px = itemstest::framePixels(800, 480, "PETS_UPGRADE_PNG");
    int x0, y0, x1, y1;
    // The searched box is widened by 60 pixels to the right below, so green text that runs past
    // the control's edge is still counted.
    rectOf(up->getSurface()->findComponent("tx2"), x0, y0, x1, y1);
    EXPECT_GT(itemstest::countColour(px, 800, 0x00FF00, 40, x0, y0, x1 + 60, y1), 5) << "the green +1";
    // The upgrade page and any open detail windows are closed before the evolution page is added,
    // so that its screen is read without them.
    up->close();
    for (int i = 0; i < 3; ++i) frame();
    for (quorvel::PetCardDetail* d : windowsOf<quorvel::PetCardDetail>()) d->close();
    frame();

    quorvel::PetCardEvolution* evo = quorvel::PetCardEvolution::create(&card);
    ASSERT_NE(evo, nullptr);
    hudStack()->addMenu(evo, 0);
    deliver(0x6629, petstest::evoPreview(0x5101, 2));
    for (int i = 0; i < 3; ++i) frame();
    shoot("pet-evolution");
    // The buffer is a copy of one frame, so it has to be read again for the new page.
    px = itemstest::framePixels(800, 480, "PETS_EVOLUTION_PNG");
    // The limit follows the control's size: a box of 60 by 60 has 3600 pixels, so fewer than 1800
    // may be close to the dark background colour.
    rectOf(evo->getSurface()->findComponent("22"), x0, y0, x1, y1);
    // Icon 4 of the sample pack in its frame, not the empty canvas.
    EXPECT_LT(itemstest::countColour(px, 800, 0x101820, 6, x0, y0, x1, y1), (x1 - x0) * (y1 - y0) / 2);
}

}  // namespace
