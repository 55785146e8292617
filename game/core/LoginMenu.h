// The login menu as a window: it builds the menu layer and hands it out as
// its root node, which the login scene adds at tag 1. The window itself
// never closes; the login scene shows and hides the layer.
#pragma once

#include "game/ui/MenuController.h"

namespace quorvel {

class LoginMenuLayer;

class LoginMenu : public MenuController {
public:
    LoginMenu();
    ~LoginMenu() override;

    // The layer; null when it could not be built.
    sg2d::SGNode* getRootNode() override;
    void close() override {}
    LoginMenuLayer* getLayer() const { return layer; }

private:
    LoginMenuLayer* layer = nullptr;
};

}  // namespace quorvel
