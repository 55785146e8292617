// The whole-screen scenes (login, loading, the downloads) are a plain scene
// holding one layer; this makes that scene.
//
//   sg2d::SGScene* LoginScene::scene() { return ui::sceneOf(create()); }
#pragma once

namespace sg2d {
class SGNode;
class SGScene;
}  // namespace sg2d

namespace ui {

// A new scene with the layer as its one child; null when the layer or the
// scene could not be made.
sg2d::SGScene* sceneOf(sg2d::SGNode* layer);
// The same, but an empty scene when there is no layer.
sg2d::SGScene* sceneOrEmpty(sg2d::SGNode* layer);

}  // namespace ui
