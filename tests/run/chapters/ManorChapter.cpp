// The play-through's chapter: the manor. The sample world's ripe-crops
// notice lights the strip's icon, whose tap opens the own manor (ten
// fields: ripe, growing, empty, locked; the friends at the right); an empty
// field opens the seed chooser; a friend's row visits that friend's manor,
// where a tap on a smoking field waters that friend's fields for experience;
// PLAY spends one of the free plays left and starts the insect game after
// its rules; an insect caught, the game ends with its result.
#include <gtest/gtest.h>

#include <string>

#include "engine/base/SGArray.h"
#include "engine/labels/SGLabelTTF.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/features/manor/Manor.h"
#include "game/features/manor/ManorBaseData.h"
#include "game/features/manor/ManorFieldFriend.h"
#include "game/features/manor/ManorFieldGame.h"
#include "game/features/manor/ManorFriendList.h"
#include "game/features/manor/ManorGame.h"
#include "game/features/manor/ManorSeedSelect.h"
#include "game/features/manor/ManorUI.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/UEPCanvas.h"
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

// The shown panel's field with that index, as a friend's field, or null.
quorvel::ManorFieldFriend* friendField(unsigned index) {
    ManorUI* w = manor();
    sg2d::SGArray* fields = w != nullptr && w->getPanel() != nullptr ? w->getPanel()->getFields() : nullptr;
    for (unsigned i = 0; fields != nullptr && i < fields->count(); ++i) {
        auto* f = dynamic_cast<quorvel::ManorFieldFriend*>(fields->objectAtIndex(i));
        if (f != nullptr && f->getIndex() == index) return f;
    }
    return nullptr;
}

// The experience the shared manor labels show ("120/400").
std::string shownExperience() {
    ManorUI* w = manor();
    auto* text = w != nullptr && w->getSurface() != nullptr
                     ? dynamic_cast<ui::UEPCanvas*>(w->getSurface()->findComponent("expshow"))
                     : nullptr;
    return text != nullptr && text->getCenterLabel() != nullptr ? text->getCenterLabel()->getString() : "<none>";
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
        return viewWithFields(ManorUI::kOwnView, 10) && manor()->getFriendList()->findItem(2001) != nullptr;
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
    quorvel::ManorFriendListItem* rowan = manor()->getFriendList()->findItem(2001);
    ASSERT_NE(rowan, nullptr);
    play->tapAt(PlaySession::viewPointOf(rowan));
    ASSERT_TRUE(answered([] { return viewWithFields(ManorUI::kFriendView, 10); })) << "Rowan's manor";
    still(30);
    shot("manor-friend");

    // A smoking field watered: the sample world waters all three of Rowan's
    // (1, 3 and 6), each 300 s off his countdown and 5 experience ours.
    stepName("manor-water");
    const unsigned waterable[] = {1, 3, 6};
    for (unsigned index : waterable) {
        ASSERT_NE(friendField(index), nullptr) << "field " << index;
        EXPECT_TRUE(friendField(index)->getCanWater()) << "field " << index << " smokes before";
    }
    ASSERT_NE(rowan->getWaterMark(), nullptr);
    EXPECT_TRUE(rowan->getWaterMark()->isVisible()) << "Rowan's row marks fields to water";
    const uint32_t expBefore = manor()->getPanel()->getRecord()->getExp();
    EXPECT_EQ(shownExperience(), std::to_string(expBefore) + "/400");
    ASSERT_TRUE(play->tap("t1", manor()));
    ASSERT_TRUE(answered([] { return friendField(1) != nullptr && friendField(1)->getReducedSeconds() > 0; }))
        << "the watering";
    for (unsigned index : waterable) {
        const quorvel::ManorFieldFriend* f = friendField(index);
        EXPECT_FALSE(f->getCanWater()) << "field " << index;
        EXPECT_EQ(f->getReducedSeconds(), 300u) << "field " << index;
        EXPECT_EQ(f->getBonus(), 5u) << "field " << index;
        EXPECT_EQ(f->getState(), quorvel::ManorFieldFriend::kPlanted) << "field " << index;
    }
    EXPECT_EQ(friendField(2)->getReducedSeconds(), 0u) << "the field that was not smoking is left alone";
    const uint32_t expAfter = expBefore + 15;
    EXPECT_EQ(manor()->getPanel()->getRecord()->getExp(), expAfter);
    EXPECT_EQ(shownExperience(), std::to_string(expAfter) + "/400") << "the panel shows our new experience";
    EXPECT_FALSE(rowan->getWaterMark()->isVisible()) << "nothing is left to water at Rowan's";
    // The watering has played; its texts float up.
    still(20);
    shot("manor-water");
    ASSERT_TRUE(play->tap("back", manor()));
    ASSERT_TRUE(answered([] { return viewWithFields(ManorUI::kOwnView, 10); })) << "home again";
    EXPECT_EQ(shownExperience(), std::to_string(expAfter) + "/400") << "the own manor keeps the watering's experience";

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
