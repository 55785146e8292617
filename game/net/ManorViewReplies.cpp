#include "game/net/ManorViewReplies.h"

#include "game/net/NetPackage.h"
#include "game/net/WireCounts.h"
#include "game/net/WireFields.h"

namespace quorvel {

void ManorInfoReply::read(NetPackage* p) {
    fields.clear();
    name = p->readString();
    progress.read(p);
    const uint32_t n = wire::readCount8(p, ManorOwnFieldRecord::kLeastWireSize, "ManorInfoReply");
    fields.reserve(n);
    for (uint32_t i = 0; i < n && p->isValid(); ++i) {
        fields.emplace_back();
        fields.back().read(p);
    }
    wire::readFields(p, playsLeft, playsMax, restoreSeconds);
}

void ManorFriendManorReply::read(NetPackage* p) {
    fields.clear();
    wire::readFields(p, friendId, name, level, value1, value2);
    const uint32_t n = wire::readCount8(p, ManorFriendFieldRecord::kLeastWireSize, "ManorFriendManorReply");
    fields.reserve(n);
    for (uint32_t i = 0; i < n && p->isValid(); ++i) {
        fields.emplace_back();
        fields.back().read(p);
    }
}

void ManorPlantedReply::read(NetPackage* p) {
    plants.clear();
    const uint32_t n = wire::readCount8(p, ManorSeedRecord::kLeastWireSize, "ManorPlantedReply");
    plants.reserve(n);
    for (uint32_t i = 0; i < n && p->isValid(); ++i) {
        plants.emplace_back();
        plants.back().read(p);
    }
}

}  // namespace quorvel
