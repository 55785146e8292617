// The shop's and the warehouse's own messages: the quick sale's body, and
// the buy-back page and store change read whole or not at all.
#include <gtest/gtest.h>

#include <string>

#include "game/net/NetPackage.h"
#include "game/net/NpcShopMessages.h"
#include "game/net/Pack.h"
#include "game/net/PropItemDisplay.h"
#include "tests/game/net/TestBody.h"

using namespace quorvel;
using nettest::Body;

namespace {

// An item record without its slot: template, unit id, count, name, then
// the fixed fields.
Body record(uint32_t templateId, const std::string& name) {
    // The unit id is derived from the template, which gives different templates different ids: 801
    // is 0x321, so its id ends in 0x0421.
    Body b;
    b.u32(templateId).id(0x0700000000000100ull + templateId).u16(2).str(name).u8(2).u8(0).u8(1);
    b.u16(12).u16(0).u16(0).u32(0).u32(0).u16(0).u32(10).u16(0).u8(1);
    return b;
}

// A null shop must not shorten the body: the option bytes start at offset 8 with or without a
// shop.
TEST(NpcQuickSaleRequest, WithoutAShopTheIdIsEightZeroBytes) {
    NpcQuickSaleRequest sale(nullptr);
    sale.chooseOption(3);
    sale.chooseOption(7);  // not an option: ignored
    EXPECT_EQ(nettest::requestBody(sale), "0000000000000000" "0101" "0102" "00");
}

// The body is a count, then a cell byte before each record. Cell 4 comes first and cell 0 second,
// so items have to be found by cell and not by arrival, and the size stays 2 although cell 4 is
// used.
TEST(NpcBuyBackPage, AWholePageIsKeptByCellAndEveryPrefixIsRefused) {
    Body page;
    page.u8(2).u8(4).append(record(801, "Topaz")).u8(0).append(record(802, "Ruby"));
    {
        nettest::PacketPtr p = nettest::reply(0x2606, page);
        NpcBuyBackPage r;
        ASSERT_TRUE(r.decode(p.get()));
        Pack* kept = r.takePage();
        ASSERT_NE(kept, nullptr);
        EXPECT_EQ(kept->getSize(), 2);
        ASSERT_NE(kept->getItem(4), nullptr);
        EXPECT_EQ(kept->getItem(4)->name, "Topaz");
        EXPECT_EQ(kept->getItem(0)->templateId, 802u);
        // takePage hands the page over, so the caller has to release it. After a failed decode it
        // returns null and there is nothing to release.
        kept->release();
    }
    const std::vector<uint8_t>& bytes = page.bytes();
    // Runs over lengths 0 to one byte short of the whole page. Many of these prefixes hold the
    // complete first record, and even then no partly filled page may be handed out.
    for (size_t n = 0; n < bytes.size(); ++n) {
        Body prefix;
        for (size_t k = 0; k < n; ++k) prefix.u8(bytes[k]);
        nettest::PacketPtr p = nettest::reply(0x2606, prefix);
        NpcBuyBackPage r;
        EXPECT_FALSE(r.decode(p.get())) << n;
        EXPECT_EQ(r.takePage(), nullptr) << n;
    }
}

// Both records name slot 5 on purpose: the list keeps them in arrival order, 901 then 902, and
// does not merge or overwrite by slot.
TEST(DepotChangeReply, RecordsComeInOrderAndADamagedOneKeepsNone) {
    Body change;
    change.u8(2).u16(2).u16(5).append(record(901, "A")).u16(5).append(record(902, "B"));
    nettest::PacketPtr p = nettest::reply(0x2904, change);
    DepotChangeReply r;
    ASSERT_TRUE(r.decode(p.get()));
    EXPECT_EQ(r.operation, 2);
    ASSERT_EQ(r.records.size(), 2u);
    EXPECT_EQ(r.records[0]->templateId, 901u);
    EXPECT_EQ(r.records[1]->slot, 5);

    // The count is 16 bits and signed: 0x8001 is -32767, which counts as an empty, successful
    // change. The two failing bodies are one that declares three records but holds one, and one
    // whose record stops after its template.
    struct Case {
        const char* what;
        Body body;
        bool ok;
    } cases[] = {
        {"count 0", Body().u8(0).u16(0), true},
        {"negative count", Body().u8(0).u16(0x8001), true},
        {"count past the body", Body().u8(0).u16(3).u16(1).append(record(1, "x")), false},
        {"cut record", Body().u8(0).u16(1).u16(1).u32(7), false},
    };
    for (const Case& c : cases) {
        nettest::PacketPtr q = nettest::reply(0x2904, c.body);
        DepotChangeReply d;
        EXPECT_EQ(d.decode(q.get()), c.ok) << c.what;
        // Holds for successes and failures alike; in the "count past the body" case the one
        // complete record has to be dropped too.
        EXPECT_TRUE(d.records.empty()) << c.what;
    }
}

}  // namespace
