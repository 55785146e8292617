// The rewards hub: the opening page of each tab number, the rewards page's
// values (the hub's own at opening, (1, 0) from its tab), tabs that keep
// their selection, the sign-in tab's badge, a page that cannot be made,
// the world behind the hub, a reward notice while a hub is open, and the
// windows that take an open hub with them.
#include "tests/game/features/activities/RewardsTestSupport.h"

#include "engine/base/SGArray.h"

#include "game/ui/ChildMenuUI.h"
#include "game/ui/MenuManage.h"
#include "game/ui/RewardHubCloser.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/WholeScreenWindow.h"
#include "game/ui/hud/BackLog.h"
#include "game/world/GameWorld.h"

namespace {

using quorvel::GetRewardMainUI;

// Records the pages the hub asks for by name.
std::vector<std::string>& pagesAsked() {
    static std::vector<std::string> asked;
    return asked;
}

template <int N>
quorvel::MenuController* page(const quorvel::MenuArgs& args) {
    static const char* const names[] = {"CActiveUI", "JiangliUI", "CDKeyExchange"};
    std::string line = names[N];
    for (int64_t n : args.numbers) line += " " + std::to_string(n);
    pagesAsked().push_back(line);
    auto* w = new itemstest::Fake();
    w->autorelease();
    return w;
}

class RewardHubTest : public rewardstest::RewardsTest {
protected:
    void SetUp() override {
        rewardstest::RewardsTest::SetUp();
        pagesAsked().clear();
        quorvel::MenuOpeners::add("CActiveUI", &page<0>);
        quorvel::MenuOpeners::add("JiangliUI", &page<1>);
        quorvel::MenuOpeners::add("CDKeyExchange", &page<2>);
        // The sign-in page fails to build.
        quorvel::MenuOpeners::add("SignIn", [](const quorvel::MenuArgs&) -> quorvel::MenuController* {
            pagesAsked().push_back("SignIn");
            return nullptr;
        });
    }
    void TearDown() override {
        for (const char* name : {"CActiveUI", "JiangliUI", "CDKeyExchange"}) quorvel::MenuOpeners::remove(name);
        rewardstest::RewardsTest::TearDown();
    }
    GetRewardMainUI* onStack(GetRewardMainUI* hub) {
        if (hub != nullptr) hudStack()->addMenu(hub, 0);
        frame();
        return hub;
    }
    static int selected(GetRewardMainUI* hub) {
        int which = -1;
        for (int i = 0; i < GetRewardMainUI::kTabCount; ++i) {
            if (hub->getTab(i) != nullptr && hub->getTab(i)->isChecked()) which = which == -1 ? i : -2;
        }
        return which;
    }
    std::string last() const { return pagesAsked().empty() ? std::string() : pagesAsked().back(); }
};

TEST_F(RewardHubTest, EachOpeningTabShowsItsPage) {
    struct Case {
        int opening;
        const char* page;  // "" none
        int tab;           // -1 none selected
    };
    const Case cases[] = {{0, "JiangliUI 1 0", 1}, {1, "CActiveUI", 0}, {2, "CDKeyExchange", 2}, {3, "", -1},
                          {-1, "", -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opening);
        pagesAsked().clear();
        GetRewardMainUI* hub = onStack(GetRewardMainUI::createOnTab(c.opening));
        ASSERT_NE(hub, nullptr);
        EXPECT_EQ(GetRewardMainUI::getCurrent(), hub);
        EXPECT_EQ(last(), c.page);
        EXPECT_EQ(selected(hub), c.tab);
        EXPECT_EQ(hub->getPages()->isEmpty(), c.tab < 0);
        for (int i = 0; i < GetRewardMainUI::kTabCount; ++i) EXPECT_TRUE(hub->getTab(i)->isKeepChecked());
        // The tabs still work.
        press(hub, hub->getSurface(), "cdkey");
        EXPECT_EQ(last(), "CDKeyExchange");
        EXPECT_EQ(selected(hub), 2);
        closeAll();
    }
    EXPECT_EQ(GetRewardMainUI::getCurrent(), nullptr);
}

TEST_F(RewardHubTest, TheRewardsPageTakesTheHubsValuesAtOpeningAndOneZeroFromItsTab) {
    GetRewardMainUI* hub = open<GetRewardMainUI>(quorvel::MenuOpeners::kRewardCentre, quorvel::MenuArgs({7, 9}));
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(last(), "JiangliUI 7 9");
    press(hub, hub->getSurface(), "hyd");
    EXPECT_EQ(last(), "CActiveUI");
    press(hub, hub->getSurface(), "jiangli");
    EXPECT_EQ(last(), "JiangliUI 1 0");
    EXPECT_EQ(selected(hub), 1);
    // The sign-in page cannot be made: its tab is selected, the area empty.
    press(hub, hub->getSurface(), "qiandao");
    frame();
    EXPECT_EQ(last(), "SignIn");
    EXPECT_EQ(selected(hub), 3);
    EXPECT_TRUE(hub->getPages()->isEmpty());
    // The badge on the sign-in tab.
    quorvel::BackLog* badge = nullptr;
    sg2d::SGArray* children = hub->getTab(3)->getChildren();
    for (uint32_t i = 0; children != nullptr && i < children->count(); ++i) {
        if (auto* b = dynamic_cast<quorvel::BackLog*>(children->objectAtIndex(i))) badge = b;
    }
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->getPosition().x, 8);
    EXPECT_EQ(badge->getPosition().y, -3);
}

TEST_F(RewardHubTest, TheWorldBehindAndTheCloseAndANoticeWhileOpen) {
    quorvel::GameWorld* w = world();
    ASSERT_NE(w, nullptr);
    GetRewardMainUI* hub = open<GetRewardMainUI>(quorvel::MenuOpeners::kRewardCentre, quorvel::MenuArgs({1, 0}));
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(w->isVisible(), !ui::coversWholeScreen());
    // A reward notice while the hub is open opens no second one.
    pagesAsked().clear();
    quorvel::GameWorld::openRewardWindow(4, 5);
    frame();
    EXPECT_EQ(GetRewardMainUI::getCurrent(), hub);
    EXPECT_TRUE(pagesAsked().empty());
    w->setVisible(false);
    press(hub, hub->getSurface(), "close");
    EXPECT_TRUE(w->isVisible()) << "closing always shows the world";
    frame();
    EXPECT_EQ(GetRewardMainUI::getCurrent(), nullptr);
    // Without a hub the notice opens one with its values.
    quorvel::GameWorld::openRewardWindow(4, 5);
    frame();
    ASSERT_NE(GetRewardMainUI::getCurrent(), nullptr);
    EXPECT_EQ(last(), "JiangliUI 4 5");
}

TEST_F(RewardHubTest, OtherWindowsTakeAnOpenHubWithThem) {
    EXPECT_FALSE(quorvel::RewardHubCloser::isOpen());
    quorvel::RewardHubCloser::closeIfOpen();
    GetRewardMainUI* hub = open<GetRewardMainUI>(quorvel::MenuOpeners::kRewardCentre, quorvel::MenuArgs({1, 0}));
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(quorvel::RewardHubCloser::current(), hub);
    // The tabbed frame, as one of them (on the hub's own stack): its end
    // takes the hub.
    quorvel::ChildMenuUI* frameWindow = quorvel::ChildMenuUI::create(quorvel::ChildMenuUI::kCharacterGroup, 0, nullptr);
    ASSERT_NE(frameWindow, nullptr);
    hub->getPages()->addMenu(frameWindow, 0);
    frame();
    EXPECT_EQ(GetRewardMainUI::getCurrent(), hub);
    hub->getPages()->closeMenu();
    frame();
    frame();
    EXPECT_EQ(GetRewardMainUI::getCurrent(), nullptr);
}

}  // namespace
