// Asks an NPC to transfer the player to one destination (0x5002).
#pragma once

#include <cstdint>

#include "game/net/Request.h"

namespace quorvel {

class UnitId;

class NpcTransferRequest : public Request {
public:
    static constexpr uint16_t kType = 0x5002;

    // npc is not owned; null writes eight zero bytes.
    explicit NpcTransferRequest(const UnitId* npc = nullptr, uint32_t destination = 0)
        : Request(kType), npcId(npc), destinationId(destination) {}

    void write(NetPackage* packet) override;

    const UnitId* npcId;
    uint32_t destinationId;
};

}  // namespace quorvel
