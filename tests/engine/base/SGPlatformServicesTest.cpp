#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "engine/base/SGThreadPoolScope.h"
#include "engine/platform/SGAccelerometer.h"
#include "engine/platform/SGAccelerometerDispatcher.h"
#include "engine/platform/SGCommon.h"
#include "engine/platform/SGMessageBoxQueue.h"

using namespace sg2d;

TEST(SGLogTest, LineIsCutAtItsLimit) {
    const std::string message(20000, 'x');
    testing::internal::CaptureStdout();
    SGLog("%s", message.c_str());
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "sg2d: " + std::string(16383, 'x') + "\n");
}

TEST(SGLogTest, FormatsWithThePrefix) {
    testing::internal::CaptureStdout();
    SGLog("module: %d %s", 42, "%s%n");  // outside text goes in as an argument
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "sg2d: module: 42 %s%n\n");
}

TEST(SGMessageBoxTest, LogsAndQueuesWithoutBlocking) {
    SGMessageBoxQueue* q = SGMessageBoxQueue::sharedQueue();
    q->takeAll();
    testing::internal::CaptureStdout();
    SGMessageBox("file missing", nullptr);
    SGMessageBox(nullptr, "Title");
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("sg2d: message box []: file missing\n"), std::string::npos);
    auto boxes = q->takeAll();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].title, "");
    EXPECT_EQ(boxes[0].message, "file missing");
    EXPECT_EQ(boxes[0].button, "OK");
    EXPECT_EQ(boxes[1].title, "Title");
    EXPECT_EQ(boxes[1].message, "");
    EXPECT_EQ(q->pendingCount(), 0u);
}

TEST(SGMessageBoxTest, QueueIsBoundedDroppingTheOldest) {
    SGMessageBoxQueue* q = SGMessageBoxQueue::sharedQueue();
    q->takeAll();
    const size_t droppedBefore = q->droppedCount();
    testing::internal::CaptureStdout();
    for (size_t i = 0; i < SGMessageBoxQueue::kMaxQueued + 3; ++i) SGMessageBox(std::to_string(i).c_str(), "t");
    testing::internal::GetCapturedStdout();
    auto boxes = q->takeAll();
    ASSERT_EQ(boxes.size(), SGMessageBoxQueue::kMaxQueued);
    EXPECT_EQ(boxes.front().message, "3");
    EXPECT_EQ(q->droppedCount(), droppedBefore + 3);
}

namespace {
struct Receiver : SGAccelerometerDelegate {
    int calls = 0;
    AccelerationSample last;
    void didAccelerate(AccelerationSample* s) override {
        ++calls;
        last = *s;
    }
};
}  // namespace

struct AxisCase {
    int orientation;
    double x, y;
};

TEST(SGAccelerometerTest, AxesTurnWithTheOrientation) {
    AccelerometerDispatcher* d = AccelerometerDispatcher::sharedAccelerometerDispather();
    SGAccelerometer acc;
    Receiver r;
    acc.setDelegate(&r);
    acc.setAccelerometerInterval(0.1f);
    EXPECT_FLOAT_EQ(d->getAccelerometerInterval(), 0.1f);
    const AxisCase cases[] = {
        {AccelerometerDispatcher::kLandscapeRight, 0.2, 0.5},
        {AccelerometerDispatcher::kLandscapeLeft, -0.2, -0.5},
        {AccelerometerDispatcher::kPortraitUpsideDown, 0.2, -0.5},
        {AccelerometerDispatcher::kPortrait, 0.5, -0.2},
        {99, 0.5, -0.2},
    };
    for (const auto& c : cases) {
        d->setInterfaceOrientation(c.orientation);
        d->accelerometerDidAccelerate(AccelerationSample{0.5, -0.2, 1.0, 7.5});
        EXPECT_DOUBLE_EQ(r.last.x, c.x) << c.orientation;
        EXPECT_DOUBLE_EQ(r.last.y, c.y) << c.orientation;
        EXPECT_DOUBLE_EQ(r.last.z, 1.0);
        EXPECT_DOUBLE_EQ(r.last.timestamp, 7.5);
    }
    EXPECT_EQ(r.calls, 5);
    d->setInterfaceOrientation(AccelerometerDispatcher::kLandscapeRight);
    acc.setDelegate(nullptr);
    EXPECT_FALSE(d->isConnected());
    d->accelerometerDidAccelerate(AccelerationSample{1, 1, 1, 1});
    EXPECT_EQ(r.calls, 5);
}

TEST(SGAccelerometerTest, NewDelegateReplacesTheOld) {
    SGAccelerometer acc;
    Receiver a, b;
    acc.setDelegate(&a);
    acc.setDelegate(&b);
    AccelerometerDispatcher::sharedAccelerometerDispather()->accelerometerDidAccelerate(AccelerationSample{});
    EXPECT_EQ(a.calls, 0);
    EXPECT_EQ(b.calls, 1);
    acc.setDelegate(nullptr);
}

TEST(ThreadPoolScopeTest, OpenLastsForTheScopeOnItsThread) {
    bool inside = false, after = true, mainSees = true;
    std::thread worker([&] {
        {
            ThreadPoolScope scope;
            scope.open();
            scope.open();
            inside = ThreadPoolScope::isOpenOnThisThread();
        }
        after = ThreadPoolScope::isOpenOnThisThread();
    });
    worker.join();
    mainSees = ThreadPoolScope::isOpenOnThisThread();
    EXPECT_TRUE(inside);
    EXPECT_FALSE(after);
    EXPECT_FALSE(mainSees);
}
