// Request senders: social, chat, mail, team and legion.
#include "game/net/MessageTypes.h"
#include "game/net/SendHandler.h"
#include "game/net/SendHandlerFields.h"

namespace quorvel {

// Kind 0 marks the request as keyed by playerId, and the name goes out as an empty string.
// Together with sendFriendOperationByName this keeps a single field layout for 0x2200.
bool SendHandler::sendFriendOperationById(uint32_t playerId, uint8_t flag) {
    return sendFriendOperation(0, playerId, std::string(), flag);
}

// Common path of both friend forms. Kind, id, name and flag are passed in either case, so the key
// that is not in use is filled with 0 or an empty string rather than left out. Keep kind and the
// filled key in step: kind 0 goes with the id, kind 1 with the name.
bool SendHandler::sendFriendOperation(uint8_t kind, uint32_t playerId, const std::string& name,
                                      uint8_t flag) {
    return sendfields::send(0x2200, kind, playerId, name, flag);
}

// The reverse of the by-id form: kind 1, id 0 and the real name.
bool SendHandler::sendFriendOperationByName(const std::string& name, uint8_t flag) {
    return sendFriendOperation(1, 0, name, flag);
}

bool SendHandler::sendSocial2202(uint32_t v1, uint8_t v2) { return sendfields::send(0x2202, v1, v2); }

bool SendHandler::sendPlayerInfoQuery(uint32_t playerId) { return sendfields::send(0x2206, playerId); }

bool SendHandler::sendSocial220A() { return sendfields::send(0x220a); }

// v1, v3 and v4 are all integers that convert to one another, so a caller that swaps them still
// compiles. The order here is the order in which the fields are handed on.
bool SendHandler::sendOtherPlayerItemDetailQuery(uint32_t v1, const UnitId& v2, uint32_t v3, uint16_t v4) {
    return sendfields::send(0x220e, v1, v2, v3, v4);
}

// Selector 0 is followed by the id alone. Unlike 0x2200, no placeholder is passed for the name, so
// the selector decides how the rest of the body is laid out. The cast keeps the selector a
// uint8_t, where a bare 0 would be an int.
bool SendHandler::sendSocial2210ById(uint32_t playerId) {
    return sendfields::send(0x2210, uint8_t(0), playerId);
}

// Same message number as the by-id form, but selector 1 and a string in place of the id.
bool SendHandler::sendSocial2210ByName(const std::string& playerName) {
    return sendfields::send(0x2210, uint8_t(1), playerName);
}

bool SendHandler::sendSocial2212(uint32_t v1) { return sendfields::send(0x2212, v1); }

bool SendHandler::sendSocial2214(uint32_t v1, const UnitId& v2) { return sendfields::send(0x2214, v1, v2); }

bool SendHandler::sendLegionCheck386C(uint8_t v1, uint32_t v2) { return sendfields::send(0x386c, v1, v2); }

bool SendHandler::sendLegionCheck386E() { return sendfields::send(0x386e); }

bool SendHandler::sendChatChannel4400(uint32_t v1) { return sendfields::send(0x4400, v1); }

bool SendHandler::sendChatChannel4402() { return sendfields::send(0x4402); }

// The 32-bit value comes before the unit id, the same order as in sendSocial2214.
bool SendHandler::sendChatLinkItemDetailQuery(uint32_t v1, const UnitId& v2) {
    return sendfields::send(0x4409, v1, v2);
}

bool SendHandler::sendMail4804(uint8_t v1, uint8_t v2, uint16_t v3) {
    return sendfields::send(0x4804, v1, v2, v3);
}

bool SendHandler::sendMail4806(const UnitId& v1) { return sendfields::send(0x4806, v1); }

// Takes the same argument as sendMailDelete, and only the message number tells the two apart
// (0x4808 here, 0x480a there). A mixed-up call would compile.
bool SendHandler::sendMailTakeAttachment(const UnitId& v1) { return sendfields::send(0x4808, v1); }

bool SendHandler::sendMailDelete(const UnitId& v1) { return sendfields::send(0x480a, v1); }

bool SendHandler::sendLegionBattle6B03() { return sendfields::send(0x6b03); }

bool SendHandler::sendMarriage7200() { return sendfields::send(0x7200); }

bool SendHandler::sendMarriage7202(uint8_t v1) { return sendfields::send(0x7202, v1); }

bool SendHandler::sendMarriage7204(const UnitId& v1) { return sendfields::send(0x7204, v1); }

bool SendHandler::sendMarriage7207(uint8_t v1, uint8_t v2) { return sendfields::send(0x7207, v1, v2); }

bool SendHandler::sendMarriage7210(uint32_t v1) { return sendfields::send(0x7210, v1); }

bool SendHandler::sendMarriage7213(uint8_t v1) { return sendfields::send(0x7213, v1); }

bool SendHandler::sendMarriage7217() { return sendfields::send(0x7217); }

// Carries no fields, so the number alone is the request. sendMarriageForcedDivorce differs from it
// only in that number.
bool SendHandler::sendMarriageDivorce() { return sendfields::send(0x7219); }

bool SendHandler::sendMarriage7221() { return sendfields::send(0x7221); }

bool SendHandler::sendMarriageForcedDivorce() { return sendfields::send(0x7223); }

bool SendHandler::sendMarriage7225() { return sendfields::send(0x7225); }

bool SendHandler::sendMarriage7227() { return sendfields::send(0x7227); }

bool SendHandler::sendLegionUnderCity7901() { return sendfields::send(0x7901); }

bool SendHandler::sendLegionUnderCity7903(uint32_t v1) { return sendfields::send(0x7903, v1); }

bool SendHandler::sendLegionUnderCityLeave() { return sendfields::send(0x7905); }

bool SendHandler::sendLegionUnderCity7907() { return sendfields::send(0x7907); }

// Four values of one type: the compiler cannot notice a changed order, so callers must keep to v1,
// v2, v3, v4.
bool SendHandler::sendLegionUnderCity7909(uint32_t v1, uint32_t v2, uint32_t v3, uint32_t v4) {
    return sendfields::send(0x7909, v1, v2, v3, v4);
}

bool SendHandler::sendUnderCitySacrificeQuery(const UnitId& v1) { return sendfields::send(0x790b, v1); }

// The two unit ids are interchangeable to the compiler, so their order matters at the call as
// well.
bool SendHandler::sendLegionUnderCity790D(const UnitId& v1, const UnitId& v2, uint32_t v3,
                                          const std::string& v4) {
    return sendfields::send(0x790d, v1, v2, v3, v4);
}

bool SendHandler::sendLegionUnderCity7920(const UnitId& v1) { return sendfields::send(msg::kUnderCityCollect, v1); }

// The size is tested before anything is built, so a refused message returns false with no packet
// created and no line logged here. The 4 in the fixed part is the uint32_t v1, and the receiver's
// name is added by its own size because it varies. A field put in front of the chat part must be
// added to this sum too.
bool SendHandler::sendSecreteChatMessage(uint32_t v1, const std::string& receiverName,
                                         const std::string& text, const std::vector<std::string>& strings,
                                         uint8_t v5) {
    // The private text stays out of the log: only who gets it and its length.
    if (!sendfields::chatFits(0x8000, 4 + sendfields::sizeOf(receiverName), text, strings)) {
        return false;
    }
    // text.size() counts bytes, not characters, so text with multi-byte characters logs a number
    // higher than its visible length.
    sg2d::SGLog("SendHandlerSocial: sendSecreteChatMessage to %s: %zu bytes", receiverName.c_str(), text.size());
    NetPackage* p = NetPackage::create();
    sendfields::put(p, v1);
    sendfields::put(p, receiverName);
    // The text, the strings and the closing byte go in as one block after the fields of this
    // message. sendChatMessage uses the same block after its channel.
    sendfields::putChat(p, text, strings, v5);
    return SocketController::send(0x8000, p);
}

// The same steps as the secret message without a receiver: the fixed part is just the 4 bytes of
// the channel. The check has to come before create() so that the early return leaves no packet
// behind.
bool SendHandler::sendChatMessage(uint32_t channel, const std::string& text,
                                  const std::vector<std::string>& strings, uint8_t v4) {
    if (!sendfields::chatFits(0x8002, 4, text, strings)) {
        return false;
    }
    NetPackage* p = NetPackage::create();
    sendfields::put(p, channel);
    sendfields::putChat(p, text, strings, v4);
    return SocketController::send(0x8002, p);
}

bool SendHandler::sendChat8006(uint32_t v1) { return sendfields::send(0x8006, v1); }

bool SendHandler::sendGeneralD004(uint8_t v1, uint8_t v2) { return sendfields::send(0xd004, v1, v2); }

bool SendHandler::sendGeneralD014(uint32_t v1) { return sendfields::send(0xd014, v1); }

bool SendHandler::sendTeamKick(uint32_t v1) { return sendfields::send(0xd016, v1); }

bool SendHandler::sendGeneralD018(uint32_t v1) { return sendfields::send(0xd018, v1); }

bool SendHandler::sendGeneralD01A(uint32_t v1) { return sendfields::send(0xd01a, v1); }

bool SendHandler::sendTeamListQuery() { return sendfields::send(0xd020); }

bool SendHandler::sendTeamTransferLeader(uint32_t v1) { return sendfields::send(0xd022, v1); }

// Two 32-bit values and then the byte. sendGeneralD031 takes a byte first, so the two argument
// lists must not be copied from one another.
bool SendHandler::sendGeneralD030(uint32_t v1, uint32_t v2, uint8_t v3) {
    return sendfields::send(0xd030, v1, v2, v3);
}

bool SendHandler::sendGeneralD031(uint8_t v1, uint32_t v2, uint8_t v3) {
    return sendfields::send(0xd031, v1, v2, v3);
}

bool SendHandler::sendGeneralD032() { return sendfields::send(0xd032); }

bool SendHandler::sendPetCardRankingQuery() { return sendfields::send(0xd05b); }

bool SendHandler::sendGeneralD061() { return sendfields::send(0xd061); }

bool SendHandler::sendGeneralD066(uint32_t v1) { return sendfields::send(0xd066, v1); }

// Hands on the string as it is; no length test is made here, unlike in the chat senders.
bool SendHandler::sendGeneralD085(const std::string& v1) { return sendfields::send(0xd085, v1); }

bool SendHandler::sendLegionBattleInfoQuery() { return sendfields::send(0xd090); }

bool SendHandler::sendLegionBattlePersonRankingQuery(uint32_t v1) { return sendfields::send(0xd092, v1); }

bool SendHandler::sendGeneralD097() { return sendfields::send(0xd097); }

bool SendHandler::sendGeneralD0A0() { return sendfields::send(0xd0a0); }

}  // namespace quorvel
