#include "game/core/ShowcaseServices.h"

#include "game/core/ResourceServices.h"
#include "game/core/ShowcaseScene.h"

namespace quorvel {

sg2d::SGScene* ShowcaseServices::createFirstScene() {
    return ShowcaseScene::create();
}

int ShowcaseServices::getFreeMemoryMB() {
    return ResourceServices::getInstance()->getFreeMemoryMB();
}

int ShowcaseServices::getUsedMemoryMB() {
    // What the budget has lost to the process: budget minus headroom.
    ResourceServices* services = ResourceServices::getInstance();
    return static_cast<int>(services->getMemoryBudgetMB()) - services->getFreeMemoryMB();
}

}  // namespace quorvel
