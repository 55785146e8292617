/*
 * Resolves resource names to paths, reads whole files or zip entries into memory, and moves
 * dictionaries and arrays in and out of property-list files. Name lookups meet in
 * fullPathForFilename, which applies the lookup dictionary, probes each search path with each
 * resolution directory, and caches hits. The setters that replace a setting clear that cache and
 * raise a generation counter under the same mutex, so a lookup already running can't store an
 * outdated hit. Writing goes the other way: the object tree is walked recursively into an XML
 * document, which is saved only if nothing had to be left out.
 */
#include "engine/platform/SGFileUtils.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include <tinyxml2.h>
#include <unzip.h>

#include "engine/base/SGArray.h"
#include "engine/base/SGBool.h"
#include "engine/base/SGDictionary.h"
#include "engine/base/SGDouble.h"
#include "engine/base/SGFloat.h"
#include "engine/base/SGInteger.h"
#include "engine/base/SGString.h"
#include "engine/platform/SGCommon.h"
#include "engine/support/SGDictMaker.h"

namespace sg2d {

SGFileUtils* SGFileUtils::s_sharedFileUtils = nullptr;

namespace {
bool s_popupNotify = true;

// Zip entries larger than this are refused instead of allocated.
constexpr unsigned long kMaxZipEntrySize = 512UL * 1024 * 1024;
// Deeper nesting than this is refused when writing (a container that
// holds itself would never end).
constexpr int kMaxPlistDepth = 512;

// Declared ahead because dictionaries and values call each other: makeDictElement writes its
// values through this function, which calls back for nested dictionaries.
bool addPlistObject(tinyxml2::XMLDocument* doc, tinyxml2::XMLElement* parent, SGObject* obj,
                    int depth);

// The types listed here must match the branches of addPlistObject. A type accepted here but not
// handled there would leave its key without a value.
bool hasPlistForm(SGObject* obj) {
    return obj == nullptr || dynamic_cast<SGString*>(obj) || dynamic_cast<SGDictionary*>(obj) ||
           dynamic_cast<SGArray*>(obj) || dynamic_cast<SGInteger*>(obj) || dynamic_cast<SGDouble*>(obj) ||
           dynamic_cast<SGFloat*>(obj) || dynamic_cast<SGBool*>(obj);
}

// Shortest text that reads back as the same number.
template <typename T>
std::string realText(T v) {
    // to_chars ignores the locale, so the decimal sign is always a point, and it writes no
    // terminator, hence the string built from a range. Keeping T matters: a float 0.1 gives "0.1",
    // while widened to double first it would give 0.10000000149011612.
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

void addValueElement(tinyxml2::XMLDocument* doc, tinyxml2::XMLElement* parent, const char* name,
                     const std::string& text) {
    tinyxml2::XMLElement* el = doc->NewElement(name);
    el->InsertEndChild(doc->NewText(text.c_str()));
    parent->InsertEndChild(el);
}

// Returns an element that is not yet in the tree; the caller inserts it. *ok is only ever set to
// false, so the caller must start it at true, and one bad value doesn't stop the others from being
// visited and logged. A null dictionary gives an empty element.
tinyxml2::XMLElement* makeDictElement(tinyxml2::XMLDocument* doc, SGDictionary* dict, int depth,
                                      bool* ok) {
    tinyxml2::XMLElement* el = doc->NewElement("dict");
    if (dict == nullptr) return el;
    SGDictElement* e = nullptr;
    SGDICT_FOREACH(dict, e) {
        // A key without a value would pair every later key with the wrong
        // value, so a value with no property-list form drops its key too.
        if (!hasPlistForm(e->getObject())) {
            SGLog("SGFileUtils: value of key \"%s\" has no property-list form, left out", e->getStrKey());
            *ok = false;
            continue;
        }
        tinyxml2::XMLElement* key = doc->NewElement("key");
        key->InsertEndChild(doc->NewText(e->getStrKey()));
        el->InsertEndChild(key);
        if (!addPlistObject(doc, el, e->getObject(), depth + 1)) *ok = false;
    }
    return el;
}

// Appends the element for obj to parent and returns false if anything at or below it was left out.
// The root dictionary has depth 0 and its values depth 1, so a value at depth 512 is still written
// and one at 513 is refused.
bool addPlistObject(tinyxml2::XMLDocument* doc, tinyxml2::XMLElement* parent, SGObject* obj,
                    int depth) {
    if (depth > kMaxPlistDepth) {
        SGLog("SGFileUtils: property list nested deeper than %d refused", kMaxPlistDepth);
        return false;
    }
    if (obj == nullptr) return true;
    if (SGString* s = dynamic_cast<SGString*>(obj)) {
        tinyxml2::XMLElement* el = doc->NewElement("string");
        el->InsertEndChild(doc->NewText(s->getCString()));
        parent->InsertEndChild(el);
        return true;
    }
    if (SGDictionary* d = dynamic_cast<SGDictionary*>(obj)) {
        bool ok = true;
        // Depth is passed on unchanged because makeDictElement adds one for each value.
        parent->InsertEndChild(makeDictElement(doc, d, depth, &ok));
        return ok;
    }
    if (SGArray* a = dynamic_cast<SGArray*>(obj)) {
        tinyxml2::XMLElement* el = doc->NewElement("array");
        bool ok = true;
        SGObject* item = nullptr;
        SGARRAY_FOREACH(a, item) {
            // A failed item clears the result but the loop goes on, so a single run logs every
            // problem in the array.
            if (!addPlistObject(doc, el, item, depth + 1)) ok = false;
        }
        parent->InsertEndChild(el);
        return ok;
    }
    if (SGInteger* i = dynamic_cast<SGInteger*>(obj)) {
        addValueElement(doc, parent, "integer", std::to_string(i->getValue()));
        return true;
    }
    if (SGDouble* d = dynamic_cast<SGDouble*>(obj)) {
        addValueElement(doc, parent, "real", realText(d->getValue()));
        return true;
    }
    if (SGFloat* f = dynamic_cast<SGFloat*>(obj)) {
        addValueElement(doc, parent, "real", realText(f->getValue()));
        return true;
    }
    if (SGBool* b = dynamic_cast<SGBool*>(obj)) {
        // A boolean carries its value in the element's name and has no text child.
        parent->InsertEndChild(doc->NewElement(b->getValue() ? "true" : "false"));
        return true;
    }
    SGLog("SGFileUtils: a value with no property-list form was left out");
    return false;
}
// Moves to the entry of exactly that name. minizip's own search compares
// names cut to 256 bytes, so it misses longer (valid) names and could match
// a different entry sharing the first 256 bytes.
bool locateZipEntry(unzFile file, const char* wanted) {
    const size_t wantedLength = std::strlen(wanted);
    std::vector<char> name;
    for (int err = unzGoToFirstFile(file); err == UNZ_OK; err = unzGoToNextFile(file)) {
        unz_file_info info;
        if (unzGetCurrentFileInfo(file, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) return false;
        // The first info call fetches just the sizes, so entries of another length are skipped
        // without reading their names.
        if (info.size_filename != wantedLength) continue;
        // The extra byte leaves room for the terminator that minizip adds when the buffer is
        // longer than the name.
        name.assign(wantedLength + 1, '\0');
        if (unzGetCurrentFileInfo(file, &info, name.data(), static_cast<uLong>(name.size()), nullptr, 0, nullptr,
                                  0) != UNZ_OK)
            return false;
        // On a match the archive stays positioned at this entry, which is what getFileDataFromZip
        // then opens.
        if (std::memcmp(name.data(), wanted, wantedLength) == 0) return true;
    }
    return false;
}
}  // namespace

SGFileUtils::SGFileUtils() : m_pFilenameLookupDict(nullptr) {}

SGFileUtils::~SGFileUtils() { SG_SAFE_RELEASE_NULL(m_pFilenameLookupDict); }

// Any pointer to the shared object held elsewhere is dangling after this. Calling it again is
// harmless, since deleting null does nothing.
void SGFileUtils::purgeFileUtils() {
    delete s_sharedFileUtils;
    s_sharedFileUtils = nullptr;
}

uint32_t SGFileUtils::getClassTypeInfo() {
    static const uint32_t id = sgTypeNameHash("N4sg2d11SGFileUtilsE");
    return id;
}

// Seeds both lists with one entry, because the nested loops in fullPathForFilename probe nothing
// if either is empty. The root path is copied, so it has to be set before this runs.
bool SGFileUtils::init() {
    m_searchPathArray.push_back(m_strDefaultResRootPath);
    m_searchResolutionsOrderArray.push_back("");
    return true;
}

void SGFileUtils::purgeCachedEntries() { clearFullPathCache(); }

void SGFileUtils::setPopupNotify(bool bNotify) { s_popupNotify = bNotify; }
bool SGFileUtils::isPopupNotify() { return s_popupNotify; }

// The caller frees the buffer with delete[]. It has no terminator, so the size is needed to use it
// as text. An empty file gives a non-null buffer with size 0; null means failure.
unsigned char* SGFileUtils::getFileData(const char* pszFileName, const char* pszMode,
                                        unsigned long* pSize) {
    if (pSize != nullptr) *pSize = 0;
    if (pszFileName == nullptr || pszMode == nullptr) return nullptr;
    std::string full = fullPathForFilename(pszFileName);
    FILE* fp = std::fopen(full.c_str(), pszMode);
    if (fp == nullptr) return nullptr;
    // Stays -1 if seeking or telling fails, so a stream without a known length is refused below.
    long len = -1;
    if (std::fseek(fp, 0, SEEK_END) == 0) len = std::ftell(fp);
    if (len < 0 || std::fseek(fp, 0, SEEK_SET) != 0) {
        std::fclose(fp);
        return nullptr;
    }
    unsigned char* buffer = new (std::nothrow) unsigned char[static_cast<size_t>(len)];
    if (buffer == nullptr) {
        SGLog("SGFileUtils: no memory to read %s (%ld bytes)", full.c_str(), len);
        std::fclose(fp);
        return nullptr;
    }
    size_t got = std::fread(buffer, 1, static_cast<size_t>(len), fp);
    std::fclose(fp);
    // Reports the bytes really read, not the measured length, so a short read doesn't expose the
    // unfilled tail.
    if (pSize != nullptr) *pSize = got;
    return buffer;
}

// The archive path is opened as given, without a search path lookup. The buffer belongs to the
// caller, who frees it with delete[].
unsigned char* SGFileUtils::getFileDataFromZip(const char* pszZipFilePath, const char* pszFileName,
                                               unsigned long* pSize) {
    if (pSize != nullptr) *pSize = 0;
    if (pszZipFilePath == nullptr || pszFileName == nullptr || *pszZipFilePath == 0) return nullptr;
    unzFile file = unzOpen(pszZipFilePath);
    if (file == nullptr) return nullptr;
    unsigned char* buffer = nullptr;
    // A loop that runs once: each break leads to the unzClose below, so no exit leaks the archive
    // handle.
    do {
        if (!locateZipEntry(file, pszFileName)) break;
        unz_file_info info;
        if (unzGetCurrentFileInfo(file, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) break;
        // The size comes from the archive's own directory, so it is checked before it is used to
        // allocate.
        if (info.uncompressed_size > kMaxZipEntrySize) {
            SGLog("SGFileUtils: zip entry %s too large (%lu bytes)", pszFileName, info.uncompressed_size);
            break;
        }
        if (unzOpenCurrentFile(file) != UNZ_OK) break;
        unsigned long size = info.uncompressed_size;
        // An empty entry gets one byte, so it too returns a non-null buffer, with size 0.
        buffer = new (std::nothrow) unsigned char[size > 0 ? size : 1];
        if (buffer == nullptr) {
            unzCloseCurrentFile(file);
            break;
        }
        int read = size > 0 ? unzReadCurrentFile(file, buffer, static_cast<unsigned>(size)) : 0;
        // A short read or a failed checksum is damage, not data.
        int closeResult = unzCloseCurrentFile(file);
        // minizip reports a checksum mismatch when the fully read entry is closed, so the close
        // result counts as much as the byte count.
        if (read < 0 || static_cast<unsigned long>(read) != size || closeResult != UNZ_OK) {
            SGLog("SGFileUtils: zip entry %s is damaged", pszFileName);
            delete[] buffer;
            buffer = nullptr;
            break;
        }
        if (pSize != nullptr) *pSize = size;
    } while (false);
    unzClose(file);
    return buffer;
}

// The caller must hold m_fullPathCacheMutex. A missing key or a value that isn't a string falls
// back to the name itself.
std::string SGFileUtils::lookupNameLocked(const std::string& name) const {
    if (m_pFilenameLookupDict != nullptr) {
        SGString* mapped = dynamic_cast<SGString*>(m_pFilenameLookupDict->objectForKey(name));
        if (mapped != nullptr) return mapped->getString();
    }
    return name;
}

// Call with the mutex held. Clearing alone isn't enough: a lookup that copied the settings at
// generation 7 may still be probing files, and once this makes it 8, that lookup returns its hit
// without caching it.
void SGFileUtils::settingsChangedLocked() {
    m_fullPathCache.clear();
    ++m_settingsGeneration;
}

// Takes the lock itself, and std::mutex isn't recursive, so code already holding it must call
// lookupNameLocked instead.
std::string SGFileUtils::getNewFilename(const char* pszFileName) {
    std::lock_guard<std::mutex> lock(m_fullPathCacheMutex);
    return lookupNameLocked(pszFileName ? pszFileName : "");
}

// The resolution directory goes between the file's own directory and its name: "ui/a.png" with
// "hd/" under "/res/" probes "/res/ui/hd/a.png". The parts are simply joined, so a non-empty
// search path or resolution must end in a slash.
std::string SGFileUtils::getPathForFilename(const std::string& filename,
                                            const std::string& resolutionDirectory,
                                            const std::string& searchPath) {
    std::string file = filename;
    std::string path;
    size_t pos = filename.find_last_of('/');
    if (pos != std::string::npos) {
        path = filename.substr(0, pos + 1);
        file = filename.substr(pos + 1);
    }
    return getFullPathForDirectoryAndFilename(searchPath + path + resolutionDirectory, file);
}

// An empty result means the file doesn't exist.
std::string SGFileUtils::getFullPathForDirectoryAndFilename(const std::string& strDirectory,
                                                            const std::string& strFilename) {
    std::string ret = strDirectory + strFilename;
    return isFileExist(ret) ? ret : std::string();
}

bool SGFileUtils::isAbsolutePath(const std::string& strPath) {
    return !strPath.empty() && strPath[0] == '/';
}

void SGFileUtils::clearFullPathCache() {
    std::lock_guard<std::mutex> lock(m_fullPathCacheMutex);
    settingsChangedLocked();
}

// An absolute path comes back at once, neither mapped nor checked for existence.
std::string SGFileUtils::fullPathForFilename(const char* pszFileName) {
    if (pszFileName == nullptr) return std::string();
    std::string name = pszFileName;
    if (isAbsolutePath(name)) return name;
    // The settings are copied under the lock and the files probed outside it.
    std::vector<std::string> searchPaths, resolutions;
    std::string newName;
    uint64_t generation = 0;
    {
        std::lock_guard<std::mutex> lock(m_fullPathCacheMutex);
        auto cached = m_fullPathCache.find(name);
        if (cached != m_fullPathCache.end()) return cached->second;
        searchPaths = m_searchPathArray;
        resolutions = m_searchResolutionsOrderArray;
        newName = lookupNameLocked(name);
        generation = m_settingsGeneration;
    }
    // Search paths form the outer loop, so an earlier path wins over a better resolution: a plain
    // file in the first path beats an "hd/" one in the second.
    for (const std::string& searchPath : searchPaths) {
        for (const std::string& resolution : resolutions) {
            std::string full = getPathForFilename(newName, resolution, searchPath);
            if (!full.empty()) {
                std::lock_guard<std::mutex> lock(m_fullPathCacheMutex);
                // The key is the name as requested, not the mapped one, to match the find above.
                if (generation == m_settingsGeneration) m_fullPathCache.emplace(name, full);
                return full;
            }
        }
    }
    // A miss returns the name unchanged rather than an empty string, so callers can't detect it by
    // testing for empty. Misses aren't cached, so a file created later is still found.
    return name;
}

// Places the mapped filename in the directory of the other file: "t.png" beside "maps/a.tmx" gives
// "maps/t.png". Existence isn't checked. The characters belong to the SGString made here, so a
// caller that keeps them should copy them.
const char* SGFileUtils::fullPathFromRelativeFile(const char* pszFilename,
                                                  const char* pszRelativeFile) {
    std::string rel = pszRelativeFile ? pszRelativeFile : "";
    size_t pos = rel.find_last_of('/');
    std::string result = (pos == std::string::npos ? std::string() : rel.substr(0, pos + 1)) +
                         getNewFilename(pszFilename);
    SGString* s = SGString::create(result);
    return s->getCString();
}

// Gives every search path one form, so that adding and removing agree: with root "/res/", both
// "img" and "/res/img/" become "/res/img/", and an empty path becomes the root. It takes no lock,
// so it may be called with or without the mutex held.
std::string SGFileUtils::normalisedSearchPath(const std::string& path) {
    std::string p = isAbsolutePath(path) ? path : m_strDefaultResRootPath + path;
    if (!p.empty() && p.back() != '/') p += "/";
    return p;
}

void SGFileUtils::setSearchResolutionsOrder(const std::vector<std::string>& order) {
    bool sawEmpty = false;
    std::lock_guard<std::mutex> lock(m_fullPathCacheMutex);
    settingsChangedLocked();
    m_searchResolutionsOrderArray.clear();
    for (const std::string& entry : order) {
        std::string e = entry;
        if (e.empty()) sawEmpty = true;
        // An empty entry stays empty, since it stands for the file's own directory with no
        // resolution part.
        if (!e.empty() && e.back() != '/') e += "/";
        m_searchResolutionsOrderArray.push_back(e);
    }
    // The plain directory is added as the last resort unless the caller already gave it a place in
    // the order.
    if (!sawEmpty) m_searchResolutionsOrderArray.push_back("");
}

void SGFileUtils::addSearchResolutionsOrder(const char* order) {
    std::lock_guard<std::mutex> lock(m_fullPathCacheMutex);
    m_searchResolutionsOrderArray.push_back(order ? order : "");
}

const std::vector<std::string>& SGFileUtils::getSearchResolutionsOrder() {
    return m_searchResolutionsOrderArray;
}

void SGFileUtils::setSearchPaths(const std::vector<std::string>& searchPaths) {
    bool hasRoot = false;
    std::lock_guard<std::mutex> lock(m_fullPathCacheMutex);
    settingsChangedLocked();
    m_searchPathArray.clear();
    for (const std::string& entry : searchPaths) {
        std::string p = normalisedSearchPath(entry);
        // Compared after normalising, so the root is recognised however the caller spelled it, and
        // it keeps the caller's position instead of being added last.
        if (p == m_strDefaultResRootPath) hasRoot = true;
        m_searchPathArray.push_back(p);
    }
    if (!hasRoot) m_searchPathArray.push_back(m_strDefaultResRootPath);
}

// Cached hits stay right without a clear: the new path is tried after all the others, and misses
// were never cached.
void SGFileUtils::addSearchPath(const char* path) {
    std::string p = normalisedSearchPath(path ? path : "");
    std::lock_guard<std::mutex> lock(m_fullPathCacheMutex);
    m_searchPathArray.push_back(p);
}

void SGFileUtils::removeSearchPath(const char* path) {
    std::string p = normalisedSearchPath(path ? path : "");
    std::lock_guard<std::mutex> lock(m_fullPathCacheMutex);
    for (auto it = m_searchPathArray.begin(); it != m_searchPathArray.end(); ++it) {
        if (*it == p) {
            m_searchPathArray.erase(it);
            return;
        }
    }
}

const std::vector<std::string>& SGFileUtils::getSearchPaths() { return m_searchPathArray; }

void SGFileUtils::setFilenameLookupDictionary(SGDictionary* pFilenameLookupDict) {
    // Retained before the old one is released, so setting the same dictionary again can't destroy
    // it. Null is allowed and removes the mapping.
    SG_SAFE_RETAIN(pFilenameLookupDict);
    SGDictionary* old = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_fullPathCacheMutex);
        settingsChangedLocked();
        old = m_pFilenameLookupDict;
        m_pFilenameLookupDict = pFilenameLookupDict;
    }
    // Released after the lock is dropped, so destroying the old dictionary doesn't happen while
    // the mutex is held.
    SG_SAFE_RELEASE(old);
}

// The current mapping stays in place unless the file loads and its metadata has version 1. In an
// accepted file, a "filenames" entry that is absent or not a dictionary clears the mapping.
void SGFileUtils::loadFilenameLookupDictionaryFromFile(const char* filename) {
    std::string full = fullPathForFilename(filename);
    if (full.empty()) return;
    SGDictionary* dict = createCCDictionaryWithContentsOfFile(full);
    if (dict == nullptr) return;
    SGDictionary* metadata = dynamic_cast<SGDictionary*>(dict->objectForKey("metadata"));
    if (metadata != nullptr) {
        SGString* version = dynamic_cast<SGString*>(metadata->objectForKey("version"));
        if (version != nullptr && version->intValue() == 1) {
            setFilenameLookupDictionary(dynamic_cast<SGDictionary*>(dict->objectForKey("filenames")));
        }
    }
    // The loaded dictionary is owned here. The inner "filenames" one survives this because
    // setFilenameLookupDictionary retained it.
    dict->release();
}

SGDictionary* SGFileUtils::createCCDictionaryWithContentsOfFile(const std::string& filename) {
    return createCCDictionaryWithContentsOfFileCommon(filename);
}

SGDictionary* SGFileUtils::createCCDictionaryWithContentsOfFileCommon(const std::string& filename) {
    // Resolving again is harmless for callers that pass a full path, as absolute paths come back
    // unchanged.
    std::string full = fullPathForFilename(filename.c_str());
    SGDictMaker maker;
    return maker.dictionaryWithContentsOfFile(full.c_str());
}

SGArray* SGFileUtils::createCCArrayWithContentsOfFile(const std::string& filename) {
    std::string full = fullPathForFilename(filename.c_str());
    SGDictMaker maker;
    return maker.arrayWithContentsOfFile(full.c_str());
}

// The path is used as given, with no search path lookup.
bool SGFileUtils::writeToFile(SGDictionary* dict, const std::string& fullPath) {
    tinyxml2::XMLDocument doc(true, tinyxml2::PRESERVE_WHITESPACE);
    doc.InsertEndChild(doc.NewDeclaration("xml version=\"1.0\" encoding=\"UTF-8\""));
    // Written as a real document type declaration so that every XML reader
    // accepts the file.
    doc.InsertEndChild(doc.NewUnknown(
        "DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
        "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\""));
    tinyxml2::XMLElement* plist = doc.NewElement("plist");
    plist->SetAttribute("version", "1.0");
    doc.InsertEndChild(plist);
    bool ok = true;
    plist->InsertEndChild(makeDictElement(&doc, dict, 0, &ok));
    // Returning before the save means a tree that can't be fully expressed leaves an existing file
    // untouched.
    if (!ok) return false;
    return doc.SaveFile(fullPath.c_str(), false) == tinyxml2::XML_SUCCESS;
}

}  // namespace sg2d
