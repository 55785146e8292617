// The root node the director runs: a screen of the game.
//
// A scene fills the window (content size = the director's window size) and
// is positioned by its centre with the anchor ignored for position. Its
// children are usually layers.
//
//   SGScene* scene = SGScene::create();
//   scene->addChild(myLayer);
//   SGDirector::sharedDirector()->runWithScene(scene);
#pragma once

#include "engine/nodes/SGNode.h"

namespace sg2d {

class SGScene : public SGNode {
public:
    SGScene();
    ~SGScene() override;

    static SGScene* create();

    bool init() override;
};

}  // namespace sg2d
