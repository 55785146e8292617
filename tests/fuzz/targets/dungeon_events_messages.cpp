// The dungeon events' messages through their readers: the first byte picks
// the star count (0x4379), the join offer (0x6c60), the quiz verdict
// (0x790e), the world boss's countdown notice (0x6904) or its ranking
// (0x6906); the rest are the frames.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/net/DungeonEventMessages.h"
#include "game/net/EndlessTrialMessages.h"
#include "game/net/NetPackage.h"
#include "tests/fuzz/support/FuzzSupport.h"

namespace {

constexpr int kCases = 5;

void pick(uint8_t byte, const std::vector<quorvel::NetPackage*>& frames) {
    for (quorvel::NetPackage* p : frames) {
        switch (byte % kCases) {
            case 0: fuzzsupport::decodeOne<quorvel::DungeonStars>(p); break;
            case 1: fuzzsupport::decodeOne<quorvel::EndlessJoinOffer>(p); break;
            case 2: fuzzsupport::decodeOne<quorvel::SacrificeVerdict>(p); break;
            case 3: fuzzsupport::decodeOne<quorvel::TimedText>(p); break;
            default: fuzzsupport::decodeOne<quorvel::WorldBossRanking>(p); break;
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzzsupport::decodePicked(data, size, pick);
}
