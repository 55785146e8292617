/*
 * Decodes the soul stone and star replies field by field in wire order. Attributes, materials and
 * stars read themselves from the same packet, so each must take exactly its own bytes for the next
 * one to line up. The read methods leave a failure in the packet's state for the caller to check,
 * while readRefusal reports it through its result.
 */
#include "game/net/SoulStoneMessages.h"

#include <cstdint>

#include "game/net/NetPackage.h"
#include "game/net/PropItemDisplay.h"
#include "game/net/WireCounts.h"
#include "game/net/WireFields.h"

namespace quorvel {

namespace {

// Appends without clearing, so the caller must pass an empty list, as the detail's read does by
// making a new SoulStoneDetail each time.
void readAttrs(NetPackage* p, std::vector<std::unique_ptr<SoulStoneAttr>>& into, const char* who) {
    const uint32_t n = wire::checkCount(p, p->readInt(), SoulStoneAttr::kLeastSize, UINT32_MAX, who);
    // The validity test ends the loop after the first short record instead of allocating the rest
    // of the n.
    for (uint32_t i = 0; i < n && p->isValid(); ++i) {
        auto attr = std::make_unique<SoulStoneAttr>();
        attr->read(p);
        into.push_back(std::move(attr));
    }
}

}  // namespace

void SoulStoneListResponse::read(NetPackage* p) {
    wire::readFields(p, value1, value2, value3, value4, text);
    stones.clear();
    const uint32_t n = wire::checkCount(p, p->readInt(), kLeastStoneSize, UINT32_MAX, "SoulStoneListResponse");
    wire::readEach(p, n, stones, [&](Stone& s) {
        wire::readFields(p, s.value1, s.value2, s.value3, s.text1, s.text2);
    });
}

bool SoulStoneListResponse::readRefusal(NetPackage* p, std::string* text, bool* inPopUp) {
    if (p == nullptr) return false;
    std::string t = p->readString();
    const bool popUp = p->readByte() == 1;
    // Both values sit in locals until this check, so a damaged body leaves the caller's outputs
    // untouched. Either output may be null when it is not wanted.
    if (!p->isValid()) return false;
    if (text != nullptr) *text = std::move(t);
    if (inPopUp != nullptr) *inPopUp = popUp;
    return true;
}

void SoulStoneAttr::read(NetPackage* p) {
    wire::readFields(p, value1, text1, value2, text2, value3, value4);
}

SoulStoneMaterial::SoulStoneMaterial() : Response(0) {}

SoulStoneMaterial::~SoulStoneMaterial() {
    if (item != nullptr) item->release();
}

void SoulStoneMaterial::read(NetPackage* p) {
    wire::readFields(p, value1, value2);
    // A repeated read must give up the earlier item first, or its reference would be lost when the
    // pointer is overwritten. The new item's reference is given back by the destructor.
    if (item != nullptr) item->release();
    item = new PropItemDisplay(false);
    item->read(p);
}

void SoulStoneDetailResponse::read(NetPackage* p) {
    detail = std::make_unique<SoulStoneDetail>();
    SoulStoneDetail& d = *detail;
    wire::readFields(p, d.value1, d.value2, d.name, d.value4);
    readAttrs(p, d.firstAttrs, "SoulStoneDetailResponse");
    readAttrs(p, d.secondAttrs, "SoulStoneDetailResponse");
    const uint32_t n =
        wire::checkCount(p, p->readInt(), SoulStoneMaterial::kLeastSize, UINT32_MAX, "SoulStoneDetailResponse");
    for (uint32_t i = 0; i < n && p->isValid(); ++i) {
        auto m = std::make_unique<SoulStoneMaterial>();
        m->read(p);
        d.materials.push_back(std::move(m));
    }
}

void SoulStoneAttrUpdate::read(NetPackage* p) {
    operation = p->readShort();
    attr.read(p);
}

void SoulStoneLockReply::read(NetPackage* p) {
    // The first u16 has to be read to keep the order, or slot would take its bytes.
    wire::readFields(p, unused, slot, lockState, lockCost);
}

void SoulStonePowerReply::read(NetPackage* p) { power = p->readInt(); }

void StarItem::read(NetPackage* p) {
    wire::readFields(p, id, kind);
    textA.clear();
    textB.clear();
    number = 0;
    // The kind byte picks the one field that follows: 0 a string, 1 a u32, any other value a
    // string for textB. The two fields not chosen stay cleared from above.
    if (kind == kTextA) {
        textA = p->readString();
    } else if (kind == kNumber) {
        number = p->readInt();
    } else {
        textB = p->readString();
    }
}

void StarInfoResponse::read(NetPackage* p) {
    wire::readFields(p, value1, result);
    // The text is on the wire only when result is 0; reading it for another result would eat into
    // the item count.
    text = result == 0 ? p->readString() : std::string();
    items.clear();
    // The least star takes 4 + 1 + 3 = 8 bytes, since an empty string is shorter than the u32 of
    // kind 1.
    const uint32_t n = wire::checkCount(p, p->readInt(), StarItem::kLeastSize, UINT32_MAX, "StarInfoResponse");
    for (uint32_t i = 0; i < n && p->isValid(); ++i) {
        auto item = std::make_unique<StarItem>();
        item->read(p);
        items.push_back(std::move(item));
    }
    value6 = p->readInt();
    strings.clear();
    const uint32_t m = wire::readCount16(p, wire::kLeastString, "StarInfoResponse");
    for (uint32_t i = 0; i < m && p->isValid(); ++i) strings.push_back(p->readString());
    wire::readFields(p, secondText, value10);
}

void SoulStoneListResponse::clearDecoded() {
    value1 = 0;
    value2 = 0;
    value3 = 0;
    value4 = 0;
    text.clear();
    stones.clear();
}

}  // namespace quorvel
