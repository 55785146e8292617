/*
 * Decodes an accepted mission's detail and offers the field readers that a derived reply can
 * arrange in its own wire order. The object owns its four arrays through raw pointers, and clear()
 * releases them before a read, after a failed one and on destruction. A null array can therefore
 * mean a zero count or a failed read; only the packet's state tells them apart.
 */
#include "game/net/TaskListMissionDetailResponse.h"

#include "engine/base/SGArray.h"
#include "engine/platform/SGCommon.h"
#include "game/net/MissionRewardProp.h"
#include "game/net/NetPackage.h"
#include "game/net/TaskListMissionCon.h"
#include "game/net/WireCounts.h"
#include "game/net/WireFields.h"

namespace quorvel {

namespace {

// A byte count, then that many records into a new array; null for none.
template <class Record>
sg2d::SGArray* readArrayOf(NetPackage* packet) {
    uint32_t n = wire::readCount8(packet, Record::kLeastWireSize, "TaskListMissionDetailResponse");
    if (n == 0) {
        return nullptr;
    }
    auto* list = new sg2d::SGArray(n);
    // A record cut short is still added; the calling read() then finds the packet invalid and
    // releases the whole array.
    for (uint32_t i = 0; i < n && packet->isValid(); ++i) {
        auto* r = new Record();
        r->read(packet);
        list->addObject(r);
        // The array holds its own reference, so the one from new is given back; releasing the
        // array later frees the record.
        r->release();
    }
    return list;
}

}  // namespace

TaskListMissionDetailResponse::~TaskListMissionDetailResponse() { clear(); }

// Touches the arrays only: after a failed read the id, strings and numbers keep whatever was read.
void TaskListMissionDetailResponse::clear() {
    SG_SAFE_RELEASE_NULL(firstConditions);
    SG_SAFE_RELEASE_NULL(secondConditions);
    SG_SAFE_RELEASE_NULL(firstRewards);
    SG_SAFE_RELEASE_NULL(secondRewards);
}

void TaskListMissionDetailResponse::readName(NetPackage* packet) {
    name = packet->readString();
    sg2d::SGLog("TaskListMissionDetailResponse: %s", name.c_str());
}

void TaskListMissionDetailResponse::readText(NetPackage* packet) {
    text = packet->readString();
    sg2d::SGLog("TaskListMissionDetailResponse: %s", text.c_str());
}

void TaskListMissionDetailResponse::readDescription(NetPackage* packet) {
    description = packet->readString();
    sg2d::SGLog("TaskListMissionDetailResponse: Description:%s", description.c_str());
}

sg2d::SGArray* TaskListMissionDetailResponse::readConditions(NetPackage* packet) {
    return readArrayOf<TaskListMissionCon>(packet);
}

sg2d::SGArray* TaskListMissionDetailResponse::readRewards(NetPackage* packet) {
    return readArrayOf<MissionRewardProp>(packet);
}

void TaskListMissionDetailResponse::readNumbers(NetPackage* packet) {
    for (uint32_t& v : numbers) {
        v = packet->readInt();
    }
}

void TaskListMissionDetailResponse::read(NetPackage* packet) {
    // Must come first, because the assignments below overwrite the array pointers and would leak
    // the arrays of an earlier read.
    clear();
    missionId = packet->readInt();
    readName(packet);
    state = packet->readByte();
    readText(packet);
    firstConditions = readConditions(packet);
    secondConditions = readConditions(packet);
    readDescription(packet);
    readNumbers(packet);
    firstRewards = readRewards(packet);
    secondRewards = readRewards(packet);
    // the server sends these two the other way round
    wire::readFields(packet, secondByte, firstByte);
    if (!packet->isValid()) {
        clear();
    }
}

}  // namespace quorvel
