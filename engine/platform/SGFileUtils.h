// Turns resource names into full paths and reads whole files.
//
// Keeps an ordered list of search paths, an ordered list of resolution
// directories, an optional filename lookup dictionary that renames
// resources, and a cache of resolved names. Also reads Apple XML property
// lists into SGDictionary/SGArray trees and writes a dictionary back.
//
//   SGFileUtils* fu = SGFileUtils::sharedFileUtils();
//   std::string path = fu->fullPathForFilename("ui/b.png");
//   unsigned long size = 0;
//   unsigned char* bytes = fu->getFileData("ui/b.png", "rb", &size);  // delete[]
//
// The one instance is the platform subclass (SGFileUtilsIOS), which supplies
// the writable paths, the existence test and the directory-and-file join.
#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/base/SGObject.h"

namespace sg2d {

class SGArray;
class SGDictionary;

class SGFileUtils : public TypeInfo {
public:
    static SGFileUtils* sharedFileUtils();
    static void purgeFileUtils();

    ~SGFileUtils() override;

    uint32_t getClassTypeInfo() override;

    virtual void purgeCachedEntries();
    // A new[] buffer (delete[] by the caller) or null; size = bytes read.
    virtual unsigned char* getFileData(const char* pszFileName, const char* pszMode,
                                       unsigned long* pSize);
    virtual unsigned char* getFileDataFromZip(const char* pszZipFilePath, const char* pszFileName,
                                              unsigned long* pSize);
    virtual std::string fullPathForFilename(const char* pszFileName);
    virtual void loadFilenameLookupDictionaryFromFile(const char* filename);
    virtual void setFilenameLookupDictionary(SGDictionary* pFilenameLookupDict);
    virtual const char* fullPathFromRelativeFile(const char* pszFilename, const char* pszRelativeFile);
    virtual void setSearchResolutionsOrder(const std::vector<std::string>& searchResolutionsOrder);
    virtual void addSearchResolutionsOrder(const char* order);
    virtual const std::vector<std::string>& getSearchResolutionsOrder();
    virtual void setSearchPaths(const std::vector<std::string>& searchPaths);
    virtual void addSearchPath(const char* path);
    virtual void removeSearchPath(const char* path);
    virtual const std::vector<std::string>& getSearchPaths();
    virtual std::string getWritablePath() = 0;
    virtual std::string getWritablePathOfKind(int kind) = 0;
    virtual bool isFileExist(const std::string& strFilePath) = 0;
    virtual bool isAbsolutePath(const std::string& strPath);
    virtual void setPopupNotify(bool bNotify);
    virtual bool isPopupNotify();
    virtual bool init();
    virtual std::string getNewFilename(const char* pszFileName);
    virtual std::string getPathForFilename(const std::string& filename,
                                           const std::string& resolutionDirectory,
                                           const std::string& searchPath);
    virtual std::string getFullPathForDirectoryAndFilename(const std::string& strDirectory,
                                                           const std::string& strFilename);
    // The caller owns the one reference (not autoreleased); null on failure.
    virtual SGDictionary* createCCDictionaryWithContentsOfFile(const std::string& filename);
    virtual SGDictionary* createCCDictionaryWithContentsOfFileCommon(const std::string& filename);
    virtual bool writeToFile(SGDictionary* dict, const std::string& fullPath);
    virtual SGArray* createCCArrayWithContentsOfFile(const std::string& filename);

    const std::string& getDefaultResRootPath() const { return m_strDefaultResRootPath; }

protected:
    SGFileUtils();

    SGDictionary* m_pFilenameLookupDict;
    std::vector<std::string> m_searchResolutionsOrderArray;
    std::vector<std::string> m_searchPathArray;
    std::string m_strDefaultResRootPath;
    // Background resource loads resolve paths on the task thread, so the
    // cache and everything a resolution reads (search paths, resolution
    // order, lookup dictionary) are guarded by this one mutex. The getters
    // that hand out references are for the main thread.
    std::map<std::string, std::string> m_fullPathCache;
    std::mutex m_fullPathCacheMutex;
    // Counts changes of the settings, so a resolution begun before one does
    // not put its (stale) answer into the cache.
    uint64_t m_settingsGeneration = 0;

    static SGFileUtils* s_sharedFileUtils;

private:
    std::string normalisedSearchPath(const std::string& path);
    void clearFullPathCache();
    // With m_fullPathCacheMutex held.
    std::string lookupNameLocked(const std::string& name) const;
    void settingsChangedLocked();
};

}  // namespace sg2d
