// The world map on the sample tree against the stand-in world: opened by
// its name on the sample map, it shows the map's picture with the
// merchant, the monsters' ground and the gate, the player's marker, and,
// after a tap on the picture, the green path the player walks. Drawn
// headless and read back (build/tests/run-screens/worldmap-*.png).
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/base/SGDirector.h"
#include "engine/sprites/SGSprite.h"
#include "game/core/LoginScene.h"
#include "engine/base/SGArray.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/features/worldmap/FullMap.h"
#include "game/features/worldmap/MapCell.h"
#include "game/features/worldmap/WorldMap.h"
#include "game/ui/SimpleAnimat.h"
#include "game/ui/UEPImageBox.h"
#include "game/ui/UEPRoot.h"
#include "game/ui/UESurfaceNode.h"
#include "game/features/worldmap/WorldMapManager.h"
#include "game/features/worldmap/WorldMapPath.h"
#include "game/ui/GameMenu.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/SimpleAnimat.h"
#include "game/world/GameScene.h"
#include "game/world/GameWorld.h"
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
    void SetUp() override {
        play = std::make_unique<PlaySession>();
        ASSERT_TRUE(play->ok()) << play->error();
        ASSERT_TRUE(play->startWorld(1, true));
        ASSERT_TRUE(play->startClient());
        ASSERT_TRUE(play->waitUntil([] { return LoginScene::getInstance() != nullptr; }, 3000)) << "the login scene";
        play->frames(3);
    }
    void TearDown() override { play.reset(); }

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
    quorvel::GameMenu* hud = quorvel::GameScene::getInstance()->getGameMenu();
    ASSERT_NE(quorvel::MenuOpeners::open(hud->getMenuManage(), quorvel::MenuOpeners::kWorldMap), nullptr);
    ASSERT_TRUE(play->waitUntil([] { return shownWindow() != nullptr; }, 600)) << PlaySession::noticeText();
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
    quorvel::GameMenu* hud = quorvel::GameScene::getInstance()->getGameMenu();
    ASSERT_NE(quorvel::MenuOpeners::open(hud->getMenuManage(), quorvel::MenuOpeners::kWorldMap), nullptr);
    ASSERT_TRUE(play->waitUntil([] { return shownWindow() != nullptr; }, 600)) << PlaySession::noticeText();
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
// its map buttons back to a map: the harbour is not charted in the sample
// world, and says so.
TEST_F(WorldMapRunTest, TheFullMapAndARegionLeadToEveryMap) {
    ASSERT_NO_FATAL_FAILURE(enterTheWorld());
    quorvel::GameMenu* hud = quorvel::GameScene::getInstance()->getGameMenu();
    ASSERT_NE(quorvel::MenuOpeners::open(hud->getMenuManage(), quorvel::MenuOpeners::kWorldMap), nullptr);
    ASSERT_TRUE(play->waitUntil([] { return shownWindow() != nullptr; }, 600)) << PlaySession::noticeText();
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

    sg2d::SGNode* harbour = nullptr;
    sg2d::SGArray* children = full->getSurface()->getRoot()->getChildren();
    for (unsigned i = 0; children != nullptr && i < children->count(); ++i) {
        auto* c = dynamic_cast<qv_uiedit::UEComponent*>(static_cast<sg2d::SGNode*>(children->objectAtIndex(i)));
        if (c != nullptr && c->getName() == "ditu_detail" && c->getUserTag() == 2) harbour = c;
    }
    ASSERT_NE(harbour, nullptr);
    const int asked = play->packetsOf(0x3b00);
    play->tapAt(PlaySession::viewPointOf(harbour));
    ASSERT_TRUE(play->waitForPacket(0x3b00, asked + 1));
    // The notice grows in on the engine's clock.
    ASSERT_TRUE(play->runUntil([] { return !PlaySession::noticeText().empty(); }, 600));
    EXPECT_EQ(PlaySession::noticeText(), "That map is not charted in the sample world.");
    EXPECT_TRUE(full->isVisible()) << "an error keeps the full map";
}

}  // namespace
