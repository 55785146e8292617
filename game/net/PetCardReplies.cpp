#include "game/net/PetCardReplies.h"

#include "game/net/NetPackage.h"
#include "game/net/WireCounts.h"

namespace quorvel {

namespace {

constexpr uint32_t kLeastMagicSkillName = kLeastPetMagicSkill + wire::kLeastString;

// Material lists: a count, then cards read by readPetCardMaterial.
template <class Card>
void readCards(NetPackage* p, uint16_t& count, std::vector<std::unique_ptr<Card>>& cards, uint32_t least,
               const char* who, void (*readOne)(Card&, NetPackage*)) {
    count = uint16_t(wire::readCount16(p, least, who));
    for (uint32_t i = 0; i < count && p->isValid(); ++i) {
        auto card = std::make_unique<Card>();
        readOne(*card, p);
        cards.push_back(std::move(card));
    }
}

void readKeeping(PetCardInfo& c, NetPackage* p) { readPetCardMaterial(c, p, true); }
void readClearing(PetCardInfo& c, NetPackage* p) { readPetCardMaterial(c, p, false); }
void readListed(PetCardInfo& c, NetPackage* p) {
    readPetCardInfo(c, p);
    c.noteFlagA = p->readByte();
    c.noteFlagB = p->readByte();
}

}  // namespace

void PetCardListResponse::read(NetPackage* p) {
    capacity = p->readShort();
    readCards<PetCardInfo>(p, count, cards, kLeastPetCardBody + 2, "PetCardListResponse", &readListed);
}

void PetCardListResponse::clearDecoded() {
    capacity = 0;
    count = 0;
    cards.clear();
}

void PetCardDetailResponse::read(NetPackage* p) {
    mode = p->readByte();
    readPetCardInfo(card, p);
    optionA = p->readByte();
    optionB = p->readByte();
    for (PetCardDetailSkill& s : skills) readPetCardDetailSkill(s, p);
    expBonusPercent = p->readShort();
    description = p->readString();
}

void PetCardObtainInfoResponse::read(NetPackage* p) {
    costOne = p->readInt();
    drawCount = p->readShort();
    costTen = p->readInt();
    stockCount = p->readInt();
    expNow = p->readInt();
    expNeed = p->readInt();
}

void PetCardObtainTenResponse::read(NetPackage* p) {
    readCards<PetCardBrief>(p, count, cards, kLeastPetCardBrief, "PetCardObtainTenResponse", &readPetCardBrief);
}

void PetCardObtainTenResponse::clearDecoded() {
    count = 0;
    cards.clear();
}

void PetCardUpSListResponse::read(NetPackage* p) {
    readCards<PetCardUpSourceInfo>(p, count, cards, kLeastPetCardBody + 8, "PetCardUpSListResponse",
                                   &readPetCardUpSource);
}

void PetCardUpSListResponse::clearDecoded() {
    count = 0;
    cards.clear();
}

void PetCardUpPResponse::read(NetPackage* p) {
    cardId = p->readLong();
    levelsGained = p->readByte();
    resultValueA = p->readInt();
    resultValueB = p->readInt();
    resultValueC = p->readInt();
}

void PetCardBodyResponse::read(NetPackage* p) { readPetCardInfo(card, p); }

void PetCardSkillResponse::read(NetPackage* p) {
    cardId = p->readLong();
    level = p->readShort();
    maxLevel = p->readShort();
    iconId = p->readShort();
    grade = p->readByte();
    name = p->readString();
    for (PetCardSkillSlot& s : slots) readPetCardSkillSlot(s, p);
    resetCost = p->readInt();
}

void PetCardSkillDetailResponse::read(NetPackage* p) {
    name = p->readString();
    typeText = p->readString();
    description = p->readString();
    iconId = p->readShort();
    detailNumber = p->readShort();
    learnState = p->readByte();
    costKind = p->readByte();
    cost = p->readInt();
    conditionText = p->readString();
}

void PetCardTextResponse::read(NetPackage* p) { text = p->readString(); }

void PetCardSkillResetResponse::read(NetPackage* p) {
    cardId = p->readLong();
    readPetCardSkillSlot(slot, p);
    resetCost = p->readInt();
}

void PetCardEvoPreviewResponse::read(NetPackage* p) {
    cardId = p->readLong();
    readPetCardEvoStage(current, p);
    readPetCardEvoStage(next, p);
    materialGrade = p->readByte();
    materialName = p->readString();
    materialCount = p->readShort();
    evolveState = p->readByte();
}

void PetCardEvoSListResponse::read(NetPackage* p) {
    headerFlag = p->readByte();
    headerText = p->readString();
    headerValue = p->readShort();
    readCards<PetCardInfo>(p, count, cards, kLeastPetCardBody, "PetCardEvoSListResponse", &readClearing);
}

void PetCardEvoSListResponse::clearDecoded() {
    headerFlag = 0;
    headerText.clear();
    headerValue = 0;
    count = 0;
    cards.clear();
}

void PetCardSaleListResponse::read(NetPackage* p) {
    readCards<PetCardInfo>(p, count, cards, kLeastPetCardBody, "PetCardSaleListResponse", &readKeeping);
}

void PetCardSaleListResponse::clearDecoded() {
    count = 0;
    cards.clear();
}

void PetMagicArrayInfoResponse::read(NetPackage* p) {
    hasMainCard = p->readByte();
    if (hasMainCard == 1) readPetCardInfo(mainCard, p);
    const uint32_t assists = wire::readSignedCount16(p, kLeastPetCardBody, "PetMagicArrayInfoResponse");
    for (uint32_t i = 0; i < assists && p->isValid(); ++i) {
        PetCardInfo card;
        readPetCardInfo(card, p);
        assistCards.push_back(card);
    }
    skillCount = uint16_t(wire::readSignedCount16(p, kLeastPetMagicSkill, "PetMagicArrayInfoResponse"));
    for (uint32_t i = 0; i < skillCount && p->isValid(); ++i) {
        skills.emplace_back();
        skills.back().read(p);
    }
    textCount = uint16_t(wire::readSignedCount16(p, wire::kLeastString, "PetMagicArrayInfoResponse"));
    for (uint32_t i = 0; i < textCount && p->isValid(); ++i) texts.push_back(p->readString());
}

void PetMagicArrayInfoResponse::clearDecoded() {
    hasMainCard = 0;
    mainCard = PetCardInfo();
    assistCards.clear();
    skillCount = 0;
    skills.clear();
    textCount = 0;
    texts.clear();
}

void PetMagicSkillInfoResponse::read(NetPackage* p) {
    count = uint16_t(wire::readSignedCount16(p, kLeastMagicSkillName, "PetMagicSkillInfoResponse"));
    for (uint32_t i = 0; i < count && p->isValid(); ++i) {
        skills.emplace_back();
        skills.back().read(p);
        names.push_back(p->readString());
    }
}

void PetMagicSkillInfoResponse::clearDecoded() {
    count = 0;
    skills.clear();
    names.clear();
}

void PetMagicSkillDetailResponse::read(NetPackage* p) {
    name = p->readString();
    state = p->readByte();
    iconId = p->readShort();
    detailNumber = p->readShort();
    extraNumber = p->readShort();
    description = p->readString();
    conditionText = p->readString();
}

void PetCardChangedPush::read(NetPackage* p) { readListed(card, p); }

void PetCardObtainedPush::read(NetPackage* p) {
    iconId = p->readShort();
    name = p->readString();
    grade = p->readByte();
}

bool readPetAssistList(NetPackage* p, std::vector<PetCardInfo>& cards) {
    if (p == nullptr || !p->isValid()) return false;
    std::vector<PetCardInfo> read;
    const uint32_t count = wire::readCount16(p, kLeastPetCardBody, "PetAssistList");
    for (uint32_t i = 0; i < count && p->isValid(); ++i) {
        read.emplace_back();
        readPetCardInfo(read.back(), p);
    }
    if (!p->isValid()) return false;
    cards = std::move(read);
    return true;
}

}  // namespace quorvel
