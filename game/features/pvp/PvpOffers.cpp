// The battlefield's call answers the player's own queue and opens at once;
// a challenge comes unasked, so it waits while the player is busy
// (HeldOffers). A refused challenge shows the server's text. A question
// that comes short opens nothing; server texts reach the pop-ups escaped.
#include "game/features/pvp/PvpOffers.h"

#include <string>

#include "engine/quorvelsoft/text/EscapeMarkup.h"
#include "game/net/MessageHandlers.h"
#include "game/net/MessageTypes.h"
#include "game/net/NetPackage.h"
#include "game/net/SendHandler.h"
#include "game/world/GameWorld.h"
#include "game/world/WorldMessageHelpers.h"

namespace quorvel {

namespace {

using worldmessages::Ask;
using worldmessages::isShort;

constexpr const char* kBattlefield = "BattlefieldFeature";
constexpr const char* kDuel = "PvpFeature";

void onBattlefieldNotice(NetPackage* packet) {
    Ask a;
    a.ok = "bf_join_ok";
    a.answered = false;
    worldmessages::askServerText(packet, a);
}

// Both: the text, then the seconds the answer has.
bool readQuestion(NetPackage* packet, std::string& t, uint32_t& seconds) {
    t = packet->readString();
    seconds = packet->readInt();
    return !isShort(packet);
}

void onBattlefieldInvitation(NetPackage* packet) {
    if (packet->getFlag() != 0) return;
    std::string t;
    uint32_t seconds = 0;
    if (!readQuestion(packet, t, seconds)) return;
    Ask a{"battlefield_join_ok", "battlefield_join_no", qv::escapeMarkup(t), true, 2, GameWorld::kEventEntryPopUp,
          0, 0, int(seconds)};
    worldmessages::ask(GameWorld::dispatching(), a);
}

void onDuelInvitation(NetPackage* packet) {
    if (packet->getFlag() != 0) {
        worldmessages::showServerText(packet, worldmessages::TextRule::Always);
        return;
    }
    std::string t;
    uint32_t seconds = 0;
    if (!readQuestion(packet, t, seconds)) return;
    Ask a{"qiecuo_ok", "qiecuo_no", qv::escapeMarkup(t), true, 1, GameWorld::kEventEntryPopUp, 0, 0, int(seconds)};
    worldmessages::offer(GameWorld::dispatching(), a);
}

}  // namespace

namespace pvpoffers {

void registerMessages() {
    MessageHandlers::add(msg::kBattlefieldNotice, &onBattlefieldNotice, kBattlefield);
    MessageHandlers::add(msg::kBattlefieldInvitation, &onBattlefieldInvitation, kBattlefield);
    MessageHandlers::add(msg::kDuelInvitation, &onDuelInvitation, kDuel);
    GameWorld::addCommand("battlefield_join_ok", [](int) { SendHandler::sendBattlefield5C03(1); }, kBattlefield);
    GameWorld::addCommand("battlefield_join_no", [](int) { SendHandler::sendBattlefield5C03(0); }, kBattlefield);
    // The duel's answer is coded the other way round.
    GameWorld::addCommand("qiecuo_ok", [](int) { SendHandler::sendBattlefield5C32(0); }, kDuel);
    GameWorld::addCommand("qiecuo_no", [](int) { SendHandler::sendBattlefield5C32(1); }, kDuel);
}

}  // namespace pvpoffers
}  // namespace quorvel
