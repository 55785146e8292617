// The loading scene in counted updates: the game scene is asked for on the
// 100th, actors are preloaded on steps 79 to 94, the map scene on step 19;
// the tips file's groups; the background number; a missing background
// that no longer stops the loading; an escaped tip on screen; the
// small-memory flag on entering; single play's configuration and look.
#include "game/core/LoadingScene.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/base/SGArray.h"
#include "game/core/MyResourceManager.h"
#include "game/ui/UIVisibleScreen.h"
#include "game/ui/TextShow.h"
#include "game/world/WorldMemoryFlag.h"
#include "tests/game/core/LoginSceneSupport.h"
#include "tests/game/world/PlayerTestSupport.h"
#include "tests/support/game/UserDataSeed.h"
#include "tests/support/sg2d/SGTestGL.h"

namespace {

using logintest::LoginSceneTest;
using quorvel::LoadingScene;
using quorvel::MainController;

// Replaces the two calls that reach outside the scene with notes of when they came. No resource is
// loaded and no scene is changed, so a test can run on past the 100th update and see whether
// anything is asked twice.
class RecordingLoading : public LoadingScene {
public:
    // The scene comes back autoreleased, so a test that ticks it without adding it to a parent has
    // to retain it and release it at the end.
    static RecordingLoading* make() {
        auto* l = new RecordingLoading();
        l->init();
        l->autorelease();
        return l;
    }
    void obtainResource(const std::string& path, int flag) override {
        loads.push_back({updates, path});
        (void)flag;
    }
    void askForGameScene() override { askedOn.push_back(updates); }
    void tick() {
        // Counted before the update runs, so the first update has number 1 while the scene's first
        // step is 0. Step 19 is therefore recorded as update 20.
        ++updates;
        update(0.01f);
    }
    int updates = 0;
    std::vector<std::pair<int, std::string>> loads;
    std::vector<int> askedOn;
};

class LoadingSceneTest : public LoginSceneTest {
protected:
    void SetUp() override {
        LoginSceneTest::SetUp();
        quorvel::g_userData = quorvel::UserData::create();
        // The real factory is kept and replaced by none, so asking for the game scene can change
        // the scene code without building that scene.
        savedGameFactory = MainController::getSceneFactory(MainController::kSceneGame);
        MainController::registerSceneFactory(MainController::kSceneGame, nullptr);
    }
    void TearDown() override {
        // The factories are static and shared with other tests, so the saved one must go back.
        MainController::registerSceneFactory(MainController::kSceneGame, savedGameFactory);
        LoginSceneTest::TearDown();
    }
    // The update numbers on which actors were obtained.
    static std::vector<int> actorUpdates(const RecordingLoading& l) {
        std::vector<int> out;
        for (const auto& load : l.loads)
            if (load.second.find("z2u/actor/") == 0) out.push_back(load.first);
        return out;
    }
    MainController::SceneFactory savedGameFactory = nullptr;
};

// From update 80 on, one actor is obtained in each update. The last of these, update 95, takes all
// that remain: with 20 actors, 15 go singly in updates 80 to 94 and the other five together in 95.
// A short list simply ends early.
TEST_F(LoadingSceneTest, StepsInCountedUpdates) {
    struct Case {
        int actors;
        std::vector<int> updates;  // 1-based update numbers of the actor loads
    } cases[] = {
        {20, {80, 81, 82, 83, 84, 85, 86, 87, 88, 89, 90, 91, 92, 93, 94, 95, 95, 95, 95, 95}},
        {3, {80, 81, 82}},
        {0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.actors);
        // The user data is shared by the three cases, so the list of the case before must be
        // emptied first.
        quorvel::UserDataSeed::scene(quorvel::g_userData).preloadActors.clear();
        for (int i = 0; i < c.actors; ++i) quorvel::UserDataSeed::scene(quorvel::g_userData).preloadActors.push_back(int16_t(100 + i));
        // Map 5 stands on scene 7: the scene is preloaded.
        quorvel::UserDataSeed::scene(quorvel::g_userData).mapId = 5;
        quorvel::UserDataSeed::scene(quorvel::g_userData).mapResourceId = 7;
        RecordingLoading* l = RecordingLoading::make();
        l->retain();
        for (int i = 0; i < 120; ++i) l->tick();
        EXPECT_EQ(actorUpdates(*l), c.updates);
        EXPECT_EQ(l->askedOn, std::vector<int>{100}) << "once, on the 100th update";
        // After the request the step becomes -1, and the 20 further updates up to 120 must not ask
        // again or load anything.
        EXPECT_EQ(l->getStep(), -1);
        EXPECT_EQ(quorvel::g_userData->getSingleConfig(), nullptr) << "no single-play configuration outside it";
        ASSERT_FALSE(l->loads.empty() && c.actors > 0);
        // The path uses the map's resource id 7, filled up to six digits, and not the map id 5. It
        // is the first load, well before the actors.
        EXPECT_EQ(l->loads.front(), (std::pair<int, std::string>{20, "z2u/scene/scene_000007/output/scene.xml"}));
        if (c.actors > 0) {
            EXPECT_EQ(l->loads[1].second, "z2u/actor/actor_000100/output/actor.bin");
        }
        l->release();
    }
}

TEST_F(LoadingSceneTest, TheHundredthUpdateAsksTheControllerForTheGameScene) {
    LoadingScene* l = LoadingScene::create();
    ASSERT_NE(l, nullptr) << "a missing background no longer stops the scene";
    l->retain();
    // Uses the real scene and not the recording one, so the request goes through to the
    // controller. After 99 updates the code must still be another scene's.
    for (int i = 0; i < 99; ++i) l->update(0.01f);
    EXPECT_NE(MainController::getInstance()->getSceneCode(), MainController::kSceneGame);
    l->update(0.01f);
    EXPECT_EQ(MainController::getInstance()->getSceneCode(), MainController::kSceneGame);
    l->release();
}

// A tip's key is the run of digits directly before an equals sign, and its text runs to the end of
// the line, newline included. A second equals sign on a line starts a tip of its own: "1=a=b"
// gives "a=b" under 1 and "b" under 0, as no digits stand before it. A leading byte order mark is
// skipped, and a text without an equals sign gives no group.
TEST_F(LoadingSceneTest, TipsGroupByTheDigitsBeforeEachEquals) {
    struct Case {
        std::string text;
        LoadingScene::Tips tips;
    } cases[] = {
        {"1=a\n1=b\n2=c\n1=d\n", {{1, {"a\n", "b\n"}}, {2, {"c\n"}}}},
        {"\xEF\xBB\xBF" "3=x\n3=y", {{3, {"x\n", "y"}}}},
        {"=plain\n", {{0, {"plain\n"}}}},
        {"1=a=b\n", {{1, {"a=b\n"}}, {0, {"b\n"}}}},
        {"12=t\n", {{12, {"t\n"}}}},
        {"no tips\n", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LoadingScene::parseTips(c.text), c.tips) << c.text;
    }
}

TEST_F(LoadingSceneTest, BackgroundNumberIsOneToFive) {
    std::set<std::string> seen;
    // With even draws, 300 tries miss one of five numbers with a chance so small that the test
    // does not fail by luck. A number outside 1 to 5 would add a path that is not expected.
    for (int i = 0; i < 300; ++i) seen.insert(LoadingScene::pickBackgroundPath());
    std::set<std::string> expected;
    for (int n = 1; n <= 5; ++n) expected.insert("res://fonts/loadingbg0" + std::to_string(n) + ".png");
    EXPECT_EQ(seen, expected);
}

TEST_F(LoadingSceneTest, TheMapTypesTipShowsAsText) {
    ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(layouts.roots->res("txt/tips.txt"), "1=<b>bold\n2=other\n"));
    // The scene kind selects the tips group, so the tip under 1 is shown and not "other".
    quorvel::UserDataSeed::scene(quorvel::g_userData).sceneKind = 1;
    LoadingScene* l = LoadingScene::create();
    ASSERT_NE(l, nullptr);
    layer->addChild(l);
    frame();
    std::string shown;
    // The tip's text node is found by its type among the children. Its plain text must still
    // contain "<b>", which would be gone had it been taken as markup.
    sg2d::SGArray* children = l->getChildren();
    for (uint32_t i = 0; children != nullptr && i < children->count(); ++i) {
        if (auto* t = dynamic_cast<quorvel::TextShow*>(children->objectAtIndex(i))) shown += t->getPlainText();
    }
    EXPECT_NE(shown.find("<b>bold"), std::string::npos) << "the tip cannot open markup: " << shown;
    l->removeFromParentAndCleanup(true);
}

// A window that letterboxes the design puts the visible origin below the
// design's: the version still stands in the screen's bottom-right corner.
TEST_F(LoadingSceneTest, TheVersionStandsInTheScreensCornerAlsoWhenTheDesignIsLetterboxed) {
    // A 480 x 240 design shown whole on the 480 x 320 frame: 40 pixels below it.
    director->setDesignResolution(480, 240, sg2d::kSGDesignPolicyShowAll, 1);
    // At scale 1 the 240 high design leaves 80 of the frame's 320 pixels free, half of them below,
    // so the visible origin is at -40. This makes sure the case is really set up.
    ASSERT_LT(ui::getVisibleOrigin().y, 0);
    LoadingScene* l = LoadingScene::create();
    ASSERT_NE(l, nullptr);
    scene->addChild(l, 10);
    frame();
    // The version is recognised by its colour: little red, much green and blue.
    auto cyan = [](const sg2dtest::RGBA& p) { return p.r < 120 && p.g > 180 && p.b > 180; };
    int corner = 0, elsewhere = 0;
    // Looks at the bottom-right 120 x 24 pixels first, then at all rows above 24. A version placed
    // by the design's corner would stand about 40 pixels higher and be found by the second read.
    for (const sg2dtest::RGBA& p : sg2dtest::readPixels(360, 0, 120, 24)) corner += cyan(p) ? 1 : 0;
    for (const sg2dtest::RGBA& p : sg2dtest::readPixels(0, 24, 480, 296)) elsewhere += cyan(p) ? 1 : 0;
    EXPECT_GT(corner, 10) << "the version in the screen's corner";
    EXPECT_EQ(elsewhere, 0);
    l->removeFromParentAndCleanup(true);
    // The director is shared, so the usual design size is put back for the tests that follow.
    director->setDesignResolution(480, 320, sg2d::kSGDesignPolicyShowAll, 1);
}

TEST_F(LoadingSceneTest, EnteringSetsTheWorldsSmallMemoryFlagFromTheBudget) {
    // The budget is computed from 8 GB of memory, and the next line makes sure that it is not
    // below the small-memory limit.
    quorvel::PublicConst::getInstance()->applyMemoryBudget(8ull << 30);
    ASSERT_GE(quorvel::PublicConst::getInstance()->getBudgetMB(), LoadingScene::kSmallMemoryMB);
    // Starts at 1 so that the 0 expected below can only come from the scene.
    quorvel::worldSmallMemoryFlag = 1;
    LoadingScene* l = LoadingScene::create();
    ASSERT_NE(l, nullptr);
    // Creating the scene is not enough: the flag is set as it enters, which happens when it joins
    // the layer.
    layer->addChild(l);
    EXPECT_EQ(quorvel::worldSmallMemoryFlag, 0);
    l->removeFromParentAndCleanup(true);
    quorvel::worldSmallMemoryFlag = 1;
}

// Single play: step 14 reads the single-play configuration into the user
// data, step 69 dresses the configured class: its weapon from "procfg",
// the nation's horse from "user"/"horse".
TEST_F(LoadingSceneTest, SinglePlayLoadsItsConfigurationAndDressesTheChosenClass) {
    const qvtest::QVTestRoots& roots = *layouts.roots;
    // The ids follow from this configuration: class 20 has anim 7, which leads to item 4007, and
    // nation 1 has horse 3, which leads to actor 8003. The two files written next carry just these
    // ids.
    ASSERT_TRUE(unittest::writePackFile(
        roots, "new_player/singleconfig.xml",
        "<config><user><gen><a c=\"1\"/></gen><nation><a c=\"1\"/></nation><pro><a c=\"20\"/></pro>"
        "<horse><n1 horse=\"3\"/><n2 horse=\"4\"/></horse></user>"
        "<procfg><p20 anim=\"7\"/></procfg><map x=\"1\" y=\"2\" dir=\"2\" id=\"9\" sound=\"0\" name=\"1\"/></config>"));
    ASSERT_TRUE(unittest::writeItem(roots, 4007, {0, 1}));
    ASSERT_TRUE(unittest::writeActor(roots, 8003, {8003, 108003}, 1, 1));
    quorvel::g_userData->setSingleMode(1);
    RecordingLoading* l = RecordingLoading::make();
    l->retain();
    // These 14 updates run steps 0 to 13, so the configuration must not be there yet.
    for (int i = 0; i < 14; ++i) l->tick();
    EXPECT_EQ(quorvel::g_userData->getSingleConfig(), nullptr);
    l->tick();
    ASSERT_NE(quorvel::g_userData->getSingleConfig(), nullptr) << "the 15th update runs step 14";
    EXPECT_EQ(quorvel::g_userData->scene().mapId, 9);
    EXPECT_EQ(quorvel::g_userData->role().profession, 20);
    while (l->updates < 70) l->tick();
    // The recording scene only notes what it is asked to obtain, so finding these two in the
    // manager shows that dressing loads them by another way.
    MyResourceManager* resources = MyResourceManager::getInstance(1);
    EXPECT_NE(resources->findResource("z2u/avatar/item_004007/output/item.bin"), nullptr) << "the class's weapon";
    EXPECT_NE(resources->findResource("z2u/actor/actor_008003/output/actor.bin"), nullptr) << "nation 1's horse";
    l->release();
    // The configuration hangs on the global user data and not on the scene, so releasing the scene
    // does not free it.
    quorvel::g_userData->freeSingleConfig();
}

}  // namespace
