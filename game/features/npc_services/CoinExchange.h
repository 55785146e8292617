// The coin exchange: gold offered for diamonds between players. The market
// page lists the open offers (range search, three sort keys, paging) and
// buys one through a confirmation pop-up; the own page lists the player's
// offers with their time left and withdraws them; the publishing panel
// offers an amount of gold for a price in diamonds and shows the rate.
//
// The NPC menu's labels open it on the menu's own stack (registered by
// name, NpcMenu::kCoinExchange); the VIP screen opens it with no NPC:
//
//   quorvel::CoinExchange* w = quorvel::CoinExchange::create(&npcId);
//   stack->addMenu(w, 0);
//
// Life rules: the window keeps its own copy of the NPC id and of the
// chosen offer's id; replies, the user listener and its pop-ups leave with
// the destructor. close() does nothing: "close" or its stack closes it.
// Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "game/core/UserUpdateListener.h"
#include "game/net/ExchangeListResponse.h"
#include "game/net/ListenerTable.h"
#include "game/net/NetPackageListener.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/UnitId.h"
#include "game/ui/ActionListener.h"
#include "game/features/npc_services/MarketLists.h"
#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UINumInputListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class CoinExchange : public MenuController,
                     public NetPackageListener,
                     public UINumInputListener,
                     public ui::UECompTouchListener,
                     public ui::ActionListener,
                     public UserUpdateListener {
public:
    static constexpr const char* kFrameLayout = "paimai/paimai_wk.gui.xml";
    static constexpr const char* kMarketLayout = "paimai/jinbi1.gui.xml";
    static constexpr const char* kOwnLayout = "paimai/jinbi2.gui.xml";
    static constexpr const char* kPublishLayout = "paimai/jinbi4.gui.xml";
    static constexpr uint8_t kPageSize = 50;
    static constexpr uint32_t kOpenUpper = 999999999;
    static constexpr int kFlagEmptied = 46;  // a refused list that also empties the shown one
    static constexpr int kAmountTag = 0, kPriceTag = 1, kLowerTag = 2, kUpperTag = 3;
    static constexpr const char* kGoldPicture = "txtimg/jb.png";
    static constexpr const char* kDiamondPicture = "txtimg/zsb.png";

    static CoinExchange* create(const UnitId* npcId);
    ~CoinExchange() override;

    void close() override {}
    void onReceived(NetPackage* packet) override;
    void onNumInput(int value, int enterTag) override;
    void onNumInputCancel() override {}
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void onDragStop(qv::UICompoment* target, qv::UICompoment* source) override;
    void actionPerformed(ui::UIComponent* source, ui::ActionEvent* event) override;
    void onGoldChanged(int gold) override;
    void onDiamondChanged(int diamonds) override;

    // Gold per diamond as the rate line shows it (0 without a price).
    static int rate(int gold, int diamonds);

    ui::UESurfaceNode* getFrame() const { return frame; }
    ui::UESurfaceNode* getMarketPage() const { return marketPage; }
    ui::UESurfaceNode* getOwnPage() const { return ownPage; }
    ui::UESurfaceNode* getPublishPanel() const { return publishPanel; }
    qv::UIScrollView* getMarketList() const { return marketList; }
    qv::UIScrollView* getOwnList() const { return ownList; }
    const UnitId& getSelectedOffer() const { return selectedOffer; }
    uint8_t getSortOrder() const { return sortOrder; }
    size_t getOfferCount() const { return offers != nullptr ? offers->entries.size() : 0; }
    uint8_t getMaxOwnOffers() const { return maxOwnOffers; }
    // The offer rows of a list, built as they scroll into view.
    const ui::ScrollRows& rowsOf(bool own) const { return (own ? ownRows : marketRows).rows(); }

private:
    CoinExchange();
    using MenuController::init;
    bool init(const UnitId* npcId);
    ui::UESurfaceNode* loadPage(const char* layout);
    void requestMarket(uint32_t page, bool waiting = true);
    void requestOwn(uint32_t page);
    void onList(NetPackage* packet, bool own);
    void buildList(bool own);
    void fillOffer(qv_uiedit::UEComponent* row, bool own, int index);
    void onRow(int tag);
    void sortBy(const std::string& name);
    void publish();
    void search();
    void redrawRate();
    void showTab(bool market);
    bool shown(ui::UESurfaceNode* page) const;

    UnitId npcId;
    UnitId selectedOffer;
    ui::UESurfaceNode* frame = nullptr;
    ui::UESurfaceNode* marketPage = nullptr;
    ui::UESurfaceNode* ownPage = nullptr;
    ui::UESurfaceNode* publishPanel = nullptr;
    qv::UIScrollView* marketList = nullptr;
    qv::UIScrollView* ownList = nullptr;
    ReplyHolder<ExchangeListResponse> offers;
    sg2d::SGLabelTTF* amountLabel = nullptr;
    sg2d::SGLabelTTF* priceLabel = nullptr;
    sg2d::SGLabelTTF* lowerLabel = nullptr;
    sg2d::SGLabelTTF* upperLabel = nullptr;
    uint8_t ownOfferCount = 0;
    uint8_t maxOwnOffers = 0;
    uint32_t lowerBound = 0, upperBound = 0;
    bool searchActive = false;
    uint8_t sortOrder = 0;
    // A page of 50 offers built at once would be one dropped frame. The
    // list that did not get the latest offers builds no more rows.
    MarketRowList marketRows, ownRows;
    ListenerTable listening;
};

void registerCoinExchange();

}  // namespace quorvel
