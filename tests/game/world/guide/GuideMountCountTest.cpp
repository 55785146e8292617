// The guide's "mountsNum{N}": true only while the open stable's count is N
// (N above 0); without the stable's list the guide asks the server for the
// list once and waits for it.
#include <gtest/gtest.h>

#include <string>

#include "game/core/MountCount.h"
#include "tests/game/net/MountBodies.h"
#include "tests/game/world/guide/GuideTestSupport.h"

namespace {

using quorvel::MountCount;
using quorvel::NewPlayerHelper;

int g_count = -1;
int stableCount() { return g_count; }

class GuideMountCountTest : public guidetest::GuideTest {
protected:
    void SetUp() override {
        guidetest::GuideTest::SetUp();
        ASSERT_NE(openHud(), nullptr);
    }
    void TearDown() override {
        MountCount::setSource(nullptr);
        guidetest::GuideTest::TearDown();
    }
};

TEST_F(GuideMountCountTest, TheConditionHoldsForTheOpenStablesCount) {
    const struct {
        bool source;
        int count;
        const char* condition;
        bool holds;
    } cases[] = {
        {true, 2, "mountsNum{2}", true},  {true, 2, "mountsNum{3}", false}, {true, 0, "mountsNum{0}", false},
        {true, -1, "mountsNum{1}", false}, {false, 0, "mountsNum{1}", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.condition + std::string(" with ") + std::to_string(c.count));
        g_count = c.count;
        MountCount::setSource(c.source ? &stableCount : nullptr);
        NewPlayerHelper* g = run(std::string("[1]\nInitAction=if:") + c.condition + ",goto:5 return\n[5]\nInitAction=return\n");
        ASSERT_NE(g, nullptr);
        frames(2);
        EXPECT_EQ(g->getStep(), c.holds ? 5 : 1);
        if (NewPlayerHelper* running = guide()) running->finish(0);
        frames(2);
    }
}

TEST_F(GuideMountCountTest, WithoutTheStablesListTheGuideAsksForItOnce) {
    MountCount::setSource(nullptr);
    forget();  // what the setup sent
    NewPlayerHelper* g = run("[1]\nInitAction=if:mountsNum{2},goto:5 return\n[5]\nInitAction=return\n");
    ASSERT_NE(g, nullptr);
    // Waited for by its type: a packet the setup sent earlier may still be
    // on its way, so a count of whatever came next can miss the request.
    frames(6);
    EXPECT_EQ(sentOf(0x6001, 1).size(), 1u) << "asked once while it waits";
    EXPECT_EQ(g->getStep(), 1);
    receive(0x6002, mounttest::list(mounttest::mounts(2)));
    frames(2);
    EXPECT_EQ(g->getStep(), 5);
    if (NewPlayerHelper* running = guide()) running->finish(0);
    frames(2);
}

}  // namespace
