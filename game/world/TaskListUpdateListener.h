// Told by the world when the task list changed: null (or a record of the
// tracked-only categories 4 and 5) means the whole list, another record
// only that mission. One listener at a time (the HUD's mission tracker)
// registers itself and leaves when it goes.
#pragma once

namespace quorvel {

class TaskListNotifyMission;

class TaskListUpdateListener {
public:
    virtual ~TaskListUpdateListener();
    virtual void onTaskListUpdate(const TaskListNotifyMission* record) = 0;

    static TaskListUpdateListener* getCurrent();
    static void setCurrent(TaskListUpdateListener* listener);
    // Tells the current listener, when there is one.
    static void notify(const TaskListNotifyMission* record);
};

}  // namespace quorvel
