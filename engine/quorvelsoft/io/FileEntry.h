// One entry of a mounted pack: its name, where its bytes lie in the pack's
// data area, its version, and the pack stream that holds it (not owned).
#pragma once

#include <cstdint>
#include <string>

namespace qv {

class FileSystemStream;

struct FileEntry {
    uint64_t hash = 0;
    int32_t field1 = 0;  // kept from the record, not used
    std::string name;
    int32_t field2 = 0;  // kept from the record, not used
    int32_t offset = 0;
    int32_t size = 0;
    int64_t version = 0;
    FileSystemStream* stream = nullptr;
};

}  // namespace qv
