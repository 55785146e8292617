// The soul seal stone replies the stone windows read on their own: an
// attribute unsealed (0x6705), a lock box's answer (0x670b) and the power
// value (0x6710). The first byte picks the decoder; the rest is split into
// frames by the length field as the transport does.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/net/NetPackage.h"
#include "game/net/SoulStoneMessages.h"
#include "tests/fuzz/support/FuzzSupport.h"

namespace {

using fuzzsupport::decodeOne;

void decodeWith(uint8_t pick, const std::vector<quorvel::NetPackage*>& frames) {
    for (quorvel::NetPackage* p : frames) {
        switch (pick % 3) {
            case 0: decodeOne<quorvel::SoulStoneAttrUpdate>(p); break;
            case 1: decodeOne<quorvel::SoulStoneLockReply>(p); break;
            default: decodeOne<quorvel::SoulStonePowerReply>(p); break;
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzzsupport::decodePicked(data, size, decodeWith);
}
