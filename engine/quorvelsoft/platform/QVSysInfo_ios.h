// Memory and disk figures for the platform bridge, in bytes, as doubles.
//
// On Linux: the system's free and inactive memory from /proc/meminfo, this
// process's resident size from /proc/self/statm, the physical memory from
// sysconf, and the free space (all free blocks, not only those open to
// unprivileged users) of the file system that holds the save root.
//
//   QVSysInfo_ios info;
//   double resident = info.selfMemory();
//
// Queries that fail give 2147483647.0 (memory) or -1.0 (disk).
#pragma once

#include <cstdint>
#include <string>

class QVSysInfo_ios {
public:
    static constexpr double kMemoryQueryFailed = 2147483647.0;
    static constexpr double kDiskQueryFailed = -1.0;

    double availableMemory();
    double selfMemory();
    double physicMemory();
    double freeDiskSpaceInBytes();
    // A development probe: allocates and fills 10 MiB blocks until an
    // allocation fails or maxBytes is reached, printing the resident size
    // after each block and sleeping between blocks; then frees them all.
    // Returns the MiB that were held at the end. Nothing in the game calls it.
    int getMem(uint64_t maxBytes = 512ull << 20, double sleepSeconds = 2.0);

    // The free bytes of the file system holding path (or its nearest existing
    // parent); -1.0 when that cannot be queried.
    static double freeDiskSpaceInBytesAt(const std::string& path);
    // a * b, or UINT64_MAX where the product would not fit.
    static uint64_t saturatingMultiply(uint64_t a, uint64_t b);
};
