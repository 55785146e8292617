// Request senders: world, combat, skills and character.
#include "game/net/SendHandler.h"
#include "game/net/SendHandlerFields.h"

namespace quorvel {

bool SendHandler::sendRole2A02(uint8_t v1) { return sendfields::send(0x2a02, v1); }

// The unit id precedes the string.
bool SendHandler::sendRole2A05(const UnitId& v1, const std::string& v2) {
    return sendfields::send(0x2a05, v1, v2);
}

bool SendHandler::sendSkill3300() { return sendfields::send(0x3300); }

bool SendHandler::sendSkill3302(uint32_t v1) { return sendfields::send(0x3302, v1); }

bool SendHandler::sendSkill3304(uint32_t v1) { return sendfields::send(0x3304, v1); }

bool SendHandler::sendSkill3306(uint32_t v1) { return sendfields::send(0x3306, v1); }

bool SendHandler::sendSkill330E() { return sendfields::send(0x330e); }

// Same argument as sendSkillLearn, with only the message number (0x3310 or 0x3320) separating the
// query from the other request.
bool SendHandler::sendSkillDetailQuery(uint32_t skillId) { return sendfields::send(0x3310, skillId); }

bool SendHandler::sendSkill3312(uint32_t v1, uint8_t v2) { return sendfields::send(0x3312, v1, v2); }

bool SendHandler::sendSkill3317(uint32_t v1, uint32_t v2) { return sendfields::send(0x3317, v1, v2); }

bool SendHandler::sendSkillLearn(uint32_t skillId) { return sendfields::send(0x3320, skillId); }

bool SendHandler::sendSkill3322(uint32_t v1) { return sendfields::send(0x3322, v1); }

// This sender, sendSkill3326 and sendSkill3328 take the same two 32-bit values and differ only in
// the message number, so nothing but the number guards against picking the wrong one.
bool SendHandler::sendSkill3324(uint32_t v1, uint32_t v2) { return sendfields::send(0x3324, v1, v2); }

bool SendHandler::sendSkill3326(uint32_t v1, uint32_t v2) { return sendfields::send(0x3326, v1, v2); }

bool SendHandler::sendSkill3328(uint32_t v1, uint32_t v2) { return sendfields::send(0x3328, v1, v2); }

bool SendHandler::sendSkill332A() { return sendfields::send(0x332a); }

bool SendHandler::sendSoulSkillListQuery() { return sendfields::send(0x3350); }

bool SendHandler::sendSkill3352(uint32_t v1) { return sendfields::send(0x3352, v1); }

bool SendHandler::sendSoulSkillDelete(uint32_t v1) { return sendfields::send(0x3354, v1); }

bool SendHandler::sendSkill3359() { return sendfields::send(0x3359); }

bool SendHandler::sendSkill335B(uint8_t v1) { return sendfields::send(0x335b, v1); }

bool SendHandler::sendSkillStateQuery() { return sendfields::send(0x335d); }

bool SendHandler::sendSkill3380() { return sendfields::send(0x3380); }

bool SendHandler::sendSkill3382(uint32_t v1) { return sendfields::send(0x3382, v1); }

bool SendHandler::sendSkill3384(uint32_t v1) { return sendfields::send(0x3384, v1); }

// A null unitId is allowed and stands for a default-constructed UnitId, so the field is still
// passed and the layout stays the same with or without a unit. The conditional yields a temporary
// copy that lives until send() has returned.
bool SendHandler::sendRole3402(uint8_t v1, const UnitId* unitId) {
    return sendfields::send(0x3402, v1, unitId != nullptr ? *unitId : UnitId());
}

// Takes a reference, so here the caller must have a unit id; the null case exists just in
// sendRole3402 and sendCombat9102.
bool SendHandler::sendRole3405(uint8_t v1, const UnitId& v2) { return sendfields::send(0x3405, v1, v2); }

bool SendHandler::sendRole340C(uint8_t v1) { return sendfields::send(0x340c, v1); }

bool SendHandler::sendRole340E(uint8_t v1, uint8_t v2) { return sendfields::send(0x340e, v1, v2); }

bool SendHandler::sendRole3412(uint32_t v1) { return sendfields::send(0x3412, v1); }

bool SendHandler::sendAttribute3517() { return sendfields::send(0x3517); }

bool SendHandler::sendAttribute3521() { return sendfields::send(0x3521); }

bool SendHandler::sendRoleInfoQuery() { return sendfields::send(0x3523); }

bool SendHandler::sendRevive(uint8_t reviveMode) { return sendfields::send(0x3701, reviveMode); }

bool SendHandler::sendWorldMapQuery() { return sendfields::send(0x5004); }

bool SendHandler::sendOnHookSettingsQuery() { return sendfields::send(0x5908); }

bool SendHandler::sendMainMenuOpened() { return sendfields::send(0x3418); }

bool SendHandler::sendActivityListQuery() { return sendfields::send(0x3c04); }

bool SendHandler::sendOnHookQuery() { return sendfields::send(0x590e); }

bool SendHandler::sendOnHook5910() { return sendfields::send(0x5910); }

// One byte, while the neighbouring sendPickupSettingsItemDetailQuery passes 32 bits. A larger
// value given to this sender would be narrowed to its low 8 bits.
bool SendHandler::sendOnHookSelectItemQuery(uint8_t v1) { return sendfields::send(0x5912, v1); }

bool SendHandler::sendPickupSettingsItemDetailQuery(uint32_t v1) { return sendfields::send(0x5914, v1); }

bool SendHandler::sendTitleListQuery() { return sendfields::send(0x6400); }

bool SendHandler::sendTitle6402(uint32_t v1) { return sendfields::send(0x6402, v1); }

bool SendHandler::sendAvatar7302() { return sendfields::send(0x7302); }

bool SendHandler::sendAvatar7304(uint8_t v1) { return sendfields::send(0x7304, v1); }

bool SendHandler::sendAvatarChange() { return sendfields::send(0x7306); }

bool SendHandler::sendAvatar730E() { return sendfields::send(0x730e); }

bool SendHandler::sendAvatar7320() { return sendfields::send(0x7320); }

// The 16-bit value leads and the unit id follows, the reverse of sendCombat910E.
bool SendHandler::sendAvatarItemDetailQuery(uint16_t v1, const UnitId& v2) {
    return sendfields::send(0x7324, v1, v2);
}

bool SendHandler::sendAvatar7327(uint8_t v1) { return sendfields::send(0x7327, v1); }

bool SendHandler::sendAvatar732A() { return sendfields::send(0x732a); }

bool SendHandler::sendAvatar732C() { return sendfields::send(0x732c); }

bool SendHandler::sendAvatarBuy(uint8_t v1) { return sendfields::send(0x732e, v1); }

bool SendHandler::sendAvatarSkill7400() { return sendfields::send(0x7400); }

bool SendHandler::sendAvatarSkill7402(uint32_t v1) { return sendfields::send(0x7402, v1); }

bool SendHandler::sendAvatarSkill7404(uint32_t v1) { return sendfields::send(0x7404, v1); }

bool SendHandler::sendAvatarSkill7406(uint32_t v1) { return sendfields::send(0x7406, v1); }

bool SendHandler::sendAvatarSkill740E() { return sendfields::send(0x740e); }

bool SendHandler::sendAvatarSkill7410(uint32_t v1) { return sendfields::send(0x7410, v1); }

bool SendHandler::sendAvatarSkill7412(uint32_t v1, uint8_t v2) { return sendfields::send(0x7412, v1, v2); }

bool SendHandler::sendAvatarSkill7420(uint32_t v1) { return sendfields::send(0x7420, v1); }

bool SendHandler::sendAvatarSkill7422(uint32_t v1) { return sendfields::send(0x7422, v1); }

// Shares its two 32-bit arguments with sendAvatarSkill7426 and sendAvatarSkill7428; the message
// number makes the difference.
bool SendHandler::sendAvatarSkill7424(uint32_t v1, uint32_t v2) { return sendfields::send(0x7424, v1, v2); }

bool SendHandler::sendAvatarSkill7426(uint32_t v1, uint32_t v2) { return sendfields::send(0x7426, v1, v2); }

bool SendHandler::sendAvatarSkill7428(uint32_t v1, uint32_t v2) { return sendfields::send(0x7428, v1, v2); }

bool SendHandler::sendAvatarSkill742A() { return sendfields::send(0x742a); }

// Both coordinates go through sendfields::tile() before they are sent, so callers pass the float
// position and must not convert it first. The direction is passed on unchanged.
bool SendHandler::sendMove(float x, float y, uint8_t direction) {
    return sendfields::send(0x9004, sendfields::tile(x), sendfields::tile(y), direction);
}

// Body is a 4-byte count followed by 4 bytes for each value, so three values make 4 + 4 * 3 = 16
// bytes. An empty vector has no special case: its size is 4 and a count of 0 is written.
bool SendHandler::sendMove9012(const std::vector<uint32_t>& values) {
    // Widened to 64 bits before multiplying, because with a 32-bit size_t 0x40000000 values times
    // 4 would wrap to 0 and pass as a tiny message.
    uint64_t size = 4 + 4 * uint64_t(values.size());
    // Tested before create(), so a refusal returns without a packet to dispose of.
    if (!sendfields::fits(0x9012, size)) {
        return false;
    }
    NetPackage* p = NetPackage::create();
    // The count must precede the values, since nothing else in the body marks where they end.
    p->writeInt(uint32_t(values.size()));
    for (uint32_t v : values) {
        p->writeInt(v);
    }
    return SocketController::send(0x9012, p);
}

// Built with packetOf() instead of the one-step send() because mode is not a body field: it is set
// on the packet itself. x and y are already 16-bit integers and are not run through tile() as in
// sendMove.
bool SendHandler::sendUseSkill(uint16_t skillId, uint16_t x, uint16_t y, uint8_t direction, uint16_t v5,
                               uint16_t target, uint8_t mode) {
    NetPackage* p = sendfields::packetOf(skillId, x, y, direction, v5, target);
    // Has to happen between building and sending, as the packet is handed over on the next line.
    p->setFlag(mode);
    return SocketController::send(0x9100, p);
}

// As in sendRole3402, null becomes a default UnitId so that v2 still follows a unit id field.
bool SendHandler::sendCombat9102(const UnitId* unitId, uint32_t v2) {
    return sendfields::send(0x9102, unitId != nullptr ? *unitId : UnitId(), v2);
}

bool SendHandler::sendCombat910E(const UnitId& v1, uint16_t v2) { return sendfields::send(0x910e, v1, v2); }

bool SendHandler::sendCombat9113() { return sendfields::send(0x9113); }

// Sends both signed values with a byte that tells whether at least one of them is above zero. For
// v2 = -1 and v3 = 5 the fields after v1 are 1, 65535 and 5; for -1 and -1 they are 0, 65535 and
// 65535.
bool SendHandler::sendWorld9300(uint16_t v1, int16_t v2, int16_t v3) {
    // Must look at the signed values. After the casts below, -1 would be 65535 and count as
    // positive.
    uint8_t any = (v2 > 0 || v3 > 0) ? 1 : 0;
    return sendfields::send(0x9300, v1, any, uint16_t(v2), uint16_t(v3));
}

bool SendHandler::sendWorldA302() { return sendfields::send(0xa302); }

bool SendHandler::sendWorldAB02(uint32_t v1) { return sendfields::send(0xab02, v1); }

bool SendHandler::sendWorldAC01() { return sendfields::send(0xac01); }

// The 32-bit value comes first, then the unit id.
bool SendHandler::sendTutorialAD04(uint32_t v1, const UnitId& v2) { return sendfields::send(0xad04, v1, v2); }

bool SendHandler::sendTutorialAD05() { return sendfields::send(0xad05); }

}  // namespace quorvel
