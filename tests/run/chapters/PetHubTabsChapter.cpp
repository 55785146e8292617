// The pet hub's MOUNTS tab and the stable's PETS tab, tapped back and forth
// as a quick player taps them: each tap of MOUNTS opens the stable on the
// first try, however soon after the stable before was left, and PETS shows
// the hub again.
#include <gtest/gtest.h>

#include <string>

#include "game/features/mounts/CMountsEvolveUI.h"
#include "game/features/mounts/CMountsUI.h"
#include "game/features/mounts/MountsList.h"
#include "game/features/payment/CardRecharge.h"
#include "game/features/pets/PetCardUI.h"
#include "game/ui/MenuManage.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UESurfaceNode.h"
#include "tests/run/PlayChapter.h"
#include "tests/run/RunClient.h"

namespace {

using namespace runtest;
using quorvel::CMountsUI;
using quorvel::PetCardUI;

bool hubShown() {
    PetCardUI* h = hub();
    return h != nullptr && h->getCardList() != nullptr && !h->isBuilding() && h->isVisible() && !h->isClosing();
}

// A stable of its own, open and listed, the window on top of the stack.
bool stableShown() {
    CMountsUI* s = stable();
    PetCardUI* h = hub();
    quorvel::MenuManage* stack = h != nullptr ? h->getMenuManage() : nullptr;
    return s != nullptr && !s->isClosing() && s->getMounts().size() == 3 && stack != nullptr &&
           stack->getCurrentMenu() == s;
}

TEST_F(PlayThroughRunTest, TheHubsMountsTabOpensTheStableOnTheFirstTap) {
    ASSERT_NO_FATAL_FAILURE(enterWorld("--pets --mounts " + std::string(kRoadWorldFlags)));
    ASSERT_NO_FATAL_FAILURE(openMenuEntry("3"));
    ASSERT_TRUE(answered(hubShown, 120)) << "the hub";

    // The frames between PETS and the next MOUNTS: at once, the frame the
    // hub shows again, and a player's short pause.
    for (int pause : {0, 1, 2, 5, 30}) {
        SCOPED_TRACE("frames between the tabs: " + std::to_string(pause));
        ASSERT_TRUE(play->tap("button1", hub()->getSurface()));
        ASSERT_TRUE(answered(stableShown, 120)) << "the stable from the hub's first tap";
        ASSERT_TRUE(play->tap("button2", stable()->getSurface()));
        if (pause > 0) play->frames(pause);
        ASSERT_TRUE(hub() != nullptr);
        ASSERT_TRUE(play->tap("button1", hub()->getSurface()));
        ASSERT_TRUE(answered(stableShown, 120)) << "the stable from the first tap after PETS";
        ASSERT_TRUE(play->tap("button2", stable()->getSurface()));
        ASSERT_TRUE(play->runUntil([] { return CMountsUI::getInstance(true) == nullptr && hubShown(); }, 60))
            << "the hub again, the stable gone";
    }
    // A click whose press and release come in the same frame, as a mouse's
    // quick click does, right after PETS.
    ASSERT_TRUE(play->tap("button1", hub()->getSurface()));
    ASSERT_TRUE(answered(stableShown, 120));
    ASSERT_TRUE(play->tap("button2", stable()->getSurface()));
    const sg2d::SGPoint mounts = PlaySession::viewPointOf(play->widget("button1", hub()->getSurface()));
    runtest::tapViewPoint(mounts.x, mounts.y, [this](int n) {
        if (n > 1) play->frames(n);
    });
    ASSERT_TRUE(answered(stableShown, 120)) << "the stable from a click within one frame";
    ASSERT_TRUE(play->tap("button2", stable()->getSurface()));
    ASSERT_TRUE(play->runUntil([] { return CMountsUI::getInstance(true) == nullptr && hubShown(); }, 60));

    ASSERT_TRUE(play->tap("close", hub()->getSurface()));
    ASSERT_TRUE(play->runUntil([] { return hub() == nullptr; }, 120)) << "the hub gone";
}

// After an evolution in the stable opened from the hub (the top-up offer
// met on the way), PETS and then MOUNTS: the first tap opens the stable.
TEST_F(PlayThroughRunTest, TheHubsMountsTabOpensTheStableAfterAMountsEvolution) {
    ASSERT_NO_FATAL_FAILURE(enterWorld("--pets --mounts --payment " + std::string(kRoadWorldFlags)));
    ASSERT_NO_FATAL_FAILURE(openMenuEntry("3"));
    ASSERT_TRUE(answered(hubShown, 120)) << "the hub";
    ASSERT_TRUE(play->tap("button1", hub()->getSurface()));
    ASSERT_TRUE(answered(stableShown, 120)) << "the stable";
    int dusk = -1;
    for (size_t i = 0; i < stable()->getMounts().size(); ++i) {
        if (stable()->getMounts()[i].name == "Duskmane") dusk = int(i);
    }
    ASSERT_GE(dusk, 0);
    play->tapAt(PlaySession::viewPointOf(stable()->getMountList()->rowCanvas(dusk)));
    ASSERT_TRUE(answered([dusk] { return stable()->getMountList()->getSelectedIndex() == dusk && idle(); }, 120));
    ASSERT_TRUE(play->tap("b8", stable()));
    ASSERT_TRUE(answered([] { return stable()->getEvolvePage() != nullptr && idle(); }, 120)) << "the evolution page";
    ASSERT_TRUE(play->tap("b4", stable()->getEvolvePage()));
    ASSERT_TRUE(answered([] { return popUpCommand() == "evolve_ok" || stable()->getEvolvePage() == nullptr; }, 120))
        << PlaySession::noticeText();
    if (popUpCommand() == "evolve_ok") {
        // Refused with the top-up offer: its window opened and closed, then again.
        play->tapAt(PlaySession::viewPointOf(shownPopUp()->getOkButton()));
        ASSERT_TRUE(play->runUntil(
            [] { return dynamic_cast<quorvel::CardRecharge*>(hudWindow()) != nullptr && idle(); }, 120))
            << "the top-up window";
        // The top-up window takes no tap for its first frames.
        still(10);
        ASSERT_TRUE(play->tap("close", hudWindow()));
        ASSERT_TRUE(play->runUntil(
            [] {
                return dynamic_cast<quorvel::CardRecharge*>(hudWindow()) == nullptr &&
                       stable()->getEvolvePage() != nullptr && idle();
            },
            60))
            << "the page again";
        ASSERT_TRUE(play->tap("b4", stable()->getEvolvePage()));
    }
    ASSERT_TRUE(answered([] { return stable()->getEvolvePage() == nullptr && idle(); }, 120)) << "evolved, closed";

    for (int pause : {0, 30}) {
        SCOPED_TRACE("frames between the tabs: " + std::to_string(pause));
        ASSERT_TRUE(play->tap("button2", stable()->getSurface()));
        if (pause > 0) play->frames(pause);
        ASSERT_TRUE(hub() != nullptr);
        ASSERT_TRUE(play->tap("button1", hub()->getSurface()));
        ASSERT_TRUE(answered(stableShown, 120)) << "the stable from the first tap after PETS";
    }
    ASSERT_TRUE(play->tap("button2", stable()->getSurface()));
    ASSERT_TRUE(play->runUntil([] { return CMountsUI::getInstance(true) == nullptr && hubShown(); }, 60));
    ASSERT_TRUE(play->tap("close", hub()->getSurface()));
    ASSERT_TRUE(play->runUntil([] { return hub() == nullptr; }, 120)) << "the hub gone";
}

}  // namespace
