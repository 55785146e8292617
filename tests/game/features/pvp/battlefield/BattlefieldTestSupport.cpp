/*
 * Supplies what the battlefield and arena tests run on: small window layouts, reply bodies written
 * field by field, a text table, and the fixture that ties them together. SetUp packs the layouts
 * into battlefield.pak and mounts it after the base fixture has run, so later steps can count on
 * the base's roots. Tests then send a body through push, or decode one and open a window with
 * openWith. The remaining helpers read rows, captions and colours back from the live component
 * tree, and answer with a marker value when something is absent.
 */
#include "tests/game/features/pvp/battlefield/BattlefieldTestSupport.h"
#include "tests/game/features/pvp/battlefield/BattlefieldFrame.h"

#include <algorithm>

#include "engine/base/SGArray.h"
#include "engine/labels/SGLabelTTF.h"
#include "engine/platform/native_font/SGLabelNativeFont.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "engine/quorvelsoft/uiedit/UEButton.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/core/PvpHooks.h"
#include "game/net/ArenaMessages.h"
#include "game/net/BattlefieldMessages.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/SendHandler.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UITextLookup.h"
#include "game/world/GameWorld.h"
#include "tests/game/ui/hud/HudTestSupport.h"
#include "tests/support/game/UserDataSeed.h"

namespace bftest {

namespace {

using itemstest::box;

// The text goes into the attribute unescaped, so it must hold no quote, ampersand or angle bracket
// or the layout stops being valid XML.
std::string lbl(const std::string& name, int x, int y, int w = 120, int h = 20, const std::string& text = "") {
    return box("UELabel", name, x, y, w, h, "", "", "text=\"" + text + "\" textColor=\"ffffffff\" textFontSize=\"14\"");
}

constexpr const char* kArenaTexts =
    "[text]\njoinQueue=Queued.\nexitQueue=Left the queue.\nhelpItem=Arena help\nexit=Leave queue\n";

// Only the first visible="true" is changed; later ones, such as those of nested children, keep
// their value. An element without the attribute comes back as it was.
std::string hidden(std::string element) {
    const std::string on = "visible=\"true\"";
    const size_t at = element.find(on);
    if (at != std::string::npos) element.replace(at, on.size(), "visible=\"false\"");
    return element;
}

// Canvases "1" and "2" lie on the same spot, and the labels of the second carry an extra 1 (text0
// and text01), so a search by name over the whole window still tells them apart.
std::string panelLayout() {
    const std::string one = box("UECanvas", "1", 0, 0, 400, 80, "", lbl("text0", 10, 0) + lbl("text1", 10, 24) + lbl("text2", 10, 48));
    const std::string two = box("UECanvas", "2", 0, 0, 400, 80, "", lbl("text01", 10, 0) + lbl("text11", 10, 24) + lbl("text21", 10, 48));
    return widgettest::layout("ui_zhanchang_xinxi", 960, 640,
                              box("UECanvas", "totalcontainers", 0, 0, 960, 640, "",
                                  one + two + box("UECanvas", "daojishi", 440, 200, 60, 60)));
}

// The first list's row holds eight cells 70 apart: cell 1 starts at x = 20 and cell 8 at 20 + 70 *
// 7 = 510, ending at 574 inside the 600 wide row. The second list gets an empty row that starts
// hidden. The three outcome pictures share one rectangle and differ in name and colour.
std::string resultLayout() {
    std::string cells;
    for (int k = 1; k <= 8; ++k) cells += lbl(std::to_string(k), 20 + 70 * (k - 1), 4, 64);
    cells += box("UEImageBox", "9", 0, 0, 16, 16, "ff00ffff");
    const std::string row = box("UEFileNode", "3", 0, 0, 600, 28, "", cells);
    return widgettest::layout(
        "ui_zhanchang_jieshu", 960, 640,
        box("UEImageBox", "zhankuang", 380, 10, 200, 40, "ff3060a0") +
            box("UEImageBox", "zhankuang1", 380, 10, 200, 40, "ffa03030") +
            box("UEImageBox", "zhankuang2", 380, 10, 200, 40, "ff808080") +
            box("UEScrollPan", "2", 40, 80, 620, 200, "", row, "EnableScrollV=\"true\"") +
            box("UEScrollPan", "5", 40, 320, 620, 200, "", hidden(box("UEFileNode", "6", 0, 0, 600, 28)),
                "EnableScrollV=\"true\"") +
            widgettest::button("close", 900, 10, 40, 30) + widgettest::button("b4", 420, 560, 100, 40));
}

std::string boardLayout() {
    std::string figures;
    for (int k = 0; k <= 7; ++k) {
        figures += lbl("d" + std::to_string(k), 100, 80 + 30 * k) + lbl("e" + std::to_string(k), 500, 80 + 30 * k);
    }
    return widgettest::layout(
        "ui_jingjichang_jieshu", 960, 640,
        box("UEImageBox", "zhankuang", 380, 10, 200, 40, "ff3060a0") +
            box("UEImageBox", "zhankuang1", 380, 10, 200, 40, "ffa03030") +
            box("UEImageBox", "zhankuang2", 380, 10, 200, 40, "ff808080") + lbl("zdhsnum", 400, 340, 200) +
            figures + widgettest::button("b1", 300, 400, 100, 40) + widgettest::button("b2", 420, 400, 100, 40) +
            widgettest::button("close", 900, 10, 40, 30));
}

std::string sparringLayout() {
    return widgettest::layout("ui_qiecuo1", 400, 240,
                              box("UEImageBox", "zhankuang", 100, 20, 200, 40, "ff3060a0") +
                                  box("UEImageBox", "zhankuang1", 100, 20, 200, 40, "ffa03030") +
                                  box("UEImageBox", "zhankuang2", 100, 20, 200, 40, "ff808080") +
                                  widgettest::button("b1", 150, 160, 100, 40));
}

std::string worshipLayout() {
    return widgettest::layout("ui_mobai", 400, 240,
                              lbl("tx1", 100, 80, 200) + widgettest::button("close", 350, 5, 40, 30) +
                                  widgettest::button("b1", 150, 160, 100, 40));
}

}  // namespace

std::string frameLayout() {
    const std::string row = box("UEFileNode", "1", 0, 0, 300, 40, "",
                                widgettest::button("b1", 0, 0, 300, 40) + box("UECanvas", "b2", 4, 4, 32, 32));
    std::string figures;
    // The product is taken before the division, so the step is 11: p1 is at y = 4, p2 at 15 and p7
    // at 70. The 20 high labels overlap but stay inside the 100 high canvas.
    for (int k = 1; k <= 7; ++k) figures += lbl("p" + std::to_string(k), 10, 4 + 22 * (k - 1) / 2, 90);
    return widgettest::layout(
        "ui_npc", 480, 320,
        lbl("npcname", 10, 10, 200, 24) + box("UEImageBox", "npc", 10, 40, 100, 120) +
            box("UECanvas", "neirong", 120, 40, 340, 80) +
            hidden(box("UECanvas", "pvpneirong", 120, 40, 340, 100, "", figures)) +
            widgettest::button("close", 420, 5, 40, 30) +
            box("UEScrollPan", "gongneng", 120, 150, 300, 160, "", row, "EnableScrollV=\"true\""));
}

// For tests that need no more than the NPC frame and the arena texts. The mount is tried only once
// the pack has been written, and false covers a failure of either step.
bool mountListFrame(const std::string& packPath) {
    qvtest::TestPackWriter w;
    w.add("/ui_edit/shangdian/ui_npc.gui.xml", frameLayout());
    w.add("/txt/pvp_arena.txt", kArenaTexts);
    return w.writeTo(packPath) && qv::FileSystemReader::getInstance()->mount(packPath.c_str()) == 1;
}

// A count of -128 means "use the real number of entries". Any other value is written as given, so
// a test can announce more or fewer entries than follow: -1 goes out as the byte 0xFF whatever the
// vector holds.
Body listBody(const std::string& title, const std::vector<Entry>& entries, uint8_t p4, uint8_t p6, uint32_t p2,
              int8_t count) {
    Body b;
    b.str(title).u8(uint8_t(count == -128 ? int8_t(entries.size()) : count));
    for (const Entry& e : entries) b.u8(e.id).str(e.name).u8(e.mates).u16(e.minLevel).u16(e.maxLevel).u8(e.icon);
    b.u8(p4).u8(p6).u32(p2);
    return b;
}

// Each side is a 32-bit count followed by its fighters, and an empty side is just a zero count.
// The fillers 9 down to 5 between profession and change all differ, so a reader that is one field
// off yields a recognisable wrong number. A change of -3 is written as 0xFFFFFFFD.
Body resultBody(uint8_t outcome, const std::vector<Fighter>& first, const std::vector<Fighter>& second) {
    Body b;
    b.u8(outcome).u32(1).u32(2).u32(3).u32(4).u32(5);
    for (const auto* side : {&first, &second}) {
        b.u32(uint32_t(side->size()));
        for (const Fighter& f : *side) {
            b.str(f.name).u32(f.profession).u32(9).u32(8).u32(7).u32(6).u32(5).u32(uint32_t(f.change));
        }
    }
    return b;
}

// Most figures come in pairs with the same last digit, 16 with 26 down to 12 with 22, so a swapped
// side or a shifted line shows in the value read. Negative changes travel as their 32-bit two's
// complement.
Body fightResultBody(uint8_t outcome, int32_t seconds, int32_t firstChange, int32_t secondChange) {
    Body b;
    b.u8(outcome).u32(16).u32(uint32_t(firstChange)).u32(26).u32(uint32_t(secondChange)).str("Borin");
    b.u32(15).u32(25).u32(14).u32(24).u32(13).u32(23).u32(uint32_t(seconds)).str("Wren");
    b.u32(1).u32(12).u32(0x102).u32(22);
    return b;
}

// The leader's id stands only in the head, and the mates get ids from 900 up: two mates are 900
// "Mate0" and 901 "Mate1". Pick a leader outside that range if he must not match a mate.
Body teamBody(uint32_t leader, int mates) {
    Body b;
    b.u32(leader).u16(uint32_t(mates));
    for (int i = 0; i < mates; ++i) {
        b.u32(900u + uint32_t(i)).str("Mate" + std::to_string(i)).u8(1).u8(0).u8(1).u16(10).str("").str("").u8(0);
    }
    return b;
}

// Only the scene kind varies; the id, the position and the remaining fields are fixed, so two
// bodies differ in that single byte.
Body mapBody(uint8_t kind) {
    Body b;
    b.id(0x1100000000000042ull).u16(5).u16(5).u8(2).u8(1).u8(0).u8(kind);
    b.u16(1).u16(1).u16(3).str("field");
    b.u16(0).u16(0).u16(0);
    b.u8(0).u32(1).u32(1);
    return b;
}

// Entries here win over pvptest::texts, which answers for every other id. Minutes read "min" in
// table 0 but "m" in table 1, so an expected string also shows which table a window used. The
// {0%d} and {1%d} marks are left in place for the caller to fill.
std::string texts(int table, int id) {
    if (table == 0 && id == 169) return "Enemy {0%d}/{1%d}";
    if (table == 0 && id == 170) return "Own {0%d}/{1%d}";
    if (table == 0 && id == 157) return "s";
    if (table == 0 && id == 158) return "min";
    if (table == 0 && id == 167) return "now";
    if (table == 1 && id == 63) return "s";
    if (table == 1 && id == 161) return "m";
    return pvptest::texts(table, id);
}

void BattlefieldTest::SetUp() {
    pvptest::PvpTest::SetUp();
    // A fatal failure in the base's SetUp returns from that function only, so without this check
    // the code below would run on a half-built fixture.
    if (HasFatalFailure()) return;
    qvtest::TestPackWriter w;
    w.add("/ui_edit/shangdian/ui_npc.gui.xml", frameLayout());
    w.add("/ui_edit/zhanchang/ui_zhanchang_xinxi.gui.xml", panelLayout());
    w.add("/ui_edit/zhanchang/ui_zhanchang_jieshu.gui.xml", resultLayout());
    w.add("/ui_edit/zhanchang/ui_jingjichang_jieshu.gui.xml", boardLayout());
    w.add("/ui_edit/jingjichang/ui_qiecuo1.gui.xml", sparringLayout());
    w.add("/ui_edit/jingjichang/ui_mobai.gui.xml", worshipLayout());
    w.add("/txt/pvp_arena.txt", kArenaTexts);
    hudtest::addEffect(w, "uieffect/mvp/output/mvp.xml", "mvp");
    hudtest::addEffect(w, "uieffect/pvp/effect_004068/effect.xml", "effect_004068");
    hudtest::addEffect(w, "uieffect/pvp/effect_004069/effect.xml", "effect_004069");
    hudtest::addEffect(w, "uieffect/pvp/effect_004070/effect.xml", "effect");
    const std::string pack = layouts.roots->tmp().file("battlefield.pak");
    // The steps are joined so that a pack that failed to write is not mounted. On failure the
    // assertion leaves SetUp before the fonts and texts are installed.
    ASSERT_TRUE(w.writeTo(pack) && qv::FileSystemReader::getInstance()->mount(pack.c_str()) == 1);
    qvtest::QVTestRoots& r = *layouts.roots;
    // The two number pictures are written as loose files under the resource root, not into the
    // pack.
    ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(r.res("fonts/countdown.png"), itemstest::solid(60, 60, 40, 80, 160)));
    ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(r.res("fonts/cdnum.png"), itemstest::digits(10, 22, 28)));
    // Installed after the base's SetUp, so that this table is the one in force when the frame
    // below runs.
    quorvel::UITextLookup::set(&texts);
    frame();
    forget();
}

// The scene kind and the battlefield flag live in the global user data, so they are put back here
// for the next test. This comes before the base's TearDown because g_userData is still needed.
void BattlefieldTest::TearDown() {
    quorvel::UserDataSeed::scene(quorvel::g_userData).sceneKind = 0;
    quorvel::g_userData->setInBattlefield(0);
    quorvel::PvpHooks::purgeBattlefield();
    pvptest::PvpTest::TearDown();
}

// Reading a packet uses it up, so the listeners get a second one built from the same body and not
// the one the world has already read.
void BattlefieldTest::push(uint16_t type, const Body& body, uint8_t flag) {
    nettest::PacketPtr p = nettest::reply(type, body, flag);
    world()->dispatchMessage(p.get());
    nettest::PacketPtr q = nettest::reply(type, body, flag);
    quorvel::SendHandler::dispatch(q.get());
}

// The list response's type gets its own record class, and any other type is decoded as
// PvpResponseToMenuInfo. A body that does not decode gives null before a window is opened, so a
// test can tell a refused record from an opened window.
quorvel::MenuController* BattlefieldTest::openWith(const char* name, uint16_t type, const Body& record,
                                                   std::vector<int64_t> numbers) {
    nettest::PacketPtr p = nettest::reply(type, record, 0);
    quorvel::ReplyHolder<quorvel::PvpMenuRecord> decoded(
        type == quorvel::BattlefieldListResponse::kTypeField
            ? static_cast<quorvel::PvpMenuRecord*>(new quorvel::BattlefieldListResponse())
            : new quorvel::PvpResponseToMenuInfo());
    if (!decoded->decode(p.get())) return nullptr;
    quorvel::MenuArgs args(std::move(numbers));
    args.reply = decoded->toArgs();
    return quorvel::MenuOpeners::open(hudStack(), name, args);
}

// Hidden children and children that are not components are left out, and a null list gives an
// empty vector. The result is ordered by y, smallest first, not by the order in which the rows
// were added; rows with equal y may come in either order.
std::vector<qv_uiedit::UEComponent*> BattlefieldTest::rows(qv::UIScrollView* list) {
    std::vector<qv_uiedit::UEComponent*> out;
    sg2d::SGArray* content = list != nullptr ? list->getContentChildren() : nullptr;
    for (uint32_t i = 0; content != nullptr && i < content->count(); ++i) {
        auto* row = dynamic_cast<qv_uiedit::UEComponent*>(static_cast<sg2d::SGNode*>(content->objectAtIndex(i)));
        if (row != nullptr && row->isVisible()) out.push_back(row);
    }
    std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->getPositionY() < b->getPositionY(); });
    return out;
}

std::string BattlefieldTest::caption(qv_uiedit::UEComponent* row) {
    auto* b = row != nullptr ? dynamic_cast<qv_uiedit::UEButton*>(row->findChildByName("b1", true)) : nullptr;
    return b != nullptr ? b->getText() : "<none>";
}

std::string BattlefieldTest::labelText(qv_uiedit::UEComponent* in, const std::string& name) {
    auto* l = in != nullptr ? dynamic_cast<ui::UEPLabel*>(in->findChildByName(name, true)) : nullptr;
    return l != nullptr ? l->getText() : "<none>";
}

// Packs the colour as 0xRRGGBB: red 255, green 128, blue 0 gives 0xFF8000. A missing label gives
// 0xDEAD, so a comparison with an expected colour fails instead of crashing.
uint32_t BattlefieldTest::rgb(ui::UEPLabel* l) {
    if (l == nullptr || l->getLabel() == nullptr) return 0xDEAD;
    const sg2d::sgColor3B& c = l->getLabel()->getColor();
    return uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | uint32_t(c.b);
}

// The tag compared is that of the row's "b1", and the first match in y order ends the search. The
// click handler is called directly, with no touch or hit test. Only visible rows are searched, and
// a tag not found is a non-fatal failure, so the test goes on.
void BattlefieldTest::tapRow(quorvel::MenuController* window, qv::UIScrollView* list, int tag) {
    for (qv_uiedit::UEComponent* row : rows(list)) {
        auto* b = dynamic_cast<qv_uiedit::UEComponent*>(row->findChildByName("b1", true));
        if (b == nullptr || b->getTag() != tag) continue;
        if (auto* l = dynamic_cast<ui::UECompTouchListener*>(window)) l->onComponentClicked("b1", b);
        return;
    }
    ADD_FAILURE() << "no row " << tag;
}

std::string BattlefieldTest::sentBody(uint16_t type) {
    std::vector<worldtest::Sent> s = sentOf(type, 1);
    return s.empty() ? "<none>" : s.back().body;
}

}  // namespace bftest
