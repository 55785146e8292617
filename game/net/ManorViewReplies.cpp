#include "game/net/ManorViewReplies.h"

#include "game/net/NetPackage.h"
#include "game/net/WireCounts.h"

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
    playsLeft = p->readByte();
    playsMax = p->readByte();
    restoreSeconds = p->readInt();
}

void ManorFriendManorReply::read(NetPackage* p) {
    fields.clear();
    friendId = p->readInt();
    name = p->readString();
    level = p->readShort();
    value1 = p->readInt();
    value2 = p->readInt();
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

void ManorInfoReply::clearDecoded() {
    name.clear();
    progress = ManorProgress();
    fields.clear();
    playsLeft = 0;
    playsMax = 0;
    restoreSeconds = 0;
}

void ManorFriendManorReply::clearDecoded() {
    friendId = 0;
    name.clear();
    level = 0;
    value1 = 0;
    value2 = 0;
    fields.clear();
}

void ManorPlantedReply::clearDecoded() { plants.clear(); }

}  // namespace quorvel
