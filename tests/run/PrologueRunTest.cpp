// The prologue on the sample tree, as a player starts it: the login menu's
// tutorial button loads the sample map in single mode; the opening plays
// with its black bands and dialogue box and the script's old man standing
// on the meadow; taps carry it through the wheel lesson, the walk, both
// fights (the attack button's blows) and the soul lesson to its end, which
// leads back to the login menu. Drawn headless
// (build/tests/run-screens/prologue-*).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <set>

#include "game/core/LoginScene.h"
#include "game/net/UnitId.h"
#include "game/world/GameWorld.h"
#include "game/world/SpriteExt1.h"
#include "game/world/single/SingleMonster.h"
#include "tests/run/PlayPrologue.h"

namespace {

using runtest::PlaySession;
using runtest::prologueController;
using runtest::prologueStepType;

// The share of a picture's row that is black.
double rowBlackShare(const runtest::Picture& p, int y) {
    int black = 0;
    for (int x = 0; x < p.width; ++x) {
        const uint8_t* px = &p.rgba[size_t(4 * (y * p.width + x))];
        if (px[0] < 16 && px[1] < 16 && px[2] < 16) ++black;
    }
    return double(black) / double(p.width);
}

// The share of a box's pixels (view pixels, y down) that differ between
// two pictures.
double changedShare(const runtest::Picture& a, const runtest::Picture& b, const sg2d::SGRect& box) {
    int changed = 0, all = 0;
    for (int y = std::max(0, int(box.origin.y)); y < std::min(a.height, int(box.origin.y + box.size.height)); ++y) {
        for (int x = std::max(0, int(box.origin.x)); x < std::min(a.width, int(box.origin.x + box.size.width)); ++x) {
            const size_t i = size_t(4 * (y * a.width + x));
            ++all;
            if (std::abs(a.rgba[i] - b.rgba[i]) + std::abs(a.rgba[i + 1] - b.rgba[i + 1]) +
                    std::abs(a.rgba[i + 2] - b.rgba[i + 2]) > 24) {
                ++changed;
            }
        }
    }
    return all > 0 ? double(changed) / double(all) : 0;
}

TEST(PrologueRunTest, TheTutorialButtonPlaysThePrologueToItsEnd) {
    PlaySession::Options o;
    o.deterministic = true;
    auto play = std::make_unique<PlaySession>(o);
    ASSERT_TRUE(play->ok()) << play->error();
    ASSERT_TRUE(play->startWorld(1, true, "--prologue"));
    ASSERT_TRUE(play->startClient());
    ASSERT_TRUE(play->waitUntil([] { return PlaySession::shown(quorvel::LoginScene::kTagLoginMenu); }, 8000));
    ASSERT_TRUE(play->tap("button4"));
    ASSERT_TRUE(play->runUntil([] { return prologueStepType() == quorvel::kStepDialog; }, 3000))
        << "the opening dialogue";
    play->frames(30);
    ASSERT_TRUE(play->screenshot("prologue-dialogue"));
    const runtest::Picture opening = play->readFrame();
    EXPECT_GT(rowBlackShare(opening, 20), 0.95) << "the upper band";
    EXPECT_GT(rowBlackShare(opening, opening.height - 20), 0.95) << "the lower band";
    EXPECT_LT(rowBlackShare(opening, opening.height / 3), 0.5) << "the map between them";

    // The script's old man stands on the meadow, drawn: hiding him changes
    // what his box shows.
    const quorvel::UnitId oldManId(101u);
    quorvel::Unit* oldMan = quorvel::GameScene::getInstance()->getGameWorld()->findUnit(&oldManId);
    ASSERT_NE(oldMan, nullptr);
    ASSERT_NE(oldMan->getPicture(), nullptr);
    EXPECT_NE(oldMan->getPicture()->getCellSprite(), nullptr) << "his picture loaded";
    const sg2d::SGRect box = runtest::viewBoxOf(oldMan);
    ASSERT_GT(box.size.width, 10);
    oldMan->setVisible(false);
    play->frames(1);
    const runtest::Picture without = play->readFrame();
    oldMan->setVisible(true);
    play->frames(1);
    const runtest::Picture with = play->readFrame();
    EXPECT_GT(changedShare(with, without, box), 0.05) << "his picture is drawn";

    ASSERT_TRUE(runtest::playPrologueUntil(
        *play, [] { return prologueStepType() == quorvel::kStepAttackMonster; }, 3000))
        << "the first fight, step " << prologueController()->getStepIndex();
    quorvel::SingleMonster* first = prologueController()->getMonster(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getHp(), first->getMaxHp());
    ASSERT_TRUE(play->screenshot("prologue-fight"));

    // Both fights end by the player's blows; the steps only go forward.
    const int firstFight = prologueController()->getStepIndex();
    std::vector<int> steps;
    std::vector<int> fights;
    int firstHpAfter = -1;
    int secondHpAtFight = -1;
    const bool ended = runtest::playPrologueUntil(
        *play, [] { return prologueController() == nullptr; }, 6000, [&](int index) {
            steps.push_back(index);
            quorvel::SingleController* c = prologueController();
            if (index > firstFight && firstHpAfter < 0) firstHpAfter = c->getMonster(1)->getHp();
            if (prologueStepType() == quorvel::kStepAttackMonster) {
                fights.push_back(index);
                if (quorvel::SingleMonster* m = c->getMonster(2)) secondHpAtFight = m->getHp();
            }
            if (!fights.empty() && index > fights.back() && fights.back() != firstFight) {
                EXPECT_EQ(c->getMonster(2)->getHp(), 0) << "the second monster after its fight";
            }
        });
    ASSERT_TRUE(ended) << "stuck at step " << (steps.empty() ? -1 : steps.back());
    EXPECT_EQ(firstHpAfter, 0) << "the first monster after its fight";
    ASSERT_EQ(fights.size(), 2u) << "both fights";
    EXPECT_GT(secondHpAtFight, 0);
    for (size_t i = 1; i < steps.size(); ++i) EXPECT_GT(steps[i], steps[i - 1]) << "step " << steps[i];
    ASSERT_TRUE(play->waitUntil([] { return PlaySession::shown(quorvel::LoginScene::kTagLoginMenu); }, 600))
        << "back on the login menu";
}

}  // namespace
