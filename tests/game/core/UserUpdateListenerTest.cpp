// A money window that forgets to leave the data store: it closes through
// its stack and dies, the store lives on and keeps telling money changes,
// and nothing reaches the dead window (the sanitizer build sees any touch).
#include "game/core/UserUpdateListener.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/core/UserData.h"
#include "game/net/SocketController.h"
#include "game/ui/MenuController.h"
#include "game/ui/MenuManage.h"
#include "tests/engine/quorvelsoft/ui/UITestSupport.h"

namespace {

int g_deadWindows = 0;

class GoldWindow : public quorvel::MenuController, public quorvel::UserUpdateListener {
public:
    static GoldWindow* create(quorvel::UserData* store, std::vector<int>* heard) {
        auto* w = new GoldWindow(store, heard);
        w->autorelease();
        return w;
    }
    ~GoldWindow() override { ++g_deadWindows; }  // no removeUserUpdateListener: forgotten
    void close() override { requestClose(); }
    void onGoldChanged(int gold) override { heard->push_back(gold); }
    void onDiamondChanged(int) override {}

private:
    GoldWindow(quorvel::UserData* store, std::vector<int>* heard) : heard(heard) {
        store->addUserUpdateListener(this);
    }
    std::vector<int>* heard;
};

class UserUpdateListenerTest : public uitest::UIFixture {
protected:
    void SetUp() override {
        uitest::UIFixture::SetUp();
        g_deadWindows = 0;
        socket = new quorvel::SocketController();
        store = quorvel::UserData::create();
        stack = new quorvel::MenuManage(layer);
    }
    void TearDown() override {
        delete stack;
        frame();
        delete store;
        delete socket;
        uitest::UIFixture::TearDown();
    }
    quorvel::SocketController* socket = nullptr;
    quorvel::UserData* store = nullptr;
    quorvel::MenuManage* stack = nullptr;
};

TEST_F(UserUpdateListenerTest, AWindowThatDiesFirstIsNoLongerTold) {
    std::vector<int> bag, shop;
    GoldWindow* first = GoldWindow::create(store, &bag);
    stack->addMenu(first, 0);
    stack->addMenu(GoldWindow::create(store, &shop), 0);
    frame();
    store->setGold(10);
    EXPECT_EQ(bag, std::vector<int>{10});

    first->close();  // the bottom window: the whole chain goes
    stack->update();
    frame();
    ASSERT_EQ(g_deadWindows, 2);
    ASSERT_TRUE(stack->isEmpty());

    store->setGold(20);
    store->setDiamond(1);
    EXPECT_EQ(bag, std::vector<int>{10});
    EXPECT_EQ(shop, std::vector<int>{10});

    std::vector<int> next;
    stack->addMenu(GoldWindow::create(store, &next), 0);
    store->setGold(30);
    EXPECT_EQ(next, std::vector<int>{30});
}

}  // namespace
