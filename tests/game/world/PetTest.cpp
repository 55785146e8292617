/*
 * Checks how a pet's size, its display level and its card and owner data turn into what is shown:
 * picture, scales and head labels. The fixture first writes two actor files, the pet's own and the
 * low-detail one, so that setActor can find either. Each case then builds pets without a scene,
 * sets the inputs and only afterwards calls setActor or showHeadInfo. The display level lives in
 * the GameSetData singleton, which tear-down destroys so that level 2 does not reach the next
 * case.
 */
#include "game/world/Pet.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/base/SGArray.h"
#include "engine/sprites/SGSprite.h"
#include "support/qv/QVTestTempDir.h"

#include "engine/labels/SGLabelTTF.h"
#include "game/core/GameSetData.h"
#include "game/net/UnitId.h"
#include "game/world/SpriteExt1.h"
#include "tests/engine/quorvelsoft/cellres/CellResTestFiles.h"
#include "tests/game/world/PlayerTestSupport.h"
#include "tests/game/world/UnitTestSupport.h"

namespace {

using quorvel::Pet;

class PetTest : public unittest::UnitFixture {
protected:
    void SetUp() override {
        UnitFixture::SetUp();
        ASSERT_TRUE(unittest::writeActor(roots, 2301, {2301}, 18, 3));
        ASSERT_TRUE(unittest::writeActor(roots, Pet::kLowDetailActor, {Pet::kLowDetailActor}, 18, 3));
    }
    void TearDown() override {
        quorvel::GameSetData::destroyInstance();
        cellrestest::takeBoxes();
        UnitFixture::TearDown();
    }
};

TEST_F(PetTest, DisplayScaleFollowsTheSize) {
    mkdir(roots.res("shadow").c_str(), 0700);
    ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(roots.res("shadow/shadow-1.png"), unittest::solidPng(8, 4, 0, 0, 0)));
    Pet* p = keep(Pet::create());
    p->setSizePercent(150);
    p->setDisplayScale(10);
    // The 10 passed above does not decide the scale; the size percent does: 150 / 100 = 1.5 for
    // the pet, its picture and its shadow.
    EXPECT_FLOAT_EQ(p->getDisplayScale(), 1.5f);
    EXPECT_FLOAT_EQ(p->getPicture()->getScale(), 1.5f);
    sg2d::SGSprite* shadow = nullptr;
    // The shadow is recognised as the sprite child at z-order -2, behind the picture.
    for (unsigned i = 0; i < p->getChildrenCount(); ++i)
        if (auto* s = dynamic_cast<sg2d::SGSprite*>(p->getChildren()->objectAtIndex(i)))
            if (s->getZOrder() == -2) shadow = s;
    ASSERT_NE(shadow, nullptr);
    EXPECT_FLOAT_EQ(shadow->getScale(), 1.5f);
}

TEST_F(PetTest, OtherPlayersPetsAtDisplayLevelTwoShowTheLowDetailActor) {
    quorvel::GameSetData::getInstance()->setDisplayLevel(2, false);
    Pet* other = keep(Pet::create());
    other->setSizePercent(200);
    other->setActor(2301, 0, 0, 85.0f);
    EXPECT_EQ(other->getPicture()->getKey(), "z2u/actor/actor_001082/output/actor.bin");
    // The low-detail actor brings a factor of 0.9, times the size of 200 percent: 0.9 * 2.0 = 1.8.
    EXPECT_FLOAT_EQ(other->getDisplayScale(), 0.9f * 2.0f);
    EXPECT_EQ(other->getActorId(), 2301);

    Pet* own = keep(Pet::create());
    // Marked as own before setActor, because the actor file is chosen there. An own pet keeps its
    // actor at level 2, and even after setLowDetail(1).
    own->setIsOwnPet(1);
    own->setActor(2301, 0, 0, 85.0f);
    EXPECT_EQ(own->getPicture()->getKey(), "z2u/actor/actor_002301/output/actor.bin");
    EXPECT_FLOAT_EQ(own->getDisplayScale(), 1.0f);
    own->setLowDetail(1);
    EXPECT_EQ(own->getPicture()->getKey(), "z2u/actor/actor_002301/output/actor.bin");

    // Turning the low detail off brings the pet's own actor back.
    other->setLowDetail(0);
    EXPECT_EQ(other->getPicture()->getKey(), "z2u/actor/actor_002301/output/actor.bin");
}

TEST_F(PetTest, NameTakesTheCardsQualityColourAndOwnerLineOnlyWithText) {
    struct Case {
        uint8_t grade;
        // Grade 18 lies past the coloured grades and falls back to the white of grade 0.
        uint8_t r, g, b;
    } cases[] = {{0, 255, 255, 255}, {4, 255, 0, 255}, {12, 0xEB, 0x61, 0x00}, {15, 0x3D, 0x84, 0xDC}, {18, 255, 255, 255}};
    for (const Case& c : cases) {
        Pet* shown = keep(Pet::create());
        shown->setName("Rex");
        shown->setPetCardType(c.grade);
        shown->showHeadInfo(1);
        auto* label = dynamic_cast<sg2d::SGLabelTTF*>(shown->getChildByTag(Pet::kNameTag));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getColor().r, c.r) << int(c.grade);
        EXPECT_EQ(label->getColor().g, c.g) << int(c.grade);
        EXPECT_EQ(label->getColor().b, c.b) << int(c.grade);
    }
    Pet* p = keep(Pet::create());
    p->setActor(2301, 0, 1, 85.0f);
    p->setName("Rex");
    p->setPetCardType(1);
    p->showHeadInfo(1);
    auto* name = dynamic_cast<sg2d::SGLabelTTF*>(p->getChildByTag(Pet::kNameTag));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getColor().r, 255);
    EXPECT_EQ(p->getChildByTag(Pet::kOwnerTag), nullptr) << "an empty owner text shows only the name";
    p->setOwnerText("Ann's");
    p->setOwnerTextColour(2);
    // The owner text was set after the labels were made, so showHeadInfo has to run again before
    // the owner line exists.
    p->showHeadInfo(1);
    auto* owner = dynamic_cast<sg2d::SGLabelTTF*>(p->getChildByTag(Pet::kOwnerTag));
    ASSERT_NE(owner, nullptr);
    EXPECT_EQ(owner->getColor().r, 255);
    EXPECT_EQ(owner->getColor().g, 0);
    EXPECT_EQ(owner->getPositionY(), name->getPositionY() - 20.0f);
    p->showHeadInfo(0);
    // Hiding takes both labels out of the child list; they are not merely made invisible.
    EXPECT_EQ(p->getChildByTag(Pet::kNameTag), nullptr);
    EXPECT_EQ(p->getChildByTag(Pet::kOwnerTag), nullptr);
}

TEST_F(PetTest, OwnerIdComparison) {
    Pet* p = keep(Pet::create());
    quorvel::UnitId a(uint32_t(7)), b(uint32_t(8));
    // With no owner set yet, a real id such as 7 must not match.
    EXPECT_FALSE(p->isOwnedBy(&a));
    p->setOwnerId(&a);
    EXPECT_TRUE(p->isOwnedBy(&a));
    EXPECT_FALSE(p->isOwnedBy(&b));
}

}  // namespace
