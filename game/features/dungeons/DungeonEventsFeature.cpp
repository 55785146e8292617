// The dungeon events' start-up part: the windows opened by name on the
// server's pushes (the star board, the sacrifice quiz, the endless trial's
// join offer), the pushes of the star board and the join offer it hears
// itself, and the endless-trial shop's potion list.
#include "game/features/dungeons/DungeonMessages.h"
#include "game/features/dungeons/ETDrug.h"
#include "game/features/dungeons/EndLessJoin.h"
#include "game/features/dungeons/EndlessTrialShop.h"
#include "game/features/dungeons/UnderCitySacrificeUI.h"
#include "game/features/dungeons/UnderCityStarUI.h"
#include "game/net/DungeonEventMessages.h"
#include "game/net/LegoinUnderCitySacrificeRespose.h"
#include "game/net/MessageHandlers.h"
#include "game/net/MessageTypes.h"
#include "game/net/NetPackage.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/Notices.h"
#include "game/world/WorldMessageHelpers.h"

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

void onJoinOffer(NetPackage* packet) {
    notice::stopWaiting();
    EndlessJoinOffer offer;
    if (packet->getFlag() != 0 || !offer.decode(packet)) return;
    MenuOpeners::open(worldmessages::windows(), kJoin, MenuArgs({offer.first, offer.second, offer.third}));
}

// A flagged count is no run's end.
void onStars(NetPackage* packet) {
    DungeonStars stars;
    if (packet->getFlag() != 0 || !stars.decode(packet)) return;
    MenuOpeners::open(worldmessages::windows(), kStars, MenuArgs({stars.count}));
}

}  // namespace

void registerDungeonEvents() {
    MenuOpeners::add(kStars, &openStars);
    MenuOpeners::add(kJoin, &openJoin);
    MenuOpeners::add(kQuiz, &openQuiz);
    EndlessTrialShop::setPotionPanelFactory(&makePotionPanel);
    MessageHandlers::add(msg::kEndlessTrialEntry, &onJoinOffer, "DungeonEvents");
    MessageHandlers::add(msg::kDungeonStars, &onStars, "DungeonEvents");
    dungeons::registerMessages();
}

}  // namespace quorvel
