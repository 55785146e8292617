// One item instance as the server lists it: in the bag, the warehouse, the
// fashion bag, NPC goods, mail attachments, markets and reward lists.
//
// A reference-counted record, not a message: containers retain it. The
// creator sets hasSlot (true for container contents) before read(); read()
// consumes the fields in wire order with the packet's bounded readers, and
// the enclosing reply checks the packet once at its end. The detail is the
// item's cached description, retained while attached.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/SGObject.h"

namespace quorvel {

class NetPackage;
class PropItemDetailInfoReponse;
class UnitId;

class PropItemDisplay : public sg2d::SGObject {
public:
    // Least bytes of one record on the wire (every string empty).
    static constexpr uint32_t kLeastWireSize = 43;
    static constexpr uint32_t kLeastWireSizeWithSlot = kLeastWireSize + 2;
    // The bits of `flags` the client tests.
    static constexpr uint32_t kFlagDamaged = 0x2;
    static constexpr uint32_t kFlagUsable = 0x4;
    static constexpr uint32_t kFlagComposable = 0x8;
    static constexpr uint32_t kFlagMailable = 0x10;
    static constexpr uint32_t kFlagSellable = 0x20;
    static constexpr uint32_t kFlagGemComposable = 0x40;
    static constexpr uint32_t kFlagDecomposable = 0x200;
    static constexpr uint32_t kFlagTradable = 0x400;   // the market and the gem filter take it
    static constexpr uint32_t kFlagGenderChange = 0x2000;
    static constexpr uint32_t kFlagRename = 0x4000;
    static constexpr uint32_t kFlagEngravable = 0x10000;
    static constexpr uint32_t kFlagConvertible = 0x20000;
    static constexpr uint32_t kFlagResolvable = 0x80000;
    static constexpr uint32_t kFlagNoComposeTarget = 0x100000;
    static constexpr uint32_t kFlagExchangeable = 0x200000;
    static constexpr uint32_t kFlagIntimacy = 0x400000;

    explicit PropItemDisplay(bool withSlot = true);
    ~PropItemDisplay() override;

    void read(NetPackage* packet);
    // A new record read whole, for a list that keeps only whole records;
    // null, nothing kept, when the packet ran out inside it.
    [[nodiscard]] static PropItemDisplay* readWhole(NetPackage* packet, bool withSlot);
    // Takes every field read() fills from another record, all but the slot,
    // so a copy outlives the reply it came in; the detail and the keepers'
    // fields below stay as they are.
    void takeFields(const PropItemDisplay& from);

    void setDetail(PropItemDetailInfoReponse* detail);
    PropItemDetailInfoReponse* getDetail() const { return m_detail; }

    bool hasSlot;
    uint16_t slot = 0;
    uint32_t templateId = 0;
    std::unique_ptr<UnitId> unitId;
    uint16_t count = 0;
    std::string name;
    uint8_t kind = 0;
    uint8_t kindDetail = 0;
    uint8_t quality = 0;
    uint16_t iconId = 0;
    uint16_t carried10 = 0;
    uint16_t carried11 = 0;
    uint32_t carried12 = 0;
    uint32_t flags = 0;
    uint16_t carried14 = 0;
    uint32_t unitPrice = 0;
    uint16_t refineLevel = 0;
    bool tradable = false;

    // Not read by read(): set by the goods readers and the bag's keepers.
    uint16_t goodsIcon = 0;
    bool goodsFlag = false;
    uint32_t extraNumber = 0;
    uint16_t badgeNumber = 0;
    uint8_t newMark = 0;

private:
    PropItemDetailInfoReponse* m_detail = nullptr;
};

}  // namespace quorvel
