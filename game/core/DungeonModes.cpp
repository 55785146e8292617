/*
 * Keeps dungeon modes in one map, built on first use and shared by every call here.
 */
#include "game/core/DungeonModes.h"

#include <unordered_map>

namespace quorvel {

namespace {

std::unordered_map<uint32_t, int>& table() {
    static std::unordered_map<uint32_t, int> modes;
    return modes;
}

}  // namespace

// emplace leaves a stored mode unchanged; reading an unseen id inserts it, so knows() returns true
// for it until clear().
int DungeonModes::modeOf(uint32_t dungeonId) { return table().emplace(dungeonId, 0).first->second; }

void DungeonModes::remember(uint32_t dungeonId, int mode) { table()[dungeonId] = mode; }

bool DungeonModes::knows(uint32_t dungeonId) { return table().count(dungeonId) != 0; }

void DungeonModes::clear() { table().clear(); }

}  // namespace quorvel
