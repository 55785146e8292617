// The XML reader: document defaults, value and list rules, waypoint links,
// and the refusal of indices and lists that the counts do not allow.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/quorvelsoft/cell/ImagesSet.h"
#include "engine/quorvelsoft/cell/MapSet.h"
#include "engine/quorvelsoft/cell/SpriteSet.h"
#include "engine/quorvelsoft/cell/WorldSet.h"
#include "engine/quorvelsoft/cell/XMLOutputLoader.h"
#include "engine/quorvelsoft/text/XMLNode.h"

namespace {

using Items = std::vector<std::string>;

// Builds a loader from the children of a cell element and hands back what it logged while reading.
// Null is returned only if the text does not parse, which already counts as a test failure. A
// refused document still gives a loader, so callers check isValid() themselves.
std::unique_ptr<qv::XMLOutputLoader> loadCellBody(const std::string& body, std::string* log = nullptr) {
    std::unique_ptr<qv::XMLNode> root(qv::XMLNode::parseString("<cell>" + body + "</cell>"));
    // ASSERT needs a function that returns void, so the failure is noted here and the return on
    // null is written out below.
    EXPECT_NE(root, nullptr) << body;
    if (!root) return nullptr;
    // Only the construction is captured, since that is when the document is read and a refusal is
    // logged.
    testing::internal::CaptureStdout();
    auto loader = std::make_unique<qv::XMLOutputLoader>(root.get(), "save://x/y.xml");
    const std::string out = testing::internal::GetCapturedStdout();
    if (log) *log = out;
    return loader;
}

std::string resource(const std::string& inner) { return "<resource>" + inner + "</resource>"; }

TEST(XMLOutputLoader, PathAndDirectory) {
    auto l = loadCellBody("");
    ASSERT_TRUE(l);
    // A document without any records is valid; being empty is no reason for a refusal.
    EXPECT_TRUE(l->isValid());
    EXPECT_EQ(l->getPath(), "save://x/y.xml");
    // The directory is the path without its last slash and the file name.
    EXPECT_EQ(l->getDirectory(), "save://x");
}

TEST(XMLOutputLoader, NullRootIsRefused) {
    testing::internal::CaptureStdout();
    // A missing tree is treated as a refusal: the object is built and can be asked, but it is not
    // valid.
    qv::XMLOutputLoader l(nullptr, "a.xml");
    testing::internal::GetCapturedStdout();
    EXPECT_FALSE(l.isValid());
}

TEST(XMLOutputLoader, DefaultsApplyOnlyToLaterImageSets) {
    // The defaults stand between two resource elements, so the order of reading decides which set
    // sees them. The spellings true and True are both used and must both count.
    auto l = loadCellBody(resource("<images name=\"early\" size=\"0\"/>") +
                  "<IMAGE_TYPE>jpg</IMAGE_TYPE><IMAGE_TILE>true</IMAGE_TILE><IMAGE_GROUP>True</IMAGE_GROUP>" +
                  resource("<images name=\"late\" size=\"0\"/>"));
    ASSERT_TRUE(l && l->isValid());
    EXPECT_EQ(l->getDefaultOutputFile(), "jpg");
    EXPECT_TRUE(l->getDefaultTile());
    EXPECT_TRUE(l->getDefaultGroup());
    const qv::ImagesSet* early = l->images["early"];
    // A set takes the defaults as they are when it is read. This one came first, so it keeps the
    // starting values even though the loader ends up with others.
    EXPECT_EQ(early->outputFile, "");
    EXPECT_FALSE(early->tile);
    EXPECT_FALSE(early->group);
    const qv::ImagesSet* late = l->images["late"];
    EXPECT_EQ(late->outputFile, "jpg");
    EXPECT_TRUE(late->tile);
    EXPECT_TRUE(late->group);
}

// An output_type with the flags it must lead to.
struct OutputTypeCase {
    const char* type;
    bool tile, group;
};

class XMLOutputType : public testing::TestWithParam<OutputTypeCase> {};

TEST_P(XMLOutputType, SetsTheFlags) {
    // The defaults differ from each other, tile off and group on, so a type that sets only one
    // flag and leaves the other to its default would be noticed.
    auto l = loadCellBody("<IMAGE_TILE>false</IMAGE_TILE><IMAGE_GROUP>true</IMAGE_GROUP>" +
                  resource(std::string("<images name=\"i\" output_type=\"") + GetParam().type +
                           "\" size=\"0\"/>"));
    ASSERT_TRUE(l && l->isValid());
    EXPECT_EQ(l->images["i"]->tile, GetParam().tile) << GetParam().type;
    EXPECT_EQ(l->images["i"]->group, GetParam().group) << GetParam().type;
}

// A type that mentions tile wins over group, so tilegroup gives tile alone. An unknown type clears
// both flags, while an empty one falls back to the document's defaults.
INSTANTIATE_TEST_SUITE_P(Cases, XMLOutputType,
                         testing::Values(OutputTypeCase{"tilegroup", true, false},
                                         OutputTypeCase{"group", false, true},
                                         OutputTypeCase{"xyz", false, false},
                                         OutputTypeCase{"", false, true}));  // the defaults

TEST(XMLOutputLoader, ImagesSizesOnlyWhenPresentAndClipsByIndex) {
    auto l = loadCellBody(resource(
        "<images index=\"4\" name=\"i\" output_file=\"webp\" all_height=\"600\" size=\"3\">"
        "<ImageInfo>png8</ImageInfo>"
        "<clip index=\"2\" x=\"1\" y=\"2\" width=\"3\" height=\"4\" data=\"d\"/></images>"));
    ASSERT_TRUE(l && l->isValid());
    const qv::ImagesSet* s = l->images["i"];
    EXPECT_EQ(s->index, 4);
    EXPECT_EQ(s->outputFile, "webp");
    // The element gives no all_width, so the field keeps its starting value and the set is still
    // accepted.
    EXPECT_EQ(s->allWidth, 0);
    EXPECT_EQ(s->allHeight, 600);
    EXPECT_EQ(s->imageInfo, "png8");
    EXPECT_EQ(s->clipCount, 3);
    // The size attribute fixes the length of the clip lists. Only clip 2 is given, so entries 0
    // and 1 keep zeros, and the clip is placed by its index rather than by its order in the text.
    EXPECT_EQ(s->clipX, (std::vector<int32_t>{0, 0, 1}));
    EXPECT_EQ(s->clipHeight, (std::vector<int32_t>{0, 0, 4}));
    EXPECT_EQ(s->clipData, (Items{"", "", "d"}));
    EXPECT_TRUE(s->extraLines.empty());
}

TEST(XMLOutputLoader, BraceRowsAndTheUnclosedLastRow) {
    // A map of two layers with 2 by 2 cells. Only layer 1 is described below, to show what a layer
    // without an element looks like.
    const std::string head =
        "<map name=\"m\" images_name=\"i\" xcount=\"2\" ycount=\"2\" layer_count=\"2\" cd_part_count=\"1\">"
        "<cd_part index=\"0\" mask=\"3\" x1=\"1\" y1=\"2\" x2=\"3\" y2=\"4\" width=\"5\" height=\"6\"/>";
    auto l = loadCellBody(resource(head +
                           "<layer index=\"1\" tile_matrix=\"{1,2},{3,4},\" flip_matrix=\"{1,2},{3,4}\" "
                           "flag_matrix=\"{0,0},&#10;{0,9},\"/></map>"));
    ASSERT_TRUE(l && l->isValid());
    const qv::MapSet* m = l->maps["i"]["m"];
    ASSERT_NE(m, nullptr);
    // The element's mask is 3, yet the stored type is 1, so the mask is not copied into this
    // field.
    EXPECT_EQ(m->cdType, std::vector<int32_t>{1});
    EXPECT_EQ(m->cdHeight, std::vector<int32_t>{6});
    using Layer = std::vector<std::vector<int32_t>>;
    // Layer 0 has no element but still gets its full shape, filled with zeros, so code that walks
    // the counts finds each cell.
    EXPECT_EQ(m->tileMatrix[0], (Layer{{0, 0}, {0, 0}}));
    EXPECT_EQ(m->tileMatrix[1], (Layer{{1, 2}, {3, 4}}));
    // This list does not end in a comma, so the last value is read as 4} with the brace. That is
    // no number and becomes -1. The tile list above holds the same rows with the final comma and
    // keeps the 4.
    EXPECT_EQ(m->flipMatrix[1], (Layer{{1, 2}, {3, -1}}));
    // The line break between the two rows, written as &#10;, is skipped and does not become part
    // of a value.
    EXPECT_EQ(m->flagMatrix[1], (Layer{{0, 0}, {0, 9}}));
}

TEST(XMLOutputLoader, MapShapesWithoutLayersOrRows) {
    auto l = loadCellBody(resource("<map name=\"a\" xcount=\"3\" ycount=\"2\" layer_count=\"0\"/>"
                           "<map name=\"b\" xcount=\"3\" ycount=\"0\" layer_count=\"2\"/>"));
    ASSERT_TRUE(l && l->isValid());
    // With no layers the outer list is empty, although the map has a width and a height.
    EXPECT_TRUE(l->maps[""]["a"]->tileMatrix.empty());
    EXPECT_TRUE(l->maps[""]["a"]->flagMatrix.empty());
    const qv::MapSet* b = l->maps[""]["b"];
    // With layers but no rows the outer list has one entry per layer, each of them empty. Code can
    // index by layer without asking for the height first.
    ASSERT_EQ(b->tileMatrix.size(), 2u);
    EXPECT_TRUE(b->tileMatrix[0].empty());
    EXPECT_TRUE(b->flipMatrix[1].empty());
}

TEST(XMLOutputLoader, SpriteAnimationsFromCountsNamesAndRows) {
    // One sprite that uses each kind of child element. Its two animations have 2 and 3 steps, so a
    // reader that mixes up the rows or takes one length for both would be caught.
    auto l = loadCellBody(resource(
        "<sprite name=\"s\" images_name=\"i\" scene_part_count=\"1\" scene_frame_count=\"2\" "
        "cd_part_count=\"1\" cd_frame_count=\"1\" animate_count=\"2\" complexMode=\"True\">"
        "<Append data=\"4,walk,3,r,n,\"/>"
        "<scene_part index=\"0\" tile=\"3\" x=\"1.25\" y=\"-0.5\" z=\"3\" trans=\"261\" alpha=\"0.5\" "
        "rotate=\"x\" scaleX=\"2\" scaleY=\"1\" anchorX=\"0.5\" anchorY=\"1\"/>"
        "<scene_frame index=\"0\" data_size=\"1\" data=\"0,0,0\"/>"
        "<scene_frame index=\"1\" data_size=\"1\" data=\"0\"/>"
        "<cd_part index=\"0\" mask=\"2\" x1=\"-1.5\" y1=\"2\" width=\"3\" height=\"4\"/>"
        "<cd_frame index=\"0\" data_size=\"1\" data=\"0\"/>"
        "<frames names=\"2,ab,0,,\" counts=\"2,3,\" animates=\"{0,1},{1,1,0},\" "
        "cd_map=\"{0,-1},{0,0,0},\" cd_atk=\"{-1,-1},{-1,-1,-1},\" cd_def=\"{0,0},{0,0,0},\" "
        "cd_ext=\"{0,0},{0,0,0},\" alpha=\"{1,0.5},{0.25,1,1},\"/>"
        "</sprite>"));
    ASSERT_TRUE(l && l->isValid());
    const qv::SpriteSet* s = l->sprites["i"]["s"];
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->complexMode);
    // Each text is preceded by its length, so the 3 before r,n covers the comma inside it and the
    // text is not split there.
    EXPECT_EQ(s->appendData, (Items{"walk", "r,n"}));
    EXPECT_EQ(s->partX, std::vector<float>{1.25f});
    EXPECT_EQ(s->partY, std::vector<float>{-0.5f});
    EXPECT_EQ(s->partRotate, std::vector<float>{0.0f});  // not a number
    // 261 is 256 + 5, so the low byte that remains is 5.
    EXPECT_EQ(s->partTrans, std::vector<int8_t>{5});     // kept in one byte
    // Frame 0 lists three parts but has a data_size of 1, so only the first is kept. Data longer
    // than its size is accepted, while shorter data is refused.
    EXPECT_EQ(s->frames, (std::vector<std::vector<int32_t>>{{0}, {0}}));
    EXPECT_EQ(s->cdX1, std::vector<float>{-1.5f});
    // The second name has length 0 and comes out as an empty string. It still takes its place, so
    // names and animations stay in step.
    EXPECT_EQ(s->animateNames, (Items{"ab", ""}));
    ASSERT_EQ(s->animateFrames.size(), 2u);
    // The counts list sets the number of steps per animation: 2 for the first and 3 for the
    // second.
    EXPECT_EQ(s->animateFrames[0].size(), 2u);
    EXPECT_EQ(s->animateFrames[1], (std::vector<int32_t>{1, 1, 0}));
    EXPECT_EQ(s->animateCdMap[0], (std::vector<int32_t>{0, -1}));
    EXPECT_EQ(s->animateAlpha[0], (std::vector<float>{1.0f, 0.5f}));
    // The XML form leaves this list empty even when the steps themselves are filled.
    EXPECT_TRUE(s->animateStepData.empty());
}

// The flag is on for the word true, while 1 does not switch it on. The sprites here give no counts
// at all and are still valid.
TEST(XMLOutputLoader, ComplexModeFlagRule) {
    auto l = loadCellBody(resource("<sprite name=\"a\" complexMode=\"1\"/><sprite name=\"b\" complexMode=\"true\"/>"));
    ASSERT_TRUE(l && l->isValid());
    EXPECT_FALSE(l->sprites[""]["a"]->complexMode);
    EXPECT_TRUE(l->sprites[""]["b"]->complexMode);
}

TEST(XMLOutputLoader, WorldTerrainUnitsAndNames) {
    auto l = loadCellBody(
        "<level><world index=\"2\" name=\"w\" grid_x_count=\"2\" grid_y_count=\"3\" terrain=\"1,2,3,4,5,6\" "
        "data=\"txt\">"
        "<unit_image index=\"1\" img_name=\"t\" id=\"i\" tile_id=\"4\" anchor=\"C_B\" trans=\"MR_90\"/>"
        "<unit_image index=\"2\" anchor=\"c_b\" trans=\"mirror\"/>"
        "<unit_sprite index=\"3\" spr_name=\"g\" animate_id=\"2\" frame_id=\"-1\" spr_data=\"q\"/>"
        "<unit_sprite index=\"3\" spr_name=\"again\"/>"
        "<event index=\"0\" id=\"-7\" event_name=\"open\"/>"
        "</world></level>");
    ASSERT_TRUE(l && l->isValid());
    const qv::WorldSet* w = l->worlds["w"];
    ASSERT_NE(w, nullptr);
    // The flat list is cut into one column per x, each grid_y_count long. With 2 by 3 cells, cell
    // (1, 2) is item 1 * 3 + 2 = 5 counted from zero, which holds 6.
    EXPECT_EQ(w->terrain, (std::vector<std::vector<int32_t>>{{1, 2, 3}, {4, 5, 6}}));
    EXPECT_EQ(w->getTerrain(1, 2), 6);
    EXPECT_EQ(w->data, "txt");
    // Anchor and trans are written as names and stored as numbers: C_B becomes 7 and MR_90 becomes
    // 5.
    EXPECT_EQ(w->unitImages.at(1).anchor, 7);
    EXPECT_EQ(w->unitImages.at(1).trans, 5);
    // The names are matched by exact case, so c_b is unknown. An unknown name gives 0 and does not
    // cause a refusal.
    EXPECT_EQ(w->unitImages.at(2).anchor, 0);
    EXPECT_EQ(w->unitImages.at(2).trans, 0);
    // Two units share index 3. The later one takes the place, as the name on the next line shows.
    EXPECT_EQ(w->unitSprites.size(), 1u);
    EXPECT_EQ(w->unitSprites.at(3).sprName, "again");
    // An event id is a plain value and not an index, so a negative one is kept as it is.
    EXPECT_EQ(w->events.at(0).id, -7);
}

TEST(XMLOutputLoader, WaypointLinksPointIntoTheWorld) {
    // The first link stands before the waypoints it joins, and the last one ends at a waypoint
    // that has no element of its own. Neither may cause a refusal.
    auto l = loadCellBody(
        "<level><world name=\"w\">"
        "<waypoint_link start=\"1\" end=\"2\"/>"
        "<waypoint index=\"1\" x=\"5\" path_data=\"p\"/><waypoint index=\"2\"/><waypoint index=\"3\"/>"
        "<waypoint_link start=\"1\" end=\"3\"/>"
        "<waypoint_link start=\"3\" end=\"9\"/>"
        "</world></level>");
    ASSERT_TRUE(l && l->isValid());
    const qv::WorldSet* w = l->worlds["w"];
    const auto& one = w->waypoints.at(1);
    EXPECT_EQ(one.x, 5);
    // Both links of waypoint 1 are there, the one read before its element and the one read after
    // it. Its own fields must not wipe out the earlier link.
    ASSERT_EQ(one.links.size(), 2u);
    // Compares addresses: a link points at the world's own waypoint and not at a copy, so it is
    // valid only as long as that world holds the waypoint.
    EXPECT_EQ(one.links.at(2), &w->waypoints.at(2));
    EXPECT_EQ(one.links.at(3), &w->waypoints.at(3));
    // An end that names no waypoint gets an empty one under that index.
    ASSERT_EQ(w->waypoints.count(9), 1u);
    EXPECT_EQ(w->waypoints.at(9).index, 9);
    EXPECT_EQ(w->waypoints.at(3).links.at(9), &w->waypoints.at(9));
}

TEST(XMLOutputLoader, CountedAndRowSplitting) {
    Items items;
    // Reads a length, a comma, that many characters and another comma, then starts over. So 4
    // takes walk, and 3 takes r,n with its inner comma.
    EXPECT_TRUE(qv::XMLOutputLoader::splitCounted("4,walk,3,r,n,", items));
    EXPECT_EQ(items, (Items{"walk", "r,n"}));
    items.clear();
    // A length beyond the end takes what is left and still succeeds, so 10 gives the five
    // characters of short.
    EXPECT_TRUE(qv::XMLOutputLoader::splitCounted("10,short", items));
    EXPECT_EQ(items, (Items{"short"}));
    items.clear();
    EXPECT_TRUE(qv::XMLOutputLoader::splitCounted("", items));
    EXPECT_TRUE(items.empty());
    // A length that is no number, or a negative one, is a failure. The loader turns that into a
    // refusal of the document.
    EXPECT_FALSE(qv::XMLOutputLoader::splitCounted("x,abc,", items));
    EXPECT_FALSE(qv::XMLOutputLoader::splitCounted("-2,abc,", items));

    using Rows = std::vector<Items>;
    EXPECT_EQ(qv::XMLOutputLoader::splitRows("{1,2},{3,4},"), (Rows{{"1", "2"}, {"3", "4"}}));
    // A row ends at a brace followed by a comma. Without the final comma the brace stays in the
    // last item, which is where the 4} comes from.
    EXPECT_EQ(qv::XMLOutputLoader::splitRows("{1,2},{3,4}"), (Rows{{"1", "2"}, {"3", "4}"}}));
    // An empty pair of braces is a row without items. Blanks before an item are dropped but those
    // after it are kept, so the item reads as 2 with a blank behind it.
    EXPECT_EQ(qv::XMLOutputLoader::splitRows("{1},{},{ 2 ,3},"), (Rows{{"1"}, {}, {"2 ", "3"}}));
    EXPECT_TRUE(qv::XMLOutputLoader::splitRows("").empty());
}

// Documents whose indices or lists go beyond their counts: each is refused.
struct Bad {
    // Becomes the name of the test case, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    std::string body;
    // A piece of the logged refusal. It ties the case to the rule it is meant for, so that a
    // refusal for another reason does not pass.
    const char* reason;
};

// Lets GoogleTest show a failing case by its name instead of dumping the bytes of the struct.
void PrintTo(const Bad& b, std::ostream* os) { *os << b.name; }

std::vector<Bad> badDocuments() {
    // Left open so that each case can add its own children. There is one part, one frame and one
    // animation but no cd parts or cd frames, so even index 0 is past the count for those two.
    const std::string sprite =
        "<sprite name=\"s\" scene_part_count=\"1\" scene_frame_count=\"1\" animate_count=\"1\">";
    // Each body is meant to break one rule, so that the logged reason is the expected one. The
    // sizes matter too: 2000000000 still fits a 32-bit integer, so it must be caught by a limit
    // and not as a bad number, while 100000 * 100000 * 100 cells and 200000 * 200000 cells do not
    // fit one. Two maps have no cells at all, one for lack of rows and one for lack of layers, and
    // are refused even so.
    return {
        {"ClipIndexPastSize",
         resource("<images name=\"i\" size=\"2\"><clip index=\"2\" x=\"1\"/></images>"), "clip index"},
        {"NegativeClipIndex",
         resource("<images name=\"i\" size=\"2\"><clip index=\"-1\" x=\"1\"/></images>"), "clip index"},
        {"MalformedClipIndex",
         resource("<images name=\"i\" size=\"2\"><clip index=\"one\"/></images>"), "clip index"},
        {"NegativeSize", resource("<images name=\"i\" size=\"-3\"/>"), "bad size"},
        {"HugeSize", resource("<images name=\"i\" size=\"2000000000\"/>"), "bad size"},
        {"LayerIndexPastCount",
         resource("<map name=\"m\" xcount=\"1\" ycount=\"1\" layer_count=\"1\">"
                  "<layer index=\"1\" tile_matrix=\"{0},\" flip_matrix=\"{0},\" flag_matrix=\"{0},\"/></map>"),
         "layer index"},
        {"TooFewRows",
         resource("<map name=\"m\" xcount=\"2\" ycount=\"2\" layer_count=\"1\">"
                  "<layer index=\"0\" tile_matrix=\"{1,2},\" flip_matrix=\"{0,0},{0,0},\" "
                  "flag_matrix=\"{0,0},{0,0},\"/></map>"),
         "too few rows"},
        {"ShortRow",
         resource("<map name=\"m\" xcount=\"2\" ycount=\"1\" layer_count=\"1\">"
                  "<layer index=\"0\" tile_matrix=\"{1,2},\" flip_matrix=\"{0},\" flag_matrix=\"{0,0},\"/></map>"),
         "short row"},
        {"MapCdPartPastCount",
         resource("<map name=\"m\" cd_part_count=\"1\"><cd_part index=\"1\"/></map>"), "cd_part index"},
        {"TooManyCells",
         resource("<map name=\"m\" xcount=\"100000\" ycount=\"100000\" layer_count=\"100\"/>"), "too many"},
        {"ManyLayersWithoutRows", resource("<map name=\"m\" xcount=\"4\" ycount=\"0\" layer_count=\"200000\"/>"),
         "too many layers"},
        {"HugeGridWithoutLayers", resource("<map name=\"m\" xcount=\"200000\" ycount=\"200000\"/>"),
         "too many"},
        {"FrameDataShorterThanSize",
         resource(sprite + "<scene_frame index=\"0\" data_size=\"3\" data=\"0,0\"/></sprite>"),
         "shorter than its data_size"},
        {"FrameNamesMissingPart",
         resource(sprite + "<scene_frame index=\"0\" data_size=\"1\" data=\"4\"/>"
                           "<frames names=\"\" counts=\"0,\"/></sprite>"),
         "names a part"},
        {"FrameIndexPastCount",
         resource(sprite + "<scene_frame index=\"1\" data_size=\"0\" data=\"\"/></sprite>"),
         "scene_frame index"},
        {"PartIndexPastCount", resource(sprite + "<scene_part index=\"1\"/></sprite>"), "scene_part index"},
        {"SpriteCdPartPastCount", resource(sprite + "<cd_part index=\"0\"/></sprite>"), "cd_part index"},
        {"CdFramePastCount", resource(sprite + "<cd_frame index=\"0\"/></sprite>"), "cd_frame index"},
        {"FewerCountsThanAnimations", resource(sprite + "<frames counts=\"\"/></sprite>"),
         "fewer step counts"},
        {"BadStepCount", resource(sprite + "<frames counts=\"x,\"/></sprite>"), "bad step count"},
        {"MissingStepRow",
         resource(sprite + "<frames counts=\"1,\" animates=\"\" cd_map=\"{-1},\" cd_atk=\"{-1},\" "
                           "cd_def=\"{-1},\" cd_ext=\"{-1},\" alpha=\"{1},\"/></sprite>"),
         "animates has too few steps"},
        {"StepNamesMissingFrame",
         resource(sprite + "<scene_frame index=\"0\" data_size=\"1\" data=\"0\"/>"
                           "<frames counts=\"1,\" animates=\"{1},\" cd_map=\"{-1},\" cd_atk=\"{-1},\" "
                           "cd_def=\"{-1},\" cd_ext=\"{-1},\" alpha=\"{1},\"/></sprite>"),
         "names a frame"},
        {"AlphaMissing",
         resource(sprite + "<frames counts=\"1,\" animates=\"{0},\" cd_map=\"{-1},\" cd_atk=\"{-1},\" "
                           "cd_def=\"{-1},\" cd_ext=\"{-1},\"/></sprite>"),
         "alpha has too few steps"},
        {"BadAppendLength", resource(sprite + "<Append data=\"z,abc\"/></sprite>"), "Append data"},
        {"ShortTerrain",
         "<level><world name=\"w\" grid_x_count=\"2\" grid_y_count=\"2\" terrain=\"1,2,3\"/></level>",
         "terrain shorter"},
        {"NegativeGrid", "<level><world name=\"w\" grid_x_count=\"-1\"/></level>", "bad grid_x_count"},
    };
}

// Holds one refused document per test, so each of them is reported under its own name.
class XMLOutputLoaderBad : public testing::TestWithParam<Bad> {};

TEST_P(XMLOutputLoaderBad, IsRefusedWithItsReason) {
    std::string log;
    // A sound image set first: it must not survive the refusal.
    auto l = loadCellBody(resource("<images name=\"ok\" size=\"1\"/>") + GetParam().body, &log);
    // The text must parse: the refusal has to come from the loader's own checks and not from the
    // XML parser.
    ASSERT_TRUE(l);
    EXPECT_FALSE(l->isValid());
    // The sound set named ok was read before the bad element, so empty maps prove that the whole
    // document is given up and not just the bad record.
    EXPECT_TRUE(l->images.empty() && l->sprites.empty() && l->maps.empty() && l->worlds.empty());
    EXPECT_NE(log.find(GetParam().reason), std::string::npos) << log;
    // The log must also name the document, so that a refusal can be traced to its file.
    EXPECT_NE(log.find("save://x/y.xml refused"), std::string::npos) << log;
}

INSTANTIATE_TEST_SUITE_P(Cases, XMLOutputLoaderBad, testing::ValuesIn(badDocuments()),
                         [](const testing::TestParamInfo<Bad>& info) { return info.param.name; });

}  // namespace
