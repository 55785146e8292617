// The play-through's chapter: the activity list from HUD button 1 in both
// views, a join the server refuses, the quiz joined from the list (its
// confirmation, a question, an answer, quitting and the summary), and the
// homeland hub from the main menu's entry 5; last the list's world boss,
// scrolled into view and joined: the boss's map with its ranking. Then the
// events at the end of the list, each joined from its row: the seal
// battle's and the endless trial's maps with their panels, each left by
// Merchant Hale's "Leave this place", and the snow battle's sign-up.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <set>
#include <string>

#include "engine/platform/SGEGLView.h"
#include "engine/quorvelsoft/net/NetWork.h"
#include "game/core/UserData.h"
#include "game/features/activities/ActivityAnswer.h"
#include "game/features/activities/CHuoDong.h"
#include "game/features/activities/CHuoDongLIST.h"
#include "game/features/activities/HomeLand.h"
#include "game/features/dungeons/EndlessTrialInfoUI.h"
#include "game/features/dungeons/SealBattleInfoUI.h"
#include "game/features/dungeons/WorldBossInfoUI.h"
#include "game/features/npc_services/NpcMenu.h"
#include "game/ui/ImageButton.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/SimpleMessageBox.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPFileNode.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/hud/MainUI.h"
#include "game/world/Player.h"
#include "tests/run/PlayChapter.h"
#include "tests/run/WorldRunSupport.h"

namespace {

using namespace runtest;
using quorvel::ActivityAnswer;
using quorvel::CHuoDong;

constexpr uint8_t kWorldBossKind = 14;
// The available activities, the world boss's row and the three events'
// after it.
constexpr size_t kAvailable = 9, kWorldBossRow = 5, kSealRow = 6, kTrialRow = 7, kSnowRow = 8;
constexpr uint16_t kWorldBossMap = 0x6900;
// tools/standin/world_dungeons.py pushes the boss's later notice 4 s after
// its first ranking.
constexpr double kLongestPushPause = 5.0;
// The summary's frames after the rows are built again: its pop-up has long
// grown in.
constexpr int kAfterRebuild = 60;

bool rowsShown(size_t n) {
    CHuoDong* w = CHuoDong::getCurrent();
    return w != nullptr && w->getEntryList() != nullptr && w->getEntryList()->getRowCount() == n;
}

bool onBossMap() {
    return quorvel::g_userData != nullptr && quorvel::g_userData->scene().sceneKind == kWorldBossKind &&
           quorvel::MainUI::getInstance() != nullptr && quorvel::WorldBossInfoUI::getInstance() != nullptr;
}

// How many colours a box of the screen shows (view pixels, y down).
size_t coloursIn(const Picture& screen, int x, int y, int w, int h) {
    std::set<uint32_t> seen;
    for (int row = y; row < std::min(screen.height, y + h); ++row) {
        for (int col = x; col < std::min(screen.width, x + w); ++col) {
            const uint8_t* p = &screen.rgba[(static_cast<size_t>(row) * screen.width + col) * 4];
            seen.insert(uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2]);
        }
    }
    return seen.size();
}

// A finger drawn across the list, held a frame at each step: the pan
// scrolls by the distance.
void swipe(PlaySession& play, const sg2d::SGPoint& from, const sg2d::SGPoint& to) { drag(play, from, to, 1, 30); }

// The clock held until nothing more came from the stand-ins for `quiet`
// seconds (at most a minute).
void holdUntilSilent(PlaySession& play, double quiet) {
    const auto start = std::chrono::steady_clock::now();
    auto last = start;
    uint32_t bytes = qv::NetWork::getTotalBytesReceived();
    while (std::chrono::steady_clock::now() - last < std::chrono::duration<double>(quiet) &&
           std::chrono::steady_clock::now() - start < std::chrono::seconds(60)) {
        play.waitSeconds([] { return false; }, 0.1);
        if (qv::NetWork::getTotalBytesReceived() != bytes) {
            bytes = qv::NetWork::getTotalBytesReceived();
            last = std::chrono::steady_clock::now();
        }
    }
}

TEST_F(PlayThroughRunTest, TheActivitiesTheQuizAndTheHomeland) {
    ASSERT_NO_FATAL_FAILURE(enterWorld("--activities " + std::string(kRoadWorldFlags)));

    // HUD button 1 asks for the list; its answer opens the available view.
    ui::ImageButton* button = quorvel::MainUI::getInstance()->getFunctionButton(1);
    ASSERT_NE(button, nullptr);
    play->tapAt(PlaySession::viewPointOf(button));
    // Shot a fixed time after the list came: the rows' countdowns and the
    // badge's effect start with it, and a late answer would leave them
    // younger (a second on the countdown, a frame of the effect).
    ASSERT_TRUE(play->runUntil([] { return rowsShown(kAvailable); }, 240)) << "the nine available activities";
    still(30);
    shot("activities-available");

    ASSERT_TRUE(play->tap("quanbu", CHuoDong::getCurrent()));
    ASSERT_TRUE(answered([] { return rowsShown(11); }, 120)) << "all eleven activities";
    still(30);
    shot("activities-all");

    // Back in the available view, the boss hunt is refused.
    ASSERT_TRUE(play->tap("keyong", CHuoDong::getCurrent()));
    ASSERT_TRUE(answered([] { return rowsShown(kAvailable); }, 120));
    auto selectRow = [this](int index) {
        CHuoDong* w = CHuoDong::getCurrent();
        play->tapAt(PlaySession::viewPointOf(w->getEntryList()->getRow(size_t(index)), 0.3f, 0.3f));
        return play->runUntil([index] { return CHuoDong::getCurrent()->getSelectedIndex() == index; }, 60);
    };
    ASSERT_TRUE(selectRow(3)) << "the boss hunt's row";
    ASSERT_TRUE(play->tap("but1", CHuoDong::getCurrent()));
    ASSERT_TRUE(answered([] { return !CHuoDong::getCurrent()->hasPendingJoin(); }, 120)) << "the refusal";
    still(30);
    shot("activities-refusal");

    // The quiz's row opens the quiz; its set asks to confirm.
    ASSERT_TRUE(selectRow(1)) << "the quiz's row";
    ASSERT_TRUE(play->tap("but1", CHuoDong::getCurrent()));
    ASSERT_TRUE(answered([] { return ActivityAnswer::getInstance(0) != nullptr && shownPopUp() != nullptr; }, 120))
        << "the quiz's confirmation";
    still(30);
    shot("activities-confirm");
    play->tapAt(PlaySession::viewPointOf(shownPopUp()->getOkButton()));
    ASSERT_TRUE(play->runUntil(
        [] { return ActivityAnswer::getInstance(0)->getState() == ActivityAnswer::kAnswering; }, 400))
        << "the first question after the countdown";
    still(10);
    shot("activities-question");

    // The right answer, then quitting: the rest count as missed.
    ActivityAnswer* quiz = ActivityAnswer::getInstance(0);
    auto* block = quiz->getSurface()->findFileNode("a");
    ASSERT_NE(block, nullptr);
    play->tapAt(PlaySession::viewPointOf(block));
    ASSERT_TRUE(play->runUntil([quiz] { return quiz->getQuestionIndex() == 1; }, 60)) << "the answer taken";
    ASSERT_TRUE(play->runUntil([quiz] { return quiz->getState() == ActivityAnswer::kAnswering; }, 300));
    ASSERT_TRUE(play->tap("close", quiz));
    const std::string ok = ui::SimpleMessageBox::shared()->getOkButtonName();
    ASSERT_TRUE(play->runUntil([ok] { return PlaySession::widget(ok) != nullptr; }, 60)) << "the quit question";
    // The quiz window asks the list again as it goes, and its answer builds
    // the rows anew (their effects start again): the summary is shot a fixed
    // time after that answer. The list shown now is kept alive, so the
    // rebuilt one is another object.
    // Both answers are waited for with the clock held, so that nothing on
    // the world's clock (its figures, the later steps) hangs on them either.
    quorvel::CHuoDongLIST* shownList = CHuoDong::getCurrent()->getEntryList();
    uint32_t before = bytesReceived();
    ASSERT_TRUE(play->tap(ok));
    shownList->retain();
    holdUntilMoreThan(before);
    bool quizGone = false;
    for (int i = 0; i < 600 && !quizGone; ++i) {
        before = bytesReceived();
        play->frames(1);
        quizGone = ActivityAnswer::getInstance(0) == nullptr;
    }
    holdUntilMoreThan(before);
    const bool summary = quizGone && play->runUntil([shownList] {
        CHuoDong* list = CHuoDong::getCurrent();
        return shownPopUp() != nullptr && list != nullptr && list->getEntryList() != shownList &&
               list->getEntryList()->getRowCount() == kAvailable;
    }, 600);
    shownList->release();
    ASSERT_TRUE(summary) << "the summary and the list asked again";
    play->frames(kAfterRebuild);
    still(30);
    shot("activities-summary");
    play->tapAt(PlaySession::viewPointOf(shownPopUp()->getOkButton()));
    ASSERT_TRUE(play->runUntil([] { return shownPopUp() == nullptr; }, 60));
    ASSERT_TRUE(play->tap("close", CHuoDong::getCurrent()));
    ASSERT_TRUE(play->runUntil([] { return CHuoDong::getCurrent() == nullptr && hudWindow() == nullptr; }, 60))
        << "the list closed";
    still(30);

    // The homeland hub from the main menu, once the hero has reached its
    // level (the server's level-up).
    ASSERT_TRUE(play->gameServer()->act(
        R"({"do": "world", "op": "level", "level": 30})"));
    ASSERT_TRUE(answered([] {
        quorvel::Player* own = quorvel::Player::getLocalPlayer();
        return own != nullptr && own->getLevel() == 30;
    }))
        << "the level-up";
    still(30);
    ASSERT_NO_FATAL_FAILURE(openMenuEntry("5"));
    ASSERT_TRUE(play->runUntil([] { return dynamic_cast<quorvel::HomeLand*>(hudWindow()) != nullptr; }, 60))
        << "the homeland hub";
    still(30);
    shot("activities-hub");
    ASSERT_TRUE(play->tap("close", hudWindow()));
    ASSERT_TRUE(play->runUntil([] { return dynamic_cast<quorvel::HomeLand*>(hudWindow()) == nullptr; }, 60));
    if (hudWindow() != nullptr) {
        ASSERT_TRUE(play->tap("close", hudWindow()));
        ASSERT_TRUE(play->runUntil([] { return hudWindow() == nullptr; }, 60)) << "the main menu closed";
    }
    still(30);

    // The world boss from its row, scrolled up into view: its join leads to
    // the boss's map.
    play->tapAt(PlaySession::viewPointOf(button));
    ASSERT_TRUE(answered([] { return rowsShown(kAvailable); }, 120)) << "the list again";
    const size_t boss = kWorldBossRow;
    ASSERT_EQ(CHuoDong::getCurrent()->getRecords()[boss].name, "World Boss");
    sg2d::SGNode* first = CHuoDong::getCurrent()->getEntryList()->getRow(0);
    swipe(*play, PlaySession::viewPointOf(CHuoDong::getCurrent()->getEntryList()->getRow(3), 0.5f, 0.5f),
          PlaySession::viewPointOf(first, 0.5f, 0.5f));
    ASSERT_TRUE(selectRow(int(boss))) << "the world boss's row";
    ASSERT_TRUE(play->tap("but1", CHuoDong::getCurrent()));
    ASSERT_TRUE(play->runUntil([this] { return play->packetsOf(kWorldBossMap) == 1; }, 120)) << "the boss's map asked";
    // The map comes with the boss's ranking, and its notice and a second
    // ranking seconds later (the stand-in's pauses): all are in before the
    // clock moves on, so the map's screen does not hang on the pauses.
    holdUntilSilent(*play, kLongestPushPause);
    ASSERT_TRUE(runInStep([] { return onBossMap() && everyUnitArrived(); }, 1200)) << "the world boss's map";
    // The found potion came once, on the login's arrival: not on this map.
    still(10);
    ASSERT_EQ(obtainedPopup(), nullptr) << "no found potion again";
    still(30);
    shotWithoutRing("activities-world-boss", quorvel::Player::getLocalPlayer());
    // The level-30 hero stands drawn where he arrived: his box is no one
    // flat colour (a box once left out of the check hid him).
    EXPECT_GT(coloursIn(play->readFrame(), 370, 230, 62, 106), 50u) << "the hero's figure on the boss's map";
}

// The events at the end of the available activities. A join reads nothing:
// the client asks for the event itself, and the answer moves the player or
// tells the sign-up. The ways out are Merchant Hale's last entry.
constexpr uint8_t kSealBattleKind = 15, kTrialKind = 13, kSnowBattleKind = 16;
constexpr int kSealGroup = 0x65, kTrialGroup = 0x6c;
constexpr const char* kLeave = "Leave this place";

std::string panelLabel(ui::UESurfaceNode* s, const char* name) {
    ui::UEPLabel* l = s != nullptr ? s->findLabel(name) : nullptr;
    return l != nullptr ? l->getText() : "";
}

uint8_t groupFlag(int group) { return quorvel::g_userData->notices().groupFlags[group]; }

TEST_F(PlayThroughRunTest, TheEventsJoinedFromTheActivityList) {
    ASSERT_NO_FATAL_FAILURE(enterWorld("--activities " + std::string(kRoadWorldFlags)));

    // HUD button 1 (a new HUD's after a map change), the list pulled up to
    // its end, the row selected and joined.
    auto joinFromTheList = [&](size_t row, const char* name) {
        stepName(std::string("join ") + name);
        ui::ImageButton* button = quorvel::MainUI::getInstance()->getFunctionButton(1);
        ASSERT_NE(button, nullptr);
        play->tapAt(PlaySession::viewPointOf(button));
        ASSERT_TRUE(answered([] { return rowsShown(kAvailable); }, 240)) << "the list";
        const auto* list = CHuoDong::getCurrent()->getEntryList();
        const sg2d::SGPoint from = PlaySession::viewPointOf(list->getRow(3), 0.5f, 0.5f);
        const sg2d::SGPoint to = PlaySession::viewPointOf(list->getRow(0), 0.5f, 0.5f);
        for (int i = 0; i < 3; ++i) swipe(*play, from, to);
        ASSERT_EQ(CHuoDong::getCurrent()->getRecords()[row].name, name);
        play->tapAt(PlaySession::viewPointOf(CHuoDong::getCurrent()->getEntryList()->getRow(row), 0.3f, 0.3f));
        ASSERT_TRUE(play->runUntil([row] { return CHuoDong::getCurrent()->getSelectedIndex() == int(row); }, 60))
            << "the row of " << name;
        ASSERT_TRUE(play->tap("but1", CHuoDong::getCurrent()));
    };
    // Hale's last entry on the event's map; onExit answers what it asks.
    auto leaveByHale = [&](const std::function<void()>& onExit) {
        ASSERT_TRUE(openNpcDialog(merchantHale(), kLeave)) << "Hale's dialog with the way out";
        qv_uiedit::UEComponent* entry = scrolledNpcEntry(kLeave);
        ASSERT_NE(entry, nullptr);
        play->frames(2);
        play->tapAt(PlaySession::viewPointOf(entry));
        onExit();
        ASSERT_TRUE(runInStep([] { return onMap(0) && everyUnitArrived() && hudWindow() == nullptr; }, 1200))
            << "home";
        still(20);
    };

    // The seal battle: its map, its switch and its panel's three values.
    ASSERT_NO_FATAL_FAILURE(joinFromTheList(kSealRow, "Seal Battle"));
    ASSERT_TRUE(runInStep([] {
        quorvel::SealBattleInfoUI* p = quorvel::SealBattleInfoUI::getInstance();
        return onMap(kSealBattleKind) && everyUnitArrived() && p != nullptr && panelLabel(p->getSurface(), "text1") == "12";
    }, 1200)) << "the seal battle's map and its panel";
    EXPECT_EQ(groupFlag(kSealGroup), 1) << "the seal battle's switch on";
    still(20);
    ASSERT_NO_FATAL_FAILURE(leaveByHale([this] {
        ASSERT_TRUE(play->waitForPacket(0x6504)) << "the seal battle left";
    }));
    EXPECT_EQ(quorvel::SealBattleInfoUI::getInstance(), nullptr);
    EXPECT_EQ(groupFlag(kSealGroup), 0) << "the seal battle's switch off";

    // The endless trial: the panel shows the number its join told.
    ASSERT_NO_FATAL_FAILURE(joinFromTheList(kTrialRow, "Endless Trial"));
    ASSERT_TRUE(runInStep([] {
        quorvel::EndlessTrialInfoUI* p = quorvel::EndlessTrialInfoUI::getInstance();
        return onMap(kTrialKind) && everyUnitArrived() && p != nullptr && panelLabel(p->getSurface(), "4") == "80%";
    }, 1200)) << "the trial's map and its panel";
    EXPECT_EQ(panelLabel(quorvel::EndlessTrialInfoUI::getInstance()->getSurface(), "2"),
              std::to_string(quorvel::g_userData->notices().groupValue6c));
    EXPECT_EQ(quorvel::g_userData->notices().groupValue6c, 3);
    EXPECT_EQ(groupFlag(kTrialGroup), 1) << "the trial's switch on";
    still(20);
    ASSERT_NO_FATAL_FAILURE(leaveByHale([this] {
        ASSERT_TRUE(answered([] { return settledPopUp() != nullptr; })) << "the question to leave";
        still(20);
        shot("activities-trial-leave");
        play->tapAt(PlaySession::viewPointOf(settledPopUp()->getOkButton()));
        ASSERT_TRUE(play->waitForPacket(0x6c53)) << "the trial left";
    }));
    EXPECT_EQ(quorvel::EndlessTrialInfoUI::getInstance(), nullptr);
    EXPECT_EQ(groupFlag(kTrialGroup), 0) << "the trial's switch off";

    // The snow battle: the sign-up's notice, then its invitation.
    ASSERT_NO_FATAL_FAILURE(joinFromTheList(kSnowRow, "Snow Battle"));
    // The sign-up goes out once the join's answer is in, on the clock; its
    // notice over the list.
    ASSERT_TRUE(play->runUntil([this] { return play->packetsOf(0x7000) == 1; }, 120)) << "signed up";
    ASSERT_TRUE(answered([] { return PlaySession::received(0x7001) == 1; })) << "the sign-up's notice";
    still(30);
    shot("activities-snow-sign-up");
    // The invitation waits for the list to close; taken, it leads to the
    // battle's map.
    ASSERT_TRUE(play->tap("close", CHuoDong::getCurrent()));
    ASSERT_TRUE(answered([] { return CHuoDong::getCurrent() == nullptr && shownPopUp() != nullptr; }))
        << "the invitation";
    play->tapAt(PlaySession::viewPointOf(shownPopUp()->getOkButton()));
    ASSERT_TRUE(play->waitForPacket(0x7003)) << "the invitation taken";
    ASSERT_TRUE(runInStep([] { return onMap(kSnowBattleKind) && everyUnitArrived(); }, 1200)) << "the snow battle's map";
}

}  // namespace
