/*
 * Fills the values in wire order, so values[0] is the page's value 1.
 */
#include "game/net/PersonalDetailResponse.h"

#include "game/net/NetPackage.h"

namespace quorvel {

void PersonalDetailResponse::read(NetPackage* packet) {
    for (uint32_t& value : values) {
        value = packet->readInt();
    }
}

}  // namespace quorvel
