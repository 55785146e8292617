// The blood-soul replies through their decoders: the first byte picks the
// decoder, the rest is split into frames as the transport does and the
// first frame decoded.
#include <cstddef>
#include <cstdint>

#include "game/net/BloodSoulMessages.h"
#include "game/net/NetPackage.h"
#include "tests/fuzz/support/FuzzSupport.h"

namespace {

using namespace quorvel;

void decodePackList(NetPackage* p) {
    CardPackListResponse r;
    r.capacity = 15;
    (void)r.decode(p);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzzsupport::decodePicked(data, size, [](uint8_t byte, const std::vector<NetPackage*>& frames) {
        NetPackage* p = frames.front();
        switch (byte % 12) {
            case 0: fuzzsupport::decodeOne<DivineResultResponse>(p); break;
            case 1: fuzzsupport::decodeOne<BloodSoulInfoResponse>(p); break;
            case 2: fuzzsupport::decodeOne<CardWearResponse>(p); break;
            case 3: fuzzsupport::decodeOne<CardPushResponse>(p); break;
            case 4: fuzzsupport::decodeOne<CardDetailResponse>(p); break;
            case 5: fuzzsupport::decodeOne<DevourOpenResponse>(p); break;
            case 6: fuzzsupport::decodeOne<DevourResponse>(p); break;
            case 7: decodePackList(p); break;
            case 8: fuzzsupport::decodeOne<CardStateResponse>(p); break;
            case 9: fuzzsupport::decodeOne<UpgradeQuoteResponse>(p); break;
            case 10: fuzzsupport::decodeOne<UpgradeStatusResponse>(p); break;
            default: {
                // A card's two blocks read straight from the packet.
                BloodSoulCard card;
                card.readBlock(p, true);
                card.readDetail(p);
                break;
            }
        }
    });
}
