// The top-up window of the App Store edition (and of channel 1614): fixed
// price product buttons ("drevakii<amount>") of a layout chosen by channel.
// A tap asks the App Store adapter to buy "<button>_<channel>" and turns
// the window's touch off until the store calls back; a finished purchase
// sends its receipt to the server (0x4c1d), whose answer (0x4c1e) names the
// store transaction to finish. The purchase callbacks are plain functions
// of this unit, so a purchase that ends after the window went still
// reaches the server, with the amount of the product it bought. A purchase
// the store finishes after its login ended (a log-out, another account) is
// held and sent when that account's role is in the game again (its next
// top-up window or purchase), never on another account's link.
//
//   stack->addMenu(quorvel::APPRecharge::create(), 0);
//
// Life rules: opened by the top-up routing, one remembered at a time for
// the callbacks; stays open after a purchase, closed by "close". Main
// thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "game/net/NetPackageListener.h"
#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class APPRecharge : public MenuController, public ui::UECompTouchListener, public NetPackageListener {
public:
    static constexpr const char* kPhoneLayout = "ui_app/ui_chongzhi_app.gui.xml";
    static constexpr const char* kTabletLayout = "ui_app/ui_ipad_chongzhi_app.gui.xml";
    static constexpr const char* kChannelLayout = "chongzhi/ui_chongzhi.gui.xml";
    static constexpr const char* kProductPrefix = "drevakii";
    // What a receipt says it paid when no product of this run is known.
    static constexpr uint32_t kUnknownAmount = 800;

    // The window whatever its init said (an unknown channel leaves it
    // empty); it becomes the one the callbacks reach.
    static APPRecharge* create();
    // The remembered window, or null.
    static APPRecharge* getCurrent();
    // The layout of a channel: 819, 1573 and 1614 have one, no other.
    static const char* layoutFor(int channel);
    // A product button's amount (its leading digits after the prefix, 0
    // without) and store product id ("<name>_<channel>"); false for a name
    // without the prefix.
    static bool productOf(const std::string& name, int channel, std::string* productId, uint32_t* amount);

    // The App Store adapter's callbacks and the calls of other subsystems.
    static void onPurchaseDone(const char* receipt);
    static void onPurchaseFailed();
    // Forwards a transaction to the adapter's finish step.
    static void finishTransaction(const std::string& transactionId);
    // The world's answer to a receipt: finished here unless a window is
    // open, which finishes its own answers.
    static void onReceiptAnswered(const std::string& transactionId);
    static void onGameEvent(int code);
    // The amount of the product being bought, 0 when none is.
    static uint32_t getPendingAmount();
    // Receipts held for an ended login; those of the login in the game now
    // are sent.
    static size_t getHeldReceiptCount();
    static void sendHeldReceipts();

    ~APPRecharge() override;

    bool init() override;
    void close() override { requestClose(); }
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void onReceived(NetPackage* packet) override;

    ui::UESurfaceNode* getSurface() const { return surface; }
    uint32_t getAmount() const { return amount; }
    // False while a purchase runs.
    bool isTouchOn() const;

private:
    APPRecharge();
    void setTouchOn(bool on);

    // The store's handle for this window's purchases.
    struct StoreHandle {
        char unused = 0;
    };
    StoreHandle* storeHandle = nullptr;
    uint32_t amount = 0;
    ui::UESurfaceNode* surface = nullptr;
    uint16_t channel = 0;
};

}  // namespace quorvel
