#include <gtest/gtest.h>
#include <net/if.h>

#include <vector>

#include "engine/base/SGDirector.h"
#include "engine/base/SGNotificationCenter.h"
#include "engine/base/SGScheduler.h"
#include "engine/quorvelsoft/platform/PlatformHelper.h"
#include "engine/quorvelsoft/platform/QVReachability.h"

namespace {

using R = QVReachability;

constexpr unsigned kUp = IFF_UP | IFF_RUNNING;

QVNetInterface iface(const char* name, unsigned flags, bool ipv4, bool defaultRoute) {
    QVNetInterface i;
    i.name = name;
    i.flags = flags;
    i.hasIPv4 = ipv4;
    i.hasDefaultRoute = defaultRoute;
    return i;
}

const QVNetInterface kLoop = iface("lo", kUp | IFF_LOOPBACK, true, false);

class Reachability : public ::testing::Test {
protected:
    void TearDown() override { R::setInterfaceSource(nullptr); }
    void use(std::vector<QVNetInterface> list) {
        R::setInterfaceSource([list](std::vector<QVNetInterface>& out) {
            out = list;
            return true;
        });
    }
};

struct FlagCase {
    uint32_t flags;
    int network;
    int localWiFi;
};

class ReachabilityFlags : public ::testing::TestWithParam<FlagCase> {};

TEST_P(ReachabilityFlags, FlagsGiveTheStatus) {
    EXPECT_EQ(R::statusForNetworkFlags(GetParam().flags), GetParam().network);
    EXPECT_EQ(R::statusForLocalWiFiFlags(GetParam().flags), GetParam().localWiFi);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, ReachabilityFlags,
    ::testing::Values(FlagCase{0, 0, 0}, FlagCase{R::kFlagIsWWAN, 0, 0}, FlagCase{R::kFlagIsDirect, 0, 0},
                      FlagCase{R::kFlagReachable, 1, 0}, FlagCase{R::kFlagReachable | R::kFlagIsDirect, 1, 1},
                      FlagCase{R::kFlagReachable | R::kFlagIsWWAN, 2, 0},
                      FlagCase{R::kFlagReachable | R::kFlagIsWWAN | R::kFlagConnectionRequired, 2, 0},
                      FlagCase{R::kFlagReachable | R::kFlagConnectionRequired, 0, 0},
                      FlagCase{R::kFlagReachable | R::kFlagConnectionRequired | R::kFlagConnectionOnDemand, 1, 0},
                      FlagCase{R::kFlagReachable | R::kFlagConnectionRequired | R::kFlagConnectionOnTraffic, 1, 0},
                      FlagCase{R::kFlagReachable | R::kFlagConnectionRequired | R::kFlagConnectionOnDemand |
                                   R::kFlagInterventionRequired,
                               0, 0}));

TEST(ReachabilityTrace, OneLetterPerFlag) {
    EXPECT_EQ(R::flagTrace(0, "networkStatusForFlags"), "Reachability Flag Status: -- ------- networkStatusForFlags");
    EXPECT_EQ(R::flagTrace(0x7003F, "localWiFiStatusForFlags"),
              "Reachability Flag Status: WR tcCiDld localWiFiStatusForFlags");
    EXPECT_EQ(R::flagTrace(R::kFlagReachable | R::kFlagIsDirect, "x"), "Reachability Flag Status: -R ------d x");
}

struct ListCase {
    const char* name;
    std::vector<QVNetInterface> list;
    int localWiFi;
    int internet;
    int networkType;
};

class ReachabilityLists : public Reachability, public ::testing::WithParamInterface<ListCase> {};

TEST_P(ReachabilityLists, InterfaceListsGiveStatusAndNetworkType) {
    use(GetParam().list);
    EXPECT_EQ(R::reachabilityForLocalWiFi()->currentReachabilityStatus(), GetParam().localWiFi);
    EXPECT_EQ(R::reachabilityForInternetConnection()->currentReachabilityStatus(), GetParam().internet);
    EXPECT_EQ(PlatformHelper::getNetworkConnectedType(), GetParam().networkType);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, ReachabilityLists,
    ::testing::Values(
        ListCase{"wifi", {kLoop, iface("wlan0", kUp, true, true)}, 1, 1, 1},
        ListCase{"wired", {kLoop, iface("eth0", kUp, true, true)}, 1, 1, 1},
        ListCase{"mobile", {kLoop, iface("wwan0", kUp, true, true)}, 0, 2, 2},
        // On Wi-Fi the answer is 1 even with the mobile network up.
        ListCase{"wifiAndMobile", {iface("rmnet0", kUp, true, true), iface("wlan0", kUp, true, false)}, 1, 2, 1},
        ListCase{"loopbackOnly", {kLoop}, 0, 0, 3},
        ListCase{"empty", {}, 0, 0, 3},
        ListCase{"down", {kLoop, iface("wlan0", IFF_UP, true, true), iface("eth0", 0, true, true)}, 0, 0, 3},
        ListCase{"noAddress", {kLoop, iface("eth0", kUp, false, true)}, 0, 0, 3},
        // A LAN without a way out: the local link only.
        ListCase{"noDefaultRoute", {kLoop, iface("eth0", kUp, true, false)}, 1, 0, 1},
        ListCase{"mobileWithoutRoute", {kLoop, iface("wwan0", kUp, true, false)}, 0, 0, 3}),
    [](const ::testing::TestParamInfo<ListCase>& i) { return std::string(i.param.name); });

TEST_F(Reachability, UnreadableFlagsGiveZeroForBothKinds) {
    R::setInterfaceSource([](std::vector<QVNetInterface>&) { return false; });
    uint32_t flags = 123;
    EXPECT_FALSE(R::reachabilityForInternetConnection()->getFlags(flags));
    EXPECT_EQ(R::reachabilityForLocalWiFi()->currentReachabilityStatus(), 0);
    EXPECT_EQ(R::reachabilityForInternetConnection()->currentReachabilityStatus(), 0);
    EXPECT_FALSE(R::reachabilityForInternetConnection()->connectionRequired());
    EXPECT_EQ(PlatformHelper::getNetworkConnectedType(), 3);
}

TEST_F(Reachability, TargetsByAddressAndHost) {
    use({kLoop});
    EXPECT_EQ(R::reachabilityWithAddress(0x7F000001)->getTarget(), R::kTargetLoopback);
    EXPECT_EQ(R::reachabilityWithAddress(0xA9FE0001)->getTarget(), R::kTargetLinkLocal);
    EXPECT_EQ(R::reachabilityWithAddress(0x08080808)->getTarget(), R::kTargetInternet);
    EXPECT_EQ(R::reachabilityWithHostName("localhost")->getTarget(), R::kTargetLoopback);
    EXPECT_EQ(R::reachabilityWithHostName("example.org")->getTarget(), R::kTargetInternet);
    EXPECT_EQ(R::reachabilityWithHostName(""), nullptr);
    EXPECT_EQ(R::reachabilityWithHostName("localhost")->currentReachabilityStatus(), 1);
    EXPECT_TRUE(R::reachabilityForLocalWiFi()->isLocalWiFi());
    EXPECT_FALSE(R::reachabilityForInternetConnection()->isLocalWiFi());
}

TEST_F(Reachability, TheKernelListIsReadable) {
    std::vector<QVNetInterface> list;
    ASSERT_TRUE(R::readKernelInterfaces(list));
    bool loopback = false;
    for (const QVNetInterface& i : list) loopback = loopback || (i.flags & IFF_LOOPBACK) != 0;
    EXPECT_TRUE(loopback);
}

class ChangeCounter : public sg2d::SGObject {
public:
    void changed(sg2d::SGObject* obj) {
        ++count;
        last = obj;
    }
    int count = 0;
    sg2d::SGObject* last = nullptr;
};

TEST_F(Reachability, TheNotifierPostsWhenTheFlagsChange) {
    use({kLoop, iface("wlan0", kUp, true, true)});
    ChangeCounter counter;
    sg2d::SGNotificationCenter::sharedNotificationCenter()->addObserver(
        &counter, callfuncO_selector(ChangeCounter::changed), "kNetworkReachabilityChangedNotification", nullptr);
    sg2d::SGScheduler* scheduler = sg2d::SGDirector::sharedDirector()->getScheduler();
    QVReachability* r = R::reachabilityForInternetConnection();
    r->retain();
    ASSERT_TRUE(r->startNotifier());
    scheduler->update(1.1f);
    EXPECT_EQ(counter.count, 0);
    use({kLoop, iface("wwan0", kUp, true, true)});
    scheduler->update(1.1f);
    EXPECT_EQ(counter.count, 1);
    EXPECT_EQ(counter.last, r);
    scheduler->update(1.1f);
    EXPECT_EQ(counter.count, 1);
    r->stopNotifier();
    use({});
    scheduler->update(1.1f);
    EXPECT_EQ(counter.count, 1);
    r->release();
    sg2d::SGNotificationCenter::sharedNotificationCenter()->removeAllObservers(&counter);
}

}  // namespace
