/*
 * Gives the enhancement windows thin wrappers over the item, popup and layout code, so that they
 * share the same box settings, icon settings and text children. The functions keep no state; what
 * must last between calls is found again in the node tree, as labelText does with its tagged
 * child. Those taking a surface accept null and do nothing, while icon and labelText need a real
 * node.
 */
#include "game/features/enhancement/EnhancementSupport.h"

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/graphics/GraphicsDefs.h"
#include "engine/quorvelsoft/uiedit/UEButton.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "engine/quorvelsoft/uiedit/UELabel.h"
#include "game/features/items/ItemShow.h"
#include "game/features/items/ItemsSupport.h"
#include "game/ui/GameMenu.h"
#include "game/ui/LabelText.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/SurfaceTouches.h"
#include "game/ui/TextColours.h"
#include "game/ui/TextShow.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPImageBox.h"
#include "game/ui/UESurfaceNode.h"

namespace quorvel::enhance {

const float kBlack[4] = {0, 0, 0, 1};

std::string text(int table, int id) { return items::text(table, id); }

PopUpUI* box(const std::string& ok, const std::string& cancel, const std::string& text, ui::ActionListener* listener) {
    PopUpNode* node = items::popUpNode();
    // Without a HUD popup node no box is shown, and the listener never hears an answer.
    if (node == nullptr) return nullptr;
    return PopUpNode::addPopUp(node, ok, cancel, text, listener, 0, 0, 0, 0, false, ui::kWhite);
}

uint32_t qualityRgb(int quality) { return items::qualityRgb(quality); }

void setTextColour(ui::UESurfaceNode* surface, const std::string& name, uint32_t rgb) {
    qv_uiedit::UEComponent* c = surface != nullptr ? surface->findComponent(name) : nullptr;
    ui::setTextColour(c, rgb);
}

void setTouchable(ui::UESurfaceNode* surface, const std::string& name, bool touchable) {
    if (qv_uiedit::UEComponent* c = surface != nullptr ? surface->findComponent(name) : nullptr) {
        c->setTouchEnabled(touchable);
    }
}

// The icon takes the canvas's size at this moment; it is not added to the canvas, which is left to
// the caller.
ItemShow* icon(sg2d::SGNode* canvas) { return ItemShow::create(-1, 0, canvas->getContentSize(), true); }

TextShow* labelText(sg2d::SGNode* label, int width, int z) {
    // Tag 1 marks the text made by an earlier call, so repeated updates refill one child rather
    // than stack new ones. A reused text keeps its first width and z; the arguments count only on
    // creation.
    if (auto* t = dynamic_cast<TextShow*>(label->getChildByTag(1))) {
        t->clear();
        return t;
    }
    TextShow* t = TextShow::create(width, 0, kBlack);
    if (t == nullptr) return nullptr;
    // An anchor at the left middle and a position at half the label's height keep the text
    // vertically centred whatever its own height.
    t->setAnchorPoint(sg2d::SGPoint(0, 0.5f));
    t->setPosition(sg2d::SGPoint(0, label->getContentSize().height / 2));
    label->addChild(t, z, 1);
    return t;
}

ui::UESurfaceNode* loadLayout(sg2d::SGNode* owner, ui::UECompTouchListener* listener, const char* path,
                              const char* who) {
    ui::UESurfaceNode* surface = ui::UEEditDecode::loadBoundSurface(owner, listener, path, who);
    if (surface == nullptr) return nullptr;
    ui::frameTakesNoTouch(surface);
    return surface;
}

void clearResultPictures(ui::UESurfaceNode* surface) {
    ui::UEPImageBox* a = surface != nullptr ? surface->findImageBox("jieguo") : nullptr;
    ui::UEPImageBox* b = surface != nullptr ? surface->findImageBox("jieguo1") : nullptr;
    if (a != nullptr && b != nullptr) {
        a->removeAllChildrenWithCleanup(true);
        b->removeAllChildrenWithCleanup(true);
    }
}

}  // namespace quorvel::enhance
