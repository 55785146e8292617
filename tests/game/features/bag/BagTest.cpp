// The bag: the grid over a bag model, the panel's sort, unlock, cooldown
// and taps, and the bag screen with its equipment view, in the game scene
// with layouts written here (BagTestSupport.h).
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

// Drives the grid's controller directly on a bag of 80 cells with 45 open: first the locks, then
// an unlock, the gem filter and single cell changes, and last a smaller bag whose final page is
// not full.
TEST_F(BagTest, TheGridPagesLocksUnlocksAndRedrawsCells) {
    ASSERT_TRUE(enter());
    PacksackResponse* model = installBag(bagBody(80, 45, {{3, 1, 0}, {7, 3, 0}, {9, 1, 0}}));
    quorvel::RoleBag* screen = quorvel::RoleBag::create(hudStack(), 2);
    ASSERT_NE(screen, nullptr);
    hudStack()->addMenu(screen, 0);
    frame();
    BagController* own = screen->getPacksack()->getBagController();
    // Pages hold 20 cells: 80 cells give 4 pages, and the 50 further down give 3, with 10 cells on
    // the last.
    EXPECT_EQ(own->getPageCount(), 4);
    int icons = 0;
    for (int i = 0; i < 80; ++i) icons += own->getItemShow(i) != nullptr;
    EXPECT_EQ(icons, 80);
    EXPECT_FALSE(own->getItemShow(44)->isLocked());
    // Cell indexes start at 0, so 45 open cells are 0 to 44 and 45 is the first locked one.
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
    // The changes are reported straight to the controller, not through Pack::update, so this tests
    // the cell's reaction alone. The extra reference keeps the item alive until both calls are
    // done.
    r9->retain();
    own->onPackChanged(Pack::kOpReplace, r9, 1);
    EXPECT_NE(own->getItemShow(9)->getChildByTag(ItemShow::kLayerNewMark), nullptr);
    own->onPackChanged(Pack::kOpRemove, r9, 1);
    EXPECT_EQ(own->getItemShow(9)->getItemData(), nullptr);
    EXPECT_EQ(own->getItemShow(9)->getChildByTag(ItemShow::kLayerNewMark), nullptr);
    r9->release();

    // A bag of 50: the third page has positions 1 to 10 only.
    screen->close();
    // The old screen has to be gone first: while one exists, RoleBag::create returns it instead of
    // building one for the new bag.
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
    // The scripted server has no replies, so the answers below come only from deliver().
    connect("{\"replies\": {}}");
    forget();
    tap(screen->getPacksack(), BagController::kUnlockCommand, 52);
    // The request counts cells rather than naming an index: to open cell 52, 53 cells must be
    // open.
    EXPECT_EQ(screen->getPacksack()->getPendingUnlock(), 53);
    // The server's question is its text, never markup.
    deliver(0x250c, Body().str("Open <f color=\"ff00ff00\">8</f> cells?"));
    runSeconds(0.5);
    EXPECT_EQ(popUpText(), "Open <f color=\"ff00ff00\">8</f> cells?");
    tap(screen->getPacksack(), quorvel::Packsack::kUnlockOk, 0);
    std::vector<worldtest::Sent> s = sent(2);
    ASSERT_GE(s.size(), 2u);
    EXPECT_EQ(s[0].type, 0x250b);
    // 53 is 0x35, sent as four bytes with the lowest first. The confirmation repeats the same
    // number.
    EXPECT_EQ(s[0].body, "35000000");
    EXPECT_EQ(s[1].type, 0x250d);
    EXPECT_EQ(s[1].body, "35000000");
    // The reply gives how many cells were added, not the new total: 45 + 8 = 53, so cells 45 to 52
    // open and 53 stays locked.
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
    // Fractions of a second are dropped, 59.9 giving 00:59, and minutes run on past an hour: 6000
    // s are 100 minutes, shown as 100:00.
    for (const Case& c : cases) EXPECT_EQ(quorvel::Packsack::formatCooldown(c.seconds), c.text) << c.seconds;

    quorvel::RoleBag* screen = nullptr;
    ASSERT_TRUE(enter());
    installBag(bagBody(80, 45, {{3, 1, 0}}));
    connect("{\"replies\": {}}");
    screen = quorvel::RoleBag::create(hudStack(), 2);
    ASSERT_NE(screen, nullptr);
    hudStack()->addMenu(screen, 0);
    // The first number is the sort cooldown, the second the remote shop's.
    deliver(0x2514, Body().u32(13).u32(100));
    // 13 - 0.7 leaves 12.3, which the notice rounds up to 13; rounding down would say 12.
    screen->getPacksack()->update(0.7f);
    // Earlier messages are dropped, so that the loop at the end sees only what the two buttons
    // caused.
    forget();
    screen->onComponentClicked("zhenglianniu", nullptr);
    EXPECT_EQ(noticeText(), "Sort in 13") << "12.3 s left";
    // The remote shop while it cools: the top-up question, nothing asked.
    screen->onComponentClicked("shangdianniu", nullptr);
    runSeconds(0.5);
    // Only the start of the text is compared, as the time left goes on falling while the popup
    // comes up.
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
    // The pack holds the detail from here on, so the test gives up its own reference; the pointer
    // serves below only for comparison.
    detail->release();
    quorvel::RoleBag* screen = quorvel::RoleBag::create(hudStack(), 2);
    ASSERT_NE(screen, nullptr);
    hudStack()->addMenu(screen, 0);
    // The same template at another slot with another unit id, then a cooldown.
    Body sorted;
    // 80 cells, 45 open, one item; then the item's record, at slot 5 with template 703, and after
    // it the new cooldown of 30 seconds.
    sorted.u16(80).u16(45).u16(1);
    sorted.u16(5).u32(703).id(0x0700000000000999ull).u16(1).str("Thing").u8(1).u8(5).u8(2);
    sorted.u16(12).u16(0).u16(0).u32(0).u32(0x400).u16(0).u32(10).u16(0).u8(1);
    sorted.u32(30);
    deliver(0x2503, sorted);
    // Read again from the user data, because a sort brings a new model and the old pointer may no
    // longer be valid.
    PacksackResponse* now = quorvel::g_userData->getPack1();
    ASSERT_NE(now, nullptr);
    PropItemDisplay* moved = now->getPack()->getItem(5);
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(moved->getDetail(), detail) << "the detail went with the template";
    EXPECT_FLOAT_EQ(screen->getPacksack()->getSortCooldown(1), 30);

    // Every prefix of a sorted bag is refused and the bag stays.
    const std::vector<uint8_t>& bytes = sorted.bytes();
    // Cuts of 0, 7, 14 bytes and so on, all shorter than the message. Comparing pointers shows
    // that the same model stays installed, not merely an equal one.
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
    // The mode 9 of the second call has no effect: the screen keeps the 2 it was opened with.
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
    // The pack takes over the reference from new. The test never touches the view itself, so the
    // checks below show that it follows the pack's changes.
    worn->update(Pack::kOpAdd, weapon);
    // Cell numbers and equipment positions are different scales: cell 6 is position 1, cell 9 is
    // position 11. getEquipCell and getPlus take the position.
    EXPECT_EQ(quorvel::EquipShow::equipPositionOf(6), 1);
    EXPECT_NE(view->getEquipCell(1)->getItemData(), nullptr);
    EXPECT_FALSE(view->getPlus(1)->isVisible());
    // Removal drops the pack's reference, so the test takes its own first, which the release below
    // gives back.
    weapon->retain();
    worn->update(Pack::kOpRemove, weapon);
    EXPECT_EQ(view->getEquipCell(1)->getItemData(), nullptr);
    EXPECT_TRUE(view->getPlus(1)->isVisible());
    weapon->release();

    // Position 11, the mount's cell 9, shows the item worn there like any other.
    auto* horse = new PropItemDisplay();
    horse->slot = 11;
    horse->iconId = 14;
    horse->kind = 1;
    horse->unitId = std::make_unique<quorvel::UnitId>(unit(0x62));
    worn->update(Pack::kOpAdd, horse);
    EXPECT_EQ(quorvel::EquipShow::equipPositionOf(9), 11);
    ASSERT_NE(view->getEquipCell(11)->getItemData(), nullptr);
    EXPECT_EQ(view->getEquipCell(11)->getItemData()->iconId, 14);
    horse->retain();
    worn->update(Pack::kOpRemove, horse);
    EXPECT_EQ(view->getEquipCell(11)->getItemData(), nullptr);
    horse->release();

    // Empty 5 opens the compose target; empty 11 nothing.
    tap(view, quorvel::EquipShow::kEquipCommand, 11);
    EXPECT_EQ(dynamic_cast<quorvel::ItemDetail*>(hudStack()->getCurrentMenu()), nullptr);
    // Position 11 had to be tapped first: this tap leaves an ItemDetail as the current menu, which
    // would make the check for 11 fail.
    tap(view, quorvel::EquipShow::kEquipCommand, 5);
    EXPECT_NE(dynamic_cast<quorvel::ItemDetail*>(hudStack()->getCurrentMenu()), nullptr);
}

// Enters at level 12 instead of the default. Here the plus does not exist at all and getPlus gives
// null, whereas a worn item only hides its plus.
TEST_F(BagTest, BelowLevel18NoPlusIsShown) {
    ASSERT_TRUE(enter(12));
    quorvel::RoleBag* bag = quorvel::RoleBag::create(hudStack(), 2);
    ASSERT_NE(bag, nullptr);
    hudStack()->addMenu(bag, 0);
    for (int p = 1; p <= 12; ++p) EXPECT_EQ(bag->getEquipShow()->getPlus(p), nullptr) << p;
}

}  // namespace
