/*
 * Registers a marker for touches while it is on the scene and turns a touch into a map point, then
 * a unit, then a listener call. The registered flag ties the dispatcher entry made in onEnter to
 * its removal, which letGo does from onExit or from the destructor. One static pointer names the
 * newest marker: create sets it and letGo clears it.
 */
#include "game/world/MapTouchUnit.h"

#include "engine/base/SGDirector.h"
#include "engine/touch/SGTouch.h"
#include "engine/touch/SGTouchDispatcher.h"
#include "game/net/UnitId.h"
#include "game/world/BlinkSkill.h"
#include "game/world/SpriteTouchListener.h"

namespace quorvel {

namespace {
MapTouchUnit* s_instance = nullptr;

// The marker gives up its name and, when it took them, the touches.
void letGo(MapTouchUnit* marker, bool registered) {
    // create replaces the pointer without retiring an earlier marker, so an old one that goes
    // later must not clear the newer one's entry.
    if (s_instance == marker) {
        s_instance = nullptr;
    }
    if (registered) {
        sg2d::SGDirector* director = sg2d::SGDirector::sharedDirector();
        if (director != nullptr && director->getTouchDispatcher() != nullptr) {
            director->getTouchDispatcher()->removeDelegate(marker);
        }
    }
}
}  // namespace

MapTouchUnit::~MapTouchUnit() { letGo(this, registered); }

MapTouchUnit* MapTouchUnit::create() {
    auto* marker = new MapTouchUnit();
    marker->autorelease();
    marker->init();
    s_instance = marker;
    return marker;
}

MapTouchUnit* MapTouchUnit::getInstance() {
    return s_instance;
}

bool MapTouchUnit::init() {
    if (getUnitId() == nullptr) {
        setUnitId(new UnitId());
    }
    getUnitId()->setType(kUnitType);
    return Unit::init();
}

void MapTouchUnit::onEnter() {
    sg2d::SGDirector* director = sg2d::SGDirector::sharedDirector();
    if (director != nullptr && director->getTouchDispatcher() != nullptr) {
        director->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
        registered = true;
    }
    // The engine's entry only: the marker needs no unit tick.
    qv::QVNode::onEnter();
}

void MapTouchUnit::onExit() {
    letGo(this, registered);
    // Cleared so that the destructor's letGo does not remove the delegate a second time.
    registered = false;
    unscheduleUpdate();
    qv::QVNode::onExit();
}

sg2d::SGNode* MapTouchUnit::hitTestTouchBegan(sg2d::SGTouch*, sg2d::SGEvent*) {
    return nullptr;
}

bool MapTouchUnit::sgTouchBegan(sg2d::SGTouch* touch, sg2d::SGEvent*) {
    return onTap(touch);
}

bool MapTouchUnit::onTap(sg2d::SGTouch* touch) {
    if (touch == nullptr) {
        return false;
    }
    return handleTapAt(convertToNodeSpace(touch->getLocation()));
}

bool MapTouchUnit::handleTapAt(const sg2d::SGPoint& mapPoint) {
    // Stored before the listener runs: onSpriteTouched passes only a unit, so the tapped place is
    // read through getTapPoint.
    tapPoint = mapPoint;
    Unit* unit = unitLookup ? unitLookup(tapPoint) : nullptr;
    if (unit == nullptr || unit == this) {
        // A tap on the ground: the world walks the player here.
        if (spriteTouchListener != nullptr) {
            spriteTouchListener->onSpriteTouched(this);
        }
        return true;
    }
    SpriteTouchListener* listener = unit->getSpriteTouchListener();
    if (listener != nullptr) {
        listener->onSpriteTouched(unit);
    }
    // A unit without a listener still consumes the tap, which therefore never turns into a tap on
    // the ground.
    return true;
}

void MapTouchUnit::showTapEffect(const sg2d::SGPoint& p) {
    BlinkSkill* effect = BlinkSkill::create(0);
    if (effect == nullptr) {
        return;
    }
    effect->playEffect("pointeffect", "pointeffect");
    effect->setPosition(p);
    addChild(effect, kEffectZ);
}

}  // namespace quorvel
