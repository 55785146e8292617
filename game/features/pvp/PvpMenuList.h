// The arena menu in the NPC dialog's frame: the help item (51, when the
// arena texts name one), the leave-queue item (50, when there are no
// entries) and the entries of the server's menu (an NPC's menu shows its
// first only; elsewhere entries 1 and 2 open the arena shop and the arena
// ranking). An entry asks to queue (0x5c19); the expected wait closes the
// menu, a refusal leaves it open. Opened by name with the decoded menu
// record (0x5c28):
//
//   MenuArgs args({npcId.toU64()});
//   args.reply = menu->toArgs();
//   MenuOpeners::open(stack, "PvpMenuList", args);
//
// No menu is made without "txt/pvp_arena.txt". The NPC is held by its unit
// id; closing an NPC's menu shows the NPC dialog again. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/net/ArenaMessages.h"
#include "game/net/ListenerTable.h"
#include "game/net/NetPackageListener.h"
#include "game/net/UnitId.h"
#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class PvpMenuList : public MenuController, public ui::UECompTouchListener, public NetPackageListener {
public:
    static constexpr int kActivityText = 59;
    // The arena shop: unit 4's goods, shown when the kind that follows is 5,
    // in shop mode 6.
    static constexpr uint32_t kShopUnit = 4;
    static constexpr uint8_t kShopOpens = 5;
    static constexpr int kShopMode = 6;

    // Autoreleased; null without the arena texts or the layout.
    static PvpMenuList* create(const UnitId& npc, bool withNpc, const PvpMenuRecord& menu);
    ~PvpMenuList() override;

    void close() override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void onReceived(NetPackage* packet) override;

    ui::UESurfaceNode* getSurface() const { return surface; }
    uint8_t getCurrentMode() const { return currentMode; }
    bool hasNpc() const { return withNpc; }

    PvpMenuList(const PvpMenuList&) = delete;
    PvpMenuList& operator=(const PvpMenuList&) = delete;

private:
    PvpMenuList();
    bool build(const PvpMenuRecord& menu);
    void addItems();
    void queue(int index);
    void askShop();
    void openRanking();
    void onShopGoods(NetPackage* packet);
    void onHelp(NetPackage* packet);
    void onQueueLeft(NetPackage* packet);

    UnitId npcId;
    bool withNpc = false;
    uint8_t currentMode = 0;
    std::vector<PvpMenuEntry> entries;
    ui::UESurfaceNode* surface = nullptr;
    bool shopListening = false;
    ListenerTable listening;
};

}  // namespace quorvel
