// The bag: the grid over a bag model, the panel's sort, unlock, cooldown
// and taps, the bag screen with its equipment view, and the item-obtained
// popup, in the game scene with layouts written here; the bag drawn and
// read back.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>

#include "engine/base/SGArray.h"
#include "engine/quorvelsoft/cell/ImagesSet.h"
#include "engine/quorvelsoft/cell/SpriteSet.h"
#include "support/qv/CellFixtureWriter.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/net/PropItemDetailInfoReponse.h"

#include "game/core/Pack.h"
#include "game/core/UserData.h"
#include "game/features/bag/BagController.h"
#include "game/features/bag/EquipShow.h"
#include "game/features/bag/ItemObtain.h"
#include "game/features/bag/Packsack.h"
#include "game/features/bag/RoleBag.h"
#include "game/features/items/ItemDetail.h"
#include "game/features/items/ItemShow.h"
#include "game/net/PacksackResponse.h"
#include "game/net/PropItemDisplay.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/SGNodeRGB.h"
#include "game/ui/UESurfaceNode.h"
#include "game/world/GameWorld.h"
#include "game/world/RoleShow.h"
#include "game/world/User.h"
#include "game/world/WorldNotices.h"
#include "tests/game/features/items/ItemsTestSupport.h"

namespace {

using itemstest::Body;
using itemstest::box;
using quorvel::BagController;
using quorvel::ItemShow;
using quorvel::Pack;
using quorvel::PacksackResponse;
using quorvel::PropItemDisplay;

std::string bagLayout() {
    std::string equip;
    for (int n = 1; n <= 12; ++n) {
        equip += box("UECanvas", "itemshow" + std::to_string(n),
                     4 + 54 * ((n - 1) % 2), 4 + 50 * ((n - 1) / 2), 48, 48, "ff303040");
    }
    std::string pages;
    for (int p = 0; p < 4; ++p) {
        std::string cells;
        for (int n = 1; n <= 20; ++n) {
            cells += box("UECanvas", std::to_string(n), 4 + 52 * ((n - 1) % 5), 4 + 52 * ((n - 1) / 5), 48, 48,
                         "ff202020");
        }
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
    qvtest::CellFixture f;
    f.defaultOutputFile = "png";
    f.images.push_back(qvtest::CellFixtureWriter::singleTileImages("tiles", 8, 8));
    auto gif = std::make_unique<qv::SpriteSet>(1, "gif");
    gif->imagesName = "tiles";
    gif->partX = {0};
    gif->partY = {0};
    gif->partZ = {0};
    gif->partTile = {0};
    gif->partTrans = {0};
    gif->partAlpha = {1};
    gif->partRotate = {0};
    gif->partScaleX = {1};
    gif->partScaleY = {1};
    gif->partAnchorX = {0};
    gif->partAnchorY = {0};
    gif->frames = {{0}};
    gif->animateCount = 1;
    gif->animateNames = {"gif"};
    gif->animateFrames = {{0}};
    gif->animateCdMap = {{-1}};
    gif->animateCdAtk = {{-1}};
    gif->animateCdDef = {{-1}};
    gif->animateCdExt = {{-1}};
    gif->animateAlpha = {{1}};
    gif->animateStepData = {{""}};
    f.sprites.push_back(std::move(gif));
    return f;
}

// Its root stands at the top left: the popup places itself.
std::string obtainedLayout() {
    std::string xml = widgettest::layout("ui_wupinhuode", 300, 100,
                              box("UECanvas", "totalcontainers", 0, 0, 300, 100, "",
                                  box("UECanvas", "tb", 10, 20, 60, 60) + box("UELabel", "ms1", 90, 10, 200, 30) +
                                      box("UELabel", "ms2", 90, 60, 200, 30)));
    const std::string centre = "uiAnchor=\"CENTER\"";
    xml.replace(xml.find(centre), centre.size(), "uiAnchor=\"TOP_LEFT\"");
    return xml;
}

// A bag body from the wire layout: cells, opened, then the items.
Body bagBody(uint16_t capacity, uint16_t opened, const std::vector<std::tuple<uint16_t, uint8_t, uint32_t>>& items) {
    Body b;
    b.u16(capacity).u16(opened).u16(uint32_t(items.size()));
    for (const auto& [slot, kind, flags] : items) {
        b.u16(slot).u32(700 + slot).id(0x0700000000000100ull + slot).u16(1).str("Thing").u8(kind).u8(5).u8(0);
        b.u16(12).u16(0).u16(0).u32(0).u32(flags).u16(0).u32(10).u16(0).u8(1);
    }
    return b;
}

class BagTest : public itemstest::ItemsTest, public ui::ActionListener {
protected:
    void SetUp() override {
        itemstest::ItemsTest::SetUp();
        qvtest::TestPackWriter w;
        w.add("/ui_edit/beibao/ui_beiba.gui.xml", bagLayout());
        w.add("/ui_edit/wupin/ui_wupinhuode.gui.xml", obtainedLayout());
        // The plus of an empty equipment cell: sprite "gif", one frame.
        w.add("/uieffect/chongwu/jiahao/jia.xml", qvtest::CellFixtureWriter::xml(plusProject()));
        w.add("/uieffect/chongwu/jiahao/tiles.png", itemstest::solid(8, 8, 255, 255, 255));
        const std::string pack = layouts.roots->tmp().file("bag.pak");
        ASSERT_TRUE(w.writeTo(pack) && qv::FileSystemReader::getInstance()->mount(pack.c_str()) == 1);
        qvtest::QVTestRoots& r = *layouts.roots;
        ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(r.res("ui_edit/res/big_picture/wpk.png"),
                                                      itemstest::solid(300, 100, 90, 60, 30)));
        ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(r.res("ui_edit/res/big_picture/chenghao.png"),
                                                      itemstest::solid(40, 40, 200, 100, 200)));
        ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(r.res("ui_edit/res/big_picture/icon/icon12.png"),
                                                      itemstest::solid(12, 12, 255, 0, 0)));
    }
    void TearDown() override {
        quorvel::ItemObtain::setEnabled(1);
        itemstest::ItemsTest::TearDown();
    }
    void actionPerformed(ui::UIComponent*, ui::ActionEvent* event) override {
        fired.push_back(event->getAction()->getCommand() + " " + std::to_string(event->getAction()->getValue()));
    }
    // The figure in the bag screen's "roleshow" canvas.
    static const quorvel::RoleShow* roleShowOf(quorvel::RoleBag* screen) {
        qv_uiedit::UEComponent* canvas = screen->getSurface()->findComponent("roleshow");
        return canvas != nullptr && canvas->getChildrenCount() == 1
                   ? dynamic_cast<quorvel::RoleShow*>(canvas->getChildren()->objectAtIndex(0))
                   : nullptr;
    }
    quorvel::User* worldUser() { return world() != nullptr ? world()->getUser() : nullptr; }
    // The user's bag 1 from a wire body, installed in the data store.
    PacksackResponse* installBag(const Body& body, uint8_t kind = 1) {
        nettest::PacketPtr p = nettest::reply(0x2501, body);
        auto* model = new PacksackResponse();
        EXPECT_TRUE(model->decodePack(p.get(), kind));
        if (kind == 1) quorvel::g_userData->setPack1(model);
        else quorvel::g_userData->setPack2(model);
        return model;
    }
    quorvel::RoleBag* openBag() {
        if (!enter()) return nullptr;
        if (quorvel::g_userData->getEquipItems() == nullptr) quorvel::g_userData->setEquipItems(new Pack(20, 0));
        quorvel::RoleBag* bag = quorvel::RoleBag::create(hudStack(), 2);
        if (bag != nullptr) hudStack()->addMenu(bag, 0);
        frame();
        return bag;
    }
    static void tap(ui::ActionListener* l, const std::string& command, int value) {
        ui::Action action(command);
        action.setValue(value);
        ui::ActionEvent event(nullptr, &action);
        l->actionPerformed(nullptr, &event);
    }

    std::vector<std::string> fired;
};

TEST_F(BagTest, TheGridPagesLocksUnlocksAndRedrawsCells) {
    ASSERT_TRUE(enter());
    PacksackResponse* model = installBag(bagBody(80, 45, {{3, 1, 0}, {7, 3, 0}, {9, 1, 0}}));
    quorvel::RoleBag* screen = quorvel::RoleBag::create(hudStack(), 2);
    ASSERT_NE(screen, nullptr);
    hudStack()->addMenu(screen, 0);
    frame();
    BagController* own = screen->getPacksack()->getBagController();
    EXPECT_EQ(own->getPageCount(), 4);
    int icons = 0;
    for (int i = 0; i < 80; ++i) icons += own->getItemShow(i) != nullptr;
    EXPECT_EQ(icons, 80);
    EXPECT_FALSE(own->getItemShow(44)->isLocked());
    for (int i : {45, 60, 79}) EXPECT_TRUE(own->getItemShow(i)->isLocked()) << i;
    EXPECT_EQ(own->getItemShow(45)->getIconPath(), ItemShow::kLockImage);

    // Unlocking five opens 45-49 and grows the container.
    own->unlockCells(5);
    for (int i = 45; i < 50; ++i) EXPECT_FALSE(own->getItemShow(i)->isLocked()) << i;
    EXPECT_TRUE(own->getItemShow(50)->isLocked());
    EXPECT_EQ(model->getPack()->getSize(), 50);

    // Filter 1: only gems stay bright, and the mask stays after mode 0.
    own->setFilterMode(BagController::kFilterGems);
    own->refreshCells();
    EXPECT_NE(own->getItemShow(3)->getChildByTag(ItemShow::kLayerGreyMask), nullptr);
    EXPECT_EQ(own->getItemShow(7)->getChildByTag(ItemShow::kLayerGreyMask), nullptr);
    own->setFilterMode(BagController::kFilterNone);
    own->refreshCells();
    EXPECT_NE(own->getItemShow(3)->getChildByTag(ItemShow::kLayerGreyMask), nullptr);

    // A replace keeps a shown badge; a removal clears icon and badge.
    PropItemDisplay* r9 = model->getPack()->getItem(9);
    own->getItemShow(9)->showNewMark(true);
    r9->retain();
    own->onPackChanged(Pack::kOpReplace, r9, 1);
    EXPECT_NE(own->getItemShow(9)->getChildByTag(ItemShow::kLayerNewMark), nullptr);
    own->onPackChanged(Pack::kOpRemove, r9, 1);
    EXPECT_EQ(own->getItemShow(9)->getItemData(), nullptr);
    EXPECT_EQ(own->getItemShow(9)->getChildByTag(ItemShow::kLayerNewMark), nullptr);
    r9->release();

    // A bag of 50: the third page has positions 1 to 10 only.
    screen->close();
    hudStack()->closeMenu();
    frame();
    installBag(bagBody(50, 50, {}));
    quorvel::RoleBag* small = quorvel::RoleBag::create(hudStack(), 2);
    ASSERT_NE(small, nullptr);
    hudStack()->addMenu(small, 0);
    BagController* g = small->getPacksack()->getBagController();
    EXPECT_EQ(g->getPageCount(), 3);
    EXPECT_NE(g->getItemShow(49), nullptr);
    EXPECT_EQ(g->getItemShow(50), nullptr);
}

TEST_F(BagTest, CellTapsFireTheirCommands) {
    ASSERT_TRUE(enter());
    PacksackResponse* model = installBag(bagBody(80, 45, {}));
    quorvel::RoleBag* screen = quorvel::RoleBag::create(hudStack(), 2);
    ASSERT_NE(screen, nullptr);
    hudStack()->addMenu(screen, 0);
    (void)model;
    connect("{\"replies\": {}}");
    forget();
    tap(screen->getPacksack(), BagController::kUnlockCommand, 52);
    EXPECT_EQ(screen->getPacksack()->getPendingUnlock(), 53);
    // The server's question is its text, never markup.
    deliver(0x250c, Body().str("Open <f color=\"ff00ff00\">8</f> cells?"));
    runSeconds(0.5);
    EXPECT_EQ(popUpText(), "Open <f color=\"ff00ff00\">8</f> cells?");
    tap(screen->getPacksack(), quorvel::Packsack::kUnlockOk, 0);
    std::vector<worldtest::Sent> s = sent(2);
    ASSERT_GE(s.size(), 2u);
    EXPECT_EQ(s[0].type, 0x250b);
    EXPECT_EQ(s[0].body, "35000000");
    EXPECT_EQ(s[1].type, 0x250d);
    EXPECT_EQ(s[1].body, "35000000");
    deliver(0x250e, Body().u8(8));
    BagController* own = screen->getPacksack()->getBagController();
    for (int i = 45; i < 53; ++i) EXPECT_FALSE(own->getItemShow(i)->isLocked()) << i;
    EXPECT_TRUE(own->getItemShow(53)->isLocked());
}

TEST_F(BagTest, CooldownTextAndSortingWhileCooling) {
    struct Case {
        float seconds;
        const char* text;
    } cases[] = {{0, "00:00"}, {59.9f, "00:59"}, {61, "01:01"}, {605, "10:05"}, {6000, "100:00"}};
    for (const Case& c : cases) EXPECT_EQ(quorvel::Packsack::formatCooldown(c.seconds), c.text) << c.seconds;

    quorvel::RoleBag* screen = nullptr;
    ASSERT_TRUE(enter());
    installBag(bagBody(80, 45, {{3, 1, 0}}));
    connect("{\"replies\": {}}");
    screen = quorvel::RoleBag::create(hudStack(), 2);
    ASSERT_NE(screen, nullptr);
    hudStack()->addMenu(screen, 0);
    deliver(0x2514, Body().u32(13).u32(100));
    screen->getPacksack()->update(0.7f);
    forget();
    screen->onComponentClicked("zhenglianniu", nullptr);
    EXPECT_EQ(noticeText(), "Sort in 13") << "12.3 s left";
    // The remote shop while it cools: the top-up question, nothing asked.
    screen->onComponentClicked("shangdianniu", nullptr);
    runSeconds(0.5);
    EXPECT_EQ(popUpText().rfind("Shop in ", 0), 0u) << popUpText();
    for (const worldtest::Sent& s : sent()) {
        EXPECT_NE(s.type, 0x2502) << "no sort while it cools";
        EXPECT_NE(s.type, 0x2613) << "no shop while it cools";
    }
}

TEST_F(BagTest, ASortKeepsDetailsByUnitOrTemplateAndAFailedSortKeepsTheBag) {
    ASSERT_TRUE(enter());
    PacksackResponse* old = installBag(bagBody(80, 45, {{3, 1, 0x400}}));
    auto* detail = new quorvel::PropItemDetailInfoReponse();
    detail->templateId = 703;
    detail->flags = 0x400;
    old->getPack()->setItemDetail(3, detail);
    detail->release();
    quorvel::RoleBag* screen = quorvel::RoleBag::create(hudStack(), 2);
    ASSERT_NE(screen, nullptr);
    hudStack()->addMenu(screen, 0);
    // The same template at another slot with another unit id, then a cooldown.
    Body sorted;
    sorted.u16(80).u16(45).u16(1);
    sorted.u16(5).u32(703).id(0x0700000000000999ull).u16(1).str("Thing").u8(1).u8(5).u8(2);
    sorted.u16(12).u16(0).u16(0).u32(0).u32(0x400).u16(0).u32(10).u16(0).u8(1);
    sorted.u32(30);
    deliver(0x2503, sorted);
    PacksackResponse* now = quorvel::g_userData->getPack1();
    ASSERT_NE(now, nullptr);
    PropItemDisplay* moved = now->getPack()->getItem(5);
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(moved->getDetail(), detail) << "the detail went with the template";
    EXPECT_FLOAT_EQ(screen->getPacksack()->getSortCooldown(1), 30);

    // Every prefix of a sorted bag is refused and the bag stays.
    const std::vector<uint8_t>& bytes = sorted.bytes();
    for (size_t n = 0; n + 1 < bytes.size(); n += 7) {
        Body prefix;
        for (size_t k = 0; k < n; ++k) prefix.u8(bytes[k]);
        deliver(0x2503, prefix);
        EXPECT_EQ(quorvel::g_userData->getPack1(), now) << n;
    }
}

TEST_F(BagTest, TheScreenIsOneAndItsEquipmentViewFollowsTheWornItems) {
    quorvel::RoleBag* bag = openBag();
    ASSERT_NE(bag, nullptr);
    EXPECT_EQ(quorvel::RoleBag::create(hudStack(), 9), bag) << "a second create gives the first";
    EXPECT_EQ(bag->getMode(), 2);
    quorvel::EquipShow* view = bag->getEquipShow();
    ASSERT_NE(view, nullptr);
    // Level 20: pluses everywhere but 11 and 12.
    EXPECT_NE(view->getPlus(1), nullptr);
    EXPECT_EQ(view->getPlus(11), nullptr);
    EXPECT_EQ(view->getPlus(12), nullptr);
    for (int cell : {6, 7, 8, 9}) {
        EXPECT_EQ(quorvel::EquipShow::fashionPositionOf(cell), -1) << cell;
    }
    sg2d::SGNode* fashion = bag->getSurface()->findComponent("equipshow")->getChildByTag(
        quorvel::EquipShow::kFashionNodeTag);
    ASSERT_NE(fashion, nullptr);
    int locked = 0;
    for (unsigned i = 0; i < fashion->getChildren()->count(); ++i) {
        auto* icon = dynamic_cast<ItemShow*>(fashion->getChildren()->objectAtIndex(i));
        locked += icon != nullptr && icon->isLocked();
    }
    EXPECT_EQ(locked, 4) << "fashion cells 6 to 9";

    // A weapon at position 1 lands on cell 6 and hides its plus.
    Pack* worn = quorvel::g_userData->getEquipItems();
    ASSERT_NE(worn, nullptr);
    auto* weapon = new PropItemDisplay();
    weapon->slot = 1;
    weapon->iconId = 12;
    weapon->kind = 1;
    weapon->unitId = std::make_unique<quorvel::UnitId>(unit(0x61));
    worn->update(Pack::kOpAdd, weapon);
    EXPECT_EQ(quorvel::EquipShow::equipPositionOf(6), 1);
    EXPECT_NE(view->getEquipCell(1)->getItemData(), nullptr);
    EXPECT_FALSE(view->getPlus(1)->isVisible());
    weapon->retain();
    worn->update(Pack::kOpRemove, weapon);
    EXPECT_EQ(view->getEquipCell(1)->getItemData(), nullptr);
    EXPECT_TRUE(view->getPlus(1)->isVisible());
    weapon->release();

    // Empty 5 opens the compose target; empty 11 nothing.
    tap(view, quorvel::EquipShow::kEquipCommand, 11);
    EXPECT_EQ(dynamic_cast<quorvel::ItemDetail*>(hudStack()->getCurrentMenu()), nullptr);
    tap(view, quorvel::EquipShow::kEquipCommand, 5);
    EXPECT_NE(dynamic_cast<quorvel::ItemDetail*>(hudStack()->getCurrentMenu()), nullptr);
}

TEST_F(BagTest, BelowLevel18NoPlusIsShown) {
    ASSERT_TRUE(enter(12));
    quorvel::RoleBag* bag = quorvel::RoleBag::create(hudStack(), 2);
    ASSERT_NE(bag, nullptr);
    hudStack()->addMenu(bag, 0);
    for (int p = 1; p <= 12; ++p) EXPECT_EQ(bag->getEquipShow()->getPlus(p), nullptr) << p;
}

TEST_F(BagTest, TheObtainedPopupsKindsTimingAndTap) {
    ASSERT_TRUE(enter());
    struct Case {
        int kind;
        bool known;
        int sound;
    } cases[] = {{1, true, 13}, {2, true, 14}, {3, true, 15}, {4, true, 13}, {7, true, 13}, {0, false, 0}, {8, false, 0}};
    for (const Case& c : cases) {
        int sound = 0;
        EXPECT_EQ(quorvel::ItemObtain::kindArt(c.kind, nullptr, nullptr, &sound), c.known) << c.kind;
        EXPECT_EQ(sound, c.sound) << c.kind;
    }
    // An empty or missing path shows the unknown-item picture; kind 4 the
    // title icon whatever the path.
    struct Icon {
        const char* path;
        int kind;
        const char* shown;
    } icons[] = {{"", 1, "item/un.png"}, {"item/404.png", 2, "item/un.png"}, {"item/12.png", 1, "item/12.png"},
                 {"item/12.png", 4, quorvel::ItemObtain::kTitleIcon}};
    for (const Icon& c : icons) {
        quorvel::ItemObtain* o = quorvel::ItemObtain::create(c.path, 1, c.kind, "x", 0, nullptr);
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->getIconShown(), c.shown) << c.path << " kind " << c.kind;
    }
    quorvel::ItemObtain* p = quorvel::ItemObtain::create("", 1, 1, "Ember Blade", 5, nullptr);
    ASSERT_NE(p, nullptr);
    layer->addChild(p);
    int numbers = 0;
    sg2d::SGArray* children = p->getContent()->getChildren();
    for (unsigned i = 0; children != nullptr && i < children->count(); ++i) {
        numbers += dynamic_cast<sg2d::SGNode*>(children->objectAtIndex(i))->getZOrder() == 3;
    }
    EXPECT_EQ(numbers, 0) << "a count of 1 draws no number";
    runSeconds(0.9, 0.1);
    EXPECT_LT(p->getContent()->getOpacity(), 255) << "still fading in";
    runSeconds(0.3, 0.1);
    EXPECT_EQ(p->getContent()->getOpacity(), 255);
    runSeconds(2.0, 0.1);
    EXPECT_NE(p->getParent(), nullptr) << "stays two seconds";
    p->onComponentClicked("totalcontainers", p->getSurface()->findComponent("totalcontainers"));
    EXPECT_FALSE(p->getSurface()->findComponent("totalcontainers")->isTouchEnabled()) << "a tap is taken once";
    p->retain();
    runSeconds(0.8, 0.1);
    EXPECT_EQ(p->getParent(), nullptr) << "removed after fading out";
    p->release();

    // The one-shot guide flag keeps it up and is spent.
    quorvel::g_userData->setGuideRepeatFlag(1);
    quorvel::ItemObtain* kept = quorvel::ItemObtain::create("item/12.png", 3, 4, "Hero", 9, nullptr);
    ASSERT_NE(kept, nullptr);
    EXPECT_TRUE(kept->staysUntilRemoved());
    EXPECT_EQ(quorvel::g_userData->getGuideRepeatFlag(), 0);
}

// The world's item notice becomes the popup; its tap opens the item.
TEST_F(BagTest, AnItemNoticeShowsThePopupWhoseTapOpensTheItem) {
    ASSERT_TRUE(enter());
    Body potion;
    potion.id(0x0700000000000031ull).str("Healing <b>Potion").u8(1).u16(1).u16(12).u16(10).u8(0);
    dispatch(0x250f, potion);
    frame();
    quorvel::ItemObtain* shown = nullptr;
    std::function<void(sg2d::SGNode*)> find = [&](sg2d::SGNode* n) {
        if (auto* o = dynamic_cast<quorvel::ItemObtain*>(n)) shown = o;
        sg2d::SGArray* c = n->getChildren();
        for (unsigned i = 0; c != nullptr && i < c->count() && shown == nullptr; ++i) {
            find(static_cast<sg2d::SGNode*>(c->objectAtIndex(i)));
        }
    };
    find(game);
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(shown->getItemUid(), nullptr);
    EXPECT_EQ(shown->detailSlot, 10);
    runSeconds(1.2, 0.1);
    {
        const int W = targetWidth();
        const std::vector<sg2dtest::RGBA> px = itemstest::framePixels(W, targetHeight(), "BAG_OBTAINED_PNG");
        EXPECT_GT(itemstest::countColour(px, W, 0x5A3C1E, 4), 20000) << "the item background, wpk.png";
        EXPECT_GT(itemstest::countColour(px, W, 0x1E5ADC, 8), 1000) << "the item's picture, item/12.png";
        // Centred across, its top 60 below the middle (rows bottom-up).
        const int H = targetHeight();
        EXPECT_GT(itemstest::countColour(px, W, 0x5A3C1E, 4, 330, H - 480, 630, H - 380), 25000) << "where it stands";
    }
    shown->onComponentClicked("totalcontainers", shown->getSurface()->findComponent("totalcontainers"));
    EXPECT_NE(dynamic_cast<quorvel::ItemDetail*>(hudStack()->getCurrentMenu()), nullptr);

    // Switched off: the next notice shows nothing.
    quorvel::ItemObtain::setEnabled(0);
    shown->retain();
    runSeconds(4.0, 0.25);
    shown->release();
    shown = nullptr;
    dispatch(0x250f, potion);
    frame();
    find(game);
    EXPECT_EQ(shown, nullptr);
}

// The bag drawn on its third page: the item of cell 44 in its picture,
// the locked cells 45 on with the lock picture, read back.
TEST_F(BagTest, TheBagDrawsItsLockedCellsAndItsItems) {
    ASSERT_TRUE(enter());
    installBag(bagBody(80, 45, {{44, 1, 0}}));
    quorvel::RoleBag* screen = quorvel::RoleBag::create(hudStack(), 2);
    ASSERT_NE(screen, nullptr);
    hudStack()->addMenu(screen, 0);
    frame();
    screen->getPacksack()->scrollToItem(quorvel::g_userData->getPack1()->getPack()->getItem(44));
    EXPECT_EQ(screen->getPacksack()->getCurrentPage(), 2);
    frame();
    frame();
    const int W = targetWidth();
    const std::vector<sg2dtest::RGBA> px = itemstest::framePixels(W, targetHeight(), "BAG_PNG");
    EXPECT_GT(itemstest::countColour(px, W, 0x1E5ADC, 8), 1000) << "the item of cell 44 (item/12.png)";
    EXPECT_GT(itemstest::countColour(px, W, 0x0A0A0A, 3), 10 * 1000) << "fifteen locked cells (item/lock.png)";
}

// Drops: a bag icon on the equipment goes to the panel (its popup puts
// the item on), on the bag nothing; a worn icon on the bag takes it off.
TEST_F(BagTest, DropsRouteByTheirTargetsType) {
    ASSERT_TRUE(enter());
    installBag(bagBody(80, 45, {{2, 1, 0}}));
    quorvel::RoleBag* bag = openBag();
    ASSERT_NE(bag, nullptr);
    connect("{\"replies\": {}}");
    Pack* worn = quorvel::g_userData->getEquipItems();
    auto* weapon = new PropItemDisplay();
    weapon->slot = 1;
    weapon->iconId = 12;
    weapon->kind = 1;
    weapon->kindDetail = 5;
    weapon->unitId = std::make_unique<quorvel::UnitId>(unit(0x62));
    worn->update(Pack::kOpAdd, weapon);
    qv_uiedit::UEComponent* equipCanvas = bag->getSurface()->findComponent("equipshow");
    qv_uiedit::UEComponent* bagCanvas = bag->getSurface()->findComponent("packsack");
    ItemShow* bagIcon = bag->getPacksack()->getItemShow(2);
    ItemShow* wornIcon = bag->getEquipShow()->getEquipCell(1);
    ASSERT_TRUE(equipCanvas && bagCanvas && bagIcon && wornIcon);

    bag->onDragStop(bagCanvas, bagIcon);
    EXPECT_EQ(dynamic_cast<quorvel::ItemDetail*>(hudStack()->getCurrentMenu()), nullptr) << "back on the bag: nothing";
    forget();
    bag->onDragStop(bagCanvas, wornIcon);
    bool tookOff = false;
    for (const worldtest::Sent& s : sent(1)) tookOff = tookOff || s.type == 0x2804;
    EXPECT_TRUE(tookOff) << "a worn item dropped on the bag is taken off";
}

// "new2" follows new items of the second bag and goes when the item is
// tapped; the panel's removal closes the popup of that item; the focus
// item of openRoleBag scrolls the panel to its page.
TEST_F(BagTest, BadgesPopupsAndTheFocusItem) {
    ASSERT_TRUE(enter());
    installBag(bagBody(80, 80, {{3, 1, 0}, {47, 1, 0}}));
    installBag(bagBody(40, 40, {}), 2);
    quorvel::RoleBag* bag = openBag();
    ASSERT_NE(bag, nullptr);
    qv_uiedit::UEComponent* new2 = bag->getSurface()->findComponent("new2");
    EXPECT_FALSE(new2->isVisible());
    auto* hat = new PropItemDisplay();
    hat->slot = 5;
    hat->iconId = 12;
    hat->newMark = 1;
    hat->unitId = std::make_unique<quorvel::UnitId>(unit(0x70));
    quorvel::g_userData->getPack2()->getPack()->update(Pack::kOpAdd, hat);
    EXPECT_TRUE(new2->isVisible()) << "a new item in bag 2";
    bag->onComponentClicked("uitabview1", nullptr);
    EXPECT_EQ(bag->getPacksack()->getShownBag(), 2);
    EXPECT_EQ(bag->getEquipShow()->getTab(), 2);
    tap(bag->getPacksack(), BagController::kOpenCommand, 5);
    EXPECT_FALSE(new2->isVisible()) << "tapped: no longer new";
    auto* popup = dynamic_cast<quorvel::ItemDetail*>(hudStack()->getCurrentMenu());
    ASSERT_NE(popup, nullptr);
    popup->close();
    frame();

    // Bag 1 again: the popup of slot 3 closes when the item goes.
    bag->onComponentClicked("uitabview", nullptr);
    tap(bag->getPacksack(), BagController::kOpenCommand, 3);
    auto* shown = dynamic_cast<quorvel::ItemDetail*>(hudStack()->getCurrentMenu());
    ASSERT_NE(shown, nullptr);
    shown->retain();
    PropItemDisplay* r3 = quorvel::g_userData->getPack1()->getPack()->getItem(3);
    r3->retain();
    quorvel::g_userData->getPack1()->getPack()->update(Pack::kOpRemove, r3);
    EXPECT_TRUE(shown->isClosing()) << "the removed item's popup closes";
    shown->release();
    r3->release();
    frame();

    // The focus item: its page is shown.
    game->getGameMenu()->openRoleBag(quorvel::g_userData->getPack1()->getPack()->getItem(47)->unitId.get());
    ASSERT_NE(quorvel::RoleBag::getInstance(), nullptr);
    EXPECT_EQ(quorvel::RoleBag::getInstance()->getPacksack()->getCurrentPage(), 2);
}

// In the market mode only tradable items open; a gem dropped on the inlay
// page asks for the inlay, then for the materials.
TEST_F(BagTest, MarketAndGemInlayModes) {
    ASSERT_TRUE(enter());
    installBag(bagBody(80, 45, {{1, 1, 0}, {2, 3, 0x400}}));
    quorvel::RoleBag* bag = openBag();
    ASSERT_NE(bag, nullptr);
    connect("{\"replies\": {}}");
    quorvel::Packsack* panel = bag->getPacksack();
    panel->setMode(quorvel::Packsack::kModeMarket);
    tap(panel, BagController::kOpenCommand, 1);
    EXPECT_EQ(noticeText(), "t6/179");
    EXPECT_EQ(dynamic_cast<quorvel::ItemDetail*>(hudStack()->getCurrentMenu()), nullptr);
    tap(panel, BagController::kOpenCommand, 2);
    ASSERT_NE(dynamic_cast<quorvel::ItemDetail*>(hudStack()->getCurrentMenu()), nullptr);
    hudStack()->getCurrentMenu()->close();
    frame();

    panel->setMode(quorvel::Packsack::kModeGemInlay);
    const quorvel::UnitId target = unit(0x33);
    panel->setTargetUnitId(&target);
    panel->setLocation(2);
    forget();
    panel->onDragStop(nullptr, panel->getItemShow(2));
    std::vector<worldtest::Sent> s = sent(1);
    ASSERT_FALSE(s.empty());
    EXPECT_EQ(s.back().type, 0x5804);
    EXPECT_EQ(s.back().body.substr(0, 18), "02" + idHex(target));
    forget();
    deliver(0x5805, Body());
    s = sent(1);
    ASSERT_FALSE(s.empty());
    EXPECT_EQ(s.back().type, 0x580a);
}

// The sample world answers the bag screen: the cooldowns, a sort (its bag
// of 80 with 45 open), the unlock question and the cells it opens.
TEST_F(BagTest, TheSampleWorldAnswersTheBagScreen) {
    const std::string script = itemstest::sampleWorldScript();
    ASSERT_FALSE(script.empty());
    ASSERT_TRUE(enter());
    installBag(bagBody(80, 40, {}));
    connect(script);
    quorvel::RoleBag* bag = openBag();
    ASSERT_NE(bag, nullptr);
    bag->onComponentClicked("zhenglianniu", nullptr);
    for (int i = 0; i < 100 && quorvel::g_userData->getPack1()->opened != 45; ++i) runSeconds(0.05, 0.05);
    PacksackResponse* sorted = quorvel::g_userData->getPack1();
    EXPECT_EQ(sorted->capacity, 80);
    EXPECT_EQ(sorted->opened, 45);
    EXPECT_GE(sorted->getPack()->getItemCount(), 5u);
    EXPECT_FLOAT_EQ(std::ceil(bag->getPacksack()->getSortCooldown(1)), 30);

    tap(bag->getPacksack(), BagController::kUnlockCommand, 49);
    for (int i = 0; i < 100 && shownPopUp() == nullptr; ++i) runSeconds(0.05, 0.05);
    EXPECT_EQ(popUpText(), "Open more cells for 10 diamonds?");
    tap(bag->getPacksack(), quorvel::Packsack::kUnlockOk, 0);
    for (int i = 0; i < 100 && sorted->opened != 50; ++i) runSeconds(0.05, 0.05);
    EXPECT_EQ(sorted->opened, 50);
    EXPECT_FALSE(bag->getPacksack()->getItemShow(49)->isLocked());
}

// With look state 2 the screen asks for the look and shows no equipment
// view until it comes; in the chat's picking mode a worn item opens with
// source 9; a bag item dropped on the equipment is put on through its popup.
TEST_F(BagTest, LookStatePickingModeAndPuttingOn) {
    ASSERT_TRUE(enter());
    installBag(bagBody(80, 45, {{2, 1, 0}}));
    quorvel::g_userData->setEquipItems(new Pack(20, 0));
    auto* weapon = new PropItemDisplay();
    weapon->slot = 1;
    weapon->iconId = 12;
    weapon->kind = 1;
    weapon->unitId = std::make_unique<quorvel::UnitId>(unit(0x63));
    quorvel::g_userData->getEquipItems()->update(Pack::kOpAdd, weapon);
    connect("{\"replies\": {}}");
    quorvel::g_userData->setAvatarState(2);
    forget();
    quorvel::RoleBag* bag = quorvel::RoleBag::create(hudStack(), 9);
    ASSERT_NE(bag, nullptr);
    hudStack()->addMenu(bag, 0);
    EXPECT_EQ(bag->getEquipShow(), nullptr);
    bool asked = false;
    for (const worldtest::Sent& s : sent(1)) asked = asked || s.type == 0x7320;
    EXPECT_TRUE(asked);
    deliver(0x7321, Body().u8(1).u8(0).u8(1).u8(40).u16(3).u16(0).u16(7).u16(0).u16(0).u32(0).u32(0));
    ASSERT_NE(bag->getEquipShow(), nullptr) << "a look part outside the 18 is skipped, the view comes";
    // The preview dresses a copy of the hidden model the reply describes.
    const quorvel::RoleShow* looked = roleShowOf(bag);
    ASSERT_NE(looked, nullptr);
    ASSERT_NE(looked->getPreviewPlayer(), nullptr);
    EXPECT_EQ(looked->getPreviewPlayer()->getProfession(), 1);
    EXPECT_NE(looked->getSourcePlayer(), static_cast<quorvel::Player*>(worldUser()));
    tap(bag->getEquipShow(), quorvel::EquipShow::kEquipCommand, 1);
    auto* popup = dynamic_cast<quorvel::ItemDetail*>(hudStack()->getCurrentMenu());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getSource(), 9);
    popup->close();
    frame();
    bag->close();
    hudStack()->closeMenu();
    frame();
    quorvel::g_userData->setAvatarState(0);

    // The bag screen: a bag icon dropped on the equipment opens its popup.
    quorvel::RoleBag* screen = quorvel::RoleBag::create(hudStack(), 2);
    ASSERT_NE(screen, nullptr);
    hudStack()->addMenu(screen, 0);
    const quorvel::RoleShow* preview = roleShowOf(screen);
    ASSERT_NE(preview, nullptr) << "without a look to ask for, the preview is the own player's";
    EXPECT_EQ(preview->getSourcePlayer(), static_cast<quorvel::Player*>(worldUser()));
    EXPECT_NE(preview->getPreviewPlayer(), nullptr);
    screen->onDragStop(screen->getSurface()->findComponent("equipshow"), screen->getPacksack()->getItemShow(2));
    auto* putOn = dynamic_cast<quorvel::ItemDetail*>(hudStack()->getCurrentMenu());
    ASSERT_NE(putOn, nullptr) << "the panel's popup for the dropped item";
    EXPECT_EQ(putOn->getSource(), 2);
}

}  // namespace
