// Test helper: makes a scene the director's running scene by drawing one
// frame (the switch happens at the start of a frame). Needs the shared GL
// context current (sg2dtest::GLTest). The autorelease pool is not drained.
#pragma once

#include "engine/base/SGDirector.h"
#include "engine/layers_scenes/SGScene.h"

namespace sg2dtest {

inline void runScene(sg2d::SGScene* scene) {
    sg2d::SGDirector* director = sg2d::SGDirector::sharedDirector();
    if (!director->getRunningScene() && !director->getNextScene()) {
        director->runWithScene(scene);
    } else {
        director->replaceScene(scene);
    }
    director->drawScene();
}

}  // namespace sg2dtest
