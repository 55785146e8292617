/*
 * Decodes one turned card in wire order, turning the card's number from counting from 1 to
 * counting from 0.
 */
#include "game/net/UnderCityCardResponse.h"

#include "game/net/NetPackage.h"
#include "game/net/WireFields.h"

namespace quorvel {

void UnderCityCardResponse::read(NetPackage* packet) {
    caption = packet->readString();
    cardNumber = uint8_t(packet->readByte() - 1);
    wire::readFields(packet, quality, icon, unused, count, itemName, ownerId);
}

}  // namespace quorvel
