// The client as the run tests start and end it: one process plays several
// sessions, so ending one must leave what a new process would start from.
#pragma once

#include <functional>
#include <memory>
#include <string>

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

// A finger down and up at a view point, with step(1) between and step(2)
// after, so the press and the release reach the scene in frames of their own.
void tapViewPoint(float x, float y, const std::function<void(int)>& step);

// Typed as SDL gives it: one text event, then Enter (Done on the keyboard
// overlay the entry opened). False when no entry has opened a keyboard.
bool typeAndEnter(const std::string& text, const std::function<void(int)>& step);

}  // namespace runtest
