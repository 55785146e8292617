// The NPC shop's and the warehouse's test bed: the item windows' world on
// the larger screen with the shop, quick-sale and warehouse layouts written
// here (four tabs, a page list of six cells, every currency widget, the bag
// grid), goods bodies built from the wire layout, and the shop opened as
// the NPC menu opens it (inside NpcTrade on the HUD's stack).
#pragma once

#include <string>
#include <vector>

#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/core/UserData.h"
#include "game/features/bag/BagController.h"
#include "game/features/bag/Packsack.h"
#include "game/features/items/ItemShow.h"
#include "game/features/npc_services/NpcDepot.h"
#include "game/features/npc_services/NpcTrade.h"
#include "game/features/npc_services/NpcTradeUI.h"
#include "game/net/NpcPackResponse.h"
#include "game/net/Pack.h"
#include "game/net/PacksackResponse.h"
#include "game/net/PropItemDisplay.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UESurfaceNode.h"
#include "tests/game/features/items/ItemsTestSupport.h"

namespace shoptest {

using itemstest::Body;
using itemstest::box;

constexpr int kGoodsCells = 6;

// The element shown only when a window shows it.
std::string hidden(std::string element);

std::string cells(int n, int size);

// The bag panel's grid: four pages of twenty 40-px cells.
std::string bagGrid(int x, int y);

std::string shopLayout();

std::string quickSaleLayout();

std::string depotLayout();

// A goods entry as 0x2601 carries it: cell, badge, flag, then the item
// record without its slot (template 800 + cell, unit 0x07..00 + cell).
Body goodsRecord(uint8_t cell, uint16_t badge, uint16_t count = 5, const std::string& name = "Goods");

struct PageSpec {
    std::string name;
    uint32_t id;
    std::vector<std::pair<uint8_t, uint16_t>> goods;  // cell, badge
};

Body goodsBody(const std::vector<PageSpec>& pages);

// A store or bag body: cells, opened, then items led by their slot
// (template base + slot, unit 0x07..03 + slot).
Body storeBody(uint16_t capacity, uint16_t opened, const std::vector<uint16_t>& slots,
                      uint32_t templateBase = 900);

class NpcShopTest : public itemstest::ItemsTest {
protected:
    void SetUp() override;

    // The player's bag 1 with items in those slots.
    void bag(const std::vector<uint16_t>& slots);
    static quorvel::NpcPackResponse* decodeGoods(const Body& body);
    // The shop as the NPC menu opens it: inside NpcTrade on the HUD's stack.
    quorvel::NpcTradeUI* openShop(int kind, const Body& goods, const quorvel::UnitId& id = unit(0x31));
    static Body twoPagesAndBuyBack();
    static void command(ui::ActionListener* to, ui::UIComponent* source, const std::string& name, int value = 0);
    static void click(ui::UECompTouchListener* to, ui::UESurfaceNode* surface, const std::string& name);
    static std::string labelText(ui::UESurfaceNode* surface, const std::string& name);
    // A label inside a canvas (the point labels are named by digits, as cells are).
    static std::string labelIn(ui::UESurfaceNode* surface, const std::string& canvas, const std::string& name);
    static bool shown(ui::UESurfaceNode* surface, const std::string& name);
};

}  // namespace shoptest
