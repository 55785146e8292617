// The character windows' data rules: the pictures by profession, gender and
// nation, the value texts of the detail rows, and the changed professions'
// table.
#include "game/features/character/CharacterRules.h"

#include <gtest/gtest.h>

namespace {

using namespace quorvel::character;

TEST(CharacterRules, PicturesFollowTheBandGenderAndNation) {
    struct Case {
        int profession, gender, nation, attribute, job;
    };
    // The attribute numbers start at 1 for professions below 10, 3 for the tens and 5 for the
    // thirties; gender 1 adds 1 and a nation other than 1 adds 6. So 35, 1, 0 gives 5 + 1 + 6 =
    // 12. The twenties start at 13 and add 2 for the nation. From 40 on it is 1 whatever the rest.
    const Case cases[] = {
        {1, 0, 1, 1, 1},    {1, 1, 1, 2, 1},    {3, 0, 2, 7, 3},    {12, 1, 1, 4, 12},  {15, 0, 3, 9, 15},
        {21, 0, 1, 13, 21}, {25, 1, 2, 16, 25}, {31, 0, 1, 5, 31},  {35, 1, 0, 12, 35}, {0, 0, 1, 1, 1},
        {0, 1, 2, 8, 1},    {39, 0, 1, 5, 1},   {40, 0, 2, 1, 1},   {40, 1, 1, 1, 1},   {255, 1, 2, 1, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(attributePictureNumber(c.profession, c.gender, c.nation), c.attribute) << c.profession;
        EXPECT_EQ(jobPictureNumber(c.profession), c.job) << c.profession;
    }
    EXPECT_EQ(attributePicturePath(12, 1, 1), "ui_edit/res/big_picture/attribute/attribute04.png");
    EXPECT_EQ(attributePicturePath(25, 1, 2), "ui_edit/res/big_picture/attribute/attribute16.png");
    EXPECT_EQ(jobPicturePath(40), "ui_edit/res/big_picture/job/job1.png");
}

TEST(CharacterRules, DetailValuesReadSignedAndPercentsInHundredths) {
    struct Case {
        uint32_t value;
        const char* decimal;
        const char* percent;
    };
    // The last two values have the top bit set. 4294967295 reads as -1, whose percent must keep
    // its sign although the whole part is 0; 2147483648 is the lowest 32-bit value, which has no
    // positive counterpart.
    const Case cases[] = {{0, "0", "0.00%"},          {5, "5", "0.05%"},         {1234, "1234", "12.34%"},
                          {10000, "10000", "100.00%"}, {4294967295u, "-1", "-0.01%"}, {2147483648u, "-2147483648", "-21474836.48%"}};
    for (const Case& c : cases) {
        EXPECT_EQ(signedText(c.value), c.decimal) << c.value;
        EXPECT_EQ(percentText(c.value), c.percent) << c.value;
    }
}

TEST(CharacterRules, EveryChangedProfessionHasItsRowAndNoOtherCode) {
    // Listed in row order, with the thirties before the twenties: 12 is row 4, 32 is row 8 and 22
    // is row 12.
    const int changed[] = {2, 3, 4, 5, 12, 13, 14, 15, 32, 33, 34, 35, 22, 23, 24, 25};
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(professionRowOf(changed[i]), i) << changed[i];
        EXPECT_EQ(professionRow(i).code, changed[i]);
    }
    for (int code : {0, 1, 6, 11, 16, 21, 26, 31, 36, 40, 255}) EXPECT_EQ(professionRowOf(code), -1) << code;
    EXPECT_EQ(professionRow(professionRowOf(12)).normalPicture, 61);
    EXPECT_EQ(professionRow(professionRowOf(22)).normalPicture, 41);
    EXPECT_EQ(professionRow(professionRowOf(22)).pressedPicture, 4);
    EXPECT_EQ(professionRow(professionRowOf(33)).demoSounds[0], 15);
    EXPECT_EQ(professionRow(-1).code, 2) << "a row outside the table reads the first, never past it";
    EXPECT_EQ(professionRow(16).code, 2);
}

}  // namespace
