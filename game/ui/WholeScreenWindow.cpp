#include "game/ui/WholeScreenWindow.h"

#include "engine/base/SGDirector.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UIVisibleScreen.h"
#include "game/world/GameScene.h"
#include "game/world/GameWorld.h"

namespace ui {

namespace {
constexpr float kWholeWidth = 800, kWholeHeight = 480;
}  // namespace

bool coversWholeScreen() {
    if (isLetterboxed()) return true;
    sg2d::SGDirector* director = sg2d::SGDirector::sharedDirector();
    const sg2d::SGPoint& origin = director->getViewportOrigin();
    const sg2d::SGSize size = director->getWinSize();
    return origin.x == 0 && origin.y == 0 && size.width == kWholeWidth && size.height == kWholeHeight;
}

void hideWorldBehind(UESurfaceNode* surface) {
    if (surface == nullptr || !coversWholeScreen()) return;
    surface->setModalBackground(true);
    quorvel::GameScene* scene = quorvel::GameScene::getInstance();
    if (quorvel::GameWorld* world = scene != nullptr ? scene->getGameWorld() : nullptr) world->setVisible(false);
}

}  // namespace ui
