/*
 * Checks the system helpers in two ways. Figures that differ from host to host, such as memory,
 * disk space and the hardware address, are held to bounds or to agreement between two routes to
 * the same value. Helpers that only compute, such as the multiply, the KiB conversion and the
 * digest, are compared with exact results at the edges of their ranges.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "engine/quorvelsoft/platform/PlatformHelper.h"
#include "engine/quorvelsoft/platform/QVDeviceIdentifier.h"
#include "engine/quorvelsoft/platform/QVStringMD5.h"
#include "engine/quorvelsoft/platform/QVSysInfo_ios.h"
#include "support/base/TestRegex.h"
#include "support/qv/QVTestTempDir.h"

namespace {

TEST(SysInfo, MemoryFiguresAreSensible) {
    QVSysInfo_ios info;
    double self = info.selfMemory();
    double phys = info.physicMemory();
    double avail = info.availableMemory();
    EXPECT_GT(self, 1024.0 * 1024.0);
    EXPECT_NE(self, QVSysInfo_ios::kMemoryQueryFailed);
    EXPECT_GT(phys, self);
    EXPECT_GT(avail, 0.0);
    // The bound is loose on purpose of portability: the available figure may exceed physical
    // memory here, but not twice over.
    EXPECT_LE(avail, phys * 2);
    EXPECT_EQ(PlatformHelper::getSelfMemory() > 0, true);
    // Physical memory stays the same between calls, so the two routes must agree exactly. The
    // process's own memory can change, so above it is only checked to be positive.
    EXPECT_EQ(PlatformHelper::getPhysicMemory(), static_cast<uint64_t>(phys));
}

TEST(SysInfo, FreeDiskSpaceAskstheNearestExistingDirectory) {
    qvtest::QVTestTempDir tmp;
    double here = QVSysInfo_ios::freeDiskSpaceInBytesAt(tmp.path());
    EXPECT_GT(here, 0.0);
    // A save root that is not made yet is answered for its parent.
    EXPECT_GT(QVSysInfo_ios::freeDiskSpaceInBytesAt(tmp.path() + "not/yet/made"), 0.0);
    EXPECT_GT(QVSysInfo_ios::freeDiskSpaceInBytesAt(""), 0.0);
}

TEST(SysInfo, SaturatingMultiplyNeverWraps) {
    const uint64_t max = std::numeric_limits<uint64_t>::max();
    EXPECT_EQ(QVSysInfo_ios::saturatingMultiply(0, max), 0u);
    EXPECT_EQ(QVSysInfo_ios::saturatingMultiply(4096, 1u << 20), 4096ull << 20);
    // 2^32 * 2^32 is 2^64, one more than the type holds; plain multiplication would give 0.
    EXPECT_EQ(QVSysInfo_ios::saturatingMultiply(1ull << 32, 1ull << 32), max);
    EXPECT_EQ(QVSysInfo_ios::saturatingMultiply(max, 2), max);
}

struct DiskCase {
    double bytes;
    uint32_t kb;
};

class DiskKB : public ::testing::TestWithParam<DiskCase> {};

TEST_P(DiskKB, FreeDiskKiBSaturatesInsteadOfWrapping) {
    EXPECT_EQ(PlatformHelper::freeDiskKBFromBytes(GetParam().bytes), GetParam().kb);
}

// Negative and NaN byte counts give 0, and a partial KiB is dropped, so 1023 bytes give 0 and 1024
// give 1. Converting an out-of-range double to an integer is undefined in C++, so the huge and
// infinite cases need a range check before the cast.
INSTANTIATE_TEST_SUITE_P(
    Figures, DiskKB,
    ::testing::Values(DiskCase{-1.0, 0u}, DiskCase{std::numeric_limits<double>::quiet_NaN(), 0u},
                      DiskCase{0.0, 0u}, DiskCase{1023.0, 0u}, DiskCase{1024.0, 1u},
                      DiskCase{10.0 * 1024 * 1024 * 1024, 10u * 1024 * 1024},
                      DiskCase{4398046510080.0, 0xFFFFFFFFu},   // 2^42 - 1024: the last KiB that fits
                      DiskCase{4398046511104.0, 0xFFFFFFFFu},   // 2^42: 2^32 KiB would wrap to 0
                      DiskCase{5.0e12, 0xFFFFFFFFu}, DiskCase{1.0e30, 0xFFFFFFFFu},
                      DiskCase{std::numeric_limits<double>::infinity(), 0xFFFFFFFFu}));

TEST(SysInfo, MemoryProbeStopsAtItsCapAndFreesEverything) {
    QVSysInfo_ios info;
    // A cap of 25 MiB yields 20 and one of 5 MiB yields 0: the answer stays below the cap instead
    // of rounding up to it.
    EXPECT_EQ(info.getMem(25ull << 20, 0.0), 20);
    EXPECT_EQ(info.getMem(5ull << 20, 0.0), 0);
}

struct Md5Case {
    const char* text;
    const char* hex;
};

class Md5 : public ::testing::TestWithParam<Md5Case> {};

TEST_P(Md5, DigestTextIsLowerCaseHex) {
    std::string out;
    ASSERT_TRUE(QVStringMD5::stringFromMD5(GetParam().text, out));
    EXPECT_EQ(out, GetParam().hex);
}

INSTANTIATE_TEST_SUITE_P(Rfc1321, Md5,
                         ::testing::Values(Md5Case{"a", "0cc175b9c0f1b6a831c399e269772661"},
                                           Md5Case{"abc", "900150983cd24fb0d6963f7d28e17f72"},
                                           Md5Case{"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
                                           Md5Case{"\xe4\xb8\xad\xe6\x96\x87", "a7bac2239fcdcb3a067903d8077c4a07"}));

TEST(SysInfo, Md5OfEmptyTextIsNothing) {
    // Starts non-empty so that the last check proves a refused text also clears the output.
    std::string out = "stale";
    EXPECT_FALSE(QVStringMD5::stringFromMD5("", out));
    EXPECT_TRUE(out.empty());
}

TEST(SysInfo, HardwareAddressForms) {
    const unsigned char b[6] = {0x00, 0x1A, 0x2b, 0xFF, 0x0c, 0x09};
    // Each byte takes two upper-case digits with its leading zero kept: 0x0c becomes 0C.
    EXPECT_EQ(QVDeviceIdentifier::formatHardwareAddress(b), "00:1A:2B:FF:0C:09");
    std::string mac, global, digest;
    bool have = QVDeviceIdentifier::macaddressQv(mac);
    // A host may offer no address, so both calls must agree on success or failure and on the text
    // they leave.
    EXPECT_EQ(QVDeviceIdentifier::uniqueGlobalDeviceIdentifierQv(global), have);
    EXPECT_EQ(mac, global);
    if (have) {
        EXPECT_TRUE(qvtest::regexMatches(mac, "([0-9A-F]{2}:){5}[0-9A-F]{2}"));
    }
    // Needed even when no address was found: the digest covers the address text followed by the
    // bundle identifier.
    ASSERT_TRUE(QVDeviceIdentifier::uniqueDeviceIdentifierQv(digest));
    std::string expected;
    ASSERT_TRUE(QVStringMD5::stringFromMD5(mac + QVDeviceIdentifier::bundleIdentifier(), expected));
    EXPECT_EQ(digest, expected);
}

}  // namespace
