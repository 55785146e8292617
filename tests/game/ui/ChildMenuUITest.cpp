// The tabbed frame: which tab it selects and which page it shows, taps on
// the tab strip, the map under a full-screen frame, and a frame of an
// unknown group. The pages are recording windows registered under the
// pages' names; tab 22 is the real skill tree.
#include "game/ui/ChildMenuUI.h"

#include <gtest/gtest.h>

#include "game/features/skills/SkillMenu.h"
#include "game/ui/UEPToggleButton.h"
#include "game/world/GameWorld.h"
#include "tests/game/features/skills/SkillsTestSupport.h"

namespace {

using quorvel::ChildMenuUI;
using quorvel::MenuArgs;
using quorvel::MenuController;
using quorvel::MenuOpeners;

// Keeps one line for each recording page opened, in order, and the tests read it to see which page
// the frame asked for and with which numbers. The fixture registers page factories under the menu
// names, puts a frame on the HUD stack and taps its tabs. The frame then opens its page through
// the registry into a stack of its own, which page() looks at. The list is static because the
// factories are plain functions with no fixture to write to, so it must be emptied before each
// test.
std::vector<std::string>& pagesOpened() {
    static std::vector<std::string> opened;
    return opened;
}

// A bare window with no content; closing it just asks its stack to drop it.
class Page : public MenuController {
public:
    void close() override { requestClose(); }
};

// The tab number is a template argument, so each registered name gets its own function without any
// captured state. The line is the tab followed by the numbers passed: tab 21 opened with 2 gives
// "21 2", and with no numbers just "21". The page is returned autoreleased, so whoever shows it
// must keep it.
template <int Tab>
MenuController* recordingPage(const MenuArgs& args) {
    std::string line = std::to_string(Tab);
    for (int64_t n : args.numbers) line += " " + std::to_string(n);
    pagesOpened().push_back(line);
    auto* p = new Page();
    p->autorelease();
    return p;
}

class ChildMenuUITest : public skillstest::SkillsTest {
protected:
    void SetUp() override {
        skillstest::SkillsTest::SetUp();
        pagesOpened().clear();
        MenuOpeners::add(MenuOpeners::kRoleAttribute, &recordingPage<20>);
        MenuOpeners::add(MenuOpeners::kRoleBag, &recordingPage<21>);
        MenuOpeners::add(MenuOpeners::kFriendList, &recordingPage<28>);
        MenuOpeners::add(MenuOpeners::kTeamList, &recordingPage<27>);
    }
    // The registry outlives the fixture, so the recording pages are taken out again or later tests
    // would open them.
    void TearDown() override {
        for (const char* n : {MenuOpeners::kRoleAttribute, MenuOpeners::kRoleBag, MenuOpeners::kFriendList,
                              MenuOpeners::kTeamList}) {
            MenuOpeners::remove(n);
        }
        skillstest::SkillsTest::TearDown();
    }
    // Stores the frame in frame_, which tab() and page() read, so those helpers work only after
    // this call or after setting frame_ by hand. Passing content hands the frame a ready window in
    // place of one opened by name.
    ChildMenuUI* open(int group, int tab, MenuController* content = nullptr) {
        ChildMenuUI* frame = ChildMenuUI::create(group, tab, content);
        hudStack()->addMenu(frame, 0);
        frame_ = frame;
        frames(1);
        return frame;
    }
    ui::UEPToggleButton* tab(int t) {
        return frame_->getSurface()->findToggleButton("tab" + std::to_string(t));
    }
    // World space counts y upwards while tap() counts it from the top, hence the subtraction: with
    // a target height of 640, a centre at world y 600 is tapped at 40.
    void tapOn(qv::UICompoment* c) {
        const sg2d::SGPoint centre =
            c->convertToWorldSpace(sg2d::SGPoint(c->getWidth() / 2.0f, c->getHeight() / 2.0f));
        tap(centre.x, float(targetHeight()) - centre.y);
        frames(1);
    }
    MenuController* page() { return frame_->getInnerManage()->getCurrentMenu(); }

    ChildMenuUI* frame_ = nullptr;
};

TEST_F(ChildMenuUITest, TabZeroSelectsAndOpensTheFirstTab) {
    ChildMenuUI* frame = open(1, 0);
    ASSERT_NE(frame->getSurface(), nullptr);
    EXPECT_EQ(frame->getGroup(), 1);
    EXPECT_EQ(frame->getSelectedTab(), 20);
    EXPECT_TRUE(tab(20)->isChecked());
    EXPECT_FALSE(tab(21)->isChecked());
    EXPECT_EQ(pagesOpened(), std::vector<std::string>{"20"});
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(page()->getParent(), frame) << "the page is a window of the frame's own stack";
}

TEST_F(ChildMenuUITest, AGivenWindowIsShownUnderItsTab) {
    auto* given = new Page();
    given->autorelease();
    // Tab 29 has no recording page, so the window shown can only be the one given, and an empty
    // list proves that the registered page of tab 28 wasn't opened either.
    ChildMenuUI* frame = open(4, 29, given);
    EXPECT_EQ(frame->getSelectedTab(), 29);
    EXPECT_TRUE(tab(29)->isChecked());
    EXPECT_FALSE(tab(28)->isChecked());
    EXPECT_EQ(page(), given);
    EXPECT_TRUE(pagesOpened().empty()) << "no second friend list is made";
}

TEST_F(ChildMenuUITest, TheSelectedTabIgnoresTapsAnotherSwapsThePage) {
    open(1, 21);
    EXPECT_EQ(pagesOpened(), std::vector<std::string>{"21 2"}) << "the bag page in mode 2";
    MenuController* bag = page();
    // Swapping pages makes the frame let go of the bag page. The extra reference keeps the object
    // alive so its parent can still be read afterwards, and is given back at the end.
    bag->retain();
    tapOn(tab(21));
    EXPECT_EQ(pagesOpened().size(), 1u) << "a tap on the selected tab";
    EXPECT_EQ(page(), bag);
    EXPECT_TRUE(tab(21)->isChecked());

    tapOn(tab(20));
    EXPECT_EQ(pagesOpened(), (std::vector<std::string>{"21 2", "20"}));
    EXPECT_TRUE(tab(20)->isChecked());
    EXPECT_FALSE(tab(21)->isChecked());
    EXPECT_EQ(bag->getParent(), nullptr) << "the old page left the frame";
    EXPECT_NE(page(), bag);
    EXPECT_EQ(page()->getPreviousMenu(), nullptr) << "one page at a time";
    bag->release();
}

TEST_F(ChildMenuUITest, AFullScreenFrameHidesTheMapUntilItsSurfaceGoes) {
    // Checked first, since the later test for a hidden map would mean nothing if the map had been
    // hidden from the start.
    ASSERT_TRUE(world()->isVisible());
    ChildMenuUI* frame = open(4, 27);
    EXPECT_EQ(pagesOpened(), std::vector<std::string>{"27 -1"});
    EXPECT_TRUE(frame->getSurface()->hasModalBackground());
    EXPECT_FALSE(world()->isVisible());
    tapOn(static_cast<qv::UICompoment*>(frame->getSurface()->findComponent("close")));
    frames(2);
    EXPECT_EQ(hudStack()->getCurrentMenu(), nullptr);
    EXPECT_TRUE(world()->isVisible());
}

TEST_F(ChildMenuUITest, AnUnknownGroupGivesAnEmptyFrameThatStillCloses) {
    ChildMenuUI* frame = open(2, 0);
    EXPECT_EQ(frame->getSurface(), nullptr);
    EXPECT_EQ(frame->getGroup(), 0);
    EXPECT_EQ(page(), nullptr);
    EXPECT_TRUE(world()->isVisible());
    // Without a surface there is no close button to tap, so the frame is closed directly.
    frame->close();
    frames(1);
    EXPECT_EQ(hudStack()->getCurrentMenu(), nullptr);
}

TEST_F(ChildMenuUITest, TheStripsSkillTabOpensTheSkillTree) {
    MenuArgs args;
    // The opener takes the group first and the tab second: group 1, tab 22.
    args.numbers = {1, 22};
    auto* frame = dynamic_cast<ChildMenuUI*>(MenuOpeners::open(hudStack(), MenuOpeners::kTabbedFrame, args));
    ASSERT_NE(frame, nullptr);
    // This frame didn't come from open(), so page() has to be pointed at it here.
    frame_ = frame;
    frames(1);
    EXPECT_EQ(frame->getSelectedTab(), 22);
    EXPECT_NE(dynamic_cast<quorvel::SkillMenu*>(page()), nullptr);
    EXPECT_EQ(sentTypes(1), std::vector<uint16_t>{0x3300});
}

}  // namespace
