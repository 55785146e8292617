/*
 * Checks how a pet turns an angle into a facing and how it walks to a goal cell. A goal is only
 * stored at first; processSteps() plans it into queued steps, and moveStep() and processSteps()
 * then have to alternate until both the queue and the motion are finished.
 */
#include "game/world/SinglePet.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/world/A_Star.h"
#include "game/world/MoveRecord.h"
#include "tests/engine/quorvelsoft/cellres/CellResTestFiles.h"
#include "tests/game/world/PlayerTestSupport.h"
#include "tests/game/world/UnitTestSupport.h"

namespace {

using quorvel::SinglePet;

class SinglePetTest : public unittest::UnitFixture {
protected:
    void TearDown() override {
        cellrestest::takeBoxes();
        UnitFixture::TearDown();
    }
};

TEST_F(SinglePetTest, FacingFromTheAngle) {
    struct Case {
        float degrees;
        int direction;
    };
    // The quarter around 0 wraps, so 359 and 20 both face 3, while 46 already belongs to the
    // quarter of 90.
    for (Case c : {Case{90, 0}, Case{46, 0}, Case{180, 1}, Case{270, 2}, Case{0, 3}, Case{359, 3}, Case{20, 3}})
        EXPECT_EQ(SinglePet::directionOfAngle(c.degrees), c.direction) << c.degrees;
}

TEST_F(SinglePetTest, WalksAPlannedPathToTheGoalAndStops) {
    ASSERT_TRUE(unittest::writeActor(roots, 2302, {2302}, 18, 3));
    quorvel::A_Star finder(10, 10, std::vector<std::vector<int32_t>>(10, std::vector<int32_t>(10, 0)));
    SinglePet* p = keep(SinglePet::create());
    p->setAddSpriteListener(&world);
    p->setActor(2302, 0, 1, 85.0f);
    // Cells are 32 pixels wide, so 48 / 32 gives cell 1. The goal cell 5 has its centre at 5 * 32
    // + 16 = 176.
    p->setPosition(48, 48);  // cell (1, 1)
    p->setGoal(sg2d::SGPoint(5, 1), 160);
    p->processSteps();
    // Planning has taken the goal over and reset it to 0.
    EXPECT_EQ(p->getGoalCell().x, 0.0f);
    EXPECT_EQ(p->getMotion()->active, 1);
    EXPECT_EQ(p->getDirection(), 3);
    // The map's movement pass and the tick, until the walk ends.
    for (int i = 0; i < 100 && (p->getActionCount() > 0 || p->getMotion()->active); ++i) {
        p->moveStep(quorvel::Unit::kTickInterval);
        p->processSteps();
    }
    EXPECT_EQ(p->getActionCount(), 0u);
    EXPECT_EQ(p->getMotion()->active, 0);
    // The last step is the stop: it halts on reaching the one before.
    EXPECT_GE(p->getPositionX(), 176.0f - 64.0f);
    EXPECT_LT(p->getPositionX(), 176.0f);
    EXPECT_EQ(int(p->getPositionY() / 32.0f), 1);
    // A goal in its own cell is ignored.
    p->setGoal(sg2d::SGPoint(float(int(p->getPositionX() / 32.0f)), 1), 100);
    EXPECT_EQ(p->getGoalCell().x, 0.0f);
}

}  // namespace
