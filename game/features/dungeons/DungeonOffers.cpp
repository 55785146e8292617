// A question that comes short opens nothing; server texts reach the pop-ups
// escaped. The vote to put a member out is not asked of the member named.
#include "game/features/dungeons/DungeonOffers.h"

#include <array>
#include <map>
#include <string>

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/EscapeMarkup.h"
#include "game/net/LoginInfo.h"
#include "game/net/MessageHandlers.h"
#include "game/net/MessageTypes.h"
#include "game/net/NetPackage.h"
#include "game/net/SendHandler.h"
#include "game/net/UnitId.h"
#include "game/ui/Notices.h"
#include "game/world/GameWorld.h"
#include "game/world/User.h"
#include "game/world/WorldMessageHelpers.h"

namespace quorvel {

namespace {

using worldmessages::Ask;
using worldmessages::isShort;

constexpr const char* kOwner = "DungeonsFeature";
constexpr int kEntryAcceptedText = 205;
constexpr int kEntryLapsedText = 226;  // of the menu table

// Set when the entry pop-up's time runs out; the next answer to an invitation reads or drops it,
// and leaving the world clears it.
bool s_entryTimedOut = false;
// The sacrifice question's OK value is a serial: the unit stays here.
std::map<int, std::array<uint8_t, UnitId::kSize>> s_sacrificeOffers;
// Counts 1, 2, 3 and so on, and returns to 1 after 0x7FFFFFFF.
int s_nextSacrificeSerial = 1;

// The user in the world comes first, then the role from the login; 0 when neither is there.
int32_t ownRoleId() {
    GameWorld* world = GameWorld::dispatching();
    if (world != nullptr && world->getUser() != nullptr) return world->getUser()->getRoleId();
    return g_loginInfo != nullptr ? int32_t(g_loginInfo->roleId) : 0;
}

void onInvitation(NetPackage* packet) {
    if (packet->getFlag() != 0) return;
    // The reads follow the order of the body: inviter, seconds, text. Nothing is used until
    // isShort has passed all of them.
    const uint32_t inviter = packet->readInt();
    const uint32_t seconds = packet->readInt();
    const std::string t = packet->readString();
    if (isShort(packet)) return;
    // Both buttons carry the inviter's id, because enterui and canceluc each send it back with
    // their answer.
    Ask a{"enterui", "canceluc", qv::escapeMarkup(t), true, 2, GameWorld::kDungeonEntryPopUp, int(inviter),
          int(inviter), int(seconds), true, false};
    worldmessages::ask(GameWorld::dispatching(), a);
}

void onWithdrawn(NetPackage* packet) {
    const std::string t = packet->readString();
    if (isShort(packet)) return;
    notice::redServer(t);
    worldmessages::closePopUp(packet->getType() == msg::kDungeonInvitationClosed ? GameWorld::kDungeonEntryPopUp
                                                                                 : GameWorld::kKickOutPopUp);
}

void onKickConfirm(NetPackage* packet) {
    const int32_t own = ownRoleId();
    const int32_t first = int32_t(packet->readInt());
    // Each id is checked for a valid read before it is compared, so a value from a failed read is
    // never taken for a role. A match with either id ends the handler before the text is read, and
    // no question appears.
    if (!packet->isValid() || first == own) return;
    const int32_t second = int32_t(packet->readInt());
    if (!packet->isValid() || second == own) return;
    const std::string t = packet->readString();
    const uint32_t seconds = packet->readInt();
    if (isShort(packet)) return;
    // Both button values are 0: the answers to this vote send only 1 or 0 and name nobody.
    Ask a{"kickout_ok", "kickout_no", qv::escapeMarkup(t), true, 1, GameWorld::kKickOutPopUp, 0, 0, int(seconds)};
    worldmessages::ask(GameWorld::dispatching(), a);
}

void onCallFriend(NetPackage* packet) {
    const uint32_t caller = packet->readInt();
    const uint32_t seconds = packet->readInt();
    const std::string t = packet->readString();
    if (isShort(packet)) return;
    // The caller's id goes on both buttons, since accepting and declining both send it back.
    Ask a{"callfriend_ok", "callfriend_no", qv::escapeMarkup(t), true, 2, GameWorld::kCallFriendPopUp, int(caller),
          int(caller), int(seconds)};
    worldmessages::ask(GameWorld::dispatching(), a);
}

void onSacrificeOffer(NetPackage* packet) {
    notice::stopWaiting();
    // A flagged packet holds a text in place of the offer. It is shown if it is complete and not
    // empty, and no unit is read.
    if (packet->getFlag() != 0) {
        const std::string t = packet->readString();
        if (!isShort(packet) && !t.empty()) notice::redServer(t);
        return;
    }
    uint8_t bytes[UnitId::kSize] = {};
    packet->readUnitIdBytes(bytes);
    const uint32_t askFirst = packet->readInt();
    const std::string t = packet->readString();
    if (isShort(packet)) return;
    // Zero means that no question is needed: the query for the unit goes out at once, without a
    // pop-up or a stored serial.
    if (askFirst == 0) {
        SendHandler::sendUnderCitySacrificeQuery(UnitId(bytes));
        return;
    }
    if (t.empty()) return;
    const int serial = s_nextSacrificeSerial;
    // A button value is a single int and cannot hold the unit's bytes, so OK carries the serial
    // and sendSacrifice looks the unit up by it.
    Ask a{"sacrifice", "back", qv::escapeMarkup(t), true, 0, 0, serial, 0};
    // If no pop-up was made, nothing is stored and the serial stays free for the next offer.
    if (worldmessages::ask(GameWorld::dispatching(), a) == nullptr) return;
    // Serials stay positive: a button value of 0 would carry nothing.
    s_nextSacrificeSerial = s_nextSacrificeSerial < 0x7FFFFFFF ? s_nextSacrificeSerial + 1 : 1;
    std::array<uint8_t, UnitId::kSize> kept{};
    for (int i = 0; i < UnitId::kSize; ++i) kept[size_t(i)] = bytes[i];
    // Assignment replaces an entry left under the same serial, which can happen once the count has
    // started again at 1.
    s_sacrificeOffers[serial] = kept;
}

// Only a serial handed out here names a unit; it is good for one answer.
void sendSacrifice(int serial) {
    auto it = s_sacrificeOffers.find(serial);
    // A second answer with the same serial ends here too, as the first one erased the entry; it is
    // logged and nothing is sent.
    if (it == s_sacrificeOffers.end()) {
        sg2d::SGLogWarning("DungeonOffers: sacrifice answer %d names no question", serial);
        return;
    }
    // The query is sent before the erase because the bytes are read from the entry itself.
    SendHandler::sendUnderCitySacrificeQuery(UnitId(it->second.data()));
    s_sacrificeOffers.erase(it);
}

// The world's questions are closed with it: no answer can name these units
// any more, and the next world's invitation starts untimed.
void forgetWithTheWorld() {
    // The serial count is not reset, so a late answer from the old world does not match the first
    // questions of the next one.
    s_sacrificeOffers.clear();
    s_entryTimedOut = false;
}

// The command names must match the button names in the Ask values above, as a tap reaches its
// answer by name. The int each command receives is that button's value.
void registerAnswers() {
    GameWorld::addCommand(
        "enterui",
        [](int v) {
            // After the time has run out, accepting only shows the lapsed text and sends nothing.
            // The flag is cleared either way, so one lapse spoils one answer.
            if (!s_entryTimedOut) {
                notice::red(6, kEntryAcceptedText);
                SendHandler::sendDungeon4304(uint32_t(v), 1);
            } else {
                notice::red(0, kEntryLapsedText);
            }
            s_entryTimedOut = false;
        },
        kOwner);
    GameWorld::addCommand(
        "canceluc",
        [](int v) {
            // Declining is sent whether or not the time has run out; the second argument is 1 for
            // yes and 0 for no.
            SendHandler::sendDungeon4304(uint32_t(v), 0);
            s_entryTimedOut = false;
        },
        kOwner);
    GameWorld::addCommand("kickout_ok", [](int) { SendHandler::sendDungeon4310(1); }, kOwner);
    GameWorld::addCommand("kickout_no", [](int) { SendHandler::sendDungeon4310(0); }, kOwner);
    GameWorld::addCommand("callfriend_ok", [](int v) { SendHandler::sendDungeon4315(uint32_t(v), 1); }, kOwner);
    GameWorld::addCommand("callfriend_no", [](int v) { SendHandler::sendDungeon4315(uint32_t(v), 0); }, kOwner);
    GameWorld::addCommand("sacrifice", &sendSacrifice, kOwner);
    // The lapse sends nothing itself; it only marks the state that enterui checks.
    GameWorld::addLapse(GameWorld::kDungeonEntryPopUp, [] { s_entryTimedOut = true; }, kOwner);
    GameWorld::addExitHook(&forgetWithTheWorld);
}

}  // namespace

namespace dungeonoffers {

// The answers are registered together with the messages, so that a question put up by a handler
// finds its commands in place.
void registerMessages() {
    MessageHandlers::add(msg::kDungeonInvitation, &onInvitation, kOwner);
    MessageHandlers::add(msg::kDungeonInvitationClosed, &onWithdrawn, kOwner);
    MessageHandlers::add(msg::kCallFriendClosed, &onWithdrawn, kOwner);
    MessageHandlers::add(msg::kLegionKickConfirm, &onKickConfirm, kOwner);
    MessageHandlers::add(msg::kCallFriendInvitation, &onCallFriend, kOwner);
    MessageHandlers::add(msg::kSacrificeOffer, &onSacrificeOffer, kOwner);
    registerAnswers();
}

bool isEntryTimedOut() { return s_entryTimedOut; }

size_t sacrificeOfferCount() { return s_sacrificeOffers.size(); }

}  // namespace dungeonoffers
}  // namespace quorvel
