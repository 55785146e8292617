/*
 * Loads a GameMap from a small project written for the test and checks what it sets up: the cell
 * world, path finder, teleport markers, camera and movement limits. The fixture's manager hands
 * out a resource for one expected scene path, and loadWorld() writes the project, reads it back,
 * offers it to that manager, sets the teleports and then calls load(). The manager instance, text
 * lookup, time limit, control boxes and design size are shared by the whole process, so tests that
 * change them must put them back. The map is released before the manager and the resource it came
 * from are deleted.
 */
#include "game/world/GameMap.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "engine/base/SGArray.h"
#include "engine/base/SGAutoreleasePool.h"
#include "engine/base/SGDirector.h"
#include "engine/labels/SGLabelTTF.h"
#include "engine/quorvelsoft/cellres/CellResource.h"
#include "game/core/MyResourceManager.h"
#include "game/world/A_Star.h"
#include "game/world/CCellWorld.h"
#include "game/world/CCellWorldLayer.h"
#include "game/world/SpriteExt1.h"
#include "support/qv/QVTestRoots.h"
#include "tests/game/core/resource/FakeResourceServices.h"
#include "tests/game/world/WorldTestFixtures.h"
#include "tests/support/sg2d/SGTestGL.h"

namespace {

using quorvel::GameMap;

using worldtest::drain;

// Keeps the order of the children, which the tests rely on to tell the kind label from the name
// label.
std::vector<sg2d::SGLabelTTF*> labelsOf(qv::QVNode* marker) {
    std::vector<sg2d::SGLabelTTF*> out;
    for (unsigned int i = 0; i < marker->getChildrenCount(); ++i)
        if (auto* l = dynamic_cast<sg2d::SGLabelTTF*>(marker->getChildren()->objectAtIndex(i))) out.push_back(l);
    return out;
}

// A resource whose images never finish loading.
class StuckResource : public qv::CellResource {
public:
    // With this answer load() cannot see the resource as finished, so only the time limit ends the
    // wait.
    bool isUnloaded() override { return true; }
};

// Hands the test's resource out for the one scene path it expects.
class MapManager : public MyResourceManager {
public:
    qv::CellResource* getResource(const std::string& path, int) override {
        // Stored before the comparison, so that a path which gets no resource can be checked too.
        askedPath = path;
        return path == expectedPath ? answer : nullptr;
    }
    std::string getSceneName(const std::string&) override { return ""; }
    std::string expectedPath = "z2u/scene/scene_000123/output/scene.xml";
    std::string askedPath;
    // Borrowed: the fixture or the test owns the resource and has to keep it alive while a map may
    // ask for it.
    qv::CellResource* answer = nullptr;
};

class GameMapTest : public sg2dtest::GLTest {
protected:
    void SetUp() override {
        GLTest::SetUp();
        mkdir(roots.save("map").c_str(), 0700);
        delete MyResourceManager::getInstance(0);
        manager = new MapManager();
        sg2d::SGDirector* d = sg2d::SGDirector::sharedDirector();
        // The director is shared between tests, so its size is kept here for TearDown() to
        // restore. The 480 by 320 window is what the camera numbers below are based on.
        oldDesign = d->getWinSize();
        d->setDesignResolution(480, 320, 0, 1.0f);
        // Returns the table and index as text, so a label shows which entry was asked for: table
        // 1, index 190 reads t1/190.
        GameMap::setTextLookup([](int table, int index) {
            return "t" + std::to_string(table) + "/" + std::to_string(index);
        });
    }
    void TearDown() override {
        // Null when a test has already released its map. The map goes before the manager and the
        // resource.
        if (map) map->release();
        drain();
        delete manager;
        delete resource;
        // These settings are static and would otherwise carry over into the next test.
        GameMap::setTextLookup(nullptr);
        GameMap::loadTimeLimitSeconds = 10;
        sg2d::SGDirector::sharedDirector()->setDesignResolution(oldDesign.width, oldDesign.height, 0, 1.0f);
        GLTest::TearDown();
    }
    void loadWorld(int wallColumn, const std::vector<GameMap::Teleport>& teleports = {}, int mapType = 0) {
        ASSERT_TRUE(worldtest::writeWorldProject(roots.save("map/"), "m", worldtest::worldProject(wallColumn)));
        resource = new qv::CellResource();
        ASSERT_TRUE(qv::initCellResourceBIN("save://map/m.bin", resource, 0, false));
        manager->answer = resource;
        makeMap();
        // Has to come before load(): the markers are placed in the world that load() builds.
        map->setTeleports(teleports, mapType);
        // Both numbers are padded to six digits: 123 leads to scene_000123 and 7 to the world
        // named 000007.
        map->load(123, 7);
    }
    void makeMap() {
        map = GameMap::create();
        // Takes a reference of the test's own before the pool is drained, since draining drops the
        // one from create().
        map->retain();
        drain();
    }
    std::vector<qv::QVNode*> markers() {
        std::vector<qv::QVNode*> out;
        sg2d::SGArray* c = map->getCellWorld()->getLayer()->getSubLayer(3)->getChildren();
        for (unsigned int i = 0; c && i < c->count(); ++i) {
            auto* n = dynamic_cast<qv::QVNode*>(c->objectAtIndex(i));
            // Markers share sub-layer 3 with the editor sprite; their bounds, 680 wide, are what
            // sets them apart.
            if (n && n->getBounds().size.width == 680.0f) out.push_back(n);
        }
        return out;
    }
    qvtest::QVTestRoots roots;
    quorveltest::FakeResourceServices services;
    MapManager* manager = nullptr;
    qv::CellResource* resource = nullptr;
    GameMap* map = nullptr;
    sg2d::SGSize oldDesign;
};

TEST_F(GameMapTest, LoadBuildsWorldFinderAndPaths) {
    loadWorld(4);
    EXPECT_EQ(manager->askedPath, "z2u/scene/scene_000123/output/scene.xml");
    EXPECT_EQ(map->getScaleImagePath(), "z2u/scene/scene_000123/output/scale.png");
    ASSERT_NE(map->getCellWorld(), nullptr);
    EXPECT_EQ(map->getCellWorld()->getWorldSet().name, "000007");
    EXPECT_EQ(map->getCellWorld()->getParent(), map);
    ASSERT_NE(map->getPathFinder(), nullptr);
    EXPECT_EQ(quorvel::A_Star::getInstance(), map->getPathFinder());
    // The map is flipped and moved down from the window's top edge, so its y grows downwards: map
    // y 100 lies at 320 - 100 = 220 from the bottom.
    EXPECT_EQ(map->getScaleY(), -1.0f);
    EXPECT_EQ(map->getPosition().y, 320.0f);
    EXPECT_TRUE(map->isBlocked(4, 3));
    EXPECT_FALSE(map->isBlocked(3, 3));
    map->release();
    // Cleared so that TearDown() does not release the map again.
    map = nullptr;
    drain();
    // The finder belongs to the map, and the shared instance must not point to it once the map is
    // gone.
    EXPECT_EQ(quorvel::A_Star::getInstance(), nullptr);
}

TEST_F(GameMapTest, TeleportMarkersLabelsAndDepth) {
    // One marker for each cell and none for an empty list: 1 + 2 + 1 + 0 = 4.
    std::vector<GameMap::Teleport> teleports = {
        {0, "Gate", {{3.0f, 5.0f}}}, {1, "Inn", {{1.0f, 1.0f}, {2.0f, 1.0f}}}, {2, "Pit", {{6.0f, 6.0f}}},
        {1, "Nowhere", {}}};
    loadWorld(-1, teleports);
    std::vector<qv::QVNode*> m = markers();
    ASSERT_EQ(m.size(), 4u);
    qv::QVNode* gate = nullptr;
    for (qv::QVNode* n : m)
        if (n->getPosition().x == 112.0f) gate = n;
    ASSERT_NE(gate, nullptr);
    // The middle of cell (3, 5): 3 * 32 + 16 = 112 and 5 * 32 + 16 = 176.
    EXPECT_EQ(gate->getPosition().y, 176.0f);
    // Sorted 30 above its real y, 176 - 30 = 146. A figure at y 160 is therefore drawn over the
    // marker although it stands behind its centre.
    EXPECT_EQ(gate->getZOrder(), 146);
    EXPECT_EQ(gate->getTag(), 3);
    struct Expect {
        float x;
        const char* kindText;
        uint32_t colour;
        const char* name;
    };
    // The text index is 190 minus the teleport's kind, so kinds 0, 1 and 2 read 190, 189 and 188.
    // The x values are the middles of columns 3, 1 and 6.
    const Expect expects[] = {{112, "t1/190", 0xFF0000u, "Gate"}, {48, "t1/189", 0x00FF00u, "Inn"},
                              {208, "t1/188", 0xFF0000u, "Pit"}};
    for (const Expect& e : expects) {
        SCOPED_TRACE(e.name);
        qv::QVNode* marker = nullptr;
        for (qv::QVNode* n : m)
            if (n->getPosition().x == e.x) marker = n;
        ASSERT_NE(marker, nullptr);
        ASSERT_EQ(marker->getChildrenCount(), 3u);
        auto* effect = dynamic_cast<quorvel::SpriteExt1*>(marker->getChildren()->objectAtIndex(0));
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(effect->getKey(), "txtimg/telepot/output/effect.xml");
        EXPECT_EQ(effect->getId(), "telepot");
        EXPECT_EQ(effect->frameStepInterval, 0.05f);
        EXPECT_EQ(effect->blendSrc, 770);
        EXPECT_EQ(effect->blendDst, 771);
        std::vector<sg2d::SGLabelTTF*> labels = labelsOf(marker);
        ASSERT_EQ(labels.size(), 2u);
        sg2d::SGLabelTTF* kind = labels[0];
        sg2d::SGLabelTTF* name = labels[1];
        EXPECT_STREQ(kind->getString(), e.kindText);
        EXPECT_EQ(kind->getTextColor(), e.colour);
        EXPECT_EQ(kind->getPosition().y, -141.0f);
        // Undoes the flip of the map, without which the text would stand upside down.
        EXPECT_EQ(kind->getScaleY(), -1.0f);
        EXPECT_STREQ(name->getString(), e.name);
        EXPECT_EQ(name->getTextColor(), 0x00FFFFu);
        // The name sits above the kind label by that label's height cut to whole pixels: a height
        // of 20.6 would give -161.
        EXPECT_EQ(name->getPosition().y, -141.0f - float(int(kind->getContentSize().height)));
        EXPECT_EQ(std::string(name->getFontName()).find("123.ttf") != std::string::npos, true);
    }
}

TEST_F(GameMapTest, MapTypeOneShowsOnlyTheName) {
    // The same kind of teleport gets two labels on map type 0. Here the kind label is left out and
    // the name moves into its place at -141.
    loadWorld(-1, {{2, "Gate", {{3.0f, 5.0f}}}}, 1);
    std::vector<qv::QVNode*> m = markers();
    ASSERT_EQ(m.size(), 1u);
    std::vector<sg2d::SGLabelTTF*> labels = labelsOf(m[0]);
    ASSERT_EQ(labels.size(), 1u);
    sg2d::SGLabelTTF* name = labels[0];
    EXPECT_STREQ(name->getString(), "Gate");
    EXPECT_EQ(name->getPosition().x, 0.0f);
    EXPECT_EQ(name->getPosition().y, -141.0f);
}

TEST_F(GameMapTest, CentringAndLayers) {
    loadWorld(-1);
    struct Case {
        float px, py, ex, ey;
    };
    // The view starts half a window before the point: 1000 - 240 = 760 and 500 - 160 = 340. For
    // 1990 that gives 1750, which the map's edge limits to 2000 - 480 = 1520.
    for (const Case& c : {Case{50, 50, 0, 0}, Case{1990, 990, 1520, 680}, Case{1000, 500, 760, 340}}) {
        sg2d::SGPoint v = map->getViewPositionFor(sg2d::SGPoint(c.px, c.py));
        EXPECT_EQ(v.x, c.ex);
        EXPECT_EQ(v.y, c.ey);
    }
    map->centerViewOn(sg2d::SGPoint(1990, 990));
    EXPECT_EQ(map->getCellWorld()->getLayer()->getViewPosition().x, 1520.0f);
    EXPECT_EQ(map->getCellWorld()->getLayer()->getViewPosition().y, 680.0f);

    auto* a = qv::QVNode::create();
    map->addToLayer(a, 7, 1);  // layer 1 is sub-layer 4
    EXPECT_EQ(a->getParent(), map->getCellWorld()->getLayer()->getSubLayer(4));
    EXPECT_EQ(a->getZOrder(), 7);
    auto* b = qv::QVNode::create();
    b->setPosition(5, 77.9f);
    // Takes the sub-layer number as it is, unlike addToLayer() above, and uses the node's own y,
    // cut from 77.9 to 77, as its draw order.
    map->addNodeAtY(b, 5);
    EXPECT_EQ(b->getParent(), map->getCellWorld()->getLayer()->getSubLayer(5));
    EXPECT_EQ(b->getZOrder(), 77);
    // moveNode() is not told a layer, so the tag has to name the sub-layer the node is in.
    b->setTag(5);
    map->moveNode(b, sg2d::SGPoint(5, 300));
    EXPECT_EQ(b->getZOrder(), 300);
}

TEST_F(GameMapTest, ClampMoveStopsBeforeWalls) {
    // Wall column, start, wanted end and expected end. The default room of 16 is half a cell.
    struct Case {
        int wall;
        float fx, fy, tx, ty, ex, ey;
        float headRoom = 16;
        float sideRoom = 16;
    };
    // Column 4 begins at x 128, so a walk east ends at 127. Column 2 covers 64 to 95, and a walk
    // west ends at 97.
    const Case cases[] = {
        {4, 40, 40, 200, 40, 127, 40},
        {2, 200, 40, 40, 40, 97, 40},
        {-1, 40, 40, 200, 40, 200, 40},
        {-1, 40, 40, 40, 200, 40, 200},
        {-1, 40, 40, 40, 40, 40, 40},
        // Walkers stop in the middle of the border cells, wholly on the map.
        {-1, 40, 40, -30, -5, 16, 16},
        // ...and a figure's height below the north edge, its head on the map.
        {-1, 40, 200, 40, -5, 40, 152, quorvel::GameMap::kPlayerHeadRoom},
        {-1, 40, 200, 40, 180, 40, 180, quorvel::GameMap::kPlayerHeadRoom},
        // ...and half a figure's width with its name from the west edge.
        {-1, 200, 200, -30, 200, 40, 200, quorvel::GameMap::kPlayerHeadRoom, quorvel::GameMap::kPlayerSideRoom},
        // The grid ends at 320 pixels: beyond it counts as wall.
        {-1, 40, 40, 5000, 40, 319, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wall);
        // The wall differs between cases, so each one writes and loads a world of its own and
        // frees it at the end of the pass.
        loadWorld(c.wall);
        sg2d::SGPoint p = map->clampMove(sg2d::SGPoint(c.fx, c.fy), sg2d::SGPoint(c.tx, c.ty), c.headRoom, c.sideRoom);
        EXPECT_EQ(p.x, c.ex);
        EXPECT_EQ(p.y, c.ey);
        map->release();
        map = nullptr;
        drain();
        delete resource;
        resource = nullptr;
    }
}

// The map is 2000 x 1000 pixels, the window 480 x 320: from 1760 east and
// 840 south the camera stops and the own figure walks towards the window's
// bottom-right corner, where a control stands; another stands bottom-left.
TEST_F(GameMapTest, TheOwnFigureStopsShortOfTheControlsWhereTheCameraStops) {
    loadWorld(-1);
    // Window coordinates: 380 + 100 = 480 and 220 + 100 = 320, so the two boxes fill the bottom
    // corners.
    GameMap::setControlBoxes([] {
        return std::vector<sg2d::SGRect>{sg2d::SGRect(380, 220, 100, 100), sg2d::SGRect(0, 220, 100, 100)};
    });
    // Relative to the point the figure stands on: 30 to either side, 90 up and 19 down.
    const sg2d::SGRect figure(-30, -90, 60, 109);
    struct Case {
        const char* what;
        float fx, fy, tx, ty, ex, ey;
    };
    // From (1860, 900) the camera stands at (1520, 680), so the figure is at (340, 220) in the
    // window and its right edge at 370. A step to 1880 moves that edge to 390, past the control's
    // left side at 380, and is refused. When just one axis leads into the box, the other part of
    // the step is kept.
    const Case cases[] = {
        {"mid-map, the figure in the window's middle", 1000, 500, 1010, 510, 1010, 510},
        {"east along the south edge into the control", 1860, 900, 1880, 900, 1860, 900},
        {"down-right: the part along the control's top is kept", 1860, 870, 1880, 890, 1880, 870},
        {"down into the control", 1900, 870, 1900, 890, 1900, 870},
        {"already under it: out is allowed", 1900, 950, 1890, 950, 1890, 950},
        {"already under it: deeper is not", 1900, 950, 1910, 960, 1900, 950},
        {"west along the south edge into the wheel", 140, 900, 120, 900, 140, 900},
        {"west along the south edge above the wheel", 140, 850, 120, 850, 120, 850},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const sg2d::SGPoint p = map->keepClearOfControls(sg2d::SGPoint(c.fx, c.fy), sg2d::SGPoint(c.tx, c.ty), figure);
        EXPECT_EQ(p.x, c.ex);
        EXPECT_EQ(p.y, c.ey);
    }
    const sg2d::SGRect drawn = map->figureInWindow(sg2d::SGPoint(1900, 950), figure);
    // 1900 - 1520 - 30 = 350, and for y 950 - 680 - 90 = 180.
    EXPECT_EQ(drawn.origin.x, 350.0f);
    EXPECT_EQ(drawn.origin.y, 180.0f);
    // Without the HUD every step stands.
    GameMap::setControlBoxes(nullptr);
    // The step that was refused above now goes through, as there are no boxes left to avoid.
    const sg2d::SGPoint p = map->keepClearOfControls(sg2d::SGPoint(1860, 900), sg2d::SGPoint(1880, 900), figure);
    EXPECT_EQ(p.x, 1880.0f);
}

TEST_F(GameMapTest, UnusableResourcesLeaveAnEmptyMap) {
    // What a map without a world must answer: every cell asked for is blocked, the view stays at
    // 0, a move ends where it began, and adding or moving nodes does nothing.
    auto checkEmpty = [this] {
        EXPECT_EQ(map->getCellWorld(), nullptr);
        EXPECT_EQ(map->getPathFinder(), nullptr);
        EXPECT_TRUE(map->isBlocked(0, 0));
        EXPECT_EQ(map->getViewPositionFor(sg2d::SGPoint(500, 500)).x, 0.0f);
        map->centerViewOn(sg2d::SGPoint(500, 500));
        EXPECT_EQ(map->clampMove(sg2d::SGPoint(5, 6), sg2d::SGPoint(100, 100)).x, 5.0f);
        map->addToLayer(qv::QVNode::create(), 0, 0);
        map->addNodeAtY(qv::QVNode::create(), 3);
        map->moveNode(nullptr, sg2d::SGPoint(0, 0));
    };
    // No resource at all.
    makeMap();
    // Scene 5 leads to a path the manager does not expect, so it returns null.
    map->load(5, 7);
    EXPECT_EQ(manager->askedPath, "z2u/scene/scene_000005/output/scene.xml");
    checkEmpty();
    map->release();

    // A resource whose images never finish: given up after the limit.
    StuckResource stuck;
    manager->answer = &stuck;
    // Gives up at once and spares the test the usual ten seconds; TearDown() sets the limit back.
    GameMap::loadTimeLimitSeconds = 0;
    makeMap();
    testing::internal::CaptureStdout();
    map->load(123, 7);
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("GameMap: scene resource z2u/scene/scene_000123/output/scene.xml did not finish"),
              std::string::npos);
    checkEmpty();
    map->release();
    manager->answer = nullptr;

    // A resource without the named world.
    ASSERT_TRUE(worldtest::writeWorldProject(roots.save("map/"), "m", worldtest::worldProject(-1)));
    resource = new qv::CellResource();
    ASSERT_TRUE(qv::initCellResourceBIN("save://map/m.bin", resource, 0, false));
    manager->answer = resource;
    makeMap();
    // The project holds world 000007, so the resource loads well but the lookup of world 8 finds
    // nothing.
    map->load(123, 8);
    checkEmpty();
}

}  // namespace
