// The pet-card replies and pushes, each decoded whole through decode() or
// decodeReply: a body that ends early, or a count its bytes cannot hold,
// fails, and the window treats the reply as an error reply. Replies whose
// header flag is set carry only the server's text and are never decoded
// with these classes.
//
//   quorvel::ReplyHolder<quorvel::PetCardListResponse> list =
//       quorvel::decodeReply<quorvel::PetCardListResponse>(packet, quorvel::msg::pets::kListReply, &text);
//   if (!list) { showRefusal(text); return; }
//   for (const auto& card : list->cards) draw(*card);
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/net/PetCardMessages.h"
#include "game/net/PetCardRecords.h"
#include "game/net/ReplyOf.h"

namespace quorvel {

// 0x6601: capacity, count, then each card with its two note flags.
class PetCardListResponse : public ReplyOf<msg::pets::kListReply, PetCardListResponse> {
public:
    void read(NetPackage* packet) override;

    uint16_t capacity = 0;
    uint16_t count = 0;
    std::vector<std::unique_ptr<PetCardInfo>> cards;
};

// 0x6603 (and 0x660b, 0x662d, 0x2215 in the same layout): the echoed mode,
// the card, the two options, four skills, the experience bonus and the
// description (server markup).
class PetCardDetailResponse : public ReplyOf<msg::pets::kDetailReply> {
public:
    static constexpr size_t kSkills = 4;
    void read(NetPackage* packet) override;

    uint8_t mode = 0;
    PetCardInfo card;
    uint8_t optionA = 0;  // 1: evolution offered; 2: "bkjh" without a description
    uint8_t optionB = 0;  // 1: upgrade offered
    std::array<PetCardDetailSkill, kSkills> skills;
    uint16_t expBonusPercent = 0;
    std::string description;
};

class PetCardEvoConfirmResponse : public PetCardDetailResponse {};
class PetCardObtainOneResponse : public PetCardDetailResponse {};

// 0x6609. gold and diamond are not on the wire: the player's own, which
// the window that uses the reply fills from the store.
class PetCardObtainInfoResponse : public ReplyOf<msg::pets::kObtainInfoReply> {
public:
    void read(NetPackage* packet) override;

    uint32_t costOne = 0;
    uint16_t drawCount = 0;
    uint32_t costTen = 0;
    uint32_t gold = 0;
    uint32_t diamond = 0;
    uint32_t stockCount = 0;
    uint32_t expNow = 0;
    uint32_t expNeed = 0;
};

// 0x660d: the ten-draw result.
class PetCardObtainTenResponse : public ReplyOf<msg::pets::kObtainedTen, PetCardObtainTenResponse> {
public:
    void read(NetPackage* packet) override;

    uint16_t count = 0;
    std::vector<std::unique_ptr<PetCardBrief>> cards;
};

// 0x6613: upgrade sources, status cleared.
class PetCardUpSListResponse : public ReplyOf<msg::pets::kUpSourcesReply, PetCardUpSListResponse> {
public:
    void read(NetPackage* packet) override;

    uint16_t count = 0;
    std::vector<std::unique_ptr<PetCardUpSourceInfo>> cards;
};

// 0x6615: the upgrade preview.
class PetCardUpPResponse : public ReplyOf<msg::pets::kUpPreviewReply> {
public:
    void read(NetPackage* packet) override;

    uint64_t cardId = 0;
    uint8_t levelsGained = 0;
    uint32_t resultValueA = 0;  // gain of rangeMin
    uint32_t resultValueB = 0;  // gain of rangeMax
    uint32_t resultValueC = 0;
};

// One card body: 0x6617 (upgrade done), 0x661f and 0x6625 (skills learned).
class PetCardBodyResponse : public Response {
public:
    explicit PetCardBodyResponse(uint16_t type = msg::pets::kUpConfirmed) : Response(type) {}
    void read(NetPackage* packet) override;
    PetCardInfo card;
};
class PetCardUpCResponse : public PetCardBodyResponse {
public:
    static constexpr uint16_t kTypeField = msg::pets::kUpConfirmed;
    PetCardUpCResponse() : PetCardBodyResponse(kTypeField) {}
};
class PetCardSkillCLearnResponse : public PetCardBodyResponse {
public:
    static constexpr uint16_t kTypeField = msg::pets::kSkillClearLearned;
    PetCardSkillCLearnResponse() : PetCardBodyResponse(kTypeField) {}
};

// 0x661b, kept as 0x661a: the card's skill page.
class PetCardSkillResponse : public ReplyOf<msg::pets::kSkills> {
public:
    static constexpr size_t kSlots = 5;
    void read(NetPackage* packet) override;

    uint64_t cardId = 0;
    uint16_t level = 0;
    uint16_t maxLevel = 0;
    uint16_t iconId = 0;
    uint8_t grade = 0;
    std::string name;
    std::array<PetCardSkillSlot, kSlots> slots;
    uint32_t resetCost = 0;
};

// 0x661d: one skill's detail.
class PetCardSkillDetailResponse : public ReplyOf<msg::pets::kSkillDetailReply> {
public:
    void read(NetPackage* packet) override;

    std::string name;
    std::string typeText;
    std::string description;
    uint16_t iconId = 0;
    uint16_t detailNumber = 0;
    uint8_t learnState = 0;  // 1 the cost panel, 2 the condition panel
    uint8_t costKind = 0;    // 1 gold, 2 diamonds
    uint32_t cost = 0;
    std::string conditionText;
};

// One text: 0x6621 (the reset preview), 0x6633 (the sale confirmed).
class PetCardTextResponse : public Response {
public:
    explicit PetCardTextResponse(uint16_t type = msg::pets::kSkillResetPreviewReply) : Response(type) {}
    void read(NetPackage* packet) override;
    std::string text;
};
class PetCardSkillRPreviewResponse : public PetCardTextResponse {
public:
    static constexpr uint16_t kTypeField = msg::pets::kSkillResetPreviewReply;
    PetCardSkillRPreviewResponse() : PetCardTextResponse(kTypeField) {}
};
class PetCardSaleConfirmResponse : public PetCardTextResponse {
public:
    static constexpr uint16_t kTypeField = msg::pets::kSold;
    PetCardSaleConfirmResponse() : PetCardTextResponse(kTypeField) {}
};

// 0x6623: the reset slot.
class PetCardSkillResetResponse : public ReplyOf<msg::pets::kSkillResetReply> {
public:
    void read(NetPackage* packet) override;

    uint64_t cardId = 0;
    PetCardSkillSlot slot;
    uint32_t resetCost = 0;
};

// 0x6629: the evolution preview.
class PetCardEvoPreviewResponse : public ReplyOf<msg::pets::kEvoPreviewReply> {
public:
    void read(NetPackage* packet) override;
    uint8_t qualityClass() const { return petCardQualityClass(materialGrade); }

    uint64_t cardId = 0;
    PetCardEvoStage current;
    PetCardEvoStage next;
    uint8_t materialGrade = 0;
    std::string materialName;
    uint16_t materialCount = 0;
    uint8_t evolveState = 0;  // 2: no materials may be chosen
};

// 0x662b, kept as 0x6629: the evolution sources, status cleared.
class PetCardEvoSListResponse : public ReplyOf<msg::pets::kEvoPreviewReply, PetCardEvoSListResponse> {
public:
    void read(NetPackage* packet) override;

    uint8_t headerFlag = 0;
    std::string headerText;
    uint16_t headerValue = 0;
    uint16_t count = 0;
    std::vector<std::unique_ptr<PetCardInfo>> cards;
};

// 0x6631: the cards that may be sold, status kept.
class PetCardSaleListResponse : public ReplyOf<msg::pets::kSaleListReply, PetCardSaleListResponse> {
public:
    void read(NetPackage* packet) override;

    uint16_t count = 0;
    std::vector<std::unique_ptr<PetCardInfo>> cards;
};

// 0x6635: the magic array. Its three counts are signed: 0x8000 and above
// read as none.
class PetMagicArrayInfoResponse : public ReplyOf<msg::pets::kArrayInfoReply, PetMagicArrayInfoResponse> {
public:
    void read(NetPackage* packet) override;

    uint8_t hasMainCard = 0;
    PetCardInfo mainCard;  // filled only when hasMainCard is 1
    std::vector<PetCardInfo> assistCards;
    uint16_t skillCount = 0;
    std::vector<PetMagicSkillInfo> skills;
    uint16_t textCount = 0;
    std::vector<std::string> texts;
};

// 0x6637: a card's magic skills and their names; the count is signed.
class PetMagicSkillInfoResponse : public ReplyOf<msg::pets::kMagicSkillsReply, PetMagicSkillInfoResponse> {
public:
    void read(NetPackage* packet) override;

    uint16_t count = 0;
    std::vector<PetMagicSkillInfo> skills;
    std::vector<std::string> names;
};

// 0x663d: one magic skill's detail.
class PetMagicSkillDetailResponse : public ReplyOf<msg::pets::kMagicSkillDetailReply> {
public:
    void read(NetPackage* packet) override;

    std::string name;
    uint8_t state = 0;
    uint16_t iconId = 0;
    uint16_t detailNumber = 0;
    uint16_t extraNumber = 0;
    std::string description;
    std::string conditionText;
};

// 0x663e push: one changed card with its two note flags.
class PetCardChangedPush : public ReplyOf<msg::pets::kCardChanged> {
public:
    void read(NetPackage* packet) override;
    PetCardInfo card;
};

// 0x662e push: a card was obtained.
class PetCardObtainedPush : public ReplyOf<msg::pets::kObtained> {
public:
    void read(NetPackage* packet) override;
    uint8_t qualityClass() const { return petCardQualityClass(grade); }

    uint16_t iconId = 0;
    std::string name;
    uint8_t grade = 0;
};

// 0x6640: the cards that may fill a magic array slot: u16 count, then card
// bodies. Read straight from the package; `cards` is replaced only by a
// whole list, and stays as it was when the body fails.
[[nodiscard]] bool readPetAssistList(NetPackage* packet, std::vector<PetCardInfo>& cards);

}  // namespace quorvel
