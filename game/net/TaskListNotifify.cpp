/*
 * Keeps the player's missions as a vector of record pointers, holding one reference for each.
 * read() replaces the vector with the packet's records in wire order, while applyChanges() adds,
 * updates or removes single records and then sorts. The finders scan from the front and return
 * borrowed pointers, so with several matches the current order decides which one is returned.
 */
#include "game/net/TaskListNotifify.h"

#include <algorithm>

#include "game/net/MissionChangeNotify.h"
#include "game/net/MissionChangeNotifyData.h"
#include "game/net/NetPackage.h"
#include "game/net/TaskListNotifyMission.h"
#include "game/net/WireCounts.h"
#include "game/net/WireFields.h"

namespace quorvel {

namespace {

bool isClosedElsewhere(const TaskListNotifyMission* m) {
    return m->secondState == 4 || m->secondState == 5;
}

// Not yet accepted missions come first, then those whose first condition is
// done, then by the first state (larger first), second and third.
bool comesBefore(const TaskListNotifyMission* x, const TaskListNotifyMission* y) {
    // The first key that differs decides: a record with fourthState 0 goes before one with 1,
    // whatever their other states are.
    if (x->fourthState != y->fourthState) {
        return x->fourthState < y->fourthState;
    }
    if (x->firstConditionDone != y->firstConditionDone) {
        return x->firstConditionDone;
    }
    if (x->firstState != y->firstState) {
        return x->firstState > y->firstState;
    }
    if (x->secondState != y->secondState) {
        return x->secondState < y->secondState;
    }
    // Equal records give false both ways, as the sort requires of its comparison.
    return x->thirdState < y->thirdState;
}

}  // namespace

TaskListNotifify::~TaskListNotifify() { clear(); }

void TaskListNotifify::clear() { wire::releaseEach(m_missions); }

void TaskListNotifify::read(NetPackage* packet) {
    clear();
    // Stays as the server declared it; applyChanges() does not update it, so use
    // getMissions().size() for the current number.
    count = packet->readShort();
    uint32_t n = wire::checkCount(packet, count, TaskListNotifyMission::kLeastWireSize, 0xFFFF, "TaskListNotifify");
    wire::readEachNew(packet, n, m_missions);
    if (!packet->isValid()) {
        clear();
    }
}

// Skips a record whose second state is 4 or 5 unless its first state is 1. With id 7 held twice,
// as (first 0, second 4) and (first 1, second 4), the change goes to the latter.
std::vector<TaskListNotifyMission*>::iterator TaskListNotifify::findForChange(uint32_t id) {
    return std::find_if(m_missions.begin(), m_missions.end(), [id](const TaskListNotifyMission* m) {
        return m->missionId == id && !(isClosedElsewhere(m) && m->firstState != 1);
    });
}

void TaskListNotifify::applyChanges(const MissionChangeNotify* changes) {
    if (changes != nullptr) {
        // Changes run in batch order, so an update can reach a mission added earlier in the same
        // batch.
        for (const MissionChangeNotifyData* change : changes->getChanges()) {
            TaskListNotifyMission* record = change->getMission();
            switch (change->op) {
                case MissionChangeNotifyData::kAdd:
                    // The change record shares this mission, so the list takes its own reference,
                    // which clear() or a removal gives back.
                    record->retain();
                    m_missions.push_back(record);
                    break;
                case MissionChangeNotifyData::kUpdate: {
                    // The values are copied into the held object, so pointers to it stay good; an
                    // id with no match is ignored.
                    auto it = findForChange(record->missionId);
                    if (it != m_missions.end()) {
                        (*it)->copyFrom(*record);
                    }
                    break;
                }
                case MissionChangeNotifyData::kRemove: {
                    auto it = findForChange(record->missionId);
                    if (it != m_missions.end()) {
                        // Erasing invalidates the iterator, so the pointer is saved first and
                        // released once the list no longer holds it.
                        TaskListNotifyMission* gone = *it;
                        m_missions.erase(it);
                        gone->release();
                    }
                    break;
                }
                default:
                    break;
            }
        }
    }
    sort();
}

// Stable, so missions equal in all five keys keep their relative order from one batch to the next.
void TaskListNotifify::sort() { std::stable_sort(m_missions.begin(), m_missions.end(), comesBefore); }

TaskListNotifyMission* TaskListNotifify::findMission(uint32_t id) const {
    auto it = findMissionPosition(id);
    return it != m_missions.end() ? *it : nullptr;
}

// Matches on the id alone, including the records findForChange() passes over.
std::vector<TaskListNotifyMission*>::const_iterator TaskListNotifify::findMissionPosition(uint32_t id) const {
    return std::find_if(m_missions.begin(), m_missions.end(),
                        [id](const TaskListNotifyMission* m) { return m->missionId == id; });
}

TaskListNotifyMission* TaskListNotifify::findPreferredMission() const {
    for (TaskListNotifyMission* m : m_missions) {
        if (m->firstState == 1 && m->fourthState == 0) {
            return m;
        }
    }
    return nullptr;
}

TaskListNotifyMission* TaskListNotifify::findOpenMission() const {
    for (TaskListNotifyMission* m : m_missions) {
        if (!isClosedElsewhere(m) && m->firstState == 0) {
            return m;
        }
    }
    return nullptr;
}

// Compares addresses, not ids: another record with the same missionId gives 0.
int TaskListNotifify::contains(const TaskListNotifyMission* mission) const {
    return std::find(m_missions.begin(), m_missions.end(), mission) != m_missions.end() ? 1 : 0;
}

}  // namespace quorvel
