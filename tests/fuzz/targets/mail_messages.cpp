// The mail and player-view replies: the first byte picks the decoder, the
// rest are received frames.
#include <cstddef>
#include <cstdint>

#include "game/net/MailInfoReponse.h"
#include "game/net/MailListReponse.h"
#include "game/net/PlayerInfoResponse.h"
#include "tests/fuzz/support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzzsupport::decodePicked(data, size, [](uint8_t pick, const auto& frames) {
        for (quorvel::NetPackage* p : frames) {
            switch (pick % 3) {
                case 0: fuzzsupport::decodeOne<quorvel::PlayerInfoResponse>(p); break;
                case 1: fuzzsupport::decodeOne<quorvel::MailListReponse>(p); break;
                default: fuzzsupport::decodeOne<quorvel::MailInfoReponse>(p); break;
            }
        }
    });
}
