// The fields drawn headless and read back: a growing plant (green) stands
// in its area and a locked field shows none; a ripe plant carries its light
// (yellow); a game field's insect (red) shows in its box and leaves it when
// killed (QV_KEEP_MANOR_FIELDS_PNG=<file> keeps a picture to look at).
#include "tests/game/features/manor/game/ManorGameTestSupport.h"

#include "game/ui/UEPCanvas.h"
#include "game/ui/UESurfaceNode.h"
#include "tests/support/sg2d/SGReadBack.h"

namespace {

using manorgametest::ownFieldBody;
using manorgametest::Seed;

class ManorFieldsDrawTest : public manorgametest::ManorGameTest {
protected:
    int colourIn(const std::vector<sg2dtest::RGBA>& px, uint32_t rgb, const std::string& widget) {
        qv_uiedit::UEComponent* c = surface->findComponent(widget);
        if (c == nullptr) return -1;
        const sg2dtest::Box b = sg2dtest::boxOf(c);
        return itemstest::countColour(px, targetWidth(), rgb, 40, b.x, b.y, b.x + b.w, b.y + b.h);
    }
};

TEST_F(ManorFieldsDrawTest, PlantsLightsAndInsectsStandOnTheirFields) {
    ASSERT_NE(openHost(), nullptr);
    Seed growing;
    growing.field = 2;
    growing.remaining = 600;
    Seed ripe;
    ripe.field = 3;
    ripe.remaining = 0;
    ASSERT_NE(addOwn(ownFieldBody(1, nullptr, "Level 20"), 0), nullptr);
    ASSERT_NE(addOwn(ownFieldBody(2, &growing), 1), nullptr);
    ASSERT_NE(addOwn(ownFieldBody(3, &ripe), 2), nullptr);
    // Field 4 plays the game: its insect is red.
    quorvel::ManorFieldGame* game = quorvel::ManorFieldGame::create(4);
    game->setPlantLook(11);
    game->attachToSurface(surface);
    game->refreshView();
    game->setTag(1003);
    fieldsCanvas()->addChild(game);
    game->showInsect(quorvel::ManorGameSprite{1, 1, 0.5f, 10}, 30.0f);
    ASSERT_TRUE(game->hasInsect());
    frames(2);

    const std::vector<sg2dtest::RGBA> px =
        itemstest::framePixels(targetWidth(), targetHeight(), "QV_KEEP_MANOR_FIELDS_PNG");
    EXPECT_EQ(colourIn(px, 0x00FF00, "1"), 0) << "a locked field grows nothing";
    EXPECT_GT(colourIn(px, 0x00FF00, "2"), 400) << "the growing plant";
    EXPECT_EQ(colourIn(px, 0xFFFF00, "2"), 0) << "no light before ripeness";
    EXPECT_GT(colourIn(px, 0x00FF00, "3"), 400) << "the ripe plant";
    EXPECT_GT(colourIn(px, 0xFFFF00, "3"), 50) << "and its light";
    EXPECT_GT(colourIn(px, 0xFF0000, "cz4"), 600) << "the insect in its box";
    EXPECT_EQ(colourIn(px, 0xFF0000, "cz2"), 0);

    game->onClick();
    EXPECT_FALSE(game->hasInsect());
    frames(2);
    const std::vector<sg2dtest::RGBA> after = itemstest::framePixels(targetWidth(), targetHeight(), "QV_KEEP_MANOR_FIELDS_AFTER_PNG");
    EXPECT_EQ(colourIn(after, 0xFF0000, "cz4"), 0) << "killed, the insect is gone";
    EXPECT_GT(colourIn(after, 0x00FF00, "4"), 400) << "the game field keeps its plant";
}

}  // namespace
