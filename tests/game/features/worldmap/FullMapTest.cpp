// The full map and its region views: which map a region view is made for,
// where the markers stand, and what its controls pass on.
#include "game/features/worldmap/FullMap.h"

#include <gtest/gtest.h>

#include "game/features/worldmap/MapCell.h"
#include "game/features/worldmap/WorldMapEntry.h"
#include "game/ui/SimpleAnimat.h"
#include "game/world/User.h"
#include "game/features/worldmap/WorldMapTravel.h"
#include "tests/game/features/worldmap/WorldMapTestSupport.h"

namespace {

using worldmaptest::WorldMapTest;

// Walks through the full map and its region views as a player would: open the window, press
// "but5", then use the controls of the region view that appears. openWithAnswer() must come first,
// since the window and full map that the steps use are there only after it. The region view is
// fetched anew through region(), which turns null as soon as the view is dismissed, while the node
// itself leaves its parent on a later frame. Marker checks go through standsOn(), and a second
// fixture repeats the path with touches instead of direct clicks.
class FullMapTest : public WorldMapTest {
protected:
    quorvel::MapCell* region() { return fullMap()->getRegionView(); }
    // The marker's place in the coordinates of the canvas it was put on.
    static bool standsOn(ui::SimpleAnimat* marker, ui::UESurfaceNode* surface, const std::string& canvas) {
        // Marker and canvas have different parents, so the position goes through world space into
        // the canvas's own coordinates. It counts as standing there within half a unit of (2, 2)
        // on both axes; a hidden marker never does.
        qv_uiedit::UEComponent* c = surface->findComponent(canvas);
        if (marker == nullptr || c == nullptr || !marker->isVisible()) return false;
        const sg2d::SGPoint at = c->convertToNodeSpace(marker->getParent()->convertToWorldSpace(marker->getPosition()));
        return std::abs(at.x - 2) < 0.5f && std::abs(at.y - 2) < 0.5f;
    }
};

TEST_F(FullMapTest, TheWindowsFullMapControlOpensTheCurrentMapsRegionWithItsMarker) {
    ASSERT_NE(openWithAnswer(), nullptr);
    EXPECT_FALSE(fullMap()->getMarker()->isVisible()) << "hidden until placed";
    click(window()->getSurface(), "but5");
    ASSERT_TRUE(fullMap()->isVisible());
    ASSERT_NE(region(), nullptr);
    EXPECT_EQ(region()->getEntry()->mapId, 1);
    EXPECT_TRUE(standsOn(region()->getMarker(), region()->getSurface(), "c1"));
    // Only one marker shows at a time: the full map's own stays hidden while the region view has
    // the visible one.
    EXPECT_FALSE(fullMap()->getMarker()->isVisible());
    EXPECT_FALSE(region()->getSurface()->findComponent("but1")->isVisible());

    // Its back control: the view goes, the full map's marker stands on map 1's region.
    quorvel::MapCell* view = region();
    click(view->getSurface(), "but");
    EXPECT_EQ(region(), nullptr);
    frame();
    EXPECT_TRUE(standsOn(fullMap()->getMarker(), fullMap()->getSurface(), "mk1"));
}

TEST_F(FullMapTest, ARegionHoldingTheCurrentMapTwiceTakesTheLastAndOthersShowNoMarker) {
    // Region 1 lists map 1 under keys 1 and 2, with canvases c7 and c1, so the marker's canvas
    // tells which entry won. Region 2 holds only map 9, and region 3 is counted by number=3 but
    // has no section.
    writeIni("[Content]\n1=x\n[num]\nnumber=3\n"
             "[1]\n0=2,east,1,11,mk1,map/region1.gui.xml\n1=a,1,101,c7\n2=b,1,101,c1\n"
             "[2]\n0=1,west,2,12,mk2,map/region2.gui.xml\n1=c,9,109,c9\n");
    ASSERT_NE(openWithAnswer(), nullptr);
    click(window()->getSurface(), "but5");
    ASSERT_NE(region(), nullptr);
    EXPECT_EQ(region()->getEntry()->cellMarkerCanvas, "c1") << "the last entry of map 1";
    EXPECT_TRUE(standsOn(region()->getMarker(), region()->getSurface(), "c1"));

    // The last argument picks the region: 2 opens a view for map 9, the only entry there.
    click(fullMap()->getSurface(), "ditu2", 2);
    ASSERT_NE(region(), nullptr);
    EXPECT_EQ(region()->getEntry()->mapId, 9);
    EXPECT_FALSE(region()->getMarker()->isVisible()) << "map 1 is not in region 2";
    click(region()->getSurface(), "but");
    frame();
    EXPECT_TRUE(standsOn(fullMap()->getMarker(), fullMap()->getSurface(), "mk1")) << "the current map's region";

    // The back control has already closed the view, so this is null and the click on region 3 must
    // leave it null.
    quorvel::MapCell* before = region();
    click(fullMap()->getSurface(), "ditu2", 3);
    EXPECT_EQ(region(), before) << "a region without entries opens nothing";
}

TEST_F(FullMapTest, AMapButtonInARegionAsksForItsContentsWhoseArrivalTakesTheViewAway) {
    ASSERT_NE(openWithAnswer(), nullptr);
    click(window()->getSurface(), "but5");
    quorvel::MapCell* view = region();
    ASSERT_NE(view, nullptr);
    forget();
    click(view->getSurface(), "ditu_detail", 7);
    EXPECT_EQ(mapRequests(1), std::vector<uint32_t>{7});
    // The view is detached a frame after the answer, and its parent is read after that. Without
    // this reference the object could be gone by then; the release at the end balances it.
    view->retain();
    answer(worldmaptest::sampleBody());
    // The full map lets go of the view at once, before any frame has run.
    EXPECT_EQ(region(), nullptr);
    EXPECT_FALSE(fullMap()->isVisible());
    EXPECT_TRUE(window()->isVisible());
    EXPECT_EQ(window()->getShownMapId(), 7);
    frame();
    EXPECT_EQ(view->getParent(), nullptr) << "removed on the next frame";
    view->release();
}

TEST_F(FullMapTest, CloseInsideARegionViewClosesTheWholeWorldMap) {
    ASSERT_NE(openWithAnswer(), nullptr);
    click(window()->getSurface(), "but5");
    ASSERT_NE(region(), nullptr);
    // Unlike "but", which returns to the full map, "close" takes down the manager too and clears
    // the shared travel state's open flag.
    click(region()->getSurface(), "close");
    frame();
    frame();
    EXPECT_EQ(manager(), nullptr);
    EXPECT_FALSE(quorvel::worldmap::travel().open);
}

}  // namespace

namespace {

class FullMapTapTest : public worldmaptest::WorldMapTest {
protected:
    void tapOn(qv_uiedit::UEComponent* c) {
        // The component's middle in its own coordinates, turned into world ones. World y runs
        // upwards and touch y downwards, hence the subtraction below: with a target height of 320,
        // a centre at y 100 is touched at 220.
        const sg2d::SGPoint centre = c->convertToWorldSpace(sg2d::SGPoint(c->getWidth() / 2.0f, c->getHeight() / 2.0f));
        // A frame between the finger's down and up, as a person taps.
        down(centre.x, float(targetHeight()) - centre.y);
        frame();
        up(centre.x, float(targetHeight()) - centre.y);
        frame();
    }
};

// Taps as a player makes them: into a region and back, then a map.
TEST_F(FullMapTapTest, TapsReachTheRegionViewAndThenTheFullMap) {
    ASSERT_NE(openWithAnswer(), nullptr);
    tapOn(find(window()->getSurface(), "but5"));
    ASSERT_TRUE(fullMap()->isVisible());
    ASSERT_NE(fullMap()->getRegionView(), nullptr);
    tapOn(find(fullMap()->getRegionView()->getSurface(), "but"));
    frame();
    EXPECT_EQ(fullMap()->getRegionView(), nullptr);
    forget();
    // With the region view gone, the full map's own map button asks for map 9 directly, without a
    // region in between.
    tapOn(find(fullMap()->getSurface(), "ditu_detail", 9));
    EXPECT_EQ(mapRequests(1), std::vector<uint32_t>{9});
}

}  // namespace
