// The play-through's chapter: summoning pet cards as a player reaches it.
// The hub from the main menu and its SUMMON button: the counters with
// three draws left; one card at the first cost turned over (shot mid-turn)
// and opened in its detail, the experience rising by 50; ten cards
// through the fewer-than-ten question, paused on the grade-5 card over the
// dark layer, then all turned; one card at the second cost refused.
#include <gtest/gtest.h>

#include <string>

#include "engine/sprites/SGSprite.h"
#include "game/features/pets/PetCardDetail.h"
#include "game/features/pets/PetCardObtain.h"
#include "game/features/pets/PetCardObtatinTen.h"
#include "game/features/pets/PetCardUI.h"
#include "game/net/PetCardMessages.h"
#include "game/net/PetCardReplies.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/UESurfaceNode.h"
#include "tests/run/PlayChapter.h"

namespace {

using namespace runtest;
using quorvel::PetCardDetail;
using quorvel::PetCardObtain;
using quorvel::PetCardObtatinTen;
using quorvel::PetCardUI;

PetCardObtain* summon() {
    for (quorvel::MenuController* m = hudWindow(); m != nullptr; m = m->getPreviousMenu()) {
        if (auto* w = dynamic_cast<PetCardObtain*>(m)) return w;
    }
    return nullptr;
}

bool countersAt(uint32_t expNow) {
    PetCardObtain* w = summon();
    return w != nullptr && w->getSurface() != nullptr && w->getInfo() != nullptr && w->getInfo()->expNow == expNow;
}

TEST_F(PlayThroughRunTest, TheSummoningOfOneAndTenPetCards) {
    ASSERT_NO_FATAL_FAILURE(enterWorld("--pets " + std::string(kRoadWorldFlags)));
    ASSERT_NO_FATAL_FAILURE(openMenuEntry("3"));
    ASSERT_TRUE(answered([] { return hub() != nullptr && hub()->getSurface() != nullptr && !hub()->isBuilding(); },
                         120)) << "the hub";

    // SUMMON: the counters, three draws left, 40 of 100 experience.
    stepName("pet-summon");
    ASSERT_TRUE(play->tap("b1", hub()->getSurface()));
    ASSERT_TRUE(answered([] { return countersAt(40); }, 120)) << "the counters";
    still(30);
    shot("pet-summon");

    // One card at the first cost: its back half turned. The card turns on
    // the clock from the draw's answer on: that answer is held for by its
    // type, so the card is drawn the same time after the tap however late
    // it comes.
    namespace pets = quorvel::msg::pets;
    stepName("pet-summon-flip");
    const uint32_t draws = PlaySession::received(pets::kObtainedOne);
    ASSERT_TRUE(play->tap("b1", summon()->getSurface()));
    ASSERT_TRUE(play->holdUntilReceived(pets::kObtainedOne, draws)) << "the draw";
    ASSERT_TRUE(play->runUntil([] { return summon()->getCardBack() != nullptr; }, 240)) << "the drawn card";
    play->frames(15);
    {
        // The experience rises with the counters' answer, which the window
        // asks as it takes the drawn card: the game scene may take that
        // answer in the same pass over its queue (a quiet machine answers
        // within it) or in its next one, 0.3 s on, so the bar is left out
        // here and checked on the card's detail below.
        Picture screen = play->readFrame();
        screen.mask(236, 508, 372, 44);
        check("pet-summon-flip", screen);
    }

    // Its detail over the window; the counters rose by 50.
    stepName("pet-summon-card");
    ASSERT_TRUE(play->runUntil([] { return top<PetCardDetail>() != nullptr; }, 240)) << "the card's detail";
    ASSERT_TRUE(answered([] { return countersAt(90); }, 60)) << "the counters after the draw";
    still(10);
    shot("pet-summon-card");
    ASSERT_TRUE(play->tap("close", top<PetCardDetail>()->getSurface()));
    ASSERT_TRUE(play->runUntil([] { return top<PetCardObtain>() != nullptr && !summon()->isBusy(); }, 120))
        << "the buttons free again";

    // Ten cards with three draws left: asked first, then paused on the grade-5 card.
    stepName("pet-ten-pause");
    ASSERT_TRUE(play->tap("b2", summon()->getSurface()));
    ASSERT_TRUE(play->runUntil([] { return shownPopUp() != nullptr; }, 60)) << "fewer than ten left";
    still(10);
    // The ten cards' answer, and the hub's list that the window asks with
    // it, each held for (both counted before the tap, so that a list
    // that comes early is not waited for again).
    const uint32_t tens = PlaySession::received(pets::kObtainedTen);
    const uint32_t lists = PlaySession::received(pets::kListReply);
    ASSERT_TRUE(play->tap("but1", shownPopUp()));
    ASSERT_TRUE(play->holdUntilReceived(pets::kObtainedTen, tens)) << "the ten-card draw";
    ASSERT_TRUE(play->runUntil([] { return PetCardObtatinTen::getInstance() != nullptr; }, 240)) << "the ten cards";
    ASSERT_TRUE(play->holdUntilReceived(pets::kListReply, lists)) << "the hub's list after ten";
    ASSERT_TRUE(play->runUntil([] {
        PetCardObtatinTen* w = PetCardObtatinTen::getInstance();
        return w != nullptr && !w->isRevealRunning() && w->getRevealedCount() > 0;
    }, 600)) << "the pause on the valuable card";
    still(30);
    shot("pet-ten-pause");

    // A touch ends the pause; the rest turn over.
    stepName("pet-ten-done");
    ASSERT_TRUE(play->tap("b3", PetCardObtatinTen::getInstance()->getSurface()));
    ASSERT_TRUE(play->runUntil([] { return PetCardObtatinTen::getInstance()->isDone(); }, 600)) << "every card";
    ASSERT_TRUE(answered([] { return countersAt(10); }, 60)) << "the counters after ten";
    still(60);
    shot("pet-ten-done");
    ASSERT_TRUE(play->tap("b3", PetCardObtatinTen::getInstance()->getSurface()));
    ASSERT_TRUE(play->runUntil([] { return PetCardObtatinTen::getInstance() == nullptr; }, 120)) << "closed";

    // One card at the second cost: refused.
    stepName("pet-summon-refused");
    ASSERT_TRUE(play->tap("b3", summon()->getSurface()));
    ASSERT_TRUE(play->waitForPacket(quorvel::msg::pets::kObtainOne)) << "the refused draw";
    ASSERT_TRUE(play->runUntil([] { return PlaySession::noticeText().find("Not enough diamonds") != std::string::npos; },
                               240)) << "the refusal";
    ASSERT_FALSE(summon()->isBusy());
    still(10);
    shot("pet-summon-refused");

    ASSERT_TRUE(play->tap("close", summon()->getSurface()));
    ASSERT_TRUE(play->runUntil([] { return summon() == nullptr; }, 120)) << "the summon window closed";
    ASSERT_TRUE(play->tap("close", hub()->getSurface()));
    ASSERT_TRUE(play->runUntil([] { return hub() == nullptr; }, 120)) << "the hub closed";
}

}  // namespace
