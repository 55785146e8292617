// The task queue of the engine layer: background work (resource loads, pack
// unzipping) runs one task at a time, in order of priority and then of
// arrival, on one worker thread. A task added while a GL context is current
// runs with the worker's own EGL context, which shares objects with that
// context (never with the context itself), so textures it creates can be used
// on the main thread once it is done.
//
//   qv::TaskHandle h = qv::TaskManager::getInstance()->addTask(job, "arg", true, 0);
//   qv::TaskManager::getInstance()->cancelTask(h);   // no-op once it ran
//
// The engine's autorelease pool belongs to the main thread: tasks must not
// autorelease objects.
#pragma once

#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/quorvelsoft/thread/AtomicInteger.h"
#include "engine/quorvelsoft/thread/ReentrantLock.h"

namespace qv {

class Runnable;
class TaskManager;
struct OPTask;

struct TaskHandle {
    int taskId = -1;
    TaskManager* manager = nullptr;
};

class TaskManager {
public:
    static TaskManager* getInstance();

    TaskManager();
    virtual ~TaskManager();
    TaskManager(const TaskManager&) = delete;
    TaskManager& operator=(const TaskManager&) = delete;

    // With autoRelease the task deletes the runnable when done or cancelled.
    virtual TaskHandle addTask(Runnable* runnable, const std::string& argument, bool autoRelease, int priority);
    virtual void cancelTask(const TaskHandle& handle);
    virtual void sleep(int milliseconds);

    // Whether the id is still registered (waiting or running).
    bool isPending(int taskId);
    // How many tasks are registered (waiting or running).
    size_t pendingCount();

private:
    // The shared queue's lock is held across a fork, so a child never
    // starts with it taken by the worker, a thread the child does not have.
    static void lockQueueForFork();
    static void unlockQueueAfterFork();
    void workerLoop();
    void runTask(const std::shared_ptr<OPTask>& task);
    bool makeWorkerContextCurrent(void* display, void* shareContext);
    void releaseWorkerContext();

    ReentrantLock registryLock_;
    std::map<int, std::shared_ptr<OPTask>> registry_;
    AtomicInteger ids_;

    std::mutex queueMutex_;
    std::condition_variable queueCv_;
    std::deque<std::shared_ptr<OPTask>> queue_;
    bool stopping_ = false;
    std::thread worker_;

    // The worker's own context, made for one share context at a time.
    void* glDisplay_ = nullptr;
    void* glShare_ = nullptr;
    void* glContext_ = nullptr;
    void* glSurface_ = nullptr;
};

}  // namespace qv
