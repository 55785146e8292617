#include "game/features/skills/SkillsSupport.h"

#include "game/core/UserData.h"
#include "game/ui/Notices.h"
#include "game/ui/GameMenu.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/UITextLookup.h"
#include "game/world/GameScene.h"

namespace quorvel::skills {

namespace {

constexpr int kSnowBattle = 16;
constexpr int kQuiz = 18;
constexpr int kTextRefusedHere = 320;

}  // namespace

std::string text(int table, int id) { return UITextLookup::get(table, id); }

GameMenu* hud() { return GameScene::currentHud(); }

MenuManage* hudStack() { return GameScene::currentWindows(); }

PopUpNode* popUps() { return GameScene::currentPopUps(); }

bool refusedHere() {
    if (g_userData == nullptr || (g_userData->scene().sceneKind != kSnowBattle && g_userData->scene().sceneKind != kQuiz)) {
        return false;
    }
    notice::red(kWarningTable, kTextRefusedHere);
    return true;
}

}  // namespace quorvel::skills
