#include "engine/quorvelsoft/platform/QVCredentialStore.h"

#include <fcntl.h>
#include <libsecret/secret.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>

#include "engine/platform/SGCommon.h"
#include "engine/platform/SGFileUtils.h"

namespace qv {

namespace {

// File layout: one "key<TAB>hex of value" line per entry.
constexpr size_t kMaxFileSize = 64 * 1024;
constexpr size_t kMaxKey = 128;

std::mutex s_lock;
bool s_inMemory = false;
std::map<std::string, std::string> s_memory;

bool s_serviceEnabled = true;
int s_serviceState = -1;  // -1 not asked yet, 0 none answers, 1 answers

const SecretSchema* schema() {
    static const SecretSchema kSchema = {"org.quorvel.Client.Credential",
                                         SECRET_SCHEMA_NONE,
                                         {{"key", SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
                                         0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
    return &kSchema;
}

void dropError(GError*& error, const char* what) {
    if (error == nullptr) return;
    sg2d::SGLogWarning("QVCredentialStore: the Secret Service refused to %s: %s", what, error->message);
    g_error_free(error);
    error = nullptr;
}

std::string storePath();

// Asked once per process: without a session bus nothing is tried (so no
// bus is ever started for us), and a service that does not answer a first
// lookup leaves the file in use.
bool serviceAnswers() {
    if (!s_serviceEnabled) return false;
    if (s_serviceState >= 0) return s_serviceState == 1;
    s_serviceState = 0;
    const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (bus != nullptr && *bus != 0) {
        GError* error = nullptr;
        gchar* found = secret_password_lookup_sync(schema(), nullptr, &error, "key", "probe", nullptr);
        if (error == nullptr) s_serviceState = 1;
        dropError(error, "answer");
        secret_password_free(found);
    }
    if (s_serviceState == 1)
        sg2d::SGLog("QVCredentialStore: passwords are kept in the desktop's Secret Service");
    else
        sg2d::SGLog("QVCredentialStore: no Secret Service answers; passwords are kept in %s, readable by this user only",
                    storePath().c_str());
    return s_serviceState == 1;
}

bool serviceStore(const std::string& key, const std::string& secret) {
    GError* error = nullptr;
    const std::string label = "Quorvel " + key;
    const gboolean ok = secret_password_store_sync(schema(), SECRET_COLLECTION_DEFAULT, label.c_str(), secret.c_str(),
                                                   nullptr, &error, "key", key.c_str(), nullptr);
    dropError(error, "keep a secret");
    return ok != FALSE;
}

// 1 found, 0 not there, -1 the service failed.
int serviceLoad(const std::string& key, std::string& secret) {
    GError* error = nullptr;
    gchar* found = secret_password_lookup_sync(schema(), nullptr, &error, "key", key.c_str(), nullptr);
    if (error != nullptr) {
        dropError(error, "look a secret up");
        return -1;
    }
    if (found == nullptr) return 0;
    secret = found;
    secret_password_free(found);
    return 1;
}

void serviceRemove(const std::string& key) {
    GError* error = nullptr;
    secret_password_clear_sync(schema(), nullptr, &error, "key", key.c_str(), nullptr);
    dropError(error, "remove a secret");
}

std::string storePath() {
    // Documents: the same area whatever save root kind the caller has set.
    return sg2d::SGFileUtils::sharedFileUtils()->getWritablePathOfKind(2) + QVCredentialStore::kFileName;
}

std::string toHex(const std::string& s) {
    static const char d[] = "0123456789abcdef";
    std::string out;
    out.reserve(s.size() * 2);
    for (unsigned char c : s) {
        out += d[c >> 4];
        out += d[c & 15];
    }
    return out;
}

int nibble(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

bool fromHex(const std::string& hex, std::string& out) {
    if (hex.size() % 2 != 0) return false;
    out.clear();
    for (size_t i = 0; i < hex.size(); i += 2) {
        int hi = nibble(hex[i]), lo = nibble(hex[i + 1]);
        if (hi < 0 || lo < 0) return false;
        out += static_cast<char>(hi * 16 + lo);
    }
    return true;
}

bool readAll(std::map<std::string, std::string>& entries) {
    entries.clear();
    int fd = ::open(storePath().c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return true;  // no store yet
    std::string text;
    char buf[4096];
    ssize_t n;
    while ((n = ::read(fd, buf, sizeof buf)) > 0) {
        text.append(buf, static_cast<size_t>(n));
        if (text.size() > kMaxFileSize) break;
    }
    ::close(fd);
    if (text.size() > kMaxFileSize) {
        sg2d::SGLog("QVCredentialStore: the store is too large, ignored");
        return false;
    }
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(pos, end - pos);
        pos = end + 1;
        size_t tab = line.find('\t');
        std::string value;
        if (tab == std::string::npos || tab == 0 || tab > kMaxKey || !fromHex(line.substr(tab + 1), value)) continue;
        entries[line.substr(0, tab)] = value;
    }
    return true;
}

bool writeAll(const std::map<std::string, std::string>& entries) {
    std::string path = storePath();
    std::string tmp = path + ".tmp";
    ::unlink(tmp.c_str());
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        sg2d::SGLog("QVCredentialStore: the store cannot be written");
        return false;
    }
    std::string text;
    for (const auto& e : entries) text += e.first + "\t" + toHex(e.second) + "\n";
    bool ok = ::fchmod(fd, 0600) == 0;
    size_t done = 0;
    while (ok && done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n <= 0) ok = false;
        else done += static_cast<size_t>(n);
    }
    ok = ok && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    ok = ok && std::rename(tmp.c_str(), path.c_str()) == 0;
    if (!ok) {
        ::unlink(tmp.c_str());
        sg2d::SGLog("QVCredentialStore: the store cannot be written");
    }
    return ok;
}

bool validKey(const std::string& key) {
    if (key.empty() || key.size() > kMaxKey) return false;
    for (char c : key)
        if (c == '\t' || c == '\n' || c == '\0') return false;
    return true;
}

}  // namespace

bool QVCredentialStore::store(const std::string& key, const std::string& secret) {
    if (!validKey(key)) return false;
    std::lock_guard<std::mutex> lock(s_lock);
    if (s_inMemory) {
        s_memory[key] = secret;
        return true;
    }
    std::map<std::string, std::string> entries;
    readAll(entries);
    // A secret no NUL can cut goes to the service, and no copy stays in the file.
    if (secret.find('\0') == std::string::npos && serviceAnswers() && serviceStore(key, secret)) {
        if (entries.erase(key) == 0) return true;
        return writeAll(entries);
    }
    entries[key] = secret;
    return writeAll(entries);
}

bool QVCredentialStore::load(const std::string& key, std::string& secret) {
    secret.clear();
    if (!validKey(key)) return false;
    std::lock_guard<std::mutex> lock(s_lock);
    const std::map<std::string, std::string>* source = &s_memory;
    std::map<std::string, std::string> entries;
    if (!s_inMemory) {
        if (serviceAnswers() && serviceLoad(key, secret) == 1) return true;
        // Kept before the service answered, or while it did not.
        readAll(entries);
        source = &entries;
    }
    auto it = source->find(key);
    if (it == source->end()) return false;
    secret = it->second;
    return true;
}

bool QVCredentialStore::remove(const std::string& key) {
    if (!validKey(key)) return false;
    std::lock_guard<std::mutex> lock(s_lock);
    if (s_inMemory) return s_memory.erase(key) > 0;
    bool removed = false;
    if (serviceAnswers()) {
        std::string old;
        removed = serviceLoad(key, old) == 1;
        if (removed) serviceRemove(key);
    }
    std::map<std::string, std::string> entries;
    readAll(entries);
    if (entries.erase(key) == 0) return removed;
    return writeAll(entries);
}

void QVCredentialStore::setInMemory(bool inMemory) {
    std::lock_guard<std::mutex> lock(s_lock);
    s_inMemory = inMemory;
    s_memory.clear();
}

bool QVCredentialStore::isInMemory() {
    std::lock_guard<std::mutex> lock(s_lock);
    return s_inMemory;
}

const char* QVCredentialStore::backendName() {
    std::lock_guard<std::mutex> lock(s_lock);
    return serviceAnswers() ? "Secret Service" : "file";
}

void QVCredentialStore::setSecretServiceEnabled(bool enabled) {
    std::lock_guard<std::mutex> lock(s_lock);
    s_serviceEnabled = enabled;
    s_serviceState = -1;
}

}  // namespace qv
