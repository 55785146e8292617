// The requests that tell the server a choice the player made in a window:
// the data store keeps what each told as it is sent (its request writers in
// game/core/UserDataWriters.cpp), so the window only sends.
#pragma once

#include <cstdint>

namespace quorvel::msg::choice {

// u32: the settings window's role option, 1 on.
inline constexpr uint16_t kRoleOption = 0x3412;
// No body: the automatic fight stopped by the player.
inline constexpr uint16_t kAutoFightStop = 0x5910;
// u8: the quiz's invitation answered, 1 joins, 0 declines.
inline constexpr uint16_t kQuizJoinAnswer = 0x6f03;

}  // namespace quorvel::msg::choice
