#include "game/core/MainController.h"
#include "game/features/Features.h"
#include "game/features/update/DownloadScene.h"
#include "game/features/update/SlicedDownloadScene.h"
#include "game/features/update/UpdateScene.h"

namespace quorvel {

void registerUpdateFeature() {
    MainController::registerSceneFactory(MainController::kSceneUpdate, &UpdateScene::scene);
    MainController::registerSceneFactory(MainController::kSceneDownload, &DownloadScene::scene);
    MainController::registerSceneFactory(MainController::kSceneSlicedDownload, &SlicedDownloadScene::scene);
}

}  // namespace quorvel
