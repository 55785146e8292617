#include "game/core/ControllerServices.h"

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/io/FileSystemReader.h"
#include "game/core/GameSetData.h"
#include "game/core/LoginScene.h"
#include "game/core/MainController.h"
#include "game/core/PublicConst.h"
#include "game/core/ResourceServices.h"
#include "game/features/update/PackRecord.h"
#include "game/features/update/ResourceData.h"
#include "game/ui/UEEditDecode.h"
#include "game/world/GameScene.h"

namespace quorvel {

sg2d::SGScene* ControllerServices::createFirstScene() {
    const int mounted = qv::mountPack(kPackName);
    if (mounted != 1) {
        sg2d::SGLog("ControllerServices: no pack %s in the resource tree, layouts and texts will be missing",
                    kPackName);
    }
    // Until the resource updater mounts the packs, the tree's one pack is
    // the whole game: it stands for every part a map asks the registry for.
    for (const char* part : {"all", "030", "050", "060"}) {
        PackRecord record;
        record.mpqName = kPackName;
        record.part = part;
        ResourceData::getInstance()->addRecord(record, mounted == 1 ? 1 : 0);
    }
    ResourceData::getInstance()->updateLoadedFlags();
    // The login and game scenes register themselves when their code is
    // linked in; naming them here makes sure the application links them.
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
