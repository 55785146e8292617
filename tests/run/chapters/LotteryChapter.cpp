// The play-through's chapter: the quiz event and the lottery wheel. The
// quiz's invitation (the stand-in's, pushed at once here rather than two
// minutes in) joined: the quiz map with its panel and the start's pop-up;
// a question counting down with its reward rolling; the result, the
// removal and the final result window, whose button leads home. Then the
// wheel from the homeland hub once the hero is level 45: its ring, a spin
// stopped on the drawn slot, the prize announced (and in the bag), then the
// wheel alone.
// Last the wishing well, joined from the activity list: its bobbing cards
// and milestone bar, then one wish and its card turned; then ten wishes,
// their prizes in the ten-wish window and one prize's detail (each wish's
// prizes in the bag).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "game/core/UserData.h"
#include "game/features/activities/AnswerResult.h"
#include "game/features/activities/AnswerUI.h"
#include "game/features/activities/CHuoDong.h"
#include "game/features/activities/CHuoDongLIST.h"
#include "game/features/activities/HomeLand.h"
#include "game/features/activities/RouletteUI.h"
#include "game/features/activities/TreviFountain.h"
#include "game/features/items/ItemDetail.h"
#include "game/features/pets/WishTen.h"
#include "game/net/PropItemDetailInfoReponse.h"
#include "game/net/ActivityMessages.h"
#include "game/net/Pack.h"
#include "game/net/WishMessages.h"
#include "game/ui/PopUpNode.h"
#include "engine/base/SGArray.h"
#include "engine/base/SGDirector.h"
#include "engine/base/SGScheduler.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/SimpleAnimat.h"
#include "game/world/GameWorld.h"
#include "game/ui/ImageButton.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/hud/MainUI.h"
#include "game/world/Player.h"
#include "tests/run/PlayChapter.h"
#include "tests/run/RunTestSupport.h"

namespace {

using namespace runtest;
using quorvel::AnswerUI;
using quorvel::CHuoDong;
using quorvel::RouletteUI;
using quorvel::TreviFountain;
using quorvel::WishTen;

constexpr uint8_t kQuizKind = 18;
// The well's cards hop at random (the engine's generator): one seed before
// it opens, the same hops every run.
constexpr unsigned kWellSeed = 7;

// The right answer's mark on the map: an animation at the cell's centre.
bool markedAt(sg2d::SGNode* node, float x, float y) {
    if (node == nullptr) return false;
    if (dynamic_cast<ui::SimpleAnimat*>(node) != nullptr && node->getPosition().x == x && node->getPosition().y == y) {
        return true;
    }
    for (unsigned i = 0; i < node->getChildrenCount(); ++i) {
        if (markedAt(static_cast<sg2d::SGNode*>(node->getChildren()->objectAtIndex(i)), x, y)) return true;
    }
    return false;
}

// The activity list's row of the named activity, or -1.
int activityRow(const std::string& name) {
    CHuoDong* list = CHuoDong::getCurrent();
    if (list == nullptr || list->getEntryList() == nullptr) return -1;
    const auto& records = list->getRecords();
    if (list->getEntryList()->getRowCount() != records.size()) return -1;
    for (size_t i = 0; i < records.size(); ++i) {
        if (records[i].name == name) return int(i);
    }
    return -1;
}

// The wheel's prize on slot 7, and the well's Moon Pearl (the one wish's
// prize, the third of the ten).
constexpr uint32_t kWheelPrize = 7607, kMoonPearl = 7503;

int lotteryBagHeld(uint32_t templateId) { return int(quorvel::g_userData->getPack1Items()->countByTemplateId(templateId)); }

// The ten-wish window the well holds as its child, or null.
WishTen* tenDraw(TreviFountain* well) {
    for (unsigned i = 0; i < well->getChildrenCount(); ++i) {
        if (auto* w = dynamic_cast<WishTen*>(static_cast<sg2d::SGNode*>(well->getChildren()->objectAtIndex(i)))) {
            return w;
        }
    }
    return nullptr;
}

// The ten-wish window's filled slot that holds that item, or null.
qv_uiedit::UEComponent* prizeSlot(sg2d::SGNode* node, uint32_t item) {
    if (node == nullptr) return nullptr;
    auto* slot = dynamic_cast<qv_uiedit::UEComponent*>(node);
    if (slot != nullptr && slot->getTag() == WishTen::kFilledTag &&
        uint32_t(reinterpret_cast<uintptr_t>(slot->getUserData())) == item) {
        return slot;
    }
    for (unsigned i = 0; i < node->getChildrenCount(); ++i) {
        if (auto* found = prizeSlot(static_cast<sg2d::SGNode*>(node->getChildren()->objectAtIndex(i)), item)) {
            return found;
        }
    }
    return nullptr;
}

// The item detail a prize's tap opened, once it has its answer.
quorvel::ItemDetail* prizeDetail() {
    auto* d = top<quorvel::ItemDetail>();
    return d != nullptr && d->getDetail() != nullptr && d->isVisible() ? d : nullptr;
}

// The wishes the well's counter shows.
std::string shownWishes(TreviFountain* well) {
    ui::UEPLabel* count = well->getSurface()->findLabel("dqcsnum");
    return count != nullptr ? count->getText() : "(no counter)";
}

// The sample's found potion is handed over once a login: a later map's
// arrival brings no popup of it (one would take the taps meant for the
// windows).
#define ASSERT_NO_POTION_AGAIN()                                                   \
    do {                                                                                \
        still(10);                                                                      \
        ASSERT_EQ(obtainedPopup(), nullptr) << "no found potion again";                 \
    } while (0)

TEST_F(PlayThroughRunTest, TheQuizEventAndTheLotteryWheel) {
    ASSERT_NO_FATAL_FAILURE(enterWorld("--events --activities " + std::string(kRoadWorldFlags)));

    // The invitation, joined: the quiz map and its panel.
    ASSERT_TRUE(push(*play, "world_events.py", "quiz-invite"));
    ASSERT_TRUE(answered([] { return shownPopUp() != nullptr; })) << "the invitation";
    play->tapAt(PlaySession::viewPointOf(shownPopUp()->getOkButton()));
    ASSERT_TRUE(play->waitForPacket(0x6f03)) << "the join";
    ASSERT_TRUE(play->runUntil([] {
        return onMap(kQuizKind) && AnswerUI::getInstance() != nullptr && AnswerUI::getInstance()->getStartTime() > 0;
    }, 1200)) << "the quiz map, its panel and the start";
    ASSERT_NO_POTION_AGAIN();
    ASSERT_TRUE(answered([] {
        quorvel::PopUpUI* p = shownPopUp();
        return p != nullptr && p == quorvel::PopUpNode::findPopUpById(AnswerUI::kPopUpId);
    })) << "the start's pop-up";
    play->tapAt(PlaySession::viewPointOf(shownPopUp()->getOkButton()));
    ASSERT_TRUE(play->runUntil([] { return quorvel::PopUpNode::findPopUpById(AnswerUI::kPopUpId) == nullptr; }, 60))
        << "the start's pop-up closed by its button";

    // A question: the count-down runs and the reward rolls.
    ASSERT_TRUE(push(*play, "world_events.py", "quiz-question"));
    ASSERT_TRUE(play->runUntil([] { return AnswerUI::getInstance()->getAnswerTime() > 0; }, 600)) << "the question";
    // Held on its second step: the digits then hang on the ticks counted,
    // not on when the frames' sums reached them.
    ASSERT_TRUE(play->runUntil([] {
        return AnswerUI::getInstance()->getShownReward() >= 2 * AnswerUI::getStepEarly();
    }, 600)) << "rolling";
    sg2d::SGScheduler* scheduler = sg2d::SGDirector::sharedDirector()->getScheduler();
    scheduler->pauseTarget(AnswerUI::getInstance());
    still(30);
    shotWithoutRing("lottery-quiz", quorvel::Player::getLocalPlayer());
    scheduler->resumeTarget(AnswerUI::getInstance());

    // Its result, the removal and the final result.
    ASSERT_TRUE(play->runUntil([] { return !AnswerUI::getInstance()->isTicking(); }, 1200)) << "the time is up";
    ASSERT_TRUE(push(*play, "world_events.py", "quiz-result"));
    // The stand-in's right cell is (12, 9).
    ASSERT_TRUE(answered([] { return markedAt(world(), 12 * 32 + 16, 9 * 32 + 16); }, 30)) << "the right cell marked";
    ASSERT_TRUE(push(*play, "world_events.py", "quiz-kickout"));
    ASSERT_TRUE(answered([] { return quorvel::PopUpNode::findPopUpById(AnswerUI::kPopUpId) != nullptr; }))
        << "the removal's pop-up";
    play->tapAt(PlaySession::viewPointOf(shownPopUp()->getOkButton()));
    ASSERT_TRUE(play->runUntil([] { return quorvel::PopUpNode::findPopUpById(AnswerUI::kPopUpId) == nullptr; }, 60))
        << "the removal's pop-up closed";
    ASSERT_TRUE(push(*play, "world_events.py", "quiz-end"));
    ASSERT_TRUE(answered([] { return top<quorvel::AnswerResult>() != nullptr; })) << "the result window";
    still(30);
    shotWithoutRing("lottery-quiz-result", quorvel::Player::getLocalPlayer());
    ASSERT_TRUE(play->tap("hc", top<quorvel::AnswerResult>()));
    ASSERT_TRUE(play->waitForPacket(0x6f08)) << "the way back";
    ASSERT_TRUE(play->runUntil([] { return onMap(0) && hudWindow() == nullptr; }, 1200)) << "home";
    ASSERT_NO_POTION_AGAIN();
    still(30);

    // The wheel from the homeland hub, open from level 41.
    ASSERT_TRUE(play->gameServer()->act(
        R"({"do": "world", "op": "level", "level": 45})"));
    ASSERT_TRUE(answered([] {
        quorvel::Player* own = quorvel::Player::getLocalPlayer();
        return own != nullptr && own->getLevel() == 45;
    })) << "the level-up";
    ASSERT_NO_FATAL_FAILURE(openMenuEntry("5"));
    ASSERT_TRUE(play->runUntil([] { return top<quorvel::HomeLand>() != nullptr; }, 60)) << "the homeland hub";
    ASSERT_TRUE(play->tap("zp", top<quorvel::HomeLand>()));
    ASSERT_TRUE(answered([] { return top<RouletteUI>() != nullptr && top<RouletteUI>()->getWheel().size() == 20; },
                         120))
        << "the ring of twenty";
    RouletteUI* wheel = top<RouletteUI>();
    // The light steps once a frame, held frames too (no game time passes in
    // them), while its highlight plays on the clock. The prize's bag push
    // comes with the spin's answer and has the bag ask for the item's
    // detail: a wait that held the clock for that answer would let the
    // light step as many frames as the machine drew meanwhile, and the
    // highlight would stand that far behind. Only frames of the clock run
    // from the tap on: each waits for what the last one asked before it
    // moves the game on.
    ASSERT_TRUE(play->tap("anniu", wheel));
    ASSERT_TRUE(play->runUntil([wheel] { return wheel->getSpin().isSpinning(); }, 120)) << "the spin";
    ASSERT_TRUE(play->runUntil([wheel] { return !wheel->getSpin().isSpinning(); }, 3000)) << "the light stops";
    ASSERT_EQ(wheel->getSpin().getSlot(), 7);
    // The prize is in the bag once.
    EXPECT_EQ(lotteryBagHeld(kWheelPrize), 2) << "Prize 7, two of it";
    // The prize's notice grows in over the wheel, stays and goes.
    ASSERT_TRUE(play->runUntil([] { return obtainedPopup() != nullptr; }, 60)) << "the prize announced";
    still(70);
    shot("lottery-wheel-won");
    ASSERT_TRUE(play->runUntil([] { return obtainedPopup() == nullptr; }, 600)) << "the notice gone";
    still(30);
    shot("lottery-wheel-stopped");
    // The won slot's prize opens with its detail.
    stepName("lottery-wheel-prize");
    ASSERT_TRUE(play->tap("7", wheel));
    ASSERT_TRUE(answered([] { return prizeDetail() != nullptr; }, 120)) << "the prize's detail";
    EXPECT_EQ(prizeDetail()->getDetail()->name.rfind("Prize ", 0), 0u) << prizeDetail()->getDetail()->name;
    still(30);
    shot("lottery-wheel-prize");
    ASSERT_TRUE(play->tap("close", prizeDetail()));
    ASSERT_TRUE(play->runUntil([wheel] { return top<RouletteUI>() == wheel; }, 60)) << "the prize's popup closed";
    still(10);
    ASSERT_TRUE(play->tap("close", wheel));
    ASSERT_TRUE(play->runUntil([] { return top<quorvel::HomeLand>() != nullptr; }, 60)) << "back at the hub";
    ASSERT_TRUE(play->tap("close", top<quorvel::HomeLand>()));
    while (hudWindow() != nullptr) {
        quorvel::MenuController* w = hudWindow();
        ASSERT_TRUE(play->tap("close", w));
        ASSERT_TRUE(play->runUntil([w] { return hudWindow() != w; }, 60));
    }
    still(30);

    // The wishing well, joined from the activity list of HUD button 1.
    ui::ImageButton* events = quorvel::MainUI::getInstance()->getFunctionButton(1);
    ASSERT_NE(events, nullptr);
    play->tapAt(PlaySession::viewPointOf(events));
    ASSERT_TRUE(answered([] { return activityRow("Wishing Well") >= 0; }, 120)) << "the activity list";
    const int wellRow = activityRow("Wishing Well");
    play->tapAt(PlaySession::viewPointOf(CHuoDong::getCurrent()->getEntryList()->getRow(size_t(wellRow)), 0.3f, 0.3f));
    ASSERT_TRUE(play->runUntil([wellRow] { return CHuoDong::getCurrent()->getSelectedIndex() == wellRow; }, 60))
        << "the well's row";
    // The cards hop once a frame at random, held frames too. The join's
    // answer, then the well's and the broadcast that follows it (a strip
    // scrolling on the clock), are waited for by their types with the clock
    // held, then the generator is seeded and from the open on only frames of
    // the clock run (no settling): the cards hop alike every run.
    namespace wish = quorvel::msg::wish;
    const uint32_t joins = PlaySession::received(quorvel::msg::activities::kJoinReply);
    const uint32_t opens = PlaySession::received(wish::kOpenReply);
    const uint32_t broadcasts = PlaySession::received(wish::kBroadcast);
    ASSERT_TRUE(play->tap("but1", CHuoDong::getCurrent()));
    ASSERT_TRUE(play->holdUntilReceived(quorvel::msg::activities::kJoinReply, joins)) << "the join's answer";
    ASSERT_TRUE(play->runUntil([] { return top<TreviFountain>() != nullptr; }, 600)) << "the well asked to open";
    ASSERT_TRUE(play->holdUntilReceived(wish::kOpenReply, opens)) << "the well's answer";
    ASSERT_TRUE(play->holdUntilReceived(wish::kBroadcast, broadcasts)) << "the well's broadcast";
    std::srand(kWellSeed);
    ASSERT_TRUE(play->runUntil([] {
        TreviFountain* w = top<TreviFountain>();
        return w != nullptr && w->getSurface() != nullptr && w->getCards().size() == 6;
    }, 600)) << "the well open";
    TreviFountain* well = top<TreviFountain>();
    EXPECT_EQ(well->getMilestones().size(), 4u);
    EXPECT_EQ(well->getCounts().currentCount, 45u);
    play->frames(30);
    shot("lottery-well");

    // One wish: the sparkle, then the prize's card turns up and grows in.
    // The cards wait for the answer (however late it comes), then hop on
    // from a seed again.
    const int pearls = lotteryBagHeld(kMoonPearl);
    scheduler->pauseTarget(well);
    const uint32_t wishes = PlaySession::received(wish::kWishReply);
    ASSERT_TRUE(play->tap("b1", well));
    const bool answeredWish = play->holdUntilReceived(wish::kWishReply, wishes);
    const bool wished = answeredWish && play->runUntil([well] { return well->getResults().size() == 1; }, 600);
    scheduler->resumeTarget(well);
    ASSERT_TRUE(wished) << "the wish";
    std::srand(kWellSeed);
    EXPECT_EQ(well->getCounts().currentCount, 46u);
    EXPECT_EQ(lotteryBagHeld(kMoonPearl), pearls + 1) << "the wish's Moon Pearl in the bag";
    ASSERT_TRUE(play->runUntil([well] { return well->getCard() != nullptr; }, 240)) << "the card turned";
    // Grown in, well inside its three seconds.
    play->frames(90);
    shot("lottery-well-wish");
    ASSERT_TRUE(play->runUntil([well] { return !well->isRevealing(); }, 400)) << "the card put away";

    // Ten wishes: the ten prizes fill their slots one after the other over
    // the well, named as the well's own cards name them; the count ten up.
    stepName("lottery-well-ten");
    scheduler->pauseTarget(well);
    const uint32_t tens = PlaySession::received(wish::kWishReply);
    ASSERT_TRUE(play->tap("b2", well));
    const bool answeredTen = play->holdUntilReceived(wish::kWishReply, tens);
    const bool wishedTen = answeredTen && play->runUntil([well] { return tenDraw(well) != nullptr; }, 600);
    scheduler->resumeTarget(well);
    ASSERT_TRUE(wishedTen) << "the ten wishes";
    std::srand(kWellSeed);
    WishTen* ten = tenDraw(well);
    ASSERT_EQ(ten->getItems().size(), 10u);
    ASSERT_TRUE(play->runUntil([ten] { return ten->isRevealed(); }, 600)) << "every prize shown";
    EXPECT_EQ(well->getCounts().currentCount, 56u);
    EXPECT_EQ(shownWishes(well), "56");
    EXPECT_EQ(lotteryBagHeld(kMoonPearl), pearls + 2) << "the ten wishes' Moon Pearl in the bag";
    for (const quorvel::WishRewardInfo& prize : ten->getItems()) {
        for (const quorvel::WishItem& card : well->getCards()) {
            if (card.itemId != prize.detailId) continue;
            EXPECT_EQ(card.name, prize.name) << "item " << prize.detailId;
        }
    }
    play->frames(30);
    shot("lottery-well-ten");

    // A prize's detail: the third one, the Moon Pearl the well's third card
    // shows. The cards behind stand still while it waits for its answer
    // (held frames would hop them as many times as the answer took).
    stepName("lottery-well-ten-detail");
    ASSERT_EQ(ten->getItems()[2].name, "Moon Pearl");
    qv_uiedit::UEComponent* third = prizeSlot(ten->getSurface(), ten->getItems()[2].detailId);
    ASSERT_NE(third, nullptr);
    scheduler->pauseTarget(well);
    play->tapAt(PlaySession::viewPointOf(third));
    const bool detailed = answered([] { return prizeDetail() != nullptr; }, 120);
    if (detailed) {
        EXPECT_EQ(prizeDetail()->getDetail()->name, "Moon Pearl");
        still(30);
        shot("lottery-well-ten-detail");
        play->tap("close", prizeDetail());
    }
    const bool back = detailed && play->runUntil([well] { return top<TreviFountain>() == well; }, 60);
    scheduler->resumeTarget(well);
    ASSERT_TRUE(detailed) << "the prize's detail";
    ASSERT_TRUE(back) << "the well again";
    ASSERT_TRUE(play->tap("b1", ten->getSurface()));
    ASSERT_TRUE(play->runUntil([well] { return tenDraw(well) == nullptr; }, 60)) << "the prizes closed";
    EXPECT_EQ(shownWishes(well), "56");
    ASSERT_TRUE(play->tap("close", well));
    ASSERT_TRUE(play->runUntil([] { return top<TreviFountain>() == nullptr; }, 60)) << "the well closed";
    ASSERT_TRUE(play->tap("close", CHuoDong::getCurrent()));
    ASSERT_TRUE(play->runUntil([] { return CHuoDong::getCurrent() == nullptr && hudWindow() == nullptr; }, 60))
        << "the list closed";
    still(30);
}

}  // namespace
