#include "game/core/ControllerServices.h"

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/io/FileSystemReader.h"
#include "game/core/GameSetData.h"
#include "game/core/LoginScene.h"
#include "game/core/MainController.h"
#include "game/core/PublicConst.h"
#include "game/core/ResourceServices.h"
#include "game/ui/UEEditDecode.h"

namespace quorvel {

sg2d::SGScene* ControllerServices::createFirstScene() {
    if (qv::mountPack(kPackName) != 1) {
        sg2d::SGLog("ControllerServices: no pack %s in the resource tree, layouts and texts will be missing",
                    kPackName);
    }
    // The login scene registers itself when its code is linked in; naming it
    // here makes sure the application links it.
    if (MainController::getSceneFactory(MainController::kSceneLogin) == nullptr) {
        MainController::registerSceneFactory(MainController::kSceneLogin, &LoginScene::scene);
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
