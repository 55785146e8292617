// The named window's slot: a failed init leaves nothing named, the shared
// panel is made once, and of the newest-named windows an older one going
// leaves the newer one named.

#include <gtest/gtest.h>

#include "engine/base/SGAutoreleasePool.h"
#include "engine/base/SGObject.h"
#include "game/ui/SharedPanel.h"

namespace {

bool g_slotInitSucceeds = true;

class SlotPanel : public sg2d::SGObject, public ui::SharedPanel<SlotPanel, ui::PanelHold::kBySlot> {
public:
    bool init() { return g_slotInitSucceeds; }

private:
    friend class ui::InstanceSlot<SlotPanel>;
    SlotPanel() = default;
};

class SlotWindow : public sg2d::SGObject, public ui::NewestWindow<SlotWindow> {
public:
    bool init() { return g_slotInitSucceeds; }

private:
    friend class ui::InstanceSlot<SlotWindow>;
    SlotWindow() = default;
};

TEST(SharedPanelSlot, MadeOnceAndForgottenWhenPurged) {
    g_slotInitSucceeds = false;
    EXPECT_EQ(SlotPanel::sharedInstance(), nullptr);
    EXPECT_EQ(SlotPanel::getInstance(), nullptr) << "a failed init names nothing";

    g_slotInitSucceeds = true;
    SlotPanel* panel = SlotPanel::sharedInstance();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(SlotPanel::sharedInstance(), panel);
    EXPECT_EQ(panel->retainCount(), 1u) << "the slot holds the one reference";

    panel->retain();  // a parent that still shows it
    SlotPanel::purgeInstance();
    EXPECT_EQ(SlotPanel::getInstance(), nullptr);
    EXPECT_EQ(panel->retainCount(), 1u);
    panel->release();
    EXPECT_EQ(SlotPanel::getInstance(), nullptr);
}

TEST(SharedPanelSlot, AnOlderNewestWindowGoingLeavesTheNewer) {
    sg2d::SGPoolManager::sharedPoolManager()->push();
    g_slotInitSucceeds = true;
    SlotWindow* older = SlotWindow::create();
    SlotWindow* newer = SlotWindow::create();
    ASSERT_NE(older, nullptr);
    ASSERT_NE(newer, nullptr);
    EXPECT_NE(older, newer);
    newer->retain();
    sg2d::SGPoolManager::sharedPoolManager()->pop();  // the older one goes
    EXPECT_EQ(SlotWindow::getInstance(), newer);

    g_slotInitSucceeds = false;
    EXPECT_EQ(SlotWindow::create(), nullptr);
    EXPECT_EQ(SlotWindow::getInstance(), newer) << "a failed window takes no slot";
    newer->release();
    EXPECT_EQ(SlotWindow::getInstance(), nullptr);
    g_slotInitSucceeds = true;
}

}  // namespace
