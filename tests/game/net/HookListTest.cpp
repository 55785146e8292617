// A hook list: null refused, a hook added again kept once, the hooks run in
// the order they came, each with the event's arguments.

#include <gtest/gtest.h>

#include <string>

#include "game/net/HookList.h"

namespace {

std::string g_calls;

void first(int n) { g_calls += "a" + std::to_string(n); }
void second(int n) { g_calls += "b" + std::to_string(n); }

TEST(HookList, RunsEachHookOnceInTheOrderItCame) {
    quorvel::HookList<void (*)(int)> hooks;
    hooks.add(&second);
    hooks.add(nullptr);
    hooks.add(&first);
    hooks.add(&second);
    g_calls.clear();
    hooks.runAll(7);
    EXPECT_EQ(g_calls, "b7a7");
}

}  // namespace
