#include "game/net/ItemDetailTails.h"

#include "engine/platform/SGCommon.h"
#include "game/net/NetPackage.h"
#include "game/net/UnitId.h"
#include "game/net/WireFields.h"

namespace quorvel {

namespace {

bool checked(NetPackage* packet, const char* who) {
    if (packet != nullptr && packet->isValid()) return true;
    sg2d::SGLogWarning("%s: the body came short", who);
    return false;
}

std::unique_ptr<UnitId> readId(NetPackage* packet) {
    uint8_t bytes[UnitId::kSize] = {};
    if (!packet->readUnitIdBytes(bytes)) return nullptr;
    return std::make_unique<UnitId>(bytes);
}

}  // namespace

bool SupplyCountsTail::read(NetPackage* packet) {
    if (packet == nullptr) return false;
    const uint32_t m = packet->readInt();
    const uint32_t k = packet->readInt();
    if (!checked(packet, "SupplyCountsTail")) return false;
    maxCount = m;
    keypadMax = k;
    return true;
}

ComposeOwnedTail::ComposeOwnedTail() = default;
ComposeOwnedTail::~ComposeOwnedTail() = default;
ComposeOwnedTail::ComposeOwnedTail(ComposeOwnedTail&&) noexcept = default;
ComposeOwnedTail& ComposeOwnedTail::operator=(ComposeOwnedTail&&) noexcept = default;

bool ComposeOwnedTail::readTarget(NetPackage* packet) {
    if (packet == nullptr) return false;
    ComposeOwnedTail next;
    next.ownedKind = packet->readByte();
    if (next.ownedKind == 1 || next.ownedKind == 2) {
        next.ownedUid = readId(packet);
        if (next.ownedKind == 1) next.ownedSlot = packet->readShort();
        wire::readFields(packet, next.dungeonParam, next.dungeonType, next.dungeonLevel);
    }
    if (!checked(packet, "ComposeOwnedTail")) return false;
    *this = std::move(next);
    return true;
}

bool ComposeOwnedTail::readMaterial(NetPackage* packet) {
    if (packet == nullptr) return false;
    ComposeOwnedTail next;
    wire::readFields(packet, next.dungeonParam, next.dungeonType, next.dungeonLevel, next.ownedKind);
    if (next.ownedKind == 1) next.ownedUid = readId(packet);
    if (!checked(packet, "ComposeOwnedTail")) return false;
    *this = std::move(next);
    return true;
}

ItemUseTail::ItemUseTail() = default;
ItemUseTail::~ItemUseTail() = default;
ItemUseTail::ItemUseTail(ItemUseTail&&) noexcept = default;
ItemUseTail& ItemUseTail::operator=(ItemUseTail&&) noexcept = default;

bool ItemUseTail::read(NetPackage* packet) {
    if (packet == nullptr) return false;
    ItemUseTail next;
    wire::readFields(packet, next.value, next.value2, next.text);
    if (packet->getFlag() == kConfirmCode) {
        next.item = readId(packet);
        next.target = readId(packet);
        next.question = packet->readString();
    }
    if (!checked(packet, "ItemUseTail")) return false;
    *this = std::move(next);
    return true;
}

bool DismountCostTail::read(NetPackage* packet) {
    if (packet == nullptr) return false;
    const uint32_t x = packet->readInt();
    const uint32_t y = packet->readInt();
    if (!checked(packet, "DismountCostTail")) return false;
    a = x;
    b = y;
    return true;
}

GemFreedTail::GemFreedTail() = default;
GemFreedTail::~GemFreedTail() = default;

bool GemFreedTail::read(NetPackage* packet) {
    if (packet == nullptr) return false;
    std::unique_ptr<UnitId> id = readId(packet);
    if (!checked(packet, "GemFreedTail") || id == nullptr) return false;
    uid = std::move(id);
    return true;
}

}  // namespace quorvel
