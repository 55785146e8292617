// Test-only equality of cell resource records: each function returns the
// first difference it finds as text ("" when equal), so a test can print
// exactly which field of which record disagrees.
//
//   EXPECT_EQ(qvtest::CellFixtureCompare::loaders(bin, xml, opts), "");
//
// The options switch off the fields that the two encodings fill differently
// by design.
#pragma once

#include <string>

namespace qv {
class ImagesSet;
class SpriteSet;
class MapSet;
class WorldSet;
class OutputLoader;
}  // namespace qv

namespace qvtest {

struct CellFixture;

struct CellCompareOptions {
    bool extraLines = true;  // closing lines of image and map sets (binary only)
    bool stepData = true;    // per-step texts of animations (binary only)
    bool links = true;       // waypoint links (XML only)

    // What a binary and an XML load of one resource still share.
    static CellCompareOptions acrossEncodings() { return {false, false, false}; }
};

class CellFixtureCompare {
public:
    static std::string images(const qv::ImagesSet& a, const qv::ImagesSet& b, const CellCompareOptions& o);
    static std::string sprite(const qv::SpriteSet& a, const qv::SpriteSet& b, const CellCompareOptions& o);
    static std::string map(const qv::MapSet& a, const qv::MapSet& b, const CellCompareOptions& o);
    static std::string world(const qv::WorldSet& a, const qv::WorldSet& b, const CellCompareOptions& o);
    // Defaults and every filed record, by key.
    static std::string loaders(const qv::OutputLoader& a, const qv::OutputLoader& b,
                               const CellCompareOptions& o);
    // The fixture's records against what a loader filed from it.
    static std::string fixture(const CellFixture& f, const qv::OutputLoader& loaded,
                               const CellCompareOptions& o);
};

}  // namespace qvtest
