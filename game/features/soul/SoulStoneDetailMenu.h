// One soul stone in detail: its three attribute slots (sealed or open,
// locked or not), the unsaved result of the last refresh beside them, the
// material a refresh takes (owned against needed), the player's diamonds,
// and the buttons to unseal, lock, refresh and save. The server holds the
// stone: every press sends a request under the server wait and the window
// redraws from the reply; a refusal that offers diamonds asks the player
// first.
//
//   stack->addMenu(quorvel::SoulStoneDetailMenu::create(index), 0);
//
// Opened by the stone page with the pressed stone (also in
// SoulStoneMenu::s_selectedStone, the stone of its later requests) on the
// HUD's stack; closed by "close", after asking the server when a refresh
// result is unsaved. It hears replies only while on the running scene.
// Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/net/NetPackageListener.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/SoulStoneMessages.h"
#include "game/ui/ActionListener.h"
#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class SoulStoneDetailMenu : public MenuController,
                            public ui::UECompTouchListener,
                            public NetPackageListener,
                            public ui::ActionListener {
public:
    static constexpr const char* kLayout = "hunji/ui_fenghun1.gui.xml";
    static constexpr const char* kRefreshOn = "big_picture/a60.png";
    static constexpr const char* kRefreshOff = "big_picture/a19.png";
    static constexpr const char* kClosedNotification = "NOTIFICATION_ENHANCE_ATTR_UI_CLOSED";
    // Pop-up commands.
    static constexpr const char* kCloseConfirm = "closeConfirm";
    static constexpr const char* kRefreshForDiamonds = "useDiamondForRefresh";
    static constexpr const char* kUnsealForDiamonds = "useDiamondForDeblock";
    static constexpr const char* kMaterialShow = "materialShow";
    static constexpr const char* kCancel = "cancel";
    static constexpr const char* kOk = "ok";
    // Text table 0 entry 999: the close question; table 6 entry 509: the
    // material a locked refresh takes.
    static constexpr int kTextCloseAsk = 999;
    static constexpr int kTextLockCost = 509;
    static constexpr float kRefreshCooldown = 1.0f;
    static constexpr float kFadeSeconds = 1.0f;
    enum Button { kRefreshButton = 0, kSaveButton = 1 };
    enum DiamondKind { kRefreshKind = 0, kUnsealKind = 1 };
    enum Column { kCurrent = 0, kRefreshed = 1 };
    static constexpr uint16_t kLock = 2, kUnlock = 1;

    static SoulStoneDetailMenu* create(int stoneIndex);
    ~SoulStoneDetailMenu() override;

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void onReceived(NetPackage* packet) override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void actionPerformed(ui::UIComponent* source, ui::ActionEvent* event) override;
    void close() override;

    void setButtonState(int which, bool on);
    void showAttribute(const SoulStoneAttr& attr, int column, bool animate);
    void showCurrentAttributes();
    void showRefreshedAttributes();
    void clearRefreshedAttributes();
    void updateLockBoxes();
    void showMaterials();
    void updateMaterialCount();
    void updateDiamonds();
    void requestUnseal(uint16_t slot);
    void requestLock(uint16_t slot);
    void requestWithDiamonds(int kind);
    // Starts the server wait, then whether "button1" is on.
    bool isOptionSelected();
    void offerDiamonds(const std::string& serverText, int kind);
    // True when the reply is a refusal, after showing it.
    bool refusedOrOffered(NetPackage* packet, uint8_t diamondsFlag, int kind);

    const SoulStoneDetail* getDetail() const { return detail ? detail->detail.get() : nullptr; }
    ui::UESurfaceNode* getSurface() const { return surface; }
    bool isRefreshPending() const { return refreshPending; }
    float getRefreshCooldown() const { return refreshCooldown; }
    int getMaterialNeedSum() const { return materialNeedSum; }
    int getShownDiamonds() const { return shownDiamonds; }
    ui::UEPToggleButton* getLockBox(int i) const { return i >= 0 && i < 3 ? lockBoxes[i] : nullptr; }
    ui::UEPCanvas* getCurrentFrame(int i) const { return i >= 0 && i < 3 ? currentFrames[i] : nullptr; }
    ui::UEPCanvas* getRefreshedFrame(int i) const { return i >= 0 && i < 3 ? refreshedFrames[i] : nullptr; }
    // The material need "itemnum" shows.
    int materialNeed();

private:
    SoulStoneDetailMenu() = default;
    bool initWithStone(int stoneIndex);
    void readDetail(NetPackage* packet);
    void onDetail(NetPackage* packet);
    void onUnsealed(NetPackage* packet);
    void onRefreshed(NetPackage* packet);
    void onSaved(NetPackage* packet);
    void onLocked(NetPackage* packet);
    void onClosed(NetPackage* packet);
    void onOption(qv_uiedit::UEComponent* component);
    void askClose();
    void openSaveConfirmation();
    void showMaterial(const SoulStoneMaterial& material, int i);
    void popUp(const std::string& ok, const std::string& cancel, const std::string& markup, bool listened);
    ui::UEPToggleButton* optionToggle();
    void reload();

    ui::UESurfaceNode* surface = nullptr;
    bool refreshPending = false;
    std::array<ui::UEPButton*, 2> unsealButtons = {nullptr, nullptr};
    std::array<ui::UEPCanvas*, 3> currentFrames = {nullptr, nullptr, nullptr};
    std::array<ui::UEPCanvas*, 3> refreshedFrames = {nullptr, nullptr, nullptr};
    std::array<ui::UEPToggleButton*, 3> lockBoxes = {nullptr, nullptr, nullptr};
    ReplyHolder<SoulStoneDetailResponse> detail;
    bool lockRevertState = false;
    uint16_t lockPendingSlot = 0;
    float refreshCooldown = -1.0f;
    int unsealPendingSlot = 0;
    ui::UEPButton* refreshButton = nullptr;
    ui::UEPButton* saveButton = nullptr;
    ui::UEPButton* saveButtonOff = nullptr;
    int shownDiamonds = 0;
    int materialNeedSum = 0;
    bool listening = false;
};

}  // namespace quorvel
