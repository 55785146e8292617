// Children, drawing order, tags, removal and visibility of scene-graph nodes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/SGArray.h"
#include "engine/base/SGAutoreleasePool.h"
#include "engine/nodes/SGNode.h"

using namespace sg2d;

namespace {

std::vector<std::string> g_log;

// Records its draws and its lifecycle calls.
class RecordingNode : public SGNode {
public:
    explicit RecordingNode(std::string name) : m_name(std::move(name)) {}
    static RecordingNode* make(const std::string& name) {
        auto* n = new RecordingNode(name);
        n->init();
        n->autorelease();
        return n;
    }
    void draw() override { g_log.push_back("draw:" + m_name); }
    void onEnter() override {
        g_log.push_back("enter:" + m_name);
        SGNode::onEnter();
    }
    void onEnterTransitionDidFinish() override {
        g_log.push_back("enterDone:" + m_name);
        SGNode::onEnterTransitionDidFinish();
    }
    void onExitTransitionDidStart() override {
        g_log.push_back("exitStart:" + m_name);
        SGNode::onExitTransitionDidStart();
    }
    void onExit() override {
        g_log.push_back("exit:" + m_name);
        SGNode::onExit();
    }
    void cleanup() override {
        g_log.push_back("cleanup:" + m_name);
        SGNode::cleanup();
    }

private:
    std::string m_name;
};

class NodeTreeTest : public ::testing::Test {
protected:
    void SetUp() override { g_log.clear(); }
    void TearDown() override { SGPoolManager::sharedPoolManager()->pop(); }
};

std::vector<std::string> draws() {
    std::vector<std::string> out;
    for (const auto& s : g_log)
        if (s.rfind("draw:", 0) == 0) out.push_back(s.substr(5));
    return out;
}

}  // namespace

TEST_F(NodeTreeTest, EqualZDrawsInArrivalOrderAndReorderMovesToEnd) {
    RecordingNode* root = RecordingNode::make("root");
    RecordingNode* a = RecordingNode::make("a");
    RecordingNode* b = RecordingNode::make("b");
    root->addChild(a, 1);
    root->addChild(b, 1);
    root->visit();
    EXPECT_EQ(draws(), (std::vector<std::string>{"root", "a", "b"}));

    g_log.clear();
    root->reorderChild(a, 1);  // same z: a now arrived last
    root->visit();
    EXPECT_EQ(draws(), (std::vector<std::string>{"root", "b", "a"}));
}

TEST_F(NodeTreeTest, NegativeZDrawsBeforeOwnDrawAndZeroAfter) {
    RecordingNode* root = RecordingNode::make("root");
    root->addChild(RecordingNode::make("zero"), 0);
    root->addChild(RecordingNode::make("minus2"), -2);
    root->addChild(RecordingNode::make("plus1"), 1);
    root->addChild(RecordingNode::make("minus1"), -1);
    root->visit();
    EXPECT_EQ(draws(), (std::vector<std::string>{"minus2", "minus1", "root", "zero", "plus1"}));
}

TEST_F(NodeTreeTest, SetZOrderThroughChildReordersInParent) {
    RecordingNode* root = RecordingNode::make("root");
    RecordingNode* a = RecordingNode::make("a");
    RecordingNode* b = RecordingNode::make("b");
    root->addChild(a, 0);
    root->addChild(b, 0);
    a->setZOrder(5);
    root->visit();
    EXPECT_EQ(draws(), (std::vector<std::string>{"root", "b", "a"}));
    EXPECT_EQ(a->getZOrder(), 5);
}

TEST_F(NodeTreeTest, InvisibleNodeHidesItsSubtree) {
    RecordingNode* root = RecordingNode::make("root");
    RecordingNode* mid = RecordingNode::make("mid");
    root->addChild(mid);
    mid->addChild(RecordingNode::make("leaf"));
    mid->setVisible(false);
    root->visit();
    EXPECT_EQ(draws(), (std::vector<std::string>{"root"}));
    EXPECT_EQ(root->countVisibleNodes(), 1);
    mid->setVisible(true);
    EXPECT_EQ(root->countVisibleNodes(), 3);
}

TEST_F(NodeTreeTest, TagsParentsAndCounts) {
    SGNode* root = SGNode::create();
    SGNode* a = SGNode::create();
    SGNode* b = SGNode::create();
    EXPECT_EQ(root->getChildrenCount(), 0u);
    EXPECT_EQ(root->getChildren(), nullptr);
    EXPECT_EQ(a->getTag(), kSGNodeTagInvalid);
    root->addChild(a, 0, 7);
    root->addChild(b, 0, 7);
    EXPECT_EQ(root->getChildByTag(7), a);
    EXPECT_EQ(root->getChildByTag(8), nullptr);
    EXPECT_EQ(a->getParent(), root);
    EXPECT_EQ(root->getChildrenCount(), 2u);

    root->removeChildByTag(7);
    EXPECT_EQ(root->getChildByTag(7), b);
    root->removeChildByTag(99);  // unknown tag: nothing
    EXPECT_EQ(root->getChildrenCount(), 1u);

    SGNode* stranger = SGNode::create();
    root->removeChild(stranger);  // not a child: nothing
    EXPECT_EQ(root->getChildrenCount(), 1u);
}

TEST_F(NodeTreeTest, FindParentOfSearchesTheSubtree) {
    SGNode* root = SGNode::create();
    SGNode* a = SGNode::create();
    SGNode* leaf = SGNode::create();
    root->addChild(a);
    a->addChild(leaf);
    EXPECT_EQ(root->findParentOf(leaf), a);
    EXPECT_EQ(root->findParentOf(a), root);
    EXPECT_EQ(root->findParentOf(root), nullptr);
    EXPECT_EQ(root->findParentOf(SGNode::create()), nullptr);
}

TEST_F(NodeTreeTest, AddingToRunningParentEntersChild) {
    RecordingNode* root = RecordingNode::make("root");
    RecordingNode* early = RecordingNode::make("early");
    root->addChild(early);
    EXPECT_TRUE(g_log.empty());  // not running: neither enter call

    root->onEnter();
    root->onEnterTransitionDidFinish();
    EXPECT_TRUE(early->isRunning());
    g_log.clear();
    RecordingNode* late = RecordingNode::make("late");
    root->addChild(late);
    EXPECT_EQ(g_log, (std::vector<std::string>{"enter:late", "enterDone:late"}));
    EXPECT_TRUE(late->isRunning());
}

TEST_F(NodeTreeTest, RemoveWithoutCleanupExitsButDoesNotCleanUp) {
    RecordingNode* root = RecordingNode::make("root");
    RecordingNode* child = RecordingNode::make("child");
    child->retain();
    root->addChild(child);
    root->onEnter();
    g_log.clear();
    root->removeChild(child, false);
    EXPECT_EQ(g_log, (std::vector<std::string>{"exitStart:child", "exit:child"}));
    EXPECT_EQ(child->getParent(), nullptr);
    EXPECT_FALSE(child->isRunning());

    g_log.clear();
    root->addChild(child);
    root->removeChild(child);  // with cleanup
    EXPECT_EQ(g_log, (std::vector<std::string>{"enter:child", "enterDone:child", "exitStart:child", "exit:child",
                                               "cleanup:child"}));
    child->release();
}

TEST_F(NodeTreeTest, RemoveAllChildrenExitsEveryChildAndKeepsArray) {
    RecordingNode* root = RecordingNode::make("root");
    root->addChild(RecordingNode::make("a"));
    root->addChild(RecordingNode::make("b"));
    root->onEnter();
    g_log.clear();
    root->removeAllChildrenWithCleanup(false);
    EXPECT_EQ(g_log, (std::vector<std::string>{"exitStart:a", "exit:a", "exitStart:b", "exit:b"}));
    EXPECT_NE(root->getChildren(), nullptr);
    EXPECT_EQ(root->getChildrenCount(), 0u);
}

namespace {

// Removes its next sibling when it exits: the walk must not skip anyone.
class SiblingRemover : public RecordingNode {
public:
    using RecordingNode::RecordingNode;
    SGNode* victim = nullptr;
    void onExit() override {
        RecordingNode::onExit();
        if (victim && victim->getParent()) victim->removeFromParentAndCleanup(false);
    }
};

}  // namespace

TEST_F(NodeTreeTest, OnExitWalksACopySoRemovedSiblingsStillExit) {
    RecordingNode* root = RecordingNode::make("root");
    auto* remover = new SiblingRemover("remover");
    remover->autorelease();
    RecordingNode* victim = RecordingNode::make("victim");
    victim->retain();
    root->addChild(remover);
    root->addChild(victim);
    remover->victim = victim;
    root->onEnter();
    g_log.clear();
    root->onExit();
    int exits = 0;
    for (const auto& s : g_log)
        if (s == "exit:victim") ++exits;
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(victim->isRunning());
    victim->release();
}

TEST_F(NodeTreeTest, ChildrenAreReleasedWithTheirParent) {
    SGNode* root = new SGNode();
    SGNode* child = new SGNode();
    root->addChild(child);
    child->retain();
    EXPECT_EQ(child->retainCount(), 3u);  // creator, parent, our extra
    child->release();
    root->release();  // drops the parent's reference and the parent pointer
    EXPECT_EQ(child->retainCount(), 1u);
    EXPECT_EQ(child->getParent(), nullptr);
    child->release();
}

namespace {

struct DestroyWatcher : public SGObject {
    int calls = 0;
    SGNode* seen = nullptr;
    void onDestroy(SGNode* node) {
        ++calls;
        seen = node;
    }
};

}  // namespace

TEST_F(NodeTreeTest, DestroyCallbackRunsOnceWithTheNode) {
    DestroyWatcher watcher;
    SGNode* node = new SGNode();
    node->setDestroyCallback(&watcher, node_callback_selector(DestroyWatcher::onDestroy));
    EXPECT_EQ(watcher.calls, 0);
    SGNode* expected = node;
    node->release();
    EXPECT_EQ(watcher.calls, 1);
    EXPECT_EQ(watcher.seen, expected);

    SGNode* cleared = new SGNode();
    cleared->setDestroyCallback(&watcher, node_callback_selector(DestroyWatcher::onDestroy));
    cleared->setDestroyCallback(nullptr, nullptr);
    cleared->release();
    EXPECT_EQ(watcher.calls, 1);
}

TEST_F(NodeTreeTest, SetChildrenVisibleTouchesOnlyDirectChildren) {
    SGNode* root = SGNode::create();
    SGNode* a = SGNode::create();
    SGNode* leaf = SGNode::create();
    root->addChild(a);
    a->addChild(leaf);
    root->setChildrenVisible(false);
    EXPECT_FALSE(a->isVisible());
    EXPECT_TRUE(leaf->isVisible());
}

TEST_F(NodeTreeTest, UserObjectAndShaderAreRetained) {
    SGNode* node = SGNode::create();
    SGObject* obj = new SGObject();
    node->setUserObject(obj);
    EXPECT_EQ(obj->retainCount(), 2u);
    node->setUserObject(obj);  // same object: count unchanged
    EXPECT_EQ(obj->retainCount(), 2u);
    node->setUserObject(nullptr);
    EXPECT_EQ(obj->retainCount(), 1u);
    obj->release();
}

TEST_F(NodeTreeTest, AddChildRefusesNullSelfAndAlreadyParentedNodes) {
    SGNode* a = SGNode::create();
    SGNode* b = SGNode::create();
    SGNode* child = SGNode::create();
    a->addChild(child);
    b->addChild(child);  // still a's child only
    EXPECT_EQ(child->getParent(), a);
    EXPECT_EQ(b->getChildrenCount(), 0u);
    b->addChild(nullptr);
    b->addChild(nullptr, 1);
    b->addChild(b);
    EXPECT_EQ(b->getChildrenCount(), 0u);
    EXPECT_EQ(b->getParent(), nullptr);
}

namespace {

// Removes itself from its parent while being drawn.
class SelfRemover : public RecordingNode {
public:
    using RecordingNode::RecordingNode;
    void draw() override {
        RecordingNode::draw();
        removeFromParent();
    }
};

}  // namespace

TEST_F(NodeTreeTest, ChildRemovingItselfWhileDrawnIsSafe) {
    RecordingNode* root = RecordingNode::make("root");
    auto* gone = new SelfRemover("gone");
    root->addChild(gone, 1);
    gone->release();  // the parent holds the only reference
    root->addChild(RecordingNode::make("after"), 2);
    root->visit();
    EXPECT_EQ(root->getChildrenCount(), 1u);
    g_log.clear();
    root->visit();
    EXPECT_EQ(draws(), (std::vector<std::string>{"root", "after"}));
}
