// The platform's protected credential storage, as this desktop has it: the
// desktop's Secret Service (through libsecret) when one answers on the
// session bus, else a small store of secrets by key in one file of the save
// area (documents), readable by the user alone (mode 0600), replaced whole
// through a temporary file and a rename, so a crash never leaves it half
// written. Values are never logged. Tests switch it to memory, so no file
// is touched.
//
//   qv::QVCredentialStore::store("userLogin.password", password);
//   std::string secret;
//   if (qv::QVCredentialStore::load("userLogin.password", secret)) { ... }
//
// Main thread.
#pragma once

#include <string>

namespace qv {

class QVCredentialStore {
public:
    static constexpr const char* kFileName = "credentials.dat";

    // False (logged, without the value) when the store cannot be written.
    static bool store(const std::string& key, const std::string& secret);
    // False when the key holds nothing.
    static bool load(const std::string& key, std::string& secret);
    static bool remove(const std::string& key);

    // In memory: the store starts empty and no file is read or written.
    static void setInMemory(bool inMemory);
    static bool isInMemory();

    // Where secrets go now: "Secret Service" or "file" (said once in the log).
    static const char* backendName();
    // Whether the Secret Service is asked at all; off, only the file is used.
    static void setSecretServiceEnabled(bool enabled);
};

}  // namespace qv
