// The stable's action replies through their decoders: the training page and
// roll, the evolution page, the inheritance preview and the inheritance
// reply's refusal text. The first byte picks the decoder; the rest is split
// into frames as the transport does.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/net/MountTrainingMessages.h"
#include "game/net/NetPackage.h"
#include "tests/fuzz/support/FuzzSupport.h"

namespace {

using fuzzsupport::decodeOne;

void decodeWith(uint8_t pick, const std::vector<quorvel::NetPackage*>& frames) {
    quorvel::NetPackage* p = frames[0];
    switch (pick % 5) {
        case 0: decodeOne<quorvel::MountTrainOpening>(p); break;
        case 1: decodeOne<quorvel::MountTrainResult>(p); break;
        case 2: decodeOne<quorvel::MountEvolvePage>(p); break;
        case 3: decodeOne<quorvel::MountInheritPreview>(p); break;
        case 4: (void)quorvel::Response::readServerMessage(p); break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzzsupport::decodePicked(data, size, decodeWith);
}
