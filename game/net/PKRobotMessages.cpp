/*
 * Decodes the three robot lists and the fight result. The lists share one robot reader, whose
 * switches select the optional fields, and leastSize must be given the same switches so that the
 * count check matches what is then read. The defence and ranking replies go through readRobots and
 * then readSelf, while the challenge reply has its own layout.
 */
#include "game/net/PKRobotMessages.h"

#include <cstdint>

#include "game/net/NetPackage.h"
#include "game/net/WireCounts.h"
#include "game/net/WireFields.h"

namespace quorvel {

namespace {

// The defence list's count is an i32; the records themselves bound it.
constexpr uint64_t kMostRecords = 0x7FFFFFFF;

// Must run after the robots, because the player's standing follows them on the wire.
void readSelf(NetPackage* p, PKRobotSelfInfo& self) {
    self.points = p->readInt();
    self.title = p->readString();
    self.rank = int32_t(p->readInt());
    self.slCount = p->readInt();
}

// Robots of a list read in reply order: n checked against the bytes left.
void readRobots(NetPackage* p, uint64_t n, std::vector<PKRbotData>& out, bool a, bool b, bool c, const char* who) {
    out.clear();
    const uint32_t count = wire::checkCount(p, n, PKRbotData::leastSize(a, b, c), kMostRecords, who);
    out.resize(count);
    for (PKRbotData& robot : out) robot.read(p, a, b, c);
}

}  // namespace

// Adds the optional bytes to the 24 fixed ones: the challenge list needs 24 + 1 + 2 = 27 per
// robot, the defence list 24 + 1 + 5 = 30.
uint32_t PKRbotData::leastSize(bool withChallenged, bool withDefence, bool withFrames) {
    return kLeastWireSize + (withChallenged ? 1 : 0) + (withDefence ? 5 : 0) + (withFrames ? 2 : 0);
}

void PKRbotData::read(NetPackage* p, bool withChallenged, bool withDefence, bool withFrames) {
    wire::readFields(p, id, name, profession, level, points, title, rank, slCount);
    if (withChallenged) challenged = p->readByte();
    if (withDefence) {
        pointsChange = int8_t(p->readByte());
        // The wire counts whole minutes; a huge count saturates rather than wraps.
        const uint32_t minutes = p->readInt();
        // The largest count multiplied is 35791394, giving 2147483640; 35791395 already becomes
        // INT32_MAX.
        secondsAgo = minutes > uint32_t(INT32_MAX / 60) ? INT32_MAX : int32_t(minutes * 60);
    }
    if (withFrames) {
        wire::readFields(p, frameFlag1, frameFlag2);
    }
}

void PKRobotChallengeResponse::read(NetPackage* p) {
    // Resets the groups because robots are appended below; a second read would otherwise add to
    // the old ones.
    for (PKRobotGroup& g : groups) g = PKRobotGroup();
    wire::readFields(p, selfInfo.points, selfInfo.title, titleText, experience, experienceMax, selfInfo.rank,
                     challengeCount, countdown);
    // All three chest states come first, then all three icons, so the two loops cannot be merged.
    for (PKRobotGroup& g : groups) g.chestState = p->readByte();
    for (PKRobotGroup& g : groups) g.chestIcon = p->readShort();
    selfInfo.slCount = p->readInt();
    const uint32_t n = wire::readSignedCount8(p, PKRbotData::leastSize(true, false, true), "PKRobotChallengeResponse");
    // Runs over all n robots, even those dropped, so that ladderText is read from the right place.
    // Robot k = 7 goes to group 7 / 5 = 1.
    for (uint32_t k = 0; k < n; ++k) {
        PKRbotData robot;
        robot.read(p, true, false, true);
        // The page has three groups of five: robots past the fifteenth are read and dropped.
        if (k < kMostRobots) groups[k / PKRobotGroup::kSlots].robots.push_back(std::move(robot));
    }
    ladderText = p->readString();
}

void PKRobotDefendResponse::read(NetPackage* p) {
    const int32_t n = int32_t(p->readInt());
    // A negative count is taken as 0 before widening; cast directly, -1 would become a huge
    // unsigned number.
    readRobots(p, n > 0 ? uint64_t(n) : 0, records, true, true, false, "PKRobotDefendResponse");
    readSelf(p, selfInfo);
}

void PKRobotRankingListResponse::read(NetPackage* p) {
    // The count byte is signed, so 0x80 and above give an empty list.
    const int8_t n = int8_t(p->readByte());
    readRobots(p, n > 0 ? uint64_t(n) : 0, entries, false, false, false, "PKRobotRankingListResponse");
    readSelf(p, selfInfo);
}

void PKRobotResultResponse::read(NetPackage* p) {
    wire::readFields(p, outcome, ownPoints, ownChange, opponentName, opponentPoints, opponentChange, newTitle);
}

// Takes a reference for the shared pointer, whose deleter gives it back instead of deleting the
// object. Each call makes a separate owner with its own reference, so the caller's reference is
// unaffected.
std::shared_ptr<AbstractMessage> PKRobotResultResponse::toArgs() {
    retain();
    return std::shared_ptr<AbstractMessage>(this, [](AbstractMessage* r) { r->release(); });
}

}  // namespace quorvel
