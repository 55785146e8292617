/*
 * Writes small sprite files for the unit tests and mounts them, so that the game code finds them
 * by its usual resource paths. writeItem and writeActor turn numbers into sprite names and a path,
 * spritesProject builds the sprite set, and writeCell packs it with its tile picture. Every write
 * makes a new pack in the test's temporary folder and mounts it at once, so it must come before
 * the code that loads the path.
 */
#include "tests/game/world/PlayerTestSupport.h"

#include <cstdio>
#include <memory>

#include "engine/quorvelsoft/cell/SpriteSet.h"
#include "engine/quorvelsoft/io/FileSystemReader.h"
#include "support/qv/TestPackWriter.h"
#include "tests/engine/quorvelsoft/cellres/CellResTestFiles.h"
#include "tests/game/world/UnitTestSupport.h"

namespace unittest {

namespace {
// Pads to six digits, as in 1004 to 001004; longer numbers are not cut.
std::string six(int v) {
    char b[16];
    std::snprintf(b, sizeof b, "%06d", v);
    return b;
}
}  // namespace

qvtest::CellFixture spritesProject(const std::vector<std::string>& names, int animations, int frames,
                                   const std::vector<std::string>& settings) {
    // An empty name list still gives one sprite, named s, so sprites[0] below exists.
    qvtest::CellFixture f = effectProject(names.empty() ? std::string("s") : names[0], animations, frames);
    for (size_t i = 1; i < names.size(); ++i) {
        qvtest::CellFixture other = effectProject(names[i], animations, frames);
        // Sprite indices count from 1, so the second name gets 2; without this the added sprites
        // would not have distinct numbers.
        other.sprites[0]->index = int(i + 1);
        f.sprites.push_back(std::move(other.sprites[0]));
    }
    // The settings go on the first sprite alone.
    f.sprites[0]->appendData = settings;
    return f;
}

bool writeCell(const qvtest::QVTestRoots& roots, const std::string& path, const qvtest::CellFixture& f) {
    // Both counters live as long as the process, so writing the same path again gets a higher
    // version and a pack file of its own.
    static int64_t version = 500000;
    static int serial = 0;
    ++version;
    // For a path without a slash, npos + 1 wraps to 0 and the folder is empty.
    const std::string dir = path.substr(0, path.rfind('/') + 1);
    qvtest::TestPackWriter w;
    w.add("/" + path, cellrestest::binaryOf(f), version);
    w.add("/" + dir + "tiles.png", cellrestest::pictureBytes(), version);
    const std::string file = roots.tmp().file("cell" + std::to_string(++serial) + ".pak");
    // Mounting is tried only if the pack was written, and any result but 1 counts as failure.
    return w.writeTo(file) && qv::FileSystemReader::getInstance()->mount(file.c_str()) == 1;
}

bool writePackFile(const qvtest::QVTestRoots& roots, const std::string& path, const std::string& bytes) {
    static int64_t version = 700000;
    static int serial = 0;
    ++version;
    qvtest::TestPackWriter w;
    w.add("/" + path, bytes, version);
    // The prefix differs from writeCell's because both serials start at 1.
    const std::string file = roots.tmp().file("file" + std::to_string(++serial) + ".pak");
    return w.writeTo(file) && qv::FileSystemReader::getInstance()->mount(file.c_str()) == 1;
}

bool writeItem(const qvtest::QVTestRoots& roots, int itemId, const std::vector<int>& genders, int animations,
               int frames, const std::vector<std::string>& settings) {
    std::vector<std::string> names;
    // Gender 1 adds 100000: item 1004 gets the sprites 001004 and 101004.
    for (int g : genders) names.push_back(six(itemId + g * 100000));
    return writeCell(roots, "z2u/avatar/item_" + six(itemId) + "/output/item.bin",
                     spritesProject(names, animations, frames, settings));
}

bool writeActor(const qvtest::QVTestRoots& roots, int file, const std::vector<int>& spriteIds, int animations,
                int frames) {
    std::vector<std::string> names;
    for (int id : spriteIds) names.push_back(six(id));
    return writeCell(roots, "z2u/actor/actor_" + six(file) + "/output/actor.bin",
                     spritesProject(names, animations, frames));
}

}  // namespace unittest
