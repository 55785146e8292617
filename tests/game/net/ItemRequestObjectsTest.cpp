// The item popup's request objects, byte for byte as the stand-in game
// server receives them; a missing target or NPC is eight zero bytes.
#include "game/net/ItemRequests.h"
#include "tests/game/net/RequestTableSupport.h"

using quorvel::UnitId;
using reqtest::RequestRow;
using reqtest::sendObject;
using reqtest::unit;

namespace {

const std::vector<RequestRow>& itemObjectRows() {
    // The ids are static because the row lambdas use them without a capture and take their
    // addresses when the row is run, after this function has returned. They differ in the first
    // byte, e1 and e2, so two swapped ids would show.
    static const UnitId a = unit(0xe1);
    static const UnitId b = unit(0xe2);
    // Each expected body is split into one literal per field, in wire order. Numbers go out low
    // byte first: 0x0121 becomes 2101 and 0x0a0b0131 becomes 31010b0a. The row without a target
    // still has its eight bytes, so the last byte keeps its place.
    static const std::vector<RequestRow> table = {
        {"ItemUseRequest 0x2a00", [] { sendObject<quorvel::ItemUseRequest>(&a, &b, uint8_t(1)); }, 0x2a00, 0,
         "e101020304050607" "e201020304050607" "01"},
        {"ItemUseRequest without target", [] { sendObject<quorvel::ItemUseRequest>(&a, (const UnitId*)nullptr, uint8_t(0)); },
         0x2a00, 0, "e101020304050607" "0000000000000000" "00"},
        {"PacksackPropDiscardRequest 0x2505", [] { sendObject<quorvel::PacksackPropDiscardRequest>(uint16_t(0x0121), &a, uint16_t(3)); },
         0x2505, 0, "2101" "e101020304050607" "0300"},
        {"FashionPacksackPropDiscardRequest 0x6805",
         [] { sendObject<quorvel::FashionPacksackPropDiscardRequest>(uint16_t(0x0121), &a, uint16_t(3)); }, 0x6805, 0,
         "2101" "e101020304050607" "0300"},
        {"NpcBuyRequest 0x2602", [] { sendObject<quorvel::NpcBuyRequest>(&a, &b, uint16_t(0x0222)); }, 0x2602, 0,
         "e101020304050607" "e201020304050607" "2202"},
        {"NpcSaleRequest 0x2604", [] { sendObject<quorvel::NpcSaleRequest>(&a, &b, uint16_t(0x0222)); }, 0x2604, 0,
         "e101020304050607" "e201020304050607" "2202"},
        {"IntimacyRequest 0x7100", [] { sendObject<quorvel::IntimacyRequest>(0x0a0b0131u); }, 0x7100, 0, "31010b0a"},
        {"FirstRechargeItemDetailRequest 0x7605", [] { sendObject<quorvel::FirstRechargeItemDetailRequest>(0x0a0b0131u); },
         0x7605, 0, "31010b0a"},
        {"QVVIPGoodsDetailRequest 0x2b50", [] { sendObject<quorvel::QVVIPGoodsDetailRequest>(0x0a0b0131u); }, 0x2b50, 0,
         "31010b0a"},
    };
    return table;
}

class ItemRequestObjects : public reqtest::RequestTableTest {};

// A new request needs only a row in the table; sending and comparing are left to the shared
// fixture.
TEST_F(ItemRequestObjects, EveryRequestEncodesExactlyOnTheWire) { expectRowsOnTheWire(itemObjectRows()); }

}  // namespace
