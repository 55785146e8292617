// The last login, remembered between runs in "userLogin.dat" (documents
// area): one 184-byte record of the account, the server entered, the role
// played and whether it reached the world. The password is not in the file:
// it lives in the protected credential store beside it, and the file's
// password field is written as zeros (a password an earlier client left
// there is still read, and moves to the store with the next save).
//
// Strings are raw bytes cut to leave their field's closing zero (63 bytes
// of account, 61 of area name), read no further than their field.
//
//   quorvel::LastLoginFile::read(*g_loginInfo);   // the login scene's start
//   quorvel::LastLoginFile::save(*g_loginInfo);   // at the road's save points
//
// Main thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace quorvel {

struct LoginInfo;

// Filled when the file is read; empty or 0 until then.
extern std::string lastLoginAccount;
extern std::string lastLoginPassword;  // never logged
extern int32_t lastLoginServerId;

class LastLoginFile {
public:
    static constexpr size_t kRecordSize = 184;
    static constexpr const char* kFileName = "userLogin.dat";
    static constexpr const char* kPasswordKey = "userLogin.password";

    // Fills the record and the last-login values from the file; false (and
    // nothing changed) when there is no file.
    static bool read(LoginInfo& info);
    // Replaces the file whole; false (logged) when it cannot be written.
    static bool save(const LoginInfo& info);

    // The record's layout alone, for tests.
    static void encode(const LoginInfo& info, uint8_t record[kRecordSize]);
    // `length` bytes were read; the rest of the record counts as zeros. The
    // password field's text goes to `filePassword`.
    static void decode(const uint8_t* bytes, size_t length, LoginInfo& info, std::string& filePassword);
};

}  // namespace quorvel
