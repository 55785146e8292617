/*
 * Each call walks from the scene to its world and unit again, so callers should ask afresh rather
 * than keep the pointer.
 */
#include "game/world/OwnPlayer.h"

#include "game/world/GameScene.h"
#include "game/world/GameWorld.h"

namespace quorvel::worldscene {

GameWorld* currentWorld() {
    GameScene* scene = GameScene::getInstance();
    return scene != nullptr ? scene->getGameWorld() : nullptr;
}

User* ownPlayer() {
    GameWorld* world = currentWorld();
    return world != nullptr ? world->getUser() : nullptr;
}

}  // namespace quorvel::worldscene
