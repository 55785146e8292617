// The requests the item popup builds as objects: use, discard (bag and
// fashion bag), NPC buy and sale, and three small u32 queries. A sender
// creates one, hands it to SendHandler::sendRequest and deletes it; the unit
// ids a request points to stay the caller's. A missing id is written as
// eight zero bytes.
//
//   quorvel::ItemUseRequest use(item, target, 0);
//   quorvel::SendHandler::sendRequest(&use);
//
// The classes are small values of one family, so they share this pair.
#pragma once

#include <cstdint>

#include "game/net/Request.h"

namespace quorvel {

class UnitId;

class ItemUseRequest : public Request {
public:
    static constexpr uint16_t kType = 0x2a00;
    ItemUseRequest(const UnitId* item, const UnitId* target, uint8_t confirmed)
        : Request(kType), item(item), target(target), confirmed(confirmed) {}
    void write(NetPackage* packet) override;
    const UnitId* item;
    const UnitId* target;  // null: no target
    uint8_t confirmed;
};

class PacksackPropDiscardRequest : public Request {
public:
    static constexpr uint16_t kType = 0x2505;
    PacksackPropDiscardRequest(uint16_t slot, const UnitId* item, uint16_t count)
        : PacksackPropDiscardRequest(kType, slot, item, count) {}
    void write(NetPackage* packet) override;
    uint16_t slot;
    const UnitId* item;
    uint16_t count;

protected:
    PacksackPropDiscardRequest(uint16_t type, uint16_t slot, const UnitId* item, uint16_t count)
        : Request(type), slot(slot), item(item), count(count) {}
};

// The same body for the fashion bag.
class FashionPacksackPropDiscardRequest : public PacksackPropDiscardRequest {
public:
    static constexpr uint16_t kType = 0x6805;
    FashionPacksackPropDiscardRequest(uint16_t slot, const UnitId* item, uint16_t count)
        : PacksackPropDiscardRequest(kType, slot, item, count) {}
};

// NPC id, goods or item id, count: buying (0x2602) and selling (0x2604).
class NpcTradeRequest : public Request {
public:
    void write(NetPackage* packet) override;
    const UnitId* npc;
    const UnitId* goods;
    uint16_t count;

protected:
    NpcTradeRequest(uint16_t type, const UnitId* npc, const UnitId* goods, uint16_t count)
        : Request(type), npc(npc), goods(goods), count(count) {}
};

class NpcBuyRequest : public NpcTradeRequest {
public:
    static constexpr uint16_t kType = 0x2602;
    NpcBuyRequest(const UnitId* npc, const UnitId* goods, uint16_t count) : NpcTradeRequest(kType, npc, goods, count) {}
};

class NpcSaleRequest : public NpcTradeRequest {
public:
    static constexpr uint16_t kType = 0x2604;
    NpcSaleRequest(const UnitId* npc, const UnitId* item, uint16_t count) : NpcTradeRequest(kType, npc, item, count) {}
};

// One u32: the intimacy item's template, a first top-up goods id, a VIP
// goods id.
class U32Request : public Request {
public:
    void write(NetPackage* packet) override;
    uint32_t value;

protected:
    U32Request(uint16_t type, uint32_t value) : Request(type), value(value) {}
};

class IntimacyRequest : public U32Request {
public:
    static constexpr uint16_t kType = 0x7100;
    explicit IntimacyRequest(uint32_t templateId) : U32Request(kType, templateId) {}
};

class FirstRechargeItemDetailRequest : public U32Request {
public:
    static constexpr uint16_t kType = 0x7605;
    explicit FirstRechargeItemDetailRequest(uint32_t id) : U32Request(kType, id) {}
};

class QVVIPGoodsDetailRequest : public U32Request {
public:
    static constexpr uint16_t kType = 0x2b50;
    explicit QVVIPGoodsDetailRequest(uint32_t goodsId) : U32Request(kType, goodsId) {}
};

}  // namespace quorvel
