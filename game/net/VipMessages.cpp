/*
 * Decodes the VIP and first top-up replies, reading fields in wire order into public members. Each
 * list is emptied, its count byte is checked against the bytes left, and its entries are read
 * until the count is reached or the packet turns invalid. The order of the reads is the wire
 * format, so moving one shifts everything behind it.
 */
#include "game/net/VipMessages.h"

#include "game/net/NetPackage.h"
#include "game/net/WireCounts.h"
#include "game/net/WireFields.h"

namespace quorvel {

namespace {

// Serves both reward lists of the VIP page. Clearing comes first because readEach appends to what
// the list holds.
void readItems(NetPackage* packet, std::vector<VipLevelItem>& out) {
    out.clear();
    const uint32_t n = wire::readCount8(packet, QVVIPLevelResponse::kLeastItem, "QVVIPLevelResponse");
    wire::readEach(packet, n, out, [&](VipLevelItem& item) {
        wire::readFields(packet, item.icon, item.count, item.goodsId, item.quality);
    });
}

// Kept apart from readItems because count is two bytes wide here and one there, which makes the
// least entry 9 bytes instead of 8.
void readFirstItems(NetPackage* packet, std::vector<FirstRechargeItem>& out) {
    out.clear();
    const uint32_t n = wire::readCount8(packet, FirstRechargeInfoRespone::kLeastItem, "FirstRechargeInfoRespone");
    wire::readEach(packet, n, out, [&](FirstRechargeItem& item) {
        wire::readFields(packet, item.icon, item.count, item.itemId, item.quality);
    });
}

}  // namespace

void QVVIPLevelResponse::read(NetPackage* packet) {
    wire::readFields(packet, maxLevel, level, exp, expNext);
    privileges.clear();
    const uint32_t a = wire::readCount8(packet, wire::kLeastString, "QVVIPLevelResponse");
    for (uint32_t i = 0; i < a && packet->isValid(); ++i) privileges.push_back(packet->readString());
    nextPrivileges.clear();
    // An entry is a string and a mark byte, so at least 4 bytes: a count of 10 needs 40 bytes
    // left.
    const uint32_t b = wire::readCount8(packet, wire::kLeastString + 1, "QVVIPLevelResponse");
    wire::readEach(packet, b, nextPrivileges, [&](VipLevelText& line) {
        wire::readFields(packet, line.text, line.mark);
    });
    readItems(packet, levelRewards);
    readItems(packet, nextLevelRewards);
}

void QVVIPGiftBagResponse::read(NetPackage* packet) {
    bags.clear();
    const uint32_t n = wire::readCount8(packet, kLeastBag, "QVVIPGiftBagResponse");
    wire::readEach(packet, n, bags, [&](GiftBagDetaild& bag) {
        wire::readFields(packet, bag.icon, bag.state, bag.giftId, bag.name);
    });
}

void QVVIPPrivilegeResponse::read(NetPackage* packet) {
    privileges.clear();
    const uint32_t n = wire::readCount8(packet, kLeastPrivilege, "QVVIPPrivilegeResponse");
    wire::readEach(packet, n, privileges, [&](PrivilegeFunctionDetaild& p) {
        wire::readFields(packet, p.functionId, p.captionImage, p.available, p.requiredLevel);
    });
}

void VipStatusNotice::read(NetPackage* packet) {
    // The same four leading fields as the VIP page, with no lists behind them.
    wire::readFields(packet, maxLevel, level, exp, expNext);
}

void QVVIPGetGiftResponse::read(NetPackage* packet) {
    result = packet->getFlag();
    // Emptied for every result, so a reused object does not show the reason of an earlier refusal.
    reason.clear();
    if (result == msg::vip::kGiftRefusedFlag) reason = packet->readString();
}

void FirstRechargeInfoRespone::read(NetPackage* packet) {
    readFirstItems(packet, secondItems);
    readFirstItems(packet, firstItems);
}

}  // namespace quorvel
