// The outside platform's identity and the bridge's choices, settings of the
// resource tree ("res://system.ini", section [Platform]): the developer,
// game and server ids the platform issued (005, 634537 and 6371 when the
// tree names none), the URL scheme under which the platform's payment app
// hands results back, and which platform answers on this machine ("standin"
// for the scripted stand-in, anything else none).
//
//   quorvel::PlatformSettings s = quorvel::PlatformSettings::load();
//
// Main thread only.
#pragma once

#include <string>

namespace quorvel {

struct PlatformSettings {
    static constexpr const char* kIniPath = "res://system.ini";
    static constexpr const char* kSection = "Platform";

    // Kept as text: the platform's id keeps its leading zeros.
    std::string developerId = "005";
    int gameId = 634537;
    int serverId = 6371;
    std::string urlScheme = "uc634537";
    std::string sdk;

    // The settings of kIniPath, or those of `path`; a key the file does not
    // set (or a number that does not read) keeps its default.
    static PlatformSettings load();
    static PlatformSettings loadFrom(const std::string& path);
};

}  // namespace quorvel
