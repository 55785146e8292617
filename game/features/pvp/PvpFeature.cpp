// The PvP feature's start-up part: the leaderboard by name (numbers: the
// NPC's id, then the page to show, 0 for the start page) and the
// achievement ranking (reply: its AchievementResponse, or the reply's
// numbers and texts).
#include "engine/platform/SGCommon.h"
#include "game/features/Features.h"
#include "game/features/pvp/AchievementRank.h"
#include "game/features/pvp/LeaderBoardContainer.h"
#include "game/features/pvp/PvpOffers.h"
#include "game/features/pvp/ArenaEntryMessages.h"
#include "game/net/QuizMessages.h"
#include "game/ui/MenuOpeners.h"

namespace quorvel {

namespace {

constexpr const char* kLeaderBoards = "LeaderBoardContainer";
constexpr const char* kAchievementRank = "AchievementRank";

MenuController* openLeaderBoards(const MenuArgs& args) {
    return LeaderBoardContainer::createShowing(int(args.number(1, 0)));
}

MenuController* openAchievementRank(const MenuArgs& args) {
    if (args.reply != nullptr) {
        const AchievementResponse* reply = args.replyAs<AchievementResponse>("AchievementRank");
        return reply != nullptr ? AchievementRank::create(reply) : nullptr;
    }
    AchievementResponse rebuilt;
    if (!rebuilt.fromArgs(args.numbers, args.texts)) {
        sg2d::SGLogWarning("AchievementRank: arguments of another shape");
        return nullptr;
    }
    return AchievementRank::create(&rebuilt);
}

}  // namespace

void registerPvpFeature() {
    MenuOpeners::add(kLeaderBoards, &openLeaderBoards);
    MenuOpeners::add(kAchievementRank, &openAchievementRank);
    arenaentry::registerMessages();
    pvpoffers::registerMessages();
}

}  // namespace quorvel
