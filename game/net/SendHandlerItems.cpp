// Request senders: items, bag, depot, equipment and shops.
#include "game/net/SendHandler.h"
#include "game/net/SendHandlerFields.h"

namespace quorvel {

// Turns item, bag, depot, refining, market, shop, gem and fashion calls into request packets.
// Nearly every method is one call that pairs a fixed request number with its parameters;
// sendfields::send adds up the field sizes, refuses an oversized body, fills a packet in argument
// order and hands it to SocketController::send. So the parameter types and their order in that
// call are the wire format, and widening or swapping one changes the bytes sent. No method keeps
// state or reads a reply, and false means either a refused body or a false result from
// SocketController::send.
bool SendHandler::sendBagEntryQuery() { return sendfields::send(0x2500); }

bool SendHandler::sendBagQuery() { return sendfields::send(0x2502); }

// The body is 2 + 8 = 10 bytes. A plain int from a caller is converted to uint16_t at this
// signature, before the width check in sendfields can see it, so 65537 would go out as 1.
bool SendHandler::sendBagItemDetailQuery(uint16_t v1, const UnitId& v2) {
    return sendfields::send(0x2509, v1, v2);
}

// The slot requests for the bag carry one u32 and no unit id, while their depot counterparts put
// an id in front of it.
bool SendHandler::sendBagUnlockSlots(uint32_t v1) { return sendfields::send(0x250b, v1); }

bool SendHandler::sendBagAddSlots(uint32_t v1) { return sendfields::send(0x250d, v1); }

// Carries the id alone, 8 bytes, where the bag query puts a u16 before the id.
bool SendHandler::sendWorldItemDetailQuery(const UnitId& v1) { return sendfields::send(0x2510, v1); }

bool SendHandler::sendBag2513() { return sendfields::send(0x2513); }

bool SendHandler::sendBag2515() { return sendfields::send(0x2515); }

bool SendHandler::sendNpcShop2607() { return sendfields::send(0x2607); }

// The body is 8 + 1 + 8 + 1 = 18 bytes. Both ids have the same type, so exchanging v1 and v3 still
// compiles and gives a body of the same length.
bool SendHandler::sendNpcShopItemDetailQuery(const UnitId& v1, uint8_t v2, const UnitId& v3, uint8_t v4) {
    return sendfields::send(0x260b, v1, v2, v3, v4);
}

bool SendHandler::sendNpcShop260E() { return sendfields::send(0x260e); }

bool SendHandler::sendNpcShop2613() { return sendfields::send(0x2613); }

bool SendHandler::sendNpcShop2616() { return sendfields::send(0x2616); }

bool SendHandler::sendItem2800() { return sendfields::send(0x2800); }

bool SendHandler::sendItem2802(uint16_t v1, const UnitId& v2) { return sendfields::send(0x2802, v1, v2); }

// Same 10-byte layout as 0x2802; the request number is all that separates the two.
bool SendHandler::sendItem2804(uint16_t v1, const UnitId& v2) { return sendfields::send(0x2804, v1, v2); }

bool SendHandler::sendEquipmentItemDetailQuery(uint16_t v1, const UnitId& v2) {
    return sendfields::send(0x2808, v1, v2);
}

// Shares its 9-byte body, mode then id, with sendRepair. The two differ in the request number
// alone, so a mistyped number would turn a query into the other request without any change in
// length.
bool SendHandler::sendRepairQuery(uint8_t mode, const UnitId& itemId) {
    return sendfields::send(0x280a, mode, itemId);
}

bool SendHandler::sendRepair(uint8_t mode, const UnitId& itemId) {
    return sendfields::send(0x280c, mode, itemId);
}

bool SendHandler::sendItem2813(uint16_t v1, const UnitId& v2) { return sendfields::send(0x2813, v1, v2); }

bool SendHandler::sendFindRepairNpc() { return sendfields::send(0x2816); }

bool SendHandler::sendItem2821() { return sendfields::send(0x2821); }

// Fields are packed without padding, so the u16 starts at offset 1 and the body is 3 bytes, not
// the 4 that a struct of the same types would take.
bool SendHandler::sendItem2823(uint8_t v1, uint16_t v2) { return sendfields::send(0x2823, v1, v2); }

bool SendHandler::sendDepotQuery(const UnitId& v1) { return sendfields::send(0x2900, v1); }

bool SendHandler::sendDepotSort(const UnitId& v1) { return sendfields::send(0x2902, v1); }

// Two pairs of id and u16, 2 * (8 + 2) = 20 bytes. 0x2909 and 0x290b use the same layout.
bool SendHandler::sendDepot2905(const UnitId& v1, uint16_t v2, const UnitId& v3, uint16_t v4) {
    return sendfields::send(0x2905, v1, v2, v3, v4);
}

// The u16 and id of the bag detail query with another id in front: 8 + 10 = 18 bytes.
bool SendHandler::sendDepotItemDetailQuery(const UnitId& v1, uint16_t v2, const UnitId& v3) {
    return sendfields::send(0x2907, v1, v2, v3);
}

bool SendHandler::sendDepot2909(const UnitId& v1, uint16_t v2, const UnitId& v3, uint16_t v4) {
    return sendfields::send(0x2909, v1, v2, v3, v4);
}

bool SendHandler::sendDepot290B(const UnitId& v1, uint16_t v2, const UnitId& v3, uint16_t v4) {
    return sendfields::send(0x290b, v1, v2, v3, v4);
}

// The leading id makes this 12 bytes against the 4 of sendBagUnlockSlots, so the two calls cannot
// share a body.
bool SendHandler::sendDepotUnlockSlots(const UnitId& v1, uint32_t v2) {
    return sendfields::send(0x290d, v1, v2);
}

bool SendHandler::sendDepotAddSlots(const UnitId& v1, uint32_t v2) {
    return sendfields::send(0x290f, v1, v2);
}

// Both fields are unit ids, so the compiler cannot catch a swapped pair; the order here is the
// order on the wire.
bool SendHandler::sendMailItemDetailQuery(const UnitId& v1, const UnitId& v2) {
    return sendfields::send(0x2b18, v1, v2);
}

bool SendHandler::sendMissionRewardItemDetailQuery(uint32_t v1, const UnitId& v2) {
    return sendfields::send(0x2b1c, v1, v2);
}

bool SendHandler::sendOtherPlayerEquipmentDetailQuery(uint32_t v1, const UnitId& v2) {
    return sendfields::send(0x2b2a, v1, v2);
}

// The body is 1 + 2 + 8 = 11 bytes. 0x2b44 and 0x2b52 repeat this layout, while 0x2b42 and 0x2b46
// have a second u8 before the u16 and come to 12.
bool SendHandler::sendRefiningMaterialsQuery(uint8_t v1, uint16_t v2, const UnitId& v3) {
    return sendfields::send(0x2b40, v1, v2, v3);
}

bool SendHandler::sendRefining2B42(uint8_t v1, uint8_t v2, uint16_t v3, const UnitId& v4) {
    return sendfields::send(0x2b42, v1, v2, v3, v4);
}

bool SendHandler::sendRefining2B44(uint8_t v1, uint16_t v2, const UnitId& v3) {
    return sendfields::send(0x2b44, v1, v2, v3);
}

bool SendHandler::sendRefining2B46(uint8_t v1, uint8_t v2, uint16_t v3, const UnitId& v4) {
    return sendfields::send(0x2b46, v1, v2, v3, v4);
}

bool SendHandler::sendRefining2B52(uint8_t v1, uint16_t v2, const UnitId& v3) {
    return sendfields::send(0x2b52, v1, v2, v3);
}

// The text sits between two fixed fields, so the offset of v3 depends on its length. With 5 bytes
// of text the body is 8 + (2 + 5 + 1) + 1 = 17. The count is in bytes, not characters, and an
// empty text still takes 3 bytes.
bool SendHandler::sendItemLettering(const UnitId& itemId, const std::string& engravedText, uint8_t v3) {
    return sendfields::send(0x2b60, itemId, engravedText, v3);
}

bool SendHandler::sendRefining2B62(uint8_t v1, uint8_t v2, uint32_t v3) {
    return sendfields::send(0x2b62, v1, v2, v3);
}

// The body is 8 + 8 + 2 + 4 + 1 = 23 bytes.
bool SendHandler::sendMarket4000(const UnitId& v1, const UnitId& v2, uint16_t v3, uint32_t v4, uint8_t v5) {
    return sendfields::send(0x4000, v1, v2, v3, v4, v5);
}

bool SendHandler::sendMarket4002(const UnitId& v1, const UnitId& v2) {
    return sendfields::send(0x4002, v1, v2);
}

// Eight single bytes, v3 to v10, follow the u32, and the string comes last. An empty v11 gives 8 +
// 4 + 8 + 3 = 23 bytes, and each byte of text adds one. sendMarketSearch uses the same layout
// under its own number.
bool SendHandler::sendMarket4004(const UnitId& v1, uint32_t v2, uint8_t v3, uint8_t v4, uint8_t v5,
                                 uint8_t v6, uint8_t v7, uint8_t v8, uint8_t v9, uint8_t v10,
                                 const std::string& v11) {
    return sendfields::send(0x4004, v1, v2, v3, v4, v5, v6, v7, v8, v9, v10, v11);
}

bool SendHandler::sendMarket4006(const UnitId& v1, const UnitId& v2) {
    return sendfields::send(0x4006, v1, v2);
}

// Here the u8 comes before the u32; 0x400e has them the other way round. Both bodies are 13 bytes
// long, so a mix-up would not show in the length.
bool SendHandler::sendMarket4008(const UnitId& v1, uint8_t v2, uint32_t v3) {
    return sendfields::send(0x4008, v1, v2, v3);
}

bool SendHandler::sendMarket400A(const UnitId& v1, uint32_t v2, uint8_t v3, uint8_t v4, uint8_t v5,
                                 uint8_t v6) {
    return sendfields::send(0x400a, v1, v2, v3, v4, v5, v6);
}

bool SendHandler::sendMarket400C(const UnitId& v1) { return sendfields::send(0x400c, v1); }

bool SendHandler::sendSupplyOrderItemDetailQuery(const UnitId& v1, uint32_t v2, uint8_t v3) {
    return sendfields::send(0x400e, v1, v2, v3);
}

bool SendHandler::sendMarketOrderItemDetailQuery(const UnitId& v1, const UnitId& v2) {
    return sendfields::send(0x4010, v1, v2);
}

bool SendHandler::sendMarket4012(const UnitId& v1, uint32_t v2, uint32_t v3, uint32_t v4, uint8_t v5) {
    return sendfields::send(0x4012, v1, v2, v3, v4, v5);
}

// Same layout as 0x4008: id, u8, u32. A value above 255 passed for v2 is cut at this signature, so
// 300 would be sent as 44.
bool SendHandler::sendMarketListItem(const UnitId& itemId, uint8_t v2, uint32_t v3) {
    return sendfields::send(0x4014, itemId, v2, v3);
}

bool SendHandler::sendMarketSearch(const UnitId& v1, uint32_t v2, uint8_t v3, uint8_t v4, uint8_t v5,
                                   uint8_t v6, uint8_t v7, uint8_t v8, uint8_t v9, uint8_t v10,
                                   const std::string& v11) {
    return sendfields::send(0x4016, v1, v2, v3, v4, v5, v6, v7, v8, v9, v10, v11);
}

bool SendHandler::sendMarket401A(const UnitId& v1, const UnitId& v2) {
    return sendfields::send(0x401a, v1, v2);
}

// The body is 8 + 1 + 8 + 4 + 4 = 25 bytes, with the second id starting at offset 9.
bool SendHandler::sendMarket401C(const UnitId& v1, uint8_t v2, const UnitId& v3, uint32_t v4, uint32_t v5) {
    return sendfields::send(0x401c, v1, v2, v3, v4, v5);
}

bool SendHandler::sendMarket401F(const UnitId& v1, uint32_t v2) { return sendfields::send(0x401f, v1, v2); }

bool SendHandler::sendMarket4021(const UnitId& v1) { return sendfields::send(0x4021, v1); }

bool SendHandler::sendMarket4023(const UnitId& v1, uint32_t v2, uint32_t v3, uint8_t v4, uint8_t v5) {
    return sendfields::send(0x4023, v1, v2, v3, v4, v5);
}

bool SendHandler::sendMarket4025(const UnitId& v1, uint32_t v2, uint32_t v3, uint8_t v4) {
    return sendfields::send(0x4025, v1, v2, v3, v4);
}

bool SendHandler::sendMarket4030(const UnitId& v1, uint32_t v2, uint32_t v3, uint8_t v4) {
    return sendfields::send(0x4030, v1, v2, v3, v4);
}

bool SendHandler::sendCoinExchangeCancel(const UnitId& v1, const UnitId& v2) {
    return sendfields::send(0x4032, v1, v2);
}

bool SendHandler::sendMarket4034(const UnitId& v1, uint8_t v2, uint32_t v3) {
    return sendfields::send(0x4034, v1, v2, v3);
}

// The body is 8 + 1 + 3 * 4 + 1 = 22 bytes. It begins with the fields of 0x4034 and adds two more
// u32 values and a last byte.
bool SendHandler::sendMarket4035(const UnitId& v1, uint8_t v2, uint32_t v3, uint32_t v4, uint32_t v5,
                                 uint8_t v6) {
    return sendfields::send(0x4035, v1, v2, v3, v4, v5, v6);
}

bool SendHandler::sendCoinExchangeBuy(const UnitId& v1, const UnitId& v2) {
    return sendfields::send(0x4037, v1, v2);
}

bool SendHandler::sendMarket4039() { return sendfields::send(0x4039); }

bool SendHandler::sendShop4E00() { return sendfields::send(0x4e00); }

bool SendHandler::sendShop4E02(uint16_t v1) { return sendfields::send(0x4e02, v1); }

// This field is a u32, although goodsId in sendShopBuy is a u16; the widths belong to the separate
// requests and must not be made alike.
bool SendHandler::sendShopGoodsDetailQuery(uint32_t v1) { return sendfields::send(0x4e04, v1); }

// Goods 3 with count 2 goes out as 03 00 02 00. A count of zero is not filtered here.
// sendShopBuyWithGold sends the same body under another number.
bool SendHandler::sendShopBuy(uint16_t goodsId, uint16_t count) {
    return sendfields::send(0x4e06, goodsId, count);
}

bool SendHandler::sendShop4E08(uint16_t v1, uint16_t v2, const std::string& v3) {
    return sendfields::send(0x4e08, v1, v2, v3);
}

// Zero entries are dropped and no count is written, so positions in the list are lost: {5, 0, 7,
// 0, 0, 0} and {5, 7, 0, 0, 0, 0} both send v1, 5, 7 in 6 bytes. A list of zeros sends v1 alone,
// and a full one gives 2 + 6 * 2 = 14 bytes.
bool SendHandler::sendShop4E0A(uint16_t v1, const std::array<uint16_t, 6>& list) {
    return sendfields::sendNonZero(0x4e0a, v1, list);
}

bool SendHandler::sendShop4E0C() { return sendfields::send(0x4e0c); }

bool SendHandler::sendShop4E0E(uint16_t v1, uint8_t v2, uint8_t v3) {
    return sendfields::send(0x4e0e, v1, v2, v3);
}

bool SendHandler::sendShop4E10(uint16_t v1, const std::array<uint16_t, 6>& list) {
    return sendfields::sendNonZero(0x4e10, v1, list);
}

bool SendHandler::sendShopBuyWithGold(uint16_t goodsId, uint16_t count) {
    return sendfields::send(0x4e12, goodsId, count);
}

bool SendHandler::sendPunchMaterialQuery(uint8_t v1, const UnitId& itemId) {
    return sendfields::send(0x5800, v1, itemId);
}

bool SendHandler::sendInlay5802(uint8_t v1, const UnitId& v2, uint8_t v3) {
    return sendfields::send(0x5802, v1, v2, v3);
}

// The third field is a whole unit id, giving 1 + 8 + 8 = 17 bytes, where 0x5802, 0x5806, 0x5808
// and 0x580e end in a u8 and take 10.
bool SendHandler::sendInlay5804(uint8_t v1, const UnitId& v2, const UnitId& v3) {
    return sendfields::send(0x5804, v1, v2, v3);
}

bool SendHandler::sendInlay5806(uint8_t v1, const UnitId& v2, uint8_t v3) {
    return sendfields::send(0x5806, v1, v2, v3);
}

bool SendHandler::sendInlay5808(uint8_t v1, const UnitId& v2, uint8_t v3) {
    return sendfields::send(0x5808, v1, v2, v3);
}

bool SendHandler::sendInlayMaterialQuery(uint8_t v1, const UnitId& itemId) {
    return sendfields::send(0x580a, v1, itemId);
}

bool SendHandler::sendGemInlayItemDetailQuery(uint8_t v1, const UnitId& v2, uint32_t v3) {
    return sendfields::send(0x580c, v1, v2, v3);
}

bool SendHandler::sendInlay580E(uint8_t v1, const UnitId& v2, uint8_t v3) {
    return sendfields::send(0x580e, v1, v2, v3);
}

// Request 0x5f00 has two body shapes. This one is 1 + 4 = 5 bytes; the one by unit is 1 + 1 + 8 +
// 1 = 11. Neither method adds a marker of its own, so v1 goes out just as the caller gave it.
bool SendHandler::sendGemCompInfoQueryById(uint8_t v1, uint32_t v2) {
    return sendfields::send(0x5f00, v1, v2);
}

bool SendHandler::sendGemCompInfoQueryByUnit(uint8_t v1, uint8_t v2, const UnitId& v3, uint8_t v4) {
    return sendfields::send(0x5f00, v1, v2, v3, v4);
}

// The two shapes of 0x5f02 are those of 0x5f00 with a u16 added at the end: 7 bytes by id and 13
// by unit.
bool SendHandler::sendCompose5F02ById(uint8_t v1, uint32_t v2, uint16_t v3) {
    return sendfields::send(0x5f02, v1, v2, v3);
}

bool SendHandler::sendCompose5F02ByUnit(uint8_t v1, uint8_t v2, const UnitId& v3, uint8_t v4, uint16_t v5) {
    return sendfields::send(0x5f02, v1, v2, v3, v4, v5);
}

bool SendHandler::sendGemDetailQuery(uint32_t v1) { return sendfields::send(0x5f04, v1); }

// The second id is optional, and a null pointer means it is absent. A flag byte after the first id
// records the choice, so the body is 8 + 1 + 8 + 1 = 18 bytes with it and 8 + 1 + 1 = 10 without.
bool SendHandler::sendCompose5F06(const UnitId& unitId, const UnitId* second, uint8_t v3) {
    if (second != nullptr) {
        // The cast is required: a bare 1 is an int, which matches the deleted overload and does
        // not compile. The pointer is followed only inside this null check.
        return sendfields::send(0x5f06, unitId, uint8_t(1), *second, v3);
    }
    // The flag is still written as 0, so v3 moves up to offset 9 rather than the missing id being
    // filled with zeros.
    return sendfields::send(0x5f06, unitId, uint8_t(0), v3);
}

bool SendHandler::sendCompose5F08(const UnitId& v1) { return sendfields::send(0x5f08, v1); }

bool SendHandler::sendGemUnmount(const UnitId& itemId, uint8_t v2) {
    return sendfields::send(0x5f0a, itemId, v2);
}

bool SendHandler::sendCompose5F0C(const UnitId& v1, uint8_t v2) { return sendfields::send(0x5f0c, v1, v2); }

bool SendHandler::sendCompose5F0E(const UnitId& v1, uint8_t v2) { return sendfields::send(0x5f0e, v1, v2); }

bool SendHandler::sendCompose5F10(const UnitId& v1, uint8_t v2) { return sendfields::send(0x5f10, v1, v2); }

bool SendHandler::sendCompose5F12(const UnitId& v1, uint8_t v2) { return sendfields::send(0x5f12, v1, v2); }

// Both forms of 0x5f16 are 8 + 1 + 8 + 1 = 18 bytes, because a unit id and a u64 are equally long.
// Length therefore cannot tell them apart.
bool SendHandler::sendCompose5F16ByUnit(const UnitId& v1, uint8_t v2, const UnitId& v3, uint8_t v4) {
    return sendfields::send(0x5f16, v1, v2, v3, v4);
}

// v3 is written low word first, so 0x0000000100000002 becomes 02 00 00 00 01 00 00 00. Narrowing
// it to uint32_t would shorten the body to 14 bytes and shift v4.
bool SendHandler::sendCompose5F16ById(const UnitId& v1, uint8_t v2, uint64_t v3, uint8_t v4) {
    return sendfields::send(0x5f16, v1, v2, v3, v4);
}

bool SendHandler::sendCompose5F18(uint32_t v1) { return sendfields::send(0x5f18, v1); }

bool SendHandler::sendCompose5F20(uint32_t v1, uint32_t v2, uint32_t v3) {
    return sendfields::send(0x5f20, v1, v2, v3);
}

bool SendHandler::sendGemSelectItemDetailQuery(uint32_t v1) { return sendfields::send(0x5f22, v1); }

bool SendHandler::sendCompose5F24(const UnitId& v1) { return sendfields::send(0x5f24, v1); }

bool SendHandler::sendCompose5F26(const UnitId& v1) { return sendfields::send(0x5f26, v1); }

bool SendHandler::sendCompose5F28(uint32_t v1) { return sendfields::send(0x5f28, v1); }

bool SendHandler::sendCompose5F2A(uint32_t v1) { return sendfields::send(0x5f2a, v1); }

bool SendHandler::sendCompose5F2C(uint32_t v1) { return sendfields::send(0x5f2c, v1); }

bool SendHandler::sendCompose5F2E(uint32_t v1, uint32_t v2, uint32_t v3) {
    return sendfields::send(0x5f2e, v1, v2, v3);
}

bool SendHandler::sendExchangeGemItemDetailQuery(uint32_t v1, uint8_t v2) {
    return sendfields::send(0x5f30, v1, v2);
}

bool SendHandler::sendFashionBag6800() { return sendfields::send(0x6800); }

bool SendHandler::sendFashionBagQuery() { return sendfields::send(0x6802); }

// Same layout as sendBagItemDetailQuery; the number alone selects the fashion bag.
bool SendHandler::sendFashionBagItemDetailQuery(uint16_t v1, const UnitId& v2) {
    return sendfields::send(0x6807, v1, v2);
}

bool SendHandler::sendFashionBag6810() { return sendfields::send(0x6810); }

bool SendHandler::sendWorldFashionItemDetailQuery(const UnitId& v1) { return sendfields::send(0x6812, v1); }

bool SendHandler::sendFashionBag6814() { return sendfields::send(0x6814); }

bool SendHandler::sendItemWake(uint8_t v1, const UnitId& itemId) {
    return sendfields::send(0x7701, v1, itemId);
}

// Repeats the 9 bytes of sendItemWake, a u8 and an id, and appends one more u8 for a total of 10.
bool SendHandler::sendItemWakeConfirm(uint8_t v1, const UnitId& v2, uint8_t v3) {
    return sendfields::send(0x7703, v1, v2, v3);
}

bool SendHandler::sendMysteryShop7B00() { return sendfields::send(0x7b00); }

bool SendHandler::sendMysteryShopBuy(uint8_t v1) { return sendfields::send(0x7b02, v1); }

bool SendHandler::sendMysteryShopRefresh(uint8_t v1) { return sendfields::send(0x7b04, v1); }

bool SendHandler::sendMysteryShopItemDetailQuery(uint32_t v1) { return sendfields::send(0x7b06, v1); }

}  // namespace quorvel
