#include "game/core/LegionText.h"

#include "engine/quorvelsoft/text/IniSimpleToolA.h"

namespace quorvel {

std::string getLegionText(int key) {
    qv::IniSimpleToolA ini;
    if (ini.loadFile("legion.ini") != 0) return "------";
    const std::string name = std::to_string(key);
    const char* value = ini.GetValue("Legion", name.c_str(), nullptr);
    return value != nullptr ? std::string(value) : std::string();
}

}  // namespace quorvel
