/*
 * Serialises the added entries into one in-memory pack: a header, the entry table, the joined data
 * and an end mark. build() grows the table and the data side by side, so each row can store where
 * its data starts, and it notes section positions so a test can find the bytes to damage.
 */
#include "support/qv/TestPackWriter.h"

#include "engine/quorvelsoft/io/FileSystemReader.h"
#include "support/qv/QVTestTempDir.h"

namespace qvtest {

namespace {

// Least significant byte first: put(out, 0x0102, 4) appends 02 01 00 00.
void put(std::string& out, uint64_t v, int width) {
    for (int i = 0; i < width; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

void putString(std::string& out, const std::string& s) {
    put(out, s.size(), 2);
    out += s;
}

}  // namespace

// The reference stays valid only until the next add(), which may reallocate entries.
TestPackEntry& TestPackWriter::add(const std::string& name, const std::string& data, int64_t version) {
    TestPackEntry e;
    e.name = name;
    e.data = data;
    e.version = version;
    entries.push_back(e);
    return entries.back();
}

std::string TestPackWriter::build() {
    std::string table, data;
    for (const TestPackEntry& e : entries) {
        uint64_t hash = qv::FileSystemReader::murmurHash64B(e.name.data(), static_cast<int>(e.name.size()),
                                                          0xEE6B27EBull);
        if (e.wrongHash) hash ^= 0x1234567890ABCDEFull;
        put(table, hash, 8);
        put(table, 7, 4);
        putString(table, e.name);
        put(table, 9, 4);
        putString(table, "dropped");
        // Offsets count from the start of the data section, not of the pack: after a first entry
        // of 3 bytes, the second row stores 3.
        put(table, static_cast<uint32_t>(e.overrideOffset ? e.offset : static_cast<int32_t>(data.size())), 4);
        put(table, static_cast<uint32_t>(e.overrideSize ? e.size : static_cast<int32_t>(e.data.size())), 4);
        put(table, static_cast<uint64_t>(e.version), 8);
        putString(table, "");
        data += e.data;
    }
    std::string out = "QVFS";
    put(out, 0, 4);
    size_t endPos = out.size();
    put(out, 0, 8);  // patched below
    out += "QVET";
    countPos = out.size();
    put(out, static_cast<uint32_t>(storedCount_ >= 0 ? storedCount_ : static_cast<int32_t>(entries.size())), 4);
    tablePos = out.size();
    out += table;
    out += "QVTK";
    dataStart = out.size();
    out += data;
    out += "QVED";
    endOffset = out.size();
    // The end offset is known only now, and it counts the closing mark as well.
    for (int i = 0; i < 8; ++i) out[endPos + i] = static_cast<char>((endOffset >> (8 * i)) & 0xFF);
    return out;
}

bool TestPackWriter::writeTo(const std::string& path) { return QVTestTempDir::writeFile(path, build()); }

}  // namespace qvtest
