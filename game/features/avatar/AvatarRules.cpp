/*
 * Answers the avatar screens' questions about professions, equipment icons and number texts from
 * constant tables and small functions that keep no state. A profession code is turned into a row
 * index by professionIndex, and that same index selects the entry in kShowcase, so the two tables
 * must stay in the same order. Codes, icons and steps outside the tables get a fallback value
 * instead of an out-of-range read.
 */
#include "game/features/avatar/AvatarRules.h"

#include <algorithm>
#include <array>

#include "engine/quorvelsoft/text/StringUtils.h"
#include "game/world/Player.h"

namespace quorvel::avatar {

namespace {

// Columns follow ProfessionRow's fields. The codes have gaps and are not sorted (22 follows 35),
// so rows are found by search; code 32, for example, has index 8.
constexpr std::array<ProfessionRow, 16> kRows = {{
    {2, 16, 2, 2, 42},    {3, 18, 10, 10, 42},  {4, 20, 1, 1, 43},    {5, 22, 9, 9, 43},
    {12, 26, 61, 6, 44},  {13, 28, 14, 14, 44}, {14, 30, 5, 5, 45},   {15, 32, 13, 13, 45},
    {32, 36, 8, 8, 48},   {33, 38, 16, 16, 48}, {34, 40, 7, 7, 49},   {35, 42, 15, 15, 49},
    {22, 46, 41, 4, 46},  {23, 48, 12, 12, 46}, {24, 50, 3, 3, 47},   {25, 52, 11, 11, 47},
}};

// By pairs of table indexes, the last pairs split where their sounds differ.
constexpr std::array<std::array<ShowcaseStep, 2>, 16> kShowcase = {{
    {{{4, 3}, {6, 13}}},       {{{4, 3}, {6, 13}}},       {{{9, 1}, {10, 5}}},      {{{9, 1}, {10, 5}}},
    {{{11, 9}, {19, 8}}},      {{{11, 9}, {19, 8}}},      {{{14, 11}, {25, 12}}},   {{{14, 11}, {25, 12}}},
    {{{30, 13}, {35, 15}}},    {{{30, 15}, {35, 15}}},    {{{28, 16}, {36, 18}}},   {{{28, 16}, {36, 18}}},
    {{{39, 1004}, {46, 1004}}}, {{{39, 1004}, {46, 1004}}}, {{{41, 1005}, {48, 1005}}}, {{{41, 1005}, {48, 1005}}},
}};

// Indexed by icon - 1: icon 1 shows slot 3, icon 6 slot 1 and icon 12 slot 8. Each slot from 1 to
// 12 appears once.
constexpr std::array<int, kEquipIcons> kIconSlots = {3, 4, 5, 6, 7, 1, 2, 12, 11, 10, 9, 8};
constexpr int kLastSlotText = 191;
constexpr int kSlotTextBase = 123;

}  // namespace

int professionIndex(int code) {
    for (size_t i = 0; i < kRows.size(); ++i) {
        if (kRows[i].code == code) return int(i);
    }
    return -1;
}

const ProfessionRow* professionRow(int code) {
    const int i = professionIndex(code);
    // Points into the constant table, so it stays valid and the caller must not free it.
    return i < 0 ? nullptr : &kRows[size_t(i)];
}

ShowcaseStep showcaseStep(int index, int step) {
    if (index < 0 || index >= int(kShowcase.size()) || step < 0 || step > 1) return {0, 0};
    // Code 12 has index 4, and its step 1 gives effect 19 with sound 8.
    return kShowcase[size_t(index)][size_t(step)];
}

int nextShowcaseStep(int step) { return step < 1 ? step + 1 : 0; }

// The preview wears the weapon the map's figure glows with.
int weaponKindOf(int code) {
    const int kind = Player::glowKindOf(code);
    return kind != 0 ? kind : kNoWeaponKind;
}

std::string jobPicturePath(int code) {
    const ProfessionRow* row = professionRow(code);
    if (row == nullptr) return std::string();
    return qv::formatPlaceholders("ui_edit/res/big_picture/job/zz_jopb{0%d}.png", row->normalPicture);
}

std::string largeJobPicturePath(int code) {
    return qv::formatPlaceholders("ui_edit/res/big_picture/job/job{0%d}.png", code);
}

std::string rowPicturePath(int picture, bool checked) {
    return qv::formatPlaceholders(checked ? "ui_edit/res/big_picture/job/zz_jopa{0%d}.png"
                                          : "ui_edit/res/big_picture/job/zz_jopb{0%d}.png",
                                  picture);
}

int equipSlotOfIcon(int icon) { return icon >= 1 && icon <= kEquipIcons ? kIconSlots[size_t(icon - 1)] : 0; }

// Slot 1 gives text 124 and slot 11 gives 134, but slot 12 lies outside that run and gives 191.
int slotNameText(int slot) { return slot == kEquipIcons ? kLastSlotText : kSlotTextBase + slot; }

std::string intText(uint32_t value) { return qv::formatPlaceholders("{0%d}", int32_t(value)); }

std::string rangeText(uint32_t low, uint32_t high) {
    return qv::formatPlaceholders("{0%d}{1%s}{2%d}", int32_t(low), "-", int32_t(high));
}

std::string percentText(uint32_t value) {
    // The value must become signed before the division: 4294967246 is -50 and prints as "-0.50%",
    // while dividing it unsigned would print 42949672.46%.
    return qv::formatPlaceholders("{0%.2f}{1%s}", double(int32_t(value)) / 100.0, "%");
}

float barRatio(uint32_t value, uint32_t maximum) {
    if (maximum == 0) return value > 0 ? 1.0f : 0.0f;
    // 45 of 60 fills 0.75, and 70 of 60 is held at 1.
    return std::clamp(float(value) / float(maximum), 0.0f, 1.0f);
}

bool costIsShort(uint32_t owned, uint32_t cost) { return owned < cost; }

}  // namespace quorvel::avatar
