// The login road's fixed rules, apart from the scene that runs it: which
// account type an account's channel text names, which fields a login of
// each type sends, the regional server code and the "position" pair of the
// account service's login reply.
#pragma once

#include <cstdint>
#include <string>

namespace quorvel {

struct LoginInfo;

namespace login {

constexpr uint8_t kDeriveAccountType = 0xFF;

// 0xFF for an empty account; else the type of the first channel text the
// account contains; else 100 on the in-house SDK channel, 0 elsewhere.
uint8_t accountTypeOf(const std::string& account, bool qvSdkChannel);

struct LoginFields {
    std::string user;
    std::string password;
    std::string expansion;
    std::string sdkVersion;
};

// The fields a login of `accountType` sends. Types 26 and 27 also rewrite
// the record's account and password, as their platforms log in by id.
LoginFields loginFieldsFor(uint8_t accountType, LoginInfo& info, const std::string& lastLoginAccount);

// "604%03d"-style server code from the channel id and a server picture
// number; empty on channels without a regional platform.
std::string regionalServerCode(int channelId, int serverPicture);

// The game's own account rule: at least minBytes bytes (6, 4 on the Baidu
// channel), every byte an ASCII letter or digit.
bool isValidAccountText(const std::string& text, size_t minBytes);
// The regional rule: not empty, every byte a letter, digit, "@", "." or "_".
bool isValidRegionalText(const std::string& text);

// "a,b" with exactly two integers: true and both set; anything else false.
bool parsePosition(const std::string& text, int32_t& first, int32_t& second);

}  // namespace login
}  // namespace quorvel
