// The unit records read from the world's messages: damage records (a run of
// them, as a damage message carries) and the cached skill record of 0xab03.
// The first byte picks the reader; the rest is the body.
#include <cstddef>
#include <cstdint>

#include "game/core/SkillDisplay.h"
#include "game/net/NetPackage.h"
#include "game/world/DamagedData.h"
#include "tests/fuzz/support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::Iteration it;
    if (size < 1) return 0;
    quorvel::NetPackage* p = fuzzsupport::receivedPacket(data[0] & 1 ? 0xab03 : 0x9105, 0, data + 1, size - 1);
    if (!p) return 0;
    if (data[0] & 1) {
        quorvel::SkillDisplay d;
        (void)d.readB(p);
    } else {
        // Records until the body ends or one is short.
        for (int i = 0; i < 1024 && p->remaining() > 0; ++i) {
            quorvel::DamagedData d;
            if (!d.read(*p)) break;
        }
    }
    delete p;
    return 0;
}
