/*
 * Decodes the blood soul cards and the replies built around them. A card arrives in two portions:
 * the block used in lists and pushes, and the detail read separately; the two take methods copy
 * one portion from a newer card without disturbing the other. Card lists go through one helper,
 * which also marks whether the cards are worn, since the wire block does not say so.
 */
#include "game/net/BloodSoulMessages.h"

#include "game/net/NetPackage.h"
#include "game/net/WireCounts.h"
#include "game/net/WireFields.h"

namespace quorvel {

namespace {

// A signed 16-bit count of card blocks: 0 or below is an empty list.
uint32_t cardCount16(NetPackage* p, int16_t n, const char* who) {
    // The sign is tested before widening: 0xFFFF arrives as -1 and gives 0, where a direct cast to
    // uint64_t would give an enormous count.
    return n <= 0 ? 0 : wire::checkCount(p, uint64_t(n), BloodSoulCard::kLeastBlockSize, 0x7FFF, who);
}

void readCards(NetPackage* p, uint32_t n, bool worn, std::vector<BloodSoulCard>& out) {
    out.clear();
    wire::readEach(p, n, out, [&](BloodSoulCard& card) {
        card.readBlock(p, worn);
    });
}

}  // namespace

void BloodSoulCard::readBlock(NetPackage* p, bool wornCard) {
    wire::readFields(p, id, slot, nameId, name, quality, spareValue, pictureId, level, exp, state);
    worn = wornCard;
}

// Leaves id, slot, name, the worn mark and the detail fields as they are, so a card keeps its
// place and its loaded detail while it grows.
void BloodSoulCard::takeGrowth(const BloodSoulCard& newer) {
    nameId = newer.nameId;
    quality = newer.quality;
    spareValue = newer.spareValue;
    pictureId = newer.pictureId;
    level = newer.level;
    exp = newer.exp;
    state = newer.state;
}

// Copies exactly the fields that readDetail fills; a field added to one belongs in the other too.
void BloodSoulCard::takeDetail(const BloodSoulCard& d) {
    spareValue64 = d.spareValue64;
    expMax = d.expMax;
    attrName = d.attrName;
    attrValue = d.attrValue;
    attrValue2 = d.attrValue2;
    detailNumber = d.detailNumber;
    attrText = d.attrText;
}

void BloodSoulCard::readDetail(NetPackage* p) {
    wire::readFields(p, spareValue64, expMax, attrName, attrValue, attrValue2, detailNumber, attrText);
}

void DivineResultResponse::read(NetPackage* p) {
    const uint32_t n = wire::readCount8(p, BloodSoulCard::kLeastBlockSize, "DivineResultResponse");
    readCards(p, n, false, cards);
    notice = p->readString();
}

void BloodSoulInfoResponse::read(NetPackage* p) {
    unitPrice = p->readInt();
    const uint32_t worn = wire::readCount8(p, BloodSoulCard::kLeastBlockSize, "BloodSoulInfoResponse");
    readCards(p, worn, true, wornCards);
    capacity = int16_t(p->readShort());
    // This count is signed 16-bit, unlike the worn cards' single byte above.
    const uint32_t m = cardCount16(p, int16_t(p->readShort()), "BloodSoulInfoResponse");
    readCards(p, m, false, packCards);
    strength = p->readInt();
}

void CardWearResponse::read(NetPackage* p) {
    wire::readFields(p, kind, cardId, changeText, strength);
}

void CardPushResponse::read(NetPackage* p) {
    p->readByte();
    // The packet type alone tells a worn card from one in the pack, so the response must be
    // constructed with the type that arrived.
    card.readBlock(p, getType() == msg::bloodsoul::kWornPush);
}

void CardDetailResponse::read(NetPackage* p) { detail.readDetail(p); }

void DevourOpenResponse::read(NetPackage* p) {
    targetId = p->readLong();
    const uint32_t n = wire::readSignedCount16(p, 8, "DevourOpenResponse");
    candidateIds.clear();
    for (uint32_t i = 0; i < n && p->isValid(); ++i) candidateIds.push_back(p->readLong());
    upgradeOffered = p->readByte() != 0;
}

void DevourResponse::read(NetPackage* p) {
    const uint32_t n = wire::readCount8(p, 8 + 4, "DevourResponse");
    gains.clear();
    for (uint32_t i = 0; i < n && p->isValid(); ++i) {
        // Read in its own statement because the order in which function arguments are evaluated is
        // not fixed, and the id comes before the gain on the wire.
        const uint64_t id = p->readLong();
        gains.emplace_back(id, p->readInt());
    }
    strength = p->readInt();
}

void CardPackListResponse::read(NetPackage* p) {
    count = int16_t(p->readShort());
    // Emptied before the capacity test, so an oversized count leaves no old cards behind. With a
    // capacity of 30, a count of 30 is read, while 31 leaves the list empty and count at 31.
    cards.clear();
    // More cards than the pack holds: the rest is not read.
    if (count > capacity) return;
    readCards(p, cardCount16(p, count, "CardPackListResponse"), false, cards);
}

void CardStateResponse::read(NetPackage* p) {
    wire::readFields(p, cardId, state);
}

void UpgradeQuoteResponse::read(NetPackage* p) {
    // The leading u64 is dropped, but seconds starts only after its eight bytes.
    p->readLong();
    wire::readFields(p, seconds, value);
}

void UpgradeStatusResponse::read(NetPackage* p) {
    wire::readFields(p, secondsLeft, exp, strength, speedUpCost, speedUpsLeft, confirmText);
}

void CardPackListResponse::clearDecoded() {
    // The capacity is the keeper's, set before the decode.
    count = 0;
    // Capacity is left alone because read compares the count with it.
    cards.clear();
}

}  // namespace quorvel
