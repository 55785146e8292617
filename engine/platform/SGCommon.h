// The one logger and the message box.
//
// SGMessageBox shows a box with the title and the message and one "OK"
// button, and returns at once; on this platform the box is logged and queued
// for the desktop shell (see SGMessageBoxQueue).
//
// Logging writes one line per message on standard output (at most 16 383
// characters of message), from any thread:
//
//   SGLog("SocketController: connected to %s", host);     // info
//   SGLogWarning("QVTexture2D: %s refused", name);        // warning
//   SGLogError / SGLogDebug                               // error, debug
//
// The line starts with the module that speaks: a message that opens with
// "Name: " (or "Class::method") already names it and is kept as it is;
// any other message gets the library's layer ("sg2d", "qv", "game", ...)
// in front. Levels other than info follow the module ("Name: warning: ...").
// Lines below the set level (info by default) are dropped. Trailing line
// breaks are dropped and inner ones become spaces, so a message never takes
// more than one line. The format is checked by the compiler: outside text
// only ever goes in through "%s".
#pragma once

#include <cstdarg>

namespace sg2d {

#if defined(__GNUC__)
#define SG_FORMAT_PRINTF(fmtIndex, firstArg) __attribute__((format(printf, fmtIndex, firstArg)))
#else
#define SG_FORMAT_PRINTF(fmtIndex, firstArg)
#endif

// The layer named in front of a message that names no module of its own;
// each library defines its own (see engine/CMakeLists.txt).
#ifndef SG_LOG_LAYER
#define SG_LOG_LAYER "sg2d"
#endif

inline constexpr int kMaxLogLength = 16 * 1024;

enum SGLogLevel { kSGLogError = 0, kSGLogWarning = 1, kSGLogInfo = 2, kSGLogDebug = 3 };

// Process-wide; info by default.
void SGSetLogLevel(SGLogLevel level);
SGLogLevel SGGetLogLevel();
bool SGLogEnabled(SGLogLevel level);
// "error", "warning" (or "warn"), "info", "debug"; false for anything else.
bool SGParseLogLevel(const char* name, SGLogLevel* level);

// True the first time a key is met in this process (the first 4096 keys),
// so that a failure met again and again, such as one missing file asked
// for by many sprites, is warned about once and traced at debug after.
bool SGFirstMention(const char* key);

// The writer behind the calls below.
void SGLogWrite(SGLogLevel level, const char* layer, const char* format, va_list ap)
    SG_FORMAT_PRINTF(3, 0);

// Internal linkage, so that each library's calls carry its own layer.
namespace {

SG_FORMAT_PRINTF(1, 2) inline void SGLog(const char* format, ...) {
    va_list ap;
    va_start(ap, format);
    SGLogWrite(kSGLogInfo, SG_LOG_LAYER, format, ap);
    va_end(ap);
}

SG_FORMAT_PRINTF(1, 2) inline void SGLogError(const char* format, ...) {
    va_list ap;
    va_start(ap, format);
    SGLogWrite(kSGLogError, SG_LOG_LAYER, format, ap);
    va_end(ap);
}

SG_FORMAT_PRINTF(1, 2) inline void SGLogWarning(const char* format, ...) {
    va_list ap;
    va_start(ap, format);
    SGLogWrite(kSGLogWarning, SG_LOG_LAYER, format, ap);
    va_end(ap);
}

SG_FORMAT_PRINTF(1, 2) inline void SGLogDebug(const char* format, ...) {
    if (!SGLogEnabled(kSGLogDebug)) {
        return;
    }
    va_list ap;
    va_start(ap, format);
    SGLogWrite(kSGLogDebug, SG_LOG_LAYER, format, ap);
    va_end(ap);
}

}  // namespace

// Null pointers give no text. Returns without waiting for the button.
void SGMessageBox(const char* message, const char* title);

}  // namespace sg2d
