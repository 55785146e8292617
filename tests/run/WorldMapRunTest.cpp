// The world map on the sample tree against the stand-in world: opened by
// its name on the sample map, it shows the map's picture with the
// merchant, the monsters' ground and the gate, the player's marker, and,
// after a tap on the picture, the green path the player walks. Drawn
// headless and read back (build/tests/run-screens/worldmap-*.png).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <utility>
#include <string>

#include "engine/base/SGDirector.h"
#include "engine/sprites/SGSprite.h"
#include "game/core/LoginScene.h"
#include "engine/base/SGArray.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/features/npc_services/NpcMenu.h"
#include "game/features/worldmap/FullMap.h"
#include "game/features/worldmap/MapCell.h"
#include "game/features/worldmap/WorldMap.h"
#include "game/ui/SimpleAnimat.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPImageBox.h"
#include "game/ui/UEPScrollPan.h"
#include "game/ui/UEPToggleButton.h"
#include "game/features/worldmap/WorldMapListener.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "game/ui/UEPRoot.h"
#include "game/ui/UESurfaceNode.h"
#include "game/features/worldmap/WorldMapManager.h"
#include "game/features/worldmap/WorldMapPath.h"
#include "game/ui/GameMenu.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/SimpleAnimat.h"
#include "engine/labels/SGLabelTTF.h"
#include "game/core/UserData.h"
#include "game/net/SendHandler.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/hud/TouchSmallMap.h"
#include "game/world/GameScene.h"
#include "game/world/GameWorld.h"
#include "game/world/Npc.h"
#include "game/world/User.h"
#include "tests/run/PlayChapter.h"
#include "tests/run/PlayDriver.h"
#include "tests/support/sg2d/SGTestGL.h"

namespace {

using quorvel::LoginScene;
using runtest::PlaySession;

using runtest::world;

quorvel::WorldMap* shownWindow() {
    quorvel::WorldMapManager* m = quorvel::WorldMapManager::getInstance();
    quorvel::WorldMap* w = m != nullptr ? m->getWorldMap() : nullptr;
    return w != nullptr && w->isVisible() && w->getPicture() != nullptr ? w : nullptr;
}

class WorldMapRunTest : public ::testing::Test {
protected:
    // The stand-in world's flags (tools/standin/world.py).
    virtual std::string worldFlags() const { return ""; }
    // The client's window size; none for the default.
    virtual std::pair<int, int> clientSize() const { return {0, 0}; }
    void SetUp() override {
        play = std::make_unique<PlaySession>();
        ASSERT_TRUE(play->ok()) << play->error();
        ASSERT_TRUE(play->startWorld(1, true, worldFlags()));
        const auto [width, height] = clientSize();
        ASSERT_TRUE(width > 0 ? play->startClient(width, height) : play->startClient());
        ASSERT_TRUE(play->waitUntil([] { return LoginScene::getInstance() != nullptr; }, 3000)) << "the login scene";
        play->frames(3);
    }
    void TearDown() override { play.reset(); }
    // The HUD's world map, opened and shown.
    void openTheWorldMap() {
        quorvel::GameMenu* hud = quorvel::GameScene::getInstance()->getGameMenu();
        ASSERT_NE(quorvel::MenuOpeners::open(hud->getMenuManage(), quorvel::MenuOpeners::kWorldMap), nullptr);
        ASSERT_TRUE(play->waitUntil([] { return shownWindow() != nullptr; }, 600)) << PlaySession::noticeText();
    }

    void enterTheWorld() {
        if (PlaySession::shown(LoginScene::kTagLoginMenu)) { ASSERT_TRUE(play->tap("button3")); }
        ASSERT_TRUE(play->tap("input1"));
        ASSERT_TRUE(play->type("sample1"));
        ASSERT_TRUE(play->tap("input2"));
        ASSERT_TRUE(play->type("secret1"));
        ASSERT_TRUE(play->tap("button3"));
        ASSERT_TRUE(play->waitUntil([] { return PlaySession::shown(LoginScene::kTagServerList); }))
            << PlaySession::noticeText();
        play->frames(2);
        ASSERT_TRUE(play->tap("fuwuqi"));
        ASSERT_TRUE(play->waitUntil([] { return PlaySession::shown(LoginScene::kTagRoleSelect); }))
            << PlaySession::noticeText();
        play->frames(3);
        ASSERT_TRUE(play->tap("jinruyouxi"));
        ASSERT_TRUE(play->runUntil([] { return world() != nullptr && world()->getUser() != nullptr; }, 1200))
            << PlaySession::noticeText();
        play->frames(10);
    }
    // The pixel under a view point (y down) of the last frame.
    sg2dtest::RGBA pixelAt(const sg2d::SGPoint& p) {
        play->bindFrame();
        return sg2dtest::readPixel(int(p.x), play->height() - 1 - int(p.y));
    }
    // A point of the picture (its own coordinates) in view pixels (y down).
    static sg2d::SGPoint onScreen(quorvel::WorldMap* w, const sg2d::SGPoint& p) {
        const sg2d::SGPoint world = w->getPicture()->convertToWorldSpace(p);
        // The view-to-design conversion is linear: invert it from two points.
        sg2d::SGDirector* d = sg2d::SGDirector::sharedDirector();
        const sg2d::SGPoint o = d->convertViewToDesign(sg2d::SGPoint(0, 0));
        const sg2d::SGPoint e = d->convertViewToDesign(sg2d::SGPoint(1, 1));
        return sg2d::SGPoint((world.x - o.x) / (e.x - o.x), (world.y - o.y) / (e.y - o.y));
    }

    std::unique_ptr<PlaySession> play;
};

TEST_F(WorldMapRunTest, OnTheSampleMapItShowsThePicturePointsMarkerAndTheGreenPath) {
    ASSERT_NO_FATAL_FAILURE(enterTheWorld());
    ASSERT_NO_FATAL_FAILURE(openTheWorldMap());
    play->frames(10);
    quorvel::WorldMap* w = shownWindow();
    EXPECT_EQ(w->getPicture()->getContentSize().width, 640) << "scenemap/000001.png";
    // Old Tamsin's point has no function icon: counted, not drawn.
    EXPECT_EQ(w->getRowCount(), 5) << "the merchant, old Tamsin, the wolves, the pillbugs, the gate";
    ASSERT_NE(w->getMarker(), nullptr);
    EXPECT_TRUE(play->screenshot("worldmap-window.png"));

    // The picture: grass beside the player's cell, clear of the marker.
    const sg2d::SGPoint grass = onScreen(w, w->toMapPoint(14 * 32 + 16, 10 * 32 + 16));
    const sg2dtest::RGBA g = pixelAt(grass);
    EXPECT_GT(g.g, 150) << "grass " << g;
    EXPECT_LT(g.r, 110) << "grass " << g;
    // The marker's dot on the player's cell.
    const sg2d::SGPoint me = onScreen(w, w->getMarker()->getPosition());
    const sg2dtest::RGBA dot = pixelAt(me);
    EXPECT_GT(dot.r, 200) << "the marker's yellow dot " << dot;
    EXPECT_GT(dot.g, 200) << "the marker's yellow dot " << dot;

    // A tap on the picture six cells to the right: the stand-in answers the
    // way there and the player walks it, drawn in green.
    const sg2d::SGPoint target = onScreen(w, w->toMapPoint(18 * 32 + 16, 9 * 32 + 16));
    play->tapAt(target);
    ASSERT_TRUE(play->waitForPacket(0x9300));
    ASSERT_TRUE(play->waitUntil([&] { return w->getPath()->hasPath(); }, 600)) << "the walk of the 0x9301 path";
    play->frames(4);
    EXPECT_TRUE(play->screenshot("worldmap-path.png"));
    const sg2d::SGPoint from = w->getPath()->getPoints().front();
    const sg2d::SGPoint to = w->getPath()->getPoints().back();
    bool green = false;
    for (float t = 0.3f; t <= 0.9f && !green; t += 0.02f) {
        const sg2d::SGPoint p = onScreen(w, sg2d::SGPoint(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t));
        for (int dy = -1; dy <= 1 && !green; ++dy) {
            const sg2dtest::RGBA c = pixelAt(sg2d::SGPoint(p.x, p.y + float(dy)));
            green = c.g > 220 && c.r < 40 && c.b < 40;
        }
    }
    EXPECT_TRUE(green) << "the path's green line";

    // The return trip, once confirmed, is answered with a text.
    quorvel::WorldMapManager::getInstance()->requestReturnTrip();
    ASSERT_TRUE(play->waitForPacket(0x5004));
    ASSERT_TRUE(play->runUntil([] { return PlaySession::noticeText() == "You are already in the home town."; }, 600))
        << PlaySession::noticeText();
}

// The map's arrows pan the picture a step that way: the hero's marker moves
// with the picture, and the tap walks nobody. The view opens at the map's
// top left corner (the hero stands near it), so ">" and "v" go first, and
// then "<" and "^" have a way back.
TEST_F(WorldMapRunTest, TheArrowsPanThePictureWithTheMarkerAndWalkNobody) {
    ASSERT_NO_FATAL_FAILURE(enterTheWorld());
    ASSERT_NO_FATAL_FAILURE(openTheWorldMap());
    play->frames(30);
    quorvel::WorldMap* w = shownWindow();
    ASSERT_NE(w->getMarker(), nullptr);
    ASSERT_TRUE(play->screenshot("worldmap-before-arrows.png"));
    using quorvel::WorldMap;
    for (WorldMap::Arrow a : {WorldMap::kMapRight, WorldMap::kMapDown, WorldMap::kMapLeft, WorldMap::kMapUp}) {
        const bool sideways = a == WorldMap::kMapLeft || a == WorldMap::kMapRight;
        SCOPED_TRACE(a == WorldMap::kMapLeft ? "<" : a == WorldMap::kMapRight ? ">" : a == WorldMap::kMapUp ? "^" : "v");
        ui::UEPImageBox* arrow = w->getArrow(a);
        ASSERT_NE(arrow, nullptr);
        ASSERT_TRUE(arrow->isVisible()) << "the picture reaches past that edge";
        const sg2d::SGPoint picture = PlaySession::viewPointOf(w->getPicture(), 0, 0);
        const sg2d::SGPoint marker = PlaySession::viewPointOf(w->getMarker(), 0, 0);
        const int walks = play->packetsOf(0x9300);
        play->tapAt(PlaySession::viewPointOf(arrow));
        play->frames(40);
        const sg2d::SGPoint pictureNow = PlaySession::viewPointOf(w->getPicture(), 0, 0);
        const sg2d::SGPoint markerNow = PlaySession::viewPointOf(w->getMarker(), 0, 0);
        // "<" and "^" bring the picture's left and top into view: it moves
        // right and down; ">" and "v" the other way.
        const float towards = a == WorldMap::kMapLeft || a == WorldMap::kMapUp ? 1.0f : -1.0f;
        const float moved = towards * (sideways ? pictureNow.x - picture.x : pictureNow.y - picture.y);
        EXPECT_GT(moved, 20) << "the picture panned towards the arrow";
        EXPECT_NEAR(markerNow.x - marker.x, pictureNow.x - picture.x, 1) << "the marker moved with the picture";
        EXPECT_NEAR(markerNow.y - marker.y, pictureNow.y - picture.y, 1) << "the marker moved with the picture";
        play->frames(30);
        EXPECT_EQ(play->packetsOf(0x9300), walks) << "the tap on the arrow asked no walk";
    }
    ASSERT_TRUE(play->screenshot("worldmap-after-arrows.png"));
}

// The "World" button leads to the full map on the sample map's region, and
// its map buttons back to a map: the forge, where nobody stands, is not
// charted in the sample world and says so; the harbour shows its contents.
TEST_F(WorldMapRunTest, TheFullMapAndARegionLeadToEveryMap) {
    ASSERT_NO_FATAL_FAILURE(enterTheWorld());
    ASSERT_NO_FATAL_FAILURE(openTheWorldMap());
    ASSERT_TRUE(play->tap("but5"));
    quorvel::FullMap* full = quorvel::WorldMapManager::getInstance()->getFullMap();
    ASSERT_TRUE(full->isVisible());
    ASSERT_NE(full->getRegionView(), nullptr);
    play->frames(4);
    EXPECT_TRUE(play->screenshot("worldmap-region.png"));
    ASSERT_TRUE(play->tap("but", full->getRegionView()));
    play->frames(4);
    EXPECT_EQ(full->getRegionView(), nullptr);
    EXPECT_TRUE(full->getMarker()->isVisible());
    EXPECT_TRUE(play->screenshot("worldmap-full.png"));

    auto mapButton = [full](int mapId) -> sg2d::SGNode* {
        sg2d::SGArray* children = full->getSurface()->getRoot()->getChildren();
        for (unsigned i = 0; children != nullptr && i < children->count(); ++i) {
            auto* c = dynamic_cast<qv_uiedit::UEComponent*>(static_cast<sg2d::SGNode*>(children->objectAtIndex(i)));
            if (c != nullptr && c->getName() == "ditu_detail" && c->getUserTag() == mapId) return c;
        }
        return nullptr;
    };
    constexpr int kHarbour = 3, kForge = 4;
    ASSERT_NE(mapButton(kForge), nullptr);
    int asked = play->packetsOf(0x3b00);
    play->tapAt(PlaySession::viewPointOf(mapButton(kForge)));
    ASSERT_TRUE(play->waitForPacket(0x3b00, asked + 1));
    // The notice grows in on the engine's clock.
    ASSERT_TRUE(play->runUntil([] { return !PlaySession::noticeText().empty(); }, 600));
    EXPECT_EQ(PlaySession::noticeText(), "That map is not charted in the sample world.");
    EXPECT_TRUE(full->isVisible()) << "an error keeps the full map";

    ASSERT_NE(mapButton(kHarbour), nullptr);
    asked = play->packetsOf(0x3b00);
    play->tapAt(PlaySession::viewPointOf(mapButton(kHarbour)));
    ASSERT_TRUE(play->waitForPacket(0x3b00, asked + 1));
    ASSERT_TRUE(play->waitUntil([] { return shownWindow() != nullptr && shownWindow()->getShownMapId() == kHarbour; }, 600))
        << PlaySession::noticeText();
    EXPECT_FALSE(full->isVisible());
    EXPECT_FALSE(shownWindow()->isShowingCurrentMap());
    EXPECT_EQ(shownWindow()->getRowCount(), 5) << "the harbour's folk stand as the meadow's, its gate too";
}

// A list longer than its view: the "more" marks show which way the list
// goes on, each drawn clear of every row's name and icon, so the names at
// the view's edges stay readable. Read back from the drawn frame.
TEST_F(WorldMapRunTest, TheListsMoreMarksStandClearOfTheRowsTheyPointAt) {
    ASSERT_NO_FATAL_FAILURE(enterTheWorld());
    ASSERT_NO_FATAL_FAILURE(openTheWorldMap());
    quorvel::WorldMap* w = shownWindow();
    using quorvel::WorldMap;
    std::vector<quorvel::MapInfoPoint> points = w->getListPoints();
    uint32_t id = 7001;
    for (const char* name : {"Marsh Toad Elder", "Hill Boar", "Grey Heron", "Old Badger", "Stone Beetle", "River Otter"}) {
        quorvel::MapInfoPoint p;
        p.id = id;
        p.kind = WorldMap::kMonster;
        p.shortNumber = 4;
        p.name = name;
        // Spread over the meadow's 64 x 48 cells, clear of each other.
        p.firstByte = uint8_t(8 + 9 * (id - 7001));
        p.secondByte = uint8_t(30 + 4 * (id % 2));
        points.push_back(p);
        ++id;
    }
    w->show(quorvel::WorldMapListener::getInstance()->findEntry(w->getShownMapId()), points, true,
            w->getMapSizeCells(), true);
    play->frames(10);
    ASSERT_EQ(w->getRowCount(), int(points.size()));

    auto boxOf = [](sg2d::SGNode* n) {
        const sg2d::SGPoint a = PlaySession::viewPointOf(n, 0, 0), b = PlaySession::viewPointOf(n, 1, 1);
        return sg2d::SGRect(std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y));
    };
    auto clip = [](const sg2d::SGRect& r, const sg2d::SGRect& by) {
        const float x0 = std::max(r.getMinX(), by.getMinX()), y0 = std::max(r.getMinY(), by.getMinY());
        const float x1 = std::min(r.getMaxX(), by.getMaxX()), y1 = std::min(r.getMaxY(), by.getMaxY());
        return sg2d::SGRect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
    };
    // The sample's marks are tiles of its accent colour (210, 160, 60).
    auto accent = [this](const sg2d::SGRect& r) {
        play->bindFrame();
        const int x = int(r.getMinX() + 1), y = play->height() - int(r.getMaxY() - 1);
        const int width = std::max(0, int(r.size.width) - 2), height = std::max(0, int(r.size.height) - 2);
        int n = 0;
        for (const sg2dtest::RGBA& c : sg2dtest::readPixels(x, y, width, height))
            n += std::abs(c.r - 210) < 24 && std::abs(c.g - 160) < 24 && std::abs(c.b - 60) < 24 ? 1 : 0;
        return n;
    };
    ui::UEPScrollPan* pan = w->getSurface()->findScrollPan("kuang1");
    ASSERT_NE(pan, nullptr);
    const sg2d::SGRect listBox = boxOf(pan);
    auto expectClear = [&](WorldMap::Arrow a, const char* which) {
        SCOPED_TRACE(which);
        ui::UEPImageBox* mark = w->getArrow(a);
        ASSERT_NE(mark, nullptr);
        ASSERT_TRUE(mark->isVisible()) << "the list goes on that way";
        const sg2d::SGRect markBox = boxOf(mark);
        EXPECT_GT(accent(markBox), int(markBox.size.width * markBox.size.height) / 3) << "the mark is drawn";
        int seen = 0;
        for (int i = 0; i < w->getRowCount(); ++i) {
            sg2d::SGNode* row = w->getListView()->getContentByTag(WorldMap::kRowTagBase + i);
            sg2d::SGArray* parts = row != nullptr ? row->getChildren() : nullptr;
            for (unsigned k = 0; parts != nullptr && k < parts->count(); ++k) {
                auto* part = static_cast<sg2d::SGNode*>(parts->objectAtIndex(k));
                // The row's toggle is its ground; what stands on it is read.
                if (dynamic_cast<ui::UEPToggleButton*>(part) != nullptr) continue;
                const sg2d::SGRect shown = clip(boxOf(part), listBox);
                if (shown.size.width < 1 || shown.size.height < 1) continue;
                ++seen;
                const sg2d::SGRect under = clip(shown, markBox);
                const std::string what = "row " + std::to_string(i) + " (" + points[size_t(i)].name + ")";
                EXPECT_EQ(under.size.width * under.size.height, 0) << what << " under the mark";
                EXPECT_EQ(accent(shown), 0) << "the mark drawn over " << what;
            }
        }
        EXPECT_GT(seen, 6) << "the rows in view";
    };
    ASSERT_NO_FATAL_FAILURE(expectClear(WorldMap::kListDown, "more below"));
    EXPECT_FALSE(w->getArrow(WorldMap::kListUp)->isVisible()) << "the list starts at its top";
    EXPECT_TRUE(play->screenshot("worldmap-long-list.png"));

    // At its foot the mark above shows instead.
    const qv::Rectangle2D view = w->getListView()->getViewRect();
    w->getListView()->scrollTo(view.x, view.y + 10000, false);
    play->frames(10);
    ASSERT_NO_FATAL_FAILURE(expectClear(WorldMap::kListUp, "more above"));
    EXPECT_FALSE(w->getArrow(WorldMap::kListDown)->isVisible()) << "the list's foot in view";
    EXPECT_TRUE(play->screenshot("worldmap-long-list-foot.png"));
}

// The ways between maps against where the hero stands: the go-to walks
// from his own cell (a walk back to the meadow's arrival cell is walked,
// not taken for done), the return trip on the meadow takes nothing and
// from the Harbour brings him home for its 50 gold once, and a dungeon
// entered from the Harbour leads back there, to the cell he left. Each
// time the HUD's map, the minimap and the world map's marker agree.
class WorldMapWaysRunTest : public WorldMapRunTest {
protected:
    std::string worldFlags() const override { return "--dungeons"; }

    static std::string minimapName() {
        quorvel::TouchSmallMap* m = quorvel::TouchSmallMap::current();
        sg2d::SGLabelTTF* name = m != nullptr ? m->getNameLabel() : nullptr;
        return name != nullptr && name->getString() != nullptr ? name->getString() : "";
    }
    // The walk's end is within 16 pixels of the cell's middle.
    static bool standsOn(int x, int y) {
        quorvel::User* me = runtest::world() != nullptr ? runtest::world()->getUser() : nullptr;
        return me != nullptr && int(me->getPositionX()) / 32 == x && int(me->getPositionY()) / 32 == y;
    }
    // The world map on the hero's map, opened when it is not up.
    quorvel::WorldMap* worldMapHere() {
        auto here = [] {
            quorvel::WorldMap* w = shownWindow();
            return w != nullptr && w->getShownMapId() == int(quorvel::g_userData->scene().mapId) &&
                   w->isShowingCurrentMap() && w->getMarker() != nullptr;
        };
        if (!play->waitUntil(here, 60) && quorvel::WorldMapManager::getInstance() == nullptr) {
            quorvel::GameMenu* hud = quorvel::GameScene::getInstance()->getGameMenu();
            quorvel::MenuOpeners::open(hud->getMenuManage(), quorvel::MenuOpeners::kWorldMap);
        }
        if (!play->waitUntil(here, 600)) return nullptr;
        play->frames(10);
        return shownWindow();
    }
    // A tap on the map's picture at that cell, and the walk there.
    void goTo(int x, int y) {
        quorvel::WorldMap* w = worldMapHere();
        ASSERT_NE(w, nullptr) << "the world map on the hero's map";
        const int asked = play->packetsOf(0x9300);
        play->tapAt(onScreen(w, w->toMapPoint(x * 32 + 16, y * 32 + 16)));
        ASSERT_TRUE(play->waitForPacket(0x9300, asked + 1));
        ASSERT_TRUE(play->runUntil([x, y] { return standsOn(x, y); }, 1500))
            << "the walk to (" << x << ", " << y << "): the hero at " << runtest::world()->getUser()->getPositionX() << ", "
            << runtest::world()->getUser()->getPositionY();
        play->frames(60);
        ASSERT_TRUE(standsOn(x, y)) << "the walk ends on (" << x << ", " << y << ")";
    }
    // The HUD, the minimap and the world map on `map` (its number), the hero on (x, y).
    void expectOn(const std::string& map, int mapId, int x, int y) {
        ASSERT_TRUE(play->runUntil([&map] { return runtest::onMap(0) && quorvel::g_userData->scene().mapName == map; }, 1500))
            << "on " << map << ": " << PlaySession::noticeText();
        play->frames(30);
        EXPECT_EQ(int(quorvel::g_userData->scene().mapId), mapId) << map << "'s number";
        EXPECT_TRUE(standsOn(x, y)) << "the hero on " << map << "'s (" << x << ", " << y << ")";
        EXPECT_EQ(minimapName(), map);
        quorvel::WorldMap* w = worldMapHere();
        ASSERT_NE(w, nullptr) << "the world map on " << map;
        const sg2d::SGPoint mark = w->getMarker()->getPosition(), cell = w->toMapPoint(x * 32 + 16, y * 32 + 16);
        EXPECT_NEAR(mark.x, cell.x, 1) << "the marker on the hero's cell";
        EXPECT_NEAR(mark.y, cell.y, 1) << "the marker on the hero's cell";
    }
    // The world map's return trip, confirmed: the text it is answered with.
    std::string takeTheReturnTrip() {
        quorvel::WorldMap* w = worldMapHere();
        if (w == nullptr || !play->tap("but9", w)) return "no return trip button";
        if (!play->waitUntil([] { return runtest::settledPopUp() != nullptr; }, 600)) return "no question";
        const uint32_t answers = PlaySession::received(quorvel::WorldMapManager::kReturnTripReply);
        play->tapAt(PlaySession::viewPointOf(runtest::settledPopUp()->getOkButton()));
        if (!play->runUntil([answers] { return PlaySession::received(quorvel::WorldMapManager::kReturnTripReply) > answers; }, 600)) {
            return "no answer";
        }
        play->runUntil([] { return !PlaySession::noticeText().empty(); }, 600);
        return PlaySession::noticeText();
    }
};

TEST_F(WorldMapWaysRunTest, TheGoToTheReturnTripAndADungeonsWayOutAgreeWithWhereTheHeroStands) {
    ASSERT_NO_FATAL_FAILURE(enterTheWorld());
    ASSERT_NO_FATAL_FAILURE(expectOn("Meadow", 1, 12, 9));
    ASSERT_NO_FATAL_FAILURE(goTo(18, 9));
    ASSERT_NO_FATAL_FAILURE(goTo(12, 9)) << "from (18, 9) back to the meadow's arrival cell";

    const int gold = quorvel::g_userData->getGold();
    EXPECT_EQ(takeTheReturnTrip(), "You are already in the home town.");
    play->frames(30);
    EXPECT_EQ(quorvel::g_userData->getGold(), gold) << "nothing taken on the meadow";

    ASSERT_TRUE(runtest::push(*play, "world_events.py", "elsewhere"));
    ASSERT_NO_FATAL_FAILURE(expectOn("Harbour", 3, 8, 6));
    // Its text goes with the Harbour's scene.
    const std::string answer = takeTheReturnTrip();
    ASSERT_TRUE(answer.rfind("no ", 0) != 0) << answer;
    EXPECT_NE(answer, "You are already in the home town.");
    ASSERT_NO_FATAL_FAILURE(expectOn("Meadow", 1, 12, 9));
    EXPECT_EQ(quorvel::g_userData->getGold(), gold - 50) << "the return trip's cost, once";

    ASSERT_TRUE(runtest::push(*play, "world_events.py", "elsewhere"));
    ASSERT_NO_FATAL_FAILURE(expectOn("Harbour", 3, 8, 6));
    ASSERT_NO_FATAL_FAILURE(goTo(11, 8));
    ASSERT_TRUE(quorvel::SendHandler::sendGeneralD030(1, 0, 0)) << "into Moss Cave";
    ASSERT_TRUE(play->runUntil([] { return runtest::onMap(1); }, 1500)) << PlaySession::noticeText();
    play->frames(30);
    ASSERT_TRUE(quorvel::SendHandler::sendLeaveInstance()) << "Moss Cave's way out";
    ASSERT_NO_FATAL_FAILURE(expectOn("Harbour", 3, 11, 8));
    EXPECT_TRUE(play->screenshot("worldmap-dungeon-way-out.png"));
}

// The world map taken for the return trip stays the open window: the
// next map's scene opens it again on the map the hero arrives on (its
// picture and his marker, drawn); its close button ends that, and the next
// map change brings nothing.
TEST_F(WorldMapWaysRunTest, AfterTheReturnTripTheWorldMapComesBackOnTheHomeTownUntilClosed) {
    ASSERT_NO_FATAL_FAILURE(enterTheWorld());
    ASSERT_TRUE(runtest::push(*play, "world_events.py", "elsewhere"));
    ASSERT_NO_FATAL_FAILURE(expectOn("Harbour", 3, 8, 6));
    quorvel::WorldMapManager* before = quorvel::WorldMapManager::getInstance();
    ASSERT_NE(before, nullptr) << "opened on the Harbour for the return trip";
    const std::string answer = takeTheReturnTrip();
    ASSERT_TRUE(answer.rfind("no ", 0) != 0) << answer;
    ASSERT_TRUE(play->runUntil([] { return runtest::onMap(0) && quorvel::g_userData->scene().mapName == "Meadow"; }, 1500))
        << PlaySession::noticeText();
    // Nobody opens it here: the scene's entry does.
    ASSERT_TRUE(play->waitUntil([] {
        quorvel::WorldMap* w = shownWindow();
        return w != nullptr && w->getShownMapId() == 1 && w->isShowingCurrentMap() && w->getMarker() != nullptr;
    }, 600)) << "the world map back on the Meadow";
    play->frames(30);
    quorvel::WorldMap* w = shownWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(play->screenshot("worldmap-after-return-trip.png"));
    const sg2d::SGPoint mark = w->getMarker()->getPosition(), cell = w->toMapPoint(12 * 32 + 16, 9 * 32 + 16);
    EXPECT_NEAR(mark.x, cell.x, 1) << "the marker on the hero's arrival cell";
    EXPECT_NEAR(mark.y, cell.y, 1) << "the marker on the hero's arrival cell";
    const sg2dtest::RGBA dot = pixelAt(onScreen(w, mark));
    EXPECT_TRUE(dot.r > 200 && dot.g > 200) << "the marker's yellow dot drawn " << dot;

    ASSERT_TRUE(play->tap("close", w));
    ASSERT_TRUE(play->waitUntil([] { return quorvel::WorldMapManager::getInstance() == nullptr; }, 600));
    ASSERT_TRUE(runtest::push(*play, "world_events.py", "elsewhere"));
    ASSERT_TRUE(play->runUntil([] { return runtest::onMap(0) && quorvel::g_userData->scene().mapName == "Harbour"; }, 1500))
        << PlaySession::noticeText();
    play->frames(60);
    EXPECT_EQ(quorvel::WorldMapManager::getInstance(), nullptr) << "closed by its button, it stays closed";
}

}  // namespace

namespace {

// A row's toggle and its point, by the point's name.
ui::UEPToggleButton* rowOf(quorvel::WorldMap* w, const std::string& name, quorvel::MapInfoPoint* point) {
    const std::vector<quorvel::MapInfoPoint>& points = w->getListPoints();
    for (size_t i = 0; i < points.size(); ++i) {
        if (points[i].name != name) continue;
        *point = points[i];
        return w->findListItem(int(points[i].id));
    }
    return nullptr;
}

// Herald Varro and Warden Hale beside the merchant.
class WorldMapRowsRunTest : public WorldMapRunTest {
protected:
    std::string worldFlags() const override { return "--pvp --legion-npc"; }
    // The size a player met the rows at.
    std::pair<int, int> clientSize() const override { return {800, 600}; }
};

}  // namespace

// A row tapped is marked as the chosen one (the mark moves with the next
// tap), and the walk it sets going ends at that row's NPC's dialog.
TEST_F(WorldMapRowsRunTest, ARowTappedIsMarkedAndItsWalkEndsAtItsOwnNpc) {
    ASSERT_NO_FATAL_FAILURE(enterTheWorld());
    ASSERT_NO_FATAL_FAILURE(openTheWorldMap());
    play->frames(10);
    quorvel::WorldMap* w = shownWindow();
    std::vector<std::string> npcs;
    for (const quorvel::MapInfoPoint& p : w->getListPoints()) {
        if (p.kind == quorvel::WorldMap::kNpc && w->findListItem(int(p.id)) != nullptr) npcs.push_back(p.name);
    }
    ASSERT_GE(npcs.size(), 2u) << "two NPC rows";
    quorvel::MapInfoPoint first, second;
    ui::UEPToggleButton* a = rowOf(w, npcs[0], &first);
    ui::UEPToggleButton* b = rowOf(w, npcs.back(), &second);
    ASSERT_TRUE(a != nullptr && b != nullptr);
    // Right of the name, left of the icon: the row's own ground.
    auto groundOf = [this](ui::UEPToggleButton* row) {
        play->frames(3);
        return pixelAt(PlaySession::viewPointOf(row, 0.6f, 0.5f));
    };
    const sg2dtest::RGBA plain = groundOf(a);
    ASSERT_TRUE(play->tap("LegionItem", a->getParent()));
    play->frames(5);
    EXPECT_TRUE(a->isChecked()) << npcs[0] << "'s row chosen";
    const sg2dtest::RGBA marked = groundOf(a);
    EXPECT_FALSE(marked.r == plain.r && marked.g == plain.g && marked.b == plain.b) << "the chosen row is drawn marked";
    ASSERT_TRUE(play->tap("LegionItem", b->getParent()));
    play->frames(5);
    EXPECT_FALSE(a->isChecked()) << "the mark moves to the row tapped next";
    EXPECT_TRUE(b->isChecked());
    EXPECT_TRUE(play->screenshot("worldmap-row-chosen.png"));
    ASSERT_TRUE(play->runUntil([] { return quorvel::NpcMenu::getInstance() != nullptr; }, 1500))
        << "the walk to " << npcs.back() << " ends at a dialog";
    quorvel::Npc* npc = quorvel::NpcMenu::getInstance()->getNpc();
    ASSERT_NE(npc, nullptr);
    EXPECT_EQ(int(npc->getTemplateId()), int(second.id)) << "the dialog of " << npcs.back();
}
