/*
 * Fills and clears the slot grid on a layout surface that the caller owns; no state is kept here
 * between calls. A rebuild runs resetSlots first, then addIconButton and levelText for the slots
 * in use. Pictures and lines are found again by their tags, so whatever a tree adds must carry
 * those tags to be removed next time. A listener registered through listen has to go through
 * stopListening before it is destroyed.
 */
#include "game/ui/hud/SkillTreeSlots.h"

#include <cstdio>

#include "engine/platform/SGCommon.h"
#include "game/core/UserData.h"
#include "game/net/SendHandler.h"
#include "game/ui/ImageButton.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/SkillWindowHooks.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/hud/MailRepair.h"

namespace quorvel::skilltree {

void clearSkillArrow() {
    if (g_userData != nullptr) {
        g_userData->setSkillArrowVisible(0);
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
    // All lines share one tag and each pass looks up and removes one child, so the loop runs until
    // the lookup finds none.
    while (background->getChildByTag(skillwindows::kTreeLineTag) != nullptr) {
        background->removeChildByTag(skillwindows::kTreeLineTag, true);
    }
}

void resetSlots(ui::UESurfaceNode* surface, IconReset alsoOnIcon) {
    clearLines(surface);
    if (surface == nullptr) {
        return;
    }
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            // Numbers run from 11 to 16, 21 to 26 and 31 to 36: row 1, column 2 gives 10 + 2 + 11
            // = 23, hence "skillicon23".
            const int n = slotNumber(row, column);
            if (ui::UEPCanvas* icon = surface->findCanvas(slotName("skillicon", n))) {
                // addIconButton does not show the canvas again; the caller must.
                icon->setVisible(false);
                // One icon button per slot, whatever the rebuilds.
                while (icon->getChildByTag(kPictureTag) != nullptr) {
                    icon->removeChildByTag(kPictureTag, true);
                }
                if (alsoOnIcon != nullptr) {
                    alsoOnIcon(icon);
                }
            }
            if (ui::UEPLabel* level = surface->findLabel(slotName("skilllevel", n))) {
                level->setVisible(false);
            }
        }
    }
}

void addIconButton(ui::UEPCanvas* icon, const std::string& path, uint32_t skillId, ui::ActionListener* listener,
                   const char* command, const char* who) {
    if (icon == nullptr) {
        return;
    }
    if (ui::ImageButton* picture = ui::ImageButton::createWithImage(path.c_str())) {
        picture->setAction(static_cast<int>(skillId), listener, command);
        picture->setSize(sg2d::SGSize(static_cast<float>(icon->getWidth()), static_cast<float>(icon->getHeight())));
        icon->addChild(picture, 0, kPictureTag);
    } else {
        sg2d::SGLogWarning("%s: no icon %s", who, path.c_str());
    }
}

std::string levelText(int level, int maxLevel) {
    // Level 3 of 10 gives "3/10". The buffer holds 15 characters, and snprintf cuts longer text
    // instead of overrunning.
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%d/%d", level, maxLevel);
    return buffer;
}

void listen(NetPackageListener* listener, std::span<const uint16_t> types) {
    for (uint16_t type : types) {
        SendHandler::addListener(type, listener);
    }
}

void stopListening(NetPackageListener* listener, ui::ActionListener* popUpOwner, std::span<const uint16_t> types) {
    PopUpNode::closePopUpsOfListener(popUpOwner);
    // The list must cover every type given to listen, as a type left out stays registered.
    for (uint16_t type : types) {
        SendHandler::removeListener(type, listener);
    }
}

}  // namespace quorvel::skilltree
