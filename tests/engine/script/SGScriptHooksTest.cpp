/*
 * Checks when the engine core calls into a script engine: on the death of handler entries and of
 * objects known to the script side. A recording engine is installed through the shared manager and
 * notes what it is told, while releasing objects sets off the calls. Manager and pool are shared
 * by the process, so the fixture resets both after each test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/base/SGAutoreleasePool.h"
#include "engine/base/SGObject.h"
#include "engine/script/SGScriptEngineManager.h"
#include "engine/script/SGScriptEngineProtocol.h"
#include "engine/script/SGScriptHandlerEntry.h"
#include "engine/script/SGTouchScriptHandlerEntry.h"

using namespace sg2d;

namespace {

// Records the calls the engine core makes; installed only by these tests.
struct RecordingEngine : SGScriptEngineProtocol {
    int type = kSGScriptTypeNone;
    std::vector<int> removedHandlers;
    // Addresses for comparison only: the objects are being destroyed when they are reported and
    // must not be used through this list.
    std::vector<SGObject*> droppedProxies;

    int getScriptType() override { return type; }
    void removeScriptObjectByCCObject(SGObject* o) override { droppedProxies.push_back(o); }
    void removeScriptHandler(int h) override { removedHandlers.push_back(h); }
    int reallocateScriptHandler(int h) override { return h + 100; }
    int executeNodeEvent(SGNode*, int) override { return 0; }
    int executeNotificationEvent(SGNotificationCenter*, const char*) override { return 0; }
    int executeCallFuncActionEvent(SGAction*, SGObject*) override { return 0; }
    int executeSchedule(int, float, SGNode*) override { return 0; }
    int executeLayerTouchesEvent(SGLayer*, int, SGSet*) override { return 0; }
    int executeLayerTouchEvent(SGLayer*, int, SGTouch*) override { return 0; }
    int executeLayerKeypadEvent(SGLayer*, int) override { return 0; }
    int executeAccelerometerEvent(SGLayer*, AccelerationSample*) override { return 0; }
};

struct ScriptHooksTest : ::testing::Test {
    void TearDown() override {
        // The engine is taken out before the pool is destroyed, since objects dying with the pool
        // would otherwise call into it.
        SGScriptEngineManager::sharedManager()->removeScriptEngine();
        SGPoolManager::destroySharedManager();
    }
};

}  // namespace

TEST_F(ScriptHooksTest, NoEngineIsInstalled) {
    EXPECT_EQ(SGScriptEngineManager::sharedManager()->getScriptEngine(), nullptr);
    // Hooks with no engine do nothing: a handler entry dies quietly.
    auto* e = new SGScriptHandlerEntry(12);
    // The entry starts with one reference, so this release destroys it and runs the removal path
    // for handler 12 with no engine to call.
    e->release();
    SUCCEED();
}

TEST_F(ScriptHooksTest, EntryIdsCountUpFromOne) {
    // Both kinds of entry draw from one counter that outlives a test, so ids are compared with
    // each other and not with fixed numbers.
    SGScriptHandlerEntry* a = SGScriptHandlerEntry::create(0);
    SGTouchScriptHandlerEntry* b = SGTouchScriptHandlerEntry::create(5, true, -3, false);
    EXPECT_GT(a->getEntryId(), 0);
    EXPECT_EQ(b->getEntryId(), a->getEntryId() + 1);
    EXPECT_EQ(b->getHandler(), 5);
    EXPECT_TRUE(b->isMultiTouches());
    EXPECT_EQ(b->getPriority(), -3);
    EXPECT_FALSE(b->getSwallowsTouches());
    EXPECT_EQ(b->retainCount(), 1u);  // autoreleased: the pool holds it
}

TEST_F(ScriptHooksTest, InstalledEngineSeesHandlerAndProxyRemoval) {
    RecordingEngine engine;
    SGScriptEngineManager::sharedManager()->setScriptEngine(&engine);

    auto* withHandler = new SGScriptHandlerEntry(42);
    auto* without = new SGScriptHandlerEntry(0);
    withHandler->release();
    without->release();
    // Handler 0 means no handler, so the second entry's death is not reported.
    EXPECT_EQ(engine.removedHandlers, std::vector<int>{42});

    auto* plain = new SGObject();
    plain->release();  // no proxy and type 0: not reported
    auto* proxied = new SGObject();
    // A non-zero id marks the object as having a script proxy, which is enough for a report even
    // with type 0.
    proxied->m_nLuaID = 7;
    // The address is copied beforehand because release destroys the object.
    SGObject* proxiedAddr = proxied;
    proxied->release();
    ASSERT_EQ(engine.droppedProxies.size(), 1u);
    EXPECT_EQ(engine.droppedProxies[0], proxiedAddr);

    engine.type = kSGScriptTypeJavascript;  // type 2 reports every object
    auto* any = new SGObject();
    any->release();
    // This object has no proxy id, so the step from 1 to 2 comes from the engine type alone.
    EXPECT_EQ(engine.droppedProxies.size(), 2u);
}
