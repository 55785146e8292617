// One resource pack of the version file: the ".mpq" pack and the ".mpq.zip"
// archive it is downloaded as.
#pragma once

#include <cstdint>
#include <string>

namespace quorvel {

struct PackRecord {
    uint64_t zipSize = 0;
    uint64_t mpqSize = 0;
    std::string zipName;
    std::string mpqName;
    // SHA-256 of the archive as 64 lower-case hex digits when the version
    // file gives one; empty otherwise. The registry does not keep it.
    std::string zipDigest;
    std::string reserved;
    std::string part;
    bool mounted = false;
};

}  // namespace quorvel
