/*
 * Builds the fake content and server replies behind the divining window's tests, and drives that
 * window without real touches. SetUp packs the layout and effects into an archive, mounts it and
 * writes loose pictures beside it, all before a window is opened. A test then calls openWith,
 * which opens the window, feeds it a state reply and drops what was sent so far. From there the
 * press and tap helpers call the window's handlers directly, and sentNow turns the resulting
 * traffic into strings to compare. The helpers share the window pointer that open sets, so open or
 * openWith has to succeed first.
 */
#include "tests/game/features/soul/bloodsoul/BloodSoulTestSupport.h"

#include "game/core/UserData.h"
#include "game/features/items/ItemShow.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UESurfaceNode.h"
#include "tests/support/qv/CellFixtureWriter.h"
#include "tests/support/qv/TestPackWriter.h"

namespace bloodsoultest {

namespace {

using hudtest::el;

std::string canvas(const std::string& name, int x, int y, int w, int h, const std::string& bg = "ff101820",
                   const std::string& childs = "") {
    return el("UECanvas", name, x, y, w, h, bg, childs);
}

// Answers the ids listed here itself and leaves the rest to the soul menu's texts. The minimum
// level is served as text, "10", because the gate takes its number from this table. The {0%d} in
// the next-slot text is filled in by the window: level 49 gives "Slot 49 next."
std::string texts(int table, int id) {
    if (table == 6 && id == quorvel::CDivine::kTextMinLevel) return std::to_string(kMinLevel);
    if (table == 6 && id == quorvel::CDivine::kTextTooLow) return "Blood souls open at 10.";
    if (table == 6 && id == quorvel::CDivine::kTextGoldShort) return "Too little gold.";
    if (table == 6 && id == quorvel::CDivine::kTextNextSlotLevel) return "Slot {0%d} next.";
    if (table == 6 && id == quorvel::CDivine::kTextEverySlotWorn) return "All slots worn.";
    return soultest::texts(table, id);
}

// A one-tile effect whose sprite (named `sprite`) plays `animations`.
void addEffect(qvtest::TestPackWriter& w, const std::string& path, const std::string& sprite,
               const std::vector<std::pair<std::string, int>>& animations) {
    qvtest::CellFixture f = qvtest::CellFixtureWriter::oneTileProject();
    f.sprites.push_back(qvtest::CellFixtureWriter::oneTileSprite(1, sprite, animations));
    // Keeps the path up to its last slash, so "uieffect/ninghun/output/ninghun.xml" gives
    // "uieffect/ninghun/output/" and the tile picture lands beside the project that uses it.
    const std::string dir = path.substr(0, path.rfind('/') + 1);
    w.add("/" + path, qvtest::CellFixtureWriter::xml(f));
    w.add("/" + dir + "tiles.png", unittest::solidPng(8, 8, 255, 255, 255));
}

}  // namespace

std::string divineLayout() {
    std::string body = canvas("kang", 10, 10, 190, 230) + el("UELabel", "shili1", 100, 248, 100, 24) +
                       canvas("kuang2", 0, 290, 210, 80, "",
                              canvas("diamondshowed", 80, 6, 120, 24) + canvas("goldshowed", 80, 42, 120, 24)) +
                       canvas("uiitemshow", 214, 4, 446, 84, "ff18222e");
    // Twelve canvases in six columns: numbers 7 to 12 repeat the places of 1 to 6, since i % 6
    // starts over. The first six are the worn slots, the last six the locks lying over them, so
    // worn slot i has its lock in itemshow(i + 7).
    for (int i = 0; i < 12; ++i) {
        body += canvas("itemshow" + std::to_string(i + 1), 222 + 72 * (i % 6), 12, kCellW, kCellH);
    }
    body += canvas("nj", 214, 92, 446, 22, "") + canvas("kuang1", 220, 160, 140, 160, "ff241a30") +
            canvas("uilistbaseitem", 372, 96, 344, 228, "ff18222e");
    // Cell names count from 1 while card slots count from 0, five to a row. Cell "7", slot 6,
    // stands at x = 376 + 68 * 1 = 444 and y = 100 + 74 * 1 = 174.
    for (int n = 1; n <= quorvel::CCardpack::kCells; ++n) {
        body += canvas(std::to_string(n), 376 + 68 * ((n - 1) % 5), 100 + 74 * ((n - 1) / 5), kCellW, kCellH);
    }
    // The five buttons share one rectangle. That does no harm here, because press() addresses a
    // component by its name and not by a point on the screen.
    for (const char* b : {"but3", "but4", "but5", "but6", "close"}) {
        body += el("UEButton", b, 372, 334, 82, 34, "ff3c78b4");
    }
    return soultest::root("ui_xuehun", 800, 480,
                          el("UECanvas", "totalcontainers", kPageX, kPageY, 720, 380, "ff1e2a3c", body));
}

Card card(uint64_t id, int16_t slot, uint8_t quality, uint8_t state) {
    Card c;
    c.id = id;
    c.slot = slot;
    c.quality = quality;
    c.state = state;
    return c;
}

// Goes through the same writer as cardBlock, so the expected id has the byte order of the bodies
// without this code spelling it out.
std::string hexId(uint64_t id) {
    Body body;
    body.u64(id);
    return body.hex();
}

// The fields follow one another with no tags or lengths around the block, so their order and
// widths are the format: changing one here shifts all that is read after it. A negative slot is
// written as its 16-bit pattern, -1 as ffff.
Body cardBlock(const Card& c) {
    Body b;
    b.u64(c.id).u16(uint16_t(c.slot)).u32(c.nameId).str(c.name).u8(c.quality).u32(0).u32(c.picture);
    b.u8(c.level).u32(c.exp).u8(c.state);
    return b;
}

// Price, worn count and cards, capacity, pack count and cards, strength. The worn count takes one
// byte, the capacity and the pack count two each. A packCount of -2 means the real size of the
// pack; another value, -1 included, is written as given, which lets a test send a count that
// differs from the cards that follow.
Body infoBody(uint32_t price, const std::vector<Card>& worn, int16_t capacity, const std::vector<Card>& pack,
              uint32_t strength, int16_t packCount) {
    Body b;
    b.u32(price).u8(uint32_t(worn.size()));
    for (const Card& c : worn) b.append(cardBlock(c));
    b.u16(uint16_t(capacity)).u16(uint16_t(packCount != -2 ? packCount : int16_t(pack.size())));
    for (const Card& c : pack) b.append(cardBlock(c));
    return b.u32(strength);
}

// With no cards the body is a zero count and the notice, the form a divining that yields nothing
// takes.
Body divinedBody(const std::vector<Card>& cards, const std::string& notice) {
    Body b;
    b.u8(uint32_t(cards.size()));
    for (const Card& c : cards) b.append(cardBlock(c));
    return b.str(notice);
}

void BloodSoulTest::SetUp() {
    soultest::SoulTest::SetUp();
    // A fatal assertion leaves just the function it stands in, so a failure in the base's SetUp
    // would otherwise run on into the code below, which needs the roots made there.
    if (HasFatalFailure()) return;
    qvtest::TestPackWriter w;
    w.add("/ui_edit/xuehun/ui_xuehun.gui.xml", divineLayout());
    addEffect(w, "uieffect/ninghun/output/ninghun.xml", "0",
              {{"idle", 3}, {"divine", 3}, {"burst", kBurstFrames}});
    addEffect(w, "uieffect/ninghun/more/ninghun.xml", "0", {{"idle", 3}, {"divine", 3}, {"burst", kBurstFrames}});
    // One scene for each quality from 0 to 5, with the number padded to six digits: quality 3 is
    // found under "uieffect/ninghun/000003/output/".
    for (int q = 0; q < 6; ++q) {
        char path[64];
        std::snprintf(path, sizeof path, "uieffect/ninghun/%06d/output/scene.xml", q);
        addEffect(w, path, "000001", {{"play", 2}});
    }
    const std::string pack = layouts.roots->tmp().file("bloodsoul.pak");
    ASSERT_TRUE(w.writeTo(pack) && qv::FileSystemReader::getInstance()->mount(pack.c_str()) == 1);
    qvtest::QVTestRoots& r = *layouts.roots;
    // The name pictures are plain white, so a tint multiplied into them shows up on screen as the
    // tint itself. Name ids 1 to 3 have one; a default Card uses 1.
    for (int n = 1; n <= 3; ++n) {
        ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(r.res("fonts/zi/name/" + std::to_string(n) + ".png"),
                                                     unittest::solidPng(40, 12, 255, 255, 255)));
    }
    ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(r.res("fonts/zi/name/autoUpdate.png"),
                                                 unittest::solidPng(20, 12, 200, 120, 30)));
    ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(r.res("ui_edit/res/big_picture/xh4.png"),
                                                 unittest::solidPng(20, 12, 150, 40, 40)));
    ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(r.res("ui_edit/res/big_picture/a53.png"),
                                                 unittest::solidPng(40, 40, 40, 50, 70)));
    quorvel::UITextLookup::set(&texts);
    // Exactly the level at which the gate opens; one lower and open() returns null.
    setLevel(kMinLevel);
    // Enough for a five-times divining at the beds' price of 20.
    quorvel::g_userData->setGold(1000);
}

// The window is closed and given two frames to go while the base's world still stands; the base is
// taken down after that. peekInstance makes no window where a test opened none.
void BloodSoulTest::TearDown() {
    if (quorvel::CDivine* w = quorvel::CDivine::peekInstance()) w->close();
    frames(2);
    soultest::SoulTest::TearDown();
}

// Returns null, and leaves window null, when the level gate refuses. The window is not built yet
// on return: that takes a state reply.
quorvel::CDivine* BloodSoulTest::open() {
    window = static_cast<quorvel::CDivine*>(quorvel::MenuOpeners::open(hudStack(), quorvel::MenuOpeners::kDivine));
    frames(1);
    return window;
}

// The state has a unit price of 20, so five cost 100, and a strength of 1234. The forget() at the
// end drops the opening's own messages, so the next sentNow() starts with what the test does.
quorvel::CDivine* BloodSoulTest::openWith(const std::vector<Card>& worn, const std::vector<Card>& pack,
                                          int16_t capacity) {
    if (open() == nullptr) return nullptr;
    receive(quorvel::msg::bloodsoul::kInfoReply, infoBody(20, worn, capacity, pack, 1234));
    frames(1);
    forget();
    return window;
}

void BloodSoulTest::press(const std::string& name) {
    ui::UESurfaceNode* s = window != nullptr ? window->getSurface() : nullptr;
    window->onComponentClicked(name, s != nullptr ? s->findComponent(name) : nullptr);
}

// Hands the pack the event a touch on the cell would raise: the pack's command with the slot as
// its value. The action and the event live on the stack and last just for this call.
void BloodSoulTest::tapPack(int slot) {
    ui::Action action(quorvel::CCardpack::kCommand);
    action.setValue(slot);
    ui::ActionEvent event(packIcon(slot), &action);
    window->getCardPack()->actionPerformed(packIcon(slot), &event);
}

void BloodSoulTest::tapWorn(int slot) {
    ui::Action action(quorvel::CLicensing::kCommand);
    action.setValue(slot);
    ui::ActionEvent event(wornIcon(slot), &action);
    window->getWornPanel()->actionPerformed(wornIcon(slot), &event);
}

// The icon is found by the slot's own tag inside the slot's cell. Null means either that there is
// no such cell or that the cell holds no icon, so tests use it to see that a card is gone.
quorvel::ItemShow* BloodSoulTest::packIcon(int slot) {
    ui::UEPCanvas* cell = window->getCardPack()->cellOf(slot);
    return cell != nullptr ? dynamic_cast<quorvel::ItemShow*>(cell->getChildByTag(slot + quorvel::CDivine::kIconTag))
                           : nullptr;
}

quorvel::ItemShow* BloodSoulTest::wornIcon(int slot) {
    ui::UEPCanvas* c = window->getWornPanel()->slotOf(slot);
    return c != nullptr ? dynamic_cast<quorvel::ItemShow*>(c->getChildByTag(slot + quorvel::CDivine::kIconTag))
                        : nullptr;
}

// Waits for 1000 frames more than have arrived, a count not expected to be reached, so a call
// normally uses up its whole 250 allowance. It does not clear the record: a second call returns
// the same messages again until forget() is called.
std::vector<std::string> BloodSoulTest::sentNow() {
    std::vector<std::string> out;
    // What the send thread still has on its way lands within a moment.
    server->waitFrames(server->frames().size() + 1000, 250);
    for (const worldtest::Sent& s : sent(0)) {
        // The blood-soul module and the teardown's message; not the heartbeat.
        if ((s.type >> 8) != 0x61 && s.type != 0x3418) continue;
        char type[8];
        std::snprintf(type, sizeof type, "%04x", unsigned(s.type));
        // The body follows after one space, as in "6100 05"; a message without a body is its four
        // digits alone, as in "6110".
        out.push_back(std::string(type) + (s.body.empty() ? "" : " " + s.body));
    }
    return out;
}

}  // namespace bloodsoultest
