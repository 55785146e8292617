/*
 * Checks the channel predicates and the SDK dispatchers against the channel id and app id kept in
 * the PublicConst singleton. Each test writes that pair through the fixture's set() and then calls
 * free functions whose answers depend on it. The parameterized table covers the predicates one
 * pair at a time, while the plain tests look at what the dispatchers return and at the Sdk_tw
 * object that a regional start creates.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/core/PublicConst.h"
#include "game/core/SdkChannel.h"
#include "game/net/LoginInfo.h"

namespace sdk = quorvel::SdkChannel;
using quorvel::PublicConst;

namespace {

class Channel : public ::testing::Test {
protected:
    // The singleton outlives the test, so the pair goes back to 0 and 7 here; otherwise the last
    // channel used would leak into the next test.
    void TearDown() override { set(0, 7); }
    static void set(int channel, int appId) {
        // The id is narrowed to 16 bits, so a channel above 32767 would be stored as a different
        // number.
        PublicConst::getInstance()->setChannelId(static_cast<int16_t>(channel));
        PublicConst::getInstance()->setAppId(appId);
    }
};

TEST_F(Channel, DefaultsMatchNoSetButTheDefaultApp) {
    set(0, 7);
    EXPECT_EQ(sdk::isDefaultApp(), 1);
    // The braces deduce one pointer type, so a predicate with another signature breaks the build.
    // A failure prints only fn(), not which predicate it was.
    for (auto fn : {sdk::isAppStore, sdk::isTw, sdk::isTwGroupA, sdk::isTwGroupB, sdk::isUc, sdk::isQvSdkChannel,
                    sdk::isChannel91, sdk::isChannelGroupC, sdk::isChannelGroupD, sdk::isPps, sdk::logChannelIsBntc,
                    sdk::isKy, sdk::isChannel910, sdk::isChannel1614, sdk::isAppId23, sdk::usesSdkRecharge,
                    sdk::hasSdkLogin, sdk::hasSdkCenter, sdk::hasSdkExit}) {
        EXPECT_EQ(fn(), 0);
    }
    EXPECT_EQ(sdk::initSdk(0), 0);
    EXPECT_EQ(sdk::login(0), 0);
    EXPECT_EQ(sdk::payWithNote(), 0);
    EXPECT_EQ(sdk::exitWithSdk(), 0);
}

// One row: with this channel and app id stored, the predicate must return the expected value. The
// name becomes the test's suffix, so it must be unique and made of letters, digits and
// underscores.
struct SetCase {
    const char* name;
    int (*predicate)();
    int channel;
    int appId;
    int expected;
};

class ChannelSets : public Channel, public ::testing::WithParamInterface<SetCase> {};

TEST_P(ChannelSets, FollowTheTables) {
    set(GetParam().channel, GetParam().appId);
    EXPECT_EQ(GetParam().predicate(), GetParam().expected);
}

// Several rows sit on both sides of an edge: group C holds at 929 and 933 but not at 930 or 932,
// and isPps holds at 1503 but not at 1502 or 1504. The app id can decide as well: channel 1170
// satisfies isTw with app 29, but with app 30 isTw gives 0 and isTwGroupB gives 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChannelSets,
    ::testing::Values(
        SetCase{"AppStore18_819", sdk::isAppStore, 819, 18, 1}, SetCase{"AppStore17_819", sdk::isAppStore, 819, 17, 0},
        SetCase{"AppStore18_1573", sdk::isAppStore, 1573, 18, 1},
        SetCase{"Tw1170App30", sdk::isTw, 1170, 30, 0}, SetCase{"Tw1170App29", sdk::isTw, 1170, 29, 1},
        SetCase{"GroupB1170App30", sdk::isTwGroupB, 1170, 30, 1}, SetCase{"GroupA1623", sdk::isTwGroupA, 1623, 0, 1},
        SetCase{"GroupC929", sdk::isChannelGroupC, 929, 7, 1}, SetCase{"GroupC930", sdk::isChannelGroupC, 930, 7, 0},
        SetCase{"GroupC932", sdk::isChannelGroupC, 932, 7, 0}, SetCase{"GroupC933", sdk::isChannelGroupC, 933, 7, 1},
        SetCase{"GroupC1572", sdk::isChannelGroupC, 1572, 7, 1}, SetCase{"GroupC1573", sdk::isChannelGroupC, 1573, 7, 0},
        SetCase{"GroupC1575", sdk::isChannelGroupC, 1575, 7, 0}, SetCase{"GroupC1576", sdk::isChannelGroupC, 1576, 7, 1},
        SetCase{"Pps1502", sdk::isPps, 1502, 7, 0}, SetCase{"Pps1503", sdk::isPps, 1503, 7, 1},
        SetCase{"Pps1504", sdk::isPps, 1504, 7, 0}, SetCase{"Pps1566", sdk::isPps, 1566, 7, 0},
        SetCase{"Pps1567", sdk::isPps, 1567, 7, 1}, SetCase{"Uc1551", sdk::isUc, 1551, 7, 1},
        SetCase{"Bntc1575", sdk::logChannelIsBntc, 1575, 7, 1}, SetCase{"Ky1656", sdk::isKy, 1656, 7, 1},
        SetCase{"Ch91_590", sdk::hasExtendedCenter, 590, 7, 1},
        SetCase{"HandoffPptv", sdk::usesPayHandoff, 175, 7, 1}, SetCase{"AmountEntry910", sdk::usesAmountEntry, 910, 7, 1},
        SetCase{"OrderFirstUc", sdk::usesOrderFirst, 503, 7, 1}, SetCase{"RechargeGroupD", sdk::usesSdkRecharge, 851, 7, 1},
        SetCase{"SdkLoginPptv", sdk::hasSdkLogin, 175, 7, 1}, SetCase{"SdkLoginTw", sdk::hasSdkLogin, 1170, 29, 0},
        SetCase{"SdkCenterBntc", sdk::hasSdkCenter, 1150, 7, 1}, SetCase{"SdkExitUc", sdk::hasSdkExit, 1036, 7, 1},
        SetCase{"SdkExitGroupC", sdk::hasSdkExit, 11, 7, 0}, SetCase{"App23", sdk::isAppId23, 0, 23, 1}),
    [](const ::testing::TestParamInfo<SetCase>& info) { return std::string(info.param.name); });

TEST_F(Channel, DispatchersReportWhoTookTheAction) {
    set(590, 7);
    EXPECT_EQ(sdk::exitWithSdk(), 0) << "channel 91's own dialog keeps the game running";
    EXPECT_EQ(sdk::login(0), 1);
    EXPECT_EQ(sdk::openCenterPageB(), 1);
    EXPECT_EQ(sdk::onUpdateCheck(), 1);
    set(1500, 7);
    EXPECT_EQ(sdk::exitWithSdk(), 1);
    EXPECT_EQ(sdk::openCenterPageB(), 0);
    set(819, 18);
    EXPECT_EQ(sdk::initSdk(819), 1);
    set(1500, 7);
    EXPECT_EQ(sdk::initSdk(1500), 0) << "the platform bridge starts but reports 0";
}

TEST_F(Channel, RegionalStartMakesItsSdkObject) {
    // Passing false only looks the object up. Deleting a null result does nothing, so this works
    // whether or not an earlier test left an object behind.
    delete quorvel::Sdk_tw::getInstance(false);
    EXPECT_EQ(quorvel::Sdk_tw::getInstance(false), nullptr);
    set(1623, 31);
    EXPECT_EQ(sdk::initSdk(1623), 1);
    quorvel::Sdk_tw* tw = quorvel::Sdk_tw::getInstance(false);
    ASSERT_NE(tw, nullptr);
    EXPECT_EQ(sdk::payWithNote(), 1);
    delete tw;
    EXPECT_EQ(quorvel::Sdk_tw::getInstance(false), nullptr) << "the destructor clears the slot";
}

TEST_F(Channel, PayNoteResults) {
    quorvel::LoginInfo login;
    login.account = "acc";
    login.serverId = 9;
    // The global borrows a local variable, so it has to be set back to null before this test
    // returns.
    quorvel::g_loginInfo = &login;
    set(1620, 7);
    EXPECT_EQ(sdk::payWithNote(), 0) << "handed over, yet 0";
    set(175, 7);
    EXPECT_EQ(sdk::payWithNote(), 1);
    quorvel::g_loginInfo = nullptr;
    EXPECT_EQ(sdk::payWithNote(), 1) << "no login record is no crash";
}

TEST_F(Channel, LoginFromMenuPassesTheFlagOnGroupD) {
    set(851, 7);
    EXPECT_EQ(sdk::loginFromMenu(), 1);
    set(0, 7);
    EXPECT_EQ(sdk::loginFromMenu(), 0);
}

}  // namespace
