/*
 * Builds paths in the caches directory and wraps the few file and time calls the voice recorder
 * needs.
 */
#include "engine/quorvelsoft/platform/VoiceRecorderBaseVC.h"

#include <sys/stat.h>
#include <unistd.h>

#include <ctime>

#include "engine/platform/SGFileUtilsIOS.h"

std::string VoiceRecorderBaseVC::getCacheDirectory() {
    std::string dir =
        sg2d::SGFileUtils::sharedFileUtils()->getWritablePathOfKind(sg2d::SGFileUtilsIOS::kWritablePathCaches);
    // The trailing slash is dropped because getPathByFileName adds its own.
    if (!dir.empty() && dir.back() == '/') dir.pop_back();
    return dir;
}

std::string VoiceRecorderBaseVC::getPathByFileName(const std::string& name) {
    return getCacheDirectory() + "/" + name;
}

std::string VoiceRecorderBaseVC::getPathByFileName(const std::string& name, const std::string& type) {
    return getCacheDirectory() + "/" + name + "." + type;
}

bool VoiceRecorderBaseVC::fileExistsAtPath(const std::string& path) {
    struct stat st;
    // Succeeds for directories too, as stat does not care about the kind of entry.
    return !path.empty() && ::stat(path.c_str(), &st) == 0;
}

// False also when there was nothing to delete, so callers can use it without checking first.
bool VoiceRecorderBaseVC::deleteFileAtPath(const std::string& path) {
    return !path.empty() && ::unlink(path.c_str()) == 0;
}

std::string VoiceRecorderBaseVC::getCurrentTimeString() {
    std::time_t now = std::time(nullptr);
    std::tm local;
    localtime_r(&now, &local);
    // The format yields 14 digits for a four-digit year, well within the buffer.
    char text[32];
    std::strftime(text, sizeof(text), "%Y%m%d%H%M%S", &local);
    return text;
}
