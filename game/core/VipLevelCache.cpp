/*
 * Keeps one program-wide copy of the VIP level, experience and level cap, filled from two kinds of
 * server message. requestVipInfo sends two queries, while onVipLevelReply and onVipStatus decode a
 * packet before storing anything, so a failed decode returns false and leaves the earlier values
 * in place.
 */
#include "game/core/VipLevelCache.h"

#include "engine/platform/SGCommon.h"
#include "game/core/UserData.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/SendHandler.h"
#include "game/net/VipMessages.h"
#include "game/ui/Notices.h"
#include "game/ui/WaitedReply.h"

namespace quorvel {

namespace {

struct Values {
    uint8_t level = 0;
    uint32_t exp = 0;
    uint32_t expNext = 0;
    uint32_t maxLevel = 0;
};

// Created on the first call and shared by every accessor; values last until overwritten or
// reset().
Values& values() {
    static Values v;
    return v;
}

}  // namespace

uint8_t VipLevelCache::getVipLevel() { return values().level; }
uint32_t VipLevelCache::getVipExp() { return values().exp; }
uint32_t VipLevelCache::getVipExpNext() { return values().expNext; }
uint32_t VipLevelCache::getVipMaxLevel() { return values().maxLevel; }
void VipLevelCache::setVipLevel(uint8_t level) { values().level = level; }
void VipLevelCache::setVipExp(uint32_t exp) { values().exp = exp; }
void VipLevelCache::setVipExpNext(uint32_t exp) { values().expNext = exp; }
// Only the low byte is kept, so 300 is stored as 44.
void VipLevelCache::setVipMaxLevel(uint32_t level) { values().maxLevel = level & 0xFF; }
void VipLevelCache::reset() { values() = Values(); }

void VipLevelCache::requestVipInfo() {
    QVVIPLevelRequest page;
    SendHandler::sendRequest(&page);
    QVVIPGiftBagRequest gifts;
    SendHandler::sendRequest(&gifts);
}

// Leaves the level cap and the level in g_userData as they were; onVipStatus updates both.
bool VipLevelCache::onVipLevelReply(NetPackage* packet) {
    ReplyHolder<QVVIPLevelResponse> page =
        ui::answer<QVVIPLevelResponse>(packet, msg::vip::kLevel, "VipLevelCache", "a damaged level is not kept");
    if (!page) return false;
    setVipLevel(page->level);
    setVipExp(page->exp);
    setVipExpNext(page->expNext);
    return true;
}

bool VipLevelCache::onVipStatus(NetPackage* packet) {
    ReplyHolder<VipStatusNotice> status(new VipStatusNotice());
    if (packet == nullptr || !status->decode(packet)) {
        sg2d::SGLogWarning("VipLevelCache: a malformed VIP status ignored");
        return false;
    }
    setVipMaxLevel(status->maxLevel);
    setVipLevel(status->level);
    // The player store is given the level separately and may not exist yet; the cache is filled
    // either way.
    if (g_userData != nullptr) g_userData->setVipLevel(status->level);
    setVipExp(status->exp);
    setVipExpNext(status->expNext);
    return true;
}

}  // namespace quorvel
