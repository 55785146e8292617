// Test-only writer of cell resources in both encodings: the binary "CEFS"
// layout of any format version and the matching XML document, from records
// built in code. The game never writes cell resources; tests use this to get
// the same resource in both forms, then cut or damage the bytes on purpose.
//
//   qvtest::CellFixture f = qvtest::CellFixtureWriter::sample(0x02000000);
//   std::string bin = qvtest::CellFixtureWriter::binary(f, 0x02000000);
//   std::string xml = qvtest::CellFixtureWriter::xml(f);
//
// Counts are written from the records' lists, so a record that breaks its
// own invariants (an index past its list) is written as it stands.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/quorvelsoft/cell/ImagesSet.h"
#include "engine/quorvelsoft/cell/MapSet.h"
#include "engine/quorvelsoft/cell/SpriteSet.h"
#include "engine/quorvelsoft/cell/WorldSet.h"

namespace qvtest {

class CellFixtureBytes;

struct CellFixture {
    std::string defaultOutputFile;
    bool defaultTile = false;
    bool defaultGroup = false;
    std::vector<std::unique_ptr<qv::ImagesSet>> images;
    std::vector<std::unique_ptr<qv::SpriteSet>> sprites;
    std::vector<std::unique_ptr<qv::MapSet>> maps;
    std::vector<std::unique_ptr<qv::WorldSet>> worlds;
};

class CellFixtureWriter {
public:
    // One version of each record layout: no size fields and no complexMode
    // byte; complexMode only; both; float coordinates with anchors.
    static const std::vector<uint32_t>& layoutVersions();
    // The layouts after which the image sets carry their sizes and the
    // sprites their complexMode byte, and from which coordinates are floats.
    static constexpr uint32_t kImageSizesAfter = 0x01000001u;
    static constexpr uint32_t kComplexModeAfter = 0x01000000u;
    static constexpr uint32_t kFloatCoordsFrom = 0x02000000u;

    static std::string binary(const CellFixture& fixture, uint32_t version);
    static std::string xml(const CellFixture& fixture);
    // A grouped png24 image set of one w x h tile at the origin.
    static std::unique_ptr<qv::ImagesSet> singleTileImages(const std::string& name, int w, int h);
    // A sprite that draws the one tile of the image set "tiles": one frame,
    // and each animation (its name, its number of steps) that frame at
    // every step.
    static std::unique_ptr<qv::SpriteSet> oneTileSprite(int id, const std::string& name,
                                                        const std::vector<std::pair<std::string, int>>& animations);
    // A png project of that 8 x 8 tile ("tiles") and no sprite yet.
    static CellFixture oneTileProject();

    // Pieces of the binary layout, for hand-built files.
    static void writeHeader(CellFixtureBytes& out, const CellFixture& fixture, uint32_t version);
    static void writeImages(CellFixtureBytes& out, const qv::ImagesSet& set, uint32_t version);
    static void writeSprite(CellFixtureBytes& out, const qv::SpriteSet& set, uint32_t version);
    static void writeMap(CellFixtureBytes& out, const qv::MapSet& set);
    static void writeWorld(CellFixtureBytes& out, const qv::WorldSet& set);

    // A resource with every kind of record and field that `version` can
    // carry (coordinates integral where the layout stores int16, anchors 0
    // before float layouts), identical in both encodings except where the
    // encodings differ by design (step texts, waypoint links).
    static CellFixture sample(uint32_t version);
    // A resource whose binary form is about `binaryBytes` long, mostly map
    // cells and sprite parts, in the float layout.
    static CellFixture large(size_t binaryBytes);
};

}  // namespace qvtest
