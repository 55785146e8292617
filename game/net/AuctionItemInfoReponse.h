// One auction listing as the market's list replies carry it: the listing's
// id, the item for sale and what the rows and the listing pop-up show. Not
// a message of its own: the page readers (AuctionReplies.h) read one per
// entry and the market window keeps them counted, as does the pop-up.
#pragma once

#include <cstdint>
#include <string>

#include "game/net/Response.h"
#include "game/net/UnitId.h"

namespace quorvel {

class PropItemDisplay;

class AuctionItemInfoReponse : public Response {
public:
    // Id, item record, time left, text, price and four bytes.
    static constexpr uint32_t kLeastWireSize = 8 + 43 + 4 + 3 + 4 + 4;

    AuctionItemInfoReponse() = default;
    ~AuctionItemInfoReponse() override;
    AuctionItemInfoReponse(const AuctionItemInfoReponse&) = delete;
    AuctionItemInfoReponse& operator=(const AuctionItemInfoReponse&) = delete;

    void read(NetPackage* packet) override;

    PropItemDisplay* getItem() const { return item; }

    UnitId listingId;
    uint32_t timeLeft = 0;  // seconds
    std::string text;
    uint32_t price = 0;
    uint8_t shownByte = 0;
    uint8_t markFlag = 0;
    uint8_t refineLevel = 0;
    uint8_t suffixFlag = 0;

private:
    PropItemDisplay* item = nullptr;  // owned (counted), never null after read
};

}  // namespace quorvel
