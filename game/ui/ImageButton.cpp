/*
 * Turns a normal and an optional pressed sprite into a touchable button. The factories store the
 * sprites before they initialise, because init takes its size from the normal one; initWithSize
 * then attaches them as children and switches touch on. A touch inside brings up the pressed
 * picture, leaving or cancelling restores the normal one, and an end inside fires the action. The
 * pressed look is kept only in the sprites' visibility.
 */
#include "game/ui/ImageButton.h"

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/ui/TouchEvent.h"
#include "engine/sprites/SGSprite.h"
#include "game/ui/UIResourcesManage.h"

namespace ui {

ImageButton::ImageButton() = default;

ImageButton::~ImageButton() = default;

ImageButton* ImageButton::create(sg2d::SGSprite* normal, sg2d::SGSprite* pressed) {
    if (!normal) return nullptr;
    ImageButton* b = new ImageButton();
    b->normalSprite = normal;
    b->pressedSprite = pressed;
    b->init();
    b->autorelease();
    return b;
}

ImageButton* ImageButton::create(sg2d::SGSprite* normal, sg2d::SGSprite* pressed, const sg2d::SGSize& size) {
    if (!normal) return nullptr;
    ImageButton* b = new ImageButton();
    b->normalSprite = normal;
    b->pressedSprite = pressed;
    b->initWithSize(size);
    b->autorelease();
    return b;
}

ImageButton* ImageButton::createWithImage(const char* path) {
    sg2d::SGSprite* normal = UIResourcesManage::createSprite(path);
    if (!normal) return nullptr;
    return create(normal, nullptr);
}

bool ImageButton::setImages(sg2d::SGSprite* normal, sg2d::SGSprite* pressed) {
    normalSprite = normal;
    pressedSprite = pressed;
    if (!normal) return false;
    init();
    return true;
}

bool ImageButton::init() {
    if (!normalSprite) return false;
    return initWithSize(normalSprite->getContentSize());
}

bool ImageButton::initWithSize(const sg2d::SGSize& size) {
    setContentSize(size);
    const sg2d::SGPoint centre(size.width / 2, size.height / 2);
    // The parent check lets init run again without adding a sprite twice; one already attached
    // keeps its position. A 40 by 20 button centres a new sprite at (20, 10).
    if (normalSprite && normalSprite->getParent() != this) {
        normalSprite->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
        normalSprite->setPosition(centre);
        normalSprite->setScaleY(-1);
        addChild(normalSprite);
    }
    if (pressedSprite && pressedSprite->getParent() != this) {
        pressedSprite->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
        pressedSprite->setPosition(centre);
        pressedSprite->setScaleY(-1);
        pressedSprite->setVisible(false);
        addChild(pressedSprite);
    }
    setTouchEnabled(true);
    return true;
}

void ImageButton::setSize(const sg2d::SGSize& size) {
    setContentSize(size);
    if (normalSprite) normalSprite->setPosition(sg2d::SGPoint(size.width / 2, size.height / 2));
}

void ImageButton::addCentered(sg2d::SGNode* parent, sg2d::SGNode* child) {
    if (!parent || !child) return;
    child->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
    child->setPosition(sg2d::SGPoint(parent->getContentSize().width / 2, parent->getContentSize().height / 2));
    child->setScaleY(-1);
    parent->addChild(child);
}

void ImageButton::showNormal() {
    // Without a pressed sprite the normal one was never hidden, so there is nothing to restore.
    if (!pressedSprite) return;
    pressedSprite->setVisible(false);
    if (normalSprite) normalSprite->setVisible(true);
}

void ImageButton::onTouchBegan(const qv::TouchEvent* event) {
    if (!event || !containsPoint(event->localPoint.x, event->localPoint.y)) return;
    sg2d::SGLogDebug("ImageButton: touch ok");
    if (pressedSprite) {
        // By default the normal picture hides while the pressed one shows; with keepNormalVisible
        // set, both stay visible.
        if (normalSprite) normalSprite->setVisible(keepNormalVisible);
        pressedSprite->setVisible(true);
    }
}

void ImageButton::onTouchMoved(const qv::TouchEvent* event) {
    // A finger that slides back in does not bring the pressed picture back, but ending there still
    // fires.
    if (!event || containsPoint(event->localPoint.x, event->localPoint.y)) return;
    showNormal();
}

void ImageButton::onTouchEnded(const qv::TouchEvent* event) {
    if (event && containsPoint(event->localPoint.x, event->localPoint.y)) {
        // The action may drop the last other reference to this button, for example by removing it
        // from its parent; this one keeps it alive until showNormal is done.
        retain();
        fireAction();
        showNormal();
        release();
        return;
    }
    showNormal();
}

void ImageButton::onTouchCancelled(const qv::TouchEvent*) { showNormal(); }

}  // namespace ui
