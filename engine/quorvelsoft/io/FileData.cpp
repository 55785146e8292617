/*
 * Turns a path with an optional scheme into a whole file in memory. The scheme picks the store:
 * bundle and save names are checked, expanded to a full path and read through the C library, while
 * the rest become pack names looked up in the shared FileSystemReader. The string and line loaders
 * build on the same dispatch, copy the block and free it themselves.
 */
#include "engine/quorvelsoft/io/FileData.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/platform/SGCommon.h"
#include "engine/platform/SGFileUtils.h"
#include "engine/quorvelsoft/io/FileControl.h"
#include "engine/quorvelsoft/io/FileSystemReader.h"
#include "engine/quorvelsoft/io/SafePath.h"
#include "engine/quorvelsoft/text/StringUtils.h"

namespace qv {

namespace {

enum Scheme { kNone, kRes, kSave, kMpq };

Scheme schemeOf(const char* path, size_t& prefix) {
    prefix = 0;
    if (!path) return kNone;
    if (std::strncmp(path, "res://", 6) == 0) return prefix = 6, kRes;
    if (std::strncmp(path, "save://", 7) == 0) return prefix = 7, kSave;
    if (std::strncmp(path, "mpq://", 6) == 0) return prefix = 6, kMpq;
    return kNone;
}

// Reads a whole file; an empty, unreadable or over-large file gives null.
unsigned char* readWholeFile(const std::string& full, int* size) {
    *size = 0;
    if (full.empty()) return nullptr;
    FILE* f = std::fopen(full.c_str(), "rb");
    if (!f) return nullptr;
    std::fseek(f, 0, SEEK_END);
    long n = std::ftell(f);
    std::fseek(f, 0, SEEK_SET);
    // A failed ftell gives -1 and lands here too. The upper bound keeps the later cast to int
    // exact.
    if (n <= 0 || n > 0x7FFFFFFFL) {
        std::fclose(f);
        return nullptr;
    }
    unsigned char* block = static_cast<unsigned char*>(std::malloc(static_cast<size_t>(n)));
    size_t got = block ? std::fread(block, 1, static_cast<size_t>(n), f) : 0;
    std::fclose(f);
    if (got != static_cast<size_t>(n)) {  // never hand out a half-filled block
        std::free(block);
        return nullptr;
    }
    *size = static_cast<int>(n);
    return block;
}

// Agrees with readWholeFile, which gives null for an empty file: what cannot be loaded does not
// count as existing.
bool nonEmptyFile(const std::string& full) {
    if (full.empty()) return false;
    FILE* f = std::fopen(full.c_str(), "rb");
    if (!f) return false;
    std::fseek(f, 0, SEEK_END);
    long n = std::ftell(f);
    std::fclose(f);
    return n > 0;
}

// A scheme path names a file inside its store: no absolute name, no "..".
bool insideStore(const char* relative) {
    if (isSafeRelativeName(relative ? relative : "")) return true;
    sg2d::SGLog("qv::loadFileData: refused path \"%s\"", relative ? relative : "");
    return false;
}

std::string bundleFullPath(const char* relative) {
    if (!insideStore(relative)) return std::string();
    return sg2d::SGFileUtils::sharedFileUtils()->fullPathForFilename(relative);
}

// A refused name becomes the empty string, which readWholeFile and nonEmptyFile both treat as a
// missing file.
std::string saveFullPath(const char* relative) {
    if (!insideStore(relative)) return std::string();
    std::string out;
    FileControl::getSavePath(out, relative);
    return out;
}

}  // namespace

// Pack lookups compare names byte for byte, so different spellings must meet in one form:
// "ui\a.png" and "/ui/a.png" both give "/ui/a.png". Null gives "/".
std::string normalizePackPath(const char* path) {
    std::string p = replaceAll(path ? path : "", "\\", "/");
    if (p.empty() || p[0] != '/') p.insert(0, "/");
    return p;
}

unsigned char* loadFileData(const char* path, int* size) {
    int dummy = 0;
    if (!size) size = &dummy;
    *size = 0;
    if (!path) return nullptr;
    size_t prefix;
    switch (schemeOf(path, prefix)) {
        case kRes: return readBundleFile(path + prefix, size);
        case kSave: return readSaveFile(path + prefix, size);
        case kMpq: return readPackFile(path + prefix, size);
        case kNone: break;
    }
    return readPackFile(path, size);
}

unsigned char* readBundleFile(const char* relativePath, int* size) {
    int dummy = 0;
    return readWholeFile(bundleFullPath(relativePath), size ? size : &dummy);
}

unsigned char* readSaveFile(const char* relativePath, int* size) {
    int dummy = 0;
    return readWholeFile(saveFullPath(relativePath), size ? size : &dummy);
}

// Unlike the other two stores, an empty pack entry gives a non-null block with size 0, which the
// caller still has to free.
unsigned char* readPackFile(const char* path, int* size) {
    int dummy = 0;
    if (!size) size = &dummy;
    *size = 0;
    return FileSystemReader::getInstance()->readFile(normalizePackPath(path), size);
}

// The record's old pointer is overwritten and not freed, so release an earlier block before using
// the record again.
void loadFileDataInto(FileData& out, const char* path) {
    out.size = 0;
    out.data = nullptr;
    int size = 0;
    out.data = loadFileData(path, &size);
    out.size = size;
}

int loadFileString(const char* path, std::string& out) {
    int size = 0;
    unsigned char* data = loadFileData(path, &size);
    if (!data) return -1;
    out.assign(reinterpret_cast<const char*>(data), static_cast<size_t>(size));
    std::free(data);
    return 1;
}

int loadFileLines(const char* path, std::vector<std::string>& lines) {
    int size = 0;
    unsigned char* data = loadFileData(path, &size);
    if (!data) return -1;
    // Cleared after the load has worked, so a missing file leaves the caller's lines as they were.
    lines.clear();
    // Editors on some desktops start a UTF-8 file with a byte-order mark; it
    // is no part of the first line.
    size_t skip = hasUtf8Mark(data, static_cast<size_t>(size)) ? 3 : 0;
    splitInto(lines,
              std::string(reinterpret_cast<const char*>(data) + skip, static_cast<size_t>(size) - skip),
              "\n", 16777215);
    std::free(data);
    return 1;
}

std::string getPathScheme(const char* path) {
    size_t prefix;
    switch (schemeOf(path, prefix)) {
        case kRes: return "res://";
        case kSave: return "save://";
        case kMpq: return "mpq://";
        case kNone: break;
    }
    return std::string();
}

std::string stripPathScheme(const char* path) {
    size_t prefix;
    schemeOf(path, prefix);
    return path ? std::string(path + prefix) : std::string();
}

bool fileExists(const char* path) {
    if (!path) return false;
    size_t prefix;
    switch (schemeOf(path, prefix)) {
        case kRes: return nonEmptyFile(bundleFullPath(path + prefix));
        case kSave: return nonEmptyFile(saveFullPath(path + prefix));
        case kMpq: return FileSystemReader::getInstance()->exists(normalizePackPath(path + prefix));
        case kNone: break;
    }
    return FileSystemReader::getInstance()->exists(normalizePackPath(path));
}

}  // namespace qv
