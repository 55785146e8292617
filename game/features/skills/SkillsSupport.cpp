/*
 * Thin forwarders for the skill windows: the HUD, window stack and pop-up layer are asked of
 * GameScene on each call, so nothing here keeps a pointer past its scene.
 */
#include "game/features/skills/SkillsSupport.h"

#include "game/ui/GameMenu.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/UITextLookup.h"
#include "game/ui/hud/SkillDetailWindow.h"
#include "game/world/GameScene.h"

namespace quorvel::skills {

std::string text(int table, int id) { return UITextLookup::get(table, id); }

GameMenu* hud() { return GameScene::currentHud(); }

MenuManage* hudStack() { return GameScene::currentWindows(); }

PopUpNode* popUps() { return GameScene::currentPopUps(); }

bool refusedHere() { return SkillDetailWindow::refusedHere(); }

}  // namespace quorvel::skills
