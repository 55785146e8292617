/*
 * Tests the cell world at two levels. The plain tests give a camera layer hand-made map sizes and
 * nodes that count their draws; the fixture tests write a small world project under the save root,
 * read it back as a resource and build a CCellWorld from it. The scene effect tests add a mounted
 * pack and a replacement resource manager on top of that. In the fixtures build() has to run
 * before init(), because init() passes on the resource and world set that build() stored. Teardown
 * goes the other way: the world is released before its resource is deleted.
 */
#include "game/world/CCellWorld.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <memory>
#include <string>

#include "engine/base/SGArray.h"
#include "engine/base/SGAutoreleasePool.h"
#include "engine/quorvelsoft/cellmap/CCellMapDynamic.h"
#include "engine/quorvelsoft/cellmap/CMapMeta.h"
#include "engine/quorvelsoft/cellres/CellResource.h"
#include "engine/quorvelsoft/io/FileSystemReader.h"
#include "engine/quorvelsoft/particle/ParticleSystem.h"
#include "game/core/MyResourceManager.h"
#include "game/world/A_Star.h"
#include "game/world/CCellWorldLayer.h"
#include "support/qv/QVTestRoots.h"
#include "support/qv/QVTestTempDir.h"
#include "support/qv/TestPackWriter.h"
#include "tests/game/core/resource/FakeResourceServices.h"
#include "tests/game/world/WorldTestFixtures.h"
#include "tests/support/sg2d/SGTestGL.h"

namespace {

using quorvel::CCellWorld;
using quorvel::CCellWorldLayer;

using worldtest::drain;

// Counts its own draws; stands for any engine-layer object on the map.
class CountingNode : public qv::QVNode {
public:
    explicit CountingNode(int* counter) : counter(counter) { init(); }
    void draw() override { ++*counter; }
    // Borrowed from a local of the test, so the node must not be drawn after that local is gone.
    int* counter;
};

// Derives straight from SGNode and so carries no bounds, which lets the culling test cover
// children that cannot be measured.
class CountingPlainNode : public sg2d::SGNode {
public:
    explicit CountingPlainNode(int* counter) : counter(counter) { init(); }
    void draw() override { ++*counter; }
    int* counter;
};

// Positions a fresh node and gives its creation reference to the autorelease pool, so the result
// can go straight into addChild() with no release by the caller.
template <typename T>
T* placed(T* node, float x, float y, const sg2d::SGRect* bounds = nullptr) {
    node->setPosition(sg2d::SGPoint(x, y));
    // SGNode has no setBounds() to call here, so the branch is dropped at compile time for plain
    // nodes and a bounds argument has no effect on them.
    if constexpr (std::is_base_of_v<qv::QVNode, T>) {
        if (bounds) node->setBounds(*bounds);
    }
    node->autorelease();
    return node;
}

TEST(CCellWorldTest, PrioritiesNameSubLayers) {
    // Pairs of priority and expected sub-layer. Priorities -2 to 2 give 0, 1, 3, 5 and 6, so 2 and
    // 4 do not come up; the values tried outside that range give -1.
    const int expected[][2] = {{-3, -1}, {-2, 0}, {-1, 1}, {0, 3}, {1, 5}, {2, 6}, {3, -1}, {100, -1}};
    for (const auto& e : expected) EXPECT_EQ(CCellWorld::subLayerForPriority(e[0]), e[1]) << e[0];
}

TEST(CCellWorldTest, CameraClampsToTheMap) {
    qv::CMapMeta map(nullptr, 80, 40, 1, 25, 25);  // 2000 x 1000
    auto* layer = new CCellWorldLayer(nullptr, &map);
    // The width a layer reports before setViewSize() has been called.
    EXPECT_EQ(layer->getViewSize().width, 400.0f);
    layer->setViewSize(480, 320);
    struct Case {
        float x, y, ex, ey;
    };
    // The upper limit is map size minus view size: 2000 - 480 = 1520 and 1000 - 320 = 680. So
    // (1990, 990) ends at (1520, 680), and the negative x is raised to 0.
    const Case cases[] = {{-50, 10000, 0, 680}, {1990, 990, 1520, 680}, {300, 200, 300, 200}, {0, 0, 0, 0}};
    for (const Case& c : cases) {
        layer->setViewPosition(c.x, c.y);
        EXPECT_EQ(layer->getViewPosition().x, c.ex);
        EXPECT_EQ(layer->getViewPosition().y, c.ey);
        // The layer moves against the camera: with the view at x 1520 the layer sits at -1520,
        // which puts map point 1520 on the view's left edge.
        EXPECT_EQ(layer->getPosition().x, -c.ex);
        EXPECT_EQ(layer->getPosition().y, -c.ey);
    }
    layer->release();

    // Narrower than the view: the view shrinks to the map and x stays 0.
    qv::CMapMeta narrow(nullptr, 10, 40, 1, 30, 25);  // 300 x 1000
    // The layer is given the address of a map on the stack, so it is released before the test
    // function returns.
    auto* small = new CCellWorldLayer(nullptr, &narrow);
    small->setViewSize(480, 320);
    EXPECT_EQ(small->getViewSize().width, 300.0f);
    // With the view shrunk to 300 on a 300 pixel map, 300 - 300 leaves 0 as the one legal x,
    // whatever is asked for.
    for (float x : {-10.0f, 0.0f, 1.0f, 150.0f, 5000.0f}) {
        small->setViewPosition(x, 20);
        EXPECT_EQ(small->getViewPosition().x, 0.0f) << x;
    }
    small->release();

    // No map: the camera is taken as given.
    auto* free = new CCellWorldLayer(nullptr, nullptr);
    free->setViewSize(5000, 5000);
    free->setViewPosition(-50, 10000);
    EXPECT_EQ(free->getViewPosition().x, -50.0f);
    EXPECT_EQ(free->getViewPosition().y, 10000.0f);
    free->release();
}

TEST(CCellWorldTest, DrawingCullsByBoundsAndSkipsSubLayerSix) {
    qv::CMapMeta map(nullptr, 80, 40, 1, 25, 25);
    auto* layer = new CCellWorldLayer(nullptr, &map);
    layer->setViewSize(480, 320);
    layer->setViewPosition(100, 100);  // view 100..580 x 100..420
    const sg2d::SGRect box(0, 0, 10, 10);
    const sg2d::SGRect none(0, 0, 0, 0);
    int inside = 0, farNoBounds = 0, touching = 0, outside = 0, hidden = 0, plain = 0, lifted = 0;
    layer->getSubLayer(3)->addChild(placed(new CountingNode(&inside), 200, 200, &box), 200, 3);
    // Far outside the view but still drawn: bounds of zero size exempt a node from culling.
    layer->getSubLayer(0)->addChild(placed(new CountingNode(&farNoBounds), 9000, 9000, &none), 0, 0);
    // The box starts exactly on the view's right and bottom edges, 100 + 480 and 100 + 320.
    // Touching an edge counts as visible.
    layer->getSubLayer(5)->addChild(placed(new CountingNode(&touching), 580, 420, &box), 420, 5);
    // The y lies within the view and x 591 is past the right edge at 580, so x alone decides that
    // this one is culled.
    layer->getSubLayer(4)->addChild(placed(new CountingNode(&outside), 591, 200, &box), 200, 4);
    // Same place and box as the visible node, so the sub-layer is the one reason it is not drawn.
    layer->getSubLayer(6)->addChild(placed(new CountingNode(&hidden), 200, 200, &box), 200, 6);
    layer->getSubLayer(2)->addChild(placed(new CountingPlainNode(&plain), 9000, 9000), 0, 2);
    // Bounds above the position: the node at y 450 reaches up into the view.
    const sg2d::SGRect tall(0, -40, 10, 40);
    // The box runs from 450 - 40 = 410 to 450 and the view ends at 420, so ten pixels overlap.
    // Culling on the position alone would lose this node.
    layer->getSubLayer(3)->addChild(placed(new CountingNode(&lifted), 300, 450, &tall), 450, 3);
    layer->visit();
    EXPECT_EQ(inside, 1);
    EXPECT_EQ(farNoBounds, 1);
    EXPECT_EQ(touching, 1);
    EXPECT_EQ(outside, 0);
    EXPECT_EQ(hidden, 0);
    EXPECT_EQ(plain, 1);
    EXPECT_EQ(lifted, 1);
    // The count staying at 1 after a second visit shows that an invisible layer skips its children
    // too.
    layer->setVisible(false);
    layer->visit();
    EXPECT_EQ(inside, 1);
    layer->release();
    drain();
}

class CellWorldResourceTest : public sg2dtest::GLTest {
protected:
    void SetUp() override {
        GLTest::SetUp();
        // build() writes its project into this directory, so it has to exist before a test body
        // runs.
        mkdir(roots.save("world").c_str(), 0700);
    }
    void TearDown() override {
        // Both pointers are checked because a test may stop before creating them, or may have
        // freed and cleared them itself. The world goes first since it was built from the
        // resource.
        if (world) world->release();
        drain();
        if (resource) delete resource;
        GLTest::TearDown();
    }
    // Writes the project, loads it as a resource and looks up the world set. A wallColumn of -1
    // gives a map without a wall; priority decides the sub-layer of the editor sprite and 0 puts
    // it in sub-layer 3.
    void build(int wallColumn, int priority = 0) {
        ASSERT_TRUE(worldtest::writeWorldProject(roots.save("world/"), "w", worldtest::worldProject(wallColumn, priority)));
        resource = new qv::CellResource();
        ASSERT_TRUE(qv::initCellResourceBIN("save://world/w.bin", resource, 0, false));
        def = resource->getWorldSet("000007");
        ASSERT_NE(def, nullptr);
    }
    void init() {
        world = new CCellWorld();
        world->init();
        ASSERT_TRUE(world->initWithWorldSet(resource, def));
    }
    // A sub-layer without children may return no array at all, which counts as 0 here.
    int countIn(int tag) {
        sg2d::SGArray* c = world->getLayer()->getSubLayer(tag)->getChildren();
        return c ? int(c->count()) : 0;
    }
    qvtest::QVTestRoots roots;
    qv::CellResource* resource = nullptr;
    // Obtained from resource and not deleted separately; it must not be used once resource is
    // gone.
    qv::WorldSet* def = nullptr;
    CCellWorld* world = nullptr;
};

TEST_F(CellWorldResourceTest, BuildsMapNodeLayerAndSprite) {
    build(4);
    init();
    ASSERT_NE(world->getMapNode(), nullptr);
    EXPECT_EQ(world->getMapNode()->getTag(), 0);
    ASSERT_NE(world->getLayer(), nullptr);
    // The layer draws above the map node.
    EXPECT_EQ(world->getChildren()->objectAtIndex(0), world->getMapNode());
    EXPECT_EQ(world->getChildren()->objectAtIndex(1), world->getLayer());
    // build() used priority 0, which maps to sub-layer 3.
    ASSERT_EQ(countIn(3), 1);
    auto* sprite = dynamic_cast<qv::QVNode*>(world->getLayer()->getSubLayer(3)->getChildren()->objectAtIndex(0));
    ASSERT_NE(sprite, nullptr);
    // The draw order is the sprite's y, 150, so sprites lower on the map cover those above them.
    EXPECT_EQ(sprite->getZOrder(), 150);
    EXPECT_EQ(sprite->getTag(), 3);
    EXPECT_GT(sprite->getBounds().size.width, 0.0f);
    // The camera knows the 2000 x 1000 map.
    world->setViewSize(480, 320);
    world->setViewPosition(-50, 10000);
    EXPECT_EQ(world->getLayer()->getViewPosition().x, 0.0f);
    EXPECT_EQ(world->getLayer()->getViewPosition().y, 680.0f);
    // A whole draw with GL runs.
    world->visit();
}

TEST_F(CellWorldResourceTest, PriorityOutsideTheRangeAddsNothing) {
    for (int priority : {3, -3}) {
        SCOPED_TRACE(priority);
        build(-1, priority);
        init();
        for (int tag = 0; tag < CCellWorldLayer::kSubLayers; ++tag) EXPECT_EQ(countIn(tag), 0) << tag;
        // The fixture holds one world and one resource, so every pass frees its own. Clearing the
        // pointers keeps TearDown() from freeing them a second time.
        world->release();
        world = nullptr;
        drain();
        delete resource;
        resource = nullptr;
    }
    // Priority 2 is the last one in range. Its sprite is added to sub-layer 6, the one that
    // drawing skips.
    build(-1, 2);
    init();
    EXPECT_EQ(countIn(6), 1);
}

TEST_F(CellWorldResourceTest, BlockedCellsAnyBitForTheWorldAllBitsForTheFinder) {
    build(4);
    // One single bit, set between build() and init() so that the world is built from the changed
    // terrain. For isBlocked() a single bit is enough; the path finder still walks through the
    // cell.
    def->terrain[1][1] = 0x00010000;
    init();
    EXPECT_TRUE(world->isBlocked(4, 0));
    EXPECT_TRUE(world->isBlocked(1, 1));
    EXPECT_FALSE(world->isBlocked(0, 0));
    // Cells off the map count as blocked. The grid is 10 by 10, so index 10 is the first one past
    // the end.
    EXPECT_TRUE(world->isBlocked(-1, 0));
    EXPECT_TRUE(world->isBlocked(10, 0));
    EXPECT_TRUE(world->isBlocked(0, 10));
    quorvel::A_Star finder(10, 10, world->getWorldSet().terrain);
    ASSERT_NE(finder.search(0, 1, 2, 1, 0), nullptr);
    // The length counts steps and not cells: columns 0, 1 and 2 of row 1 make 2.
    EXPECT_EQ(finder.getPathLength(), 2);  // straight through (1, 1)
}

TEST_F(CellWorldResourceTest, AddMoveAndRemoveKeepTheSubLayerSortedByY) {
    build(-1);
    init();
    auto* a = qv::QVNode::create();
    auto* b = qv::QVNode::create();
    // addObject() takes no layer argument; the tag says which sub-layer the node goes to.
    a->setTag(3);
    b->setTag(3);
    a->setPosition(10, 100);
    b->setPosition(10, 120);
    world->addObject(a);
    world->addObject(b);
    world->addObject(nullptr);
    auto* stray = qv::QVNode::create();
    // Tag 9 names no sub-layer, and neither does the -1 below, so both calls leave the node
    // without a parent.
    stray->setTag(9);
    world->addObject(stray);
    world->addToLayer(stray, 0, -1);
    EXPECT_EQ(stray->getParent(), nullptr);
    EXPECT_EQ(a->getZOrder(), 100);

    // The fraction is cut off for the draw order, so y 400.7 sorts as 400.
    world->moveObject(a, sg2d::SGPoint(10, 400.7f));
    EXPECT_EQ(a->getZOrder(), 400);
    // The array is fetched once and read again after the later move and removal, so the checks
    // rely on the sub-layer reordering this same array.
    sg2d::SGArray* c = world->getLayer()->getSubLayer(3)->getChildren();
    ASSERT_EQ(c->count(), 3u);
    EXPECT_EQ(c->objectAtIndex(0), b);         // y 120
    EXPECT_NE(c->objectAtIndex(1), a);         // the editor sprite, y 150
    EXPECT_EQ(c->objectAtIndex(2), a);         // y 400
    world->moveObject(a, sg2d::SGPoint(10, 5));
    EXPECT_EQ(c->objectAtIndex(0), a);
    world->moveObject(nullptr, sg2d::SGPoint(1, 1));

    // The node can still be read after its removal because the pool that create() put it in has
    // not been drained yet.
    world->removeObject(a);
    EXPECT_EQ(a->getParent(), nullptr);
    EXPECT_EQ(c->count(), 2u);
    world->removeObject(nullptr);
}

// The game's resource manager with the scene list and the effect factory
// answered by the test.
class SceneManager : public MyResourceManager {
public:
    // Knows one scene id; others get an empty name. Tests change sceneName to try different files
    // under that same id.
    std::string getSceneName(const std::string& id) override { return id == "000123" ? sceneName : ""; }
    qv::ParticleSystem* createParticleSystem(int effectId) override {
        // Effect 7 is the one that exists. The pack also places effect 99, which gets null here
        // and must be skipped.
        if (effectId != 7) return nullptr;
        auto* p = new qv::ParticleSystem();
        p->init();
        p->autorelease();
        return p;
    }
    std::string sceneName = "world34.xml";
};

// Written again for each test: each starts on an empty pack index.
void mountScenePack() {
    // Static, so the directory outlives this function while the pack in it stays mounted. The next
    // call replaces it, and the old directory object is destroyed then.
    static std::unique_ptr<qvtest::QVTestTempDir> dir;
    dir = std::make_unique<qvtest::QVTestTempDir>();
    // The odd element is not one the tests look for; the effect has to load in spite of it.
    const std::string effect =
        "<com.cell.rpg.scene.Effect><x>100</x><y>200</y><z>12</z>"
        "<template__effect__id>7</template__effect__id><name>torch</name><odd>1</odd>"
        "</com.cell.rpg.scene.Effect>";
    // Three units: the torch, an actor, and an effect with the unknown id 99. Just the torch
    // should turn into a node.
    const std::string xml =
        "<root><com.cell.rpg.scene.Scene><scene__units>" + effect +
        "<com.cell.rpg.scene.Actor><x>1</x></com.cell.rpg.scene.Actor>"
        "<com.cell.rpg.scene.Effect><x>5</x><y>6</y><template__effect__id>99</template__effect__id>"
        "</com.cell.rpg.scene.Effect>"
        "</scene__units></com.cell.rpg.scene.Scene></root>";
    qvtest::TestPackWriter w;
    w.add("/z2u/project.z2u.save/scenes/world34.xml", xml);
    // The same valid content under another extension, so a refusal can only be due to the name.
    w.add("/z2u/project.z2u.save/scenes/world34.txt", xml);
    // What a hostile pack could hold: deep enough to exhaust a recursive parser's stack.
    std::string deep;
    for (int i = 0; i < 37500; ++i) deep += "<a>";
    w.add("/z2u/project.z2u.save/scenes/deep.xml", "<root><com.cell.rpg.scene.Scene><scene__units>" + deep);
    ASSERT_TRUE(w.writeTo(dir->file("world34.pak")));
    ASSERT_EQ(qv::FileSystemReader::getInstance()->mount(dir->file("world34.pak").c_str()), 1);
}

class SceneEffectsTest : public CellWorldResourceTest {
protected:
    void SetUp() override {
        CellWorldResourceTest::SetUp();
        mountScenePack();
        // The world is not handed a manager by these tests. The current instance is removed first
        // so that the SceneManager can take its place.
        delete MyResourceManager::getInstance(0);
        manager = new SceneManager();
        build(-1);
        init();
    }
    void TearDown() override {
        // The world and its resource go before the manager, which has to outlive them.
        CellWorldResourceTest::TearDown();
        delete manager;
    }
    quorveltest::FakeResourceServices services;
    SceneManager* manager = nullptr;
};

TEST_F(SceneEffectsTest, EffectIsLiftedByItsHeightAndSortedByY) {
    world->loadSceneEffects("000123");
    sg2d::SGArray* c = world->getLayer()->getSubLayer(3)->getChildren();
    ASSERT_EQ(c->count(), 2u);  // the editor sprite and the one known effect
    qv::ParticleSystem* fx = nullptr;
    for (unsigned int i = 0; i < c->count(); ++i)
        if (auto* p = dynamic_cast<qv::ParticleSystem*>(c->objectAtIndex(i))) fx = p;
    ASSERT_NE(fx, nullptr);
    EXPECT_EQ(fx->getPosition().x, 100.0f);
    EXPECT_EQ(fx->getPosition().y, 200.0f);
    // The height z = 12 becomes an offset of -12 while the position stays at y 200. Depth is thus
    // sorted by the spot on the ground, not by where the flame is drawn.
    EXPECT_EQ(fx->getHeightOffset(), -12.0f);
    EXPECT_EQ(fx->getBounds().origin.y, -12.0f);
    EXPECT_EQ(fx->getZOrder(), 200);
    EXPECT_EQ(fx->getTag(), 3);
}

TEST_F(SceneEffectsTest, MissingRefusedOrNonXmlSceneNamesPlaceNothing) {
    // In order: no name, a step to the parent directory, an absolute path, a wrong extension, a
    // file not in the pack, and nesting 37500 levels deep. The count of 1 is the editor sprite, so
    // nothing was added.
    for (const char* name : {"", "../world34.xml", "/abs/world34.xml", "world34.txt", "absent.xml", "deep.xml"}) {
        SCOPED_TRACE(name);
        manager->sceneName = name;
        world->loadSceneEffects("000123");
        EXPECT_EQ(countIn(3), 1);
    }
    manager->sceneName = "world34.xml";
    // The file name is valid again, but this id is unknown to the manager and yields an empty
    // name.
    world->loadSceneEffects("000999");
    EXPECT_EQ(countIn(3), 1);
}

}  // namespace
