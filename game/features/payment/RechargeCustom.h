// The top-up list of the two Amazon Appstore channels (the amazon_store
// and amazon_store_alt platform flags): each product button
// ("drevakii.recharge.item...") carries its store item id as user data. On
// the first channel a tap starts the store purchase; on the second it asks
// the server for an order (0x4c44) whose answer (0x4c45) goes to that
// channel's pay step. A finished store purchase comes back through the
// recharge bridge and is reported with its token (0x4c46).
//
//   stack->addMenu(quorvel::RechargeCustom::create(), 0);
//
// Life rules: opened by the top-up routing; answers the recharge bridge
// while it lives; stays open after a purchase, closed by "close". Main
// thread only.
#pragma once

#include <string>

#include "game/core/Sdk2GameBridge_Recharge.h"
#include "game/net/NetPackageListener.h"
#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class RechargeCustom : public MenuController,
                       public ui::UECompTouchListener,
                       public NetPackageListener,
                       public Sdk2GameBridge_Recharge {
public:
    static constexpr const char* kLayout = "chongzhi/ui_sdk_chongzhi.gui.xml";
    static constexpr const char* kAltLayout = "chongzhi/ui_sdk_chongzhi1.gui.xml";
    static constexpr const char* kProductPrefix = "drevakii.recharge.item";

    // Null when the channel has no list or its layout is missing.
    static RechargeCustom* create();
    // The layout of the running channel, or null.
    static const char* layoutForChannel();
    static bool isProduct(const std::string& name);

    ~RechargeCustom() override;

    bool init() override;
    void close() override { requestClose(); }
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void onReceived(NetPackage* packet) override;

    // Only the store's purchase report is this window's.
    void onPayReceipt(const std::string&) override {}
    void onMobagePayResult(const std::string&) override {}
    void onStorePurchase(const std::string& purchaseToken, const std::string& userId) override;

    ui::UESurfaceNode* getSurface() const { return surface; }
    const std::string& getItemId() const { return itemId; }

private:
    RechargeCustom();

    ui::UESurfaceNode* surface = nullptr;
    // The item of the order asked for on the second channel.
    std::string itemId;
};

}  // namespace quorvel
