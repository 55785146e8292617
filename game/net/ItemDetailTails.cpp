/*
 * Decodes the small bodies into a fresh value and asks the packet only after the last read whether
 * the bytes were there. readWhole does this for the tails that pass it a lambda; GemFreedTail
 * follows the same order with a local id. After a false result the object still holds its earlier
 * contents, so the result has to be tested before the fields are used.
 */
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

// Gives null when the id's bytes cannot be read; a caller that cannot do without the id tests for
// that, as GemFreedTail does.
std::unique_ptr<UnitId> readId(NetPackage* packet) {
    uint8_t bytes[UnitId::kSize] = {};
    if (!packet->readUnitIdBytes(bytes)) return nullptr;
    return std::make_unique<UnitId>(bytes);
}

// Reads a tail aside with readInto(next) and keeps it only when the packet
// held all of it.
template <class Tail, class ReadInto>
bool readWhole(NetPackage* packet, const char* who, Tail& into, ReadInto&& readInto) {
    // Has to come before readInto, because the lambdas use the packet without a test.
    if (packet == nullptr) return false;
    Tail next;
    readInto(next);
    if (!checked(packet, who)) return false;
    // Replaces every field, so an id or text from an earlier reply does not linger when this one
    // lacks it.
    into = std::move(next);
    return true;
}

}  // namespace

bool SupplyCountsTail::read(NetPackage* packet) {
    return readWhole(packet, "SupplyCountsTail", *this,
                     [packet](SupplyCountsTail& next) { wire::readFields(packet, next.maxCount, next.keypadMax); });
}

// Defaulted here, where UnitId is complete: the header only declares it, and unique_ptr needs the
// full type to delete it.
ComposeOwnedTail::ComposeOwnedTail() = default;
ComposeOwnedTail::~ComposeOwnedTail() = default;
ComposeOwnedTail::ComposeOwnedTail(ComposeOwnedTail&&) noexcept = default;
ComposeOwnedTail& ComposeOwnedTail::operator=(ComposeOwnedTail&&) noexcept = default;

bool ComposeOwnedTail::readTarget(NetPackage* packet) {
    return readWhole(packet, "ComposeOwnedTail", *this, [packet](ComposeOwnedTail& next) {
        next.ownedKind = packet->readByte();
        // Another kind ends the body at this byte and leaves dungeonType at 255. Kind 2 has no
        // slot on the wire, so ownedSlot stays 0.
        if (next.ownedKind == 1 || next.ownedKind == 2) {
            next.ownedUid = readId(packet);
            if (next.ownedKind == 1) next.ownedSlot = packet->readShort();
            wire::readFields(packet, next.dungeonParam, next.dungeonType, next.dungeonLevel);
        }
    });
}

bool ComposeOwnedTail::readMaterial(NetPackage* packet) {
    return readWhole(packet, "ComposeOwnedTail", *this, [packet](ComposeOwnedTail& next) {
        // Unlike readTarget, the dungeon fields are read whatever the kind, and only kind 1 brings
        // an id.
        wire::readFields(packet, next.dungeonParam, next.dungeonType, next.dungeonLevel, next.ownedKind);
        if (next.ownedKind == 1) next.ownedUid = readId(packet);
    });
}

ItemUseTail::ItemUseTail() = default;
ItemUseTail::~ItemUseTail() = default;
ItemUseTail::ItemUseTail(ItemUseTail&&) noexcept = default;
ItemUseTail& ItemUseTail::operator=(ItemUseTail&&) noexcept = default;

bool ItemUseTail::read(NetPackage* packet) {
    return readWhole(packet, "ItemUseTail", *this, [packet](ItemUseTail& next) {
        wire::readFields(packet, next.value, next.value2, next.text);
        // The choice comes from the header flag, not from a body field.
        if (packet->getFlag() == kConfirmCode) {
            next.item = readId(packet);
            next.target = readId(packet);
            next.question = packet->readString();
        }
    });
}

bool DismountCostTail::read(NetPackage* packet) {
    return readWhole(packet, "DismountCostTail", *this,
                     [packet](DismountCostTail& next) { wire::readFields(packet, next.a, next.b); });
}

GemFreedTail::GemFreedTail() = default;
GemFreedTail::~GemFreedTail() = default;

bool GemFreedTail::read(NetPackage* packet) {
    // readId uses the packet at once, so the null test inside checked would come too late.
    if (packet == nullptr) return false;
    std::unique_ptr<UnitId> id = readId(packet);
    if (!checked(packet, "GemFreedTail") || id == nullptr) return false;
    uid = std::move(id);
    return true;
}

}  // namespace quorvel
