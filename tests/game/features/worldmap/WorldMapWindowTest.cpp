// The world map window: the map's picture with its points, the list beside
// it, the player's marker and green path, the arrows, the return trip's
// question, and what a tap on an icon, a row or the picture does. Drawn
// headless and read back.
#include "game/features/worldmap/WorldMap.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/platform/linux/SGPngWriter.h"
#include "engine/quorvelsoft/ui/TouchEvent.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "engine/sprites/SGSprite.h"
#include "game/features/worldmap/WorldMapPath.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/SimpleAnimat.h"
#include "game/ui/UEPImageBox.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UIContainer.h"
#include "game/world/ActPack.h"
#include "game/world/FollowTarget.h"
#include "game/world/User.h"
#include "game/features/worldmap/WorldMapTravel.h"
#include "tests/game/features/worldmap/WorldMapTestSupport.h"
#include "tests/support/sg2d/SGTestGL.h"

namespace {

using worldmaptest::Point;
using worldmaptest::WorldMapTest;

// Reads the window's nodes back and sends it commands directly, so the tests need no exact screen
// positions for icons and rows.
class WorldMapWindowTest : public WorldMapTest {
protected:
    // The picture's children of one kind, in order.
    template <class T>
    std::vector<T*> onPicture() {
        // The picture must exist, since it is not checked for null, but it may have no children,
        // in which case the list is empty. Casting by type separates the buttons (UIContainer)
        // from the animations (SimpleAnimat).
        std::vector<T*> out;
        sg2d::SGArray* children = window()->getPicture()->getChildren();
        for (unsigned i = 0; children != nullptr && i < children->count(); ++i) {
            if (T* t = dynamic_cast<T*>(static_cast<sg2d::SGNode*>(children->objectAtIndex(i)))) out.push_back(t);
        }
        return out;
    }
    // A row's tag comes from its point's index in the reply and not from its place on screen, so a
    // point that is not listed leaves a gap and gives null here.
    sg2d::SGNode* row(int i) { return window()->getListView()->getContentByTag(quorvel::WorldMap::kRowTagBase + i); }
    // The action lives on the stack and the event points to it, so both are valid only during the
    // call. For "function" the value is the id of the unit point, for example 30.
    void act(const std::string& command, int value = 0) {
        ui::Action action(command);
        action.setValue(value);
        ui::ActionEvent event(nullptr, &action);
        window()->actionPerformed(nullptr, &event);
    }
    // A control missing from the layout counts as not shown, so an expectation of false does not
    // prove that the control exists.
    bool shown(const std::string& name) {
        qv_uiedit::UEComponent* c = window()->getSurface()->findComponent(name);
        return c != nullptr && c->isVisible();
    }
};

TEST_F(WorldMapWindowTest, TheCurrentMapShowsItsPicturePointsListAndMarker) {
    ASSERT_NE(openWithAnswer(), nullptr);
    quorvel::WorldMap* w = window();
    ASSERT_NE(w->getPicture(), nullptr);
    // The picture is 400 x 300 for 20 x 15 cells, so a cell takes 20 points each way, against 32
    // in the world.
    EXPECT_EQ(w->getPicture()->getContentSize().width, 400);
    EXPECT_TRUE(w->isShowingCurrentMap());
    EXPECT_EQ(w->getMapSizeCells().width, 20);
    EXPECT_EQ(w->getMapSizeCells().height, 15);
    // Cell (0, 0) is the picture's top-left, (w, h) its bottom-right.
    EXPECT_EQ(w->toMapPoint(0, 0).y, 300);
    // World y grows downwards and picture y upwards, so the far corner (640, 480) lands on (400,
    // 0).
    EXPECT_EQ(w->toMapPoint(20 * 32, 15 * 32).x, 400);
    EXPECT_EQ(w->toMapPoint(20 * 32, 15 * 32).y, 0);

    const std::vector<ui::UIContainer*> buttons = onPicture<ui::UIContainer>();
    ASSERT_EQ(buttons.size(), 2u) << "the merchant and the monster";
    EXPECT_EQ(buttons[0]->getActionValue(), 30);
    EXPECT_EQ(buttons[0]->getAction()->getCommand(), "function");
    EXPECT_EQ(buttons[1]->getActionValue(), 40);
    const sg2d::SGPoint merchant = w->toMapPoint(14 * 32, 5 * 32);
    // World (448, 160) maps to (280, 200): 448 * 400 / 640 across and 300 - 160 * 300 / 480 up.
    // The button's left edge is then 264.
    EXPECT_EQ(buttons[0]->getPosition().x, merchant.x - 16) << "centred on its cell";
    EXPECT_EQ(onPicture<ui::SimpleAnimat>().size(), 2u) << "the gate's animation and the marker";
    ASSERT_NE(w->getMarker(), nullptr);
    // The marker uses the middle of the player's cell, hence the 16 added, while the icons above
    // are placed from their cell's corner. World x 176 gives 110 on the picture.
    EXPECT_EQ(w->getMarker()->getPosition().x, w->toMapPoint(5 * 32 + 16, 4 * 32 + 16).x);

    EXPECT_EQ(w->getRowCount(), 3);
    for (int i = 0; i < 3; ++i) ASSERT_NE(row(i), nullptr) << i;
    EXPECT_EQ(row(1)->getPosition().y, 30) << "rows stack downwards";
    EXPECT_TRUE(shown("but9"));
    EXPECT_FALSE(shown("pk")) << "the pk flag is not 0";
    EXPECT_FALSE(shown("xuanzhong"));
    // List items are found by the point's id, which is the template for units. An id not in the
    // reply gives null.
    EXPECT_EQ(w->findListItem(40)->getName(), "LegionItem");
    EXPECT_EQ(w->findListItem(41), nullptr);
}

TEST_F(WorldMapWindowTest, NpcsWithoutAnIconAreNeitherDrawnNorListedAndRowsKeepTheirIndex) {
    ASSERT_NE(openWithAnswer(worldmaptest::mapInfoBody(
                  {{30, 0, worldmaptest::kShopBits, 0, "Merchant", 2, 2},
                   {31, 0, (1u << 28) | (1u << 26), 0, "Nobody", 3, 3},
                   {32, 0, worldmaptest::kTeleportBits, 0, "Ferryman", 4, 4}},
                  {}, 20, 15, 0)),
              nullptr);
    quorvel::WorldMap* w = window();
    // The count covers all three points, although the one in the middle gets no row. Code that
    // walks the rows by index must expect a null.
    EXPECT_EQ(w->getRowCount(), 3);
    ASSERT_NE(row(0), nullptr);
    EXPECT_EQ(row(1), nullptr) << "index 0 first: no icon";
    ASSERT_NE(row(2), nullptr);
    EXPECT_EQ(row(2)->getPosition().y, 30) << "right below the first";
    const std::vector<ui::UIContainer*> buttons = onPicture<ui::UIContainer>();
    // The list and the picture leave out the same point, so the ferryman is the third point but
    // the second button.
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[1]->getActionValue(), 32);
    bool animated = false;
    // The button's first child is its icon, and the animation must be that icon's single child.
    for (sg2d::SGNode* c : {static_cast<sg2d::SGNode*>(buttons[1])}) {
        sg2d::SGNode* icon = static_cast<sg2d::SGNode*>(c->getChildren()->objectAtIndex(0));
        animated = icon->getChildrenCount() == 1 && dynamic_cast<ui::SimpleAnimat*>(
                                                        static_cast<sg2d::SGNode*>(icon->getChildren()->objectAtIndex(0)));
    }
    EXPECT_TRUE(animated) << "function 23 shows the teleport animation";
    EXPECT_TRUE(shown("pk")) << "pk flag 0";
}

// The rows copy their points: a later reply without points leaves no row
// behind that could point into the freed one.
TEST_F(WorldMapWindowTest, EveryShownReplyRebuildsTheList) {
    ASSERT_NE(openWithAnswer(), nullptr);
    // The reply body holds no map id. The window takes the next answer for the map requested last,
    // so the request has to come before the answer.
    manager()->requestMapInfo(7);
    answer(worldmaptest::mapInfoBody({}, {}, 10, 8));
    quorvel::WorldMap* w = window();
    EXPECT_EQ(w->getShownMapId(), 7);
    EXPECT_FALSE(w->isShowingCurrentMap());
    EXPECT_EQ(w->getMarker(), nullptr);
    // The window is the same object as before, so these zeros show that the old rows were removed
    // and not merely hidden.
    EXPECT_EQ(w->getRowCount(), 0);
    EXPECT_EQ(w->getListView()->getContentCount(), 0u);
    EXPECT_FALSE(shown("but9")) << "no points";
    EXPECT_EQ(w->getPicture()->getContentSize().width, 200) << "scenemap/000007.png";

    manager()->requestMapInfo(9);
    answer(worldmaptest::sampleBody());
    // A missing picture does not stop the list: the three points of the reply still get their
    // rows.
    EXPECT_EQ(w->getRowCount(), 3);
    EXPECT_FALSE(shown("but9")) << "map 9 has no return trip";
    EXPECT_EQ(w->getPicture(), nullptr) << "map 9 has no picture";
    EXPECT_EQ(noticeText(), "No Map Source");
    forget();
    // Teleports have no id of their own, so the gate is found under 0.
    ui::UEPToggleButton* gate = w->findListItem(0);
    ASSERT_NE(gate, nullptr);
    window()->onComponentClicked(gate->getName(), gate);
    EXPECT_TRUE(gate->isChecked());
    const std::vector<std::string> goTo = bodiesOf(0x9300, 1);
    // The click must send map 9 and cell (18, 13), the gate's values in the reply.
    ASSERT_EQ(goTo.size(), 1u) << "the row's own copy of the gate";
    EXPECT_EQ(numberAt(goTo[0], 0, 2), 9u);
    EXPECT_EQ(numberAt(goTo[0], 3, 2), 18u);
    EXPECT_EQ(numberAt(goTo[0], 5, 2), 13u);
}

TEST_F(WorldMapWindowTest, IconsRowsAndTheReturnTripAct) {
    ASSERT_NE(openWithAnswer(worldmaptest::sampleBody(50)), nullptr);
    forget();
    act("function", 30);
    EXPECT_EQ(quorvel::worldmap::travel().pendingTargetId, 30);
    ASSERT_EQ(bodiesOf(0x9300, 1).size(), 1u);

    ui::UEPToggleButton* merchant = window()->findListItem(30);
    ui::UEPToggleButton* bonca = window()->findListItem(40);
    window()->onComponentClicked("LegionItem", merchant);
    // The second row clicked must uncheck the first and also replace the pending target, so the
    // mark in the list and the travel stay in step.
    window()->onComponentClicked("LegionItem", bonca);
    EXPECT_FALSE(merchant->isChecked());
    EXPECT_TRUE(bonca->isChecked());
    EXPECT_EQ(quorvel::worldmap::travel().pendingTargetId, 40);

    click(window()->getSurface(), "but9");
    quorvel::PopUpUI* question = shownPopUp();
    ASSERT_NE(question, nullptr);
    // The cost comes from the reply, sampleBody(50), and fills the place in text 0/219.
    EXPECT_EQ(popUpText(), "Back to town for 50 coins?");
    // Both answers are sent as commands and not by clicking the question, so one question serves
    // for cancel and for consent. The request list is emptied first, which makes the check after
    // the cancel meaningful.
    forget();
    act("returnCancel");
    EXPECT_TRUE(bodiesOf(0x5004).empty());
    act("returnTrip");
    EXPECT_EQ(bodiesOf(0x5004, 1).size(), 1u);

    click(window()->getSurface(), "but5");
    EXPECT_FALSE(window()->isVisible());
    EXPECT_TRUE(fullMap()->isVisible()) << "the full map, on map 1's region";
    // Turning to the full map drops the requested id, the same -1 that a refusal leaves.
    EXPECT_EQ(manager()->getRequestedMapId(), -1);
}

// A tap on the picture walks to the cell under it, as the shown map
// measures its cells; without a map size nothing is sent.
TEST_F(WorldMapWindowTest, ATapOnThePictureWalksToItsCell) {
    ASSERT_NE(openWithAnswer(), nullptr);
    quorvel::WorldMapPath* overlay = window()->getPath();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->getWidth(), 400);
    forget();
    qv::TouchEvent touch;
    // With 20 points to a cell, x 210 falls in column 10 (10.5 cut down). The y counts from the
    // bottom, so 295 is 5 points below the top edge, which is row 0.
    touch.localPoint = qv::Point2D(210, 295);
    // Press and release share one point, so the touch counts as a tap and not as a drag.
    overlay->onTouchBegan(&touch);
    overlay->onTouchEnded(&touch);
    const std::vector<std::string> goTo = bodiesOf(0x9300, 1);
    ASSERT_EQ(goTo.size(), 1u);
    EXPECT_EQ(numberAt(goTo[0], 3, 2), 10u);
    EXPECT_EQ(numberAt(goTo[0], 5, 2), 0u);

    // No new request goes out first, so this is taken as another reply for the map already shown,
    // now with a size of 0 x 0.
    answer(worldmaptest::mapInfoBody({}, {}, 0, 0));
    forget();
    overlay->onTouchBegan(&touch);
    overlay->onTouchEnded(&touch);
    EXPECT_TRUE(bodiesOf(0x9300).empty()) << "a map of 0 cells divides by nothing";
    // The conversion to picture points has to cope with the empty size too, and it yields 0.
    EXPECT_EQ(window()->toMapPoint(64, 64).x, 0);
}

TEST_F(WorldMapWindowTest, ArrowsShowWhereThePictureGoesOnFiveAndMore) {
    ASSERT_NE(openWithAnswer(), nullptr);
    qv::UIScrollView* view = window()->getMapView();
    // 400 x 300 in a 300 x 200 view.
    view->scrollTo(0, 0, false);
    // The picture is 100 points larger than the view both ways. At offset (0, 0) it sits at its
    // top left, so there is more to see only to the right and below.
    frame();
    EXPECT_FALSE(window()->getArrow(quorvel::WorldMap::kMapUp)->isVisible());
    EXPECT_FALSE(window()->getArrow(quorvel::WorldMap::kMapLeft)->isVisible());
    EXPECT_TRUE(window()->getArrow(quorvel::WorldMap::kMapRight)->isVisible());
    EXPECT_TRUE(window()->getArrow(quorvel::WorldMap::kMapDown)->isVisible());
    // Tests both sides of the limit at once: 5 points to the left are enough for an arrow, 4.9
    // above are not.
    view->scrollTo(5, 4.9f, false);
    window()->update(0);
    EXPECT_TRUE(window()->getArrow(quorvel::WorldMap::kMapLeft)->isVisible()) << "5 points";
    EXPECT_FALSE(window()->getArrow(quorvel::WorldMap::kMapUp)->isVisible()) << "4.9 points";
    // Three rows of 30 points need 90 of the list's 200, so the list has nothing to scroll and its
    // arrow stays hidden.
    EXPECT_FALSE(window()->getArrow(quorvel::WorldMap::kListUp)->isVisible());
}

// Drawn: the map's green picture, the marker's white tile on the player's
// cell and the green line of the walk.
TEST_F(WorldMapWindowTest, ThePictureMarkerAndGreenPathAreDrawn) {
    ASSERT_NE(openWithAnswer(), nullptr);
    quorvel::User* me = world()->getUser();
    world()->goTo(1, 12, 11);
    // The path runs from the player's position to the middle of cell (12, 11), world point (400,
    // 368).
    quorvel::FollowTarget* walk = world()->planPath(me->getPosition(), sg2d::SGPoint(12 * 32 + 16, 11 * 32 + 16));
    ASSERT_NE(walk, nullptr);
    // The overlay draws the walk the player is on, so the planned path is given to him as a
    // command and frames run before hasPath is asked.
    me->setPendingCommand(walk);
    frame();
    frame();
    quorvel::WorldMapPath* overlay = window()->getPath();
    ASSERT_TRUE(overlay->hasPath());
    ASSERT_GE(overlay->getPoints().size(), 2u);

    // Turns a point on the picture into a framebuffer pixel, so the checks below hold wherever the
    // view has scrolled, as long as the point is inside it.
    auto screen = [&](const sg2d::SGPoint& onPicture) {
        const sg2d::SGPoint p = window()->getPicture()->convertToWorldSpace(onPicture);
        return sg2dtest::readPixel(int(p.x), int(p.y));
    };
    // The view's rectangle on screen (GL rows from the bottom).
    const sg2d::SGPoint viewTop = window()->getMapView()->convertToWorldSpace(sg2d::SGPoint(0, 0));
    const int viewW = window()->getMapView()->getWidth(), viewH = window()->getMapView()->getHeight();
    // The view's origin is its top edge while pixel rows count from the bottom, so the rectangle
    // starts viewH lower. The tolerance is 0: only pure green counts, and the map's own green (40,
    // 120, 60) does not.
    EXPECT_GT(sg2dtest::countPixels(int(viewTop.x), int(viewTop.y) - viewH, viewW, viewH, {0, 255, 0, 255}, 0), 40)
        << "the green line";
    EXPECT_EQ(screen(sg2d::SGPoint(20, 280)), (sg2dtest::RGBA{40, 120, 60, 255})) << "the picture";
    // The marker's tile hangs below and right of its point.
    const sg2d::SGPoint marker = window()->getMarker()->getPosition();
    // Three points inside the tile keeps the sample off its edge.
    EXPECT_EQ(screen(sg2d::SGPoint(marker.x + 3, marker.y - 3)), (sg2dtest::RGBA{255, 255, 255, 255})) << "the marker";
    // For a look at the frame: QV_SCREENS_DIR names a folder for it.
    if (const char* dir = std::getenv("QV_SCREENS_DIR")) {
        EXPECT_TRUE(sg2d::SGPngWriter::writeFramebuffer(std::string(dir) + "/worldmap-window.png", 480, 320));
    }
}

}  // namespace
