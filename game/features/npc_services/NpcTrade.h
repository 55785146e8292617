// The NPC shop as a window of a stack: its only child is the shop
// (NpcTradeUI), made with goods that arrived with the opener's own reply.
// The NPC menu opens it on its own stack by name:
//
//   MenuOpeners::open(stack, NpcMenu::kShop, {{int64_t(npcId.toU64()), kind}});
//
// The window owns the reference to the goods it was given. Main thread only.
#pragma once

#include "game/ui/ActionListener.h"
#include "game/ui/MenuController.h"

namespace quorvel {

class MenuManage;
class NpcPackResponse;
class NpcTradeUI;
class Unit;
class UnitId;

class NpcTrade : public MenuController, public ui::ActionListener {
public:
    // Takes the caller's reference to goods (may be null: the shop asks).
    // Null when the shop cannot be built.
    static NpcTrade* create(const UnitId& shopId, NpcPackResponse* goods, MenuManage* menuManage, int kind);
    static NpcTrade* createForNpc(Unit* npc, NpcPackResponse* goods, MenuManage* menuManage, int kind);
    ~NpcTrade() override;

    void close() override;
    void actionPerformed(ui::UIComponent* source, ui::ActionEvent* event) override;
    NpcTradeUI* getShop() const { return shop; }

private:
    NpcTrade() = default;

    NpcPackResponse* goods = nullptr;
    NpcTradeUI* shop = nullptr;
    bool closing = false;
};

}  // namespace quorvel
