// Small worlds for the world and map tests: the small cell project of the
// resource tests with its world "000007" grown to a 10 x 10 grid of 32-pixel
// cells on a 2000 x 1000 pixel map, a wall column, one map entry and one
// sprite entry; written as a binary cell resource beside its picture.
#pragma once

#include <string>

#include "engine/base/SGAutoreleasePool.h"
#include "support/qv/CellFixtureWriter.h"

namespace worldtest {

constexpr int32_t kWall = 0x00FF0000;

// wallColumn < 0: no wall. spritePriority: the sprite entry's priority.
qvtest::CellFixture worldProject(int wallColumn, int spritePriority = 0);
// Writes dir/<stem>.bin and dir/tiles.png; dir ends with "/".
bool writeWorldProject(const std::string& dir, const std::string& stem, const qvtest::CellFixture& f);
std::string worldBinary(const qvtest::CellFixture& f);

// Releases what the tests' autoreleased objects left in the pool.
inline void drain() { sg2d::SGPoolManager::sharedPoolManager()->pop(); }

}  // namespace worldtest
