// A "QVFS" pack: mounted into a fresh index, every entry listed and read.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/quorvelsoft/io/FileEntry.h"
#include "engine/quorvelsoft/io/FileSystemReader.h"
#include "tests/fuzz/support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::Iteration it;
    const std::string path = fuzzsupport::writeSave("in.pak", data, size);
    qv::FileSystemReader reader;
    if (reader.mount(path.c_str()) != 1) return 0;
    std::vector<const qv::FileEntry*> entries;
    reader.getAllEntries(entries);
    for (const qv::FileEntry* e : entries) std::free(reader.readEntry(e));
    return 0;
}
