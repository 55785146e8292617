// The VIP window: the player's VIP level, the experience towards the next
// level, the privileges and reward items of this and the next level, and
// the ways on: the top-up window ("cz"), the privilege grid ("tq",
// QVVipPrivilege) and the gift bag ("lq", QVVipGiftBag), both laid over
// this window. The VIP values every screen reads live in VipLevelCache.
//
//   quorvel::MenuOpeners::open(stack, quorvel::MenuOpeners::kVip);
//
// Life: made once (getInstance(1)) by the VIP opener, which reopens it on
// the page it was last closed on (openOnMainPage); closed by "close" (level
// page next time), by the privilege page's close (that page next time) or
// by a "cancel" command. It hears 0x5601 (the page, kept) and 0x5603 (the
// gift list: the claim button's state); a window closing above it asks for
// both again. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "game/net/ListenerTable.h"
#include "game/net/NetPackageListener.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/VipMessages.h"
#include "game/ui/ActionListener.h"
#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class TextShow;

class QVVipMainScene : public MenuController,
                       public ui::UECompTouchListener,
                       public NetPackageListener,
                       public ui::ActionListener {
public:
    static constexpr const char* kLayout = "vip/ui_vip1.gui.xml";
    static constexpr int kMenuType = 9;
    static constexpr int kLayoutTag = 67;
    static constexpr int kPanelTag = 68;
    static constexpr int kRewardSlots = 4;  // per level: 1-4 this level, 5-8 the next
    static constexpr int kBadgeKind = 5;
    static constexpr int kTextShowTag = 15;
    static constexpr const char* kLevelFont = "fonts/lvnum.png";
    static constexpr int kLevelGlyphWidth = 16, kLevelGlyphHeight = 22;
    static constexpr const char* kBetterMark = "txtimg/up.png";
    static constexpr const char* kSlotName = "lvnr{0%d}";

    // create 1 makes the window when there is none; any other value only
    // gives the open one.
    static QVVipMainScene* getInstance(int create);
    // The page the VIP entry reopens on: true the level page, false the
    // privilege page.
    static bool getOpenOnMainPage();
    static void setOpenOnMainPage(bool levelPage);
    ~QVVipMainScene() override;

    void selectLevelTab();
    void close() override { requestClose(); }
    void onChildClosed(int childType, int resultCode) override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void onReceived(NetPackage* packet) override;
    void actionPerformed(ui::UIComponent* source, ui::ActionEvent* event) override;
    // The layout hidden and the privilege page laid on top.
    void showPrivilegePage();

    ui::UESurfaceNode* getSurface() const { return surface; }
    const QVVIPLevelResponse* getLevelReply() const { return levelReply.get(); }
    bool getHasClaimableGift() const { return hasClaimableGift; }
    // The big level number as drawn ("" before a page).
    std::string levelDigits() const;
    float fullBarWidth() const { return barWidth; }

protected:
    bool init() override;

private:
    QVVipMainScene();
    void onLevel(NetPackage* packet);
    void onGifts(NetPackage* packet);
    void refreshLevelPage();
    void drawLevelNumber(int level);
    // The pane's rich text, made or emptied.
    TextShow* privilegeText(const char* pane);
    void finishPrivileges(const char* pane);
    static std::string privilegeLine(const std::string& serverText, bool better);
    static void appendLine(TextShow* show, const std::string& markup);
    void fillRewards(int firstSlot, const std::vector<VipLevelItem>& items);
    void updateExpBar();
    void setGiftButton();
    void openReward(int slot);
    void setShown(const char* name, bool shown);
    void setLabel(const char* name, const std::string& text);

    ReplyHolder<QVVIPLevelResponse> levelReply;
    ui::UESurfaceNode* surface = nullptr;
    bool hasClaimableGift = false;
    float barWidth = 0;
    ListenerTable listening;
};

}  // namespace quorvel
