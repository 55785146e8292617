// The Baidu channel's top-up window: the default window's card options and
// VIP header with four tabs (the three card groups and one amount order,
// 0x4c12), no web payment and no click guard. A second information reply
// replaces the options and rows shown.
//
//   stack->addMenu(quorvel::RechargeBDDK::create(nullptr), 0);
//
// Life rules: see RechargeWindow. Main thread only.
#pragma once

#include "game/features/payment/RechargeWindow.h"

namespace quorvel {

class RechargeBDDK : public RechargeWindow {
public:
    static constexpr const char* kLayout = "chongzhi/ui_chongzhi2_baidu.gui.xml";

    // The stack is unused: the window owns its own. Null when the layout is
    // missing.
    static RechargeBDDK* create(MenuManage* stack);

protected:
    bool sendAmountOrder(uint32_t amount) override;

private:
    RechargeBDDK();
};

}  // namespace quorvel
