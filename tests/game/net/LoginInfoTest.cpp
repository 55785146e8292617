#include <gtest/gtest.h>

#include "game/net/LoginInfo.h"

namespace {

TEST(LoginInfo, StartsEmptyWithTheDocumentedDefaults) {
    quorvel::LoginInfo info;
    EXPECT_TRUE(info.account.empty());
    EXPECT_TRUE(info.password.empty());
    EXPECT_TRUE(info.serverTicket.empty());
    EXPECT_TRUE(info.twUserName.empty());
    EXPECT_EQ(info.serverNumber, 0u);
    EXPECT_EQ(info.serverId, 0u);
    EXPECT_EQ(info.serverState, 1) << "a server counts as open until a list says otherwise";
    EXPECT_EQ(info.roleId, 0u);
    EXPECT_EQ(info.serverPort, 0);
    EXPECT_EQ(info.roleIndex, 0);
    EXPECT_EQ(info.switchingServer, 0);
    EXPECT_EQ(info.platformServerCode, -1) << "no last-login server";
    EXPECT_EQ(info.enteredGame, 0);
    EXPECT_EQ(info.loginTime, 0u);
    EXPECT_EQ(info.positionFirst, 0);
    EXPECT_EQ(info.positionSecond, 0);
}

TEST(LoginInfo, TheGlobalRecordIsNullUntilTheControllerMakesIt) {
    EXPECT_EQ(quorvel::g_loginInfo, nullptr);
}

}  // namespace
