// The sample magic array as a player sees it: the pack's own layouts,
// pictures, actor and texts drawn headless; the assist's icon is read back
// in its slot and the main pet's picture in its canvas. PETS_SHOT=<folder>
// writes the screen.
#include "tests/game/features/pets/PetSkillsTestSupport.h"

#include "game/world/SpriteExt1.h"
#include "tests/support/sg2d/SGReadBack.h"

namespace {

using quorvel::PetMagicArrayUI;

class PetSkillsDrawTest : public petstest::PetsSampleDrawTest {
protected:
    void SetUp() override {
        petstest::PetsSampleDrawTest::SetUp();
        // The real windows, not the recorders of the pets bed.
        quorvel::registerPetsFeature();
    }
};

TEST_F(PetSkillsDrawTest, TheSampleArrayShowsItsAssistAndMainPet) {
    quorvel::PetCardUI* hub = openHub();
    ASSERT_NE(hub, nullptr);
    deliver(0x6601, pettest::list(50, sixCards()));
    buildPool(hub);
    PetMagicArrayUI* w = PetMagicArrayUI::create();
    ASSERT_NE(w, nullptr) << "the pack holds the layout";
    hudStack()->addMenu(w, 0);
    frame();
    petstest::Card main = sixCards()[0];
    main.actor = 2301;
    // The sample pack's icon 4 is (190, 80, 190).
    petstest::Card assist = sixCards()[3];
    assist.assistSlot = 3;
    deliver(0x6635, petstest::array(&main, {assist}, {{1501, 1501, 2, 5}, {1502, 1502, 0, 3}},
                                    {"Attack +120", "", "Defence +80"}));
    for (int i = 0; i < 4; ++i) frame();
    shoot("pet-array");
    const std::vector<sg2dtest::RGBA> px = itemstest::framePixels(800, 480, "PETS_ARRAY_PNG");
    // The assist's icon fills slot 3 in a colour the empty slot 1 does not have.
    int x0, y0, x1, y1;
    rectOf(w->getSurface()->findComponent("d3"), x0, y0, x1, y1);
    const sg2dtest::RGBA mid = px[size_t((y0 + y1) / 2) * 800 + size_t((x0 + x1) / 2)];
    const uint32_t icon = uint32_t(mid.r) << 16 | uint32_t(mid.g) << 8 | mid.b;
    EXPECT_GT(itemstest::countColour(px, 800, icon, 20, x0, y0, x1, y1), 1000) << std::hex << icon;
    rectOf(w->getSurface()->findComponent("d1"), x0, y0, x1, y1);
    EXPECT_EQ(itemstest::countColour(px, 800, icon, 20, x0, y0, x1, y1), 0) << "an empty slot";
    // The name line over the pet: the name in the grade-12 colour.
    sg2d::SGNode* k5 = w->getSurface()->findComponent("k5");
    rectOf(k5, x0, y0, x1, y1);
    EXPECT_GT(itemstest::countColour(px, 800, 0xEB6100, 40, x0, y0, x1, y1), 3);
    ASSERT_NE(w->getMainPicture(), nullptr);
    EXPECT_GT(w->getMainPicture()->getFrameCount(), 0) << "the sample actor loaded";
}

}  // namespace
