// The two-step making: a node whose set-up fails is freed and null comes
// back; one whose set-up succeeds comes back set up with the arguments
// given, held only by the autorelease pool.

#include <gtest/gtest.h>

#include <string>

#include "engine/base/SGAutoreleasePool.h"
#include "engine/base/SGObject.h"
#include "game/ui/SetUpMaker.h"

namespace {

int g_madeAlive = 0;

class MadeNode : public sg2d::SGObject {
public:
    MadeNode() { ++g_madeAlive; }
    ~MadeNode() override { --g_madeAlive; }

    bool init(int value, const std::string& text) {
        number = value;
        name = text;
        return value >= 0;
    }

    int number = -100;
    std::string name;
};

TEST(SetUpMaker, AFailedSetUpFreesTheNodeAndASucceedingOneIsLeftToThePool) {
    struct Case {
        int value;
        bool made;
    };
    for (const Case& c : {Case{-1, false}, Case{0, true}, Case{7, true}}) {
        SCOPED_TRACE(c.value);
        sg2d::SGPoolManager::sharedPoolManager()->push();
        MadeNode* node = ui::SetUpMaker::setUpOrDrop(new MadeNode(), &MadeNode::init, c.value, "ember");
        if (!c.made) {
            EXPECT_EQ(node, nullptr);
            EXPECT_EQ(g_madeAlive, 0) << "a node whose set-up failed is freed at once";
        } else {
            ASSERT_NE(node, nullptr);
            EXPECT_EQ(node->number, c.value);
            EXPECT_EQ(node->name, "ember");
            EXPECT_EQ(node->retainCount(), 1u) << "only the pool holds it";
            EXPECT_EQ(g_madeAlive, 1);
        }
        sg2d::SGPoolManager::sharedPoolManager()->pop();
        EXPECT_EQ(g_madeAlive, 0) << "the pool's end frees what it held";
    }
}

}  // namespace
