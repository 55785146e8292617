// The bag panel every screen embeds that needs the player's bag: a grid of
// 20 cells a page over one of the two bags (or a model the host gives),
// page buttons and dots, money labels, the sort button with its cooldown,
// unlocking cells, and on the bag screen the remote shop. The panel mode
// decides what a tap or a drag of an item does.
//
//   quorvel::Packsack* panel = quorvel::Packsack::create(surface, 1, true, 1, 0);
//   panel->setWindowManager(stack);
//   panel->setMode(quorvel::Packsack::kModeBagScreen);
//   // host: forward onComponentClicked, onDragStart, onDragStop, update
//   delete panel;   // with the host
//
// Not a node: the host owns it. Its listeners (replies, containers, money,
// message boxes) all leave in the destructor. The last chosen item is kept
// by unit id. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/SGObject.h"
#include "game/core/UserUpdateListener.h"
#include "game/features/bag/BagController.h"
#include "game/net/NetPackageListener.h"
#include "game/net/PackListener.h"
#include "game/ui/ActionListener.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class ItemDetail;
class ItemMarketListener;
class ItemShow;
class MenuManage;
class Pack;
class PacksackResponse;
class PropItemDisplay;
class UnitId;

class Packsack : public sg2d::SGObject,
                 public NetPackageListener,
                 public ui::ActionListener,
                 public PackListener,
                 public ui::UECompTouchListener,
                 public UserUpdateListener {
public:
    static constexpr int kCellsPerPage = 20;
    static constexpr int kModeBagScreen = 2, kModeMail = 4, kModeNpcShop = 7, kModeChatPicker = 9,
                         kModeMarket = 12, kModeSupply = 14, kModeWarehouse = 19, kModeGemInlay = 20;
    static constexpr const char* kUnlockOk = BagController::kUnlockOk;
    static constexpr const char* kUnlockCancel = BagController::kUnlockCancel;
    static constexpr const char* kTopUpOk = "open_trade";
    static constexpr const char* kTopUpCancel = "cancel";

    static Packsack* create(ui::UESurfaceNode* surface, int16_t pageAxis, bool drag, uint8_t firstBag,
                            uint8_t shopFlag);
    static Packsack* createWithModel(ui::UESurfaceNode* surface, int16_t pageAxis, bool drag,
                                     PacksackResponse* model, uint8_t shopFlag);
    static Packsack* getInstance();
    ~Packsack() override;

    virtual const UnitId* getContextUnitId() { return contextUnitId.get(); }
    virtual void setContextUnitId(const UnitId* id);
    virtual int getContextValue1() { return contextValue1; }
    virtual void setContextValue1(int v) { contextValue1 = v; }
    virtual uint8_t getContextByte() { return contextByte; }
    virtual void setContextByte(uint8_t v) { contextByte = v; }
    virtual int getContextValue2() { return contextValue2; }
    virtual void setContextValue2(int v) { contextValue2 = v; }
    virtual ItemMarketListener* getContextValue3() { return contextValue3; }
    virtual void setContextValue3(ItemMarketListener* v) { contextValue3 = v; }
    virtual const UnitId* getTargetUnitId() { return targetUnitId.get(); }
    virtual void setTargetUnitId(const UnitId* id);

    void onReceived(NetPackage* packet) override;
    void actionPerformed(ui::UIComponent* source, ui::ActionEvent* event) override;
    void onPackChanged(uint8_t op, PropItemDisplay* record, uint8_t kind) override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void onDragStop(qv::UICompoment* target, qv::UICompoment* source) override;
    void onDragStart(qv::UICompoment* component) override;
    void onGoldChanged(int gold) override;
    void onDiamondChanged(int diamonds) override;
    virtual void showGold(int gold);
    virtual void showDiamond(int diamonds);
    virtual void showCoupon(int coupons);
    virtual void updatePageIndicator();
    void update(float dt) override;

    void setMode(int m);
    int getMode() const { return mode; }
    void setWindowManager(MenuManage* stack) { windowManager = stack; }
    BagController* getBagController() const { return grid; }
    ItemShow* getItemShow(int index) const;
    PropItemDisplay* getItem(int index) const;
    PacksackResponse* getModel() const { return model; }
    void showBag(uint8_t bag);
    uint8_t getShownBag() const { return shownBag; }
    void refreshUserBags(uint8_t kind);
    void scrollToItem(const PropItemDisplay* record);
    void scrollToItemByUnitId(const UnitId& id);
    int getCurrentPage() const;
    void setLocation(uint8_t l) { location = l; }
    bool hasShopCooldown() const { return shopCooldown > 0; }
    void updateBagTabBadges(uint8_t bag);
    void setClearNewMarksOnClose(bool on) { clearNewMarksOnClose = on; }
    // "00:00"; minutes get a leading 0 below ten, whole seconds.
    static std::string formatCooldown(float seconds);

    // The bag's last chosen item (read by the market screens).
    const UnitId* getChosenUnitId() const { return chosenUid.get(); }
    int getChosenSlot() const { return chosenSlot; }
    float getSortCooldown(uint8_t bag) const { return bag == 2 ? sortCooldown2 : sortCooldown1; }
    float getShopCooldown() const { return shopCooldown; }
    int getPendingUnlock() const { return pendingUnlock; }
    // The bag screen refreshes its tab badges through this while it is open.
    static void setBadgeRefresher(void (*refresher)(uint8_t bag));

private:
    Packsack() = default;
    bool init(ui::UESurfaceNode* s, int16_t axis, bool drag, uint8_t firstBag, PacksackResponse* given,
              uint8_t flag);
    void listen(uint16_t type);
    void unlisten(uint16_t type);
    void listenPack(Pack* pack);
    void leavePacks();
    // Stops listening to the packs that are neither the given model's nor one
    // the store keeps now.
    void forgetReplacedPacks();
    void tapItem(int index);
    void tapLocked(int index);
    void sort();
    void openRemoteShop();
    void dropItem(PropItemDisplay* record);
    ItemDetail* popupFor(PropItemDisplay* record);
    ItemDetail* topItemPopup();
    void onSorted(NetPackage* packet, uint8_t bag);
    void onUnlockQuestion(NetPackage* packet);
    void onUnlocked(NetPackage* packet);
    void onCooldowns(NetPackage* packet);
    void onShopReply(NetPackage* packet);
    void refreshSortLabel();
    void refreshShopLabel();
    void setLabel(const char* name, const std::string& text);
    void scrollTo(int page, bool animated);
    void onPagesStopped(sg2d::SGNode* node);

    static void (*s_badgeRefresher)(uint8_t bag);

    uint8_t shownBag = 0;
    ui::UESurfaceNode* surface = nullptr;
    MenuManage* windowManager = nullptr;
    BagController* grid = nullptr;
    int mode = 0;
    float sortCooldown1 = 0, sortCooldown2 = 0;
    float shopCooldown = 0;
    float tick = 0;
    int16_t pageAxis = 1;
    PacksackResponse* model = nullptr;
    bool shopButtonShown = false;
    int pendingUnlock = 0;
    uint8_t location = 0;
    uint8_t shopFlag = 0;
    std::unique_ptr<UnitId> contextUnitId;
    int contextValue1 = 0;
    uint8_t contextByte = 0;
    int contextValue2 = 0;
    ItemMarketListener* contextValue3 = nullptr;
    std::unique_ptr<UnitId> targetUnitId;
    bool clearNewMarksOnClose = false;
    std::unique_ptr<UnitId> chosenUid;
    int chosenSlot = -1;
    std::vector<uint16_t> listened;
    std::vector<Pack*> packs;
    std::string sortLabelText, shopLabelText;
};

}  // namespace quorvel
