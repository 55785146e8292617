// The dungeons feature's result windows by name: the score sheet, the
// card-flip reward in its place, and the tower of fate's page view (the
// first page of the tower's frame, TOFFeature.cpp).
#include "game/features/dungeons/TOFMainGui.h"
#include "game/features/dungeons/UnderCityResult.h"
#include "game/features/dungeons/UnderCityReward.h"
#include "game/ui/MenuManage.h"
#include "game/ui/MenuOpeners.h"
#include "game/world/GameScene.h"

namespace quorvel {

namespace {

MenuController* openResult(const MenuArgs& args) {
    auto* score = args.replyAs<UnderCityScoreResponse>("UnderCityResult");
    if (score == nullptr) return nullptr;
    score->retain();
    return UnderCityResult::create(score, int(args.number(0)));
}

// Placed here in place of the score sheet and everything above it; the
// stack's own adding then finds it placed.
MenuController* openReward(const MenuArgs& args) {
    auto* offer = args.replyAs<UnderCityRewardResponse>("UnderCityReward");
    if (offer == nullptr) return nullptr;
    offer->retain();
    UnderCityReward* window = UnderCityReward::create(offer);
    MenuManage* stack = GameScene::currentWindows();
    if (window == nullptr || stack == nullptr) return window;
    stack->addMenuReplacing(window, stack->findMenu(window));
    window->start();
    return window;
}

MenuController* openTower(const MenuArgs&) { return TOFMainGui::create(); }

}  // namespace

void registerDungeonResults() {
    MenuOpeners::add(MenuOpeners::kUnderCityResult, &openResult);
    MenuOpeners::add(MenuOpeners::kUnderCityReward, &openReward);
    MenuOpeners::add(TOFMainGui::kName, &openTower);
}

}  // namespace quorvel
