// The dungeon events' start-up part: the windows the world opens by name on
// the server's pushes (the star board, the sacrifice quiz, the endless
// trial's join offer) and the endless-trial shop's potion list.
#include "game/features/dungeons/ETDrug.h"
#include "game/features/dungeons/EndLessJoin.h"
#include "game/features/dungeons/EndlessTrialShop.h"
#include "game/features/dungeons/UnderCitySacrificeUI.h"
#include "game/features/dungeons/UnderCityStarUI.h"
#include "game/net/LegoinUnderCitySacrificeRespose.h"
#include "game/ui/MenuOpeners.h"

namespace quorvel {

namespace {

constexpr const char* kStars = "UnderCityStarUI";        // numbers: stars
constexpr const char* kJoin = "EndLessJoin";             // numbers: the offer's three numbers
constexpr const char* kQuiz = "UnderCitySacrificeUI";    // reply: its LegoinUnderCitySacrificeRespose

MenuController* openStars(const MenuArgs& args) { return UnderCityStarUI::create(int(args.number(0))); }

MenuController* openJoin(const MenuArgs& args) {
    return EndLessJoin::create(int(args.number(0)), int(args.number(1)), int(args.number(2)));
}

// The open quiz takes the question; the stack keeps it where it is. A quiz
// on its way out leaves the question to a new one.
MenuController* openQuiz(const MenuArgs& args) {
    auto* question = args.replyAs<LegoinUnderCitySacrificeRespose>(kQuiz);
    if (question == nullptr) return nullptr;
    UnderCitySacrificeUI* quiz = UnderCitySacrificeUI::getInstance();
    if (quiz == nullptr || quiz->isClosing()) quiz = UnderCitySacrificeUI::create();
    if (quiz == nullptr) return nullptr;
    quiz->showQuestion(question);
    return quiz;
}

ui::UIComponent* makePotionPanel(int kind) { return ETDrug::create(kind); }

}  // namespace

void registerDungeonEvents() {
    MenuOpeners::add(kStars, &openStars);
    MenuOpeners::add(kJoin, &openJoin);
    MenuOpeners::add(kQuiz, &openQuiz);
    EndlessTrialShop::setPotionPanelFactory(&makePotionPanel);
}

}  // namespace quorvel
