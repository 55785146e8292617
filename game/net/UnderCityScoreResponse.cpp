#include "game/net/UnderCityScoreResponse.h"

#include "game/net/NetPackage.h"

namespace quorvel {

void UnderCityScoreResponse::read(NetPackage* packet) {
    entryCount = 5;
    firstCounter = packet->readInt();
    secondCounter = packet->readInt();
    firstGrade = uint8_t(5u - packet->readInt());
    secondGrade = uint8_t(5u - packet->readInt());
    scores[0] = uint16_t(packet->readInt());
    scores[1] = uint16_t(packet->readInt());
    scores[2] = shortForm ? 0 : uint16_t(packet->readInt());
    for (uint16_t& v : furtherScores) {
        v = uint16_t(packet->readInt());
    }
    firstValue = packet->readInt();
    secondValue = packet->readInt();
}

}  // namespace quorvel
