/*
 * Builds a small world for the soul stone tests: window layouts and icons packed into mounted
 * files, reply bodies written field by field, and helpers that open windows and press their
 * buttons. SetUp mounts the pack and installs the texts before a window is created, since the
 * windows find their components by the names given here. A test then builds a body, opens a window
 * with it and reads back labels, pop-ups or sent messages. The hook, the text lookup and the
 * selected stone are global, so they are set or cleared around each test.
 */
#include "tests/game/features/soul/stones/SoulStoneTestSupport.h"

#include "game/features/items/ItemsSupport.h"
#include "game/features/soul/SoulMenu.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/MenuManage.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/SkillWindowHooks.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UESurfaceNode.h"
#include "tests/support/qv/TestPackWriter.h"

namespace soulstonetest {

using hudtest::el;
using soultest::root;

namespace {

// Passes false as el's last argument, as detailLayout does for its checkboxes; the attribute rows
// start out this way.
std::string hidden(const std::string& kind, const std::string& name, int x, int y, int w, int h,
                   const std::string& childs = "") {
    return el(kind, name, x, y, w, h, "ff27364a", childs, "", false);
}

// One attribute line: tx for the name, jh between, sz for the value. The label boxes lie side by
// side (0 to 168, 168 to 192, 194 to 318), so pixels counted in one box belong to that label and
// not to its neighbour.
std::string attrRow(const std::string& frame, const std::string& n, int x, int y) {
    return hidden("UECanvas", frame, x, y, 320, 56,
                  el("UELabel", "tx" + n, 0, 0, 168, 56) + el("UELabel", "jh" + n, 168, 0, 24, 56) +
                      el("UELabel", "sz" + n, 194, 0, 124, 56));
}

// Ten 80 x 80 canvases in two rows of five, 130 apart. Canvas 7 is in column (7 - 1) % 5 = 1 and
// row (7 - 1) / 5 = 1, so it stands at 220, 226.
std::string stonePage() {
    std::string canvases;
    for (int n = 1; n <= 10; ++n) {
        canvases += el("UECanvas", "hj" + std::to_string(n), 90 + 130 * ((n - 1) % 5), 96 + 130 * ((n - 1) / 5), 80,
                       80, "ff101820");
    }
    return root("ui_fenghun2", 800, 480,
                el("UECanvas", "totalcontainers", 0, 0, 800, 480, "",
                   canvases + el("UELabel", "shili1", 236, 54, 160, 24) +
                       el("UEButton", "b1", 620, 400, 130, 40, "ff3c78b4")));
}

// The parameter drops one button by name, for tests of a layout that lacks it. It is compared with
// the names in the buttons table alone, so passing "close" or "button1" changes nothing.
std::string detailLayout(const std::string& without = "") {
    std::string body;
    const int ys[3] = {84, 152, 220};
    for (int i = 0; i < 3; ++i) {
        body += attrRow("sxszk" + std::to_string(i + 1), std::to_string(i + 1), 40, ys[i]);
        // Checkboxes count from 0 and rows from 1: checkbox0 stands beside sxszk1.
        body += el("UEToggleButton", "checkbox" + std::to_string(i), 370, ys[i] + 12, 64, 32, "ff3c78b4", "", "", false);
    }
    std::string refreshed;
    // These rows are children of nk2, which starts at y 78, so 78 is taken off to keep them level
    // with the current rows: the first is at 6 inside nk2, which is 84 on the screen. Their
    // numbers go on from 4 to 6.
    for (int i = 0; i < 3; ++i) refreshed += attrRow("sxszk" + std::to_string(i + 4), std::to_string(i + 4), 8, ys[i] - 78);
    body += el("UECanvas", "nk2", 444, 78, 336, 208, "ff18222e", refreshed);
    // Positions are "x,y" texts, split at the comma below. jf lies over row 2 and jf1 over row 3
    // (row 3 covers y 220 to 276, jf1 230 to 270). hc and hc1 share one place.
    const char* buttons[][2] = {{"jf", "120,162"}, {"jf1", "120,230"}, {"sx", "452,400"}, {"hc", "610,400"},
                                {"hc1", "610,400"}};
    for (auto& b : buttons) {
        if (without == b[0]) continue;
        const std::string at = b[1];
        const int x = std::stoi(at.substr(0, at.find(','))), y = std::stoi(at.substr(at.find(',') + 1));
        body += el("UEButton", b[0], x, y, 130, 40, "ff3c78b4");
    }
    body += el("UECanvas", "itemshow1", 40, 324, 56, 56) + el("UECanvas", "itemshow2", 104, 324, 56, 56) +
            el("UELabel", "itemname", 172, 326, 200, 24) + el("UELabel", "itemnum", 172, 354, 120, 24) +
            el("UEToggleButton", "button1", 300, 350, 150, 32, "ff3c78b4") +
            el("UELabel", "diamondshowed", 650, 300, 110, 20) + el("UEButton", "close", 744, 8, 44, 34, "ff6e6e6e");
    return root("ui_fenghun1", 800, 480, body);
}

std::string saveLayout() {
    std::string rows;
    for (int n = 1; n <= 3; ++n) {
        for (int c = 1; c <= 2; ++c) {
            // Row digit first, then column digit: "21" is the second row's left cell, at 20, 124.
            const std::string s = std::to_string(n) + std::to_string(c);
            rows += hidden("UECanvas", "sxszk" + s, c == 1 ? 20 : 330, 60 + 64 * (n - 1), 290, 56,
                           el("UELabel", "tx" + s, 0, 0, 150, 56) + el("UELabel", "jh" + s, 150, 0, 24, 56) +
                               el("UELabel", "sz" + s, 176, 0, 112, 56));
        }
    }
    return root("ui_shuaxinqueren", 640, 340,
                rows + el("UELabel", "3", 20, 254, 600, 24) + el("UEButton", "b1", 170, 290, 130, 38, "ff3c78b4") +
                    el("UEButton", "b2", 340, 290, 130, 38, "ff6e6e6e"));
}

std::string effectLayout() {
    // The width of nr, 560, is what the effect list's two columns divide between them.
    return root("ui_fenghun", 600, 380,
                el("UELabel", "nr", 20, 50, 560, 270) + el("UEButton", "close", 540, 8, 44, 34, "ff6e6e6e"));
}

}  // namespace

std::string detailLayoutWithout(const std::string& name) { return detailLayout(name); }
std::string stonePageLayout() { return stonePage(); }

// Writes the fields in the order the client reads them, with the count ahead of the stones.
// Indices are not checked, so a test can send 0, 11 or the same stone twice.
Body stoneList(const std::vector<Stone>& stones, const std::string& notice) {
    Body b;
    b.u32(0).u32(0).u8(0).u8(0).str(notice).u32(uint32_t(stones.size()));
    for (const Stone& s : stones) b.u16(s.index).u16(s.icon).u16(s.state).str("").str(s.hint);
    return b;
}

// The body that goes with a non-zero flag in place of a list: the text, then the mode that picks
// pop-up or red notice.
Body refusal(const std::string& text, uint8_t mode) {
    Body b;
    b.str(text).u8(mode);
    return b;
}

// The attribute record shared by detail's two lists and unsealed, kept in one place so that they
// can't drift apart.
void putAttr(Body& b, const Attr& a) { b.u16(a.slot).str(a.name).u32(a.colour).str(a.value).u16(a.state).u16(a.quality); }

// The wire order differs from the parameter order: the lock cost, option text and option cost come
// last here but are written straight after the index. Each of the three lists is preceded by its
// own count, which is written even when the list has no entries.
Body detail(uint16_t index, const std::vector<Attr>& current, const std::vector<Attr>& refreshed,
            const std::vector<Material>& materials, uint32_t lockCost, const std::string& optionText,
            uint32_t optionCost) {
    Body b;
    b.u16(index).u32(lockCost).str(optionText).u32(optionCost).u32(uint32_t(current.size()));
    for (const Attr& a : current) putAttr(b, a);
    b.u32(uint32_t(refreshed.size()));
    for (const Attr& a : refreshed) putAttr(b, a);
    b.u32(uint32_t(materials.size()));
    for (const Material& m : materials) {
        // The owned count goes out twice, here beside the need and again inside the item record.
        b.u16(m.need).u16(m.owned);
        // The item record without its slot.
        b.u32(m.itemId).id(0).u16(m.owned).str(m.name).u8(2).u8(0).u8(2).u16(m.icon).u16(0).u16(0).u32(0).u32(0);
        b.u16(0).u32(0).u16(0).u8(1);
    }
    return b;
}

// Slots 1 and 2 have state 1 and are open; slot 3 has state 0 and is sealed. The material needs 6
// with 12 owned, so it is enough for two uses.
Body twoOpen(uint16_t index) {
    return detail(index,
                  {{1, "Attack", 0xD2A03C, "+120", 1, 1}, {2, "Defence", 0x8CC8FF, "+80", 1, 0},
                   {3, "Hit points", 0x78DC8C, "+600", 0, 2}},
                  {}, {{6, 12, 5201, "Soul dust", 3}});
}

Body unsealed(uint16_t index, const Attr& a) {
    Body b;
    b.u16(index);
    putAttr(b, a);
    return b;
}

Body lockReply(uint16_t slot, uint16_t state, uint32_t cost) {
    Body b;
    b.u16(0).u16(slot).u16(state).u32(cost);
    return b;
}

// Answers the ids these windows use with short texts and passes the rest on to soultest::texts. Id
// 1000 is a number as text, and 1001 to 1015 give "e1001" to "e1015", so a wrong id shows in the
// result.
std::string texts(int table, int id) {
    if (table == 0 && id == 998) return "{0%d} change";
    if (table == 0 && id == 999) return "Close unsaved?";
    if (table == 0 && id == 1000) return "5";
    if (table == 0 && id > 1000 && id <= 1015) return "e" + std::to_string(id);
    if (table == 6 && id == 509) return "Takes {0%d}";
    return soultest::texts(table, id);
}

// The counter is static and runs on across tests, so no two calls in a run give the same file name
// and a mounted pack is not written over.
std::string SoulStoneTest::newPack() {
    static int n = 0;
    return layouts.roots->tmp().file("stones-over-" + std::to_string(++n) + ".pak");
}

// Mounts a further pack holding one file, on top of what SetUp mounted. False when the pack can't
// be written, in which case mounting isn't tried, or when mount returns anything but 1.
bool replaceLayout(SoulStoneTest& test, const std::string& path, const std::string& text, int64_t version) {
    qvtest::TestPackWriter w;
    w.add(path, text, version);
    const std::string pack = test.newPack();
    if (!w.writeTo(pack) || qv::FileSystemReader::getInstance()->mount(pack.c_str()) != 1) return false;
    return true;
}

void SoulStoneTest::SetUp() {
    soultest::SoulTest::SetUp();
    // A failed ASSERT in the base SetUp returns from that function alone; without this check the
    // code below would go on with a half-built fixture.
    if (HasFatalFailure()) return;
    qvtest::TestPackWriter w;
    w.add("/ui_edit/hunji/ui_fenghun2.gui.xml", stonePage());
    w.add("/ui_edit/hunji/ui_fenghun1.gui.xml", detailLayout());
    w.add("/ui_edit/hunji/ui_shuaxinqueren.gui.xml", saveLayout());
    w.add("/ui_edit/hunji/ui_fenghun.gui.xml", effectLayout());
    for (const char* icon : {"/item/5101.png", "/item/5102.png", "/item/3.png"}) {
        w.add(icon, unittest::solidPng(64, 64, 200, 70, 60));
    }
    const std::string pack = layouts.roots->tmp().file("stones.pak");
    ASSERT_TRUE(w.writeTo(pack) && qv::FileSystemReader::getInstance()->mount(pack.c_str()) == 1);
    // The same icons again as loose files in the resource folder, here without the leading slash
    // of the pack paths.
    for (const char* icon : {"item/5101.png", "item/5102.png", "item/3.png"}) {
        ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(layouts.roots->res(icon), unittest::solidPng(64, 64, 200, 70, 60)));
    }
    // Set after the base SetUp, so that this lookup is the one in force.
    quorvel::UITextLookup::set(&soulstonetest::texts);
    // A static that outlives the test, so a stone selected by an earlier one would still be there.
    quorvel::SoulStoneMenu::s_selectedStone = 0;
}

void SoulStoneTest::TearDown() {
    // The hook is global too: left set, it would make a later test see an open tower frame.
    quorvel::towerFrameHooks().showPage = nullptr;
    soultest::SoulTest::TearDown();
}

// Pressing num3 makes the soul menu build its stone page, and the list is received afterwards
// because the page shows itself with its first list. Null when the menu doesn't open or the page
// is of another type, so callers check the result.
quorvel::SoulStoneMenu* SoulStoneTest::openStonePage(const Body& list) {
    quorvel::SoulMenu* menu = openMenu();
    if (menu == nullptr) return nullptr;
    press(menu->getSurface(), "num3", menu);
    frames(1);
    auto* page = dynamic_cast<quorvel::SoulStoneMenu*>(menu->getStonePage());
    receive(0x6701, list);
    frames(1);
    return page;
}

quorvel::MenuController* SoulStoneTest::topWindow() {
    quorvel::MenuManage* stack = hudStack();
    return stack != nullptr ? stack->getCurrentMenu() : nullptr;
}

quorvel::SoulStoneDetailMenu* SoulStoneTest::topDetail() {
    return dynamic_cast<quorvel::SoulStoneDetailMenu*>(topWindow());
}

// Skips the stone page and sets the selected stone as a press would. The window is put on the
// stack and given a frame before the reply arrives, so it is there to take it.
quorvel::SoulStoneDetailMenu* SoulStoneTest::openDetail(const Body& body, uint16_t index) {
    quorvel::SoulStoneMenu::s_selectedStone = index;
    quorvel::SoulStoneDetailMenu* window = quorvel::SoulStoneDetailMenu::create(index);
    if (window == nullptr) return nullptr;
    hudStack()->addMenu(window, 0);
    frames(1);
    receive(0x6703, body);
    frames(1);
    return window;
}

// Calls the listener directly, so neither position nor visibility is tested. An unknown name still
// reaches the window, with a null component.
void SoulStoneTest::click(ui::UESurfaceNode* surface, ui::UECompTouchListener* window, const std::string& name) {
    window->onComponentClicked(name, surface != nullptr ? surface->findComponent(name) : nullptr);
}

// The listener argument is ignored; the pop-up is the one on show. The wait ends as soon as the
// scale reaches 1 and gives up after 40 frames. Button but1 is OK and but2 is cancel.
void SoulStoneTest::answerPopUp(ui::ActionListener*, bool ok) {
    quorvel::PopUpUI* popUp = shownPopUp();
    ASSERT_NE(popUp, nullptr);
    ASSERT_TRUE(ok ? popUp->getOkAction() != nullptr : popUp->getCancelAction() != nullptr);
    // As the player taps it, once it has grown to its size.
    for (int i = 0; i < 40 && popUp->getScale() < 1; ++i) frames(1);
    popUp->onComponentClicked(ok ? "but1" : "but2", nullptr);
    frames(2);
}

std::string SoulStoneTest::labelText(ui::UESurfaceNode* surface, const std::string& name) {
    ui::UEPLabel* label = surface != nullptr ? surface->findLabel(name) : nullptr;
    return label != nullptr ? label->getText() : "<none>";
}

std::string SoulStoneTest::sentBody(uint16_t type) {
    std::vector<worldtest::Sent> all = sentOf(type, 1);
    return all.empty() ? "<none>" : all.back().body;
}

}  // namespace soulstonetest
