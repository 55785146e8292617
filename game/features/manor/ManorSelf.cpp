/*
 * Fits the shared manor layout to the player's own manor by showing and hiding its named
 * components. The order in bind matters: the base class binds the record and surface first,
 * applyLayout then reads them, and the timer starts last.
 */
#include "game/features/manor/ManorSelf.h"

#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/features/manor/ManorBaseData.h"
#include "game/ui/UESurfaceNode.h"

namespace quorvel {

ManorSelf* ManorSelf::create() {
    auto* panel = new ManorSelf();
    panel->autorelease();
    return panel;
}

ManorSelf::~ManorSelf() { unscheduleUpdate(); }

void ManorSelf::bind(ManorBaseData* own, ui::UESurfaceNode* layout) {
    Manor::bind(own, layout);
    applyLayout();
    startTimer();
}

void ManorSelf::applyLayout() {
    // The restore countdown shows only while plays are missing: 3 of 5 shows it, 5 of 5 or no
    // record hides it.
    const bool restoring = record != nullptr && record->getPlaysLeft() != record->getPlaysMax();
    show("button1", true);
    show("button2", true);
    show("button3", false);
    show("back", false);
    show("hyname", false);
    show("hylevel", false);
    show("zck", true);
    show("dh11", false);
    show("zcz", true);
    show("jtsj", restoring);
    show("hfsj1", restoring);
    show("xxxs", false);
    show("xxxsts", false);
    show("yj1", true);
    show("csxs1", true);
    show("hykb", true);
    show("zckb", false);
    // The group is no target itself: its buttons are.
    if (auto* group = dynamic_cast<qv::UICompoment*>(surface != nullptr ? surface->findComponent("zck") : nullptr)) {
        group->setTouchEnabled(false);
        group->setChildrenTouchEnabled(true);
    }
}

}  // namespace quorvel
