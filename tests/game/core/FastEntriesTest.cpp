// Quick-slot entries: cooldown rules of each kind, icons and extra values.
#include <gtest/gtest.h>

#include <string>

#include "engine/sprites/SGSprite.h"
#include "engine/textures/SGTextureCache.h"
#include "game/core/ItemFast.h"
#include "game/core/NULLFast.h"
#include "game/core/SkillFast.h"
#include "game/core/SkillShow.h"
#include "support/qv/QVTestRoots.h"
#include "support/qv/QVTestTempDir.h"
#include "tests/engine/quorvelsoft/ui/UITestSupport.h"
#include "tests/game/core/foundation/FoundationTestSupport.h"

using quorvel::Fast;

namespace {

// The answers follow the kind number, not the C++ class: an ItemFast of kind 3 is nothing in
// particular, kind 2 is an item, and kind 4 is a special skill, which isAnySkill includes but
// isSkill does not.
TEST(FastEntries, KindPredicates) {
    quorvel::NULLFast empty;
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_FALSE(empty.isSkill() || empty.isItem() || empty.isAnySkill());
    quorvel::ItemFast item;
    item.setKind(3);
    EXPECT_FALSE(item.isEmpty() || item.isSkill() || item.isSpecialSkill() || item.isAnySkill() || item.isItem());
    item.setKind(2);
    EXPECT_TRUE(item.isItem());
    item.setKind(4);
    EXPECT_TRUE(item.isSpecialSkill() && item.isAnySkill() && !item.isSkill());
}

TEST(FastEntries, SkillCooldownShowsItsOwnLengthUnlessLonger) {
    quorvel::SkillFast skill;
    skill.getSkillDisplay().cooldown = 5.0f;
    skill.setCooldown(2.0f);
    EXPECT_FLOAT_EQ(skill.getCooldownRemaining(), 2.0f);
    EXPECT_FLOAT_EQ(skill.getCooldownTotal(), 5.0f);
    skill.setCooldown(8.0f);
    EXPECT_FLOAT_EQ(skill.getCooldownRemaining(), 8.0f);
    EXPECT_FLOAT_EQ(skill.getCooldownTotal(), 8.0f);
    skill.startCooldown(0.5f);
    EXPECT_FLOAT_EQ(skill.getCooldownRemaining(), 0.5f);
    EXPECT_FLOAT_EQ(skill.getCooldownTotal(), 0.5f);
}

TEST(FastEntries, ItemCooldownsGrowButKeepTimeLeft) {
    quorvel::ItemFast item;
    item.setCooldownTotal(1.0f);
    item.setCooldown(2.0f);
    EXPECT_FLOAT_EQ(item.getCooldownRemaining(), 2.0f);
    EXPECT_FLOAT_EQ(item.getCooldownTotal(), 2.0f);
    // The remaining time may drop to 1.5, but the total only grows through setCooldown and stays
    // at 2.
    item.setCooldown(1.5f);
    EXPECT_FLOAT_EQ(item.getCooldownRemaining(), 1.5f);
    EXPECT_FLOAT_EQ(item.getCooldownTotal(), 2.0f);

    // through the base, as the local player calls it
    Fast* asEntry = &item;
    item.setCooldownRemaining(5.0f);
    // Starting a cooldown never shortens one that is running: 5 seconds left stay 5 although the
    // total becomes 3. With only 1 second left, the same call raises the remaining time to 3.
    asEntry->startCooldown(3.0f);
    EXPECT_FLOAT_EQ(item.getCooldownRemaining(), 5.0f);
    EXPECT_FLOAT_EQ(item.getCooldownTotal(), 3.0f);
    item.setCooldownRemaining(1.0f);
    asEntry->startCooldown(3.0f);
    EXPECT_FLOAT_EQ(item.getCooldownRemaining(), 3.0f);
}

// The empty slot accepts the same calls as the others but keeps nothing, so callers need not test
// for it first; its icon is null.
TEST(FastEntries, EmptyEntryIgnoresCooldownsAndExtraValues) {
    quorvel::NULLFast empty;
    empty.setCooldown(4.0f);
    empty.setExtraValue(9);
    EXPECT_FLOAT_EQ(empty.getCooldownRemaining(), 0.0f);
    EXPECT_EQ(empty.getExtraValue(), 0);
    EXPECT_EQ(empty.createIcon(), nullptr);
}

// A skill keeps only the low 16 bits, so 0x12345 reads back as 0x2345, while an item keeps the
// whole value.
TEST(FastEntries, ExtraValueWidths) {
    quorvel::SkillFast skill;
    skill.setExtraValue(0x12345);
    EXPECT_EQ(skill.getExtraValue(), 0x2345);
    quorvel::ItemFast item;
    item.setExtraValue(0x12345);
    EXPECT_EQ(item.getExtraValue(), 0x12345);
}

TEST(FastEntries, ItemGettersAfterRead) {
    auto p = coretest::itemBody(77, 3).packet(0x2101);
    quorvel::ItemFast item;
    // The count is 0 before anything is read, so a fresh entry does not show a stray number.
    EXPECT_EQ(item.getCount(), 0);
    item.read(p.get());
    EXPECT_TRUE(p->isValid());
    EXPECT_EQ(item.getTemplateId(), 77);
    EXPECT_EQ(item.getIconId(), 44);
    EXPECT_FLOAT_EQ(item.getTimeValue(), 30.0f);
    EXPECT_FLOAT_EQ(item.getCooldownRemaining(), 2.0f);
    // Reading fills the remaining time but leaves the total at 0; the total is set by the cooldown
    // calls instead.
    EXPECT_FLOAT_EQ(item.getCooldownTotal(), 0.0f);
}

// Icons come from the picture files named after the icon numbers.
class FastIcons : public uitest::UIFixture {
protected:
    // As a plain member it exists before SetUp runs and lasts until after TearDown, so the
    // resource tree outlives the nodes of the test.
    qvtest::QVTestRoots roots;
};

TEST_F(FastIcons, EntriesMakeTheirIconsFromTheirNumbers) {
    std::string png;
    ASSERT_TRUE(qvtest::QVTestTempDir::readFile(std::string(QV_FIXTURES) + "/sprites/quadrants.png", png));
    // Skill icons and their gray forms lie in separate folders under the same number, so both
    // files are needed for icon 6. The item's file is 44, the icon number its packet carries.
    ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(roots.res("skillicon/6.png"), png));
    ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(roots.res("skillicongray/6.png"), png));
    ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(roots.res("item/44.png"), png));

    quorvel::SkillFast skill;
    skill.getSkillShow()->iconId = 6;
    sg2d::SGSprite* icon = skill.createIcon();
    ASSERT_NE(icon, nullptr);
    EXPECT_GT(icon->getContentSize().width, 0);
    EXPECT_NE(skill.createGrayIcon(), nullptr);
    // No file has the number 7, and a missing picture gives null rather than an empty sprite.
    skill.getSkillShow()->iconId = 7;
    EXPECT_EQ(skill.createIcon(), nullptr);

    auto p = coretest::itemBody(77, 3).packet(0x2101);
    quorvel::ItemFast item;
    item.read(p.get());
    EXPECT_NE(item.createIcon(), nullptr);
    // The texture cache is shared by the whole process, so pictures loaded from this tree would
    // otherwise stay in it for later tests.
    sg2d::SGTextureCache::sharedTextureCache()->removeAllTextures();
}

}  // namespace
