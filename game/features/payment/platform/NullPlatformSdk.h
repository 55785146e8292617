// The platform of a machine that has none: every operation is taken and
// nothing ever answers, so the game stays where it is (on its login screen
// for a login). URLs are refused.
#pragma once

#include "game/features/payment/platform/PlatformSdk.h"

namespace quorvel {

class NullPlatformSdk : public PlatformSdk {
public:
    void configure(const PlatformSdkConfig&) override {}
    void initialise() override {}
    bool allowsGameAccounts() const override { return false; }
    void login(bool) override {}
    void logout() override {}
    void pay(const std::string&, bool) override {}
    void openUserCenter(bool, bool) override {}
    bool handleOpenURL(const std::string&) override { return false; }
    void answerVerification(int, const std::string&, const std::string&) override {}
};

}  // namespace quorvel
