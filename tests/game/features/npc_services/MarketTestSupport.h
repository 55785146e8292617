// The auction market's test bed: the item windows' bed with the market's
// five layouts, the drop-down list and the legion texts written here, a
// bag of tradable items, and the market opened without an NPC menu on the
// HUD's stack with a known NPC id.
#pragma once

#include <string>
#include <vector>

#include "engine/base/SGArray.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/core/UserData.h"
#include "game/features/bag/BagController.h"
#include "game/features/bag/Packsack.h"
#include "game/features/npc_services/NpcMarket.h"
#include "game/net/PacksackResponse.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UESurfaceNode.h"
#include "tests/game/features/items/ItemsTestSupport.h"

namespace markettest {

using itemstest::Body;
using itemstest::box;

// A label with white 14-point text. The text goes into the attribute as it is, so it must not
// contain quotes or other characters that XML reserves.
inline std::string lbl(const std::string& name, int x, int y, int w, int h, const std::string& text = "") {
    return box("UELabel", name, x, y, w, h, "", "",
               "text=\"" + text + "\" textColor=\"ffffffff\" textFont=\"Arial\" textFontSize=\"14\"");
}

// The row template of both lists.
inline std::string row() {
    // The button has the size of the whole 560 by 50 row, so a tap anywhere on the row reaches it.
    // Its name is the same in each row; the tests tell rows apart by tag.
    return box("UEFileNode", "li", 0, 0, 560, 50, "ff203040",
               box("UEImageBox", "d1", 4, 3, 44, 44) + box("UEImageBox", "i1", 4, 3, 44, 44) +
                   lbl("e1", 56, 5, 220, 40) + lbl("f1", 290, 15, 60, 20) + lbl("g1", 360, 15, 60, 20) +
                   lbl("j1", 430, 15, 100, 20) + box("UEImageBox", "b1", 540, 15, 16, 16, "ffffff00") +
                   box("UEButton", "wpwk", 0, 0, 560, 50));
}

// Two plain canvases that span the area of the list and the buttons. Both list pages put them
// ahead of their other boxes.
inline std::string passive() {
    return box("UECanvas", "dakuang", 0, 40, 600, 380, "ff101820") + box("UECanvas", "wk", 10, 90, 580, 280);
}

inline std::string frameLayout() {
    return widgettest::layout("paimai_wk", 640, 440,
                              box("UECanvas", "total", 0, 0, 640, 440, "ff000010") +
                                  box("UEToggleButton", "title1", 10, 5, 90, 30, "ff406080") +
                                  box("UEToggleButton", "title2", 110, 5, 90, 30, "ff604080") +
                                  box("UEButton", "close", 600, 5, 34, 30, "ffa02020"));
}

inline std::string listingLayout() {
    std::string sort;
    for (int k = 1; k <= 4; ++k) {
        // Four sort buttons, each with its toggle just to the right. For k = 1 the button runs
        // from x 160 to 220 and the toggle starts at 225; for k = 4 they start at 460 and 525.
        sort += box("UEButton", "sbq" + std::to_string(k), 60 + 100 * k, 70, 60, 18) +
                box("UEToggleButton", "ssbq" + std::to_string(k), 125 + 100 * k, 70, 12, 18);
    }
    // The text input and the label "search" share one rectangle, the label lying over the input as
    // its hint.
    return widgettest::layout(
        "paimai1", 640, 440,
        passive() + box("UECanvas", "total", 0, 40, 10, 10) + lbl("m2", 500, 410, 100, 20) +
            box("UEToggleButton", "bt1", 10, 45, 100, 22) + box("UEToggleButton", "bt2", 120, 45, 100, 22) +
            box("UEToggleButton", "bt3", 230, 45, 100, 22) + box("UETextInput", "txin", 340, 45, 150, 22) +
            lbl("txxs", 340, 45, 150, 22, "search") + box("UEButton", "bt4", 500, 45, 60, 22) + sort +
            box("UEScrollPan", "nrk", 10, 95, 580, 300, "", row(), "EnableScrollV=\"true\"") +
            box("UEButton", "p1", 10, 405, 40, 30) + box("UEButton", "p2", 60, 405, 40, 30));
}

inline std::string ownLayout() {
    // The list, the two paging buttons and the action button have the same names as on the listing
    // page. A lookup by name therefore has to know which page is showing; see tap().
    return widgettest::layout(
        "paimai2", 640, 440,
        passive() + box("UECanvas", "total", 0, 40, 10, 10) + lbl("m2", 500, 410, 100, 20) +
            lbl("sl3", 400, 410, 80, 20) + box("UEButton", "bt4", 500, 45, 60, 22) +
            box("UEScrollPan", "nrk", 10, 95, 580, 300, "", row(), "EnableScrollV=\"true\"") +
            box("UEButton", "p1", 10, 405, 40, 30) + box("UEButton", "p2", 60, 405, 40, 30));
}

inline std::string bagLayout() {
    std::string cells;
    for (int n = 1; n <= 20; ++n) {
        // Twenty cells in five columns and four rows with a pitch of 52. Cell 6 starts the second
        // row at x 4, y 56; cell 20 sits at 212, 160 and ends at 260, 208, inside the 264 by 212
        // page. Cells are named from 1, hence the n - 1.
        cells += box("UECanvas", std::to_string(n), 4 + 52 * ((n - 1) % 5), 4 + 52 * ((n - 1) / 5), 48, 48,
                     "ff202020");
    }
    const std::string page = box("UECanvas", "uilistbaseitem0", 0, 0, 264, 212, "", cells);
    return widgettest::layout(
        "paimai3", 640, 440,
        box("UECanvas", "packsack", 300, 60, 264, 212, "ff101010",
            box("UEScrollPan", "wk", 0, 0, 264, 212, "", page, "EnableScrollH=\"true\"")));
}

inline std::string formLayout() {
    return widgettest::layout("paimai4", 640, 440,
                              box("UECanvas", "bg", 40, 60, 250, 300, "ff303030",
                                  box("UEImageBox", "d1", 10, 10, 48, 48) + lbl("wpmz", 70, 20, 170, 24) +
                                      box("UEButton", "jsslsr", 10, 80, 120, 30, "ff505050") +
                                      box("UEButton", "jszjsr", 10, 120, 120, 30, "ff505050") +
                                      lbl("sxfsz", 10, 160, 200, 24) + box("UEButton", "bt4", 10, 250, 80, 30)));
}

inline std::string dropLayout() {
    // The nested canvas of 200 by 40 is one entry of the list, with a line two units high along
    // its lower edge.
    return widgettest::layout(
        "ui_liaotian_tanchu", 200, 400,
        box("UECanvas", "totalcontainers", 0, 0, 200, 400, "",
            box("UECanvas", "kuang", 0, 0, 200, 100, "ff304050",
                box("UEScrollPan", "gun", 0, 0, 200, 100, "",
                    box("UECanvas", "kuang1", 0, 0, 200, 40, "",
                        box("UECanvas", "pindao", 0, 0, 200, 40) + box("UEImageBox", "xian", 0, 38, 200, 2)),
                    "EnableScrollV=\"true\""))));
}

// Listing records as the wire has them.
struct Listing {
    // The tests fill this by position, so the order of the fields matters: a new field belongs at
    // the end. Only the id and the name lack a default.
    uint64_t id;
    std::string name;
    uint8_t kind = 2;
    uint8_t quality = 2;
    uint32_t timeLeft = 120;
    uint32_t price = 100;
    uint8_t refine = 0;
    uint8_t suffix = 0;
};

// Appends one record to the body and returns the same body for chaining. The item record sits
// between the listing's id and its time left. Seller and the two bytes after the price are fixed,
// as the tests do not vary them.
inline Body& listing(Body& b, const Listing& l) {
    nettest::ItemFields f;
    f.name = l.name;
    f.kind = l.kind;
    f.quality = l.quality;
    f.iconId = 12;
    b.id(l.id);
    nettest::itemRecord(b, f, false);
    return b.u32(l.timeLeft).str("seller").u32(l.price).u8(3).u8(0).u8(l.refine).u8(l.suffix);
}

inline Body page(uint32_t count, uint32_t no, const std::vector<Listing>& all) {
    Body b;
    // The number of records travels in one byte, so a page can hold 255 at most; 256 would be
    // written as 0 and the records after it would not be read.
    b.u32(count).u32(no).u8(uint32_t(all.size()));
    for (const Listing& l : all) listing(b, l);
    return b;
}

inline Body config() {
    Body b;
    // Four leading bytes, then two categories. Category 7 has two level ranges and two
    // subcategories, category 9 has neither, which covers the empty lists. Each count must match
    // the entries that follow it, or the reader takes the rest at the wrong offset.
    b.u8(5).u8(5).u8(5).u8(0);
    b.u8(2);
    b.u8(7).str("Arms").u8(2).str("30-39").str("40-49").u8(2).u8(3).str("Swords").u8(4).str("Axes");
    b.u8(9).str("Potions").u8(0).u8(0);
    return b;
}

// The bag: slot, count, value; every item tradable.
inline Body bag(const std::vector<std::tuple<uint16_t, uint16_t, uint32_t>>& items) {
    Body b;
    b.u16(40).u16(40).u16(uint32_t(items.size()));
    for (const auto& [slot, count, value] : items) {
        // Identity follows from the slot, so a test can predict it: slot 3 gives the number 703,
        // an id ending in 103 and the name "Gem3".
        b.u16(slot).u32(700 + slot).id(0x0700000000000100ull + slot).u16(count).str("Gem" + std::to_string(slot));
        b.u8(2).u8(5).u8(3).u16(12).u16(0).u16(0).u32(0).u32(0x400).u16(0).u32(value).u16(2).u8(1);
    }
    return b;
}

inline std::string texts(int table, int id) {
    // As the sample content: 75 is the hours word, 161 the minutes word.
    if (table == 1 && id == 75) return "h";
    // These few words are fixed here because the tests compare drawn text with them; other ids
    // fall through to the items bed's table.
    if (table == 1 && id == 161) return "min";
    if (table == 1 && id == 16) return "bound";
    return itemstest::texts(table, id);
}

class MarketTest : public itemstest::ItemsTest {
protected:
    static constexpr uint64_t kNpc = 0x0700000000000777ull;

    void SetUp() override {
        // The base set-up comes first: the steps below write into layouts.roots, which this
        // function does not create itself.
        itemstest::ItemsTest::SetUp();
        qvtest::TestPackWriter w;
        w.add("/ui_edit/paimai/paimai_wk.gui.xml", frameLayout());
        w.add("/ui_edit/paimai/paimai1.gui.xml", listingLayout());
        w.add("/ui_edit/paimai/paimai2.gui.xml", ownLayout());
        w.add("/ui_edit/paimai/paimai3.gui.xml", bagLayout());
        w.add("/ui_edit/paimai/paimai4.gui.xml", formLayout());
        w.add("/ui_edit/liaotian/ui_liaotian_tanchu.gui.xml", dropLayout());
        w.add("/legion.ini", "[Legion]\n204=Back\n205=More\n");
        const std::string pack = layouts.roots->tmp().file("market.pak");
        // The pack is mounted only if it was written. A failure ends the set-up here, and gtest
        // then skips the test's body.
        ASSERT_TRUE(w.writeTo(pack) && qv::FileSystemReader::getInstance()->mount(pack.c_str()) == 1);
        quorvel::UITextLookup::set(&texts);
    }

    // The market over a bag, its first two requests answered and forgotten.
    quorvel::NpcMarket* open(const Body& bagBody = bag({{3, 20, 1000}, {4, 1, 37}})) {
        // Callers get null when the world cannot be entered or the window is not made, and have to
        // check for it before use.
        if (!enter()) return nullptr;
        nettest::PacketPtr p = nettest::reply(0x2501, bagBody);
        auto* model = new quorvel::PacksackResponse();
        // The bag goes through the client's own reader instead of being filled by hand, so the
        // body built by bag() has to be valid to its last field.
        EXPECT_TRUE(model->decodePack(p.get(), 1));
        quorvel::g_userData->setPack1(model);
        forget();
        // The 64-bit id is split into its low half, 0x777, and its high half, 0x07000000, in that
        // order.
        const quorvel::UnitId npc(uint32_t(kNpc), uint32_t(kNpc >> 32));
        quorvel::NpcMarket* m = quorvel::NpcMarket::create(&npc, hudStack());
        if (m == nullptr) return nullptr;
        hudStack()->addMenu(m, 0);
        frame();
        const std::vector<worldtest::Sent> out = sent(2);
        EXPECT_GE(out.size(), 2u);
        // EXPECT_GE records a failure but carries on, so the size is tested again before the
        // requests are indexed.
        if (out.size() >= 2) {
            EXPECT_EQ(out[0].type, 0x4004);
            EXPECT_EQ(out[1].type, 0x400c);
            EXPECT_EQ(out[1].body, npcHex());
        }
        // The opening requests are dropped here, so a test that looks at sent() afterwards sees
        // just what it caused itself.
        forget();
        return m;
    }
    static std::string npcHex() { return Body().id(kNpc).hex(); }
    // The market configured (limit 5, fee 5 %), its bag page reached over an
    // empty own page, and the bag cell of that slot tapped.
    void tapBagCell(quorvel::NpcMarket* m, int slot) {
        // The order matters: configuration first, then the own page with its answer, and only then
        // the button that leads to the bag. If the bag page is not visible, the assertion leaves
        // this helper alone; the calling test goes on.
        deliver(0x400d, config());
        tap(m, "title2");
        deliver(0x4009, Body().u8(0).append(page(1, 0, {})));
        tap(m, "bt4");
        ASSERT_TRUE(m->getBagPage()->isVisible());
        ui::Action action(quorvel::BagController::kOpenCommand);
        action.setValue(slot);
        ui::ActionEvent event(nullptr, &action);
        m->getBagPanel()->actionPerformed(nullptr, &event);
    }
    static void tap(quorvel::NpcMarket* m, const std::string& name, int tag = -1) {
        qv_uiedit::UEComponent* c = nullptr;
        // Goes through the surfaces from the front-most to the frame and takes the first visible
        // one that has the name. This settles names that several pages share, such as "bt4": with
        // the form open its button wins over the one on the own page.
        for (ui::UESurfaceNode* s : {m->getFilterList(), m->getPublishForm(), m->getBagPage(), m->getOwnPage(),
                                     m->getListingPage(), m->getFrame()}) {
            if (s != nullptr && s->isVisible() && (c = s->findComponent(name)) != nullptr) break;
        }
        // A row button is told apart by its tag, so the tag is set on the component before the
        // click. It stays there afterwards. If nothing was found, the click still goes out, with a
        // null component.
        if (c != nullptr && tag >= 0) c->setTag(tag);
        m->onComponentClicked(name, c);
    }
    // The content rows of a list, by tag, in content order.
    static std::vector<int> rowTags(qv::UIScrollView* view) {
        std::vector<int> out;
        for (unsigned i = 0; view != nullptr && i < view->getContentCount(); ++i) {
            auto* row = static_cast<sg2d::SGNode*>(view->getContentChildren()->objectAtIndex(i));
            // Hidden rows are left out, so the result is what the player sees. A null view gives
            // an empty list.
            if (row->isVisible()) out.push_back(row->getTag());
        }
        return out;
    }
    static bool checked(ui::UESurfaceNode* page, const char* name) {
        ui::UEPToggleButton* t = page->findToggleButton(name);
        // A missing button counts as unchecked, so a misspelt name looks the same as a button that
        // is off.
        return t != nullptr && t->isChecked();
    }
    // The listing request's body after the NPC id.
    static std::string listQuery(uint32_t page, uint8_t main, uint8_t sub, uint8_t low, uint8_t high, uint8_t sort,
                                 const std::string& text) {
        // The whole body in wire order, NPC id included. The two zero bytes between the
        // subcategory and the lower level are constant in these tests.
        return Body().id(kNpc).u32(page).u8(50).u8(main).u8(sub).u8(0).u8(0).u8(low).u8(high).u8(sort).str(text).hex();
    }
};

}  // namespace markettest
