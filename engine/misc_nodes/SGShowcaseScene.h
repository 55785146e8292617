// A scene that shows the textured-quad nodes working together, built from
// the pictures in res://showcase/: tinted and turning sprites, a batch node
// of tiles drawn in one call, radial and bar progress timers and a galaxy
// emitter. The desktop client shows it until the game gives a first scene.
//
//   director->runWithScene(SGShowcaseScene::create());
#pragma once

#include "engine/layers_scenes/SGScene.h"

namespace sg2d {

class SGProgressTimer;

class SGShowcaseScene : public SGScene {
public:
    SGShowcaseScene();
    ~SGShowcaseScene() override;

    // Null when a showcase picture cannot be loaded (logged).
    static SGShowcaseScene* create();

    bool init() override;
    void update(float dt) override;

    // Where the pictures are read from.
    static constexpr const char* kStarPath = "res://showcase/star.png";
    static constexpr const char* kTilesPath = "res://showcase/tiles.png";
    static constexpr const char* kBarPath = "res://showcase/bar.png";
    static constexpr const char* kFirePath = "res://showcase/fire.png";

private:
    SGProgressTimer* m_pRadial;  // children of the scene, not retained
    SGProgressTimer* m_pBar;
    float m_fTime;
};

}  // namespace sg2d
