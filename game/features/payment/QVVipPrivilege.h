// The VIP window's privilege page: a two-column grid of the privileges the
// server lists, each with its icon, its caption picture and either the VIP
// level it needs (locked) or the "enter" mark. An available one opens its
// service from anywhere (shop, depot, market, purchase orders, battlefield
// list, repair, coin exchange, special shops), a locked one offers the
// top-up window. At most one exists.
//
//   if (quorvel::QVVipPrivilege* page = quorvel::QVVipPrivilege::create(1)) vipWindow->addChild(page);
//
// Life: a child of the VIP window, laid over it by its "tq" tab or by the
// VIP opener; "vip" goes back to the level page, "close" closes the whole
// VIP window (which then reopens here). It hears 0x5605 (the grid, kept; a
// new one replaces the cells of the last) and 0x5c0c (the battlefield
// list's answer to its own question, which opens the battlefield list on
// the HUD's stack). Main thread only.
#pragma once

#include <cstdint>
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

class MenuManage;

class QVVipPrivilege : public ui::UIComponent,
                       public ui::UECompTouchListener,
                       public NetPackageListener,
                       public ui::ActionListener {
public:
    static constexpr const char* kLayout = "vip/ui_vip2.gui.xml";
    static constexpr const char* kIconDirectory = "vip_icon/privilege/bag_icon";
    static constexpr const char* kCaption = "vip_icon/privilege/bag_text/{0%d}.png";
    static constexpr const char* kLevelFont = "txtimg/v_1.png";
    static constexpr int kLevelGlyphWidth = 13, kLevelGlyphHeight = 17;
    static constexpr float kRowGap = 10;  // half a cell plus this per row of two
    static constexpr int kTag = 68;
    static constexpr int kAddedTag = 9001;
    static constexpr int kPopUpPriority = 10;
    static constexpr int kTextLocked = 316, kTextNoDepot = 23;

    enum Function : uint16_t {
        kShop = 1,
        kDepot = 2,
        kMarket = 3,
        kSupply = 4,
        kBattlefield = 5,
        kRepair = 6,
        kCoinExchange = 7,
        kSpecialShopA = 8,
        kSpecialShopB = 9,
    };
    // Where a service window goes.
    enum class Stack { kHud, kVipWindow };
    struct Service {
        uint16_t functionId;
        const char* opener;  // the NPC services' opener name
        int64_t npc;         // the unit id number it opens for
        int64_t shopKind;    // -1: the opener takes no kind
        Stack stack;
    };
    static const Service kServices[];
    static const size_t kServiceCount;
    // The repair mode of the "repair everything" privilege.
    static constexpr int kRepairAll = 2;

    // create 1 makes the page when there is none; else only the open one.
    static QVVipPrivilege* create(int create);
    static QVVipPrivilege* getCurrent();
    // Coin exchange is not offered on the regional, App Store and alt-title
    // editions.
    static bool offersCoinExchange();
    ~QVVipPrivilege() override;

    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void onReceived(NetPackage* packet) override;
    void actionPerformed(ui::UIComponent*, ui::ActionEvent*) override {}

    ui::UESurfaceNode* getSurface() const { return surface; }
    const QVVIPPrivilegeResponse* getPrivileges() const { return privilegeReply.get(); }
    // The cell of entry i (null for a skipped entry).
    const std::vector<qv_uiedit::UEComponent*>& getCells() const { return cells; }
    // What a tap on an available entry does.
    void openService(uint16_t functionId);

private:
    QVVipPrivilege();
    bool initPage();
    void onList(NetPackage* packet);
    void onBattlefieldList(NetPackage* packet);
    void dropCells();
    void buildGrid();
    qv_uiedit::UEComponent* cellFor(size_t i, float x0, float x1, float y0, float h);
    void fillCell(qv_uiedit::UEComponent* cell, size_t i);
    void onCellTap(qv_uiedit::UEComponent* frame);
    void backToLevelPage();
    void closeAll();

    ui::UESurfaceNode* surface = nullptr;
    ReplyHolder<QVVIPPrivilegeResponse> privilegeReply;
    std::vector<qv_uiedit::UEComponent*> cells;
    qv_uiedit::UEComponent* firstCell = nullptr;
    qv_uiedit::UEComponent* secondCell = nullptr;
    // The battlefield list was asked for and not answered yet.
    bool battlefieldsAsked = false;
    ListenerTable listening;
};

}  // namespace quorvel
