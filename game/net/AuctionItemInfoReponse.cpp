/*
 * Decodes one listing from the packet in wire order and holds a counted reference to its item,
 * created by each read and given back by the destructor.
 */
#include "game/net/AuctionItemInfoReponse.h"

#include "engine/platform/SGCommon.h"
#include "game/net/NetPackage.h"
#include "game/net/PropItemDisplay.h"
#include "game/net/WireFields.h"

namespace quorvel {

AuctionItemInfoReponse::~AuctionItemInfoReponse() {
    if (item != nullptr) item->release();
}

void AuctionItemInfoReponse::read(NetPackage* packet) {
    wire::readField(packet, listingId);
    // Without this, reading twice would leak the first item.
    if (item != nullptr) item->release();
    item = new PropItemDisplay(false);
    item->read(packet);
    sg2d::SGLogDebug("AuctionItemInfoReponse: string is %s", item->name.c_str());
    wire::readFields(packet, timeLeft, text, price, shownByte, markFlag, refineLevel, suffixFlag);
}

}  // namespace quorvel
