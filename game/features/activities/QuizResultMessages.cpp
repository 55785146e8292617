// The quiz event's answers and final result: a refused answer ends the
// store's quiz flag and shows the server's text; the final result ends the
// flag and travels whole to its window, a refused one shows its text.
#include "game/features/activities/QuizResultMessages.h"

#include <string>

#include "game/core/UserData.h"
#include "game/net/MessageHandlers.h"
#include "game/net/MessageTypes.h"
#include "game/net/NetPackage.h"
#include "game/net/QuizEventMessages.h"
#include "game/net/ResponseDecoding.h"
#include "game/ui/MenuOpeners.h"
#include "game/world/WorldMessageHelpers.h"

namespace quorvel {

namespace {

constexpr const char* kQuizResultWindow = "AnswerResult";

void onAnswer(NetPackage* packet) { worldmessages::showServerText(packet, worldmessages::TextRule::WaitThenAlways); }

void onResult(NetPackage* packet) {
    if (packet->getFlag() == 0) {
        ReplyHolder<QuizFinalResult> result(new QuizFinalResult());
        if (!result->decode(packet)) return;
        MenuArgs args;
        args.reply = MenuArgs::holdReply(result.release());
        MenuOpeners::open(worldmessages::windows(), kQuizResultWindow, args, 0);
        return;
    }
    worldmessages::showServerText(packet, worldmessages::TextRule::Always);
}

}  // namespace

namespace quizresults {

void registerMessages() {
    MessageHandlers::add(msg::kQuizReply6f01, &onAnswer, "ActivitiesFeature");
    MessageHandlers::add(msg::kQuizReply6f04, &onAnswer, "ActivitiesFeature");
    MessageHandlers::add(msg::kQuizResult, &onResult, "ActivitiesFeature");
}

}  // namespace quizresults
}  // namespace quorvel
