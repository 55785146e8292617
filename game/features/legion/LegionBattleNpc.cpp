/*
 * Loads the herald's dialog from its layout, fills the entry rows and turns taps into a pop-up, a
 * new window or a server query. create() runs init() and then build(). Taps later arrive in
 * onComponentClicked by component name, and the entries, which share the name "question", are told
 * apart by their tag. Once closing has begun, taps are ignored.
 */
#include "game/features/legion/LegionBattleNpc.h"

#include <algorithm>

#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/features/legion/LegionBattleLBContainer.h"
#include "game/features/legion/LegionNpcEntries.h"
#include "game/net/SendHandler.h"
#include "game/ui/CloseChildListner.h"
#include "game/ui/MenuManage.h"
#include "game/ui/hud/NpcDialogSupport.h"
#include "game/ui/Notices.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPScrollPan.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"
#include "game/world/GameScene.h"

namespace quorvel {

namespace {

constexpr const char* kOk = "ok";

}  // namespace

LegionBattleNpc* LegionBattleNpc::create(Npc* npc) {
    auto* w = new LegionBattleNpc();
    if (!w->init() || !w->build(npc)) {
        // Not autoreleased yet, so the reference from new is given back by hand.
        w->release();
        return nullptr;
    }
    w->autorelease();
    return w;
}

LegionBattleNpc::~LegionBattleNpc() {
    // The help pop-up holds this dialog as its listener, so it must be closed before the dialog's
    // memory goes.
    if (PopUpNode::getInstance() != nullptr) PopUpNode::closePopUpsOfListener(static_cast<ui::ActionListener*>(this));
}

bool LegionBattleNpc::build(Npc* npc) {
    // Keeps just the fact that there was an NPC, not the pointer; close() needs no more.
    hasNpc = npc != nullptr;
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "LegionBattleNpc");
    if (surface == nullptr) return false;
    // No picture when the herald's first frame has no bounds (nothing to scale by).
    npcdialog::showHead(surface, npc);
    buildContent();
    return true;
}

qv_uiedit::UEComponent* LegionBattleNpc::findEntry(int tag) const { return npcdialog::entryRow(surface, tag); }

void LegionBattleNpc::buildContent() {
    // Entry i takes text 35 + i: i = 2 gives text 37, the row tagged 12. Texts and tags must stay
    // in the same order.
    legionnpc::buildEntries(surface, "LegionBattleNpc", kLayout, {kQueryTag, kEntries, kTextSize},
                            [](int i) { return UITextLookup::get(UITextLookup::kNpcMenu, kFirstEntryText + i); });
}

void LegionBattleNpc::openRankings() {
    MenuManage* stack = GameScene::currentWindows();
    LegionBattleLBContainer* rankings = LegionBattleLBContainer::create();
    if (stack != nullptr && rankings != nullptr) stack->addMenu(rankings, 0);
}

void LegionBattleNpc::onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) {
    if (isClosing()) return;
    if (name == "close") {
        close();
        return;
    }
    if (name != "question" || component == nullptr) return;
    switch (component->getTag()) {
        case kHelpTag:
            PopUpNode::addPopUp(GameScene::currentPopUps(), kOk, "", UITextLookup::get(UITextLookup::kUtil, kHelpText),
                                this, 0, 0, 0, 0, false, 0xFFFFFF);
            break;
        case kRankingsTag:
            openRankings();
            break;
        case kQueryTag:
            notice::startWaiting();
            SendHandler::sendLegionBattleInfoQuery();
            break;
        default:
            break;
    }
}

void LegionBattleNpc::close() {
    // A repeated call ends here, so the parent is told once.
    if (!beginClose()) return;
    // The NPC menu holding this dialog shows its own again.
    if (hasNpc) {
        CloseChildListner::tellParent(this);
    }
}

}  // namespace quorvel
