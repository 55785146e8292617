/*
 * Resets what a skill tree leaves behind: the arrow flag in the user data along with its display
 * in the HUD strip, and the connector lines.
 */
#include "game/ui/SkillTreeSlots.h"

#include "game/core/UserData.h"
#include "game/ui/SkillWindowHooks.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/hud/MailRepair.h"

namespace quorvel::skilltree {

void clearSkillArrow() {
    if (g_userData != nullptr) {
        g_userData->skillArrowVisible = 0;
    }
    if (MailRepair* strip = MailRepair::getInstance()) {
        strip->setSkillArrowVisible(false);
    }
}

void clearLines(ui::UESurfaceNode* surface) {
    ui::UEPCanvas* background = surface != nullptr ? surface->findCanvas("background") : nullptr;
    if (background == nullptr) {
        return;
    }
    // Lines share one tag and each removal takes one child, so the loop runs until none is left.
    while (background->getChildByTag(skillwindows::kTreeLineTag) != nullptr) {
        background->removeChildByTag(skillwindows::kTreeLineTag, true);
    }
}

}  // namespace quorvel::skilltree
