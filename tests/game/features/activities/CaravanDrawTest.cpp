// The road drawn headless: a cart of kind 1 writes its owner's name in
// magenta, the own cart's name is white; read back from the frame.
#include "tests/game/features/activities/CaravanTestSupport.h"

#include "tests/support/sg2d/SGReadBack.h"

namespace {

using caravantest::Cart;

// Puts another player's cart and the own cart on one road, draws it, and counts coloured pixels
// inside each name label's box. Both carts are of kind 1, so the owner alone makes the difference
// in colour.
class CaravanDrawTest : public caravantest::CaravanTest {};

TEST_F(CaravanDrawTest, CartNamesDrawInTheirColours) {
    quorvel::RunBusiness* w = openRoad();
    ASSERT_NE(w, nullptr);
    Cart other;
    other.kind = 1, other.owner = 3001, other.name = "MMMMM", other.remaining = 6000, other.total = 6000;
    Cart own;
    own.kind = 1, own.owner = caravantest::kOwnId, own.name = caravantest::kOwnName, own.remaining = 6000,
    own.total = 6000;
    deliver(0x6a02, caravantest::roadBody({other, own}));
    frame();
    frame();
    const int W = targetWidth();
    const std::vector<sg2dtest::RGBA> px = itemstest::framePixels(W, targetHeight(), "CARAVAN_ROAD_PNG");
    // A cart or label that is not found gives an empty box, so the width checks below stop the
    // test before any pixels are counted.
    auto nameBox = [w](int i) {
        auto* copy = dynamic_cast<qv_uiedit::UEComponent*>(w->cartNode(i));
        auto* label = copy != nullptr ? dynamic_cast<qv_uiedit::UEComponent*>(copy->findChildByName("mss1", true)) : nullptr;
        return label != nullptr ? sg2dtest::boxOf(label) : sg2dtest::Box{0, 0, 0, 0};
    };
    const sg2dtest::Box a = nameBox(0), b = nameBox(1);
    ASSERT_GT(a.w, 0);
    ASSERT_GT(b.w, 0);
    // A handful of matching pixels is not enough: more than 20 must be found. The own name's box
    // must hold no magenta at all.
    EXPECT_GT(itemstest::countColour(px, W, 0xFF00FF, 40, a.x, a.y, a.x + a.w, a.y + a.h), 20) << "magenta name";
    EXPECT_EQ(itemstest::countColour(px, W, 0xFF00FF, 40, b.x, b.y, b.x + b.w, b.y + b.h), 0);
    EXPECT_GT(itemstest::countColour(px, W, 0xFFFFFF, 40, b.x, b.y, b.x + b.w, b.y + b.h), 20) << "the own name";
}

}  // namespace
