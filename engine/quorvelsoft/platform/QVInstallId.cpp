#include "engine/quorvelsoft/platform/QVInstallId.h"

#include <fcntl.h>
#include <openssl/rand.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <fstream>

#include "engine/platform/SGCommon.h"
#include "engine/platform/SGFileUtilsIOS.h"

namespace {
bool makeUuid(std::string& out) {
    unsigned char b[16];
    if (RAND_bytes(b, sizeof(b)) != 1) return false;
    b[6] = static_cast<unsigned char>((b[6] & 0x0F) | 0x40);  // version 4
    b[8] = static_cast<unsigned char>((b[8] & 0x3F) | 0x80);  // RFC 4122 variant
    char text[37];
    std::snprintf(text, sizeof(text), "%02X%02X%02X%02X-%02X%02X-%02X%02X-%02X%02X-%02X%02X%02X%02X%02X%02X", b[0],
                  b[1], b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11], b[12], b[13], b[14], b[15]);
    out = text;
    return true;
}

bool readId(const std::string& path, std::string& out) {
    std::ifstream f(path);
    if (!f) return false;
    char buf[64] = {};
    f.read(buf, sizeof(buf) - 1);
    std::string text(buf, static_cast<size_t>(f.gcount()));
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) text.pop_back();
    if (!QVInstallId::isWellFormed(text)) return false;
    out = text;
    return true;
}

// Written beside the target and linked into place, so a second process that
// raced us keeps the id that landed first and both report the same one.
bool writeIdOnce(const std::string& path, const std::string& id) {
    std::string tmp = path + ".tmpXXXXXX";
    int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
    if (fd < 0) return false;
    std::string line = id + "\n";
    bool ok = ::write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size());
    ok = ::fsync(fd) == 0 && ok;
    ::close(fd);
    if (ok) {
        if (::link(tmp.c_str(), path.c_str()) != 0) {
            // Another process's id that landed first wins; a file that is
            // there but holds no id is replaced.
            std::string existing;
            ok = readId(path, existing) || ::rename(tmp.c_str(), path.c_str()) == 0;
        }
    }
    ::unlink(tmp.c_str());
    return ok;
}
}  // namespace

bool QVInstallId::isWellFormed(const std::string& t) {
    if (t.size() != 36) return false;
    for (size_t i = 0; i < t.size(); ++i) {
        bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? t[i] != '-' : !std::isxdigit(static_cast<unsigned char>(t[i]))) return false;
    }
    return true;
}

bool QVInstallId::get(std::string& out) {
    out.clear();
    std::string dir = sg2d::SGFileUtilsIOS::getSaveRoot();
    sg2d::SGFileUtils::sharedFileUtils()->getWritablePathOfKind(sg2d::SGFileUtilsIOS::kWritablePathDocuments);
    std::string path = dir + "/" + fileName();
    if (readId(path, out)) return true;
    std::string fresh;
    if (!makeUuid(fresh)) {
        sg2d::SGLog("QVInstallId: no random bytes for a new install id");
        return false;
    }
    if (!writeIdOnce(path, fresh)) {
        sg2d::SGLog("QVInstallId: cannot save the install id in %s", dir.c_str());
        // Whatever landed meanwhile wins; otherwise this run keeps the fresh one.
        if (readId(path, out)) return true;
        out = fresh;
        return true;
    }
    return readId(path, out);
}
