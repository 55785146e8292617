// The mystery shop: a short server-chosen list of offers, each bought once
// for diamonds, gold or the third currency, and renewals of the list, free
// once the countdown has run out while free renewals are left, otherwise
// for a price. The HUD strip's "smsd" icon opens it on the HUD's stack:
//
//   if (quorvel::MysteryShop* shop = quorvel::MysteryShop::create()) hud->addMenu(shop, 0);
//
// The layout loads with the first list; a failed first list closes the
// window. Its registrations and its confirmation pop-ups leave with it.
// Main thread only.
#pragma once

#include <string>

#include "game/net/ListenerTable.h"
#include "game/net/MySteryShopResponse.h"
#include "game/net/NetPackageListener.h"
#include "game/ui/ActionListener.h"
#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class TextShow;

class MysteryShop : public MenuController,
                    public NetPackageListener,
                    public ui::UECompTouchListener,
                    public ui::ActionListener {
public:
    static constexpr const char* kLayout = "shangdian/ui_shenmishangdian.gui.xml";
    static constexpr int kHeaderTag = 1103;
    static constexpr const char* kFreeRefresh = "mystery_free_refresh";
    static constexpr const char* kPaidRefresh = "mystery_refresh";
    static constexpr const char* kBuy = "mystery_buy";

    static MysteryShop* create();
    ~MysteryShop() override;

    bool init() override;
    void update(float dt) override;
    void close() override;
    void onReceived(NetPackage* packet) override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void actionPerformed(ui::UIComponent* source, ui::ActionEvent* event) override;

    // An offer's "name X count" in its quality colour, the name kept as text.
    static std::string goodsLine(const PropItemDisplay& item);
    // "00:00:00" below one second; hours may take more than two digits.
    static std::string formatCountdown(float seconds);

    ui::UESurfaceNode* getSurface() const { return surface; }
    float getCountdown() const { return countdown; }
    int getFreeRenewals() const { return freeRenewals; }
    int getSelectedOffer() const { return selectedOffer; }
    TextShow* getHeaderText() const { return headerText; }
    const std::string& getHeaderMarkup() const { return headerMarkup; }

private:
    MysteryShop();
    void onList(NetPackage* packet);
    void buildGoods();
    void refreshHeader();
    void confirm(const std::string& okCommand, const std::string& text);
    std::string offerLine(int index) const;

    ui::UESurfaceNode* surface = nullptr;
    ReplyHolder<MySteryShopResponse> list;
    ui::UEPLabel* headerLabel = nullptr;
    TextShow* headerText = nullptr;
    ui::UEPButton* freeButton = nullptr;
    ui::UEPButton* paidButton = nullptr;
    float countdown = 0;
    int freeRenewals = 0;
    int renewPrice = 0;
    int selectedOffer = 0;
    bool updating = false;
    std::string headerMarkup;
    ListenerTable listening;
};

}  // namespace quorvel
