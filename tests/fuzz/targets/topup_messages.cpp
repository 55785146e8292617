// The store editions' top-up replies: the App Store receipt's answer
// (0x4c1e, whose body the flag decides) and the store list's order
// (0x4c45). The first byte picks the decoder, the rest are received frames.
#include <cstddef>
#include <cstdint>

#include "game/net/StoreRechargeMessages.h"
#include "tests/fuzz/support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzzsupport::decodePicked(data, size, [](uint8_t pick, const auto& frames) {
        for (quorvel::NetPackage* p : frames) {
            switch (pick % 2) {
                case 0: fuzzsupport::decodeOne<quorvel::AppReceiptReply>(p); break;
                default: fuzzsupport::decodeOne<quorvel::StoreOrderReply>(p); break;
            }
        }
    });
}
