// Ini files (feature settings, saved options) through SimpleIni.
#include <cstddef>
#include <cstdint>
#include <list>

#include "engine/quorvelsoft/text/IniSimpleToolA.h"
#include "tests/fuzz/support/FuzzSupport.h"

// Writes the input to a save file, loads it back, then walks every section and key, reading each
// value both as text and as a number.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::Iteration it;
    fuzzsupport::writeSave("in.ini", data, size);
    qv::IniSimpleToolA ini;
    // Zero means loaded; any other result ends the run before sections are listed.
    if (ini.loadFile("save://in.ini") != 0) return 0;
    qv::IniSimpleToolA::TNamesDepend sections;
    ini.GetAllSections(sections);
    for (const auto& s : sections) {
        qv::IniSimpleToolA::TNamesDepend keys;
        ini.GetAllKeys(s.pItem, keys);
        for (const auto& k : keys) {
            (void)ini.GetValue(s.pItem, k.pItem, "");
            (void)ini.GetLongValue(s.pItem, k.pItem, 0);
        }
    }
    return 0;
}
