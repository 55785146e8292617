// The units' ini files: the particle effect cap of "parameter.ini" and the
// health stages of "diffdisplay.ini".
#include <cstddef>
#include <cstdint>

#include "engine/quorvelsoft/text/IniSimpleToolA.h"
#include "game/core/ParticleManage.h"
#include "game/world/Monster.h"
#include "tests/fuzz/support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::Iteration it;
    qv::IniSimpleToolA ini;
    if (ini.LoadData(reinterpret_cast<const char*>(data), size) < 0) return 0;
    const int16_t limit = quorvel::ParticleManage::limitFromIni(&ini);
    if (limit < 0) __builtin_trap();
    for (const quorvel::Monster::HealthStage& s : quorvel::Monster::readHealthStages(ini)) {
        for (char c : s.fileID)
            if (c == '/' || c == '.') __builtin_trap();
    }
    return 0;
}
