// Asks an NPC for its transfer destinations (0x5000).
#pragma once

#include <cstdint>

#include "game/net/Request.h"

namespace quorvel {

class UnitId;

class NpcTransferListRequest : public Request {
public:
    static constexpr uint16_t kType = 0x5000;

    // npc is not owned; null writes eight zero bytes.
    explicit NpcTransferListRequest(const UnitId* npc = nullptr) : Request(kType), npcId(npc) {}

    void write(NetPackage* packet) override;

    const UnitId* npcId;
};

}  // namespace quorvel
