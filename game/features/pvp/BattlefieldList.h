// The battlefields that are open, in the NPC dialog's frame: the help row
// (51), the leave-queue row (50, only when no battlefield is open) and the
// battlefields (an NPC's list shows its first only; elsewhere rows 1 and 2
// open the battlefield shop and the battlefield ranking). Picking one checks
// the team and the level and asks to queue (0x5c00); the expected wait
// closes the list, a refusal leaves it open. Opened by name with the
// decoded list (0x5c0c):
//
//   MenuArgs args({0, MenuOpeners::kListFromActivities});
//   args.reply = list->toArgs();
//   MenuOpeners::open(stack, MenuOpeners::kBattlefieldList, args);
//
// The NPC is held by its unit id, so the list works on after the NPC left
// the map. Closing an NPC's list shows the NPC dialog again. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/net/BattlefieldMessages.h"
#include "game/net/ListenerTable.h"
#include "game/net/NetPackageListener.h"
#include "game/net/UnitId.h"
#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class BattlefieldList : public MenuController, public ui::UECompTouchListener, public NetPackageListener {
public:
    // Where a list without an NPC came from: the VIP panel shows zeros and
    // its picture, the activity list the record's figures.
    enum class Source { kNpc, kActivities, kVip };

    // Autoreleased; null without its layout. `npc` is read only when the
    // source is kNpc; the shop and the ranking open on `menuManage`, or
    // (null) on the stack the list stands on.
    static BattlefieldList* create(const UnitId& npc, Source source, const PvpMenuRecord& list,
                                   MenuManage* menuManage);
    ~BattlefieldList() override;

    void close() override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void onReceived(NetPackage* packet) override;

    bool checkEntry(const BattlefieldEntry& entry) const;
    bool checkTeam(const BattlefieldEntry& entry) const;
    bool checkLevel(const BattlefieldEntry& entry) const;

    ui::UESurfaceNode* getSurface() const { return surface; }
    const std::vector<BattlefieldEntry>& getEntries() const { return entries; }
    bool hasNpc() const { return withNpc; }

    BattlefieldList(const BattlefieldList&) = delete;
    BattlefieldList& operator=(const BattlefieldList&) = delete;

private:
    BattlefieldList();
    bool build(Source source, const PvpMenuRecord& list);
    void addRows();
    void join(int index);
    MenuManage* ownStack() const;
    void openShop();
    void openRanking();
    void onJoined(NetPackage* packet);
    void onQueueLeft(NetPackage* packet);
    void onHelp(NetPackage* packet);

    UnitId npcId;
    bool withNpc = false;
    MenuManage* menuManage = nullptr;
    std::vector<BattlefieldEntry> entries;
    ui::UESurfaceNode* surface = nullptr;
    ListenerTable listening;
};

}  // namespace quorvel
