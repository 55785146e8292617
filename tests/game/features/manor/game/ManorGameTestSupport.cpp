/*
 * Builds the setting in which the manor's tests run: wire bodies for fields, games and seeds,
 * generated layouts, plain coloured effects and a host window. SetUp packs and mounts the
 * resources, puts fixed texts in place and only then enters the scene. A test next calls openHost,
 * which sets the surface that the field and lookup helpers share. Fields go from a body through
 * their own record reader into the fields' canvas, tagged 1000 + position. Time moves only when a
 * test asks for frames.
 */
#include "tests/game/features/manor/game/ManorGameTestSupport.h"

#include "engine/base/SGDirector.h"
#include "engine/quorvelsoft/io/FileSystemReader.h"
#include "game/core/MyResourceManager.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UESurfaceNode.h"
#include "game/world/GameScene.h"
#include "tests/game/ui/GameLayoutsSupport.h"
#include "tests/support/qv/CellFixtureWriter.h"
#include "tests/support/qv/QVTestTempDir.h"
#include "tests/support/qv/TestPackWriter.h"

namespace manorgametest {

namespace {

using itemstest::box;

// Used both to pack the layout and to load it, so the two paths cannot drift apart.
constexpr const char* kLayout = "zhuanyuan/ui_zhuangyuan1.gui.xml";

// Labels start with empty text, so whatever a test reads from one was put there by the code under
// test.
std::string lbl(const std::string& name, int x, int y, int w, int h) {
    return box("UELabel", name, x, y, w, h, "", "", "text=\"\" textColor=\"ffffffff\" textFontSize=\"14\"");
}

// Field n's area with every widget the fields draw on.
std::string fieldArea(int n) {
    // Widget names repeat the field number: field 3 has area 3, inner canvas 33, lock 333, labels
    // w33 and w333, and picture cz3. For field 10 the whole number repeats, as in 1010.
    const std::string s = std::to_string(n);
    // The lock widget is a label for fields 1 to 7 and a picture for 8 to 10, under the same
    // naming pattern.
    const std::string lock = n <= 7 ? lbl(s + s + s, 10, 60, 100, 20)
                                    : box("UEImageBox", s + s + s, 40, 55, 40, 40, "ff505050");
    const std::string inner = box("UECanvas", s + s, 0, 0, kAreaW, kAreaH, "ff303030", lock) +
                              lbl("w" + s + s + s, 0, 112, kAreaW, 18) + lbl("w" + s + s, 0, 130, kAreaW, 18) +
                              box("UEImageBox", "cz" + s, 40, 20, 40, 40);
    // The area has no fill: the plant stands behind its children, above the art.
    return box("UECanvas", s, areaX(n) - kFieldsX, areaY(n) - kFieldsY, kAreaW, kAreaH, "", inner);
}

std::string manorLayout() {
    std::string fields;
    for (int n = 1; n <= 10; ++n) fields += fieldArea(n);
    std::string childs = box("UECanvas", "zhuangyuan ", kFieldsX, kFieldsY, 5 * (kAreaW + 10), 2 * (kAreaH + 10), "ff6b4a2b",
                             fields);
    // Buttons are 36 high and stand 44 apart, so they never overlap and a touch can hit only one.
    const char* buttons[] = {"button1", "button2", "button3", "back", "zcz", "close"};
    for (int i = 0; i < 6; ++i) childs += box("UEButton", buttons[i], 680, 40 + 44 * i, 100, 36, "ff405070");
    childs += lbl("hyname", 660, 320, 120, 18) + lbl("hylevel", 660, 340, 120, 18) + lbl("jtsj", 660, 360, 120, 18) +
              lbl("csxs1", 660, 380, 120, 18) + box("UEImageBox", "hfsj1", 640, 360, 16, 16, "ff808080") +
              box("UEImageBox", "yj1", 640, 380, 16, 16, "ff808080") + box("UECanvas", "hykb", 660, 400, 120, 30) +
              box("UECanvas", "zck", 20, 380, 300, 40) + box("UECanvas", "zckb", 340, 380, 300, 40) +
              lbl("xxxs", 400, 8, 80, 24) + lbl("xxxsts", 320, 8, 80, 24) +
              box("UECanvas", "gzztsk", 20, 420, 600, 50) + box("UECanvas", "dh11", 250, 140, 200, 200);
    return widgettest::layout("ui_zhuangyuan1", 800, 480, childs);
}

std::string chooserLayout() {
    return widgettest::layout("ui_zhuangyuan2", 800, 480,
                              box("UEScrollPan", "zz", 100, 200, 600, 70, "ff101010", "", "EnableScrollH=\"true\"") +
                                  box("UEButton", "total", 700, 150, 60, 40, "ff405070"));
}

// A cell resource of one w x h tile of that colour with the named sprites,
// each with `animations` animations of two steps.
void addEffect(qvtest::TestPackWriter& w, int64_t version, const std::string& path,
               const std::vector<std::string>& sprites, int animations, int tile, uint8_t r, uint8_t g, uint8_t b) {
    qvtest::CellFixture f;
    f.defaultOutputFile = "png";
    f.images.push_back(qvtest::CellFixtureWriter::singleTileImages("tiles", tile, tile));
    // Sprite ids count from 1 in the order of the list.
    int id = 1;
    for (const std::string& name : sprites) {
        std::vector<std::pair<std::string, int>> list;
        // The animations are named play0, play1 and so on, each with two steps.
        for (int i = 0; i < animations; ++i) list.emplace_back("play" + std::to_string(i), 2);
        f.sprites.push_back(qvtest::CellFixtureWriter::oneTileSprite(id++, name, list));
    }
    // Keeps the closing slash: uieffect/manor/yan.xml gives uieffect/manor/. The picture is always
    // tiles.png, so effects in one directory must agree on tile size and colour.
    const std::string dir = path.substr(0, path.rfind('/') + 1);
    w.add("/" + path, qvtest::CellFixtureWriter::xml(f), version);
    w.add("/" + dir + "tiles.png", itemstest::solid(tile, tile, r, g, b), version);
}

// Layout host: holds the manor layout on the HUD's stack.
class Host : public quorvel::MenuController, public ui::UECompTouchListener {
public:
    static Host* create() {
        auto* h = new Host();
        // The window gets its size before the layout is loaded into it.
        h->setupWindow(true, sg2d::SGDirector::sharedDirector()->getWinSize());
        h->surface = ui::UEEditDecode::loadBoundSurface(h, h, kLayout, "ManorGameTest");
        // No reference is kept here, so the caller must hand the host to the menu stack at once,
        // as openHost does.
        h->autorelease();
        return h;
    }
    void close() override { requestClose(); }
    ui::UESurfaceNode* surface = nullptr;
};

}  // namespace

// Screen position of field n, five to a row. Field 7 has column 6 % 5 = 1 and, in areaY, row 6 / 5
// = 1. fieldArea subtracts the canvas origin again, because its boxes are placed relative to their
// parent.
int areaX(int n) { return kFieldsX + 5 + (kAreaW + 10) * ((n - 1) % 5); }
int areaY(int n) { return kFieldsY + 5 + (kAreaH + 10) * ((n - 1) / 5); }

// Writes the values in the order the seed reader takes them, beginning with the field number.
Body seedBody(const Seed& s) {
    return Body().u8(s.field).u32(s.seedId).str(s.name).u32(s.remaining).u32(s.look).u32(s.aux).u8(s.quality).u32(s.total);
}

Body ownFieldBody(uint8_t index, const Seed* seed, const std::string& lockText) {
    Body b;
    b.u8(index);
    if (seed != nullptr) {
        // Works on a copy, so the caller's seed keeps its own field number while the body repeats
        // the record's index.
        Seed on = *seed;
        on.field = index;
        b.u8(1).append(seedBody(on));
    } else {
        // Without a seed the variant byte is 0 and the lock text takes the place of the whole seed
        // part.
        b.u8(0).str(lockText);
    }
    return b;
}

Body friendFieldBody(uint8_t index, uint8_t state, uint32_t look, uint8_t canWater) {
    return Body().u8(index).u8(state).u32(look).u8(canWater);
}

// Reverses the decoder's scaling, so tests can state seconds and chances as they are used. The
// list counts are single bytes, which limits each list to 255 entries.
Body gameBody(const Game& g) {
    Body b;
    b.u8(g.playsLeft).u32(g.restore).u32(g.look).u8(g.showRules).str(g.ruleText);
    b.u8(uint32_t(g.rules.size()));
    // Adding 0.5 before the cast rounds to the nearest tenth, so a product a hair under 15 still
    // writes 15. The u16 holds at most 6553.5 s.
    for (const auto& r : g.rules) b.u16(uint32_t(r.interval * 10 + 0.5f)).u32(r.count).u16(uint32_t(r.lifetime * 10 + 0.5f));
    b.u8(uint32_t(g.insects.size()));
    for (const auto& s : g.insects) b.u8(s.kind).u32(s.imageId).u8(uint32_t(s.chance * 100 + 0.5f)).u16(s.score);
    b.u8(g.forced);
    b.u8(uint32_t(g.formations.size()));
    for (const auto& f : g.formations) b.u16(f.threshold).u16(f.fieldMask).u16(uint32_t(f.lifetime * 10 + 0.5f));
    b.u16(g.exponent).u16(g.cap);
    return b;
}

Body seedItem(uint32_t templateId, uint16_t count, const std::string& name) {
    nettest::ItemFields f;
    f.templateId = templateId;
    f.count = count;
    f.name = name;
    f.iconId = 12;
    Body b;
    return nettest::itemRecord(b, f, true);
}

// Fixed answers for the texts these tests check; other tables go to the shared item texts.
std::string texts(int table, int id) {
    if (table == 12) {
        switch (id) {
            case 2: return "Ripe";
            case 4: return "No seeds";
            case 14: return "Exp ";
            case 15: return "Faster ";
            case 20: return "h";
            case 21: return "m";
            case 22: return "s";
            // The first slot takes the score as a whole number and the second the reward without
            // decimals, so 16 and 64 read "Score 16, reward 64".
            case 23: return "Score {0%d}, reward {1%.0f}";
            case 24: return "No score";
            // An id without a text shows itself, such as t12/7, so an unexpected lookup is easy to
            // spot in a failure.
            default: return "t12/" + std::to_string(id);
        }
    }
    return itemstest::texts(table, id);
}

void ManorGameTest::SetUp() {
    // Effects an earlier test loaded stay cached in the manager.
    delete MyResourceManager::getInstance(0);
    itemstest::ItemsTest::SetUp();
    qvtest::TestPackWriter w;
    w.add("/ui_edit/" + std::string(kLayout), manorLayout());
    w.add("/ui_edit/zhuanyuan/ui_zhuangyuan2.gui.xml", chooserLayout());
    // Static, so it grows over the whole run: each test's effects carry a higher version than
    // those of the test before.
    static int64_t version = 1;
    ++version;
    std::vector<std::string> plants;
    for (int k = 0; k <= 9; ++k) plants.push_back("zhiwu" + std::to_string(k));
    // Everything under uieffect/manor/ shares its tile: green.
    addEffect(w, version, "uieffect/manor/zhiwu.xml", plants, 3, 40, 0, 255, 0);
    addEffect(w, version, "uieffect/manor/zhuangyuan.xml", {"gengtian", "jiaoshui"}, 1, 40, 0, 255, 0);
    addEffect(w, version, "uieffect/manor/yan.xml", {"yan"}, 2, 40, 0, 255, 0);
    addEffect(w, version, "txtimg/light/output/effect.xml", {"light"}, 1, 20, 255, 255, 0);
    // These three share one directory and so one tiles.png, which is why size and colour are the
    // same in each call.
    addEffect(w, version, "uieffect/manor/game/kaishi.xml", {"gif"}, 1, 30, 255, 0, 255);
    addEffect(w, version, "uieffect/manor/game/effect.xml", {"000257"}, 1, 30, 255, 0, 255);
    addEffect(w, version, "uieffect/manor/game/youxijieshu.xml", {"gif"}, 1, 30, 255, 0, 255);
    const std::string pack = layouts.roots->tmp().file("manorgame.pak");
    // The pack is mounted only if it was written, and a mount result of 1 is what counts as
    // success.
    ASSERT_TRUE(w.writeTo(pack) && qv::FileSystemReader::getInstance()->mount(pack.c_str()) == 1);
    qvtest::QVTestRoots& r = *layouts.roots;
    // Only pictures 1 and 2 are written. The test of missing pictures depends on there being no
    // number 3.
    ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(r.res("ui_edit/res/big_picture/chongzi_1.png"),
                                                 itemstest::solid(36, 36, 255, 0, 0)));
    ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(r.res("ui_edit/res/big_picture/chongzi_2.png"),
                                                 itemstest::solid(36, 36, 0, 0, 255)));
    quorvel::UITextLookup::set(&texts);
    // The picture cache is static and also remembers pictures that were not found, so one test's
    // lookups would otherwise change the load count of the next.
    quorvel::ManorFieldGame::clearInsectImages();
    // Entered only now, with the pack mounted and the texts set, so the scene finds both from its
    // first frame.
    ASSERT_TRUE(enter(30));
    connect("{\"replies\": {}}");
}

void ManorGameTest::TearDown() {
    // Dropped while the base fixture is still up.
    quorvel::ManorFieldGame::clearInsectImages();
    itemstest::ItemsTest::TearDown();
}

ui::UESurfaceNode* ManorGameTest::openHost() {
    Host* h = Host::create();
    hudStack()->addMenu(h, 0);
    // Runs one frame so that the menu stack can take the host in before the test uses it.
    frame();
    surface = h->surface;
    return surface;
}

// The name ends in a space, here as in the layout, and the two must match.
ui::UEPCanvas* ManorGameTest::fieldsCanvas() { return surface != nullptr ? surface->findCanvas("zhuangyuan ") : nullptr; }

quorvel::ManorFieldSelf* ManorGameTest::addOwn(const Body& record, int position) {
    quorvel::ManorFieldSelf* f = quorvel::ManorFieldSelf::create();
    nettest::PacketPtr p = nettest::reply(0xd046, record);
    // A refused record gives null and leaves the canvas as it was, because the old field is
    // removed only further down.
    if (!f->readFromPackage(surface, p.get())) return nullptr;
    f->setTag(1000 + position);
    f->refreshView();
    // Takes away a field already at this position, so a second call replaces it and the tag stays
    // unique.
    fieldsCanvas()->removeChildByTag(1000 + position, true);
    fieldsCanvas()->addChild(f);
    return f;
}

// Works like addOwn, but the field is created for a friend's id and reads the friend's shorter
// record from its own packet type.
quorvel::ManorFieldFriend* ManorGameTest::addFriend(uint32_t friendId, const Body& record, int position) {
    quorvel::ManorFieldFriend* f = quorvel::ManorFieldFriend::create(friendId);
    nettest::PacketPtr p = nettest::reply(0xd048, record);
    if (!f->readFromPackage(surface, p.get())) return nullptr;
    f->setTag(1000 + position);
    f->refreshView();
    fieldsCanvas()->removeChildByTag(1000 + position, true);
    fieldsCanvas()->addChild(f);
    return f;
}

bool ManorGameTest::shown(const std::string& name) {
    qv_uiedit::UEComponent* c = surface != nullptr ? surface->findComponent(name) : nullptr;
    // A name that does not exist also counts as not shown, so a false result alone does not prove
    // that the widget is there.
    return c != nullptr && c->isVisible();
}

std::string ManorGameTest::textOf(const std::string& name) {
    ui::UEPLabel* l = surface != nullptr ? surface->findLabel(name) : nullptr;
    // The marker keeps a missing label apart from one whose text is empty.
    return l != nullptr ? l->getText() : "<none>";
}

// Steps the scene n times by dt seconds each; effects and timers advance only through such calls.
void ManorGameTest::frames(int n, double dt) {
    for (int i = 0; i < n; ++i) frame(dt);
}

}  // namespace manorgametest
