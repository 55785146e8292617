// The arena's entry question replaces the wait for a match; the world that
// dispatched it hears the answer and the end of its countdown, as it hears
// its other questions, and runs this feature's answers: an unanswered
// question is a refusal. A refusal from the server only marks the player
// as in a battlefield, with no panel.
#include "game/features/pvp/ArenaEntryMessages.h"

#include "engine/quorvelsoft/text/EscapeMarkup.h"
#include "game/core/UserData.h"
#include "game/net/MessageHandlers.h"
#include "game/net/MessageTypes.h"
#include "game/net/NetPackage.h"
#include "game/net/PVPNotifyToEntry.h"
#include "game/net/PVPRequestToReplyEntryResult.h"
#include "game/net/SendHandler.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/PopUpUI.h"
#include "game/world/GameWorld.h"
#include "game/world/WorldMessageHelpers.h"

namespace quorvel {

namespace {

constexpr const char* kOwner = "PvpFeature";

void sendAnswer(uint8_t answer) {
    PVPRequestToReplyEntryResult reply(answer);
    SendHandler::sendRequest(&reply);
}

void onArenaEntry(NetPackage* packet) {
    if (packet->getFlag() != 0) return;
    PVPNotifyToEntry notice;
    if (!notice.decode(packet)) return;
    GameWorld* world = GameWorld::dispatching();
    if (world == nullptr) return;
    if (PopUpNode::getInstance() != nullptr) PopUpNode::closePopUpById(GameWorld::kArenaWaitPopUp);
    PopUpUI* p = PopUpNode::addPopUp(worldmessages::popUpNode(), "pvp_match_join_ok", "", qv::escapeMarkup(notice.text),
                                     world, 2, GameWorld::kArenaEntryPopUp, 0, 0, false, 0xFFFFFF);
    if (p != nullptr) {
        p->startCountdown(float(notice.seconds), world, true);
        p->disableTouch();
    }
}

}  // namespace

namespace arenaentry {

void registerMessages() {
    MessageHandlers::add(msg::kArenaEntryNotice, &onArenaEntry, kOwner);
    GameWorld::addCommand("pvp_match_join_ok", [](int) { sendAnswer(1); }, kOwner);
    GameWorld::addCommand("pvp_match_join_no", [](int) { sendAnswer(0); }, kOwner);
    GameWorld::addLapse(GameWorld::kArenaEntryPopUp, [] { sendAnswer(0); }, kOwner);
}

}  // namespace arenaentry
}  // namespace quorvel
