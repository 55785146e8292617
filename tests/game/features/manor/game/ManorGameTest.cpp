// The kill-insects mini-game: its setup over the own fields, the rules'
// timing, the choice of insects (default, forced, bonus), formations, the
// kills and the score, the end and its result.
#include "tests/game/features/manor/game/ManorGameTestSupport.h"

#include "engine/base/SGArray.h"
#include "game/features/manor/ManorBaseData.h"
#include "game/features/manor/ManorGame.h"
#include "game/features/manor/ManorGameOverListener.h"
#include "game/ui/TextShow.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UESurfaceNode.h"

namespace {

using manorgametest::ownFieldBody;
using manorgametest::Seed;
using quorvel::ManorFieldGame;
using quorvel::ManorGame;
using quorvel::ManorGameFormation;
using quorvel::ManorGameRule;
using quorvel::ManorGameSprite;

// Keeps every reported score rather than the last one, so a test can tell one report from two.
struct Finished : quorvel::ManorGameOverListener {
    std::vector<int> scores;
    void onGameFinished(int score) override { scores.push_back(score); }
};

// Counts kills and arrived score texts separately, because a text lands some frames after its
// kill.
struct Kills : quorvel::TouchFieldListener {
    int kills = 0, shownScores = 0;
    void onKillInsect(const ManorGameSprite&) override { ++kills; }
    void onScoreShown() override { ++shownScores; }
};

class ManorGameTest : public manorgametest::ManorGameTest {
protected:
    void SetUp() override {
        manorgametest::ManorGameTest::SetUp();
        // Opens the host first: the field helpers and the game's setup both need its surface.
        ASSERT_NE(openHost(), nullptr);
        record = quorvel::ManorBaseData::create();
        // Holds a reference over all the frames a test runs; TearDown gives it back.
        record->retain();
    }
    void TearDown() override {
        // The game is null here when a test never called play or has already let it go itself.
        if (game != nullptr) {
            game->removeFromParentAndCleanup(true);
            game->release();
            game = nullptr;
        }
        // Released after the game, which was set up with this record, and before the base fixture
        // goes down.
        record->release();
        manorgametest::ManorGameTest::TearDown();
    }
    // Own fields 1 .. n (the first planted), then the game over them.
    ManorGame* play(int fields, const std::vector<ManorGameRule>& rules, const std::vector<ManorGameSprite>& insects,
                    const std::vector<ManorGameFormation>& formations = {}, uint8_t forced = 200) {
        for (int i = 0; i < fields; ++i) {
            Seed s;
            // Field i gets index i + 1 and position i. A refused record ends play with null before
            // any game exists, which is why callers assert on the result.
            if (addOwn(i == 0 ? ownFieldBody(1, &s) : ownFieldBody(uint8_t(i + 1), nullptr, ""), i) == nullptr) {
                return nullptr;
            }
        }
        game = ManorGame::create();
        game->retain();
        game->setPlantLook(41);
        game->setRuleText("<t>Tap them</t>");
        game->setRules(rules);
        game->setInsects(insects);
        game->setFormations(formations);
        // The default of 200 lies far above the 40 picks of the longest test, so forcing stays out
        // of the way unless a test asks for it.
        game->setForcedThreshold(forced);
        game->setRewardExponent(1.5f);
        game->setRewardCap(500);
        game->setGameOverListener(&finished);
        // Comes after the setters and after the own fields are in place. The 1000 is the tag of
        // the first field, matching the 1000 + position that addOwn gives.
        game->setup(record, surface, fields, 1000);
        surface->addChild(game);
        return game;
    }
    // Counts over the game's own fields, so it shows how many insects are alive now, not how many
    // were spawned.
    int insectsShown() {
        int n = 0;
        for (size_t i = 0; i < game->gameFieldCount(); ++i) n += game->gameField(i)->hasInsect() ? 1 : 0;
        return n;
    }
    // Seconds of exact 1/8 s frames.
    void seconds(double s) { frames(int(s * 8 + 0.5), 0.125); }

    quorvel::ManorBaseData* record = nullptr;
    ManorGame* game = nullptr;
    // The game keeps a pointer to this member, which outlives it because TearDown releases the
    // game before the fixture is destroyed.
    Finished finished;
};

// In order: kind, picture, chance and score. Picture 1 is one of the two that SetUp writes, so
// this insect can be shown.
const ManorGameSprite kPlain{1, 1, 0.10f, 10};

TEST_F(ManorGameTest, SetupReplacesTheOwnFieldsAndLaysTheGameOut) {
    // The chances 0.9, 0.2 and 0.2 carry scores 5, 7 and 9, so the sorted list must read 7, 9, 5.
    // A sort that is not stable could swap the 7 and the 9.
    ASSERT_NE(play(3, {{1.0f, 3, 2.0f}}, {{3, 1, 0.9f, 5}, {1, 2, 0.2f, 7}, {2, 1, 0.2f, 9}}), nullptr);
    ASSERT_EQ(game->gameFieldCount(), 3u);
    for (int i = 0; i < 3; ++i) {
        // The cast proves the swap: the same tag held an own field before setup and must hold a
        // game field now.
        ManorFieldGame* f = dynamic_cast<ManorFieldGame*>(fieldsCanvas()->getChildByTag(1000 + i));
        ASSERT_NE(f, nullptr) << i;
        EXPECT_EQ(f, game->gameField(size_t(i)));
        EXPECT_EQ(f->getIndex(), i + 1);
        EXPECT_EQ(f->getPlantLook(), 41u);
        EXPECT_FALSE(f->hasInsect());
    }
    // Ascending chance; equal chances keep their order.
    const std::vector<ManorGameSprite> sorted = game->getInsects();
    ASSERT_EQ(sorted.size(), 3u);
    EXPECT_EQ(sorted[0].score, 7);
    EXPECT_EQ(sorted[1].score, 9);
    EXPECT_EQ(sorted[2].score, 5);
    EXPECT_EQ(textOf("xxxs"), "0");
    for (const char* hidden : {"button1", "button2", "button3", "back", "zcz", "hyname", "hylevel", "jtsj", "csxs1",
                               "dh11", "hykb", "hfsj1", "yj1"}) {
        EXPECT_FALSE(shown(hidden)) << hidden;
    }
    for (const char* visible : {"zck", "zckb", "xxxs", "xxxsts"}) EXPECT_TRUE(shown(visible)) << visible;
    // The rules hang on the page's canvas under tag 255, not below the game node. The two tests
    // that follow use this tag to see that they are taken away.
    auto* rule = dynamic_cast<quorvel::TextShow*>(surface->findCanvas("gzztsk")->getChildByTag(255));
    ASSERT_NE(rule, nullptr);
    EXPECT_EQ(rule->getPlainText(), "Tap them");
}

TEST_F(ManorGameTest, TheRulesLeaveThePageWithTheGame) {
    ASSERT_NE(play(3, {{1.0f, 3, 2.0f}}, {kPlain}), nullptr);
    ASSERT_NE(surface->findCanvas("gzztsk")->getChildByTag(255), nullptr);
    // The manor's own view comes back in its place.
    game->removeFromParentAndCleanup(true);
    game->release();
    // Without this TearDown would release the game a second time.
    game = nullptr;
    EXPECT_EQ(surface->findCanvas("gzztsk")->getChildByTag(255), nullptr) << "no rules on the own manor's page";
}

TEST_F(ManorGameTest, TheRulesGoWhenPlayStarts) {
    ASSERT_NE(play(3, {{1.0f, 3, 2.0f}}, {kPlain}), nullptr);
    ASSERT_NE(surface->findCanvas("gzztsk")->getChildByTag(255), nullptr) << "the rules, read before play";
    game->playStartAnimation();
    // The wait is bounded, so a start effect that never ends fails the assertion below instead of
    // hanging the run.
    for (int i = 0; i < 400 && !game->isGameRunning(); ++i) frames(1);
    ASSERT_TRUE(game->isGameRunning()) << "the start effect ended";
    EXPECT_EQ(surface->findCanvas("gzztsk")->getChildByTag(255), nullptr) << "the fields have the page to themselves";
}

TEST_F(ManorGameTest, ARuleSpawnsOnItsIntervalAndTheGameEndsAfterTheLastLifetime) {
    // One rule: an insect each second, three in all, each living 2 s. They come at about 1, 2 and
    // 3 s, so the last is gone and the game over a little after 5 s.
    ASSERT_NE(play(5, {{1.0f, 3, 2.0f}}, {kPlain}), nullptr);
    game->startGame();
    ASSERT_TRUE(game->isGameRunning());
    // A new timer first fires a frame after it starts: times are "about".
    seconds(0.75);
    EXPECT_EQ(insectsShown(), 0);
    seconds(0.5);  // 1.25 s
    EXPECT_EQ(insectsShown(), 1);
    seconds(1);  // 2.25 s
    EXPECT_EQ(insectsShown(), 2);
    seconds(1);  // 3.25 s: the first has had its 2 s
    EXPECT_EQ(insectsShown(), 2);
    // The cursor has moved past the only rule, so no more insects are due. The end wait started
    // from the last lifetime of 2 s and has just begun to run down.
    EXPECT_EQ(game->getRuleCursor(), 1u);
    EXPECT_LT(game->getEndWait(), 2.0f);
    EXPECT_GT(game->getEndWait(), 1.5f);
    seconds(1.5);  // 4.75 s
    EXPECT_TRUE(game->isGameRunning());
    seconds(0.5);  // 5.25 s
    EXPECT_FALSE(game->isGameRunning());
    EXPECT_NE(game->getEndAnimation(), nullptr) << "the game-over effect";
    frames(20);
    EXPECT_EQ(game->getEndAnimation(), nullptr);
    EXPECT_EQ(popUpText(), "No score");
    // Only this action reports the score; the unknown one after it must add no second report.
    game->onResultAction("gameResult");
    game->onResultAction("other");
    ASSERT_EQ(finished.scores.size(), 1u);
    EXPECT_EQ(finished.scores[0], 0);
}

TEST_F(ManorGameTest, TheFirstInsectOfARuleIsTheDefault) {
    // The second insect has chance 1.0, so a pick that went by chance alone would take it at once.
    // Calling pickSprite does not itself move the rule's progress, so all 40 picks stay at the
    // start.
    ASSERT_NE(play(5, {{1.0f, 4, 2.0f}}, {{1, 1, 0.10f, 10}, {3, 2, 1.0f, 30}}), nullptr);
    for (int i = 0; i < 40; ++i) EXPECT_EQ(game->pickSprite(), 0) << "progress 0 at the start of a rule";
}

TEST_F(ManorGameTest, AForcedThresholdWithoutABonusInsectSkipsEveryFourth) {
    // After three default picks the fourth is forced. The list has no insect to force, so the pick
    // is -1, meaning none, and the count starts again.
    ASSERT_NE(play(5, {{1.0f, 40, 2.0f}}, {kPlain}, {}, 3), nullptr);
    std::vector<int> picks;
    for (int i = 0; i < 8; ++i) picks.push_back(game->pickSprite());
    EXPECT_EQ(picks, (std::vector<int>{0, 0, 0, -1, 0, 0, 0, -1}));
}

TEST_F(ManorGameTest, ARuleOfCountZeroSpawnsOnceWithProgressZero) {
    // The first rule spawns at about 0.5 s and hands over at once. Its insect lives 1 s, so it is
    // still shown at 0.625 s while the second rule has spawned nothing yet.
    ASSERT_NE(play(5, {{0.5f, 0, 1.0f}, {1.0f, 1, 1.0f}}, {kPlain, {1, 2, 1.0f, 3}}), nullptr);
    game->startGame();
    seconds(0.625);
    EXPECT_EQ(insectsShown(), 1);
    EXPECT_EQ(game->getRuleCursor(), 1u);
    EXPECT_EQ(game->getSpawnedInRule(), 0u);
}

TEST_F(ManorGameTest, AFormationMasksItsFieldsAndPausesTheRules) {
    ASSERT_NE(play(5, {{1.0f, 10, 3.0f}}, {{1, 1, 0.10f, 10}, {1, 2, 0.5f, 10}}, {{10, 5, 1.5f}, {20, 2, 1.0f}}), nullptr);
    game->startGame();
    seconds(1.125);
    ASSERT_EQ(insectsShown(), 1);
    // One kill of 25 passes both thresholds: only the next formation arms.
    game->onKillInsect(ManorGameSprite{1, 1, 0.1f, 25});
    // The kill only arms the formation; the cursor moves once the delay of 0.5 s has run out and
    // the insects are shown.
    EXPECT_FLOAT_EQ(game->getFormationDelay(), 0.5f);
    EXPECT_EQ(game->getFormationCursor(), 0);
    seconds(0.5);
    EXPECT_EQ(game->getFormationCursor(), 1);
    // The pause is longer than the formation's 1.5 s, so the rules resume only after its insects
    // have gone.
    EXPECT_FLOAT_EQ(game->getPause(), 1.8f);
    // Mask 5 is binary 101: bit 0 is the first field and bit 2 the third. The rule's insect from
    // about 1 s would live for 3 s, so an exact match also needs the fields outside the mask to be
    // emptied.
    const bool expected[] = {true, false, true, false, false};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(game->gameField(i)->hasInsect(), expected[i]) << i;
        if (expected[i]) {
            EXPECT_EQ(game->gameField(i)->getInsect().imageId, 2u) << "the first kind-1 insect after the first";
        }
    }
    const uint32_t cursor = game->getSpawnedInRule();
    // Stays inside the pause of 1.8 s, although the rule's interval of 1 s passes in that time.
    seconds(1.5);
    EXPECT_EQ(game->getSpawnedInRule(), cursor) << "spawning waits while paused";
    // This kill adds no score, but the total of 25 already passes the threshold of 20, so any kill
    // is enough to arm the second formation.
    game->onKillInsect(ManorGameSprite{1, 1, 0.1f, 0});
    EXPECT_FLOAT_EQ(game->getFormationDelay(), 0.5f) << "the second formation, armed by a later kill";
}

TEST_F(ManorGameTest, KillsScoreAndTheLabelFollowsTheFlownText) {
    ASSERT_NE(play(3, {{1.0f, 3, 5.0f}}, {kPlain, {2, 2, 0.5f, 40}}), nullptr);
    ManorFieldGame* a = game->gameField(0);
    ManorFieldGame* b = game->gameField(1);
    // Insects are put on the fields directly and the game is never started, so no rule can spawn
    // into the picture.
    a->showInsect(ManorGameSprite{1, 1, 0.1f, 16}, 5);
    b->showInsect(ManorGameSprite{2, 2, 0.5f, 0}, 5);
    a->onClick();
    b->onClick();
    // The score counts at the click; only the label waits for the flown text.
    EXPECT_EQ(game->getScore(), 16u);
    EXPECT_EQ(textOf("xxxs"), "0") << "not before the text arrives";
    EXPECT_NE(game->getBonusAnimation(), nullptr) << "a kind-2 kill plays the bonus, score 0 or not";
    EXPECT_EQ(b->getChildrenCount(), 0u) << "a score of 0 flies nothing";
    frames(70);
    EXPECT_EQ(textOf("xxxs"), "16");
    EXPECT_EQ(game->getBonusAnimation(), nullptr);
    game->onGameOver();
    frames(20);
    // 16 to the power 1.5 is 64, below the cap. In the next check 100 gives 1000, which the cap
    // cuts to 500.
    EXPECT_EQ(popUpText(), "Score 16, reward 64");
    EXPECT_DOUBLE_EQ(ManorGame::rewardFor(100, 1.5f, 500), 500);
}

TEST_F(ManorGameTest, InsectsLiveTheirLifetimeAndMissingPicturesAreNotAskedAgain) {
    ManorFieldGame* f = ManorFieldGame::create(1);
    f->attachToSurface(surface);
    f->refreshView();
    fieldsCanvas()->addChild(f);
    frames(2);  // the insect tick under way
    Kills kills;
    f->setTouchListener(&kills);
    f->showInsect(kPlain, 0);
    EXPECT_FALSE(f->hasInsect()) << "lifetime 0 shows nothing";
    EXPECT_EQ(f->getInsect().score, 10) << "but keeps the record";
    // A click counts only while an insect is shown, so the kept record alone must not produce a
    // kill.
    f->onClick();
    EXPECT_EQ(kills.kills, 0);

    // The counter is static and shared by all fields, so the test compares it with its value from
    // before.
    const size_t loads = ManorFieldGame::insectImageLoads();
    f->showInsect(ManorGameSprite{1, 3, 0.1f, 5}, 2);
    f->showInsect(ManorGameSprite{1, 3, 0.1f, 5}, 2);
    EXPECT_FALSE(f->hasInsect());
    EXPECT_EQ(ManorFieldGame::insectImageLoads(), loads + 1) << "picture 3 is missing and looked for once";

    f->showInsect(ManorGameSprite{1, 1, 0.1f, 5}, 1.5f);
    ASSERT_TRUE(f->hasInsect());
    // Steps of 0.125 add up exactly in binary: eleven make 1.375 and the twelfth makes 1.5, where
    // the insect must already be gone.
    frames(11, 0.125);  // 1.375
    EXPECT_TRUE(f->hasInsect());
    frames(1, 0.125);  // 1.5
    EXPECT_FALSE(f->hasInsect());

    f->showInsect(ManorGameSprite{1, 1, 0.1f, 5}, 9);
    f->onClick();
    // The second insect is killed before any frame runs, so two texts are in flight at once and
    // neither may swallow the other's arrival.
    f->showInsect(ManorGameSprite{1, 1, 0.1f, 5}, 9);
    f->onClick();
    EXPECT_EQ(kills.kills, 2);
    frames(70);
    EXPECT_EQ(kills.shownScores, 2) << "one arrival per flown text";
}

}  // namespace
