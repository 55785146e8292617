// The nearby-players page, tab 26 of the social frame: the players around
// as the server reports them once when the page opens, one row each (name,
// profession, level, nation, badge pictures), players of another nation in
// red; a row's selection button opens the player action menu for that
// player. The frame makes a fresh page each time it switches to the tab:
//
//   quorvel::MenuOpeners::open(frameStack, quorvel::MenuOpeners::kNearby);
//
// The frame removes the page; its own close() does nothing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/SGPoint.h"
#include "game/net/NearbyPlayersResponse.h"
#include "game/net/NetPackageListener.h"
#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class CNEAR : public MenuController, public NetPackageListener, public ui::UECompTouchListener {
public:
    static constexpr const char* kLayout = "shejiao/ui_fujinwanjia.gui.xml";
    static constexpr const char* kBadgePicture = "ui_edit/res/big_picture/fj{0%d}.png";
    static constexpr int kBadges = 4;
    static constexpr int kMenuSource = 6;
    static constexpr uint8_t kDuelMapType = 3;

    // Autoreleased; null without its layout.
    static CNEAR* create();
    ~CNEAR() override;

    void onReceived(NetPackage* packet) override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void close() override {}

    void buildRows(int rowHeight, qv::UIScrollView* view);
    void fillRow(ui::UEPFileNode* row, const NearbyPlayer& p);
    void showBadges(ui::UEPCanvas* canvas, uint16_t bits);
    void showPlayerMenu(uint32_t roleId, const std::string& name, uint8_t nation, const sg2d::SGPoint& point,
                        uint8_t limited);

    // The action menu's options for a player, in order: the same-nation ones
    // or the other-nation one, the legion invitation only when the player
    // may invite, the duel option only on maps of type 3; a limited menu
    // keeps only the codes it accepts.
    static std::vector<int> playerOptions(bool sameNation, bool canInvite, uint8_t mapType, bool limited);

    const std::vector<NearbyPlayer>& getPlayers() const { return players; }
    qv::UIScrollView* getListView() const { return listView; }
    ui::UESurfaceNode* getSurface() const { return surface; }

private:
    CNEAR() = default;
    bool init() override;

    std::vector<NearbyPlayer> players;
    ui::UESurfaceNode* surface = nullptr;
    ui::UEPScrollPan* listPane = nullptr;
    qv::UIScrollView* listView = nullptr;
    int ownNation = 0;
};

}  // namespace quorvel
