#include "game/net/TitleListResponse.h"

#include "game/net/NetPackage.h"
#include "game/net/WireCounts.h"

namespace quorvel {

void TitleListResponse::read(NetPackage* packet) {
    headerNumber = packet->readInt();
    headerText = packet->readString();
    uint32_t declared = packet->readInt();
    uint32_t n = wire::checkCount(packet, declared, 4 + wire::kLeastString + 1, kMaxTitles,
                                  "TitleListResponse");
    titleIds.clear();
    titleNames.clear();
    titleStates.clear();
    titleIds.reserve(n);
    titleNames.reserve(n);
    titleStates.reserve(n);
    for (uint32_t i = 0; i < n && packet->isValid(); ++i) {
        titleIds.push_back(packet->readInt());
        titleNames.push_back(packet->readString());
        titleStates.push_back(packet->readByte());
    }
}

}  // namespace quorvel
