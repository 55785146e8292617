// The game base widget: who hears a fired action and in which order, the
// touch rules (ancestors, a finger lifted outside, a container scrolled
// during the touch), and the centred background picture.
#include "game/ui/UIComponent.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/quorvelsoft/script/CMethodDelegate2.h"
#include "engine/quorvelsoft/ui/UILayerRect.h"
#include "engine/sprites/SGSprite.h"
#include "engine/sprites/SGSpriteFrame.h"
#include "engine/sprites/SGSpriteFrameCache.h"
#include "engine/textures/SGTextureCache.h"
#include "game/ui/UIContainer.h"
#include "game/ui/UIResourcesManage.h"
#include "tests/engine/quorvelsoft/ui/UITestSupport.h"
#include "tests/game/ui/WidgetTestSupport.h"

namespace {

using widgettest::Log;
using widgettest::Recorder;

class DelegateSink {
public:
    void onAction(ui::UIComponent*, ui::ActionEvent* e) {
        log->push_back(name + ":" + (e->getAction() ? e->getAction()->getCommand() : std::string("-")));
    }
    std::string name;
    Log* log;
};

class UIComponentTest : public uitest::UIFixture {};

TEST_F(UIComponentTest, FireTellsTheListenerThenTheDelegates) {
    Log heard;
    Recorder window("window", &heard);
    DelegateSink first{"first", &heard}, second{"second", &heard};
    ui::UIComponent* w = ui::UIComponent::create(20, 20);
    w->getActionDelegates() += quorvel::delegates::newDelegate(&first, &DelegateSink::onAction);
    w->getActionDelegates() += quorvel::delegates::newDelegate(&second, &DelegateSink::onAction);
    w->setAction(7, &window, "buy");
    w->fireAction();
    EXPECT_EQ(heard, (Log{"window:buy:7", "first:buy", "second:buy"}));
    EXPECT_EQ(w->getActionValue(), 7);

    // Without an action the event carries none; the same action set again
    // is kept, not released.
    heard.clear();
    ui::UIComponent* bare = ui::UIComponent::create();
    bare->setActionListener(&window);
    bare->fireAction();
    EXPECT_EQ(heard, (Log{"window:-"}));
    EXPECT_EQ(bare->getActionValue(), 0);
    ui::Action* a = w->getAction();
    w->setAction(a);
    EXPECT_EQ(w->getAction(), a);
    EXPECT_EQ(w->getAction()->getCommand(), "buy");
}

TEST_F(UIComponentTest, ADeadListenerIsNotCalled) {
    Log heard;
    ui::UIComponent* w = ui::UIComponent::create(20, 20);
    {
        auto window = std::make_unique<Recorder>("window", &heard);
        w->setAction("ok", window.get());
        EXPECT_EQ(w->getActionListener(), window.get());
    }
    EXPECT_EQ(w->getActionListener(), nullptr);
    w->fireAction();
    EXPECT_TRUE(heard.empty());
}

TEST_F(UIComponentTest, ATouchClippedToItsParent) {
    Log heard;
    Recorder window("window", &heard);
    ui::UIComponent* parent = place(ui::UIComponent::create(40, 40), 10, 10);
    // The child sticks out of its parent to the right.
    ui::UIComponent* child = place(ui::UIComponent::create(40, 20), 20, 0, parent);
    child->setTouchEnabled(true);
    child->setAction("hit", &window);
    // A plain component fires nothing by itself: count touch ends through a
    // touch listener instead.
    uitest::Listener ends;
    child->addTouchListener(&ends);
    tap(65, 15);  // inside the child, outside the parent
    EXPECT_EQ(ends.ended, 1) << "no clipping asked";
    child->setTouchClipToParent(true);
    tap(65, 15);
    EXPECT_EQ(ends.ended, 1);
    tap(40, 15);  // inside both
    EXPECT_EQ(ends.ended, 2);
    child->removeTouchListener(&ends);

    // A parent that is a plain engine node passes the ancestor test.
    sg2d::SGNode* plain = place(sg2d::SGNode::create(), 100, 60);
    ui::UIComponent* lone = place(ui::UIComponent::create(20, 20), 0, 0, plain);
    lone->setTouchEnabled(true);
    lone->setTouchClipToParent(true);
    lone->setTouchClipAllAncestors(true);
    lone->addTouchListener(&ends);
    tap(105, 65);
    EXPECT_EQ(ends.ended, 3);
    lone->removeTouchListener(&ends);
}

TEST_F(UIComponentTest, AnEndOutsideTheWidgetOrAScrolledContainerCancels) {
    ui::UIContainer* box = place(ui::UIContainer::create(60, 40), 10, 10);
    box->setScrollMode(2, 0);
    ui::UIComponent* row = place(ui::UIComponent::create(60, 100), 0, 0, box);
    row->setTouchEnabled(true);
    uitest::Listener ends;
    row->addTouchListener(&ends);

    // Not scrolled: an end inside the row is accepted.
    down(20, 20);
    up(20, 45);
    EXPECT_EQ(ends.ended, 1);

    // An end outside the row is a cancel.
    down(20, 20);
    up(100, 20);
    EXPECT_EQ(ends.ended, 1);

    // Scrolled during the touch: an end outside the container cancels.
    down(20, 20);
    EXPECT_NE(box->scrollBy(0, -30).y, 0);
    EXPECT_TRUE(box->hasScrolled());
    up(20, 55);
    EXPECT_EQ(ends.ended, 1);
    // Inside the container after scrolling it still ends.
    down(20, 20);
    box->scrollBy(0, -10);
    up(20, 30);
    EXPECT_EQ(ends.ended, 2);
    row->removeTouchListener(&ends);
}

TEST_F(UIComponentTest, AStyleTenBackgroundPlacesItsPictureCentred) {
    const std::string dir = std::string(QV_FIXTURES) + "/sprites";
    ui::UIComponent* w = place(ui::UIComponent::create(40, 30), 0, 0);
    auto* layer = new qv::UILayerRect(qv::UILayerRect::IMAGE_STYLE_BACK_4_CENTER);
    layer->setPath("quadrants.png");
    w->setBackgroundFromResource(layer, dir);
    auto* sprite = dynamic_cast<sg2d::SGSprite*>(w->getChildByTag(ui::UIComponent::kBackgroundSpriteTag));
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getZOrder(), -1);
    EXPECT_FLOAT_EQ(sprite->getScaleY(), -1);
    EXPECT_FLOAT_EQ(sprite->getPosition().x, 20);
    EXPECT_FLOAT_EQ(sprite->getPosition().y, 15);
    EXPECT_EQ(w->getBackground(), layer);

    // Another style adds nothing; a missing picture adds nothing but the
    // layer still becomes the background.
    ui::UIComponent* other = ui::UIComponent::create(40, 30);
    auto* nine = new qv::UILayerRect(qv::UILayerRect::IMAGE_STYLE_ALL_9);
    nine->setPath("quadrants.png");
    other->setBackgroundFromResource(nine, dir);
    EXPECT_EQ(other->getChildByTag(ui::UIComponent::kBackgroundSpriteTag), nullptr);
    auto* missing = new qv::UILayerRect(qv::UILayerRect::IMAGE_STYLE_BACK_4_CENTER);
    missing->setPath("absent.png");
    other->setBackgroundFromResource(missing, dir);
    EXPECT_EQ(other->getChildByTag(ui::UIComponent::kBackgroundSpriteTag), nullptr);
    EXPECT_EQ(other->getBackground(), missing);
}

TEST_F(UIComponentTest, SpritesFromFilesAndFromTheFrameCache) {
    EXPECT_EQ(ui::UIResourcesManage::createSpriteFromFrameCache("not-cached"), nullptr);
    EXPECT_EQ(ui::UIResourcesManage::createSprite("res://absent.png"), nullptr);
    sg2d::SGSprite* file = ui::UIResourcesManage::createSprite(widgettest::picture().c_str());
    ASSERT_NE(file, nullptr);
    EXPECT_FLOAT_EQ(file->getContentSize().width, 16);

    sg2d::SGTexture2D* tex = sg2d::SGTextureCache::sharedTextureCache()->addImage(widgettest::picture().c_str());
    ASSERT_NE(tex, nullptr);
    sg2d::SGSpriteFrame* frame = sg2d::SGSpriteFrame::createWithTexture(
        tex, sg2d::SGRect(0, 0, 8, 8), false, sg2d::SGPoint(0, 0), sg2d::SGSize(8, 8));
    sg2d::SGSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFrame(frame, "corner");
    sg2d::SGSprite* cached = ui::UIResourcesManage::createSpriteFromFrameCache("corner");
    ASSERT_NE(cached, nullptr);
    EXPECT_FLOAT_EQ(cached->getContentSize().width, 8);
    sg2d::SGSpriteFrameCache::sharedSpriteFrameCache()->removeSpriteFrameByName("corner");
    EXPECT_EQ(ui::UIResourcesManage::createSpriteFromFrameCache("corner"), nullptr);

    ui::UIResourcesManage::getInstance()->setMemoryBudgetMB(30);
    EXPECT_EQ(ui::UIResourcesManage::getInstance()->getMemoryBudget(), 31457280);
}

}  // namespace
