// One resource part: its pack records and whether all of them are mounted.
#pragma once

#include <string>
#include <vector>

namespace quorvel {

struct PackRecord;

class PartResourceData {
public:
    PartResourceData() = default;
    virtual ~PartResourceData();
    PartResourceData(const PartResourceData&) = delete;
    PartResourceData& operator=(const PartResourceData&) = delete;

    // A record with a known `zipName` only takes the new `mounted`; any other
    // is copied (without its digest) and appended.
    void addOrUpdateRecord(const PackRecord& record);

    std::string name;
    bool loaded = false;
    std::vector<PackRecord*> records;  // owned
};

}  // namespace quorvel
