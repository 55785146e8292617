// The NPC shop's and the warehouse's own messages: the quick sale request
// (0x2609), the plain amount query of kind 3 (0x2611), and the replies the
// two windows read beyond the goods list and the bag model: a new buy-back
// page (0x2606), a store change (0x2904) and the cells a store unlock
// opened (0x2910). Each reply is decoded whole through decode(): a body that
// ends early fails, and the window keeps what it had.
//
//   quorvel::NpcQuickSaleRequest sale(&shopId);
//   sale.firstOption = 1;
//   quorvel::SendHandler::sendRequest(&sale);
//
//   quorvel::NpcBuyBackPage page;
//   if (packet->getFlag() == 0 && page.decode(packet)) install(page.takePage());
#pragma once

#include <cstdint>
#include <vector>

#include "game/net/FieldsRequest.h"
#include "game/net/Request.h"
#include "game/net/Response.h"

namespace quorvel {

class Pack;
class PropItemDisplay;
class UnitId;

namespace msg::shop {
inline constexpr uint16_t kGoods = 0x2601, kBuy = 0x2602, kBought = 0x2603, kSold = 0x2605, kBuyBack = 0x2606;
inline constexpr uint16_t kPoints = 0x2607, kPointsReply = 0x2608, kQuickSale = 0x2609, kQuickSold = 0x260a;
inline constexpr uint16_t kPointsChanged = 0x260d, kCurrency = 0x260e, kCurrencyReply = 0x260f;
inline constexpr uint16_t kCurrency3Changed = 0x2610, kCurrency3 = 0x2611, kCurrency3Reply = 0x2612;
inline constexpr uint16_t kArenaChanged = 0x2615, kArena = 0x2616, kArenaReply = 0x2617;
inline constexpr uint16_t kCurrencyChanged = 0xd063, kMoneyChanged = 0x350c;
}  // namespace msg::shop

namespace msg::depot {
inline constexpr uint16_t kOpen = 0x2900, kContents = 0x2901, kSort = 0x2902, kSorted = 0x2903;
inline constexpr uint16_t kChanged = 0x2904, kUnlockAsk = 0x290D, kUnlockPrice = 0x290E, kUnlock = 0x290F;
inline constexpr uint16_t kUnlocked = 0x2910;
}  // namespace msg::depot

// 0x2609: the shop, the groups (one entry, sent when any of options 2 to 4
// is chosen), the chosen options 2 to 4 as 1 to 3, and option 1. The shop
// id stays the caller's.
class NpcQuickSaleRequest : public Request {
public:
    static constexpr uint16_t kType = msg::shop::kQuickSale;
    explicit NpcQuickSaleRequest(const UnitId* shopId) : Request(kType), shopId(shopId) {}
    void write(NetPackage* packet) override;
    // Marks option n (2 to 4) as chosen.
    void chooseOption(int n);

    const UnitId* shopId;
    std::vector<uint8_t> groupIds{1};
    uint8_t groupCount = 0;
    std::vector<uint8_t> optionIds;
    uint8_t firstOption = 0;
};

// 0x2611: the kind-3 amount query, an empty body.
using NpcShopCurrency3Request = FieldsRequest<msg::shop::kCurrency3>;

// 0x2606: byte n, then n goods led by their cell index. The page has no
// name and number 0; its size is n.
class NpcBuyBackPage : public Response {
public:
    NpcBuyBackPage() : Response(msg::shop::kBuyBack) {}
    ~NpcBuyBackPage() override;
    void read(NetPackage* packet) override;
    // The page read (the caller owns it), or null.
    [[nodiscard]] Pack* takePage();

private:
    Pack* page = nullptr;
};

// 0x2904: byte operation (Pack::kOpAdd, kOpRemove, kOpReplace), signed u16
// count, then the records led by their slot, in arrival order.
class DepotChangeReply : public Response {
public:
    DepotChangeReply() : Response(msg::depot::kChanged) {}
    ~DepotChangeReply() override;
    void read(NetPackage* packet) override;

    uint8_t operation = 0;
    std::vector<PropItemDisplay*> records;  // retained

private:
    void clearRecords();
};

// 0x2910: the number of cells opened.
class DepotUnlockedReply : public Response {
public:
    DepotUnlockedReply() : Response(msg::depot::kUnlocked) {}
    void read(NetPackage* packet) override;
    uint8_t cells = 0;
};

}  // namespace quorvel
