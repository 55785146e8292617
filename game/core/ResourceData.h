// The process-wide registry of resource parts ("all", "030", ...): which
// pack records make up each part and whether all of them are mounted.
// Written by the downloaders' mount passes, read on the main thread.
//
//   if (!quorvel::ResourceData::getInstance()->isPartLoaded("050")) { /* offer download */ }
#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace quorvel {

struct PackRecord;
class PartResourceData;

class ResourceData {
public:
    static ResourceData* getInstance();

    ResourceData() = default;
    virtual ~ResourceData();
    ResourceData(const ResourceData&) = delete;
    ResourceData& operator=(const ResourceData&) = delete;

    bool isPartLoaded(const std::string& part);
    // Registers one record with its mount result; the part's loaded flag
    // takes that result until `updateLoadedFlags` runs.
    void addRecord(PackRecord record, int mounted);
    // Loaded = every record mounted (a part without records counts as loaded).
    void updateLoadedFlags();
    // Mounts each record's pack under root (main thread), registers it with
    // the mount's result, then updates the parts' loaded flags.
    void mountAndRegister(const std::vector<PackRecord>& records, const std::string& root);
    // The named part's records (still owned by the part); empty when unknown.
    std::vector<PackRecord*> getPartRecords(const std::string& part);
    // Sum of the parts' archive sizes; a name listed twice counts twice.
    uint64_t getTotalSize(const std::vector<std::string>& parts);

    // Drops every part (tests start from a fresh registry).
    void clear();

    std::atomic<bool> fullResources{true};

private:
    std::map<std::string, PartResourceData*> parts;
};

}  // namespace quorvel
