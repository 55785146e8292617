// A question that comes short opens nothing; server texts reach the pop-ups
// escaped. An unanswered event invitation is a refusal.
#include "game/features/pvp/SnowBattleOffers.h"

#include <string>

#include "engine/quorvelsoft/text/EscapeMarkup.h"
#include "game/net/MessageHandlers.h"
#include "game/net/MessageTypes.h"
#include "game/net/NetPackage.h"
#include "game/net/SendHandler.h"
#include "game/ui/UITextLookup.h"
#include "game/world/GameWorld.h"
#include "game/world/WorldMessageHelpers.h"

namespace quorvel {

namespace {

using worldmessages::Ask;
using worldmessages::isShort;

// The same owner name registerSnowBattleFeature gives for the notice, so the feature's
// registrations share one name.
constexpr const char* kOwner = "SnowBattleFeature";
constexpr int kInvitationText = 321;

void onInvitation(NetPackage* packet) {
    const uint32_t seconds = packet->readInt();
    // Tested after the last read, so that it covers all the fields, and before anything is shown.
    if (isShort(packet)) return;
    // The two command names must match those given to addCommand below, and kSnowBattlePopUp must
    // match the addLapse call; otherwise an answer or a lapse would not reach its sender. The
    // wording comes from the text table, the packet giving only the seconds.
    Ask a{"snowbattle_join_ok", "snowbattle_join_cancel", UITextLookup::get(6, kInvitationText), true, 2,
          GameWorld::kSnowBattlePopUp, 0, 0, int(seconds), true, true};
    worldmessages::offer(GameWorld::dispatching(), a);
}

void onTeamInvitation(NetPackage* packet) {
    const uint32_t seconds = packet->readInt();
    const std::string t = packet->readString();
    if (isShort(packet)) return;
    Ask a{"sb_team_join_ok", "sb_team_join_cancel", qv::escapeMarkup(t), true, 2, 0, 0, 0, int(seconds)};
    worldmessages::ask(GameWorld::dispatching(), a);
}

void onLeaderInvitation(NetPackage* packet) {
    // The text is left empty here, as askServerText is given the packet itself.
    Ask a{"sb_team_leader_join_ok", "sb_team_leader_join_cancel", {}, true, 2, 0};
    a.touchOff = true;
    worldmessages::askServerText(packet, a);
}

}  // namespace

namespace snowbattleoffers {

// Connects each button name to the message it sends. The event's invitation answers both ways, 1
// for joining and 0 for declining; the two team invitations have only an ok command here, so
// declining them sends nothing from this feature.
void registerMessages() {
    MessageHandlers::add(msg::kSnowBattleInvitation, &onInvitation, kOwner);
    MessageHandlers::add(msg::kSnowBattleTeamInvitation7015, &onTeamInvitation, kOwner);
    MessageHandlers::add(msg::kSnowBattleTeamInvitation7018, &onLeaderInvitation, kOwner);
    GameWorld::addCommand("snowbattle_join_ok", [](int) { SendHandler::sendEvent7003(1); }, kOwner);
    GameWorld::addCommand("snowbattle_join_cancel", [](int) { SendHandler::sendEvent7003(0); }, kOwner);
    GameWorld::addCommand("sb_team_join_ok", [](int) { SendHandler::sendEvent7016(); }, kOwner);
    GameWorld::addCommand("sb_team_leader_join_ok", [](int) { SendHandler::sendEvent7019(); }, kOwner);
    // Sends the same 0 as the cancel button.
    GameWorld::addLapse(GameWorld::kSnowBattlePopUp, [] { SendHandler::sendEvent7003(0); }, kOwner);
}

}  // namespace snowbattleoffers
}  // namespace quorvel
