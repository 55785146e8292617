/*
 * Holds the profession table and the small rules that turn codes and raw values into picture paths
 * and display text. Picture lookups fall back to a default number, but the row lookup answers -1
 * for an unknown code, and callers must test that before they fetch the row.
 */
#include "game/features/character/CharacterRules.h"

#include <iterator>

#include "engine/quorvelsoft/text/StringUtils.h"

namespace quorvel::character {

namespace {

constexpr const char* kAttributePicture = "ui_edit/res/big_picture/attribute/attribute{0%02d}.png";
constexpr const char* kJobPicture = "ui_edit/res/big_picture/job/job{0%d}.png";
constexpr int kFirstNation = 1;
constexpr int kLastBandedCode = 39;
constexpr int kLastJobCode = 35;

// By band: (gender 0, gender 1) in nation 1, then in the other nations.
constexpr int kAttributeNumbers[4][4] = {{1, 2, 7, 8}, {3, 4, 9, 10}, {13, 14, 15, 16}, {5, 6, 11, 12}};

const ProfessionRow kRows[] = {
    {2, 16, 2, 2, 42, 1, {4, 6}, {3, 13}},          {3, 18, 10, 10, 42, 1, {4, 6}, {3, 13}},
    {4, 20, 1, 1, 43, 2, {9, 10}, {1, 5}},          {5, 22, 9, 9, 43, 2, {9, 10}, {1, 5}},
    {12, 26, 61, 6, 44, 3, {11, 19}, {9, 8}},       {13, 28, 14, 14, 44, 3, {11, 19}, {9, 8}},
    {14, 30, 5, 5, 45, 4, {14, 25}, {11, 12}},      {15, 32, 13, 13, 45, 4, {14, 25}, {11, 12}},
    {32, 36, 8, 8, 48, 7, {30, 35}, {13, 15}},      {33, 38, 16, 16, 48, 7, {30, 35}, {15, 15}},
    {34, 40, 7, 7, 49, 8, {28, 36}, {16, 18}},      {35, 42, 15, 15, 49, 8, {28, 36}, {16, 18}},
    {22, 46, 41, 4, 46, 5, {39, 46}, {1004, 1004}}, {23, 48, 12, 12, 46, 5, {39, 46}, {1004, 1004}},
    {24, 50, 3, 3, 47, 6, {41, 48}, {1005, 1005}},  {25, 52, 11, 11, 47, 6, {41, 48}, {1005, 1005}},
};

}  // namespace

int attributePictureNumber(int profession, int gender, int nation) {
    // The limit of 39 keeps the band, profession / 10, within the table's four rows; codes outside
    // it get picture 1.
    if (profession < 0 || profession > kLastBandedCode) return 1;
    const int band = profession / 10;
    // For profession 22, gender 1 and nation 2 the band is 2 and the column 2 + 1 = 3, which gives
    // picture 16.
    const int column = (nation == kFirstNation ? 0 : 2) + (gender != 0 ? 1 : 0);
    return kAttributeNumbers[band][column];
}

int jobPictureNumber(int profession) { return profession >= 1 && profession <= kLastJobCode ? profession : 1; }

std::string attributePicturePath(int profession, int gender, int nation) {
    return qv::formatPlaceholders(kAttributePicture, attributePictureNumber(profession, gender, nation));
}

std::string jobPicturePath(int profession) { return qv::formatPlaceholders(kJobPicture, jobPictureNumber(profession)); }

std::string percentText(uint32_t hundredths) {
    // The value travels unsigned but is read as signed: 1234 gives "12.34%", and 4294967196, which
    // is -100, gives "-1.00%".
    const float value = float(int32_t(hundredths));
    return qv::formatPlaceholders("{0%.2f}{1%s}", double(value) / 100.0, "%");
}

std::string signedText(uint32_t value) { return std::to_string(int32_t(value)); }

// A linear search, since the rows are not in rising order of code; the index returned is what
// professionRow takes.
int professionRowOf(int code) {
    for (size_t i = 0; i < std::size(kRows); ++i) {
        if (kRows[i].code == code) return int(i);
    }
    return -1;
}

const ProfessionRow& professionRow(int row) {
    // An index out of range yields row 0 so the reference is valid, which means -1 would pass
    // silently for the first profession.
    return kRows[row >= 0 && size_t(row) < std::size(kRows) ? size_t(row) : 0];
}

}  // namespace quorvel::character
