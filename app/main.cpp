// Process entry of the desktop client: the shell opens the GL host and runs
// the frame loop; the launch below gives it a first scene.
#include <GLES2/gl2.h>

#include "engine/base/SGDirector.h"
#include "engine/layers_scenes/SGScene.h"
#include "engine/misc_nodes/SGShowcaseScene.h"
#include "engine/platform/linux/SGDesktopShell.h"

namespace {

bool launch(const sg2d::SGDesktopOptions& /*options*/) {
    sg2d::SGDirector* director = sg2d::SGDirector::sharedDirector();
    director->setAnimationInterval(1.0 / 30);
    director->setProjection(sg2d::kSGDirectorProjection2D);
    director->setDisplayStats(false);
    glClearColor(0.08f, 0.10f, 0.16f, 1.0f);
    // --- showcase hook: until the game gives a first scene, show the engine's
    // sprites, batch, progress timers and emitter built from res/showcase/.
    sg2d::SGScene* first = sg2d::SGShowcaseScene::create();
    if (!first) first = sg2d::SGScene::create();
    // --- end of showcase hook
    director->runWithScene(first);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    return sg2d::SGDesktopShell::run(argc, argv, &launch);
}
