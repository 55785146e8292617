/*
 * Builds a robot's head labels and colours them by its relation to the local player: cyan by
 * default, yellow or red when the robot is attackable and its own side bit is clear. The name
 * label is rebuilt only when that relation changes or the label is gone.
 */
#include "game/world/Robot.h"

#include "game/core/GameSetData.h"
#include "game/world/UnitMaker.h"

namespace quorvel {

Robot* Robot::create() { return worldunits::madeUnit(new Robot()); }

void Robot::showHeadInfo(int show) {
    if (show != 1) {
        GameSetData* s = GameSetData::peekInstance();
        if (!s || !s->isShowNames()) {
            for (int tag : {kNameTag, kTitleTag, kTextCTag}) removeChildByTag(tag, true);
            cachedRelation = 0;
        }
        return;
    }
    int rel = 1;
    uint8_t r = 0, g = 255, b = 255;
    if (isAttackable()) {
        Player* local = getLocalPlayer();
        const bool localSide = local && (local->getRelationBits() & 1) != 0;
        const bool mySide = (relationBits & 1) != 0;
        if (!mySide) {
            if (localSide) {
                rel = 3;
                r = 255; g = 255; b = 0;
            } else {
                rel = 2;
                r = 255; g = 0; b = 0;
            }
        }
    }
    // A mounted robot's labels shift by its ride offset: with an offset of 10 the base is -148
    // instead of -130.
    const float base = mounted ? -138.0f - float(rideOffset) : -130.0f;
    if (rel != cachedRelation || !getChildByTag(kNameTag)) {
        cachedRelation = uint8_t(rel);
        removeChildByTag(kNameTag, true);
        setLabel(kNameTag, name, r, g, b, base);
    }
    setLabel(kTitleTag, title, 255, 255, 255, base - 20.0f);
    const bool cyan = r == 0 && g == 255 && b == 255;
    // An empty title gives its row to this text: -150 instead of -170 when unmounted. Cyan becomes
    // plain green here.
    setLabel(kTextCTag, textC, cyan ? 0 : r, g, cyan ? 0 : b, title.empty() ? base - 20.0f : base - 40.0f);
}

}  // namespace quorvel
