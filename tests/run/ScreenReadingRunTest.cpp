// What the login road's screens show a person, on the sample tree against
// the stand-in world: the download scene's texts and bar, the login
// backdrop, the account entries and their buttons, the server lists, the
// role card and the time-out box. Frames are drawn headless and read back.
#include <GLES2/gl2.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <algorithm>
#include <memory>
#include <string>
#include <thread>

#include "engine/base/SGArray.h"
#include "engine/base/SGDirector.h"
#include "engine/labels/SGLabelTTF.h"
#include "engine/misc_nodes/SGProgressTimer.h"
#include "engine/platform/SGCommon.h"
#include "engine/platform/SGEGLView.h"
#include "engine/platform/keyboard/SGGLViewTextInput.h"
#include "engine/sprites/SGSprite.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/core/LastLoginFile.h"
#include "game/core/LoginScene.h"
#include "game/core/MainController.h"
#include "game/core/ServerList.h"
#include "game/core/TextInputScene.h"
#include "game/core/UserData.h"
#include "game/features/update/DownLoadResources.h"
#include "game/features/update/DownloadScene.h"
#include "game/net/HttpServiceController.h"
#include "game/net/LoginInfo.h"
#include "game/net/SocketController.h"
#include "game/ui/TextShow.h"
#include "game/ui/TextTable.h"
#include "game/ui/TopMessage.h"
#include "tests/game/core/app/AppTestSupport.h"
#include "tests/run/LoginRunSupport.h"
#include "tests/run/PlayDriver.h"
#include "tests/run/RunTestSupport.h"
#include "tests/support/qv/QVTestRoots.h"

namespace {

namespace fs = std::filesystem;
using quorvel::LoginScene;
using runtest::readText;
using runtest::writeText;

using loginrun::kHeight;
using loginrun::kWidth;

using loginrun::findNamed;

// Gives null both when no node has that name and when the node found is not a UEComponent, so
// callers assert on the result before using it.
qv_uiedit::UEComponent* screenWidget(const std::string& name, sg2d::SGNode* under = nullptr) {
    // A null `under` means the whole running scene, so a parent looked up by tag and not found
    // widens the search instead of ending it.
    if (under == nullptr) under = sg2d::SGDirector::sharedDirector()->getRunningScene();
    return dynamic_cast<qv_uiedit::UEComponent*>(findNamed(under, name));
}

// All three channels must be above 200, so the blended edges of a letter mostly drop out and the
// counts built on this measure the solid part of its strokes.
bool white(const sg2dtest::RGBA& c) { return c.r > 200 && c.g > 200 && c.b > 200; }

// The tests share one order: startWorld, then any download rules, then startClient, then taps and
// frames, and last the pixel reads. Positions are in view pixels with y down; viewBox turns a node
// into such a rectangle and pixel reads the drawn frame there, so a layout position can be held
// against what was really drawn.
class ScreenReadingRunTest : public ::testing::Test {
protected:
    // The sample tree, served as updates by the stand-in download service,
    // through the play-through driver.
    void SetUp() override {
        play = std::make_unique<runtest::PlaySession>();
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use `play`
        // without checking it.
        ASSERT_TRUE(play->ok()) << play->error();
    }
    void TearDown() override { play.reset(); }

    // Every archive's transfer waits halfway for a second and a half, so
    // frames see a half-full bar.
    void pauseArchivesHalfway() {
        // Builds one JSON object keyed by each archive's path below the served folder, with a
        // leading slash and forward slashes. An archive a/b.zip of 1001 bytes gives "/a/b.zip":
        // {"pause": 500, "pause_s": 1.5}.
        const std::string served = play->updatesDir();
        std::string json = "{";
        for (const fs::directory_entry& e : fs::recursive_directory_iterator(served)) {
            if (e.path().extension() != ".zip") continue;
            // A length of 1 means that just the opening brace is there, so the first entry gets no
            // comma before it.
            if (json.size() > 1) json += ",";
            json += "\"/" + fs::relative(e.path(), served).generic_string() + "\": {\"pause\": " +
                    std::to_string(fs::file_size(e.path()) / 2) + ", \"pause_s\": 1.5}";
        }
        // The rules have to be set before startClient, because the download runs while that call
        // is waiting for the login scene.
        ASSERT_TRUE(play->setDownloadRules(json + "}"));
    }

    // The stand-in world and its account service; the tree points at the
    // account service (login type 0) or at the world's login listener (1).
    void startWorld(int loginType) { ASSERT_TRUE(play->startWorld(loginType)); }

    // Launches the client; `duringDownload` sees every frame of the download
    // scene, up to the login scene.
    void startClient(const std::function<void(quorvel::DownloadScene*)>& duringDownload = nullptr) {
        ASSERT_TRUE(play->startClient(kWidth, kHeight));
        frames(5);
        // The callback runs inside the wait's own condition, once per check while a download scene
        // exists, and it may run frames itself. The wait ends at the login scene or fails after
        // 3000 frames.
        ASSERT_TRUE(runUntil([&] {
            if (quorvel::DownloadScene* d = quorvel::DownloadScene::getInstance()) {
                if (duringDownload) duringDownload(d);
            }
            return LoginScene::getInstance() != nullptr;
        }, 3000)) << "the login scene";
    }

    void stopClient() { play->stopClient(); }

    void frames(int n) { play->frames(n); }
    bool runUntil(const std::function<bool()>& done, int maxFrames = 600) { return play->waitUntil(done, maxFrames); }

    // The view pixel (x right, y down) of a point of a node's own space.
    static sg2d::SGPoint viewPoint(sg2d::SGNode* n, const sg2d::SGPoint& local) {
        // Inverts the director's view-to-design mapping from two samples: `o` is the design point
        // of view pixel (0,0), and `e - o` is the design distance of one pixel, negative in y
        // where design y points up. If (0,0) maps to (0,640) and (1,1) to (2,638), the world point
        // (100,600) becomes (100/2, -40/-2) = (50,20).
        const sg2d::SGPoint world = n->convertToWorldSpace(local);
        sg2d::SGDirector* d = sg2d::SGDirector::sharedDirector();
        const sg2d::SGPoint o = d->convertViewToDesign(sg2d::SGPoint(0, 0));
        const sg2d::SGPoint e = d->convertViewToDesign(sg2d::SGPoint(1, 1));
        return sg2d::SGPoint((world.x - o.x) / (e.x - o.x), (world.y - o.y) / (e.y - o.y));
    }
    // A widget's rectangle in view pixels: left, top, right, bottom.
    struct Box {
        int left, top, right, bottom;
    };
    // Converts two opposite corners and sorts them, since the node's bottom left has the larger y
    // in the view. Adding 0.5 rounds to the nearest pixel: corner rows 40.6 and 20.4 give top 20
    // and bottom 41. Two corners describe the rectangle as long as the node is not rotated.
    static Box viewBox(sg2d::SGNode* n) {
        const sg2d::SGSize s = n->getContentSize();
        const sg2d::SGPoint a = viewPoint(n, sg2d::SGPoint(0, 0));
        const sg2d::SGPoint b = viewPoint(n, sg2d::SGPoint(s.width, s.height));
        return {static_cast<int>(std::min(a.x, b.x) + 0.5f), static_cast<int>(std::min(a.y, b.y) + 0.5f),
                static_cast<int>(std::max(a.x, b.x) + 0.5f), static_cast<int>(std::max(a.y, b.y) + 0.5f)};
    }

    void tap(const std::string& name) { ASSERT_TRUE(play->tap(name)) << "no visible widget " << name; }
    // Taps the centre of one given widget, for names that need to be looked up under a particular
    // parent first.
    void tap(qv_uiedit::UEComponent* c) {
        ASSERT_NE(c, nullptr);
        play->tapAt(
            viewPoint(c, sg2d::SGPoint(static_cast<float>(c->getWidth()) / 2, static_cast<float>(c->getHeight()) / 2)));
    }
    // The text goes to the entry whose keyboard is open, so a tap on that entry has to come first.
    void type(const std::string& text) { ASSERT_TRUE(play->type(text)) << "the entry opened no keyboard"; }

    // The newcomer logs in on the account road, up to the recommended panel.
    void logInToTheRecommendedPanel() {
        // The first button3 opens the account form and the second, after both entries are filled,
        // submits it. This road needs startWorld(0); with login type 1 the server list comes up
        // instead of the recommended panel.
        tap("button3");
        tap("input1");
        type("sample1");
        tap("input2");
        type("secret1");
        tap("button3");
        ASSERT_TRUE(runUntil([&] { return shown(LoginScene::kTagRecommended); })) << "logged in";
        frames(3);
    }

    void bindFrame() { play->bindFrame(); }
    // The last frame's colour at a view pixel (y down).
    sg2dtest::RGBA pixel(int x, int y) {
        // Binds the frame anew for each read, so the result does not depend on what was bound in
        // between. GL counts rows from the bottom, hence the flip: view row 0 is read as row
        // kHeight - 1.
        bindFrame();
        return sg2dtest::readPixel(x, kHeight - 1 - y);
    }
    // The white (written) pixels of the last frame in a box.
    int whitePixels(const Box& b) {
        // Right and bottom are exclusive, so an empty box counts 0.
        int n = 0;
        for (int y = b.top; y < b.bottom; ++y) {
            for (int x = b.left; x < b.right; ++x) n += white(pixel(x, y)) ? 1 : 0;
        }
        return n;
    }
    // A picture that can't be written fails the test but lets it go on to its checks.
    void screenshot(const std::string& name) { EXPECT_TRUE(play->screenshot(name)); }
    static bool shown(int tag) { return runtest::PlaySession::shown(tag); }

    std::unique_ptr<runtest::PlaySession> play;
};

// Colours of the sample tree's pictures and layouts.
const sg2dtest::RGBA kBackdrop{34, 64, 104, 255};
// Aster's role card (card 4: the first class of race 2, gender 1).
const sg2dtest::RGBA kCard{180, 140, 60, 255};
// The time-out test follows this colour outwards from the text to find where the panel ends.
const sg2dtest::RGBA kMessagePanel{0x16, 0x20, 0x2e, 255};

// The default tolerance of 6 suits flat colours; callers pass more where shading or blended letter
// edges have to be allowed for.
bool nearColour(const sg2dtest::RGBA& a, const sg2dtest::RGBA& b, int tolerance = 6) {
    return sg2dtest::nearColor(a, b, tolerance);
}
bool reddish(const sg2dtest::RGBA& c) { return c.r > 150 && c.g < 110 && c.b < 110; }
// Compares green with the other channels instead of a fixed level, so light and dark parts of a
// shaded fill both pass: (60,120,90) does, as 120 is above 100 and above 110.
bool greenish(const sg2dtest::RGBA& c) { return c.g > c.r + 40 && c.g > c.b + 20; }

TEST_F(ScreenReadingRunTest, TheDownloadSceneTellsItsSizeAndNetworkAndItsBarFills) {
    startWorld(0);
    // Without the pause a small archive could finish between two frames, and the callback would
    // not meet the bar in its middle range.
    pauseArchivesHalfway();
    std::string size, network;
    uint64_t total = 0;
    bool halfway = false;
    startClient([&](quorvel::DownloadScene* d) {
        sg2d::SGProgressTimer* bar = d->getProgressBar();
        // Passes over frames until the bar stands between 30 and 70 percent, which leaves room for
        // samples on both sides of the fill's end. Once `halfway` is set, later frames return
        // here, so the checks run a single time.
        if (halfway || bar == nullptr || d->getUpdater() == nullptr || bar->getPercentage() < 30 ||
            bar->getPercentage() > 70) {
            return;
        }
        // The transfer waits halfway: the bar, its label and the texts.
        halfway = true;
        // Draws one more frame before the label, the total and the pixels are read, so that they
        // are taken together from the paused state.
        frames(1);
        screenshot("download-halfway.png");
        size = d->getSizeLabel()->getString();
        total = d->getUpdater()->getTotalBytes();
        network = d->getNetworkText()->getPlainText();
        const Box fill = viewBox(bar);
        const Box back = viewBox(bar->getParent());
        const Box label = viewBox(d->getPercentageLabel());
        // A row above the percentage's letters.
        const int row = fill.top + 3;
        // The x where the fill should end. For a fill from 100 to 500 at 50 percent this is 300;
        // the filled samples are then at 104 and 166 and the empty one at 360.
        const int reached = fill.left + static_cast<int>((fill.right - fill.left) * bar->getPercentage() / 100);
        // The fill is shaded and the star rides its end: look inside the
        // filled part and well past the star.
        const int inside = fill.left + (reached - fill.left) / 3;
        EXPECT_TRUE(greenish(pixel(fill.left + 4, row))) << "the filled part shows the fill: " << pixel(fill.left + 4, row);
        EXPECT_TRUE(greenish(pixel(inside, row))) << pixel(inside, row);
        EXPECT_FALSE(greenish(pixel(reached + 60, row))) << "the rest stays empty: " << pixel(reached + 60, row);
        // The label must stay at least two pixels inside the bar's parent on both sides, which
        // catches a percentage text too wide for it.
        EXPECT_GE(label.left, back.left + 2) << d->getPercentageLabel()->getString() << " overflows the bar";
        EXPECT_LE(label.right, back.right - 2) << d->getPercentageLabel()->getString() << " overflows the bar";
    });
    // If the bar was not caught in its middle range, none of the callback's checks ran and the
    // strings below are empty, so the test stops here.
    ASSERT_TRUE(halfway) << "a frame of the download halfway";
    // Kilobytes below a megabyte, so a small pack never reads "0M/0M".
    const std::string expected = total < 1048576u ? std::to_string((total + 1023) / 1024) + "K"
                                                  : std::to_string(total / 1048576u) + "M";
    // The label reads as loaded/total. With no slash in it, find gives npos and adding 1 wraps to
    // 0, so the whole label is compared and the mismatch shows it.
    EXPECT_EQ(size.substr(size.find('/') + 1), expected) << size;
    EXPECT_NE(size.substr(0, size.find('/')), total < 1048576u ? "0K" : "0M") << size;
    EXPECT_EQ(network, "Network:Wi-Fi or wired") << "any link but the mobile network counts as Wi-Fi";
}

TEST_F(ScreenReadingRunTest, TheCloudsFormOneUnbrokenBandAcrossTheTop) {
    startWorld(0);
    startClient();
    // Looks once shortly after the scene appears and again 400 frames later, so a gap that takes
    // time to open is caught too.
    for (int pass = 0; pass < 2; ++pass) {
        frames(pass == 0 ? 3 : 400);
        if (pass == 0) screenshot("clouds.png");
        int bare = 0, firstBare = -1;
        for (int x = 0; x < kWidth; x += 8) {
            // Cloud is told from backdrop by red alone: the backdrop has 34, so 59 or less counts
            // as bare. One sample is taken every 8 pixels along row 2, which means a narrower gap
            // can fall between samples.
            if (pixel(x, 2).r <= kBackdrop.r + 25) {
                if (bare++ == 0) firstBare = x;
            }
        }
        EXPECT_EQ(bare, 0) << "no cloud over x " << firstBare << " and " << bare - 1 << " more (pass " << pass << ")";
    }
}

TEST_F(ScreenReadingRunTest, HelpAndNewsFitTheirButtonsAndShareOneNotice) {
    startWorld(0);
    startClient();
    tap("button3");
    frames(2);
    screenshot("help-news.png");
    for (const char* name : {"button5", "button6"}) {
        qv_uiedit::UEComponent* button = screenWidget(name);
        ASSERT_NE(button, nullptr) << name;
        const Box b = viewBox(button);
        // Takes the button's own colour from just inside its corner, so the search for letters
        // needs no fixed colour. The scan keeps the same 3 pixels away from the edges to leave the
        // border out.
        const sg2dtest::RGBA face = pixel(b.left + 3, b.top + 3);
        // Both start at the opposite end, so a button without letters leaves `first` above `last`
        // and fails the check after the loop. Letters from 112 to 180 on a button from 100 to 200
        // leave margins of 12 and 20.
        int first = b.right, last = b.left;
        for (int x = b.left + 3; x < b.right - 3; ++x) {
            for (int y = b.top + 3; y < b.bottom - 3; ++y) {
                if (!nearColour(pixel(x, y), face, 24)) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
            }
        }
        ASSERT_LT(first, last) << name << " shows no text";
        EXPECT_GE(first - b.left, 6) << name << "'s text reaches its left edge";
        EXPECT_GE(b.right - last, 6) << name << "'s text reaches its right edge";
    }
    std::string notices[2];
    for (int i = 0; i < 2; ++i) {
        tap(i == 0 ? "button5" : "button6");
        quorvel::TopMessage* top = quorvel::TopMessage::getInstance();
        ASSERT_NE(top, nullptr);
        ASSERT_NE(top->getMessageLine(), nullptr) << "no notice after " << i;
        // Kept as a string of its own, so the first text can still be compared after the second
        // tap has brought up another notice.
        notices[i] = top->getMessageLine()->getPlainText();
        frames(400);
    }
    // The notice is also the treasure pavilion's: it says what is missing
    // without naming either window.
    EXPECT_EQ(notices[0], notices[1]) << "no help page on this channel: both show one notice";
    // Two equal texts could both be empty or wrong, so the wording is checked as well.
    EXPECT_NE(notices[0].find("not offered"), std::string::npos) << notices[0];
}

TEST_F(ScreenReadingRunTest, ARefusedAccountsReasonStaysClearOfThePasswordField) {
    startWorld(0);
    startClient();
    tap("button3");
    tap("input1");
    // Two letters are too short for an account, which brings up the refusal this test looks at.
    type("ab");
    frames(2);
    screenshot("account-reason.png");
    qv_uiedit::UEComponent* reasonBox = screenWidget("tt3");
    ASSERT_NE(reasonBox, nullptr);
    ASSERT_NE(reasonBox->getChildrenCount(), 0u) << "the short account is refused with a reason";
    const Box reason = viewBox(reasonBox);
    // Counts rows holding at least one red pixel, not the pixels themselves: the break moves on to
    // the next row. Eight rows therefore ask for writing of some height, which a thin red line
    // would not give.
    int redRows = 0;
    for (int y = reason.top; y < reason.bottom; ++y) {
        for (int x = reason.left; x < reason.right; ++x) {
            if (reddish(pixel(x, y))) {
                ++redRows;
                break;
            }
        }
    }
    EXPECT_GE(redRows, 8) << "the reason is drawn in its box";
    const Box field = viewBox(screenWidget("input2"));
    int redInField = 0;
    for (int y = field.top; y < field.bottom; ++y) {
        // Every second column is enough to notice letters and halves the reads, each of which
        // binds the frame.
        for (int x = field.left; x < field.right; x += 2) redInField += reddish(pixel(x, y)) ? 1 : 0;
    }
    EXPECT_EQ(redInField, 0) << "the reason runs into the password field";
}

TEST_F(ScreenReadingRunTest, ServerEntriesAndAreaTabsShowTheirNames) {
    startWorld(0);
    startClient();
    ASSERT_NO_FATAL_FAILURE(logInToTheRecommendedPanel());
    screenshot("recommended-named.png");
    tap("button1");
    frames(3);
    screenshot("areas.png");
    sg2d::SGNode* list = LoginScene::getInstance()->getChildByTag(LoginScene::kTagServerList);
    ASSERT_NE(list, nullptr);
    // Every name picture, area tab and the recommended button: white
    // writing on the picture, and no layout text peeking out beside it.
    int named = 0;
    // Has to be a std::function because the lambda calls itself through the captured variable. A
    // hidden node ends its branch, so entries under a hidden parent are not judged; a "dq" with a
    // negative tag is passed over, though its children are still visited.
    std::function<void(sg2d::SGNode*)> visit = [&](sg2d::SGNode* node) {
        auto* c = dynamic_cast<qv_uiedit::UEComponent*>(node);
        if (node == nullptr || !node->isVisible()) return;
        if (c != nullptr && (c->getName() == "mingzi" || (c->getName() == "dq" && c->getTag() >= 0) ||
                             c->getName() == "button1")) {
            EXPECT_GT(whitePixels(viewBox(c)), 40) << c->getName() << " " << c->getTag() << " shows no name";
            ++named;
        }
        sg2d::SGArray* children = node->getChildren();
        for (unsigned i = 0; children != nullptr && i < children->count(); ++i) {
            visit(static_cast<sg2d::SGNode*>(children->objectAtIndex(i)));
        }
    };
    visit(list);
    // Keeps the walk from passing by finding nothing to check.
    EXPECT_GE(named, 5) << "three entries, the area's tab and the recommended button";
    // Beside the pictures on the tab and on the recommended button: their
    // face, no letters of a text the picture was laid over.
    for (const char* name : {"dq", "button1"}) {
        // Searched under the list because the name button1 is also used on the panel before it.
        qv_uiedit::UEComponent* c = screenWidget(name, list);
        ASSERT_NE(c, nullptr) << name;
        sg2d::SGNode* picture = nullptr;
        sg2d::SGArray* children = c->getChildren();
        for (unsigned i = 0; children != nullptr && i < children->count(); ++i) {
            // Looks at direct children only and keeps the last sprite, the one added on top.
            if (auto* s = dynamic_cast<sg2d::SGSprite*>(children->objectAtIndex(i))) picture = s;
        }
        ASSERT_NE(picture, nullptr) << name << " has no name picture";
        const Box b = viewBox(c);
        const Box p = viewBox(picture);
        int letters = 0;
        for (int y = b.top + 2; y < b.bottom - 2; ++y) {
            for (int x = b.left + 2; x < b.right - 2; ++x) {
                // The picture's rectangle is widened by one pixel on each side, so rounding in
                // viewBox does not turn its own edge into stray letters.
                const bool onPicture = x >= p.left - 1 && x <= p.right + 1 && y >= p.top - 1 && y <= p.bottom + 1;
                if (!onPicture && nearColour(pixel(x, y), sg2dtest::RGBA{0, 0, 0, 255}, 60)) ++letters;
            }
        }
        EXPECT_EQ(letters, 0) << name << ": text peeks out beside its picture";
    }
}

// The socket road's list draws the same name pictures.
TEST_F(ScreenReadingRunTest, TheSocketRoadsServerEntryShowsItsName) {
    // Login type 1 goes from the form straight to the server list, so the login steps are written
    // out here instead of using logInToTheRecommendedPanel.
    startWorld(1);
    startClient();
    tap("button3");
    tap("input1");
    type("sample1");
    tap("input2");
    type("secret1");
    tap("button3");
    ASSERT_TRUE(runUntil([&] { return shown(LoginScene::kTagServerList); })) << "the server list";
    frames(3);
    screenshot("servers-socket.png");
    qv_uiedit::UEComponent* name = screenWidget("mingzi", LoginScene::getInstance()->getChildByTag(LoginScene::kTagServerList));
    ASSERT_NE(name, nullptr);
    EXPECT_GT(whitePixels(viewBox(name)), 40) << "the entry shows no name";
}

TEST_F(ScreenReadingRunTest, TheRoleCardStandsInsideItsFrame) {
    startWorld(0);
    startClient();
    ASSERT_NO_FATAL_FAILURE(logInToTheRecommendedPanel());
    // The entry is found first and the tap goes to the "fuwuqi" inside it, so another entry's
    // widget of that name can't be hit.
    sg2d::SGNode* single = findNamed(LoginScene::getInstance()->getChildByTag(LoginScene::kTagRecommended), "nk5");
    ASSERT_NE(single, nullptr);
    tap(screenWidget("fuwuqi", single));
    ASSERT_TRUE(runUntil([&] { return shown(LoginScene::kTagRoleSelect); })) << "the role selection";
    frames(3);
    screenshot("role-card.png");
    // The frame may carry either name, so both are tried before the test gives up.
    qv_uiedit::UEComponent* frame = screenWidget("beijing1");
    if (frame == nullptr) frame = screenWidget("beijing2");
    ASSERT_NE(frame, nullptr);
    qv_uiedit::UEComponent* holder = screenWidget("jiaose");
    ASSERT_NE(holder, nullptr);
    // Exactly one child is required, which also makes taking index 0 below valid.
    ASSERT_EQ(holder->getChildrenCount(), 1u) << "the card";
    const Box f = viewBox(frame);
    const Box card = viewBox(static_cast<sg2d::SGNode*>(holder->getChildren()->objectAtIndex(0)));
    EXPECT_GE(card.left, f.left);
    EXPECT_LE(card.right, f.right);
    EXPECT_GE(card.top, f.top);
    EXPECT_LE(card.bottom, f.bottom);
    const int middle = (card.top + card.bottom) / 2;
    EXPECT_TRUE(nearColour(pixel((card.left + card.right) / 2, middle), kCard)) << "the card is drawn";
    // Three pixels left of the frame at the card's middle row: card colour there would mean that
    // the drawing spills over, even with the node's own box inside the frame.
    EXPECT_FALSE(nearColour(pixel(f.left - 3, middle), kCard)) << "the card reaches out of its frame";

    // The chosen server's name picture: upright, in its box.
    qv_uiedit::UEComponent* serverBox = screenWidget("text");
    ASSERT_NE(serverBox, nullptr);
    ASSERT_EQ(serverBox->getChildrenCount(), 1u);
    auto* picture = static_cast<sg2d::SGNode*>(serverBox->getChildren()->objectAtIndex(0));
    const float h = picture->getContentSize().height;
    // viewBox sorts its corners and so can't show a flipped picture; this compares the two ends
    // directly. With y down, an upright picture on rows 100 to 120 has its local y 0 at 120 and
    // its top at 100.
    EXPECT_GT(viewPoint(picture, sg2d::SGPoint(0, 0)).y, viewPoint(picture, sg2d::SGPoint(0, h)).y)
        << "the picture's bottom row is drawn above its top row";
    const Box named = viewBox(picture);
    const Box holderBox = viewBox(serverBox);
    // One pixel of slack on each side allows for the rounding of both boxes.
    EXPECT_GE(named.top, holderBox.top - 1);
    EXPECT_LE(named.bottom, holderBox.bottom + 1) << "the name hangs out of its box";
}

// Connections to it are taken by the kernel and never answered.
class SilentListener {
public:
    SilentListener() {
        fd = ::socket(AF_INET, SOCK_STREAM, 0);
        // The zeroed address leaves the port at 0, which asks the kernel for any free one;
        // getsockname then tells which it chose.
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t n = sizeof a;
        // Each step runs only if the one before succeeded, so any failure leaves `port` at 0, and
        // that is what the test checks. There is no accept: the kernel completes up to about the
        // backlog's number of connections by itself, and the client waits for an answer.
        if (::bind(fd, reinterpret_cast<sockaddr*>(&a), n) == 0 && ::listen(fd, 8) == 0 &&
            ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &n) == 0)
            port = ntohs(a.sin_port);
    }
    ~SilentListener() { ::close(fd); }
    int fd = -1;
    uint16_t port = 0;
};

TEST_F(ScreenReadingRunTest, TheTimeOutBoxKeepsItsTextOffThePanelsEdge) {
    // Must outlive the client's wait; closing it earlier would end the connection instead of
    // leaving it silent.
    SilentListener silent;
    ASSERT_NE(silent.port, 0);
    const std::string iniPath = play->roots().res("system.ini");
    std::string ini = readText(iniPath);
    ASSERT_NE(ini.find("port = 18702"), std::string::npos) << ini;
    // The 12 is the length of "port = 18702", and only its first occurrence is replaced. The file
    // has to be changed before the client starts.
    ini.replace(ini.find("port = 18702"), 12, "port = " + std::to_string(silent.port));
    ASSERT_TRUE(writeText(iniPath, ini));
    // Starts the session's client directly, since the fixture's startClient waits for a login
    // scene that this run does not reach.
    ASSERT_TRUE(play->startClient(kWidth, kHeight));
    // The version check goes unanswered: the box that says so.
    // The check waits 30 seconds of real time.
    const bool boxShown = runUntil([&] { return screenWidget("neikuang") != nullptr; }, 20000);
    // Taken before the assertion, so a wait that fails still leaves a picture of what was up; on
    // success the later one replaces it.
    screenshot("timeout-box.png");
    ASSERT_TRUE(boxShown) << "the time-out box";
    frames(3);
    screenshot("timeout-box.png");
    qv_uiedit::UEComponent* text = screenWidget("neikuang");
    sg2d::SGNode* box = text->getParent();
    ASSERT_NE(box, nullptr);
    // The drawn panel under the text: the box's widest dark panel.
    const Box t = viewBox(text);
    // Walks left from the text along its middle row while the pixels keep the panel's colour. With
    // the text at 200 and the panel starting at 180, pixels 199 down to 180 match and panelLeft
    // ends at 180.
    const int middle = (t.top + t.bottom) / 2;
    int panelLeft = t.left;
    while (panelLeft > 0 && nearColour(pixel(panelLeft - 1, middle), kMessagePanel, 10)) --panelLeft;
    int firstInk = -1;
    // Scans column by column from the panel's edge rather than the text's box, so letters drawn
    // left of that box are found too. The break leaves the inner loop, and the changed firstInk
    // then ends the outer one.
    for (int x = panelLeft; x < t.right && firstInk < 0; ++x) {
        for (int y = t.top; y < t.bottom; ++y) {
            if (white(pixel(x, y))) {
                firstInk = x;
                break;
            }
        }
    }
    ASSERT_GE(firstInk, 0) << "the box shows its text";
    EXPECT_GE(firstInk - panelLeft, 10) << "the text hugs the panel's left edge";
}

}  // namespace
