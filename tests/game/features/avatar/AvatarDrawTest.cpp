// The avatar attribute page drawn headless: the life bar fills its share of
// the bar in its colour and leaves the rest, and a refreshed sheet redraws
// it. AVATAR_SHOT=<folder> writes the screens.
#include <gtest/gtest.h>

#include "game/features/avatar/AvatarBag.h"
#include "tests/game/features/avatar/AvatarTestSupport.h"
#include "tests/support/sg2d/SGReadBack.h"

namespace {

using namespace quorvel;

class AvatarDrawTest : public avatartest::AvatarTest {};

bool lifeRed(const sg2dtest::RGBA& p) { return p.r > 180 && p.g < 60 && p.b < 60; }

TEST_F(AvatarDrawTest, TheLifeBarFillsItsShare) {
    ASSERT_NE(openFrame(), nullptr);
    AvatarBag* bag = AvatarBag::getInstance();
    ASSERT_NE(bag, nullptr);
    qv_uiedit::UEComponent* bar = bag->getSurface()->findComponent("hpshow");
    const float height = bar->getContentSize().height;
    struct Case {
        uint32_t hp, maxHp;
        int filled;
    } cases[] = {{50, 200, avatartest::kBarWidth / 4}, {200, 200, avatartest::kBarWidth}, {0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hp);
        receive(msg::avatar::kAttributesReply, avatartest::sheet({}, 12, c.hp, c.maxHp));
        frames(3);
        EXPECT_TRUE(sg2dtest::writeScreenIfAsked("AVATAR_SHOT", "avatar-bar", targetWidth(), targetHeight()));
        // The bar's whole length, with a margin above and below.
        sg2dtest::Box box = sg2dtest::boxOf(bar, float(avatartest::kBarWidth), height);
        box.y -= int(height);
        box.h += 2 * int(height);
        const int whole = sg2dtest::countPixels(box, &lifeRed);
        // A coloured canvas draws a 2-pixel darker edge round its colour.
        const int expected = c.filled > 4 ? (c.filled - 4) * (int(height) - 4) : 0;
        EXPECT_NEAR(whole, expected, int(height) * 2 + 2) << "only the filled share is red";
    }
}

}  // namespace
