/*
 * Each accessor returns one function-local static table, built on first use, so features can fill
 * hooks in any start-up order.
 */
#include "game/ui/SkillWindowHooks.h"

namespace quorvel {

SkillDetailHooks& skillDetailHooks() {
    static SkillDetailHooks hooks;
    return hooks;
}

SkillTreeHooks& skillTreeHooks() {
    static SkillTreeHooks hooks;
    return hooks;
}

SoulMenuHooks& soulMenuHooks() {
    static SoulMenuHooks hooks;
    return hooks;
}

TowerFrameHooks& towerFrameHooks() {
    static TowerFrameHooks hooks;
    return hooks;
}

}  // namespace quorvel
