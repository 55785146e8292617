/*
 * Looks legion texts up by number, loading the file anew for each call.
 */
#include "game/core/LegionText.h"

#include "engine/quorvelsoft/text/IniSimpleToolA.h"

namespace quorvel {

std::optional<std::string> findLegionText(const std::string& section, int key) {
    qv::IniSimpleToolA ini;
    if (ini.loadFile("legion.ini") != 0) return std::nullopt;
    const std::string name = std::to_string(key);
    const char* value = ini.GetValue(section.c_str(), name.c_str(), nullptr);
    // The text is copied into its own string before the local reader goes out of scope.
    return value != nullptr ? std::string(value) : std::string();
}

std::string getLegionText(int key) { return findLegionText("Legion", key).value_or("------"); }

}  // namespace quorvel
