#include "game/core/ControllerServices.h"

#include "engine/platform/SGCommon.h"
#include "game/core/GameSetData.h"
#include "game/core/LoginScene.h"
#include "game/core/MainController.h"
#include "game/core/PublicConst.h"
#include "game/core/ResourceServices.h"
#include "game/ui/UEEditDecode.h"
#include "game/world/GameScene.h"

namespace quorvel {

sg2d::SGScene* ControllerServices::createFirstScene() {
    // The packs come from the resource download service: the update scene
    // checks them, the download scene fetches what is missing, and the
    // resource updater mounts and registers them before the login scene.
    // Those scenes are a feature's: registerFeatures (game/features) gives
    // their factories before this runs. The login and game scenes are named
    // here so that the application links them.
    if (MainController::getSceneFactory(MainController::kSceneLogin) == nullptr) {
        MainController::registerSceneFactory(MainController::kSceneLogin, &LoginScene::scene);
    }
    if (MainController::getSceneFactory(MainController::kSceneGame) == nullptr) {
        MainController::registerSceneFactory(MainController::kSceneGame, &GameScene::scene);
    }
    return MainController::getInstance()->init();
}

void ControllerServices::setSvn(int number) { PublicConst::getInstance()->setSvn(number); }

int ControllerServices::getFreeMemoryMB() { return ResourceServices::getInstance()->getFreeMemoryMB(); }

int ControllerServices::getUsedMemoryMB() {
    ResourceServices* services = ResourceServices::getInstance();
    return static_cast<int>(services->getMemoryBudgetMB()) - services->getFreeMemoryMB();
}

bool ControllerServices::isMusicOn() { return GameSetData::getInstance()->isMusicOn() != 0; }

void ControllerServices::purgeLayoutResources() { ui::UEEditDecode::shared()->purgeUnusedResources(); }

}  // namespace quorvel
