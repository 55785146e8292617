/*
 * Turns touches into a pressed, released or toggled look and fires the component's action when a
 * tap counts. The pictures and titles are child nodes that stay attached while the show methods
 * switch their visibility, and drawBackground picks a layer from the same selected and touching
 * flags. A touch sets touching in onTouchBegan, may lose it in onTouchMoved, and has its effect in
 * onTouchEnded only if it is still set. The normal picture should be set first, since it can give
 * the button the size on which the other pictures and titles are centred.
 */
#include "game/ui/UIButtonControl.h"

#include "engine/labels/SGLabelTTF.h"
#include "engine/quorvelsoft/ui/TouchEvent.h"
#include "engine/quorvelsoft/ui/UILayerRect.h"
#include "engine/sprites/SGSprite.h"
#include "engine/textures/SGTexture2D.h"
#include "game/ui/RowParts.h"
#include "game/ui/UIResourcesManage.h"

namespace ui {

namespace {
const sg2d::sgColor3B kWhite{255, 255, 255};

sg2d::SGRGBAProtocol* rgba(sg2d::SGNode* node) { return dynamic_cast<sg2d::SGRGBAProtocol*>(node); }

}  // namespace

UIButtonControl::UIButtonControl() = default;

UIButtonControl::~UIButtonControl() {
    // The layer is owned directly, unlike the pictures and labels, which are held as child nodes.
    delete pressedBackground;
    pressedBackground = nullptr;
}

UIButtonControl* UIButtonControl::create() {
    UIButtonControl* b = new UIButtonControl();
    b->setTouchEnabled(true);
    b->autorelease();
    return b;
}

UIButtonControl* UIButtonControl::create(const char* normal, const char* selectedPath, const char* disabled) {
    UIButtonControl* b = new UIButtonControl();
    b->setNormalImage(normal ? UIResourcesManage::createSprite(normal) : nullptr);
    b->setSelectedImage(selectedPath ? UIResourcesManage::createSprite(selectedPath) : nullptr);
    b->setDisabledImage(disabled ? UIResourcesManage::createSprite(disabled) : nullptr);
    b->setTouchEnabled(true);
    b->autorelease();
    return b;
}

// The slot is a plain pointer kept valid by the parent-child link, so an old node leaves the tree
// before the slot is overwritten. Passing null just empties the slot.
void UIButtonControl::replaceImage(sg2d::SGNode*& slot, sg2d::SGNode* node, int tag, bool visible) {
    if (slot == node) return;
    if (slot) slot->removeFromParentAndCleanup(true);
    slot = node;
    if (!node) return;
    // A button without a width takes the size of its normal picture: an 80 by 30 picture makes it
    // 80 by 30, and pictures set later are centred at (40, 15).
    if (tag == kNormalTag && getWidth() == 0) setContentSize(node->getContentSize());
    node->setPosition(sg2d::SGPoint(getContentSize().width / 2, getContentSize().height / 2));
    addChild(node, 0, tag);
    node->setVisible(visible);
}

void UIButtonControl::setNormalImage(sg2d::SGNode* node) { replaceImage(normalImage, node, kNormalTag, true); }
void UIButtonControl::setSelectedImage(sg2d::SGNode* node) { replaceImage(selectedImage, node, kSelectedTag, false); }
void UIButtonControl::setDisabledImage(sg2d::SGNode* node) { replaceImage(disabledImage, node, kDisabledTag, false); }

void UIButtonControl::replaceLabel(sg2d::SGNode*& slot, sg2d::SGNode* label, bool visible) {
    if (slot == label) return;
    if (slot) slot->removeFromParentAndCleanup(true);
    slot = label;
    if (!label) return;
    label->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
    label->setPosition(sg2d::SGPoint(getContentSize().width / 2, getContentSize().height / 2));
    // Labels are mirrored vertically while flipped is set, which it is by default; the flag is
    // read only here, when a label is added.
    if (flipped) label->setScaleY(-1);
    addChild(label, 1, kTitleTag);
    label->setVisible(visible);
}

void UIButtonControl::setTitleLabel(sg2d::SGNode* label) { replaceLabel(titleLabel, label, !selected); }
void UIButtonControl::setSelectedTitleLabel(sg2d::SGNode* label) { replaceLabel(selectedTitleLabel, label, selected); }

void UIButtonControl::setFlipped(bool f) {
    flipped = f;
    if (f) return;
    // Turning the flag off resets just the pictures; labels already added keep their scale.
    for (sg2d::SGNode* n : {normalImage, selectedImage, disabledImage}) {
        if (n && n->getScaleY() == -1) n->setScaleY(1);
    }
}

void UIButtonControl::setPressedBackground(qv::UILayerRect* layer) {
    // Without this check, setting the same layer again would delete it and keep a dangling
    // pointer.
    if (layer == pressedBackground) return;
    delete pressedBackground;
    pressedBackground = layer;
}

void UIButtonControl::setTitle(const std::string& text, const sg2d::sgColor3B& colour, unsigned fontSize,
                               const char* fontName) {
    sg2d::SGLabelTTF* label = sg2d::SGLabelTTF::create(text.c_str(), fontName ? fontName : "song",
                                                      static_cast<float>(fontSize));
    title = text;
    if (!label) return;
    label->setColor(colour);
    // Switches the text texture to nearest-pixel sampling, so the glyphs are not smoothed.
    if (label->getTexture()) label->getTexture()->setAliasTexParameters();
    setTitleLabel(label);
}

void UIButtonControl::setColor(const sg2d::sgColor3B& colour) {
    for (sg2d::SGNode* n : {normalImage, selectedImage, disabledImage}) {
        if (sg2d::SGRGBAProtocol* p = rgba(n)) p->setColor(colour);
    }
}

const sg2d::sgColor3B& UIButtonControl::getColor() {
    if (sg2d::SGRGBAProtocol* p = rgba(normalImage)) return p->getColor();
    // The return type is a reference, so the fallback has to be an object that outlives the call.
    return kWhite;
}

const sg2d::sgColor3B& UIButtonControl::getDisplayedColor() { return kWhite; }

void UIButtonControl::setOpacity(uint8_t opacity) {
    for (sg2d::SGNode* n : {normalImage, selectedImage, disabledImage}) {
        if (sg2d::SGRGBAProtocol* p = rgba(n)) p->setOpacity(opacity);
    }
}

uint8_t UIButtonControl::getOpacity() {
    if (sg2d::SGRGBAProtocol* p = rgba(normalImage)) return p->getOpacity();
    return 255;
}

void UIButtonControl::showPressed() {
    show(disabledImage, false);
    // Without a selected picture the normal one stays visible, so the button does not go blank
    // when pressed.
    if (selectedImage) {
        show(normalImage, false);
        show(selectedImage, true);
    }
    // The background is drawn beneath the child pictures, so the normal one would cover it.
    if (pressedBackground) show(normalImage, false);
    if (selectedTitleLabel) {
        show(selectedTitleLabel, true);
        show(titleLabel, false);
    }
    selected = true;
}

void UIButtonControl::showReleased() {
    show(normalImage, true);
    show(selectedImage, false);
    show(disabledImage, false);
    if (selectedTitleLabel) {
        show(selectedTitleLabel, false);
        show(titleLabel, true);
    }
    selected = false;
}

// Changes pictures only; whether touches are accepted depends on the enabled flag, which
// setEnabled sets.
void UIButtonControl::showEnabled(bool on) {
    if (on) {
        show(normalImage, true);
        show(disabledImage, false);
        return;
    }
    show(selectedImage, false);
    if (disabledImage) {
        show(disabledImage, true);
        show(normalImage, false);
    } else {
        show(normalImage, true);
    }
}

void UIButtonControl::onTouchBegan(const qv::TouchEvent*) {
    // touching stays false on a disabled button, so the matching onTouchEnded does nothing either.
    if (!enabled) return;
    // A toggle waits for the release to change its look, so a cancelled touch leaves its state as
    // it was.
    if (!toggle) showPressed();
    touching = true;
}

void UIButtonControl::onTouchMoved(const qv::TouchEvent* event) {
    if (!selected || toggle || !event) return;
    // Sliding off ends the press for good: selected is now false, so sliding back returns early
    // above and the release does not fire.
    if (!containsPoint(event->localPoint.x, event->localPoint.y)) {
        showReleased();
        touching = false;
    }
}

void UIButtonControl::onTouchEnded(const qv::TouchEvent*) {
    if (!touching) return;
    touching = false;
    bool fire = true;
    if (toggle) {
        // An unselected toggle is pressed and fires; a selected one is released silently, unless
        // lockSelected sends it through showPressed to fire again.
        if (selected && !lockSelected) {
            showReleased();
            fire = false;
        } else {
            showPressed();
        }
    } else if (selected) {
        showReleased();
    } else {
        showPressed();
    }
    if (fire) {
        stopAllActions();
        // Comes last because a listener may close the window that holds this button; no member is
        // touched afterwards.
        fireAction();
    }
}

void UIButtonControl::onTouchCancelled(const qv::TouchEvent*) {
    if (!toggle && selected) showReleased();
    touching = false;
}

void UIButtonControl::drawBackground(qv::Graphics2D* g) {
    const float w = getContentSize().width;
    const float h = getContentSize().height;
    // While a finger is on a selected toggle that a release would switch off, the normal
    // background is drawn as a preview.
    const bool ownWhileTouching = toggle && touching && background && !lockSelected;
    if (selected && pressedBackground && !ownWhileTouching) {
        pressedBackground->render(g, 0, 0, w, h);
        return;
    }
    if (background) background->render(g, 0, 0, w, h);
}

}  // namespace ui
