// The legion battle's personal ranking as a player sees it: the sample
// pack's layouts drawn headless on the 800 x 480 screen with ten rows and
// the player at place 5: the own row's words in orange, another row's name
// in white and its place in pale yellow, medals (magenta here) on the
// first three places only, and the own line in green. LEGION_SHOT=<folder>
// writes the screen.
#include "tests/game/features/legion/LegionBattleTestSupport.h"

#include "engine/base/SGArray.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/features/legion/LegionBattleLBContainer.h"
#include "game/ui/UEPLabel.h"
#include "tests/support/sg2d/SGReadBack.h"

namespace {

using namespace legionbattletest;
using quorvel::LegionBattleLBContainer;
using quorvel::LegionBattleLeaderBoard;

class LegionBattleDrawTest : public LegionBattleTest {};

qv_uiedit::UEComponent* row(LegionBattleLeaderBoard* b, int tag) {
    sg2d::SGArray* all = b->getList()->getContentChildren();
    for (uint32_t i = 0; all != nullptr && i < all->count(); ++i) {
        auto* n = dynamic_cast<qv_uiedit::UEComponent*>(all->objectAtIndex(i));
        if (n != nullptr && n->isVisible() && n->getTag() == tag) return n;
    }
    return nullptr;
}

TEST_F(LegionBattleDrawTest, TheOwnRowIsOrangeTheOthersWhiteAndTheTopThreeWearMedals) {
    LegionBattleLBContainer* w = LegionBattleLBContainer::create();
    ASSERT_NE(w, nullptr) << "the pack holds the layouts";
    hudStack()->addMenu(w, 0);
    deliver(lb::kPersonListReply, ranking(5, 10));
    for (int i = 0; i < 60; ++i) frame();
    EXPECT_TRUE(sg2dtest::writeScreenIfAsked("LEGION_SHOT", "legion-battle-ranking", targetWidth(), targetHeight()));
    LegionBattleLeaderBoard* b = w->getPersonalBoard();
    ASSERT_NE(b, nullptr);
    auto label = [&](int tag, const char* name) {
        qv_uiedit::UEComponent* r = row(b, tag);
        return r != nullptr ? dynamic_cast<ui::UEPLabel*>(r->findChildByName(name, true)) : nullptr;
    };
    for (int tag : {0, 3, 4}) ASSERT_NE(label(tag, "2"), nullptr) << tag;
    auto orange = [](const sg2dtest::RGBA& p) { return p.r > 200 && p.g > 110 && p.g < 190 && p.b < 60; };
    auto white = [](const sg2dtest::RGBA& p) { return p.r > 200 && p.g > 200 && p.b > 200; };
    auto paleYellow = [](const sg2dtest::RGBA& p) { return p.r > 200 && p.g > 200 && p.b > 120 && p.b < 190; };
    auto magenta = [](const sg2dtest::RGBA& p) { return p.r > 200 && p.g < 60 && p.b > 200; };
    auto green = [](const sg2dtest::RGBA& p) { return p.g > 200 && p.r < 60 && p.b < 60; };
    EXPECT_GT(sg2dtest::countPixels(sg2dtest::boxOf(label(4, "2")), orange), 8) << "the own name";
    EXPECT_GT(sg2dtest::countPixels(sg2dtest::boxOf(label(4, "5")), orange), 8) << "the own points";
    EXPECT_GT(sg2dtest::countPixels(sg2dtest::boxOf(label(4, "1")), orange), 5) << "the own place";
    EXPECT_EQ(sg2dtest::countPixels(sg2dtest::boxOf(label(4, "2")), white), 0);
    EXPECT_GT(sg2dtest::countPixels(sg2dtest::boxOf(label(3, "2")), white), 8) << "another name";
    EXPECT_EQ(sg2dtest::countPixels(sg2dtest::boxOf(label(3, "2")), orange), 0);
    EXPECT_GT(sg2dtest::countPixels(sg2dtest::boxOf(label(3, "1")), paleYellow), 5) << "place 4";
    EXPECT_GT(sg2dtest::countPixels(sg2dtest::boxOf(row(b, 0)), magenta), 400) << "the first place's medal";
    EXPECT_EQ(sg2dtest::countPixels(sg2dtest::boxOf(row(b, 3)), magenta), 0) << "no medal on place 4";
    ui::UEPLabel* line = b->getSurface()->findLabel("paihang");
    ASSERT_NE(line, nullptr);
    EXPECT_GT(sg2dtest::countPixels(sg2dtest::boxOf(line), green), 30) << "the own line";
}

}  // namespace
