// The login-day rewards: one row of rewards per day of a seven-day series,
// the days reached so far marked on a strip, and a claim button on the
// rows the server says can be claimed now. The server decides everything;
// the window asks for the list (also when the login-reward notice comes
// again), draws it, sends a claim and marks the claimed row.
//
//   quorvel::MenuOpeners::open(hud, quorvel::MenuOpeners::kLoginReward);
//
// On the HUD's stack, hidden until its list arrives; a refused list closes
// it. Once a claim went through, closing it takes the strip's "dl" icon
// with it. At most one is tracked (getCurrent). Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "game/net/ListenerTable.h"
#include "game/net/NetPackageListener.h"
#include "game/net/RewardMessages.h"
#include "game/ui/ActionListener.h"
#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class LoginRewardUI : public MenuController,
                      public NetPackageListener,
                      public ui::UECompTouchListener,
                      public ui::ActionListener {
public:
    static constexpr const char* kLayout = "lingjiang/ui_denglujiangli.gui.xml";
    static constexpr const char* kRowTemplate = "lj1";
    static constexpr const char* kClaimName = "AwardItem";
    static constexpr const char* kDetailCommand = "ItemDetail";
    static constexpr int kDays = 7;
    static constexpr int kTemplateTag = 1;
    static constexpr int kRowTagBase = 100;
    static constexpr uint32_t kLastTargetRow = 6;
    // Item canvases looked for in a row ("b1" ...).
    static constexpr int kMostSlots = 16;

    static LoginRewardUI* getCurrent();
    static LoginRewardUI* create();
    // Asks for the list (with the waiting indicator).
    static void requestList();

    ~LoginRewardUI() override;
    bool init() override;
    void close() override { requestClose(); }
    void onReceived(NetPackage* packet) override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void actionPerformed(ui::UIComponent* source, ui::ActionEvent* event) override;

    ui::UESurfaceNode* getSurface() const { return surface; }
    qv::UIScrollView* getListView() const { return listView; }
    // The row of entry i (the template for 0), or null.
    ui::UEPFileNode* getRow(size_t i) const { return i < rows.size() ? rows[i].node : nullptr; }
    int getRowCount() const { return rowCount; }
    uint8_t getClaimableFlag() const { return claimableFlag; }
    uint32_t getLoginDay() const { return loginDay; }

private:
    struct Row {
        ui::UEPFileNode* node = nullptr;
        ui::UEPButton* claim = nullptr;
        ui::UEPImageBox* mark = nullptr;
        uint32_t claimKey = 0;
    };

    LoginRewardUI();
    void onList(NetPackage* packet);
    void onClaimed(NetPackage* packet);
    void showDayMarks();
    void buildRewardList(const std::vector<LoginDayReward>& entries);
    ui::UEPFileNode* buildRow(int index, const LoginDayReward& entry, Row& row);

    ui::UESurfaceNode* surface = nullptr;
    qv::UIScrollView* listView = nullptr;
    ui::UEPFileNode* templ = nullptr;
    int rowCount = 0;
    uint8_t claimableFlag = 1;
    uint32_t loginDay = 0;
    std::vector<Row> rows;
    // The row whose claim was sent last; -1 none.
    int claimedRow = -1;
    ListenerTable listening;
};

}  // namespace quorvel
