/*
 * Draws item icons from engine nodes and gives settings windows a common start. An icon is one
 * container node, found again by its tag, whose frame, picture and count are replaced on each
 * call. The lookups go through the user data or the game scene and pass a null on, so callers must
 * test what they get. loadSettingsLayout succeeds only when both the layout and the protection AI
 * are there.
 */
#include "game/features/autofight/AutoFightSupport.h"

#include <string>

#include "engine/labels/SGLabelTTF.h"
#include "engine/layers_scenes/SGLayerColor.h"
#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/sprites/SGSprite.h"
#include "game/core/UserData.h"
#include "game/net/Pack.h"
#include "game/ui/GameMenu.h"
#include "game/ui/MenuController.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UIResourcesManage.h"
#include "game/ui/UIVisibleScreen.h"
#include "game/world/GameScene.h"

namespace quorvel::autofightui {

namespace {

// Child tags inside the icon.
constexpr int kPictureTag = 1;
constexpr int kFrameTag = 2;
constexpr int kCountTag = 3;
constexpr float kCountFont = 12.0f;

// Frame colours by quality: white, green, blue, purple, orange.
sg2d::sgColor4B qualityColour(uint32_t quality) {
    // Quality 0 and anything above 4 share the default colour.
    switch (quality) {
        case 1: return sg2d::sgc4(60, 180, 90, 255);
        case 2: return sg2d::sgc4(60, 120, 220, 255);
        case 3: return sg2d::sgc4(160, 70, 200, 255);
        case 4: return sg2d::sgc4(230, 150, 40, 255);
        default: return sg2d::sgc4(200, 200, 200, 255);
    }
}

}  // namespace

ProtectionAI* protection() { return g_userData != nullptr ? g_userData->getProtectionAI() : nullptr; }

MenuManage* hudStack() { return GameScene::currentWindows(); }

PopUpNode* popUpNode() { return GameScene::currentPopUps(); }

uint32_t bagCount(uint32_t itemId) {
    Pack* bag = g_userData != nullptr ? g_userData->getPack1Items() : nullptr;
    return bag != nullptr ? bag->countByTemplateId(itemId) : 0;
}

void setToggle(ui::UEPToggleButton* toggle, bool on) {
    if (toggle != nullptr) toggle->setChecked(on);
}

void removeItemIcon(sg2d::SGNode* canvas) {
    if (canvas != nullptr && canvas->getChildByTag(kIconTag) != nullptr) canvas->removeChildByTag(kIconTag, true);
}

// Can be called again for the same canvas: the container is kept and its parts are replaced, so
// nothing piles up. The container keeps the size the canvas had when it was first made.
void showItemIcon(sg2d::SGNode* canvas, uint32_t iconId, uint32_t count, uint32_t quality) {
    if (canvas == nullptr) return;
    const sg2d::SGSize size = canvas->getContentSize();
    sg2d::SGNode* icon = canvas->getChildByTag(kIconTag);
    if (icon == nullptr) {
        icon = sg2d::SGNode::create();
        if (icon == nullptr) return;
        icon->setContentSize(size);
        canvas->addChild(icon, 0, kIconTag);
    }
    // The frame: the quality's colour behind a darker inner square.
    icon->removeChildByTag(kFrameTag, true);
    if (sg2d::SGLayerColor* frame = sg2d::SGLayerColor::create(qualityColour(quality), size.width, size.height)) {
        // Two units smaller on every side: in a canvas of 48 by 48 the inner square is 44 by 44 at
        // (2, 2), leaving a border of 2.
        if (sg2d::SGLayerColor* inner =
                sg2d::SGLayerColor::create(sg2d::sgc4(30, 34, 44, 255), size.width - 4, size.height - 4)) {
            inner->setPosition(sg2d::SGPoint(2, 2));
            frame->addChild(inner);
        }
        icon->addChild(frame, 0, kFrameTag);
    }
    // Removed before the id is looked at, so an icon that changes to id 0 loses its old picture
    // and keeps just frame and count.
    icon->removeChildByTag(kPictureTag, true);
    const std::string path = qv::formatPlaceholders("item/{0%d}.png", int(iconId));
    if (iconId != 0) {
        if (sg2d::SGSprite* picture = ui::UIResourcesManage::createSprite(path.c_str())) {
            picture->setPosition(sg2d::SGPoint(size.width / 2, size.height / 2));
            picture->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
            picture->setScaleY(-1);
            // The z values 0, 1 and 2 stack frame, picture and count whatever the order in which
            // they are added.
            icon->addChild(picture, 1, kPictureTag);
        }
    }
    icon->removeChildByTag(kCountTag, true);
    if (sg2d::SGLabelTTF* n = sg2d::SGLabelTTF::create(std::to_string(count).c_str(), "Arial", kCountFont)) {
        n->setAnchorPoint(sg2d::SGPoint(1.0f, 0.0f));
        // Anchored at its lower right corner, 3 from the right edge and 2 from the bottom: (45,
        // 46) in a canvas of 48.
        n->setPosition(sg2d::SGPoint(size.width - 3, size.height - 2));
        n->setScaleY(-1);
        icon->addChild(n, 2, kCountTag);
    }
}

ui::UESurfaceNode* loadSettingsLayout(MenuController* window, ui::UECompTouchListener* listener, const char* layout,
                                      const char* who) {
    window->setupWindow(true, ui::getVisibleSize());
    ui::UESurfaceNode* surface = ui::UEEditDecode::loadBoundSurface(window, listener, layout, who);
    if (surface == nullptr) return nullptr;
    // The windows edit this record, so a layout without it counts as a failure too. The caller
    // gets null in both cases and must not go on.
    if (protection() == nullptr) {
        sg2d::SGLogError("%s: no settings to show", who);
        return nullptr;
    }
    return surface;
}

}  // namespace quorvel::autofightui
