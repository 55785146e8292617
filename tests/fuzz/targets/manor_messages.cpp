// The manor window's replies (0x6306-0x6315, 0xd046-0xd04d): the first byte
// picks the decoder, the rest are received frames.
#include <cstddef>
#include <cstdint>

#include "game/net/ManorMessages.h"
#include "game/net/ManorViewReplies.h"
#include "tests/fuzz/support/FuzzSupport.h"

// Decodes the frames of an input one after another as the reply type chosen for the whole input;
// the callback itself carries nothing from one frame to the next.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzzsupport::decodePicked(data, size, [](uint8_t pick, const auto& frames) {
        for (quorvel::NetPackage* p : frames) {
            // The modulus has to match the branches: cases 0 to 9, and the default for 10. A pick
            // of 255 gives 255 % 11 = 2, a ManorFriendManorReply. Another decoder needs a larger
            // modulus as well as its case, or its residue never comes up.
            switch (pick % 11) {
                case 0: fuzzsupport::decodeOne<quorvel::ManorInfoReply>(p); break;
                case 1: fuzzsupport::decodeOne<quorvel::ManorFriendPageReply>(p); break;
                case 2: fuzzsupport::decodeOne<quorvel::ManorFriendManorReply>(p); break;
                case 3: fuzzsupport::decodeOne<quorvel::ManorFieldOpenedReply>(p); break;
                case 4: fuzzsupport::decodeOne<quorvel::ManorPlantedReply>(p); break;
                case 5: fuzzsupport::decodeOne<quorvel::ManorFieldUpdateReply>(p); break;
                case 6: fuzzsupport::decodeOne<quorvel::ManorHarvestReply>(p); break;
                case 7: fuzzsupport::decodeOne<quorvel::ManorProgressReply>(p); break;
                case 8: fuzzsupport::decodeOne<quorvel::ManorWateringReply>(p); break;
                case 9: fuzzsupport::decodeOne<quorvel::ManorPriceReply>(p); break;
                default: fuzzsupport::decodeOne<quorvel::ManorFriendRefreshReply>(p); break;
            }
        }
    });
}
