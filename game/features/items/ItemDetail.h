// The one popup through which the game shows any item: it asks the server
// for the item's detail record, describes it in rich text, offers the
// actions its source allows and handles the replies to them. The source (0
// to 28) is where it was opened from; the creation operation chosen decides
// which detail request is sent and which reply is awaited.
//
//   quorvel::ItemDetail* popup = quorvel::ItemDetail::createForOwnItem(item, 2, 1, 0);
//   hud->getMenuManage()->addMenu(popup, 0);
//
// Life rules: a creation operation registers the replies it waits for, the
// popup hears every reply of those types whoever asked (acceptsDetail keeps
// an opener from drawing its child's detail), and the destructor removes
// every registration, closes the message boxes that name the popup and stops
// the waiting indicator. The item record is retained, the NPC and order ids
// are copies, so a bag that sorts or replaces its records never leaves the
// popup on a freed one. Windows the actions open that are not built yet are
// opened by name (ItemsSupport.h): an unregistered name logs and opens
// nothing. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/features/items/ItemAction.h"
#include "game/net/NetPackageListener.h"
#include "game/ui/ActionListener.h"
#include "game/ui/CloseChildListner.h"
#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UINumInputListener.h"
#include "game/ui/UiForward.h"
#include "game/ui/WaitingListener.h"
#include "game/ui/hud/FastShow.h"

namespace quorvel {

class ItemDetailListener;
class ItemMarketListener;
class PropItemDetailInfoReponse;
class PropItemDisplay;
class UnitId;

// Told of confirmation-box commands and of some results.
class ItemDetailListener {
public:
    virtual ~ItemDetailListener() = default;
    virtual void onItemDetailAction(const std::string& command, int value) = 0;
};

// Told of the market actions.
class ItemMarketListener {
public:
    virtual ~ItemMarketListener() = default;
    virtual void onMarketItemAction(int value) = 0;
};

// The warehouse window as a popup sees it below itself: the NPC through
// which its store moves (take out, put in) are made.
class DepotWindow {
public:
    virtual ~DepotWindow() = default;
    virtual const UnitId* getNpcId() const = 0;
};

// The gem conversion or exchange window as a gem picker's popup sees it
// below itself: it takes the chosen target (action 46).
class GemTargetTaker {
public:
    virtual ~GemTargetTaker() = default;
    virtual void selectTarget(int index, int resetQuantity) = 0;
};

class ItemDetail;

// A window an action opens that works with the popup below it (its detail,
// or closing it when it goes): told once, right after it joined its stack.
class ItemDetailChild {
public:
    virtual ~ItemDetailChild() = default;
    virtual void takePopup(ItemDetail* popup) = 0;
};

// The popup's own copy of an auction order's shown fields.
struct ItemMarketOrder {
    std::string sellerName;
    uint8_t orderCurrency = 0;
    uint32_t orderPrice = 0;
};

// The popup's own copy of a supply order.
struct ItemSupplyOrder {
    std::shared_ptr<UnitId> uid;
    std::string ownerName;
    uint32_t orderCount = 0;
    uint32_t orderPrice = 0;
};

class ItemDetail : public MenuController,
                   public ui::ActionListener,
                   public NetPackageListener,
                   public WaitingListener,
                   public ui::UECompTouchListener,
                   public UINumInputListener,
                   public CloseChildListner,
                   public FastShow::Assigner {
public:
    static constexpr const char* kLayout = "wupin/ui_wupin.gui.xml";
    static constexpr int kMenuType = 7;
    static constexpr int kButtonTagBase = 1000;
    static constexpr int kDescriptionTag = 2;
    static constexpr int kSurfaceTag = 1;
    static constexpr float kTouchGuardSeconds = 0.5f;
    static constexpr int kLastAction = 52;
    // Action states.
    static constexpr uint8_t kOffered = 0;
    static constexpr uint8_t kInert = 1;
    static constexpr uint8_t kNotOffered = 2;

    // --- creation (each autoreleased; the caller adds it to a stack) ---
    static ItemDetail* createForItem(PropItemDisplay* item, int source);
    static ItemDetail* createForOwnItem(PropItemDisplay* item, int source, uint8_t inBag, uint8_t fashion);
    static ItemDetail* createForMailAttachment(PropItemDisplay* item, int source, uint8_t inBag, uint8_t fashion);
    static ItemDetail* createForComposeEquip(PropItemDisplay* item, uint8_t inBag);
    static ItemDetail* createForEnhanceItem(PropItemDisplay* item, uint8_t inBag);
    static ItemDetail* createForGiftPackItem(uint16_t slot, const UnitId& uid);
    static ItemDetail* createForAvatarChange(PropItemDisplay* item, int source);
    static ItemDetail* createForGemSelect(PropItemDisplay* item, int source);
    static ItemDetail* createForExchangeGemSelect(uint32_t templateId, uint8_t detailParameter, int source);
    static ItemDetail* createWithGemDetail(uint32_t id);
    static ItemDetail* createWithGoodsDetail(uint32_t id);
    static ItemDetail* createWithGoodsDetailNoId(uint32_t id);
    static ItemDetail* createWithFirstRechargeDetail(uint32_t id);
    static ItemDetail* createForShopGoods(uint32_t goodsId, uint16_t goodsNumber, int source);
    static ItemDetail* createForMysteryShop(uint32_t id, int source);
    static ItemDetail* createForNpcShopGoods(const UnitId& npc, PropItemDisplay* item, uint8_t ownedGoods, int source,
                                             uint8_t flag);
    static ItemDetail* createForMarketOrder(const UnitId& npc, const UnitId& order, const ItemMarketOrder& marketOrder,
                                            PropItemDisplay* orderItem, int source);
    static ItemDetail* createForBagItem(const UnitId* npc, PropItemDisplay* item, int source,
                                        ItemMarketListener* listener);
    static ItemDetail* createForDepotItem(const UnitId& npc, PropItemDisplay* item, int source, uint8_t flag);
    static ItemDetail* createForSupplyOrder(const UnitId& npc, const UnitId& order, uint32_t goodsId, int source);
    static ItemDetail* createForSupplyOrderItem(const UnitId& npc, const UnitId& order, uint32_t goodsId,
                                                const ItemSupplyOrder& supplyOrder, PropItemDisplay* orderItem,
                                                int source);
    static ItemDetail* createForOtherPlayerItem(uint32_t playerId, const UnitId& uid, int source, uint32_t extra,
                                                uint16_t extra2);
    static ItemDetail* createForMissionReward(uint32_t id, const UnitId& rewardUid, ItemDetailListener* listener,
                                              int source);
    static ItemDetail* createForMailItem(const UnitId& mail, const UnitId& item, int source);
    static ItemDetail* createForChatLink(uint32_t id, const UnitId& uid);
    static ItemDetail* createForGemInlay(uint32_t goodsId, int source, uint8_t equipLocation, const UnitId& equipment,
                                         uint32_t socket, PropItemDisplay* frameItem);
    static ItemDetail* createForBagGemInlay(uint32_t goodsId, int source, uint8_t equipLocation,
                                            const UnitId& equipment, const UnitId& gem);
    static ItemDetail* createForComposeTarget(uint32_t slot);
    static ItemDetail* createForComposeMaterial(uint32_t templateId);
    static ItemDetail* createForWorldItem(const UnitId& worldUid, uint8_t canEquip, int16_t slot, uint8_t fashion);
    static ItemDetail* createForUnderCityReward(uint8_t index);
    static ItemDetail* createForPickupSettings(uint32_t id, int source = 0);
    static ItemDetail* createForFashionComp(const UnitId& item, uint8_t location, const UnitId* describe, uint32_t id,
                                            uint8_t mode);
    static ItemDetail* createForPKRobotChallenge(uint8_t value);
    static ItemDetail* createForSoulStone(uint32_t id);
    static ItemDetail* createForActivityReward(uint32_t id);
    static ItemDetail* createForRouletteReward(uint32_t id);
    static ItemDetail* createWithWishItemDetail(uint32_t id);
    static ItemDetail* createForRewardItem(uint32_t id, uint32_t value);
    static ItemDetail* createForActivityEntry(uint32_t id, uint32_t value);
    // The manor's seed chooser: the plain popup, then init (22) by itself.
    static ItemDetail* create();

    ~ItemDetail() override;

    // Window set-up over the design size, the source, the waiting indicator
    // with this popup as its listener; hidden until a detail is drawn.
    using MenuController::init;
    void init(int source);
    void close() override;
    void onChildClosed(int childType, int resultCode) override;
    void onResume(int resultCode) override;
    virtual void updateSetPageButtons();
    void actionPerformed(ui::UIComponent* source, ui::ActionEvent* event) override;
    void onReceived(NetPackage* packet) override;
    void onNumInput(int value, int tag) override;
    void onNumInputCancel() override {}
    void onWaitTimeout() override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void onCloseChild(int value) override;
    // The quick-slot chooser opened by the Quick slot action puts this
    // item on the slot the player picks (0x3405; 0x3406 closes the pop-up).
    uint8_t shortcutSource() const override { return FastShow::kFromItem; }
    void requestShortcut(int slot) override;
    virtual uint8_t getMode() { return mode; }
    virtual void setMode(uint8_t m) { mode = m; }
    virtual uint32_t getAnchorX() { return anchorX; }
    virtual void setAnchorX(uint32_t x) { anchorX = x; }
    virtual uint8_t getChoice() { return choice; }
    virtual void setChoice(uint8_t c) { choice = c; }
    virtual uint8_t getAskCount() { return askCount; }
    virtual void setAskCount(uint8_t a) { askCount = a; }
    virtual uint16_t getExtraValue() { return extraValue; }
    virtual void setExtraValue(uint16_t v) { extraValue = v; }

    // --- for other screens ---
    void refreshItem(PropItemDisplay* record);
    bool isShowingItem(const PropItemDisplay* record) const;
    // False for the first moments after opening, while the tap that opened it may still land.
    bool takesTaps() const { return !touchGuard && !closed; }
    void closeIfShowing(const PropItemDisplay* record);
    bool shouldCloseOnChange();
    void setAcceptsDetail(bool flag) { acceptsDetail = flag; }
    // The gem picker's entry index that action 46 hands back.
    void setPickerValue(uint32_t value) { pickerValue = value; }
    uint32_t getPickerValue() const { return pickerValue; }
    // Told of the listing pop-ups' results (a purchase: "", 1).
    void setDetailListener(ItemDetailListener* listener) { detailListener = listener; }
    uint32_t getTemplateId();
    qv::UICompoment* getActionButton(int n);
    uint8_t getActionState(int id);
    uint8_t getActionState(ItemAction action) { return getActionState(int(action)); }
    void doAction(int id);
    void doAction(ItemAction action) { doAction(int(action)); }
    // What one action's handler reads of the popup, gathered once.
    struct ActionInputs;
    // One row of the action table: the action, its handler, its state rule,
    // its label image in "dongtai" (-1: it has art of its own) and that own
    // button ("but2" ...; "" for none).
    struct ActionEntry {
        ItemAction action;
        void (ItemDetail::*run)(const ActionInputs& in);
        uint8_t (ItemDetail::*state)();
        int labelImage;
        const char* ownButton;
    };
    // The row of action id 0-52; null for any other id.
    static const ActionEntry* actionEntry(int id);
    // The equipment composition hands its chosen material back through
    // these: compose with it (0x5f06), or free its gems first (0x5f0a).
    void sendComposeWith(const UnitId* material, uint8_t location);
    void sendGemFree(const UnitId& material, uint8_t location);

    // --- drawing (ItemDetailView.cpp, ItemDescription.cpp) ---
    void buildView();
    int layoutActionButtons(qv::UICompoment* container, int y);
    void buildSetPanel(int y);
    int addSeparator(sg2d::SGNode* container, int y);
    sg2d::SGNode* createTextLabel(const std::string& text, int x, int y, int rgb);
    static int buildDescription(ItemDetail* popup, qv::UICompoment* container);
    static int buildComposeDescription(ItemDetail* popup, qv::UICompoment* container);
    static int appendSourceLines(ItemDetail* popup, ui::UIScrollViewExt* view, int y);
    static ui::UIComponent* createValueRow(uint16_t frame, int16_t value, int x, int y);

    // --- state read by the description, the tests and the guide ---
    int getSource() const { return source; }
    PropItemDetailInfoReponse* getDetail() const { return detail; }
    PropItemDisplay* getItem() const { return item; }
    bool isTouchGuarded() const { return touchGuard; }
    bool isBuiltFromCache() const { return builtFromCache; }
    bool acceptsDetails() const { return acceptsDetail; }
    bool isHeadless() const { return !isPopup; }
    int getButtonCount() const { return buttonCount; }
    ui::UESurfaceNode* getSurface() const { return surface; }
    const std::string& getEngraving() const { return engraving; }
    uint8_t getDungeonType() const { return dungeonType; }
    // The most an order may want of this item, as its supply detail told;
    // -1 before one came (0 means no limit).
    int getOrderCountLimit() const { return orderCountLimit; }
    const UnitId* getSavedUid() const { return savedUid.get(); }
    const UnitId* getNpcUid() const { return npcUid.get(); }
    // The reply types this popup listens to, in registration order.
    const std::vector<uint16_t>& getListenedTypes() const { return listened; }

    // Public for the description builders and the creation table.
    int source = 0;
    int16_t minDescriptionHeight = 320;
    int16_t maxDescriptionHeight = 345;
    uint16_t panelWidth = 425;
    uint16_t panelHeight = 400;
    int16_t marginX = 15;
    int16_t marginY = 16;
    uint8_t openedFromLink = 0;
    uint8_t inBag = 1;
    uint8_t fashion = 0;
    uint8_t mode = 0;
    uint32_t maxCount = 0;
    int orderCountLimit = -1;
    std::unique_ptr<ItemMarketOrder> marketOrder;
    std::unique_ptr<ItemSupplyOrder> supplyOrder;
    std::string engraving;

private:
    ItemDetail();
    static ItemDetail* make();
    // ItemDetailActions.cpp: one specialisation per action.
    template <ItemAction A>
    void act(const ActionInputs& in);
    template <ItemAction A>
    uint8_t stateOf();
    uint8_t alwaysOffered() { return kOffered; }
    void listen(uint16_t type);
    void unlisten(uint16_t type);
    void keepItem(PropItemDisplay* record);
    void setDetail(PropItemDetailInfoReponse* next);
    void clearTouchGuard(float dt);
    qv::UICompoment* panel();
    void onSetPageStopped(sg2d::SGNode* node);

    // ItemDetailReplies.cpp
    void onDetailReply(NetPackage* packet, bool ownItem);
    void onComposeInfoReply(NetPackage* packet);
    void onClosingResult(NetPackage* packet);
    void onNpcTradeResult(NetPackage* packet);
    void onItemUseResult(NetPackage* packet);
    void onShopReply(NetPackage* packet);
    void onMarketReply(NetPackage* packet);
    void onInlayReply(NetPackage* packet);
    void onComposeReply(NetPackage* packet);
    void onRenewReply(NetPackage* packet);
    void onIntimacyReply(NetPackage* packet);
    bool failed(NetPackage* packet, bool onlyWhenNotEmpty = false);
    // Replies that act only in the popup that sent their request.
    void expect(uint16_t reply);
    bool takeAsked(uint16_t reply);

    // ItemDetailActions.cpp
    void confirmDiscard(int n);
    void doDiscard(int n);
    void sendItemUse(const UnitId* itemUid, const UnitId* target, uint8_t confirmed);
    void buyFromNpc(int n);
    void depotStore(int n);
    void depotTake(int n);
    const UnitId* depotNpc() const;
    void checkComposeNeed();
    void composeEquip();
    void openLinked(ItemDetail* next);
    void openKeypad(int tag, int maximum, int preset, bool presetGiven = true);
    void confirmBox(const std::string& ok, const std::string& cancel, const std::string& text, int priority,
                    int okValue = 0, bool userData = true);
    int enhancementLevel() const;
    // The item's name as a chat link's plain text, its level before it and
    // the damaged mark after it.
    std::string chatLinkText() const;
    const UnitId* itemUid() const;

    bool touchGuard = true;
    bool builtFromCache = false;
    bool acceptsDetail = true;
    bool isPopup = true;
    bool closed = false;
    int buttonCount = 0;
    uint8_t fixedX = 0;
    ui::UESurfaceNode* surface = nullptr;
    ItemDetailListener* detailListener = nullptr;
    ItemMarketListener* marketListener = nullptr;
    uint64_t itemUidValue = 0;
    PropItemDetailInfoReponse* detail = nullptr;
    PropItemDisplay* item = nullptr;  // retained
    uint8_t ownedGoods = 0;
    uint8_t equipLocation = 0;
    uint32_t socket = 0;
    uint32_t goodsId = 0;
    std::unique_ptr<UnitId> npcUid;
    std::unique_ptr<UnitId> savedUid;
    std::unique_ptr<UnitId> savedTargetUid;
    std::unique_ptr<UnitId> orderId;
    std::unique_ptr<UnitId> worldItemUid;
    uint32_t supplyCount = 0;
    uint16_t goodsValue = 0;
    uint16_t buyCount = 0;
    uint8_t canEquip = 0;
    int16_t worldSlot = 0;
    uint16_t saleCount = 0;
    uint32_t goldBuyCount = 0;
    uint32_t unitPrice = 0;
    std::unique_ptr<UnitId> gemUid;
    PropItemDisplay* frameItem = nullptr;  // retained
    uint8_t ownedKind = 0;
    std::unique_ptr<UnitId> ownedUid;
    uint16_t ownedSlot = 0;
    uint32_t dungeonParam = 0;
    uint8_t dungeonType = 255;
    uint8_t dungeonLevel = 0;
    uint32_t anchorX = 0;
    uint8_t choice = 0;
    uint8_t askCount = 0;
    uint16_t extraValue = 0;
    uint16_t setPage = 0;
    uint32_t pickerValue = 0;
    std::vector<uint16_t> listened;
    std::vector<uint16_t> asked;

    friend class ItemDetailCreation;
};

}  // namespace quorvel
