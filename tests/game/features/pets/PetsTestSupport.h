// The pet-card windows' test bed: the item windows' bed with the hub's and
// the detail's layouts written here, the icon pictures, the texts the
// windows read, recorders for the pages they open by name, and the hub
// opened on the HUD's stack as the main menu opens it.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "game/features/pets/PetCardDetail.h"
#include "game/features/pets/PetCardPages.h"
#include "game/features/pets/PetCardUI.h"
#include "game/features/pets/PetCardViews.h"
#include "game/net/PetCardRecords.h"
#include "game/ui/MenuManage.h"
#include "game/ui/UEPFileNode.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UESurfaceNode.h"
#include "tests/game/features/items/ItemsTestSupport.h"
#include "tests/game/net/PetCardBodies.h"
#include "tests/support/sg2d/SGReadBack.h"

namespace petstest {

using itemstest::Body;
using itemstest::box;
using pettest::Card;

// v's low bytes as little-endian hex, the way bodies are compared.
inline std::string hex(uint64_t v, int bytes) {
    std::string out;
    char b[3];
    for (int i = 0; i < bytes; ++i) {
        // Lowest byte first: hex(0x5101, 2) gives "01" for i = 0, then "51", so "0151". The mask
        // leaves two digits, which with the closing zero fill b exactly. bytes must not go above
        // 8, as a shift by 64 or more is undefined for a 64-bit value.
        std::snprintf(b, sizeof b, "%02x", unsigned((v >> (8 * i)) & 0xFF));
        out += b;
    }
    return out;
}

// The first n bytes of a body: a reply cut short.
inline Body cut(const Body& whole, size_t n) {
    Body out;
    // An n past the end gives the whole body and 0 an empty one.
    for (size_t i = 0; i < n && i < whole.size(); ++i) out.u8(whole.bytes()[i]);
    return out;
}

// The two empty strings fill the places of the colour and the children, so that the text
// attributes land in the last argument. The text itself starts empty, so what a case later reads
// from a label was put there after loading.
inline std::string lbl(const std::string& name, int x, int y, int w = 100, int h = 20) {
    return box("UELabel", name, x, y, w, h, "", "",
               "text=\"\" textColor=\"ffffffff\" textFont=\"Arial\" textFontSize=\"14\"");
}

// dqzh and bkzh sit on the same spot in different colours, so they are told apart by name, not by
// place. Six cells of 80 make 480, more than the 360 of the pan hd, so a list of six does not fit
// without scrolling.
inline std::string cell() {
    return box("UEFileNode", "1", 0, 0, 460, 80, "ff203040",
               box("UEToggleButton", "an", 0, 0, 460, 76) + box("UECanvas", "1", 6, 6, 64, 64, "ff101010") +
                   lbl("tx1", 80, 4, 150, 22) + lbl("hsxl", 240, 4) + lbl("tx0", 80, 30, 40) + lbl("tx2", 130, 30) +
                   lbl("tx3", 240, 30) + lbl("tx4", 80, 54, 300) + box("UEImageBox", "dqzh", 400, 4, 40, 20, "ff00ff00") +
                   box("UEImageBox", "bkzh", 400, 4, 40, 20, "ffff0000") +
                   box("UEImageBox", "dqzz", 400, 50, 40, 20, "ff0000ff"));
}

// nokasm covers the same area as the list hd, and nk2 the same as the panel nk1, so which of each
// pair is seen depends on visibility, which shown() reads.
inline std::string hubLayout() {
    const std::string panel = box("UECanvas", "wpp", 10, 10, 64, 64, "ff101010") + lbl("ms0", 80, 10, 150, 22) +
                              lbl("hsxl", 80, 34) + lbl("ms2", 80, 58, 40) + lbl("ms3", 10, 90) + lbl("ms", 10, 114) +
                              lbl("ms1", 10, 138, 240) + lbl("txwz1", 10, 162, 240, 40);
    return widgettest::layout(
        "ui_zhaohuan_kuang", 800, 480,
        box("UEToggleButton", "button1", 20, 8, 100, 30) + box("UEToggleButton", "button2", 130, 8, 100, 30) +
            box("UEButton", "close", 740, 8, 40, 30, "ff803030") +
            box("UECanvas", "nokasm", 20, 50, 480, 360, "ff302020") +
            box("UEScrollPan", "hd", 20, 50, 480, 360, "", cell(), "EnableScrollV=\"true\"") +
            lbl("cys1", 20, 420) + box("UECanvas", "nk1", 520, 50, 260, 220, "ff202830", panel) +
            box("UECanvas", "nk2", 520, 50, 260, 220, "ff282020") + box("UEButton", "b0", 520, 300, 80, 30) +
            box("UEButton", "b1", 610, 300, 80, 30) + box("UEButton", "b2", 700, 300, 80, 30));
}

inline std::string detailLayout() {
    std::string buttons;
    // The buttons are 36 apart and 30 high: but1 starts at 10 and but8 at 10 + 36 * 7 = 262. but1
    // and but3 are toggle buttons, the kind that checked() looks up.
    for (int n = 1; n <= 8; ++n) {
        const std::string kind = n == 1 || n == 3 ? "UEToggleButton" : "UEButton";
        buttons += box(kind, "but" + std::to_string(n), 360, 10 + 36 * (n - 1), 110, 30, "ff405060");
    }
    return widgettest::layout(
        "ui_zhaohuan1", 800, 480,
        box("UECanvas", "totalcontainers", 0, 0, 800, 480) +
            box("UECanvas", "kuang", 150, 40, 500, 400, "ff202838",
                box("UECanvas", "jineng", 10, 10, 72, 72, "ff101010") + lbl("tx1", 90, 10, 150, 22) +
                    lbl("hsxl", 90, 34) + lbl("tx2", 90, 58, 40) + lbl("tx3", 140, 58) + lbl("tx4", 10, 90, 300) +
                    lbl("tx5", 10, 114, 300, 40) + box("UEImageBox", "kjh", 250, 10, 40, 20) +
                    box("UEImageBox", "bkjh", 250, 34, 40, 20) +
                    box("UEScrollPan", "nk1", 10, 160, 320, 200, "", lbl("ms1", 4, 4, 300, 20),
                        "EnableScrollV=\"true\"") +
                    buttons + box("UEButton", "close", 460, 4, 36, 30)));
}

// Rows not listed here fall through to the items bed's table. Row 559 is a number held as text and
// row 560 names the same 15, so the two must change together.
inline std::string texts(int table, int id) {
    if (table == 1 && id == 222) return "unlearned";
    if (table == 1 && id == 259) return "Rested";
    if (table == 1 && id == 260) return "New skill";
    if (table == 6 && id == 257) return "array";
    if (table == 6 && id == 559) return "15";
    if (table == 6 && id == 560) return "The array opens at 15.";
    return itemstest::texts(table, id);
}

// The pages the windows opened by name, each with the card it was given.
struct Opened {
    quorvel::pets::Page page;
    quorvel::PetCardInfo card;
    // Tells a page opened without a card from one given an empty card, since card holds a default
    // record when none was passed.
    bool withCard;
};
// Being static in an inline function, the list is one for the whole program and outlives each
// test; PetsTest::SetUp empties it.
inline std::vector<Opened>& openedPages() {
    static std::vector<Opened> list;
    return list;
}
// The factory's arguments do not say which page was asked for, so the page is a template argument
// and each page gets its own function. The card is copied, so the record does not depend on how
// long the caller's card lives.
template <quorvel::pets::Page P>
quorvel::MenuController* recordPage(const quorvel::PetCardInfo* card, quorvel::MenuController*) {
    openedPages().push_back({P, card != nullptr ? *card : quorvel::PetCardInfo{}, card != nullptr});
    auto* w = new itemstest::Fake();
    w->autorelease();
    return w;
}

class PetsTest : public itemstest::ItemsTest {
protected:
    // The drawing tests read the sample pack's own layouts instead.
    virtual bool ownLayouts() const { return true; }
    void SetUp() override {
        itemstest::ItemsTest::SetUp();
        // Asked in SetUp and not in a constructor, so a derived class's answer is the one used.
        if (ownLayouts()) {
            qvtest::TestPackWriter w;
            w.add("/ui_edit/zhaohuan/ui_zhaohuan_kuang.gui.xml", hubLayout());
            w.add("/ui_edit/zhaohuan/ui_zhaohuan1.gui.xml", detailLayout());
            const std::string pack = layouts.roots->tmp().file("pets.pak");
            ASSERT_TRUE(w.writeTo(pack) && qv::FileSystemReader::getInstance()->mount(pack.c_str()) == 1);
        }
        qvtest::QVTestRoots& r = *layouts.roots;
        // The file numbers match the icons of sixCards(), 1 to 6. Red goes 40, 80 and so on up to
        // 240, so each picture is told by its colour; a seventh would need 280, more than a colour
        // byte holds.
        for (int n = 1; n <= 6; ++n) {
            ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(r.res("peticon/" + std::to_string(n) + ".png"),
                                                         itemstest::solid(40, 40, 40 * n, 100, 100)));
        }
        ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(r.res("peticon/lock.png"), itemstest::solid(12, 12, 0, 0, 0)));
        ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(r.res("ui_edit/res/big_picture/icon/icon12.png"),
                                                     itemstest::solid(12, 8, 255, 0, 0)));
        quorvel::UITextLookup::set(&texts);
        openedPages().clear();
        using quorvel::pets::Page;
        quorvel::pets::setPageFactory(Page::kMagicArray, &recordPage<Page::kMagicArray>);
        quorvel::pets::setPageFactory(Page::kUpgrade, &recordPage<Page::kUpgrade>);
        quorvel::pets::setPageFactory(Page::kEvolution, &recordPage<Page::kEvolution>);
        quorvel::pets::setPageFactory(Page::kSkills, &recordPage<Page::kSkills>);
    }
    void TearDown() override {
        // Every page is cleared, not only the four set above, so that a factory set by a case does
        // not reach the next test either.
        for (int p = 0; p < int(quorvel::pets::Page::kCount); ++p) {
            quorvel::pets::setPageFactory(quorvel::pets::Page(p), nullptr);
        }
        quorvel::pets::setOpenMagicArray(nullptr);
        itemstest::ItemsTest::TearDown();
    }

    // The hub as the main menu opens it, its list request seen and forgotten.
    quorvel::PetCardUI* openHub() {
        // Null when the bed could not be entered, so a case must check the hub before using it.
        if (!enter()) return nullptr;
        connect("{\"replies\": {}}");
        quorvel::PetCardUI* hub = quorvel::PetCardUI::getInstance(false);
        hudStack()->addMenu(hub, 0);
        frame();
        return hub;
    }
    // Frames until the hub shows its list (at most n; none once it has).
    void buildPool(quorvel::PetCardUI* hub, int n = 60) {
        // The limit keeps a hub that never finishes from hanging the test, so returning from here
        // does not by itself mean that the list is built.
        for (int i = 0; i < n && hub->isBuilding(); ++i) frame();
    }
    // False for a hidden component, but also for a missing surface or an unknown name, so false
    // alone does not prove that the component exists. checked() answers in the same way.
    static bool shown(ui::UESurfaceNode* surface, const std::string& name) {
        qv_uiedit::UEComponent* c = surface != nullptr ? surface->findComponent(name) : nullptr;
        return c != nullptr && c->isVisible();
    }
    static bool checked(ui::UESurfaceNode* surface, const std::string& name) {
        ui::UEPToggleButton* t = surface != nullptr ? surface->findToggleButton(name) : nullptr;
        return t != nullptr && t->isChecked();
    }
    // The pet-card windows on the HUD's stack, bottom first.
    template <class W>
    std::vector<W*> windowsOf() {
        std::vector<W*> out;
        quorvel::MenuController* m = hudStack()->getCurrentMenu();
        for (quorvel::MenuController* f = m != nullptr ? m->getFirstMenu() : nullptr; f != nullptr;
             f = f->getNextMenu()) {
            // A closing window can still be on the stack, so it is left out. With no menu at all
            // the result is empty.
            if (auto* w = dynamic_cast<W*>(f); w != nullptr && !w->isClosing()) out.push_back(w);
        }
        return out;
    }
    static std::vector<Card> sixCards() {
        std::vector<Card> cards(6);
        for (size_t i = 0; i < cards.size(); ++i) {
            cards[i].id = 0x5100 + i;
            cards[i].icon = uint16_t(1 + i);
            cards[i].name = "Pet" + std::to_string(i);
        }
        // With the flags below, each card has one trait of its own: card 0 is summoned, 1 locked,
        // 2 badged, 3 in assist slot 2, 4 not summonable, and 5 has grade 16. Reordering the
        // grades moves the last one.
        const uint8_t grades[] = {12, 5, 2, 8, 1, 16};
        for (size_t i = 0; i < cards.size(); ++i) cards[i].grade = grades[i];
        cards[0].summoned = 1;
        cards[1].locked = 1;
        cards[2].badge = 1;
        cards[3].assistSlot = 2;
        cards[4].notSummonable = 1;
        return cards;
    }
};

// The pets tests on the sample pack's own layouts, pictures and texts,
// drawn at 800 x 480. PETS_SHOT=<folder> writes the screens shot.
class PetsSampleDrawTest : public PetsTest {
protected:
    void SetUp() override {
        PetsTest::SetUp();
        ASSERT_EQ(qv::FileSystemReader::getInstance()->mount(::qvtest::places::at(QV_SOURCE_DIR, "/res/quorvel.pak")), 1);
        // The base SetUp put the tests' own texts in and null takes them out again, so this must
        // come after it.
        quorvel::UITextLookup::set(nullptr);
    }
    bool ownLayouts() const override { return false; }
    int targetWidth() const override { return 800; }
    int targetHeight() const override { return 480; }
    void shoot(const char* name) {
        EXPECT_TRUE(sg2dtest::writeScreenIfAsked("PETS_SHOT", name, targetWidth(), targetHeight()));
    }
    // The screen rectangle of a component.
    static void rectOf(sg2d::SGNode* node, int& x0, int& y0, int& x1, int& y1) {
        // Two opposite corners are enough for a node that is moved, scaled or mirrored; min and
        // max put them in order when an axis is flipped. int cuts the fraction off, so 12.7
        // becomes 12.
        const sg2d::SGPoint a = node->convertToWorldSpace(sg2d::SGPoint(0, 0));
        const sg2d::SGPoint b =
            node->convertToWorldSpace(sg2d::SGPoint(node->getContentSize().width, node->getContentSize().height));
        x0 = int(std::min(a.x, b.x));
        x1 = int(std::max(a.x, b.x));
        y0 = int(std::min(a.y, b.y));
        y1 = int(std::max(a.y, b.y));
    }
};

}  // namespace petstest
