// The VIP windows' test bed: the top-up bed with the level page, the
// privilege grid, the gift bag and the first top-up offer written into a
// mounted pack (the grid's cells and the gift rows as plain canvases), the
// icon and caption pictures, the level digits, the offer's effects, and
// bodies of the VIP replies built from the wire layouts. Every VIP window
// and the page flag are cleared between tests.
#pragma once

#include <string>
#include <vector>

#include "game/core/VipLevelCache.h"
#include "game/features/payment/FirstRecharge.h"
#include "game/features/payment/QVVipGiftBag.h"
#include "game/features/payment/QVVipMainScene.h"
#include "game/features/payment/QVVipPrivilege.h"
#include "game/net/VipMessages.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UEPToggleButton.h"
#include "tests/game/features/payment/PaymentTestSupport.h"
#include "tests/game/ui/hud/HudTestSupport.h"

namespace viptest {

using itemstest::Body;
using itemstest::box;

// Builds the VIP windows' layouts, effects, pictures and reply bodies, so that tests can drive the
// windows without a server. SetUp() raises the top-up bed first, then mounts the pack, writes the
// loose pictures and installs texts(). From there openVip() enters the game and opens the window,
// and readyVip() goes one step further by delivering a Page. The static helpers find components by
// the names written in the layout strings, so both must change together. SetUp() reads
// missingEffect, so a value set in a test body comes too late for that test's pack.
inline std::string vipLayout() {
    std::string slots;
    for (int k = 1; k <= 8; ++k) {
        // Two rows of four cells, 90 apart for a width of 80, which leaves gaps of 10. Cell 1
        // lands at (420, 250), cell 4 at (690, 250), and cell 5 wraps back to (420, 370).
        const int x = 420 + 90 * ((k - 1) % 4), y = k <= 4 ? 250 : 370;
        slots += box("UECanvas", "lvnr" + std::to_string(k), x, y, 80, 80, "ff283448");
    }
    const std::string pane = "EnableScrollV=\"true\"";
    return widgettest::layout(
        "ui_vip1", 800, 480,
        box("UEToggleButton", "vip", 20, 10, 120, 36, "ff305080") +
            box("UEToggleButton", "tq", 150, 10, 120, 36, "ff305080") +
            box("UEToggleButton", "lq", 280, 10, 120, 36, "ff508030") +
            box("UEButton", "cz", 620, 10, 100, 36, "ffd2a03c") + box("UEButton", "close", 736, 10, 48, 36, "ff803030") +
            box("UELabel", "dqdj1", 30, 60, 80, 40, "ff1e2a3c") + paymenttest::lbl("cztx", 120, 60, 400, 24) +
            box("UEImageBox", "vipexp1", 120, 90, 300, 16, "ff3cb45a") + paymenttest::lbl("vipexp2", 430, 86, 200, 24) +
            paymenttest::lbl("btqtitle", 20, 120, 380, 24) + paymenttest::lbl("atqtitle", 410, 120, 380, 24) +
            box("UEScrollPan", "nr1", 20, 150, 380, 90, "ff1e2a3c", "", pane) +
            box("UEScrollPan", "nr2", 410, 150, 380, 90, "ff1e2a3c", "", pane) +
            paymenttest::lbl("lbtitle1", 20, 250, 380, 24) + paymenttest::lbl("lbtitle2", 20, 370, 380, 24) + slots);
}

// Cells built here share their part names, so a part has to be looked up inside its own cell. vip1
// and vip2 lie on one rectangle and differ in that just vip1 has a fill colour.
inline std::string privilegeCell(const std::string& name, int x) {
    const std::string parts = box("UEButton", "kuang0", 0, 0, 340, 90, "ff2c4a6e") +
                              box("UEImageBox", "icon", 10, 10, 60, 60) + box("UEImageBox", "gongneng", 80, 10, 160, 30) +
                              box("UECanvas", "vip1", 80, 50, 160, 30, "ff803030") +
                              box("UECanvas", "vip2", 80, 50, 160, 30) + box("UEImageBox", "jinru", 260, 30, 60, 30, "ff3cb45a");
    return box("UECanvas", name, x, 10, 340, 90, "", box("UECanvas", "root", 0, 0, 340, 90, "", parts));
}

inline std::string privilegeLayout() {
    return widgettest::layout(
        "ui_vip2", 800, 480,
        box("UEToggleButton", "vip", 20, 10, 120, 36, "ff305080") +
            box("UEToggleButton", "tq", 150, 10, 120, 36, "ff305080") +
            box("UEButton", "close", 736, 10, 48, 36, "ff803030") +
            box("UECanvas", "tqgn", 20, 60, 760, 400, "ff1e2a3c",
                box("UEScrollPan", "gngd", 0, 0, 760, 400, "",
                    privilegeCell("gnwk", 20) + privilegeCell("gnwk1", 390), "EnableScrollV=\"true\"")));
}

inline std::string giftLayout() {
    // lbicon1 covers lbicon0 exactly, in a magenta that no other box here uses, so it is easy to
    // tell apart in a drawn picture.
    const std::string row = box("UECanvas", "lbwk1", 5, 0, 560, 60, "ff2c4a6e",
                                box("UECanvas", "lbicon0", 8, 6, 48, 48) + box("UEImageBox", "lbicon1", 8, 6, 48, 48, "ffff00ff") +
                                    box("UECanvas", "lbsm1", 70, 20, 300, 24) +
                                    box("UEToggleButton", "b1", 440, 10, 100, 40, "ffd2a03c"));
    return widgettest::layout("ui_vip3", 600, 400,
                              box("UEScrollPan", "lbdwk", 20, 20, 560, 320, "ff1e2a3c", row, "EnableScrollV=\"true\"") +
                                  box("UEButton", "close", 540, 350, 48, 40, "ff803030"));
}

inline std::string offerLayout() {
    return widgettest::layout("ui_shouchong", 800, 480,
                              box("UECanvas", "totalcontainers", 0, 0, 800, 480, "ff402030") +
                                  box("UECanvas", "1", 0, 0, 800, 480) + paymenttest::lbl("2", 300, 400, 200, 24) +
                                  box("UEButton", "b1", 560, 400, 120, 40, "ffd2a03c") +
                                  box("UEButton", "b2", 420, 400, 120, 40, "ff3c78b4") +
                                  box("UEButton", "close", 736, 10, 48, 40, "ff803030"));
}

// Four texts are overridden and the rest fall through to the top-up bed's table. It is a plain
// function because its address goes to UITextLookup::set(). The {0%d} is handed on unfilled, so
// putting the level in is left to the code that asks for the text.
inline std::string texts(int table, int id) {
    if (table == 11 && id == 2) return "Need ";
    if (table == 11 && id == 3) return " more for VIP ";
    if (table == 11 && id == 4) return "VIP ";
    if (table == 6 && id == 316) return "Reach VIP {0%d} to use this.";
    return paymenttest::texts(table, id);
}

// The VIP page (0x5601).
struct Page {
    uint8_t maxLevel = 10, level = 2;
    uint32_t exp = 350, expNext = 1000;
    std::vector<std::string> privileges = {"Daily gift bag", "Faster auto-fight"};
    std::vector<std::pair<std::string, uint8_t>> next = {{"Depot access", 2}, {"Daily gift bag", 0}};
    std::vector<uint32_t> rewards = {501};  // goods ids; count 1, quality 3
    std::vector<uint32_t> nextRewards = {5001};
    uint16_t icon = 12;

    // The fields follow each other with no marker between them, so swapping two writes shifts
    // everything after them. Each count is one byte: a list of 256 would write 0 and leave its
    // entries to be read as the next field, so lists must stay at 255 or fewer.
    Body build() const {
        Body b;
        b.u8(maxLevel).u8(level).u32(exp).u32(expNext).u8(uint8_t(privileges.size()));
        for (const std::string& p : privileges) b.str(p);
        b.u8(uint8_t(next.size()));
        for (const auto& [text, mark] : next) b.str(text).u8(mark);
        // Each list has its own count in front, so an empty rewards list still writes a 0 and
        // nextRewards is found right after it.
        for (const std::vector<uint32_t>* list : {&rewards, &nextRewards}) {
            b.u8(uint8_t(list->size()));
            for (uint32_t goods : *list) b.u16(icon).u8(1).u32(goods).u8(3);
        }
        return b;
    }
};

// The gift list (0x5603): (icon, state, gift id, name).
struct Gift {
    uint16_t icon;
    uint8_t state;
    uint32_t giftId;
    std::string name;
};
inline Body gifts(const std::vector<Gift>& list) {
    Body b;
    b.u8(uint8_t(list.size()));
    for (const Gift& g : list) b.u16(g.icon).u8(g.state).u32(g.giftId).str(g.name);
    return b;
}

// The privilege list (0x5605): (function, caption, available, level).
struct Privilege {
    uint16_t functionId;
    uint16_t caption;
    uint8_t available;
    uint16_t level;
};
// An empty list gives just the count byte 0. The caption travels as a number, unlike a gift's
// name, which is sent as text.
inline Body privileges(const std::vector<Privilege>& list) {
    Body b;
    b.u8(uint8_t(list.size()));
    for (const Privilege& p : list) b.u16(p.functionId).u16(p.caption).u8(p.available).u16(p.level);
    return b;
}

class VipTest : public paymenttest::PaymentTest {
protected:
    void SetUp() override {
        paymenttest::PaymentTest::SetUp();
        qvtest::TestPackWriter w;
        // Packs stay mounted for the whole run: each test's wins over the last.
        static int64_t version = 10;
        // The counter is static and rises across the tests of one process: the first pack gets 11,
        // the next 12. With a fixed number, two mounted packs would have equal claims to the same
        // path.
        const int64_t kNewer = ++version;
        w.add("/ui_edit/vip/ui_vip1.gui.xml", vipLayout(), kNewer);
        w.add("/ui_edit/vip/ui_vip2.gui.xml", privilegeLayout(), kNewer);
        w.add("/ui_edit/vip/ui_vip3.gui.xml", giftLayout(), kNewer);
        w.add("/ui_edit/chongzhi/ui_shouchong.gui.xml", offerLayout(), kNewer);
        for (const quorvel::FirstRecharge::Effect& e : quorvel::FirstRecharge::kEffects) {
            if (std::string(e.sprite) != missingEffect) {
                hudtest::addEffect(w, e.file, e.sprite, kNewer);
            } else {
                // Junk bytes go in under the newer version instead of the entry being left out.
                // Without an entry, the good effect from an earlier test's pack would show
                // through.
                w.add(std::string("/") + e.file, "not an effect", kNewer);
            }
        }
        const std::string pack = layouts.roots->tmp().file("vip.pak");
        // A failed write stops before the mount, and a failed assert here ends SetUp(), so the
        // test body does not run without its layouts.
        ASSERT_TRUE(w.writeTo(pack) && qv::FileSystemReader::getInstance()->mount(pack.c_str()) == 1);
        // An assert inside the lambda returns from the lambda alone: the failure is recorded with
        // its path, and SetUp() goes on to the next picture.
        auto put = [&](const std::string& path, const std::string& bytes) {
            ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(layouts.roots->res(path), bytes)) << path;
        };
        put("txtimg/v_1.png", itemstest::solid(130, 17, 240, 240, 240));
        put("txtimg/up.png", itemstest::solid(12, 12, 60, 220, 60));
        put("vip_icon/item/7.png", itemstest::solid(40, 40, 200, 60, 200));
        for (int n = 1; n <= 9; ++n) {
            put("vip_icon/privilege/bag_icon/" + std::to_string(n) + ".png", itemstest::solid(40, 40, 60, 120, 200));
            put("vip_icon/privilege/bag_text/" + std::to_string(n) + ".png", itemstest::solid(120, 24, 220, 200, 90));
        }
        quorvel::UITextLookup::set(&texts);
        // The flag belongs to the class and outlives a window. It is put back here and in
        // TearDown(), or a test that turned it off would decide how the next one opens.
        quorvel::QVVipMainScene::setOpenOnMainPage(true);
    }
    void TearDown() override {
        quorvel::QVVipMainScene::setOpenOnMainPage(true);
        paymenttest::PaymentTest::TearDown();
    }
    // The VIP window on the HUD's stack; what it sent on opening in `opening`.
    quorvel::QVVipMainScene* openVip() {
        if (!enter()) return nullptr;
        forget();
        auto* w = dynamic_cast<quorvel::QVVipMainScene*>(quorvel::MenuOpeners::open(hudStack(), quorvel::MenuOpeners::kVip));
        if (w == nullptr) return nullptr;
        frame();
        // The requests are read after one frame, so those sent during that frame count too. They
        // are then cleared, and a test sees what its own steps send.
        opening = sent(2);
        forget();
        return w;
    }
    // The window with the sample page and gifts delivered.
    quorvel::QVVipMainScene* readyVip(const Page& page = Page()) {
        quorvel::QVVipMainScene* w = openVip();
        if (w == nullptr) return nullptr;
        deliver(quorvel::msg::vip::kLevel, page.build());
        return w;
    }
    // Calls the handler directly, without hit testing, so even a hidden component can be tapped. A
    // name that is not found reaches the listener as null.
    static void tap(ui::UECompTouchListener* l, ui::UESurfaceNode* s, const std::string& name) {
        l->onComponentClicked(name, s->findComponent(name));
    }
    // A missing component reads as not shown, so a false result does not prove that the component
    // exists.
    static bool shown(ui::UESurfaceNode* s, const std::string& name) {
        qv_uiedit::UEComponent* c = s->findComponent(name);
        return c != nullptr && c->isVisible();
    }
    static bool checked(ui::UESurfaceNode* s, const std::string& name) {
        ui::UEPToggleButton* t = s->findToggleButton(name);
        return t != nullptr && t->isChecked();
    }
    // The fallback text tells a missing label from one whose text is empty.
    static std::string label(ui::UESurfaceNode* s, const std::string& name) {
        ui::UEPLabel* l = s->findLabel(name);
        return l != nullptr ? l->getText() : std::string("<none>");
    }

    // The sprite of the offer's effects left out of the pack ("" none).
    std::string missingEffect;
};

}  // namespace viptest
