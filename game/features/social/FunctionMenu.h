// The player action popup: the small framed list of actions that opens at
// a touch point when the player taps another player (in the friend, black
// and foe lists, on the map, in the nearby list, in chat) and for the main
// screen's function button. The calling screen adds the options it wants
// in its order and says which screen it is (the source); the popup runs
// most options itself (requests, confirmations, other windows) and hands an
// option that carries a command to the caller's listener.
//
//   auto* menu = quorvel::FunctionMenu::create();
//   menu->addOption(quorvel::FunctionMenu::kAddFriend);
//   menu->addOption(quorvel::FunctionMenu::kFriendDelete, "friend_del");
//   menu->initWithSource(1, this);
//   menu->setTargetName(name); menu->setTargetRoleId(id);
//   menu->placeAtPoint(touch);
//   stack->addMenu(menu, 0);
//
// Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/SGPoint.h"
#include "game/net/NetPackageListener.h"
#include "game/ui/ActionListener.h"
#include "game/ui/CloseChildListner.h"
#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"
#include "game/ui/WeakRef.h"

namespace quorvel {

class FunctionMenu : public MenuController,
                     public ui::UECompTouchListener,
                     public ui::ActionListener,
                     public CloseChildListner,
                     public NetPackageListener {
public:
    static constexpr const char* kLayout = "liaotian/ui_liaotian_tanchu.gui.xml";
    static constexpr const char* kAtlas = "atlas_game/output/game1.xml";
    static constexpr const char* kCaptions = "dongtai";

    enum Option : int {
        kPrivateChat = 0, kInfo = 1, kMail = 2, kAddFriend = 3, kBlackList = 4, kTeamInvite = 5,
        kFriendDelete = 6, kTeamKick = 7, kTeamLeader = 8, kBlackDelete = 10, kCallFriend = 11,
        kKickProposal = 12, kLeave = 13, kLegionInvite = 14, kLegionPromote = 15, kLegionDemote = 16,
        kLegionKick = 17, kLegionTransfer = 18, kLegionResign = 19, kFriendListTab = 20, kTeamTab = 21,
        kLegionQuit = 22, kFoeAdd = 23, kFoeDelete = 24, kPetView = 25, kCaravan = 26, kSparring = 27,
        kMarry = 28, kInsertItem = 34, kInsertFace = 35,
    };
    enum Source : uint8_t {
        kFromChatInsert = 0, kFromFriends = 1, kFromTeam = 2, kFromChatLink = 3, kFromMainScreen = 4,
        kFromMap = 5, kFromNearby = 6, kFromLegion = 7, kFromFoes = 8,
    };
    // The result the foe page reloads on; the window type the popup closes
    // with from the foe page (the main screen's caller sets its own).
    static constexpr int kFoeReload = 77;
    static constexpr int kFoeMenuType = 8;

    struct Entry {
        int id;
        std::string command;
    };

    static FunctionMenu* create();
    ~FunctionMenu() override;

    // Id 14 only for players who may manage legion members; a limited
    // popup keeps only 1, 12 and 25.
    void addOption(int id, const std::string& command = std::string());
    void setLimited(uint8_t v) { limited = v; }
    uint8_t isLimited() const { return limited; }
    // Builds the rows from the options added so far; false without the layout.
    bool initWithSource(uint8_t source, ui::ActionListener* listener);
    void setTargetName(const std::string& name) { targetName = name; }
    void setTargetRoleId(uint32_t id) { targetRoleId = id; }
    void setFramePosition(const sg2d::SGPoint& p);
    void setFrameOrigin(const sg2d::SGPoint& p);
    // The frame at a world point, moved inside the visible screen.
    void placeAtPoint(const sg2d::SGPoint& worldPoint);
    // The frame's top middle at a world point (a menu hanging under the
    // button that opened it).
    void hangAtPoint(const sg2d::SGPoint& worldPoint);
    void executeOption(int id);

    void close() override;
    bool isSameMenu(MenuController* window) override;
    void onCloseChild(int value) override;
    void actionPerformed(ui::UIComponent* source, ui::ActionEvent* event) override;
    void onReceived(NetPackage* packet) override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;

    // The caption picture of an option in the "dongtai" atlas set, -1 for none.
    static int captionFrame(int id);
    // Ids a command row closes the popup on after its listener ran.
    static bool closesAfterListener(int id);

    const std::vector<Entry>& getOptions() const { return options; }
    uint8_t getSource() const { return source; }
    ui::ActionListener* getListener() const { return listener.get(); }
    const std::string& getTargetName() const { return targetName; }
    uint32_t getTargetRoleId() const { return targetRoleId; }
    int getLastOption() const { return lastOption; }
    ui::UEPCanvas* getFrame() const { return frame; }
    ui::UESurfaceNode* getSurface() const { return surface; }
    // The rows in order (row 0 the layout's template).
    const std::vector<ui::UEPCanvas*>& getRows() const { return rows; }

private:
    FunctionMenu();
    bool init() override { return true; }
    sg2d::SGPoint framePoint(const sg2d::SGPoint& worldPoint) const;
    void buildRows();
    void deferred(int id);
    void detach();
    void confirm(const std::string& ok, const std::string& cancel, const std::string& text, int priority, int id);
    void openPrivateChat();
    void openSocialTab(int tab);

    ui::WeakRef<ui::ActionListener> listener;
    uint8_t source = 0;
    ui::UESurfaceNode* surface = nullptr;
    ui::UEPCanvas* frame = nullptr;
    ui::UEPScrollPan* pane = nullptr;
    std::vector<ui::UEPCanvas*> rows;
    std::string targetName;
    uint32_t targetRoleId = 0;
    std::vector<Entry> options;
    int lastOption = -1;
    uint8_t limited = 0;
};

}  // namespace quorvel
