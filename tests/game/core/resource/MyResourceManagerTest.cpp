/*
 * Runs the resource manager against real small project files, with the memory figures set by the
 * test rather than by the machine. Each test gets a freshly written pack for the game root, four
 * projects in the save directory and a new manager. Resources come in through the manager's
 * getters, time moves by one tick per onFrameEnd, onResourceUsed stands for a draw, and the
 * outcome is read from the resource's own fields and isUnloaded. Unloading rests on three things
 * the tests vary in turn: how long a resource was idle, the standing keepResource or its kind gave
 * it, and the free memory.
 */
#include "game/core/MyResourceManager.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/SGMessageBoxQueue.h"
#include "engine/quorvelsoft/io/FileSystemReader.h"
#include "engine/quorvelsoft/thread/AtomicReference.h"
#include "game/core/MyResInfo.h"
#include "support/qv/QVTestRoots.h"
#include "support/qv/TestPackWriter.h"
#include "tests/engine/quorvelsoft/cellres/CellResTestFiles.h"
#include "tests/game/core/resource/FakeResourceServices.h"
#include "tests/support/sg2d/SGTestGL.h"

namespace {

using qvtest::QVTestTempDir;

using cellrestest::takeBoxes;

// The game's root "z2u" lies in the packs. One pack holds everything the
// tests read there; it is written again for each test (each starts on an
// empty pack index) and stays on disk until the next.
void mountGamePack() {
    // make_unique finishes the new directory before the assignment destroys the previous one, so
    // the two exist side by side for a moment and cannot share a path.
    static std::unique_ptr<QVTestTempDir> dir;
    dir = std::make_unique<QVTestTempDir>();
    qvtest::CellFixture f = cellrestest::smallProject();
    const std::string bin = cellrestest::binaryOf(f);
    const std::string xml = qvtest::CellFixtureWriter::xml(f);
    const std::string png = cellrestest::pictureBytes();
    qvtest::TestPackWriter w;
    for (const char* d : {"/z2u/avatar/hero/output/", "/z2u/actor/knight/output/", "/z2u/effect/spark/output/"})
        w.add(std::string(d) + "tiles.png", png);
    // The hero and the spark are stored in both forms, since the preload test looks them up by
    // their .xml paths while the effect got by name is cached under its .bin path. The knight
    // needs the .bin alone.
    w.add("/z2u/avatar/hero/output/item.bin", bin);
    w.add("/z2u/avatar/hero/output/item.xml", xml);
    w.add("/z2u/actor/knight/output/actor.bin", bin);
    w.add("/z2u/effect/spark/output/effect.bin", bin);
    w.add("/z2u/effect/spark/output/effect.xml", xml);
    // The second field is the folder name. Of these six lines only "12;hero;x" yields a resource:
    // "12" has no second field, 13 climbs out of the folder, 14 and 15 bring a root of their own,
    // and 16 has an empty name.
    w.add("/z2u/project.z2u.save/resources/avatar_list.list",
          "12;hero;x\n12\n13;../../secret;x\n14;res://hero;x\n15;/z2u/avatar/hero;x\n16;;x\n");
    // Two fields are enough; the third one in the avatar list is not needed for a line to count.
    w.add("/z2u/project.z2u.save/resources/effect_list.list", "1;spark\n");
    // The name stands before "?name=" and the id after it. Blanks, tabs and carriage returns
    // around the name are dropped, " 1001" is read as 1001 and "7x" as 7, so the last line lands
    // on the id that Dungeon took first.
    w.add("/z2u/project.z2u.save/scenes/scene.list",
          "Town Map ?name= 1001\nno separator here\n\tDungeon\r?name=7\r\nOld?name=7x\n");
    ASSERT_TRUE(w.writeTo(dir->file("game.pak")));
    ASSERT_EQ(qv::FileSystemReader::getInstance()->mount(dir->file("game.pak").c_str()), 1);
}

class MyResourceManagerTest : public sg2dtest::GLTest {
protected:
    // The order matters: the GL setup comes first because loading makes textures, and the files
    // and memory figures are in place before the manager exists.
    void SetUp() override {
        GLTest::SetUp();
        mountGamePack();
        mkdir(roots.save("cells").c_str(), 0700);
        for (const char* stem : {"a", "b", "c", "d"}) ASSERT_TRUE(cellrestest::writeSmallProject(roots.save("cells/"), stem));
        // Empties the message box queue, so that a test counting boxes sees just those its own
        // loads raised.
        takeBoxes();
        services.freeMB = 200;
        services.budgetMB = 200;
        // Start from no instance, whatever earlier tests left behind.
        delete MyResourceManager::getInstance(0);
        // The constructor installs the object as the instance, which is why the old one has to be
        // gone by now.
        manager = new MyResourceManager();
    }
    // The manager goes before the GL teardown, while the textures it holds can still be freed. A
    // test that deletes the manager itself must set the pointer to null or to the new instance, or
    // it would be deleted twice here.
    void TearDown() override {
        delete manager;
        takeBoxes();
        GLTest::TearDown();
    }
    // Gives null both when the load fails and when the result is not a MyResInfo, so a test that
    // checks for null checks the class too.
    ui::MyResInfo* load(const char* stem) {
        return dynamic_cast<ui::MyResInfo*>(manager->getResource(std::string("save://cells/") + stem + ".bin", 0));
    }
    // Moves the tick on by n without any use in between. With less than 50 MB free, a long run can
    // also unload idle resources on the way.
    void frames(unsigned int n) {
        for (unsigned int i = 0; i < n; ++i) manager->onFrameEnd();
    }

    // Members are destroyed in reverse order after TearDown, so the fake services outlive the
    // manager and the directories outlive both.
    qvtest::QVTestRoots roots;
    quorveltest::FakeResourceServices services;
    MyResourceManager* manager = nullptr;
};

// Argument 0 only looks and may give null; argument 1 makes the instance when there is none and
// otherwise returns the one that exists.
TEST_F(MyResourceManagerTest, OneInstanceWithTheGameRootAndBinaryFiles) {
    EXPECT_EQ(MyResourceManager::getInstance(0), manager);
    EXPECT_EQ(MyResourceManager::getInstance(1), manager);
    EXPECT_EQ(manager->getRoot(), "z2u");
    EXPECT_EQ(manager->getExtension(), "bin");
    delete manager;
    manager = nullptr;
    EXPECT_EQ(MyResourceManager::getInstance(0), nullptr);
    // Handing the new instance to the member lets TearDown delete it.
    manager = MyResourceManager::getInstance(1);
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(MyResourceManager::getInstance(0), manager);
}

TEST_F(MyResourceManagerTest, ResourcesAreGameResourcesWithDottedEndings) {
    ui::MyResInfo* a = load("a");
    ASSERT_NE(a, nullptr);
    EXPECT_FALSE(a->keep);
    EXPECT_EQ(a->priority, 0u);
    EXPECT_NE(dynamic_cast<ui::MyResInfo*>(manager->getResource("save://cells/a.xml", 0)), nullptr);
    // The bytes are those of a valid binary project, so the name without a dot is the sole reason
    // for the null below. The refusal is silent: no message box is raised.
    ASSERT_TRUE(QVTestTempDir::writeFile(roots.save("cells/plainbin"), cellrestest::binaryOf(cellrestest::smallProject())));
    EXPECT_EQ(manager->getResource("save://cells/plainbin", 0), nullptr);
    EXPECT_TRUE(takeBoxes().empty());
}

TEST_F(MyResourceManagerTest, GetAndFindAlwaysHandOutTextures) {
    // The one getter here that leaves the textures out. The later get must return the same object
    // with its textures loaded, not a second copy.
    qv::CellResource* r = manager->getResourceUnloaded("save://cells/a.bin", 0);
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->isUnloaded());
    EXPECT_EQ(manager->getResource("save://cells/a.bin", 0), r);
    EXPECT_FALSE(r->isUnloaded());
    // Unloading by hand shows that findResource, too, brings the textures back before it returns.
    // For a path that is not cached it gives null and loads nothing in its place.
    r->unload();
    EXPECT_EQ(manager->findResource("save://cells/a.bin"), r);
    EXPECT_FALSE(r->isUnloaded());
    EXPECT_EQ(manager->findResource("save://cells/none.bin"), nullptr);
}

// An effect is pinned, while avatars and actors get priority 80 instead. Each kind is given the
// manager as listener, which is how a draw reported by the resource reaches the use counts.
TEST_F(MyResourceManagerTest, KindResourcesGetTheirStandingAndThisListener) {
    auto* effect = dynamic_cast<ui::MyResInfo*>(manager->getEffectResource("spark"));
    ASSERT_NE(effect, nullptr);
    EXPECT_TRUE(effect->pinned);
    EXPECT_EQ(effect->getListener(), manager);
    // The cache key is the path from the root without a leading slash, though the pack stores it
    // with one.
    EXPECT_EQ(manager->findResource("z2u/effect/spark/output/effect.bin"), effect);

    auto* avatar = dynamic_cast<ui::MyResInfo*>(manager->getAvatarResource("hero"));
    ASSERT_NE(avatar, nullptr);
    EXPECT_EQ(avatar->priority, 80u);
    EXPECT_EQ(avatar->secondLevel, 20u);
    EXPECT_FALSE(avatar->pinned);
    auto* actor = dynamic_cast<ui::MyResInfo*>(manager->getActorResource("knight"));
    ASSERT_NE(actor, nullptr);
    EXPECT_EQ(actor->priority, 80u);
    EXPECT_EQ(actor->getListener(), manager);

    // Goes through the listener rather than calling the manager directly, so a count of 1 proves
    // the link.
    actor->notifyUse();
    EXPECT_EQ(actor->useCount, 1u);
    EXPECT_EQ(manager->getActorResource("nobody"), nullptr);
    // The one box belongs to the missing actor; the three loads that succeeded raised none.
    EXPECT_EQ(takeBoxes().size(), 1u);
}

TEST_F(MyResourceManagerTest, UseCountsAndStampsTheTick) {
    ui::MyResInfo* a = load("a");
    // A new manager starts at tick 0, so after five frames both uses are stamped 5.
    frames(5);
    manager->onResourceUsed(a);
    manager->onResourceUsed(a);
    EXPECT_EQ(a->useCount, 2u);
    EXPECT_EQ(a->frameUseCount, 2u);
    EXPECT_EQ(a->lastUseTick, 5u);
    // Clears the count for the frame but leaves the total alone.
    manager->resetUsage();
    EXPECT_EQ(a->frameUseCount, 0u);
    EXPECT_EQ(a->useCount, 2u);
    manager->onResourceUsed(nullptr);  // ignored
}

// One memory state and priority under which an unloaded resource is used. There is no expected
// value, because the answer is the same for all rows.
struct ReloadCase {
    int freeMB;
    uint64_t budgetMB;
    unsigned int priority;
};

class ReloadOnUseTest : public MyResourceManagerTest, public ::testing::WithParamInterface<ReloadCase> {};

// A drawn resource left unloaded while memory was short drew as a black box
// for good: a use reloads it whatever the memory and its priority.
TEST_P(ReloadOnUseTest, AnUnloadedResourceThatIsDrawnIsLoadedAgain) {
    const ReloadCase& c = GetParam();
    services.freeMB = c.freeMB;
    services.budgetMB = c.budgetMB;
    ui::MyResInfo* a = load("a");
    // Unloaded by hand after the load, so the state does not depend on when the manager itself
    // would let it go.
    a->unload();
    a->priority = c.priority;
    manager->onResourceUsed(a);
    EXPECT_FALSE(a->isUnloaded());
}

// With 50 of 200 MB a quarter is free, tried with priorities just below, at and above 75. 199 of
// 200 is one short of everything free, and a negative figure means the textures exceed the budget.
INSTANTIATE_TEST_SUITE_P(Ratios, ReloadOnUseTest,
                         ::testing::Values(ReloadCase{50, 200, 75}, ReloadCase{50, 200, 74}, ReloadCase{50, 200, 100},
                                           ReloadCase{200, 200, 0}, ReloadCase{199, 200, 0},
                                           // Over budget.
                                           ReloadCase{-10, 200, 99}, ReloadCase{-10, 200, 0}));

// The default services count the textures the manager holds against the
// budget, not the process's memory: a process far over the budget in
// resident memory (a sanitized build) with few textures is not short.
TEST_F(MyResourceManagerTest, TheDefaultFreeMemoryIsTheBudgetLessTheTexturesHeld) {
    // With no instance set, getInstance falls back to the default services, whose arithmetic is
    // under test here.
    quorvel::ResourceServices::setInstance(nullptr);
    quorvel::ResourceServices* defaults = quorvel::ResourceServices::getInstance();
    // Filling with ones writes to every page, which is what makes the 400 MB count as resident;
    // memory merely reserved might not.
    std::vector<char> ballast(size_t(400) << 20, 1);  // resident, larger than the budget
    ASSERT_EQ(manager, MyResourceManager::getInstance(0));
    ui::MyResInfo* a = load("a");
    ASSERT_NE(a, nullptr);
    // The shift rounds down to whole megabytes, so textures of less than 1 MB in total count as 0
    // and the whole budget is still free.
    const int64_t held = int64_t(manager->getMemorySize() >> 20);
    EXPECT_EQ(defaults->getFreeMemoryMB(), int(int64_t(defaults->getMemoryBudgetMB()) - held));
    // Reading an element in the message keeps the block in use up to this point, so it is still
    // held when the free memory is asked for.
    EXPECT_GT(defaults->getFreeMemoryMB(), 0) << ballast[ballast.size() / 2];
    // Puts the fake back, so that TearDown runs with the same services as in the other tests.
    quorvel::ResourceServices::setInstance(&services);
}

struct IdleCase {
    int freeMB;
    unsigned int limit;
};

class IdleLimitTest : public ::testing::TestWithParam<IdleCase> {};

// idleLimitFor is static and depends on its argument alone, so neither a manager nor GL is needed.
TEST_P(IdleLimitTest, LimitFollowsFreeMemory) {
    EXPECT_EQ(MyResourceManager::idleLimitFor(GetParam().freeMB), GetParam().limit);
}

// The steps lie at 50, 36 and 21: 50 MB or more allows 180000 frames, 36 to 49 allows 1800, 21 to
// 35 allows 900, and 20 or less allows 300, negative values included.
INSTANTIATE_TEST_SUITE_P(Thresholds, IdleLimitTest,
                         ::testing::Values(IdleCase{500, 180000}, IdleCase{50, 180000}, IdleCase{49, 1800},
                                           IdleCase{36, 1800}, IdleCase{35, 900}, IdleCase{21, 900},
                                           IdleCase{20, 300}, IdleCase{0, 300}, IdleCase{-40, 300}));

TEST_F(MyResourceManagerTest, FrameEndUnloadsWhatWasIdleLongerThanTheLimit) {
    services.freeMB = 25;  // 900 frames
    ui::MyResInfo* idle = load("a");
    ui::MyResInfo* kept = load("b");
    ui::MyResInfo* pinned = load("c");
    ui::MyResInfo* important = load("d");
    kept->keep = true;
    pinned->pinned = true;
    const unsigned int start = manager->getTick();
    // Stamps all four with the same tick, so that from here on they differ in their standing and
    // not in their age.
    for (ui::MyResInfo* r : {idle, kept, pinned, important}) manager->onResourceUsed(r);
    // Frames end with the tick at start, start + 1, ... start + 900.
    while (manager->getTick() <= start + 900) {
        // The priority has to be in force when onFrameEnd walks the cache, so it is given anew
        // each round, after the reset and before the frame ends.
        manager->resetUsage();
        manager->keepResource(important, false, 100, 0);
        manager->onFrameEnd();
    }
    // The last frame ended at tick start + 900, an idle time equal to the limit. Only a longer one
    // unloads.
    EXPECT_FALSE(idle->isUnloaded());  // unused for 900 frames
    manager->resetUsage();
    manager->keepResource(important, false, 100, 0);
    manager->onFrameEnd();  // 901
    EXPECT_TRUE(idle->isUnloaded());
    EXPECT_FALSE(kept->isUnloaded());
    EXPECT_FALSE(pinned->isUnloaded());
    EXPECT_FALSE(important->isUnloaded());
    // A use brings it back (all memory free).
    services.freeMB = 200;
    manager->onResourceUsed(idle);
    EXPECT_FALSE(idle->isUnloaded());
}

TEST_F(MyResourceManagerTest, ReleaseUnusedSparesRecentKeptPinnedAndImportant) {
    ui::MyResInfo* idle = load("a");
    ui::MyResInfo* recent = load("b");
    ui::MyResInfo* kept = load("c");
    ui::MyResInfo* important = load("d");
    // The use of recent is stamped at tick 40 and the release runs at tick 70. That makes it 30
    // frames idle, which is still spared, while idle has gone 70.
    frames(40);
    manager->onResourceUsed(recent);
    frames(30);  // recent: exactly 30 frames ago
    manager->resetUsage();
    // Standing is given after resetUsage, so that it holds when the release looks at it.
    manager->keepResource(kept, true, 0, 0);
    manager->keepResource(important, false, 90, 0);
    manager->releaseUnusedResources(80);
    EXPECT_TRUE(idle->isUnloaded());
    EXPECT_FALSE(recent->isUnloaded());
    EXPECT_FALSE(kept->isUnloaded());
    EXPECT_FALSE(important->isUnloaded());
    // The argument is the highest priority that may still be released: 90 survived a release at 80
    // but goes at 90. The keep flag is not weighed against it.
    manager->releaseUnusedResources(90);
    EXPECT_TRUE(important->isUnloaded());
    EXPECT_FALSE(kept->isUnloaded());
}

// A resource is idle from its last draw, or from when it was handed out:
// counted from tick zero, one loaded late in a session was released by the
// next low-memory release before its picture was first drawn, and with
// little memory free a use does not reload it (the unit drew as a black
// box from then on).
TEST_F(MyResourceManagerTest, AResourceHandedOutIsNotIdleUntilItIsLeftUnused) {
    ui::MyResInfo* early = load("a");
    frames(100);
    ui::MyResInfo* fresh = load("b");
    // Asking for a cached resource renews its stamp, so early counts as fresh at tick 100 although
    // it was loaded at tick 0.
    EXPECT_EQ(manager->getResource("save://cells/a.bin", 0), early);  // asked for again
    manager->releaseUnusedResources(80);
    EXPECT_FALSE(fresh->isUnloaded());
    EXPECT_FALSE(early->isUnloaded());
    // 31 frames is the first idle time past the 30 that are spared.
    frames(31);
    manager->releaseUnusedResources(80);
    EXPECT_TRUE(fresh->isUnloaded());
    EXPECT_TRUE(early->isUnloaded());
    // findResource loads the textures again and renews the stamp, so the release that follows at
    // the same tick leaves it alone.
    EXPECT_EQ(manager->findResource("save://cells/b.bin"), fresh);
    manager->releaseUnusedResources(80);
    EXPECT_FALSE(fresh->isUnloaded());
}

// Each level keeps its own maximum: (50, 10) followed by (20, 30) gives 50 and 30. The keep flag,
// once true, is not cleared by a later false.
TEST_F(MyResourceManagerTest, KeepRaisesAndNeverLowers) {
    ui::MyResInfo* a = load("a");
    manager->keepResource(a, false, 50, 10);
    manager->keepResource(a, false, 20, 30);
    EXPECT_EQ(a->priority, 50u);
    EXPECT_EQ(a->secondLevel, 30u);
    EXPECT_FALSE(a->keep);
    manager->keepResource(a, true, 0, 0);
    manager->keepResource(a, false, 0, 0);
    EXPECT_TRUE(a->keep);
    // Drops both levels to 0 but leaves the keep flag set.
    manager->resetUsageNow();
    EXPECT_EQ(a->priority, 0u);
    EXPECT_EQ(a->secondLevel, 0u);
    EXPECT_TRUE(a->keep);
    // A null resource is ignored.
    manager->keepResource(nullptr, true, 100, 100);
}

TEST_F(MyResourceManagerTest, PreloadsListedResourcesWithoutTexturesAndRefusesEscapes) {
    manager->preloadLists();
    // hero's avatar and spark's effect; the short line and the lines naming
    // paths outside the kind's folder are left out without a load attempt.
    EXPECT_EQ(manager->getCachedCount(), 2u);
    EXPECT_TRUE(takeBoxes().empty());
    // The qualified call goes past the manager's own findResource, which would load the textures
    // and so hide the state being checked.
    qv::CellResource* hero = manager->qv::Z2UStudio::findResource("z2u/avatar/hero/output/item.xml");
    ASSERT_NE(hero, nullptr);
    EXPECT_TRUE(hero->isUnloaded());
    // The sprite data is readable although the textures are not loaded.
    EXPECT_NE(hero->findSpriteMeta("walker"), nullptr);
    qv::CellResource* spark = manager->qv::Z2UStudio::findResource("z2u/effect/spark/output/effect.xml");
    ASSERT_NE(spark, nullptr);
    EXPECT_TRUE(spark->isUnloaded());
}

TEST_F(MyResourceManagerTest, MissingListChangesNothing) {
    manager->preloadList("z2u/project.z2u.save/resources/none.list", "avatar", "item.xml");
    EXPECT_EQ(manager->getCachedCount(), 0u);
    // This file exists and can be read, so it covers a list without usable lines, as opposed to
    // the missing list above.
    manager->preloadList("save://cells/a.bin", "avatar", "item.xml");  // no ";" lines
    EXPECT_EQ(manager->getCachedCount(), 0u);
}

TEST_F(MyResourceManagerTest, SceneListMapsIdsToTrimmedNames) {
    // Before the list is loaded, and for an id it does not hold, the name is an empty string.
    EXPECT_EQ(manager->getSceneName("1001"), "");
    manager->loadSceneList();
    EXPECT_EQ(manager->getSceneName("1001"), "Town Map");
    EXPECT_EQ(manager->getSceneName("7"), "Old");  // a later line replaces the name
    EXPECT_EQ(manager->getSceneName("8"), "");
}

// The game's walks of the cache run on the main thread while the worker
// inserts: sanitizer builds see any unguarded access.
TEST_F(MyResourceManagerTest, BackgroundLoadsRaceTheFrameWalks) {
    const int kPaths = 6;
    for (int i = 0; i < kPaths; ++i)
        ASSERT_TRUE(cellrestest::writeSmallProject(roots.save("cells/"), "r" + std::to_string(i)));
    using Ref = qv::AtomicReference<qv::CellResource*>;
    // The worker stores each result through its Ref, so all of them must stay alive until loading
    // has ended; they are released one by one after the last read.
    std::vector<Ref*> refs;
    for (int i = 0; i < kPaths; ++i) {
        refs.push_back(new Ref());
        manager->loadResourceAsync("save://cells/r" + std::to_string(i) + ".bin", refs.back(), 0);
    }
    ui::MyResInfo* a = load("a");
    auto loading = [&] {
        for (int i = 0; i < kPaths; ++i)
            if (manager->isLoading("save://cells/r" + std::to_string(i) + ".bin")) return true;
        return false;
    };
    int rounds = 0;
    // At least 50 rounds run even if the worker finishes at once, and more as long as any path is
    // still loading. The calls follow the order of a game frame, with a release added to put more
    // strain on the walks.
    do {
        manager->resetUsage();
        manager->keepResource(a, false, 10, 0);
        manager->onResourceUsed(a);
        manager->onFrameEnd();
        manager->releaseUnusedResources(100);
        manager->getMemorySize();
        ++rounds;
    } while (loading() || rounds < 50);
    for (int i = 0; i < kPaths; ++i) {
        auto* r = dynamic_cast<ui::MyResInfo*>(refs[i]->get());
        ASSERT_NE(r, nullptr);
        // Fifty rounds are more than the 30 spared frames, so a result may have been unloaded
        // meanwhile. The get must return the same object the worker delivered, with its textures
        // back.
        EXPECT_EQ(manager->getResource("save://cells/r" + std::to_string(i) + ".bin", 0), r);
        EXPECT_FALSE(r->isUnloaded());
        refs[i]->release();
    }
}

}  // namespace
