/*
 * Builds the menu layer, keeps one reference to it for the window's lifetime and hands it out as
 * root node.
 */
#include "game/core/LoginMenu.h"

#include "game/core/LoginMenuLayer.h"

namespace quorvel {

LoginMenu::LoginMenu() {
    layer = LoginMenuLayer::create();
    if (layer != nullptr) {
        layer->retain();
    }
}

LoginMenu::~LoginMenu() {
    if (layer != nullptr) {
        layer->release();
    }
}

sg2d::SGNode* LoginMenu::getRootNode() { return layer; }

}  // namespace quorvel
