// The play-through's chapter: the dungeon events, pushed at once here
// (world_dungeons.py prints them) where the sample world would wait for a
// run's end or a minute. The star board of a run with two stars; the
// sacrifice offer taken, its first question answered right, the second
// wrong, with its verdict; the endless trial's join offer answered with
// its second button, which leads to the trial's map; there the shop's
// potion list, a potion upgraded; the world boss's map with its ranking rewritten and its
// countdown notice; home.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "game/core/UserData.h"
#include "game/features/dungeons/ETDrug.h"
#include "game/features/dungeons/EndLessJoin.h"
#include "game/features/dungeons/EndlessTrialInfoUI.h"
#include "game/features/dungeons/EndlessTrialShop.h"
#include "game/features/dungeons/UnderCitySacrificeUI.h"
#include "game/features/dungeons/UnderCityStarUI.h"
#include "game/features/dungeons/WorldBossInfoUI.h"
#include "game/net/LegoinUnderCitySacrificeRespose.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/TextShow.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPFileNode.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/hud/MainUI.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "tests/run/PlayChapter.h"
#include "tests/run/RunTestSupport.h"

namespace {

using namespace runtest;

quorvel::UnderCitySacrificeUI* quiz() { return quorvel::UnderCitySacrificeUI::getInstance(); }

sg2d::SGNode* answerBlock(const char* name) {
    return quiz() != nullptr ? quiz()->getSurface()->findFileNode(name) : nullptr;
}

quorvel::ETDrug* potions() {
    quorvel::EndlessTrialShop* shop = top<quorvel::EndlessTrialShop>();
    return shop != nullptr ? dynamic_cast<quorvel::ETDrug*>(shop->getChildByTag(quorvel::EndlessTrialShop::kPanelTag))
                           : nullptr;
}

std::string bossRow(int i) {
    quorvel::WorldBossInfoUI* p = quorvel::WorldBossInfoUI::getInstance();
    auto* t = p != nullptr && p->getListView() != nullptr
                  ? dynamic_cast<quorvel::TextShow*>(p->getListView()->getContentByTag(quorvel::WorldBossInfoUI::kFirstRowTag + i))
                  : nullptr;
    return t != nullptr ? t->getPlainText() : std::string();
}

// The sample's found potion is handed over once a login: a later map's
// arrival brings no popup of it (one would take the taps meant for the
// windows).
#define ASSERT_NO_POTION_AGAIN()                                                   \
    do {                                                                                \
        still(10);                                                                      \
        ASSERT_EQ(obtainedPopup(), nullptr) << "no found potion again";                 \
    } while (0)

TEST_F(PlayThroughRunTest, TheDungeonStarsSacrificeQuizEndlessTrialOfferAndWorldBoss) {
    ASSERT_NO_FATAL_FAILURE(enterWorld("--dungeons --events " + std::string(kRoadWorldFlags)));

    // A run's end: two stars pop, the board closes by itself.
    ASSERT_TRUE(push(*play, "world_dungeons.py", "stars"));
    ASSERT_TRUE(answered([] {
        quorvel::UnderCityStarUI* w = top<quorvel::UnderCityStarUI>();
        return w != nullptr && w->getNextStar() == 2;
    })) << "the star board and its two stars";
    still(30);
    shot("dungeon-stars");
    // It closes on the frame clock: waited for in frames (ten seconds' worth).
    ASSERT_TRUE(play->runUntil([] { return top<quorvel::UnderCityStarUI>() == nullptr; }, 600)) << "closed";

    // The sacrifice: its offer taken, the first question.
    ASSERT_TRUE(push(*play, "world_dungeons.py", "offer"));
    ASSERT_TRUE(answered([] { return settledPopUp() != nullptr; })) << "the sacrifice offer";
    play->tapAt(PlaySession::viewPointOf(settledPopUp()->getOkButton()));
    ASSERT_TRUE(play->waitForPacket(0x790b)) << "the sacrifice asked";
    ASSERT_TRUE(answered([] { return quiz() != nullptr && quiz()->getQuestion() != nullptr; })) << "the quiz";
    still(20);
    shot("sacrifice-quiz");

    // Right: the next question; wrong: the verdict's effect, then closed.
    ASSERT_TRUE(play->tap("dati", answerBlock("a")));
    ASSERT_TRUE(play->waitForPacket(0x790d)) << "the first answer";
    ASSERT_TRUE(answered([] {
        return quiz() != nullptr && quiz()->getQuestion() != nullptr && quiz()->getQuestion()->getFourthValue() == 902 &&
               quiz()->getResult() == quorvel::UnderCitySacrificeUI::kNone;
    })) << "the second question";
    ASSERT_TRUE(play->tap("dati", answerBlock("b")));
    ASSERT_TRUE(play->waitForPacket(0x790d, 2)) << "the second answer";
    // Shot while the verdict's effect plays: after it the quiz closes.
    ASSERT_TRUE(play->runUntil([] { return quiz() != nullptr && quiz()->getResult() == quorvel::UnderCitySacrificeUI::kOver; },
                               600)) << "the verdict";
    play->frames(10);
    shot("sacrifice-verdict");
    ASSERT_TRUE(play->runForSeconds([] { return quiz() == nullptr; }, 6)) << "the quiz closed after the effect";

    // The endless trial's offer: its second button.
    ASSERT_TRUE(push(*play, "world_dungeons.py", "join"));
    ASSERT_TRUE(answered([] { return top<quorvel::EndLessJoin>() != nullptr; })) << "the join offer";
    still(20);
    shot("endless-join");
    ASSERT_TRUE(play->tap("b2", top<quorvel::EndLessJoin>()));
    ASSERT_TRUE(play->waitForPacket(0x6c61)) << "the answer";
    ASSERT_TRUE(play->runUntil([] {
        return onMap(13) && hudWindow() == nullptr && quorvel::EndlessTrialInfoUI::getInstance() != nullptr;
    }, 1200)) << "the trial's map, as the answer leads there";
    ASSERT_NO_POTION_AGAIN();

    // On the trial's map: the shop's potions; one upgraded.
    still(20);
    ASSERT_TRUE(play->tap("slsd", quorvel::EndlessTrialInfoUI::getInstance()));
    ASSERT_TRUE(answered([] { return potions() != nullptr && potions()->getRowCount() == 4; })) << "the potions";
    ASSERT_TRUE(play->tap("updateItem", potions()->getListView()->getContentByTag(quorvel::ETDrug::kFirstRowTag)));
    ASSERT_TRUE(play->waitForPacket(0x6c58)) << "the upgrade";
    ASSERT_TRUE(answered([] {
        return potions() != nullptr && !potions()->getPotions().empty() && potions()->getPotions()[0].effectText == "Level 3";
    })) << "the list again, the potion a level up";
    still(20);
    shot("endless-potions");
    ASSERT_TRUE(play->tap("close", top<quorvel::EndlessTrialShop>()));
    ASSERT_TRUE(play->runUntil([] { return hudWindow() == nullptr; }, 60)) << "the shop closed";

    // The world boss's map: three rows, then two rewrite the first two.
    ASSERT_TRUE(push(*play, "world_dungeons.py", "boss"));
    ASSERT_TRUE(play->runUntil([] { return onMap(14) && quorvel::WorldBossInfoUI::getInstance() != nullptr; }, 1200))
        << "the world boss's map and its panel";
    ASSERT_NO_POTION_AGAIN();
    ASSERT_TRUE(push(*play, "world_dungeons.py", "ranking"));
    ASSERT_TRUE(answered([] { return bossRow(2).rfind("3. Korr", 0) == 0; })) << "the ranking";
    ASSERT_TRUE(push(*play, "world_dungeons.py", "bossnext"));
    ASSERT_TRUE(answered([] { return bossRow(0).rfind("1. Oren", 0) == 0; })) << "the notice and the later ranking";
    still(30);
    shot("world-boss");

    ASSERT_TRUE(push(*play, "world_events.py", "home"));
    ASSERT_TRUE(play->runUntil([] { return onMap(0) && quorvel::WorldBossInfoUI::getInstance() == nullptr; }, 1200))
        << "home";
    ASSERT_NO_POTION_AGAIN();
    still(20);
}

}  // namespace
