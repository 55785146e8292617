/*
 * Reads the header and then the titles into three lists where one index means the same title. The
 * lists are built locally and moved in together, so their lengths always match after a read.
 */
#include "game/net/TitleListResponse.h"

#include "game/net/NetPackage.h"
#include "game/net/WireCounts.h"
#include "game/net/WireFields.h"

namespace quorvel {

void TitleListResponse::read(NetPackage* packet) {
    wire::readFields(packet, headerNumber, headerText);
    uint32_t declared = packet->readInt();
    // A title needs at least a four-byte id, an empty string and a state byte; the count is
    // checked before anything is reserved.
    uint32_t n = wire::checkCount(packet, declared, 4 + wire::kLeastString + 1, kMaxTitles,
                                  "TitleListResponse");
    std::vector<uint32_t> ids;
    std::vector<std::string> names;
    std::vector<uint8_t> states;
    ids.reserve(n);
    names.reserve(n);
    states.reserve(n);
    for (uint32_t i = 0; i < n && packet->isValid(); ++i) {
        ids.push_back(packet->readInt());
        names.push_back(packet->readString());
        states.push_back(packet->readByte());
    }
    if (!packet->isValid()) {
        // a damaged list keeps none of its titles
        ids.clear();
        names.clear();
        states.clear();
    }
    titleIds = std::move(ids);
    titleNames = std::move(names);
    titleStates = std::move(states);
}

}  // namespace quorvel
