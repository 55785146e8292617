#include "game/core/ControllerServices.h"

#include "engine/platform/SGCommon.h"
#include "game/core/GameSetData.h"
#include "game/core/LoginScene.h"
#include "game/core/MainController.h"
#include "game/core/PublicConst.h"
#include "game/core/ResourceServices.h"
#include "game/features/update/DownloadScene.h"
#include "game/features/update/SlicedDownloadScene.h"
#include "game/features/update/UpdateScene.h"
#include "game/ui/UEEditDecode.h"
#include "game/world/GameScene.h"

namespace quorvel {

sg2d::SGScene* ControllerServices::createFirstScene() {
    // The packs come from the resource download service: the update scene
    // checks them, the download scene fetches what is missing, and the
    // resource updater mounts and registers them before the login scene.
    // The scenes register themselves when their code is linked in; naming
    // them here makes sure the application links them.
    if (MainController::getSceneFactory(MainController::kSceneUpdate) == nullptr) {
        MainController::registerSceneFactory(MainController::kSceneUpdate, &UpdateScene::scene);
    }
    if (MainController::getSceneFactory(MainController::kSceneDownload) == nullptr) {
        MainController::registerSceneFactory(MainController::kSceneDownload, &DownloadScene::scene);
    }
    if (MainController::getSceneFactory(MainController::kSceneSlicedDownload) == nullptr) {
        MainController::registerSceneFactory(MainController::kSceneSlicedDownload, &SlicedDownloadScene::scene);
    }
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
