/*
 * Decodes challenge goals from a packet, field by field in wire order; readList calls read for
 * each goal and stops at the first that fails.
 */
#include "game/core/ChallengeGoalRecord.h"

#include "engine/platform/SGCommon.h"
#include "game/net/NetPackage.h"

namespace quorvel {

bool ChallengeGoalRecord::read(NetPackage* p) {
    if (p == nullptr) {
        return false;
    }
    name = p->readString();
    description = p->readString();
    completed = p->readByte();
    for (int32_t& v : values) {
        v = int32_t(p->readInt());
    }
    // The fields above are checked only here, through isValid. The room test comes before resize,
    // so a count the body cannot hold makes no reward records.
    const uint8_t count = p->readByte();
    if (!p->isValid() || !p->hasRoomFor(count, RewardItemRecord::kMinWireSize)) {
        sg2d::SGLog("ChallengeGoalRecord: goal body is short");
        return false;
    }
    rewards.clear();
    rewards.resize(count);
    for (RewardItemRecord& r : rewards) {
        if (!r.read(p)) {
            return false;
        }
    }
    return true;
}

bool ChallengeGoalRecord::readList(NetPackage* p, std::vector<ChallengeGoalRecord>& out, int* brokenAt) {
    if (brokenAt != nullptr) *brokenAt = -1;
    if (p == nullptr) return false;
    const uint8_t count = p->readByte();
    if (!p->isValid() || !p->hasRoomFor(count, kMinWireSize)) return false;
    out.assign(count, ChallengeGoalRecord());
    for (size_t i = 0; i < out.size(); ++i) {
        // read leaves id alone, so the place is set here, counting from 0.
        out[i].id = int32_t(i);
        if (!out[i].read(p)) {
            if (brokenAt != nullptr) *brokenAt = int(i);
            return false;
        }
    }
    return true;
}

}  // namespace quorvel
