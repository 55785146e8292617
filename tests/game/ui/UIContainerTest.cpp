// The panel container: its defaults, the colour fill as drawn, mode-1
// clicks, and dragging its content within the view's edges.
#include "game/ui/UIContainer.h"

#include <gtest/gtest.h>

#include "engine/sprites/SGSprite.h"
#include "game/ui/UIResourcesManage.h"
#include "tests/engine/quorvelsoft/ui/UITestSupport.h"
#include "tests/game/ui/WidgetTestSupport.h"

namespace {

using widgettest::Log;
using widgettest::Recorder;

class ClickTarget : public sg2d::SGObject {
public:
    void onClick(ui::UIContainer*) { ++clicks; }
    int clicks = 0;
};

int g_functionClicks = 0;
void functionClick(ui::UIContainer*) { ++g_functionClicks; }

class UIContainerTest : public uitest::UIFixture {};

TEST_F(UIContainerTest, ANewContainerDrawsNothingUntilGivenAColour) {
    ui::UIContainer* c = place(ui::UIContainer::create(40, 30), 10, 10);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->getOpacity(), 255);
    EXPECT_EQ(c->getDisplayedOpacity(), 255);
    EXPECT_EQ(c->getDisplayedColor().r, 255);
    int src = 0, dst = 0;
    c->getBlendFunc(src, dst);
    EXPECT_EQ(src, 1);
    EXPECT_EQ(dst, 771);
    EXPECT_EQ(c->getScrollMode(), 0);
    EXPECT_FALSE(c->isClip());
    EXPECT_FALSE(c->isFillColour());
    EXPECT_TRUE(c->isTopDownLayout());

    frame();
    const sg2dtest::RGBA before = sg2dtest::readPixel(20, kH - 20);
    c->setColor(255, 0, 0);
    EXPECT_TRUE(c->isFillColour());
    frame();
    EXPECT_EQ(sg2dtest::readPixel(20, kH - 20), (sg2dtest::RGBA{255, 0, 0, 255}));
    EXPECT_EQ(sg2dtest::readPixel(60, kH - 20), before) << "outside the container";
    c->setOpacity(0);
    frame();
    EXPECT_EQ(sg2dtest::readPixel(20, kH - 20), before);
}

TEST_F(UIContainerTest, ModeOneCallsTheTargetElseTheFunctionElseTheAction) {
    Log heard;
    Recorder window("window", &heard);
    ui::UIContainer* c = place(ui::UIContainer::create(40, 30), 10, 10);
    c->setScrollMode(1, -130);
    EXPECT_TRUE(c->isTouchEnabled());
    c->setAction("icon", &window);
    tap(20, 20);
    EXPECT_EQ(heard, (Log{"window:icon:0"}));

    ClickTarget target;
    c->setClickTarget(&target, container_selector(ClickTarget::onClick));
    c->setClickFunction(&functionClick);
    g_functionClicks = 0;
    tap(20, 20);
    EXPECT_EQ(target.clicks, 1);
    EXPECT_EQ(g_functionClicks, 0) << "the member callback wins";
    c->setClickTarget(nullptr, nullptr);
    tap(20, 20);
    EXPECT_EQ(g_functionClicks, 1);
    EXPECT_EQ(heard.size(), 1u);

    // A cancelled touch (finger lifted outside) calls nothing.
    down(20, 20);
    up(100, 100);
    EXPECT_EQ(g_functionClicks, 1);

    // Hit-testing a mode-0 container makes it a touchable area.
    ui::UIContainer* plain = place(ui::UIContainer::create(20, 20), 100, 60);
    plain->setTouchEnabled(true);
    tap(105, 65);
    EXPECT_EQ(plain->getScrollMode(), 1);
}

TEST_F(UIContainerTest, DraggingMovesTheContentWithinTheViewEdges) {
    ui::UIContainer* c = place(ui::UIContainer::create(60, 40), 10, 10);
    c->setScrollMode(2, 0);
    EXPECT_TRUE(c->isClip());
    ui::UIComponent* row = place(ui::UIComponent::create(60, 100), 0, 0, c);
    sg2d::SGSprite* pic = ui::UIResourcesManage::createSprite(widgettest::picture().c_str());
    ASSERT_NE(pic, nullptr);
    c->addChild(pic, -1, ui::UIComponent::kBackgroundSpriteTag);
    pic->setPosition(sg2d::SGPoint(30, 20));
    ui::UIComponent* hidden = place(ui::UIComponent::create(10, 10), 0, 0, c);
    hidden->setVisible(false);

    // The top edge is already in the view: dragging down moves nothing.
    down(30, 30);
    moveTo(30, 50);
    EXPECT_FLOAT_EQ(row->getPosition().y, 0);
    EXPECT_FALSE(c->hasScrolled());
    // Dragging up moves the content as far as the finger.
    moveTo(30, 30);
    moveTo(30, 10);
    EXPECT_FLOAT_EQ(row->getPosition().y, -40);
    EXPECT_TRUE(c->hasScrolled());
    // The bottom edge stops at the view's bottom (100 - 60 = 40 at most).
    moveTo(30, -100);
    EXPECT_FLOAT_EQ(row->getPosition().y, -60);
    // A horizontal drag moves nothing in mode 2.
    moveTo(0, -100);
    EXPECT_FLOAT_EQ(row->getPosition().x, 0);
    up(0, -100);
    // The background picture and hidden children never move.
    EXPECT_FLOAT_EQ(pic->getPosition().y, 20);
    EXPECT_FLOAT_EQ(hidden->getPosition().y, 0);

    // Mode 3 ignores vertical movement.
    c->setScrollMode(3, 0);
    EXPECT_FLOAT_EQ(c->scrollBy(0, 30).y, 0);
    // Modes above 4 clip and do nothing else.
    ui::UIContainer* odd = ui::UIContainer::create(10, 10);
    odd->setScrollMode(5, 0);
    EXPECT_TRUE(odd->isClip());
    EXPECT_FALSE(odd->isTouchEnabled());
    EXPECT_EQ(odd->getScrollMode(), 5);
}

TEST_F(UIContainerTest, AnEmptyScrollingContainerTakesNoTouch) {
    ui::UIContainer* c = place(ui::UIContainer::create(60, 40), 10, 10);
    c->setScrollMode(4, 0);
    uitest::Listener l;
    c->addTouchListener(&l);
    tap(20, 20);
    EXPECT_EQ(l.began, 0);
    c->removeTouchListener(&l);
    EXPECT_EQ(ui::UIContainer::createWithImage("res://absent.png"), nullptr);
    ui::UIContainer* pic = ui::UIContainer::createWithImage(widgettest::picture().c_str());
    ASSERT_NE(pic, nullptr);
    EXPECT_FLOAT_EQ(pic->getContentSize().width, 16);
}

}  // namespace
