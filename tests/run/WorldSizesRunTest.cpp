// The world in windows of other sizes, as a player sees it: the map and the
// HUD reach every edge of the window (no black band where the design leaves
// a margin, the chat strip on the window's bottom), and a window's dim layer
// covers the whole window, not the 800 x 480 of the design screen it was
// drawn for. Driven through the sample road and the HUD's own buttons, read
// back from the drawn frame (build/tests/run-screens/sizes-*.png).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "game/features/chat/ChatRoomUI.h"
#include "game/features/chat/TouchChat.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/ui/ImageButton.h"
#include "game/features/skills/SkillDetail.h"
#include "game/features/skills/SkillMenu.h"
#include "game/ui/ChildMenuUI.h"
#include "game/ui/GameMenu.h"
#include "game/ui/MenuManage.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/hud/MailRepair.h"
#include "game/ui/hud/MainUI.h"
#include "game/ui/hud/Post.h"
#include "engine/labels/SGLabelTTF.h"
#include "engine/quorvelsoft/uiedit/UEButton.h"
#include "game/world/GameScene.h"
#include "game/world/GameWorld.h"
#include "game/world/User.h"
#include "tests/run/PlayChapter.h"
#include "tests/run/PlayDriver.h"
#include "tests/run/WorldRunSupport.h"

namespace {

using runtest::PlaySession;
using runtest::Picture;

using runtest::world;

using runtest::lumaAt;
using runtest::sizeName;

// The share of pixels of a box that are black (what a margin shows).
double blackShare(const Picture& p, int x0, int y0, int w, int h) {
    int black = 0;
    for (int y = y0; y < y0 + h; ++y) {
        for (int x = x0; x < x0 + w; ++x) black += lumaAt(p, x, y) < 6;
    }
    return double(black) / double(w * h);
}

using runtest::enterSampleWorldAt;

using runtest::skillTree;

using runtest::hudWindow;

// Points of the window outside the middle 800 x 480, where a cover drawn at
// the design screen's size would leave the world undimmed; each a spot
// where the world shows on arrival (grass or water, no HUD piece).
std::vector<sg2d::SGPoint> marginPoints(int w, int h) {
    return {sg2d::SGPoint(w * 0.5f - 440, h * 0.62f), sg2d::SGPoint(w * 0.5f + 440, h * 0.45f),
            sg2d::SGPoint(w * 0.5f + 120, h * 0.5f + 260), sg2d::SGPoint(w * 0.5f - 60, h * 0.5f - 256)};
}

// The cover's picture dims the world everywhere in the window.
void expectDimmedEverywhere(const Picture& before, const Picture& after, const std::string& what) {
    for (const sg2d::SGPoint& p : marginPoints(before.width, before.height)) {
        const int x = int(p.x), y = int(p.y);
        const int was = lumaAt(before, x, y);
        const int now = lumaAt(after, x, y);
        EXPECT_LT(now, was * 3 / 4 + 1) << what << " leaves " << x << "," << y << " undimmed (" << was << " -> " << now
                                        << ")";
    }
}

// A button's word is no wider than the button.
void expectLabelFits(qv_uiedit::UEComponent* c, const std::string& word) {
    auto* button = dynamic_cast<qv_uiedit::UEButton*>(c);
    ASSERT_NE(button, nullptr) << word;
    ASSERT_NE(button->getLabel(), nullptr) << word;
    const float text = button->getLabel()->getContentSize().width * std::abs(button->getLabel()->getScaleX());
    EXPECT_LE(text, button->getContentSize().width - 4) << word << " is wider than its button";
}

// The node's box in view pixels spans the whole window.
void expectSpansWindow(sg2d::SGNode* node, int w, int h, const std::string& what) {
    ASSERT_NE(node, nullptr) << what;
    const sg2d::SGPoint a = PlaySession::viewPointOf(node, 0, 0);
    const sg2d::SGPoint b = PlaySession::viewPointOf(node, 1, 1);
    EXPECT_LE(std::min(a.x, b.x), 1.0f) << what;
    EXPECT_LE(std::min(a.y, b.y), 1.0f) << what;
    EXPECT_GE(std::max(a.x, b.x), w - 1.0f) << what;
    EXPECT_GE(std::max(a.y, b.y), h - 1.0f) << what;
}

// A node's box in view pixels.
struct ViewBox {
    float left, top, right, bottom;
};
ViewBox viewBoxOf(sg2d::SGNode* node) {
    const sg2d::SGPoint a = PlaySession::viewPointOf(node, 0, 0);
    const sg2d::SGPoint b = PlaySession::viewPointOf(node, 1, 1);
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}
bool overlap(const ViewBox& a, const ViewBox& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

TEST(WorldSizesRunTest, TheMapAndTheHudReachEveryEdgeOfTheWindow) {
    struct Size {
        int w, h;
    };
    for (const Size s : {Size{800, 600}, Size{1280, 960}}) {
        SCOPED_TRACE(sizeName(s.w, s.h));
        auto play = enterSampleWorldAt(s.w, s.h, "--inventory --hud");
        ASSERT_NE(play, nullptr);
        const Picture frame = play->readFrame();
        ASSERT_TRUE(play->screenshot("sizes-world-" + sizeName(s.w, s.h) + ".png"));
        // The map is drawn up to the window's top and left edges: the rows
        // between the HUD's corners, and the column below the task panel.
        EXPECT_LT(blackShare(frame, s.w / 2 - 100, 0, 200, 12), 0.02) << "a black band along the top";
        EXPECT_LT(blackShare(frame, 0, s.h / 2, 12, s.h / 4), 0.02) << "a black band along the left";
        // The chat strip stands on the window's bottom edge.
        quorvel::MainUI* hud = quorvel::MainUI::getInstance();
        ASSERT_NE(hud, nullptr);
        sg2d::SGNode* strip = hud->getChildByTag(quorvel::MainUI::kChatStripTag);
        ASSERT_NE(strip, nullptr) << "the HUD's chat strip";
        const float bottom = std::max(PlaySession::viewPointOf(strip, 0.5f, 0).y, PlaySession::viewPointOf(strip, 0.5f, 1).y);
        EXPECT_NEAR(bottom, float(s.h), 2.0f) << "the chat strip's lower edge";
    }
}

// The announcement bar runs under the hero panel across the top; the
// strip's first row (mail, skills, ...) stands below it, so a notice
// scrolling through never covers an icon a player may tap.
TEST(WorldSizesRunTest, TheAnnouncementBarLeavesTheStripsIconsClear) {
    for (const auto& [w, h] : {std::pair{1024, 768}, std::pair{800, 600}}) {
        SCOPED_TRACE(sizeName(w, h));
        auto play = enterSampleWorldAt(w, h, "--inventory --hud");
        ASSERT_NE(play, nullptr);
        quorvel::GameScene::getInstance()->getGameMenu()->showPost("A notice that runs the whole width of the bar");
        play->frames(90);
        quorvel::Post* bar = quorvel::Post::peekInstance();
        ASSERT_TRUE(bar != nullptr && bar->isShowing());
        const ViewBox barBox = viewBoxOf(bar);
        quorvel::MailRepair* strip = quorvel::MailRepair::getInstance();
        ASSERT_NE(strip, nullptr);
        int checked = 0;
        for (const char* name : {"youjian", "jiantou", "chengshu", "zbtx", "smsd", "paoshang", "naijiu"}) {
            qv_uiedit::UEComponent* icon = strip->find(name);
            if (icon == nullptr || !icon->isVisible()) continue;
            ++checked;
            EXPECT_FALSE(overlap(barBox, viewBoxOf(icon))) << name << " lies under the announcement bar";
        }
        EXPECT_GT(checked, 0) << "no icon of the strip is shown";
    }
}

TEST(WorldSizesRunTest, AWindowsDimLayerCoversTheWholeWindow) {
    struct Size {
        int w, h;
    };
    for (const Size s : {Size{1024, 768}, Size{1280, 960}}) {
        SCOPED_TRACE(sizeName(s.w, s.h));
        auto play = enterSampleWorldAt(s.w, s.h, "--inventory --chat-dialogs");
        ASSERT_NE(play, nullptr);
        const Picture before = play->readFrame();

        // A skill's detail from the strip's skill arrow and the tree.
        ASSERT_TRUE(play->tap("jiantou"));
        ASSERT_TRUE(play->runUntil([] { return skillTree() != nullptr && skillTree()->getSurface() != nullptr; }, 1200))
            << "the skill tree";
        play->settle();
        play->frames(30);
        // The tree's and the detail's words fit on their buttons.
        expectLabelFits(PlaySession::widget("wenzhang", skillTree()), "EMBLEM");
        ASSERT_TRUE(play->tap("skillicon12", skillTree()));
        ASSERT_TRUE(play->runUntil([] {
            quorvel::SkillDetail* d = quorvel::SkillDetail::getInstance();
            return d != nullptr && d->getSurface() != nullptr && d->getDetail() != nullptr;
        }, 1200)) << "the skill's detail";
        play->settle();
        play->frames(30);
        ASSERT_TRUE(play->screenshot("sizes-skill-detail-" + sizeName(s.w, s.h) + ".png"));
        quorvel::SkillDetail* detail = quorvel::SkillDetail::getInstance();
        expectSpansWindow(detail->getSurface()->findComponent("totalcontainers"), s.w, s.h, "the detail's dim layer");
        expectDimmedEverywhere(before, play->readFrame(), "the skill detail");
        ASSERT_TRUE(play->tap("close", detail));
        ASSERT_TRUE(play->runUntil([] { return quorvel::SkillDetail::getInstance() == nullptr; }, 120));
        while (hudWindow() != nullptr) {
            quorvel::MenuController* top = hudWindow();
            ASSERT_TRUE(play->tap("close", top)) << "the frame's close";
            ASSERT_TRUE(play->runUntil([top] { return hudWindow() != top; }, 120));
        }
        play->frames(30);

        // The chat window's face grid.
        auto* chatStrip = dynamic_cast<quorvel::TouchChat*>(
            quorvel::MainUI::getInstance()->getChildByTag(quorvel::MainUI::kChatStripTag));
        ASSERT_NE(chatStrip, nullptr);
        play->tapAt(PlaySession::viewPointOf(chatStrip->getChatButton()));
        ASSERT_TRUE(play->runUntil([] { return quorvel::ChatRoomUI::getInstance() != nullptr; }, 120)) << "the chat";
        play->frames(30);
        quorvel::ChatRoomUI* chat = quorvel::ChatRoomUI::getInstance();
        ASSERT_TRUE(play->tap("expression", chat));
        ASSERT_TRUE(play->runUntil([chat] { return hudWindow() != nullptr && hudWindow() != chat; }, 120)) << "the faces";
        play->frames(30);
        ASSERT_TRUE(play->screenshot("sizes-faces-" + sizeName(s.w, s.h) + ".png"));
        auto* faces = dynamic_cast<ui::UESurfaceNode*>(PlaySession::findNamed(hudWindow(), "ui_charubiaoqing"));
        sg2d::SGNode* shade = faces != nullptr ? PlaySession::findNamed(faces, "totalcontainers") : nullptr;
        if (shade == nullptr) shade = PlaySession::findNamed(hudWindow(), "totalcontainers");
        expectSpansWindow(shade, s.w, s.h, "the faces' dim layer");
    }
}

}  // namespace
