// The friend window: the player's friend list or black list as the server
// keeps them, a page of the social frame (tab 28 the friends, tab 29 the
// black list) that other screens also open to pick a friend. Every opening
// asks the server for the list and every change asks again. A row opens
// the player action popup or, in pick mode (sources 1, 2, 3 and 6), hands
// the friend to the FriendNameCallBack receiver and closes. On the black
// list it hosts the foe page as a child page.
//
//   quorvel::MenuOpeners::open(stack, quorvel::MenuOpeners::kFriendList, {{listKind, source, foePage}, {}});
//
// Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/SGPoint.h"
#include "game/net/NetPackageListener.h"
#include "game/net/PlayerEntry.h"
#include "game/ui/ActionListener.h"
#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class FoeListUI;

class FriendListUI : public MenuController,
                     public ui::UECompTouchListener,
                     public NetPackageListener,
                     public ui::ActionListener {
public:
    static constexpr const char* kLayout = "shejiao/ui_haoyou.gui.xml";
    enum Source : uint8_t {
        kFromFrame = 0, kPickForChat = 1, kPickForMail = 2, kPickForGift = 3, kFromInvite = 4,
        kFromInviteAlt = 5, kPickWithId = 6,
    };
    static constexpr uint32_t kOnlineWhite = 0xFFFFFFFF;

    static FriendListUI* create(uint8_t listKind, uint8_t source, bool openFoePage);
    ~FriendListUI() override;

    // Closes only when opened to pick a friend: in the frame the frame closes
    // its pages.
    void close() override;
    void onChildClosed(int childType, int resultCode) override;
    void onReceived(NetPackage* packet) override;
    void actionPerformed(ui::UIComponent* source, ui::ActionEvent* event) override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;

    void showFoeList();
    void showFriendList();
    // Sends the list request.
    void requestList();

    // The offline column for a signed hour count.
    static std::string offlineText(int32_t hours);
    // The intimacy bar's length in a bar of width w.
    static int barLength(int w, int32_t value, int32_t next);
    // The popup's options for an entry, in order (command beside each).
    struct MenuOption {
        int id;
        const char* command;
    };
    static std::vector<MenuOption> menuOptions(uint8_t listKind, const PlayerEntry& e, uint8_t ownNation,
                                               uint8_t sceneKind, bool twGroupA);

    uint8_t getListKind() const { return listKind; }
    uint8_t getSource() const { return source; }
    int getSelected() const { return selected; }
    const std::vector<PlayerEntry>& getEntries() const { return entries; }
    std::vector<ui::UEPFileNode*> getRows() const;
    FoeListUI* getFoePage() const { return foePage; }
    ui::UESurfaceNode* getSurface() const { return surface; }

private:
    FriendListUI(uint8_t listKind, uint8_t source);
    bool build(bool openFoePage);
    bool picks() const;
    void onList(NetPackage* packet);
    void onChanged(NetPackage* packet);
    void rebuildRows();
    void fillRow(ui::UEPFileNode* row, const PlayerEntry& e);
    void onRowTouched(int index, const sg2d::SGPoint& worldPoint);
    void openPlayerMenu(const PlayerEntry& e, const sg2d::SGPoint& worldPoint);
    void openNameInput();
    void deleteSelected();

    uint8_t listKind;
    uint8_t source;
    ui::UESurfaceNode* surface = nullptr;
    qv::UIScrollView* listView = nullptr;
    std::vector<PlayerEntry> entries;
    int selected = -1;
    FoeListUI* foePage = nullptr;
};

}  // namespace quorvel
