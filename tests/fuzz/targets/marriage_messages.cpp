// The wedding, intimacy and microblog replies: the first byte picks the
// decoder, the rest are received frames.
#include <cstddef>
#include <cstdint>

#include "game/net/MarriageMessages.h"
#include "game/net/MicroblogMessages.h"
#include "game/net/QuizMessages.h"
#include "tests/fuzz/support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzzsupport::decodePicked(data, size, [](uint8_t pick, const auto& frames) {
        for (quorvel::NetPackage* p : frames) {
            switch (pick % 4) {
                case 0: fuzzsupport::decodeOne<quorvel::MarryOptionsResponse>(p); break;
                case 1: fuzzsupport::decodeOne<quorvel::WeddingHallsResponse>(p); break;
                case 2: fuzzsupport::decodeOne<quorvel::IntimacyResponse>(p); break;
                default: fuzzsupport::decodeOne<quorvel::MicroblogShareOffer>(p); break;
            }
        }
    });
}
