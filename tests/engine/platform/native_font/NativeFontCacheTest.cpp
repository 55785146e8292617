/*
 * Drives a glyph cache with the fake renderer, so that every place in the atlas can be worked out
 * by hand. Glyphs run left to right with one pixel between them. When no row is left the cache
 * starts over, in a larger texture until 1024 is reached, and tells its listeners. The fake's
 * configuration is shared by the whole process, so the fixture resets it before each test. A test
 * takes listeners on its stack off the cache before it releases the cache.
 */
#include <gtest/gtest.h>

#include "engine/base/SGAutoreleasePool.h"
#include "engine/base/SGDictionary.h"
#include "engine/base/SGNotificationCenter.h"
#include "engine/platform/native_font/SGNativeFontCache.h"
#include "engine/platform/native_font/SGNativeFontManager.h"
#include "engine/shaders/SGGLStateCache.h"
#include "engine/textures/SGTexture2D.h"
#include "tests/engine/platform/native_font/FakeNativeFont.h"
#include "tests/support/sg2d/SGTestGL.h"

using namespace sg2d;
using sg2dtest::fakeFontConfig;

namespace {

// Notes the texture size at the moment of each call, which shows that the new size is already in
// place when listeners are told. With removeSelf set it leaves the listener list from inside the
// callback.
class CountingListener : public SGNativeFontCacheListener {
public:
    void onCacheTextureChanged(SGNativeFontCache* cache) override {
        ++calls;
        sizes.push_back(cache->getTextureSize());
        if (removeSelf) cache->removeTextureListener(this);
    }
    int calls = 0;
    bool removeSelf = false;
    std::vector<SGSize> sizes;
};

class NativeFontCacheTest : public sg2dtest::GLTest {
protected:
    void SetUp() override {
        GLTest::SetUp();
        fakeFontConfig() = sg2dtest::FakeFontConfig();
        SGNativeFontCache::setRendererFactory(&sg2dtest::FakeNativeFont::create);
    }
    void TearDown() override {
        SGNativeFontCache::setRendererFactory(nullptr);
        SGPoolManager::sharedPoolManager()->pop();
        sgGLInvalidateStateCache();
        GLTest::TearDown();
    }
    // Retained by the test; released in the test body.
    SGNativeFontCache* makeCache(float side = 256) {
        SGNativeFontCache* c = SGNativeFontCache::create("Default_16", 16, 0, SGSize(side, side));
        // The extra reference keeps the cache alive independently of the autorelease pool. A
        // failed creation is passed on as null for the test to assert on.
        if (c) c->retain();
        return c;
    }
};

TEST_F(NativeFontCacheTest, PacksRowsOneLeadingPlusOnePixelTall) {
    SGNativeFontCache* cache = makeCache();
    ASSERT_NE(cache, nullptr);
    EXPECT_EQ(cache->getTexture()->getPixelFormat(), kSGTexture2DPixelFormat_AI88);
    EXPECT_EQ(cache->getTexture()->getPixelsWide(), 256u);
    // 9-pixel glyphs and a 1-pixel gap: 25 per 256-pixel row.
    std::vector<SGRect> rects;
    // Each glyph moves the pen by 10, so the 25th sits at 240 and leaves the pen at 250. The 26th
    // would need 250 + 9 + 1 = 260 and opens the next row, at 15 + 1 = 16.
    for (uint32_t code = 0x100; code < 0x100 + 26; ++code) rects.push_back(cache->getGlyph(code)->rect);
    EXPECT_TRUE(rects[0].origin.equals(SGPoint(0, 0)));
    EXPECT_TRUE(rects[0].size.equals(SGSize(9, 15)));
    EXPECT_TRUE(rects[1].origin.equals(SGPoint(10, 0)));
    EXPECT_TRUE(rects[24].origin.equals(SGPoint(240, 0)));
    EXPECT_TRUE(rects[25].origin.equals(SGPoint(0, 16)));
    cache->release();
}

TEST_F(NativeFontCacheTest, SixteenRowsFitTheSeventeenthStartsOver) {
    SGNativeFontCache* cache = makeCache();
    CountingListener listener;
    cache->addTextureListener(&listener);
    uint32_t code = 0x1000;
    // A row is 16 high, so the sixteenth starts at 240 and ends exactly at 256. All 400 glyphs fit
    // without a single event.
    for (int i = 0; i < 16 * 25; ++i) cache->getGlyph(code++);
    EXPECT_EQ(cache->getPenY(), 240);
    EXPECT_EQ(listener.calls, 0);
    EXPECT_EQ(cache->getGlyphCount(), 400u);
    const SGNativeFontCache::GlyphEntry* e = cache->getGlyph(code++);
    EXPECT_EQ(listener.calls, 1);
    EXPECT_TRUE(cache->getTextureSize().equals(SGSize(512, 512)));
    EXPECT_EQ(cache->getTexture()->getPixelsWide(), 512u);
    EXPECT_TRUE(e->rect.origin.equals(SGPoint(0, 0)));
    // Starting over forgets all 400 earlier glyphs; only the one that did not fit is in the new
    // atlas, at its origin.
    EXPECT_EQ(cache->getGlyphCount(), 1u);
    cache->removeTextureListener(&listener);
    cache->release();
}

TEST_F(NativeFontCacheTest, GrowsTo512Then1024AndNoFurther) {
    fakeFontConfig().defaultWidth = 100;
    fakeFontConfig().leading = 100;
    SGNativeFontCache* cache = makeCache();
    CountingListener listener;
    cache->addTextureListener(&listener);
    // At 101 pixels a step the atlas holds 4 glyphs at 256, 25 at 512 and 100 at 1024, so the
    // fourth event comes after about 230 codes. The upper bound on the code ends the loop if
    // events stop coming.
    uint32_t code = 0x2000;
    while (listener.calls < 4 && code < 0x3000) cache->getGlyph(code++);
    ASSERT_EQ(listener.sizes.size(), 4u);
    EXPECT_TRUE(listener.sizes[0].equals(SGSize(512, 512)));
    EXPECT_TRUE(listener.sizes[1].equals(SGSize(1024, 1024)));
    // At 1024 the atlas still starts over and still reports it, but keeps its size.
    EXPECT_TRUE(listener.sizes[2].equals(SGSize(1024, 1024)));
    EXPECT_TRUE(listener.sizes[3].equals(SGSize(1024, 1024)));
    EXPECT_EQ(cache->getTexture()->getPixelsWide(), 1024u);
    cache->removeTextureListener(&listener);
    cache->release();
}

TEST_F(NativeFontCacheTest, AGlyphEndingOnTheLastColumnStaysInTheRow) {
    struct Case {
        float first;
        float expectX;
        float expectY;
    };
    // The first glyph's width + 1 sets the pen: 246 + 9 + 1 = 256 fits, 247 does not.
    for (const Case& c : {Case{245, 246, 0}, Case{246, 0, 16}}) {
        fakeFontConfig().widths = {{0x41, c.first}, {0x42, 9}};
        SGNativeFontCache* cache = makeCache();
        cache->getGlyph(0x41);
        const SGNativeFontCache::GlyphEntry* e = cache->getGlyph(0x42);
        EXPECT_TRUE(e->rect.origin.equals(SGPoint(c.expectX, c.expectY))) << "first width " << c.first;
        cache->release();
    }
}

TEST_F(NativeFontCacheTest, SameCodeTwiceRendersOnce) {
    SGNativeFontCache* cache = makeCache();
    const auto* a = cache->getGlyph(0x61);
    // Counted after the first request, so that only the second one is measured, whatever was
    // rendered before.
    const int renders = fakeFontConfig().renders;
    const auto* b = cache->getGlyph(0x61);
    EXPECT_EQ(a, b);
    EXPECT_EQ(fakeFontConfig().renders, renders);
    EXPECT_EQ(a->code, 0x61u);
    cache->release();
}

TEST_F(NativeFontCacheTest, UndrawableCharacterTakesTheSpaceUnderItsOwnCode) {
    // Width 0 makes the fake return null for 0x7F0. The cache then uses the space, 5 wide here,
    // but files the entry under the code asked for, so the next request finds it.
    fakeFontConfig().widths = {{0x7F0, 0}, {32, 5}};
    SGNativeFontCache* cache = makeCache();
    const auto* e = cache->getGlyph(0x7F0);
    EXPECT_EQ(e->code, 0x7F0u);
    EXPECT_TRUE(e->rect.size.equals(SGSize(5, 15)));
    EXPECT_EQ(e->advance, 5);
    EXPECT_EQ(cache->getGlyph(0x7F0), e);
    cache->release();
}

TEST_F(NativeFontCacheTest, BackgroundForgetsGlyphsButKeepsPenAndTexture) {
    SGNativeFontCache* cache = makeCache();
    cache->getGlyph(0x61);
    cache->getGlyph(0x62);
    SGTexture2D* texture = cache->getTexture();
    const unsigned int generation = cache->getGeneration();
    SGNotificationCenter::sharedNotificationCenter()->postNotification("event_come_to_background");
    EXPECT_EQ(cache->getGlyphCount(), 0u);
    EXPECT_EQ(cache->getTexture(), texture);
    EXPECT_EQ(cache->getGeneration(), generation);
    // Two glyphs had moved the pen to 20. The character is rendered afresh at that place, not at
    // its old one at 0, because going to the background clears the entries but not the pen.
    EXPECT_TRUE(cache->getGlyph(0x61)->rect.origin.equals(SGPoint(20, 0)));
    // Coming back does more: the pen returns to 0 and the generation changes, which tells holders
    // of old rects that these no longer apply.
    SGNotificationCenter::sharedNotificationCenter()->postNotification("event_come_to_foreground");
    EXPECT_EQ(cache->getGlyphCount(), 0u);
    EXPECT_EQ(cache->getPenX(), 0);
    EXPECT_NE(cache->getGeneration(), generation);
    cache->release();
}

TEST_F(NativeFontCacheTest, ListenerMayLeaveDuringTheEvent) {
    SGNativeFontCache* cache = makeCache();
    CountingListener a;
    CountingListener b;
    a.removeSelf = true;
    cache->addTextureListener(&a);
    cache->addTextureListener(&b);
    // The first listener removes itself during this event, and the second must still be reached in
    // the same round. Hence one call against two after both events.
    cache->onForeground(nullptr);
    cache->onForeground(nullptr);
    EXPECT_EQ(a.calls, 1);
    EXPECT_EQ(b.calls, 2);
    cache->removeTextureListener(&b);
    cache->release();
}

TEST(NativeFontManagerTest, SizesRoundToMultiplesOfFour) {
    // Sizes go to the nearest multiple of four, and a tie goes down: 14 becomes 12 and 18 becomes
    // 16, while 15 and 19 go up.
    const std::pair<int, const char*> cases[] = {
        {12, "Default_12"}, {13, "Default_12"}, {14, "Default_12"}, {15, "Default_16"},
        {16, "Default_16"}, {18, "Default_16"}, {19, "Default_20"}};
    for (const auto& c : cases) {
        EXPECT_EQ(SGNativeFontManager::cacheKeyForSize(c.first), c.second) << c.first;
    }
}

TEST(NativeFontManagerTest, GetCacheIgnoresOtherObjects) {
    SGNativeFontManager* m = SGNativeFontManager::sharedManager();
    EXPECT_EQ(m, SGNativeFontManager::sharedManager());
    EXPECT_EQ(m->getCache("no_such_key"), nullptr);
    SGObject* other = new SGObject();
    // The dictionary takes a reference of its own, so the test can drop the one from new. The
    // lookup must check the type and answer null for an entry that is not a cache.
    m->getCaches()->setObject(other, "not_a_cache");
    other->release();
    EXPECT_EQ(m->getCache("not_a_cache"), nullptr);
    // The manager is shared by the whole process, so the entry would otherwise still be there for
    // later tests.
    m->getCaches()->removeObjectForKey("not_a_cache");
}

}  // namespace
