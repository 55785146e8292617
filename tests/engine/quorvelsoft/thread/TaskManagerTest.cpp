/*
 * Queues tasks on a manager whose worker runs them one after another, and checks order, priority,
 * cancelling, ownership and the worker's GL context. Most tests first queue a task that blocks on
 * a gate, add the tasks of interest behind it, then open the gate and wait for counters to reach
 * their final value. An auto-release runnable is deleted by the manager after it has run or when
 * it is cancelled, which makes the deletion counter a sign that a task is over.
 */
#include <gtest/gtest.h>

#include <EGL/egl.h>
#include <GLES2/gl2.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <future>
#include <mutex>
#include <vector>

#include "engine/quorvelsoft/thread/Runnable.h"
#include "engine/quorvelsoft/thread/TaskManager.h"
#include "support/sg2d/SGTestGL.h"

namespace {

// A runnable that calls a function and counts its own destruction.
struct FnTask : qv::Runnable {
    // The deletion counter may be left out; it belongs to the test and has to outlive the task.
    FnTask(std::function<void(const std::string&, int)> f, std::atomic<int>* deleted = nullptr)
        : fn(std::move(f)), deleted(deleted) {}
    ~FnTask() override {
        if (deleted) ++*deleted;
    }
    void run(const std::string& arg, int flag) override { fn(arg, flag); }
    std::function<void(const std::string&, int)> fn;
    std::atomic<int>* deleted;
};

// Holds the worker until released, so later tasks are certain to wait.
struct Gate {
    std::mutex m;
    std::condition_variable cv;
    bool open = false;
    void wait() {
        std::unique_lock<std::mutex> g(m);
        // The condition is checked before sleeping, so a release that comes before the worker gets
        // here is not missed.
        cv.wait(g, [this] { return open; });
    }
    void release() {
        {
            std::lock_guard<std::mutex> g(m);
            open = true;
        }
        cv.notify_all();
    }
};

// Polls every millisecond and gives up after 10 seconds, so a task that does not finish fails the
// test instead of hanging it. The condition is checked at least once.
bool waitUntil(const std::function<bool()>& done) {
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace

TEST(TaskManager, RunsOneAtATimeInOrder) {
    qv::TaskManager tm;
    Gate gate;
    std::mutex m;
    std::vector<std::string> order;
    std::atomic<int> running{0}, maxRunning{0}, deleted{0};
    // Occupies the worker, so the six tasks below pile up and their order is decided by the queue.
    tm.addTask(new FnTask([&](const std::string&, int) { gate.wait(); }, &deleted), "", true, 0);
    std::vector<qv::TaskHandle> handles;
    for (int i = 0; i < 6; ++i) {
        handles.push_back(tm.addTask(new FnTask(
                                         [&](const std::string& arg, int flag) {
                                             int now = ++running;
                                             if (now > maxRunning) maxRunning = now;
                                             // Staying inside the task for 2 ms gives a second
                                             // worker time to overlap, which would push maxRunning
                                             // above 1.
                                             std::this_thread::sleep_for(std::chrono::milliseconds(2));
                                             std::lock_guard<std::mutex> g(m);
                                             order.push_back(arg + ":" + std::to_string(flag));
                                             --running;
                                         },
                                         &deleted),
                                     "t" + std::to_string(i), true, 0));
    }
    for (size_t i = 1; i < handles.size(); ++i) EXPECT_GT(handles[i].taskId, handles[i - 1].taskId);
    EXPECT_EQ(handles[0].manager, &tm);
    gate.release();
    // One gate task and six recorded ones make 7. A runnable is deleted after its run, so order
    // can then be read without the mutex.
    ASSERT_TRUE(waitUntil([&] { return deleted == 7; }));
    EXPECT_EQ(order, (std::vector<std::string>{"t0:1", "t1:1", "t2:1", "t3:1", "t4:1", "t5:1"}));
    EXPECT_EQ(maxRunning, 1);
    EXPECT_FALSE(tm.isPending(handles.back().taskId));
}

TEST(TaskManager, HigherPriorityWaitsLess) {
    qv::TaskManager tm;
    Gate gate;
    std::mutex m;
    std::vector<std::string> order;
    std::atomic<int> deleted{0};
    tm.addTask(new FnTask([&](const std::string&, int) { gate.wait(); }, &deleted), "", true, 0);
    auto record = [&](const std::string& arg, int) {
        std::lock_guard<std::mutex> g(m);
        order.push_back(arg);
    };
    // Added in an order that differs from the expected one: 4 runs before 0 and 0 before -4, while
    // the two tasks at 0 keep the order in which they were added.
    tm.addTask(new FnTask(record, &deleted), "low", true, -4);
    tm.addTask(new FnTask(record, &deleted), "normal", true, 0);
    tm.addTask(new FnTask(record, &deleted), "high", true, 4);
    tm.addTask(new FnTask(record, &deleted), "normal2", true, 0);
    gate.release();
    ASSERT_TRUE(waitUntil([&] { return deleted == 5; }));
    EXPECT_EQ(order, (std::vector<std::string>{"high", "normal", "normal2", "low"}));
}

TEST(TaskManager, CancelledTaskDoesNotRun) {
    qv::TaskManager tm;
    Gate gate;
    std::atomic<int> ran{0}, deleted{0};
    tm.addTask(new FnTask([&](const std::string&, int) { gate.wait(); }, &deleted), "", true, 0);
    qv::TaskHandle victim = tm.addTask(new FnTask([&](const std::string&, int) { ++ran; }, &deleted), "", true, 0);
    // Lives on the stack and is passed with false, so the manager must not delete it. It is
    // destroyed before tm, which means its task has to be cancelled or finished before the test
    // ends.
    FnTask kept([&](const std::string&, int) { ++ran; });
    qv::TaskHandle notOwned = tm.addTask(&kept, "", false, 0);
    qv::TaskHandle after = tm.addTask(new FnTask([&](const std::string&, int) { ++ran; }, &deleted), "", true, 0);
    EXPECT_TRUE(tm.isPending(victim.taskId));
    tm.cancelTask(victim);
    // The worker is still held by the gate, so this deletion was done by cancelTask itself, before
    // it returned.
    EXPECT_EQ(deleted, 1) << "an auto-release task gives back its runnable when cancelled";
    tm.cancelTask(notOwned);
    EXPECT_FALSE(tm.isPending(victim.taskId));
    gate.release();
    // The gate task, the victim and the last task make 3; the stack runnable has no counter.
    ASSERT_TRUE(waitUntil([&] { return deleted == 3; }));
    // A task may still count as pending for a moment after its runnable is deleted, so this is
    // waited for separately.
    ASSERT_TRUE(waitUntil([&] { return !tm.isPending(after.taskId); }));
    EXPECT_EQ(ran, 1) << "only the task after the cancelled ones ran";
    tm.cancelTask(after);  // already ran: nothing happens
    // An id that no task here was given must be ignored as well.
    tm.cancelTask(qv::TaskHandle{12345, &tm});
    EXPECT_EQ(deleted, 3);
}

TEST(TaskManager, WaitingTasksGiveBackTheirRunnablesWhenTheManagerGoes) {
    std::atomic<int> deleted{0}, ran{0};
    Gate gate;
    {
        // The manager lives in an inner block so that its destructor runs while the gate and the
        // counters still exist.
        qv::TaskManager tm;
        tm.addTask(new FnTask([&](const std::string&, int) { gate.wait(); }, &deleted), "", true, 0);
        tm.addTask(new FnTask([&](const std::string&, int) { ++ran; }, &deleted), "", true, 0);
        tm.sleep(5);
        // The first task has to be let go, as it would otherwise stay blocked inside the worker
        // while the manager is being destroyed.
        gate.release();
    }
    EXPECT_EQ(deleted, 2);
    // The second task may or may not have started before the destructor; its runnable is deleted
    // in both cases.
    EXPECT_LE(ran, 1);
}

TEST(TaskManager, WithoutACurrentContextTasksRunWithoutGL) {
    qv::TaskManager tm;
    std::promise<EGLContext> seen;
    auto f = seen.get_future();
    EGLDisplay display = eglGetCurrentDisplay();
    // An earlier GL test may have left a context current on this thread. Without a display there
    // is nothing to unbind.
    if (display != EGL_NO_DISPLAY) eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    tm.addTask(new FnTask([&](const std::string&, int) { seen.set_value(eglGetCurrentContext()); }), "", true, 0);
    ASSERT_EQ(f.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_EQ(f.get(), EGL_NO_CONTEXT);
}

class TaskManagerGL : public sg2dtest::GLTest {};

TEST_F(TaskManagerGL, TextureMadeByATaskIsUsableOnTheMainThread) {
    EGLContext mainContext = eglGetCurrentContext();
    ASSERT_NE(mainContext, EGL_NO_CONTEXT);
    qv::TaskManager tm;
    // Carries the findings back through the promise, because the context and GL error of the
    // worker cannot be queried from the main thread.
    struct Result {
        EGLContext context = EGL_NO_CONTEXT;
        GLuint texture = 0;
        GLenum error = 0;
    };
    std::promise<Result> done;
    auto f = done.get_future();
    tm.addTask(new FnTask([&](const std::string&, int) {
                   Result r;
                   r.context = eglGetCurrentContext();
                   const unsigned char px[4 * 4] = {10, 200, 30, 255, 10, 200, 30, 255,
                                                    10, 200, 30, 255, 10, 200, 30, 255};
                   glGenTextures(1, &r.texture);
                   glBindTexture(GL_TEXTURE_2D, r.texture);
                   // The default minifying filter expects mipmaps, and with level 0 alone the
                   // texture would be incomplete.
                   glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
                   glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
                   glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 2, 2, 0, GL_RGBA, GL_UNSIGNED_BYTE, px);
                   r.error = glGetError();
                   done.set_value(r);
               }),
               "", true, 0);
    ASSERT_EQ(f.wait_for(std::chrono::seconds(20)), std::future_status::ready);
    Result r = f.get();
    ASSERT_NE(r.context, EGL_NO_CONTEXT) << "the task had a context";
    // A context can be current on one thread at a time, so the worker needs its own. The texture
    // name is valid on both sides because the two contexts share objects.
    EXPECT_NE(r.context, mainContext) << "its own, never the main one";
    EXPECT_EQ(r.error, static_cast<GLenum>(GL_NO_ERROR));
    ASSERT_TRUE(waitUntil([&] { return !tm.isPending(0); }));
    EXPECT_EQ(eglGetCurrentContext(), mainContext) << "the main thread keeps its context";

    // Read the texture back on the main thread through a frame buffer.
    GLuint fbo = 0;
    // GLES2 cannot read a texture's pixels directly, so it is attached to a frame buffer and read
    // from there.
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, r.texture, 0);
    ASSERT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER), static_cast<GLenum>(GL_FRAMEBUFFER_COMPLETE));
    EXPECT_EQ(sg2dtest::readPixel(1, 1), (sg2dtest::RGBA{10, 200, 30, 255}));
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &fbo);
    glDeleteTextures(1, &r.texture);
    // Binding frame buffer 0 above left the fixture's target unbound; this makes it current again.
    target().bind();
}
