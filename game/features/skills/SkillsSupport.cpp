#include "game/features/skills/SkillsSupport.h"

#include "engine/quorvelsoft/text/EscapeMarkup.h"
#include "game/core/UserData.h"
#include "game/ui/GameMenu.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/TopMessage.h"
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

void redNotice(int table, int id) {
    if (TopMessage* top = TopMessage::getInstance()) {
        top->addMessage(text(table, id), kRed, 0);
    }
}

void serverNotice(const std::string& serverText) {
    if (TopMessage* top = TopMessage::getInstance()) {
        top->addMessage(qv::escapeMarkup(serverText), kRed, 0);
    }
}

void startWaiting(WaitingListener* listener) {
    if (TopMessage* top = TopMessage::getInstance()) {
        top->startWaiting(listener, 0, -1);
    }
}

void stopWaiting() {
    if (TopMessage* top = TopMessage::getInstance()) {
        top->stopWaiting();
    }
}

bool refusedHere() {
    if (g_userData == nullptr || (g_userData->sceneKind != kSnowBattle && g_userData->sceneKind != kQuiz)) {
        return false;
    }
    redNotice(kWarningTable, kTextRefusedHere);
    return true;
}

}  // namespace quorvel::skills
