// Replies and notices from the game server through their decoders. The
// first byte picks the decoder; the rest is split into frames by the length
// field as the transport does, each made a received packet. The task list
// takes two frames: the list, then a batch of changes applied to it.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/net/NetPackage.h"
#include "game/net/UnderCityCardResponse.h"
#include "game/net/UnderCityRewardResponse.h"
#include "tests/fuzz/support/FuzzSupport.h"
#include "tests/fuzz/targets/game_messages/decoders.h"

namespace {

using quorvel::NetPackage;
using fuzzsupport::decodeOne;

void decodeWith(uint8_t pick, const std::vector<NetPackage*>& frames) {
    const int which = pick % 256;
    if (gamefuzz::decodePicks1(which, frames)) return;
    if (gamefuzz::decodePicks2(which, frames)) return;
    if (gamefuzz::decodePicks3(which, frames)) return;
    if (gamefuzz::decodePicks4(which, frames)) return;
    if (gamefuzz::decodePicks5(which, frames)) return;
    // Picks past the last case reach the dungeon card readers.
    NetPackage* p = frames[0];
    if (p->getFlag() & 1) decodeOne<quorvel::UnderCityRewardResponse>(p);
    else decodeOne<quorvel::UnderCityCardResponse>(p);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzzsupport::decodePicked(data, size, decodeWith);
}
