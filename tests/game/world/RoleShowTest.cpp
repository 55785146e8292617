// The role preview: a copy of its source that follows the source's changes
// while it is the source's listener, and leaves that listener when it goes.
#include "game/world/RoleShow.h"

#include <gtest/gtest.h>

#include "engine/nodes/SGNode.h"
#include "game/core/MainController.h"
#include "game/world/Player.h"
#include "tests/game/world/WorldSceneSupport.h"

namespace {

using quorvel::Player;
using quorvel::RoleShow;

class RoleShowTest : public worldtest::WorldSceneTest {
protected:
    void SetUp() override {
        worldtest::WorldSceneTest::SetUp();
        source = Player::create();
        // This reference is the fixture's own. It keeps the source alive across frame() until
        // TearDown() or a test gives it up.
        source->retain();
        source->setProfession(13);
        source->setNation(2);
        source->setGender(1);
    }
    void TearDown() override {
        // The source is null here when a test has already released it. Such a test must clear the
        // pointer, or the reference would be dropped twice.
        if (source != nullptr) source->release();
        worldtest::WorldSceneTest::TearDown();
    }
    // The caller owns the reference taken here and has to release it. The size decides where the
    // copy stands: in 100 by 200 it is expected at x 50, half the width, and y 150.
    RoleShow* make() {
        RoleShow* show = RoleShow::create(source);
        show->retain();
        show->setContentSize(sg2d::SGSize(100, 200));
        return show;
    }

    Player* source = nullptr;
};

TEST_F(RoleShowTest, TheCopyFollowsTheSourceOnlyAfterARefresh) {
    RoleShow* show = make();
    source->setAppearancePart(1, 55, 0, 0);
    EXPECT_EQ(show->getPreviewPlayer(), nullptr) << "a change before the first refresh finds no copy";
    show->refreshRole();
    Player* copy = show->getPreviewPlayer();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getProfession(), 13);
    EXPECT_EQ(copy->getNation(), 2);
    EXPECT_EQ(copy->getGender(), 1);
    EXPECT_EQ(copy->isFullQuality(), 1);
    EXPECT_EQ(copy->getAppearance()[1], 55);
    EXPECT_EQ(copy->getPosition().x, 50);
    EXPECT_EQ(copy->getPosition().y, 150);
    // The widget has been the listener since the refresh, so this change reaches the copy without
    // another one.
    source->setAppearancePart(2, 77, 0, 0);
    EXPECT_EQ(copy->getAppearance()[2], 77);
    show->refreshRole();
    EXPECT_EQ(show->getChildrenCount(), 1u) << "two refreshes leave one copy";
    // The second refresh replaced the copy, so the old pointer is only compared here and no longer
    // followed.
    EXPECT_NE(show->getPreviewPlayer(), copy);
    show->release();
    frame();
    EXPECT_EQ(source->getChangeEquipListener(), nullptr);
}

TEST_F(RoleShowTest, OfTwoWidgetsTheLastRefreshedHearsAndEitherGoingLeavesNoDanglingListener) {
    // Both rounds share one source, so each must end without a listener. The values differ by
    // round: in the second, part 3 already holds 90, and only 91 shows which copy heard the
    // change.
    for (int dying : {0, 1}) {
        RoleShow* shows[2] = {make(), make()};
        shows[0]->refreshRole();
        shows[1]->refreshRole();
        EXPECT_EQ(source->getChangeEquipListener(), static_cast<quorvel::ChangeEquipListener*>(shows[1]));
        source->setAppearancePart(3, 90 + dying, 0, 0);
        EXPECT_EQ(shows[1]->getPreviewPlayer()->getAppearance()[3], 90 + dying);
        EXPECT_NE(shows[0]->getPreviewPlayer()->getAppearance()[3], 90 + dying);
        shows[dying]->release();
        frame();
        if (dying == 0) {
            EXPECT_EQ(source->getChangeEquipListener(), static_cast<quorvel::ChangeEquipListener*>(shows[1]))
                << "the widget that lost the listener leaves the other's in place";
        } else {
            EXPECT_EQ(source->getChangeEquipListener(), nullptr);
        }
        shows[1 - dying]->release();
        frame();
        EXPECT_EQ(source->getChangeEquipListener(), nullptr);
    }
}

TEST_F(RoleShowTest, AWidgetOutlivingItsSourceEndsCleanlyOffTheGameScene) {
    ASSERT_NE(quorvel::MainController::getCurrentSceneCode(), quorvel::MainController::kSceneGame);
    RoleShow* show = make();
    show->refreshRole();
    EXPECT_EQ(source->getChangeEquipListener(), static_cast<quorvel::ChangeEquipListener*>(show));
    // This drops the fixture's reference while the widget is still listening. The widget must then
    // forget its source, so that the next refresh ends with no copy instead of reading a player
    // that is gone.
    source->release();
    source = nullptr;
    frame();
    EXPECT_EQ(show->getSourcePlayer(), nullptr);
    show->refreshRole();
    EXPECT_EQ(show->getPreviewPlayer(), nullptr);
    show->release();
    frame();
}

}  // namespace
