/*
 * Drives the resource manager from the test thread and from the task worker, using the small
 * project on disk. Foreground tests cover the cache, the choice of reader by path ending, failed
 * loads and destruction. Background tests usually queue a gate first, pile up requests behind it,
 * open it and poll isLoading() until the results have arrived in the references. CountingManager
 * passes the work on to the real manager and counts it, which shows whether requests shared one
 * load. A reference belongs to the test that created it, which releases it at the end.
 */
#include "engine/quorvelsoft/cellres/ResourceManager.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/SGMessageBoxQueue.h"
#include "engine/quorvelsoft/cellres/CellResource.h"
#include "engine/quorvelsoft/texture/QVTexture2D.h"
#include "engine/quorvelsoft/thread/AtomicReference.h"
#include "engine/quorvelsoft/thread/Runnable.h"
#include "engine/quorvelsoft/thread/TaskManager.h"
#include "support/qv/QVTestRoots.h"
#include "tests/engine/quorvelsoft/cellres/CellResTestFiles.h"
#include "tests/support/sg2d/SGTestGL.h"

namespace {

using qvtest::QVTestTempDir;
using Ref = qv::AtomicReference<qv::CellResource*>;

using cellrestest::takeBoxes;

// Counts what the tests need to see of the manager's work.
class CountingManager : public qv::ResourceManager {
public:
    // Has to wait here and not only in the base class: a queued load calls the overrides below and
    // touches the counters, and those are gone once this destructor has finished.
    ~CountingManager() override { waitForBackgroundLoads(); }
    qv::CellResource* createResource(const std::string& path, int tag, bool deferLoad) override {
        // Counted before the base class does its work, so a load that fails counts as well.
        ++creates;
        return qv::ResourceManager::createResource(path, tag, deferLoad);
    }
    qv::CellResource* getResourceUnloaded(const std::string& path, int tag) override {
        ++unloadedRequests;
        return qv::ResourceManager::getResourceUnloaded(path, tag);
    }
    void onDestoryResource(qv::CellResource* r) override { destroyed.push_back(r); }
    // Atomic because the worker increments them while the test thread may be reading.
    std::atomic<int> creates{0};
    std::atomic<int> unloadedRequests{0};
    std::vector<qv::CellResource*> destroyed;
};

// Holds the task worker until opened, so requests pile up before it runs.
class Gate : public qv::Runnable {
public:
    void run(const std::string&, int) override {
        std::unique_lock<std::mutex> l(m);
        // The predicate covers two cases: a release() that came before the worker got here returns
        // at once, and a spurious wake-up goes back to waiting.
        cv.wait(l, [this] { return open; });
    }
    void release() {
        std::lock_guard<std::mutex> l(m);
        // Changed under the mutex, so the worker cannot test the flag, miss the change and then
        // sleep through the notification.
        open = true;
        cv.notify_all();
    }
    std::mutex m;
    std::condition_variable cv;
    bool open = false;
};

// A reference that records the order in which deliveries reach it.
class RecordingRef : public Ref {
public:
    RecordingRef(int id, std::vector<int>& log, std::mutex& m) : id(id), log(log), m(m) {}
    void set(qv::CellResource* v) override {
        {
            // The log is shared by several references, so the lock guards the push; it is dropped
            // before the value is stored by the base class.
            std::lock_guard<std::mutex> l(m);
            log.push_back(id);
        }
        Ref::set(v);
    }
    int id;
    // Log and mutex are borrowed from the test and must outlive the last delivery.
    std::vector<int>& log;
    std::mutex& m;
};

// Polls with up to 10000 sleeps of one millisecond, so it gives up after ten seconds or a little
// more. The condition is tested once more after the last sleep.
bool waitUntil(const std::function<bool()>& done) {
    for (int i = 0; i < 10000; ++i) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}

class ResourceManagerTest : public cellrestest::SmallProjectTest {};

TEST_F(ResourceManagerTest, CacheReturnsTheSameResourceForAPath) {
    CountingManager m;
    qv::CellResource* a = m.getResource("save://cells/project.bin", 0);
    ASSERT_NE(a, nullptr);
    // The tag differs from the first request and the same resource still comes back: the path
    // alone is the cache key.
    EXPECT_EQ(m.getResource("save://cells/project.bin", 1), a);
    EXPECT_EQ(m.findResource("save://cells/project.bin"), a);
    EXPECT_EQ(m.creates, 1);
    EXPECT_GT(m.getMemorySize(), 0u);
    // Another spelling of the same file is another resource.
    qv::CellResource* b = m.getResource("save://cells//project.bin", 0);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(b, a);
    EXPECT_EQ(m.getCachedCount(), 2u);
}

struct EndingCase {
    const char* file;
    bool loads;
};

class EndingTest : public ResourceManagerTest, public ::testing::WithParamInterface<EndingCase> {};

// The same binary bytes are written under every name, so only the ending can decide whether the
// file loads.
TEST_P(EndingTest, ReaderChosenByTheLastThreeLetters) {
    const std::string bin = cellrestest::binaryOf(cellrestest::smallProject());
    ASSERT_TRUE(QVTestTempDir::writeFile(roots.save(std::string("cells/") + GetParam().file), bin));
    CountingManager m;
    qv::CellResource* r = m.getResource(std::string("save://cells/") + GetParam().file, 0);
    EXPECT_EQ(r != nullptr, GetParam().loads);
    EXPECT_TRUE(takeBoxes().empty());  // neither ending: no message either
    if (r) {
        EXPECT_NE(r->findSpriteMeta("walker"), nullptr);
    }
}

// "projectbin" has no dot and still loads, because the last three letters are compared and nothing
// else. The comparison is case-sensitive, so "a.BIN" matches no reader.
INSTANTIATE_TEST_SUITE_P(Paths, EndingTest,
                         ::testing::Values(EndingCase{"a.bin", true}, EndingCase{"projectbin", true},
                                           EndingCase{"a.BIN", false}, EndingCase{"a.png", false}));

TEST_F(ResourceManagerTest, XmlEndingUsesTheXmlReader) {
    CountingManager m;
    qv::CellResource* r = m.getResource("save://cells/project.xml", 0);
    ASSERT_NE(r, nullptr);
    EXPECT_NE(r->getMapMeta("tiles", "ground"), nullptr);
}

TEST_F(ResourceManagerTest, FailedLoadShowsOneMessageBoxAndIsNotCached) {
    std::string cut = cellrestest::binaryOf(cellrestest::smallProject());
    // Dropping the last three bytes is enough for the whole file to be refused; no partial
    // resource is kept.
    cut.resize(cut.size() - 3);
    ASSERT_TRUE(QVTestTempDir::writeFile(roots.save("cells/cut.bin"), cut));
    CountingManager m;
    EXPECT_EQ(m.getResource("save://cells/cut.bin", 0), nullptr);
    auto boxes = takeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "initCellResourceBIN failed");
    EXPECT_EQ(boxes[0].message, "save://cells/cut.bin");
    EXPECT_EQ(m.getCachedCount(), 0u);
    EXPECT_EQ(m.findResource("save://cells/cut.bin"), nullptr);
    // Not remembered: the next request reads the file again.
    EXPECT_EQ(m.getResource("save://cells/cut.bin", 0), nullptr);
    EXPECT_EQ(takeBoxes().size(), 1u);
    // Both failed requests reached createResource(), so the failure itself was not cached.
    EXPECT_EQ(m.creates, 2);
    // Once the file is good it loads.
    ASSERT_TRUE(QVTestTempDir::writeFile(roots.save("cells/cut.bin"), cellrestest::binaryOf(cellrestest::smallProject())));
    EXPECT_NE(m.getResource("save://cells/cut.bin", 0), nullptr);
}

// A cached resource that was asked for unloaded is handed out by getResource() as it is. One built
// by a background load is treated differently: there the first getResource() brings in the
// textures, as ThreeBackgroundRequestsShareOneLoadInOrder shows.
TEST_F(ResourceManagerTest, UnloadedRequestThenGetKeepsItUnloadedUntilReload) {
    CountingManager m;
    qv::CellResource* r = m.getResourceUnloaded("save://cells/project.bin", 0);
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->isUnloaded());
    EXPECT_EQ(m.getResource("save://cells/project.bin", 0), r);
    EXPECT_TRUE(r->isUnloaded());
    EXPECT_EQ(m.getMemorySize(), 0u);
    r->reload();
    EXPECT_GT(m.getMemorySize(), 0u);
}

TEST_F(ResourceManagerTest, DestroyRemovesWithTheHookFirst) {
    CountingManager m;
    EXPECT_FALSE(m.destroyResource("save://cells/project.bin"));
    qv::CellResource* r = m.getResource("save://cells/project.bin", 0);
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(m.destroyResource("save://cells/project.bin"));
    ASSERT_EQ(m.destroyed.size(), 1u);
    // Only the address is compared; the resource is gone by now and must not be dereferenced.
    EXPECT_EQ(m.destroyed[0], r);
    EXPECT_EQ(m.findResource("save://cells/project.bin"), nullptr);
    EXPECT_FALSE(m.destroyResource("save://cells/project.bin"));

    m.getResource("save://cells/project.bin", 0);
    m.getResource("save://cells/project.xml", 0);
    m.destroyAllResources();
    // One from the single destroy above plus the two cached since, 1 + 2 = 3: the hook runs for
    // destroyAllResources() too.
    EXPECT_EQ(m.destroyed.size(), 3u);
    EXPECT_EQ(m.getCachedCount(), 0u);
}

TEST_F(ResourceManagerTest, ThreeBackgroundRequestsShareOneLoadInOrder) {
    CountingManager m;
    // A baseline, since only the difference matters: the count covers live textures made elsewhere
    // as well.
    const int texturesBefore = qv::QVTexture2D::getLiveCount();
    auto* gate = new Gate();
    // Queued before the loads, so the worker is held in the gate while the three requests meet in
    // the queue. Without it the first load could finish before the second request, and sharing
    // would not be tested.
    qv::TaskManager::getInstance()->addTask(gate, "gate", false, 100);
    std::vector<int> order;
    std::mutex orderLock;
    std::vector<RecordingRef*> refs;
    for (int i = 0; i < 3; ++i) {
        refs.push_back(new RecordingRef(i, order, orderLock));
        m.loadResourceAsync("save://cells/project.bin", refs.back(), 0);
        EXPECT_EQ(refs.back()->getCount(), 2);  // the manager holds one count
    }
    EXPECT_TRUE(m.isLoading("save://cells/project.bin"));
    EXPECT_FALSE(m.isLoading("save://cells/project.xml"));
    gate->release();
    // The checks below read the log without its lock, so isLoading() must turn false only after
    // the last delivery has been made.
    ASSERT_TRUE(waitUntil([&] { return !m.isLoading("save://cells/project.bin"); }));

    EXPECT_EQ(m.unloadedRequests, 1);  // one task ran
    EXPECT_EQ(m.creates, 1);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
    qv::CellResource* r = refs[0]->get();
    ASSERT_NE(r, nullptr);
    for (RecordingRef* ref : refs) {
        EXPECT_EQ(ref->get(), r);
        // The manager has given its count back; the one left is from the test's own new, and
        // release() drops it.
        EXPECT_EQ(ref->getCount(), 1);
        ref->release();
    }
    // The worker built it without making a single texture (textures touch
    // the GL state cache and counted images); the main thread's first
    // request gives them.
    EXPECT_EQ(qv::QVTexture2D::getLiveCount(), texturesBefore);
    EXPECT_TRUE(r->isUnloaded());
    EXPECT_EQ(r->getMemorySize(), 0u);
    // Also shows that r is still valid after the references were released: the cache keeps the
    // resource, the references only carried its address.
    EXPECT_EQ(m.getResource("save://cells/project.bin", 0), r);
    EXPECT_FALSE(r->isUnloaded());
    EXPECT_GT(r->getMemorySize(), 0u);
    // The load was queued behind the gate and has finished, so the worker has left run() and the
    // gate can be deleted.
    delete gate;
}

TEST_F(ResourceManagerTest, BackgroundLoadOfACachedPathStillQueuesAndFindsIt) {
    CountingManager m;
    qv::CellResource* r = m.getResource("save://cells/project.bin", 0);
    auto* ref = new Ref();
    m.loadResourceAsync("save://cells/project.bin", ref, 0);
    ASSERT_TRUE(waitUntil([&] { return !m.isLoading("save://cells/project.bin"); }));
    EXPECT_EQ(ref->get(), r);
    // The worker found the cached resource and built nothing; the next check shows that it left
    // the loaded textures alone as well.
    EXPECT_EQ(m.creates, 1);
    EXPECT_FALSE(r->isUnloaded());
    ref->release();
}

TEST_F(ResourceManagerTest, FailedBackgroundLoadDeliversNullToEveryone) {
    CountingManager m;
    auto* gate = new Gate();
    qv::TaskManager::getInstance()->addTask(gate, "gate", false, 100);
    auto* a = new Ref();
    auto* b = new Ref();
    // Starting from a non-null value proves that null was delivered and is not just what the
    // reference held from the start. The pointer is never dereferenced.
    a->set(reinterpret_cast<qv::CellResource*>(&m));  // anything but null
    m.loadResourceAsync("save://cells/none.bin", a, 0);
    m.loadResourceAsync("save://cells/none.bin", b, 0);
    gate->release();
    ASSERT_TRUE(waitUntil([&] { return !m.isLoading("save://cells/none.bin"); }));
    EXPECT_EQ(a->get(), nullptr);
    EXPECT_EQ(b->get(), nullptr);
    EXPECT_EQ(a->getCount(), 1);
    // Two requests but one box, so they shared a single attempt.
    EXPECT_EQ(takeBoxes().size(), 1u);
    EXPECT_EQ(m.getCachedCount(), 0u);
    a->release();
    b->release();
    delete gate;
}

TEST_F(ResourceManagerTest, ManagerOutlivesItsQueuedLoads) {
    auto* m = new CountingManager();
    auto* gate = new Gate();
    qv::TaskManager::getInstance()->addTask(gate, "gate", false, 100);
    auto* ref = new Ref();
    m->loadResourceAsync("save://cells/project.bin", ref, 0);
    std::atomic<bool> gone{false};
    // The destructor blocks until the queued load is done, and that load waits behind the gate.
    // Deleting the manager on the test thread would never reach gate->release(), so another thread
    // does it.
    std::thread killer([&] {
        delete m;
        gone = true;
    });
    // Gives the other thread time to enter the destructor; a destructor that did not wait would
    // most likely have set the flag by then.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_FALSE(gone.load());  // waits for the task that points at it
    gate->release();
    killer.join();
    EXPECT_TRUE(gone.load());
    // The load has given back the manager's count even though the manager was being destroyed.
    EXPECT_EQ(ref->getCount(), 1);
    ref->release();
    delete gate;
}

// The worker loads while the main thread keeps using the cache: sanitizer
// builds see any unguarded access.
TEST_F(ResourceManagerTest, BackgroundLoadsRaceForegroundUse) {
    // p0 belongs to the foreground loop, p1 to p5 are loaded in the background, so the two sides
    // share the cache but not a resource.
    const int kPaths = 6;
    for (int i = 0; i < kPaths; ++i)
        ASSERT_TRUE(cellrestest::writeSmallProject(roots.save("cells/"), "p" + std::to_string(i)));
    CountingManager m;
    std::vector<Ref*> refs;
    for (int i = 1; i < kPaths; ++i) {
        refs.push_back(new Ref());
        m.loadResourceAsync("save://cells/p" + std::to_string(i) + ".bin", refs.back(), 0);
    }
    int rounds = 0;
    auto anyLoading = [&] {
        for (int i = 1; i < kPaths; ++i)
            if (m.isLoading("save://cells/p" + std::to_string(i) + ".bin")) return true;
        return false;
    };
    do {
        // Fetched anew in every round, because the destroy below may have removed p0 in the round
        // before.
        qv::CellResource* r = m.getResource("save://cells/p0.bin", 0);
        ASSERT_NE(r, nullptr);
        r->unload();
        r->reload();
        m.getMemorySize();
        for (int i = 1; i < kPaths; ++i) m.findResource("save://cells/p" + std::to_string(i) + ".bin");
        // Rounds 5, 10, 15 and so on drop p0, so the next round has to create it while background
        // loads may be adding entries. The loop makes at least 20 rounds even when the loads
        // finish early.
        if (++rounds % 5 == 0) m.destroyResource("save://cells/p0.bin");
    } while (anyLoading() || rounds < 20);
    for (int i = 1; i < kPaths; ++i) {
        qv::CellResource* r = refs[i - 1]->get();
        ASSERT_NE(r, nullptr);
        // The first foreground request for a path loaded in the background returns the delivered
        // resource and gives it its textures.
        EXPECT_EQ(m.getResource("save://cells/p" + std::to_string(i) + ".bin", 0), r);
        EXPECT_FALSE(r->isUnloaded());
        refs[i - 1]->release();
    }
    EXPECT_TRUE(takeBoxes().empty());
}

}  // namespace
