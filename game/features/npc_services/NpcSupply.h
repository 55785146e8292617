// The purchase-order market (supply station): every player's orders with
// filters, search and paging; the player's own orders with their time
// left; publishing an order for an item of the catalogue with its
// prepayment and fee; supplying or cancelling an order through the item
// pop-up; and the orders of one catalogue item.
//
// The NPC menu's label opens it on the menu's own stack (registered by
// name, NpcMenu::kSupply); the VIP screen opens it with no NPC:
//
//   quorvel::NpcSupply* w = quorvel::NpcSupply::create(&npcId);
//   stack->addMenu(w, 0);
//
// Life rules: the window keeps its own copy of the NPC id; the item chosen
// in the catalogue is held by template id and goes with the catalogue;
// replies are counted and kept until the next of their kind. close() does
// nothing: "close" or its stack closes it. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/quorvelsoft/ui/IMEListener.h"
#include "game/features/items/ItemDetail.h"
#include "game/net/ListenerTable.h"
#include "game/net/MyPublishResponse.h"
#include "game/net/NetPackageListener.h"
#include "game/net/OrderListResponse.h"
#include "game/net/PublishedOrderResponse.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/SupplyCategories.h"
#include "game/net/UnitId.h"
#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UINumInputListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class Packsack;
class PacksackResponse;

namespace supply {
// count × price as the prepayment and the fee at percent, both in 64 bits.
uint64_t prepayment(uint32_t count, uint32_t price);
uint64_t fee(uint32_t count, uint32_t price, uint8_t percent);
}  // namespace supply

class NpcSupply : public MenuController,
                  public NetPackageListener,
                  public UINumInputListener,
                  public ui::UECompTouchListener,
                  public ItemDetailListener,
                  public ItemMarketListener,
                  public qv::IMEListener {
public:
    static constexpr const char* kFrameLayout = "paimai/paimai_wk2.gui.xml";
    static constexpr const char* kOrderLayout = "paimai/gongying1.gui.xml";
    static constexpr const char* kOwnLayout = "paimai/gongying2.gui.xml";
    static constexpr const char* kItemLayout = "paimai/paimai3.gui.xml";
    static constexpr const char* kFormLayout = "paimai/gongying4.gui.xml";
    static constexpr uint8_t kPageSize = 50;
    static constexpr uint8_t kCataloguePageSize = 80;
    static constexpr int kCountTag = 1, kPriceTag = 2;
    static constexpr int kPriceMost = 99999999;
    static constexpr int kFilterMain = 0, kFilterSub = 1, kFilterLevel = 2;
    static constexpr int kCataloguePopup = 14, kCancelPopup = 15, kSupplyPopup = 16;

    static NpcSupply* create(const UnitId* npcId);
    ~NpcSupply() override;

    void close() override {}
    void onReceived(NetPackage* packet) override;
    void onNumInput(int value, int enterTag) override;
    void onNumInputCancel() override {}
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void onDragStop(qv::UICompoment* target, qv::UICompoment* source) override;
    void onItemDetailAction(const std::string& command, int value) override;
    void onMarketItemAction(int choice) override;
    void onIMEAttached(qv::UICompoment* input) override;
    void onIMEDetached(qv::UICompoment* input) override;

    // The largest quantity an order may ask for; the catalogue pop-up's
    // item details give it.
    void setSupplyCountLimit(int limit) { supplyCountLimit = limit; }

    ui::UESurfaceNode* getFrame() const { return frameSurface; }
    ui::UESurfaceNode* getOrderPage() const { return orderPage; }
    ui::UESurfaceNode* getOwnPage() const { return ownOrderPage; }
    ui::UESurfaceNode* getItemPage() const { return itemPage; }
    ui::UESurfaceNode* getPublishForm() const { return publishForm; }
    ui::UESurfaceNode* getFilterList() const { return filterList; }
    qv::UIScrollView* getOrderScroll() const { return orderScroll; }
    qv::UIScrollView* getOwnScroll() const { return ownOrderScroll; }
    Packsack* getCatalogueBag() const { return catalogueBag; }
    bool isSingleItemMode() const { return singleItemMode; }
    size_t getOrderCount() const { return ordersReply != nullptr ? ordersReply->orders.size() : 0; }
    size_t getCategoryCount() const { return categories.mains.size(); }
    uint32_t getOrderPageNo() const { return orderPageNo; }
    uint8_t getLevelValue() const { return levelValue; }
    uint32_t getSelectedTemplate() const { return selectedTemplate; }
    // The chosen catalogue item while the catalogue holds it; null otherwise.
    const PropItemDisplay* selectedItem() const;

private:
    NpcSupply();
    using MenuController::init;
    bool init(const UnitId* npcId);
    ui::UESurfaceNode* loadPage(const char* layout, bool passive);
    bool shown(ui::UESurfaceNode* page) const;

    void requestPlain(uint32_t page, uint8_t checkbox);
    void requestFiltered(uint32_t page);
    void requestOwn(uint32_t page);
    void requestCatalogue(uint32_t page);
    void requestItemOrders(uint32_t page);
    void showOrderTab();
    void showOwnTab();
    // The named controls' handlers (kTaps); false: no toggle refresh after.
    struct Tap {
        const char* name;
        bool (NpcSupply::*run)(const std::string& name, qv_uiedit::UEComponent* component);
    };
    static const Tap kTaps[];
    bool tapClose(const std::string& name, qv_uiedit::UEComponent* component);
    bool tapFilterButton(const std::string& name, qv_uiedit::UEComponent* component);
    bool tapSearch(const std::string& name, qv_uiedit::UEComponent* component);
    bool tapOrderTab(const std::string& name, qv_uiedit::UEComponent* component);
    bool tapOwnTab(const std::string& name, qv_uiedit::UEComponent* component);
    bool tapNumberField(const std::string& name, qv_uiedit::UEComponent* component);
    bool tapPage(const std::string& name, qv_uiedit::UEComponent* component);
    bool tapRow(const std::string& name, qv_uiedit::UEComponent* component);
    bool tapCheckbox(const std::string& name, qv_uiedit::UEComponent* component);
    bool tapFilterEntry(const std::string& name, qv_uiedit::UEComponent* component);
    void onCategories(NetPackage* packet);
    void onOrders(NetPackage* packet, bool singleItem);
    void onOwnOrders(NetPackage* packet);
    void onCatalogue(NetPackage* packet);
    void onPublished(NetPackage* packet);
    void buildList(bool own);
    void onRow(int tag);
    void openFilterList();
    void closeFilterList();
    void chooseFilter(int position);
    void refreshFilterToggles();
    void openForm();
    void closeForm();
    void publish();
    void updatePayment();
    void showChosenIcon(const char* box, uint16_t count);
    std::string searchText() const;
    // The pop-ups this window opened (retained): told to forget it and
    // closed when it goes, or (the catalogue's) when the grid is replaced.
    void keepPopup(ItemDetail* popup, bool catalogue);
    void closePopups(bool catalogueOnly);
    struct KeptPopup {
        ItemDetail* popup;
        bool catalogue;
    };
    std::vector<KeptPopup> popups;

    UnitId npcId;
    ui::UESurfaceNode* frameSurface = nullptr;
    ui::UESurfaceNode* orderPage = nullptr;
    ui::UESurfaceNode* ownOrderPage = nullptr;
    ui::UESurfaceNode* publishForm = nullptr;
    ui::UESurfaceNode* itemPage = nullptr;
    ui::UESurfaceNode* filterList = nullptr;
    qv::UIScrollView* orderScroll = nullptr;
    qv::UIScrollView* ownOrderScroll = nullptr;
    Packsack* catalogueBag = nullptr;  // owned
    ReplyHolder<OrderListResponse> catalogueReply;
    ReplyHolder<MyPublishResponse> ownOrdersReply;
    ReplyHolder<PublishedOrderResponse> ordersReply;
    sg2d::SGLabelTTF* countLabel = nullptr;
    sg2d::SGLabelTTF* priceLabel = nullptr;
    SupplyCategories categories;
    uint8_t mainIndex = 0, subIndex = 0, levelIndex = 0;
    uint8_t levelValue = 0;
    uint32_t cataloguePageCount = 0, cataloguePage = 0;
    uint32_t orderPageCount = 0, orderPageNo = 0;
    uint32_t ownPageCount = 0, ownPageNo = 0;
    uint8_t checkboxState = 0;
    int filterListKind = kFilterMain;
    bool searchMode = false;
    bool singleItemMode = false;
    uint32_t selectedTemplate = 0;
    uint16_t selectedCount = 0;
    int supplyCountLimit = 999;
    ListenerTable listening;
};

void registerNpcSupply();

}  // namespace quorvel
