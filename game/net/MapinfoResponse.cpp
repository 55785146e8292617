#include "game/net/MapinfoResponse.h"

#include "game/net/NetPackage.h"
#include "game/net/WireCounts.h"

namespace quorvel {

void MapinfoResponse::read(NetPackage* packet) {
    if (!success) {
        errorText = packet->readString();
        return;
    }
    points.clear();
    firstCount = 0;
    secondCount = 0;
    uint32_t n = wire::readCount16(packet, kLeastFirstKindSize, "MapinfoResponse");
    firstCount = uint16_t(n);
    points.reserve(n);
    for (uint32_t i = 0; i < n && packet->isValid(); ++i) {
        MapInfoPoint p;
        p.id = packet->readInt();
        p.kind = packet->readByte();
        p.number = packet->readInt();
        p.shortNumber = packet->readShort();
        p.name = packet->readString();
        p.firstByte = packet->readByte();
        p.secondByte = packet->readByte();
        points.push_back(std::move(p));
    }
    uint32_t m = wire::readCount16(packet, kLeastSecondKindSize, "MapinfoResponse");
    secondCount = uint16_t(m);
    points.reserve(n + m);
    for (uint32_t i = 0; i < m && packet->isValid(); ++i) {
        MapInfoPoint p;
        p.kind = MapInfoPoint::kSecondKind;
        p.firstByte = packet->readByte();
        p.secondByte = packet->readByte();
        p.name = packet->readString();
        points.push_back(std::move(p));
    }
    positionX = packet->readShort();
    positionY = packet->readShort();
    viewFlag = packet->readByte();
    keptValue = packet->readShort();
    if (!packet->isValid()) {
        points.clear();
    }
}

}  // namespace quorvel
