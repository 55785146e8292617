// The player data store's small readers: badge counts, equipment
// suggestions, challenge goals, tips and the kept souls. The first two bytes pick the
// message type (and so the badge body); the rest is the body.
#include <cstddef>
#include <cstdint>

#include "game/core/UserData.h"
#include "game/net/NetPackage.h"
#include "game/net/SocketController.h"
#include "tests/fuzz/support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::Iteration it;
    if (size < 2) return 0;
    const uint16_t type = uint16_t(data[0] | (data[1] << 8));
    data += 2;
    size -= 2;
    quorvel::SocketController socket;
    quorvel::UserData user;
    quorvel::NetPackage* p = fuzzsupport::receivedPacket(type, 0, data, size);
    if (!p) return 0;
    if (type == 0x2815) {
        (void)user.readEquipChange(p);
    } else if (type == 0x4377) {
        (void)user.readChallengeGoals(p);
    } else if (type == 0x335f) {
        (void)user.readSoulAbsorb(p);
    } else if (type == 0x6717 || type == 0x7a09) {
        (void)user.addPendingTip(p, type == 0x6717 ? 1 : 2);
    } else {
        (void)user.readBadgeCount(p);
    }
    delete p;
    return 0;
}
