// Asks what goods a non-player character sells (0x2600): the character's
// 8-byte unit id and nothing else. The id is not owned.
#pragma once

#include "game/net/Request.h"

namespace quorvel {

class UnitId;

class NpcPackRequest : public Request {
public:
    static constexpr uint16_t kType = 0x2600;

    explicit NpcPackRequest(const UnitId* npcId = nullptr) : Request(kType), m_npcId(npcId) {}

    void write(NetPackage* packet) override;

    void setNpcId(const UnitId* npcId) { m_npcId = npcId; }
    const UnitId* getNpcId() const { return m_npcId; }

private:
    const UnitId* m_npcId;
};

}  // namespace quorvel
