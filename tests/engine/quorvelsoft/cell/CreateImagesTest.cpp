// The tile group a loader makes for an image set: its kind follows the set's
// layout, its display name the loader's directory, and it loads at once
// unless deferred.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/quorvelsoft/cell/ImagesSet.h"
#include "engine/quorvelsoft/cell/XMLOutputLoader.h"
#include "engine/quorvelsoft/celltiles/DirTilesClips.h"
#include "engine/quorvelsoft/celltiles/DirTilesGroup.h"
#include "engine/quorvelsoft/celltiles/DirTilesSplitGroup.h"
#include "engine/quorvelsoft/text/XMLNode.h"
#include "tests/support/qv/QVTestRoots.h"
#include "tests/engine/quorvelsoft/celltiles/CellTilesTestSupport.h"
#include "tests/support/sg2d/SGTestGL.h"

namespace {

// Wraps the image sets in the elements the reader expects and gives null if the text does not
// parse. The path matters, because the names of the tile groups are built from its directory.
std::unique_ptr<qv::XMLOutputLoader> loaderAt(const std::string& path, const std::string& body) {
    std::unique_ptr<qv::XMLNode> root(qv::XMLNode::parseString("<cell><resource>" + body + "</resource></cell>"));
    if (!root) return nullptr;
    return std::make_unique<qv::XMLOutputLoader>(root.get(), path);
}

TEST(CreateImages, KindFollowsTheLayout) {
    // Set a is a tile set and b a group. Set c is also a group, but its total_split of 256 turns
    // it into a split group.
    auto l = loaderAt("res://pack/out.xml",
                      "<images name=\"a\" output_file=\"png\" output_type=\"tile\" size=\"1\"/>"
                      "<images name=\"b\" output_file=\"png\" output_type=\"group\" size=\"1\"/>"
                      "<images name=\"c\" output_file=\"png\" output_type=\"group\" total_split=\"256\" "
                      "all_width=\"300\" all_height=\"200\" size=\"1\"/>");
    ASSERT_TRUE(l && l->isValid());
    std::unique_ptr<qv::ITiles> a(l->createImages(l->images["a"], 0, true));
    std::unique_ptr<qv::ITiles> b(l->createImages(l->images["b"], 1, true));
    std::unique_ptr<qv::ITiles> c(l->createImages(l->images["c"], 0, true));
    // A cast to the wrong kind yields null, so the checks below prove the class that was chosen.
    auto* clips = dynamic_cast<qv::DirTilesClips*>(a.get());
    auto* group = dynamic_cast<qv::DirTilesGroup*>(b.get());
    auto* split = dynamic_cast<qv::DirTilesSplitGroup*>(c.get());
    ASSERT_NE(clips, nullptr);
    ASSERT_NE(group, nullptr);
    ASSERT_NE(split, nullptr);
    // The clips are named with the file extension and both groups without it. The single group
    // keeps the extension in its file path.
    EXPECT_EQ(clips->getName(), "res://pack/a.png");
    EXPECT_EQ(group->getName(), "res://pack/b");
    EXPECT_EQ(split->getName(), "res://pack/c");
    EXPECT_EQ(group->getFilePath(), "res://pack/b.png");
    EXPECT_EQ(split->getDirectory(), "res://pack");
    EXPECT_FALSE(clips->isLoaded());
    EXPECT_FALSE(group->isLoaded());
    EXPECT_FALSE(split->isLoaded());
    // Looking up an unknown name with [] gives a null set, and this shows that such a set yields
    // no tiles instead of a crash.
    EXPECT_EQ(l->createImages(nullptr, 0, true), nullptr);
}

// Runs on the GL fixture because the group here is really loaded, unlike in the deferred case
// above.
class CreateImagesLoaded : public sg2dtest::GLTest {};

TEST_F(CreateImagesLoaded, LoadsAtOnceUnlessDeferred) {
    qvtest::QVTestRoots roots;
    // The picture has to be in place before createImages is called, as that call reads it.
    ASSERT_TRUE(celltilestest::copyFixtures(roots));
    auto l = loaderAt(std::string(celltilestest::kDir) + "/cells.xml",
                      "<images name=\"grp\" output_file=\"png\" output_type=\"group\" size=\"1\">"
                      "<ImageInfo>png24</ImageInfo><clip index=\"0\" width=\"8\" height=\"8\"/></images>");
    ASSERT_TRUE(l && l->isValid());
    // False asks for loading inside the call, so the group must be ready as soon as it is
    // returned.
    std::unique_ptr<qv::ITiles> tiles(l->createImages(l->images["grp"], 0, false));
    auto* group = dynamic_cast<qv::DirTilesGroup*>(tiles.get());
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(group->isLoaded());
    // The XML only mentions a clip 8 wide. The 16 must therefore come from the picture itself,
    // which proves that it was read.
    EXPECT_EQ(group->getPictureWidth(), 16u);
    EXPECT_GT(group->getMemorySize(), 0u);
}

}  // namespace
