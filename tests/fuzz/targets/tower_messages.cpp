// The tower of fate's and the constellations' replies the tower windows
// read: the progress reward (0x433c), a star's upgrade detail (0x7a06), the
// star count (0x7a01 / 0x7a02) and a refused star information (0x7a04's
// text and mode). The first byte picks the decoder; the rest is split into
// frames by the length field as the transport does.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/net/NetPackage.h"
#include "game/net/StarMessages.h"
#include "game/net/TOFRewardMessages.h"
#include "tests/fuzz/support/FuzzSupport.h"

namespace {

using fuzzsupport::decodeOne;

void decodeWith(uint8_t pick, const std::vector<quorvel::NetPackage*>& frames) {
    for (quorvel::NetPackage* p : frames) {
        switch (pick % 4) {
            case 0: decodeOne<quorvel::TOFProgressRewardResponse>(p); break;
            case 1: decodeOne<quorvel::StarDetailResponse>(p); break;
            case 2: decodeOne<quorvel::StarCountResponse>(p); break;
            default: {
                quorvel::StarInfoRefusal refusal;
                (void)quorvel::readStarInfoRefusal(p, refusal);
                break;
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzzsupport::decodePicked(data, size, decodeWith);
}
