// The rules the recharge windows and the card entry share, apart from any
// window: the typed amount's test, the VIP bar's width, the card password's
// scramble, and the two reply routines (the amount orders' notice and the
// web order's page, which opens in the browser through SGUrlOpener only).
//
//   if (quorvel::payment::isValidAmount(text)) send(quorvel::payment::amountOf(text));
//   bar->setContentSize({quorvel::payment::vipBarWidth(w, exp, next), h});
#pragma once

#include <cstdint>
#include <string>

namespace quorvel::payment {

inline constexpr uint32_t kLeastAmount = 1, kMostAmount = 1000;

// Every character a decimal digit and the value 1 to 1000 ("0012" is 12).
bool isValidAmount(const std::string& text);
// The text's decimal value (0 when it holds anything but digits or is past
// the u32 range).
uint32_t amountOf(const std::string& text);
// W * E / N in 64 bits, never above W; W when E reaches N. N must not be 0.
float vipBarWidth(float fullWidth, uint32_t exp, uint32_t expNext);
// The VIP window's bar: min(1, E / N) of W, truncated; with N 0 empty at
// E 0 and full above.
float levelBarWidth(float fullWidth, uint32_t exp, uint32_t expNext);
// N - E, never below 0.
uint32_t missingExp(uint32_t exp, uint32_t expNext);
// Each character plus addend plus (the key's character at i modulo the
// key's length, as a signed byte) % modulus, kept to 8 bits; an empty key
// gives the text unchanged.
std::string scramblePassword(const std::string& text, const std::string& key, int addend, int modulus);
// The host part of an http(s) address, for the log ("" when there is none).
std::string hostOf(const std::string& url);
// The payment page: trimmed of white space at both ends and handed to
// SGUrlOpener; only its host is logged. False when it was refused.
bool openRechargeUrl(const std::string& url);
// An amount order was taken: table 6 entry 173 in red.
void showRechargeNotice();

}  // namespace quorvel::payment
