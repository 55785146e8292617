/*
 * Decodes the activity list and the reply to joining one activity. Fields are read strictly in
 * wire order, since nothing in the body names them; moving one shifts all that follow. A list
 * replaces its old records, while a join reply fills only the fields its kind and flag call for.
 */
#include "game/net/ActivityMessages.h"

#include "engine/platform/SGCommon.h"
#include "game/net/NetPackage.h"
#include "game/net/WireCounts.h"
#include "game/net/WireFields.h"

namespace quorvel {

void ActivityRecord::read(NetPackage* p) {
    // The join target and window fields of the record are not part of this body and keep their
    // values.
    wire::readFields(p, id, iconId, name, description, extraText, levelText, joinKind, timeText, spare, timesMax,
                     timesCount, joinButtonStyle, rewardText, rewards.valueA, rewards.valueB);
    // Each reward item takes 4 + 4 + 2 + 1 = 11 bytes, the size handed over with the count.
    const uint32_t n = wire::readCount8(p, ActivityRewardItem::kWireSize, "ActivityRecord");
    rewards.items.resize(n);
    for (ActivityRewardItem& item : rewards.items) {
        wire::readFields(p, item.itemId, item.iconId, item.count, item.quality);
    }
    wire::readFields(p, badge, timeMode, secondsLeft, timeThreshold);
}

void ActivityListResponse::read(NetPackage* p) {
    records.clear();
    const uint32_t n = wire::readCount16(p, ActivityRecord::kLeastWireSize, "ActivityListResponse");
    wire::readEach(p, n, records, [p](ActivityRecord& r) { r.read(p); });
}

// Needs the kind from the activity that was joined, as the body does not carry it. Fields outside
// the chosen branch keep their earlier values, so use a fresh object for each reply.
bool ActivityJoinReply::decode(NetPackage* p, uint8_t joinKind) {
    if (p == nullptr) return false;
    flag = p->getFlag();
    kind = joinKind;
    switch (joinKind) {
        case kJoinWalk:
            if (flag == 0) {
                wire::readFields(p, mapId, x, y);
            } else {
                text = p->readString();
            }
            break;
        case kJoinWindow:
            if (flag == 0) {
                wire::readFields(p, windowCode, windowPage);
            } else {
                text = p->readString();
            }
            break;
        // These kinds carry text and the pop-up byte whatever the flag says.
        case kJoinText: case kJoinTextToo:
            text = p->readString();
            asPopUp = p->readByte();
            break;
        case kJoinEvent6500: case kJoinWorldBoss: case kJoinEndlessTrial: case kJoinEvent7000:
        case kJoinWishingWell:
            if (flag != 0) text = p->readString();
            break;
        default:
            if (flag != 0) text = p->readString();
            break;
    }
    // Checked once after all reads, so on false some fields may already hold values from the
    // damaged body and must not be used.
    if (!p->isValid()) {
        sg2d::SGLogWarning("ActivityJoinReply: a kind-%d reply is damaged", int(joinKind));
        return false;
    }
    return true;
}

void ActivityListResponse::clearDecoded() { records.clear(); }

}  // namespace quorvel
