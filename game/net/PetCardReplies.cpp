/*
 * Decodes the bodies of the pet-card replies and pushes. Lists go through a count reader that is
 * given the least size of one entry, then through a loop that stops when the packet turns invalid.
 * The read methods return nothing, so a broken body leaves partly filled members until the packet
 * is checked after them. readPetAssistList stands apart: it does that check itself and hands over
 * only a whole list.
 */
#include "game/net/PetCardReplies.h"

#include "game/net/NetPackage.h"
#include "game/net/WireCounts.h"
#include "game/net/WireFields.h"

namespace quorvel {

namespace {

// Each skill in that reply is followed by its name, so an entry needs the skill's 10 bytes plus an
// empty string.
constexpr uint32_t kLeastMagicSkillName = kLeastPetMagicSkill + wire::kLeastString;

// Material lists: a count, then cards read by readPetCardMaterial.
template <class Card>
void readCards(NetPackage* p, uint16_t& count, std::vector<std::unique_ptr<Card>>& cards, uint32_t least,
               const char* who, void (*readOne)(Card&, NetPackage*)) {
    count = uint16_t(wire::readCount16(p, least, who));
    // Validity is tested before each card, so the card on which the packet fails is still added.
    // count can then be larger than cards.size().
    for (uint32_t i = 0; i < count && p->isValid(); ++i) {
        auto card = std::make_unique<Card>();
        readOne(*card, p);
        cards.push_back(std::move(card));
    }
}

void readKeeping(PetCardInfo& c, NetPackage* p) { readPetCardMaterial(c, p, true); }
void readClearing(PetCardInfo& c, NetPackage* p) { readPetCardMaterial(c, p, false); }
// Unlike the material readers, this one takes the two tail bytes from the wire and leaves
// extraValueA as sent.
void readListed(PetCardInfo& c, NetPackage* p) {
    readPetCardInfo(c, p);
    wire::readFields(p, c.noteFlagA, c.noteFlagB);
}

}  // namespace

void PetCardListResponse::read(NetPackage* p) {
    capacity = p->readShort();
    // The 2 stands for the note flags that readListed takes after the body, so an entry needs at
    // least 61 bytes.
    readCards<PetCardInfo>(p, count, cards, kLeastPetCardBody + 2, "PetCardListResponse", &readListed);
}

void PetCardDetailResponse::read(NetPackage* p) {
    mode = p->readByte();
    readPetCardInfo(card, p);
    wire::readFields(p, optionA, optionB);
    for (PetCardDetailSkill& s : skills) readPetCardDetailSkill(s, p);
    // The bonus goes into the reply's own field; the card's tail bytes are not touched here.
    wire::readFields(p, expBonusPercent, description);
}

void PetCardObtainInfoResponse::read(NetPackage* p) {
    wire::readFields(p, costOne, drawCount, costTen, stockCount, expNow, expNeed);
}

void PetCardObtainTenResponse::read(NetPackage* p) {
    readCards<PetCardBrief>(p, count, cards, kLeastPetCardBrief, "PetCardObtainTenResponse", &readPetCardBrief);
}

// An entry is a body plus two u32 values, expValue and extraValueD: at least 59 + 8 = 67 bytes.
void PetCardUpSListResponse::read(NetPackage* p) {
    readCards<PetCardUpSourceInfo>(p, count, cards, kLeastPetCardBody + 8, "PetCardUpSListResponse",
                                   &readPetCardUpSource);
}

void PetCardUpPResponse::read(NetPackage* p) {
    wire::readFields(p, cardId, levelsGained, resultValueA, resultValueB, resultValueC);
}

void PetCardBodyResponse::read(NetPackage* p) { readPetCardInfo(card, p); }

void PetCardSkillResponse::read(NetPackage* p) {
    wire::readFields(p, cardId, level, maxLevel, iconId, grade, name);
    // The five slots have no count before them. Each takes 12 bytes even when empty, so resetCost
    // comes 60 bytes after the name.
    for (PetCardSkillSlot& s : slots) readPetCardSkillSlot(s, p);
    resetCost = p->readInt();
}

void PetCardSkillDetailResponse::read(NetPackage* p) {
    wire::readFields(p, name, typeText, description, iconId, detailNumber, learnState, costKind, cost, conditionText);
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
    wire::readFields(p, materialGrade, materialName, materialCount, evolveState);
}

void PetCardEvoSListResponse::read(NetPackage* p) {
    // These three fields stand before the count, so they must be read before readCards.
    wire::readFields(p, headerFlag, headerText, headerValue);
    readCards<PetCardInfo>(p, count, cards, kLeastPetCardBody, "PetCardEvoSListResponse", &readClearing);
}

void PetCardSaleListResponse::read(NetPackage* p) {
    readCards<PetCardInfo>(p, count, cards, kLeastPetCardBody, "PetCardSaleListResponse", &readKeeping);
}

void PetMagicArrayInfoResponse::read(NetPackage* p) {
    hasMainCard = p->readByte();
    // With any other flag no card bytes are taken, and the next field is already the assist count.
    if (hasMainCard == 1) readPetCardInfo(mainCard, p);
    const uint32_t assists = wire::readSignedCount16(p, kLeastPetCardBody, "PetMagicArrayInfoResponse");
    wire::readEach(p, assists, assistCards, [&](PetCardInfo& card) {
        readPetCardInfo(card, p);
    });
    skillCount = uint16_t(wire::readSignedCount16(p, kLeastPetMagicSkill, "PetMagicArrayInfoResponse"));
    wire::readEach(p, skillCount, skills, [p](PetMagicSkillInfo& s) { s.read(p); });
    textCount = uint16_t(wire::readSignedCount16(p, wire::kLeastString, "PetMagicArrayInfoResponse"));
    for (uint32_t i = 0; i < textCount && p->isValid(); ++i) texts.push_back(p->readString());
}

void PetMagicSkillInfoResponse::read(NetPackage* p) {
    count = uint16_t(wire::readSignedCount16(p, kLeastMagicSkillName, "PetMagicSkillInfoResponse"));
    wire::readEach(p, count, skills, [&](PetMagicSkillInfo& s) {
        s.read(p);
        // The name is read right after its skill and in the same step, which keeps names[i]
        // matched to skills[i].
        names.push_back(p->readString());
    });
}

void PetMagicSkillDetailResponse::read(NetPackage* p) {
    wire::readFields(p, name, state, iconId, detailNumber, extraNumber, description, conditionText);
}

void PetCardChangedPush::read(NetPackage* p) { readListed(card, p); }

void PetCardObtainedPush::read(NetPackage* p) {
    wire::readFields(p, iconId, name, grade);
}

bool readPetAssistList(NetPackage* p, std::vector<PetCardInfo>& cards) {
    if (p == nullptr || !p->isValid()) return false;
    // The cards are gathered aside, so a failure halfway leaves the caller's list as it was. A
    // valid count of 0 still succeeds and empties that list.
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
