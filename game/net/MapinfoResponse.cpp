/*
 * Decodes a map's two lists of points into one vector, or just the error text when success is
 * false.
 */
#include "game/net/MapinfoResponse.h"

#include "game/net/NetPackage.h"
#include "game/net/WireCounts.h"
#include "game/net/WireFields.h"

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
    wire::readEach(packet, n, points, [&](MapInfoPoint& p) {
        p.id = packet->readInt();
        p.kind = packet->readByte();
        wire::readFields(packet, p.number, p.shortNumber, p.name, p.firstByte, p.secondByte);
    });
    uint32_t m = wire::readCount16(packet, kLeastSecondKindSize, "MapinfoResponse");
    secondCount = uint16_t(m);
    // The second list is appended to the first: with n = 3 and m = 2, points 0 to 2 are the first
    // list's and 3 and 4 the second's.
    points.reserve(n + m);
    wire::readEach(packet, m, points, [&](MapInfoPoint& p) {
        // Kinds in the first list come from one byte, at most 255, so 1000 can't clash with them.
        p.kind = MapInfoPoint::kSecondKind;
        wire::readFields(packet, p.firstByte, p.secondByte, p.name);
    });
    wire::readFields(packet, positionX, positionY, viewFlag, keptValue);
    if (!packet->isValid()) {
        points.clear();
    }
}

}  // namespace quorvel
