// The pet-card feature's message types (module 0x66) and its requests. A
// reply carries its request's type plus one; 0x662e and 0x663e are pushes,
// 0x662f has no reply. The replies' decoders are in PetCardReplies.h.
//
//   quorvel::PetCardDetailRequest ask(card.cardId, 0);
//   quorvel::SendHandler::sendRequest(&ask);
//   case quorvel::msg::pets::kDetailReply: ...
#pragma once

#include <cstdint>
#include <vector>

#include "game/net/FieldsRequest.h"
#include "game/net/Request.h"

namespace quorvel {

namespace msg::pets {
inline constexpr uint16_t kList = 0x6600, kListReply = 0x6601;
inline constexpr uint16_t kDetail = 0x6602, kDetailReply = 0x6603;
inline constexpr uint16_t kDiscard = 0x6604, kDiscarded = 0x6605;
inline constexpr uint16_t kCall = 0x6606, kCalled = 0x6607;  // call out and dismiss
inline constexpr uint16_t kObtainInfo = 0x6608, kObtainInfoReply = 0x6609;
inline constexpr uint16_t kObtainOne = 0x660a, kObtainedOne = 0x660b;
inline constexpr uint16_t kObtainTen = 0x660c, kObtainedTen = 0x660d;
inline constexpr uint16_t kLock = 0x660e, kLocked = 0x660f;
inline constexpr uint16_t kUpSources = 0x6612, kUpSourcesReply = 0x6613;
inline constexpr uint16_t kUpPreview = 0x6614, kUpPreviewReply = 0x6615;
inline constexpr uint16_t kUpConfirm = 0x6616, kUpConfirmed = 0x6617;
inline constexpr uint16_t kSkills = 0x661a, kSkillsReply = 0x661b;
inline constexpr uint16_t kSkillDetail = 0x661c, kSkillDetailReply = 0x661d;
inline constexpr uint16_t kSkillLearn = 0x661e, kSkillLearned = 0x661f;
inline constexpr uint16_t kSkillResetPreview = 0x6620, kSkillResetPreviewReply = 0x6621;
inline constexpr uint16_t kSkillReset = 0x6622, kSkillResetReply = 0x6623;
inline constexpr uint16_t kSkillClearLearn = 0x6624, kSkillClearLearned = 0x6625;
inline constexpr uint16_t kEvoPreview = 0x6628, kEvoPreviewReply = 0x6629;
inline constexpr uint16_t kEvoSources = 0x662a, kEvoSourcesReply = 0x662b;
inline constexpr uint16_t kEvoConfirm = 0x662c, kEvolved = 0x662d;
inline constexpr uint16_t kObtained = 0x662e;  // push: a card was obtained
inline constexpr uint16_t kCleanNew = 0x662f;  // no reply
inline constexpr uint16_t kSaleList = 0x6630, kSaleListReply = 0x6631;
inline constexpr uint16_t kSaleConfirm = 0x6632, kSold = 0x6633;
inline constexpr uint16_t kArrayInfo = 0x6634, kArrayInfoReply = 0x6635;
inline constexpr uint16_t kMagicSkills = 0x6636, kMagicSkillsReply = 0x6637;
inline constexpr uint16_t kAddAssist = 0x6638, kAssistAdded = 0x6639;
inline constexpr uint16_t kRemoveAssist = 0x663a, kAssistRemoved = 0x663b;
inline constexpr uint16_t kMagicSkillDetail = 0x663c, kMagicSkillDetailReply = 0x663d;
inline constexpr uint16_t kCardChanged = 0x663e;  // push: one card changed
inline constexpr uint16_t kAssistList = 0x663f, kAssistListReply = 0x6640;
}  // namespace msg::pets

// A request without a body.
template <uint16_t Type>
using PetCardBareRequest = FieldsRequest<Type>;

// A request of one card id.
template <uint16_t Type>
using PetCardIdRequest = FieldsRequest<Type, uint64_t>;

// A card id, then a skill id.
template <uint16_t Type>
using PetCardSkillIdRequest = FieldsRequest<Type, uint64_t, uint32_t>;

// A cost type byte (1 or 2).
template <uint16_t Type>
using PetCardCostRequest = FieldsRequest<Type, uint8_t>;

// Card ids as u16 count then each u64 (led by the card's own id when
// WithCard).
template <uint16_t Type, bool WithCard>
class PetCardIdListRequest : public Request {
public:
    static constexpr uint16_t kType = Type;
    explicit PetCardIdListRequest(std::vector<uint64_t> ids, uint64_t cardId = 0)
        : Request(Type), cardId(cardId), ids(std::move(ids)) {}
    void write(NetPackage* packet) override;
    uint16_t count() const { return uint16_t(ids.size()); }
    uint64_t cardId;
    std::vector<uint64_t> ids;
};

// 0x6602: cardId, mode (0 and 1 plain, 2 the next evolution stage, 3 the
// magic array); the server echoes the mode.
using PetCardDetailRequest = FieldsRequest<msg::pets::kDetail, uint64_t, uint8_t>;

// 0x6606 with its action byte: 0 dismisses, 1 calls out.
template <uint8_t Action>
class PetCardCallAction : public Request {
public:
    static constexpr uint16_t kType = msg::pets::kCall;
    static constexpr uint8_t kAction = Action;
    explicit PetCardCallAction(uint64_t cardId) : Request(kType), cardId(cardId) {}
    void write(NetPackage* packet) override;
    uint64_t cardId;
};
using PetCardDismissRequest = PetCardCallAction<0>;
using PetCardCallRequest = PetCardCallAction<1>;

// 0x660e: cardId and the card's present locked value; the server toggles.
using PetCardLockRequest = FieldsRequest<msg::pets::kLock, uint64_t, uint8_t>;

// 0x6614: cardId, exp.
using PetCardUpPRequest = FieldsRequest<msg::pets::kUpPreview, uint64_t, uint32_t>;

// 0x6638: slot, cardId.
using PetMagicAddAssitRequest = FieldsRequest<msg::pets::kAddAssist, uint32_t, uint64_t>;

// 0x663a: the slot the card holds in the array.
using PetMagicRemoveAssitRequest = FieldsRequest<msg::pets::kRemoveAssist, uint32_t>;

using PetCardObtainInfoRequest = PetCardBareRequest<msg::pets::kObtainInfo>;
using PetCardUpSListRequest = PetCardBareRequest<msg::pets::kUpSources>;
using PetCardCleanNew = PetCardBareRequest<msg::pets::kCleanNew>;
using PetCardSaleListRequest = PetCardBareRequest<msg::pets::kSaleList>;
using PetMagicArrayInfoRequest = PetCardBareRequest<msg::pets::kArrayInfo>;
using PetCardDiscardRequest = PetCardIdRequest<msg::pets::kDiscard>;
using PetCardSkillRequest = PetCardIdRequest<msg::pets::kSkills>;
using PetCardSkillRPreviewRequest = PetCardIdRequest<msg::pets::kSkillResetPreview>;
using PetCardSkillResetRequest = PetCardIdRequest<msg::pets::kSkillReset>;
using PetCardSkillCLearnRequest = PetCardIdRequest<msg::pets::kSkillClearLearn>;
using PetCardEvoPreviewRequest = PetCardIdRequest<msg::pets::kEvoPreview>;
using PetCardEvoSListRequest = PetCardIdRequest<msg::pets::kEvoSources>;
using PetMagicSkillInfoRequest = PetCardIdRequest<msg::pets::kMagicSkills>;
using PetCardSkillDetailRequest = PetCardSkillIdRequest<msg::pets::kSkillDetail>;
using PetCardSkillLearnRequest = PetCardSkillIdRequest<msg::pets::kSkillLearn>;
using PetMagicSkillDetailRequest = PetCardSkillIdRequest<msg::pets::kMagicSkillDetail>;
using PetCardObtainOneRequest = PetCardCostRequest<msg::pets::kObtainOne>;
using PetCardObtainTenRequest = PetCardCostRequest<msg::pets::kObtainTen>;
using PetCardUpCRequest = PetCardIdListRequest<msg::pets::kUpConfirm, true>;
using PetCardEvoConfirmRequest = PetCardIdListRequest<msg::pets::kEvoConfirm, true>;
using PetCardSaleConfirmRequest = PetCardIdListRequest<msg::pets::kSaleConfirm, false>;

}  // namespace quorvel
