// The dungeon goal messages through their readers: the first byte picks
// the settings (0x4371), the share list (0x4373) or the challenge goals
// (0x4377, read into a player data store); the rest are the frames.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/core/UserData.h"
#include "game/net/DungeonGoalReplies.h"
#include "game/net/NetPackage.h"
#include "tests/fuzz/support/FuzzSupport.h"

namespace {

constexpr int kCases = 3;

void pick(uint8_t byte, const std::vector<quorvel::NetPackage*>& frames) {
    for (quorvel::NetPackage* p : frames) {
        switch (byte % kCases) {
            case 0: fuzzsupport::decodeOne<quorvel::UnderCitySettingResponse>(p); break;
            case 1: fuzzsupport::decodeOne<quorvel::ShareRewardListResponse>(p); break;
            default: {
                quorvel::UserData store;
                (void)store.readChallengeGoals(p);
                break;
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzzsupport::decodePicked(data, size, pick);
}
