#include "engine/support/SGResourceLoader.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/platform/SGCommon.h"
#include "engine/platform/SGFileUtils.h"
#include "engine/platform/SGFileUtilsIOS.h"

namespace sg2d {

namespace {
SGResourceLoader::DataLoader g_loader = nullptr;

bool startsWith(const char* s, const char* prefix) { return std::strncmp(s, prefix, std::strlen(prefix)) == 0; }

// A scheme-relative name must stay inside its root.
bool safeRelative(const std::string& rel) {
    if (rel.empty() || rel[0] == '/') return false;
    size_t start = 0;
    // Checks each part between slashes, so "a/../b" is refused while "a..b" passes.
    while (start <= rel.size()) {
        size_t end = rel.find('/', start);
        if (end == std::string::npos) end = rel.size();
        if (rel.compare(start, end - start, "..") == 0) return false;
        start = end + 1;
    }
    return true;
}

std::string joinRoot(const std::string& root, const std::string& rel) {
    if (root.empty()) return rel;
    return root.back() == '/' ? root + rel : root + "/" + rel;
}
}  // namespace

void SGResourceLoader::setDataLoader(DataLoader loader) { g_loader = loader; }
SGResourceLoader::DataLoader SGResourceLoader::getDataLoader() { return g_loader; }

unsigned char* SGResourceLoader::loadFileData(const char* path, int* size) {
    // Zeroed first, so a replacement loader that fails without writing the size leaves 0.
    if (size != nullptr) *size = 0;
    if (path == nullptr) return nullptr;
    return g_loader != nullptr ? g_loader(path, size) : defaultLoadFileData(path, size);
}

unsigned char* SGResourceLoader::defaultLoadFileData(const char* path, int* size) {
    if (size != nullptr) *size = 0;
    if (path == nullptr || *path == 0) return nullptr;
    std::string full;
    if (startsWith(path, "res://") || startsWith(path, "save://")) {
        bool res = startsWith(path, "res://");
        std::string rel = path + (res ? 6 : 7);
        if (!safeRelative(rel)) {
            SGLog("SGResourceLoader: refused path %s", path);
            return nullptr;
        }
        full = joinRoot(res ? SGFileUtilsIOS::getResourceRoot() : SGFileUtilsIOS::getSaveRoot(), rel);
    } else {
        const char* name = startsWith(path, "mpq://") ? path + 6 : path;
        full = SGFileUtils::sharedFileUtils()->fullPathForFilename(name);
    }
    FILE* f = std::fopen(full.c_str(), "rb");
    if (f == nullptr) return nullptr;
    unsigned char* buf = nullptr;
    long len = -1;
    if (std::fseek(f, 0, SEEK_END) == 0) len = std::ftell(f);
    if (len < 0 || len > kMaxFileSize || std::fseek(f, 0, SEEK_SET) != 0) {
        std::fclose(f);
        return nullptr;
    }
    // malloc(0) may return null, which would look like a failure, so an empty file gets one byte
    // and comes back as a non-null buffer of size 0.
    buf = static_cast<unsigned char*>(std::malloc(len > 0 ? static_cast<size_t>(len) : 1));
    if (buf == nullptr) {
        std::fclose(f);
        return nullptr;
    }
    size_t got = std::fread(buf, 1, static_cast<size_t>(len), f);
    std::fclose(f);
    // Reports the bytes actually read, which may be fewer than the measured length.
    if (size != nullptr) *size = static_cast<int>(got);
    return buf;
}

}  // namespace sg2d
