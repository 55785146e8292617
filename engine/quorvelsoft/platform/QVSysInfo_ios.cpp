/*
 * Reads memory and disk figures from the system afresh on each call and keeps no state between
 * calls. Counts of pages, blocks or kilobytes are turned into bytes by saturatingMultiply, so a
 * huge product stays at the maximum instead of wrapping to a small number. getMem uses selfMemory
 * to show how its own allocations raise the resident size.
 */
#include "engine/quorvelsoft/platform/QVSysInfo_ios.h"

#include <sys/statvfs.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <limits>
#include <new>
#include <sstream>
#include <thread>
#include <vector>

#include "engine/platform/SGCommon.h"
#include "engine/platform/SGFileUtilsIOS.h"

namespace {
long pageSize() {
    long p = sysconf(_SC_PAGESIZE);
    // sysconf gives -1 on failure, which must not reach the unsigned products.
    return p > 0 ? p : 4096;
}

// The kB value of one /proc/meminfo line; false when absent.
bool meminfoKB(const std::string& text, const char* key, uint64_t& out) {
    std::istringstream in(text);
    std::string line;
    size_t keyLen = std::strlen(key);
    while (std::getline(in, line)) {
        // The colon must follow the key directly, so Inactive does not match the Inactive(anon)
        // line.
        if (line.compare(0, keyLen, key) == 0 && line.size() > keyLen && line[keyLen] == ':') {
            unsigned long long v = 0;
            if (std::sscanf(line.c_str() + keyLen + 1, "%llu", &v) != 1) return false;
            out = v;
            return true;
        }
    }
    return false;
}
}  // namespace

uint64_t QVSysInfo_ios::saturatingMultiply(uint64_t a, uint64_t b) {
    // Dividing tests for overflow without causing it, and a is checked first to avoid dividing by
    // zero. For 2^40 and 2^30 the limit is 2^24 - 1, so the result saturates.
    if (a != 0 && b > std::numeric_limits<uint64_t>::max() / a) return std::numeric_limits<uint64_t>::max();
    return a * b;
}

double QVSysInfo_ios::availableMemory() {
    std::ifstream f("/proc/meminfo");
    if (!f) return kMemoryQueryFailed;
    std::stringstream ss;
    ss << f.rdbuf();
    uint64_t freeKB = 0, inactiveKB = 0;
    if (!meminfoKB(ss.str(), "MemFree", freeKB) || !meminfoKB(ss.str(), "Inactive", inactiveKB))
        return kMemoryQueryFailed;
    return static_cast<double>(saturatingMultiply(freeKB + inactiveKB, 1024));
}

double QVSysInfo_ios::selfMemory() {
    FILE* f = std::fopen("/proc/self/statm", "r");
    if (f == nullptr) return kMemoryQueryFailed;
    unsigned long long size = 0, resident = 0;
    // The first two fields are total and resident size, in pages: 512 resident pages of 4096 bytes
    // are 2097152 bytes.
    int n = std::fscanf(f, "%llu %llu", &size, &resident);
    std::fclose(f);
    if (n != 2) return kMemoryQueryFailed;
    return static_cast<double>(saturatingMultiply(resident, static_cast<uint64_t>(pageSize())));
}

double QVSysInfo_ios::physicMemory() {
    long pages = sysconf(_SC_PHYS_PAGES);
    if (pages <= 0) return 0.0;
    return static_cast<double>(saturatingMultiply(static_cast<uint64_t>(pages), static_cast<uint64_t>(pageSize())));
}

double QVSysInfo_ios::freeDiskSpaceInBytesAt(const std::string& path) {
    std::string p = path.empty() ? std::string("/") : path;
    struct statvfs st;
    // Each failure moves one directory up, so the loop ends: /data/save/ is followed by /data,
    // then /. A relative path with no slash left gives up.
    for (;;) {
        if (::statvfs(p.c_str(), &st) == 0)
            return static_cast<double>(saturatingMultiply(st.f_bfree, st.f_frsize));
        // Not there yet (a fresh save root): ask its parent's file system.
        while (p.size() > 1 && p.back() == '/') p.pop_back();
        size_t slash = p.find_last_of('/');
        if (slash == std::string::npos || p == "/") return kDiskQueryFailed;
        p = slash == 0 ? std::string("/") : p.substr(0, slash);
    }
}

double QVSysInfo_ios::freeDiskSpaceInBytes() {
    return freeDiskSpaceInBytesAt(sg2d::SGFileUtilsIOS::getSaveRoot());
}

int QVSysInfo_ios::getMem(uint64_t maxBytes, double sleepSeconds) {
    const size_t block = 10485760;
    std::vector<char*> blocks;
    int totalMiB = 0;
    // Counts the next block before allocating it, so the total never passes maxBytes: 25 MiB
    // allows two blocks.
    while (saturatingMultiply(blocks.size() + 1, block) <= maxBytes) {
        // With nothrow, running out gives null and ends the loop, so the blocks already held are
        // still freed.
        char* p = new (std::nothrow) char[block];
        if (p == nullptr) break;
        // Writing to the pages makes the kernel back them with memory, so they count in the
        // resident size.
        std::memset(p, 1, block);
        blocks.push_back(p);
        totalMiB += 10;
        std::printf("NO. 最大分配内存容量(字节): %d %d(M) \n",
                    static_cast<int>(static_cast<uint64_t>(selfMemory()) >> 20), totalMiB);
        if (sleepSeconds > 0)
            std::this_thread::sleep_for(std::chrono::duration<double>(sleepSeconds));
    }
    std::printf("NO. 最大分配内存容量(字节): %d %d(M) \n",
                static_cast<int>(static_cast<uint64_t>(selfMemory()) >> 20), totalMiB);
    for (char* p : blocks) delete[] p;
    return totalMiB;
}
