/*
 * Holds one unowned listener pointer and passes task list changes to it; with none registered, a
 * change is dropped.
 */
#include "game/world/TaskListUpdateListener.h"

namespace quorvel {

namespace {
TaskListUpdateListener* s_current = nullptr;
}

TaskListUpdateListener::~TaskListUpdateListener() {
    // Only the registered listener empties the slot, so destroying an earlier one leaves its
    // successor in place.
    if (s_current == this) s_current = nullptr;
}

TaskListUpdateListener* TaskListUpdateListener::getCurrent() { return s_current; }

void TaskListUpdateListener::setCurrent(TaskListUpdateListener* listener) { s_current = listener; }

void TaskListUpdateListener::notify(const TaskListNotifyMission* record) {
    if (s_current != nullptr) s_current->onTaskListUpdate(record);
}

}  // namespace quorvel
