#include "game/world/OwnPlayer.h"

#include "game/world/GameScene.h"
#include "game/world/GameWorld.h"

namespace quorvel::worldscene {

User* ownPlayer() {
    GameScene* scene = GameScene::getInstance();
    GameWorld* world = scene != nullptr ? scene->getGameWorld() : nullptr;
    return world != nullptr ? world->getUser() : nullptr;
}

}  // namespace quorvel::worldscene
