// The avatar screens' tables and number forms.
#include "game/features/avatar/AvatarRules.h"

#include <gtest/gtest.h>

namespace {

using namespace quorvel::avatar;

// Calls the rule functions directly, with no window, user or network, and compares them with
// literal results. The functions share no state, so the tests can run in any order. Most tables
// are checked by a few rows plus the codes just outside them, because callers depend on the
// fallback (null, empty, 0) as much as on the hits.
TEST(AvatarRules, TheSheetsNumberForms) {
    struct Case {
        uint32_t value;
        const char* percent;
    } cases[] = {{uint32_t(-50), "-0.50%"}, {0, "0.00%"}, {1234, "12.34%"}, {100, "1.00%"}};
    // The value travels unsigned but is read as signed hundredths of a percent: 1234 gives 12.34%,
    // and uint32_t(-50) gives -0.50%, not a huge number.
    for (const Case& c : cases) EXPECT_EQ(percentText(c.value), c.percent) << c.value;
    EXPECT_EQ(rangeText(120, 180), "120-180");
    EXPECT_EQ(intText(uint32_t(-7)), "-7");
}

TEST(AvatarRules, BarsFillByTheirRatioAndAMaximumOfZeroIsFullOnlyWithAValue) {
    EXPECT_FLOAT_EQ(barRatio(50, 200), 0.25f);
    // 300 of 200 is 1.5, held to 1 so that a bar never outgrows its width.
    EXPECT_FLOAT_EQ(barRatio(300, 200), 1.0f);
    EXPECT_FLOAT_EQ(barRatio(5, 0), 1.0f);
    EXPECT_FLOAT_EQ(barRatio(0, 0), 0.0f);
}

TEST(AvatarRules, ProfessionRowsPicturesAndWeaponKinds) {
    struct Case {
        int code;
        int index;
        int normal, checked, effect, weapon;
    } cases[] = {{2, 0, 2, 2, 42, 1}, {12, 4, 61, 6, 44, 3}, {22, 12, 41, 4, 46, 5}, {35, 11, 15, 15, 49, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const ProfessionRow* row = professionRow(c.code);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(professionIndex(c.code), c.index);
        EXPECT_EQ(row->normalPicture, c.normal);
        EXPECT_EQ(row->checkedPicture, c.checked);
        EXPECT_EQ(row->bodyEffect, c.effect);
        EXPECT_EQ(weaponKindOf(c.code), c.weapon);
    }
    for (int code : {0, 1, 6, 11, 40, 258}) {
        EXPECT_EQ(professionRow(code), nullptr) << code;
        EXPECT_EQ(jobPicturePath(code), "") << code;
    }
    EXPECT_EQ(weaponKindOf(6), kNoWeaponKind);
    // Code 12's normal picture is 61 and its checked one 6, so the path is built from the normal
    // one.
    EXPECT_EQ(jobPicturePath(12), "ui_edit/res/big_picture/job/zz_jopb61.png");
}

TEST(AvatarRules, TheShowcaseAlternatesItsTwoSteps) {
    int step = -1;
    std::vector<int> steps;
    // Starting from -1, the step before the first, gives 0, then 1, then 0 again.
    for (int i = 0; i < 4; ++i) steps.push_back(step = nextShowcaseStep(step));
    EXPECT_EQ(steps, (std::vector<int>{0, 1, 0, 1}));
    EXPECT_EQ(showcaseStep(8, 0).sound, 13);
    EXPECT_EQ(showcaseStep(9, 0).sound, 15) << "8 and 9 differ in their first sound";
    EXPECT_EQ(showcaseStep(15, 1).effect, 48);
    EXPECT_EQ(showcaseStep(-1, 0).effect, 0);
}

TEST(AvatarRules, IconsMapToSlotsAndSlotsToTheirNames) {
    EXPECT_EQ(equipSlotOfIcon(6), 1);
    EXPECT_EQ(equipSlotOfIcon(8), 12);
    EXPECT_EQ(equipSlotOfIcon(1), 3);
    EXPECT_EQ(equipSlotOfIcon(13), 0);
    // Slots 1 to 11 are checked at both ends of a run, 124 to 134, or 123 plus the slot; slot 12
    // leaves the run with 191.
    EXPECT_EQ(slotNameText(1), 124);
    EXPECT_EQ(slotNameText(11), 134);
    EXPECT_EQ(slotNameText(12), 191);
}

TEST(AvatarRules, ACostIsShortOnlyAboveWhatIsOwned) {
    EXPECT_FALSE(costIsShort(100, 100));
    EXPECT_TRUE(costIsShort(100, 101));
    // Owned comes first, cost second. Read as signed, 0xFFFFFFFF would be -1 and fall short of 5.
    EXPECT_FALSE(costIsShort(0xFFFFFFFFu, 5)) << "unsigned";
}

}  // namespace
