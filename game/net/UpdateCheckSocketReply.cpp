/*
 * Decodes the version check's answer, choosing the body's layout by the header flag. A true return
 * means only that the body was read whole; acceptance is in ok.
 */
#include "game/net/UpdateCheckSocketReply.h"

#include "engine/platform/SGCommon.h"
#include "game/net/NetPackage.h"
#include "game/net/WireFields.h"

namespace quorvel {

bool UpdateCheckSocketReply::decode(NetPackage* packet) {
    *this = UpdateCheckSocketReply();
    if (packet == nullptr) return false;
    if (packet->getFlag() != 0) {
        reason = packet->readString();
    } else {
        wire::readFields(packet, address, kind);
        ok = true;
    }
    // Checked after both layouts, since short reads yield zeroes and empty strings; the reset also
    // takes back the ok set above.
    if (!packet->isValid()) {
        sg2d::SGLog("UpdateCheckSocketReply: 0x%x ended too soon, read as a refusal", unsigned(packet->getType()));
        *this = UpdateCheckSocketReply();
        return false;
    }
    return true;
}

}  // namespace quorvel
