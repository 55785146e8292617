// What the default recharge window (CardRecharge) and the Baidu channel's
// (RechargeBDDK) share: the recharge information request and its 60-second
// wait, the card options in three groups whose rows open the card entry,
// the amount inputs and preset buttons, the VIP header (level digits,
// experience, the bar to the next level and its hint, refreshed on every
// VIP push), the remembered tab, and the amount orders' replies. The two
// windows differ only in the hooks of their Setup: the layout, the tab
// toggles, whether a second information reply counts, the click guard,
// and which tabs pay an amount.
//
// Life: opened by the top-up opener (kTopUp) with no stack, pushed on the
// caller's stack; closed by "close" (also while the card entry is open over
// it), a refused information reply, or the time-out pop-up's button. It
// owns a stack for the card entry, which goes with it. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/quorvelsoft/ui/IMEListener.h"
#include "game/net/ListenerTable.h"
#include "game/net/NetPackageListener.h"
#include "game/net/RechargeMessages.h"
#include "game/ui/ActionListener.h"
#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"
#include "game/ui/WaitingListener.h"

namespace ui {
class UEPTextInput;
}  // namespace ui

namespace quorvel {

class MenuManage;
class TextShow;

class RechargeWindow : public MenuController,
                       public ui::UECompTouchListener,
                       public NetPackageListener,
                       public WaitingListener,
                       public ui::ActionListener,
                       public qv::IMEListener {
public:
    static constexpr int kTabs = 6;
    static constexpr int kGroups = RechargeInfoResponse::kGroups;
    static constexpr int kInfoWaitSeconds = 60;
    static constexpr int kRowGap = 15;
    static constexpr int kMenuType = 6;
    static constexpr int kAmountTag = 1, kSecondAmountTag = 2;
    static constexpr uint16_t kAmountLimit = 4;
    static constexpr const char* kTimeOutCommand = "recharge_error";
    static constexpr const char* kRechargedKey = "isRecharged";
    static constexpr const char* kTabKey = "rechargeType";
    static constexpr const char* kLevelFont = "fonts/lvnum.png";
    static constexpr int kLevelGlyphWidth = 16, kLevelGlyphHeight = 22;

    ~RechargeWindow() override;

    void update(float dt) override;
    void close() override { requestClose(); }
    // The card entry over the list takes every touch but this window's X.
    sg2d::SGNode* hitTestTouchBegan(sg2d::SGTouch* touch, sg2d::SGEvent* event) override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void onReceived(NetPackage* packet) override;
    void onWaitTimeout() override;
    void actionPerformed(ui::UIComponent* source, ui::ActionEvent* event) override;
    void onIMEAttached(qv::UICompoment* input) override;
    void onIMEDetached(qv::UICompoment* input) override;

    void selectTab(int tab);
    void refreshVip();

    ui::UESurfaceNode* getSurface() const { return surface; }
    MenuManage* getChildStack() const { return childStack; }
    int getCurrentTab() const { return currentTab; }
    int getCurrentGroup() const { return currentGroup; }
    const std::string& getPayKey() const { return payKey; }
    const std::vector<RechargeOption>& getOptions(int group) const { return options[group]; }
    const std::vector<qv_uiedit::UEComponent*>& getRows(int group) const { return rows[group]; }
    qv::UIScrollView* getOptionList() const { return optionList; }
    std::string levelDigits() const;
    std::string expText() const;
    std::string hintText() const;
    float barWidth() const;
    // The caption of a tab's toggle ("" for a tab without one).
    std::string tabCaption(int tab) const;

protected:
    struct Setup {
        const char* layout;
        const char* windowName;
        const char* toggles[kTabs];  // by tab; null: no toggle
        bool infoOnce;               // a second information reply is ignored
        bool clickGuard;             // clicks wait kGuardFrames updates
        bool webPay;                 // the layout has the web-pay panel and the second input
        const uint16_t* listened;
        size_t listenedCount;
    };
    static constexpr int kGuardFrames = 10;

    explicit RechargeWindow(const Setup& setup);
    bool init() override;
    // What an amount order sends on the current tab; false: nothing.
    virtual bool sendAmountOrder(uint32_t amount) = 0;

private:
    void setUpInputs();
    void buildVipHeader();
    void onInfo(NetPackage* packet);
    void onOrder(NetPackage* packet);
    void onWebOrder(NetPackage* packet);
    void dropRows();
    void buildOptionRows();
    void restoreLastTab();
    void showOptionGroup(int group);
    void showPanels(int tab);
    void openCardEntry(qv_uiedit::UEComponent* row);
    void submitTyped(const char* inputName);
    void submitAmount(const std::string& text);
    void rememberTab();
    void showHint(qv::UICompoment* input, bool shown);
    void setShown(const char* name, bool shown);
    ui::UEPTextInput* amountInput(const char* name) const;

    const Setup setup;
    ui::UESurfaceNode* surface = nullptr;
    std::unique_ptr<MenuManage> ownStack;
    MenuManage* childStack = nullptr;
    bool infoReceived = false;
    std::string payKey;
    qv::UIScrollView* optionList = nullptr;
    qv_uiedit::UEComponent* rowTemplate = nullptr;
    int currentTab = -1;
    int currentGroup = -1;
    std::vector<RechargeOption> options[kGroups];
    std::vector<qv_uiedit::UEComponent*> rows[kGroups];
    float fullBarWidth = -1;
    TextShow* expLine = nullptr;
    TextShow* hintLine = nullptr;
    std::string hint;
    ListenerTable listening;
};

// Shared by every recharge window: the updates since the last one was made.
int rechargeClickGuardFrames();

}  // namespace quorvel
