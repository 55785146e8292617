// The soul seal stones' overview page: up to ten stones, each a button in
// its canvas of the layout (the stone's picture once obtained, a placeholder
// otherwise), and the stones' power value. An obtained stone opens its
// detail window, one not yet obtained tells where to find it; "b1" opens
// the effect list.
//
// A page, not a stacked window: the soul menu makes it for its stone tab
// and the tower-of-fate frame for its page 1 (both through the opener
// skillwindows::kSoulStoneMenu), and the maker owns it. It asks for the
// list when made, shows itself with the first list and closes itself only
// on a refused list. It hears replies only while it is on the running
// scene. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "game/net/NetPackageListener.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/SoulStoneMessages.h"
#include "game/ui/ActionListener.h"
#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class MenuManage;

class SoulStoneMenu : public MenuController,
                      public ui::UECompTouchListener,
                      public NetPackageListener,
                      public ui::ActionListener {
public:
    static constexpr const char* kLayout = "hunji/ui_fenghun2.gui.xml";
    static constexpr const char* kPressCommand = "onPressStone";
    static constexpr const char* kFindCommand = "findNPC";
    static constexpr const char* kCancelCommand = "cancel";
    static constexpr const char* kOkCommand = "ok";
    // The placeholder of a stone not yet obtained: an atlas frame.
    static constexpr const char* kAtlas = "atlas_game/output/game1.xml";
    static constexpr const char* kPlaceholderSet = "jinbi";
    static constexpr int kPlaceholderFrame = 50;
    static constexpr uint16_t kObtained = 1;
    static constexpr int kStones = 10;

    // The index of the stone pressed last: the stone of every request the
    // detail window and the save confirmation send.
    static uint16_t s_selectedStone;

    static SoulStoneMenu* create();
    ~SoulStoneMenu() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void onReceived(NetPackage* packet) override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void actionPerformed(ui::UIComponent* source, ui::ActionEvent* event) override;
    bool handlePackage(NetPackage* package) override;
    void close() override;

    // The first child (the stone button) of the named canvas; null without
    // the layout, the canvas or a child. The new-player guide points there.
    sg2d::SGNode* getCanvasFirstChild(const std::string& canvasName);

    // The canvas number of the stone of that index (1..10), 0 for another.
    static int canvasOf(uint16_t index);
    static std::string canvasName(uint16_t index);

    const SoulStoneListResponse* getStoneList() const { return stoneList.get(); }
    ui::UESurfaceNode* getSurface() const { return surface; }
    sg2d::SGNode* getLayoutNode() const { return layoutNode; }

    // Where the windows the stone pages open go: the open soul menu's
    // stack, else (inside the tower-of-fate frame) the HUD's.
    static MenuManage* windowStack();

private:
    SoulStoneMenu();
    void onList(NetPackage* packet);
    void onPower(NetPackage* packet);
    void buildStoneButtons();
    void showNotice();
    void pressStone(int index);
    void openEffectList();

    ReplyHolder<SoulStoneListResponse> stoneList;
    ui::UESurfaceNode* surface = nullptr;
    ui::UEPLabel* powerLabel = nullptr;
    sg2d::SGNode* layoutNode = nullptr;
    bool listening = false;
};

}  // namespace quorvel
