#include "game/net/RefiningMaterialsResponse.h"

#include "engine/platform/SGCommon.h"
#include "game/net/NetPackage.h"
#include "game/net/WireCounts.h"

namespace quorvel {

namespace {

constexpr const char* kWho = "RefiningMaterialsResponse";
constexpr uint32_t kLeastAttribute = wire::kLeastString + 8;

void readAttributes(NetPackage* packet, std::vector<RefiningState::Attribute>& into) {
    into.clear();
    const uint32_t n = wire::readCount8(packet, kLeastAttribute, kWho);
    into.reserve(n);
    for (uint32_t i = 0; i < n && packet->isValid(); ++i) {
        RefiningState::Attribute a;
        a.name = packet->readString();
        packet->readInt();  // not shown
        a.value = packet->readInt();
        into.push_back(std::move(a));
    }
}

}  // namespace

void RefiningMaterialsResponse::read(NetPackage* packet) {
    materials.clear();
    level = int8_t(packet->readByte());
    secondByte = packet->readByte();
    const int8_t n = int8_t(packet->readByte());
    if (n < 0) {
        sg2d::SGLogWarning("%s: a material count of %d refused", kWho, int(uint8_t(n)));
        packet->invalidate();
        return;
    }
    const uint32_t count = wire::checkCount(packet, uint64_t(n), kLeastMaterial, 127, kWho);
    materials.reserve(count);
    for (uint32_t i = 0; i < count && packet->isValid(); ++i) {
        Material m;
        m.read(packet);
        materials.push_back(std::move(m));
    }
    cost = packet->readInt();
}

void RefiningState::read(NetPackage* packet) {
    message = packet->readString();
    readAttributes(packet, currentValues);
    readAttributes(packet, currentPercents);
    readAttributes(packet, afterValues);
    readAttributes(packet, afterPercents);
    exp = packet->readInt();
    expMax = packet->readInt();
    luckyTemplateId = packet->readInt();
    luckyIconId = packet->readInt();
    luckyQuality = packet->readByte();
    luckyOwned = packet->readShort();
    luckyMax = packet->readInt();
}

bool RefineResult::read(NetPackage* packet) {
    iconId = packet->readShort();
    quality = packet->readByte();
    name = packet->readString();
    flags = packet->readInt();
    level = packet->readByte();
    note = packet->readString();
    code = packet->readByte();
    luckyMax = packet->readInt();
    return packet->isValid();
}

bool RefineResult::readRefusal(NetPackage* packet, std::string* message) {
    packet->readShort();
    packet->readByte();
    packet->readString();
    packet->readInt();
    packet->readByte();
    std::string text = packet->readString();
    packet->readByte();
    if (!packet->isValid()) return false;
    if (message != nullptr) *message = std::move(text);
    return true;
}

bool RestoreResult::read(NetPackage* packet) {
    text = packet->readString();
    flags = packet->readInt();
    return packet->isValid();
}

bool LuckyStonesResult::read(NetPackage* packet) {
    value = packet->readInt();
    maximum = packet->readInt();
    luckyMax = packet->readInt();
    return packet->isValid();
}

void RefiningMaterialsResponse::clearDecoded() {
    level = 0;
    secondByte = 0;
    materials.clear();
    cost = 0;
}

}  // namespace quorvel
