/*
 * Checks the hold counts of the reentrant lock, the return values of the atomic counter and the
 * lifetime of the reference holders. Threads are joined before results are read, so plain
 * variables can carry them.
 */
#include <gtest/gtest.h>

#include <set>
#include <thread>
#include <vector>

#include "engine/quorvelsoft/thread/AtomicInteger.h"
#include "engine/quorvelsoft/thread/AtomicReference.h"
#include "engine/quorvelsoft/thread/ReentrantLock.h"

TEST(ReentrantLock, CountsHoldsAndLetsTheHolderReenter) {
    qv::ReentrantLock l;
    EXPECT_EQ(l.lock(), 1);
    EXPECT_EQ(l.lock(), 2);
    EXPECT_EQ(l.getHoldCount(), 2);
    EXPECT_EQ(l.unlock(), 1);
    EXPECT_EQ(l.unlock(), 0);
    // Another thread can take it once released.
    bool got = false;
    std::thread t([&] {
        // Blocks for good, and the join with it, if the main thread still holds a count, for
        // example after two locks and one unlock.
        l.lock();
        got = true;
        l.unlock();
    });
    t.join();
    EXPECT_TRUE(got);
}

TEST(AtomicInteger, CountsAcrossThreads) {
    qv::AtomicInteger n;
    EXPECT_EQ(n.getAndIncrement(), 0);
    EXPECT_EQ(n.incrementAndGet(), 2);
    EXPECT_EQ(n.decrementAndGet(), 1);
    std::vector<std::thread> ts;
    for (int i = 0; i < 4; ++i)
        ts.emplace_back([&] {
            for (int k = 0; k < 1000; ++k) n.incrementAndGet();
        });
    for (auto& t : ts) t.join();
    // The single-threaded steps leave 1, and 4 threads add 1000 each; a lost update would give
    // less than 4001.
    EXPECT_EQ(n.get(), 4001);
}

namespace {
// Counts live holders through a counter owned by the test, so deletion can be seen without
// touching the deleted object.
struct Counted : qv::Reference<int*> {
    explicit Counted(int* alive) : alive_(alive) { ++*alive_; }
    ~Counted() override { --*alive_; }
    int* alive_;
};
struct CountedAtomic : qv::AtomicReference<int*> {
    explicit CountedAtomic(int* alive) : alive_(alive) { ++*alive_; }
    ~CountedAtomic() override { --*alive_; }
    int* alive_;
};
}  // namespace

TEST(Reference, ReleaseAtOneDeletesTheHolderNotTheValue) {
    int alive = 0, value = 5;
    auto* r = new Counted(&alive);
    EXPECT_EQ(r->get(), nullptr);
    EXPECT_EQ(r->getCount(), 1);
    EXPECT_EQ(r->isUnique(), 1);
    r->set(&value);
    r->retain();
    EXPECT_EQ(r->isUnique(), 0);
    r->release();
    EXPECT_EQ(alive, 1);
    EXPECT_EQ(*r->get(), 5);
    r->release();
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(value, 5);

    auto* a = new CountedAtomic(&alive);
    a->set(&value);
    a->retain();
    // The holder starts at 1 and is retained to 2, so this release leaves it alive for the main
    // thread.
    std::thread t([a] { a->release(); });
    t.join();
    EXPECT_EQ(a->getCount(), 1);
    a->release();
    EXPECT_EQ(alive, 0);
}
