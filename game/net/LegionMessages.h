// The legion family's messages about legions as such: the player's own
// legion state, founding, the legion list, joining and looking, the own
// legion's information, declaration and announcement, leaving, members,
// ranks, invitations sent and received, join applications, and the two
// notices the server sends by itself (0x38F6 state update, 0xD060 notice).
// The contributions, skills, demesne and missions are in
// LegionCareMessages.h.
//
// A reply with a non-zero header flag carries one text, the server's
// message, which read() keeps in `message`; otherwise its body as below.
// Every reader is bounded and decode() checks the packet at its end; list
// counts are checked against the bytes left before anything is allocated.
// Legion ids are held by value, so a row outlives the reply it came in.
//
//   quorvel::ReplyHolder<quorvel::LGetInfoResponse> r(new quorvel::LGetInfoResponse());
//   if (r->decode(packet) && r->success) show(r->record);
//   quorvel::LTableRequest page(3);  // eight zero bytes, 03 00, 32
//   quorvel::SendHandler::sendRequest(&page);
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/net/Request.h"
#include "game/net/Response.h"
#include "game/net/UnitId.h"

namespace quorvel {

namespace msg::legion {
inline constexpr uint16_t kCreate = 0x3800, kCreated = 0x3801;
inline constexpr uint16_t kTable = 0x3802, kTableReply = 0x3803;
inline constexpr uint16_t kJoin = 0x3806, kJoined = 0x3807;
inline constexpr uint16_t kDisband = 0x3808, kDisbanded = 0x3809;
inline constexpr uint16_t kMembers = 0x380A, kMembersReply = 0x380B;
inline constexpr uint16_t kQuit = 0x380C, kQuitReply = 0x380D;
inline constexpr uint16_t kPromotion = 0x380E, kPromoted = 0x380F;
inline constexpr uint16_t kDemotion = 0x3810, kDemoted = 0x3811;
inline constexpr uint16_t kTransfer = 0x3812, kTransferred = 0x3813;
inline constexpr uint16_t kModifyAnnouncement = 0x3814, kAnnouncementModified = 0x3815;
inline constexpr uint16_t kKickOut = 0x3816, kKickedOut = 0x3817;
inline constexpr uint16_t kInviteJoin = 0x381D, kInviteJoinReply = 0x381E;
inline constexpr uint16_t kCheck = 0x381F, kCheckReply = 0x3820;
inline constexpr uint16_t kJoinApprove = 0x3821, kJoinApproved = 0x3822;
inline constexpr uint16_t kGetInfo = 0x3824, kInfo = 0x3825;
inline constexpr uint16_t kLook = 0x3826, kLookReply = 0x3827;
inline constexpr uint16_t kResign = 0x384A, kResigned = 0x384B;
inline constexpr uint16_t kInviteAnswer = 0x384C, kInviteAnswered = 0x384D;
inline constexpr uint16_t kJoinAllApprove = 0x3868, kJoinAllApproved = 0x3869;
inline constexpr uint16_t kJoinAllRefuse = 0x386A, kJoinAllRefused = 0x386B;
inline constexpr uint16_t kJoinSettingChange = 0x386C, kJoinSettings = 0x386E, kJoinSettingsReply = 0x386F;
inline constexpr uint16_t kStateUpdate = 0x38F6, kInvitation = 0x38F7;
inline constexpr uint16_t kModifyDeclaration = 0x38F8, kDeclarationModified = 0x38F9;
inline constexpr uint16_t kDeclaration = 0x38FA, kDeclarationReply = 0x38FB;
inline constexpr uint16_t kState = 0x38FC, kStateReply = 0x38FD;
inline constexpr uint16_t kPreCreate = 0x38FE, kPreCreated = 0x38FF;
inline constexpr uint16_t kNotice = 0xD060;
// The header flag of an own-information reply when the player has no legion.
inline constexpr uint8_t kNoLegionFlag = 0xFF;
// The position byte of a player without a legion; above 6 counts as none.
inline constexpr uint8_t kNoPosition = 0xFF, kLastPosition = 6;
// The invitation answers on the wire.
inline constexpr uint32_t kAccept = 0, kRefuse = 1;
// Entries a page of a legion list asks for.
inline constexpr uint8_t kPageSize = 50;
}  // namespace msg::legion

// One legion as the list, the preview and the information show it.
struct LegionRecord {
    UnitId legionId;  // all zero: none
    std::string secondText;
    std::string name;
    int level = -1;
    int memberCount = -1;
    int memberMaximum = -1;
    std::string declaration;
    std::string announcement;
    uint8_t positionCode = 255;
    int counters[4] = {-1, -1, -1, -1};
    int requiredLevel = 0;
    int requiredValue = 0;
    uint8_t joinState = 0;
};

// One member, or one join application (role id, name, profession, level,
// online only).
struct LegionMemberInfo {
    uint32_t roleId = 0;
    std::string name;
    uint8_t profession = 0;
    uint8_t level = 0;
    uint8_t position = 0;
    uint16_t spare = 0;
    uint8_t online = 0;
    uint32_t firstFigure = 0;
    uint32_t secondFigure = 0;
    int32_t hoursOffline = 0;
    static constexpr uint32_t kLeastWireSize = 4 + 3 + 1 + 1 + 1 + 2 + 1 + 4 + 4 + 4;
    static constexpr uint32_t kLeastApplicationSize = 4 + 3 + 1 + 1 + 1;
};

// One invitation, kept by the controller until it is answered.
struct LegionInvitation {
    int kind = 1;
    UnitId unitId;
    uint32_t value = 0;
    std::string text;
    int seconds = 0;
};

// ---- Requests

// Shapes the family shares; each request below names its type.
class LegionNpcRequest : public Request {
public:
    LegionNpcRequest(uint16_t type, const UnitId& npc) : Request(type), npcId(npc) {}
    void write(NetPackage* packet) override;
    UnitId npcId;
};

// Eight zero bytes, then a legion id.
class LegionLeadIdRequest : public Request {
public:
    LegionLeadIdRequest(uint16_t type, const UnitId& legion) : Request(type), legionId(legion) {}
    void write(NetPackage* packet) override;
    UnitId legionId;
};

class LegionValueRequest : public Request {
public:
    LegionValueRequest(uint16_t type, uint32_t value) : Request(type), value(value) {}
    void write(NetPackage* packet) override;
    uint32_t value;
};

class LegionTextRequest : public Request {
public:
    LegionTextRequest(uint16_t type, std::string text) : Request(type), text(std::move(text)) {}
    void write(NetPackage* packet) override;
    std::string text;
};

// NPC id, then a text.
class LegionNpcTextRequest : public Request {
public:
    LegionNpcTextRequest(uint16_t type, const UnitId& npc, std::string text)
        : Request(type), npcId(npc), text(std::move(text)) {}
    void write(NetPackage* packet) override;
    UnitId npcId;
    std::string text;
};

// The page (from 1), the count.
class LegionPageRequest : public Request {
public:
    LegionPageRequest(uint16_t type, uint16_t page, uint8_t count) : Request(type), page(page), count(count) {}
    void write(NetPackage* packet) override;
    uint16_t page;
    uint8_t count;
};

class LPreCreateRequest : public LegionNpcRequest {
public:
    explicit LPreCreateRequest(const UnitId& npc) : LegionNpcRequest(msg::legion::kPreCreate, npc) {}
};
class LDeclarRequest : public LegionNpcRequest {
public:
    explicit LDeclarRequest(const UnitId& npc) : LegionNpcRequest(msg::legion::kDeclaration, npc) {}
};

// NPC id, then the legion name.
class LCreateRequest : public LegionNpcTextRequest {
public:
    LCreateRequest(const UnitId& npc, std::string name)
        : LegionNpcTextRequest(msg::legion::kCreate, npc, std::move(name)) {}
};

// NPC id, then the new declaration.
class LModifyDeclarRequest : public LegionNpcTextRequest {
public:
    LModifyDeclarRequest(const UnitId& npc, std::string text)
        : LegionNpcTextRequest(msg::legion::kModifyDeclaration, npc, std::move(text)) {}
};

// NPC id, then the legion id.
class LDisbandRequest : public Request {
public:
    LDisbandRequest(const UnitId& npc, const UnitId& legion)
        : Request(msg::legion::kDisband), npcId(npc), legionId(legion) {}
    void write(NetPackage* packet) override;
    UnitId npcId;
    UnitId legionId;
};

// Eight zero bytes, the page (from 1), the count.
class LTableRequest : public LegionPageRequest {
public:
    explicit LTableRequest(uint16_t page, uint8_t count = msg::legion::kPageSize)
        : LegionPageRequest(msg::legion::kTable, page, count) {}
    void write(NetPackage* packet) override;
};

class LJoinRequest : public LegionLeadIdRequest {
public:
    explicit LJoinRequest(const UnitId& legion) : LegionLeadIdRequest(msg::legion::kJoin, legion) {}
};
class LLookRequest : public LegionLeadIdRequest {
public:
    explicit LLookRequest(const UnitId& legion) : LegionLeadIdRequest(msg::legion::kLook, legion) {}
};

class LMembersRequest : public LegionPageRequest {
public:
    explicit LMembersRequest(uint16_t page, uint8_t count = msg::legion::kPageSize)
        : LegionPageRequest(msg::legion::kMembers, page, count) {}
};

// A member's role id.
class LPromotionRequest : public LegionValueRequest {
public:
    explicit LPromotionRequest(uint32_t roleId) : LegionValueRequest(msg::legion::kPromotion, roleId) {}
};
class LDemotionRequest : public LegionValueRequest {
public:
    explicit LDemotionRequest(uint32_t roleId) : LegionValueRequest(msg::legion::kDemotion, roleId) {}
};
class LTransferRequest : public LegionValueRequest {
public:
    explicit LTransferRequest(uint32_t roleId) : LegionValueRequest(msg::legion::kTransfer, roleId) {}
};
class LKickOutRequest : public LegionValueRequest {
public:
    explicit LKickOutRequest(uint32_t roleId) : LegionValueRequest(msg::legion::kKickOut, roleId) {}
};
class LJoinApproveRequest : public LegionValueRequest {
public:
    explicit LJoinApproveRequest(uint32_t roleId) : LegionValueRequest(msg::legion::kJoinApprove, roleId) {}
};

class LModifyAnnounRequest : public LegionTextRequest {
public:
    explicit LModifyAnnounRequest(std::string text)
        : LegionTextRequest(msg::legion::kModifyAnnouncement, std::move(text)) {}
};
class LInviteJoinRequest : public LegionTextRequest {
public:
    explicit LInviteJoinRequest(std::string name) : LegionTextRequest(msg::legion::kInviteJoin, std::move(name)) {}
};

// The invitation's unit id and value, then 0 (accepted) or 1 (refused).
class LInviteJoinCallBackRequest : public Request {
public:
    LInviteJoinCallBackRequest(const LegionInvitation& invitation, bool accepted)
        : Request(msg::legion::kInviteAnswer), unitId(invitation.unitId), value(invitation.value),
          answer(accepted ? msg::legion::kAccept : msg::legion::kRefuse) {}
    void write(NetPackage* packet) override;
    UnitId unitId;
    uint32_t value;
    uint32_t answer;
};

// ---- Replies

// What every legion reply holds besides its own fields.
class LegionResponse : public Response {
public:
    explicit LegionResponse(uint16_t type) : Response(type) {}
    // Sets success from the header flag; a failure reads the one text.
    void read(NetPackage* packet) override;

    bool success = false;
    std::string message;

protected:
    virtual void readBody(NetPackage* /*packet*/) {}
    void clearDecoded() override;
};

// Replies that carry nothing on success (0x3807, 0x3809, 0x380D, ...).
class LegionPlainResponse : public LegionResponse {
public:
    explicit LegionPlainResponse(uint16_t type = 0) : LegionResponse(type) {}
};

// Replies that read one string whatever the flag: on success the text as
// the server stored it (0x38F9, 0x3815) or its message (0x3822, 0x3869,
// 0x386B), on failure the failure text; both land in `message`.
class LegionTextResponse : public LegionResponse {
public:
    explicit LegionTextResponse(uint16_t type = 0) : LegionResponse(type) {}
    void read(NetPackage* packet) override;
};
using LModifyAnnounResponse = LegionTextResponse;
using LModifyDeclarResponse = LegionTextResponse;

// 0x38FD: the own legion state; an all-zero id ends the body (no legion).
class GetLegionsResponse : public LegionResponse {
public:
    GetLegionsResponse() : LegionResponse(msg::legion::kStateReply) {}
    UnitId legionId;
    std::string name;
    uint8_t position = msg::legion::kNoPosition;
    uint8_t flags = 0xFF;
    bool hasLevel = false;  // the level byte came (position 0)
    uint8_t level = 0;

protected:
    void readBody(NetPackage* packet) override;
};

// 0x3801: the founded legion; the level always follows.
class LCreateResponse : public LegionResponse {
public:
    LCreateResponse() : LegionResponse(msg::legion::kCreated) {}
    UnitId legionId;
    std::string name;
    uint8_t position = 0;
    uint8_t flags = 0;
    uint8_t level = 0;

protected:
    void readBody(NetPackage* packet) override;
};

// 0x38FF: the founding cost.
class LPreCreateResponse : public LegionResponse {
public:
    LPreCreateResponse() : LegionResponse(msg::legion::kPreCreated) {}
    uint32_t cost = 0;

protected:
    void readBody(NetPackage* packet) override;
};

// 0x3803: one page of the legion list.
class LTableResponse : public LegionResponse {
public:
    LTableResponse() : LegionResponse(msg::legion::kTableReply) {}
    uint32_t playerValue = 0;
    uint16_t totalPages = 0;
    uint16_t page = 0;
    std::vector<LegionRecord> legions;
    static constexpr uint32_t kLeastRowSize = 8 + 3 + 3 + 1 + 2 + 2 + 1 + 4 + 1;

protected:
    void readBody(NetPackage* packet) override;
    void clearDecoded() override;
};

// 0x3827: a legion's preview.
class LLookResponse : public LegionResponse {
public:
    LLookResponse() : LegionResponse(msg::legion::kLookReply) {}
    LegionRecord record;

protected:
    void readBody(NetPackage* packet) override;
};

// 0x3825: the own legion's information. A failure other than "no legion"
// (flag 0xFF) adds one byte after the text: 1 asks for a pop-up.
class LGetInfoResponse : public LegionResponse {
public:
    LGetInfoResponse() : LegionResponse(msg::legion::kInfo) {}
    void read(NetPackage* packet) override;
    uint8_t flag = 0;
    uint8_t failureKind = 0;
    LegionRecord record;

protected:
    void readBody(NetPackage* packet) override;
};

// 0x38FB: the declaration and whether the player may change it.
class LDeclarResponse : public LegionResponse {
public:
    LDeclarResponse() : LegionResponse(msg::legion::kDeclarationReply) {}
    std::string declaration;
    uint8_t editFlag = 0;

protected:
    void readBody(NetPackage* packet) override;
};

// 0x380B: one page of members.
class LMembersResponse : public LegionResponse {
public:
    LMembersResponse() : LegionResponse(msg::legion::kMembersReply) {}
    uint16_t lastPage = 0;
    uint16_t page = 0;
    uint16_t total = 0;
    uint16_t online = 0;
    std::vector<LegionMemberInfo> members;

protected:
    void readBody(NetPackage* packet) override;
    void clearDecoded() override;
};

// 0x3820: the join applications.
class LCheckResponse : public LegionResponse {
public:
    LCheckResponse() : LegionResponse(msg::legion::kCheckReply) {}
    std::vector<LegionMemberInfo> applications;

protected:
    void readBody(NetPackage* packet) override;
    void clearDecoded() override;
};

// 0x386F: the join-application settings.
class LegionJoinSettingsResponse : public LegionResponse {
public:
    LegionJoinSettingsResponse() : LegionResponse(msg::legion::kJoinSettingsReply) {}
    uint8_t firstLimit = 0;
    uint32_t secondLimit = 0;
    uint8_t thirdSwitch = 0;

protected:
    void readBody(NetPackage* packet) override;
};

// 0x38F7: an invitation from a legion.
class LNotifyInviteResponse : public LegionResponse {
public:
    LNotifyInviteResponse() : LegionResponse(msg::legion::kInvitation) {}
    LegionInvitation invitation;

protected:
    void readBody(NetPackage* packet) override;
};

// 0x38F6: the player's place in a legion changed; the level only at
// position 0.
class LGetLegionUpdateResponse : public LegionResponse {
public:
    LGetLegionUpdateResponse() : LegionResponse(msg::legion::kStateUpdate) {}
    UnitId legionId;
    std::string name;
    uint8_t position = msg::legion::kNoPosition;
    uint8_t flags = 0xFF;
    uint8_t changeKind = 0;
    bool hasLevel = false;
    uint8_t level = 0;

protected:
    void readBody(NetPackage* packet) override;
};

// 0xD060: something in the legion changed: kind 0-4 and a value.
class LLegionUpdateResponse : public LegionResponse {
public:
    LLegionUpdateResponse() : LegionResponse(msg::legion::kNotice) {}
    uint8_t kind = 0;
    uint32_t value = 0;

protected:
    void readBody(NetPackage* packet) override;
};

}  // namespace quorvel
