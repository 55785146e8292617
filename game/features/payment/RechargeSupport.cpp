/*
 * Holds window-free helpers for amounts, bar widths, password scrambling and opening the payment
 * page. They keep no state between calls; only the last two, which open the page and show the
 * notice, act outside their return value.
 */
#include "game/features/payment/RechargeSupport.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/SGCommon.h"
#include "engine/platform/linux/SGUrlOpener.h"
#include "game/ui/Notices.h"
#include "game/ui/UITextLookup.h"

namespace quorvel::payment {

namespace {

constexpr int kTextOrderTaken = 173;

// A fixed ASCII set: independent of the locale and well defined for negative char values, which
// std::isspace is not.
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

}  // namespace

uint32_t amountOf(const std::string& text) {
    uint64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return 0;
        value = value * 10 + uint64_t(c - '0');
        // Checked after each digit, so the 64-bit value cannot overflow: "4294967295" passes and
        // "4294967296" gives 0. Empty text gives 0 as well.
        if (value > UINT32_MAX) return 0;
    }
    return uint32_t(value);
}

bool isValidAmount(const std::string& text) {
    if (text.empty()) return false;
    if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
    const uint32_t value = amountOf(text);
    return value >= kLeastAmount && value <= kMostAmount;
}

float vipBarWidth(float fullWidth, uint32_t exp, uint32_t expNext) {
    // Catches a zero divisor before the division below. For width 200, exp 50 and expNext 300 the
    // result is 200 * 50 / 300, cut to 33.
    if (expNext == 0 || exp >= expNext) return fullWidth;
    const uint64_t w = fullWidth > 0 ? uint64_t(fullWidth) : 0;
    return float(std::min<uint64_t>(w * uint64_t(exp) / uint64_t(expNext), w));
}

float levelBarWidth(float fullWidth, uint32_t exp, uint32_t expNext) {
    if (fullWidth <= 0) return 0;
    if (expNext == 0) return exp > 0 ? fullWidth : 0;
    const float part = std::min(1.0f, float(exp) / float(expNext));
    return std::trunc(part * fullWidth);
}

uint32_t missingExp(uint32_t exp, uint32_t expNext) { return expNext > exp ? expNext - exp : 0; }

std::string scramblePassword(const std::string& text, const std::string& key, int addend, int modulus) {
    if (key.empty() || modulus == 0) return text;
    std::string out(text.size(), '\0');
    for (size_t i = 0; i < text.size(); ++i) {
        const int k = int(int8_t(key[i % key.size()]));
        // The remainder is taken of the key byte alone, before adding. With 'a' (97), addend 3,
        // key byte '1' (49) and modulus 10 it is 97 + 3 + 9 = 109, 'm'. A key byte of 128 or more
        // is negative and so is its remainder.
        out[i] = char(uint8_t(int(uint8_t(text[i])) + addend + k % modulus));
    }
    return out;
}

std::string hostOf(const std::string& url) {
    const size_t scheme = url.find("://");
    if (scheme == std::string::npos) return std::string();
    const size_t start = scheme + 3;
    const size_t end = url.find_first_of("/?#", start);
    std::string authority = url.substr(start, end == std::string::npos ? std::string::npos : end - start);
    // Drops user information up to the last '@', which keeps it out of the log; a port stays in
    // the result.
    const size_t at = authority.rfind('@');
    return at == std::string::npos ? authority : authority.substr(at + 1);
}

bool openRechargeUrl(const std::string& url) {
    size_t first = 0, last = url.size();
    while (first < last && isSpace(url[first])) ++first;
    while (last > first && isSpace(url[last - 1])) --last;
    // Text of white space only becomes empty and is still handed to the opener.
    const std::string trimmed = url.substr(first, last - first);
    const bool opened = sg2d::SGUrlOpener::openURL(trimmed);
    const std::string host = hostOf(trimmed);
    if (opened) {
        sg2d::SGLog("CardRecharge: the payment page of %s opens in the browser", host.c_str());
    } else {
        sg2d::SGLogWarning("CardRecharge: the payment page of %s was not opened", host.c_str());
    }
    return opened;
}

void showRechargeNotice() { notice::green(UITextLookup::kWarning, kTextOrderTaken); }

}  // namespace quorvel::payment
