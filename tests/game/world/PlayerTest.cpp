/*
 * Drives a player by hand, without the game's scene, and checks its looks, animations, action
 * queue, name colour and after-images. The fixture creates the user data and writes the few item
 * files that profession 2 wears; player() then builds a dressed unit that reports to the fixture's
 * world. Queue cases add ActPacks and call processNextAction once, while timed cases step update
 * or frames. The local player, the user data and the game settings are globals shared by all
 * units, so scene kind, display level and local player are set before the unit under test is
 * built, and tear-down clears them.
 */
#include "game/world/Player.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/SGArray.h"
#include "engine/labels/SGLabelTTF.h"
#include "game/core/GameSetData.h"
#include "game/core/UserData.h"
#include "game/net/UnitId.h"
#include "game/world/ActPack.h"
#include "game/world/IncidentalImage.h"
#include "game/world/MoveRecord.h"
#include "game/world/Robot.h"
#include "game/world/SpriteExt1.h"
#include "tests/engine/quorvelsoft/cellres/CellResTestFiles.h"
#include "tests/game/world/PlayerTestSupport.h"
#include "tests/game/world/UnitTestSupport.h"
#include "tests/support/game/UserDataSeed.h"

namespace {

using quorvel::ActPack;
using quorvel::Player;

using unittest::kTick;

// Builds one queue entry on the heap; the cases hand it to addAction and do not delete it. The
// defaults, direction 3 and angle 0, mean a walk to the right at speed 100.
ActPack* pack(uint32_t kind, float x, float y, int dir = 3, int angle = 0, uint16_t speed = 100) {
    auto* p = new ActPack();
    p->kind = kind;
    p->point = sg2d::SGPoint(x, y);
    p->direction = uint16_t(dir);
    p->angle = angle;
    p->speed = speed;
    return p;
}

class PlayerTest : public unittest::UnitFixture {
protected:
    void SetUp() override {
        UnitFixture::SetUp();
        quorvel::g_userData = quorvel::UserData::create();
        // Profession 2 (class 0, stage 1) wears body 4, legs 4 and head 1.
        for (int item : {1004, 2004, 3001})
            ASSERT_TRUE(unittest::writeItem(roots, item, {0, 1}, 51, 12));
    }
    void TearDown() override {
        // The local player is a plain global pointer, so it is cleared before the base fixture
        // lets go of the units it may point to.
        Player::setLocalPlayer(nullptr);
        delete quorvel::g_userData;
        quorvel::g_userData = nullptr;
        quorvel::GameSetData::destroyInstance();
        UnitFixture::TearDown();
    }
    // T lets the robot case use the same set-up. Gender and profession must be set before
    // resetAppearance, which picks the looks from them.
    template <class T = Player>
    T* player(int gender = 0, int profession = 2) {
        T* p = keep(T::create());
        p->setAddSpriteListener(&world);
        p->setGender(uint8_t(gender));
        p->setProfession(uint8_t(profession));
        p->resetAppearance();
        return p;
    }
    // Outlined labels keep their colour as the text colour.
    static sg2d::sgColor3B nameColour(Player* p) {
        auto* l = dynamic_cast<sg2d::SGLabelTTF*>(p->getChildByTag(19));
        // A missing label yields a colour that no case expects, so the comparison fails instead of
        // a null pointer being read.
        if (!l) return sg2d::sgc3(1, 2, 3);
        // The text colour packs red, green and blue from bit 16 downwards: 0xFFFF00 gives (255,
        // 255, 0), yellow.
        const uint32_t c = l->getTextColor();
        return sg2d::sgc3(uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c));
    }
};

TEST_F(PlayerTest, DefaultLooksAndJobChangeGlow) {
    Player* p = keep(Player::create());
    p->setGender(1);
    p->loadDefaultAppearance(1, 24);
    EXPECT_EQ(p->getAppearance()[4], 9);
    EXPECT_EQ(p->getAppearance()[5], 9);
    EXPECT_EQ(p->getAppearance()[1], 0);
    p->changeProfessionWithEffect(24);
    EXPECT_EQ(p->getWeaponKind(), 6);
    EXPECT_EQ(p->getProfession(), 24);

    struct Case {
        int profession, glow;
    };
    // The tens digit is the class and the units digit the stage plus one. Each class has two
    // glows, 2 * class + 1 and 2 * class + 2: profession 13 gives 3 and 14 gives 4. Stage 0 (1 and
    // 31) has no glow.
    for (Case c : {Case{2, 1}, Case{5, 2}, Case{13, 3}, Case{14, 4}, Case{22, 5}, Case{25, 6}, Case{33, 7},
                   Case{35, 8}, Case{1, 0}, Case{31, 0}})
        EXPECT_EQ(Player::glowKindOf(c.profession), c.glow) << c.profession;
    // The stage-0 weapon of each class, nothing after a job change.
    EXPECT_EQ(Player::defaultLook(0, 1, 1), 11);
    EXPECT_EQ(Player::defaultLook(0, 1, 31), 16);
    EXPECT_EQ(Player::defaultLook(0, 1, 32), 0);
    EXPECT_EQ(Player::defaultLook(0, 4, 35), 11);
    // Units digits past the last stage (a bad profession byte) keep the base look.
    EXPECT_EQ(Player::defaultLook(0, 4, 36), 1);
    EXPECT_EQ(Player::defaultLook(0, 5, 19), 2);
    // 39 falls back to the starting weapon of 31, look 16, and not to the 0 that 32 gets after its
    // job change.
    EXPECT_EQ(Player::defaultLook(0, 1, 39), 16);
}

TEST_F(PlayerTest, WalkingLeftPlaysTheMirroredRightAnimationOnEveryLayer) {
    Player* p = player();
    ASSERT_EQ(p->isLoaded(), 1);
    p->setDirection(1);
    p->setAction(1);
    // The sign carries the mirroring: left has no animation of its own and plays number 4, the
    // walk to the right, flipped. All three layers need the same sign, or body, legs and head
    // would face different ways.
    EXPECT_EQ(p->getLayer(0)->getSignedAnimation(), -4);
    EXPECT_EQ(p->getLayer(1)->getSignedAnimation(), -4);
    EXPECT_EQ(p->getLayer(2)->getSignedAnimation(), -4);
    p->setDirection(0);
    EXPECT_EQ(p->getLayer(0)->getSignedAnimation(), 5);
    EXPECT_EQ(Player::animationFor(true, 1, 3), 43);
    EXPECT_EQ(Player::animationFor(false, 16, 2), 27);
}

TEST_F(PlayerTest, AvatarShowsOnlyOnceBodyLegsAndHeadAreReady) {
    Player* p = player();
    root->addChild(p);
    sg2d::SGNode* avatar = p->getChildByTag(Player::kAvatarTag);
    ASSERT_NE(avatar, nullptr);
    p->visit();
    EXPECT_TRUE(avatar->isVisible());
    // A fashion head that has no picture empties layer 2: the avatar hides.
    p->setAppearancePart(13, 77, 0, 0);
    // The avatar's visibility is read only after a visit, so each change of looks is followed by
    // one.
    p->visit();
    EXPECT_EQ(p->isLoaded(), 0);
    EXPECT_FALSE(avatar->isVisible());
    // Look 0 takes the fashion head off, and layer 2 returns to the class head without another
    // resetAppearance.
    p->setAppearancePart(13, 0, 0, 0);
    p->visit();
    EXPECT_TRUE(avatar->isVisible());
    cellrestest::takeBoxes();
}

TEST_F(PlayerTest, MountedChargeHoldsFrameTwoAndDismountingClearsBothHorseHalves) {
    // Horse 1 is actor 8001 with two sprites, 8001 and 108001, one for each half of the horse on
    // layers 6 and 7.
    ASSERT_TRUE(unittest::writeActor(roots, 8001, {8001, 108001}, 51, 6));
    Player* p = player();
    p->setHorse(1, 12);
    ASSERT_NE(p->getLayer(6)->getCellSprite(), nullptr);
    ASSERT_NE(p->getLayer(7)->getCellSprite(), nullptr);
    // The second argument of setHorse is the seat height; 12 shifts the rider's body layer to y =
    // -12.
    EXPECT_EQ(p->getLayer(0)->getPositionY(), -12.0f);
    p->setAction(11);
    // The charge neither advances its frame nor ends by itself: after ten ticks it is still action
    // 11 on frame 2.
    for (int i = 0; i < 10; ++i) {
        p->update(kTick);
        EXPECT_EQ(p->getLayer(0)->getFrame(), 2);
        EXPECT_EQ(p->getLayer(0)->getSignedAnimation(), 45);
    }
    EXPECT_EQ(p->getAction(), 11);
    p->setHorse(0, 0);
    EXPECT_EQ(p->getLayer(6)->getCellSprite(), nullptr);
    EXPECT_EQ(p->getLayer(7)->getCellSprite(), nullptr);
    EXPECT_EQ(p->isMounted(), 0);
}

TEST_F(PlayerTest, SnowBattleDressesEveryoneAlikeWithoutWeapon) {
    // Set before the players are built, because the looks are chosen while they dress.
    quorvel::UserDataSeed::scene(quorvel::g_userData).sceneKind = Player::kSnowBattleScene;
    struct Case {
        int gender;
        const char *body, *legs, *head;
    };
    for (Case c : {Case{0, "001115", "002115", "003116"}, Case{1, "101112", "102112", "103112"}}) {
        Player* p = player(c.gender, 24);
        // The weapon is put on after dressing, to show that the scene still hides it: layer 5 is
        // flattened to a vertical scale of 0.
        p->setAppearancePart(1, 7, 1, 0);
        EXPECT_EQ(p->getLayer(0)->getId(), c.body);
        EXPECT_EQ(p->getLayer(1)->getId(), c.legs);
        EXPECT_EQ(p->getLayer(2)->getId(), c.head);
        EXPECT_EQ(p->getLayer(5)->getScaleY(), 0.0f) << "no weapon shows";
    }
    cellrestest::takeBoxes();
}

TEST_F(PlayerTest, SimpleLookAtDisplayLevelTwoButNotForFullQuality) {
    quorvel::GameSetData::getInstance()->setDisplayLevel(2, false);
    Player* p = player(0, 5);  // wears 5/5 when detailed
    // Item 1000 is body look 0, the simple look, in place of the 1005 that profession 5 wears in
    // detail.
    EXPECT_EQ(p->getLayer(0)->getId(), "001000");
    Player* full = keep(Player::create());
    // Must come before resetAppearance, where the simple or the detailed look is picked.
    full->setFullQuality(1);
    full->setProfession(5);
    full->resetAppearance();
    EXPECT_EQ(full->getLayer(0)->getId(), "001005");
    cellrestest::takeBoxes();
}

TEST_F(PlayerTest, SevenQueuedMovesJumpToTheFirstPacksPoint) {
    Player* p = player();
    p->setPosition(10, 10);
    // The packs lie at x = 320, 352 and so on up to 512, far from the player at (10, 10). Such a
    // backlog is not walked from there: the player is placed on the first point and walks on from
    // it.
    for (int i = 0; i < 7; ++i) p->addAction(pack(1, 320.0f + 32.0f * float(i), 200.0f));
    p->processNextAction();
    ASSERT_FALSE(world.placed.empty());
    EXPECT_EQ(world.placed[0].second.x, 320.0f);
    EXPECT_EQ(world.placed[0].second.y, 200.0f);
    EXPECT_EQ(p->getMovement()->active, 1);
}

TEST_F(PlayerTest, OneMoveKeepsWalkingThatWayAndStaysQueued) {
    Player* p = player();
    p->setPosition(100, 100);
    p->addAction(pack(1, 100, 100, 3, 0, 150));
    p->processNextAction();
    // The last move is kept in the queue, so the player goes on walking until another pack
    // arrives.
    EXPECT_EQ(p->getActionCount(), 1u);
    EXPECT_EQ(p->getSpeed(), 150);
    // The pack's point is where the player already stands, so the speed comes from the angle: at
    // angle 0 all 150 go into x and none into y.
    EXPECT_NEAR(p->getMovement()->xSpeed, 150.0f, 0.01f);
    EXPECT_NEAR(p->getMovement()->ySpeed, 0.0f, 0.01f);
    EXPECT_EQ(p->getAction(), 1);
}

TEST_F(PlayerTest, SkillStepBeforeFurtherPacksIsConsumedOnceAndTheMoveBehindStays) {
    Player* p = player();
    p->setPosition(100, 100);
    ActPack* skill = pack(4, 100, 100, 1);
    skill->value = 250;
    p->addAction(skill);
    p->addAction(pack(1, 100, 100, 3));
    p->addAction(pack(0, 300, 100, 3));
    p->processNextAction();
    // One call uses up the skill step and begins the move; the move and the pack of kind 0 behind
    // it remain.
    ASSERT_EQ(p->getActionCount(), 2u) << "the move in progress is kept";
    EXPECT_EQ(p->getDirection(), 1) << "ends facing the skill step's way";
    EXPECT_EQ(p->getMovement()->active, 1);
}

TEST_F(PlayerTest, ResetPackStandsAndStopsProcessing) {
    Player* p = player();
    p->addAction(pack(5, 0, 0));
    p->addAction(pack(1, 0, 0));
    p->processNextAction();
    // Only the reset pack is taken. The move behind it waits for the next call, so the action is 0
    // and not the walk's 1.
    EXPECT_EQ(p->getActionCount(), 1u);
    EXPECT_EQ(p->getAction(), 0);
}

TEST_F(PlayerTest, NameColourFollowsTheRelation) {
    Player* local = player();
    Player::setLocalPlayer(local);
    struct Case {
        int localBits, bits, hostility;
        sg2d::sgColor3B colour;
    };
    const sg2d::sgColor3B yellow = sg2d::sgc3(255, 255, 0), red = sg2d::sgc3(255, 0, 0),
                          cyan = sg2d::sgc3(0, 255, 255);
    // Relation bits or hostility of 1 on the other player give cyan whatever the local player has.
    // With both 0 the local player's bits decide: 1 gives yellow, 0 gives red. Note that hostility
    // 1 means the unit cannot be attacked.
    for (Case c : {Case{1, 0, 0, yellow}, Case{0, 0, 0, red}, Case{0, 1, 0, cyan}, Case{1, 1, 0, cyan},
                   Case{0, 0, 1, cyan}}) {
        // Set before showHeadInfo, since the colour is worked out against the local player when
        // the label is made.
        local->setRelationBits(uint16_t(c.localBits));
        Player* p = player();
        p->setName("Ann");
        p->setHostility(uint8_t(c.hostility));
        p->setRelationBits(uint16_t(c.bits));
        p->showHeadInfo(1);
        const sg2d::sgColor3B got = nameColour(p);
        EXPECT_TRUE(got.r == c.colour.r && got.g == c.colour.g && got.b == c.colour.b)
            << c.localBits << " " << c.bits << " " << c.hostility;
    }
    // The local player itself is cyan.
    local->setName("Me");
    local->showHeadInfo(1);
    EXPECT_EQ(nameColour(local).g, 255);
    EXPECT_EQ(nameColour(local).r, 0);
}

TEST_F(PlayerTest, HiddenNamesComeBackWhenShownAgain) {
    quorvel::GameSetData::getInstance()->setShowNames(0);
    Player* p = player();
    p->setName("Bo");
    p->showHeadInfo(1);
    // Turning names off in the settings does not stop a direct showHeadInfo(1).
    ASSERT_NE(p->getChildByTag(19), nullptr);
    p->showHeadInfo(0);
    EXPECT_EQ(p->getChildByTag(19), nullptr);
    p->showHeadInfo(1);
    EXPECT_NE(p->getChildByTag(19), nullptr);
}

TEST_F(PlayerTest, UnattackableRobotIsCyanWhateverTheSides) {
    Player* local = player();
    Player::setLocalPlayer(local);
    for (int localBits : {0, 1})
        for (int bits : {0, 1}) {
            local->setRelationBits(uint16_t(localBits));
            quorvel::Robot* r = player<quorvel::Robot>();
            r->setName("Bot");
            r->setHostility(1);
            r->setRelationBits(uint16_t(bits));
            r->showHeadInfo(1);
            const sg2d::sgColor3B got = nameColour(r);
            EXPECT_TRUE(got.r == 0 && got.g == 255 && got.b == 255) << localBits << bits;
        }
    // With hostility left unset the robot follows the players' rule again: local bits 1 against 0
    // give yellow, whose blue is 0 where cyan has 255.
    quorvel::Robot* hostile = player<quorvel::Robot>();
    hostile->setName("Bot");
    local->setRelationBits(1);
    hostile->showHeadInfo(1);
    EXPECT_EQ(nameColour(hostile).b, 0) << "yellow against the other side";
}

TEST_F(PlayerTest, BlinkLeavesFiveImagesWithGrowingLifetimes) {
    Player* p = player();
    // A way of 105 pixels at a spacing of 21 gives 105 / 21 = 5 images, at x = 21, 42, 63, 84 and
    // 105.
    p->leaveAfterImages(0, 0, 105, 0, 21);
    std::vector<float> lives;
    std::vector<float> xs;
    for (unsigned i = 0; i < root->getChildrenCount(); ++i) {
        // The player itself was never added to root; the images get there through its sprite
        // listener.
        auto* image = dynamic_cast<quorvel::IncidentalImage*>(root->getChildren()->objectAtIndex(i));
        if (!image) continue;
        lives.push_back(image->getLifetime());
        xs.push_back(image->getPositionX());
    }
    ASSERT_EQ(lives.size(), 5u);
    // The first image lives 0.06 s and each further one 0.088 s longer, so the trail fades from
    // the start towards the player: 0.06 + 4 * 0.088 = 0.412.
    const float expected[5] = {0.06f, 0.148f, 0.236f, 0.324f, 0.412f};
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(lives[size_t(i)], expected[i], 1e-5f);
        EXPECT_EQ(xs[size_t(i)], 21.0f * float(i + 1));
    }
    EXPECT_TRUE(world.units.empty()) << "images stay out of the unit list";
    // They go when their time is up.
    frames(12);
    int left = 0;
    for (unsigned i = 0; i < root->getChildrenCount(); ++i)
        if (dynamic_cast<quorvel::IncidentalImage*>(root->getChildren()->objectAtIndex(i))) ++left;
    EXPECT_EQ(left, 0);
}

TEST_F(PlayerTest, NoImagesForSpacingZero) {
    Player* p = player();
    // A spacing of 0 cannot divide the way into steps, so the call has to return without adding
    // anything.
    p->leaveAfterImages(0, 0, 105, 0, 0);
    EXPECT_EQ(root->getChildrenCount(), 0u);
}

TEST_F(PlayerTest, ImagesStrikeTheClassPoseUnlessTheSourceRides) {
    Player* p = player();
    p->setDirection(2);
    quorvel::IncidentalImage* image = keep(quorvel::IncidentalImage::create(p, 0.1f));
    EXPECT_EQ(image->getLayer(0)->getSignedAnimation(), 15) << "class 0: action 6 facing down";
    // On foot the image is frozen in the middle of the strike, on frame 8, whatever the source is
    // doing.
    EXPECT_EQ(image->getLayer(0)->getFrame(), 8);

    ASSERT_TRUE(unittest::writeActor(roots, 8002, {8002, 108002}, 51, 6));
    // The first image was made before this call; a new one is needed because the pose is chosen at
    // creation.
    p->setHorse(2, 0);
    quorvel::IncidentalImage* riding = keep(quorvel::IncidentalImage::create(p, 0.1f));
    EXPECT_NE(riding->getLayer(0)->getSignedAnimation(), 15);
    EXPECT_EQ(riding->getLayer(0)->getFrame(), 0);
}

TEST_F(PlayerTest, AttackEndsInStanceAndStanceTimesOut) {
    Player* p = player();
    p->playAttack();
    // The attack has two variants, and either may be played.
    EXPECT_TRUE(p->getAction() == 3 || p->getAction() == 4);
    // Twelve ticks, as many as the item animations written in SetUp have frames, bring the attack
    // to its end and into the stance, action 2.
    for (int i = 0; i < 12; ++i) p->update(kTick);
    EXPECT_EQ(p->getAction(), 2);
    for (int i = 0; i < 200; ++i) p->update(kTick);
    EXPECT_EQ(p->getAction(), 0);
}

TEST_F(PlayerTest, DeathHidesTheAvatarAndReviveBringsItBack) {
    Player* p = player();
    p->addAction(pack(1, 0, 0));
    p->die();
    EXPECT_EQ(p->isDead(), 1);
    EXPECT_EQ(p->getAction(), 14);
    // Dying empties the queue, so the move added above cannot start after the revival.
    EXPECT_EQ(p->getActionCount(), 0u);
    EXPECT_FALSE(p->getChildByTag(Player::kAvatarTag)->isVisible());
    EXPECT_NE(p->getChildByTag(Player::kDeathTag), nullptr);
    p->revive();
    EXPECT_EQ(p->isDead(), 0);
    EXPECT_EQ(p->getAction(), 0);
    EXPECT_EQ(p->getChildByTag(Player::kDeathTag), nullptr);
    cellrestest::takeBoxes();
}

TEST_F(PlayerTest, WeaponShieldSettingShowsTheShield) {
    // Weapons are part 4, so look 9 is item 4009. The setting in its file names the item that
    // layer 8 shows as the shield.
    ASSERT_TRUE(unittest::writeItem(roots, 4009, {0}, 51, 12, {"shield=8123"}));
    Player* p = player();
    p->setAppearancePart(1, 9, 3, 0);
    EXPECT_EQ(p->getWeaponKind(), 3);
    // Item 8123 itself is not written, so the key is compared and not the picture.
    EXPECT_EQ(p->getLayer(8)->getKey(), "z2u/avatar/item_008123/output/item.bin");
    p->setAppearancePart(1, 0, 0, 0);
    EXPECT_EQ(p->getLayer(5)->getCellSprite(), nullptr);
    cellrestest::takeBoxes();
}

}  // namespace
