/*
 * Reads the platform section of an ini file over a set of built-in defaults, key by key, so a
 * missing file or a bad entry costs only its own setting.
 */
#include "game/features/payment/platform/PlatformSettings.h"

#include <cstdlib>

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/IniSimpleToolA.h"
#include "engine/quorvelsoft/text/StringUtils.h"

namespace quorvel {

namespace {

// A key that is absent and one that holds only blanks both give the fallback, so an entry can't be
// set to empty text.
std::string textOf(qv::IniSimpleToolA& ini, const char* key, const std::string& fallback) {
    const char* value = ini.GetValue(PlatformSettings::kSection, key, nullptr);
    if (value == nullptr) return fallback;
    std::string trimmed = qv::trim(value);
    return trimmed.empty() ? fallback : trimmed;
}

// Takes whole decimal numbers from 0 to 0x7fffffff: "007" reads as 7, while "12x" and "-1" are
// logged and give the fallback.
int numberOf(qv::IniSimpleToolA& ini, const char* key, int fallback) {
    const std::string text = textOf(ini, key, std::string());
    if (text.empty()) return fallback;
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (end == nullptr || *end != '\0' || value < 0 || value > 0x7fffffffL) {
        sg2d::SGLogWarning("PlatformSettings: [%s] %s is no number, %d kept", PlatformSettings::kSection, key,
                           fallback);
        return fallback;
    }
    return static_cast<int>(value);
}

}  // namespace

PlatformSettings PlatformSettings::load() { return loadFrom(kIniPath); }

PlatformSettings PlatformSettings::loadFrom(const std::string& path) {
    PlatformSettings s;
    qv::IniSimpleToolA ini;
    // A file that does not load leaves every default in place, with no log line.
    if (ini.loadFile(path.c_str()) != 0) {
        return s;
    }
    s.developerId = textOf(ini, "developer_id", s.developerId);
    s.gameId = numberOf(ini, "game_id", s.gameId);
    s.serverId = numberOf(ini, "server_id", s.serverId);
    s.urlScheme = textOf(ini, "url_scheme", s.urlScheme);
    s.sdk = textOf(ini, "sdk", s.sdk);
    return s;
}

}  // namespace quorvel
