/*
 * Moves the object between animation states, with the picture's last frame as the trigger. The
 * respawn countdown runs beside this in update and does not depend on the picture. startRespawn
 * hides the object through setUsable(0), and when the time is up update calls setUsable(1), which
 * shows it in the returning state on its way to idle.
 */
#include "game/world/InteractMetiral.h"

#include <cstdio>
#include <cstdlib>

#include "engine/labels/SGLabelTTF.h"
#include "game/ui/GameFont.h"
#include "game/world/BlinkSkill.h"
#include "game/world/SpriteExt1.h"

namespace quorvel {

InteractMetiral* InteractMetiral::create() {
    auto* o = new InteractMetiral();
    o->init();
    o->autorelease();
    return o;
}

bool InteractMetiral::init() {
    setBounds(sg2d::SGRect(-30, -90, 60, 109));
    addShadow();
    state = kIdle;
    SpriteExt1* p = SpriteExt1::create(nullptr);
    addChild(p);
    setPicture(p);
    setMarker(1, -8);
    setState(kIdle);
    BlinkSkill* light = BlinkSkill::create(0);
    light->setLoop(1);
    light->playResource("txtimg/light/output/effect.xml", "light");
    addChild(light);
    return true;
}

void InteractMetiral::setState(int16_t s) {
    // Without a cell sprite the request is dropped and the old state stays, though setUsable still
    // changes the visibility.
    if (!picture || !picture->getCellSprite()) return;
    state = s;
    // State values double as animation indices, so kUsed plays animation 2. Asking for the
    // animation already playing does not restart it.
    if (picture->getAnimation() != s) picture->setAnimation(s, 1);
    if (s == kIdle) {
        std::rand();  // the first draw is not used
        // Gives 2 to 8, since the remainder runs from 0 to 6.
        idleDelay = uint8_t(2 + std::rand() % 7);
    } else {
        idleDelay = 0;
    }
}

void InteractMetiral::update(float dt) {
    if (picture && picture->getCellSprite()) {
        if (picture->isLastFrame()) {
            // kGone has no case, so the object rests on that animation's last frame until
            // setUsable(1) moves it on.
            switch (state) {
            case kIdle: setState(kIdleVariation); break;
            case kIdleVariation:
            case kReturning: setState(kIdle); break;
            case kUsed: setState(kGone); break;
            default: break;
            }
        } else {
            picture->nextFrame();
        }
    }
    // A respawn of 0 s never enters this block: the object then stays gone until setUsable(1) is
    // called.
    if (respawnLeft > 0.0f) {
        respawnLeft -= dt;
        if (respawnLeft <= 0.0f) {
            respawnLeft = 0.0f;
            setUsable(1);
        }
    }
}

void InteractMetiral::setUsable(int usable) {
    if (usable == 1) {
        setState(kReturning);
        setMarker(1, -8);
        setVisible(true);
        return;
    }
    setState(kGone);
    releaseTargeters();
    setMarker(0, 0);
    setVisible(false);
    releaseTargeters();
}

void InteractMetiral::startRespawn(int seconds) {
    respawnLeft = float(seconds);
    setUsable(0);
}

// The id is padded to six digits: 2101 loads z2u/actor/actor_002101/output/actor.bin.
void InteractMetiral::loadPicture(int, int actorId) {
    char id[16];
    char key[64];
    std::snprintf(id, sizeof id, "%06d", actorId);
    std::snprintf(key, sizeof key, "z2u/actor/actor_%s/output/actor.bin", id);
    if (picture) picture->loadResource(key, id, 0, 0, 85.0f);
}

void InteractMetiral::showHeadInfo(int show) {
    if (show != 1) {
        removeChildByTag(kNameTag, false);
        return;
    }
    // The tag keeps the name to one label. A name changed while it is shown appears only after
    // hiding and showing it again.
    if (getChildByTag(kNameTag)) return;
    sg2d::SGLabelTTF* l =
        sg2d::SGLabelTTF::createWithStringFontStyle(name.c_str(), ui::kGameFont, 16.0f, 8, 0xFFFFFFu, 0);
    if (!l) return;
    l->setColor(sg2d::sgc3(255, 0, 0));
    l->setScaleY(-1.0f);
    l->setPosition(0.0f, -130.0f);
    l->setAnchorPoint(sg2d::SGPoint(0.5f, 1.0f));
    addChild(l, 100, kNameTag);
}

void InteractMetiral::setSelected(int selected) {
    showTargetRing(selected, 2);
    showHeadInfo(selected);
}

}  // namespace quorvel
