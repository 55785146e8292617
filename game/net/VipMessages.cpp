#include "game/net/VipMessages.h"

#include "game/net/NetPackage.h"
#include "game/net/WireCounts.h"

namespace quorvel {

namespace {

void readItems(NetPackage* packet, std::vector<VipLevelItem>& out) {
    out.clear();
    const uint32_t n = wire::readCount8(packet, QVVIPLevelResponse::kLeastItem, "QVVIPLevelResponse");
    out.reserve(n);
    for (uint32_t i = 0; i < n && packet->isValid(); ++i) {
        VipLevelItem item;
        item.icon = packet->readShort();
        item.count = packet->readByte();
        item.goodsId = packet->readInt();
        item.quality = packet->readByte();
        out.push_back(item);
    }
}

void readFirstItems(NetPackage* packet, std::vector<FirstRechargeItem>& out) {
    out.clear();
    const uint32_t n = wire::readCount8(packet, FirstRechargeInfoRespone::kLeastItem, "FirstRechargeInfoRespone");
    out.reserve(n);
    for (uint32_t i = 0; i < n && packet->isValid(); ++i) {
        FirstRechargeItem item;
        item.icon = packet->readShort();
        item.count = packet->readShort();
        item.itemId = packet->readInt();
        item.quality = packet->readByte();
        out.push_back(item);
    }
}

}  // namespace

void QVVIPLevelResponse::read(NetPackage* packet) {
    maxLevel = packet->readByte();
    level = packet->readByte();
    exp = packet->readInt();
    expNext = packet->readInt();
    privileges.clear();
    const uint32_t a = wire::readCount8(packet, wire::kLeastString, "QVVIPLevelResponse");
    for (uint32_t i = 0; i < a && packet->isValid(); ++i) privileges.push_back(packet->readString());
    nextPrivileges.clear();
    const uint32_t b = wire::readCount8(packet, wire::kLeastString + 1, "QVVIPLevelResponse");
    for (uint32_t i = 0; i < b && packet->isValid(); ++i) {
        VipLevelText line;
        line.text = packet->readString();
        line.mark = packet->readByte();
        nextPrivileges.push_back(std::move(line));
    }
    readItems(packet, levelRewards);
    readItems(packet, nextLevelRewards);
}

void QVVIPGiftBagResponse::read(NetPackage* packet) {
    bags.clear();
    const uint32_t n = wire::readCount8(packet, kLeastBag, "QVVIPGiftBagResponse");
    for (uint32_t i = 0; i < n && packet->isValid(); ++i) {
        GiftBagDetaild bag;
        bag.icon = packet->readShort();
        bag.state = packet->readByte();
        bag.giftId = packet->readInt();
        bag.name = packet->readString();
        bags.push_back(std::move(bag));
    }
}

void QVVIPPrivilegeResponse::read(NetPackage* packet) {
    privileges.clear();
    const uint32_t n = wire::readCount8(packet, kLeastPrivilege, "QVVIPPrivilegeResponse");
    for (uint32_t i = 0; i < n && packet->isValid(); ++i) {
        PrivilegeFunctionDetaild p;
        p.functionId = packet->readShort();
        p.captionImage = packet->readShort();
        p.available = packet->readByte();
        p.requiredLevel = packet->readShort();
        privileges.push_back(p);
    }
}

void VipStatusNotice::read(NetPackage* packet) {
    maxLevel = packet->readByte();
    level = packet->readByte();
    exp = packet->readInt();
    expNext = packet->readInt();
}

void QVVIPGetGiftResponse::read(NetPackage* packet) {
    result = packet->getFlag();
    reason.clear();
    if (result == msg::vip::kGiftRefusedFlag) reason = packet->readString();
}

void FirstRechargeInfoRespone::read(NetPackage* packet) {
    readFirstItems(packet, secondItems);
    readFirstItems(packet, firstItems);
}

void QVVIPLevelResponse::clearDecoded() {
    maxLevel = 0;
    level = 0;
    exp = 0;
    expNext = 0;
    privileges.clear();
    nextPrivileges.clear();
    levelRewards.clear();
    nextLevelRewards.clear();
}

void QVVIPGiftBagResponse::clearDecoded() { bags.clear(); }

void QVVIPPrivilegeResponse::clearDecoded() { privileges.clear(); }

void FirstRechargeInfoRespone::clearDecoded() {
    firstItems.clear();
    secondItems.clear();
}

}  // namespace quorvel
