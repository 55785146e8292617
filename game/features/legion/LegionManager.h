// The legion feature's entry point: it owns the always-present operations
// controller (LegionOP), hands out the registry of open legion windows,
// remembers the legion NPC the player talked to last (a copy of its id),
// and answers the few questions other features ask (the NPC dialog's
// labels, whether the player may manage members).
//
//   quorvel::LegionManager::getInstance()->requestLegionInfo();  // the main menu's legion entry
//
// Made on first use (the login's entry request at the latest) and kept for
// the run; at a login's end it forgets all that login told it. Main thread
// only.
#pragma once

#include <memory>
#include <string>

#include "game/net/UnitId.h"

namespace quorvel {

class LegionNotifyCenter;
class LegionOP;

class LegionManager {
public:
    // The legion NPC dialog's entries, and the action each gives (kind + 10).
    enum NpcEntry { kListEntry = 0, kCreateEntry = 1, kDeclarationEntry = 2, kQuitEntry = 3 };
    static constexpr int kNpcEntryAction = 10;

    static LegionManager* getInstance();
    // Only for tests: the manager and its controller go, and the next
    // getInstance makes them afresh.
    static void purgeInstance();
    // The end of a login (a clear hook): the legion NPC talked to, a wait
    // for the legion's information and the invitations go, unseen by the
    // next login (perhaps another account's). The manager and its
    // controller stay: the scene's teardown may still reach them.
    static void forgetLogin();
    // The world went (an exit hook): a shown invitation is asked again on the next map.
    static void worldGone();
    virtual ~LegionManager();

    void requestLegionList();  // the legion state request, 0x38FC
    void requestLegionInfo();  // the own legion's information, 0x3824
    void setNpcId(const UnitId* npc);
    void openLegionList();
    void requestPreCreate();
    void requestDeclaration();
    void confirmQuit();
    // The label of a legion NPC dialog entry; empty: the entry is not shown.
    std::string getNpcMenuText(int kind) const;
    bool canManageMembers() const;

    LegionNotifyCenter* getNotifyCenter() const { return notifyCenter; }
    LegionOP* getController() const { return controller; }
    const UnitId* getNpcId() const { return hasNpc ? &npcId : nullptr; }

private:
    LegionManager();

    LegionNotifyCenter* notifyCenter = nullptr;  // the process-wide registry
    LegionOP* controller = nullptr;              // one reference
    UnitId npcId;
    bool hasNpc = false;
};

}  // namespace quorvel
