// The warehouse: the player's store kept by the server ("nk8", five pages
// of 20 cells) beside the bag panel ("wk"), on one full-screen layout.
// Items move by dragging a cell onto the other grid or through the item
// pop-up; the store sorts with a server cooldown and grows by unlocking
// cells at a price the server quotes. The NPC menu opens it on the HUD's
// stack by name; the opener adds it, then initialises it:
//
//   quorvel::NpcDepot* depot = quorvel::NpcDepot::create();
//   hud->addMenu(depot, 0);
//   depot->init(npcId, hud);   // eight zero bytes from the VIP screen
//
// The window keeps its own copy of the NPC's id (getNpcId stays valid while
// it is open, whatever becomes of the NPC), its package listeners and
// pop-ups leave with it, and the item pop-up asks it for the id as the
// window below. Main thread only.
#pragma once

#include <string>

#include "game/features/items/ItemDetail.h"
#include "game/net/NetPackageListener.h"
#include "game/net/UnitId.h"
#include "game/ui/ActionListener.h"
#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class BagController;
class MenuManage;
class Packsack;

class NpcDepot : public MenuController,
                 public ui::ActionListener,
                 public NetPackageListener,
                 public ui::UECompTouchListener,
                 public DepotWindow {
public:
    static constexpr const char* kLayout = "cangku/ui_cangku.gui.xml";
    static constexpr int kCellsPerPage = 20;
    static constexpr int kStorePages = 5;
    static constexpr int kBagPages = 4;
    static constexpr int kTakeOutAction = 28;
    static constexpr int kStoreOpening = 10;

    static NpcDepot* create();
    ~NpcDepot() override;
    // Builds the screen and asks for the store; true (a missing layout
    // leaves an empty window that closes on "close").
    using MenuController::init;
    bool init(const UnitId& npcId, MenuManage* stack);
    const UnitId* getNpcId() const override { return &npcId; }

    void close() override;
    void update(float dt) override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void onDragStop(qv::UICompoment* target, qv::UICompoment* source) override;
    void onDragStart(qv::UICompoment* component) override;
    void actionPerformed(ui::UIComponent* source, ui::ActionEvent* event) override;
    void onReceived(NetPackage* packet) override;

    float getSortCooldown() const { return sortCooldown; }
    int getPendingUnlockCell() const { return pendingUnlockCell; }
    BagController* getDepotGrid() const { return depotGrid; }
    Packsack* getPacksack() const { return bagPanel; }
    ui::UESurfaceNode* getSurface() const { return surface; }

private:
    NpcDepot() = default;
    void checkOnly(const char* format, int first, int count, int chosen);
    void selectStorePage(int n);
    void selectBagPage(int n);
    void onStorePageStopped(sg2d::SGNode* node);
    void sort();
    void takeOut(qv::UICompoment* source);
    void onContents(NetPackage* packet);
    void onSorted(NetPackage* packet);
    void onChanged(NetPackage* packet);
    void onUnlockPrice(NetPackage* packet);
    void onUnlocked(NetPackage* packet);

    UnitId npcId;
    MenuManage* stack = nullptr;
    qv::UIScrollView* depotScroll = nullptr;
    qv::UIScrollView* bagScroll = nullptr;
    int pendingUnlockCell = -1;
    ui::UESurfaceNode* surface = nullptr;
    BagController* depotGrid = nullptr;  // owned
    float sortCooldown = 0;
    Packsack* bagPanel = nullptr;  // owned
    bool listening = false;
};

}  // namespace quorvel
