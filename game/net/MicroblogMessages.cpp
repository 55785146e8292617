#include "game/net/MicroblogMessages.h"

#include "game/net/NetPackage.h"

namespace quorvel {

void MicroblogShareOffer::read(NetPackage* p) {
    services = p->readByte();
    text = p->readString();
}

}  // namespace quorvel
