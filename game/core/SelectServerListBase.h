// What the two server lists of the login scene share: the chosen area and
// server, the number of areas and the loaded layout; the state pushes
// (0x1024) heard for their whole life and the chosen server's assignment
// (0x1006's answer) while on screen; the close and back-to-login buttons;
// and the steps of choosing a server that both take alike. Each list keeps
// its own drawing and which of its two lists it shows (listShown, redraw).
//
//   class SelectServerListScene : public SelectServerListBase { ... };
//   SelectServerListScene* SelectServerListScene::create() { return makeScene<SelectServerListScene>(); }
//
// Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/layers_scenes/SGLayer.h"
#include "game/net/NetPackageListener.h"
#include "game/ui/SetUpMaker.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class LoginScene;
class ServerArea;
class ServerInfo;

class SelectServerListBase : public sg2d::SGLayer, public NetPackageListener, public ui::UECompTouchListener {
public:
    ~SelectServerListBase() override;

    void onEnter() override;
    void onExit() override;
    // A state push redraws the list it changed.
    void onReceived(NetPackage* packet) override;

    uint8_t getSelectedServer() const { return selectedServer; }
    uint8_t getSelectedArea() const { return selectedArea; }
    uint8_t getAreaCount() const { return areaCount; }
    ui::UESurfaceNode* getSurface() const { return surface; }

protected:
    SelectServerListBase();

    // A scene made, set up and autoreleased; null when init fails.
    template <class Scene>
    static Scene* makeScene() {
        return ui::inited(new Scene());
    }

    // The list this scene shows, and its drawing after a push changed it.
    virtual std::vector<ServerArea>& listShown() = 0;
    virtual void redraw() = 0;

    // "close" hides the list for the login form, "but1" leaves the game
    // server; true when `name` was one of them.
    bool onSharedButton(const std::string& name);
    // The chosen server of the chosen area when it may be entered; null
    // (its maintenance told in red) otherwise.
    const ServerInfo* chosenOpenServer();
    // The chosen server's ticket is still held: its roles are asked at
    // once. A regional channel reports the server as `regionalCode` and
    // shows no wait.
    static void askRolesWithHeldTicket(int regionalCode);
    // The name the game server knows the player by on this channel.
    static const std::string& userName();
    // The pan's scroll view: a table's own, else the pan's.
    static qv::UIScrollView* scrollViewOf(ui::UEPScrollPan* pan);
    // The login form's account entry goes while a server is entered.
    static void hideAccountInput(LoginScene* login);

    uint8_t selectedServer = 0;
    uint8_t selectedArea = 0;
    uint8_t areaCount = 0;
    ui::UESurfaceNode* surface = nullptr;
};

}  // namespace quorvel
