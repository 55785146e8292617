/*
 * Turns each log call into one line on standard output and holds the process-wide level and the
 * set of keys already mentioned. A message is formatted into a fixed buffer, flattened to one
 * line, and then searched for a leading module name, which decides whether the layer is put in
 * front and where the level tag goes. The level is atomic, the key set has its own mutex and the
 * output is written under the stream's lock, so threads can log at the same time.
 */
#include "engine/platform/SGCommon.h"

#include <atomic>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <unordered_set>

#include "engine/platform/SGMessageBoxQueue.h"

namespace sg2d {

namespace {

std::atomic<int> s_level{kSGLogInfo};

bool isIdentStart(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

bool isIdentChar(char c) {
    return isIdentStart(c) || (c >= '0' && c <= '9');
}

// Length of a "Name", "Name::member" or "Name::member()" chain at `s`, and
// whether it had a "::" in it.
size_t scanName(const char* s, bool* scoped) {
    // Every look-ahead below tests the nearer character first, so the scan never reads past the
    // terminating zero.
    size_t i = 0;
    *scoped = false;
    if (!isIdentStart(s[0])) {
        return 0;
    }
    while (true) {
        while (isIdentChar(s[i])) {
            ++i;
        }
        // A "::" counts only when a name or a destructor's '~' follows. "Foo::~Foo()" is taken
        // whole, while "Foo::5" stops after "Foo".
        if (s[i] == ':' && s[i + 1] == ':' && (isIdentStart(s[i + 2]) || s[i + 2] == '~')) {
            *scoped = true;
            i += 2;
            if (s[i] == '~') {
                ++i;
            }
            continue;
        }
        break;
    }
    if (s[i] == '(' && s[i + 1] == ')') {
        i += 2;
    }
    return i;
}

// Length of the module name the message opens with (up to, not including,
// its ':'), or 0 when the message names none. Accepted: "Name: ...",
// "Class::method: ...", "Class::method" alone or before a space, and
// "layer Name: ..." (a layer word, then the module).
size_t moduleLength(const char* msg, const char* layer) {
    bool scoped = false;
    size_t n = scanName(msg, &scoped);
    if (n == 0) {
        return 0;
    }
    if (msg[n] == ':' && (msg[n + 1] == ' ' || msg[n + 1] == '\0')) {
        return n;
    }
    if (scoped && (msg[n] == ' ' || msg[n] == '\0')) {
        return n;
    }
    const size_t layerLen = layer ? std::strlen(layer) : 0;
    if (layerLen > 0 && n == layerLen && std::strncmp(msg, layer, layerLen) == 0 &&
        msg[n] == ' ') {
        // With layer "game", "game Shop: open" has n = 4 and m = 4; the ':' sits at index 9, so
        // the module is "game Shop", 9 characters.
        size_t m = scanName(msg + n + 1, &scoped);
        if (m > 0 && msg[n + 1 + m] == ':' && (msg[n + 2 + m] == ' ' || msg[n + 2 + m] == '\0')) {
            return n + 1 + m;
        }
    }
    return 0;
}

const char* levelTag(SGLogLevel level) {
    switch (level) {
        case kSGLogError: return "error: ";
        case kSGLogWarning: return "warning: ";
        case kSGLogDebug: return "debug: ";
        default: return "";
    }
}

}  // namespace

void SGSetLogLevel(SGLogLevel level) {
    // Out-of-range values are clamped to error or debug.
    s_level.store(level < kSGLogError ? kSGLogError : (level > kSGLogDebug ? kSGLogDebug : level));
}

SGLogLevel SGGetLogLevel() {
    return static_cast<SGLogLevel>(s_level.load());
}

bool SGLogEnabled(SGLogLevel level) {
    // Lower numbers are more severe: at info (2), levels 0 to 2 pass and debug (3) does not.
    return static_cast<int>(level) <= s_level.load();
}

bool SGFirstMention(const char* key) {
    static std::mutex s_lock;
    static std::unordered_set<std::string> s_seen;
    constexpr size_t kMaxKeys = 4096;
    std::lock_guard<std::mutex> lock(s_lock);
    // Once the set is full even new keys answer false, which bounds its memory.
    if (s_seen.size() >= kMaxKeys) return false;
    // The set keeps its own copy of the text, so the caller's buffer may go away. Null counts as
    // the empty key.
    return s_seen.insert(key != nullptr ? key : "").second;
}

bool SGParseLogLevel(const char* name, SGLogLevel* level) {
    if (name == nullptr) {
        return false;
    }
    static const struct {
        const char* name;
        SGLogLevel level;
    } kNames[] = {{"error", kSGLogError},
                  {"warning", kSGLogWarning},
                  {"warn", kSGLogWarning},
                  {"info", kSGLogInfo},
                  {"debug", kSGLogDebug}};
    // Names match in lower case only. `level` may be null to test a name, and stays untouched when
    // nothing matches.
    for (const auto& n : kNames) {
        if (std::strcmp(name, n.name) == 0) {
            if (level) *level = n.level;
            return true;
        }
    }
    return false;
}

void SGLogWrite(SGLogLevel level, const char* layer, const char* format, va_list ap) {
    if (!SGLogEnabled(level) || format == nullptr) {
        return;
    }
    char buf[kMaxLogLength] = {0};
    vsnprintf(buf, kMaxLogLength, format, ap);  // keeps the first 16 383 characters
    size_t len = std::strlen(buf);
    while (len > 0 && (buf[len - 1] == '\n' || buf[len - 1] == '\r' || buf[len - 1] == ' ')) {
        buf[--len] = '\0';
    }
    for (size_t i = 0; i < len; ++i) {
        if (buf[i] == '\n' || buf[i] == '\r') {
            buf[i] = ' ';
        }
    }
    // Settled before the module search, which compares the message's first word with the layer.
    if (layer == nullptr || *layer == '\0') {
        layer = "sg2d";
    }
    const size_t module = moduleLength(buf, layer);
    // Held across the writes so lines from worker threads stay whole.
    flockfile(stdout);
    const char* rest = buf;
    // An info message "Foo::bar done" is printed unchanged; as a warning it takes the next branch
    // and becomes "Foo::bar: warning: done".
    if (module > 0 && buf[module] != ':' && level == kSGLogInfo) {
        std::fputs(buf, stdout);  // "Class::method ...": already reads right
        rest = "";
    } else if (module > 0) {
        std::fwrite(buf, 1, module, stdout);
        rest = buf + module;
        if (*rest == ':') {
            ++rest;
        }
        if (*rest == ' ') {
            ++rest;
        }
    } else {
        std::fputs(layer, stdout);
    }
    if (*rest != '\0') {
        std::fputs(": ", stdout);
        std::fputs(levelTag(level), stdout);
        std::fputs(rest, stdout);
    } else if (level != kSGLogInfo) {
        // Reached when no text is left after the module: a debug message "Foo::bar" prints
        // "Foo::bar (debug)". The length arithmetic relies on the tag ending in ": ".
        const char* tag = levelTag(level);  // "debug: " without its ": "
        std::fputs(" (", stdout);
        std::fwrite(tag, 1, std::strlen(tag) - 2, stdout);
        std::fputs(")", stdout);
    }
    std::fputs("\n", stdout);
    std::fflush(stdout);
    funlockfile(stdout);
}

void SGMessageBox(const char* message, const char* title) {
    SGMessageBoxQueue::sharedQueue()->show(message, title);
}

}  // namespace sg2d
