// The mail module's message types, named once: the window, the stand-in's
// test and the fuzz target use these names; the bodies go through
// SendHandler's builders, SendMailRequest and the readers MailListReponse
// and MailInfoReponse.
//
//   case quorvel::msg::mail::kListReply: onList(packet); break;
#pragma once

#include <cstdint>

namespace quorvel::msg::mail {
inline constexpr uint16_t kSend = 0x4802, kSendReply = 0x4803;
inline constexpr uint16_t kList = 0x4804, kListReply = 0x4805;
inline constexpr uint16_t kContent = 0x4806, kContentReply = 0x4807;
inline constexpr uint16_t kTake = 0x4808, kTakeReply = 0x4809;
inline constexpr uint16_t kDelete = 0x480a, kDeleteReply = 0x480b;
// The other player's view: one more line about the player.
inline constexpr uint16_t kPlayerLine = 0xd066, kPlayerLineReply = 0xd067;
// The item popup of a worn item of another player.
inline constexpr uint16_t kOtherItemDetail = 0x220e;
}  // namespace quorvel::msg::mail
