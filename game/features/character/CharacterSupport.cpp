/*
 * Each function asks the owner at the moment of the call and caches nothing, so a caller gets
 * whatever stack, layer or player exists right then and has to allow for null.
 */
#include "game/features/character/CharacterSupport.h"

#include "engine/platform/SGCommon.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"
#include "game/world/GameScene.h"
#include "game/world/GameWorld.h"
#include "game/world/OwnPlayer.h"
#include "game/world/User.h"

namespace quorvel::character {

std::string text(int table, int id) { return UITextLookup::get(table, id); }

MenuManage* hudStack() { return GameScene::currentWindows(); }

PopUpNode* popUps() { return GameScene::currentPopUps(); }

User* localPlayer() { return worldscene::ownPlayer(); }

}  // namespace quorvel::character
