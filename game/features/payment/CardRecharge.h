// The default top-up window: the server's card options in three tabs (a
// row opens the card entry, RechargeInput), two amount orders (tabs 3 and
// 4: 0x4c14 and 0x4c12, which the server only acknowledges), and the web
// payment (tab 5: 0x4c19, whose page opens in the browser), under the VIP
// header. Only the first information reply counts; clicks wait ten frames
// after the window is made.
//
//   stack->addMenu(quorvel::CardRecharge::createForChannel(nullptr), 0);
//
// Life rules: see RechargeWindow. Main thread only.
#pragma once

#include "game/features/payment/RechargeWindow.h"

namespace quorvel {

class CardRecharge : public RechargeWindow {
public:
    static constexpr const char* kLayout = "chongzhi/ui_chongzhi2.gui.xml";

    // The top-up window of the player's edition, the first that holds of:
    // the regional window (RechargeTaiWan), the platform's payment
    // (SdkRecharge), the App Store window (APPRecharge) on the App Store
    // edition or channel 1614, the Baidu channel's (RechargeBDDK), the
    // Amazon store list (RechargeCustom) on either store flag, else this
    // one. The stack is unused. Null when the chosen window cannot open.
    static MenuController* createForChannel(MenuManage* stack);
    static CardRecharge* create();

protected:
    bool sendAmountOrder(uint32_t amount) override;

private:
    CardRecharge();
};

}  // namespace quorvel
