// Windows opened by name: a registered opener makes the window with the
// caller's arguments and the stack shows it; a name nobody registered, or a
// missing stack, logs one warning and opens nothing.
#include "game/ui/MenuOpeners.h"

#include <gtest/gtest.h>

#include <string>

#include "game/ui/MenuController.h"
#include "game/ui/MenuManage.h"
#include "tests/engine/quorvelsoft/ui/UITestSupport.h"

namespace {

using quorvel::MenuArgs;
using quorvel::MenuOpeners;

// A minimal window for these tests: it keeps what its opener read from the arguments, so a test
// can check them after the stack has shown it.
class OpenedWindow : public quorvel::MenuController {
public:
    void close() override { requestClose(); }
    // Starts at a value that neither the passed 3 nor the fallback 7 can produce, so a window its
    // opener never filled in stands out.
    int64_t page = -1;
    std::string title;
};

// Counts the calls to either opener below. The openers are plain functions with no object to hold
// a counter, so it is a global and must be set back to 0 before each use.
int g_made = 0;

// Reads number 0 with 7 as its fallback, and text 1, the second one. From {{3}, {"", "Bag"}} that
// gives page 3 and title "Bag"; from empty arguments, page 7 and an empty title. The window is
// returned autoreleased, so the caller gets no reference it has to release.
quorvel::MenuController* makeWindow(const MenuArgs& args) {
    ++g_made;
    auto* w = new OpenedWindow();
    w->page = args.number(0, 7);
    w->title = args.text(1);
    w->autorelease();
    return w;
}

quorvel::MenuController* makeNothing(const MenuArgs&) {
    ++g_made;
    return nullptr;
}

constexpr const char* kName = "TestWindow";

class MenuOpenersTest : public uitest::UIFixture {
protected:
    void SetUp() override {
        uitest::UIFixture::SetUp();
        g_made = 0;
        stack = new quorvel::MenuManage(layer);
    }
    // The register of names is static and outlives the fixture, so the name is removed here or the
    // next test would start with it. The stack was built on the layer and goes before the base
    // fixture is torn down.
    void TearDown() override {
        MenuOpeners::remove(kName);
        delete stack;
        uitest::UIFixture::TearDown();
    }
    // Everything the call wrote to the log.
    template <class F>
    std::string logOf(F&& call) {
        // The capture must be closed by the matching Get call before another one starts, so the
        // call runs exactly between the two.
        testing::internal::CaptureStdout();
        call();
        return testing::internal::GetCapturedStdout();
    }
    quorvel::MenuManage* stack = nullptr;
};

TEST_F(MenuOpenersTest, ARegisteredOpenerOpensItsWindowOnTheStackWithTheArguments) {
    MenuOpeners::add(kName, &makeWindow);
    ASSERT_TRUE(MenuOpeners::has(kName));
    auto* first = dynamic_cast<OpenedWindow*>(MenuOpeners::open(stack, kName, MenuArgs{{3}, {"", "Bag"}}));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->page, 3);
    EXPECT_EQ(first->title, "Bag");
    EXPECT_EQ(first->getParent(), layer);
    EXPECT_EQ(stack->getCurrentMenu(), first);

    // Arguments the caller left out read as the opener's fallbacks.
    auto* second = dynamic_cast<OpenedWindow*>(MenuOpeners::open(stack, kName));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->page, 7);
    EXPECT_EQ(second->title, "");
    EXPECT_EQ(second->getPreviousMenu(), first);

    // replace 1: the current window goes on the next update, the new one
    // takes its place.
    auto* third = dynamic_cast<OpenedWindow*>(MenuOpeners::open(stack, kName, {}, 1));
    ASSERT_NE(third, nullptr);
    stack->update();
    frame();
    EXPECT_EQ(stack->getCurrentMenu(), third);
    // The second window had the first beneath it. Once the replacement is done the third stands
    // directly on the first, which shows that only the current window was dropped.
    EXPECT_EQ(third->getPreviousMenu(), first);
}

TEST_F(MenuOpenersTest, WhatCannotOpenLogsAWarningAndOpensNothing) {
    struct Case {
        const char* why;
        bool registered;
        quorvel::MenuOpeners::Opener opener;
        bool withStack;
        const char* logged;  // null: nothing logged
        int made;
    };
    const Case cases[] = {
        {"no feature registered the name", false, nullptr, true,
         "MenuOpeners: warning: no window registered as TestWindow", 0},
        {"no stack to open it on", true, &makeWindow, false,
         "MenuOpeners: warning: no window stack to open TestWindow on", 0},
        // The window's create function logs its own failure.
        {"the window could not be made", true, &makeNothing, true, nullptr, 1},
    };
    for (const Case& c : cases) {
        // Both the counter and the registration are cleared for each case; otherwise makeWindow
        // from the second case could still answer in a later one.
        g_made = 0;
        MenuOpeners::remove(kName);
        if (c.registered) MenuOpeners::add(kName, c.opener);
        quorvel::MenuController* opened = nullptr;
        const std::string log = logOf([&] { opened = MenuOpeners::open(c.withStack ? stack : nullptr, kName); });
        EXPECT_EQ(opened, nullptr) << c.why;
        EXPECT_TRUE(stack->isEmpty()) << c.why;
        EXPECT_EQ(layer->getChildrenCount(), 0u) << c.why;
        EXPECT_EQ(g_made, c.made) << c.why;
        if (c.logged != nullptr) {
            EXPECT_NE(log.find(c.logged), std::string::npos) << c.why << ": " << log;
            // The first and the last newline being the same one means the log holds no second
            // line.
            EXPECT_EQ(log.find('\n'), log.rfind('\n')) << c.why << ": one line, got " << log;
        } else {
            EXPECT_EQ(log, "") << c.why;
        }
    }
}

TEST_F(MenuOpenersTest, ANullOpenerRemovesTheName) {
    MenuOpeners::add(kName, &makeWindow);
    MenuOpeners::add(kName, nullptr);
    EXPECT_FALSE(MenuOpeners::has(kName));
    EXPECT_EQ(MenuOpeners::open(stack, kName), nullptr);
}

}  // namespace
