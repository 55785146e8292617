// What the soul menu's pages share: the text tables, the soul skill set in
// the player's soul-skill quick slot, the level digits the pack's slots and
// its equipped area draw, and the atlas of the tree's connectors.
#pragma once

#include <cstdint>
#include <string>

#include "game/ui/UiForward.h"

namespace quorvel::soul {

constexpr const char* kAtlas = "atlas_game/output/game1.xml";
constexpr const char* kAtlasSet = "dongtai";

std::string text(int table, int id);

// The id of the soul skill in the soul-skill quick slot; false when that
// slot is empty or holds something else.
bool equippedSoulSkill(uint32_t* skillId);

// The level as digits of the number font and the "lv" picture after them,
// into node; the offsets place them in its box.
void addLevelDigits(sg2d::SGNode* node, int level, float digitsDx, float digitsDy, float lvDx, float lvDy);

}  // namespace quorvel::soul
