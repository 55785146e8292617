// The play-through's chapter: the tower of fate from the main menu's entry
// 6 (the stand-in's two pages, the first with an open floor, the second's
// bare slots without a lock), a floor's detail with its rewards, its entry
// with the confirmation, the floor's score sheet 4 s after the floor's map,
// and the card-flip reward that takes its place
// with the first card turned (and another player's beside it), the second
// for its 100 gold, which the reward's gold shows; leaving the reward in
// the floor's map leaves the question to leave it. A team's dungeon run
// with another link's player (Aster, led in by a bare client of the same
// world): the card he turns shows on the player's reward with the other
// face, and the player's own card is told to him.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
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
#include "game/features/dungeons/UnderCityStarUI.h"
#include "game/features/dungeons/UnderCityReward.h"
#include "game/net/TowerOfFateMessages.h"
#include "game/ui/CDCartoon.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UEPFileNode.h"
#include "game/ui/UESurfaceNode.h"
#include "game/world/GameWorld.h"
#include "tests/run/PlayChapter.h"
#include "tests/run/WorldRunSupport.h"
#include "tests/support/net/WorldStandin.h"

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

// The frames of that type's first on the bare link, the client's frames
// running meanwhile (what the world sends it may wait on the game's clock).
std::vector<qvtest::WorldFrame> mateReads(PlaySession& play, qvtest::WorldClient& mate, uint16_t until) {
    std::vector<qvtest::WorldFrame> out;
    for (int i = 0; i < 400; ++i) {
        const std::vector<qvtest::WorldFrame> got = mate.read(until, std::chrono::milliseconds(20));
        out.insert(out.end(), got.begin(), got.end());
        if (!got.empty() && got.back().type == until) return out;
        play.frames(3);
    }
    return out;
}

// The pixels of a card's box near that colour (the faces' flat fills).
int cardPixels(const Picture& frame, quorvel::UnderCityCard* card, int rgb) {
    const PlaySession::ViewBox box = PlaySession::viewBoxOf(card);
    int n = 0;
    inkIn(frame, int(box.left), int(box.top), int(box.right), int(box.bottom), [rgb, &n](const uint8_t* c) {
        const bool near = std::abs(c[0] - ((rgb >> 16) & 0xFF)) < 12 && std::abs(c[1] - ((rgb >> 8) & 0xFF)) < 12 &&
                          std::abs(c[2] - (rgb & 0xFF)) < 12;
        n += near ? 1 : 0;
        return near;
    });
    return n;
}

TEST_F(PlayThroughRunTest, ATeamMatesCardTurnsOverOnTheRewardWithTheOtherFace) {
    // Aster, and Wren, the role "newcomer" made.
    constexpr uint32_t kAster = 1001, kWren = 1101;
    // The sample faces' fills: the player's own (fb1.png), another's (fb3.png).
    constexpr int kOwnFace = 0x6E541E, kOtherFace = 0x323642;
    ASSERT_NO_FATAL_FAILURE(enterWorld("--dungeons " + std::string(kRoadWorldFlags)));
    qvtest::WorldClient aster;
    ASSERT_TRUE(aster.connect(play->gameServer()->port()));
    aster.sendLogin("sample1", kAster);
    ASSERT_FALSE(mateReads(*play, aster, 0x200f).empty());
    aster.send(0x2006, {}, kAster);
    ASSERT_FALSE(mateReads(*play, aster, 0x2007).empty());
    aster.send(0x3417, {}, kAster);

    // Aster's team invitation, accepted on the player's question.
    aster.send(0xd014, std::vector<uint8_t>{uint8_t(kWren), uint8_t(kWren >> 8), 0, 0}, kAster);
    ASSERT_TRUE(runInStep([] {
        return fullSizePopUp() != nullptr && fullSizePopUp()->getPopUpId() == quorvel::GameWorld::kTeamPopUp;
    }, 1500)) << "the team invitation";
    play->frames(10);
    play->tapAt(PlaySession::viewPointOf(fullSizePopUp()->getOkButton()));
    ASSERT_FALSE(mateReads(*play, aster, 0xd028).empty()) << "the team's list to Aster";

    // Aster leads the team into Moss Cave; the player enters with him.
    aster.send(0xd030, {1, 0, 0, 0, 0, 0, 0, 0, 0}, kAster);
    ASSERT_FALSE(mateReads(*play, aster, 0x9001).empty()) << "Aster's dungeon";
    aster.send(0x3417, {}, kAster);
    ASSERT_TRUE(runInStep([] {
        return fullSizePopUp() != nullptr && fullSizePopUp()->getPopUpId() == quorvel::GameWorld::kDungeonEntryPopUp;
    }, 1500)) << "the question to enter with Aster";
    play->frames(10);
    play->tapAt(PlaySession::viewPointOf(fullSizePopUp()->getOkButton()));
    // The run's stars come after the cards, over them, and go by themselves.
    ASSERT_TRUE(play->runForSeconds([] { return top<quorvel::UnderCityStarUI>() != nullptr; }, 120)) << "the stars";
    ASSERT_TRUE(play->runForSeconds([] {
        return top<UnderCityReward>() != nullptr && top<quorvel::UnderCityStarUI>() == nullptr;
    }, 120)) << "the player's cards";
    ASSERT_FALSE(mateReads(*play, aster, 0x430a).empty()) << "Aster's cards";
    still(20);
    UnderCityReward* reward = top<UnderCityReward>();
    ASSERT_NE(reward, nullptr) << "the cards on top";

    // Aster turns card 3: the player's card 3 turns with the other face,
    // and counts none of the player's flips.
    aster.send(0x430b, {3}, kAster);
    ASSERT_FALSE(mateReads(*play, aster, 0x430c).empty()) << "Aster's own answer";
    ASSERT_TRUE(answered([reward] { return top<UnderCityReward>() == reward && reward->getCard(2)->isFlipped(); }, 300))
        << "Aster's card on the player's reward";
    EXPECT_FALSE(reward->getCard(2)->isMine());
    EXPECT_EQ(reward->getMyFlips(), 0);
    EXPECT_EQ(reward->getNextSlot(), 0);
    // The player turns card 4: his own face beside it, told to Aster.
    play->tapAt(PlaySession::viewPointOf(reward->getCard(3)));
    ASSERT_TRUE(answered([reward] { return reward->getCard(3)->isFlipped(); }, 300)) << "the player's own card";
    EXPECT_TRUE(reward->getCard(3)->isMine());
    play->frames(90);
    const Picture frame = play->readFrame();
    const int otherFace = cardPixels(frame, reward->getCard(2), kOtherFace);
    EXPECT_GT(otherFace, 2000) << "Aster's card shows the other face";
    EXPECT_LT(cardPixels(frame, reward->getCard(2), kOwnFace), otherFace / 10) << "not the own face";
    EXPECT_GT(cardPixels(frame, reward->getCard(3), kOwnFace), 2000) << "the player's card shows his face";
    EXPECT_LT(cardPixels(frame, reward->getCard(3), kOtherFace), otherFace / 10) << "not the other face";
    bool told = false;
    for (const qvtest::WorldFrame& f : mateReads(*play, aster, 0x430c)) {
        // The told card: "", caption, u8 card, u8, u16, u32, u16, name, u32 role.
        if (f.type == 0x430c && f.flag == 0 && f.body.size() > 20) {
            const size_t n = f.body.size();
            const uint32_t owner = uint32_t(f.body[n - 4]) | uint32_t(f.body[n - 3]) << 8 |
                                   uint32_t(f.body[n - 2]) << 16 | uint32_t(f.body[n - 1]) << 24;
            told = told || owner == kWren;
        }
    }
    EXPECT_TRUE(told) << "the player's card told to Aster as his";
}

}  // namespace
