// The battlefield's and the arena's own replies through their decoders:
// the queue's answer (0x5c01, flag-dependent), the panel's pushes (0x5c05
// state, 0x5c06 score, 0x5c07 target, 0x5c08 and 0x3706 seconds) and the
// sparring outcome (0x5c34). The first byte picks the decoder; the rest is
// split into frames as the transport does.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/net/ArenaMessages.h"
#include "game/net/BattlefieldMessages.h"
#include "game/net/NetPackage.h"
#include "tests/fuzz/support/FuzzSupport.h"

namespace {

using fuzzsupport::decodeOne;

void decodeWith(uint8_t pick, const std::vector<quorvel::NetPackage*>& frames) {
    quorvel::NetPackage* p = frames[0];
    quorvel::BattlefieldNumber number;
    switch (pick % 6) {
        case 0: decodeOne<quorvel::BattlefieldJoinReply>(p); break;
        case 1: decodeOne<quorvel::BattlefieldState>(p); break;
        case 2: decodeOne<quorvel::BattlefieldScore>(p); break;
        case 3: (void)number.decode(p, false); break;
        case 4: (void)number.decode(p, true); break;
        case 5: decodeOne<quorvel::PvpLearnOutcome>(p); break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzzsupport::decodePicked(data, size, decodeWith);
}
