/*
 * Builds everything a bag test needs before its first step, then gives it ways to fill, open and
 * drive the bag. SetUp writes the layouts made here as XML text into a pack, mounts it and puts
 * the pictures beside it as loose files. After that a test usually makes a body with bagBody,
 * hands it to installBag, which decodes it into g_userData, and calls openBag, which creates the
 * screen over that data. Actions the screen fires come back through actionPerformed and collect in
 * fired, while tap sends an action the other way, straight to a listener.
 */
#include "tests/game/features/bag/BagTestSupport.h"

#include "engine/base/SGArray.h"
#include "engine/quorvelsoft/cell/ImagesSet.h"
#include "engine/quorvelsoft/cell/SpriteSet.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/features/bag/ItemObtain.h"
#include "game/ui/UESurfaceNode.h"
#include "support/qv/CellFixtureWriter.h"

namespace bagtest {

namespace {

// Equipment cells and grid cells are placed by arithmetic, so tests can compute where a cell lies.
std::string bagLayout() {
    std::string equip;
    for (int n = 1; n <= 12; ++n) {
        // Two columns, 54 apart, with rows 50 apart: cell 1 is at (4, 4), cell 2 at (58, 4) and
        // cell 12 at (58, 254).
        equip += box("UECanvas", "itemshow" + std::to_string(n),
                     4 + 54 * ((n - 1) % 2), 4 + 50 * ((n - 1) / 2), 48, 48, "ff303040");
    }
    std::string pages;
    for (int p = 0; p < 4; ++p) {
        std::string cells;
        for (int n = 1; n <= 20; ++n) {
            // The names 1 to 20 repeat on each page, so a cell is identified by its page and
            // number together. Five columns and four rows at a step of 52 put cell 20 at (212,
            // 160), and its far corner (260, 208) still fits the 264 x 212 page.
            cells += box("UECanvas", std::to_string(n), 4 + 52 * ((n - 1) % 5), 4 + 52 * ((n - 1) / 5), 48, 48,
                         "ff202020");
        }
        // Pages stand side by side, each as wide as the scroll pane, so page 0 fills the view and
        // page 3 starts at 792.
        pages += box("UECanvas", "uilistbaseitem" + std::to_string(p), 264 * p, 0, 264, 212, "", cells);
    }
    const std::string grid = box("UECanvas", "packsack", 150, 10, 264, 212, "ff101010",
                                 box("UEScrollPan", "wk", 0, 0, 264, 212, "", pages, "EnableScrollH=\"true\""));
    // The icons go into "equipshow" at their cells' places: it lies at the
    // cells' origin.
    std::string body = box("UECanvas", "roleshow", 30, 10, 60, 200) + equip +
                       box("UECanvas", "equipshow", 0, 0, 140, 320) + grid +
                       box("UEToggleButton", "uitabview", 10, 330, 60, 24) +
                       box("UEToggleButton", "uitabview1", 80, 330, 60, 24) +
                       box("UECanvas", "new1", 60, 326, 8, 8, "ffff0000") +
                       box("UECanvas", "new2", 130, 326, 8, 8, "ffff0000") +
                       box("UEButton", "zhenglianniu", 150, 240, 60, 24, "ff404080") +
                       box("UELabel", "djs1", 150, 270, 60, 20) +
                       box("UEButton", "shangdianniu", 220, 240, 60, 24, "ff804040") +
                       box("UELabel", "djs2", 220, 270, 60, 20) + box("UELabel", "shili", 10, 360, 60, 20);
    return widgettest::layout("ui_beiba", 960, 640, box("UECanvas", "totalcontainers", 0, 0, 600, 400, "", body));
}

qvtest::CellFixture plusProject() {
    qvtest::CellFixture f = qvtest::CellFixtureWriter::oneTileProject();
    f.sprites.push_back(qvtest::CellFixtureWriter::oneTileSprite(1, "gif", {{"gif", 1}}));
    return f;
}

// Its root stands at the top left: the popup places itself.
std::string obtainedLayout() {
    std::string xml = widgettest::layout("ui_wupinhuode", 300, 100,
                              box("UECanvas", "totalcontainers", 0, 0, 300, 100, "",
                                  box("UECanvas", "tb", 10, 20, 60, 60) + box("UELabel", "ms1", 90, 10, 200, 30) +
                                      box("UELabel", "ms2", 90, 60, 200, 30)));
    // The generated layout must contain exactly this text: if find returned npos, replace would
    // throw std::out_of_range. Only the first occurrence is changed.
    const std::string centre = "uiAnchor=\"CENTER\"";
    xml.replace(xml.find(centre), centre.size(), "uiAnchor=\"TOP_LEFT\"");
    return xml;
}

}  // namespace

// A bag body from the wire layout: cells, opened, then the items.
Body bagBody(uint16_t capacity, uint16_t opened, const std::vector<std::tuple<uint16_t, uint8_t, uint32_t>>& items) {
    Body b;
    b.u16(capacity).u16(opened).u16(uint32_t(items.size()));
    for (const auto& [slot, kind, flags] : items) {
        // Both ids derive from the slot, so slot 3 gives 703 and 0x0700000000000103; two entries
        // with one slot would share them. The order of these calls is the wire order and must not
        // change.
        b.u16(slot).u32(700 + slot).id(0x0700000000000100ull + slot).u16(1).str("Thing").u8(kind).u8(5).u8(0);
        b.u16(12).u16(0).u16(0).u32(0).u32(flags).u16(0).u32(10).u16(0).u8(1);
    }
    return b;
}


// --- BagTest ---

void BagTest::SetUp() {
    itemstest::ItemsTest::SetUp();
    qvtest::TestPackWriter w;
    w.add("/ui_edit/beibao/ui_beiba.gui.xml", bagLayout());
    w.add("/ui_edit/wupin/ui_wupinhuode.gui.xml", obtainedLayout());
    // The plus of an empty equipment cell: sprite "gif", one frame.
    w.add("/uieffect/chongwu/jiahao/jia.xml", qvtest::CellFixtureWriter::xml(plusProject()));
    w.add("/uieffect/chongwu/jiahao/tiles.png", itemstest::solid(8, 8, 255, 255, 255));
    const std::string pack = layouts.roots->tmp().file("bag.pak");
    // The write comes first because mount opens the finished file, and && skips the mount when the
    // write fails.
    ASSERT_TRUE(w.writeTo(pack) && qv::FileSystemReader::getInstance()->mount(pack.c_str()) == 1);
    qvtest::QVTestRoots& r = *layouts.roots;
    ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(r.res("ui_edit/res/big_picture/wpk.png"),
                                                  itemstest::solid(300, 100, 90, 60, 30)));
    ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(r.res("ui_edit/res/big_picture/chenghao.png"),
                                                  itemstest::solid(40, 40, 200, 100, 200)));
    ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(r.res("ui_edit/res/big_picture/icon/icon12.png"),
                                                  itemstest::solid(12, 12, 255, 0, 0)));
}

void BagTest::TearDown() {
    // The switch is static and outlives the fixture, so a test that turned it off must not pass
    // that on to the next.
    quorvel::ItemObtain::setEnabled(1);
    itemstest::ItemsTest::TearDown();
}

void BagTest::actionPerformed(ui::UIComponent*, ui::ActionEvent* event) {
    // Command and value are joined by a space, so "use" with value 3 is recorded as "use 3".
    fired.push_back(event->getAction()->getCommand() + " " + std::to_string(event->getAction()->getValue()));
}

const quorvel::RoleShow* BagTest::roleShowOf(quorvel::RoleBag* screen) {
    qv_uiedit::UEComponent* canvas = screen->getSurface()->findComponent("roleshow");
    // Exactly one child is required: an empty canvas, a second figure left behind or a child of
    // another type all give null.
    return canvas != nullptr && canvas->getChildrenCount() == 1
               ? dynamic_cast<quorvel::RoleShow*>(canvas->getChildren()->objectAtIndex(0))
               : nullptr;
}

quorvel::User* BagTest::worldUser() { return world() != nullptr ? world()->getUser() : nullptr; }

PacksackResponse* BagTest::installBag(const Body& body, uint8_t kind) {
    nettest::PacketPtr p = nettest::reply(0x2501, body);
    auto* model = new PacksackResponse();
    // A failed decode marks the test failed but does not stop it, and the model is installed all
    // the same.
    EXPECT_TRUE(model->decodePack(p.get(), kind));
    if (kind == 1) quorvel::g_userData->setPack1(model);
    else quorvel::g_userData->setPack2(model);
    return model;
}

quorvel::RoleBag* BagTest::openBag() {
    if (!enter()) return nullptr;
    // Equipment a test has already installed is kept; otherwise an empty pack stands in, before
    // the screen is created.
    if (quorvel::g_userData->getEquipItems() == nullptr) quorvel::g_userData->setEquipItems(new Pack(20, 0));
    quorvel::RoleBag* bag = quorvel::RoleBag::create(hudStack(), 2);
    if (bag != nullptr) hudStack()->addMenu(bag, 0);
    frame();
    return bag;
}

void BagTest::tap(ui::ActionListener* l, const std::string& command, int value) {
    // Action and event live on the stack for this one call, so a listener must not keep either
    // pointer.
    ui::Action action(command);
    action.setValue(value);
    ui::ActionEvent event(nullptr, &action);
    l->actionPerformed(nullptr, &event);
}

}  // namespace bagtest
