/*
 * Decodes the refining page's materials, its current and next attributes, and the results of
 * refining, restoring and lucky stones. The void readers leave the validity check to their caller,
 * while the bool ones report it themselves. Those write straight into the object, so after false
 * it may be partly filled.
 */
#include "game/net/RefiningMaterialsResponse.h"

#include "engine/platform/SGCommon.h"
#include "game/net/NetPackage.h"
#include "game/net/WireCounts.h"
#include "game/net/WireFields.h"

namespace quorvel {

namespace {

constexpr const char* kWho = "RefiningMaterialsResponse";
// An empty name and two 4-byte values, one of which is read and dropped.
constexpr uint32_t kLeastAttribute = wire::kLeastString + 8;

void readAttributes(NetPackage* packet, std::vector<RefiningState::Attribute>& into) {
    into.clear();
    const uint32_t n = wire::readCount8(packet, kLeastAttribute, kWho);
    wire::readEach(packet, n, into, [&](RefiningState::Attribute& a) {
        a.name = packet->readString();
        packet->readInt();  // not shown
        a.value = packet->readInt();
    });
}

}  // namespace

void RefiningMaterialsResponse::read(NetPackage* packet) {
    materials.clear();
    wire::readFields(packet, level, secondByte);
    const int8_t n = int8_t(packet->readByte());
    // A byte of 0x80 becomes -128 and is refused; the cast back makes the log show 128.
    // Invalidating the packet lets the caller see the failure, as this method returns nothing.
    if (n < 0) {
        sg2d::SGLogWarning("%s: a material count of %d refused", kWho, int(uint8_t(n)));
        packet->invalidate();
        return;
    }
    // The count is 0 to 127 here, so widening it cannot turn a negative into a huge number.
    const uint32_t count = wire::checkCount(packet, uint64_t(n), kLeastMaterial, 127, kWho);
    wire::readEach(packet, count, materials, [&](Material& m) {
        m.read(packet);
    });
    cost = packet->readInt();
}

void RefiningState::read(NetPackage* packet) {
    message = packet->readString();
    // The four lists have the same shape, so swapping two calls would still decode but show the
    // wrong figures.
    readAttributes(packet, currentValues);
    readAttributes(packet, currentPercents);
    readAttributes(packet, afterValues);
    readAttributes(packet, afterPercents);
    wire::readFields(packet, exp, expMax, luckyTemplateId, luckyIconId, luckyQuality, luckyOwned, luckyMax);
}

bool RefineResult::read(NetPackage* packet) {
    wire::readFields(packet, iconId, quality, name, flags, level, note, code, luckyMax);
    return packet->isValid();
}

// Steps over the leading fields to reach the refusal's text, the second string. The last byte is
// read as well, so that the check covers the body to its end.
bool RefineResult::readRefusal(NetPackage* packet, std::string* message) {
    packet->readShort();
    packet->readByte();
    packet->readString();
    packet->readInt();
    packet->readByte();
    std::string text = packet->readString();
    packet->readByte();
    if (!packet->isValid()) return false;
    // A null message still has the body checked, and on failure the caller's string is left alone.
    if (message != nullptr) *message = std::move(text);
    return true;
}

bool RestoreResult::read(NetPackage* packet) {
    wire::readFields(packet, text, flags);
    return packet->isValid();
}

bool LuckyStonesResult::read(NetPackage* packet) {
    wire::readFields(packet, value, maximum, luckyMax);
    return packet->isValid();
}

}  // namespace quorvel
