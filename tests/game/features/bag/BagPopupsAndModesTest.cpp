// The bag's popups and modes: the item-obtained popup and the item notice,
// the drawn bag, drops by their target's type, badges and the focus item,
// the market and gem-inlay modes, the sample world's answers and the look
// state; the bag drawn and read back.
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

#include "game/core/UserData.h"
#include "game/features/bag/BagController.h"
#include "game/features/bag/EquipShow.h"
#include "game/features/bag/ItemObtain.h"
#include "game/features/bag/Packsack.h"
#include "game/features/bag/RoleBag.h"
#include "game/features/items/ItemDetail.h"
#include "game/features/items/ItemShow.h"
#include "game/net/Pack.h"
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
#include "tests/game/features/bag/BagTestSupport.h"


namespace {

using namespace bagtest;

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
        // Placed, so that it goes with the layer: its fade holds it alive
        // until its node is cleaned up.
        layer->addChild(o);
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
