#include "game/net/PKRobotMessages.h"

#include <cstdint>

#include "game/net/NetPackage.h"
#include "game/net/WireCounts.h"

namespace quorvel {

namespace {

// The defence list's count is an i32; the records themselves bound it.
constexpr uint64_t kMostRecords = 0x7FFFFFFF;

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

uint32_t PKRbotData::leastSize(bool withChallenged, bool withDefence, bool withFrames) {
    return kLeastWireSize + (withChallenged ? 1 : 0) + (withDefence ? 5 : 0) + (withFrames ? 2 : 0);
}

void PKRbotData::read(NetPackage* p, bool withChallenged, bool withDefence, bool withFrames) {
    id = p->readInt();
    name = p->readString();
    profession = p->readByte();
    level = p->readByte();
    points = p->readInt();
    title = p->readString();
    rank = int32_t(p->readInt());
    slCount = p->readInt();
    if (withChallenged) challenged = p->readByte();
    if (withDefence) {
        pointsChange = int8_t(p->readByte());
        // The wire counts whole minutes; a huge count saturates rather than wraps.
        const uint32_t minutes = p->readInt();
        secondsAgo = minutes > uint32_t(INT32_MAX / 60) ? INT32_MAX : int32_t(minutes * 60);
    }
    if (withFrames) {
        frameFlag1 = p->readByte();
        frameFlag2 = p->readByte();
    }
}

void PKRobotChallengeResponse::read(NetPackage* p) {
    for (PKRobotGroup& g : groups) g = PKRobotGroup();
    selfInfo.points = p->readInt();
    selfInfo.title = p->readString();
    titleText = p->readString();
    experience = p->readShort();
    experienceMax = p->readShort();
    selfInfo.rank = int32_t(p->readInt());
    challengeCount = p->readByte();
    countdown = int32_t(p->readInt());
    for (PKRobotGroup& g : groups) g.chestState = p->readByte();
    for (PKRobotGroup& g : groups) g.chestIcon = p->readShort();
    selfInfo.slCount = p->readInt();
    const uint32_t n = wire::readSignedCount8(p, PKRbotData::leastSize(true, false, true), "PKRobotChallengeResponse");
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
    readRobots(p, n > 0 ? uint64_t(n) : 0, records, true, true, false, "PKRobotDefendResponse");
    readSelf(p, selfInfo);
}

void PKRobotRankingListResponse::read(NetPackage* p) {
    const int8_t n = int8_t(p->readByte());
    readRobots(p, n > 0 ? uint64_t(n) : 0, entries, false, false, false, "PKRobotRankingListResponse");
    readSelf(p, selfInfo);
}

void PKRobotResultResponse::read(NetPackage* p) {
    outcome = p->readByte();
    ownPoints = p->readInt();
    ownChange = int32_t(p->readInt());
    opponentName = p->readString();
    opponentPoints = p->readInt();
    opponentChange = int32_t(p->readInt());
    newTitle = p->readString();
}

std::shared_ptr<AbstractMessage> PKRobotResultResponse::toArgs() {
    retain();
    return std::shared_ptr<AbstractMessage>(this, [](AbstractMessage* r) { r->release(); });
}

void PKRobotChallengeResponse::clearDecoded() {
    for (PKRobotGroup& g : groups) g = PKRobotGroup();
    selfInfo = PKRobotSelfInfo();
    titleText.clear();
    experience = 0;
    experienceMax = 0;
    ladderText.clear();
    challengeCount = 0;
    countdown = 0;
}

void PKRobotDefendResponse::clearDecoded() {
    records.clear();
    selfInfo = PKRobotSelfInfo();
}

void PKRobotRankingListResponse::clearDecoded() {
    entries.clear();
    selfInfo = PKRobotSelfInfo();
}

}  // namespace quorvel
