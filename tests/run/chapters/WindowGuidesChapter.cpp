// The windows' own guides, played end to end: "First Steps" on arrival,
// then the first opening in the login of the blood-soul divining, the
// stable and the hall of heroes' challenge page asks for that window's
// guide, whose box lights what to do there: the divining frame and then the
// divined card, RIDE, the first robot. (The live world asks for them as
// `make run` plays it; here the still world is told to with
// --window-guides.)
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/base/SGArray.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/features/items/ItemShow.h"
#include "game/features/missions/TaskListDispatcher.h"
#include "game/features/mounts/CMountsUI.h"
#include "game/features/mounts/MountsList.h"
#include "game/features/pvp/PKRobotChallenge.h"
#include "game/features/pvp/PKRobotManage.h"
#include "game/features/soul/CCardpack.h"
#include "game/features/soul/CDivine.h"
#include "game/ui/ChildMenuUI.h"
#include "game/ui/SimpleMessageBox.h"
#include "game/ui/TopMessage.h"
#include "game/ui/UIButtonControl.h"
#include "game/world/Player.h"
#include "game/world/guide/NewPlayerHelper.h"
#include "tests/run/PlayChapter.h"

namespace {

using namespace runtest;
using quorvel::NewPlayerHelper;

constexpr int kHallMission = 106;
// The tag of the label in a guide's text box.
constexpr int kPromptLabelTag = 15;

// The running guide, `id` the main (First Steps, 105) or the window's
// (21, 22, 23) number, on a step that lights something.
NewPlayerHelper* guideLighting(int id) {
    NewPlayerHelper* g = NewPlayerHelper::getInstance();
    if (g == nullptr || g->getTargets().empty() || g->getPrompts().empty()) return nullptr;
    return g->getMainGuideId() == id || g->getSecondGuideId() == id ? g : nullptr;
}

// Whether the guide's first target stands where `widget` is drawn, with
// its box shown beside it.
::testing::AssertionResult lights(NewPlayerHelper* g, sg2d::SGNode* widget) {
    if (widget == nullptr) return ::testing::AssertionFailure() << "no such widget";
    const sg2d::SGPoint t = PlaySession::viewPointOf(g->getTargets().front());
    const sg2d::SGPoint w = PlaySession::viewPointOf(widget);
    if (std::hypot(t.x - w.x, t.y - w.y) > 4)
        return ::testing::AssertionFailure() << "the lit target at " << t.x << "," << t.y << ", the widget at " << w.x << ","
                                             << w.y;
    if (!g->getPrompts().front()->isVisible()) return ::testing::AssertionFailure() << "the guide's box is hidden";
    return ::testing::AssertionSuccess();
}

using ViewBox = PlaySession::ViewBox;
ViewBox viewBoxOf(sg2d::SGNode* node) { return PlaySession::viewBoxOf(node); }

// Whether the guide's text box lies wholly inside the window and leaves
// the control it lights readable.
::testing::AssertionResult boxInsideAndClear(NewPlayerHelper* g, sg2d::SGNode* lit, int w, int h) {
    if (g == nullptr || lit == nullptr) return ::testing::AssertionFailure() << "no guide or no control";
    const ViewBox c = viewBoxOf(lit);
    for (sg2d::SGNode* prompt : g->getPrompts()) {
        sg2d::SGArray* children = prompt->getChildren();
        for (unsigned i = 0; children != nullptr && i < children->count(); ++i) {
            auto* box = static_cast<sg2d::SGNode*>(children->objectAtIndex(i));
            if (box->getChildByTag(kPromptLabelTag) == nullptr) continue;
            const ViewBox v = viewBoxOf(box);
            if (v.left < 0 || v.top < 0 || v.right > w || v.bottom > h)
                return ::testing::AssertionFailure() << "the box spans " << v.left << "," << v.top << " to " << v.right
                                                     << "," << v.bottom << " in a window of " << w << "x" << h;
            if (v.left < c.right && c.left < v.right && v.top < c.bottom && c.top < v.bottom)
                return ::testing::AssertionFailure() << "the box " << v.left << "," << v.top << " to " << v.right << ","
                                                     << v.bottom << " covers the control at " << c.left << "," << c.top
                                                     << " to " << c.right << "," << c.bottom;
            return ::testing::AssertionSuccess();
        }
    }
    return ::testing::AssertionFailure() << "no text box";
}

// The guide's text box, the node that holds its label.
sg2d::SGNode* promptBox(NewPlayerHelper* g) {
    for (sg2d::SGNode* prompt : g->getPrompts()) {
        sg2d::SGArray* children = prompt->getChildren();
        for (unsigned i = 0; children != nullptr && i < children->count(); ++i) {
            auto* box = static_cast<sg2d::SGNode*>(children->objectAtIndex(i));
            if (box->getChildByTag(kPromptLabelTag) != nullptr) return box;
        }
    }
    return nullptr;
}

// The shown item icons under `node` that a box overlaps, `lit` aside: the
// cells drawn over the box where it stands among them.
int iconsUnder(sg2d::SGNode* node, const ViewBox& box, sg2d::SGNode* lit) {
    int count = 0;
    sg2d::SGArray* children = node->getChildren();
    for (unsigned i = 0; children != nullptr && i < children->count(); ++i) {
        auto* child = static_cast<sg2d::SGNode*>(children->objectAtIndex(i));
        if (!child->isVisible()) continue;
        if (child != lit && dynamic_cast<quorvel::ItemShow*>(child) != nullptr) {
            const ViewBox c = viewBoxOf(child);
            if (box.left < c.right && c.left < box.right && box.top < c.bottom && c.top < box.bottom) ++count;
            continue;
        }
        count += iconsUnder(child, box, lit);
    }
    return count;
}

quorvel::PKRobotChallenge* challengePage() {
    auto* f = dynamic_cast<quorvel::PKRobotManage*>(hudWindow());
    quorvel::PKRobotChallenge* p = f != nullptr ? f->getChallengePage() : nullptr;
    return p != nullptr && p->getList() != nullptr ? p : nullptr;
}

TEST_F(PlayThroughRunTest, TheWindowsOwnGuidesPointAtTheirTargets) {
    ASSERT_NO_FATAL_FAILURE(enterWorld("--guide --window-guides --soul --mounts --activities --heroes " +
                                       std::string(kRoadWorldFlags)));
    // The guide's cross, then OK on its question: the guide ends.
    auto skip = [this] {
        NewPlayerHelper* g = NewPlayerHelper::getInstance();
        ASSERT_NE(g, nullptr);
        play->tapAt(PlaySession::viewPointOf(g->getSkipButton()));
        play->frames(20);
        ASSERT_TRUE(play->tap(ui::SimpleMessageBox::shared()->getOkButtonName(), g)) << "the skip question's OK";
        ASSERT_TRUE(answered([] { return NewPlayerHelper::getInstance() == nullptr; })) << "the guide ended";
    };
    auto closeAll = [this] {
        for (int i = 0; i < 6 && hudWindow() != nullptr; ++i) {
            play->back();
            play->frames(20);
        }
        ASSERT_EQ(hudWindow(), nullptr) << "every window closed";
    };

    // "First Steps" lights its row on the task panel.
    stepName("first-steps-guide");
    ASSERT_TRUE(runInStep([] { return guideLighting(105) != nullptr; }, 1500)) << "First Steps on its row";
    quorvel::TaskListDispatcher* tracker = quorvel::TaskListDispatcher::getInstance();
    ASSERT_NE(tracker, nullptr);
    EXPECT_TRUE(lights(guideLighting(105), tracker->findRow(105))) << "First Steps";
    ASSERT_NO_FATAL_FAILURE(skip());

    // The divining: its frame first, then the card divined into the pack.
    stepName("divining-guide");
    ASSERT_NO_FATAL_FAILURE(openMenuEntry("1"));
    ASSERT_TRUE(answered([] { return frameWindow() != nullptr; })) << "the character frame";
    still(20);
    ASSERT_TRUE(play->tap("xuehun", frameWindow()));
    ASSERT_TRUE(answered([] {
        quorvel::CDivine* w = quorvel::CDivine::peekInstance();
        return w != nullptr && w->isBuilt() && guideLighting(21) != nullptr;
    }, 300)) << "the divining window with its guide";
    still(20);
    EXPECT_TRUE(lights(guideLighting(21), PlaySession::widget("kuang1", quorvel::CDivine::peekInstance())))
        << "the divining frame";
    ASSERT_TRUE(play->screenshot("guide-divining.png"));
    ASSERT_TRUE(play->tap("kuang1", quorvel::CDivine::peekInstance()));
    ASSERT_TRUE(answered([] {
        NewPlayerHelper* g = guideLighting(21);
        return g != nullptr && g->getStep() > 1;
    }, 300)) << "the guide's next step";
    still(20);
    EXPECT_TRUE(guideLighting(21)->getPrompts().front()->isVisible()) << "the box beside the divined card";
    // The pack's other cards would be drawn over it: it stands clear of them.
    ASSERT_NE(promptBox(guideLighting(21)), nullptr);
    EXPECT_EQ(iconsUnder(quorvel::CDivine::peekInstance(), viewBoxOf(promptBox(guideLighting(21))),
                         guideLighting(21)->getTargets().front()),
              0)
        << "cards of the pack under the guide's box";
    ASSERT_TRUE(play->screenshot("guide-divined-card.png"));
    ASSERT_NO_FATAL_FAILURE(skip());
    ASSERT_NO_FATAL_FAILURE(closeAll());

    // The stable from the activities: RIDE.
    stepName("stable-guide");
    ASSERT_NO_FATAL_FAILURE(openTheStableFromTheActivities());
    ASSERT_TRUE(answered([] { return stable() != nullptr && !stable()->getMounts().empty(); }, 300)) << "the stable";
    // The list says which mount is ridden; the hero arrived on foot, so
    // RIDE shows for the first, and the guide lights it.
    ASSERT_TRUE(answered([] { return guideLighting(22) != nullptr; }, 300)) << "the stable's guide on RIDE";
    still(20);
    EXPECT_TRUE(lights(guideLighting(22), PlaySession::widget("b1", stable()))) << "RIDE";
    EXPECT_TRUE(boxInsideAndClear(guideLighting(22), PlaySession::widget("b1", stable()), play->width(), play->height()))
        << "the stable's guide";
    ASSERT_TRUE(play->screenshot("guide-stable.png"));
    ASSERT_NO_FATAL_FAILURE(skip());
    ASSERT_NO_FATAL_FAILURE(closeAll());

    // The hall of heroes from its mission on the tracker: the first robot.
    stepName("hall-guide");
    ASSERT_TRUE(answered([tracker] { return tracker->findRow(kHallMission) != nullptr; })) << "the hall's mission";
    play->tapAt(PlaySession::viewPointOf(tracker->findRow(kHallMission), 0.5f, 0.5f));
    ASSERT_TRUE(answered([] { return challengePage() != nullptr && guideLighting(23) != nullptr; }, 300))
        << "the challenge page with its guide";
    still(20);
    NewPlayerHelper* hallGuide = guideLighting(23);
    sg2d::SGNode* target = hallGuide->getTargets().front();
    bool onThePage = false;
    for (sg2d::SGNode* n = target; n != nullptr && !onThePage; n = n->getParent()) onThePage = n == challengePage();
    EXPECT_TRUE(onThePage) << "the lit robot is on the challenge page";
    // ...and one the player can still challenge: its slot shows no DONE
    // mark (a challenged robot cannot be chosen).
    auto* button = dynamic_cast<qv_uiedit::UEComponent*>(target);
    ASSERT_NE(button, nullptr);
    const std::string slot = button->getName().substr(2);  // "zy", "zy1", ...
    EXPECT_EQ(PlaySession::findNamed(target->getParent(), "zs" + slot), nullptr)
        << "the lit robot (" << button->getName() << ") is already challenged";
    EXPECT_TRUE(hallGuide->getPrompts().front()->isVisible()) << "the guide's box";
    ASSERT_TRUE(play->screenshot("guide-hall.png"));
}

// At the smallest window the stable stands against the right edge: the
// guide's box on RIDE still reads whole, beside the button.
TEST_F(PlayThroughRunTest, TheStablesGuideReadsWholeBesideRideAt800x600) {
    ASSERT_NO_FATAL_FAILURE(enterWorld("--guide --window-guides --mounts --activities " + std::string(kRoadWorldFlags),
                                       800, 600));
    NewPlayerHelper* first = NewPlayerHelper::getInstance();
    ASSERT_NE(first, nullptr);
    play->tapAt(PlaySession::viewPointOf(first->getSkipButton()));
    play->frames(20);
    ASSERT_TRUE(play->tap(ui::SimpleMessageBox::shared()->getOkButtonName(), first)) << "the skip question's OK";
    ASSERT_TRUE(answered([] { return NewPlayerHelper::getInstance() == nullptr; })) << "the guide ended";
    ASSERT_NO_FATAL_FAILURE(openTheStableFromTheActivities());
    ASSERT_TRUE(answered([] { return stable() != nullptr && !stable()->getMounts().empty(); }, 300)) << "the stable";
    ASSERT_TRUE(answered([] { return guideLighting(22) != nullptr; }, 300)) << "the stable's guide on RIDE";
    still(20);
    EXPECT_TRUE(lights(guideLighting(22), PlaySession::widget("b1", stable()))) << "RIDE";
    EXPECT_TRUE(boxInsideAndClear(guideLighting(22), PlaySession::widget("b1", stable()), 800, 600));
    ASSERT_TRUE(play->screenshot("guide-stable-800x600.png"));
}

}  // namespace
