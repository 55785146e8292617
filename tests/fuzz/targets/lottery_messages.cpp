// The lottery wheel's, the wishing well's and the quiz event's replies: the
// first byte picks the decoder, the rest are received frames.
#include <cstddef>
#include <cstdint>

#include "game/net/QuizEventMessages.h"
#include "game/net/RouletteMessages.h"
#include "game/net/WishMessages.h"
#include "tests/fuzz/support/FuzzSupport.h"

// Gives each received frame of an input to the one reply decoder that the pick selects, so a run
// stays on a single message type however many frames follow.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzzsupport::decodePicked(data, size, [](uint8_t pick, const auto& frames) {
        for (quorvel::NetPackage* p : frames) {
            // The pick does not change inside the loop, so the branch is the same for each frame.
            // Residues 0 to 9 have their own case and 10 falls to the default: a pick of 21 gives
            // 21 % 11 = 10 and decodes a RouletteSpinReply, as a pick of 12 does through case 1.
            switch (pick % 11) {
                case 0: fuzzsupport::decodeOne<quorvel::RouletteOpenReply>(p); break;
                case 1: fuzzsupport::decodeOne<quorvel::RouletteSpinReply>(p); break;
                case 2: fuzzsupport::decodeOne<quorvel::WishOpenReply>(p); break;
                case 3: fuzzsupport::decodeOne<quorvel::WishReply>(p); break;
                case 4: fuzzsupport::decodeOne<quorvel::WishBroadcast>(p); break;
                case 5: fuzzsupport::decodeOne<quorvel::QuizStartNotice>(p); break;
                case 6: fuzzsupport::decodeOne<quorvel::QuizQuestion>(p); break;
                case 7: fuzzsupport::decodeOne<quorvel::QuizQuestionResult>(p); break;
                case 8: fuzzsupport::decodeOne<quorvel::QuizKickOut>(p); break;
                case 9: fuzzsupport::decodeOne<quorvel::QuizFinalResult>(p); break;
                default: fuzzsupport::decodeOne<quorvel::RouletteSpinReply>(p); break;
            }
        }
    });
}
