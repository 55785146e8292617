// Both encodings of one resource: every binary layout loads to the records of
// its XML form, and damaged binaries are refused whole.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/quorvelsoft/cell/BINOutputLoader.h"
#include "engine/quorvelsoft/cell/ImagesSet.h"
#include "engine/quorvelsoft/cell/MapSet.h"
#include "engine/quorvelsoft/cell/SpriteSet.h"
#include "engine/quorvelsoft/cell/WorldSet.h"
#include "engine/quorvelsoft/cell/XMLOutputLoader.h"
#include "engine/quorvelsoft/io/ByteArrayInputStream.h"
#include "engine/quorvelsoft/text/XMLNode.h"
#include "tests/support/qv/CellFixtureCompare.h"
#include "tests/support/qv/CellFixtureWriter.h"

namespace {

using qvtest::CellCompareOptions;
using qvtest::CellFixtureCompare;
using qvtest::CellFixtureWriter;

// The stream and the bytes it reads live no longer than this call and its argument, so the loader
// has to do all its reading in its constructor. A refusal shows up as isValid() being false, not
// as a null pointer.
std::unique_ptr<qv::BINOutputLoader> loadBin(const std::string& bytes) {
    qv::ByteArrayInputStream in(reinterpret_cast<const unsigned char*>(bytes.data()),
                                static_cast<int>(bytes.size()));
    return std::make_unique<qv::BINOutputLoader>(&in, "res://cell/sample.bin");
}

// Null means the text did not parse, which is different from a loader that parsed but refused its
// content. The node tree is freed on return, so the loader must have taken all it needs from it by
// then.
std::unique_ptr<qv::XMLOutputLoader> loadXml(const std::string& text) {
    std::unique_ptr<qv::XMLNode> root(qv::XMLNode::parseString(text));
    if (!root) return nullptr;
    return std::make_unique<qv::XMLOutputLoader>(root.get(), "res://cell/sample.xml");
}

// A refused loader must hold no record of any of the four kinds, so one leftover map is enough to
// fail this.
bool empty(const qv::OutputLoader& l) {
    return l.images.empty() && l.sprites.empty() && l.maps.empty() && l.worlds.empty();
}

// The parameter is a layout version. The instantiation below supplies the ones that
// CellFixtureWriter::layoutVersions() lists, so a new layout is covered by adding it there.
class EveryLayout : public testing::TestWithParam<uint32_t> {};

TEST_P(EveryLayout, BinaryLoadsToTheRecordsOfItsXmlForm) {
    const uint32_t version = GetParam();
    const qvtest::CellFixture f = CellFixtureWriter::sample(version);
    auto bin = loadBin(CellFixtureWriter::binary(f, version));
    auto xml = loadXml(CellFixtureWriter::xml(f));
    ASSERT_TRUE(bin->isValid());
    // loadXml may return null, so the pointer is tested before isValid() is called through it.
    ASSERT_TRUE(xml && xml->isValid());
    EXPECT_EQ(bin->version, version);
    // Two empty loaders would compare as equal, so these sizes make sure that something was really
    // read.
    EXPECT_EQ(bin->images.size(), 2u);
    EXPECT_EQ(bin->worlds.size(), 1u);
    // The comparison returns an empty string for equal records and otherwise names a difference.
    // It would miss a mistake that both readers share, which is why each loader is also held
    // against the fixture itself.
    EXPECT_EQ(CellFixtureCompare::loaders(*bin, *xml, CellCompareOptions::acrossEncodings()), "");
    // Each also holds exactly what was written, step texts included.
    EXPECT_EQ(CellFixtureCompare::fixture(f, *bin, CellCompareOptions{true, true, false}), "");
    EXPECT_EQ(CellFixtureCompare::fixture(f, *xml, CellCompareOptions{true, false, true}), "");
}

TEST_P(EveryLayout, EveryCutOfTheFileIsRefused) {
    const uint32_t version = GetParam();
    const std::string bytes = CellFixtureWriter::binary(CellFixtureWriter::sample(version), version);
    // The whole file must load first, otherwise the refusals below could come from a bad fixture
    // and not from the cut.
    ASSERT_TRUE(loadBin(bytes)->isValid());
    // Cut is the length kept, from 0 (an empty file) to one byte short of the full size. The full
    // length is left out because it is valid.
    for (size_t cut = 0; cut < bytes.size(); ++cut) {
        // A refusal logs to stdout, and the capture keeps thousands of such lines out of the test
        // output. Only one capture can be open at a time, so it is closed before the next round
        // starts one.
        testing::internal::CaptureStdout();
        auto loader = loadBin(bytes.substr(0, cut));
        testing::internal::GetCapturedStdout();
        ASSERT_FALSE(loader->isValid()) << "cut at " << cut << " of " << bytes.size();
        // A late cut comes after records may already have been filed, and these must be dropped as
        // well.
        ASSERT_TRUE(empty(*loader)) << "cut at " << cut;
    }
}

// Exposes the record checks so a test can hold a loaded record to them.
struct Invariants : qv::BINOutputLoader {
    using qv::OutputLoader::checkRecord;
};

// Every record a valid loader filed keeps its invariants.
std::string brokenRecord(const qv::OutputLoader& l) {
    // Filled in by checkRecord when a record fails. The first failure ends the walk, so the text
    // describes one record only.
    std::string why;
    for (const auto& [k, s] : l.images)
        if (!Invariants::checkRecord(*s, why)) return why;
    // Sprites and maps are filed in two levels, so the records sit one map deeper than images and
    // worlds.
    for (const auto& [k, inner] : l.sprites)
        for (const auto& [n, s] : inner)
            if (!Invariants::checkRecord(*s, why)) return why;
    for (const auto& [k, inner] : l.maps)
        for (const auto& [n, s] : inner)
            if (!Invariants::checkRecord(*s, why)) return why;
    for (const auto& [k, s] : l.worlds)
        if (!Invariants::checkRecord(*s, why)) return why;
    return "";
}

TEST_P(EveryLayout, DamagedBytesNeverBreakTheRecords) {
    // Deterministic single-byte damage all over the file: the loader either
    // refuses the file or holds records that keep their invariants.
    const uint32_t version = GetParam();
    const std::string bytes = CellFixtureWriter::binary(CellFixtureWriter::sample(version), version);
    // A fixed seed makes a failure repeatable, and adding the version gives each layout its own
    // series of damage.
    uint32_t seed = 12345u + version;
    auto next = [&seed] {
        // A linear congruential step that relies on unsigned wrap-around. The low bits of such a
        // generator repeat after short periods, so they are shifted out before callers take a
        // small remainder.
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    };
    int refused = 0;
    for (int round = 0; round < 1500; ++round) {
        // Each round damages a fresh copy, so a failure comes from one byte and the reported
        // offset is enough to find it.
        std::string damaged = bytes;
        const size_t at = next() % damaged.size();
        const uint32_t kind = next() % 3;
        // Kind 2 draws a third number, so a round uses two or three draws. The new byte can equal
        // the old one, in which case the file is still sound and must pass the record check.
        damaged[at] = static_cast<char>(kind == 0 ? 0xFF : kind == 1 ? 0x80 : next() & 0xFF);
        testing::internal::CaptureStdout();
        auto loader = loadBin(damaged);
        testing::internal::GetCapturedStdout();
        if (!loader->isValid()) {
            ++refused;
            ASSERT_TRUE(empty(*loader));
            continue;
        }
        ASSERT_EQ(brokenRecord(*loader), "") << "byte " << at;
    }
    // Guards the test itself: if no round was refused, the refusal branch above would not have
    // been exercised.
    EXPECT_GT(refused, 0);
}

TEST_P(EveryLayout, DamagedXmlValuesNeverBreakTheRecords) {
    // The same for the XML form: digits and separators inside the values
    // swapped for others, so counts, indices and lists disagree.
    const std::string text = CellFixtureWriter::xml(CellFixtureWriter::sample(GetParam()));
    // Values only: a digit swapped in the declaration names another
    // encoding, which is refused before any record is read.
    const size_t body = text.find("?>");
    ASSERT_NE(body, std::string::npos);
    // Offsets are taken from the sound text. A swap replaces one character by one, so they stay
    // correct in every damaged copy.
    std::vector<size_t> spots;
    for (size_t k = body; k < text.size(); ++k)
        if ((text[k] >= '0' && text[k] <= '9') || text[k] == ',' || text[k] == '}') spots.push_back(k);
    ASSERT_FALSE(spots.empty());
    // The array also holds a terminating null, hence the minus one below: 15 characters can be
    // drawn and the null is not among them.
    static const char kSwaps[] = "0123456789-,{}x";
    uint32_t seed = 777u + GetParam();
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    };
    int refused = 0;
    for (int round = 0; round < 600; ++round) {
        std::string damaged = text;
        // Two swaps per round let two values disagree with each other. Both may hit one spot or
        // put back the same character, so a round can leave the text unchanged.
        for (int n = 0; n < 2; ++n)
            damaged[spots[next() % spots.size()]] = kSwaps[next() % (sizeof kSwaps - 1)];
        testing::internal::CaptureStdout();
        auto loader = loadXml(damaged);
        testing::internal::GetCapturedStdout();
        // None of the swapped-in characters opens or closes markup or quotes, so the text is
        // expected to parse still. Only the loader may turn it down.
        ASSERT_TRUE(loader);
        if (!loader->isValid()) {
            ++refused;
            ASSERT_TRUE(empty(*loader));
            continue;
        }
        ASSERT_EQ(brokenRecord(*loader), "") << "round " << round;
    }
    EXPECT_GT(refused, 0);
}

INSTANTIATE_TEST_SUITE_P(CellFormats, EveryLayout,
                         testing::ValuesIn(CellFixtureWriter::layoutVersions()),
                         [](const testing::TestParamInfo<uint32_t>& info) {
                             // Test names must be unique and made of letters, digits and
                             // underscores. Version 0x02000000 becomes v02000000, nine characters
                             // plus the null, which fits the buffer.
                             char name[16];
                             std::snprintf(name, sizeof name, "v%08X", info.param);
                             return std::string(name);
                         });

TEST(CellFormats, ComparisonNamesTheFirstDifferingField) {
    // The equality helper must not pass vacuously: change one value deep in
    // each kind of record and it is reported.
    const uint32_t v = 0x02000000;
    qvtest::CellFixture f = CellFixtureWriter::sample(v);
    auto original = loadBin(CellFixtureWriter::binary(f, v));
    // All four kinds of record are changed at once. The comparison reports the first difference it
    // meets, so each step below puts the reported field back and the next kind comes to light:
    // images, sprites, maps, then worlds.
    f.sprites[0]->animateCdExt[0][2] = 0;
    f.maps[0]->flagMatrix[1][1][1] = 4;
    f.worlds[0]->events[5].id = 3;
    f.images[0]->clipData[3] = "changed";
    auto changed = loadBin(CellFixtureWriter::binary(f, v));
    const CellCompareOptions all;
    EXPECT_NE(CellFixtureCompare::loaders(*original, *changed, all).find("clipData"), std::string::npos);
    // The value put back must be the one the sample was built with, here and in the steps below.
    // The final equality check proves that for all four.
    f.images[0]->clipData[3] = "a b";
    changed = loadBin(CellFixtureWriter::binary(f, v));
    EXPECT_NE(CellFixtureCompare::loaders(*original, *changed, all).find("animateCdExt"), std::string::npos);
    f.sprites[0]->animateCdExt[0][2] = -1;
    changed = loadBin(CellFixtureWriter::binary(f, v));
    EXPECT_NE(CellFixtureCompare::loaders(*original, *changed, all).find("flagMatrix"), std::string::npos);
    f.maps[0]->flagMatrix[1][1][1] = 100000;
    changed = loadBin(CellFixtureWriter::binary(f, v));
    EXPECT_NE(CellFixtureCompare::loaders(*original, *changed, all).find("event.id"), std::string::npos);
    f.worlds[0]->events[5].id = -2;
    changed = loadBin(CellFixtureWriter::binary(f, v));
    EXPECT_EQ(CellFixtureCompare::loaders(*original, *changed, all), "");
}

TEST(CellFormats, LargeResourceMatchesAcrossEncodings) {
    const qvtest::CellFixture f = CellFixtureWriter::large(64 * 1024);
    const std::string bytes = CellFixtureWriter::binary(f, 0x02000000);
    // Keeps the case honest: if the generated fixture shrank below 51200 bytes, the test would no
    // longer cover a large resource.
    EXPECT_GT(bytes.size(), 50u * 1024);
    auto bin = loadBin(bytes);
    auto xml = loadXml(CellFixtureWriter::xml(f));
    ASSERT_TRUE(bin->isValid());
    ASSERT_TRUE(xml && xml->isValid());
    EXPECT_EQ(CellFixtureCompare::loaders(*bin, *xml, CellCompareOptions::acrossEncodings()), "");
}

}  // namespace
