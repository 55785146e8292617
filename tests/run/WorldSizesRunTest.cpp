// The world in windows of other sizes, as a player sees it: the map and the
// HUD reach every edge of the window (no black band where the design leaves
// a margin, the chat strip on the window's bottom), and a window's dim layer
// covers the whole window, not the 800 x 480 of the design screen it was
// drawn for. Driven through the sample road and the HUD's own buttons, read
// back from the drawn frame (build/tests/run-screens/sizes-*.png).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <cstdlib>
#include <memory>
#include <string>

#include "game/features/activities/AnswerUI.h"
#include "game/features/bag/Packsack.h"
#include "game/features/bag/RoleBag.h"
#include "game/features/character/PersonalAttribute.h"
#include "game/features/character/RoleAttribute.h"
#include "game/features/chat/ChatRoomUI.h"
#include "game/features/dungeons/ChallengeMissionNode.h"
#include "game/features/dungeons/ChallengeShow.h"
#include "game/features/dungeons/UndercityUI.h"
#include "game/features/dungeons/UnderCityStarUI.h"
#include "game/features/dungeons/UnderCitySacrificeUI.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UIBaseList.h"
#include "game/features/dungeons/UndercityItem.h"
#include "game/features/dungeons/EndlessTrialInfoUI.h"
#include "game/features/dungeons/SealBattleInfoUI.h"
#include "game/features/dungeons/WorldBossInfoUI.h"
#include "game/features/items/ItemDetail.h"
#include "game/features/items/ItemShow.h"
#include "game/features/npc_services/NpcMenu.h"
#include "game/features/npc_services/NpcMenuUI.h"
#include "game/features/npc_services/NpcTradeUI.h"
#include "game/features/settings/CSystem.h"
#include "game/features/social/MailListUI.h"
#include "game/features/social/MailMenuUI.h"
#include "game/features/chat/TouchChat.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/ui/ImageButton.h"
#include "game/features/skills/SkillDetail.h"
#include "game/features/skills/SkillMenu.h"
#include "game/ui/ChildMenuUI.h"
#include "game/ui/GameMenu.h"
#include "game/ui/MenuManage.h"
#include "game/net/MailRecord.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/hud/AchievementTip.h"
#include "game/ui/hud/ChargeUI.h"
#include "game/ui/hud/MailRepair.h"
#include "game/ui/hud/TargetUI.h"
#include "game/ui/hud/TouchHeroIcon.h"
#include "game/ui/hud/MainUI.h"
#include "game/ui/hud/Post.h"
#include "game/ui/hud/RightPad.h"
#include "game/ui/hud/TouchWheel.h"
#include "game/ui/hud/SoulButton.h"
#include "engine/base/SGArray.h"
#include "engine/labels/SGLabelTTF.h"
#include "engine/misc_nodes/SGProgressTimer.h"
#include "engine/quorvelsoft/uiedit/UEButton.h"
#include "game/world/GameScene.h"
#include "game/world/GameWorld.h"
#include "game/world/Npc.h"
#include "game/world/Unit.h"
#include "game/world/User.h"
#include "tests/run/PlayChapter.h"
#include "tests/run/PlayDriver.h"
#include "tests/run/PlayPrologue.h"
#include "tests/run/WindowsByName.h"
#include "tests/run/WorldRunSupport.h"

namespace {

// The strip's icons a test looks for (those the world shows are checked).
constexpr const char* kStripIcons[] = {"youjian", "jiantou", "chengshu", "zbtx", "smsd", "paoshang", "naijiu"};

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
using runtest::frameWindow;
using runtest::framePage;
using runtest::obtainedPopup;
using runtest::withUserTag;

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

using ViewBox = PlaySession::ViewBox;
ViewBox viewBoxOf(sg2d::SGNode* node) { return PlaySession::viewBoxOf(node); }
bool overlap(const ViewBox& a, const ViewBox& b) { return a.overlaps(b); }

// The stand-ins' answers come in real time, the frames run on the
// session's clock: hold for the answers between the frames.
bool answeredWithin(PlaySession& play, const std::function<bool()>& done, int frames) {
    for (int i = 0; i < frames; i += 10) {
        play.settle();
        if (done()) return true;
        play.frames(10);
    }
    return done();
}

// The announcement bar showing the text after the frames, or null.
quorvel::Post* announced(PlaySession& play, const std::string& text, int frames) {
    quorvel::GameScene::getInstance()->getGameMenu()->showPost(text);
    play.frames(frames);
    quorvel::Post* bar = quorvel::Post::peekInstance();
    return bar != nullptr && bar->isShowing() ? bar : nullptr;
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
        quorvel::Post* bar = announced(*play, "A notice that runs the whole width of the bar", 90);
        ASSERT_TRUE(bar != nullptr) << "the announcement bar is not showing";
        const ViewBox barBox = viewBoxOf(bar);
        quorvel::MailRepair* strip = quorvel::MailRepair::getInstance();
        ASSERT_NE(strip, nullptr);
        int checked = 0;
        for (const char* name : kStripIcons) {
            qv_uiedit::UEComponent* icon = strip->find(name);
            if (icon == nullptr || !icon->isVisible()) continue;
            ++checked;
            EXPECT_FALSE(overlap(barBox, viewBoxOf(icon))) << name << " lies under the announcement bar";
        }
        EXPECT_GT(checked, 0) << "no icon of the strip is shown";
    }
}

// The under-city's time left stands on the strip below its two rows of
// icons, off every icon a player may tap and the countdowns under them.
TEST(WorldSizesRunTest, TheUnderCitysTimeLeftLeavesTheStripsIconsClear) {
    for (const auto& [w, h] : {std::pair{800, 600}, std::pair{1280, 800}}) {
        SCOPED_TRACE(sizeName(w, h));
        auto play = enterSampleWorldAt(w, h, runtest::kMakeRunWorld);
        ASSERT_NE(play, nullptr);
        ASSERT_TRUE(runtest::push(*play, "world_dungeons.py", "countdown"));
        quorvel::MailRepair* strip = quorvel::MailRepair::getInstance();
        ASSERT_NE(strip, nullptr);
        ASSERT_TRUE(play->runUntil([strip] {
            qv_uiedit::UEComponent* time = strip->find("sjnum");
            return time != nullptr && time->isVisible();
        }, 300)) << "the time left";
        play->frames(10);
        ASSERT_TRUE(play->screenshot("sizes-under-city-time-" + sizeName(w, h) + ".png"));
        const ViewBox panel = viewBoxOf(strip->find("yjfbk"));
        int checked = 0;
        std::vector<std::string> pieces(std::begin(kStripIcons), std::end(kStripIcons));
        pieces.insert(pieces.end(), {"scrk", "scdjs", "gxyl", "dl", "lb2", "djs", "hs", "hsdjs"});
        for (const std::string& name : pieces) {
            qv_uiedit::UEComponent* icon = strip->find(name);
            if (icon == nullptr || !icon->isVisible()) continue;
            ++checked;
            EXPECT_FALSE(overlap(panel, viewBoxOf(icon))) << "the time left lies over " << name;
        }
        qv_uiedit::UEComponent* trade = strip->find("paoshang");
        EXPECT_TRUE(trade != nullptr && trade->isVisible()) << "the row's last icon is shown";
        EXPECT_GT(checked, 8) << "few of the strip's icons are shown";
    }
}

// The announcement bar runs under the hero panel from its anchor to as far
// from the window's right edge: its middle is the window's middle at every
// size, also where the window is wider than the design screen's shape.
TEST(WorldSizesRunTest, TheAnnouncementBarStandsInTheWindowsMiddle) {
    for (const auto& [w, h] : {std::pair{1024, 768}, std::pair{1280, 720}, std::pair{800, 600}}) {
        SCOPED_TRACE(sizeName(w, h));
        auto play = enterSampleWorldAt(w, h, "--inventory --hud");
        ASSERT_NE(play, nullptr);
        quorvel::Post* bar = announced(*play, "A notice across the bar", 30);
        ASSERT_TRUE(bar != nullptr) << "the announcement bar is not showing";
        ASSERT_TRUE(play->screenshot("sizes-announcement-" + sizeName(w, h) + ".png"));
        const ViewBox box = viewBoxOf(bar);
        EXPECT_NEAR((box.left + box.right) / 2, w / 2.0f, 2.0f) << "the bar's middle, from " << box.left << " to " << box.right;
        EXPECT_TRUE(box.left >= 0 && box.right <= w) << "the bar leaves the window";
    }
}

// The achievement banner (three seconds at the window's top) covers no
// piece of the HUD's top a player taps or reads: the hero panel, the top
// buttons, the strip's icons, nor a running announcement; where the top row
// has no room for it (800 wide) it stands below them, inside the window.
TEST(WorldSizesRunTest, TheAchievementBannerLeavesTheHudsButtonsClear) {
    for (const auto& [w, h] : {std::pair{800, 600}, std::pair{1024, 768}}) {
        SCOPED_TRACE(sizeName(w, h));
        auto play = enterSampleWorldAt(w, h, "--inventory --hud");
        ASSERT_NE(play, nullptr);
        quorvel::GameMenu* menu = quorvel::GameScene::getInstance()->getGameMenu();
        quorvel::MainUI* hud = quorvel::MainUI::getInstance();
        ASSERT_NE(hud, nullptr);
        // The world's own banners of the arrival gone first.
        play->frames(int(quorvel::AchievementTip::kShowSeconds * 60) + 10);
        for (const bool withBar : {false, true}) {
            SCOPED_TRACE(withBar ? "under an announcement" : "alone");
            if (withBar) {
                ASSERT_NE(announced(*play, "A notice that runs the whole width of the bar", 30), nullptr);
            }
            menu->showAchievementTip("<a color=\"ffffd700\">Achievement reached: First Steps</a>");
            play->frames(2);
            quorvel::AchievementTip* tip = nullptr;
            sg2d::SGArray* children = menu->getChildren();
            for (unsigned i = 0; children != nullptr && i < children->count(); ++i) {
                if (auto* t = dynamic_cast<quorvel::AchievementTip*>(static_cast<sg2d::SGNode*>(children->objectAtIndex(i)))) tip = t;
            }
            ASSERT_NE(tip, nullptr) << "no banner";
            ASSERT_TRUE(play->screenshot("sizes-achievement-" + sizeName(w, h) + (withBar ? "-bar" : "") + ".png"));
            const ViewBox box = viewBoxOf(tip->getBackground());
            EXPECT_TRUE(box.left >= 0 && box.top >= 0 && box.right <= w && box.bottom <= h) << "the banner leaves the window";
            std::vector<std::pair<std::string, sg2d::SGNode*>> pieces = {
                {"the hero panel", hud->getHeroIcon()->find("totalcontainers")}};
            for (int i = 0; i < quorvel::MainUI::kButtonCount; ++i) {
                pieces.emplace_back("top button " + std::to_string(i), hud->getFunctionButton(i));
            }
            for (qv_uiedit::UEComponent* icon : hud->getStrip()->shownIcons()) pieces.emplace_back(icon->getName(), icon);
            if (withBar) pieces.emplace_back("the announcement bar", quorvel::Post::peekInstance());
            int checked = 0;
            for (const auto& [name, node] : pieces) {
                if (node == nullptr || !node->isVisible()) continue;
                ++checked;
                const ViewBox piece = viewBoxOf(node);
                EXPECT_FALSE(overlap(box, piece)) << "the banner at (" << box.left << "," << box.top << ")-(" << box.right
                                                  << "," << box.bottom << ") covers " << name;
            }
            EXPECT_GT(checked, 5) << "the HUD's top pieces";
            play->frames(int(quorvel::AchievementTip::kShowSeconds * 60) + 10);
        }
    }
}

// A target's frame stands right of the hero panel, clear of the top row's
// buttons (GIFT, EVENT...) and of the hero panel at every size, the frame
// of either kind (a player's, any other unit's), inside the window.
TEST(WorldSizesRunTest, TheTargetFrameLeavesTheTopButtonsClear) {
    for (const auto& [w, h] : {std::pair{800, 600}, std::pair{1280, 800}}) {
        SCOPED_TRACE(sizeName(w, h));
        auto play = enterSampleWorldAt(w, h, "--inventory --hud");
        ASSERT_NE(play, nullptr);
        quorvel::MainUI* hud = quorvel::MainUI::getInstance();
        ASSERT_NE(hud, nullptr);
        quorvel::Npc* hale = runtest::merchantHale();
        ASSERT_NE(hale, nullptr) << "Merchant Hale";
        world()->getUser()->setTarget(hale);
        ASSERT_TRUE(play->runUntil([hud] { return hud->getTargetPanel() != nullptr; }, 120)) << "the target frame";
        play->frames(10);
        ASSERT_TRUE(play->screenshot("sizes-target-" + sizeName(w, h) + ".png"));
        quorvel::TargetUI* panel = hud->getTargetPanel();
        std::vector<std::pair<std::string, sg2d::SGNode*>> pieces = {
            {"the hero panel", hud->getHeroIcon()->find("totalcontainers")}};
        for (int i = 0; i < quorvel::MainUI::kButtonCount; ++i) {
            pieces.emplace_back("top button " + std::to_string(i), hud->getFunctionButton(i));
        }
        // The arrival's announcement runs beneath the top row.
        quorvel::Post* bar = quorvel::Post::peekInstance();
        if (bar != nullptr && bar->isVisible()) pieces.emplace_back("the announcement bar", bar);
        int checked = 0;
        for (const char* frameName : {"tm", "tm1"}) {
            SCOPED_TRACE(frameName);
            sg2d::SGNode* frame = panel->find(frameName);
            ASSERT_NE(frame, nullptr);
            const ViewBox box = viewBoxOf(frame);
            EXPECT_TRUE(box.left >= 0 && box.top >= 0 && box.right <= w && box.bottom <= h) << "the frame leaves the window";
            for (const auto& [name, node] : pieces) {
                if (node == nullptr || !node->isVisible()) continue;
                ++checked;
                EXPECT_FALSE(overlap(box, viewBoxOf(node))) << "the frame at (" << box.left << "," << box.top << ")-("
                                                            << box.right << "," << box.bottom << ") lies over " << name;
            }
        }
        EXPECT_GT(checked, 8) << "the hero panel and the top row";
        // The frame names its unit.
        ASSERT_NE(panel->getNameLabel(), nullptr);
        EXPECT_EQ(panel->getNameLabel()->getText(), "Merchant Hale");
        // A monster's frame shows its level on the portrait's foot.
        quorvel::Unit* wolf = world()->findNearestByTemplate(6001);
        ASSERT_NE(wolf, nullptr) << "the wolf";
        world()->getUser()->setTarget(wolf);
        ASSERT_TRUE(play->runUntil([hud, wolf] { return hud->getTargetPanel() != nullptr && hud->getTargetPanel()->getUnit() == wolf; }, 120));
        play->frames(10);
        ASSERT_TRUE(play->screenshot("sizes-target-monster-" + sizeName(w, h) + ".png"));
        auto* monsterFrame = dynamic_cast<quorvel::MonsterTargetUI*>(hud->getTargetPanel());
        ASSERT_NE(monsterFrame, nullptr);
        ASSERT_NE(monsterFrame->getHealthBar(), nullptr);
        const ViewBox frameBox = viewBoxOf(monsterFrame->find("tm1"));
        const ViewBox barBox = viewBoxOf(monsterFrame->getHealthBar());
        EXPECT_TRUE(barBox.left >= frameBox.left && barBox.right <= frameBox.right)
            << "the health bar (" << barBox.left << "-" << barBox.right << ") runs out of its frame";
        world()->getUser()->clearTarget();
        play->frames(2);
    }
}

// The hero's charge bar (a cast, a channel, a gathering) stands under the
// window's middle at every size.
TEST(WorldSizesRunTest, TheHerosChargeBarStandsInTheWindowsMiddle) {
    for (const auto& [w, h] : {std::pair{1024, 768}, std::pair{1280, 720}}) {
        SCOPED_TRACE(sizeName(w, h));
        auto play = enterSampleWorldAt(w, h, "--inventory --hud");
        ASSERT_NE(play, nullptr);
        world()->getUser()->setHold(2);
        play->frames(5);
        quorvel::ChargeUI* bar = quorvel::MainUI::getInstance()->getHeroIcon()->getMainBar();
        ASSERT_NE(bar, nullptr) << "the channel's bar";
        ASSERT_TRUE(play->screenshot("sizes-charge-bar-" + sizeName(w, h) + ".png"));
        const ViewBox box = viewBoxOf(bar);
        EXPECT_NEAR((box.left + box.right) / 2, w / 2.0f, 2.0f) << "the bar's middle, from " << box.left << " to " << box.right;
        world()->getUser()->setHold(0);
        play->frames(2);
    }
}

// On the world boss's map the damage ranking stands inside the window and
// off every button of the HUD: the pad's slots and its main button, the soul
// button, the top buttons and the strip's icons.
TEST(WorldSizesRunTest, TheWorldBossRankingLeavesTheHudsButtonsClear) {
    for (const auto& [w, h] : {std::pair{800, 600}, std::pair{1280, 800}}) {
        SCOPED_TRACE(sizeName(w, h));
        auto play = enterSampleWorldAt(w, h, "--inventory --hud --dungeons");
        ASSERT_NE(play, nullptr);
        ASSERT_TRUE(runtest::push(*play, "world_dungeons.py", "boss"));
        ASSERT_TRUE(play->runUntil([] { return runtest::onMap(14) && quorvel::WorldBossInfoUI::getInstance() != nullptr; }, 1200))
            << "the world boss's map and its panel";
        ASSERT_TRUE(runtest::push(*play, "world_dungeons.py", "ranking"));
        ASSERT_TRUE(play->runUntil([] { return quorvel::WorldBossInfoUI::getInstance()->getRecords().size() == 3; }, 600))
            << "the ranking";
        play->frames(10);
        ASSERT_TRUE(play->screenshot("sizes-world-boss-" + sizeName(w, h) + ".png"));
        qv::UIScrollView* list = quorvel::WorldBossInfoUI::getInstance()->getListView();
        ASSERT_NE(list, nullptr);
        const ViewBox panel = viewBoxOf(list);
        EXPECT_TRUE(panel.left >= 0 && panel.top >= 0 && panel.right <= w && panel.bottom <= h) << "the ranking leaves the window";
        quorvel::MainUI* hud = quorvel::MainUI::getInstance();
        ASSERT_NE(hud, nullptr);
        std::vector<std::pair<std::string, sg2d::SGNode*>> buttons;
        quorvel::RightPad* pad = hud->getRightPad();
        ASSERT_NE(pad, nullptr);
        for (int i = 0; i < quorvel::RightPad::kSlotCount; ++i) buttons.emplace_back("slot " + std::to_string(i), pad->getSlotButton(i));
        buttons.emplace_back("the pad's main button", pad->getChildByTag(quorvel::RightPad::kMainTag));
        buttons.emplace_back("the soul button", hud->getSoulButton());
        for (int i = 0; i < quorvel::MainUI::kButtonCount; ++i) {
            buttons.emplace_back("top button " + std::to_string(i), hud->getFunctionButton(i));
        }
        if (quorvel::MailRepair* strip = quorvel::MailRepair::getInstance()) {
            for (const char* name : kStripIcons) {
                buttons.emplace_back(name, strip->find(name));
            }
        }
        // Merchant Hale, the way off the lair, stands clear of the ranking
        // and of the buttons.
        quorvel::Npc* hale = runtest::merchantHale();
        ASSERT_NE(hale, nullptr) << "Merchant Hale on the lair";
        const sg2d::SGRect fig = runtest::viewBoxOf(hale);
        const ViewBox figure{fig.origin.x, fig.origin.y, fig.origin.x + fig.size.width, fig.origin.y + fig.size.height};
        EXPECT_TRUE(figure.left >= 0 && figure.top >= 0 && figure.right <= w && figure.bottom <= h) << "Hale in sight";
        EXPECT_FALSE(overlap(panel, figure)) << "the ranking lies over Merchant Hale";
        int checked = 0;
        for (const auto& [name, node] : buttons) {
            if (node == nullptr || !node->isVisible()) continue;
            ++checked;
            EXPECT_FALSE(overlap(panel, viewBoxOf(node))) << "the ranking lies over " << name;
            EXPECT_FALSE(overlap(figure, viewBoxOf(node))) << name << " lies over Merchant Hale";
        }
        EXPECT_GT(checked, 6) << "few of the HUD's buttons are shown";
    }
}

// In a dungeon the task panel's challenge tab lists the goals: each row's
// name and description drawn whole, at any window size.
TEST(WorldSizesRunTest, TheChallengeGoalsReadWholeAtEverySize) {
    for (const auto& [w, h] : {std::pair{1024, 768}, std::pair{1280, 800}}) {
        SCOPED_TRACE(sizeName(w, h));
        auto play = enterSampleWorldAt(w, h, "--inventory --hud --dungeons");
        ASSERT_NE(play, nullptr);
        ui::ImageButton* button = quorvel::MainUI::getInstance()->getFunctionButton(quorvel::MainUI::kDungeon);
        ASSERT_NE(button, nullptr);
        play->tapAt(PlaySession::viewPointOf(button));
        ASSERT_TRUE(play->runUntil([] {
            quorvel::UndercityUI* d = runtest::dungeonWindow();
            return d != nullptr && d->getList() != nullptr && d->getList()->getItemCount() > 0;
        }, 600)) << "the dungeon window";
        play->frames(10);
        // Moss Cave, the first row: the one the hero may enter.
        play->tapAt(PlaySession::viewPointOf(dynamic_cast<quorvel::UndercityItem*>(runtest::dungeonWindow()->getList()->getItemAt(0))));
        play->frames(10);
        ASSERT_TRUE(play->tap("button1", runtest::dungeonWindow()));
        ASSERT_TRUE(play->runUntil([] {
            quorvel::ChallengeShow* panel = quorvel::ChallengeShow::getInstance();
            return panel != nullptr && panel->isRunning() && panel->isVisible() && panel->getRowCount() == 3;
        }, 1800)) << "the challenge panel";
        if (quorvel::MenuManage* stack = quorvel::GameScene::currentWindows()) stack->closeMenu();
        play->frames(30);
        ASSERT_TRUE(play->screenshot("sizes-challenge-" + sizeName(w, h) + ".png"));
        std::vector<sg2d::SGNode*> rows;
        std::function<void(sg2d::SGNode*)> find = [&](sg2d::SGNode* n) {
            if (dynamic_cast<quorvel::ChallengeMissionNode*>(n) != nullptr) rows.push_back(n);
            sg2d::SGArray* children = n->getChildren();
            for (unsigned i = 0; children != nullptr && i < children->count(); ++i) {
                find(static_cast<sg2d::SGNode*>(children->objectAtIndex(i)));
            }
        };
        find(quorvel::ChallengeShow::getInstance());
        ASSERT_EQ(rows.size(), 3u);
        const Picture frame = play->readFrame();
        for (size_t r = 0; r < rows.size(); ++r) {
            // The row's left third holds the start of its name and of its
            // description: bright letters on the panel's dark row.
            const ViewBox box = viewBoxOf(rows[r]);
            ASSERT_TRUE(box.left >= 0 && box.top >= 0 && box.right <= w && box.bottom <= h) << "row " << r;
            int letters = 0;
            for (int y = int(box.top); y < int(box.bottom); ++y) {
                for (int x = int(box.left); x < int(box.left + (box.right - box.left) / 3); ++x) letters += lumaAt(frame, x, y) > 170;
            }
            EXPECT_GT(letters, 60) << "row " << r << "'s start is cut off";
        }
    }
}

// A dungeon run's star board stands in the middle of the window, however
// the window's size places the design area in it.
TEST(WorldSizesRunTest, TheStarBoardStandsInTheWindowsMiddle) {
    for (const auto& [w, h] : {std::pair{800, 600}, std::pair{1280, 800}}) {
        SCOPED_TRACE(sizeName(w, h));
        auto play = enterSampleWorldAt(w, h, "--inventory --hud --dungeons");
        ASSERT_NE(play, nullptr);
        ASSERT_TRUE(runtest::push(*play, "world_dungeons.py", "stars"));
        ASSERT_TRUE(play->runUntil([] {
            auto* stars = dynamic_cast<quorvel::UnderCityStarUI*>(runtest::hudWindow());
            return stars != nullptr && stars->getBoard() != nullptr && stars->getNextStar() == 2;
        }, 300)) << "the star board, flown in, its two stars shown";
        play->frames(10);
        ASSERT_TRUE(play->screenshot("sizes-stars-" + sizeName(w, h) + ".png"));
        const ViewBox board = viewBoxOf(dynamic_cast<quorvel::UnderCityStarUI*>(runtest::hudWindow())->getBoard());
        EXPECT_NEAR((board.left + board.right) / 2, w / 2.0f, 2.0f) << "the board's middle";
        EXPECT_TRUE(board.top >= 0 && board.bottom <= h) << "the board leaves the window";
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

// On the endless trial's, the seal battle's and the quiz's maps the event's
// board (and the trial's SHOP) stand at the top middle, the strip's first
// row runs leftwards from the window's right edge and the task panel's tab
// stands at the left, the chat strip, the wheel and the pad below: with
// every icon of that row lit (as the world may light them there) none of
// them lies under a board, at the narrowest window too. Each is drawn as it
// is with the boards hidden.
TEST(WorldSizesRunTest, TheEventBoardsLeaveTheStripsFirstRowClear) {
    using quorvel::MailRepair;
    for (const auto& [w, h] : {std::pair{800, 600}, std::pair{1024, 768}, std::pair{1280, 800}}) {
        SCOPED_TRACE(sizeName(w, h));
        auto play = enterSampleWorldAt(w, h, "--inventory --hud --events --activities");
        ASSERT_NE(play, nullptr);
        struct Event {
            const char* push;
            uint8_t kind;
            std::function<ui::UESurfaceNode*()> panel;
            std::vector<const char*> parts;
        };
        const Event events[] = {
            {"trial", 13, [] { auto* p = quorvel::EndlessTrialInfoUI::getInstance(); return p != nullptr ? p->getSurface() : nullptr; },
             {"board", "slsd"}},
            {"seal", 15, [] { auto* p = quorvel::SealBattleInfoUI::getInstance(); return p != nullptr ? p->getSurface() : nullptr; },
             {"board"}},
            {"quiz-invite", 18, [] { auto* p = quorvel::AnswerUI::getInstance(); return p != nullptr ? p->getSurface() : nullptr; },
             {"board"}},
        };
        for (const Event& e : events) {
            SCOPED_TRACE(e.push);
            ASSERT_TRUE(runtest::push(*play, "world_events.py", e.push));
            if (e.kind == 18) {
                // The quiz comes as an invitation, joined.
                ASSERT_TRUE(play->runUntil([] { return runtest::settledPopUp() != nullptr; }, 600)) << "the quiz's invitation";
                play->tapAt(PlaySession::viewPointOf(runtest::settledPopUp()->getOkButton()));
            }
            ASSERT_TRUE(play->runUntil([&e] { return runtest::onMap(e.kind) && e.panel() != nullptr; }, 1200)) << "the event's map";
            play->settle();
            play->frames(30);
            MailRepair* strip = MailRepair::getInstance();
            ASSERT_NE(strip, nullptr);
            strip->setMailVisible(true);
            strip->setSkillArrowVisible(true);
            strip->setManorRipeVisible(true);
            strip->setEquipTipVisible(true);
            strip->setMysteryShopVisible(1);
            strip->setRunBusinessVisible(1);
            play->frames(10);
            ASSERT_TRUE(play->screenshot("sizes-event-board-" + std::string(e.push) + "-" + sizeName(w, h) + ".png"));
            const Picture with = play->readFrame();
            std::vector<qv_uiedit::UEComponent*> parts;
            for (const char* name : e.parts) {
                parts.push_back(e.panel()->findComponent(name));
                ASSERT_NE(parts.back(), nullptr) << name;
            }
            for (qv_uiedit::UEComponent* c : parts) c->setVisible(false);
            play->frames(2);
            const Picture without = play->readFrame();
            for (qv_uiedit::UEComponent* c : parts) c->setVisible(true);
            int shown = 0;
            std::vector<std::pair<std::string, sg2d::SGNode*>> pieces;
            for (const char* name : kStripIcons) pieces.emplace_back(std::string("the strip's ") + name, strip->find(name));
            pieces.emplace_back("the task panel's tab", PlaySession::widget("renwu"));
            ASSERT_NE(pieces.back().second, nullptr) << "the task panel's tab";
            // And the HUD's pieces below: the chat strip, the wheel, the pad.
            quorvel::MainUI* hud = quorvel::MainUI::getInstance();
            ASSERT_NE(hud, nullptr);
            pieces.emplace_back("the chat strip", hud->getChildByTag(quorvel::MainUI::kChatStripTag));
            pieces.emplace_back("the wheel's ring", hud->getWheel()->getChildByTag(quorvel::TouchWheel::kBaseTag));
            for (int i = 0; i < quorvel::RightPad::kSlotCount; ++i) {
                pieces.emplace_back("the pad's slot " + std::to_string(i), hud->getRightPad()->getSlotButton(i));
            }
            pieces.emplace_back("the pad's main button", hud->getRightPad()->getChildByTag(quorvel::RightPad::kMainTag));
            for (const auto& [name, icon] : pieces) {
                if (icon == nullptr || !icon->isVisible()) continue;
                ++shown;
                for (qv_uiedit::UEComponent* c : parts) {
                    EXPECT_FALSE(overlap(viewBoxOf(c), viewBoxOf(icon))) << c->getName() << " lies over " << name;
                }
                // The piece's edges, beside an icon's word.
                for (float fx : {0.08f, 0.92f}) {
                    const sg2d::SGPoint at = PlaySession::viewPointOf(icon, fx, 0.5f);
                    const int x = int(at.x), y = int(at.y);
                    ASSERT_TRUE(x >= 0 && y >= 0 && x < w && y < h) << name;
                    EXPECT_NEAR(lumaAt(with, x, y), lumaAt(without, x, y), 8) << name << " drawn darker under a board at " << x << "," << y;
                }
            }
            EXPECT_GE(shown, 12) << "the strip's first row, every icon the map lets it show, the tab and the pieces below";
            // Merchant Hale offers the way off the event's map: his figure
            // stays in sight and under the player's finger.
            quorvel::Npc* hale = runtest::merchantHale();
            ASSERT_NE(hale, nullptr) << "Merchant Hale on the event's map";
            const sg2d::SGRect fig = runtest::viewBoxOf(hale);
            ASSERT_GT(fig.size.width * fig.size.height, 0) << "Hale's figure drawn";
            const ViewBox figure{fig.origin.x, fig.origin.y, fig.origin.x + fig.size.width, fig.origin.y + fig.size.height};
            for (qv_uiedit::UEComponent* c : parts) {
                EXPECT_FALSE(overlap(viewBoxOf(c), figure)) << c->getName() << " lies over Merchant Hale at " << figure.left << ","
                                                            << figure.top << "-" << figure.right << "," << figure.bottom;
            }
            // His head taken by a tap selects him and shows his name; the
            // HUD's buttons and boards cover neither (at 800x600 the strip's
            // SHOP once lay over both, and took the tap).
            for (int i = 0; i < quorvel::MainUI::kButtonCount; ++i) {
                pieces.emplace_back("top button " + std::to_string(i), hud->getFunctionButton(i));
            }
            for (qv_uiedit::UEComponent* c : parts) pieces.emplace_back(std::string("the board's ") + c->getName(), c);
            // The quiz's start notice (a pop-up over the map) answered first.
            if (quorvel::PopUpUI* notice = runtest::settledPopUp()) {
                play->tapAt(PlaySession::viewPointOf(notice->getOkButton()));
                ASSERT_TRUE(play->runUntil([] { return runtest::settledPopUp() == nullptr; }, 120)) << "the notice closed";
                play->frames(10);
            }
            play->tapAt(runtest::figurePoint(hale, 0.15f));
            play->frames(2);
            ASSERT_EQ(world()->getUser()->getTarget(), hale) << "a tap on Hale's head selects him";
            sg2d::SGNode* name = hale->getChildByTag(quorvel::Npc::kNameTag);
            ASSERT_NE(name, nullptr) << "Hale's name shown";
            const ViewBox nameBox = viewBoxOf(name);
            EXPECT_TRUE(nameBox.left >= 0 && nameBox.top >= 0 && nameBox.right <= w && nameBox.bottom <= h)
                << "Hale's name leaves the window";
            for (const auto& [what, node] : pieces) {
                if (node == nullptr || !node->isVisible()) continue;
                EXPECT_FALSE(overlap(viewBoxOf(node), nameBox)) << what << " lies over Merchant Hale's name";
                EXPECT_FALSE(overlap(viewBoxOf(node), figure)) << what << " lies over Merchant Hale";
            }
            world()->getUser()->clearTarget();
            ASSERT_TRUE(runtest::push(*play, "world_events.py", "home"));
            ASSERT_TRUE(play->runUntil([] { return runtest::onMap(0) && MailRepair::getInstance() != nullptr; }, 1200)) << "home";
            play->settle();
            play->frames(30);
        }
    }
}

// The windows a player opens most, each from its own control, drawn at
// the window's size (build/tests/run-screens/sizes-<window>-<size>.png).
TEST(WorldSizesRunTest, TheWindowsAPlayerUsesMostFitTheWindow) {
    constexpr int kSettingsEntry = 10;
    constexpr int kHale = 5001;
    for (const auto& [w, h] : {std::pair{800, 600}, std::pair{1280, 960}}) {
        const std::string size = sizeName(w, h);
        SCOPED_TRACE(size);
        auto play = enterSampleWorldAt(w, h, "--inventory --chat-dialogs --npc-shop --mail");
        ASSERT_NE(play, nullptr);
        const auto answered = [&play](const std::function<bool()>& done, int frames = 600) {
            return answeredWithin(*play, done, frames);
        };
        const auto closeAll = [&play] {
            for (int i = 0; i < 6 && hudWindow() != nullptr; ++i) {
                play->back();
                play->settle();
                play->frames(20);
            }
            ASSERT_EQ(hudWindow(), nullptr) << "every window closed";
        };
        const auto shot = [&play, &size](const std::string& window) {
            play->settle();
            play->frames(40);
            ASSERT_TRUE(play->screenshot("sizes-" + window + "-" + size + ".png"));
        };
        ASSERT_TRUE(answered([] { return obtainedPopup() == nullptr; }, 900)) << "the arrival's pop-up went";
        play->frames(30);

        // A skill's detail from the strip's arrow and the tree.
        ASSERT_TRUE(play->tap("jiantou"));
        ASSERT_TRUE(answered([] { return skillTree() != nullptr && skillTree()->getSurface() != nullptr; }, 1200))
            << "the skill tree";
        shot("skills");
        ASSERT_TRUE(play->tap("skillicon12", skillTree()));
        ASSERT_TRUE(answered([] {
            quorvel::SkillDetail* d = quorvel::SkillDetail::getInstance();
            return d != nullptr && d->getSurface() != nullptr && d->getDetail() != nullptr;
        }, 1200)) << "the skill's detail";
        shot("skill-detail");
        ASSERT_NO_FATAL_FAILURE(closeAll());

        // Merchant Hale tapped where he stands: selected, then his dialog;
        // then his shop.
        quorvel::Unit* hale = world()->findNearestByTemplate(kHale);
        ASSERT_NE(hale, nullptr) << "Merchant Hale";
        play->tapAt(runtest::figurePoint(hale, 0.5f));
        play->frames(2);
        ASSERT_EQ(world()->getUser()->getTarget(), hale) << "Hale selected";
        play->tapAt(runtest::figurePoint(hale, 0.5f));
        ASSERT_TRUE(answered([] {
            quorvel::NpcMenu* menu = quorvel::NpcMenu::getInstance();
            return menu != nullptr && menu->isWindowBuilt() && menu->findEntryButton("Shop") != nullptr;
        }, 900)) << "Hale's dialog";
        shot("npc-dialog");
        play->tapAt(PlaySession::viewPointOf(quorvel::NpcMenu::getInstance()->findEntryButton("Shop")));
        ASSERT_TRUE(answered([] {
            quorvel::NpcTradeUI* shop = quorvel::NpcTradeUI::getInstance();
            return shop != nullptr && shop->getBuiltPageCount() > 0;
        })) << "the shop";
        shot("npc-shop");
        ASSERT_NO_FATAL_FAILURE(closeAll());

        // The mail from the strip's lit icon.
        ASSERT_TRUE(answered([] {
            quorvel::MailRepair* strip = quorvel::MailRepair::getInstance();
            return strip != nullptr && strip->find("youjian") != nullptr && strip->find("youjian")->isVisible();
        }, 300)) << "the unread mail";
        ASSERT_TRUE(play->tap("youjian", quorvel::MailRepair::getInstance()));
        ASSERT_TRUE(answered([] {
            quorvel::MailMenuUI* mail = quorvel::MailMenuUI::getInstance();
            return mail != nullptr && mail->getInboxPage() != nullptr && mail->getInboxPage()->getEntryCount() > 0;
        })) << "the inbox";
        shot("mail");
        ASSERT_NO_FATAL_FAILURE(closeAll());

        // The settings from the main menu.
        ASSERT_TRUE(play->tap("nk2"));
        ASSERT_TRUE(answered([] { return withUserTag(hudWindow(), kSettingsEntry) != nullptr; }, 120));
        play->frames(30);
        play->tapAt(PlaySession::viewPointOf(withUserTag(hudWindow(), kSettingsEntry)));
        ASSERT_TRUE(answered([] { return dynamic_cast<quorvel::CSystem*>(hudWindow()) != nullptr; }, 300))
            << "the settings";
        shot("settings");
        ASSERT_NO_FATAL_FAILURE(closeAll());
        // The bag from the main menu, an item's pop-up over it.
        ASSERT_TRUE(play->tap("nk2"));
        ASSERT_TRUE(answered([] { return PlaySession::widget("1") != nullptr; }, 120)) << "the main menu";
        play->frames(30);
        ASSERT_TRUE(play->tap("1"));
        quorvel::Packsack* sack = nullptr;
        ASSERT_TRUE(answered([&sack] {
            quorvel::RoleBag* bag = quorvel::RoleBag::getInstance();
            sack = bag != nullptr ? bag->getPacksack() : nullptr;
            return sack != nullptr && sack->getShownBag() == 1 && sack->getItem(0) != nullptr;
        })) << "the bag";
        shot("bag");
        play->tapAt(PlaySession::viewPointOf(sack->getItemShow(0)));
        const auto itemPopup = [] {
            auto* p = dynamic_cast<quorvel::ItemDetail*>(framePage());
            if (p == nullptr) p = dynamic_cast<quorvel::ItemDetail*>(hudWindow());
            return p != nullptr && p->getDetail() != nullptr ? p : nullptr;
        };
        ASSERT_TRUE(answered([&] { return itemPopup() != nullptr; })) << "the item's pop-up";
        shot("item-popup");
        // The pop-up's X stands clear of its action buttons, so a tap on it
        // closes the pop-up and nothing else.
        {
            ui::UESurfaceNode* surface = itemPopup()->getSurface();
            qv_uiedit::UEComponent* panel = surface != nullptr ? surface->findComponent("tz1") : nullptr;
            qv_uiedit::UEComponent* close = panel != nullptr ? panel->findChildByName("close", false) : nullptr;
            ASSERT_NE(close, nullptr) << "the pop-up's X";
            sg2d::SGArray* children = panel->getChildren();
            int shown = 0;
            for (unsigned i = 0; children != nullptr && i < children->count(); ++i) {
                auto* b = dynamic_cast<qv_uiedit::UEButton*>(static_cast<sg2d::SGNode*>(children->objectAtIndex(i)));
                if (b == nullptr || b == close || !b->isVisible()) continue;
                ++shown;
                EXPECT_FALSE(overlap(viewBoxOf(close), viewBoxOf(b))) << b->getName() << " lies under the X";
            }
            EXPECT_GT(shown, 0) << "the potion's actions";
        }
        ASSERT_TRUE(play->tap("close", itemPopup()));
        ASSERT_TRUE(answered([&] { return itemPopup() == nullptr; }, 120));

        // The character tab of the same frame.
        ASSERT_TRUE(play->tap("shuxing", frameWindow()));
        ASSERT_TRUE(answered([] {
            auto* page = dynamic_cast<quorvel::RoleAttribute*>(framePage());
            return page != nullptr && page->getPanel() != nullptr && page->getPanel()->getAttributeReply() != nullptr;
        })) << "the attributes";
        shot("character");
        ASSERT_NO_FATAL_FAILURE(closeAll());

        // The chat from the strip's button.
        play->tapAt(PlaySession::viewPointOf(quorvel::TouchChat::current()->getChatButton()));
        ASSERT_TRUE(answered([] { return quorvel::ChatRoomUI::getInstance() != nullptr; }, 120)) << "the chat";
        shot("chat");
        ASSERT_NO_FATAL_FAILURE(closeAll());

    }
}

}  // namespace

namespace {

// The mail's question after Take, at the smallest window: a line of the
// question as long as the sample's keeps clear of its drawn panel's edges
// (build/tests/run-screens/sizes-mail-taken-question-800x600.png).
TEST(WorldSizesRunTest, TheMailsQuestionAfterTakeKeepsOffItsPanelsEdges) {
    constexpr int w = 800, h = 600;
    auto play = enterSampleWorldAt(w, h, "--inventory --mail --bag");
    ASSERT_NE(play, nullptr);
    const auto answered = [&play](const std::function<bool()>& done, int frames = 600) {
        return answeredWithin(*play, done, frames);
    };
    ASSERT_TRUE(answered([] { return obtainedPopup() == nullptr; }, 900)) << "the arrival's pop-up went";
    ASSERT_TRUE(answered([] {
        quorvel::MailRepair* strip = quorvel::MailRepair::getInstance();
        return strip != nullptr && strip->find("youjian") != nullptr && strip->find("youjian")->isVisible();
    }, 300)) << "the unread mail";
    ASSERT_TRUE(play->tap("youjian", quorvel::MailRepair::getInstance()));
    const auto inbox = [] {
        quorvel::MailMenuUI* mail = quorvel::MailMenuUI::getInstance();
        return mail != nullptr ? mail->getInboxPage() : nullptr;
    };
    ASSERT_TRUE(answered([&inbox] {
        quorvel::MailRecord* open = inbox() != nullptr ? inbox()->getOpenMail() : nullptr;
        return open != nullptr && !open->getAttachments().empty();
    })) << "Rowan's gift open";
    play->frames(20);
    ASSERT_TRUE(play->tap("extraction", inbox()));
    ASSERT_TRUE(answered([] { return runtest::settledPopUp() != nullptr; })) << "the question after Take";
    play->frames(20);
    ASSERT_TRUE(play->screenshot("sizes-mail-taken-question-" + sizeName(w, h) + ".png"));
    quorvel::PopUpUI* question = runtest::settledPopUp();
    ASSERT_NE(question->getMessageText(), nullptr);
    EXPECT_EQ(question->getMessageText()->getPlainText(), "The items are in your bag. Delete the mail now?");
    // The drawn panel under the text, found by its colour along a row just
    // above the letters, and the question's light letters on it.
    const ViewBox t = viewBoxOf(question->getMessageText());
    const Picture frame = play->readFrame();
    const auto panelAt = [&frame](int x, int y) {
        const uint8_t* px = &frame.rgba[(size_t(y) * size_t(frame.width) + size_t(x)) * 4];
        return std::abs(px[0] - 0x16) <= 6 && std::abs(px[1] - 0x20) <= 6 && std::abs(px[2] - 0x2e) <= 6;
    };
    const int row = int(t.top) - 3, middle = int((t.left + t.right) / 2);
    ASSERT_TRUE(panelAt(middle, row)) << "the panel lies above the text";
    ViewBox p{float(middle), t.top, float(middle + 1), t.bottom};
    while (p.left > 0 && panelAt(int(p.left) - 1, row)) p.left -= 1;
    while (p.right < w && panelAt(int(p.right), row)) p.right += 1;
    int firstInk = -1, lastInk = -1;
    for (int x = int(p.left); x < int(p.right); ++x) {
        for (int y = int(t.top); y < int(t.bottom); ++y) {
            if (lumaAt(frame, x, y) <= 150) continue;
            if (firstInk < 0) firstInk = x;
            lastInk = x;
            break;
        }
    }
    ASSERT_GE(firstInk, 0) << "the question shows its text";
    EXPECT_GE(firstInk - int(p.left), 10) << "the text hugs the panel's left edge";
    EXPECT_GE(int(p.right) - 1 - lastInk, 10) << "the text hugs the panel's right edge";
}

// The under-city altar's quiz at the smallest window and the widest: the
// question's letters keep clear of its drawn box's left edge
// (build/tests/run-screens/sizes-sacrifice-quiz-<size>.png).
TEST(WorldSizesRunTest, TheSacrificeQuizsQuestionKeepsOffItsBoxsEdge) {
    for (const auto& [w, h] : {std::pair{800, 600}, std::pair{1280, 800}}) {
        SCOPED_TRACE(sizeName(w, h));
        auto play = enterSampleWorldAt(w, h, "--inventory --hud --dungeons");
        ASSERT_NE(play, nullptr);
        const auto quiz = [] { return quorvel::UnderCitySacrificeUI::getInstance(); };
        ASSERT_TRUE(runtest::push(*play, "world_dungeons.py", "offer"));
        ASSERT_TRUE(answeredWithin(*play, [] { return runtest::settledPopUp() != nullptr; }, 600)) << "the altar's offer";
        play->tapAt(PlaySession::viewPointOf(runtest::settledPopUp()->getOkButton()));
        ASSERT_TRUE(answeredWithin(*play, [&quiz] { return quiz() != nullptr && quiz()->getQuestion() != nullptr; }, 600))
            << "the first question";
        play->frames(20);
        ASSERT_TRUE(play->screenshot("sizes-sacrifice-quiz-" + sizeName(w, h) + ".png"));
        ui::UEPCanvas* text = quiz()->getSurface()->findCanvas("timu");
        ASSERT_NE(text, nullptr);
        ASSERT_NE(text->getLeftLabel(), nullptr);
        // The box, found by its colour along a row inside its top (the text
        // stands in its middle), and the question's light letters on it.
        const ViewBox t = viewBoxOf(text);
        const Picture frame = play->readFrame();
        const auto boxAt = [&frame](int x, int y) {
            const uint8_t* px = &frame.rgba[(size_t(y) * size_t(frame.width) + size_t(x)) * 4];
            return std::abs(px[0] - 0x14) <= 4 && std::abs(px[1] - 0x1c) <= 4 && std::abs(px[2] - 0x28) <= 4;
        };
        const int row = int(t.top) + 3, middle = int((t.left + t.right) / 2);
        ASSERT_TRUE(boxAt(middle, row)) << "the box lies behind the question";
        int left = middle;
        while (left > 0 && boxAt(left - 1, row)) --left;
        int firstInk = -1;
        for (int x = left; x < middle && firstInk < 0; ++x) {
            for (int y = int(t.top); y < int(t.bottom); ++y) {
                if (lumaAt(frame, x, y) > 150) {
                    firstInk = x;
                    break;
                }
            }
        }
        ASSERT_GE(firstInk, 0) << "the question shows its text";
        EXPECT_GE(firstInk - left, 8) << "the question hugs its box's left edge";
        // The PROGRESS caption's letters stand inside their drawn box with
        // room on both sides, not edge to edge over it.
        sg2d::SGNode* caption = quiz()->getSurface()->findComponent("jdbt");
        ASSERT_NE(caption, nullptr);
        const ViewBox c = viewBoxOf(caption);
        const auto captionAt = [&frame](int x, int y) {
            const uint8_t* px = &frame.rgba[(size_t(y) * size_t(frame.width) + size_t(x)) * 4];
            return std::abs(px[0] - 0x3c) <= 4 && std::abs(px[1] - 0x50) <= 4 && std::abs(px[2] - 0x78) <= 4;
        };
        int boxLeft = -1, boxRight = -1, inkLeft = -1, inkRight = -1;
        for (int x = std::max(0, int(c.left) - 4); x < std::min(w, int(c.right) + 4); ++x) {
            bool ink = false;
            for (int y = int(c.top); y < int(c.bottom); ++y) ink = ink || lumaAt(frame, x, y) > 150;
            if (ink) {
                if (inkLeft < 0) inkLeft = x;
                inkRight = x;
            }
            if (captionAt(x, int(c.top) + 3) || captionAt(x, int(c.bottom) - 4)) {
                if (boxLeft < 0) boxLeft = x;
                boxRight = x;
            }
        }
        ASSERT_GE(boxLeft, 0) << "the caption's box is drawn";
        ASSERT_GE(inkLeft, 0) << "the caption shows its word";
        EXPECT_GE(inkLeft - boxLeft, 3) << "PROGRESS runs into its box's left edge";
        EXPECT_GE(boxRight - inkRight, 3) << "PROGRESS runs into its box's right edge";
    }
}

// A dialog of talk only (Old Tamsin's) at the smallest window: its X stands
// clear of the speech box and a tap on the X's middle closes the dialog.
TEST(WorldSizesRunTest, ATalkOnlyDialogsCloseLiesClearOfItsSpeech) {
    constexpr int w = 800, h = 600;
    constexpr int kTamsin = 5002;
    auto play = enterSampleWorldAt(w, h, "--inventory --chat-dialogs --npc-shop");
    ASSERT_NE(play, nullptr);
    quorvel::Unit* tamsin = runtest::world()->findNearestByTemplate(kTamsin);
    ASSERT_NE(tamsin, nullptr) << "Old Tamsin";
    play->tapAt(runtest::figurePoint(tamsin, 0.5f));
    play->frames(2);
    play->tapAt(runtest::figurePoint(tamsin, 0.5f));
    const auto dialog = [] {
        quorvel::NpcMenu* menu = quorvel::NpcMenu::getInstance();
        quorvel::NpcMenuUI* window = menu != nullptr && menu->isWindowBuilt() ? menu->getWindow() : nullptr;
        return window != nullptr ? window->getSurface() : nullptr;
    };
    ASSERT_TRUE(answeredWithin(*play, [&dialog] { return dialog() != nullptr; }, 900)) << "Tamsin's dialog";
    play->frames(20);
    ASSERT_TRUE(play->screenshot("sizes-talk-dialog-" + sizeName(w, h) + ".png"));
    ASSERT_EQ(dialog()->findComponent("gongneng"), nullptr) << "a dialog of talk only";
    sg2d::SGNode* close = PlaySession::widget("close", dialog());
    sg2d::SGNode* speech = dialog()->findComponent("neirong");
    ASSERT_NE(close, nullptr);
    ASSERT_NE(speech, nullptr);
    const ViewBox x = viewBoxOf(close), t = viewBoxOf(speech);
    EXPECT_TRUE(x.left >= t.right || x.bottom <= t.top || x.top >= t.bottom) << "the X lies under the speech box";
    play->tapAt(PlaySession::viewPointOf(close));
    EXPECT_TRUE(answeredWithin(*play, [] { return quorvel::NpcMenu::getInstance() == nullptr ||
                                                  !quorvel::NpcMenu::getInstance()->isWindowBuilt(); }, 120))
        << "a tap on the X's middle closes the dialog";
}

}  // namespace
