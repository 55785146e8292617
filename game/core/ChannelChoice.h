// The edition a run plays when it is not the one res://gs.xml names: the
// desktop client's `--channel CODE:APPID[:LABEL]` (test support) keeps a
// channel code, an app id and, when given, the regional label, and every
// read of the channel configuration puts them over what the file said.
// Tests and short runs reach the App Store, regional and platform editions'
// windows this way on the sample tree, whose gs.xml is channel 0.
//
//   quorvel::ChannelChoice c;
//   if (!quorvel::parseChannelChoice("1170:29:1170_2", &c, &why)) fail(why);
//   quorvel::setChannelChoice(c);      // kept for the run
//   quorvel::applyChannelChoice();     // and in force at once
//
// Main thread only (the option is taken before the shell starts).
#pragma once

#include <string>

namespace quorvel {

struct ChannelChoice {
    static constexpr int kMaxCode = 32767;
    static constexpr int kMaxLabel = 32;
    int code = 0;
    int appId = 0;
    bool hasLabel = false;
    std::string label;
};

// "CODE:APPID" or "CODE:APPID:LABEL": code 0 to 32767, app id 0 to
// 999999999, a label of letters, digits, '_', '-' and '.' (at most 32).
// False with the reason in `error` for anything else; `out` is then left.
[[nodiscard]] bool parseChannelChoice(const std::string& text, ChannelChoice* out, std::string* error);

void setChannelChoice(const ChannelChoice& choice);
void clearChannelChoice();
// Null when no choice is kept.
const ChannelChoice* getChannelChoice();
// Puts the kept choice into PublicConst (nothing without one).
void applyChannelChoice();

// Takes every `--channel VALUE` out of argv (what is left keeps its order
// and argc is lowered) and keeps the last value's choice. False with the
// reason when a value is missing or bad.
[[nodiscard]] bool takeChannelOption(int* argc, char** argv, std::string* error);

}  // namespace quorvel
