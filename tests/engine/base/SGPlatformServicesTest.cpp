/*
 * Covers the log, the message box queue, the accelerometer dispatcher and the thread pool scope.
 * Log tests capture standard output and compare the text, including the module prefix and level
 * tag. Message boxes do not block: each call queues a box that the test collects with takeAll().
 * The log level, the queue and the dispatcher are shared by the whole process, so tests save and
 * restore them, empty them first or disconnect before leaving.
 */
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
    // The limit applies to the message alone. The 6 characters of prefix and the newline come on
    // top, so the line is 6 + 16383 + 1 = 16390 characters long.
    const std::string message(20000, 'x');
    testing::internal::CaptureStdout();
    SGLog("%s", message.c_str());
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "sg2d: " + std::string(16383, 'x') + "\n");
}

TEST(SGLogTest, FormatsWithThePrefix) {
    testing::internal::CaptureStdout();
    // Used as the format itself, this text would make printf-style code read arguments that were
    // not passed, and %n would write through one of them.
    SGLog("module: %d %s", 42, "%s%n");  // outside text goes in as an argument
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "module: 42 %s%n\n");
}

// One message and the exact output expected for it, with the closing newline.
struct LogCase {
    const char* message;
    const char* line;
};

class SGLogPrefixTest : public ::testing::TestWithParam<LogCase> {};

// A message naming its module keeps it; any other is given the layer.
TEST_P(SGLogPrefixTest, TheLineStartsWithTheModuleThatSpeaks) {
    testing::internal::CaptureStdout();
    SGLog("%s", GetParam().message);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), GetParam().line);
}

// A leading module name or Class::method keeps the line as it is. A colon alone is not enough:
// "surface size: 3x4" and the URL still get the prefix. Line breaks inside a message become one
// space and trailing ones are dropped, so a message stays on one line.
INSTANTIATE_TEST_SUITE_P(
    Cases, SGLogPrefixTest,
    ::testing::Values(LogCase{"SocketController: connected", "SocketController: connected\n"},
                      LogCase{"QVTexture2D::reload: gone", "QVTexture2D::reload: gone\n"},
                      LogCase{"AppDelegate::applicationDidFinishLaunching",
                              "AppDelegate::applicationDidFinishLaunching\n"},
                      LogCase{"Foo::bar() called", "Foo::bar() called\n"},
                      LogCase{"sg2d KTX: bad identifier", "sg2d KTX: bad identifier\n"},
                      LogCase{"surface size: 3x4", "sg2d: surface size: 3x4\n"},
                      LogCase{"set event 3", "sg2d: set event 3\n"},
                      LogCase{"http://x: y", "sg2d: http://x: y\n"},
                      LogCase{"", "sg2d\n"},
                      LogCase{"Dump: a\nb\r\n\n", "Dump: a b\n"},
                      LogCase{"\tisSupportPVR : NO", "sg2d: \tisSupportPVR : NO\n"}),
    [](const ::testing::TestParamInfo<LogCase>& info) { return "Case" + std::to_string(info.index); });

TEST(SGLogLevelTest, LevelsAreTaggedAndFilteredByTheSetLevel) {
    // The level is global, so it is saved here and put back at the end. Otherwise later tests
    // would run at the error level and lose their output.
    const SGLogLevel before = SGGetLogLevel();
    testing::internal::CaptureStdout();
    SGLogError("Mod: e%d", 1);
    SGLogWarning("w%d", 2);
    SGLog("Mod: i");
    // This line is hidden only if the level on entry is info, which the test takes for granted.
    SGLogDebug("Mod: hidden at info");
    SGSetLogLevel(kSGLogDebug);
    SGLogDebug("Mod: d");
    // With no "Module: " part to put the tag behind, the level goes in brackets at the end.
    SGLogDebug("Class::method");
    SGSetLogLevel(kSGLogError);
    SGLogWarning("Mod: hidden at error");
    SGLog("Mod: hidden at error");
    SGLogError("Mod: shown");
    SGSetLogLevel(before);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Mod: error: e1\nsg2d: warning: w2\nMod: i\nMod: debug: d\nClass::method (debug)\n"
              "Mod: error: shown\n");
}

TEST(SGLogLevelTest, ParsesTheLevelNames) {
    SGLogLevel level = kSGLogInfo;
    EXPECT_TRUE(SGParseLogLevel("debug", &level));
    EXPECT_EQ(level, kSGLogDebug);
    EXPECT_TRUE(SGParseLogLevel("warn", &level));
    EXPECT_EQ(level, kSGLogWarning);
    EXPECT_TRUE(SGParseLogLevel("error", &level));
    EXPECT_EQ(level, kSGLogError);
    // Names must match exactly: upper case, unknown words and numbers are refused.
    for (const char* bad : {"", "DEBUG", "verbose", "2"}) {
        EXPECT_FALSE(SGParseLogLevel(bad, &level)) << bad;
    }
    EXPECT_FALSE(SGParseLogLevel(nullptr, &level));
}

TEST(SGMessageBoxTest, LogsAndQueuesWithoutBlocking) {
    SGMessageBoxQueue* q = SGMessageBoxQueue::sharedQueue();
    // Boxes queued by earlier tests would upset the counts below, so they are thrown away first.
    q->takeAll();
    testing::internal::CaptureStdout();
    // The message comes first and the title second. A null title shows as [] in the log, and the
    // button defaults to "OK".
    SGMessageBox("file missing", nullptr);
    SGMessageBox(nullptr, "Title");
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("sg2d: warning: message box []: file missing\n"), std::string::npos);
    auto boxes = q->takeAll();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].title, "");
    EXPECT_EQ(boxes[0].message, "file missing");
    EXPECT_EQ(boxes[0].button, "OK");
    EXPECT_EQ(boxes[1].title, "Title");
    EXPECT_EQ(boxes[1].message, "");
    EXPECT_EQ(q->pendingCount(), 0u);
}

// A file that many sprites ask for is warned about once; every box still
// queues.
TEST(SGMessageBoxTest, TheSameFailureIsOneWarningHoweverOftenItComes) {
    SGMessageBoxQueue* q = SGMessageBoxQueue::sharedQueue();
    q->takeAll();
    testing::internal::CaptureStdout();
    // Three equal boxes and one for another file give two warnings but four queued boxes, because
    // repeats are dropped from the log and not from the queue.
    for (int i = 0; i < 3; ++i) SGMessageBox("z2u/avatar/missing.bin", "initCellResourceBIN failed");
    SGMessageBox("z2u/avatar/other.bin", "initCellResourceBIN failed");
    const std::string out = testing::internal::GetCapturedStdout();
    const std::string first = "sg2d: warning: message box [initCellResourceBIN failed]: z2u/avatar/missing.bin\n";
    const size_t at = out.find(first);
    EXPECT_NE(at, std::string::npos) << out;
    // Searching from one past the first match finds a second copy if there is one.
    EXPECT_EQ(out.find(first, at + 1), std::string::npos) << out;
    EXPECT_NE(out.find("z2u/avatar/other.bin"), std::string::npos) << out;
    EXPECT_EQ(q->takeAll().size(), 4u);
}

TEST(SGMessageBoxTest, QueueIsBoundedDroppingTheOldest) {
    SGMessageBoxQueue* q = SGMessageBoxQueue::sharedQueue();
    q->takeAll();
    // The dropped count keeps growing over the life of the queue, so only the difference is
    // checked.
    const size_t droppedBefore = q->droppedCount();
    testing::internal::CaptureStdout();
    // Boxes are numbered from 0 and three go over the limit, so 0, 1 and 2 are dropped and "3"
    // becomes the oldest.
    for (size_t i = 0; i < SGMessageBoxQueue::kMaxQueued + 3; ++i) SGMessageBox(std::to_string(i).c_str(), "t");
    testing::internal::GetCapturedStdout();
    auto boxes = q->takeAll();
    ASSERT_EQ(boxes.size(), SGMessageBoxQueue::kMaxQueued);
    EXPECT_EQ(boxes.front().message, "3");
    EXPECT_EQ(q->droppedCount(), droppedBefore + 3);
}

namespace {
// Copies the sample during the call, so the test does not depend on the pointer staying valid
// afterwards.
struct Receiver : SGAccelerometerDelegate {
    int calls = 0;
    AccelerationSample last;
    void didAccelerate(AccelerationSample* s) override {
        ++calls;
        last = *s;
    }
};
}  // namespace

// An orientation and the x and y expected for the one sample that every case sends.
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
    // The accelerometer passes its interval on to the shared dispatcher, where it is read back.
    EXPECT_FLOAT_EQ(d->getAccelerometerInterval(), 0.1f);
    const AxisCase cases[] = {
        {AccelerometerDispatcher::kLandscapeRight, 0.2, 0.5},
        {AccelerometerDispatcher::kLandscapeLeft, -0.2, -0.5},
        {AccelerometerDispatcher::kPortraitUpsideDown, 0.2, -0.5},
        {AccelerometerDispatcher::kPortrait, 0.5, -0.2},
        {99, 0.5, -0.2},
    };
    // The sample has x = 0.5 and y = -0.2. Landscape right turns it into (-y, x) = (0.2, 0.5),
    // while the unknown orientation 99 leaves it unchanged, as portrait does. z and the timestamp
    // pass through as they are.
    for (const auto& c : cases) {
        d->setInterfaceOrientation(c.orientation);
        d->accelerometerDidAccelerate(AccelerationSample{0.5, -0.2, 1.0, 7.5});
        EXPECT_DOUBLE_EQ(r.last.x, c.x) << c.orientation;
        EXPECT_DOUBLE_EQ(r.last.y, c.y) << c.orientation;
        EXPECT_DOUBLE_EQ(r.last.z, 1.0);
        EXPECT_DOUBLE_EQ(r.last.timestamp, 7.5);
    }
    EXPECT_EQ(r.calls, 5);
    // The dispatcher outlives this test, so it is not left at the unknown orientation of the last
    // case.
    d->setInterfaceOrientation(AccelerometerDispatcher::kLandscapeRight);
    // Disconnects r before it goes out of scope. The sample sent afterwards reaches nobody, and
    // the count stays at 5.
    acc.setDelegate(nullptr);
    EXPECT_FALSE(d->isConnected());
    d->accelerometerDidAccelerate(AccelerationSample{1, 1, 1, 1});
    EXPECT_EQ(r.calls, 5);
}

TEST(SGAccelerometerTest, NewDelegateReplacesTheOld) {
    SGAccelerometer acc;
    Receiver a, b;
    acc.setDelegate(&a);
    // There is one delegate slot, so b takes the place of a instead of joining it.
    acc.setDelegate(&b);
    AccelerometerDispatcher::sharedAccelerometerDispather()->accelerometerDidAccelerate(AccelerationSample{});
    EXPECT_EQ(a.calls, 0);
    EXPECT_EQ(b.calls, 1);
    acc.setDelegate(nullptr);
}

TEST(ThreadPoolScopeTest, OpenLastsForTheScopeOnItsThread) {
    // Each flag starts at the opposite of its expected value, so one that is never written fails
    // its check.
    bool inside = false, after = true, mainSees = true;
    std::thread worker([&] {
        {
            ThreadPoolScope scope;
            // Opening twice is allowed, and the end of the scope closes it however often it was
            // opened.
            scope.open();
            scope.open();
            inside = ThreadPoolScope::isOpenOnThisThread();
        }
        after = ThreadPoolScope::isOpenOnThisThread();
    });
    // The worker writes the flags without a lock. Joining first makes its writes visible here and
    // rules out a data race.
    worker.join();
    // The open state is kept per thread, so this thread, which opened nothing, sees it closed.
    mainSees = ThreadPoolScope::isOpenOnThisThread();
    EXPECT_TRUE(inside);
    EXPECT_FALSE(after);
    EXPECT_FALSE(mainSees);
}
