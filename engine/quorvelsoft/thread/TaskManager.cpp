/*
 * Runs queued work on one worker thread, with a GL context that shares objects with the one
 * current where the task was added. addTask puts a task in the registry, where isPending and
 * cancelTask look it up, and in the priority queue, which feeds workerLoop and then runTask.
 * Registry, queue and task each have their own lock, and the task's is_canceled flag settles
 * whether the worker or a canceller gets it. The gl fields need no lock, as only the worker thread
 * uses them.
 */
#include "engine/quorvelsoft/thread/TaskManager.h"

#include <EGL/egl.h>
#include <GLES2/gl2.h>

#include <pthread.h>

#include <atomic>
#include <chrono>
#include <cstring>

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/thread/Runnable.h"

namespace qv {

// One queued piece of work.
struct OPTask {
    int taskID = 0;
    std::string arg;
    bool is_autorelease = false;
    Runnable* runnable = nullptr;
    // Set by cancelTask, and by runTask just before the run, so whichever takes the lock first is
    // the one that deletes an autorelease runnable.
    bool is_canceled = false;
    int priority = 0;
    EGLDisplay renderDisplay = EGL_NO_DISPLAY;
    EGLContext renderContext = EGL_NO_CONTEXT;  // current where the task was made
    std::recursive_mutex lock;  // a task may cancel itself

    int getTaskID() const { return taskID; }

    // True when this call cancelled it; false when it had already run or
    // been cancelled.
    bool cancelTask() {
        std::lock_guard<std::recursive_mutex> g(lock);
        if (is_canceled) return false;
        is_canceled = true;
        if (is_autorelease) {
            delete runnable;
            runnable = nullptr;
        }
        return true;
    }
};

namespace {

std::atomic<TaskManager*> g_shared{nullptr};

}  // namespace

TaskManager* TaskManager::getInstance() {
    static TaskManager* instance = [] {
        TaskManager* made = new TaskManager();
        g_shared.store(made);
        // The first handler locks before the fork; the same unlock function then runs in the
        // parent and in the child.
        pthread_atfork(&TaskManager::lockQueueForFork, &TaskManager::unlockQueueAfterFork,
                       &TaskManager::unlockQueueAfterFork);
        return made;
    }();
    return instance;
}

void TaskManager::lockQueueForFork() {
    if (TaskManager* shared = g_shared.load()) shared->queueMutex_.lock();
}

void TaskManager::unlockQueueAfterFork() {
    if (TaskManager* shared = g_shared.load()) shared->queueMutex_.unlock();
}

TaskManager::TaskManager() { worker_ = std::thread([this] { workerLoop(); }); }

TaskManager::~TaskManager() {
    {
        // The flag is set under the mutex; otherwise the worker could test it, miss the notify and
        // then wait for good, and the join would hang.
        std::lock_guard<std::mutex> g(queueMutex_);
        stopping_ = true;
    }
    queueCv_.notify_all();
    if (worker_.joinable()) worker_.join();
    // Tasks that never ran give back their runnables.
    for (auto& t : queue_) t->cancelTask();
    queue_.clear();
    std::lock_guard<ReentrantLock> g(registryLock_);
    registry_.clear();
}

TaskHandle TaskManager::addTask(Runnable* runnable, const std::string& argument, bool autoRelease, int priority) {
    auto task = std::make_shared<OPTask>();
    task->taskID = ids_.getAndIncrement();
    task->arg = argument;
    task->is_autorelease = autoRelease;
    task->runnable = runnable;
    task->priority = priority;
    task->renderContext = eglGetCurrentContext();
    task->renderDisplay = eglGetCurrentDisplay();
    {
        // Registered before it is queued: a quick worker could otherwise finish and erase the id
        // first, and the late entry would stay pending for good.
        std::lock_guard<ReentrantLock> g(registryLock_);
        registry_[task->taskID] = task;
    }
    {
        std::lock_guard<std::mutex> g(queueMutex_);
        // Higher priority first; equal priorities keep their order.
        auto it = queue_.end();
        while (it != queue_.begin() && (*(it - 1))->priority < priority) --it;
        // With priorities 5, 3, 3, 1 queued, a new 3 steps over the 1, stops at the second 3 and
        // goes in between them.
        queue_.insert(it, task);
    }
    queueCv_.notify_one();
    return TaskHandle{task->taskID, this};
}

void TaskManager::cancelTask(const TaskHandle& handle) {
    std::shared_ptr<OPTask> task;
    {
        // The registry lock is dropped before the task's lock is taken. A running task holds its
        // own lock and may call addTask or isPending, so holding both here could deadlock.
        std::lock_guard<ReentrantLock> g(registryLock_);
        auto it = registry_.find(handle.taskId);
        if (it == registry_.end()) return;
        task = it->second;
        registry_.erase(it);
    }
    if (task->cancelTask()) {
        std::lock_guard<std::mutex> g(queueMutex_);
        // The worker may have popped the task already; then nothing is found here, and runTask
        // sees the flag and skips it.
        for (auto it = queue_.begin(); it != queue_.end(); ++it) {
            if (*it == task) {
                queue_.erase(it);
                break;
            }
        }
    }
}

void TaskManager::sleep(int milliseconds) {
    if (milliseconds > 0) std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

bool TaskManager::isPending(int taskId) {
    std::lock_guard<ReentrantLock> g(registryLock_);
    return registry_.count(taskId) != 0;
}

size_t TaskManager::pendingCount() {
    std::lock_guard<ReentrantLock> g(registryLock_);
    return registry_.size();
}

void TaskManager::workerLoop() {
    while (true) {
        std::shared_ptr<OPTask> task;
        {
            std::unique_lock<std::mutex> g(queueMutex_);
            queueCv_.wait(g, [this] { return stopping_ || !queue_.empty(); });
            // Stopping wins over queued work; the destructor cancels what is left.
            if (stopping_) break;
            task = queue_.front();
            queue_.pop_front();
        }
        runTask(task);
    }
    releaseWorkerContext();
}

void TaskManager::runTask(const std::shared_ptr<OPTask>& task) {
    {
        std::lock_guard<std::recursive_mutex> g(task->lock);
        // cancelTask has already taken the entry out of the registry, so there is nothing to
        // erase.
        if (task->is_canceled) return;
    }
    bool gl = false;
    if (eglGetCurrentContext() == EGL_NO_CONTEXT && task->renderContext != EGL_NO_CONTEXT)
        gl = makeWorkerContextCurrent(task->renderDisplay, task->renderContext);
    {
        // Held for the whole run: a cancel from another thread waits until run returns, while one
        // made inside run re-enters the lock; both get false. The flag is tested again because a
        // cancel may have come in while the context was being set up.
        std::lock_guard<std::recursive_mutex> g(task->lock);
        if (!task->is_canceled) {
            task->is_canceled = true;  // a later cancel does nothing
            if (task->runnable) task->runnable->run(task->arg, 1);
            if (task->is_autorelease) {
                delete task->runnable;
                task->runnable = nullptr;
            }
        }
    }
    if (gl) {
        // Everything the task made must be complete before another context
        // uses it.
        glFinish();
        // Unbound but kept for reuse. Left current, it would make the next task fail the
        // EGL_NO_CONTEXT test above and run in this share group whatever its own.
        eglMakeCurrent(static_cast<EGLDisplay>(glDisplay_), EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    }
    // Comes after glFinish, so a thread polling isPending for an uncancelled task finds its GL
    // work finished.
    std::lock_guard<ReentrantLock> g(registryLock_);
    registry_.erase(task->taskID);
}

bool TaskManager::makeWorkerContextCurrent(void* displayPtr, void* sharePtr) {
    EGLDisplay display = static_cast<EGLDisplay>(displayPtr);
    EGLContext share = static_cast<EGLContext>(sharePtr);
    // One context is cached: tasks with the same display and share context reuse it, and a
    // different pair replaces it.
    if (glContext_ && (glDisplay_ != displayPtr || glShare_ != sharePtr)) releaseWorkerContext();
    if (!glContext_) {
        if (!eglBindAPI(EGL_OPENGL_ES_API)) return false;
        EGLint configId = 0;
        EGLConfig config = nullptr;
        EGLint n = 0;
        if (!eglQueryContext(display, share, EGL_CONFIG_ID, &configId)) {
            sg2d::SGLog("qv::TaskManager: the creating thread's GL context cannot be queried");
            return false;
        }
        // EGL ignores other attributes when a config ID is given, so this finds exactly the share
        // context's config.
        const EGLint byId[] = {EGL_CONFIG_ID, configId, EGL_NONE};
        if (!eglChooseConfig(display, byId, &config, 1, &n) || n < 1) {
            sg2d::SGLog("qv::TaskManager: no EGL config for the task context");
            return false;
        }
        const EGLint attribs[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
        EGLContext ctx = eglCreateContext(display, config, share, attribs);
        if (ctx == EGL_NO_CONTEXT) {
            sg2d::SGLog("qv::TaskManager: cannot create a shared GL context (0x%x)", eglGetError());
            return false;
        }
        EGLSurface surface = EGL_NO_SURFACE;
        EGLint surfaceType = 0;
        eglGetConfigAttrib(display, config, EGL_SURFACE_TYPE, &surfaceType);
        // Without pbuffer support the surface stays EGL_NO_SURFACE, and making the context current
        // then depends on the driver accepting none.
        if (surfaceType & EGL_PBUFFER_BIT) {
            const EGLint pb[] = {EGL_WIDTH, 1, EGL_HEIGHT, 1, EGL_NONE};
            surface = eglCreatePbufferSurface(display, config, pb);
        }
        glDisplay_ = displayPtr;
        glShare_ = sharePtr;
        glContext_ = ctx;
        glSurface_ = surface;
    }
    EGLSurface s = static_cast<EGLSurface>(glSurface_);
    if (!eglMakeCurrent(display, s, s, static_cast<EGLContext>(glContext_))) {
        sg2d::SGLog("qv::TaskManager: cannot make the task context current (0x%x)", eglGetError());
        return false;
    }
    return true;
}

void TaskManager::releaseWorkerContext() {
    if (!glContext_) return;
    EGLDisplay display = static_cast<EGLDisplay>(glDisplay_);
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (glSurface_) eglDestroySurface(display, static_cast<EGLSurface>(glSurface_));
    eglDestroyContext(display, static_cast<EGLContext>(glContext_));
    glContext_ = glSurface_ = glDisplay_ = glShare_ = nullptr;
}

}  // namespace qv
