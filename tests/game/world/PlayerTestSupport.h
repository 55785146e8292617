// Pictures for the unit-kind tests: cell resources of one or more sprites
// with a chosen number of animations and frames, written into a pack under
// the path the units load ("z2u/avatar/item_001004/output/item.bin", ...),
// and the avatar items, horses and actors built from them.
#pragma once

#include <string>
#include <vector>

#include "support/qv/CellFixtureWriter.h"
#include "support/qv/QVTestRoots.h"

namespace unittest {

// Sprites named `names`, each with `animations` animations of `frames`
// frames; `settings` are the first sprite's setting lines ("shield=7").
qvtest::CellFixture spritesProject(const std::vector<std::string>& names, int animations, int frames,
                                   const std::vector<std::string>& settings = {});
// Writes the fixture at the pack path (no leading slash), picture beside it.
bool writeCell(const qvtest::QVTestRoots& roots, const std::string& path, const qvtest::CellFixture& f);
// Any file into a new pack (path without leading slash).
bool writePackFile(const qvtest::QVTestRoots& roots, const std::string& path, const std::string& bytes);
// z2u/avatar/item_<itemId>/output/item.bin with the sprite of each gender listed.
bool writeItem(const qvtest::QVTestRoots& roots, int itemId, const std::vector<int>& genders, int animations = 51,
               int frames = 4, const std::vector<std::string>& settings = {});
// z2u/actor/actor_<file>/output/actor.bin with the sprite ids given.
bool writeActor(const qvtest::QVTestRoots& roots, int file, const std::vector<int>& spriteIds, int animations,
                int frames);

}  // namespace unittest
