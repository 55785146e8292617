/*
 * Decodes the trial's pushes and the shop's replies. The small structs report through their return
 * value whether the packet held out. The two replies branch on the success flag, so it has to be
 * set before decoding, or a good body is taken for a refusal text.
 */
#include "game/net/EndlessTrialMessages.h"

#include "game/net/NetPackage.h"
#include "game/net/WireCounts.h"
#include "game/net/WireFields.h"

namespace quorvel {

namespace {

constexpr const char* kMarker = "<br/>";

}  // namespace

bool TimedText::decode(NetPackage* p) {
    wire::readFields(p, seconds, text);
    return p->isValid();
}

TimedText::Parts TimedText::split() const {
    // With "Wait", the marker and "Boss", the marker is found at 4 and is 5 long, so the title
    // starts at 9.
    const size_t at = text.find(kMarker);
    if (at == std::string::npos) return {text, ""};
    return {text.substr(0, at), text.substr(at + std::char_traits<char>::length(kMarker))};
}

bool EndlessTrialRunEnd::decode(NetPackage* p) {
    for (int32_t& v : values) v = int32_t(p->readInt());
    return p->isValid();
}

bool EndlessTrialNumber::decode(NetPackage* p) {
    wire::readFields(p, number, announcement);
    return p->isValid();
}

void ETDrugResponse::read(NetPackage* p) {
    potions.clear();
    potionCount = 0;
    if (!success) {
        message = p->readString();
        return;
    }
    wire::readFields(p, listValue, potionCount);
    // Read as signed: zero or less is an empty list.
    const uint32_t n = potionCount < 1 ? 0
                                       : wire::checkCount(p, uint64_t(potionCount), Potion::kLeastWireSize,
                                                          0x7FFFFFFF, "ETDrugResponse");
    // potionCount keeps the number as sent: for -1 the getter returns -1 while the list is empty.
    potions.resize(n);
    for (Potion& d : potions) {
        wire::readFields(p, d.potionId, d.iconNo, d.potionName, d.grade, d.effectText, d.textA, d.textB, d.upgradeCost,
                         d.upgradeState);
    }
}

void ETDrugUpdateResponse::read(NetPackage* p) {
    if (!success) message = p->readString();
}

}  // namespace quorvel
