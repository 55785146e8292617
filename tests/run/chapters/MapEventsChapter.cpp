// The play-through's chapter: the special maps. The snow battle's
// invitation (the stand-in's, pushed at once here rather than a minute in)
// joined: its map with the score panel, the snowball pad and the skill
// choice; the choice sent, the result; leaving it, home. Then the endless
// trial's map as its join answers it (pushed: no window of the client asks
// yet), its panel and shop, the run's end and its result joining again,
// and the seal battle's map with its panel; home again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <sstream>
#include <string>

#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/core/LoginScene.h"
#include "game/core/UserData.h"
#include "game/features/dungeons/EndlessTrialInfoUI.h"
#include "game/features/dungeons/EndlessTrialResult.h"
#include "game/features/dungeons/EndlessTrialShop.h"
#include "game/features/dungeons/SealBattleInfoUI.h"
#include "game/features/pvp/SBRightPad.h"
#include "game/features/pvp/SBSKillsChangUI.h"
#include "game/features/pvp/SnowBattleInfoUI.h"
#include "game/features/pvp/SnowBattleResultUI.h"
#include "game/net/EndlessTrialMessages.h"
#include "game/net/SnowBattleMessages.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/SGLabelTTFPacked.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/hud/MailRepair.h"
#include "game/ui/hud/MainUI.h"
#include "game/ui/hud/Post.h"
#include "game/ui/hud/SkillButton.h"
#include "tests/run/PlayChapter.h"
#include "tests/run/RunTestSupport.h"
#include "tests/run/WorldRunSupport.h"

namespace {

using namespace runtest;

// Five minutes into the login clock, whenever the chapter runs: the
// panel's time left is the same each run.
std::time_t fiveMinutesIn() { return std::time_t(quorvel::g_userData->session().enterTime) + 300; }

std::string label(ui::UESurfaceNode* s, const char* name) {
    ui::UEPLabel* l = s != nullptr ? s->findLabel(name) : nullptr;
    return l != nullptr ? l->getText() : "";
}

// The announcement bar's line `text` risen into the bar's middle, where it
// stays three seconds: the frames before show it rising through the bar's
// lower edge, half cut.
bool bannerSettledOn(PlaySession& play, const std::string& text) {
    return play.runUntil([&text] {
        quorvel::Post* bar = quorvel::Post::peekInstance();
        quorvel::SGLabelTTFPacked* line = bar != nullptr ? bar->getCurrentLabel() : nullptr;
        return line != nullptr && line->getString() == text &&
               std::abs(line->getPosition().y - bar->getContentSize().height / 2) < 0.5f;
    }, 300);
}

// The rows of the bar's yellow line on the screen stand inside the bar,
// a row or more clear of either edge: a line the bar's edge cuts touches it.
void expectBannerLineInsideTheBar(const Picture& screen) {
    quorvel::Post* bar = quorvel::Post::peekInstance();
    ASSERT_NE(bar, nullptr);
    const sg2d::SGPoint a = PlaySession::viewPointOf(bar, 0, 0), b = PlaySession::viewPointOf(bar, 1, 1);
    const int left = int(std::min(a.x, b.x)), right = int(std::max(a.x, b.x));
    const int top = int(std::min(a.y, b.y) + 0.5f), bottom = int(std::max(a.y, b.y) + 0.5f);
    int first = -1, last = -1;
    for (int y = std::max(top, 0); y < std::min(bottom, screen.height); ++y) {
        for (int x = std::max(left, 0); x < std::min(right, screen.width); ++x) {
            const size_t at = (size_t(y) * size_t(screen.width) + size_t(x)) * 4;
            if (screen.rgba[at] > 180 && screen.rgba[at + 1] > 180 && screen.rgba[at + 2] < 100) {
                if (first < 0) first = y;
                last = y;
                break;
            }
        }
    }
    ASSERT_GE(first, 0) << "no yellow line in the bar (" << left << ", " << top << ")-(" << right << ", " << bottom << ")";
    EXPECT_GT(first, top) << "the line's top row " << first << " on the bar's upper edge " << top;
    EXPECT_LT(last, bottom - 1) << "the line's lowest row " << last << " on the bar's lower edge " << bottom;
}

// The sample's found potion is handed over once a login: a later map's
// arrival brings no popup of it (one would take the taps meant for the
// windows).
#define ASSERT_NO_POTION_AGAIN()                                                   \
    do {                                                                                \
        still(10);                                                                      \
        ASSERT_EQ(obtainedPopup(), nullptr) << "no found potion again";                 \
    } while (0)

TEST_F(PlayThroughRunTest, TheSnowBattleTheEndlessTrialAndTheSealBattle) {
    ASSERT_NO_FATAL_FAILURE(enterWorld("--events " + std::string(kRoadWorldFlags)));
    quorvel::SnowBattleInfoUI::setClock(&fiveMinutesIn);

    // The invitation, joined.
    ASSERT_NO_FATAL_FAILURE(joinTheSnowBattle());
    still(30);
    shot("events-snow");

    // A skill chosen: the match's result.
    ASSERT_TRUE(play->tap("b3", top<quorvel::SBSKillsChangUI>()));
    ASSERT_TRUE(play->waitForPacket(quorvel::msg::snow::kChosenSkill)) << "the choice";
    ASSERT_TRUE(answered([] { return top<quorvel::SnowBattleResultUI>() != nullptr; })) << "the result";
    still(30);
    shot("events-snow-result");
    ASSERT_TRUE(play->tap("b4", top<quorvel::SnowBattleResultUI>()));
    ASSERT_TRUE(play->waitForPacket(quorvel::msg::snow::kLeave)) << "leaving";
    ASSERT_TRUE(play->runUntil([] { return onMap(0) && hudWindow() == nullptr; }, 1200)) << "home";
    ASSERT_NO_POTION_AGAIN();
    still(30);
    quorvel::SnowBattleInfoUI::setClock(nullptr);

    // The endless trial: its panel, then its shop.
    ASSERT_TRUE(push(*play, "world_events.py", "trial"));
    ASSERT_TRUE(play->runUntil([] {
        quorvel::EndlessTrialInfoUI* p = quorvel::EndlessTrialInfoUI::getInstance();
        return onMap(13) && p != nullptr && label(p->getSurface(), "4") == "80%";
    }, 1200)) << "the trial's map and its panel";
    ASSERT_NO_POTION_AGAIN();
    ASSERT_TRUE(bannerSettledOn(*play, "Trial 3: the hall wakes")) << "the trial's announcement in the bar";
    still(5);
    ASSERT_NO_FATAL_FAILURE(expectBannerLineInsideTheBar(play->readFrame()));
    shot("events-trial");
    ASSERT_TRUE(play->tap("slsd", quorvel::EndlessTrialInfoUI::getInstance()));
    ASSERT_TRUE(play->runUntil([] { return top<quorvel::EndlessTrialShop>() != nullptr; }, 60)) << "the shop";
    still(20);
    shot("events-trial-shop");
    ASSERT_TRUE(play->tap("close", top<quorvel::EndlessTrialShop>()));
    ASSERT_TRUE(play->runUntil([] { return hudWindow() == nullptr; }, 60)) << "the shop closed";

    // The run's end: its result joins again.
    ASSERT_TRUE(push(*play, "world_events.py", "end"));
    ASSERT_TRUE(answered([] { return top<quorvel::EndlessTrialResult>() != nullptr; })) << "the trial's result";
    still(20);
    shot("events-trial-result");
    ASSERT_TRUE(play->tap("b1", top<quorvel::EndlessTrialResult>()));
    ASSERT_TRUE(play->waitForPacket(quorvel::msg::trial::kJoin)) << "joining again";
    ASSERT_TRUE(play->runUntil([] {
        return onMap(13) && hudWindow() == nullptr && quorvel::EndlessTrialInfoUI::getInstance() != nullptr;
    }, 1200)) << "the trial again";
    ASSERT_NO_POTION_AGAIN();
    still(20);

    // The seal battle: its three values.
    ASSERT_TRUE(push(*play, "world_events.py", "seal"));
    ASSERT_TRUE(play->runUntil([] {
        quorvel::SealBattleInfoUI* p = quorvel::SealBattleInfoUI::getInstance();
        return onMap(15) && p != nullptr && label(p->getSurface(), "text1") == "12";
    }, 1200)) << "the seal battle's map and its panel";
    ASSERT_NO_POTION_AGAIN();
    still(30);
    shot("events-seal");

    ASSERT_TRUE(push(*play, "world_events.py", "home"));
    ASSERT_TRUE(play->runUntil([] { return onMap(0) && quorvel::SealBattleInfoUI::getInstance() == nullptr; }, 1200))
        << "home";
    ASSERT_NO_POTION_AGAIN();
    still(20);
}

// The trial's panel stands at the top middle, the strip's first row at the
// right edge: in a narrow window the two meet. In each window the trial's
// SHOP and its board leave the strip's MAIL clear, and MAIL is drawn.
TEST_F(PlayThroughRunTest, TheTrialsShopLeavesTheStripsMailClearInEveryWindow) {
    ASSERT_NO_FATAL_FAILURE(enterWorld("--events " + std::string(kRoadWorldFlags)));
    for (const auto& [w, h] : {std::pair{800, 600}, std::pair{1024, 768}, std::pair{1280, 960}}) {
        stepName("trial-shop-and-mail-" + sizeName(w, h));
        if (w != play->width() || h != play->height()) {
            play->stopClient();
            ASSERT_TRUE(play->startClient(w, h));
            ASSERT_TRUE(play->waitUntil([] { return PlaySession::shown(quorvel::LoginScene::kTagAccountInput); }, 8000))
                << "the remembered account: " << PlaySession::noticeText();
            play->frames(3);
            ASSERT_TRUE(play->tap("button3"));
            ASSERT_TRUE(runInStep([] { return world() != nullptr && everyUnitArrived(); }, 1500));
            still(30);
        }
        ASSERT_TRUE(push(*play, "world_events.py", "trial"));
        ASSERT_TRUE(play->runUntil([] {
            quorvel::EndlessTrialInfoUI* p = quorvel::EndlessTrialInfoUI::getInstance();
            return onMap(13) && p != nullptr && label(p->getSurface(), "4") == "80%";
        }, 1200)) << "the trial's map and its panel";
        ASSERT_TRUE(bannerSettledOn(*play, "Trial 3: the hall wakes")) << "the trial's announcement in the bar";
        still(5);
        quorvel::MailRepair* strip = quorvel::MailRepair::getInstance();
        ASSERT_NE(strip, nullptr);
        qv_uiedit::UEComponent* mail = PlaySession::widget("youjian", strip->getSurface());
        ASSERT_NE(mail, nullptr);
        ASSERT_TRUE(mail->isVisible()) << "the sample's unread mail";
        const sg2d::SGPoint m0 = PlaySession::viewPointOf(mail, 0, 0), m1 = PlaySession::viewPointOf(mail, 1, 1);
        for (const char* name : {"slsd", "board"}) {
            qv_uiedit::UEComponent* c = PlaySession::widget(name, quorvel::EndlessTrialInfoUI::getInstance());
            ASSERT_NE(c, nullptr) << name;
            const sg2d::SGPoint c0 = PlaySession::viewPointOf(c, 0, 0), c1 = PlaySession::viewPointOf(c, 1, 1);
            const bool apart = std::max(c0.x, c1.x) <= std::min(m0.x, m1.x) || std::min(c0.x, c1.x) >= std::max(m0.x, m1.x) ||
                               std::max(c0.y, c1.y) <= std::min(m0.y, m1.y) || std::min(c0.y, c1.y) >= std::max(m0.y, m1.y);
            EXPECT_TRUE(apart) << name << " (" << c0.x << ", " << c0.y << ")-(" << c1.x << ", " << c1.y
                               << ") over MAIL (" << m0.x << ", " << m0.y << ")-(" << m1.x << ", " << m1.y << ")";
        }
        // MAIL's own blue where its word is not: near its left and right edges.
        const Picture screen = play->readFrame();
        for (float fx : {0.08f, 0.92f}) {
            const sg2d::SGPoint p = PlaySession::viewPointOf(mail, fx, 0.5f);
            const size_t at = (size_t(int(p.y)) * size_t(screen.width) + size_t(int(p.x))) * 4;
            ASSERT_LT(at + 2, screen.rgba.size());
            const int r = screen.rgba[at], g = screen.rgba[at + 1], b = screen.rgba[at + 2];
            EXPECT_TRUE(b > 170 && r < 100 && g > 90 && g < 150) << "MAIL drawn at " << fx << ": " << r << " " << g << " " << b;
        }
        ASSERT_NO_FATAL_FAILURE(expectBannerLineInsideTheBar(screen));
        ASSERT_TRUE(play->screenshot("trial-shop-and-mail-" + sizeName(w, h) + ".png"));
    }
}

}  // namespace
