/*
 * Shows one animated sprite out of a cell resource and tells a listener how the load went.
 * loadResource() drops the old sprite and passes the fetched resource to applyResource(), which
 * looks up the id and builds the child sprite; visit() does the same for a resource that arrives
 * through the handle. Animation and frame calls go to that sprite and return fixed values while
 * there is none. A negative animation number means the same animation mirrored.
 */
#include "game/world/SpriteExt1.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/cell/SpriteSet.h"
#include "engine/quorvelsoft/cellres/CellResource.h"
#include "engine/quorvelsoft/cellsprite/CCellSprite.h"
#include "engine/quorvelsoft/cellsprite/CSpriteMeta.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/thread/AtomicReference.h"
#include "game/core/MyResourceManager.h"
#include "game/world/LoadResutlListener.h"

namespace quorvel {

SpriteExt1::SpriteExt1(LoadResutlListener* l)
    : handle(new qv::AtomicReference<qv::CellResource*>()), listener(l), boundsRecord(0, 0, 0, 0, 0) {}

SpriteExt1::~SpriteExt1() {
    clear();
    handle->release();
}

SpriteExt1* SpriteExt1::create(LoadResutlListener* listener) {
    auto* p = new SpriteExt1(listener);
    p->init();
    p->setAnchorPoint(sg2d::SGPoint(0.0f, 1.0f));
    p->autorelease();
    return p;
}

void SpriteExt1::onEnter() {
    qv::QVNode::onEnter();
    // Scheduled only while entered, so the scheduler never keeps a picture
    // that is not on screen.
    if (frameStepInterval > 0.0f) schedule(schedule_selector(SpriteExt1::stepFrame), frameStepInterval);
}

void SpriteExt1::onExit() {
    unscheduleUpdate();
    unschedule(schedule_selector(SpriteExt1::stepFrame));
    qv::QVNode::onExit();
}

// Emptying the key with the sprite makes a later request for the same resource load again. The
// metadata pointer goes too, so syncTo() returns 0 until the next load.
void SpriteExt1::clear() {
    if (cellSprite) {
        removeChild(cellSprite, true);
        cellSprite->release();
        cellSprite = nullptr;
        resource = nullptr;
        key.clear();
    }
    spriteMeta = nullptr;
}

void SpriteExt1::setCellSprite(qv::CCellSprite* sprite) {
    if (cellSprite) {
        removeChild(cellSprite, true);
        cellSprite->release();
    }
    cellSprite = sprite;
    if (!sprite) return;
    sprite->setPosition(0, 0);
    // This retain is the picture's own, beside the one the child list holds, and pairs with the
    // release in clear() or in the next call.
    sprite->retain();
    addChild(sprite);
}

void SpriteExt1::loadResource(const char* k, const char* i, int, uint8_t keepFlag, float prio) {
    keep = keepFlag;
    priority = prio;
    const std::string newKey = k ? k : "";
    const std::string newId = i ? i : "";
    // A repeated request keeps the sprite and its current frame and only reapplies the settings.
    // After a failed load there is no sprite, so the same key and id are tried again.
    if (newKey == key && newId == id && cellSprite) {
        applySettings();
        return;
    }
    // Must come before the new key is stored, since clear() empties the key when a sprite was
    // present.
    clear();
    key = newKey;
    id = newId;
    const std::clock_t start = std::clock();
    applyResource(MyResourceManager::getInstance(1)->getResource(key, 0));
    const std::clock_t ticks = std::clock() - start;
    // Converts clock ticks to whole milliseconds: 2500 ticks at 1000000 a second give 2. Loads
    // below one millisecond are not logged.
    const unsigned long long ms = (unsigned long long)(ticks) * 1000ull / (unsigned long long)CLOCKS_PER_SEC;
    if (ms >= 1) {
        sg2d::SGLogDebug("SpriteExt1: %s (%s) loaded in %u ms", key.c_str(), id.c_str(), unsigned(ms));
    }
}

// The listener hears 1 after a successful build and 0 when the resource or the id in it is
// missing. Only a missing id also raises a message box.
void SpriteExt1::applyResource(qv::CellResource* res) {
    if (!res) {
        if (listener) listener->onLoadResult(0, 0);
        return;
    }
    qv::CSpriteMeta* meta = res->findSpriteMeta(id);
    if (!meta) {
        if (listener) listener->onLoadResult(0, 0);
        const std::string text = key + " " + id;
        sg2d::SGMessageBox(text.c_str(), "Not Find");
        return;
    }
    auto* sprite = new qv::CCellSprite(meta);
    sprite->init();
    // The blend factors are copied once here, so later changes to them do not reach this sprite.
    // The alpha is refreshed on each visit().
    sprite->blendSrc = unsigned(blendSrc);
    sprite->blendDst = unsigned(blendDst);
    sprite->alpha = opacity;
    cellSprite = sprite;
    resource = res;
    spriteMeta = meta;
    // Needs the sprite and resource fields set above. The listener therefore receives any shield
    // setting before the load result.
    applySettings();
    sprite->setPosition(0, 0);
    // The construction reference is the picture's own retain.
    addChild(sprite);
    if (meta->getAnimateCount() > 0) meta->getFrameBounds(0, 0, boundsRecord);
    if (listener) listener->onLoadResult(1, 0);
}

void SpriteExt1::applySettings() {
    if (!resource) return;
    const qv::SpriteSet* set = resource->findSpriteSet(id);
    if (!set) return;
    for (const std::string& setting : set->appendData) {
        const size_t eq = setting.find('=');
        // Accepts text with exactly one equals sign: "scale=1.5" is split into name and value,
        // while "scale" and "a=b=c" are skipped.
        if (eq == std::string::npos || setting.find('=', eq + 1) != std::string::npos) continue;
        const std::string name = setting.substr(0, eq);
        const std::string value = setting.substr(eq + 1);
        if (name == "scale") {
            // Text that is not a number yields a scale of 0, as strtof does.
            if (cellSprite) cellSprite->scale = std::strtof(value.c_str(), nullptr);
        } else if (name == "shield") {
            if (listener) listener->onSpriteSetting("shield", value);
        }
    }
}

int SpriteExt1::setAnimation(int index, int restart) {
    if (!cellSprite) return 0;
    // Mirroring is done by the node's scale and not by the sprite: -4 plays animation 4 with an x
    // scale of -1.
    setScaleX(index < 0 ? -1.0f : 1.0f);
    const int a = std::abs(index);
    if (restart == 1) {
        cellSprite->setAnimateFrame(a, 0);
    } else {
        cellSprite->setAnimate(a);
    }
    return 1;
}

void SpriteExt1::nextFrameLooping() {
    if (cellSprite) cellSprite->nextCycFrame();
}

void SpriteExt1::stepFrame(float) { nextFrameLooping(); }

int SpriteExt1::nextFrame() {
    // Without a sprite this returns 1, as isLastFrame() does, so a caller waiting for the end is
    // not held up by an empty picture.
    if (!cellSprite) return 1;
    return cellSprite->nextFrame() ? 1 : 0;
}

int SpriteExt1::isLastFrame() {
    if (!cellSprite) return 1;
    return cellSprite->isEndFrame() ? 1 : 0;
}

int SpriteExt1::syncTo(int signedAnimation, int frame) {
    if (!spriteMeta) return 0;
    const int a = std::abs(signedAnimation);
    // An animation that is out of range or has no frames hides the picture but still returns 1; 0
    // means only that no metadata is loaded. With four animations, -4 is out of range and hides
    // it.
    if (a < spriteMeta->getAnimateCount() && spriteMeta->getFrameCount(a) > 0) {
        hasAnimation = 1;
        setVisible(shown != 0);
        setAnimation(signedAnimation, 1);
        setFrame(frame);
        return 1;
    }
    hasAnimation = 0;
    setVisible(false);
    return 1;
}

void SpriteExt1::setShown(uint8_t value) {
    shown = value;
    // Two conditions must both hold for the picture to be visible: the caller wants it shown, and
    // the last syncTo() found its animation. Each is stored, so either may change first.
    setVisible(shown != 0 && hasAnimation != 0);
}

void SpriteExt1::setFrame(int frame) {
    if (cellSprite) cellSprite->setAnimateFrame(cellSprite->getCurrentAnimate(), frame);
}

int SpriteExt1::getFrame() { return cellSprite ? cellSprite->getCurrentFrame() : 0; }

int SpriteExt1::getAnimation() { return cellSprite ? cellSprite->getCurrentAnimate() : 0; }

int SpriteExt1::getSignedAnimation() {
    // Relies on the x scale being 1 or -1, as setAnimation() leaves it; a scale of 0.5 would turn
    // animation 4 into 2. A mirrored animation 0 reads as plain 0.
    return cellSprite ? int(float(cellSprite->getCurrentAnimate()) * getScaleX()) : 0;
}

float SpriteExt1::getSpriteScaleX() { return cellSprite ? cellSprite->scale : 1.0f; }

int SpriteExt1::getFrameCount() {
    return cellSprite && spriteMeta ? spriteMeta->getFrameCount(cellSprite->getCurrentAnimate()) : 0;
}

// Only answers whether the resource has arrived and is loaded; building the sprite is left to
// visit(). An argument of 1 also calls reload() on it before the check.
int SpriteExt1::isResourceReady(int apply) {
    if (cellSprite) return 1;
    if (!pending) return 0;
    qv::CellResource* arrived = handle->get();
    if (!arrived) return 0;
    if (apply == 1) arrived->reload();
    return arrived->isUnloaded() ? 0 : 1;
}

void SpriteExt1::visit() {
    // Pushed before the children are drawn, so a changed opacity shows in this same frame.
    if (cellSprite) cellSprite->alpha = opacity;
    qv::QVNode::visit();
    if (pending) {
        // Only an asynchronous loader sets pending; it fills the handle with
        // the resource of this picture's key.
        if (qv::CellResource* arrived = handle->get()) {
            // Cleared before applying, so an arrived resource is tried once even if the id is not
            // in it.
            pending = 0;
            applyResource(arrived);
        }
    }
    if (cellSprite && resource) {
        MyResourceManager* rm = MyResourceManager::getInstance(1);
        // Runs on each visit, so the manager hears of use only from pictures that are being
        // visited. The priority loses its fraction here.
        rm->keepResource(resource, keep != 0, unsigned(priority), unsigned(keepSeconds));
        rm->onResourceUsed(resource);
    }
}

}  // namespace quorvel
