// Plays the prologue as a player does, for the run tests: a tap on the
// right half of the screen for every waiting step (dialogue lines, the
// wheel lesson, the walking goal), the attack button in a fight, the soul
// button in its lesson.
#pragma once

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/base/SGDirector.h"

#include "game/ui/hud/MainUI.h"
#include "game/ui/hud/RightPad.h"
#include "game/ui/hud/SoulButton.h"
#include "game/world/GameScene.h"
#include "game/world/Unit.h"
#include "game/world/single/SingleCartoon.h"
#include "game/world/single/SingleController.h"
#include "game/world/single/SingleTeach.h"
#include "tests/run/PlayDriver.h"

namespace runtest {

inline quorvel::SingleController* prologueController() {
    quorvel::GameScene* scene = quorvel::GameScene::getInstance();
    return scene != nullptr ? scene->getSingleController() : nullptr;
}

// A unit's drawn rectangle (its bounds) in view pixels, y down: x, y of
// the top-left corner, then width and height.
inline sg2d::SGRect viewBoxOf(quorvel::Unit* unit) {
    const sg2d::SGRect& b = unit->getBounds();
    sg2d::SGDirector* d = sg2d::SGDirector::sharedDirector();
    const sg2d::SGPoint o = d->convertViewToDesign(sg2d::SGPoint(0, 0));
    const sg2d::SGPoint e = d->convertViewToDesign(sg2d::SGPoint(1, 1));
    auto view = [&](float x, float y) {
        const sg2d::SGPoint w = unit->convertToWorldSpace(sg2d::SGPoint(x, y));
        return sg2d::SGPoint((w.x - o.x) / (e.x - o.x), (w.y - o.y) / (e.y - o.y));
    };
    const sg2d::SGPoint a = view(b.origin.x, b.origin.y);
    const sg2d::SGPoint c = view(b.origin.x + b.size.width, b.origin.y + b.size.height);
    return sg2d::SGRect(std::min(a.x, c.x), std::min(a.y, c.y), std::fabs(c.x - a.x), std::fabs(c.y - a.y));
}

// The type of the step on screen, -1 without one.
inline int prologueStepType() {
    quorvel::SingleController* c = prologueController();
    quorvel::SingleCartoon* s = c != nullptr ? c->getCurrentScreen() : nullptr;
    return s != nullptr ? int(s->getType()) : -1;
}

// Plays on in steps of five frames until `done` holds or the prologue is
// gone (false then, unless `done` holds too). `onStep` sees every new step
// index before it is played.
inline bool playPrologueUntil(PlaySession& play, const std::function<bool()>& done, int maxFrames,
                              const std::function<void(int)>& onStep = {}) {
    int seen = -1;
    for (int frame = 0; frame < maxFrames; frame += 5) {
        if (done()) return true;
        quorvel::SingleController* c = prologueController();
        if (c == nullptr) return false;
        if (c->getStepIndex() != seen) {
            seen = c->getStepIndex();
            if (onStep) onStep(seen);
        }
        quorvel::MainUI* hud = quorvel::MainUI::getInstance();
        const int type = prologueStepType();
        if (type == quorvel::kStepAttackMonster && hud != nullptr && hud->getRightPad() != nullptr) {
            play.tapAt(PlaySession::viewPointOf(hud->getRightPad()->getMainButton()));
        } else if (dynamic_cast<quorvel::InfoScreen*>(c->getCurrentScreen()) != nullptr && hud != nullptr &&
                   hud->getSoulButton() != nullptr && c->isWaiting()) {
            play.tapAt(PlaySession::viewPointOf(hud->getSoulButton()));
        } else if (c->isWaiting()) {
            play.tapAt(sg2d::SGPoint(float(play.width()) * 0.75f, float(play.height()) / 2));
        }
        play.frames(5);
    }
    return done();
}

}  // namespace runtest
