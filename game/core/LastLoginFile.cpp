/*
 * Keeps the last login as one fixed-layout record on disk and mirrors it in three globals and
 * lastLoginServer. save() lays the record out with encode(), hands the password to the credential
 * store and then writes the file; read() goes back through decode(), chooses a password and
 * refreshes the mirrors. Both directions share the same offset constants, so moving a field
 * changes what existing files mean.
 */
#include "game/core/LastLoginFile.h"

#include <cstring>
#include <memory>

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/io/FileControl.h"
#include "engine/quorvelsoft/platform/QVCredentialStore.h"
#include "game/core/DocumentsRoot.h"
#include "game/core/LastLoginServer.h"
#include "game/core/ServerList.h"
#include "game/net/LoginInfo.h"

namespace quorvel {

std::string lastLoginAccount;
std::string lastLoginPassword;
int32_t lastLoginServerId = 0;

namespace {

// Byte offsets and sizes within the record. The text fields follow one another without a gap (64 +
// 30 = 94, 94 + 62 = 156); numbers take four bytes, while kRoleIndex and kEnteredGame use one byte
// each and the three behind it stay zero.
constexpr size_t kAccount = 0, kAccountSize = 64;
constexpr size_t kPassword = 64, kPasswordSize = 30;
constexpr size_t kAreaName = 94, kAreaNameSize = 62;
constexpr size_t kServerNumber = 156, kServerId = 160, kRoleId = 164, kAreaId = 168;
constexpr size_t kRoleIndex = 172, kPicture = 176, kEnteredGame = 180;

// The text of a field: up to its first zero, never past the field.
std::string fieldText(const uint8_t* record, size_t offset, size_t size) {
    const uint8_t* at = record + offset;
    // A field without any zero yields all of its bytes, so a password filling all 30 is still read
    // whole.
    const void* zero = std::memchr(at, 0, size);
    size_t n = zero ? static_cast<size_t>(static_cast<const uint8_t*>(zero) - at) : size;
    return std::string(reinterpret_cast<const char*>(at), n);
}

// Copies at most size - 1 bytes, so the field keeps its closing zero; a
// cut never splits a UTF-8 character.
void putText(uint8_t* record, size_t offset, size_t size, const std::string& text) {
    size_t n = text.size();
    if (n > size - 1) {
        // text[n] is the first byte dropped; while it is a continuation byte the cut moves back.
        // With size 64, 62 ASCII bytes and one two-byte character, n starts at 63, text[63] is a
        // continuation byte, and n ends at 62 with the character left out whole.
        n = size - 1;
        while (n > 0 && (static_cast<uint8_t>(text[n]) & 0xC0) == 0x80) --n;
    }
    // No zero is written here: the closing one comes from encode() clearing the record first.
    std::memcpy(record + offset, text.data(), n);
}

void putU32(uint8_t* record, size_t offset, uint32_t v) {
    // Lowest byte first, whatever the machine's own order: 0x01020304 is stored as 04 03 02 01.
    for (int i = 0; i < 4; ++i) record[offset + i] = static_cast<uint8_t>(v >> (8 * i));
}

uint32_t getU32(const uint8_t* record, size_t offset) {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(record[offset + i]) << (8 * i);
    return v;
}

}  // namespace

void LastLoginFile::encode(const LoginInfo& info, uint8_t record[kRecordSize]) {
    std::memset(record, 0, kRecordSize);
    putText(record, kAccount, kAccountSize, info.account);
    // The password field stays zero: the password lives in the store.
    putText(record, kAreaName, kAreaNameSize, info.areaName);
    putU32(record, kServerNumber, info.serverNumber);
    putU32(record, kServerId, info.serverId);
    putU32(record, kRoleId, info.roleId);
    putU32(record, kAreaId, info.areaId);
    record[kRoleIndex] = info.roleIndex;
    putU32(record, kPicture, info.serverPicture);
    record[kEnteredGame] = info.enteredGame;
}

void LastLoginFile::decode(const uint8_t* bytes, size_t length, LoginInfo& info, std::string& filePassword) {
    uint8_t record[kRecordSize];
    std::memset(record, 0, sizeof record);
    if (bytes != nullptr) std::memcpy(record, bytes, length < kRecordSize ? length : kRecordSize);
    info.account = fieldText(record, kAccount, kAccountSize);
    filePassword = fieldText(record, kPassword, kPasswordSize);
    info.areaName = fieldText(record, kAreaName, kAreaNameSize);
    info.serverNumber = getU32(record, kServerNumber);
    info.serverId = getU32(record, kServerId);
    info.roleId = getU32(record, kRoleId);
    info.areaId = getU32(record, kAreaId);
    info.roleIndex = record[kRoleIndex];
    info.platformServerCode = static_cast<int32_t>(getU32(record, kPicture));
    info.enteredGame = record[kEnteredGame];
}

bool LastLoginFile::read(LoginInfo& info) {
    DocumentsRoot root;
    std::unique_ptr<qv::FileControl> file(qv::FileControl::create(kFileName, "rb", qv::FileControl::kSave, 1));
    if (!file) file.reset(qv::FileControl::create(kFileName, "rb", qv::FileControl::kSave, 1));
    if (!file) return false;
    uint8_t record[kRecordSize];
    std::memset(record, 0, sizeof record);
    int got = file->read(record, static_cast<int>(kRecordSize));
    std::string filePassword;
    // A failed or empty read counts as length 0, so the fields come out empty or 0 and the result
    // is still true.
    decode(record, got > 0 ? static_cast<size_t>(got) : 0, info, filePassword);
    // A password found in the file wins over the store. save() leaves that field zero, so
    // afterwards the store is the source.
    if (!filePassword.empty()) {
        info.password = filePassword;
    } else {
        std::string stored;
        info.password = qv::QVCredentialStore::load(kPasswordKey, stored) ? stored : std::string();
    }
    lastLoginAccount = info.account;
    lastLoginPassword = info.password;
    lastLoginServerId = static_cast<int32_t>(info.serverId);
    lastLoginServer.serverNumber = static_cast<int32_t>(info.serverNumber);
    lastLoginServer.serverId = static_cast<int32_t>(info.serverId);
    lastLoginServer.picture = info.platformServerCode;
    lastLoginServer.areaId = static_cast<int32_t>(info.areaId);
    // The record holds no role count, so it starts again from 0.
    lastLoginServer.roleNumber = 0;
    return true;
}

bool LastLoginFile::save(const LoginInfo& info) {
    DocumentsRoot root;
    uint8_t record[kRecordSize];
    encode(info, record);
    // A failure here is only logged; the return value speaks for the file alone.
    if (!qv::QVCredentialStore::store(kPasswordKey, info.password))
        sg2d::SGLog("LastLoginFile: the password could not be kept");
    // The writer keeps the last good file whenever the new one cannot be
    // written whole.
    const bool ok = qv::FileControl::saveFile(kFileName, record, kRecordSize);
    if (!ok) sg2d::SGLogError("LastLoginFile: %s could not be written, the last login stays", kFileName);
    return ok;
}

}  // namespace quorvel
