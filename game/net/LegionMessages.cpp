/*
 * Writes the legion requests and decodes the replies, each field in wire order.
 * LegionResponse::read tests the header flag and hands over to the subclass's readBody only when
 * it is 0, so on a refusal read() takes just the text and leaves the body fields alone.
 * LegionTextResponse and LGetInfoResponse override read() because their bodies follow another
 * rule. The readers return nothing: a short body shows only in the packet's validity, which the
 * member and application loops test as they go.
 */
#include "game/net/LegionMessages.h"

#include "game/net/FieldsRequest.h"
#include "game/net/NetPackage.h"
#include "game/net/WireCounts.h"
#include "game/net/WireFields.h"

namespace quorvel {

namespace {

void writeLead(NetPackage* p) { p->writeLong(0); }

// A short packet leaves the id as it was and the packet invalid.
void readId(NetPackage* p, UnitId& id) {
    // Goes through a local buffer so that a read that fails midway cannot leave half an id in the
    // caller's field.
    uint8_t bytes[UnitId::kSize];
    if (p->readUnitIdBytes(bytes)) {
        id.setBytes(bytes);
    } else {
        p->invalidate();
    }
}

// After the legion's id in the state replies: its name, the player's
// position, and the flags the low byte of a u16 carries.
void readPlace(NetPackage* p, std::string& name, uint8_t& position, uint8_t& flags) {
    wire::readFields(p, name, position);
    // Both bytes are consumed and the high one is dropped: 0x1203 gives 3.
    flags = uint8_t(p->readShort() & 0xFF);
}

// A legion's level byte, then its members and the most it takes (u16 each),
// as the list and the preview send them.
void readSize(NetPackage* p, LegionRecord& r) {
    r.level = p->readByte();
    r.memberCount = p->readShort();
    r.memberMaximum = p->readShort();
}

}  // namespace

// ---- Requests

void LegionNpcRequest::write(NetPackage* p) { fields::write(p, npcId); }

void LegionLeadIdRequest::write(NetPackage* p) {
    writeLead(p);
    fields::write(p, legionId);
}

void LegionValueRequest::write(NetPackage* p) { p->writeInt(value); }

void LegionTextRequest::write(NetPackage* p) { p->writeString(text); }

void LegionNpcTextRequest::write(NetPackage* p) {
    fields::write(p, npcId);
    p->writeString(text);
}

void LegionPageRequest::write(NetPackage* p) {
    p->writeShort(page);
    p->writeByte(count);
}

void LDisbandRequest::write(NetPackage* p) {
    fields::write(p, npcId);
    fields::write(p, legionId);
}

void LTableRequest::write(NetPackage* p) {
    // The base class writes the page and count after the zeros, so a change to that layout reaches
    // this request as well as LMembersRequest.
    writeLead(p);
    LegionPageRequest::write(p);
}

void LInviteJoinCallBackRequest::write(NetPackage* p) {
    fields::write(p, unitId);
    p->writeInt(value);
    p->writeInt(answer);
}

// ---- Replies

void LegionResponse::read(NetPackage* p) {
    success = p->getFlag() == 0;
    message.clear();
    if (!success) {
        message = p->readString();
        return;
    }
    readBody(p);
}

// A subclass with more to reset overrides this and calls it first, so success and message are
// reset along with its own fields.
void LegionResponse::clearDecoded() {
    success = false;
    message.clear();
}

void LegionTextResponse::read(NetPackage* p) {
    success = p->getFlag() == 0;
    message = p->readString();
}

void GetLegionsResponse::readBody(NetPackage* p) {
    readId(p, legionId);
    // An empty id is the whole body, so reading on would run past its end. The fields are set to
    // their no-legion values by hand because the object may hold an earlier state; level is left
    // as it is, and hasLevel tells whether it counts.
    if (legionId.isEmpty()) {
        name.clear();
        position = msg::legion::kNoPosition;
        flags = 0xFF;
        hasLevel = false;
        return;
    }
    readPlace(p, name, position, flags);
    // The level byte is there only at position 0. Reading it for position 3, say, would ask for a
    // byte that was not sent.
    hasLevel = position == 0;
    if (hasLevel) level = p->readByte();
}

void LCreateResponse::readBody(NetPackage* p) {
    readId(p, legionId);
    readPlace(p, name, position, flags);
    level = p->readByte();
}

void LPreCreateResponse::readBody(NetPackage* p) { cost = p->readInt(); }

void LTableResponse::readBody(NetPackage* p) {
    legions.clear();
    wire::readFields(p, playerValue, totalPages, page);
    // A row with both strings empty still takes 25 bytes, so a count of 4 needs at least 100 bytes
    // left.
    const uint32_t n = wire::readCount8(p, kLeastRowSize, "LTableResponse");
    wire::readEach(p, n, legions, [&](LegionRecord& r) {
        readId(p, r.legionId);
        // The second text comes before the name here; in LLookResponse the name comes first.
        wire::readFields(p, r.secondText, r.name);
        readSize(p, r);
        r.requiredLevel = p->readByte();
        wire::readFields(p, r.requiredValue, r.joinState);
    });
}

void LTableResponse::clearDecoded() {
    LegionResponse::clearDecoded();
    playerValue = 0;
    totalPages = 0;
    page = 0;
    legions.clear();
}

void LLookResponse::readBody(NetPackage* p) {
    // A fresh record keeps the fields this reply does not send, such as legionId and counters, at
    // their defaults instead of an earlier legion's values.
    record = LegionRecord();
    wire::readFields(p, record.name, record.secondText);
    readSize(p, record);
    record.declaration = p->readString();
}

void LGetInfoResponse::read(NetPackage* p) {
    // Kept beside success, which is false both for 0xFF (no legion) and for any other non-zero
    // flag.
    flag = p->getFlag();
    failureKind = 0;
    LegionResponse::read(p);
    // The byte follows the failure text, so it can be read only after the base has taken that
    // text. With flag 0xFF it is not read and failureKind stays 0.
    if (!success && flag != msg::legion::kNoLegionFlag) failureKind = p->readByte();
}

void LGetInfoResponse::readBody(NetPackage* p) {
    record = LegionRecord();
    readId(p, record.legionId);
    record.name = p->readString();
    record.level = p->readByte();
    record.positionCode = p->readByte();
    record.memberCount = p->readShort();
    record.memberMaximum = p->readShort();
    record.announcement = p->readString();
    for (int& c : record.counters) c = int(p->readInt());
}

void LDeclarResponse::readBody(NetPackage* p) {
    wire::readFields(p, declaration, editFlag);
}

namespace {

// The order and widths must stay in step with LegionMemberInfo::kLeastWireSize, 25 bytes for a
// member with an empty name.
void readMember(NetPackage* p, LegionMemberInfo& m) {
    m.roleId = p->readInt();
    m.name = p->readString();
    m.profession = p->readByte();
    m.level = p->readByte();
    m.position = p->readByte();
    m.spare = p->readShort();
    m.online = p->readByte();
    m.firstFigure = p->readInt();
    m.secondFigure = p->readInt();
    m.hoursOffline = int32_t(p->readInt());
}

}  // namespace

void LMembersResponse::readBody(NetPackage* p) {
    members.clear();
    wire::readFields(p, lastPage, page, total, online);
    const uint32_t n = wire::readCount16(p, LegionMemberInfo::kLeastWireSize, "LMembersResponse");
    members.resize(n);
    // The rows already exist, so if the packet turns invalid midway the remaining ones stay at
    // their defaults and members.size() is still n.
    for (uint32_t i = 0; i < n && p->isValid(); ++i) readMember(p, members[i]);
}

void LMembersResponse::clearDecoded() {
    LegionResponse::clearDecoded();
    lastPage = 0;
    page = 0;
    total = 0;
    online = 0;
    members.clear();
}

void LCheckResponse::readBody(NetPackage* p) {
    applications.clear();
    // Applications are shorter than member rows, 10 bytes at least, so they need their own floor;
    // the member's 25 would refuse valid lists.
    const uint32_t n = wire::readCount16(p, LegionMemberInfo::kLeastApplicationSize, "LCheckResponse");
    applications.resize(n);
    for (uint32_t i = 0; i < n && p->isValid(); ++i) {
        LegionMemberInfo& a = applications[i];
        wire::readFields(p, a.roleId, a.name, a.profession, a.level, a.online);
    }
}

void LCheckResponse::clearDecoded() {
    LegionResponse::clearDecoded();
    applications.clear();
}

void LegionJoinSettingsResponse::readBody(NetPackage* p) {
    wire::readFields(p, firstLimit, secondLimit, thirdSwitch);
}

void LNotifyInviteResponse::readBody(NetPackage* p) {
    invitation = LegionInvitation();
    readId(p, invitation.unitId);
    wire::readFields(p, invitation.value, invitation.text);
    // Taken as signed, so 0xFFFFFFFF gives -1.
    invitation.seconds = int(int32_t(p->readInt()));
    invitation.kind = 1;
}

void LGetLegionUpdateResponse::readBody(NetPackage* p) {
    readId(p, legionId);
    readPlace(p, name, position, flags);
    // changeKind sits between the flags and the optional level, so it has to be read before the
    // level, whatever the position.
    changeKind = p->readByte();
    hasLevel = position == 0;
    if (hasLevel) level = p->readByte();
}

void LLegionUpdateResponse::readBody(NetPackage* p) {
    wire::readFields(p, kind, value);
}

}  // namespace quorvel
