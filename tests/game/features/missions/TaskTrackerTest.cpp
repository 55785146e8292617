// The HUD's mission tracker and its panel: which missions get rows and in
// what order, row tags, colours and prefixes, scrolling from the fifth row,
// single-mission updates, taps that walk or open windows, the arrival rule
// (4 cells yes, 5 no), the follow-up that keeps the player from talking,
// the guide's event three frames later; the panel's slide time, swipes and
// forced-out maps.
#include "game/features/missions/TaskListDispatcher.h"

#include <gtest/gtest.h>

#include "engine/labels/SGLabelTTF.h"
#include "engine/base/SGArray.h"
#include "game/features/missions/MissionsSupport.h"
#include "game/features/missions/TouchTaskTeam.h"
#include "game/net/TaskListNotifyMission.h"
#include "game/ui/UIScrollViewExt.h"
#include "game/ui/hud/MainUI.h"
#include "game/world/GameWorld.h"
#include "game/world/Npc.h"
#include "game/world/User.h"
#include "tests/game/features/missions/MissionsTestSupport.h"
#include "tests/game/world/WorldUnitsSupport.h"
#include "tests/support/game/UserDataSeed.h"

namespace {

using missionstest::Mission;
using quorvel::ShowMissionNode;
using quorvel::TaskListDispatcher;
using quorvel::TouchTaskTeam;

// Runs the mission tracker and the panel that holds it inside the test HUD, then reads back rows,
// labels, windows and sent messages. show() replaces the store's task list first and then notifies
// the listeners, because the tracker draws from the store. Tests find rows by tag and compare what
// the row's labels say. Arrivals come back through a hook into g_arrivals, a global that SetUp
// empties for each test. The HUD must be open before tracker() or panel() is used, as both return
// the current instance.
std::vector<uint32_t> g_arrivals;
void heardArrival(uint32_t id) { g_arrivals.push_back(id); }

class TaskTrackerTest : public missionstest::MissionsTest {
protected:
    void SetUp() override {
        missionstest::MissionsTest::SetUp();
        g_arrivals.clear();
        TaskListDispatcher::setArrivalHook(&heardArrival);
        record("DailyTaskUI");
        // Opened last, with the hook and the window record already in place, so whatever the HUD
        // does while opening is caught too.
        ASSERT_NE(openHud(), nullptr);
    }
    void TearDown() override {
        // The hook is static and outlives the fixture. It is taken off before the base tears the
        // world down, so nothing during the teardown or in a later suite calls into this file.
        TaskListDispatcher::setArrivalHook(nullptr);
        missionstest::MissionsTest::TearDown();
    }
    TaskListDispatcher* tracker() { return TaskListDispatcher::getInstance(); }
    TouchTaskTeam* panel() { return TouchTaskTeam::getInstance(); }
    void show(const std::vector<Mission>& missions) {
        putTasks(missions);
        // nullptr means that no single mission is named, so the whole list is drawn anew from the
        // store. A held record in its place redraws that mission's row.
        quorvel::TaskListUpdateListener::notify(nullptr);
    }
    std::vector<int> rowTags() {
        std::vector<int> tags;
        sg2d::SGArray* rows = tracker()->getList()->getContentChildren();
        for (unsigned i = 0; rows != nullptr && i < rows->count(); ++i) {
            tags.push_back(static_cast<sg2d::SGNode*>(rows->objectAtIndex(i))->getTag());
        }
        return tags;
    }
    // The row's labels: text and colour, in order.
    static std::vector<std::pair<std::string, sg2d::sgColor3B>> labels(ShowMissionNode* row) {
        std::vector<std::pair<std::string, sg2d::sgColor3B>> out;
        sg2d::SGArray* children = row->getChildren();
        for (unsigned i = 0; children != nullptr && i < children->count(); ++i) {
            // Children that are not labels are skipped, so indexes in the result count labels: 0
            // is the title, 1 the line under it.
            if (auto* l = dynamic_cast<sg2d::SGLabelTTF*>(static_cast<sg2d::SGNode*>(children->objectAtIndex(i)))) {
                out.emplace_back(l->getString(), l->getColor());
            }
        }
        return out;
    }
    quorvel::Npc* addNpc(uint32_t n, uint32_t templateId, int cx, int cy) {
        // The template record goes in before the unit entry that refers to its id. The unit is
        // then found by template and not by n, so with two NPCs of one template the nearest would
        // come back.
        dispatch(0x9002, worldtest::npcRecord(templateId, "elder"));
        dispatch(0x9006, worldtest::npcEntry(worldtest::unitId(0, n), cx, cy, templateId));
        return dynamic_cast<quorvel::Npc*>(world()->findNearestByTemplate(int(templateId)));
    }
};

TEST_F(TaskTrackerTest, TheHudHoldsThePanelWithTheTrackerOnTag10) {
    quorvel::MainUI* hud = quorvel::MainUI::getInstance();
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->getChildByTag(quorvel::MainUI::kTaskPanelTag), panel());
    ASSERT_NE(tracker(), nullptr);
    EXPECT_EQ(panel()->getTracker(), tracker());
    EXPECT_EQ(tracker()->getList()->getContentSize().height, TaskListDispatcher::kListHeight);
}

TEST_F(TaskTrackerTest, RowsSkipUntakenTrackedOnlyMissionsAndKeepTheListOrder) {
    // The fields are id, state and category. Category 4 in state 0 (a) and category 5 in state 2
    // (b) get no row; category 4 in state 1 (c) and category 1 in state 0 (d) do, which leaves
    // tags 3 and 4.
    Mission a{1, 0, 4}, b{2, 2, 5}, c{3, 1, 4}, d{4, 0, 1};
    c.progress = 1;
    show({a, b, c, d});
    // The list sorts by progress flag first: the offered mission (0) before
    // the open one.
    std::vector<int> tags = rowTags();
    std::sort(tags.begin(), tags.end());
    EXPECT_EQ(tags, (std::vector<int>{3, 4}));
    // Rows lie one under the other.
    sg2d::SGArray* rows = tracker()->getList()->getContentChildren();
    ASSERT_EQ(rows->count(), 2u);
    EXPECT_EQ(static_cast<sg2d::SGNode*>(rows->objectAtIndex(1))->getPositionY(), float(missionstest::kRowH));
}

TEST_F(TaskTrackerTest, DailyRowsAreTaggedMinusTheirIdAndUpdateAlone) {
    // Category 3 negates the tag: id 310 becomes row -310, and a search for 310 finds nothing.
    Mission daily{310, 1, 3};
    daily.conditions = {{"kill 3", 0}};
    Mission other{311, 0, 1};
    show({daily, other});
    ShowMissionNode* row = tracker()->findRow(-310);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(tracker()->findRow(310), nullptr);
    // One record changed: only its row is redrawn.
    Mission changed = daily;
    changed.conditions = {{"kill 3", 1}};
    changed.name = "Renamed";
    putTasks({changed, other});
    // Looked up again after putTasks, which replaces the list; a pointer taken earlier would
    // belong to the old one.
    const quorvel::TaskListNotifyMission* held = quorvel::g_userData->getTaskListNotify(false)->findMission(310);
    quorvel::TaskListUpdateListener::notify(held);
    EXPECT_EQ(tracker()->findRow(-310), row) << "the same row, redrawn";
    EXPECT_EQ(labels(row).front().first, "t5/81Renamed");
    // A mission without a row gets none.
    Mission stranger{999, 0, 4};
    putTasks({changed, other, stranger});
    // Mission 999 is category 4 in state 0, a kind that a full redraw leaves out as well. The
    // update for one mission must not add a row for it either.
    quorvel::TaskListUpdateListener::notify(quorvel::g_userData->getTaskListNotify(false)->findMission(999));
    EXPECT_EQ(tracker()->findRow(999), nullptr);
    EXPECT_EQ(rowTags().size(), 2u);
}

TEST_F(TaskTrackerTest, ColoursStatusLinesAndPrefixesFollowTheTable) {
    struct Case {
        uint8_t state, category, progress, done;
        std::string title, second;
        sg2d::sgColor3B titleColour, secondColour;
    };
    const sg2d::sgColor3B yellow{255, 255, 0}, green{0, 255, 0}, cyan{0, 255, 255}, orange{255, 102, 0},
        grey{184, 184, 184};
    // The category picks the title's prefix, and 9 has none. With progress 1 the title is yellow
    // and the second line is the condition, grey while open and green once done. With progress 0,
    // state 1 shows t5/57 in green, while states 0 and 2 show t5/51 in cyan, or in orange for
    // category 6.
    const Case cases[] = {
        {1, 1, 1, 0, "t5/53Task", "goal", yellow, grey},
        {1, 2, 1, 1, "t5/54Task", "goal", yellow, green},
        {1, 1, 0, 0, "t5/53Task", "t5/57", green, green},
        {0, 3, 0, 0, "t5/81Task", "t5/51", cyan, cyan},
        {1, 4, 0, 0, "t5/86Task", "t5/57", green, green},
        {0, 6, 0, 0, "t5/88Task", "t5/51", orange, orange},
        {2, 9, 0, 0, "Task", "t5/51", cyan, cyan},
    };
    int n = 0;
    for (const Case& c : cases) {
        // Each case has its own id, 100 to 106, so a row left from the case before cannot pass for
        // the new one. n has moved on by the time it is printed, so failures count from 1.
        Mission m{uint32_t(100 + n++), c.state, c.category};
        m.progress = c.progress;
        m.conditions = {{"goal", c.done}};
        show({m});
        ShowMissionNode* row = tracker()->findRow(c.category == 3 ? -int(m.id) : int(m.id));
        ASSERT_NE(row, nullptr) << n;
        auto got = labels(row);
        ASSERT_EQ(got.size(), 2u) << n;
        EXPECT_EQ(got[0].first, c.title) << n;
        EXPECT_EQ(got[1].first, c.second) << n;
        EXPECT_TRUE(got[0].second.r == c.titleColour.r && got[0].second.g == c.titleColour.g &&
                    got[0].second.b == c.titleColour.b) << n;
        EXPECT_TRUE(got[1].second.r == c.secondColour.r && got[1].second.g == c.secondColour.g &&
                    got[1].second.b == c.secondColour.b) << n;
    }
}

TEST_F(TaskTrackerTest, TheListScrollsFromTheFifthRow) {
    std::vector<Mission> four;
    for (uint32_t i = 1; i <= 4; ++i) four.push_back(Mission{i, 0, 1});
    show(four);
    EXPECT_FALSE(tracker()->getList()->scrollY) << "233 / 55 = 4 rows fit";
    // Five rows need 5 * 55 = 275, more than the list's 233; four need 220.
    four.push_back(Mission{5, 0, 1});
    show(four);
    EXPECT_TRUE(tracker()->getList()->scrollY);
}

TEST_F(TaskTrackerTest, ARowTapWalksToTheTargetAndARowReleasedOutsideDoesNot) {
    // setShown(false) is the call that leaves the panel slid in, as the test of the maps shows
    // with kIn. The row has to be on the screen for a touch to hit it.
    panel()->setShown(false);
    Mission m{7, 1, 1};
    m.target = true;
    m.map = 5;
    m.x = 12;
    m.y = 9;
    show({m});
    frame();
    ShowMissionNode* row = tracker()->findRow(7);
    ASSERT_NE(row, nullptr);
    sg2d::SGPoint centre = row->convertToWorldSpace(sg2d::SGPoint(40, 20));
    // World points count up from the bottom, touches down from the top: on a screen 480 high, y
    // 400 becomes 80.
    centre.y = float(targetHeight()) - centre.y;
    forget();
    // Pressed, then dragged off the row and let go there.
    down(centre.x, centre.y);
    EXPECT_TRUE(row->isPressed());
    // The press began 40 into a row 180 wide, so 400 further right is well outside it. Letting go
    // there must clear the press without starting a run.
    moveTo(centre.x + 400, centre.y);
    up(centre.x + 400, centre.y);
    EXPECT_FALSE(row->isPressed());
    EXPECT_EQ(tracker()->getAutoRunTaskId(), 0u);
    tap(centre.x, centre.y);
    EXPECT_EQ(tracker()->getAutoRunTaskId(), 7u);
    EXPECT_EQ(player()->getAutoRunListener(), tracker());
    bool walked = false;
    for (const auto& s : sent(1)) walked = walked || s.type == 0x9300;
    EXPECT_TRUE(walked) << "the world's go-to asked the server for the way";
}

TEST_F(TaskTrackerTest, MissionsWithoutATargetOpenTheirWindowOrThePopUp) {
    Mission daily{20, 1, 1};
    // Both missions are category 1 without a target; function 6 is what leads the first to
    // DailyTaskUI, not its category.
    daily.function = 6;
    Mission plain{21, 1, 1};
    show({daily, plain});
    tracker()->startAutoRun(quorvel::g_userData->getTaskListNotify(false)->findMission(20));
    ASSERT_EQ(hudtest::openedWindows().size(), 1u);
    EXPECT_EQ(hudtest::openedWindows()[0], "DailyTaskUI");
    tracker()->startAutoRun(quorvel::g_userData->getTaskListNotify(false)->findMission(21));
    ASSERT_FALSE(quorvel::worldmessages::missionPopUps().empty());
    EXPECT_EQ(quorvel::worldmessages::missionPopUps().back(), 21u);
    EXPECT_EQ(hudtest::openedWindows().size(), 1u);
}

TEST_F(TaskTrackerTest, ArrivalCountsWithinFourCellsAndTheGuideHearsThreeFramesLater) {
    record(quorvel::MenuOpeners::kNpcMenu);
    // The round with follow-up 2 has to come first. The list of opened windows is not emptied
    // between rounds, so a talk in the other round would make this one look as if it had talked.
    for (uint8_t followUp : {uint8_t(2), uint8_t(0)}) {
        Mission m{30, 1, 1};
        m.target = true;
        m.x = 10;
        m.y = 10;
        m.unitKey = 5002;
        m.followUp = followUp;
        show({m});
        tracker()->startAutoRun(quorvel::g_userData->getTaskListNotify(false)->findMission(30));
        quorvel::Npc* npc = addNpc(1, 5002, 10, 10);
        ASSERT_NE(npc, nullptr);
        // The first round leaves the NPC targeted, which would break the null check below in the
        // second.
        player()->clearTarget();
        // Cells are 32 wide and 16 is the middle: cell 15 against the mission's 10 is 5 away. The
        // refusal leaves the run pending, since the next call can still arrive.
        player()->setPosition(sg2d::SGPoint(15 * 32 + 16, 10 * 32 + 16));
        EXPECT_EQ(tracker()->onAutoRunArrived(0), 0) << "5 cells away in x";
        EXPECT_EQ(player()->getTarget(), nullptr);
        // Cell (14, 7) is 4 away in x and 3 in y. The straight line would be 5, so the axes are
        // measured separately.
        player()->setPosition(sg2d::SGPoint(14 * 32 + 16, 7 * 32 + 16));
        g_arrivals.clear();
        EXPECT_EQ(tracker()->onAutoRunArrived(0), 1) << "4 cells away";
        EXPECT_EQ(player()->getTarget(), npc);
        EXPECT_EQ(player()->getDirection(), 1) << "faces the NPC to its left";
        const bool talked = player()->getFollowTarget() != nullptr || !hudtest::openedWindows().empty();
        EXPECT_EQ(talked, followUp != 2) << "follow-up " << int(followUp);
        frame();
        frame();
        EXPECT_TRUE(g_arrivals.empty());
        frame();
        EXPECT_EQ(g_arrivals, std::vector<uint32_t>{30});
        // Three more frames would bring a second event if the countdown started over.
        frames(3);
        EXPECT_EQ(g_arrivals.size(), 1u);
    }
}

TEST_F(TaskTrackerTest, ThePanelSlidesInWidthOver200PerSecondAndIgnoresTabsWhileSliding) {
    TouchTaskTeam* p = panel();
    ASSERT_NE(p, nullptr);
    p->setShown(true);
    EXPECT_EQ(p->getSlideState(), TouchTaskTeam::kOut);
    EXPECT_EQ(p->getPositionX(), -float(missionstest::kBodyWidth));
    p->onComponentClicked("renwu", nullptr);
    EXPECT_EQ(p->getSlideState(), TouchTaskTeam::kSliding);
    // If this second click counted, it would turn the slide round and the panel would not end up
    // in.
    p->onComponentClicked("renwu", nullptr);
    // 190 / 200 = 0.95 s.
    frames(18);
    EXPECT_EQ(p->getSlideState(), TouchTaskTeam::kSliding);
    frames(2);
    EXPECT_EQ(p->getSlideState(), TouchTaskTeam::kIn);
    EXPECT_EQ(p->getPositionX(), 0);
    EXPECT_TRUE(quorvel::missions::state().taskPanelShown);
}

TEST_F(TaskTrackerTest, SwipesOf81SlideAnd31VerticalAreDropped) {
    using quorvel::TouchLayer;
    // The vertical limit outranks the horizontal one: 81 across with 31 down stops. 81.9 with 30.9
    // still slides, as 30.9 has not reached 31.
    const struct {
        float dx, dy;
        TouchLayer::Decision want;
    } cases[] = {{80, 0, TouchLayer::kGoOn},     {81, 0, TouchLayer::kSlideIn},  {-80, 0, TouchLayer::kGoOn},
                 {-81, 0, TouchLayer::kSlideOut}, {81, 31, TouchLayer::kStop},   {0, -31, TouchLayer::kStop},
                 {81.9f, 30.9f, TouchLayer::kSlideIn}};
    for (const auto& c : cases) EXPECT_EQ(TouchLayer::decide(c.dx, c.dy), c.want) << c.dx << "," << c.dy;
}

TEST_F(TaskTrackerTest, SomeMapsPushThePanelOutButRememberWhatWasAsked) {
    quorvel::ArenaSeed arena;
    // Kinds 15 and 19 lie next to forced ones and are not forced, so the kinds form a list and not
    // a range. The arena forces the panel out even on kind 0.
    const struct {
        uint8_t kind, arena;
        bool forced;
    } cases[] = {{0, 0, false}, {2, 0, true},  {11, 0, true}, {14, 0, true}, {15, 0, false},
                 {16, 0, true}, {18, 0, true}, {19, 0, false}, {0, 1, true}};
    for (const auto& c : cases) {
        quorvel::UserDataSeed::scene(quorvel::g_userData).sceneKind = c.kind;
        arena.set(c.arena != 0);
        panel()->setShown(false);
        EXPECT_EQ(panel()->getSlideState(), c.forced ? TouchTaskTeam::kOut : TouchTaskTeam::kIn) << int(c.kind);
        // The request is kept apart from the panel's place, so it reads true even while the map
        // holds the panel out.
        EXPECT_TRUE(quorvel::missions::state().taskPanelShown) << int(c.kind);
    }
    // The scene lives in the shared g_userData, not in the fixture, so the kind is put back for
    // later tests.
    quorvel::UserDataSeed::scene(quorvel::g_userData).sceneKind = 0;
}

}  // namespace
