// The account security layer's test bed: the account screens' login scene
// with a remembered account, the layer opened from its account input, the
// client's packets as the stand-in saw them, and the request fields the
// stand-ins read.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "game/core/AccountSafe.h"
#include "tests/game/core/AccountScreensSupport.h"
#include "tests/support/net/StandinServer.h"

namespace accountsafetest {

using accounttest::AccountScreensTest;
using quorvel::AccountSafe;
using quorvel::LoginScene;

using logintest::pkt;
using logintest::str;

inline const std::string kAccount = "abc123";

class AccountSafeTest : public AccountScreensTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // The login scene with a remembered account, its account input first.
    AccountSafe* openSafe(bool withAccount = true);
    bool hubShown();
    bool waiting();
    void confirm(const char* expectedNotice);
    static std::vector<std::string> packets(qvtest::StandinServer& server);
    std::array<int32_t, 2> saved{};
};

}  // namespace accountsafetest
