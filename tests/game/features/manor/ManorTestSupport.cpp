/*
 * Builds what the manor tests feed to the client and drives the window with it. The window's
 * layout and small one-tile effects go into a pack that SetUp mounts before it enters the world
 * and connects; the body builders write the server's replies byte by byte, in the order the
 * client's decoders read them. openManor ties these together: it opens the window if none is
 * current, delivers an info reply and draws a frame. The names and sizes in the layout are relied
 * on by the tests, so both have to change together.
 */
#include "tests/game/features/manor/ManorTestSupport.h"

#include "game/core/MyResourceManager.h"
#include "game/features/manor/ManorUI.h"
#include "game/net/ManorMessages.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UESurfaceNode.h"
#include "tests/support/qv/CellFixtureWriter.h"

namespace manortest {

namespace {

using itemstest::box;

// Labels start out empty, so any text a test reads back was written by the code under test.
std::string lbl(const std::string& name, int x, int y, int w, int h) {
    return box("UELabel", name, x, y, w, h, "", "", "text=\"\" textColor=\"ffffffff\" textFontSize=\"14\"");
}

// Parts are named by repeating the field's number: field 3 holds canvas "33", lock "333", labels
// "w333" and "w33" and image "cz3". This stays unambiguous up to ten fields; an eleventh would be
// named "11", like the canvas inside field 1.
std::string field(int n) {
    const std::string d = std::to_string(n);
    // Fields 1 to 7 carry a text label as their lock, the later ones an image under the same name,
    // so code looking it up can meet either type.
    const std::string lock = n <= 7 ? lbl(d + d + d, 4, 50, 88, 20) : box("UEImageBox", d + d + d, 24, 40, 48, 40, "ffa08040");
    const std::string childs = box("UECanvas", d + d, 0, 0, 96, 130, "d0202830", lock) + lbl("w" + d + d + d, 0, 92, 96, 18) +
                               lbl("w" + d + d, 0, 110, 96, 18) + box("UEImageBox", "cz" + d, 24, 30, 48, 48);
    // Five fields to a row, 104 apart across and 140 down: field 7 is in the second column of the
    // second row, at 108, 144.
    return box("UECanvas", d, 4 + 104 * ((n - 1) % 5), 4 + 140 * ((n - 1) / 5), 96, 130, "ff5a3e26", childs);
}

// The touch areas are children of the window and not of the fields' canvas, so the canvas's offset
// of 20, 90 is added to the same grid: field 7's area is at 128, 234. The user tag carries the
// field's number.
std::string touchArea(int n) {
    const std::string d = std::to_string(n);
    return box("UECanvas", "t" + d, 24 + 104 * ((n - 1) % 5), 94 + 140 * ((n - 1) / 5), 96, 130, "", "",
               "userTag=\"" + d + "\"");
}

// One animation of `steps` steps of one 8 x 8 tile of that colour, per sprite.
void addEffect(qvtest::TestPackWriter& w, int64_t version, const std::string& path,
               const std::vector<std::string>& sprites, int animations, uint8_t r, uint8_t g, uint8_t b) {
    // The animations are named play0, play1 and so on, with three steps each, and the sprites get
    // ids from 1 upwards.
    qvtest::CellFixture f = qvtest::CellFixtureWriter::oneTileProject();
    std::vector<std::pair<std::string, int>> list;
    for (int i = 0; i < animations; ++i) list.emplace_back("play" + std::to_string(i), 3);
    int id = 1;
    for (const std::string& s : sprites) f.sprites.push_back(qvtest::CellFixtureWriter::oneTileSprite(id++, s, list));
    // Keeps the trailing slash, so the tile image lands beside the effect's own file. For a path
    // without a slash, npos + 1 wraps to 0 and the directory is empty.
    const std::string dir = path.substr(0, path.rfind('/') + 1);
    w.add("/" + path, qvtest::CellFixtureWriter::xml(f), version);
    w.add("/" + dir + "tiles.png", itemstest::solid(8, 8, r, g, b), version);
}

}  // namespace

// The count sets both the fields inside their canvas and the touch areas over them, which have to
// match one to one.
std::string windowLayout(int fields) {
    std::string inner;
    for (int n = 1; n <= fields; ++n) inner += field(n);
    std::string childs = lbl("name", 20, 12, 200, 24) + lbl("level", 224, 14, 70, 20) +
                         box("UEButton", "close", 740, 8, 44, 32) +
                         box("UECanvas", "tutiao", 237, 56, kBarW, 20, "ff3cb44a") +
                         box("UECanvas", "expshow", 237, 56, kBarW, 20) + lbl("shouyi", 460, 56, 160, 20) +
                         box("UECanvas", "zckb", 14, 84, 532, 292, "ffc89632") +
                         box("UECanvas", "zhuangyuan ", 20, 90, 520, 280, "ff2c4a2a", inner);
    for (int n = 1; n <= fields; ++n) childs += touchArea(n);
    // The template of a friend's row. Its height of 30 is what the list test multiplies by seven
    // rows.
    const std::string row = box("UECanvas", "f1", 0, 0, 196, 30, "ff243246",
                                box("UEToggleButton", "xz", 4, 5, 20, 20, "ff405070") + lbl("h1", 30, 5, 130, 20) +
                                    box("UEImageBox", "f11", 168, 5, 20, 20, "ff3c82dc"));
    childs += box("UECanvas", "hykb", 556, 88, 228, 306, "ff141c28",
                  box("UEScrollPan", "hygd", 8, 30, 212, 230, "ff1a2432", "", "EnableScrollV=\"true\"") +
                      box("UECanvas", "hyhcsm", 8, 30, 212, 230) + box("UEButton", "tjhybut", 8, 268, 100, 30) +
                      box("UEButton", "zcz1", 116, 268, 104, 30));
    // button1 and button3 share a corner, and button2 overlaps back: the first two belong to the
    // own view and the others to a friend's, and the panels show one pair at a time.
    childs += box("UECanvas", "gzztsk", 556, 88, 228, 306) + row + box("UEButton", "button1", 20, 404, 124, 40) +
              box("UEButton", "button2", 152, 404, 136, 40) + box("UEButton", "button3", 20, 404, 136, 40) +
              box("UEButton", "back", 164, 404, 96, 40) + lbl("hyname", 556, 408, 150, 22) +
              lbl("hylevel", 708, 408, 70, 22);
    // Positions inside the group are relative to it. The label xxxsts lies over the zcz button,
    // which works as long as only one of them is visible.
    childs += box("UECanvas", "zck", 300, 398, 250, 70, "",
                  box("UEButton", "zcz", 0, 4, 84, 40) + box("UEImageBox", "yj1", 92, 12, 24, 24, "ffc89632") +
                      lbl("csxs1", 118, 14, 40, 20) + box("UEImageBox", "hfsj1", 160, 12, 20, 20, "ff5a6e96") +
                      lbl("jtsj", 182, 14, 68, 20) + lbl("xxxsts", 0, 14, 70, 20) + lbl("xxxs", 74, 8, 120, 30));
    childs += box("UECanvas", "dh11", 200, 140, 240, 200);
    return widgettest::layout("ui_zhuangyuan1", 800, 480, childs);
}

// Field 1 is ripe with no seconds remaining, field 2 grows for another 3725 seconds (1 h 2 min 5
// s), and any further field is empty.
std::vector<OwnField> ownFields(int n) {
    std::vector<OwnField> out;
    for (int i = 1; i <= n; ++i) {
        OwnField f;
        f.index = uint8_t(i);
        if (i <= 2) {
            f.planted = true;
            f.plant.index = uint8_t(i);
            f.plant.remaining = i == 1 ? 0 : 3725;
        }
        out.push_back(f);
    }
    return out;
}

// The order and the widths are the wire format: changing either shifts everything read after it.
Body plantBody(const Plant& p) {
    return Body().u8(p.index).u32(p.seed).str(p.name).u32(p.remaining).u32(p.look).u32(p.aux).u8(p.quality).u32(p.total);
}

// A flag byte after each index tells the reader what follows: a plant, or the text of the lock. A
// planted field therefore carries its index twice, once for the field and once inside the plant.
Body infoBody(const Info& info) {
    Body b;
    b.str(info.name).u16(info.level).u32(info.exp).u32(info.expMax).u16(info.income).u8(uint32_t(info.fields.size()));
    for (const OwnField& f : info.fields) {
        b.u8(f.index).u8(f.planted ? 1 : 0);
        if (f.planted) b.append(plantBody(f.plant));
        else b.str(f.lock);
    }
    return b.u8(info.playsLeft).u8(info.playsMax).u32(info.restore);
}

// Ids run upwards from firstId, and flags cycle through 0, 1 and 2, so three friends cover each
// value once.
std::vector<Friend> friends(int n, uint32_t firstId) {
    std::vector<Friend> out;
    for (int i = 0; i < n; ++i) out.push_back({firstId + uint32_t(i), "Friend " + std::to_string(i + 1), uint8_t(i % 3)});
    return out;
}

// The message follows only a row count of zero; with rows present it is left out of the body. The
// count is a single byte, which limits a page to 255 rows.
Body pageBody(uint8_t pages, uint8_t page, const std::vector<Friend>& rows, const std::string& message) {
    Body b;
    b.u8(pages).u8(page).u8(uint32_t(rows.size()));
    for (const Friend& f : rows) b.u32(f.id).str(f.name).u8(f.flag);
    if (rows.empty()) b.str(message);
    return b;
}

// The two words between the level and the field count are fixed, so tests can't vary them through
// this builder.
Body friendManorBody(uint32_t id, const std::string& name, uint16_t level, const std::vector<FriendField>& fields) {
    Body b;
    b.u32(id).str(name).u16(level).u32(1).u32(2).u8(uint32_t(fields.size()));
    for (const FriendField& f : fields) b.u8(f.index).u8(f.state).u32(f.look).u8(f.water);
    return b;
}

// The figures after the fields are fixed at 4, 150, 500 and 16, in the same widths as the run from
// level to income in infoBody. The byte more closes the body.
Body wateringBody(uint32_t id, uint32_t perField, const std::string& message, const std::vector<Watered>& fields,
                  uint8_t more) {
    Body b;
    b.u32(id).u32(perField).str(message).u8(uint32_t(fields.size()));
    for (const Watered& w : fields) b.u8(w.index).u32(w.seconds).u32(w.look).u8(w.earned);
    return b.u16(4).u32(150).u32(500).u16(16).u8(more);
}

// Short texts make the expected labels easy to spell out, as in "Income+15%". The braces in "Wait
// {0%s}" are a placeholder and have to stay. Any other pair of table and id goes on to the items'
// table.
std::string texts(int table, int id) {
    if (table == 12 && id == 1) return "Income";
    if (table == 12 && id == 2) return "Ripe";
    if (table == 12 && id == 14) return "EXP+";
    if (table == 12 && id == 15) return "Growth-";
    if (table == 12 && id == 20) return "h";
    if (table == 12 && id == 21) return "m";
    if (table == 12 && id == 22) return "s";
    if (table == 12 && id == 25) return "Wait {0%s}";
    if (table == 2 && id == 33) return "Back";
    if (table == 2 && id == 34) return "More";
    return itemstest::texts(table, id);
}

void writePack(qvtest::QVTestRoots& roots, int fields) {
    qvtest::TestPackWriter w;
    w.add("/ui_edit/zhuanyuan/ui_zhuangyuan1.gui.xml", windowLayout(fields));
    // The packs of earlier tests stay mounted: each test's effects are newer.
    static int64_t version = 1;
    // Raised before its first use, and static, so the number keeps growing through all the tests
    // of one process.
    ++version;
    // ManorDrawTest counts magenta pixels for the plant and yellow ones for the light; a change of
    // colour here has to be made there too.
    addEffect(w, version, "uieffect/manor/zhiwu.xml", {"zhiwu1", "zhiwu2", "zhiwu3", "zhiwu4"}, 2, 255, 0, 255);
    addEffect(w, version, "txtimg/light/output/effect.xml", {"light"}, 1, 255, 255, 0);
    addEffect(w, version, "uieffect/uieffect_000001/output/uieffect.xml", {"000001"}, 1, 0, 255, 255);
    addEffect(w, version, "uieffect/manor/zhuangyuan.xml", {"gengtian", "jiaoshui"}, 1, 120, 80, 40);
    addEffect(w, version, "uieffect/manor/yan.xml", {"yan"}, 2, 220, 220, 220);
    const std::string pack = roots.tmp().file("manor.pak");
    // The && keeps the order: the pack is mounted only after it has been written in full.
    ASSERT_TRUE(w.writeTo(pack) && qv::FileSystemReader::getInstance()->mount(pack.c_str()) == 1);
}

void ManorTest::SetUp() {
    // Effects an earlier test loaded stay cached in the manager: a fresh one
    // reads this test's pack.
    delete MyResourceManager::getInstance(0);
    itemstest::ItemsTest::SetUp();
    // The roots come from the base's SetUp, so the pack can't be written earlier, and it has to be
    // mounted before a test loads the layout.
    writePack(*layouts.roots);
    quorvel::UITextLookup::set(&texts);
    ASSERT_TRUE(enter(30));
    // The connection gets no scripted replies: tests hand in each answer themselves through
    // deliver.
    connect("{\"replies\": {}}");
}

void ManorTest::TearDown() { itemstest::ItemsTest::TearDown(); }

// Calls the listener directly, without a touch, so neither visibility nor position is checked. A
// name missing from the surface arrives as a null component.
void ManorTest::press(ui::UECompTouchListener* w, ui::UESurfaceNode* s, const std::string& name) {
    w->onComponentClicked(name, s != nullptr ? s->findComponent(name) : nullptr);
}

// False means hidden or not there at all. Only the component's own flag counts, not that of the
// group around it.
bool ManorTest::shown(ui::UESurfaceNode* s, const std::string& name) {
    qv_uiedit::UEComponent* c = s != nullptr ? s->findComponent(name) : nullptr;
    return c != nullptr && c->isVisible();
}

std::string ManorTest::textOf(ui::UESurfaceNode* s, const std::string& name) {
    ui::UEPLabel* l = s != nullptr ? s->findLabel(name) : nullptr;
    return l != nullptr ? l->getText() : "<none>";
}

// The action and the event live on the stack, so they are valid only while the call lasts.
void ManorTest::command(ui::ActionListener* to, const std::string& name, int value) {
    ui::Action action(name);
    action.setValue(value);
    ui::ActionEvent event(nullptr, &action);
    to->actionPerformed(nullptr, &event);
}

// Clearing the record first makes sure the info request found below comes from this opening. Null
// means there was no window or it didn't ask; on success the record is cleared again, so a test
// sees only its own messages.
quorvel::ManorUI* ManorTest::openWindow() {
    forget();
    quorvel::ManorUI* w = quorvel::ManorUI::getInstance();
    if (w == nullptr) return nullptr;
    hudStack()->addMenu(w, 0);
    frame();
    if (sentOf(quorvel::msg::manor::kInfo, 1).empty()) return nullptr;
    forget();
    return w;
}

// An open window is reused, so a second call delivers new info to the same window. The frame after
// the delivery gives the client a turn to handle the reply before the surface is checked.
quorvel::ManorUI* ManorTest::openManor(const Info& info) {
    quorvel::ManorUI* w = quorvel::ManorUI::getCurrent() != nullptr ? quorvel::ManorUI::getCurrent() : openWindow();
    if (w == nullptr) return nullptr;
    deliver(quorvel::msg::manor::kInfoReply, infoBody(info));
    frame();
    return w->getSurface() != nullptr ? w : nullptr;
}

}  // namespace manortest
