/*
 * Turns the parsed ini into a flat list of map records. The count section limits which numbered
 * sections are regions, each region's key "0" holds its fields and its own map count, and every
 * numbered key up to that count becomes one record. The region's fields are copied into each of
 * its records, so a record can be used without looking up its region.
 */
#include "game/features/worldmap/WorldMapFile.h"

#include <algorithm>
#include <list>
#include <utility>

#include "engine/quorvelsoft/text/IniSimpleToolA.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "game/world/guide/GuideScript.h"

namespace quorvel {

namespace {

constexpr const char* kContentSection = "Content";
constexpr const char* kContentKey = "1";
constexpr const char* kCountSection = "num";
constexpr const char* kCountKey = "number";
constexpr const char* kRegionKey = "0";
constexpr const char* kNoReturnSection = "ReturnTripUnaccessable";
constexpr const char* kNoReturnKey = "1";

std::string value(const qv::IniSimpleToolA& ini, const char* section, const char* key) {
    const char* v = ini.GetValue(section, key, nullptr);
    return v != nullptr ? std::string(v) : std::string();
}

std::string field(const std::vector<std::string>& fields, size_t i) {
    return i < fields.size() ? fields[i] : std::string();
}

// The decimal number a name stands for when it is written as one (no sign,
// no leading zero) and lies in 1 ... limit; else 0.
long numberedName(const char* name, long limit) {
    if (name == nullptr) return 0;
    const std::string text(name);
    // Turning the number back into text rejects every other spelling: with limit 20, "7" gives 7,
    // while "07" and "7a" give 0 because "7" differs from them, and "21" gives 0 for being over
    // the limit.
    const int n = qv::toInt(text);
    if (n < 1 || n > limit || std::to_string(n) != text) return 0;
    return n;
}

// The names of `names` that are numbers 1 ... limit, in numeric order. The
// file's counts are not looped over: a huge count costs no more than the
// names that are there.
template <class Names>
std::vector<std::pair<long, const char*>> numbered(const Names& names, long limit) {
    std::vector<std::pair<long, const char*>> out;
    for (const auto& entry : names) {
        if (long n = numberedName(entry.pItem, limit)) out.emplace_back(n, entry.pItem);
    }
    // Sorting by number puts "2" before "10", which text order would not. It also brings equal
    // numbers together, as unique needs to leave one name for each.
    std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    out.erase(std::unique(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.first == b.first; }),
              out.end());
    return out;
}

}  // namespace

std::vector<std::string> WorldMapFile::split(const std::string& text, char delimiter) {
    return guide::split(text, delimiter);
}

std::string WorldMapFile::readContent(const qv::IniSimpleToolA& ini) {
    return value(ini, kContentSection, kContentKey);
}

WorldMapFile WorldMapFile::read(const qv::IniSimpleToolA& ini) {
    WorldMapFile file;
    file.content = readContent(ini);
    const int regions = qv::toInt(value(ini, kCountSection, kCountKey));
    qv::IniSimpleToolA::TNamesDepend sections;
    ini.GetAllSections(sections);
    // The names point into the ini's own storage, so the ini must stay unchanged while these loops
    // run.
    for (const auto& [r, section] : numbered(sections, regions)) {
        (void)r;
        const std::vector<std::string> region = split(value(ini, section, kRegionKey), ',');
        const int maps = qv::toInt(field(region, 0));
        // Field 0 of key "0" is the map count: a region starting "3,..." reads keys "1" to "3" at
        // most. Key "0" is never taken for a map, as numbering starts at 1.
        if (maps < 1) continue;
        qv::IniSimpleToolA::TNamesDepend keys;
        ini.GetAllKeys(section, keys);
        for (const auto& [k, key] : numbered(keys, maps)) {
            (void)k;
            const std::vector<std::string> map = split(value(ini, section, key), ',');
            auto entry = std::make_unique<WorldMapEntry>();
            entry->regionUnused = field(region, 1);
            entry->regionId = qv::toInt(field(region, 2));
            entry->regionPicture = field(region, 3);
            entry->fullMapMarkerCanvas = field(region, 4);
            entry->regionLayout = field(region, 5);
            entry->mapUnused = field(map, 0);
            entry->mapId = qv::toInt(field(map, 1));
            entry->mapPicture = field(map, 2);
            entry->cellMarkerCanvas = field(map, 3);
            file.entries.push_back(std::move(entry));
        }
    }
    file.returnTripUnaccessable = split(value(ini, kNoReturnSection, kNoReturnKey), ',');
    return file;
}

}  // namespace quorvel
