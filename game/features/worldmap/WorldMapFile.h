// The contents of worldmap.ini: the regions' maps in file order, the text
// shown where the world map may not open, and the maps without return trip.
//
//   qv::IniSimpleToolA ini;
//   if (ini.loadFile(quorvel::WorldMapFile::kPath) == 0) file = quorvel::WorldMapFile::read(ini);
//
// Values are comma-separated lists whose empty fields count; a missing
// section, key or field reads as empty. Regions and maps are read only as
// far as the file holds them, whatever counts it names.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/features/worldmap/WorldMapEntry.h"

namespace qv {
class IniSimpleToolA;
}

namespace quorvel {

struct WorldMapFile {
    static constexpr const char* kPath = "worldmap.ini";

    std::string content;
    std::vector<std::unique_ptr<WorldMapEntry>> entries;
    std::vector<std::string> returnTripUnaccessable;

    static WorldMapFile read(const qv::IniSimpleToolA& ini);
    // The text cut at every delimiter: the part after the last one is a
    // field too, so "a,,b," gives "a", "", "b", "".
    static std::vector<std::string> split(const std::string& text, char delimiter);
    // The "Content" text alone.
    static std::string readContent(const qv::IniSimpleToolA& ini);
};

}  // namespace quorvel
