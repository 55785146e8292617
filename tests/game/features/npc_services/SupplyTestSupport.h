// The purchase-order market's and the coin exchange's test bed: the market
// bed with their own layouts, and orders and offers as the wire has them.
#pragma once

#include <string>
#include <vector>

#include "game/features/npc_services/CoinExchange.h"
#include "game/features/npc_services/NpcSupply.h"
#include "tests/game/features/npc_services/MarketTestSupport.h"

namespace supplytest {

using markettest::Body;
using markettest::box;
using markettest::lbl;

// Builds a market window's whole surroundings from strings: layouts written as XML, reply bodies
// written field by field, and a fixture that ties them together. SetUp packs the layouts and
// mounts the pack, so it has to run before a window is created. openWindow then opens one and
// keeps its first requests, after which a test delivers bodies made here and clicks with press.
// The component names in the layouts are what press and the row readers search for, so a renamed
// box breaks them without a compile error.
inline std::string coinRow() {
    return box("UEFileNode", "li", 0, 0, 560, 50, "ff203040",
               box("UECanvas", "wpwk", 0, 0, 560, 50, "",
                   box("UECanvas", "1", 0, 0, 10, 10) + box("UECanvas", "2", 10, 0, 10, 10) +
                       box("UECanvas", "3", 20, 0, 10, 10) + lbl("12", 40, 15, 100, 20) +
                       lbl("24", 160, 15, 100, 20) + lbl("32", 280, 15, 100, 20) + lbl("21", 400, 15, 100, 20) +
                       box("UEImageBox", "b1", 540, 15, 16, 16, "ffffff00")));
}

inline std::string coinMarketLayout() {
    std::string sort;
    // k is part of both the name and the place: sbq1 lies at x 160 with ssbq1 at 225, sbq3 at 360
    // with ssbq3 at 425. At y 70 and 18 high they fit between the top buttons, which end at 67,
    // and the list at 95.
    for (int k = 1; k <= 3; ++k) {
        sort += box("UEButton", "sbq" + std::to_string(k), 60 + 100 * k, 70, 60, 18) +
                box("UEToggleButton", "ssbq" + std::to_string(k), 125 + 100 * k, 70, 12, 18);
    }
    return widgettest::layout(
        "jinbi1", 640, 440,
        markettest::passive() + box("UECanvas", "total", 0, 40, 10, 10) + lbl("n2", 400, 410, 100, 20) +
            lbl("m2", 500, 410, 100, 20) + box("UEButton", "txin0", 10, 45, 100, 22) + lbl("txxs0", 10, 45, 100, 22) +
            box("UEButton", "txin", 120, 45, 100, 22) + lbl("txxs", 120, 45, 100, 22) +
            box("UEButton", "bt4", 500, 45, 60, 22) + sort +
            box("UEScrollPan", "nrk", 10, 95, 580, 300, "", coinRow(), "EnableScrollV=\"true\""));
}

// The same list rectangle and the same row as the market page, so row checks work on both; the
// amount fields and sort buttons are left out and sl5 is added.
inline std::string coinOwnLayout() {
    return widgettest::layout(
        "jinbi2", 640, 440,
        markettest::passive() + box("UECanvas", "total", 0, 40, 10, 10) + lbl("n2", 400, 410, 100, 20) +
            lbl("m2", 500, 410, 100, 20) + lbl("sl5", 300, 410, 80, 20) + box("UEButton", "bt4", 500, 45, 60, 22) +
            box("UEScrollPan", "nrk", 10, 95, 580, 300, "", coinRow(), "EnableScrollV=\"true\""));
}

// A lone panel without the passive parts or a list. Its bt4 shares a name with the buttons of both
// coin pages, which is why pages() puts this panel before them.
inline std::string coinPublishLayout() {
    return widgettest::layout("jinbi4", 640, 440,
                              box("UECanvas", "bg", 100, 80, 400, 260, "ff303030",
                                  box("UEButton", "jsslsr", 20, 20, 160, 30, "ff505050") +
                                      box("UEButton", "jszjsr", 20, 70, 160, 30, "ff505050") +
                                      box("UECanvas", "djjs", 20, 130, 360, 40, "ff000000") +
                                      box("UEButton", "bt4", 20, 200, 80, 30)));
}

inline std::string supplyRow() { return markettest::row(); }

// The label txxs covers exactly the rectangle of the input txin and starts with the text "search".
inline std::string orderLayout() {
    return widgettest::layout(
        "gongying1", 640, 440,
        markettest::passive() + box("UECanvas", "total", 0, 40, 10, 10) +
            box("UEToggleButton", "bt1", 10, 45, 100, 22) + box("UEToggleButton", "bt2", 120, 45, 100, 22) +
            box("UEToggleButton", "bt3", 230, 45, 100, 22) + box("UETextInput", "txin", 340, 45, 150, 22) +
            lbl("txxs", 340, 45, 150, 22, "search") + box("UEButton", "bt4", 500, 45, 60, 22) +
            box("UEToggleButton", "checkbox", 570, 45, 22, 22) +
            box("UEScrollPan", "nrk", 10, 95, 580, 300, "", supplyRow(), "EnableScrollV=\"true\"") +
            box("UEButton", "p1", 10, 405, 40, 30) + box("UEButton", "p2", 60, 405, 40, 30));
}

inline std::string ownOrderLayout() {
    return widgettest::layout(
        "gongying2", 640, 440,
        markettest::passive() + box("UECanvas", "total", 0, 40, 10, 10) + lbl("m2", 500, 410, 100, 20) +
            lbl("sl5", 300, 410, 80, 20) + lbl("sl3", 400, 410, 80, 20) + box("UEButton", "bt4", 500, 45, 60, 22) +
            box("UEScrollPan", "nrk", 10, 95, 580, 300, "", supplyRow(), "EnableScrollV=\"true\""));
}

// bt4, p1 and p2 are also names on the order page, so a press reaches the form's buttons just
// because pages() lists the form first.
inline std::string supplyFormLayout() {
    return widgettest::layout("gongying4", 640, 440,
                              box("UECanvas", "bg", 40, 60, 250, 300, "ff303030",
                                  box("UEImageBox", "d1", 10, 10, 48, 48) + box("UEImageBox", "icon", 190, 10, 48, 48) +
                                      lbl("wpmz", 70, 20, 110, 24) +
                                      box("UEButton", "jsslsr", 10, 80, 120, 30, "ff505050") +
                                      box("UEButton", "jszjsr", 10, 120, 120, 30, "ff505050") +
                                      lbl("yzfysz", 10, 160, 200, 24) + lbl("sxfsz", 10, 190, 200, 24) +
                                      box("UEButton", "bt4", 10, 250, 80, 30) + box("UEButton", "p1", 100, 250, 40, 30) +
                                      box("UEButton", "p2", 150, 250, 40, 30)));
}

// One purchase order as the wire has it.
struct Order {
    // The id has no default, so a plain "Order o;" leaves it unset. Order{7, "Axe"} takes the rest
    // from the defaults: 120 left, 5 wanted, price 100, template 900.
    uint64_t id;
    std::string name;
    uint32_t timeLeft = 120;
    uint32_t wanted = 5;
    uint32_t price = 100;
    uint32_t templateId = 900;
};

// Appends to the caller's body and returns it for chaining. The field order is the format: id,
// item record, then the numbers, with "buyer" and the constants the same for all orders.
inline Body& order(Body& b, const Order& o) {
    nettest::ItemFields f;
    f.name = o.name;
    f.quality = 2;
    f.iconId = 12;
    f.templateId = o.templateId;
    b.id(o.id);
    nettest::itemRecord(b, f, false);
    return b.u32(o.timeLeft).str("buyer").u32(0).u32(o.wanted).u32(o.price).u8(0).u8(3);
}

// count is written apart from the number of entries, so a test can announce 25 orders and send a
// page of 3. The entries are counted in one byte, which limits a page to 255.
inline Body orders(uint32_t count, uint32_t no, const std::vector<Order>& all) {
    Body b;
    b.u32(count);
    // An empty result is the count alone: neither a page number nor a length byte follows.
    if (count == 0) return b;
    b.u32(no).u8(uint32_t(all.size()));
    for (const Order& o : all) order(b, o);
    return b;
}

inline Body categories(uint8_t fee = 5, uint8_t most = 2) {
    Body b;
    // The last 2 is the number of categories written below and has to change with them. The first
    // has two strings and two subentries, the second no strings and one subentry, so both the
    // filled and the empty string list are read.
    b.u8(fee).u8(most).u8(2);
    b.u8(7).str("Arms").u8(2).str("15").str("Lv").u8(2).u8(3).str("Swords").u8(4).str("Axes");
    b.u8(9).str("Potions").u8(0).u8(1).u8(11).str("Red");
    return b;
}

// The supply catalogue of one item: Iron, template 4242.
inline Body ironCatalogue() {
    Body b;
    // The same head as in orders(): a total of 1, page number 0 and one record to follow.
    b.u32(1).u32(0).u8(1);
    nettest::ItemFields f;
    f.templateId = 4242;
    f.name = "Iron";
    nettest::itemRecord(b, f, false);
    return b;
}

// Coin offers: gold, diamonds, seconds left.
inline Body offers(uint32_t count, uint32_t no, const std::vector<std::tuple<uint32_t, uint32_t, uint32_t>>& all,
                   int lead = -1) {
    Body b;
    // The default -1 writes no leading byte. Any lead from 0 up writes one, so 0 is a real value
    // and not the same as leaving it out.
    if (lead >= 0) b.u8(uint32_t(lead));
    // Unlike orders(), the page number and the length are written even when count is 0.
    b.u32(count).u32(no).u8(uint32_t(all.size()));
    // Ids count up from here, so the third offer ends in 3. The high half is not zero, so an id
    // cut to 32 bits would no longer match.
    uint64_t id = 0x0900000000000001ull;
    for (const auto& [gold, diamonds, seconds] : all) b.id(id++).u32(gold).u32(diamonds).u32(seconds).u8(0);
    return b;
}

// Fixed wording for three texts of table 1, so a test can compare a filled-in sentence; other ids
// go on to the market's lookup.
inline std::string texts(int table, int id) {
    if (table == 1 && id == 73) return "soon";
    if (table == 1 && id == 196) return "Withdraw {0%d} for {1%d}?";
    if (table == 1 && id == 197) return "Pay {0%d} for {1%d}?";
    return markettest::texts(table, id);
}

class SupplyTest : public markettest::MarketTest {
protected:
    void SetUp() override {
        // The base goes first, because the layouts member used below for the temporary folder
        // comes from it.
        markettest::MarketTest::SetUp();
        qvtest::TestPackWriter w;
        w.add("/ui_edit/paimai/paimai_wk2.gui.xml", markettest::frameLayout());
        w.add("/ui_edit/paimai/gongying1.gui.xml", orderLayout());
        w.add("/ui_edit/paimai/gongying2.gui.xml", ownOrderLayout());
        w.add("/ui_edit/paimai/gongying4.gui.xml", supplyFormLayout());
        w.add("/ui_edit/paimai/jinbi1.gui.xml", coinMarketLayout());
        w.add("/ui_edit/paimai/jinbi2.gui.xml", coinOwnLayout());
        w.add("/ui_edit/paimai/jinbi4.gui.xml", coinPublishLayout());
        const std::string pack = layouts.roots->tmp().file("supply.pak");
        // The pack must be complete on disk before it is mounted. A failure here is fatal in
        // SetUp, so the test body does not run against missing layouts.
        ASSERT_TRUE(w.writeTo(pack) && qv::FileSystemReader::getInstance()->mount(pack.c_str()) == 1);
        quorvel::UITextLookup::set(&texts);
    }

    // Returns null when the world can't be entered or the window isn't created, so callers check
    // before use. firstRequests is the number of messages the window is expected to send on
    // opening.
    template <class W>
    W* openWindow(size_t firstRequests) {
        if (!enter()) return nullptr;
        // Drops what entering the world sent, so that opening holds the window's own requests.
        forget();
        // The 64-bit id is passed as its low half, then its high half.
        const quorvel::UnitId npc(uint32_t(kNpc), uint32_t(kNpc >> 32));
        W* w = W::create(&npc);
        if (w == nullptr) return nullptr;
        hudStack()->addMenu(w, 0);
        frame();
        opening = sent(firstRequests);
        forget();
        return w;
    }

    // The supply window on its own tab's catalogue, one item in it (Iron,
    // template 4242); null when it did not open.
    quorvel::NpcSupply* openTheCatalogue() {
        quorvel::NpcSupply* w = openWindow<quorvel::NpcSupply>(2);
        if (w == nullptr) return nullptr;
        deliver(0x4022, supplytest::categories(5, 2));
        // title2 changes the tab, then bt4 is looked up among the visible pages. The form, the own
        // page and the order page each have a bt4, so the tab must change first.
        press(w, "title2");
        press(w, "bt4");
        deliver(0x400b, supplytest::ironCatalogue());
        return w->getCatalogueBag() != nullptr ? w : nullptr;
    }

    // Clicks the first match on a visible surface, front to back. If nothing matches, the handler
    // still gets the name with a null component.
    template <class W>
    static void press(W* w, const std::string& name, int tag = -1) {
        qv_uiedit::UEComponent* c = nullptr;
        for (ui::UESurfaceNode* s : pages(w)) {
            if (s != nullptr && s->isVisible() && (c = s->findComponent(name)) != nullptr) break;
        }
        // The tag is set before the click so that the handler can read it; -1 leaves the
        // component's tag alone.
        if (c != nullptr && tag >= 0) c->setTag(tag);
        w->onComponentClicked(name, c);
    }
    // Front to back, since press stops at the first match. Entries may be null, and press skips
    // those.
    static std::vector<ui::UESurfaceNode*> pages(quorvel::NpcSupply* w) {
        return {w->getFilterList(), w->getPublishForm(), w->getItemPage(), w->getOwnPage(), w->getOrderPage(),
                w->getFrame()};
    }
    static std::vector<ui::UESurfaceNode*> pages(quorvel::CoinExchange* w) {
        return {w->getPublishPanel(), w->getOwnPage(), w->getMarketPage(), w->getFrame()};
    }
    static std::string rowText(qv::UIScrollView* view, int tag, const char* name) {
        auto* row = view != nullptr ? static_cast<qv_uiedit::UEComponent*>(view->getContentByTag(tag)) : nullptr;
        auto* l = row != nullptr ? dynamic_cast<ui::UEPLabel*>(row->findChildByName(name, true)) : nullptr;
        return l != nullptr ? l->getText() : std::string("<none>");
    }
    // The view must not be null here. A missing row or mark reads as unmarked, just like a hidden
    // mark.
    static bool rowMarked(qv::UIScrollView* view, int tag) {
        auto* row = static_cast<qv_uiedit::UEComponent*>(view->getContentByTag(tag));
        qv_uiedit::UEComponent* mark = row != nullptr ? row->findChildByName("b1", true) : nullptr;
        return mark != nullptr && mark->isVisible();
    }
    std::vector<worldtest::Sent> opening;
};

}  // namespace supplytest
