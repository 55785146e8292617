// The play-through's chapter: the manor. The sample world's ripe-crops
// notice lights the strip's icon, whose tap opens the own manor (ten
// fields: ripe, growing, empty, locked; the friends at the right); an empty
// field opens the seed chooser; a friend's row visits that friend's manor;
// PLAY spends one of the free plays left and starts the insect game after
// its rules; an insect caught, the game ends with its result.
#include <gtest/gtest.h>

#include <string>

#include "engine/base/SGArray.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/features/manor/Manor.h"
#include "game/features/manor/ManorFieldGame.h"
#include "game/features/manor/ManorFriendList.h"
#include "game/features/manor/ManorGame.h"
#include "game/features/manor/ManorSeedSelect.h"
#include "game/features/manor/ManorUI.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UIScrollList.h"
#include "game/ui/hud/MailRepair.h"
#include "tests/run/PlayChapter.h"

namespace {

using namespace runtest;
using quorvel::ManorUI;

ManorUI* manor() { return ManorUI::getCurrent(); }

bool viewWithFields(int view, unsigned fields) {
    ManorUI* w = manor();
    return w != nullptr && w->getSurface() != nullptr && w->getViewState() == view && w->getPanel() != nullptr &&
           w->getPanel()->getFields()->count() == fields;
}

// The game field holding an insect, or null.
quorvel::ManorFieldGame* insectField() {
    ManorUI* w = manor();
    sg2d::SGArray* fields = w != nullptr && w->getPanel() != nullptr ? w->getPanel()->getFields() : nullptr;
    for (unsigned i = 0; fields != nullptr && i < fields->count(); ++i) {
        auto* f = dynamic_cast<quorvel::ManorFieldGame*>(fields->objectAtIndex(i));
        if (f != nullptr && f->hasInsect()) return f;
    }
    return nullptr;
}

TEST_F(PlayThroughRunTest, TheManorItsSeedsAFriendsManorAndTheInsectGame) {
    ASSERT_NO_FATAL_FAILURE(enterWorld("--manor " + std::string(kRoadWorldFlags)));

    // The ripe-crops icon opens the own manor.
    stepName("manor-own");
    ASSERT_TRUE(answered([] {
        quorvel::MailRepair* strip = quorvel::MailRepair::getInstance();
        return strip != nullptr && strip->find("chengshu") != nullptr && strip->find("chengshu")->isVisible();
    })) << "the ripe-crops icon";
    ASSERT_TRUE(play->tap("chengshu", quorvel::MailRepair::getInstance()));
    ASSERT_TRUE(answered([] {
        return viewWithFields(ManorUI::kOwnView, 10) && manor()->getFriendList()->getEntries().size() == 7;
    }, 120)) << "the manor and its friends";
    still(30);
    shot("manor-own");

    // An empty field: the seed chooser with the three seeds.
    ASSERT_TRUE(play->tap("t4", manor()));
    ASSERT_TRUE(answered([] {
        quorvel::ManorSeedSelect* chooser = quorvel::ManorSeedSelect::getCurrent();
        return chooser != nullptr && chooser->getSeedIcon(2) != nullptr;
    })) << "the seeds";
    still(30);
    shot("manor-seeds");
    // Beside the strip: the cover closes the chooser.
    ASSERT_NE(quorvel::ManorSeedSelect::getCurrent()->getSurface(), nullptr);
    play->tapAt(PlaySession::viewPointOf(quorvel::ManorSeedSelect::getCurrent()->getSurface()->findComponent("total"),
                                         0.1f, 0.1f));
    ASSERT_TRUE(play->runUntil([] { return quorvel::ManorSeedSelect::getCurrent() == nullptr; }, 60))
        << "the chooser closed";

    // Rowan's manor from the list.
    stepName("manor-friend");
    quorvel::ManorFriendListItem* rowan = manor()->getFriendList()->findItem(7001);
    ASSERT_NE(rowan, nullptr);
    play->tapAt(PlaySession::viewPointOf(rowan));
    ASSERT_TRUE(answered([] { return viewWithFields(ManorUI::kFriendView, 10); })) << "Rowan's manor";
    still(30);
    shot("manor-friend");
    ASSERT_TRUE(play->tap("back", manor()));
    ASSERT_TRUE(answered([] { return viewWithFields(ManorUI::kOwnView, 10); })) << "home again";

    // PLAY: one of the free plays left, the rules, the game.
    stepName("manor-game");
    ASSERT_TRUE(play->tap("zcz", manor()));
    ASSERT_TRUE(answered([] { return manor()->getViewState() == ManorUI::kGameView && shownPopUp() != nullptr; }))
        << "the game's rules";
    play->tapAt(PlaySession::viewPointOf(shownPopUp()->getOkButton()));
    ASSERT_TRUE(play->runUntil([] { return insectField() != nullptr; }, 600)) << "an insect";
    {
        qv_uiedit::UEComponent* rules = PlaySession::widget(quorvel::ManorGame::kRuleCanvas, manor());
        ASSERT_NE(rules, nullptr);
        EXPECT_EQ(rules->getChildByTag(quorvel::ManorGame::kRuleTextTag), nullptr) << "the rules gone once play started";
    }
    quorvel::ManorFieldGame* caught = insectField();
    ASSERT_TRUE(play->tap("t" + std::to_string(caught->getIndex()), manor()));
    ASSERT_TRUE(play->runUntil([] { return insectField() != nullptr; }, 600)) << "the next insect";
    still(10);
    shot("manor-game");

    // The result, then the own manor again with the score reported.
    stepName("manor-result");
    ASSERT_TRUE(play->runUntil([] { return shownPopUp() != nullptr; }, 3000)) << "the result";
    still(30);
    shot("manor-result");
    play->tapAt(PlaySession::viewPointOf(shownPopUp()->getOkButton()));
    // The own manor comes back first; its reply sends the score.
    ASSERT_TRUE(answered([] { return viewWithFields(ManorUI::kOwnView, 10) && manor()->getPendingScore() < 0; }, 120))
        << "the own manor";
    ASSERT_TRUE(play->waitForPacket(0x6313)) << "the score reported";
    ASSERT_TRUE(play->tap("close", manor()));
    ASSERT_TRUE(play->runUntil([] { return manor() == nullptr; }, 60)) << "the manor closed";
    still(30);
}

}  // namespace
