// The reader base: filing by key, replacement, refusal and ownership.
#include <gtest/gtest.h>

#include <string>

#include "engine/quorvelsoft/cell/ImagesSet.h"
#include "engine/quorvelsoft/cell/MapSet.h"
#include "engine/quorvelsoft/cell/OutputLoader.h"
#include "engine/quorvelsoft/cell/SpriteSet.h"
#include "engine/quorvelsoft/cell/WorldSet.h"

namespace {

// Number of CountedSprite objects alive. It is shared by the tests, so each test that uses it sets
// it to zero first.
int g_alive = 0;

// The loader deletes its records through the base type, so this count falls correctly only because
// the base destructor is virtual.
struct CountedSprite : qv::SpriteSet {
    CountedSprite(int i, const std::string& n) : qv::SpriteSet(i, n) { ++g_alive; }
    ~CountedSprite() override { --g_alive; }
};

// A loader without any input: the using lines make the filing and refusing methods public so that
// tests can call them directly. The fixed path is what a refusal prints.
class HandLoader : public qv::OutputLoader {
public:
    std::string getPath() const override { return "dir/file.bin"; }
    std::string getDirectory() const override { return "dir"; }
    using qv::OutputLoader::fileImages;
    using qv::OutputLoader::fileMap;
    using qv::OutputLoader::fileSprite;
    using qv::OutputLoader::fileWorld;
    using qv::OutputLoader::refuse;
};

TEST(OutputLoader, StartsEmptyWithFalseDefaults) {
    HandLoader loader;
    EXPECT_TRUE(loader.isValid());
    EXPECT_FALSE(loader.getDefaultTile());
    EXPECT_FALSE(loader.getDefaultGroup());
    EXPECT_EQ(loader.getDefaultOutputFile(), "");
    EXPECT_TRUE(loader.images.empty() && loader.sprites.empty() && loader.maps.empty() &&
                loader.worlds.empty());
}

TEST(OutputLoader, FilesSpritesAndMapsUnderImagesNameThenName) {
    HandLoader loader;
    auto* s = new qv::SpriteSet(1, "walk");
    // The images name is part of the key, so it has to be set before the record is filed.
    s->imagesName = "hero";
    // Filing hands ownership to the loader. The test keeps the pointer only to compare it and must
    // not delete it.
    loader.fileSprite(s);
    auto* m = new qv::MapSet(2, "town");
    m->imagesName = "tiles";
    loader.fileMap(m);
    loader.fileImages(new qv::ImagesSet(0, "hero"));
    loader.fileWorld(new qv::WorldSet(0, "w"));
    // Compares addresses: the very object is filed, not a copy of it.
    EXPECT_EQ(loader.sprites["hero"]["walk"], s);
    EXPECT_EQ(loader.maps["tiles"]["town"], m);
    EXPECT_EQ(loader.images["hero"]->name, "hero");
    EXPECT_EQ(loader.worlds["w"]->name, "w");
}

TEST(OutputLoader, LaterRecordReplacesAndFreesEarlierOne) {
    g_alive = 0;
    {
        HandLoader loader;
        loader.fileSprite(new CountedSprite(1, "a"));
        auto* second = new CountedSprite(2, "a");
        loader.fileSprite(second);
        // Two sprites were made under one key and one is left, so the first was freed at the
        // moment it was replaced. Their images name was not set, which files them under the empty
        // string.
        EXPECT_EQ(g_alive, 1);
        EXPECT_EQ(loader.sprites[""]["a"], second);
    }
    // The loader's destructor frees the record that was still filed.
    EXPECT_EQ(g_alive, 0);
}

TEST(OutputLoader, RefusalEmptiesEverything) {
    g_alive = 0;
    HandLoader loader;
    // The defaults get values other than the starting ones, so the checks below can see that a
    // refusal resets them.
    loader.defaultOutputFile = "png";
    loader.defaultTile = true;
    loader.fileSprite(new CountedSprite(1, "a"));
    loader.fileImages(new qv::ImagesSet(0, "i"));
    testing::internal::CaptureStdout();
    loader.refuse("BINOutputLoader", "data ends early");
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("dir/file.bin refused: data ends early"), std::string::npos);
    EXPECT_FALSE(loader.isValid());
    // The loader is still in scope, so the refusal itself freed the sprite and not the destructor.
    EXPECT_EQ(g_alive, 0);
    EXPECT_TRUE(loader.images.empty() && loader.sprites.empty());
    EXPECT_EQ(loader.getDefaultOutputFile(), "");
    EXPECT_FALSE(loader.getDefaultTile());
}

}  // namespace
