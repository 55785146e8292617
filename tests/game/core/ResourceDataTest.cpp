/*
 * Checks how pack records are gathered by part, how sizes are summed and when a part counts as
 * loaded. Records enter through addRecord with a mounted flag, and a zip name already known in its
 * part updates that flag alone. The loaded state is a stored result, so updateLoadedFlags must run
 * before isPartLoaded is asked.
 */
#include <gtest/gtest.h>

#include "game/core/PackRecord.h"
#include "game/core/ResourceData.h"

using quorvel::PackRecord;
using quorvel::ResourceData;

namespace {

PackRecord rec(const std::string& part, const std::string& zip, uint64_t size) {
    PackRecord r;
    r.part = part;
    r.zipName = zip;
    r.mpqName = zip + ".mpq";
    r.zipSize = size;
    r.mpqSize = size * 2;
    r.zipDigest = "d";
    return r;
}

}  // namespace

TEST(ResourceData, UnknownPartsAndTotals) {
    ResourceData data;
    EXPECT_FALSE(data.isPartLoaded("030"));
    EXPECT_TRUE(data.getPartRecords("030").empty());
    EXPECT_EQ(data.getTotalSize({}), 0u);
    data.addRecord(rec("030", "a", 100), 1);
    data.addRecord(rec("030", "b", 20), 1);
    // One naming of "030" gives 100 + 20 = 120, and naming it twice counts it twice. Unknown parts
    // add 0, and zipSize is summed, not mpqSize.
    EXPECT_EQ(data.getTotalSize({"030", "030", "nope"}), 240u);
    EXPECT_TRUE(data.fullResources);
}

TEST(ResourceData, KnownZipNameChangesOnlyMounted) {
    ResourceData data;
    data.addRecord(rec("all", "a", 100), 0);
    PackRecord other = rec("all", "a", 999);
    other.mpqName = "different";
    data.addRecord(other, 1);
    auto records = data.getPartRecords("all");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]->zipSize, 100u);
    EXPECT_EQ(records[0]->mpqName, "a.mpq");
    EXPECT_TRUE(records[0]->mounted);
    EXPECT_EQ(records[0]->zipDigest, "");
}

TEST(ResourceData, LoadedNeedsEveryRecordMounted) {
    ResourceData data;
    data.addRecord(rec("050", "a", 1), 1);
    data.addRecord(rec("050", "b", 1), 0);
    data.addRecord(rec("050", "c", 1), 1);
    EXPECT_TRUE(data.isPartLoaded("050"));  // lags until recomputed
    data.updateLoadedFlags();
    EXPECT_FALSE(data.isPartLoaded("050"));
    // Adding "b" again mounts the existing record.
    data.addRecord(rec("050", "b", 1), 1);
    data.updateLoadedFlags();
    EXPECT_TRUE(data.isPartLoaded("050"));
}
