// The gift-pack window from the server's push through the world, its cells,
// its taps, and the popup it opens, drawn headless and read back.
#include "game/features/items/ItemListUI.h"

#include <gtest/gtest.h>

#include "game/features/items/ItemDetail.h"
#include "game/features/items/ItemShow.h"
#include "game/net/ItemListResponse.h"
#include "game/net/PropItemDetailInfoReponse.h"
#include "game/net/PropItemDisplay.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/UESurfaceNode.h"
#include "game/world/GameWorld.h"
#include "tests/game/features/items/ItemsTestSupport.h"
#include "tests/support/sg2d/SGTestGL.h"

namespace {

using itemstest::Body;
using itemstest::DetailBody;
using quorvel::ItemDetail;
using quorvel::ItemListUI;

// Builds the push body: a count byte, then for each entry an 8-byte id, one byte, the item count,
// the icon number and the slot. entries(2, -1) gives ids ending in a00 and a01, counts 1 and 2,
// and slots -1 and 11; firstSlot affects entry 0 alone.
Body entries(int n, int16_t firstSlot = 3) {
    Body b;
    b.u8(uint32_t(n));
    for (int i = 0; i < n; ++i) {
        b.id(0x0700000000000a00ull + uint64_t(i)).u8(uint32_t(2 + i % 4)).u16(uint32_t(i + 1)).u16(12);
        // The slot is signed but travels as 16 raw bits, so -1 goes out as 0xFFFF.
        b.u16(uint16_t(i == 0 ? firstSlot : int16_t(10 + i)));
    }
    return b;
}

class ItemListUITest : public itemstest::ItemsTest {
protected:
    // Gives null both when the world cannot be entered and when the menu on top is not the
    // gift-pack window, so callers assert on the result before using it.
    ItemListUI* push(const Body& body) {
        if (!enter()) return nullptr;
        dispatch(0x2512, body);
        frame();
        return dynamic_cast<ItemListUI*>(hudStack()->getCurrentMenu());
    }
    // The frame as a PNG (top row first), and its pixels.
    std::vector<sg2dtest::RGBA> snapshot(const char* keepVariable) {
        const int W = targetWidth();
        const int H = targetHeight();
        std::vector<sg2dtest::RGBA> px = sg2dtest::readPixels(0, 0, W, H);
        std::vector<uint8_t> rgba;
        rgba.reserve(px.size() * 4);
        // The pixels come back bottom row first, so the loop runs down from H - 1 to put the top
        // row first in the PNG. The returned vector keeps the bottom-first order, which makes no
        // difference to counting colours.
        for (int y = H - 1; y >= 0; --y) {
            for (int x = 0; x < W; ++x) {
                const sg2dtest::RGBA& p = px[size_t(y) * size_t(W) + size_t(x)];
                rgba.insert(rgba.end(), {p.r, p.g, p.b, 255});
            }
        }
        // A file is written if the environment variable named by keepVariable is set; its value is
        // the path.
        if (const char* keep = std::getenv(keepVariable)) qvtest::QVTestTempDir::writeFile(keep, itemstest::png(W, H, rgba));
        return px;
    }
    // Hands the window its command and an index directly, with no touch position, so an index that
    // no cell has can be tried too.
    void tapIcon(ItemListUI* w, int i) {
        ui::Action action(ItemListUI::kCommand);
        action.setValue(i);
        ui::ActionEvent event(nullptr, &action);
        w->actionPerformed(nullptr, &event);
        frame();
    }
};

TEST_F(ItemListUITest, ThePushOpensTheWindowAndExtraEntriesAreNotShown) {
    ItemListUI* w = push(entries(5));
    ASSERT_NE(w, nullptr);
    // The contents keep all five entries although three cells show: getIcon(3) is null while entry
    // 3 is still in the list.
    ASSERT_EQ(w->getContents()->entries.size(), 5u);
    for (int i = 0; i < 3; ++i) {
        quorvel::ItemShow* icon = w->getIcon(i);
        ASSERT_NE(icon, nullptr) << i;
        EXPECT_EQ(icon->getItemData()->count, i + 1);
        EXPECT_EQ(icon->getIconPath(), "item/12.png");
    }
    EXPECT_EQ(w->getIcon(3), nullptr);
}

TEST_F(ItemListUITest, ADamagedPushOpensNothing) {
    ASSERT_TRUE(enter());
    quorvel::MenuController* before = hudStack()->getCurrentMenu();
    // The count announces three entries, but the filler is too short for three at 15 bytes each.
    // The menu on top must then be the same one as before the push.
    dispatch(0x2512, Body().u8(3).fill(10));
    frame();
    EXPECT_EQ(hudStack()->getCurrentMenu(), before);
}

TEST_F(ItemListUITest, ATapAsksTheBagItemsDetailAndSlotMinusOneWarns) {
    ItemListUI* w = push(entries(2, -1));
    ASSERT_NE(w, nullptr);
    // Entry 0 was pushed with slot -1: the tap shows a notice and the list window stays on top,
    // with no popup over it.
    tapIcon(w, 0);
    EXPECT_NE(noticeText().find("t6/230"), std::string::npos);
    EXPECT_EQ(hudStack()->getCurrentMenu(), w);
    forget();
    tapIcon(w, 1);
    auto* popup = dynamic_cast<ItemDetail*>(hudStack()->getCurrentMenu());
    ASSERT_NE(popup, nullptr);
    bool asked = false;
    for (const worldtest::Sent& s : sent(1)) {
        // Entry 1 has slot 11 and id 0x0700000000000a01. Both are sent lowest byte first, which
        // gives 0b00 and then 010a000000000007.
        asked = asked || (s.type == 0x2509 && s.body == "0b00" "010a000000000007");
    }
    EXPECT_TRUE(asked);
    tapIcon(w, 7);  // outside the list: nothing
}

TEST_F(ItemListUITest, AnEmptyListIsAWindowThatButOneCloses) {
    // A count of zero is a valid list, unlike a damaged body, so the window still opens.
    ItemListUI* w = push(Body().u8(0));
    ASSERT_NE(w, nullptr);
    w->onComponentClicked("but1", nullptr);
    EXPECT_TRUE(w->isClosing());
}

// The popup on an equipment detail, drawn: the name in its quality colour
// and a generated button, read back from the frame buffer.
TEST_F(ItemListUITest, ThePopupDrawsItsNameColourAndAButton) {
    ItemListUI* w = push(entries(1));
    ASSERT_NE(w, nullptr);
    frame();
    snapshot("ITEMS_LIST_PNG");
    tapIcon(w, 0);
    auto* popup = dynamic_cast<ItemDetail*>(hudStack()->getCurrentMenu());
    ASSERT_NE(popup, nullptr);
    DetailBody d;
    d.quality = 5;  // name colour EB6100
    d.name = "Ember Blade";
    d.description = "Forged in the ember pits.";
    d.ints = {{"Attack", 40}, {"Defence", 12}};
    // The tap has already opened the popup, but its content comes with this reply. Time has to run
    // before the popup is checked as visible and its pixels are read.
    deliver(0x250a, d.build());
    runSeconds(0.6);
    ASSERT_TRUE(popup->isVisible());
    frame();
    const std::vector<sg2dtest::RGBA> px = snapshot("ITEMS_PNG");
    int nameInk = 0;
    int buttonInk = 0;
    for (const sg2dtest::RGBA& p : px) {
        // Adds 1 for a pixel near EB6100. The wide tolerance lets in softened glyph edges, and
        // blue needs no lower bound because its target is 0.
        nameInk += std::abs(p.r - 0xEB) < 24 && std::abs(p.g - 0x61) < 24 && p.b < 40;
        buttonInk += std::abs(p.r - 0x30) < 6 && std::abs(p.g - 0x60) < 6 && std::abs(p.b - 0xC0) < 6;
    }
    EXPECT_GT(nameInk, 20) << "the name is drawn in its quality colour";
    EXPECT_EQ(buttonInk, 0) << "a gift-pack popup offers no actions";

    // The same item from the bag: its actions stand under the description.
    popup->close();
    frame();
    auto* item = new quorvel::PropItemDisplay();
    item->slot = 3;
    item->unitId = std::make_unique<quorvel::UnitId>(unit(0x40));
    item->kind = 1;
    item->flags = 0x4;
    item->kindDetail = 5;
    ItemDetail* bag = ItemDetail::createForOwnItem(item, 2, 1, 0);
    hudStack()->addMenu(bag, 0);
    // The same reply body as before, so the buttons come from the popup being made for an owned
    // item and not from the detail.
    deliver(0x250a, d.build());
    runSeconds(0.6);
    const std::vector<sg2dtest::RGBA> again = snapshot("ITEMS_BAG_PNG");
    for (const sg2dtest::RGBA& p : again) {
        // Counts on from the first snapshot's total, which was expected to be 0.
        buttonInk += std::abs(p.r - 0x30) < 6 && std::abs(p.g - 0x60) < 6 && std::abs(p.b - 0xC0) < 6;
    }
    EXPECT_GT(buttonInk, 400) << "a generated button is drawn";
    EXPECT_EQ(bag->getButtonCount(), 3);
    // Given up with release() and not delete, after the last check on the popup built from it.
    item->release();
}

}  // namespace

namespace {

// The sample world's stand-in answers the gift pack's item with an
// equipment detail the popup draws.
TEST_F(ItemListUITest, TheSampleWorldAnswersTheGiftPackItem) {
    const std::string script = itemstest::sampleWorldScript();
    ASSERT_FALSE(script.empty());
    connect(script);
    // The gift pack's Ember Blade, as the sample world numbers it.
    Body blade;
    // One entry in the same layout as entries(), but with an id the sample world can answer for.
    blade.u8(1).id(0x0400000000000a11ull).u8(2).u16(1).u16(12).u16(3);
    ItemListUI* w = push(blade);
    ASSERT_NE(w, nullptr);
    tapIcon(w, 0);
    auto* popup = dynamic_cast<ItemDetail*>(hudStack()->getCurrentMenu());
    ASSERT_NE(popup, nullptr);
    // The answer arrives over a connection, so its moment is not fixed: up to 100 rounds of 0.05
    // seconds, 5 in all, ending as soon as the detail is there.
    for (int i = 0; i < 100 && popup->getDetail() == nullptr; ++i) runSeconds(0.05, 0.05);
    ASSERT_NE(popup->getDetail(), nullptr);
    EXPECT_EQ(popup->getDetail()->kind, 1);
    EXPECT_TRUE(popup->isVisible());
}

}  // namespace
