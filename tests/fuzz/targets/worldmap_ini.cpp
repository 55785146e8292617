// worldmap.ini: the world map's regions and maps, its "Content" text and
// the maps without return trip.
#include <cstddef>
#include <cstdint>

#include "engine/quorvelsoft/text/IniSimpleToolA.h"
#include "game/features/worldmap/WorldMapFile.h"
#include "tests/fuzz/support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::Iteration it;
    qv::IniSimpleToolA ini;
    if (ini.LoadData(reinterpret_cast<const char*>(data), size) < 0) return 0;
    const quorvel::WorldMapFile file = quorvel::WorldMapFile::read(ini);
    // Every entry comes from a key the file holds: never more than its bytes.
    if (file.entries.size() > size) __builtin_trap();
    for (const auto& e : file.entries) {
        if (e == nullptr) __builtin_trap();
    }
    if (file.returnTripUnaccessable.empty()) __builtin_trap();
    return 0;
}
