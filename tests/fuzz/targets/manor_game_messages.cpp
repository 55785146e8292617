// The manor fields' and mini-game's replies: the plays (0xd071), the game
// (0xd072), the time reductions (0xd073), the seed list (0x6317), and the
// own, plant and friend field records read to the end of a frame. The
// first byte picks the decoder, the rest are received frames.
#include <cstddef>
#include <cstdint>

#include "game/net/ManorFieldRecords.h"
#include "game/net/ManorGameMessages.h"
#include "game/net/ManorSeedListReply.h"
#include "game/net/NetPackage.h"
#include "tests/fuzz/support/FuzzSupport.h"

namespace {

template <class Record>
void readRecords(quorvel::NetPackage* p) {
    for (int i = 0; i < 16 && p->isValid() && p->remaining() > 0; ++i) {
        Record r;
        r.read(p);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzzsupport::decodePicked(data, size, [](uint8_t pick, const auto& frames) {
        for (quorvel::NetPackage* p : frames) {
            switch (pick % 7) {
                case 0: fuzzsupport::decodeOne<quorvel::ManorPlaysReply>(p); break;
                case 1: fuzzsupport::decodeOne<quorvel::ManorGameReply>(p); break;
                case 2: fuzzsupport::decodeOne<quorvel::ManorTimeReductionReply>(p); break;
                case 3: fuzzsupport::decodeOne<quorvel::ManorSeedListReply>(p); break;
                case 4: readRecords<quorvel::ManorOwnFieldRecord>(p); break;
                case 5: readRecords<quorvel::ManorSeedRecord>(p); break;
                default: readRecords<quorvel::ManorFriendFieldRecord>(p); break;
            }
        }
    });
}
