// What the dungeon windows share: their text ids, showing and colouring a
// control, and the layout colour of an 0xRRGGBB value.
//
//   quorvel::dungeons::show(surface->findCanvas("hfb1"), mode == 2);
#pragma once

#include <cstdint>
#include <string>

#include "engine/quorvelsoft/graphics/GraphicsDefs.h"
#include "game/ui/RowParts.h"
#include "game/ui/UiForward.h"

namespace quorvel::dungeons {

// Table 1.
inline constexpr int kTextLevel = 185;
inline constexpr int kTextUnlimited = 153;
inline constexpr int kTextExtra = 198;
// Table 0.
inline constexpr int kTextLevelUnit = 132;
inline constexpr int kTextCountdown = 224;
inline constexpr int kTextProgressOver = 225;
inline constexpr int kTextLegionSaved = 236;
inline constexpr int kTextNoLegion = 237;
// Table 6.
inline constexpr int kTextStart = 63;
inline constexpr int kTextProgressBusy = 70;
inline constexpr int kTextQuickClear = 71;
inline constexpr int kTextLeader = 208;
inline constexpr int kTextLowPower = 211;
inline constexpr int kTextHeroTab = 225;
inline constexpr int kTextModeTwo = 256;
inline constexpr int kTextRecovery = 268;
inline constexpr int kTextEnergyFull = 269;
inline constexpr int kTextSkillLevel = 324;
inline constexpr int kTextSkillValue = 325;
inline constexpr int kTextThirdTab = 510;
inline constexpr int kTextEnergyAtMost = 537;
inline constexpr int kTextOpeningLevel = 542;

// Does nothing for a missing control.
using ui::show;
// A control of a cloned row by name (a row written inline has no name map
// of its own), or null.
qv_uiedit::UEComponent* findInRow(qv_uiedit::UEComponent* row, const std::string& name);
template <class T>
T* inRow(qv_uiedit::UEComponent* row, const std::string& name) {
    return dynamic_cast<T*>(findInRow(row, name));
}
// The row template of that name, also when a control inside it carries the
// same name (the name map then holds the control); null when missing.
ui::UEPFileNode* templateRow(ui::UESurfaceNode* surface, const std::string& name);
// Markup as one document the text view reads whole: every bare piece of
// text becomes a run of its own (the reader keeps no text after a tag),
// with its edge spaces kept, inside one white run.
std::string asDocument(const std::string& markup);

}  // namespace quorvel::dungeons
