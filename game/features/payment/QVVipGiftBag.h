// The VIP window's gift bag page: the VIP gifts the server offers, each
// row with its item icon (a tap shows the item), its name and a claim
// toggle (checked when there is nothing to claim). Laid over the VIP window
// by its "lq" button; at most one exists.
//
//   if (quorvel::QVVipGiftBag* bag = quorvel::QVVipGiftBag::create(1)) vipWindow->addChild(bag);
//
// Life: a child of the VIP window, gone with it or by its own "close"
// (which asks for the gift list again so the VIP window's button follows).
// It hears 0x5603 (the list, kept; a new one replaces the rows of the last)
// and 0x5607 (a claim's result). Main thread only.
#pragma once

#include <string>
#include <vector>

#include "game/net/ListenerTable.h"
#include "game/net/NetPackageListener.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/VipMessages.h"
#include "game/ui/ActionListener.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UIComponent.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class QVVipGiftBag : public ui::UIComponent,
                     public ui::UECompTouchListener,
                     public NetPackageListener,
                     public ui::ActionListener {
public:
    static constexpr const char* kLayout = "vip/ui_vip3.gui.xml";
    static constexpr const char* kIconDirectory = "vip_icon/item";
    static constexpr float kRowX = 5;
    static constexpr float kRowGap = 12;
    static constexpr int kNameSize = 14;
    static constexpr float kNameY = 13;
    static constexpr int kAddedTag = 9001;  // what a row was given, cleared on a new list
    static constexpr int kTextClaimed = 27, kTextRefused = 23;

    // create 1 makes the page when there is none; else only the open one.
    static QVVipGiftBag* create(int create);
    static QVVipGiftBag* getCurrent();
    ~QVVipGiftBag() override;

    // Sends the claim of gift `index` of the kept list.
    void claimGift(size_t index);
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void onReceived(NetPackage* packet) override;
    void actionPerformed(ui::UIComponent*, ui::ActionEvent*) override {}

    ui::UESurfaceNode* getSurface() const { return surface; }
    const QVVIPGiftBagResponse* getGifts() const { return giftReply.get(); }
    const std::vector<qv_uiedit::UEComponent*>& getRows() const { return rows; }

private:
    QVVipGiftBag();
    bool initPage();
    void onList(NetPackage* packet);
    void onClaimed(NetPackage* packet);
    void dropRows();
    void buildList();
    void fillRow(qv_uiedit::UEComponent* row, size_t index);
    void onClaimTap(qv_uiedit::UEComponent* toggle);
    void onIconTap(qv_uiedit::UEComponent* icon);

    ui::UESurfaceNode* surface = nullptr;
    ReplyHolder<QVVIPGiftBagResponse> giftReply;
    std::vector<qv_uiedit::UEComponent*> rows;
    ListenerTable listening;
};

}  // namespace quorvel
