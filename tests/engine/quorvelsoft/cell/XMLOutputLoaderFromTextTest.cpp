// A cell document's text read by XMLOutputLoader::fromText (the plain form in
// one pass) gives the records, the refusals and the parse errors of the same
// text read through the XMLNode tree.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/quorvelsoft/cell/XMLOutputLoader.h"
#include "engine/quorvelsoft/text/PlainXml.h"
#include "engine/quorvelsoft/text/XMLNode.h"
#include "tests/support/qv/CellFixtureCompare.h"
#include "tests/support/qv/CellFixtureWriter.h"
#include "tests/support/qv/QVTestTempDir.h"

namespace {

using qvtest::CellCompareOptions;
using qvtest::CellFixtureCompare;
using qvtest::CellFixtureWriter;

// The results of reading one text in two ways: text through fromText, tree through the XMLNode
// tree. A null loader means that the text did not parse, and the error string then says why.
struct FromTextLoads {
    std::unique_ptr<qv::XMLOutputLoader> text, tree;
    std::string textLog, treeLog, textError, treeError;
};

FromTextLoads loadFromTextAndTree(const std::string& xml) {
    FromTextLoads l;
    testing::internal::CaptureStdout();
    // fromText returns a raw pointer that the caller owns, so it goes straight into the
    // unique_ptr.
    l.text.reset(qv::XMLOutputLoader::fromText(xml, "res://cell/a.xml", &l.textError));
    l.textLog = testing::internal::GetCapturedStdout();
    // The first capture has been closed by now. Each way gets its own, so the two logs can be
    // compared.
    testing::internal::CaptureStdout();
    std::unique_ptr<qv::XMLNode> root(qv::XMLNode::parseDocument(xml.c_str(), true, &l.treeError));
    // Without a root no loader is built, and tree stays null just as text must. The root lives
    // until this function returns, well past the loader's construction.
    if (root) l.tree = std::make_unique<qv::XMLOutputLoader>(root.get(), "res://cell/a.xml");
    l.treeLog = testing::internal::GetCapturedStdout();
    return l;
}

// The tree reading is the reference, and fromText has to match it in result, error text, log, path
// and records. An ASSERT ends only this function, so a caller's loop goes on to its next document.
void expectFromTextAsTree(const std::string& xml) {
    const FromTextLoads l = loadFromTextAndTree(xml);
    // Both null or both set. This has to hold before the pointers are used below, since only the
    // tree is tested there.
    ASSERT_EQ(l.text != nullptr, l.tree != nullptr) << l.textError << " / " << l.treeError;
    EXPECT_EQ(l.textError, l.treeError);
    EXPECT_EQ(l.textLog, l.treeLog);
    // Neither way produced a loader, and their errors were compared above, so nothing is left to
    // check.
    if (!l.tree) return;
    EXPECT_EQ(l.text->isValid(), l.tree->isValid());
    EXPECT_EQ(l.text->getPath(), l.tree->getPath());
    EXPECT_EQ(l.text->getDirectory(), l.tree->getDirectory());
    // This also runs for refused documents, where both loaders must agree on what they hold after
    // the refusal.
    EXPECT_EQ(CellFixtureCompare::loaders(*l.text, *l.tree, CellCompareOptions{}), "");
}

TEST(XMLOutputLoaderFromText, EveryLayoutsSampleReadsInOnePassAsThroughTheTree) {
    for (uint32_t version : CellFixtureWriter::layoutVersions()) {
        // The trace prints the version in decimal, so 0x02000000 shows as 33554432.
        SCOPED_TRACE(version);
        const std::string xml = CellFixtureWriter::xml(CellFixtureWriter::sample(version));
        qv::PlainXmlDocument plain;
        // Proves that the text is in the plain form. Otherwise fromText would read it through the
        // tree, and the comparison would only set the tree reading against itself.
        EXPECT_TRUE(plain.scan(xml));
        expectFromTextAsTree(xml);
    }
}

TEST(XMLOutputLoaderFromText, TheLargeResourceReadsInOnePassAsThroughTheTree) {
    const std::string xml = CellFixtureWriter::xml(CellFixtureWriter::large(64 * 1024));
    qv::PlainXmlDocument plain;
    // A large text must not drop out of the plain form either, or the one-pass reading would go
    // untested at this size.
    EXPECT_TRUE(plain.scan(xml));
    expectFromTextAsTree(xml);
}

TEST(XMLOutputLoaderFromText, TheSampleContentsCellsReadInOnePassAsThroughTheTree) {
    for (const std::string& path : {std::string(QV_SOURCE_DIR) + "/res/showcase/map.xml",
                                    std::string(QV_FIXTURES) + "/z2u/cell.xml"}) {
        SCOPED_TRACE(path);
        std::string xml;
        ASSERT_TRUE(qvtest::QVTestTempDir::readFile(path, xml));
        qv::PlainXmlDocument plain;
        EXPECT_TRUE(plain.scan(xml));
        // Loaded once here to insist that the files are read and valid. The comparison below would
        // also be content if both ways failed in the same manner.
        const FromTextLoads l = loadFromTextAndTree(xml);
        ASSERT_TRUE(l.text && l.tree);
        EXPECT_TRUE(l.text->isValid());
        expectFromTextAsTree(xml);
    }
}

std::string cellResource(const std::string& inner) { return "<cell><resource>" + inner + "</resource></cell>"; }

// Sound and damaged documents, in the plain form and outside it.
std::vector<std::string> fromTextDocuments() {
    // Left open on purpose: each use adds its own children and the closing tag. The counts allow
    // two scene parts and one of everything else.
    const std::string sprite =
        "<sprite index=\"0\" name=\"s\" scene_part_count=\"2\" scene_frame_count=\"1\" animate_count=\"1\" "
        "cd_part_count=\"1\" cd_frame_count=\"1\" complexMode=\"true\">";
    // The values are sound but awkward, such as .5, 1e1, a scaleX that is no number, and blanks
    // inside a row. Both ways must read them alike. The Append data holds walk (4 characters) and
    // r,n (3 characters, comma included).
    const std::string frames =
        "<scene_part index=\"1\" tile=\"0\" x=\"1.5\" y=\"-2\" alpha=\".5\" scaleX=\"x\"/>"
        "<scene_frame index=\"0\" data_size=\"2\" data=\"1,0,\"/><cd_part index=\"0\" mask=\"3\" x1=\"1e1\"/>"
        "<cd_frame index=\"0\" data_size=\"1\" data=\"0\"/><Append data=\"4,walk,3,r,n,\"/>"
        "<frames names=\"4,walk,\" counts=\"2,\" animates=\"{0,0},\" cd_map=\"{ -1 , 0},\" cd_atk=\"{0,0},\" "
        "cd_def=\"{0,0},\" cd_ext=\"{0,0},\" alpha=\"{1,0.25},\"/>";
    // The groups go from accepted documents to refused ones, then to texts that need the tree, and
    // last to texts that do not parse. The cut to 30 characters ends just after the opening quote
    // of the name attribute, so the text stops inside a value.
    return {
        "<cell/>",
        "<cell><IMAGE_TYPE> jpg </IMAGE_TYPE><IMAGE_TILE>True</IMAGE_TILE><IMAGE_GROUP>no</IMAGE_GROUP>" +
            cellResource("<images index=\"0\" name=\"i\" size=\"2\" output_type=\"tile\" all_width=\"64\">"
                     "<ImageInfo>png24</ImageInfo><clip index=\"1\" x=\"3\" y=\"-1\" width=\"x\" data=\"a&amp;b\"/>"
                     "</images>") + "</cell>",
        cellResource("<map index=\"0\" name=\"m\" images_name=\"i\" xcount=\"3\" ycount=\"2\" layer_count=\"2\" "
                 "cd_part_count=\"1\" cellw=\"32\"><cd_part index=\"0\" mask=\"1\" x1=\"2\" width=\"4\"/>"
                 "<layer index=\"1\" tile_matrix=\"{1,2,3},\n{4, 5,-6},\" flip_matrix=\"{0,0,0},{0,0,0}\" "
                 "flag_matrix=\"{{1,2,3,4},{x,,},\"/></map>"),
        cellResource(sprite + frames + "</sprite>"),
        "<cell><level><world index=\"0\" name=\"w\" grid_x_count=\"2\" grid_y_count=\"1\" grid_w=\"8\" "
        "terrain=\"1,-2,3\" data=\"d\"><unit_map index=\"0\" map_name=\"m\" x=\"1\"/>"
        "<unit_sprite index=\"1\" spr_name=\"s\" animate_id=\"2\"/><unit_image index=\"2\" anchor=\"C_B\" "
        "trans=\"MR_90\"/><waypoint index=\"0\" x=\"1\" path_data=\"p\"/><waypoint index=\"1\"/>"
        "<waypoint_link start=\"0\" end=\"1\"/><waypoint_link start=\"1\" end=\"5\"/>"
        "<region index=\"0\" width=\"3\"/><event index=\"0\" id=\"7\" event_name=\"e\"/></world></level></cell>",
        // Refused by the loader.
        cellResource("<images name=\"i\" size=\"2\"><clip index=\"2\"/></images>"),
        cellResource("<map name=\"m\" xcount=\"2\" ycount=\"2\" layer_count=\"1\"><layer index=\"0\" "
                 "tile_matrix=\"{1,2},\" flip_matrix=\"{0,0},{0,0},\" flag_matrix=\"{0,0},{0,0},\"/></map>"),
        cellResource(sprite + "<frames counts=\"x,\"/></sprite>"),
        "<cell><level><world name=\"w\" grid_x_count=\"2\" grid_y_count=\"2\" terrain=\"1,2,3\"/></level></cell>",
        // Outside the plain form, read through the tree.
        "<?xml version=\"1.0\"?>\r\n<cell><IMAGE_TYPE>&#x6A;pg</IMAGE_TYPE></cell>",
        cellResource("<images name=\"\xC3\xA9\" size=\"0\"/>"),
        "<cell><IMAGE_TYPE><![CDATA[bmp]]></IMAGE_TYPE></cell>",
        // Not whole documents.
        cellResource("<images name=\"i\" size=\"0\"/>").substr(0, 30),
        "<cell><resource></cell>",
        "",
    };
}

TEST(XMLOutputLoaderFromText, SoundDamagedAndOtherDocumentsReadAsThroughTheTree) {
    for (const std::string& xml : fromTextDocuments()) {
        // The document itself is the trace, as the entries have no names to tell them apart.
        SCOPED_TRACE(xml);
        expectFromTextAsTree(xml);
    }
}

TEST(XMLOutputLoaderFromText, ATextThatIsNotAWholeDocumentGivesNoLoaderAndSaysWhy) {
    std::string why;
    std::unique_ptr<qv::XMLOutputLoader> l(qv::XMLOutputLoader::fromText("<cell><resource>", "a.xml", &why));
    // A text that does not parse gives no loader at all, whereas a whole document with bad content
    // gives one that is not valid.
    EXPECT_EQ(l, nullptr);
    EXPECT_FALSE(why.empty());
}

}  // namespace
