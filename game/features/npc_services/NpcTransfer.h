// The teleport list of a teleporter NPC: one row per destination with its
// name, its required level (red above the player's) and its cost; a tap
// sends the destination and the server moves the player. A child of the
// NPC menu over its hidden dialog; a failed list closes it again:
//
//   if (NpcTransfer* list = NpcTransfer::create(menu, npc)) menu->addChild(list, 1);
//
// Main thread only.
#pragma once

#include <string>

#include "game/net/NetPackageListener.h"
#include "game/ui/CloseChildListner.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UIContainer.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class Npc;
class NpcMenu;
class NpcTransferListResponse;

class NpcTransfer : public ui::UIContainer,
                    public NetPackageListener,
                    public CloseChildListner,
                    public ui::UECompTouchListener {
public:
    static constexpr const char* kDots = "...............";
    static constexpr int kDotsSize = 20;
    static constexpr int kRowTextSize = 18;
    static constexpr int kNameWidth = 190;
    static constexpr int kCostWidth = 100;

    // Asks the server for the destinations at once. Null when no layout loads.
    static NpcTransfer* create(NpcMenu* menu, Npc* npc);
    ~NpcTransfer() override;

    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void onReceived(NetPackage* packet) override;
    void onCloseChild(int) override {}

    // The cost icon of a row: the game atlas's coin picture.
    static qv::UICompoment* createPriceIcon();

    ui::UESurfaceNode* getSurface() const { return surface; }
    const NpcTransferListResponse* getList() const { return list; }

private:
    NpcTransfer() = default;
    bool build(Npc* npc);
    void showDestinations();

    ui::UESurfaceNode* surface = nullptr;
    NpcMenu* menu = nullptr;
    NpcTransferListResponse* list = nullptr;
};

}  // namespace quorvel
