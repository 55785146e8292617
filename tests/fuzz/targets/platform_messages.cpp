// The 26 order replies of the SDK top-up: the first byte picks the reply
// type the decoder reads as, the rest are received frames.
#include <cstddef>
#include <cstdint>

#include "game/net/SdkOrderMessages.h"
#include "tests/fuzz/support/FuzzSupport.h"

namespace {

void decodeAs(uint16_t type, quorvel::NetPackage* p) {
    quorvel::SdkOrderReply r(type);
    (void)r.decode(p);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzzsupport::decodePicked(data, size, [](uint8_t pick, const auto& frames) {
        const uint16_t type = quorvel::msg::sdkorder::kReplies[pick % quorvel::msg::sdkorder::kReplyCount];
        for (quorvel::NetPackage* p : frames) {
            decodeAs(type, p);
            fuzzsupport::decodeOne<quorvel::SdkOrderReply>(p);
        }
    });
}
