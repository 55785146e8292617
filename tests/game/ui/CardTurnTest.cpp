// A card turned over in two quarter turns: the halfway call comes once the
// back has turned away (at once without a back), and the second quarter
// takes the back off and shows the face as it turns in. The nodes run on a
// private action manager stepped by hand.

#include <gtest/gtest.h>

#include "engine/actions/SGActionManager.h"
#include "engine/base/SGAutoreleasePool.h"
#include "engine/nodes/SGNode.h"
#include "game/ui/CardTurn.h"

namespace {

// Length in seconds of one quarter turn, and the base of the test clock: a frame is a quarter of
// it, 0.125 s. The tests start a turn on the back or the face, step the private manager by whole
// frames, and read the callback count, the running actions and the parent links. Since no other
// clock drives that manager, a turn moves on only when frames() is called.
constexpr float kQuarter = 0.5f;

class Card : public sg2d::SGNode {
public:
    void onHalfway() { ++halfways; }
    int halfways = 0;
};

struct CardTurnTest : ::testing::Test {
    void SetUp() override {
        // The pool is pushed before anything is made and popped last, so objects autoreleased
        // during a test go when that test ends.
        sg2d::SGPoolManager::sharedPoolManager()->push();
        manager = new sg2d::SGActionManager();
        card = made(new Card());
        back = made(new sg2d::SGNode());
        face = made(new sg2d::SGNode());
        card->addChild(back);
        card->addChild(face);
        face->setVisible(false);
        // No scene holds the card, so it is entered by hand, after back and face have been added
        // to it.
        card->onEnter();
    }
    void TearDown() override {
        card->onExit();
        card->cleanup();
        // These releases give up the references from new in SetUp. Holding them lets a test still
        // read back after turnIn has taken it off the card.
        for (sg2d::SGNode* n : {back, face}) n->release();
        card->release();
        // The last test steps no frames, so a turn may still be unfinished here; the nodes are
        // cleaned up and released before the manager.
        manager->release();
        sg2d::SGPoolManager::sharedPoolManager()->pop();
    }
    template <class T>
    T* made(T* node) {
        node->init();
        node->setActionManager(manager);
        return node;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) manager->update(kQuarter / 4);
    }

    sg2d::SGActionManager* manager = nullptr;
    Card* card = nullptr;
    sg2d::SGNode* back = nullptr;
    sg2d::SGNode* face = nullptr;
};

TEST_F(CardTurnTest, TheHalfwayCallWaitsForTheBackToTurnAwayAndComesAtOnceWithoutOne) {
    ui::cardturn::turnAway(back, kQuarter, card, callfunc_selector(Card::onHalfway));
    EXPECT_EQ(card->halfways, 0) << "the back turns first";
    // Three frames make 0.375 s, short of the 0.5 s quarter; three more make 0.75 s, well past it.
    frames(3);
    EXPECT_EQ(card->halfways, 0) << "still turning";
    frames(3);
    EXPECT_EQ(card->halfways, 1) << "called once the quarter is over";
    EXPECT_EQ(manager->numberOfRunningActionsInTarget(back), 0u);

    ui::cardturn::turnAway(nullptr, kQuarter, card, callfunc_selector(Card::onHalfway));
    EXPECT_EQ(card->halfways, 2) << "no back: at once";
}

TEST_F(CardTurnTest, TheSecondQuarterTakesTheBackOffAndTurnsTheFaceInShown) {
    ui::cardturn::turnIn(back, face, kQuarter);
    EXPECT_EQ(back->getParent(), nullptr);
    EXPECT_EQ(face->getParent(), card);
    EXPECT_TRUE(face->isVisible());
    EXPECT_EQ(manager->numberOfRunningActionsInTarget(face), 1u) << "the face turns in";
    frames(6);
    EXPECT_EQ(manager->numberOfRunningActionsInTarget(face), 0u);
}

TEST_F(CardTurnTest, ACardWithoutBackOrFaceTurnsWhatItHas) {
    ui::cardturn::turnIn(nullptr, face, kQuarter);
    EXPECT_TRUE(face->isVisible());
    // The first call was given no back, so back is still a child of the card and this call has
    // something to take off.
    ui::cardturn::turnIn(back, nullptr, kQuarter);
    EXPECT_EQ(back->getParent(), nullptr) << "the back goes even with no face to show";
}

}  // namespace
