/*
 * Wraps one PersonalAttribute panel as a page; without the panel init() returns false before any
 * child is added, and create() hands out null, not an empty page.
 */
#include "game/features/character/RoleAttribute.h"

#include "engine/platform/SGCommon.h"
#include "game/features/character/PersonalAttribute.h"
#include "game/ui/SetUpMaker.h"

namespace quorvel {

RoleAttribute* RoleAttribute::create() {
    return ui::inited(new RoleAttribute());
}

RoleAttribute::~RoleAttribute() { sg2d::SGLogDebug("RoleAttribute: release %p", static_cast<void*>(this)); }

bool RoleAttribute::init() {
    panel = PersonalAttribute::create();
    if (panel == nullptr) return false;
    addChild(panel);
    return true;
}

}  // namespace quorvel
