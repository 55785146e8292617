// The NPC shop and the warehouse on the sample tree against the stand-in
// world started with --npc-shop, as `make run` plays them: Trader Brisk's
// shop with its goods, a quick sale of the grey Wolf Pelt (out of the bag,
// its price in the gold) after which the shop takes coupons and
// shows its badges, and Keeper Moss's store beside the bag. Drawn headless
// and read back (build/tests/run-screens/npc-shop-*.png).
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "game/core/UserData.h"
#include "game/features/bag/BagController.h"
#include "game/features/items/ItemShow.h"
#include "game/features/npc_services/NpcDepot.h"
#include "game/features/npc_services/NpcMenu.h"
#include "game/features/npc_services/NpcTradeUI.h"
#include "game/net/Pack.h"
#include "game/ui/MenuManage.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UESurfaceNode.h"
#include "game/world/GameScene.h"
#include "game/world/GameWorld.h"
#include "game/world/Npc.h"
#include "game/world/User.h"
#include "tests/run/EnterSampleWorld.h"
#include "tests/run/PlayChapter.h"
#include "tests/run/PlayDriver.h"

namespace {

using runtest::PlaySession;

constexpr int kTrader = 5005, kKeeper = 5004;

using runtest::world;

using runtest::hudWindow;

// Pixels of the frame inside a node's box that pass the test.
int countIn(const runtest::Picture& f, sg2d::SGNode* node, bool (*test)(int r, int g, int b)) {
    const sg2d::SGPoint a = PlaySession::viewPointOf(node, 0, 0);
    const sg2d::SGPoint b = PlaySession::viewPointOf(node, 1, 1);
    int n = 0;
    for (int y = int(std::min(a.y, b.y)); y < int(std::max(a.y, b.y)); ++y) {
        for (int x = int(std::min(a.x, b.x)); x < int(std::max(a.x, b.x)); ++x) {
            const size_t at = (size_t(y) * size_t(f.width) + size_t(x)) * 4;
            n += test(f.rgba[at], f.rgba[at + 1], f.rgba[at + 2]) ? 1 : 0;
        }
    }
    return n;
}

class NpcShopRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlaySession::Options o;
        o.deterministic = true;
        play = std::make_unique<PlaySession>(o);
        ASSERT_NO_FATAL_FAILURE(runtest::enterSampleWorld(*play, "--npc-shop"));
        ASSERT_TRUE(play->runUntil([] { return world() != nullptr && world()->findNearestByTemplate(kKeeper) != nullptr; },
                                   1200)) << PlaySession::noticeText();
        play->settle();
        play->frames(30);
    }
    // The NPC's dialog, then its entry of that label.
    void openEntry(int templateId, const std::string& label) {
        auto* npc = dynamic_cast<quorvel::Npc*>(world()->findNearestByTemplate(templateId));
        ASSERT_NE(npc, nullptr);
        quorvel::GameScene::getInstance()->openNpcMenu(npc);
        ASSERT_TRUE(play->runUntil([&label] {
            quorvel::NpcMenu* menu = quorvel::NpcMenu::getInstance();
            return menu != nullptr && menu->isWindowBuilt() && menu->findEntryButton(label) != nullptr;
        }, 300)) << "the dialog with " << label;
        play->tapAt(PlaySession::viewPointOf(quorvel::NpcMenu::getInstance()->findEntryButton(label)));
    }
    static quorvel::NpcTradeUI* shopWith(int pages) {
        quorvel::NpcTradeUI* shop = quorvel::NpcTradeUI::getInstance();
        return shop != nullptr && shop->getBuiltPageCount() == pages ? shop : nullptr;
    }

    std::unique_ptr<PlaySession> play;
};

bool blade(int r, int g, int b) { return std::abs(r - 200) < 40 && std::abs(g - 90) < 40 && std::abs(b - 40) < 40; }
// The sample badge picture (icon/icon12.png) is a red tile with an "N".
bool badge(int r, int g, int b) { return std::abs(r - 220) < 16 && std::abs(g - 50) < 16 && std::abs(b - 40) < 16; }

// The bag's one grey item, which the quick sale's first option sells.
constexpr uint32_t kPelt = 4001;

TEST_F(NpcShopRunTest, TheTradersShopSellsQuicklyAndThenShowsItsCouponBadges) {
    ASSERT_NO_FATAL_FAILURE(openEntry(kTrader, "Shop"));
    ASSERT_TRUE(play->runUntil([] { return shopWith(3) != nullptr; }, 300)) << "the stand-in's goods";
    quorvel::NpcTradeUI* shop = shopWith(3);
    EXPECT_EQ(shop->getKind(), 0);
    play->frames(20);
    ASSERT_TRUE(play->screenshot("npc-shop-goods.png"));

    ASSERT_TRUE(play->tap("kuaisuchushou", shop));
    ASSERT_TRUE(play->runUntil([] {
        return ui::UEEditDecode::shared()->findSurfaceByName(quorvel::NpcTradeUI::kQuickSaleLayout) != nullptr;
    }, 60));
    ui::UESurfaceNode* sale = ui::UEEditDecode::shared()->findSurfaceByName(quorvel::NpcTradeUI::kQuickSaleLayout);
    ASSERT_TRUE(play->tap("button1", sale));
    play->frames(10);
    ASSERT_TRUE(play->screenshot("npc-shop-quick-sale.png"));
    EXPECT_TRUE(sale->findToggleButton("button1")->isChecked());
    const int gold = quorvel::g_userData->getGold();
    ASSERT_EQ(quorvel::g_userData->getPack1Items()->countByTemplateId(kPelt), 1u);
    ASSERT_TRUE(play->tap("button5", sale));
    ASSERT_TRUE(play->runUntil([] {
        return ui::UEEditDecode::shared()->findSurfaceByName(quorvel::NpcTradeUI::kQuickSaleLayout) == nullptr;
    }, 300)) << "the sale answered";
    // The grey Wolf Pelt sold: out of the bag, its price in the gold.
    ASSERT_TRUE(play->runUntil([gold] {
        return quorvel::g_userData->getPack1Items()->countByTemplateId(kPelt) == 0 &&
               quorvel::g_userData->getGold() == gold + 10;
    }, 300)) << "the pelt sold";
    ASSERT_TRUE(play->tap("close", shop));
    ASSERT_TRUE(play->runUntil([] { return quorvel::NpcTradeUI::getInstance() == nullptr; }, 60));

    // After the sale the trader's shop takes coupons: its goods wear badges.
    ASSERT_TRUE(play->tap("close", quorvel::NpcMenu::getInstance()));
    ASSERT_TRUE(play->runUntil([] { return hudWindow() == nullptr; }, 60));
    ASSERT_NO_FATAL_FAILURE(openEntry(kTrader, "Armoury"));
    ASSERT_TRUE(play->runUntil([] { return shopWith(3) != nullptr && shopWith(3)->getKind() == 4; }, 300));
    play->frames(20);
    ASSERT_TRUE(play->screenshot("npc-shop-coupons.png"));
    const runtest::Picture f = play->readFrame();
    quorvel::ItemShow* arms = shopWith(3)->getGoodsIcon(0, 0);
    quorvel::ItemShow* coat = shopWith(3)->getGoodsIcon(0, 1);
    ASSERT_TRUE(arms && coat);
    EXPECT_GT(countIn(f, arms, blade), 300) << "the blade's picture";
    EXPECT_GT(countIn(f, arms, badge), 40) << "its badge";
    EXPECT_EQ(countIn(f, coat, badge), 0) << "goods without a badge";
}

TEST_F(NpcShopRunTest, TheKeepersWarehouseShowsTheStoreBesideTheBag) {
    ASSERT_NO_FATAL_FAILURE(openEntry(kKeeper, "Warehouse"));
    ASSERT_TRUE(play->runUntil([] {
        auto* depot = dynamic_cast<quorvel::NpcDepot*>(hudWindow());
        return depot != nullptr && depot->getDepotGrid() != nullptr && depot->getDepotGrid()->getItem(3) != nullptr;
    }, 300)) << "the stand-in's store";
    auto* depot = dynamic_cast<quorvel::NpcDepot*>(hudWindow());
    EXPECT_FALSE(depot->getDepotGrid()->getItemShow(39)->isLocked());
    EXPECT_TRUE(depot->getDepotGrid()->getItemShow(40)->isLocked());
    play->frames(20);
    ASSERT_TRUE(play->screenshot("npc-shop-warehouse.png"));
    ASSERT_TRUE(play->tap("zhenglianniu", depot));
    ASSERT_TRUE(play->runUntil([depot] { return depot->getSortCooldown() > 29; }, 300)) << "the sort's cooldown";
    ASSERT_TRUE(play->tap("close", depot));
    ASSERT_TRUE(play->runUntil([] { return dynamic_cast<quorvel::NpcDepot*>(hudWindow()) == nullptr; }, 60));
}

}  // namespace
