// The legion feature's part of the start-up list: the main menu's legion
// entry by name, and the legion state joining the batch of entry requests.
#include "game/core/LoginScene.h"
#include "game/features/Features.h"
#include "game/features/legion/LegionManager.h"
#include "game/features/legion/LegionMembers.h"
#include "game/ui/MenuOpeners.h"

namespace quorvel {

namespace {

// Opens no window: the reply to the request does.
MenuController* askLegionInfo(const MenuArgs&) {
    LegionManager::getInstance()->requestLegionInfo();
    return nullptr;
}

void askLegionState() { LegionManager::getInstance()->requestLegionList(); }

}  // namespace

void registerLegionFeature() {
    MenuOpeners::add(MenuOpeners::kLegionInfo, &askLegionInfo);
    LoginScene::addEntryRequest(&askLegionState);
    registerLegionManagePages();
}

}  // namespace quorvel
