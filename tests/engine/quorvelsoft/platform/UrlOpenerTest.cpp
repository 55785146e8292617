/*
 * Exercises the path from a page request to the desktop opener: an address is checked, then handed
 * to a launcher as an argument vector. The fixture swaps the launcher for one that records its
 * arguments, so accepted and refused addresses can be told apart without starting a browser. One
 * test spawns a real program to show that arguments are not interpreted by a shell. The rest
 * covers the web view's layout and the small value-mapping functions of the platform bridge.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <thread>
#include <vector>

#include "engine/platform/linux/SGUrlOpener.h"
#include "engine/quorvelsoft/platform/PlatformHelper.h"
#include "engine/quorvelsoft/platform/QVWebViewController.h"
#include "support/qv/QVTestRoots.h"

namespace {

using sg2d::SGUrlOpener;

// The launcher captures this fixture by pointer, so TearDown must take it out again; left
// installed, it would write to a destroyed object in a later test.
class UrlOpener : public ::testing::Test {
protected:
    void SetUp() override {
        SGUrlOpener::setLauncher([this](const std::vector<std::string>& argv) {
            launched.push_back(argv);
            // Reports a successful launch, which openURL passes on as its own result.
            return true;
        });
    }
    void TearDown() override { SGUrlOpener::setLauncher(nullptr); }
    std::vector<std::vector<std::string>> launched;
};

struct UrlCase {
    const char* url;
    bool allowed;
};

class UrlRules : public ::testing::TestWithParam<UrlCase> {};

TEST_P(UrlRules, OnlyPlainHttpAndHttpsAddressesAreAccepted) {
    EXPECT_EQ(SGUrlOpener::isAllowedURL(GetParam().url), GetParam().allowed) << GetParam().url;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UrlRules,
    ::testing::Values(UrlCase{"http://example.org", true}, UrlCase{"https://example.org/a/b?c=d#e", true},
                      UrlCase{"HTTPS://EXAMPLE.ORG/", true}, UrlCase{"https://user@example.org:8443/x", true},
                      UrlCase{"https://example.org/$(reboot)`id`;|&", true},  // harmless without a shell
                      UrlCase{"", false}, UrlCase{"example.org", false}, UrlCase{"file:///etc/passwd", false},
                      UrlCase{"javascript:alert(1)", false}, UrlCase{"ftp://example.org/", false},
                      UrlCase{"mailto:a@example.org", false}, UrlCase{"http:/example.org", false},
                      UrlCase{"http://", false}, UrlCase{"https:///path", false}, UrlCase{"https://:80/", false},
                      UrlCase{"https://example.org/a b", false}, UrlCase{"https://example.org/\n--help", false},
                      UrlCase{"https://example.org/\t", false}, UrlCase{"https://example.org/\x7f", false},
                      UrlCase{" https://example.org", false}, UrlCase{"--help https://example.org", false},
                      UrlCase{"-https://example.org", false}));

TEST_F(UrlOpener, OverlongAddressesAreRefused) {
    // The prefix has 20 characters, so the total exceeds the limit by 20 whatever the constant is.
    // The text is otherwise acceptable, which leaves length as the reason for refusal.
    std::string url = "https://example.org/" + std::string(SGUrlOpener::kMaxURLLength, 'a');
    EXPECT_FALSE(SGUrlOpener::openURL(url));
    EXPECT_TRUE(launched.empty());
}

TEST_F(UrlOpener, TheDesktopOpenerGetsTheAddressAsOneArgument) {
    EXPECT_TRUE(SGUrlOpener::openURL("https://example.org/a?b=c&d=$(id)"));
    ASSERT_EQ(launched.size(), 1u);
    // Comparing the whole vector also proves that & and $(id) arrive unchanged and that no extra
    // argument is added.
    EXPECT_EQ(launched[0], (std::vector<std::string>{"xdg-open", "https://example.org/a?b=c&d=$(id)"}));
    EXPECT_FALSE(SGUrlOpener::openURL("file:///etc/passwd"));
    // Still one entry: the refused address was stopped before the launcher.
    EXPECT_EQ(launched.size(), 1u);
}

TEST_F(UrlOpener, BridgeOpensBothInAppAndSystemPagesThroughTheOpener) {
    qvtest::QVTestRoots roots;
    PlatformHelper::openURL("https://example.org/system", 0);
    PlatformHelper::openURL("https://example.org/inapp", 1);
    PlatformHelper::openURL("https://example.org/two", 2);
    // An invalid address and a null pointer are both dropped quietly, so the count below stays at
    // three.
    PlatformHelper::openURL("not a url", 1);
    PlatformHelper::openURL(nullptr, 0);
    // Must be an ASSERT, because the lines below index these entries.
    ASSERT_EQ(launched.size(), 3u);
    EXPECT_EQ(launched[0][1], "https://example.org/system");
    EXPECT_EQ(launched[1][1], "https://example.org/inapp");
    EXPECT_EQ(launched[2][1], "https://example.org/two");
}

TEST(UrlSpawn, ArgumentsReachTheProgramWithoutAShell) {
    qvtest::QVTestTempDir tmp;
    // A shell would run the substitution and create xy; passed directly, the directory keeps the
    // literal name. Both outcomes are checked below.
    std::string literal = tmp.path() + "x$(echo y)";
    ASSERT_TRUE(SGUrlOpener::spawnDetached({"mkdir", literal}));
    struct stat st;
    bool made = false;
    // The call does not wait for the program to finish, so the directory is polled for up to 200 *
    // 10 ms, about two seconds.
    for (int i = 0; i < 200 && !made; ++i) {
        made = stat(literal.c_str(), &st) == 0;
        if (!made) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(made);
    EXPECT_NE(stat((tmp.path() + "xy").c_str(), &st), 0);
    // A program that cannot be found is reported to the caller, as is an empty argument list,
    // which has no program name.
    EXPECT_FALSE(SGUrlOpener::spawnDetached({"no-such-program-for-the-url-opener"}));
    EXPECT_FALSE(SGUrlOpener::spawnDetached({}));
}

TEST(WebView, LaysTheScreenOutInLandscapeWithTheCloseButtonTopRight) {
    qvtest::QVTestRoots roots;
    QVWebViewController c;
    // Portrait sizes are swapped, 320x480 becoming 480x320. The button is 32 wide and sits at the
    // right edge, so its x is 480 - 32 = 448.
    c.viewDidLoad(320, 480);
    EXPECT_FLOAT_EQ(c.getViewFrame().size.width, 480);
    EXPECT_FLOAT_EQ(c.getViewFrame().size.height, 320);
    EXPECT_FLOAT_EQ(c.getCloseButtonFrame().origin.x, 448);
    EXPECT_FLOAT_EQ(c.getCloseButtonFrame().origin.y, 0);
    EXPECT_FLOAT_EQ(c.getCloseButtonFrame().size.width, 32);
    EXPECT_TRUE(c.getCloseButtonImage().empty());
    EXPECT_STREQ(c.getCloseButtonTitle(), "X");
    EXPECT_TRUE(c.shouldAutorotateToInterfaceOrientation(3));
    EXPECT_FALSE(c.shouldAutorotateToInterfaceOrientation(1));
    // The mask has one bit per orientation: 8 is 1 << 3, matching the orientation accepted above.
    EXPECT_EQ(c.supportedInterfaceOrientations(), 8);
    EXPECT_FALSE(c.shouldAutorotate());
    EXPECT_TRUE(c.prefersStatusBarHidden());
    EXPECT_TRUE(c.shouldStartLoadWithRequest("https://example.org/next"));
    // With the package's close image the button shows it.
    ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(roots.res("QVWebViewClose.png"), "png"));
    // The same controller is laid out again, so the earlier missing image must not stick. This
    // size is already landscape and is not swapped: x is 1024 - 32 = 992.
    c.viewDidLoad(1024, 768);
    EXPECT_EQ(c.getCloseButtonImage(), "QVWebViewClose");
    EXPECT_FLOAT_EQ(c.getCloseButtonFrame().origin.x, 992);
}

// Runs on the fixture so that an unwanted launch would be recorded instead of opening a page.
TEST_F(UrlOpener, AWebViewWithoutAUrlLoadsNothing) {
    QVWebViewController c;
    EXPECT_FALSE(c.loadRequest());
    EXPECT_FALSE(QVWebViewController::openWithURL(nullptr));
    EXPECT_FALSE(QVWebViewController::openWithURL(""));
    EXPECT_TRUE(launched.empty());
}

TEST(PlatformBridge, SmallAnswers) {
    EXPECT_EQ(PlatformHelper::signalHost(-1), -1);
    EXPECT_EQ(PlatformHelper::signalHost(7), 7);
    EXPECT_EQ(PlatformHelper::getCurrentSetting(), 1);
    PlatformHelper::setIdleTimerDisabled(true);
    EXPECT_TRUE(PlatformHelper::isIdleTimerDisabled());
    // The flag outlives this test, so it is put back to false.
    PlatformHelper::setIdleTimerDisabled(false);
    EXPECT_FALSE(PlatformHelper::isIdleTimerDisabled());
    std::string dir, name;
    EXPECT_TRUE(PlatformHelper::splitVoicePath("/a/b/qvdv2test.wav", dir, name));
    EXPECT_EQ(dir, "/a/b");
    EXPECT_EQ(name, "qvdv2test.wav");
    // A path without a slash has no directory part and is refused, as is null.
    EXPECT_FALSE(PlatformHelper::splitVoicePath("qvdv2test.wav", dir, name));
    EXPECT_FALSE(PlatformHelper::splitVoicePath(nullptr, dir, name));
    // The first status wins when it is set; otherwise the second decides. A second status of 0 or
    // the unknown value 7 maps to 3.
    EXPECT_EQ(PlatformHelper::networkTypeFromStatuses(1, 2), 1);
    EXPECT_EQ(PlatformHelper::networkTypeFromStatuses(0, 2), 2);
    EXPECT_EQ(PlatformHelper::networkTypeFromStatuses(0, 0), 3);
    EXPECT_EQ(PlatformHelper::networkTypeFromStatuses(0, 7), 3);
}

}  // namespace
