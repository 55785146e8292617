/*
 * Checks voice directories and file names and builds paths from them. join is the gate: it tests
 * the directory, then the name, and only then hands both to the join helper. amrNameForWav does no
 * checking of its own.
 */
#include "engine/quorvelsoft/platform/QVVoiceFileName.h"

#include <cstring>

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/io/SafePath.h"

bool QVVoiceFileName::isSafeName(const std::string& name, const char* extension) {
    size_t extLen = extension != nullptr ? std::strlen(extension) : 0;
    // A name needs something before its extension: ".wav" alone is refused, "a.wav" passes.
    if (name.empty() || name.size() > kMaxNameLength || name.size() <= extLen || name[0] == '.') return false;
    for (unsigned char c : name) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                  c == '-' || c == '.';
        if (!ok) return false;
    }
    // The comparison is case-sensitive, so "a.WAV" fails for ".wav". A null or empty extension
    // accepts any ending.
    return extLen == 0 || name.compare(name.size() - extLen, extLen, extension) == 0;
}

bool QVVoiceFileName::isPlainDirectory(const std::string& directory) {
    if (directory.empty() || directory[0] != '/' || directory.find('\0') != std::string::npos) return false;
    // A name from a chat message may have been glued onto the directory
    // before the split, so "." and ".." are refused in it as well.
    size_t pos = 0;
    // Compares whole components: "/a/../b" is refused, while "/a..b" and the empty part in "/a//b"
    // pass.
    while (pos < directory.size()) {
        size_t next = directory.find('/', pos);
        if (next == std::string::npos) next = directory.size();
        std::string part = directory.substr(pos, next - pos);
        if (part == "." || part == "..") return false;
        pos = next + 1;
    }
    return true;
}

bool QVVoiceFileName::join(const std::string& directory, const std::string& name, const char* extension,
                           std::string& out) {
    // Cleared first, so a refused call leaves no earlier path in out.
    out.clear();
    if (!isPlainDirectory(directory)) {
        sg2d::SGLog("QVVoice: refused a voice directory that is not a plain absolute path");
        return false;
    }
    if (!isSafeName(name, extension)) {
        sg2d::SGLog("QVVoice: refused an unsafe voice file name");
        return false;
    }
    std::string base = directory;
    if (base.back() != '/') base += '/';
    return qv::safeJoinPath(base, name, out);
}

std::string QVVoiceFileName::amrNameForWav(const std::string& wavName) {
    // The first ".wav" counts, so "a.wav.wav" becomes "a.amr".
    size_t dot = wavName.find(".wav");
    return (dot == std::string::npos ? wavName : wavName.substr(0, dot)) + ".amr";
}
