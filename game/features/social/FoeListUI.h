// The foe page: the players the server keeps as the player's foes, shown by
// the friend window in place of its black list ("button2") and by the death
// popup's revenge button. A row opens the player action popup (source 8);
// "button1" adds a foe by name, "button2" goes back to the black list. The
// page is a child node of its friend window, which drops it on the way
// back; its dialogs and popups go on the friend window's stack.
//
//   foePage = quorvel::FoeListUI::create(friendWindow); friendWindow->addChild(foePage);
//
// Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/SGPoint.h"
#include "game/net/NetPackageListener.h"
#include "game/net/PlayerEntry.h"
#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class FriendListUI;

class FoeListUI : public MenuController, public ui::UECompTouchListener, public NetPackageListener {
public:
    static constexpr const char* kLayout = "shejiao/ui_chouren.gui.xml";

    static FoeListUI* create(FriendListUI* owner);
    ~FoeListUI() override;

    // Asks the server for the foe list again.
    void reload();
    void close() override {}
    void onChildClosed(int childType, int resultCode) override;
    void onReceived(NetPackage* packet) override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;

    // The time column: a negative value is "not here", else a duration to minutes.
    static std::string timeText(int32_t seconds);
    // The popup's options for a foe, in order.
    static std::vector<int> menuOptions(const PlayerEntry& foe);

    const std::vector<PlayerEntry>& getFoes() const { return foes; }
    std::vector<ui::UEPFileNode*> getRows() const;
    ui::UESurfaceNode* getSurface() const { return surface; }

private:
    explicit FoeListUI(FriendListUI* owner) : owner(owner) {}
    bool build();
    bool init() override;
    void onList(NetPackage* packet);
    void onAdded(NetPackage* packet);
    void onDeleted(NetPackage* packet);
    void rebuildRows();
    void fillRow(ui::UEPFileNode* row, const PlayerEntry& e);
    void openPlayerMenu(const PlayerEntry& e, const sg2d::SGPoint& worldPoint);
    MenuManage* ownerStack() const;

    FriendListUI* owner;
    ui::UESurfaceNode* surface = nullptr;
    std::vector<PlayerEntry> foes;
};

}  // namespace quorvel
