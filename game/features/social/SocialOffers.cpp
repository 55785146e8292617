// A question that comes short opens nothing. Server names reach the pop-ups
// escaped. A team invitation is taken at once while fighting automatically
// with both the device's and the fight's automatic answer on.
#include "game/features/social/SocialOffers.h"

#include <string>

#include "engine/quorvelsoft/text/EscapeMarkup.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "game/core/GameSetData.h"
#include "game/core/UserData.h"
#include "game/net/MessageHandlers.h"
#include "game/net/MessageTypes.h"
#include "game/net/NetPackage.h"
#include "game/net/SendHandler.h"
#include "game/ui/GameMenu.h"
#include "game/ui/GameMessCountdown.h"
#include "game/ui/UITextLookup.h"
#include "game/world/GameScene.h"
#include "game/world/GameWorld.h"
#include "game/world/ProtectionAI.h"
#include "game/world/WorldMessageHelpers.h"

namespace quorvel {

namespace {

using worldmessages::Ask;
using worldmessages::isShort;

constexpr const char* kOwner = "SocialFeature";
// The proposal's buttons carry its kind past these, so that none is 0.
constexpr int kMarriageValueBase = 3;

// Keeps the kind of the latest proposal, because the lapse callback gets no value and must still
// name the kind it declines.
uint32_t s_marriageKind = 0;

std::string text(int table, int id) { return UITextLookup::get(table, id); }

std::string marriageKindText(uint8_t kind) {
    switch (kind) {
        case 0: return text(7, 6);
        case 1: return text(7, 7);
        case 2: return text(7, 8);
        // An unknown kind leaves its place in the question empty; the proposal is still shown.
        default: return std::string();
    }
}

void onFriendRequest(NetPackage* packet) {
    // The player's setting is checked first, so a refused request is dropped without a pop-up or
    // an answer.
    if (GameSetData::getInstance()->isRefuseInvites() != 0) return;
    const uint32_t player = packet->readInt();
    const std::string name = packet->readString();
    const uint8_t seconds = packet->readByte();
    // The fields are read in wire order and checked once at the end, so no pop-up is built from a
    // partly read packet.
    if (isShort(packet)) return;
    // The player id travels as an int and friend_ok casts it back: 3000000000 becomes -1294967296
    // and returns unchanged.
    Ask a{"friend_ok", "back", qv::formatPlaceholders(text(6, 106), qv::escapeMarkup(name)), true, 1,
          GameWorld::kFriendPopUp, int(player), 0, int(seconds)};
    worldmessages::ask(GameWorld::dispatching(), a);
}

void onTeamInvitation(NetPackage* packet) {
    const uint32_t inviter = packet->readInt();
    const std::string name = packet->readString();
    const uint8_t seconds = packet->readByte();
    if (isShort(packet)) return;
    const ProtectionAI* protection = g_userData != nullptr ? g_userData->getProtectionAI() : nullptr;
    // Each of these must hold, and without user data there is no protection object, so the pop-up
    // is used. The direct answer is the same request that team_ok sends.
    if (GameMenu::isOnHook() && GameSetData::getInstance()->isTeamAutoReply() != 0 && protection != nullptr &&
        protection->getAutoAnswerInvites() != 0) {
        SendHandler::sendGeneralD01A(inviter);
        return;
    }
    // A player who already has a team gets a different question, text 122 instead of 105.
    const bool inTeam = g_userData != nullptr && g_userData->getTeam() != nullptr;
    const std::string question = qv::formatPlaceholders(text(6, inTeam ? 122 : 105), qv::escapeMarkup(name));
    Ask a{"team_ok", "team_no", question, true, 2, GameWorld::kTeamPopUp, int(inviter), int(inviter), int(seconds)};
    worldmessages::ask(GameWorld::dispatching(), a);
}

void onMarriageProposal(NetPackage* packet) {
    const uint32_t seconds = packet->readInt();
    const std::string name = packet->readString();
    const uint8_t kind = packet->readByte();
    if (isShort(packet)) return;
    // Stored after the length check, so a short packet cannot replace the kind of a proposal still
    // on screen.
    s_marriageKind = kind;
    // Kinds 0, 1 and 2 become 3, 4 and 5; the answer commands subtract the same base to get the
    // kind back.
    const int value = int(kind) + kMarriageValueBase;
    Ask a{"marry_ok", "marry_no",
          qv::formatPlaceholders(text(6, 332), qv::escapeMarkup(name), marriageKindText(kind)), true, 2,
          GameWorld::kMarriagePopUp, value, value, int(seconds), true, true};
    worldmessages::ask(GameWorld::dispatching(), a);
}

void onDivorceConfirm(NetPackage* packet) {
    const std::string t = packet->readString();
    const uint8_t seconds = packet->readByte();
    if (isShort(packet)) return;
    // The whole question is the server's text, so all of it is escaped. Both values are 0 because
    // the divorce answers ignore theirs.
    Ask a{"devor_ok", "devor_no", qv::escapeMarkup(t), true, 2, GameWorld::kDivorcePopUp, 0, 0, int(seconds), true,
          true};
    worldmessages::ask(GameWorld::dispatching(), a);
}

void onMarriageCountdown(NetPackage* packet) {
    const uint32_t seconds = packet->readInt();
    if (isShort(packet)) return;
    GameScene* scene = GameScene::getInstance();
    // A countdown asks nothing, so it goes to the scene instead of a pop-up and is skipped when
    // there is no scene.
    if (GameMessCountdown* c = scene != nullptr ? scene->showMessCountdown() : nullptr) {
        c->setMessage(text(6, 349), float(seconds), std::string());
    }
}

// Ties the button names used in the questions above to their requests; a name changed in one place
// must change in the other. Marriage and divorce also answer on lapse, with the same 0 as their no
// button. No lapse is set here for friend and team questions.
void registerAnswers() {
    GameWorld::addCommand("team_ok", [](int v) { SendHandler::sendGeneralD01A(uint32_t(v)); }, kOwner);
    GameWorld::addCommand("team_no", [](int v) { SendHandler::sendGeneralD018(uint32_t(v)); }, kOwner);
    GameWorld::addCommand(
        "marry_ok", [](int v) { SendHandler::sendMarriage7207(1, uint8_t(v - kMarriageValueBase)); }, kOwner);
    GameWorld::addCommand(
        "marry_no", [](int v) { SendHandler::sendMarriage7207(0, uint8_t(v - kMarriageValueBase)); }, kOwner);
    GameWorld::addCommand("devor_ok", [](int) { SendHandler::sendMarriage7202(1); }, kOwner);
    GameWorld::addCommand("devor_no", [](int) { SendHandler::sendMarriage7202(0); }, kOwner);
    GameWorld::addCommand("friend_ok", [](int v) { SendHandler::sendFriendOperationById(uint32_t(v), 0); }, kOwner);
    GameWorld::addLapse(
        GameWorld::kMarriagePopUp, [] { SendHandler::sendMarriage7207(0, uint8_t(s_marriageKind)); }, kOwner);
    GameWorld::addLapse(GameWorld::kDivorcePopUp, [] { SendHandler::sendMarriage7202(0); }, kOwner);
}

}  // namespace

namespace socialoffers {

void registerMessages() {
    MessageHandlers::add(msg::kFriendRequest, &onFriendRequest, kOwner);
    MessageHandlers::add(msg::kTeamInvitation, &onTeamInvitation, kOwner);
    MessageHandlers::add(msg::kMarriageProposal, &onMarriageProposal, kOwner);
    MessageHandlers::add(msg::kDivorceConfirm, &onDivorceConfirm, kOwner);
    MessageHandlers::add(msg::kMarriageCountdown, &onMarriageCountdown, kOwner);
    registerAnswers();
}

// Holds the last proposal's kind even after it is answered, and 0 before the first, which is also
// a valid kind.
uint32_t marriageKind() { return s_marriageKind; }

}  // namespace socialoffers
}  // namespace quorvel
