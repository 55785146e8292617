// Request senders: missions, activities, rewards and payment.
#include "game/net/SendHandler.h"
#include "game/net/SendHandlerFields.h"

namespace quorvel {

// Sends the requests for missions, NPC questions, activities, payment, rewards and events. Like
// the item senders, these methods mostly pass a fixed number and typed fields to sendfields::send,
// which measures, checks and writes them in order before SocketController::send gets the packet.
// Two do more: sendActivity3C10 fills its body from the shared g_loginInfo instead of from
// parameters, and sendRecharge4C17 writes two counted lists by hand. Many payment requests have
// identical bodies, so the request number is what tells them apart and must be copied with care.
bool SendHandler::sendNpcMissionListQuery(const UnitId& v1) { return sendfields::send(0x2700, v1); }

// With no fields, the size sum starts and stays at zero, so the packet is just the client header.
bool SendHandler::sendMission2720() { return sendfields::send(0x2720); }

bool SendHandler::sendMission2722(uint8_t v1) { return sendfields::send(0x2722, v1); }

bool SendHandler::sendMission2724(uint8_t v1) { return sendfields::send(0x2724, v1); }

bool SendHandler::sendMission2726(uint8_t v1) { return sendfields::send(0x2726, v1); }

bool SendHandler::sendMission2728(uint8_t v1) { return sendfields::send(0x2728, v1); }

bool SendHandler::sendMission272C(uint8_t v1) { return sendfields::send(0x272c, v1); }

bool SendHandler::sendMission2731(uint8_t v1) { return sendfields::send(0x2731, v1); }

bool SendHandler::sendNpcQuestionTopicQuery(uint32_t v1) { return sendfields::send(0x3600, v1); }

// The body is 8 + 4 + 4 = 16 bytes, with v2 at offset 8 and v3 at offset 12.
bool SendHandler::sendNpcQuestion3602(const UnitId& v1, uint32_t v2, uint32_t v3) {
    return sendfields::send(0x3602, v1, v2, v3);
}

bool SendHandler::sendNpcQuestion3604(const UnitId& v1) { return sendfields::send(0x3604, v1); }

bool SendHandler::sendNpcQuestion3606(const UnitId& v1) { return sendfields::send(0x3606, v1); }

bool SendHandler::sendActivity3C06(uint32_t v1) { return sendfields::send(0x3c06, v1); }

bool SendHandler::sendActivityEntryItemDetailQuery(uint32_t v1, uint32_t v2) {
    return sendfields::send(0x3c09, v1, v2);
}

bool SendHandler::sendActivity3C0B(uint32_t v1, uint32_t v2) { return sendfields::send(0x3c0b, v1, v2); }

bool SendHandler::sendActivity3C0D(uint32_t v1) { return sendfields::send(0x3c0d, v1); }

// Takes no parameters because the body is built from a constant and the current login state, read
// at the moment of the call.
bool SendHandler::sendActivity3C10() {
    // Without login info the request is still sent, with 0 as the role id, so a null pointer does
    // not make this return false. The cast on 1 fixes its width at four bytes; a plain int would
    // not compile.
    return sendfields::send(0x3c10, uint32_t(1), g_loginInfo != nullptr ? g_loginInfo->roleId : 0u);
}

bool SendHandler::sendRecharge4C00(uint16_t v1) { return sendfields::send(0x4c00, v1); }

// The strings have variable length, so v5 has no fixed offset. Texts of 4 and 6 bytes give 1 + 4 +
// (3 + 4) + (3 + 6) + 2 = 23 bytes.
bool SendHandler::sendRecharge4C02(uint8_t v1, uint32_t v2, const std::string& v3, const std::string& v4,
                                   uint16_t v5) {
    return sendfields::send(0x4c02, v1, v2, v3, v4, v5);
}

// The code is sent as given, with no trimming or check for empty. Ten characters of ASCII make 13
// bytes: 0a 00, the text, then 45. An empty code makes 00 00 45.
bool SendHandler::sendCdKeyExchange(const std::string& giftCode) {
    return sendfields::send(0x4c0c, giftCode);
}

// A u32 and a u16, 6 bytes. Many requests below repeat this layout under other numbers, and none
// of them writes anything else that would identify it.
bool SendHandler::sendRecharge4C12(uint32_t v1, uint16_t v2) { return sendfields::send(0x4c12, v1, v2); }

bool SendHandler::sendRecharge4C14(uint32_t v1, uint16_t v2) { return sendfields::send(0x4c14, v1, v2); }

// Body layout: v1, v2, a u16 count and its u32 entries, then a u16 count and its u64 entries. It
// is written by hand because sendfields has no overload for a vector, and passing one would hit
// the deleted template. Empty lists are allowed and still send their zero counts.
bool SendHandler::sendRecharge4C17(uint16_t v1, uint32_t v2, const std::vector<uint32_t>& list1,
                                   const std::vector<uint64_t>& list2) {
    // Each count is a u16, so 65535 entries pass and 65536 do not; cast unchecked, 65536 would be
    // written as 0 with all its entries still following.
    if (list1.size() > 0xFFFF || list2.size() > 0xFFFF) {
        sg2d::SGLog(
            "SendHandler: request 0x4c17 refused: lists of %zu and %zu entries do not fit their u16 counts",
            list1.size(), list2.size());
        return false;
    }
    // The 10 is the fixed part: 2 for v1, 4 for v2 and 2 for each count. Three u32 and two u64
    // entries give 10 + 12 + 16 = 38 bytes. A field added to the body must be added to this sum
    // too.
    if (!sendfields::fits(0x4c17, 10 + 4 * uint64_t(list1.size()) + 8 * uint64_t(list2.size()))) {
        return false;
    }
    // Created after both checks, so neither early return leaves a package behind.
    NetPackage* p = NetPackage::create();
    p->writeShort(v1);
    p->writeInt(v2);
    p->writeShort(uint16_t(list1.size()));
    for (uint32_t v : list1) {
        p->writeInt(v);
    }
    // The second count follows the last entry of the first list, at offset 8 + 4 * list1.size();
    // with three entries that is 20.
    p->writeShort(uint16_t(list2.size()));
    for (uint64_t v : list2) {
        p->writeLong(v);
    }
    // The number is repeated in the log text, the size check and here, and the three must stay
    // equal.
    return SocketController::send(0x4c17, p);
}

// Two empty strings give 4 + 2 + 3 + 3 = 12 bytes. 0x4c30 differs by having a u32 as its second
// field, which makes its smallest body 14.
bool SendHandler::sendRecharge4C19(uint32_t v1, uint16_t v2, const std::string& v3, const std::string& v4) {
    return sendfields::send(0x4c19, v1, v2, v3, v4);
}

// Smallest body 2 + 3 = 5 bytes. 0x4c2a and 0x4c54 use the same layout.
bool SendHandler::sendRecharge4C1B(uint16_t v1, const std::string& v2) {
    return sendfields::send(0x4c1b, v1, v2);
}

bool SendHandler::sendRecharge4C1D(uint32_t v1, uint16_t v2, const std::string& v3) {
    return sendfields::send(0x4c1d, v1, v2, v3);
}

bool SendHandler::sendRecharge4C20(uint32_t v1, uint16_t v2) { return sendfields::send(0x4c20, v1, v2); }

bool SendHandler::sendRecharge4C22(uint32_t v1, uint16_t v2) { return sendfields::send(0x4c22, v1, v2); }

// Starts with a string, so every later field moves with its length: v2 sits at offset 3 +
// v1.size(), which is 11 for an 8-byte text.
bool SendHandler::sendRecharge4C24(const std::string& v1, uint8_t v2, uint32_t v3, const std::string& v4,
                                   const std::string& v5, uint16_t v6) {
    return sendfields::send(0x4c24, v1, v2, v3, v4, v5, v6);
}

bool SendHandler::sendRecharge4C26(uint32_t v1, uint16_t v2) { return sendfields::send(0x4c26, v1, v2); }

bool SendHandler::sendRecharge4C28(uint32_t v1, uint16_t v2) { return sendfields::send(0x4c28, v1, v2); }

bool SendHandler::sendRecharge4C2A(uint16_t v1, const std::string& v2) {
    return sendfields::send(0x4c2a, v1, v2);
}

bool SendHandler::sendRecharge4C2C(const std::string& v1, uint32_t v2, uint16_t v3, const std::string& v4,
                                   const std::string& v5, const std::string& v6) {
    return sendfields::send(0x4c2c, v1, v2, v3, v4, v5, v6);
}

// Four strings and no fixed fields, so the body is 12 bytes when all are empty. Their order is
// their only identity, as no field carries a name or tag.
bool SendHandler::sendRecharge4C2E(const std::string& v1, const std::string& v2, const std::string& v3,
                                   const std::string& v4) {
    return sendfields::send(0x4c2e, v1, v2, v3, v4);
}

bool SendHandler::sendRecharge4C30(uint32_t v1, uint32_t v2, const std::string& v3, const std::string& v4) {
    return sendfields::send(0x4c30, v1, v2, v3, v4);
}

bool SendHandler::sendRecharge4C32(uint32_t v1, uint16_t v2) { return sendfields::send(0x4c32, v1, v2); }

bool SendHandler::sendRecharge4C34(uint32_t v1, uint16_t v2) { return sendfields::send(0x4c34, v1, v2); }

bool SendHandler::sendRecharge4C36(uint32_t v1, uint16_t v2) { return sendfields::send(0x4c36, v1, v2); }

bool SendHandler::sendRecharge4C38(uint32_t v1, uint16_t v2) { return sendfields::send(0x4c38, v1, v2); }

// Six strings follow the 6 fixed bytes, so the smallest body is 6 + 6 * 3 = 24. The packet limit
// applies to the sum, not to each string.
bool SendHandler::sendRecharge4C3A(uint32_t v1, uint16_t v2, const std::string& v3, const std::string& v4,
                                   const std::string& v5, const std::string& v6, const std::string& v7,
                                   const std::string& v8) {
    return sendfields::send(0x4c3a, v1, v2, v3, v4, v5, v6, v7, v8);
}

bool SendHandler::sendRecharge4C3E(uint32_t v1, uint16_t v2) { return sendfields::send(0x4c3e, v1, v2); }

bool SendHandler::sendRecharge4C40(uint32_t v1, uint16_t v2) { return sendfields::send(0x4c40, v1, v2); }

bool SendHandler::sendRecharge4C42(uint32_t v1, uint16_t v2) { return sendfields::send(0x4c42, v1, v2); }

bool SendHandler::sendRecharge4C44(uint32_t v1, uint16_t v2) { return sendfields::send(0x4c44, v1, v2); }

bool SendHandler::sendRecharge4C46(uint16_t v1, const std::string& v2, const std::string& v3) {
    return sendfields::send(0x4c46, v1, v2, v3);
}

bool SendHandler::sendRecharge4C48(uint32_t v1, uint16_t v2) { return sendfields::send(0x4c48, v1, v2); }

bool SendHandler::sendRecharge4C50(uint16_t v1) { return sendfields::send(0x4c50, v1); }

bool SendHandler::sendRecharge4C52(uint32_t v1, uint16_t v2) { return sendfields::send(0x4c52, v1, v2); }

bool SendHandler::sendRecharge4C54(uint16_t v1, const std::string& v2) {
    return sendfields::send(0x4c54, v1, v2);
}

bool SendHandler::sendRecharge4C56(uint32_t v1, uint16_t v2) { return sendfields::send(0x4c56, v1, v2); }

bool SendHandler::sendRecharge4C58(uint32_t v1, uint16_t v2) { return sendfields::send(0x4c58, v1, v2); }

bool SendHandler::sendRecharge4C5A(uint32_t v1, uint16_t v2) { return sendfields::send(0x4c5a, v1, v2); }

bool SendHandler::sendRecharge4C5C(uint32_t v1, uint16_t v2) { return sendfields::send(0x4c5c, v1, v2); }

// Twelve strings after a u16 give at least 2 + 12 * 3 = 38 bytes. They all have one type, so a
// swapped pair compiles and sends a body of the right length with the values in the wrong places.
bool SendHandler::sendRecharge4C5E(uint16_t v1, const std::string& v2, const std::string& v3,
                                   const std::string& v4, const std::string& v5, const std::string& v6,
                                   const std::string& v7, const std::string& v8, const std::string& v9,
                                   const std::string& v10, const std::string& v11, const std::string& v12,
                                   const std::string& v13) {
    return sendfields::send(0x4c5e, v1, v2, v3, v4, v5, v6, v7, v8, v9, v10, v11, v12, v13);
}

bool SendHandler::sendRecharge4C60(uint32_t v1, uint16_t v2) { return sendfields::send(0x4c60, v1, v2); }

// Two u32 values, 8 bytes, the same layout as sendActivityEntryItemDetailQuery.
bool SendHandler::sendRewardItemDetailQuery(uint32_t v1, uint32_t v2) {
    return sendfields::send(0x5306, v1, v2);
}

bool SendHandler::sendReward530B() { return sendfields::send(0x530b); }

bool SendHandler::sendReward530D() { return sendfields::send(0x530d); }

bool SendHandler::sendReward5310() { return sendfields::send(0x5310); }

bool SendHandler::sendReward5312() { return sendfields::send(0x5312); }

bool SendHandler::sendReward5314(uint32_t v1) { return sendfields::send(0x5314, v1); }

bool SendHandler::sendReward5318() { return sendfields::send(0x5318); }

bool SendHandler::sendReward531A() { return sendfields::send(0x531a); }

bool SendHandler::sendReward531F() { return sendfields::send(0x531f); }

// The value goes out as four little-endian bytes, so 7 is sent as 07 00 00 00. It is not checked
// here, and 0 is sent like any other value.
bool SendHandler::sendLoginRewardClaim(uint32_t v1) { return sendfields::send(0x5321, v1); }

bool SendHandler::sendActivityPoints5400() { return sendfields::send(0x5400); }

bool SendHandler::sendActivityRewardItemDetailQuery(uint32_t v1) { return sendfields::send(0x5409, v1); }

bool SendHandler::sendEvent6500() { return sendfields::send(0x6500); }

bool SendHandler::sendEvent6504(const UnitId& v1) { return sendfields::send(0x6504, v1); }

bool SendHandler::sendRoulette6D00(uint8_t v1) { return sendfields::send(0x6d00, v1); }

bool SendHandler::sendRoulette6D02(uint8_t v1) { return sendfields::send(0x6d02, v1); }

bool SendHandler::sendRouletteRewardDetailQuery(uint32_t v1) { return sendfields::send(0x6d04, v1); }

bool SendHandler::sendQuiz6F03(uint8_t v1) { return sendfields::send(0x6f03, v1); }

bool SendHandler::sendQuiz6F08() { return sendfields::send(0x6f08); }

// The leave request has no body, so nothing in it names the quiz being left.
bool SendHandler::sendQuizLeave() { return sendfields::send(0x6f09); }

bool SendHandler::sendEvent7000() { return sendfields::send(0x7000); }

bool SendHandler::sendEvent7003(uint8_t v1) { return sendfields::send(0x7003, v1); }

bool SendHandler::sendEvent7008(uint8_t v1) { return sendfields::send(0x7008, v1); }

bool SendHandler::sendEvent7009() { return sendfields::send(0x7009); }

bool SendHandler::sendEvent7016() { return sendfields::send(0x7016); }

bool SendHandler::sendEvent7019() { return sendfields::send(0x7019); }

bool SendHandler::sendFountain7801() { return sendfields::send(0x7801); }

bool SendHandler::sendFountain7803(uint8_t v1) { return sendfields::send(0x7803, v1); }

// This query needs a u32 while sendFountain7803 sends a single byte, so the bodies are 4 bytes and
// 1.
bool SendHandler::sendWishItemDetailQuery(uint32_t v1) { return sendfields::send(0x7805, v1); }

}  // namespace quorvel
