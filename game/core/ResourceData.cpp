/*
 * Keeps a map from part name to a heap-allocated part and fills it from mount results.
 * mountAndRegister mounts the packs one by one and passes each result to addRecord, then has
 * updateLoadedFlags work out each part's flag from all its records. The queries look parts up
 * without creating them, so asking for an unknown name leaves the map unchanged.
 */
#include "game/core/ResourceData.h"

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/io/FileSystemReader.h"
#include "game/core/PackRecord.h"
#include "game/core/PartResourceData.h"

namespace quorvel {

ResourceData* ResourceData::getInstance() {
    static ResourceData* s_instance = new ResourceData();
    return s_instance;
}

ResourceData::~ResourceData() { clear(); }

void ResourceData::clear() {
    // The map holds raw pointers, so the parts are deleted before their entries are dropped.
    for (auto& entry : parts) delete entry.second;
    parts.clear();
}

bool ResourceData::isPartLoaded(const std::string& part) {
    auto found = parts.find(part);
    return found != parts.end() && found->second->loaded;
}

void ResourceData::addRecord(PackRecord record, int mounted) {
    // A reference into the map: a new name gets a null entry, and the assignment below stores the
    // new part in it.
    PartResourceData*& data = parts[record.part];
    if (data == nullptr) data = new PartResourceData();
    record.mounted = mounted != 0;
    // Mount results 1, 0, 1 for one part leave this true after the third call, hence the later
    // pass over all records.
    data->loaded = mounted != 0;
    data->name = record.part;
    data->addOrUpdateRecord(record);
}

void ResourceData::updateLoadedFlags() {
    for (auto& entry : parts) {
        bool loaded = true;
        for (const PackRecord* r : entry.second->records) loaded = loaded && r->mounted;
        entry.second->loaded = loaded;
    }
}

std::vector<PackRecord*> ResourceData::getPartRecords(const std::string& part) {
    auto found = parts.find(part);
    if (found == parts.end()) return {};
    return found->second->records;
}

uint64_t ResourceData::getTotalSize(const std::vector<std::string>& names) {
    uint64_t total = 0;
    for (const std::string& name : names) {
        auto found = parts.find(name);
        if (found == parts.end()) continue;
        for (const PackRecord* r : found->second->records) total += r->zipSize;
    }
    return total;
}

void ResourceData::mountAndRegister(const std::vector<PackRecord>& records, const std::string& root) {
    sg2d::SGLogDebug("ResourceData: begin loading FileSystem");
    for (const PackRecord& r : records) {
        // Plain joining: no separator is added between root and the pack name.
        const std::string path = root + r.mpqName;
        sg2d::SGLogDebug("ResourceData: Loading FileSystem %s", path.c_str());
        addRecord(r, qv::mountPack(path.c_str()));
    }
    updateLoadedFlags();
    sg2d::SGLogDebug("ResourceData: End loading FileSystem");
}

}  // namespace quorvel
