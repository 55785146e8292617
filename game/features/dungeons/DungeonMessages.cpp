// The dungeon's sacrifice question and card-flip reward: each opens its
// window by name with its decoded reply. A refused question shows only its
// text; a damaged one opens nothing. And the dungeon's and the sacrifice's
// notices, which only show the server's text.
#include "game/features/dungeons/DungeonMessages.h"

#include <string>

#include "game/net/LegoinUnderCitySacrificeRespose.h"
#include "game/net/MessageHandlers.h"
#include "game/net/MessageTypes.h"
#include "game/net/NetPackage.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/UnderCityRewardResponse.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/Notices.h"
#include "game/world/WorldMessageHelpers.h"

namespace quorvel {

namespace {

// Reply: its LegoinUnderCitySacrificeRespose.
constexpr const char* kSacrificeWindow = "UnderCitySacrificeUI";

void onSacrificeQuestion(NetPackage* packet) {
    notice::stopWaiting();
    std::string message;
    ReplyHolder<LegoinUnderCitySacrificeRespose> question = decodeReply<LegoinUnderCitySacrificeRespose>(
        packet, LegoinUnderCitySacrificeRespose::kTypeField, &message);
    if (!question) {
        if (!message.empty()) notice::redServer(message);
        return;
    }
    // The open quiz takes the question; else a new one opens.
    MenuArgs args;
    args.reply = MenuArgs::holdReply(question.release());
    MenuOpeners::open(worldmessages::windows(), kSacrificeWindow, args, 0);
}

// The reward's opener puts it in place of the score sheet.
void onReward(NetPackage* packet) {
    ReplyHolder<UnderCityRewardResponse> offer(new UnderCityRewardResponse());
    if (!offer->decode(packet)) return;
    MenuArgs args;
    args.reply = MenuArgs::holdReply(offer.release());
    MenuOpeners::open(worldmessages::windows(), MenuOpeners::kUnderCityReward, args, 0);
}

void onNotice(NetPackage* packet) { worldmessages::showServerText(packet, worldmessages::TextRule::Always); }

void onSacrificeNotice(NetPackage* packet) {
    worldmessages::showServerText(packet, worldmessages::TextRule::NotEmpty);
}

}  // namespace

namespace dungeons {

void registerMessages() {
    MessageHandlers::add(msg::kSacrificeQuestion, &onSacrificeQuestion, "DungeonEvents");
    MessageHandlers::add(UnderCityRewardResponse::kTypeField, &onReward, "DungeonEvents");
    MessageHandlers::add(msg::kDungeonNotice4316, &onNotice, "DungeonEvents");
    MessageHandlers::add(msg::kDungeonNotice4325, &onNotice, "DungeonEvents");
    MessageHandlers::add(msg::kDungeonNotice434e, &onNotice, "DungeonEvents");
    MessageHandlers::add(msg::kDungeonNotice4380, &onNotice, "DungeonEvents");
    MessageHandlers::add(msg::kSacrificeNotice, &onSacrificeNotice, "DungeonEvents");
}

}  // namespace dungeons
}  // namespace quorvel
