// The homeland hub: each entry opens its window by name, the level gates
// of the trade run and the wheel, a forbidden trade run's reason, the
// mystery shop's minimum read from the text table (a word never blocks),
// and the notice-only entry.
#include "tests/game/features/activities/ActivitiesTestSupport.h"

#include "game/core/UserData.h"
#include "game/ui/PopUpNode.h"
#include "tests/support/game/UserDataSeed.h"

namespace {

using quorvel::HomeLand;

// Fixture for the hub. Windows are judged by the names the openers recorded, so the target windows
// need not be looked at.
class HomeLandTest : public activitiestest::ActivitiesTest {
protected:
    HomeLand* openHub(int level) {
        // The level is set before the hub opens, as the gates compare it when an entry is pressed.
        enter(level);
        quorvel::MenuController* w = quorvel::MenuOpeners::open(hudStack(), quorvel::MenuOpeners::kHomeLand);
        frame();
        return dynamic_cast<HomeLand*>(w);
    }
    // The latest opened name with its arguments, such as "RouletteUI 0". An empty string means
    // nothing opened, which matches the "" in the case table.
    std::string last() {
        const auto& names = activitiestest::openedNames();
        return names.empty() ? std::string() : names.back();
    }
};

TEST_F(HomeLandTest, LevelGatesAndTheForbiddenReason) {
    struct Case {
        const char* entry;
        int level;
        const char* opened;  // "" none
        const char* popUp;   // "" none
    };
    // The gated entries come in pairs, one level below the gate and at it: 34 for "ps", 41 for
    // "zp" and 30 for "gc". A refusal is a pop-up and opens nothing; the other entries open at
    // level 1.
    const Case cases[] = {
        {"ps", 33, "", "t6/287"}, {"ps", 34, "RunBusiness", ""},
        {"zp", 40, "", "t6/290"}, {"zp", 41, "RouletteUI 0", ""},
        {"gc", 29, "", "t6/553"}, {"gc", 30, "MysteryShop", ""},
        {"zy", 1, "ManorUI", ""}, {"myzt", 1, "DailyTaskUI 1", ""}, {"lqsd", 1, "NpcTrade 1 4", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.entry << " at " << c.level);
        // The list of names is shared between cases, so an old name would otherwise pass for this
        // case's window.
        activitiestest::openedNames().clear();
        HomeLand* hub = openHub(c.level);
        ASSERT_NE(hub, nullptr);
        hub->press(c.entry);
        EXPECT_EQ(last(), c.opened);
        EXPECT_EQ(popUpText(), c.popUp);
        // A pop-up left open would be read as the next case's text.
        quorvel::PopUpNode::closePopUpById(0);
        while (hudStack()->getCurrentMenu() != nullptr) {
            hudStack()->closeMenu();
            frame();
        }
    }
}

TEST_F(HomeLandTest, AForbiddenTradeRunShowsItsReasonAndAWordNeverBlocks) {
    HomeLand* hub = openHub(50);
    ASSERT_NE(hub, nullptr);
    quorvel::UserDataSeed::scene(quorvel::g_userData).sceneKind = 1;  // inside a special scene
    const int reason = quorvel::g_userData->getForbiddenReason(false, false, false, false, false, false);
    hub->press("ps");
    if (reason != 0) {
        EXPECT_EQ(noticeText(), "t6/" + std::to_string(reason));
        EXPECT_EQ(last(), "");
    }
    quorvel::UserDataSeed::scene(quorvel::g_userData).sceneKind = 0;
    // The shop's minimum comes from this text. A word gives no number and so no minimum, and level
    // 1 gets in where the table above stops level 29.
    activitiestest::numberText552() = "soon";
    hub = openHub(1);
    hub->press("gc");
    EXPECT_EQ(last(), "MysteryShop");
    hub->press("cbg");
    EXPECT_EQ(noticeText(), "t6/77");
    hub->press("dt");
    EXPECT_NE(quorvel::ActivityAnswer::getInstance(0), nullptr);
}

}  // namespace
