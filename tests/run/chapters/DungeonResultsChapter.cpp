// The play-through's chapter: the tower of fate from the main menu's entry
// 6 (the stand-in's two pages, the first with an open floor, the second's
// bare slots without a lock), a floor's detail with its rewards, its entry
// with the confirmation, the floor's score sheet 4 s after the floor's map,
// and the card-flip reward that takes its place
// with the first card turned (and another player's beside it), the second
// for its 100 gold, which the reward's gold shows; leaving the reward in
// the floor's map leaves the question to leave it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/labels/SGLabelAtlas.h"
#include "game/core/UserData.h"
#include "game/features/dungeons/DungeonsSupport.h"
#include "game/features/dungeons/TOFFBDetail.h"
#include "game/features/dungeons/TOFMainGui.h"
#include "game/features/dungeons/UnderCityCard.h"
#include "game/features/dungeons/UnderCityResult.h"
#include "game/features/dungeons/UnderCityReward.h"
#include "game/net/TowerOfFateMessages.h"
#include "game/ui/CDCartoon.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UEPFileNode.h"
#include "game/ui/UESurfaceNode.h"
#include "tests/run/PlayChapter.h"

namespace {

using namespace runtest;
using quorvel::TOFFBDetail;
using quorvel::TOFMainGui;
using quorvel::UnderCityResult;
using quorvel::UnderCityReward;

// The runs of columns inside a view box that hold `ink`, left to right,
// and the rows the ink spans.
struct InkColumns {
    std::vector<std::pair<int, int>> runs;  // first and last column of each
    int height = 0;
    // The widest blank between two neighbouring runs, as a share of the
    // ink's height: how far apart the glyphs stand for their size.
    float widestGap() const {
        int widest = 0;
        for (size_t i = 1; i < runs.size(); ++i) widest = std::max(widest, runs[i].first - runs[i - 1].second - 1);
        return height > 0 ? float(widest) / float(height) : 0.0f;
    }
};

InkColumns inkColumns(const Picture& frame, const PlaySession::ViewBox& box,
                      const std::function<bool(const uint8_t*)>& ink) {
    InkColumns out;
    const InkBox span = inkIn(frame, int(box.left), int(box.top), int(box.right), int(box.bottom), ink);
    if (!span.found) return out;
    out.height = span.bottom - span.top + 1;
    for (int x = span.left; x <= span.right; ++x) {
        if (!inkIn(frame, x, span.top, x + 1, span.bottom + 1, ink).found) continue;
        if (!out.runs.empty() && out.runs.back().second == x - 1) {
            out.runs.back().second = x;
        } else {
            out.runs.push_back({x, x});
        }
    }
    return out;
}

// The clock's gold digits (not their dark outline nor the ring's blue).
bool clockDigitInk(const uint8_t* c) { return c[0] > 200 && c[1] > 180 && c[2] < 200; }

TEST_F(PlayThroughRunTest, TheTowerOfFateAFloorsScoreAndItsCards) {
    ASSERT_NO_FATAL_FAILURE(enterWorld("--dungeons " + std::string(kRoadWorldFlags)));

    // Entry 6: the tower's frame on its first page, where the open floor
    // lies.
    ASSERT_NO_FATAL_FAILURE(openMenuEntry("6"));
    ASSERT_TRUE(answered([] {
        TOFMainGui* w = TOFMainGui::getInstance();
        return w != nullptr && w->getGlobalInfo() != nullptr && w->getSurface() != nullptr;
    })) << "the tower";
    EXPECT_EQ(TOFMainGui::getInstance()->getPageIndex(), 0);
    still(30);
    shot("tower-pages");
    // The second page holds two floors: its two bare slots show no lock.
    for (const char* lock : {"sd3", "sd4"}) {
        qv_uiedit::UEComponent* mark =
            quorvel::dungeons::findInRow(TOFMainGui::getInstance()->getSurface()->findFileNode("2"), lock);
        ASSERT_NE(mark, nullptr) << lock;
        EXPECT_FALSE(mark->isVisible()) << lock;
    }

    // Floor 3, open: its detail.
    ASSERT_TRUE(play->tap("kuang2", TOFMainGui::getInstance()));
    ASSERT_TRUE(answered([] {
        TOFFBDetail* d = top<TOFFBDetail>();
        return d != nullptr && d->getDetail() != nullptr;
    })) << "the floor's detail";
    still(30);
    shot("tower-floor");

    // Entered after the question: the floor's map, then its score.
    const int goldAtEntry = quorvel::g_userData->getGold();
    ASSERT_TRUE(play->tap("lq", top<TOFFBDetail>()));
    ASSERT_TRUE(play->runUntil([] { return settledPopUp() != nullptr; }, 120)) << "the entry question";
    ASSERT_TRUE(play->tap("but1", settledPopUp()));
    ASSERT_TRUE(play->waitForPacket(quorvel::msg::tof::kEnter)) << "the entry";
    // The floor's map hands over the arrival's potion again: its obtained
    // popup rises over everything and goes by itself before the sheet.
    ASSERT_TRUE(play->runForSeconds([] {
        UnderCityResult* r = top<UnderCityResult>();
        return r != nullptr && r->isStarted() && obtainedPopup() == nullptr;
    }, 20)) << "the floor's score sheet";
    EXPECT_EQ(top<UnderCityResult>()->getTowerMode(), 1);
    play->frames(10);
    shot("tower-result");

    // The cards in the sheet's place; the first one turned, and no other:
    // the floor is his alone, so no other player turns one.
    ASSERT_TRUE(play->runForSeconds([] { return top<UnderCityReward>() != nullptr; }, 20)) << "the cards";
    still(20);
    UnderCityReward* reward = top<UnderCityReward>();
    play->tapAt(PlaySession::viewPointOf(reward->getCard(0)));
    ASSERT_TRUE(answered([reward] { return top<UnderCityReward>() == reward && reward->getCard(0)->isFlipped(); }, 120))
        << "the card turned";
    EXPECT_TRUE(reward->getCard(0)->isMine());
    for (int i = 1; i < 12; ++i) EXPECT_FALSE(reward->getCard(i)->isFlipped()) << "card " << i + 1;
    // One wallet: the cards' GOLD is the store's, the floor's 150 in.
    EXPECT_EQ(quorvel::g_userData->getGold(), goldAtEntry + 150) << "the floor's gold";
    EXPECT_EQ(reward->getSurface()->findLabel("goldshowed")->getText(), std::to_string(goldAtEntry + 150));
    play->frames(90);
    // The reward's clock runs from the offer's arrival, which the stand-in
    // times in real seconds: the picture is shot without it.
    quorvel::CDCartoon* clock = reward->getDigits();
    ASSERT_NE(clock, nullptr);
    EXPECT_GT(clock->getTimeLeft(), 40) << "the clock runs from 60";
    clock->setVisible(false);
    shot("tower-cards");
    clock->setVisible(true);
    {
        play->frames(2);
        // Its two digits read as one number: for their size they stand at
        // most twice as far apart as the window's own digits in the gold
        // label (drawn a lone figure each, they stood four times as far).
        ASSERT_EQ(clock->getDigits().size(), 2u) << clock->getDigits();
        const Picture frame = play->readFrame();
        const InkColumns digits = inkColumns(frame, PlaySession::viewBoxOf(clock->getDigitsLabel()), clockDigitInk);
        ui::UEPLabel* goldLabel = reward->getSurface()->findLabel("goldshowed");
        ASSERT_NE(goldLabel, nullptr);
        const InkColumns text = inkColumns(frame, PlaySession::viewBoxOf(goldLabel), whiteInk);
        ASSERT_EQ(digits.runs.size(), 2u) << "the clock's " << clock->getDigits();
        ASSERT_GE(text.runs.size(), 3u) << "the gold's " << goldLabel->getText();
        EXPECT_LE(digits.widestGap(), 2.0f * text.widestGap()) << "the clock's " << clock->getDigits();
    }

    // The second card costs the next slot's 100 gold: the world takes it
    // and the reward's gold shows what is left.
    const int goldBefore = quorvel::g_userData->getGold();
    play->tapAt(PlaySession::viewPointOf(reward->getCard(1)));
    ASSERT_TRUE(answered([reward, goldBefore] {
        return reward->getCard(1)->isFlipped() && reward->getNextSlot() == 2 &&
               quorvel::g_userData->getGold() == goldBefore - 100;
    }, 120)) << "the second card turned for 100 gold";
    ui::UEPLabel* gold = reward->getSurface()->findLabel("goldshowed");
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->getText(), std::to_string(goldBefore - 100)) << "the reward's gold";

    // The next flip costs diamonds: the reward closes at once and, in the
    // floor's map, leaves the question to leave.
    ASSERT_TRUE(play->tap("close", reward));
    ASSERT_TRUE(play->runUntil([] {
        return top<UnderCityReward>() == nullptr &&
               quorvel::PopUpNode::findPopUpById(UnderCityReward::kExitPopUp) != nullptr;
    }, 120)) << "the leave question";
    ASSERT_TRUE(play->runUntil([] { return settledPopUp() != nullptr; }, 120));
    ASSERT_TRUE(play->tap("but2", settledPopUp()));
    ASSERT_TRUE(play->runUntil([] { return quorvel::PopUpNode::findPopUpById(UnderCityReward::kExitPopUp) == nullptr; },
                               120));
}

}  // namespace
