/*
 * Wraps a layer in a newly created scene; sceneOf stops at a null layer, before sceneOrEmpty would
 * make a bare scene.
 */
#include "game/ui/SceneOf.h"

#include "engine/nodes/SGNode.h"
#include "engine/layers_scenes/SGScene.h"

namespace ui {

sg2d::SGScene* sceneOf(sg2d::SGNode* layer) { return layer != nullptr ? sceneOrEmpty(layer) : nullptr; }

sg2d::SGScene* sceneOrEmpty(sg2d::SGNode* layer) {
    sg2d::SGScene* scene = sg2d::SGScene::create();
    if (scene != nullptr && layer != nullptr) scene->addChild(layer);
    return scene;
}

}  // namespace ui
