// The rules of the character windows that hang on data alone: the pictures
// by profession, gender and nation, the value texts, and the table of the
// changed professions (their pictures, weapons and demonstration skills).
#pragma once

#include <cstdint>
#include <string>

namespace quorvel::character {

// "attribute%02d.png" and "job%d.png" numbers.
int attributePictureNumber(int profession, int gender, int nation);
int jobPictureNumber(int profession);
std::string attributePicturePath(int profession, int gender, int nation);
std::string jobPicturePath(int profession);

// Hundredths as "12.34%"; the value is read as a signed 32-bit number.
std::string percentText(uint32_t hundredths);
// The detail rows' decimal: the value as a signed 32-bit number.
std::string signedText(uint32_t value);

struct ProfessionRow {
    uint8_t code;
    int textId;         // description in table 8; the name is textId - 1
    int normalPicture;  // zz_jopb%d.png
    int pressedPicture; // zz_jopa%d.png
    int weaponId;
    int weaponType;
    int demoEffects[2];
    int demoSounds[2];
};

// The row of a changed profession; -1 for base professions and codes
// without a row.
int professionRowOf(int code);
const ProfessionRow& professionRow(int row);

}  // namespace quorvel::character
