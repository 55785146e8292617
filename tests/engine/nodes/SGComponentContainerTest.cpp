// The component container every node owns.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/SGAutoreleasePool.h"
#include "engine/base/SGScheduler.h"
#include "engine/nodes/SGComponent.h"
#include "engine/nodes/SGComponentContainer.h"
#include "engine/nodes/SGNode.h"

using namespace sg2d;

namespace {

std::vector<std::string> g_events;

class Probe : public SGComponent {
public:
    static Probe* make(const char* name) {
        auto* p = new Probe();
        p->setName(name);
        p->autorelease();
        return p;
    }
    float updated = 0;
    void onEnter() override { g_events.push_back(std::string("enter:") + getName()); }
    void onExit() override { g_events.push_back(std::string("exit:") + getName()); }
    void update(float dt) override { updated += dt; }
};

class ComponentContainerTest : public ::testing::Test {
protected:
    void SetUp() override { g_events.clear(); }
    void TearDown() override { SGPoolManager::sharedPoolManager()->pop(); }
};

}  // namespace

TEST_F(ComponentContainerTest, NodeWithoutComponentsIsEmptyAndUnscheduled) {
    SGNode* node = SGNode::create();
    EXPECT_TRUE(node->getComponentContainer()->isEmpty());
    EXPECT_FALSE(node->getScheduler()->hasUpdateFor(node));
    EXPECT_EQ(node->getComponentContainer()->get("x"), nullptr);
    EXPECT_EQ(node->getComponentContainer()->get(nullptr), nullptr);
    EXPECT_FALSE(node->removeComponent("x"));
}

TEST_F(ComponentContainerTest, AddAttachesOnceByNameAndSchedulesOwner) {
    SGNode* node = SGNode::create();
    Probe* first = Probe::make("mover");
    Probe* second = Probe::make("mover");
    EXPECT_TRUE(node->addComponent(first));
    EXPECT_FALSE(node->addComponent(second));
    EXPECT_EQ(first->getOwner(), node);
    EXPECT_EQ(second->getOwner(), nullptr);
    EXPECT_EQ(node->getComponentContainer()->get("mover"), first);
    EXPECT_TRUE(node->getScheduler()->hasUpdateFor(node));
    EXPECT_EQ(g_events, (std::vector<std::string>{"enter:mover"}));

    node->update(0.25f);
    EXPECT_FLOAT_EQ(first->updated, 0.25f);
    node->removeAllComponents();
}

TEST_F(ComponentContainerTest, RemoveByNameAndByObject) {
    SGNode* node = SGNode::create();
    Probe* a = Probe::make("a");
    Probe* b = Probe::make("b");
    node->addComponent(a);
    node->addComponent(b);
    EXPECT_TRUE(node->removeComponent("a"));
    EXPECT_EQ(a->getOwner(), nullptr);
    EXPECT_FALSE(node->removeComponent("a"));

    Probe* stranger = Probe::make("b");
    EXPECT_TRUE(node->removeComponent(stranger));  // not attached: true, nothing changes
    EXPECT_EQ(node->getComponentContainer()->get("b"), b);
    EXPECT_TRUE(node->removeComponent(b));
    EXPECT_TRUE(node->getComponentContainer()->isEmpty());
    EXPECT_EQ(g_events, (std::vector<std::string>{"enter:a", "enter:b", "exit:a", "exit:b"}));
    node->removeAllComponents();
}

TEST_F(ComponentContainerTest, RemoveAllUnschedulesAndLaterAddDoesNotReschedule) {
    SGNode* node = SGNode::create();
    node->addComponent(Probe::make("a"));
    node->addComponent(Probe::make("b"));
    node->removeAllComponents();
    EXPECT_EQ(g_events, (std::vector<std::string>{"enter:a", "enter:b", "exit:a", "exit:b"}));
    EXPECT_FALSE(node->getScheduler()->hasUpdateFor(node));
    EXPECT_TRUE(node->addComponent(Probe::make("c")));
    EXPECT_FALSE(node->getScheduler()->hasUpdateFor(node));
    node->removeAllComponents();
}
