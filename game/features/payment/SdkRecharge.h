// The top-up of the channels that pay through a platform SDK
// (SdkChannel::usesSdkRecharge), opened by the top-up routing in place of
// the default window. It has no layout of its own. By channel it hands the
// pay note to the platform and closes as it enters (hand-off channels),
// shows the numeric keypad for the amount and asks the server for an order
// (amount channels), or asks for the order at once (order-first channels).
// The server's order goes to the channel's pay hook; on the platform-bridge
// channels that hook starts the platform's payment.
//
// It acts only on the reply it waits for: any other of its 26 order replies
// is logged and closes it without reaching a pay hook (an order the client
// never asked for pays nothing). Every awaited reply, success or refusal,
// closes it too, and so does a wait of 30 seconds without one. It holds the
// recharge bridge slot while it lives, so a platform's receipt reaches it.
//
//   if (auto* w = quorvel::SdkRecharge::create()) hud->getMenuManage()->addMenu(w, 0);
//
// Main thread only; its registrations and the bridge slot leave with it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/core/Sdk2GameBridge_Recharge.h"
#include "game/net/ListenerTable.h"
#include "game/net/NetPackageListener.h"
#include "game/ui/MenuController.h"
#include "game/ui/UINumInputListener.h"
#include "game/ui/WaitingListener.h"

namespace quorvel {

class NumInput;
class SdkOrderReply;

class SdkRecharge : public MenuController,
                    public NetPackageListener,
                    public WaitingListener,
                    public UINumInputListener,
                    public Sdk2GameBridge_Recharge {
public:
    static constexpr int kWaitSeconds = 30;
    static constexpr int kMaxAmount = 1000;
    static constexpr int kMaxAmountNoteHandoffB = 10;
    // Text table 0: the amount is out of range.
    static constexpr int kTextAmountRange = 203;
    // The QQ platform's order parameters, in the order they are sent.
    static constexpr int kQqKeyCount = 12;
    static constexpr const char* kQqKeys[kQqKeyCount] = {"userid[", "accesstoken[", "userkey[", "appid[",
                                                         "time[",   "payitem[",     "goodsmeta[", "iconurl[",
                                                         "pf[",     "pfkey[",       "zoneid[",  "qqappkey["};

    // Autoreleased; null only when init fails (it does not here).
    static SdkRecharge* create();
    ~SdkRecharge() override;

    void onEnter() override;
    void close() override;
    void onReceived(NetPackage* packet) override;
    void onWaitTimeout() override { close(); }
    void onNumInput(int value, int enterTag) override;
    void onNumInputCancel() override { close(); }
    void onPayReceipt(const std::string& receipt) override;
    void onMobagePayResult(const std::string& result) override;
    void onStorePurchase(const std::string&, const std::string&) override {}

    // The value of each QQ key in the text: what stands between the key
    // and the next "]" after it, empty when the key is missing or no "]"
    // follows.
    static std::array<std::string, kQqKeyCount> parseQqOrderParams(const std::string& text);

    // The QQ platform's order from the parameters its adapter gives: false,
    // and nothing sent, when it gives none.
    bool sendQqOrder();

    int getMaxAmount() const { return maxAmount; }
    int getAmount() const { return amount; }
    // The reply type it waits for, 0 when none.
    uint16_t getAwaitedReply() const { return awaited; }
    // The tag the last wait was started with (-1 before one).
    int getWaitTag() const { return waitTag; }
    NumInput* getKeypad() const { return keypad; }

private:
    SdkRecharge();
    bool init() override;
    void sendFirstOrder();
    void await(uint16_t reply, int waitTag);
    void pay(uint16_t type, const SdkOrderReply& reply);

    int maxAmount = kMaxAmount;
    int amount = 0;
    uint16_t awaited = 0;
    int waitTag = -1;
    NumInput* keypad = nullptr;
    ListenerTable listening;
};

}  // namespace quorvel
