// The coupon reminder: its two variants, a missing layout showing nothing,
// the opener's child form putting it on the current window, the caravan
// button's level gate and forbidden reason, the rewards hub button while a
// hub is open, and the reminder staying beneath what it opened; and the
// game scene reopening the caravan window after a caravan map.
#include "tests/game/features/activities/CaravanTestSupport.h"

#include "game/core/UserData.h"
#include "game/ui/RewardHubCloser.h"
#include "game/world/GameScene.h"
#include "tests/support/game/UserDataSeed.h"

namespace {

using quorvel::CouponWarning;

// Fixture for the reminder, which is not a window of the stack but a child of the current window.
// That is why the tests look for it among the shop's children and watch its parent.
class CouponWarningTest : public caravantest::CaravanTest {
protected:
    // A window on the HUD's stack, as the NPC shop stands, and the reminder
    // opened on it by name.
    CouponWarning* openOnWindow(int variant) {
        // After autorelease the stack is what keeps the shop alive, so it has to be added before
        // the pool is emptied.
        shop = new itemstest::Fake();
        shop->autorelease();
        hudStack()->addMenu(shop, 0);
        quorvel::MenuController* opened =
            quorvel::MenuOpeners::open(hudStack(), "CouponWarning", quorvel::MenuArgs({variant}));
        EXPECT_EQ(opened, nullptr) << "no window of the stack";
        sg2d::SGArray* children = shop->getChildren();
        for (uint32_t i = 0; children != nullptr && i < children->count(); ++i) {
            // The opener returned null, so the reminder is found by its type. The child list
            // itself may be null for a window without children.
            if (auto* tip = dynamic_cast<CouponWarning*>(static_cast<sg2d::SGNode*>(children->objectAtIndex(i)))) {
                return tip;
            }
        }
        return nullptr;
    }
    // Not owned, and set anew by each openOnWindow call, so it points at the window that carries
    // the latest reminder.
    itemstest::Fake* shop = nullptr;
    // A tag given to a reminder before it closes. Looking for the tag afterwards avoids touching a
    // pointer whose node may be freed.
    static constexpr int kGone = 4711;
};

TEST_F(CouponWarningTest, TheVariantsShowTheirTexts) {
    CouponWarning* plain = openOnWindow(0);
    ASSERT_NE(plain, nullptr);
    EXPECT_TRUE(shown(plain->getSurface(), "shilit1"));
    EXPECT_FALSE(shown(plain->getSurface(), "shilit"));
    EXPECT_FALSE(shown(plain->getSurface(), "biaot"));
    // This opens a second shop above the first, and from here shop means the second one.
    CouponWarning* refused = openOnWindow(1);
    ASSERT_NE(refused, nullptr);
    EXPECT_FALSE(shown(refused->getSurface(), "shilit1"));
    EXPECT_TRUE(shown(refused->getSurface(), "shilit"));
    EXPECT_TRUE(shown(refused->getSurface(), "biaot"));
    refused->setTag(kGone);
    refused->press("close");
    frame();
    frame();
    EXPECT_EQ(shop->getChildByTag(kGone), nullptr) << "closed, it leaves its window";
}

// Tries the button one level below the gate, at the gate, and well above it but inside a special
// scene.
TEST_F(CouponWarningTest, TheCaravanButtonAsksForTheLevelAndTheReason) {
    struct Case {
        int level;
        uint8_t sceneKind;
        bool opens;
    };
    for (const Case& c : {Case{33, 0, false}, Case{34, 0, true}, Case{50, 1, false}}) {
        SCOPED_TRACE(c.level);
        enter(c.level);
        quorvel::UserDataSeed::scene(quorvel::g_userData).sceneKind = c.sceneKind;
        // The reason is asked from the user data with the scene already set, so the expected
        // notice follows the game's own rule and not a number written here.
        const int reason = quorvel::g_userData->getForbiddenReason(false, false, false, false, false, false);
        CouponWarning* tip = openOnWindow(0);
        ASSERT_NE(tip, nullptr);
        tip->press("b3");
        auto* road = dynamic_cast<quorvel::RunBusiness*>(hudStack()->getCurrentMenu());
        // The level is judged before the reason: below 34 the notice is the level's text, whatever
        // the scene.
        if (c.level < 34) {
            EXPECT_EQ(noticeText(), "t6/287");
            EXPECT_EQ(road, nullptr);
        } else if (reason != 0) {
            EXPECT_EQ(noticeText(), "t6/" + std::to_string(reason));
            EXPECT_EQ(road, nullptr);
        } else {
            ASSERT_NE(road, nullptr);
            EXPECT_EQ(tip->getParent(), shop) << "it stays under the road";
            EXPECT_TRUE(tip->isVisible());
        }
        // The scene is put back and the stack emptied, a frame after each closing, so that the
        // next case starts with neither the road nor an old shop.
        quorvel::UserDataSeed::scene(quorvel::g_userData).sceneKind = 0;
        while (hudStack()->getCurrentMenu() != nullptr) {
            hudStack()->closeMenu();
            frame();
        }
    }
}

// The hub lookup is a plain function and cannot carry state of its own, so the hub it returns is
// kept here. Null means that no hub is open.
quorvel::MenuController* s_hub = nullptr;
quorvel::MenuController* fakeHub() { return s_hub; }

TEST_F(CouponWarningTest, TheOtherSourcesOpenAboveIt) {
    CouponWarning* tip = openOnWindow(1);
    ASSERT_NE(tip, nullptr);
    tip->press("b2");
    EXPECT_EQ(activitiestest::openedNames().back(), "DailyTaskUI 1");
    tip->press("b5");
    EXPECT_NE(quorvel::CHuoDong::getCurrent(), nullptr) << "the activity list";
    EXPECT_EQ(tip->getParent(), shop);

    auto* hub = new itemstest::Fake();
    s_hub = hub;
    // From here the closer finds the fake hub as the open one, so "b1" must answer with a notice.
    quorvel::RewardHubCloser::setCurrent(&fakeHub);
    tip->press("b1");
    EXPECT_EQ(noticeText(), "t6/561") << "one hub at a time";
    quorvel::registerFeatures();
    // Cleared before the release, so that fakeHub cannot hand out a freed hub.
    s_hub = nullptr;
    hub->release();
}

class CouponWarningWithoutLayoutTest : public caravantest::CaravanTest {
protected:
    void SetUp() override {
        // Has to be set before the base SetUp runs, which prepares the layouts.
        withReminder = false;
        caravantest::CaravanTest::SetUp();
    }
};

TEST_F(CouponWarningWithoutLayoutTest, TheOpenerShowsNothing) {
    // Packs stay mounted for the process: one an earlier test mounted here
    // holds the layout (ctest runs each test in a process of its own).
    if (qv::FileSystemReader::getInstance()->exists("/ui_edit/" + std::string(CouponWarning::kLayout))) {
        GTEST_SKIP() << "an earlier test's pack holds the layout";
    }
    EXPECT_EQ(CouponWarning::create(0), nullptr);
    auto* shop = new itemstest::Fake();
    shop->autorelease();
    hudStack()->addMenu(shop, 0);
    // With create giving null the opener has nothing to attach, so the shop must stay without
    // children.
    quorvel::MenuOpeners::open(hudStack(), "CouponWarning", quorvel::MenuArgs({0}));
    EXPECT_EQ(shop->getChildrenCount(), 0u);
}

// Plays two scene changes. Entering a caravan map sets caravanReturn to 1 and opens nothing;
// entering an ordinary scene next sets it back to 0 and opens the caravan window.
TEST_F(CouponWarningTest, ComingBackFromACaravanMapReopensTheRoad) {
    quorvel::UserDataSeed::sceneFlags(quorvel::g_userData).caravanReturn = 0;
    quorvel::UserDataSeed::scene(quorvel::g_userData).sceneKind = quorvel::GameScene::kCaravanSceneKind;
    // Closing and opening the game scene stands for the change of map. The flag has to live in the
    // user data, because that outlasts the scene.
    closeGame();
    ASSERT_NE(openGame(), nullptr);
    EXPECT_EQ(quorvel::g_userData->sceneFlags().caravanReturn, 1);
    EXPECT_TRUE(activitiestest::openedNames().empty());
    quorvel::UserDataSeed::scene(quorvel::g_userData).sceneKind = 0;
    closeGame();
    ASSERT_NE(openGame(), nullptr);
    EXPECT_EQ(quorvel::g_userData->sceneFlags().caravanReturn, 0);
    ASSERT_FALSE(activitiestest::openedNames().empty());
    EXPECT_EQ(activitiestest::openedNames().back(), "RunBusiness");
}

}  // namespace
