// The channel's microblog interface (beside SdkChannel.h, which most of the
// game includes: only the share window and its tests need this). Where the
// channel has none (SdkChannel::hasMicroblogSdk) a share does nothing; the
// sample channel's stand-in bridge (platform flag microblog_sdk) logs the
// share and keeps it for lastMicroblogShare. Keys and secrets are never
// logged.
//
//   quorvel::SdkChannel::shareToMicroblog(&text, key, secret, address, 1);
#pragma once

#include <string>

namespace quorvel::SdkChannel {

// Hands the text the holder points at to microblog service 1 or 2 with that
// service's application key, secret and address.
void shareToMicroblog(const std::string* text, const std::string& appKey, const std::string& appSecret,
                      const std::string& address, int service);

struct MicroblogShare {
    int service = 0;  // 0: nothing shared yet
    std::string text;
    std::string address;
    int shares = 0;
};
const MicroblogShare& lastMicroblogShare();
void forgetMicroblogShares();

}  // namespace quorvel::SdkChannel
