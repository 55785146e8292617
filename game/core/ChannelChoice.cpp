/*
 * Parses a channel choice from text or from the command line, keeps at most one for the process
 * and copies it into PublicConst on request. takeChannelOption parses and keeps but does not
 * apply: the values take effect when applyChannelChoice runs. Parsing fills a local result first,
 * so a bad text changes neither the caller's object nor the kept choice.
 */
#include "game/core/ChannelChoice.h"

#include <cstring>
#include <optional>

#include "engine/platform/SGCommon.h"
#include "game/core/PublicConst.h"

namespace quorvel {

namespace {

std::optional<ChannelChoice> s_choice;

constexpr long kMaxAppId = 999999999L;

// A decimal number of at most nine digits, within [0, max].
bool number(const std::string& text, long max, int* out) {
    // Nine digits reach at most 999999999, which fits even a 32-bit long, so the sum below cannot
    // overflow.
    if (text.empty() || text.size() > 9) return false;
    long v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    if (v > max) return false;
    *out = int(v);
    return true;
}

bool labelChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
           c == '.';
}

}  // namespace

bool parseChannelChoice(const std::string& text, ChannelChoice* out, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error != nullptr) *error = "bad channel (CODE:APPID[:LABEL]): " + why;
        return false;
    };
    const size_t first = text.find(':');
    if (first == std::string::npos) return fail("no app id in \"" + text + "\"");
    const size_t second = text.find(':', first + 1);
    ChannelChoice c;
    if (!number(text.substr(0, first), ChannelChoice::kMaxCode, &c.code)) {
        return fail("the code must be 0 to " + std::to_string(ChannelChoice::kMaxCode));
    }
    // In "1170:29:1170_2" the colons are at 4 and 7, so two characters from position 5 give "29".
    // Without a second colon the rest of the text is taken.
    const std::string app = text.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
    if (!number(app, kMaxAppId, &c.appId)) return fail("the app id must be 0 to " + std::to_string(kMaxAppId));
    // A second colon promises a label, so "1:2:" fails instead of counting as a choice without
    // one.
    if (second != std::string::npos) {
        c.label = text.substr(second + 1);
        if (c.label.empty() || c.label.size() > size_t(ChannelChoice::kMaxLabel)) {
            return fail("the label must have 1 to " + std::to_string(ChannelChoice::kMaxLabel) + " characters");
        }
        for (char ch : c.label) {
            if (!labelChar(ch)) return fail("the label takes letters, digits, '_', '-' and '.'");
        }
        c.hasLabel = true;
    }
    if (out != nullptr) *out = c;
    return true;
}

void setChannelChoice(const ChannelChoice& choice) { s_choice = choice; }

void clearChannelChoice() { s_choice.reset(); }

// Points into s_choice itself, so the pointer must not be used after clearChannelChoice.
const ChannelChoice* getChannelChoice() { return s_choice ? &*s_choice : nullptr; }

void applyChannelChoice() {
    if (!s_choice) return;
    PublicConst* pc = PublicConst::getInstance();
    // parseChannelChoice caps the code at 32767, so its results fit int16_t unchanged.
    pc->setChannelId(int16_t(s_choice->code));
    pc->setAppId(s_choice->appId);
    if (s_choice->hasLabel) pc->setRkLabel(s_choice->label);
    sg2d::SGLog("PublicConst: channel %d, app id %d chosen on the command line", s_choice->code, s_choice->appId);
}

bool takeChannelOption(int* argc, char** argv, std::string* error) {
    int kept = 1;
    for (int i = 1; i < *argc; ++i) {
        if (argv[i] == nullptr || std::strcmp(argv[i], "--channel") != 0) {
            // Kept arguments move down over the removed pairs; kept does not run ahead of i, so no
            // unread argument is overwritten.
            argv[kept++] = argv[i];
            continue;
        }
        if (i + 1 >= *argc || argv[i + 1] == nullptr) {
            if (error != nullptr) *error = "--channel needs a value (CODE:APPID[:LABEL])";
            return false;
        }
        ChannelChoice c;
        if (!parseChannelChoice(argv[++i], &c, error)) {
            if (error != nullptr) *error = "--channel: " + *error;
            return false;
        }
        setChannelChoice(c);
    }
    for (int i = kept; i < *argc; ++i) argv[i] = nullptr;
    *argc = kept;
    return true;
}

}  // namespace quorvel
