#include "engine/quorvelsoft/cellres/CellResource.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "engine/platform/SGMessageBoxQueue.h"
#include "engine/quorvelsoft/cell/OutputLoader.h"
#include "engine/quorvelsoft/cell/SpriteSet.h"
#include "engine/quorvelsoft/cell/WorldSet.h"
#include "engine/quorvelsoft/cellmap/CMapMeta.h"
#include "engine/quorvelsoft/cellres/ResourceListener.h"
#include "engine/quorvelsoft/cellsprite/CSpriteMeta.h"
#include "engine/quorvelsoft/graphics/CAnimates.h"
#include "engine/quorvelsoft/graphics/ITiles.h"
#include "support/qv/QVTestRoots.h"
#include "tests/engine/quorvelsoft/cellres/CellResTestFiles.h"
#include "tests/support/sg2d/SGTestGL.h"

namespace {

using qvtest::QVTestTempDir;

using cellrestest::takeBoxes;

class CellResourceFileTest : public cellrestest::SmallProjectTest {};

class BothEncodings : public CellResourceFileTest, public ::testing::WithParamInterface<const char*> {};

// Runs once per file ending with the same expectations, so a difference between what the two
// readers build shows up as a failure of one instance.
TEST_P(BothEncodings, BuildsTileGroupsDefinitionsAndKeepsWorlds) {
    const std::string path = std::string("save://cells/project.") + GetParam();
    qv::CellResource r;
    // GetParam() is a const char*; wrapping it in std::string compares the text, where a bare ==
    // would compare addresses.
    const bool ok = std::string(GetParam()) == "bin" ? qv::initCellResourceBIN(path, &r, 0, false)
                                                     : qv::initCellResourceXML(path, &r, 0, false);
    ASSERT_TRUE(ok);
    EXPECT_TRUE(takeBoxes().empty());
    ASSERT_NE(r.getLoader(), nullptr);
    EXPECT_EQ(r.getLoader()->getPath(), path);

    qv::ITiles* tiles = r.getImages("tiles");
    ASSERT_NE(tiles, nullptr);
    EXPECT_EQ(r.getTiles().size(), 1u);
    EXPECT_FALSE(r.isUnloaded());
    EXPECT_GT(r.getMemorySize(), 0u);  // the picture became a texture
    EXPECT_TRUE(r.isFileBacked());

    qv::CSpriteMeta* walker = r.getSpriteMeta("tiles", "walker");
    ASSERT_NE(walker, nullptr);
    EXPECT_EQ(r.findSpriteMeta("walker"), walker);
    EXPECT_EQ(walker->findAnimate("walk"), 0);
    ASSERT_NE(r.findSpriteSet("walker"), nullptr);
    EXPECT_EQ(r.findSpriteSet("walker")->imagesName, "tiles");

    // A sprite on an image set the file lacks is still built, without tiles.
    qv::CSpriteMeta* ghost = r.getSpriteMeta("missing", "ghost");
    ASSERT_NE(ghost, nullptr);
    EXPECT_EQ(ghost->getAnimateCount(), 0);

    qv::CMapMeta* ground = r.getMapMeta("tiles", "ground");
    ASSERT_NE(ground, nullptr);
    // The map points at the very tile group that getImages returns, so unloading or reloading that
    // group affects the map too.
    EXPECT_EQ(ground->tiles, tiles);
    // Two columns of 8 pixel cells: 2 * 8 = 16.
    EXPECT_EQ(ground->getWidth(), 16);

    ASSERT_NE(r.getWorldSet("town"), nullptr);
    EXPECT_NE(r.getImagesSet("tiles"), nullptr);

    // Absent keys find nothing and create nothing.
    EXPECT_EQ(r.getImages("nope"), nullptr);
    EXPECT_EQ(r.getSpriteMeta("tiles", "nope"), nullptr);
    // Both halves of the key have to match: "walker" exists, but under "tiles".
    EXPECT_EQ(r.getSpriteMeta("nope", "walker"), nullptr);
    EXPECT_EQ(r.getMapMeta("tiles", "nope"), nullptr);
    EXPECT_EQ(r.findSpriteMeta("nope"), nullptr);
    EXPECT_EQ(r.getWorldSet("nope"), nullptr);

    // From here on the checks ask r again; the pointers taken above are not used after the
    // resource has been cleared.
    r.clear();
    EXPECT_EQ(r.getLoader(), nullptr);
    EXPECT_EQ(r.getImages("tiles"), nullptr);
    EXPECT_EQ(r.findSpriteMeta("walker"), nullptr);
    EXPECT_EQ(r.getWorldSet("town"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Formats, BothEncodings, ::testing::Values("bin", "xml"));

// The last argument of the reader, true here, defers the textures: definitions can be looked up at
// once while the memory size stays 0 until reload().
TEST_F(CellResourceFileTest, DeferredResourceLoadsItsTexturesOnFirstReload) {
    qv::CellResource r;
    ASSERT_TRUE(qv::initCellResourceBIN("save://cells/project.bin", &r, 0, true));
    EXPECT_TRUE(r.isUnloaded());
    EXPECT_EQ(r.getMemorySize(), 0u);
    // Taken before the first reload and compared at the end, so a reload that rebuilt the
    // definitions at another address would be noticed.
    qv::CSpriteMeta* walker = r.findSpriteMeta("walker");
    r.reload();
    EXPECT_FALSE(r.isUnloaded());
    EXPECT_GT(r.getMemorySize(), 0u);
    r.unload();
    EXPECT_TRUE(r.isUnloaded());
    EXPECT_EQ(r.getMemorySize(), 0u);
    r.reload();
    EXPECT_GT(r.getMemorySize(), 0u);
    // The definitions never moved.
    EXPECT_EQ(r.findSpriteMeta("walker"), walker);
}

// One damaged or absent input. The title does double duty: it is the expected message box title
// and it also selects the reader to call.
struct BadFile {
    const char* name;
    const char* file;  // written under cells/
    std::string bytes;
    const char* title;
};

class BadFileTest : public CellResourceFileTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(BadFileTest, FailsWithOneMessageBoxAndAnEmptyResource) {
    const BadFile& c = GetParam();
    // Empty bytes mean that no file is written, which makes the "missing" cases. The case named
    // "empty" is the exception: it writes a file of length zero.
    if (!c.bytes.empty() || std::string(c.name) == "empty") {
        ASSERT_TRUE(QVTestTempDir::writeFile(roots.save(std::string("cells/") + c.file), c.bytes));
    }
    const std::string path = std::string("save://cells/") + c.file;
    qv::CellResource r;
    const bool ok = std::string(c.title) == "initCellResourceBIN failed" ? qv::initCellResourceBIN(path, &r, 0, false)
                                                                         : qv::initCellResourceXML(path, &r, 0, false);
    EXPECT_FALSE(ok);
    auto boxes = takeBoxes();
    // Exactly one box is expected; ASSERT stops here on another count, so boxes[0] below exists.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, c.title);
    EXPECT_EQ(boxes[0].message, path);
    EXPECT_EQ(r.getLoader(), nullptr);
    EXPECT_TRUE(r.getTiles().empty());
}

std::string truncatedBinary() {
    std::string b = cellrestest::binaryOf(cellrestest::smallProject());
    return b.substr(0, b.size() / 2);
}

// The text stays well-formed XML. "walker" has parts 0 and 1, so a frame using part 7 must be
// refused for its content, after parsing has succeeded.
std::string brokenXml() {
    qvtest::CellFixture f = cellrestest::smallProject();
    f.sprites[0]->frames = {{0, 7}};  // a part that does not exist
    return qvtest::CellFixtureWriter::xml(f);
}

// 200000 opening tags of ten characters, two million characters in all, with no closing tag.
std::string deepXml() {
    std::string s;
    for (int i = 0; i < 200000; ++i) s += "<resource>";
    return s;
}

// Swaps the first four bytes for four others, so the length and everything after the signature
// stay as written.
std::string wrongSignature() {
    std::string b = cellrestest::binaryOf(cellrestest::smallProject());
    b.replace(0, 4, "XXXX");
    return b;
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadFileTest,
    ::testing::Values(BadFile{"missingBin", "none.bin", "", "initCellResourceBIN failed"},
                      BadFile{"empty", "empty.bin", "", "initCellResourceBIN failed"},
                      BadFile{"truncatedBin", "cut.bin", truncatedBinary(), "initCellResourceBIN failed"},
                      BadFile{"wrongSignature", "sig.bin", wrongSignature(), "initCellResourceBIN failed"},
                      BadFile{"missingXml", "none.xml", "", "initCellResourceXML failed"},
                      BadFile{"unparsableXml", "bad.xml", "<resources><resource", "initCellResourceXML failed"},
                      BadFile{"refusedXml", "refused.xml", brokenXml(), "initCellResourceXML failed"},
                      // Deep enough to exhaust the parser's stack: refused before it parses.
                      BadFile{"deepXml", "deep.xml", deepXml(), "initCellResourceXML failed"}),
    [](const ::testing::TestParamInfo<BadFile>& info) { return std::string(info.param.name); });

// Tile groups that count what they are asked to do.
class CountingTiles : public qv::ITiles {
public:
    explicit CountingTiles(bool fileBacked = true) : ITiles("counting", 0), fileBacked(fileBacked) {}
    void beginDraw(qv::Graphics2D&) override {}
    void drawTile(qv::Graphics2D&, unsigned int, float, float, int) override {}
    void drawTileScaled(qv::Graphics2D&, unsigned int, float, float, float, float, int) override {}
    void endDraw(qv::Graphics2D&) override {}
    // The same size whether loaded or not, which makes the total in a resource a plain sum over
    // its groups.
    uint64_t getMemorySize() override { return 100; }
    void unload() override { ++unloads; }
    void restore() override { ++reloads; }
    bool isFileBacked() override { return fileBacked; }
    void buildBuffer() override {}
    int unloads = 0;
    int reloads = 0;
    bool fileBacked;
};

// Puts tile groups straight into the inherited map, so the state tests need neither a loader nor a
// file.
class HandBuiltResource : public qv::CellResource {
public:
    void add(const std::string& name, qv::ITiles* t) { tiles[name] = t; }
};

TEST(CellResourceStateTest, UnloadAndReloadActOncePerChange) {
    HandBuiltResource r;
    // With no loader and the last argument false the resource starts in the loaded state, which is
    // why the first reload() below has nothing to do.
    r.init(nullptr, 0, false);
    auto* a = new CountingTiles();
    auto* b = new CountingTiles();
    r.add("a", a);
    r.add("b", b);
    EXPECT_EQ(r.getMemorySize(), 200u);
    r.reload();  // already loaded: nothing
    EXPECT_EQ(a->reloads, 0);
    r.unload();
    // The second call finds the resource unloaded already and must not reach the groups, so their
    // counters stay at 1.
    r.unload();
    EXPECT_EQ(a->unloads, 1);
    EXPECT_EQ(b->unloads, 1);
    r.reload();
    EXPECT_EQ(a->reloads, 1);
    EXPECT_EQ(b->reloads, 1);
    EXPECT_FALSE(r.isUnloaded());
    EXPECT_TRUE(r.isFileBacked());
    // One group without a file behind it is enough to turn the answer for the whole resource to
    // false.
    r.add("c", new CountingTiles(false));
    EXPECT_FALSE(r.isFileBacked());
    // The three groups were created with new and are not deleted by the test; they are left to the
    // resource.
    r.clear();
    EXPECT_TRUE(r.getTiles().empty());
}

TEST(CellResourceStateTest, EmptyResourceIsFileBacked) {
    qv::CellResource r;
    r.init(nullptr, 0, true);
    // With no groups there is none to say otherwise, so the answer is true.
    EXPECT_TRUE(r.isFileBacked());
    EXPECT_TRUE(r.isUnloaded());
}

class CountingListener : public qv::ResourceListener {
public:
    void onResourceUsed(qv::CellResource* r) override { used.push_back(r); }
    std::vector<qv::CellResource*> used;
};

TEST(CellResourceStateTest, UsesGoToTheListener) {
    qv::CellResource r;
    r.init(nullptr, 0, false);
    r.notifyUse();  // no listener: logged, nothing else
    CountingListener l;
    r.setListener(&l);
    EXPECT_EQ(r.getListener(), &l);
    r.notifyUse();
    r.notifyUse();
    // Three uses were reported, but the first came before setListener(), so the listener sees two.
    ASSERT_EQ(l.used.size(), 2u);
    EXPECT_EQ(l.used[0], &r);
}

}  // namespace
