/*
 * Builds the panel from its layout, fills its rows with the texts the legion manager gives for the
 * entry kinds, and turns a click on a row back into a manager call through the row's tag. A panel
 * that was built becomes s_current and joins the notify center, whose changes lead back into
 * buildEntries. The two requests that hide the panel count on showCurrent, which LegionOP calls
 * when their reply is refused or unreadable.
 */
#include "game/features/legion/LegionNpcMenu.h"

#include <algorithm>

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/features/legion/LegionManager.h"
#include "game/features/legion/LegionNpcEntries.h"
#include "game/ui/CloseChild.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPScrollPan.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UIVisibleScreen.h"
#include "game/ui/hud/NpcDialogSupport.h"
#include "game/world/Npc.h"

namespace quorvel {

namespace {

// Holds no reference: the destructor clears it, so it does not outlast the panel it points to.
LegionNpcMenu* s_current = nullptr;

constexpr int kListTag = LegionNpcMenu::kFirstTag + LegionManager::kListEntry;
constexpr int kCreateTag = LegionNpcMenu::kFirstTag + LegionManager::kCreateEntry;
constexpr int kDeclarationTag = LegionNpcMenu::kFirstTag + LegionManager::kDeclarationEntry;
constexpr int kQuitTag = LegionNpcMenu::kFirstTag + LegionManager::kQuitEntry;
// Change codes after which the player's position may differ (state
// updates, notice kind 0, the state replaced); the others leave it.
constexpr int kRebuildCodes[] = {0, 1, 2, LegionNotifyCenter::kLastUpdateCode, LegionNotifyCenter::noticeCode(0),
                                 LegionNotifyCenter::kStateReplaced};

}  // namespace

LegionNpcMenu* LegionNpcMenu::create(CloseChildListner* owner, Npc* npc, LegionNotifyCenter* center) {
    auto* p = new LegionNpcMenu();
    p->owner = owner;
    p->notifyCenter = center;
    if (!p->init() || !p->build(npc)) {
        p->release();
        return nullptr;
    }
    p->autorelease();
    if (s_current != nullptr) sg2d::SGLogWarning("LegionNpcMenu: a second panel replaces the first as current");
    s_current = p;
    // Joined last, after build has succeeded, because onLegionChanged goes straight to
    // buildEntries and needs a loaded surface.
    if (center != nullptr) center->addHandler(p);
    return p;
}

LegionNpcMenu* LegionNpcMenu::getCurrent() { return s_current; }

void LegionNpcMenu::showCurrent() {
    if (s_current != nullptr) s_current->setVisible(true);
}

LegionNpcMenu::~LegionNpcMenu() {
    if (notifyCenter != nullptr) notifyCenter->removeHandler(this);
    // When a second panel has taken over, the death of the first must leave the newer pointer
    // alone.
    if (s_current == this) s_current = nullptr;
}

bool LegionNpcMenu::build(Npc* npc) {
    setContentSize(ui::getVisibleSize());
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "LegionNpcMenu");
    if (surface == nullptr) return false;
    npcdialog::showHead(surface, npc);
    if (npc != nullptr && npc->getUnitId() != nullptr) LegionManager::getInstance()->setNpcId(npc->getUnitId());
    buildEntries();
    return true;
}

qv_uiedit::UEComponent* LegionNpcMenu::findRow(int tag) const { return npcdialog::entryRow(surface, tag); }

void LegionNpcMenu::buildEntries() {
    LegionManager* manager = LegionManager::getInstance();
    legionnpc::buildEntries(surface, "LegionNpcMenu", kLayout, {kFirstTag, kEntries, kTextSize},
                            [manager](int kind) { return manager->getNpcMenuText(kind); });
}

void LegionNpcMenu::onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) {
    if (name == "close") {
        CloseChild::closeLater(this, 0, owner, true);
        return;
    }
    // The entries share one component name and are told apart by tag, kFirstTag plus the kind: tag
    // 12 is kind 2. A tag outside the four cases does nothing.
    if (name != "question" || component == nullptr) return;
    LegionManager* manager = LegionManager::getInstance();
    switch (component->getTag()) {
        case kListTag: manager->openLegionList(); break;
        case kCreateTag:
            manager->requestPreCreate();
            // Hidden rather than closed, so that s_current still points here when the reply comes.
            setVisible(false);
            break;
        case kDeclarationTag:
            manager->requestDeclaration();
            setVisible(false);
            break;
        case kQuitTag: manager->confirmQuit(); break;
        default: break;
    }
}

void LegionNpcMenu::onLegionChanged(int code, int) {
    // Rebuilding is safe to repeat, as the shared builder first removes the rows under these tags;
    // other codes leave the rows standing.
    if (std::find(std::begin(kRebuildCodes), std::end(kRebuildCodes), code) != std::end(kRebuildCodes)) buildEntries();
}

}  // namespace quorvel
