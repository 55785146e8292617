// The warehouse: requests carrying its NPC's id (eight zero bytes from
// afar), the sort cooldown, drops, the unlock exchange, store changes and
// the page toggles.
#include "tests/game/features/npc_services/NpcShopTestSupport.h"

#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "engine/quorvelsoft/uiedit/UEScrollPan.h"
#include "game/features/items/ItemDetail.h"

namespace {

using quorvel::NpcDepot;
using shoptest::Body;

using shoptest::storeBody;

// Shared fixture for the depot tests. It adds one helper to the shop fixture, which supplies the
// login, the bag contents, the message log and the HUD stack that the tests work with.
class NpcDepotTest : public shoptest::NpcShopTest {
protected:
    // The window goes onto the HUD stack first, then init gives it the NPC's id and that same
    // stack, and one frame runs before a test touches it. Tests that need store contents deliver
    // the 0x2901 reply themselves afterwards.
    NpcDepot* openDepot(const quorvel::UnitId& id) {
        NpcDepot* depot = NpcDepot::create();
        hudStack()->addMenu(depot, 0);
        depot->init(id, hudStack());
        frame();
        return depot;
    }
};

TEST_F(NpcDepotTest, FromAfarEveryRequestCarriesEightZeroBytes) {
    ASSERT_TRUE(enter());
    connect("{\"replies\": {}}");
    bag({4});
    NpcDepot* depot = openDepot(quorvel::UnitId());
    // Sent bodies are compared as hex text, so eight bytes are sixteen digits.
    const std::string zero = "0000000000000000";
    std::vector<worldtest::Sent> open = sentOf(0x2900, 1);
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0].body, zero);
    deliver(0x2901, storeBody(100, 40, {0, 3}));
    ASSERT_NE(depot->getDepotGrid()->getItem(3), nullptr);
    forget();
    depot->onComponentClicked("zhenglianniu", nullptr);
    // The command names the cell by its index, 44, but both requests below carry 45 (2d000000, low
    // byte first): the number of cells that would then be open.
    command(depot, nullptr, quorvel::BagController::kUnlockCommand, 44);
    deliver(0x290E, Body().str("Open <b>5</b> cells?"));
    runSeconds(0.5);
    EXPECT_EQ(popUpText(), "Open <b>5</b> cells?") << "the price is the server's text, not markup";
    // Confirming uses the cell remembered from the unlock command, and that memory is reset to -1
    // afterwards, as the last check shows.
    command(depot, nullptr, "addok");
    // A bag item dragged onto the store: its pop-up puts it in through the window below.
    quorvel::ItemShow* bagIcon = depot->getPacksack()->getItemShow(4);
    ASSERT_NE(bagIcon, nullptr);
    depot->onDragStop(depot->getSurface()->findComponent("shopshow"), bagIcon);
    std::vector<worldtest::Sent> s = sent(5);
    std::vector<std::pair<uint16_t, std::string>> got;
    for (const worldtest::Sent& x : s) {
        // Other messages go out as well, so only the four types under test are kept. Their order
        // is preserved, which lets the indexes below check the sequence: sort, price question,
        // unlock, put in.
        if (x.type == 0x2902 || x.type == 0x290D || x.type == 0x290F || x.type == 0x2909) got.push_back({x.type, x.body});
    }
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[0], std::make_pair(uint16_t(0x2902), zero));
    EXPECT_EQ(got[1], std::make_pair(uint16_t(0x290D), zero + "2d000000"));
    EXPECT_EQ(got[2], std::make_pair(uint16_t(0x290F), zero + "2d000000"));
    EXPECT_EQ(got[3].first, 0x2909);
    // Twenty digits cover the eight id bytes and the two-byte bag slot, 4 as 0400; the rest of the
    // body is left unchecked.
    EXPECT_EQ(got[3].second.substr(0, 20), zero + "0400") << got[3].second;
    EXPECT_EQ(depot->getPendingUnlockCell(), -1);
}

TEST_F(NpcDepotTest, TheSortCooldownCountsDownAndRefusesEarlySorts) {
    ASSERT_TRUE(enter());
    connect("{\"replies\": {}}");
    NpcDepot* depot = openDepot(unit(0x41));
    deliver(0x2901, storeBody(100, 40, {0}));
    // The refused reply below carries a different store, with cell 5 filled. An unchanged model
    // pointer proves that it was not taken over.
    quorvel::PacksackResponse* before = depot->getDepotGrid()->getModel();
    // A refused sort keeps the grid and tells the wait.
    deliver(0x2903, storeBody(100, 40, {5}).u32(30), 1);
    EXPECT_EQ(depot->getDepotGrid()->getModel(), before);
    EXPECT_EQ(noticeText(), "Sort in 30");
    // 1/64 is exact in binary floating point, so 1920 steps add up to exactly 30 with no rounding
    // error, and the cooldown can be compared with 0 exactly.
    for (int i = 0; i < 30 * 64; ++i) depot->update(1.0f / 64);
    EXPECT_EQ(depot->getSortCooldown(), 0.0f) << "exactly 0, never below";

    // The wait is told in whole seconds, rounded up: 1 - 0.6 leaves 0.4 and reads 1, and 3 - 0.5
    // leaves 2.5 and reads 3. Rounding down would announce 0 while sorting is still refused.
    struct Case {
        uint32_t seconds;
        float after;
        const char* notice;
    } cases[] = {{1, 0.6f, "Sort in 1"}, {3, 0.5f, "Sort in 3"}};
    for (const Case& c : cases) {
        // Without the refusal flag the same body is a sorted store: it replaces the grid and also
        // starts the wait again.
        deliver(0x2903, storeBody(100, 40, {5}).u32(c.seconds));
        depot->update(c.after);
        forget();
        depot->onComponentClicked("zhenglianniu", nullptr);
        EXPECT_EQ(noticeText(), c.notice);
        EXPECT_TRUE(sentOf(0x2902).empty()) << c.notice;
    }
    ASSERT_NE(depot->getDepotGrid()->getItem(5), nullptr) << "a sorted store is shown";
}

TEST_F(NpcDepotTest, DropsOnTheirOwnGridStoreChangesAndTheUnlockExchange) {
    ASSERT_TRUE(enter());
    connect("{\"replies\": {}}");
    bag({2});
    NpcDepot* depot = openDepot(unit(0x41));
    deliver(0x2901, storeBody(100, 40, {1}));
    quorvel::ItemShow* storeIcon = depot->getDepotGrid()->getItemShow(1);
    quorvel::ItemShow* bagIcon = depot->getPacksack()->getItemShow(2);
    ASSERT_TRUE(storeIcon && bagIcon);
    depot->onDragStop(depot->getSurface()->findComponent("shopshow"), storeIcon);
    depot->onDragStop(depot->getSurface()->findComponent("packsack"), bagIcon);
    depot->onDragStop(nullptr, bagIcon);
    EXPECT_EQ(hudStack()->getCurrentMenu(), depot) << "nothing opened";
    // A tap on an empty store cell does nothing; on an item it asks for its detail.
    forget();
    // Cell 2 is empty in the store but filled in the bag, so this also shows that the command is
    // looked up in the store.
    command(depot, nullptr, quorvel::BagController::kOpenCommand, 2);
    EXPECT_EQ(hudStack()->getCurrentMenu(), depot);
    command(depot, nullptr, quorvel::BagController::kOpenCommand, 1);
    auto* popup = dynamic_cast<quorvel::ItemDetail*>(hudStack()->getCurrentMenu());
    ASSERT_NE(popup, nullptr);
    std::vector<worldtest::Sent> asked = sentOf(0x2907, 1);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].body.substr(0, 20), idHex(unit(0x41)) + "0100");
    popup->close();
    frame();

    // Changes: none for count 0, records applied in order, removals.
    quorvel::Pack* pack = depot->getDepotGrid()->getPack();
    deliver(0x2904, Body().u8(0).u16(0));
    EXPECT_EQ(pack->getItemCount(), 1u);
    Body two = storeBody(0, 0, {6}, 900);
    Body later = storeBody(0, 0, {6}, 950);
    // A change body is one mode byte (0 puts records in, 1 takes them out), a u16 record count,
    // and then the records.
    Body change;
    change.u8(0).u16(2);
    for (const Body* b : {&two, &later}) {
        // The records of a store body begin after its 6 header bytes; copying from there strips
        // the header from both bodies.
        for (size_t i = 6; i < b->bytes().size(); ++i) change.u8(b->bytes()[i]);
    }
    deliver(0x2904, change);
    ASSERT_NE(pack->getItem(6), nullptr);
    // The template id is the base plus the cell: 950 + 6 = 956. The earlier record would have left
    // 906.
    EXPECT_EQ(pack->getItem(6)->templateId, 956u) << "the later record wins";
    EXPECT_NE(depot->getDepotGrid()->getItemShow(6)->getItemData(), nullptr);
    Body removal;
    removal.u8(1).u16(1);
    for (size_t i = 6; i < later.bytes().size(); ++i) removal.u8(later.bytes()[i]);
    deliver(0x2904, removal);
    EXPECT_EQ(pack->getItem(6), nullptr);
    EXPECT_EQ(depot->getDepotGrid()->getItemShow(6)->getItemData(), nullptr);

    // "addok" with no unlock asked sends nothing; a refused price is red text, no box.
    forget();
    command(depot, nullptr, "addok");
    EXPECT_TRUE(sentOf(0x290F).empty());
    deliver(0x290E, Body().str("Not enough diamonds"), 1);
    EXPECT_EQ(noticeText(), "Not enough diamonds");
    // Half a second passes so that a box opening with a delay would be caught too.
    runSeconds(0.5);
    EXPECT_EQ(popUpText(), "");
    deliver(0x2910, Body().u8(5));
    // The store came with 40 open cells and 5 are added, so indexes 0 to 44 are open and 45 is the
    // first one still locked.
    EXPECT_FALSE(depot->getDepotGrid()->getItemShow(44)->isLocked());
    EXPECT_TRUE(depot->getDepotGrid()->getItemShow(45)->isLocked());
}

TEST_F(NpcDepotTest, PageTogglesCheckOnlyTheirOwnAndScrollTheirPane) {
    ASSERT_TRUE(enter());
    NpcDepot* depot = openDepot(unit(0x41));
    ui::UESurfaceNode* s = depot->getSurface();
    EXPECT_TRUE(s->findToggleButton("but1")->isChecked());
    depot->onComponentClicked("but7", s->findComponent("but7"));
    // but6 to but9 belong to the bag pane and act as a radio group: checking one clears the other
    // three.
    for (int n = 6; n <= 9; ++n) {
        EXPECT_EQ(s->findToggleButton("but" + std::to_string(n))->isChecked(), n == 7) << n;
    }
    EXPECT_TRUE(s->findToggleButton("but1")->isChecked()) << "the store's toggles stay";
    auto* bagPane = dynamic_cast<qv_uiedit::UEScrollPan*>(s->findComponent("wk"));
    ASSERT_NE(bagPane, nullptr);
    // but7 is the second toggle of the bag's group, hence page index 1.
    EXPECT_EQ(bagPane->getScrollView()->getCurrentPage(1), 1);
    depot->onComponentClicked("but3", s->findComponent("but3"));
    EXPECT_TRUE(s->findToggleButton("but3")->isChecked());
    EXPECT_FALSE(s->findToggleButton("but1")->isChecked());
    depot->onComponentClicked("close", nullptr);
    frame();
    EXPECT_NE(hudStack()->getCurrentMenu(), depot);
}

}  // namespace
