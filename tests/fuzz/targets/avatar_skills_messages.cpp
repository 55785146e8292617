// The skill emblem screens' replies: the screen's data (0x3321, also the
// avatar's 0x7421), the tip's detail (0x3323), the equip and remove answers
// (0x3325, 0x3327) and the upgrade answer in both forms (0x3329, 0x7429
// with its two extra numbers). The first byte picks the decoder; the rest
// is split into frames by the length field as the transport does.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/net/HeraldryData.h"
#include "game/net/NetPackage.h"
#include "tests/fuzz/support/FuzzSupport.h"

namespace {

using fuzzsupport::decodeOne;

void decodeAvatarUpgrade(quorvel::NetPackage* p) {
    quorvel::HeraldryUpgradeReply r(quorvel::HeraldryUpgradeReply::kAvatarTypeField);
    (void)r.decode(p);
}

void decodeWith(uint8_t pick, const std::vector<quorvel::NetPackage*>& frames) {
    for (quorvel::NetPackage* p : frames) {
        switch (pick % 6) {
            case 0: decodeOne<quorvel::HeraldryData>(p); break;
            case 1: decodeOne<quorvel::HeraldryInfoReply>(p); break;
            case 2: decodeOne<quorvel::HeraldryEquipReply>(p); break;
            case 3: decodeOne<quorvel::HeraldryRemoveReply>(p); break;
            case 4: decodeOne<quorvel::HeraldryUpgradeReply>(p); break;
            default: decodeAvatarUpgrade(p); break;
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzzsupport::decodePicked(data, size, decodeWith);
}
