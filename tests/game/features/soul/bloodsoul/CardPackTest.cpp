// The card pack and the worn cards as the player touches and drags them:
// what a touch asks for in each pending operation, removal by id and of
// junk, drag sources, the guide's first draggable cell, the empty-cell
// marks, the worn slots' level locks, and the drops between the two.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/features/items/ItemShow.h"
#include "engine/base/SGArray.h"
#include "game/net/BloodSoulMessages.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/TextShow.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UESurfaceNode.h"
#include "game/world/guide/NewPlayerHelper.h"
#include "tests/game/features/soul/bloodsoul/BloodSoulTestSupport.h"

namespace bloodsoultest {

namespace {

using quorvel::BloodSoulCard;
using quorvel::CDivine;
using quorvel::CLicensing;

// rfind with start 0 can match at the very beginning alone, so this is a starts-with test. The
// prefix may be a whole type such as "610a" or "61" for the entire module.
std::vector<std::string> only(const std::vector<std::string>& sent, const std::string& prefix) {
    std::vector<std::string> out;
    for (const std::string& s : sent) {
        if (s.rfind(prefix, 0) == 0) out.push_back(s);
    }
    return out;
}

// A touch on an ordinary card sends 610a with its id, on an upgrading one 6119. A pending sale or
// an open devour changes what the same touch does, so the test walks one card through these states
// in turn.
TEST_F(BloodSoulTest, APackTouchAsksByTheCardsStateAndThePendingOperation) {
    ASSERT_NE(openWith({}, {card(1, 0), card(2, 1, 2, BloodSoulCard::kStateUpgrading)}), nullptr);
    tapPack(1);
    // Collected once for both checks, since each sentNow() waits for the send thread.
    std::vector<std::string> sent = sentNow();
    EXPECT_EQ(only(sent, "6119"), std::vector<std::string>{"6119 " + hexId(2)});
    EXPECT_TRUE(only(sent, "610a").empty()) << "an upgrading card asks for its status only";
    forget();
    tapPack(0);
    EXPECT_EQ(only(sentNow(), "610a"), std::vector<std::string>{"610a " + hexId(1)});
    EXPECT_EQ(window->getCurrentCard().id, 1u);
    forget();
    window->setPendingOp(CDivine::kSalePending);
    tapPack(0);
    EXPECT_TRUE(sentNow().empty()) << "a pending sale: the touch only selects";
    EXPECT_EQ(window->getCardPack()->getSelected().id, 1u);
    window->setPendingOp(CDivine::kDevourOpen);
    // No card here has the id 9, so the touched card is not the devour's own target. What holds
    // the feeding message 610e back is the lack of a devour window.
    window->getCardPack()->setDevourTargetId(9);
    tapPack(0);
    EXPECT_TRUE(only(sentNow(), "610e").empty()) << "no devour window, no card to feed";
}

TEST_F(BloodSoulTest, ATouchWhileCardsFlyOnlySelectsAndOneOnNoCardDoesNothing) {
    ASSERT_NE(openWith({}, {card(1, 0)}), nullptr);
    // The divined card 7 starts its flight toward slot 3, which is enough to silence touches on
    // the others.
    receive(quorvel::msg::bloodsoul::kDivineReply, divinedBody({card(7, 3)}, ""));
    ASSERT_EQ(window->getFlyingCount(), 1);
    tapPack(0);
    EXPECT_TRUE(sentNow().empty());
    EXPECT_EQ(window->getCardPack()->getSelected().id, 1u);
    // A slot no card holds: nothing, though a card was selected before.
    window->setPendingOp(CDivine::kIdle);
    window->getCardPack()->actionPerformed(nullptr, nullptr);
    ui::Action action(quorvel::CCardpack::kCommand);
    // Slot 9 has a cell but no card: the pack holds slots 0 and 3. The touch must leave the
    // current card as it was and not fall back to the earlier selection for a new request.
    action.setValue(9);
    ui::ActionEvent event(nullptr, &action);
    window->getCardPack()->actionPerformed(nullptr, &event);
    EXPECT_TRUE(sentNow().empty());
    EXPECT_EQ(window->getCurrentCard().id, 1u);
}

// The second argument of removeCard picks the way: 0 removes the card with the given id, 1 removes
// by junk quality and needs no id. The lock protects a card from the first way but not from the
// second.
TEST_F(BloodSoulTest, RemovalSparesLockedCardsByIdButNotJunk) {
    ASSERT_NE(openWith({}, {card(1, 0, 2, BloodSoulCard::kStateLocked), card(2, 1),
                            card(3, 2, BloodSoulCard::kQualityJunk, BloodSoulCard::kStateLocked)}),
              nullptr);
    quorvel::CCardpack* pack = window->getCardPack();
    pack->removeCard(1, 0);
    EXPECT_EQ(pack->getCards().size(), 3u) << "a locked card stays";
    EXPECT_NE(packIcon(0), nullptr);
    pack->removeCard(2, 0);
    EXPECT_EQ(pack->getCards().size(), 2u);
    EXPECT_EQ(packIcon(1), nullptr);
    pack->removeCard(0, 1);
    // Card 3 was both junk and locked and is gone, while card 1, locked but of ordinary quality,
    // outlives both ways of removal.
    ASSERT_EQ(pack->getCards().size(), 1u) << "junk goes even when locked";
    EXPECT_EQ(pack->getCards()[0].id, 1u);
    EXPECT_EQ(packIcon(2), nullptr);
}

// Slot 0 is junk, so the search for a draggable card should answer slot 1, then slot 2 while cell
// 1 is hidden, and slot 1 again after a rebuild.
TEST_F(BloodSoulTest, JunkIsNoDragSourceAndTheGuidesCellSkipsHiddenAndJunk) {
    ASSERT_NE(openWith({}, {card(1, 0, BloodSoulCard::kQualityJunk), card(2, 1), card(3, 2)}), nullptr);
    quorvel::CCardpack* pack = window->getCardPack();
    EXPECT_FALSE(packIcon(0)->isDragEnabled());
    EXPECT_EQ(packIcon(1)->getDragType(), CDivine::kPackDragType);
    pack->setCellVisible(1, false);
    bool built = false;
    EXPECT_EQ(pack->findFirstDraggableCell(&built), packIcon(2));
    EXPECT_FALSE(built);
    // The rebuild shows cell 1 again and turns the reported flag from false to true, so a caller
    // can tell that the cells were made anew and that icon pointers it kept may be stale.
    pack->rebuildCells();
    EXPECT_EQ(pack->findFirstDraggableCell(&built), packIcon(1));
    EXPECT_TRUE(built);
    // With both ordinary cards gone the junk in slot 0 is all that is left, and the answer is null
    // although a cell is still filled.
    pack->removeCard(2, 0);
    pack->removeCard(3, 0);
    EXPECT_EQ(pack->findFirstDraggableCell(&built), nullptr);
    // A card of slot 15 has no cell: it is kept but never found.
    pack->addCard(quorvel::BloodSoulCard{}, true, 15);
    // The junk card and the one of slot 15. Cells end at slot 14, so the newcomer counts as a
    // record without having an icon to drag.
    EXPECT_EQ(pack->getCards().size(), 2u);
    EXPECT_EQ(pack->findFirstDraggableCell(&built), nullptr);
}

// Capacity 4 with slot 0 taken leaves slots 1, 2 and 3 to be marked. Slots 4 to 14 have cells but
// lie beyond the capacity and stay bare.
TEST_F(BloodSoulTest, EmptyCellMarksReachUpToTheCapacity) {
    ASSERT_NE(openWith({}, {card(1, 0)}, 4), nullptr);
    quorvel::CCardpack* pack = window->getCardPack();
    pack->setMarkEmptyCells(true);
    pack->refreshEmptyMarks(true);
    for (int i = 0; i < quorvel::CCardpack::kCells; ++i) {
        SCOPED_TRACE(i);
        ui::UEPCanvas* cell = pack->cellOf(i);
        // A mark is an item icon like a card's, told apart by its own tag range, and it is locked.
        auto* mark = dynamic_cast<quorvel::ItemShow*>(cell->getChildByTag(quorvel::CCardpack::kEmptyMarkTag + i));
        EXPECT_EQ(mark != nullptr, i >= 1 && i < 4);
        if (mark != nullptr) {
            EXPECT_TRUE(mark->isLocked());
        }
    }
    pack->setMarkEmptyCells(false);
    pack->refreshEmptyMarks(false);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(pack->cellOf(i)->getChildByTag(quorvel::CCardpack::kEmptyMarkTag + i), nullptr);
}

// A player level and the number of worn slots open at it.
struct LockCase {
    int level;
    int open;
};

// Slot i opens at level 25 + 8 * i, that is 25, 33, 41, 49, 57 and 65. The cases stand on both
// sides of the steps: 32 still has one slot and 33 two, 64 has five and 65 six. Level 90 shows
// that the count stops at six.
TEST_F(BloodSoulTest, TheWornSlotsOpenEveryEightLevelsFrom25) {
    for (const LockCase& c : {LockCase{24, 0}, LockCase{25, 1}, LockCase{32, 1}, LockCase{33, 2}, LockCase{64, 5},
                              LockCase{65, 6}, LockCase{90, 6}}) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(CLicensing::openSlots(c.level), c.open);
        setLevel(c.level);
        ASSERT_NE(openWith({}, {}), nullptr);
        for (int i = 0; i < CLicensing::kSlots; ++i) {
            ui::UEPCanvas* lock = window->getSurface()->findCanvas("itemshow" + std::to_string(i + 7));
            ASSERT_NE(lock, nullptr);
            // A lock is visible while its slot is shut. At level 33 the locks of slots 0 and 1 are
            // hidden and those of 2 to 5 show.
            EXPECT_EQ(lock->isVisible(), i >= c.open);
            quorvel::TextShow* text = nullptr;
            sg2d::SGArray* kids = lock->getChildren();
            // The level text has no fixed place among the lock's children, so the walk takes the
            // first child that is a TextShow.
            for (uint32_t k = 0; kids != nullptr && k < kids->count() && text == nullptr; ++k) {
                text = dynamic_cast<quorvel::TextShow*>(kids->objectAtIndex(k));
            }
            if (i >= c.open) {
                ASSERT_NE(text, nullptr);
                // The text gives the level at which this very slot opens: "LV.41" on slot 2,
                // whatever the player's level.
                EXPECT_EQ(text->getPlainText(), "LV." + std::to_string(25 + 8 * i));
            }
        }
        // The window has to be gone before the next round, so that the next one is built at the
        // new level.
        window->close();
        frames(2);
    }
}

// The worn cards follow the pack's rule, 6119 for an upgrading card and 610a otherwise, and three
// conditions silence them.
TEST_F(BloodSoulTest, AWornTouchAsksAfterTheWaitUnlessASaleDevourOrFlightIsPending) {
    ASSERT_NE(openWith({card(1, 0), card(2, 1, 2, BloodSoulCard::kStateUpgrading)}, {}), nullptr);
    tapWorn(1);
    EXPECT_EQ(only(sentNow(), "61"), std::vector<std::string>{"6119 " + hexId(2)});
    forget();
    tapWorn(0);
    EXPECT_EQ(only(sentNow(), "61"), std::vector<std::string>{"610a " + hexId(1)});
    forget();
    // From here nothing is forgotten between the touches, so the one check at the end covers all
    // three: a pending sale, marked empty cells, and a card in flight.
    window->setPendingOp(CDivine::kSalePending);
    tapWorn(0);
    window->setPendingOp(CDivine::kIdle);
    // The operation is back to idle, so the empty-cell marks alone have to hold this touch back.
    window->getCardPack()->setMarkEmptyCells(true);
    tapWorn(0);
    window->getCardPack()->setMarkEmptyCells(false);
    receive(quorvel::msg::bloodsoul::kDivineReply, divinedBody({card(7, 3)}, ""));
    tapWorn(0);
    EXPECT_TRUE(only(sentNow(), "610a").empty());
}

TEST_F(BloodSoulTest, DropsBetweenTheWornSlotsAndThePackPutOnAndTakeOff) {
    // Two slots open: one worn, one free.
    setLevel(33);
    ASSERT_NE(openWith({card(1, 0)}, {card(2, 0), card(3, 1, BloodSoulCard::kQualityJunk)}), nullptr);
    ui::UESurfaceNode* s = window->getSurface();
    ui::UEPCanvas* wornArea = s->findCanvas("uiitemshow");
    ui::UEPCanvas* packArea = s->findCanvas("uilistbaseitem");
    ASSERT_NE(wornArea, nullptr);
    ASSERT_NE(packArea, nullptr);
    EXPECT_EQ(wornArea->getAcceptDropType(), CDivine::kWornDragType);
    EXPECT_EQ(packArea->getAcceptDropType(), CDivine::kPackDragType);
    // Three drops that change nothing: a worn card on the worn area, a pack card on the pack, and
    // a pack card outside both.
    window->onDragStop(wornArea, wornIcon(0));
    window->onDragStop(packArea, packIcon(0));
    window->onDragStop(nullptr, packIcon(0));
    EXPECT_TRUE(sentNow().empty()) << "a drop on its own area does nothing";
    // Message 6104 serves both directions. Its first byte tells them apart, 02 for taking off and
    // 01 for putting on, and the card's id follows.
    window->onDragStop(packArea, wornIcon(0));
    EXPECT_EQ(only(sentNow(), "6104"), std::vector<std::string>{"6104 02" + hexId(1)});
    EXPECT_EQ(window->getPendingOp(), CDivine::kTakeOffPending);
    forget();
    // No reply has come for the take-off, so it is still pending when this drop is made; the
    // put-on is sent all the same and takes over as the pending operation. Slot 0 still counts as
    // worn, and slot 1 is the free one.
    window->onDragStop(wornArea, packIcon(0));
    EXPECT_EQ(only(sentNow(), "6104"), std::vector<std::string>{"6104 01" + hexId(2)});
    EXPECT_EQ(window->getPendingOp(), CDivine::kPutOnPending);
    forget();
    // Calls the pack's drop handler itself, because a junk icon is not enabled as a drag source.
    // The handler must refuse junk on its own.
    window->getCardPack()->onCardDropped(wornArea, packIcon(1));
    EXPECT_TRUE(sentNow().empty()) << "junk is never worn";
}

// The refusal depends on the open slots and the worn cards together. With three worn at level 41
// the next slot is number 3, which opens at 25 + 8 * 3 = 49, hence "Slot 49 next." With six worn
// at level 65 there is no next slot, so the other text is used.
TEST_F(BloodSoulTest, ACardIsNeverPutOnWhereEveryOpenSlotIsWorn) {
    // Level 41 opens three slots; the fourth opens at 49.
    struct Case {
        int level;
        size_t worn;
        const char* refusal;  // null: the card goes on
    } cases[] = {{41, 2, nullptr}, {41, 3, "Slot 49 next."}, {24, 0, "Slot 25 next."}, {25, 0, nullptr},
                 {65, 6, "All slots worn."}, {70, 5, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << ", " << c.worn << " worn");
        setLevel(c.level);
        std::vector<Card> worn;
        // Worn ids start at 10, clear of the pack card's id 2, so the id in the message shows
        // which card was sent.
        for (size_t i = 0; i < c.worn; ++i) worn.push_back(card(10 + i, int16_t(i)));
        ASSERT_NE(openWith(worn, {card(2, 0)}), nullptr);
        ui::UEPCanvas* wornArea = window->getSurface()->findCanvas("uiitemshow");
        ASSERT_NE(wornArea, nullptr);
        window->onDragStop(wornArea, packIcon(0));
        if (c.refusal == nullptr) {
            EXPECT_EQ(only(sentNow(), "6104"), std::vector<std::string>{"6104 01" + hexId(2)});
            EXPECT_EQ(window->getPendingOp(), CDivine::kPutOnPending);
        } else {
            EXPECT_TRUE(sentNow().empty()) << "nothing asked";
            EXPECT_EQ(noticeText(), c.refusal);
            EXPECT_EQ(noticeRgb(), 0xFF0000);
            // A refused drop leaves no pending operation behind, which would otherwise silence
            // later touches and buttons.
            EXPECT_EQ(window->getPendingOp(), CDivine::kIdle);
        }
        press("close");
        frames(2);
        // Fatal on purpose: a window left from this round would carry its level and worn cards
        // into the next case.
        ASSERT_EQ(CDivine::peekInstance(), nullptr);
    }
}

// The guide reaches the window through these function pointers, so they must be set and must also
// give an answer while no window is open.
TEST_F(BloodSoulTest, TheGuidesHooksFindThePacksFirstDraggableCardAndItemIcons) {
    const quorvel::GuideWindows& hooks = quorvel::NewPlayerHelper::windows();
    ASSERT_NE(hooks.bloodSoulFirstCard, nullptr);
    ASSERT_NE(hooks.isItemIcon, nullptr);
    bool built = false;
    EXPECT_EQ(hooks.bloodSoulFirstCard(&built), nullptr) << "no window, no card; asking makes none";
    EXPECT_EQ(CDivine::peekInstance(), nullptr);
    ASSERT_NE(openWith({card(9, 0)}, {card(1, 0, BloodSoulCard::kQualityJunk), card(2, 1)}), nullptr);
    EXPECT_EQ(hooks.bloodSoulFirstCard(&built), packIcon(1));
    // The hook goes by what the node is and not by its name: the card's icon passes, the canvas
    // called itemshow1 does not.
    EXPECT_TRUE(hooks.isItemIcon(wornIcon(0)));
    EXPECT_FALSE(hooks.isItemIcon(window->getSurface()->findCanvas("itemshow1")));
}

}  // namespace

}  // namespace bloodsoultest
