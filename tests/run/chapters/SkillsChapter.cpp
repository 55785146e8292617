// The play-through's chapter: a monster walks into view; the skill tree, a
// skill's detail, its learning and the quick slots, a timed skill's
// detail; the task list and the daily board from the HUD's tracker, its
// running task finished at once for diamonds and an open one taken.
#include <gtest/gtest.h>

#include <algorithm>
#include "game/world/GameScene.h"

#include "engine/base/SGArray.h"
#include "game/core/UserData.h"
#include "game/features/items/ItemDetail.h"
#include "game/features/items/ItemShow.h"
#include "game/features/missions/DailyTaskUI.h"
#include "game/features/missions/MissionDetailPop.h"
#include "game/features/missions/TaskListDispatcher.h"
#include "game/features/missions/TaskListLayer.h"
#include "game/features/skills/SkillDetail.h"
#include "game/features/skills/SkillMenu.h"
#include "game/net/PropItemDetailInfoReponse.h"
#include "game/net/SkillInfoReponse.h"
#include "game/ui/ChildMenuUI.h"
#include "game/ui/MenuManage.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/hud/FastShow.h"
#include "tests/run/PlayChapter.h"

namespace {

using namespace runtest;

// The daily board's running tile, "Talk to Hale", and what finishing a
// task at once costs in diamonds.
constexpr size_t kTalkTile = 2;
constexpr int64_t kQuickFinishCost = 20;

// The detail window shows a record at that level.
bool skillDetailAt(int level) {
    quorvel::SkillDetail* d = quorvel::SkillDetail::getInstance();
    return d != nullptr && d->getSurface() != nullptr && d->getDetail() != nullptr && d->getDetail()->level == level;
}

// The detail's text drawn in the box of one of its labels, or (across) on
// that label's row over the range line's width.
InkBox detailText(const Picture& frame, const char* label, bool across = false) {
    ui::UESurfaceNode* s = quorvel::SkillDetail::getInstance()->getSurface();
    auto* box = s->findLabel(label);
    auto* wide = across ? s->findLabel("tx3") : box;
    if (box == nullptr || wide == nullptr) return {};
    const sg2d::SGPoint a = PlaySession::viewPointOf(box, 0, 0), b = PlaySession::viewPointOf(box, 1, 1);
    const sg2d::SGPoint l = PlaySession::viewPointOf(wide, 0, 0), r = PlaySession::viewPointOf(wide, 1, 1);
    return inkIn(frame, int(std::min(l.x, r.x)), int(std::min(a.y, b.y)), int(std::max(l.x, r.x)),
                 int(std::max(a.y, b.y)), whiteInk);
}

// The learned line from Spark down to Bolt stands between them and passes
// behind Spark's level, not through its words: in the level's box, the
// line's whole width is gold on a few rows at most (a yellow level's
// strokes), where a line drawn through it would fill every row.
bool lineGold(const uint8_t* p) { return p[0] > 215 && p[1] > 175 && p[1] < 205 && p[2] < 100; }

void expectLevelClearOfTheLine(const Picture& frame) {
    ui::UESurfaceNode* s = skillTree()->getSurface();
    auto* level = s->findLabel("skilllevel13");
    auto* below = s->findComponent("skillicon23");
    ASSERT_TRUE(level != nullptr && below != nullptr);
    const sg2d::SGPoint a = PlaySession::viewPointOf(level, 0, 0), b = PlaySession::viewPointOf(level, 1, 1);
    const int x0 = int(std::min(a.x, b.x)), x1 = int(std::max(a.x, b.x));
    const int y0 = int(std::min(a.y, b.y)), y1 = int(std::max(a.y, b.y));
    const int bolt = int(std::min(PlaySession::viewPointOf(below, 0, 0).y, PlaySession::viewPointOf(below, 1, 1).y));
    const InkBox line = inkIn(frame, x0, y1 + 1, x1, bolt - 1, lineGold);
    ASSERT_TRUE(line.found) << "no line down to Bolt";
    int goldRows = 0;
    for (int y = y0; y < y1; ++y) {
        bool whole = true;
        for (int x = line.left; x <= line.right && whole; ++x) {
            whole = lineGold(&frame.rgba[(size_t(y) * size_t(frame.width) + size_t(x)) * 4]);
        }
        goldRows += whole ? 1 : 0;
    }
    EXPECT_LT(goldRows, (y1 - y0) / 3) << "the line runs through Spark's level on " << goldRows << " rows";
}

// The power line starts where the lines above it do, whether a cooldown
// stands beside it or not.
void expectPowerUnderRange(const Picture& frame) {
    const InkBox range = detailText(frame, "tx3"), power = detailText(frame, "tx5", true);
    ASSERT_TRUE(range.found && power.found);
    EXPECT_NEAR(power.left, range.left, 2) << "the power line at " << power.left << ", the range at " << range.left;
}

TEST_F(PlayThroughRunTest, TheSkillsAndMissions) {
    ASSERT_NO_FATAL_FAILURE(enterWorld());

    // A monster walks into the middle of the view when the test says so.
    ASSERT_TRUE(pushAndHold(
        R"({"do": "success", "type": "0x9101", "flag": 1, "body": [{"u16": 18}, {"u16": 8}, {"u8": 1}, {"u16": 40},)"
        R"( {"hex": "0b00000000000001"}]})"));
    still(120);
    shot("10-monster");

    // The skill tree from the strip's skill arrow, a skill's detail, the
    // learning, and the quick slots it can go on.
    ASSERT_TRUE(play->tap("jiantou"));
    ASSERT_TRUE(answered([] {
        quorvel::SkillMenu* tree = skillTree();
        return tree != nullptr && tree->getSurface() != nullptr;
    })) << "the tree of the stand-in";
    still(60);
    shot("10a-skill-tree");
    ASSERT_NO_FATAL_FAILURE(expectLevelClearOfTheLine(play->readFrame()));
    ASSERT_TRUE(play->tap("skillicon12", skillTree()));
    ASSERT_TRUE(answered([] { return skillDetailAt(0); })) << "the detail of the stand-in";
    still(60);
    shot("10b-skill-detail");
    // Cleave casts at once: no cooldown line.
    ASSERT_NO_FATAL_FAILURE(expectPowerUnderRange(play->readFrame()));
    ASSERT_TRUE(play->tap("but1", quorvel::SkillDetail::getInstance()));
    // The stand-in sends the learned skill a moment after its answer.
    ASSERT_TRUE(answered([] { return skillDetailAt(1); }, 240, 4)) << "learned";
    still(60);
    ASSERT_TRUE(play->tap("but2", quorvel::SkillDetail::getInstance()));
    ASSERT_TRUE(answered([] { return dynamic_cast<quorvel::FastShow*>(framePage()) != nullptr; }));
    still(60);
    shot("10c-quick-slots");
    ASSERT_TRUE(play->tap("queding", framePage()));
    ASSERT_TRUE(play->runUntil([] { return dynamic_cast<quorvel::SkillDetail*>(framePage()) != nullptr; }, 60));
    ASSERT_TRUE(play->tap("close", quorvel::SkillDetail::getInstance()));
    ASSERT_TRUE(play->runUntil([] { return dynamic_cast<quorvel::SkillMenu*>(framePage()) != nullptr; }, 60));
    // Flare charges and rests: its power and its cooldown share the row.
    constexpr uint32_t kFlare = 202;
    ASSERT_TRUE(play->tap("skillicon14", skillTree()));
    ASSERT_TRUE(answered([] {
        quorvel::SkillDetail* d = quorvel::SkillDetail::getInstance();
        return skillDetailAt(1) && d->getDetail()->number14 == kFlare;
    })) << "Flare's detail";
    still(60);
    shot("10b2-skill-detail-timed");
    {
        const Picture frame = play->readFrame();
        ASSERT_NO_FATAL_FAILURE(expectPowerUnderRange(frame));
        const InkBox power = detailText(frame, "tx5"), cooldown = detailText(frame, "tx4");
        ASSERT_TRUE(cooldown.found) << "the cooldown line";
        EXPECT_LT(power.right + 8, cooldown.left) << "the power and the cooldown apart";
    }
    ASSERT_TRUE(play->tap("close", quorvel::SkillDetail::getInstance()));
    ASSERT_TRUE(play->runUntil([] { return dynamic_cast<quorvel::SkillMenu*>(framePage()) != nullptr; }, 60));
    // The frame's task tab: the player's missions, the first one's detail.
    ASSERT_TRUE(play->tap("renwu", frameWindow()));
    ASSERT_TRUE(answered([] {
        auto* page = dynamic_cast<quorvel::TaskListLayer*>(framePage());
        ui::UEPButton* js = page != nullptr ? page->getSurface()->findButton("js") : nullptr;
        return js != nullptr && js->isTouchEnabled();
    })) << "the task list and its first mission's detail";
    still(30);
    shot("10d-task-list");
    // The reward's icon opens the reward item's popup over the list.
    {
        auto* page = dynamic_cast<quorvel::TaskListLayer*>(framePage());
        ui::UEPCanvas* slot = page->getSurface()->findCanvas("jl1");
        sg2d::SGArray* kids = slot != nullptr ? slot->getChildren() : nullptr;
        auto* icon = kids != nullptr && kids->count() > 0 ? dynamic_cast<quorvel::ItemShow*>(kids->objectAtIndex(0))
                                                          : nullptr;
        ASSERT_NE(icon, nullptr) << "the first reward's icon";
        play->tapAt(PlaySession::viewPointOf(icon));
        ASSERT_TRUE(answered([] { return hudItemPopup() != nullptr; })) << "the reward's popup";
        EXPECT_EQ(hudItemPopup()->getDetail()->name, "Old Blade");
        still(30);
        shot("10d1-task-reward");
        ASSERT_TRUE(play->tap("close", hudItemPopup()));
        ASSERT_TRUE(play->runUntil([] { return hudItemPopup() == nullptr && hudWindow() == frameWindow(); }, 60))
            << "back on the list";
    }
    ASSERT_TRUE(play->tap("close", frameWindow()));
    ASSERT_TRUE(play->runUntil([] { return hudWindow() == nullptr; }, 60)) << "the frame closed";
    still(30);

    // The HUD's tracker: the daily board's mission opens the board.
    quorvel::TaskListDispatcher* tracker = quorvel::TaskListDispatcher::getInstance();
    ASSERT_NE(tracker, nullptr);
    quorvel::ShowMissionNode* daily = tracker->findRow(-104);
    ASSERT_NE(daily, nullptr) << "the daily board's mission on the tracker";
    play->tapAt(PlaySession::viewPointOf(daily, 0.5f, 0.5f));
    ASSERT_TRUE(answered([] {
        quorvel::DailyTaskUI* board = quorvel::DailyTaskUI::getInstance(0);
        return board != nullptr && board->getSurface() != nullptr;
    })) << "the daily board of the stand-in";
    still(30);
    shot("10e-daily-board");

    // The running tile's task finished at once: its popup's question names
    // the price, OK pays it in diamonds, and the tile shows its gold.
    stepName("10e1-daily-running");
    quorvel::DailyTaskUI* board = quorvel::DailyTaskUI::getInstance(0);
    ASSERT_EQ(size_t(board->getActiveIndex()), kTalkTile) << "Talk to Hale runs";
    // A tile's popup, offering one action and not another, as the step's picture.
    const auto tilePopup = [this, &board](const char* tile, const char* offered, const char* absent,
                                          const std::string& step) {
        ASSERT_TRUE(play->tap(tile, board));
        ASSERT_TRUE(answered([] { return top<quorvel::DailyTaskDetail>() != nullptr; })) << tile << "'s popup";
        EXPECT_TRUE(shown(top<quorvel::DailyTaskDetail>()->getSurface()->findComponent(offered))) << offered;
        EXPECT_FALSE(shown(top<quorvel::DailyTaskDetail>()->getSurface()->findComponent(absent))) << absent;
        still(30);
        shot(step);
    };
    ASSERT_NO_FATAL_FAILURE(tilePopup("bt2", "button4", "button1", "10e1-daily-running")) << "finish now, no accept";
    const int64_t diamonds = int64_t(quorvel::g_userData->getDiamond());
    ASSERT_GE(diamonds, kQuickFinishCost);
    ASSERT_TRUE(play->tap("button4", top<quorvel::DailyTaskDetail>()));
    ASSERT_TRUE(play->runUntil([] { return settledPopUp() != nullptr; }, 120)) << "the question to finish it";
    EXPECT_EQ(popUpCommand(), "quickFinish_ok");
    ASSERT_TRUE(play->tap("but1", settledPopUp()));
    ASSERT_TRUE(answered([board] {
        return top<quorvel::DailyTaskUI>() == board && board->getActiveIndex() == quorvel::DailyTaskUI::kNoTask &&
               board->getList().tasks[kTalkTile].state == quorvel::DailyTaskUI::kFinished;
    })) << "finished: the popup gone, the tile done";
    EXPECT_EQ(int64_t(quorvel::g_userData->getDiamond()), diamonds - kQuickFinishCost) << "the price paid";
    EXPECT_EQ(board->getList().tasks[kTalkTile].reward.value, 30u);

    // An open tile's task offered and taken: it runs, and the board goes
    // so that the player can set out.
    stepName("10e2-daily-offer");
    ASSERT_NO_FATAL_FAILURE(tilePopup("bt0", "button1", "button3", "10e2-daily-offer")) << "accept, no giving up";
    ASSERT_TRUE(play->tap("button1", top<quorvel::DailyTaskDetail>()));
    ASSERT_TRUE(answered([] { return hudWindow() == nullptr; })) << "accepted: the popup and the board gone";
    still(30);

    // The finished tile met the board mission's goal: its tracker row now
    // brings the mission's pop-up, whose hand-in opens the board again.
    // There the taken task runs, the one finished shows its gold.
    daily = tracker->findRow(-104);
    ASSERT_NE(daily, nullptr) << "the daily board's mission still on the tracker";
    play->tapAt(PlaySession::viewPointOf(daily, 0.5f, 0.5f));
    ASSERT_TRUE(answered([] { return missionPopUp() != nullptr && missionPopUp()->getMissionId() == 104u && idle(); }))
        << "the board mission's pop-up, its goal met";
    stepName("10e3-daily-mission-met");
    still(30);
    shot("10e3-daily-mission-met");
    ASSERT_TRUE(play->tap("js", missionPopUp()->getSurface())) << "its hand-in";
    ASSERT_TRUE(answered([] {
        quorvel::DailyTaskUI* b = quorvel::DailyTaskUI::getInstance(0);
        return b != nullptr && b->getSurface() != nullptr && b->getList().tasks.size() == 5;
    })) << "handed in: the board again";
    board = quorvel::DailyTaskUI::getInstance(0);
    EXPECT_EQ(int(board->getActiveIndex()), 0);
    EXPECT_EQ(board->getList().tasks[0].state, quorvel::DailyTaskUI::kRunning);
    EXPECT_EQ(board->getList().tasks[kTalkTile].state, quorvel::DailyTaskUI::kFinished);
    EXPECT_EQ(board->getList().tasks[kTalkTile].reward.value, 30u);
    // The hand-in brings the next mission's pop-up (Wolves at the Gate,
    // reached), kept back while the board opened and shown over it once the
    // last pop-up's surface went: it is closed first, then the board.
    const auto keptPopUp = [] {
        sg2d::SGNode* root = quorvel::GameScene::getInstance()->getRootLayer();
        auto* pop = dynamic_cast<quorvel::MissionDetailPop*>(root->getChildByTag(quorvel::MissionDetailPop::kTag));
        return pop != nullptr && pop->isVisible() ? pop : nullptr;
    };
    ASSERT_TRUE(answered([&keptPopUp] { return keptPopUp() != nullptr && idle(); })) << "the next mission's pop-up";
    EXPECT_EQ(keptPopUp()->getMissionId(), 101u);
    stepName("10e4-next-mission");
    still(30);
    shot("10e4-next-mission");
    ASSERT_TRUE(play->tap("close", keptPopUp()->getSurface()));
    ASSERT_TRUE(play->runUntil([&keptPopUp] { return keptPopUp() == nullptr; }, 60)) << "the pop-up closed";
    still(10);
    ASSERT_TRUE(play->tap("close", board));
    ASSERT_TRUE(play->runUntil([] { return hudWindow() == nullptr; }, 60)) << "the board closed";
    still(30);
}

}  // namespace
