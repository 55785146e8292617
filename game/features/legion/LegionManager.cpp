/*
 * Forwards the legion feature's requests to one controller and adds two guards of its own: the
 * pre-create and declaration requests need a remembered NPC id, and quitting needs a position in a
 * legion. The NPC dialog's entry texts follow the same position, read afresh from the user data on
 * each call. The static login and world hooks act on an existing manager and do not make one.
 */
#include "game/features/legion/LegionManager.h"

#include "game/core/LegionNotifyCenter.h"
#include "game/ui/UITextLookup.h"
#include "game/core/UserData.h"
#include "game/features/legion/LegionOP.h"
#include "game/net/LegionMessages.h"

namespace quorvel {

namespace {

LegionManager* g_manager = nullptr;

// Texts of the legion NPC dialog, table 9.
constexpr int kTextList = 17, kTextCreate = 18, kTextDeclaration = 19, kTextQuit = 22, kTextOwnList = 24;

uint8_t position() { return g_userData != nullptr ? g_userData->legion().legionPosition : msg::legion::kNoPosition; }

bool inLegion() { return position() <= msg::legion::kLastPosition; }

}  // namespace

LegionManager* LegionManager::getInstance() {
    if (g_manager == nullptr) g_manager = new LegionManager();
    return g_manager;
}

// The destructor clears g_manager itself, so the next getInstance builds a new manager. With none
// made, deleting null does nothing.
void LegionManager::purgeInstance() { delete g_manager; }

void LegionManager::forgetLogin() {
    if (g_manager == nullptr) return;
    g_manager->hasNpc = false;
    if (g_manager->controller != nullptr) g_manager->controller->forgetLogin();
}

void LegionManager::worldGone() {
    if (g_manager != nullptr && g_manager->controller != nullptr) g_manager->controller->worldGone();
}

LegionManager::LegionManager() {
    notifyCenter = LegionNotifyCenter::getInstance();
    controller = LegionOP::create(notifyCenter);
}

LegionManager::~LegionManager() {
    if (g_manager == this) g_manager = nullptr;
    if (controller != nullptr) {
        // Shut down while this reference still keeps the controller alive; release gives that
        // reference up, so the pointer must not be used afterwards.
        controller->shutDown();
        controller->release();
    }
    controller = nullptr;
    hasNpc = false;
}

void LegionManager::requestLegionList() { controller->requestLegionState(); }

void LegionManager::requestLegionInfo() { controller->requestOwnInfo(); }

void LegionManager::setNpcId(const UnitId* npc) {
    // Null only drops the flag: the old id stays in npcId, unread because getNpcId and the
    // requests check hasNpc first.
    hasNpc = npc != nullptr;
    if (npc != nullptr) npcId = *npc;
}

void LegionManager::openLegionList() { controller->openLegionList(getNpcId()); }

void LegionManager::requestPreCreate() {
    if (hasNpc) controller->requestPreCreate(npcId);
}

void LegionManager::requestDeclaration() {
    if (hasNpc) controller->requestDeclaration(npcId);
}

void LegionManager::confirmQuit() {
    if (inLegion()) controller->confirmQuit();
}

std::string LegionManager::getNpcMenuText(int kind) const {
    const uint8_t p = position();
    int id = 0;
    switch (kind) {
        case kListEntry: id = inLegion() ? kTextOwnList : kTextList; break;
        case kCreateEntry: id = inLegion() ? 0 : kTextCreate; break;
        // Only positions 0 and 1 get this entry: position 1 gives text 19, position 2 an empty
        // string.
        case kDeclarationEntry: id = inLegion() && p < 2 ? kTextDeclaration : 0; break;
        case kQuitEntry: id = inLegion() ? kTextQuit : 0; break;
        default: break;
    }
    return id != 0 ? UITextLookup::get(UITextLookup::kDownload, id) : std::string();
}

bool LegionManager::canManageMembers() const { return controller->canManageMembers(false); }

}  // namespace quorvel
