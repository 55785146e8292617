// The camera and the new-player guide as a player meets them in the sample
// world: where arrival puts the hero, the camera following the hero to the
// map's edge, the lake that stays water for the path walker, the own
// figure told apart by its name, and the guide of the sample mission
// "First Steps" with its text, its way out, its end and the windows over
// it, at other window sizes. Played through the real input path and read
// back from the drawn frame (build/tests/run-screens/camera-*.png,
// guide-*.png).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <memory>
#include <string>
#include <tuple>

#include "engine/labels/SGLabelTTF.h"
#include "game/features/missions/TaskListDispatcher.h"
#include "game/ui/GameMenu.h"
#include "game/ui/MenuController.h"
#include "game/ui/MenuManage.h"
#include "game/ui/SimpleMessageBox.h"
#include "game/ui/UIButtonControl.h"
#include "game/ui/UIScrollViewExt.h"
#include "game/ui/UIButtonControl.h"
#include "game/ui/hud/MainUI.h"
#include "game/ui/hud/TouchWheel.h"
#include "engine/platform/SGEGLView.h"
#include "game/world/CCellWorld.h"
#include "game/world/CCellWorldLayer.h"
#include "game/world/GameMap.h"
#include "game/world/GameScene.h"
#include "game/world/GameWorld.h"
#include "game/world/User.h"
#include "game/world/WorldNotices.h"
#include "game/world/guide/NewPlayerHelper.h"
#include "tests/run/PlayChapter.h"
#include "tests/run/PlayDriver.h"
#include "tests/run/WorldRunSupport.h"

namespace {

using quorvel::NewPlayerHelper;
using runtest::Picture;
using runtest::PlaySession;
using runtest::world;

constexpr float kMapWidth = 64 * 32, kMapHeight = 48 * 32;

using runtest::lumaAt;
using runtest::sizeName;

using runtest::enterSampleWorldAt;

quorvel::CCellWorldLayer* cameraLayer() { return world()->getGameMap()->getCellWorld()->getLayer(); }

// Where the camera must stand for a hero at p: centred on it, held at the
// map's edges.
sg2d::SGPoint expectedView(const sg2d::SGPoint& p, int w, int h) {
    return sg2d::SGPoint(std::clamp(p.x - float(w / 2), 0.0f, kMapWidth - float(w)),
                         std::clamp(p.y - float(h / 2), 0.0f, kMapHeight - float(h)));
}

bool inLake(const sg2d::SGPoint& p) {
    const float cx = std::floor(p.x / 32), cy = std::floor(p.y / 32);
    return std::pow((cx - 27.5f) / 6.5f, 2.0f) + std::pow((cy - 20.5f) / 5.5f, 2.0f) <= 1.0f && cx >= 22 && cx < 34 &&
           cy >= 16 && cy < 26;
}

// The view point of a map point.
sg2d::SGPoint onScreen(const sg2d::SGPoint& mapPoint) {
    const sg2d::SGPoint at = world()->getUser()->getPosition();
    const sg2d::SGPoint seen = PlaySession::viewPointOf(world()->getUser(), 0.5f, 1.0f);
    return sg2d::SGPoint(mapPoint.x + (seen.x - at.x), mapPoint.y + (seen.y - at.y));
}

// Frames until the hero has stood still a while, checking each step.
void walkOut(PlaySession& play, const std::function<void()>& eachStep, int rounds = 120) {
    quorvel::User* hero = world()->getUser();
    sg2d::SGPoint last = hero->getPosition();
    int still = 0;
    for (int i = 0; i < rounds && still < 4; ++i) {
        play.frames(10);
        eachStep();
        if (::testing::Test::HasFatalFailure()) return;
        const sg2d::SGPoint p = hero->getPosition();
        still = std::fabs(p.x - last.x) + std::fabs(p.y - last.y) < 0.5f ? still + 1 : 0;
        last = p;
    }
}

// Arrival shows the hero clear of the task panel with the camera on it; a
// tap on the lake walks the hero to its shore, never into the water; walked
// on to the map's far corner the hero stays in the window while the camera
// stops with the map's edge at the window's edge; and the own figure carries
// its name in its own colour.
TEST(WorldCameraRunTest, TheCameraKeepsTheHeroInViewAndTheMapsEdgeInTheWindow) {
    constexpr int W = 1024, H = 768;
    auto play = enterSampleWorldAt(W, H, "--inventory --hud");
    ASSERT_NE(play, nullptr);
    quorvel::User* hero = world()->getUser();
    ASSERT_TRUE(play->screenshot("camera-arrival.png"));
    const sg2d::SGPoint arrived = hero->getPosition();
    const sg2d::SGPoint view = cameraLayer()->getViewPosition();
    const sg2d::SGPoint want = expectedView(arrived, W, H);
    EXPECT_NEAR(view.x, want.x, 1);
    EXPECT_NEAR(view.y, want.y, 1);
    // The task panel covers the window's left 190 pixels below the hero panel.
    const sg2d::SGPoint feet = PlaySession::viewPointOf(hero, 0.5f, 1.0f);
    EXPECT_GT(feet.x, 230) << "the hero stands clear of the task panel";

    // Its own name over its head, in the own player's cyan, drawn.
    auto* name = dynamic_cast<sg2d::SGLabelTTF*>(hero->getChildByTag(quorvel::User::kOwnNameTag));
    ASSERT_NE(name, nullptr) << "the own name label";
    EXPECT_EQ(std::string(name->getString()), hero->getName());
    {
        const Picture frame = play->readFrame();
        const sg2d::SGPoint a = PlaySession::viewPointOf(name, 0, 0), b = PlaySession::viewPointOf(name, 1, 1);
        int cyan = 0;
        for (int y = int(std::min(a.y, b.y)); y <= int(std::max(a.y, b.y)); ++y) {
            for (int x = int(std::min(a.x, b.x)); x <= int(std::max(a.x, b.x)); ++x) {
                if (x < 0 || y < 0 || x >= W || y >= H) continue;
                const uint8_t* px = &frame.rgba[(size_t(y) * W + size_t(x)) * 4];
                cyan += px[0] < 80 && px[1] > 180 && px[2] > 180;
            }
        }
        EXPECT_GT(cyan, 20) << "the name is drawn in cyan over the hero";
    }

    // The lake tapped (a cell of its west part, clear of the skill bar): the
    // path walker takes the hero to the shore.
    const sg2d::SGPoint water(24 * 32 + 16, 18 * 32 + 16);
    play->tapAt(onScreen(water));
    walkOut(*play, [hero] { ASSERT_FALSE(inLake(hero->getPosition())) << "the tap walked the hero into the lake"; });
    const sg2d::SGPoint shore = hero->getPosition();
    EXPECT_LT(std::hypot(shore.x - water.x, shore.y - water.y), 4 * 32.0f) << "at the lake's shore";
    EXPECT_GT(std::hypot(shore.x - arrived.x, shore.y - arrived.y), 5 * 32.0f) << "the hero walked";

    // On to the map's far corner, a tap at a time on the map ahead of the
    // hero: up to the open row 9, east along it, then south.
    auto followed = [hero] {
        const sg2d::SGPoint p = PlaySession::viewPointOf(hero, 0.5f, 1.0f);
        ASSERT_TRUE(p.x >= 0 && p.x <= W && p.y >= 0 && p.y <= H) << "the hero left the window at " << p.x << "," << p.y;
        const sg2d::SGPoint v = cameraLayer()->getViewPosition();
        ASSERT_LE(v.x + W, kMapWidth + 0.5f) << "the view ran past the map's right edge";
        ASSERT_LE(v.y + H, kMapHeight + 0.5f) << "the view ran past the map's bottom edge";
    };
    constexpr float kRow9 = 9 * 32 + 16, kEast = 1800, kSouth = 1500;
    for (int leg = 0; leg < 30; ++leg) {
        const sg2d::SGPoint p = hero->getPosition();
        sg2d::SGPoint goal;
        if (p.y > kRow9 + 8 && p.x < kEast - 8) {
            goal = sg2d::SGPoint(p.x, std::max(kRow9, p.y - 250));
        } else if (p.x < kEast - 8) {
            goal = sg2d::SGPoint(std::min(kEast, p.x + 400), kRow9);
        } else if (p.y < kSouth - 8) {
            goal = sg2d::SGPoint(kEast, std::min(kSouth, p.y + 250));
        } else {
            break;
        }
        play->tapAt(onScreen(goal));
        walkOut(*play, followed, 60);
        if (HasFatalFailure()) return;
    }
    ASSERT_TRUE(play->screenshot("camera-corner.png"));
    const sg2d::SGPoint end = hero->getPosition();
    EXPECT_NEAR(end.x, kEast, 16) << "the hero reached the map's south-east";
    EXPECT_NEAR(end.y, kSouth, 16) << "the hero reached the map's south-east";
    const sg2d::SGPoint last = cameraLayer()->getViewPosition();
    EXPECT_NEAR(last.x, kMapWidth - W, 1) << "the camera stopped with the map's right edge at the window's";
    EXPECT_NEAR(last.y, kMapHeight - H, 1) << "the camera stopped with the map's bottom edge at the window's";
    // The map reaches the window's right edge: its last column is drawn.
    const Picture frame = play->readFrame();
    EXPECT_GT(lumaAt(frame, W - 2, H / 2), 20) << "no black beyond the map's edge";
}

// The wheel held to the south-east corner, then west, then north: the hero
// walks up to the map's edge and no further, wholly in the window all the
// way (his figure's half width inside, not his feet only, and at the north
// edge his name over his head), the camera stopping with the map's edge at
// the window's.
TEST(WorldCameraRunTest, TheWheelHeldToACornerKeepsTheWholeHeroInTheWindow) {
    constexpr int W = 1024, H = 768;
    auto play = enterSampleWorldAt(W, H, "--inventory --hud");
    ASSERT_NE(play, nullptr);
    quorvel::User* hero = world()->getUser();
    quorvel::TouchWheel* wheel = quorvel::MainUI::getInstance()->getWheel();
    ASSERT_NE(wheel, nullptr);
    sg2d::SGEGLView& view = sg2d::SGEGLView::sharedOpenGLView();
    constexpr float kHalfFigure = 16;
    auto* ownName = hero->getChildByTag(quorvel::User::kOwnNameTag);
    ASSERT_NE(ownName, nullptr);
    for (const auto& [name, dx, dy] : {std::tuple{"south-east", 1.0f, 1.0f}, std::tuple{"west", -1.0f, 0.0f},
                                       std::tuple{"north", 0.0f, -1.0f}}) {
        SCOPED_TRACE(name);
        const sg2d::SGPoint centre = PlaySession::viewPointOf(wheel->getKnob());
        int ids[] = {1};
        float xs[] = {centre.x}, ys[] = {centre.y};
        view.handleTouchesBegin(1, ids, xs, ys);
        play->frames(2);
        xs[0] = centre.x + dx * 40;
        ys[0] = centre.y + dy * 40;
        view.handleTouchesMove(1, ids, xs, ys);
        sg2d::SGPoint last(-1, -1);
        int still = 0;
        for (int i = 0; i < 400 && still < 6; ++i) {
            play->frames(10);
            const sg2d::SGPoint feet = PlaySession::viewPointOf(hero, 0.5f, 1.0f);
            ASSERT_TRUE(feet.x >= kHalfFigure && feet.x <= W - kHalfFigure && feet.y >= 0 && feet.y <= H)
                << "the hero left the window at " << feet.x << "," << feet.y;
            const float head = std::min(PlaySession::viewPointOf(ownName, 0.5f, 0).y,
                                        PlaySession::viewPointOf(ownName, 0.5f, 1).y);
            ASSERT_GE(head, 0) << "the hero's name left the window's top at " << feet.x << "," << feet.y;
            const sg2d::SGPoint p = hero->getPosition();
            ASSERT_TRUE(p.x >= kHalfFigure && p.x <= kMapWidth - kHalfFigure && p.y >= kHalfFigure &&
                        p.y <= kMapHeight - kHalfFigure + 0.5f)
                << "the hero walked off the map to " << p.x << "," << p.y;
            still = std::fabs(p.x - last.x) + std::fabs(p.y - last.y) < 0.5f ? still + 1 : 0;
            last = p;
        }
        view.handleTouchesEnd(1, ids, xs, ys);
        play->frames(10);
        EXPECT_GE(still, 6) << "the hero stopped at the edge";
        const sg2d::SGPoint v = cameraLayer()->getViewPosition();
        const sg2d::SGPoint want = expectedView(hero->getPosition(), W, H);
        EXPECT_NEAR(v.x, want.x, 1);
        EXPECT_NEAR(v.y, want.y, 1);
    }
    ASSERT_TRUE(play->screenshot("camera-wheel-corner.png"));
}

// At every window size the arrival shows the whole hero right of the task
// panel (the window's left 190 pixels below the hero panel), the camera on
// him as far as the map's edge lets it be.
TEST(WorldCameraRunTest, AtEverySizeTheArrivalShowsTheHeroClearOfTheTaskPanel) {
    for (const auto& [w, h] : {std::pair{800, 600}, std::pair{1024, 768}, std::pair{1280, 960}}) {
        SCOPED_TRACE(sizeName(w, h));
        auto play = enterSampleWorldAt(w, h, "--inventory --hud");
        ASSERT_NE(play, nullptr);
        quorvel::User* hero = world()->getUser();
        const sg2d::SGPoint feet = PlaySession::viewPointOf(hero, 0.5f, 1.0f);
        EXPECT_GT(feet.x - 16, 190 + 8) << "the hero stands clear of the task panel";
        EXPECT_TRUE(feet.y > 150 && feet.y < h) << "the hero and his name in the window at " << feet.y;
        const sg2d::SGPoint view = cameraLayer()->getViewPosition();
        const sg2d::SGPoint want = expectedView(hero->getPosition(), w, h);
        EXPECT_NEAR(view.x, want.x, 1);
        EXPECT_NEAR(view.y, want.y, 1);
    }
}

// --- the new-player guide ------------------------------------------------

NewPlayerHelper* guide() { return NewPlayerHelper::getInstance(); }

// The guide's hole in the darkening, in view pixels (the mask covers the
// guide, its row 0 at the guide's bottom).
struct Box {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1, y1 = -1;
};
Box holeOnScreen(NewPlayerHelper* g) {
    const std::vector<uint8_t>& m = g->getMask();
    const int w = g->maskWidth(), h = g->maskHeight();
    Box b;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (m[(size_t(y) * size_t(w) + size_t(x)) * 4 + 3] != 0) continue;
            for (const auto& [fx, fy] : {std::pair{float(x) / float(w), float(y) / float(h)},
                                         std::pair{float(x + 1) / float(w), float(y + 1) / float(h)}}) {
                const sg2d::SGPoint v = PlaySession::viewPointOf(g, fx, fy);
                b.x0 = std::min(b.x0, v.x);
                b.x1 = std::max(b.x1, v.x);
                b.y0 = std::min(b.y0, v.y);
                b.y1 = std::max(b.y1, v.y);
            }
        }
    }
    return b;
}

// The mean brightness of a box of the picture.
double meanLuma(const Picture& p, const Box& b) {
    long sum = 0, n = 0;
    for (int y = std::max(0, int(b.y0)); y < std::min(p.height, int(b.y1)); ++y) {
        for (int x = std::max(0, int(b.x0)); x < std::min(p.width, int(b.x1)); ++x) {
            sum += lumaAt(p, x, y);
            ++n;
        }
    }
    return n > 0 ? double(sum) / double(n) : 0.0;
}

// A spot of the world (the pond at 800 x 600) away from the HUD and the guide's row.
sg2d::SGPoint grassSpot(int w, int h) { return sg2d::SGPoint(w - 180.0f, h * 0.5f + 60); }

// Arrival with the guide of "First Steps": the darkening lights the task's
// own row at every size, the text box tells what to do and carries the
// cross that skips; a window opened over the game is not dimmed or crossed
// by the guide; the cross (confirmed) or the back key ends it.
TEST(WorldCameraRunTest, TheGuidesPromptShowsItsTextAndItsWayOutAndStaysUnderOtherWindows) {
    struct Size {
        int w, h;
        bool skip;  // ended by the cross, else by the back key
    };
    for (const Size s : {Size{800, 600, true}, Size{1280, 960, false}}) {
        SCOPED_TRACE(sizeName(s.w, s.h));
        auto play = enterSampleWorldAt(s.w, s.h, "--inventory --hud --guide");
        ASSERT_NE(play, nullptr);
        ASSERT_TRUE(play->runUntil([] { return guide() != nullptr && !guide()->getTargets().empty(); }, 600))
            << "the guide on the new task's row";
        play->frames(120);
        NewPlayerHelper* g = guide();
        ASSERT_NE(g, nullptr);
        ASSERT_TRUE(play->screenshot("guide-" + sizeName(s.w, s.h) + ".png"));
        const Picture dimmed = play->readFrame();

        // The lit box is the row's own.
        sg2d::SGNode* row = g->getTargets().front();
        const sg2d::SGPoint ra = PlaySession::viewPointOf(row, 0, 0), rb = PlaySession::viewPointOf(row, 1, 1);
        const Box hole = holeOnScreen(g);
        EXPECT_NEAR(hole.y0, std::min(ra.y, rb.y), 3) << "the hole's top is the row's";
        EXPECT_NEAR(hole.y1, std::max(ra.y, rb.y), 3) << "the hole's bottom is the row's";
        EXPECT_NEAR(hole.x0, std::min(ra.x, rb.x), 3);
        const sg2d::SGPoint grass = grassSpot(s.w, s.h);
        const int darkWorld = lumaAt(dimmed, int(grass.x), int(grass.y));
        // Against the same frame without the guide: the row shows through
        // its hole as bright as ever, the world around it darkened.
        g->setVisible(false);
        play->settle();
        const Picture bare = play->readFrame();
        g->setVisible(true);
        play->settle();
        const Box rowBox{std::min(ra.x, rb.x) + 3, std::min(ra.y, rb.y) + 3, std::max(ra.x, rb.x) - 3,
                         std::max(ra.y, rb.y) - 3};
        EXPECT_NEAR(meanLuma(dimmed, rowBox), meanLuma(bare, rowBox), 4) << "the lit row drawn undimmed";
        const Box grassBox{grass.x - 20, grass.y - 20, grass.x + 20, grass.y + 20};
        EXPECT_LT(meanLuma(dimmed, grassBox), meanLuma(bare, grassBox) * 0.7) << "the world dimmed around the lit row";

        // The text box with its words and the cross, inside the window.
        ASSERT_EQ(g->getPrompts().size(), 1u) << "the text box";
        sg2d::SGNode* box = nullptr;
        if (g->getSkipButton() != nullptr) box = g->getSkipButton()->getParent();
        ASSERT_NE(box, nullptr) << "the cross sits on the text box";
        auto* words = dynamic_cast<sg2d::SGLabelTTF*>(box->getChildByTag(15));
        ASSERT_NE(words, nullptr);
        EXPECT_EQ(std::string(words->getString()), "New task! Touch it to begin.");
        EXPECT_TRUE(g->getPrompts().front()->isVisible());
        const sg2d::SGPoint cross = PlaySession::viewPointOf(g->getSkipButton());
        EXPECT_TRUE(cross.x > 0 && cross.x < s.w && cross.y > 0 && cross.y < s.h) << "the cross in the window";
        const sg2d::SGPoint ba = PlaySession::viewPointOf(box, 0, 0), bb = PlaySession::viewPointOf(box, 1, 1);
        EXPECT_GE(std::min(ba.x, bb.x), std::max(ra.x, rb.x) - 1) << "the box leaves the row readable";

        // The main menu over the game: no darkening over it, no lit row.
        ASSERT_TRUE(play->tap("nk2")) << "the hero panel's menu";
        play->frames(40);
        ASSERT_NE(quorvel::GameScene::currentWindows()->getCurrentMenu(), nullptr);
        ASSERT_TRUE(play->screenshot("guide-under-menu-" + sizeName(s.w, s.h) + ".png"));
        const Picture covered = play->readFrame();
        EXPECT_GT(lumaAt(covered, int(grass.x), int(grass.y)), darkWorld * 2) << "the menu's world is not dimmed";
        EXPECT_FALSE(g->getPrompts().front()->isVisible()) << "the text box under the menu";
        ASSERT_EQ(guide(), g) << "the guide waits";
        ASSERT_TRUE(play->tap("close", quorvel::GameScene::currentWindows()->getCurrentMenu()));
        play->frames(40);
        ASSERT_EQ(quorvel::GameScene::currentWindows()->getCurrentMenu(), nullptr) << "the menu closed";
        ASSERT_EQ(guide(), g);
        EXPECT_LT(lumaAt(play->readFrame(), int(grass.x), int(grass.y)), darkWorld + 8) << "dimmed again";
        EXPECT_TRUE(g->getPrompts().front()->isVisible()) << "the text box back";

        if (s.skip) {
            play->tapAt(PlaySession::viewPointOf(g->getSkipButton()));
            play->frames(20);
            ASSERT_TRUE(play->screenshot("guide-skip-question-" + sizeName(s.w, s.h) + ".png"));
            EXPECT_FALSE(g->getPrompts().front()->isVisible()) << "the text box and its cross away from the question";
            const std::string ok = ui::SimpleMessageBox::shared()->getOkButtonName();
            ASSERT_TRUE(play->tap(ok, g)) << "the skip question's OK";
        } else {
            // The back key ends a guide that does not hold the player's hand.
            play->back();
        }
        ASSERT_TRUE(play->runUntil([] { return guide() == nullptr; }, 120)) << "the guide ended";
        play->frames(30);
        EXPECT_GT(lumaAt(play->readFrame(), int(grass.x), int(grass.y)), darkWorld * 2) << "the world lit again";
        play->settle();
    }
}


// A tap on the middle of the lit row reaches that row, at every size: the
// guide, its step done, ends and the new task's detail opens. The row is
// the tracker's last: the list scrolls it into view first.
TEST(WorldCameraRunTest, ATapOnTheGuidesRowStartsThatRowsTask) {
    for (const auto& [w, h] : {std::pair{1024, 768}, std::pair{800, 600}}) {
        SCOPED_TRACE(sizeName(w, h));
        auto play = enterSampleWorldAt(w, h, "--inventory --hud --guide");
        ASSERT_NE(play, nullptr);
        ASSERT_TRUE(play->runUntil([] { return guide() != nullptr && !guide()->getTargets().empty(); }, 600))
            << "the guide on the new task's row";
        play->frames(120);
        auto* row = dynamic_cast<quorvel::ShowMissionNode*>(guide()->getTargets().front());
        ASSERT_NE(row, nullptr) << "the guide lights a task row";
        ASSERT_EQ(row->getMissionId(), 105u);
        // The row shows whole inside the tracker's list, and the hole is the row's.
        quorvel::TaskListDispatcher* tracker = quorvel::TaskListDispatcher::getInstance();
        ASSERT_NE(tracker, nullptr);
        const sg2d::SGPoint la = PlaySession::viewPointOf(tracker->getList(), 0, 0),
                            lb = PlaySession::viewPointOf(tracker->getList(), 1, 1);
        const sg2d::SGPoint ra = PlaySession::viewPointOf(row, 0, 0), rb = PlaySession::viewPointOf(row, 1, 1);
        EXPECT_GE(std::min(ra.y, rb.y), std::min(la.y, lb.y) - 1) << "the row below the list's top";
        EXPECT_LE(std::max(ra.y, rb.y), std::max(la.y, lb.y) + 1) << "the row above the list's bottom";
        const Box hole = holeOnScreen(guide());
        EXPECT_NEAR(hole.y0, std::min(ra.y, rb.y), 3) << "the hole on the row";
        EXPECT_NEAR(hole.y1, std::max(ra.y, rb.y), 3);
        ASSERT_TRUE(play->screenshot("guide-row-" + sizeName(w, h) + ".png"));
        const size_t openedBefore = quorvel::worldmessages::missionPopUps().size();
        play->tapAt(PlaySession::viewPointOf(row, 0.5f, 0.5f));
        ASSERT_TRUE(play->runUntil([] { return guide() == nullptr; }, 300)) << "the guide ended with its step";
        const std::deque<uint32_t>& opened = quorvel::worldmessages::missionPopUps();
        ASSERT_TRUE(play->runUntil([&] { return opened.size() > openedBefore; }, 600)) << "the tapped row's task opened";
        EXPECT_EQ(opened.back(), 105u) << "the task of the row tapped, not of its neighbour";
        play->settle();
    }
}

}  // namespace
