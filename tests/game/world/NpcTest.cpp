/*
 * Checks a character's idle timing, the icons and categories derived from its service bits, and
 * what selection adds to it. Timing runs through the scene: the helper puts the character on the
 * root, and frames advances it by 0.05 s a frame. The bit tests need neither actor nor scene,
 * since setFunctions alone fills the categories and showFunctionIcons builds the icon row from the
 * same bits.
 */
#include "game/world/Npc.h"

#include <gtest/gtest.h>

#include "game/world/BlinkSkill.h"
#include "game/world/SpriteExt1.h"
#include "tests/engine/quorvelsoft/cellres/CellResTestFiles.h"
#include "tests/game/world/PlayerTestSupport.h"
#include "tests/game/world/UnitTestSupport.h"

namespace {

using quorvel::Npc;

class NpcTest : public unittest::UnitFixture {
protected:
    void TearDown() override {
        cellrestest::takeBoxes();
        UnitFixture::TearDown();
    }
    Npc* npc(int actor, int animations) {
        // Four frames per animation. The file must exist before setActor loads it, and the number
        // of animations decides whether the character has a second one to play.
        EXPECT_TRUE(unittest::writeActor(roots, actor, {actor}, animations, 4));
        Npc* n = keep(Npc::create());
        n->setActor(actor, 0);
        n->setAnim(0);
        root->addChild(n);
        return n;
    }
};

TEST_F(NpcTest, SecondAnimationPlaysAfterFiveSecondsOnlyWhenThereIsOne) {
    Npc* two = npc(3002, 2);
    Npc* one = npc(3001, 1);
    frames(99);  // 4.95 s
    EXPECT_EQ(two->getCurrentAnim(), 0);
    bool played = false;
    // The timer ends at about the hundredth frame, and rounding may shift that by one. Six frames
    // cover it, and the flag catches the second animation whichever frame it begins on.
    for (int i = 0; i < 6; ++i) {
        frame();
        played = played || two->getCurrentAnim() == 1;
        EXPECT_EQ(one->getCurrentAnim(), 0);
    }
    EXPECT_TRUE(played);
    EXPECT_EQ(one->getAnimCount(), 1);
    // After its four frames it idles again and the timer starts over.
    frames(5);
    EXPECT_EQ(two->getCurrentAnim(), 0);
    // Ten seconds are two full waits, so the character with one animation has had further chances
    // to go wrong.
    frames(200);
    EXPECT_EQ(one->getCurrentAnim(), 0) << "a one-animation character never plays a second";
}

TEST_F(NpcTest, FunctionIconsFromTheServiceBits) {
    struct Case {
        uint32_t bits;
        std::vector<int> icons;
    };
    const int tp = Npc::kTeleportIcon;
    // Several bits may lead to one icon. Bits 5 and 16 show the teleport icon twice, while 8 and
    // 13 together give a single 24. Bit 2 has no icon, yet the row node still exists.
    for (const Case& c : {Case{(1u << 5) | (1u << 16), {tp, tp}}, Case{(1u << 8) | (1u << 13), {24}},
                          Case{(1u << 4) | (1u << 25), {25, 25}}, Case{(1u << 19) | (1u << 24), {21, 23}},
                          Case{(1u << 26) | (1u << 11) | (1u << 21), {26, 20, 20}}, Case{1u << 2, {}}}) {
        Npc* n = keep(Npc::create());
        n->setFunctions(c.bits);
        n->showFunctionIcons(1);
        ASSERT_EQ(n->getIconCount(), int(c.icons.size())) << std::hex << c.bits;
        for (size_t i = 0; i < c.icons.size(); ++i) EXPECT_EQ(n->getIcons()[i], c.icons[i]) << std::hex << c.bits;
        sg2d::SGNode* row = n->getChildByTag(Npc::kIconRowTag);
        ASSERT_NE(row, nullptr);
        // Icons sit 32 apart and the last has no gap behind it: two icons make 2 * 32 - 1 = 63.
        EXPECT_EQ(row->getContentSize().width, float(c.icons.size()) * 32.0f - 1.0f);
    }
}

TEST_F(NpcTest, ServiceCategories) {
    struct Case {
        uint32_t bits;
        uint8_t first, second, third;
    };
    // The top four bits are read as one number for the first category: 7 gives 1, 8 gives 3, and 0
    // gives none. An unused slot holds 255, because 0 is itself a category, as the fourth case
    // shows.
    for (Case c : {Case{7u << 28, 1, 255, 255}, Case{0u, 255, 255, 255}, Case{8u << 28, 3, 255, 255},
                   Case{(1u << 28) | (1u << 27) | (1u << 18), 0, 4, 8},
                   Case{(2u << 28) | (1u << 26) | (1u << 14), 5, 5, 255}, Case{(1u << 16) | (1u << 8), 255, 15, 255}}) {
        Npc* n = keep(Npc::create());
        n->setFunctions(c.bits);
        EXPECT_EQ(n->getCategories()[0], c.first) << std::hex << c.bits;
        EXPECT_EQ(n->getCategories()[1], c.second) << std::hex << c.bits;
        EXPECT_EQ(n->getCategories()[2], c.third) << std::hex << c.bits;
    }
}

TEST_F(NpcTest, PermanentInfoModeSelectionTogglesOnlyTheRing) {
    Npc* n = npc(3001, 1);
    n->setName("Smith");
    n->setTitle("Blacksmith");
    n->setAlwaysShowInfo(1);
    ASSERT_NE(n->getChildByTag(Npc::kNameTag), nullptr);
    // The touch box grows from 140 to 175 while the name is shown, so here it is tall from the
    // start.
    EXPECT_EQ(n->getTouchBox().size.height, 175.0f);
    n->setSelected(1);
    n->setSelected(0);
    EXPECT_NE(n->getChildByTag(Npc::kNameTag), nullptr);
    ASSERT_NE(n->getRing(), nullptr);
    EXPECT_FALSE(n->getRing()->isVisible());

    Npc* plain = npc(3001, 1);
    EXPECT_EQ(plain->getTouchBox().size.height, 140.0f);
    plain->setSelected(1);
    EXPECT_NE(plain->getChildByTag(Npc::kNameTag), nullptr);
    EXPECT_EQ(plain->getTouchBox().size.height, 175.0f);
    plain->setSelected(0);
    // Without the permanent mode the name belongs to the selection, and deselecting takes back
    // both the name and the extra height.
    EXPECT_EQ(plain->getChildByTag(Npc::kNameTag), nullptr);
    EXPECT_EQ(plain->getTouchBox().size.height, 140.0f);
}

}  // namespace
