// The legion feature's part of the start-up list: the main menu's legion
// entry by name, the legion state joining the batch of entry requests, the
// windows the controller opens by name (the list, founding, the
// declaration), the legion NPC's panel in the NPC dialog and the legion
// battle's windows.
#include "game/core/LoginScene.h"
#include "game/core/MainController.h"
#include "game/features/Features.h"
#include "game/features/legion/LegionBattleInfo.h"
#include "game/features/legion/LegionCreate.h"
#include "game/features/legion/LegionDeclaration.h"
#include "game/features/legion/LegionManager.h"
#include "game/features/legion/LegionMembers.h"
#include "game/features/legion/LegionMission.h"
#include "game/features/legion/LegionNpcMenu.h"
#include "game/features/legion/LegionOP.h"
#include "game/features/legion/LegionTable.h"
#include "game/features/legion/LegionLevelMessages.h"
#include "game/ui/MenuArgsUnit.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/NpcServicePanels.h"
#include "game/world/GameWorld.h"

namespace quorvel {

namespace {

// Opens no window: the reply to the request does.
MenuController* askLegionInfo(const MenuArgs&) {
    LegionManager::getInstance()->requestLegionInfo();
    return nullptr;
}

void askLegionState() { LegionManager::getInstance()->requestLegionList(); }

MenuController* openList(const MenuArgs& args) {
    const int64_t npc = args.number(0, -1);
    const UnitId id = unitIdOf(npc);
    return LegionTable::create(npc == -1 ? nullptr : &id, LegionManager::getInstance()->getNotifyCenter());
}

MenuController* openFounding(const MenuArgs& args) {
    return LegionCreate::create(unitIdOf(args.number(0)), uint32_t(args.number(1)),
                                LegionManager::getInstance()->getNotifyCenter());
}

MenuController* openDeclaration(const MenuArgs& args) {
    return LegionDeclaration::create(uint8_t(args.number(0)), args.text(0), unitIdOf(args.number(1)),
                                     LegionManager::getInstance()->getNotifyCenter());
}

sg2d::SGNode* makeNpcPanel(CloseChildListner* owner, Npc* npc) {
    return LegionNpcMenu::create(owner, npc, LegionManager::getInstance()->getNotifyCenter());
}

}  // namespace

void registerLegionFeature() {
    MenuOpeners::add(MenuOpeners::kLegionInfo, &askLegionInfo);
    MenuOpeners::add(LegionOP::kListWindow, &openList);
    MenuOpeners::add(LegionOP::kFoundingWindow, &openFounding);
    MenuOpeners::add(LegionOP::kDeclarationWindow, &openDeclaration);
    NpcServicePanels::setLegionPanel(&makeNpcPanel);
    LoginScene::addEntryRequest(&askLegionState);
    MainController::addClearHook(&LegionManager::forgetLogin);
    GameWorld::addExitHook(&LegionManager::worldGone);
    registerLegionManagePages();
    registerLegionBattle();
    registerLegionPages();
    legionlevel::registerMessages();
}

}  // namespace quorvel
