// The sample hub and card detail as a player sees them: the pack's own
// layouts, pictures and texts, drawn headless with six cards; the grade-12
// card's name is read back in its quality colour. PETS_SHOT=<folder>
// writes the screens.
#include "tests/game/features/pets/PetsTestSupport.h"

#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "game/ui/RowParts.h"
#include "game/ui/UEPScrollPan.h"
#include "tests/support/sg2d/SGReadBack.h"

namespace {

using quorvel::PetCardDetail;
using quorvel::PetCardUI;

using PetCardDrawTest = petstest::PetsSampleDrawTest;

TEST_F(PetCardDrawTest, TheSampleHubShowsTheCardsInTheirColours) {
    PetCardUI* hub = openHub();
    ASSERT_NE(hub, nullptr);
    std::vector<petstest::Card> cards = sixCards();
    deliver(0x6601, pettest::list(50, cards, 1, 0));
    ASSERT_NE(hub->getSurface(), nullptr) << "the pack holds the layout";
    buildPool(hub);
    for (int i = 0; i < 3; ++i) frame();
    shoot("pet-hub");
    const std::vector<sg2dtest::RGBA> px = itemstest::framePixels(800, 480, "PETS_HUB_PNG");
    qv_uiedit::UEComponent* name = ui::partNamed(hub->getCell(0), "tx1");
    ASSERT_NE(name, nullptr);
    int x0, y0, x1, y1;
    rectOf(name, x0, y0, x1, y1);
    // The grade-12 name in 0xEB6100; the grade-1 one beside it in white.
    EXPECT_GT(itemstest::countColour(px, 800, 0xEB6100, 30, x0, y0, x1, y1), 8) << x0 << "," << y0;
    rectOf(ui::partNamed(hub->getCell(1), "tx1"), x0, y0, x1, y1);
    EXPECT_EQ(itemstest::countColour(px, 800, 0xEB6100, 30, x0, y0, x1, y1), 0);

    deliver(0x6603, pettest::detail(0, cards[0], 1, 1,
                                    {{"Bite", 2, 5, "Bites the nearest foe.", 0},
                                     {"Guard", 1, 3, "Shields its owner.", 1},
                                     {"Howl", 0, 5, "Scares weak foes away.", 0},
                                     {"Roll", 3, 3, "Rolls through a line.", 0}}));
    ASSERT_EQ(windowsOf<PetCardDetail>().size(), 1u);
    for (int i = 0; i < 3; ++i) frame();
    shoot("pet-detail");
}

TEST_F(PetCardDrawTest, ARowScrolledIntoViewIsDrawnInTheFrameThatShowsIt) {
    PetCardUI* hub = openHub();
    ASSERT_NE(hub, nullptr);
    // Twenty cards: only the grade-12 one near the end has the orange name.
    std::vector<petstest::Card> cards(20);
    for (size_t i = 0; i < cards.size(); ++i) {
        cards[i].id = 0x5200 + i;
        cards[i].icon = uint16_t(1 + i % 6);
        cards[i].name = "Pet" + std::to_string(i);
        cards[i].grade = i == 17 ? 12 : 1;
    }
    deliver(0x6601, pettest::list(50, cards, 1, 0));
    ASSERT_NE(hub->getSurface(), nullptr) << "the pack holds the layout";
    frame();
    ASSERT_EQ(hub->getCell(17), nullptr) << "below the fold: not built at the open";
    qv::UIScrollView* view = hub->getSurface()->findScrollPan("hd")->getScrollView();
    view->scrollTo(0, 20 * 80, false);
    // One frame: the row is built before the list draws, not a frame late.
    frame();
    shoot("pet-hub-scrolled");
    const std::vector<sg2dtest::RGBA> px = itemstest::framePixels(800, 480, "PETS_HUB_SCROLLED_PNG");
    ASSERT_NE(hub->getCell(17), nullptr);
    int x0, y0, x1, y1;
    rectOf(ui::partNamed(hub->getCell(17), "tx1"), x0, y0, x1, y1);
    EXPECT_GT(itemstest::countColour(px, 800, 0xEB6100, 30, x0, y0, x1, y1), 8) << x0 << "," << y0;
    // Its neighbour in white.
    rectOf(ui::partNamed(hub->getCell(16), "tx1"), x0, y0, x1, y1);
    EXPECT_EQ(itemstest::countColour(px, 800, 0xEB6100, 30, x0, y0, x1, y1), 0);
    EXPECT_GT(itemstest::countColour(px, 800, 0xFFFFFF, 30, x0, y0, x1, y1), 8) << "Pet16 in white";
}

}  // namespace
