/*
 * Builds a node the size of the director's window with its anchor at the centre; without a
 * director init fails, and create deletes the node and returns null.
 */
#include "engine/layers_scenes/SGScene.h"

#include "engine/base/SGDirector.h"

namespace sg2d {

SGScene::SGScene() {
    m_bIgnoreAnchorPointForPosition = true;
    setAnchorPoint(SGPoint(0.5f, 0.5f));
}

SGScene::~SGScene() = default;

SGScene* SGScene::create() {
    SGScene* scene = new SGScene();
    if (!scene->init()) {
        delete scene;
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

bool SGScene::init() {
    SGDirector* director = SGDirector::sharedDirector();
    if (!director) return false;
    setContentSize(director->getWinSize());
    return true;
}

}  // namespace sg2d
