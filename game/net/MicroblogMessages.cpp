/*
 * Decodes the share offer, the service byte first and then the text.
 */
#include "game/net/MicroblogMessages.h"

#include "game/net/NetPackage.h"
#include "game/net/WireFields.h"

namespace quorvel {

void MicroblogShareOffer::read(NetPackage* p) {
    wire::readFields(p, services, text);
}

}  // namespace quorvel
