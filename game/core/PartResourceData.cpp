/*
 * Owns the pack records of one part, matching them by archive name so that a repeated record
 * updates its entry instead of adding another.
 */
#include "game/core/PartResourceData.h"

#include "game/core/PackRecord.h"

namespace quorvel {

PartResourceData::~PartResourceData() {
    for (PackRecord* r : records) delete r;
}

void PartResourceData::addOrUpdateRecord(const PackRecord& record) {
    for (PackRecord* r : records) {
        if (r->zipName == record.zipName) {
            r->mounted = record.mounted;
            return;
        }
    }
    // Copied field by field, so the caller keeps its own record; the destructor deletes this one.
    PackRecord* copy = new PackRecord();
    copy->zipSize = record.zipSize;
    copy->mpqSize = record.mpqSize;
    copy->zipName = record.zipName;
    copy->mpqName = record.mpqName;
    copy->part = record.part;
    copy->mounted = record.mounted;
    records.push_back(copy);
}

}  // namespace quorvel
