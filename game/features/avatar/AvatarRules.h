// The avatar screens' fixed tables and number forms, out of the windows so
// that they are read and tested in one place: the sixteen avatar
// professions with their pictures, texts, showcase effects and weapon
// kinds; the equipment icons' slots; the attribute sheet's number forms;
// the bars' fill and the synchronisation costs' colour.
//
//   const avatar::ProfessionRow* row = avatar::professionRow(12);   // null for a code without a row
//   label->setText(avatar::percentText(-50));                        // "-0.50%"
#pragma once

#include <cstdint>
#include <string>

namespace quorvel::avatar {

inline constexpr int kNoWeaponKind = 65535;
inline constexpr int kEquipIcons = 12;
inline constexpr int kLooks = 18;

struct ProfessionRow {
    int code;
    int introText;
    int normalPicture;   // "zz_jopb%d"
    int checkedPicture;  // "zz_jopa%d"
    int bodyEffect;
};

struct ShowcaseStep {
    int effect;
    int sound;
};

// The row of a profession code (the low byte of a listed value), or null.
const ProfessionRow* professionRow(int code);
// The row's index in the table (its showcase position), or -1.
int professionIndex(int code);
// The showcase step (0 or 1) of a table index; {0, 0} outside the table.
ShowcaseStep showcaseStep(int index, int step);
// The step after `step`: -1 and 1 go to 0, 0 to 1.
int nextShowcaseStep(int step);
// The preview figure's weapon kind; kNoWeaponKind for other codes.
int weaponKindOf(int code);

// Picture paths as the layouts name them.
std::string jobPicturePath(int code);       // the attribute page's; empty without a row
std::string largeJobPicturePath(int code);  // "job%d" of the description
std::string rowPicturePath(int picture, bool checked);

// The equipment slot of icon 1 to 12 (0 outside).
int equipSlotOfIcon(int icon);
// The part-name text id of a slot (text table 1).
int slotNameText(int slot);

// The attribute sheet's forms.
std::string intText(uint32_t value);
std::string rangeText(uint32_t low, uint32_t high);
std::string percentText(uint32_t value);

// A bar's fill from 0 to 1; a maximum of 0 is full while the value is above 0.
float barRatio(uint32_t value, uint32_t maximum);
// A cost is marked red when it is above what the player owns.
bool costIsShort(uint32_t owned, uint32_t cost);

}  // namespace quorvel::avatar
