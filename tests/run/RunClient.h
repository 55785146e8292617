// The client as the run tests start and end it: one process plays several
// sessions, so ending one must leave what a new process would start from.
#pragma once

#include <functional>
#include <memory>

#include "game/core/AppDelegate.h"
#include "tests/game/core/app/AppTestSupport.h"

namespace runtest {

// Closes the links, ends the shell and the application, and forgets the
// records, tables and addresses a session left behind.
void stopRunClient(std::unique_ptr<apptest::LaunchedApp>& shell, std::unique_ptr<AppDelegate>& app);

// Draws n frames as the shell's loop does, a millisecond apart so the
// stand-ins' answers can arrive.
void runFrames(apptest::LaunchedApp& shell, int n);

// Draws frames until done() holds, at most maxFrames; done()'s last answer.
bool runFramesUntil(apptest::LaunchedApp& shell, const std::function<bool()>& done, int maxFrames = 600);

}  // namespace runtest
