// The auction market: players' listings with filters, search, sorting and
// paging, buying through the listing pop-up, the player's own listings,
// selling an item of the bag with quantity, price and fee, and the price
// check of an item. Five layouts stacked in one window: the frame with the
// two tabs, the listing page, the own-listing page, the bag page and the
// publishing form; the filters open a drop-down list (MarketDropList).
//
// The NPC menu's market entry opens it on the menu's own stack (its opener
// is registered by name, NpcMenu::kMarket); the VIP screen opens it with no
// NPC (eight zero bytes):
//
//   quorvel::NpcMarket* market = quorvel::NpcMarket::create(&npcId, ownStack);
//   ownStack->addMenu(market, 0);
//
// Life rules: the window keeps its own copy of the NPC id, which getNpcId
// gives while it is open; the item chosen for sale is held by bag slot and
// unit id and looked up in the bag each time it is used; listing records
// are counted. Replies, the gold listener, the search field's IME listener
// and pop-ups leave with the destructor. close() does nothing: "close" or
// the stack it sits on closes it. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/quorvelsoft/ui/IMEListener.h"
#include "game/core/UserUpdateListener.h"
#include "game/features/items/ItemDetail.h"
#include "game/features/npc_services/MarketLists.h"
#include "game/net/AuctionReplies.h"
#include "game/net/ListenerTable.h"
#include "game/net/NetPackageListener.h"
#include "game/net/UnitId.h"
#include "game/ui/ActionListener.h"
#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UINumInputListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class MenuManage;
class Packsack;
class PropItemDisplay;

class NpcMarket : public MenuController,
                  public ui::ActionListener,
                  public NetPackageListener,
                  public ItemMarketListener,
                  public UINumInputListener,
                  public ui::UECompTouchListener,
                  public ItemDetailListener,
                  public qv::IMEListener,
                  public UserUpdateListener {
public:
    static constexpr const char* kFrameLayout = "paimai/paimai_wk.gui.xml";
    static constexpr const char* kListingLayout = "paimai/paimai1.gui.xml";
    static constexpr const char* kOwnLayout = "paimai/paimai2.gui.xml";
    static constexpr const char* kBagLayout = "paimai/paimai3.gui.xml";
    static constexpr const char* kFormLayout = "paimai/paimai4.gui.xml";
    static constexpr uint8_t kPageSize = 50;
    static constexpr int kFlagEmptied = 13;  // a listing reply that also empties the list
    static constexpr int kPriceTag = 6, kCountTag = 7;
    static constexpr int kListingPopup = 11, kOwnPopup = 13, kBagPopup = 12;
    static constexpr int kFilterMain = 0, kFilterSub = 1, kFilterLevel = 2;

    // Autoreleased; null without its layouts. itemStack: where the bag
    // panel opens its item pop-ups.
    static NpcMarket* create(const UnitId* npcId, MenuManage* itemStack);
    // The open market's NPC id; null when none is open.
    static const UnitId* getNpcId();
    // The open market, or null.
    static NpcMarket* getOpen();
    ~NpcMarket() override;

    void close() override {}
    void actionPerformed(ui::UIComponent*, ui::ActionEvent*) override {}
    void onReceived(NetPackage* packet) override;
    void onMarketItemAction(int choice) override;
    void onNumInput(int value, int enterTag) override;
    void onNumInputCancel() override {}
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void onDragStop(qv::UICompoment* target, qv::UICompoment* source) override;
    void onDragStart(qv::UICompoment* component) override;
    void onItemDetailAction(const std::string& command, int value) override;
    void onIMEAttached(qv::UICompoment* input) override;
    void onIMEDetached(qv::UICompoment* input) override;
    void onGoldChanged(int gold) override;
    void onDiamondChanged(int) override {}

    // The pages, for the tests and the play-through.
    ui::UESurfaceNode* getFrame() const { return frameSurface; }
    ui::UESurfaceNode* getListingPage() const { return listingPage; }
    ui::UESurfaceNode* getOwnPage() const { return ownListingPage; }
    ui::UESurfaceNode* getBagPage() const { return bagPage; }
    ui::UESurfaceNode* getPublishForm() const { return publishForm; }
    ui::UESurfaceNode* getFilterList() const { return filterList; }
    qv::UIScrollView* getListingScroll() const { return listingScroll; }
    qv::UIScrollView* getOwnScroll() const { return ownListingScroll; }
    // The two lists' rows, built as they scroll into view.
    const MarketRowList& getListingRows() const { return listingRows; }
    const MarketRowList& getOwnRows() const { return ownListingRows; }
    Packsack* getBagPanel() const { return bagPanel; }
    const AuctionConfig& getConfig() const { return config; }
    uint32_t getListingPageCount() const { return listingPageCount; }
    uint32_t getListingPageNo() const { return listingPageNo; }
    uint32_t getOwnPageCount() const { return ownPageCount; }
    uint32_t getOwnPageNo() const { return ownPageNo; }
    uint8_t getSortCode() const { return sortCode; }
    uint16_t getPublishCount() const { return publishCount; }
    bool isPriceCheck() const { return priceCheckMode; }
    bool isSearching() const { return searchMode; }
    size_t getListingCount() const { return listings.size(); }
    size_t getOwnCount() const { return ownListings.size(); }
    // The shown page's records by row index; null past the page.
    const AuctionItemInfoReponse* getListing(size_t i) const { return i < listings.size() ? listings[i].get() : nullptr; }
    const AuctionItemInfoReponse* getOwnListing(size_t i) const {
        return i < ownListings.size() ? ownListings[i].get() : nullptr;
    }
    sg2d::SGLabelTTF* getPriceLabel() const { return priceLabel; }
    sg2d::SGLabelTTF* getCountLabel() const { return countLabel; }
    // The chosen sale item as the bag holds it now; null once it left.
    PropItemDisplay* chosenItem() const;

private:
    NpcMarket();
    using MenuController::init;
    bool init(const UnitId* npcId, MenuManage* itemStack);
    ui::UESurfaceNode* loadPage(const char* layout, bool passive);

    // NpcMarket.cpp: pages, filters, routing
    void onConfig(NetPackage* packet);
    void openFilterList();
    void closeFilterList();
    void chooseFilter(int position);
    void refreshFilterToggles();
    void showTab(bool listingsTab);
    void setTabs(bool listingsTab);
    ui::UEPToggleButton* toggle(ui::UESurfaceNode* page, const char* name) const;
    static bool shown(ui::UESurfaceNode* page);
    std::string searchText() const;

    // NpcMarketListings.cpp
    void requestPlain(uint32_t page);
    void requestFiltered(uint32_t page);
    void requestPriceCheck(uint32_t page);
    void requestOwn();
    uint8_t mainCategoryId() const;
    void onListings(NetPackage* packet, AuctionPage::Kind kind);
    void buildListingList();
    void fillListingRow(qv_uiedit::UEComponent* row, const AuctionItemInfoReponse& r);
    void onRowTapped(int tag);
    void pageRows(int tag);
    void pageButtons(bool next);
    void search();
    void sortBy(const std::string& name);
    void openListingPopup(const AuctionItemInfoReponse& r, int source, qv::UIScrollView* view, size_t rows);

    // NpcMarketSelling.cpp
    void onOwnListings(NetPackage* packet);
    void buildOwnListingList();
    void openBagPage();
    void chooseFromPanel();
    void showPublishForm();
    void openKeypad(int tag, int maximum);
    void publishFromForm();
    void publishHeld();
    void onPublished(NetPackage* packet);
    void onPriceCheck(NetPackage* packet);
    void leavePriceCheck();
    void openBagItemPopup();
    void setFormLabel(sg2d::SGLabelTTF** label, const char* button, const std::string& text);

    UnitId npcId;
    MenuManage* itemStack = nullptr;
    ui::UESurfaceNode* frameSurface = nullptr;
    ui::UESurfaceNode* listingPage = nullptr;
    ui::UESurfaceNode* ownListingPage = nullptr;
    ui::UESurfaceNode* bagPage = nullptr;
    ui::UESurfaceNode* publishForm = nullptr;
    ui::UESurfaceNode* filterList = nullptr;
    qv::UIScrollView* listingScroll = nullptr;
    qv::UIScrollView* ownListingScroll = nullptr;
    Packsack* bagPanel = nullptr;  // owned
    sg2d::SGLabelTTF* priceLabel = nullptr;
    sg2d::SGLabelTTF* countLabel = nullptr;
    std::vector<ReplyHolder<AuctionItemInfoReponse>> listings;
    std::vector<ReplyHolder<AuctionItemInfoReponse>> ownListings;
    MarketRowList listingRows, ownListingRows;
    uint16_t publishCount = 0;
    uint32_t listingPageCount = 0;
    uint32_t listingPageNo = 0;
    uint32_t ownPageCount = 0;
    uint32_t ownPageNo = 0;
    uint8_t mainIndex = 0;
    // Position 0 is also the list's start: only a category the player took
    // from the list filters the listings.
    bool mainChosen = false;
    uint8_t subIndex = 0;
    uint8_t levelIndex = 0;
    uint8_t levelLow = 0, levelHigh = 0;
    uint8_t spareFilter1 = 0, spareFilter2 = 0;
    uint8_t sortCode = 0;
    int filterListKind = kFilterMain;
    bool searchMode = false;
    bool priceCheckMode = false;
    AuctionConfig config;
    // The item chosen for sale, by where it is and what it is.
    int chosenSlot = -1;
    std::unique_ptr<UnitId> chosenUid;
    // The pop-ups this window opened (retained): told to forget it when it goes.
    std::vector<ItemDetail*> popups;
    void keepPopup(ItemDetail* popup);
    ListenerTable listening;
};

void registerNpcMarket();

}  // namespace quorvel
