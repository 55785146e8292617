// The play-through's chapter: the special maps. The snow battle's
// invitation (the stand-in's, pushed at once here rather than a minute in)
// joined: its map with the score panel, the snowball pad and the skill
// choice; the choice sent, the result; leaving it, home. Then the endless
// trial's map as its join answers it (pushed: no window of the client asks
// yet), its panel and shop, the run's end and its result joining again,
// and the seal battle's map with its panel; home again.
#include <gtest/gtest.h>

#include <algorithm>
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
#include "game/ui/UESurfaceNode.h"
#include "game/ui/hud/MailRepair.h"
#include "game/ui/hud/MainUI.h"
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
    still(30);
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
        still(30);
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
        ASSERT_TRUE(play->screenshot("trial-shop-and-mail-" + sizeName(w, h) + ".png"));
    }
}

}  // namespace
