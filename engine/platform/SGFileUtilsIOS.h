// The program's one file-utilities object: the platform half of SGFileUtils.
//
// On Linux the resource root given to the program (`--res DIR`) plays the
// application bundle: relative names are looked up inside it. Writable
// directories live under the save root, `$XDG_DATA_HOME/quorvel` (else
// `~/.local/share/quorvel`) unless `setSaveRoot` names another (`--save`):
// documents are the save root itself, caches "caches/", application support
// "support/".
//
//   SGFileUtilsIOS::setResourceRoot("/opt/quorvel/res");
//   SGFileUtilsIOS::setSaveRoot(saveDir);   // optional
//   SGFileUtils::sharedFileUtils()->fullPathForFilename("system.ini");
#pragma once

#include <string>

#include "engine/platform/SGFileUtils.h"

namespace sg2d {

class SGFileUtilsIOS : public SGFileUtils {
public:
    enum WritablePathKind {
        kWritablePathCaches = 1,
        kWritablePathDocuments = 2,
        kWritablePathApplicationSupport = 3,
    };

    std::string getWritablePath() override;
    std::string getWritablePathOfKind(int kind) override;
    bool isFileExist(const std::string& strFilePath) override;
    bool isAbsolutePath(const std::string& strPath) override;
    std::string getFullPathForDirectoryAndFilename(const std::string& strDirectory,
                                                   const std::string& strFilename) override;
    SGDictionary* createCCDictionaryWithContentsOfFile(const std::string& filename) override;
    // Written to a temporary file beside the target and renamed over it;
    // reports whether that succeeded.
    bool writeToFile(SGDictionary* dict, const std::string& fullPath) override;
    // A file that cannot be read gives an empty array, not null.
    SGArray* createCCArrayWithContentsOfFile(const std::string& filename) override;

    // The bundle: where relative names are looked up ("" = the working directory).
    static void setResourceRoot(const std::string& root);
    static const std::string& getResourceRoot();
    // The writable root; "" restores the XDG default.
    static void setSaveRoot(const std::string& root);
    static std::string getSaveRoot();

private:
    friend class SGFileUtils;
    SGFileUtilsIOS() = default;
};

}  // namespace sg2d
