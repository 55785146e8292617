// The play-through's chapter: the tower of fate's frame from the main
// menu's entry 6, its stone page and its constellations, a star raised a
// level in its upgrade detail, the tower's progress reward claimed, its
// recall reward read, and the tip the arrival's notices open at the next
// map entry, which leads into the frame again.
#include <gtest/gtest.h>

#include <string>

#include "game/core/UserData.h"
#include "game/features/dungeons/DungeonsSupport.h"
#include "game/features/dungeons/TOFCountReward.h"
#include "game/features/dungeons/TOFContentTip.h"
#include "game/features/dungeons/TOFMainGui.h"
#include "game/features/dungeons/TOFMenuUI.h"
#include "game/features/dungeons/TOFReward.h"
#include "game/features/soul/SoulStoneMenu.h"
#include "game/features/soul/StarDescInfo.h"
#include "game/features/soul/StarDetail.h"
#include "game/features/soul/StarMainUI.h"
#include "game/net/Pack.h"
#include "game/net/SoulStoneMessages.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPFileNode.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/hud/MainUI.h"
#include "tests/run/PlayChapter.h"
#include "tests/run/RunTestSupport.h"

namespace {

using namespace runtest;
using quorvel::StarDetail;
using quorvel::StarMainUI;
using quorvel::TOFMenuUI;

// Gives the page the frame shows now, as the type asked for. It is null both when the frame is
// closed and when another kind of page is up, so one null test in a wait covers both. Tapping a
// tab changes what it returns, so it is called afresh at each use.
template <class P>
P* towerPage() {
    TOFMenuUI* frame = TOFMenuUI::getInstance();
    return frame != nullptr ? dynamic_cast<P*>(frame->getShownPage()) : nullptr;
}

// Null unless the constellations page is the one shown, and still null while that page has no
// panel. The waits below therefore test it before asking for its surface.
quorvel::StarDescInfo* stars() {
    StarMainUI* screen = towerPage<StarMainUI>();
    return screen != nullptr ? screen->getPanel() : nullptr;
}

// Aries' star with its level, as the sample world answers it.
uint32_t levelOf(uint32_t starId) {
    StarMainUI* screen = towerPage<StarMainUI>();
    const quorvel::StarInfoResponse* info = screen != nullptr ? screen->getInfo() : nullptr;
    // 0 stands for no page, no answer yet or a star not listed, so a wait for a level above 0
    // cannot pass before the data is in.
    if (info == nullptr) return 0;
    for (const auto& star : info->items) {
        if (star->id == starId) return star->number;
    }
    return 0;
}


// The steps share one session, and each starts from the windows the one before left open. ASSERT
// guards what later steps need, since going on would dereference null or tap a window that isn't
// there; EXPECT marks checks the run can outlive.
TEST_F(PlayThroughRunTest, TheTowerOfFatesFrameItsConstellationsRewardAndTip) {
    // A fatal failure inside a helper only returns from that helper; the wrapper ends the test
    // here as well.
    ASSERT_NO_FATAL_FAILURE(enterWorld("--soul --dungeons " + std::string(kRoadWorldFlags)));

    // Entry 6: the frame on the tower's page.
    ASSERT_NO_FATAL_FAILURE(openMenuEntry("6"));
    ASSERT_TRUE(answered([] {
        quorvel::TOFMainGui* tower = towerPage<quorvel::TOFMainGui>();
        return tower != nullptr && tower->getSurface() != nullptr;
    })) << "the frame's tower page";

    // Its stone page.
    ASSERT_TRUE(play->tap("num2", TOFMenuUI::getInstance()));
    // The notice is part of the wait because it has to be answered with its own button before the
    // page is pictured and the next tab tapped.
    ASSERT_TRUE(answered([] {
        quorvel::SoulStoneMenu* stones = towerPage<quorvel::SoulStoneMenu>();
        return stones != nullptr && stones->getStoneList() != nullptr && stones->getSurface() != nullptr &&
               shownPopUp() != nullptr;
    })) << "the stone page and its notice";
    still(20);
    ASSERT_TRUE(play->tap("but1", shownPopUp()));
    ASSERT_TRUE(play->runUntil([] { return shownPopUp() == nullptr; }, 120)) << "the notice taken";
    still(30);
    shot("tower-stones");

    // The constellations, Aries chosen by the server.
    ASSERT_TRUE(play->tap("num3", TOFMenuUI::getInstance()));
    // The page, its data and the panel's surface are separate conditions: the next step searches
    // that surface for a star, so the page object alone would not be enough.
    ASSERT_TRUE(answered([] {
        StarMainUI* screen = towerPage<StarMainUI>();
        return screen != nullptr && screen->getInfo() != nullptr && screen->getCount() == 3 && stars() != nullptr &&
               stars()->getSurface() != nullptr;
    })) << "Aries and its stars";
    still(30);
    shot("constellations");

    // The second star, level 3 of 5: raised once in its detail.
    ui::UEPFileNode* second = stars()->getSurface()->findFileNode("xz1xx2");
    ASSERT_NE(second, nullptr);
    // The node is looked up inside this star's own row and tapped by its place on the screen, not
    // by name, as a short name like "3" says nothing of which star is meant.
    play->tapAt(PlaySession::viewPointOf(quorvel::dungeons::findInRow(second, "3")));
    ASSERT_TRUE(answered([] {
        StarDetail* d = top<StarDetail>();
        return d != nullptr && d->getDetail() != nullptr && d->getSurface() != nullptr;
    })) << "the star's detail";
    still(30);
    shot("star-detail");
    ASSERT_TRUE(play->tap("b1", top<StarDetail>()));
    // The detail window stays open through the upgrade, so its presence proves nothing. The wait
    // wants the upgrade noted and the level in the detail gone from 3 to 4.
    ASSERT_TRUE(answered([] {
        StarDetail* d = top<StarDetail>();
        return d != nullptr && d->hasUpgraded() && d->getDetail() != nullptr && d->getDetail()->level == 4;
    })) << "the star one level higher";
    ASSERT_TRUE(play->tap("close", top<StarDetail>()));
    // This level comes from the constellations page's own list, not from the detail just closed,
    // so 4 shows that the page was brought up to date too.
    ASSERT_TRUE(answered([] { return top<StarDetail>() == nullptr && levelOf(102) == 4; }))
        << "the constellation redrawn with the new level";

    // Taurus, not opened: the places of its stars stand locked, and a tap
    // on one says why at once and asks the server nothing.
    ASSERT_TRUE(play->tap("i2", towerPage<StarMainUI>()->getSurface()));
    // Aries and Taurus use the same page type, so the null tests alone could pass on Aries' data;
    // value1 == 2 tells that the answer for Taurus has come. Waiting for idle() as well keeps an
    // earlier request from disturbing the spinner and packet checks below.
    ASSERT_TRUE(answered([] {
        StarMainUI* screen = towerPage<StarMainUI>();
        return screen != nullptr && screen->getInfo() != nullptr && screen->getInfo()->value1 == 2 &&
               stars() != nullptr && stars()->getSurface() != nullptr && idle();
    })) << "Taurus and its places";
    ui::UEPFileNode* place = stars()->getSurface()->findFileNode("xz2xx4");
    ASSERT_NE(place, nullptr);
    EXPECT_FALSE(quorvel::dungeons::findInRow(place, "3")->isVisible()) << "no lit star where it has none";
    // Counted just before the tap and compared afterwards, so packets sent earlier in the chapter
    // don't matter.
    const int asked = play->packetsOf(0x7a05);
    play->tapAt(PlaySession::viewPointOf(quorvel::dungeons::findInRow(place, "1")));
    // The explicit limit of 30 holds the notice to coming promptly. If it doesn't, the message
    // prints whatever notice stood there when the wait ended.
    ASSERT_TRUE(answered([] {
        return PlaySession::noticeText() == "This constellation opens when Aries is lit.";
    }, 30)) << "told: " << PlaySession::noticeText();
    EXPECT_EQ(top<StarDetail>(), nullptr) << "no star detail";
    EXPECT_TRUE(idle()) << "no spinner";
    EXPECT_EQ(play->packetsOf(0x7a05), asked) << "nothing asked";

    // The tower's page again: its progress reward, claimed.
    ASSERT_TRUE(play->tap("num1", TOFMenuUI::getInstance()));
    ASSERT_TRUE(answered([] {
        quorvel::TOFMainGui* tower = towerPage<quorvel::TOFMainGui>();
        return tower != nullptr && tower->getSurface() != nullptr;
    })) << "the tower page";
    ASSERT_TRUE(play->tap("jdjlk", towerPage<quorvel::TOFMainGui>()));
    ASSERT_TRUE(answered([] {
        quorvel::TOFReward* r = top<quorvel::TOFReward>();
        return r != nullptr && r->getSurface() != nullptr;
    })) << "the progress reward";
    still(30);
    shot("tower-reward");
    // Its five Healing Potions come into the bag.
    const auto potions = [] {
        // The bag is read anew at each call, and a missing bag counts as 0 potions.
        quorvel::Pack* bag = quorvel::g_userData->getPack1Items();
        return bag != nullptr ? bag->countByTemplateId(3001) : 0u;
    };
    // Taken before the claim, so the check doesn't depend on what the bag already holds: with 2
    // potions before, the wait below looks for exactly 7.
    const uint32_t before = potions();
    ASSERT_TRUE(play->tap("b1", top<quorvel::TOFReward>()));
    ASSERT_TRUE(answered([&] {
        quorvel::TOFReward* r = top<quorvel::TOFReward>();
        // The window's claimed mark and the bag's count are both required, so a mark without the
        // potions fails, and so does any number other than five.
        qv_uiedit::UEComponent* claimed = r != nullptr ? r->getSurface()->findComponent("4") : nullptr;
        return claimed != nullptr && claimed->isVisible() && potions() == before + 5;
    })) << "claimed, the potions in the bag";
    ASSERT_TRUE(play->tap("close", top<quorvel::TOFReward>()));
    ASSERT_TRUE(answered([] { return top<quorvel::TOFReward>() == nullptr; }));

    // Its recall reward: the server's three lines, then OK back to the
    // tower page, its tips still shown (the recall reward seen).
    stepName("tower-recall");
    ASSERT_TRUE(play->tap("b1", towerPage<quorvel::TOFMainGui>()));
    ASSERT_TRUE(answered([] {
        quorvel::TOFCountReward* r = top<quorvel::TOFCountReward>();
        return r != nullptr && r->getSurface() != nullptr;
    })) << "the recall reward";
    ui::UESurfaceNode* recall = top<quorvel::TOFCountReward>()->getSurface();
    // Each pair is a label's name on the recall window and the text it must show.
    const char* const lines[][2] = {{"1", "Friends you call back climb with you."},
                                    {"2", "Each recalled friend: 50 diamonds."},
                                    {"3", "Rewards come by mail."}};
    for (const auto& line : lines) {
        ui::UEPLabel* label = recall->findLabel(line[0]);
        // A missing label ends the test, since its text is read next; a wrong text is only
        // recorded, so the remaining lines are still compared.
        ASSERT_NE(label, nullptr) << line[0];
        EXPECT_EQ(label->getText(), line[1]);
    }
    still(30);
    shot("tower-recall");
    ASSERT_TRUE(play->tap("b1", top<quorvel::TOFCountReward>()));
    ASSERT_TRUE(answered([] { return top<quorvel::TOFCountReward>() == nullptr; })) << "the recall reward closed";
    // Fetched once the recall window has closed; the tower page has to be still the frame's shown
    // page beneath it.
    ui::UESurfaceNode* towerSurface = towerPage<quorvel::TOFMainGui>()->getSurface();
    for (const char* tip : {"sm1", "sm2"}) {
        EXPECT_TRUE(shown(towerSurface->findComponent(tip))) << tip;
    }
    ASSERT_TRUE(play->tap("close", TOFMenuUI::getInstance()));
    // Closing the frame uncovers the main menu it was opened from, so the menu needs a close of
    // its own before the HUD is free for the map entry.
    ASSERT_TRUE(play->runUntil([] { return TOFMenuUI::getInstance() == nullptr && hudWindow() != nullptr; }, 60))
        << "the frame closed, back on the main menu";
    ASSERT_TRUE(play->tap("close", hudWindow()));
    ASSERT_TRUE(play->runUntil([] { return hudWindow() == nullptr; }, 60)) << "the main menu closed";

    // The arrival's two notices waited for the next map entry: the tip.
    EXPECT_EQ(quorvel::g_userData->notices().pendingTips.size(), 2u);
    ASSERT_TRUE(push(*play, "world_soul.py", "reenter"));
    // A whole map entry lies within this wait, hence 1200 where closing a window gets 60. The tip
    // alone is not enough: the HUD must be back, the units arrived and no obtained-item popup left
    // before the picture is taken.
    ASSERT_TRUE(play->runUntil([] {
        return quorvel::TOFContentTip::getInstance() != nullptr && quorvel::MainUI::getInstance() != nullptr &&
               everyUnitArrived() && obtainedPopup() == nullptr;
    }, 1200)) << "the tip on arrival";
    still(30);
    shot("tower-tip");
    // The tip names its page before it is tapped, and the wait after the tap checks that the frame
    // really opened on that page.
    EXPECT_EQ(quorvel::TOFContentTip::getInstance()->getTargetPage(), TOFMenuUI::kStonePage);
    ASSERT_TRUE(play->tap("b1", quorvel::TOFContentTip::getInstance()));
    ASSERT_TRUE(answered([] { return towerPage<quorvel::SoulStoneMenu>() != nullptr; })) << "the frame on the stones";
    ASSERT_TRUE(play->tap("close", TOFMenuUI::getInstance()));
    // Only the frame is closed by hand; the tip, never closed itself, must go along with it.
    ASSERT_TRUE(answered([] {
        return TOFMenuUI::getInstance() == nullptr && quorvel::TOFContentTip::getInstance() == nullptr;
    })) << "the frame and the tip below it gone";
    // Two tips were pending before the map entry, and neither may be left to come up again at the
    // next one.
    EXPECT_TRUE(quorvel::g_userData->notices().pendingTips.empty());
}

}  // namespace
