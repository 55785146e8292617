#include "engine/platform/SGFileUtilsIOS.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include <tinyxml2.h>

#include "engine/base/SGArray.h"
#include "engine/base/SGDictionary.h"
#include "engine/platform/SGCommon.h"

namespace sg2d {

namespace {
std::string& resourceRoot() {
    static std::string s;
    return s;
}
std::string& saveRootOverride() {
    static std::string s;
    return s;
}

std::string withSlash(const std::string& p) {
    if (p.empty() || p.back() == '/') return p;
    return p + "/";
}

bool pathExists(const std::string& path) {
    struct stat st;
    return !path.empty() && ::stat(path.c_str(), &st) == 0;
}

bool isDirectory(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// mkdir -p; true when the directory exists afterwards.
bool makeDirectories(const std::string& path) {
    if (path.empty()) return false;
    std::string cur;
    size_t pos = 0;
    while (pos <= path.size()) {
        size_t next = path.find('/', pos);
        if (next == std::string::npos) next = path.size();
        cur = path.substr(0, next);
        if (!cur.empty() && !isDirectory(cur)) {
            if (::mkdir(cur.c_str(), 0755) != 0 && errno != EEXIST) {
                SGLog("SGFileUtilsIOS: cannot create directory %s", cur.c_str());
                return false;
            }
        }
        pos = next + 1;
    }
    return isDirectory(path);
}

std::string bundlePath(const std::string& directory, const std::string& file) {
    return withSlash(resourceRoot()) + directory + file;
}

// Whether a file is a well-formed XML document with a "plist" root: the
// platform reader refuses anything else.
bool isReadablePlist(const std::string& fullPath) {
    tinyxml2::XMLDocument doc(true, tinyxml2::PRESERVE_WHITESPACE);
    if (doc.LoadFile(fullPath.c_str()) != tinyxml2::XML_SUCCESS) return false;
    const tinyxml2::XMLElement* root = doc.RootElement();
    return root != nullptr && std::string(root->Name()) == "plist";
}
}  // namespace

SGFileUtils* SGFileUtils::sharedFileUtils() {
    if (s_sharedFileUtils == nullptr) {
        s_sharedFileUtils = new SGFileUtilsIOS();
        s_sharedFileUtils->init();
    }
    return s_sharedFileUtils;
}

void SGFileUtilsIOS::setResourceRoot(const std::string& root) {
    resourceRoot() = root;
    if (s_sharedFileUtils != nullptr) s_sharedFileUtils->purgeCachedEntries();
}

const std::string& SGFileUtilsIOS::getResourceRoot() { return resourceRoot(); }

void SGFileUtilsIOS::setSaveRoot(const std::string& root) {
    std::string r = root;
    while (r.size() > 1 && r.back() == '/') r.pop_back();
    saveRootOverride() = r;
}

std::string SGFileUtilsIOS::getSaveRoot() {
    if (!saveRootOverride().empty()) return saveRootOverride();
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg != nullptr && xdg[0] == '/') return std::string(xdg) + "/quorvel";
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != 0) return std::string(home) + "/.local/share/quorvel";
    return "/tmp/quorvel";
}

std::string SGFileUtilsIOS::getWritablePath() {
    return getWritablePathOfKind(kWritablePathDocuments);
}

std::string SGFileUtilsIOS::getWritablePathOfKind(int kind) {
    std::string dir;
    switch (kind & 0xFFFF) {
        case kWritablePathCaches:
            dir = getSaveRoot() + "/caches";
            break;
        case kWritablePathDocuments:
            dir = getSaveRoot();
            break;
        case kWritablePathApplicationSupport:
            dir = getSaveRoot() + "/support";
            break;
        default:
            return std::string();
    }
    // Unlike a device, a fresh Linux account has none of these yet.
    if (!isDirectory(dir)) makeDirectories(dir);
    return dir + "/";
}

bool SGFileUtilsIOS::isFileExist(const std::string& strFilePath) {
    if (strFilePath.empty()) return false;
    if (strFilePath[0] == '/') return pathExists(strFilePath);
    size_t pos = strFilePath.find_last_of('/');
    std::string dir = pos == std::string::npos ? std::string() : strFilePath.substr(0, pos + 1);
    std::string file = pos == std::string::npos ? strFilePath : strFilePath.substr(pos + 1);
    if (file.empty()) return false;
    return pathExists(bundlePath(dir, file));
}

bool SGFileUtilsIOS::isAbsolutePath(const std::string& strPath) {
    return !strPath.empty() && (strPath[0] == '/' || strPath[0] == '~');
}

std::string SGFileUtilsIOS::getFullPathForDirectoryAndFilename(const std::string& strDirectory,
                                                               const std::string& strFilename) {
    if (!strDirectory.empty() && strDirectory[0] == '/') {
        std::string full = strDirectory + strFilename;
        return pathExists(full) ? full : std::string();
    }
    if (strFilename.empty()) return std::string();
    std::string full = bundlePath(strDirectory, strFilename);
    return pathExists(full) ? full : std::string();
}

SGDictionary* SGFileUtilsIOS::createCCDictionaryWithContentsOfFile(const std::string& filename) {
    std::string full = sharedFileUtils()->fullPathForFilename(filename.c_str());
    if (!isReadablePlist(full)) return nullptr;
    return createCCDictionaryWithContentsOfFileCommon(full);
}

SGArray* SGFileUtilsIOS::createCCArrayWithContentsOfFile(const std::string& filename) {
    std::string full = sharedFileUtils()->fullPathForFilename(filename.c_str());
    SGArray* result = isReadablePlist(full) ? SGFileUtils::createCCArrayWithContentsOfFile(full) : nullptr;
    return result != nullptr ? result : new SGArray();
}

bool SGFileUtilsIOS::writeToFile(SGDictionary* dict, const std::string& fullPath) {
    if (fullPath.empty()) return false;
    std::string tmp = fullPath + ".tmp";
    if (!SGFileUtils::writeToFile(dict, tmp)) {
        SGLog("SGFileUtilsIOS: cannot write %s", tmp.c_str());
        std::remove(tmp.c_str());
        return false;
    }
    if (std::rename(tmp.c_str(), fullPath.c_str()) != 0) {
        SGLog("SGFileUtilsIOS: cannot replace %s", fullPath.c_str());
        std::remove(tmp.c_str());
        return false;
    }
    return true;
}

}  // namespace sg2d
