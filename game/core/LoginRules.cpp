/*
 * Holds the login rules as functions that keep no state between calls. An account's channel text
 * becomes a type number in accountTypeOf(), and loginFieldsFor() turns that number into the
 * strings a login sends, taken from the login record. The other functions check account text,
 * build a regional server code and split a pair of integers.
 */
#include "game/core/LoginRules.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "game/net/LoginInfo.h"

namespace quorvel::login {

namespace {

struct ChannelText {
    const char* text;
    uint8_t type;
};

// Order matters: ".pps" and ".pptv" before ".pp", ".bddk" before ".bd".
const ChannelText kChannelTexts[] = {
    {".dl", 1},     {".uc", 2},     {".91", 3},     {".360", 4},   {".pps", 10},   {".pptv", 13},
    {".pp", 5},     {".bddk", 6},   {".bd", 25},    {".xm", 9},    {".dena", 11},  {"e7w", 12},
    {".3g", 15},    {".wf", 23},    {".4399", 21},  {".oppo", 14}, {".wdj", 17},   {".weibo", 18},
    {".qc", 19},    {".pipa", 24},  {".qq", 26},    {".ky", 27},   {".5gwan", 28},
};

// Takes the whole text or nothing: trailing characters or a value outside 32 bits fail and leave
// out alone. Leading blanks and a sign are accepted by strtol, so " -7" gives -7.
bool parseInt(const std::string& text, int32_t& out) {
    if (text.empty()) {
        return false;
    }
    char* end = nullptr;
    // Overflow is reported through errno, which strtol does not reset on success, so it is cleared
    // first.
    errno = 0;
    long value = std::strtol(text.c_str(), &end, 10);
    if (errno != 0 || end == text.c_str() || *end != '\0' || value < INT32_MIN || value > INT32_MAX) {
        return false;
    }
    out = int32_t(value);
    return true;
}

}  // namespace

uint8_t accountTypeOf(const std::string& account, bool qvSdkChannel) {
    if (account.empty()) {
        return kDeriveAccountType;
    }
    for (const ChannelText& row : kChannelTexts) {
        // Matches anywhere in the account, and the first row wins: "bob.pps" gives 10, where an
        // earlier ".pp" row would give 5.
        if (account.find(row.text) != std::string::npos) {
            return row.type;
        }
    }
    return qvSdkChannel ? 100 : 0;
}

LoginFields loginFieldsFor(uint8_t accountType, LoginInfo& info, const std::string& lastLoginAccount) {
    LoginFields f;
    switch (accountType) {
        case 0:
        case 8:
            f.user = info.account;
            f.password = info.password;
            break;
        case 6:
            f.user = lastLoginAccount;
            f.password = info.password;
            break;
        case 11:
            f.user = info.platformUserId;
            f.sdkVersion = info.platformSdkVersion;
            break;
        case 26:
            f.user = info.platformUserId;
            f.expansion = info.platformToken;
            f.sdkVersion = info.platformSdkVersion;
            info.account = f.user;
            info.password.clear();
            break;
        case 27:
            // Without a user id the name "0" is sent and the token travels in the expansion; with
            // an id the token is the password, and the record is rewritten to match.
            if (info.platformUserId.empty()) {
                f.user.assign(1, '0');  // assign from a literal trips a false -Wrestrict in GCC 12
                f.expansion = info.platformToken;
                f.sdkVersion = info.platformSdkVersion;
            } else {
                f.user = info.platformUserId;
                f.password = info.platformToken;
                info.account = f.user;
                info.password = info.platformToken;
            }
            break;
        default:
            // A type outside these sets, such as 29, sends four empty fields.
            if ((accountType >= 1 && accountType <= 5) || accountType == 7 || accountType == 9 ||
                accountType == 10 || (accountType >= 12 && accountType <= 25) || accountType == 28 ||
                accountType == 100) {
                f.user = info.platformUserId;
                f.expansion = info.platformToken;
                f.sdkVersion = info.platformSdkVersion;
            }
            break;
    }
    return f;
}

std::string regionalServerCode(int channelId, int serverPicture) {
    const char* prefix = nullptr;
    switch (channelId) {
        case 1170:
        case 1234:
        case 1235:
        case 1619:
            prefix = "604";
            break;
        case 1180:
            prefix = "610";
            break;
        case 1623:
            prefix = "609";
            break;
        case 1591:
            prefix = "529";
            break;
        default:
            return std::string();
    }
    char digits[16];
    // The picture number counts from 0 and the code from 1: picture 4 on channel 1180 gives
    // "610005".
    std::snprintf(digits, sizeof digits, "%03d", serverPicture + 1);
    return std::string(prefix) + digits;
}

bool isValidAccountText(const std::string& text, size_t minBytes) {
    if (text.empty() || text.size() < minBytes) {
        return false;
    }
    for (unsigned char c : text) {
        // The 0x80 test comes first, so isalnum() is asked about ASCII alone and multi-byte
        // characters fail.
        if (c >= 0x80 || !std::isalnum(c)) {
            return false;
        }
    }
    return true;
}

bool isValidRegionalText(const std::string& text) {
    if (text.empty()) {
        return false;
    }
    for (unsigned char c : text) {
        if (c >= 0x80 || !(std::isalnum(c) || c == '@' || c == '.' || c == '_')) {
            return false;
        }
    }
    return true;
}

bool parsePosition(const std::string& text, int32_t& first, int32_t& second) {
    size_t comma = text.find(',');
    if (comma == std::string::npos || text.find(',', comma + 1) != std::string::npos) {
        return false;
    }
    int32_t a = 0;
    int32_t b = 0;
    // Parsed into locals, so a bad second half leaves the caller's first value untouched. "12,-3"
    // gives 12 and -3; "12," fails on its empty half.
    if (!parseInt(text.substr(0, comma), a) || !parseInt(text.substr(comma + 1), b)) {
        return false;
    }
    first = a;
    second = b;
    return true;
}

}  // namespace quorvel::login
