/*
 * Checks that the last login survives a save and a read: the account, the area and the numbers go
 * into a fixed record of 184 bytes, the password into the credential store. A read fills a
 * LoginInfo and also the global last-login values, so the fixture clears those before and after
 * each test. Some tests go through save and read, while others build or inspect the raw bytes,
 * which pins the layout apart from the code that decodes it. The last test interrupts saves and
 * expects the earlier record to be untouched.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/quorvelsoft/io/FileControl.h"
#include "engine/quorvelsoft/platform/QVCredentialStore.h"
#include "game/core/LastLoginFile.h"
#include "game/core/ServerList.h"
#include "game/net/LoginInfo.h"
#include "support/qv/DiskFaults.h"
#include "support/qv/QVTestRoots.h"
#include "support/qv/QVTestTempDir.h"

using quorvel::LastLoginFile;
using quorvel::LoginInfo;

namespace {

class LastLoginFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The store is kept in memory during a test, so no password reaches the platform's own
        // store.
        qv::QVCredentialStore::setInMemory(true);
        reset();
    }
    void TearDown() override {
        qv::QVCredentialStore::setInMemory(false);
        reset();
    }
    static void reset() {
        quorvel::lastLoginAccount.clear();
        quorvel::lastLoginPassword.clear();
        quorvel::lastLoginServerId = 0;
        quorvel::lastLoginServer = quorvel::LastLoginServer();
    }
    // Reads the file without LastLoginFile, so a mistake made alike in writing and reading cannot
    // hide.
    std::string fileBytes() {
        std::string bytes;
        qvtest::QVTestTempDir::readFile(roots.save(LastLoginFile::kFileName), bytes);
        return bytes;
    }
    // The numbers are all different, so a field written to or read from a neighbour's place
    // changes an expected value.
    static LoginInfo sample() {
        LoginInfo info;
        info.account = "hero";
        info.password = "s3cret";
        info.areaName = "North";
        info.serverNumber = 101;
        info.serverId = 3;
        info.roleId = 77;
        info.areaId = 7;
        info.roleIndex = 2;
        info.serverPicture = 5;
        info.enteredGame = 1;
        return info;
    }

    qvtest::QVTestRoots roots;
};

TEST_F(LastLoginFileTest, SaveAndReadKeepTheLogin) {
    // Kind 0 is set first so that the check after the save can tell a restored root kind from one
    // that save left behind.
    qv::FileControl::setRootKind(0);
    ASSERT_TRUE(LastLoginFile::save(sample()));
    EXPECT_EQ(qv::FileControl::getRootKind(), 0) << "the root kind is put back";
    qv::FileControl::setRootKind(1);
    std::string bytes = fileBytes();
    ASSERT_EQ(bytes.size(), LastLoginFile::kRecordSize);
    // The password's field, bytes 64 to 93, keeps its place in the record but holds only zeros.
    EXPECT_EQ(bytes.substr(64, 30), std::string(30, '\0')) << "no password in the file";
    EXPECT_EQ(bytes.find("s3cret"), std::string::npos);

    LoginInfo back;
    ASSERT_TRUE(LastLoginFile::read(back));
    EXPECT_EQ(back.account, "hero");
    EXPECT_EQ(back.password, "s3cret");
    EXPECT_EQ(back.areaName, "North");
    EXPECT_EQ(back.serverNumber, 101u);
    EXPECT_EQ(back.serverId, 3u);
    EXPECT_EQ(back.roleId, 77u);
    EXPECT_EQ(back.areaId, 7u);
    EXPECT_EQ(back.roleIndex, 2);
    // The picture number changes fields on its way: save takes it from serverPicture, read puts it
    // into platformServerCode and leaves serverPicture at 0.
    EXPECT_EQ(back.platformServerCode, 5) << "the picture comes back as the remembered server's";
    EXPECT_EQ(back.serverPicture, 0u);
    EXPECT_EQ(back.enteredGame, 1);
    EXPECT_EQ(quorvel::lastLoginAccount, "hero");
    EXPECT_EQ(quorvel::lastLoginPassword, "s3cret");
    EXPECT_EQ(quorvel::lastLoginServerId, 3);
    EXPECT_EQ(quorvel::lastLoginServer.serverNumber, 101);
    EXPECT_EQ(quorvel::lastLoginServer.serverId, 3);
    EXPECT_EQ(quorvel::lastLoginServer.picture, 5);
    EXPECT_EQ(quorvel::lastLoginServer.areaId, 7);
}

TEST_F(LastLoginFileTest, RecordLayoutIsByteExact) {
    uint8_t record[LastLoginFile::kRecordSize];
    LastLoginFile::encode(sample(), record);
    // The fields stand at fixed places: account at 0 (64 bytes), password at 64 (30), area at 94
    // (62), then the numbers from 156. The role index is one byte at 172 and the next number
    // starts at 176, so the bytes between must be zero, as must the three after 180.
    std::string expected(184, '\0');
    expected.replace(0, 4, "hero");
    expected.replace(94, 5, "North");
    // Numbers are stored lowest byte first: 101 is 0x65 followed by three zeros. The length 4 is
    // given because a plain literal would end at its first zero byte.
    expected.replace(156, 4, std::string("\x65\0\0\0", 4));
    expected.replace(160, 4, std::string("\x03\0\0\0", 4));
    expected.replace(164, 4, std::string("\x4d\0\0\0", 4));
    expected.replace(168, 4, std::string("\x07\0\0\0", 4));
    expected[172] = 2;
    expected.replace(176, 4, std::string("\x05\0\0\0", 4));
    expected[180] = 1;
    EXPECT_EQ(std::string(reinterpret_cast<char*>(record), sizeof record), expected);
}

TEST_F(LastLoginFileTest, EmptyFileZeroesTheNumbersAndMissingFileChangesNothing) {
    LoginInfo info = sample();
    // Without a file, read returns false and leaves the caller's values alone, even the -1 that
    // marks no platform server code.
    EXPECT_FALSE(LastLoginFile::read(info));
    EXPECT_EQ(info.account, "hero");
    EXPECT_EQ(info.platformServerCode, -1);

    qv::QVCredentialStore::store(LastLoginFile::kPasswordKey, "kept");
    ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(roots.save(LastLoginFile::kFileName), ""));
    // An empty file still counts as read: missing bytes act as zeros, so the texts become empty
    // and the server code goes from -1 to 0. The password comes from the store and therefore
    // survives.
    ASSERT_TRUE(LastLoginFile::read(info));
    EXPECT_TRUE(info.account.empty());
    EXPECT_TRUE(info.areaName.empty());
    EXPECT_EQ(info.password, "kept");
    EXPECT_EQ(info.serverNumber, 0u);
    EXPECT_EQ(info.serverId, 0u);
    EXPECT_EQ(info.roleIndex, 0);
    EXPECT_EQ(info.platformServerCode, 0);
    EXPECT_EQ(info.enteredGame, 0);
}

TEST_F(LastLoginFileTest, LongStringsKeepTheirZeroByte) {
    LoginInfo info = sample();
    // 63 characters are the most that fit into the 64-byte field beside the closing zero, so
    // nothing is cut yet.
    info.account = std::string(63, 'a');
    ASSERT_TRUE(LastLoginFile::save(info));
    LoginInfo back;
    ASSERT_TRUE(LastLoginFile::read(back));
    EXPECT_EQ(back.account, std::string(63, 'a'));

    info.account = std::string(80, 'b');
    // The text is 64 bytes long and the field keeps at most 61 before its zero. Byte 61 is the
    // first half of a two-byte character, so the cut moves back to 60.
    info.areaName = std::string(60, 'c') + "\xc3\xa9\xc3\xa9";  // a cut falls inside a character
    ASSERT_TRUE(LastLoginFile::save(info));
    std::string bytes = fileBytes();
    ASSERT_EQ(bytes.size(), 184u);
    EXPECT_EQ(bytes[63], '\0');
    EXPECT_EQ(bytes[155], '\0');
    ASSERT_TRUE(LastLoginFile::read(back));
    EXPECT_EQ(back.account, std::string(63, 'b'));
    EXPECT_EQ(back.areaName, std::string(60, 'c')) << "a cut never splits a character";
    EXPECT_EQ(back.password, "s3cret");
}

TEST_F(LastLoginFileTest, OlderFilePasswordIsTakenThenMovedToTheStore) {
    uint8_t record[LastLoginFile::kRecordSize];
    LastLoginFile::encode(sample(), record);
    // Puts a password straight into the record, as encode itself leaves that field empty. Nothing
    // has been stored under the key yet, so read must take it from the file.
    std::memcpy(record + 64, "oldpass", 7);
    // A field without a zero byte is read no further than its end.
    std::memset(record + 94, 'z', 62);
    ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(roots.save(LastLoginFile::kFileName),
                                                 std::string(reinterpret_cast<char*>(record), sizeof record)));
    LoginInfo info;
    ASSERT_TRUE(LastLoginFile::read(info));
    EXPECT_EQ(info.password, "oldpass");
    EXPECT_EQ(info.areaName, std::string(62, 'z'));
    // Saving what was read completes the move: the file's field is zeroed and the store holds the
    // password, which the second read then finds.
    ASSERT_TRUE(LastLoginFile::save(info));
    EXPECT_EQ(fileBytes().substr(64, 30), std::string(30, '\0'));
    std::string stored;
    ASSERT_TRUE(qv::QVCredentialStore::load(LastLoginFile::kPasswordKey, stored));
    EXPECT_EQ(stored, "oldpass");
    LoginInfo again;
    ASSERT_TRUE(LastLoginFile::read(again));
    EXPECT_EQ(again.password, "oldpass");
}

}  // namespace

// A save must replace the old record as a whole. Were the file overwritten in place, a stop in the
// middle would leave a mix of both accounts.
TEST_F(LastLoginFileTest, AKillAtAnyByteOrAFullDiskKeepsTheLastLogin) {
    qv::FileControl::setRootKind(1);
    ASSERT_TRUE(LastLoginFile::save(sample()));
    const std::string last = fileBytes();
    LoginInfo next = sample();
    next.account = "someone-else";
    // Steps of 7 give cut points from 0 to 182 within the 184 bytes, so the save is stopped in
    // each part of the record.
    for (rlim_t at = 0; at < rlim_t(LastLoginFile::kRecordSize); at += 7) {
        EXPECT_TRUE(qvtest::killedAfter(at, [&] { (void)LastLoginFile::save(next); })) << at;
        EXPECT_EQ(fileBytes(), last) << "killed at byte " << at;
    }
    {
        // The inner block ends the full-disk state before the file is looked at again.
        qvtest::DiskFullAfter full(0);
        EXPECT_FALSE(LastLoginFile::save(next));
    }
    EXPECT_EQ(fileBytes(), last) << "a full disk forgets no account";
    LoginInfo read;
    ASSERT_TRUE(LastLoginFile::read(read));
    EXPECT_EQ(read.account, "hero");
}
