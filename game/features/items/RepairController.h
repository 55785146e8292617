// One repair conversation for the worn equipment: it asks the server what
// the repair costs, asks the player to confirm, sends the repair, and when
// the server says the player is not at a repair character offers to walk
// there. It has no window: message boxes and top notices only.
//
//   quorvel::RepairController::getInstance()->repairAll(2);            // from anywhere
//   quorvel::RepairController::getInstance()->repairItem(1, &npcId);   // at a repairer
//
// Life rules: one instance at a time, made on first use; it ends itself
// with the result, the walk, a refused query or "back", and the world
// purges it when it leaves the scene. It keeps its own copy of the
// repairer's unit id. Its registrations and boxes go with it. Main thread
// only.
#pragma once

#include <cstdint>
#include <memory>

#include "game/net/ListenerTable.h"
#include "game/net/NetPackageListener.h"
#include "game/net/UnitId.h"
#include "game/ui/ActionListener.h"

namespace quorvel {

class RepairController : public NetPackageListener, public ui::ActionListener {
public:
    static constexpr const char* kRepairOk = "repairok";
    static constexpr const char* kBack = "back";
    static constexpr const char* kFindRepairer = "findRepairNPC";

    static RepairController* getInstance();
    // The instance when there is one; never makes one.
    static RepairController* peekInstance();
    static void purgeInstance();

    // At a repair character: mode 1 or 2, its unit id (copied).
    void repairItem(int mode, const UnitId* npcId);
    // Away from any character.
    void repairAll(int mode);
    void sendRepair();

    void onReceived(NetPackage* packet) override;
    void actionPerformed(ui::UIComponent* source, ui::ActionEvent* event) override;

    const UnitId* getNpcId() const { return npcId.get(); }
    int getMode() const { return mode; }

private:
    RepairController();
    ~RepairController() override;
    void onCost(NetPackage* packet);
    void onRepaired(NetPackage* packet);
    void onRepairerPlace(NetPackage* packet);
    // The id the requests carry: the repairer's, else eight zero bytes.
    UnitId target() const;

    std::unique_ptr<UnitId> npcId;
    int mode = 0;
    ListenerTable listening;
};

}  // namespace quorvel
