// The NPC shop: goods by page (tabs "page1".."page4" over copies of the page
// list "sd1"), the last page buying back what the player sold here, the
// currency of the shop's kind, the player's bag panel for selling, and the
// quick sale laid over it. Goods are bought by dragging a goods icon onto
// the bag and typing the count. A plain component any window embeds; the
// NPC menu opens it inside NpcTrade with the goods already received:
//
//   quorvel::NpcTradeUI* shop = quorvel::NpcTradeUI::create(npcId, goods, stack, kind);
//   host->addChild(shop);   // goods null: the shop asks for them (0x2600)
//
// The shop keeps its own copy of the shop id and its own reference to the
// goods, so an opener may free either. The last one created is the current
// shop (getInstance). Its package listeners, pop-ups and bag panel leave
// with it. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/net/NetPackageListener.h"
#include "game/net/UnitId.h"
#include "game/ui/ActionListener.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UIComponent.h"
#include "game/ui/UINumInputListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class ItemShow;
class MenuManage;
class NpcPackResponse;
class Packsack;
class PropItemDisplay;

class NpcTradeUI : public ui::UIComponent,
                   public NetPackageListener,
                   public UINumInputListener,
                   public ui::UECompTouchListener,
                   public ui::ActionListener {
public:
    static constexpr const char* kLayout = "shangdian/ui_shangdian.gui.xml";
    static constexpr const char* kQuickSaleLayout = "shangdian/ui_kuaisuchushou.gui.xml";
    // Goods lists accept this drag type: a goods icon dropped on one is not bought.
    static constexpr int kGoodsDropType = 0xFF2;
    static constexpr int kGoodsDragType = 0;
    static constexpr int kIconTag = 15;
    static constexpr int kIconZ = 10;
    static constexpr int kTabCount = 4;
    // A count goes out in 16 bits: the keypad stops there.
    static constexpr int kMaxCount = 65535;
    static constexpr const char* kGoodsCommand = "TagAction";
    // Shop kinds.
    static constexpr int kKindPoints = 1, kKindCurrency2 = 2, kKindCurrency3 = 3, kKindCoupons = 4,
                         kKindBagShop = 5, kKindArena = 6;

    // Autoreleased; null when the layout is missing. menuManage may be null:
    // the host window's stack is used then.
    static NpcTradeUI* create(const UnitId& shopId, NpcPackResponse* goods, MenuManage* menuManage, int kind);
    static NpcTradeUI* getInstance();
    ~NpcTradeUI() override;

    void selectPage(int index, ui::UEPToggleButton* tab);
    // The current page's first goods named so, and its icon; nulls when none.
    ItemShow* findGoodsIcon(const std::string& name, PropItemDisplay** found);

    void onReceived(NetPackage* packet) override;
    virtual void beginPurchase(ItemShow* icon);
    void onNumInput(int value, int enterTag) override;
    void onNumInputCancel() override {}
    void onSurfaceComponentClicked(ui::UESurfaceNode* surface, qv_uiedit::UEComponent* component) override;
    void onDragStop(qv::UICompoment* target, qv::UICompoment* source) override;
    void onDragStart(qv::UICompoment* component) override;
    void actionPerformed(ui::UIComponent* source, ui::ActionEvent* event) override;
    void update(float dt) override;
    void onEnter() override;

    int getKind() const { return kind; }
    const UnitId& getShopId() const { return shopId; }
    int getCurrentPage() const { return currentPage; }
    int getCellsPerPage() const { return cellsPerPage; }
    int getBuiltPageCount() const { return int(pageIcons.size()); }
    NpcPackResponse* getGoods() const { return goods; }
    ui::UESurfaceNode* getSurface() const { return surface; }
    Packsack* getPacksack() const { return bag; }
    // The goods icon of a cell of a page, or null.
    ItemShow* getGoodsIcon(int page, int cell) const;
    // The goods an icon of this shop stands for (null for an empty cell or
    // an icon that is not this shop's); buyBack tells the last page.
    PropItemDisplay* goodsOf(const ItemShow* icon, bool* buyBack) const;
    bool isQuickSaleOpen() const;

private:
    NpcTradeUI() = default;
    using ui::UIComponent::init;
    bool init(const UnitId& id, NpcPackResponse* given, MenuManage* stack, int k);
    void buildPages();
    void showPageGoods(int page);
    void setTabPictures(ui::UEPToggleButton* tab, uint32_t pageId);
    void showCurrency();
    void closeShop();
    void openQuickSale();
    void sellQuickly(ui::UESurfaceNode* dialog);
    void closeQuickSale();
    void onBuyBackPage(NetPackage* packet);
    void onPoints(NetPackage* packet, bool arena);
    void onAmount(NetPackage* packet, ui::UEPLabel* label);
    void onMoneyChanged(NetPackage* packet);
    void onGoods(NetPackage* packet);
    void setLabel(const char* canvas, const char* name, const std::string& text);
    bool isCanvasShown(const char* name);
    int pageCount() const;
    int builtLimit() const;
    MenuManage* stack() const;

    ui::UESurfaceNode* surface = nullptr;
    int kind = 0;
    int cellsPerPage = 0;
    UnitId shopId;
    NpcPackResponse* goods = nullptr;  // retained
    PropItemDisplay* selectedGoods = nullptr;  // retained while the keypad asks
    MenuManage* menuManage = nullptr;
    int16_t currentPage = 0;
    Packsack* bag = nullptr;  // owned
    ui::UEPLabel* amountLabels[4] = {};
    // Built icons by page and cell (retained).
    std::vector<std::vector<ItemShow*>> pageIcons;
    std::vector<uint16_t> listened;
};

}  // namespace quorvel
