#include "game/net/SoulStoneMessages.h"

#include <cstdint>

#include "game/net/NetPackage.h"
#include "game/net/PropItemDisplay.h"
#include "game/net/WireCounts.h"

namespace quorvel {

namespace {

void readAttrs(NetPackage* p, std::vector<std::unique_ptr<SoulStoneAttr>>& into, const char* who) {
    const uint32_t n = wire::checkCount(p, p->readInt(), SoulStoneAttr::kLeastSize, UINT32_MAX, who);
    for (uint32_t i = 0; i < n && p->isValid(); ++i) {
        auto attr = std::make_unique<SoulStoneAttr>();
        attr->read(p);
        into.push_back(std::move(attr));
    }
}

}  // namespace

void SoulStoneListResponse::read(NetPackage* p) {
    value1 = p->readInt();
    value2 = p->readInt();
    value3 = p->readByte();
    value4 = p->readByte();
    text = p->readString();
    stones.clear();
    const uint32_t n = wire::checkCount(p, p->readInt(), kLeastStoneSize, UINT32_MAX, "SoulStoneListResponse");
    for (uint32_t i = 0; i < n && p->isValid(); ++i) {
        Stone s;
        s.value1 = p->readShort();
        s.value2 = p->readShort();
        s.value3 = p->readShort();
        s.text1 = p->readString();
        s.text2 = p->readString();
        stones.push_back(std::move(s));
    }
}

bool SoulStoneListResponse::readRefusal(NetPackage* p, std::string* text, bool* inPopUp) {
    if (p == nullptr) return false;
    std::string t = p->readString();
    const bool popUp = p->readByte() == 1;
    if (!p->isValid()) return false;
    if (text != nullptr) *text = std::move(t);
    if (inPopUp != nullptr) *inPopUp = popUp;
    return true;
}

void SoulStoneAttr::read(NetPackage* p) {
    value1 = p->readShort();
    text1 = p->readString();
    value2 = p->readInt();
    text2 = p->readString();
    value3 = p->readShort();
    value4 = p->readShort();
}

SoulStoneMaterial::SoulStoneMaterial() : Response(0) {}

SoulStoneMaterial::~SoulStoneMaterial() {
    if (item != nullptr) item->release();
}

void SoulStoneMaterial::read(NetPackage* p) {
    value1 = p->readShort();
    value2 = p->readShort();
    if (item != nullptr) item->release();
    item = new PropItemDisplay(false);
    item->read(p);
}

void SoulStoneDetailResponse::read(NetPackage* p) {
    detail = std::make_unique<SoulStoneDetail>();
    SoulStoneDetail& d = *detail;
    d.value1 = p->readShort();
    d.value2 = p->readInt();
    d.name = p->readString();
    d.value4 = p->readInt();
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
    unused = p->readShort();
    slot = p->readShort();
    lockState = p->readShort();
    lockCost = p->readInt();
}

void SoulStonePowerReply::read(NetPackage* p) { power = p->readInt(); }

void StarItem::read(NetPackage* p) {
    id = p->readInt();
    kind = p->readByte();
    textA.clear();
    textB.clear();
    number = 0;
    if (kind == kTextA) {
        textA = p->readString();
    } else if (kind == kNumber) {
        number = p->readInt();
    } else {
        textB = p->readString();
    }
}

void StarInfoResponse::read(NetPackage* p) {
    value1 = p->readInt();
    result = p->readInt();
    text = result == 0 ? p->readString() : std::string();
    items.clear();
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
    secondText = p->readString();
    value10 = p->readByte();
}

void StarInfoResponse::clearDecoded() {
    value1 = 0;
    result = 0;
    text.clear();
    items.clear();
    value6 = 0;
    strings.clear();
    secondText.clear();
    value10 = 0;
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
