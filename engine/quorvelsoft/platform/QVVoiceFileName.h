// The rules for voice file names and where voice files may live.
//
// Names reach the voice controller from elsewhere (other players' chat
// messages name the voice files to play), so a name is accepted only as a
// plain base name of letters, digits, "_", "-" and "." that does not start
// with "." and ends with the expected extension; the directory must be
// absolute with no "." or ".." component, and the two are joined only
// through the safe-join helper, so every read, write and delete stays
// inside the voice directory.
#pragma once

#include <string>

class QVVoiceFileName {
public:
    static constexpr size_t kMaxNameLength = 128;

    static bool isSafeName(const std::string& name, const char* extension);
    // Absolute, with no "." or ".." component.
    static bool isPlainDirectory(const std::string& directory);
    // directory + "/" + name when both pass; false (logged) otherwise.
    static bool join(const std::string& directory, const std::string& name, const char* extension,
                     std::string& out);
    // The name up to its first ".wav" (all of it when there is none) + ".amr".
    static std::string amrNameForWav(const std::string& wavName);
};
