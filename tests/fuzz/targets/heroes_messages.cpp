// The hall of heroes' replies through their decoders: the challenge list,
// the defence records, the ranking and a fight's result. The first byte
// picks the decoder; the rest is split into frames as the transport does.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/net/NetPackage.h"
#include "game/net/PKRobotMessages.h"
#include "tests/fuzz/support/FuzzSupport.h"

namespace {

using fuzzsupport::decodeOne;

void decodeWith(uint8_t pick, const std::vector<quorvel::NetPackage*>& frames) {
    quorvel::NetPackage* p = frames[0];
    switch (pick % 4) {
        case 0: decodeOne<quorvel::PKRobotChallengeResponse>(p); break;
        case 1: decodeOne<quorvel::PKRobotDefendResponse>(p); break;
        case 2: decodeOne<quorvel::PKRobotRankingListResponse>(p); break;
        case 3: decodeOne<quorvel::PKRobotResultResponse>(p); break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzzsupport::decodePicked(data, size, decodeWith);
}
