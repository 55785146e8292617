// The one logger and the message box.
//
// SGMessageBox shows a box with the title and the message and one "OK"
// button, and returns at once; on this platform the box is logged and queued
// for the desktop shell (see SGMessageBoxQueue).
//
// SGLog prints "sg2d: " + the formatted message (at most 16 383 characters)
// + a line feed on standard output; it may be called from any thread. The
// format is checked by the compiler: outside text only ever goes in through
// "%s".
#pragma once

namespace sg2d {

#if defined(__GNUC__)
#define SG_FORMAT_PRINTF(fmtIndex, firstArg) __attribute__((format(printf, fmtIndex, firstArg)))
#else
#define SG_FORMAT_PRINTF(fmtIndex, firstArg)
#endif

inline constexpr int kMaxLogLength = 16 * 1024;

void SGLog(const char* format, ...) SG_FORMAT_PRINTF(1, 2);

// Null pointers give no text. Returns without waiting for the button.
void SGMessageBox(const char* message, const char* title);

}  // namespace sg2d
