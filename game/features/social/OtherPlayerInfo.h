// The view of another player: name, profession and level, power,
// achievement points, the figure dressed in the worn items, the equipment
// on two tabs of twelve cells (each worn item opens its popup) and the
// actions private chat, mail, friend, team and block, limited by nation
// and by the server's flag. The world opens it with the decoded 0x2207
// (by the name kOpenerName, the reply in MenuArgs::reply); it then
// asks for one more line about the player (0xd066 -> 0xd067).
//
//   quorvel::OtherPlayerInfo* view = quorvel::OtherPlayerInfo::create();
//   view->showInfo(reply);   // takes a reference
//
// Only its "close" button closes it; the general close does nothing.
// Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "game/net/NetPackageListener.h"
#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class PlayerInfoResponse;
class Player;

class OtherPlayerInfo : public MenuController, public ui::UECompTouchListener, public NetPackageListener {
public:
    static constexpr const char* kLayout = "beibao/ui_chakan.gui.xml";
    // The name the world opens it by.
    static constexpr const char* kOpenerName = "OtherPlayerInfo";
    static constexpr int kCellsPerTab = 12;
    static constexpr int kLastPosition = 24;
    static constexpr int kWornTag = 2;
    static constexpr uint32_t kEmptyTextRgb = 0x2e345d;

    static OtherPlayerInfo* create();
    ~OtherPlayerInfo() override;

    void close() override {}
    void onReceived(NetPackage* packet) override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;

    // Keeps the reply (one reference), asks for the extra line, shows tab 0.
    void showInfo(PlayerInfoResponse* info);
    void showTab(int tab);

    // The cell and tab of a worn position; false for a position that has
    // no cell (the caller skips it).
    static bool cellOf(int position, int* tab, std::string* cell);

    PlayerInfoResponse* getInfo() const { return info; }
    ui::UESurfaceNode* getSurface() const { return surface; }
    int getTab() const { return tab; }
    Player* getFigure() const { return figure; }

private:
    OtherPlayerInfo();
    void showCells();
    void showFigure();
    void showActions();
    void openWornItem(const std::string& cell);
    void writeMail();

    PlayerInfoResponse* info = nullptr;
    ui::UESurfaceNode* surface = nullptr;
    Player* figure = nullptr;
    int tab = 0;
};

}  // namespace quorvel
