// The repair conversation (cost, confirm, repair; or the way to a
// repairer) and the equipment suggestion popup: request bytes, the boxes
// and their commands, the walk, where the icons sit in their cells, and the
// controller's single life.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/core/SoundController.h"
#include "game/features/items/EquipChangeUi.h"
#include "game/features/items/ItemDetail.h"
#include "game/features/items/ItemShow.h"
#include "game/features/items/RepairController.h"
#include "game/net/ItemServiceReplies.h"
#include "game/net/SendHandler.h"
#include "game/ui/Action.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/TopMessage.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UESurfaceNode.h"
#include "tests/game/core/foundation/FoundationTestSupport.h"
#include "tests/game/features/items/ItemServicesTestSupport.h"
#include "tests/support/sg2d/SGReadBack.h"

namespace {

using itemstest::Body;
using quorvel::EquipChangeUi;
using quorvel::RepairController;

// Eight bytes in hex: the id field of a repair asked for without a repairer.
const std::string kZeroId = "0000000000000000";

// Adds to the item services' test bed what both conversations share: the walk orders sent, the
// centre line's text and a ready suggestion list.
class RepairAndSuggestionsTest : public itemstest::ItemServicesTest {
protected:
    // The controller is a single shared object with listeners of its own. A test that stops
    // halfway would otherwise leave it answering in the next one, so it goes before the base class
    // takes the scene down.
    void TearDown() override {
        RepairController::purgeInstance();
        itemstest::ItemServicesTest::TearDown();
    }
    // Gives an empty text when there is no message or no centre line, so a comparison fails
    // instead of the test crashing.
    std::string centreText() {
        quorvel::TopMessage* top = quorvel::TopMessage::getInstance();
        return top != nullptr && top->getCentreLine() != nullptr ? top->getCentreLine()->getPlainText() : "";
    }
    // The walk order the world sends: map, 1 (a cell is given), x, y.
    std::vector<std::string> walks() { return bodiesOf(0x9300); }
    // A count, then id, icon, name and quality of each item. Two suggestions have the ids 9000 and
    // 9001 and the icons 12 and 13, for which the test bed writes pictures of different colours.
    static Body suggestions(int n) {
        Body b;
        b.u32(uint32_t(n));
        for (int i = 0; i < n; ++i) b.u32(9000 + uint32_t(i)).u16(12 + uint32_t(i)).str("Better Sword").u8(4);
        return b;
    }
};

// Follows one repair from the strip to its end: ask the cost, confirm it in the box, get the
// result. Both requests carry the same kind and id.
TEST_F(RepairAndSuggestionsTest, TheStripsRepairSendsEightZeroBytesAndRepairsOnOk) {
    coretest::RecordedSound sound;
    forget();
    EXPECT_EQ(quorvel::MenuOpeners::open(hudStack(), quorvel::MenuOpeners::kRepair, numbers({2})), nullptr)
        << "the repair is no window";
    // The opener's number 2 becomes the leading kind byte, and the empty id follows.
    EXPECT_EQ(bodiesOf(0x280a), std::vector<std::string>{"02" + kZeroId});
    // The cost goes into the box's text, and the byte after it becomes the value of the OK action.
    deliver(0x280b, Body().u32(1500).u8(7));
    ASSERT_NE(shownPopUp(), nullptr);
    EXPECT_EQ(popUpText(), "Repair all for 1500 gold?");
    EXPECT_EQ(shownPopUp()->getOkAction()->getCommand(), RepairController::kRepairOk);
    EXPECT_EQ(shownPopUp()->getOkAction()->getValue(), 7);
    forget();
    // but1 is the box's OK. The second request repeats the kind and id of the first; the 7 is not
    // part of it.
    press("but1");
    EXPECT_EQ(bodiesOf(0x280c), std::vector<std::string>{"02" + kZeroId});
    deliver(0x280d, Body());
    // Text 82 of table 6 has no template in the test bed, so it appears as its own table and
    // number.
    EXPECT_EQ(centreText(), "t6/82");
    const std::string repairSound = quorvel::SoundController::effectNameOfKind(4);
    int played = 0;
    // Counts the calls that name the repair sound, so a sound played twice fails as well as one
    // left out.
    for (const std::string& c : sound.output.calls) played += c.find(repairSound) != std::string::npos;
    EXPECT_EQ(played, 1);
    EXPECT_EQ(RepairController::peekInstance(), nullptr) << "the result ends the conversation";
}

// Here the reply's flag chooses the box, as its body is empty. OK then asks for the way instead of
// sending a repair.
TEST_F(RepairAndSuggestionsTest, AwayFromARepairerTheGoBoxAsksTheWayAndTheWalkEndsIt) {
    RepairController::getInstance()->repairAll(2);
    deliver(0x280b, Body(), quorvel::msg::itemservices::kNotAtRepairer);
    ASSERT_NE(shownPopUp(), nullptr);
    EXPECT_EQ(popUpText(), "t6/184");
    EXPECT_EQ(shownPopUp()->getOkButton()->getText(), "t0/227");
    forget();
    press("but1");
    EXPECT_EQ(sentTypes(1), std::vector<uint16_t>{0x2816});
    forget();
    // The answer holds map, x and y, with x and y as single bytes, and a last number that the walk
    // does not use.
    deliver(0x2817, Body().u32(5).u8(12).u8(9).u32(301));
    // Low byte first and widened to two bytes: map 5 is 0500, x 12 is 0c00 and y 9 is 0900.
    EXPECT_EQ(walks(), std::vector<std::string>{"0500" "01" "0c00" "0900"});
    EXPECT_EQ(RepairController::peekInstance(), nullptr);
    // Had the listener stayed, a later answer could still reach a conversation that is over.
    EXPECT_EQ(quorvel::SendHandler::listenerCount(0x2817), 0u);
}

// Three endings in a row in one scene; each new start must find nothing left of the one before.
TEST_F(RepairAndSuggestionsTest, BackRefusalAndLeavingTheSceneEachEndTheControllerAndTheNextStartsAfresh) {
    RepairController::getInstance()->repairAll(2);
    deliver(0x280b, Body().u32(10).u8(0));
    // but2 is the box's way back, which ends the conversation without a repair.
    press("but2");
    EXPECT_EQ(RepairController::peekInstance(), nullptr);
    EXPECT_EQ(quorvel::SendHandler::listenerCount(0x280b), 0u);

    // At a repairer: its id goes out, the controller's own copy.
    {
        // The id lives only inside this block, so what the controller uses later cannot be a
        // pointer to it.
        const quorvel::UnitId npc = unit(0x31);
        // Clears the requests recorded so far; the 0x280a of the first repairAll would otherwise
        // be listed too.
        forget();
        RepairController::getInstance()->repairItem(1, &npc);
    }
    // Exactly one: a listener left by the ended controller would make it two.
    EXPECT_EQ(quorvel::SendHandler::listenerCount(0x280b), 1u);
    EXPECT_EQ(bodiesOf(0x280a), std::vector<std::string>{"01" + idHex(unit(0x31))});
    // A refusal at the cost step shows the server's own text and ends the conversation before any
    // box is confirmed.
    deliver(0x280b, Body().str("Not enough gold"), 2);
    EXPECT_EQ(noticeText(), "Not enough gold");
    EXPECT_EQ(RepairController::peekInstance(), nullptr);

    RepairController::getInstance()->repairAll(2);
    deliver(0x280b, Body().u32(10).u8(0));
    // The cost box is still unanswered here, so the purge cannot come from a button.
    closeGame();
    EXPECT_EQ(RepairController::peekInstance(), nullptr) << "leaving the scene purges it";
    EXPECT_EQ(quorvel::SendHandler::listenerCount(0x280d), 0u);
}

// The window needs a list that has already arrived; without one the opener returns null.
TEST_F(RepairAndSuggestionsTest, TwoSuggestionsFillTwoCanvasesTheRestStayInert) {
    EXPECT_EQ(quorvel::MenuOpeners::open(hudStack(), quorvel::MenuOpeners::kEquipChange), nullptr)
        << "no list kept yet";
    dispatch(0x2815, suggestions(2));
    auto* w = dynamic_cast<EquipChangeUi*>(quorvel::MenuOpeners::open(hudStack(), quorvel::MenuOpeners::kEquipChange));
    ASSERT_NE(w, nullptr);
    frame();
    for (int n : {1, 2}) {
        ASSERT_NE(w->getIcon(n), nullptr) << n;
        // Cell numbers start at 1 and the icons at 12, so cell 1 shows 12 and cell 2 shows 13.
        EXPECT_EQ(w->getIcon(n)->getIconPath(), "item/" + std::to_string(11 + n) + ".png");
    }
    // A click on an empty cell must neither open a popup nor close the window.
    for (int n : {3, 4, 5}) {
        EXPECT_EQ(w->getIcon(n), nullptr) << n;
        w->onComponentClicked(std::to_string(n), nullptr);
        EXPECT_EQ(hudStack()->getCurrentMenu(), w) << n;
    }
    // Cell 2 is the second entry, whose id is 9000 + 1.
    w->onComponentClicked("2", nullptr);
    auto* popup = dynamic_cast<quorvel::ItemDetail*>(hudStack()->getCurrentMenu());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getTemplateId(), 9001u);
}

// Measures the drawn picture itself, so an icon that is present but shifted fails here.
TEST_F(RepairAndSuggestionsTest, TheSuggestedIconsSitCentredInTheirCells) {
    dispatch(0x2815, suggestions(2));
    auto* w = dynamic_cast<EquipChangeUi*>(quorvel::MenuOpeners::open(hudStack(), quorvel::MenuOpeners::kEquipChange));
    ASSERT_NE(w, nullptr);
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_TRUE(sg2dtest::writeScreenIfAsked("SUGGESTION_SHOT", "equip-suggestions", targetWidth(), targetHeight()));
    // Icons 12 (blue) and 13 (green) under the quality's yellow veil, looked
    // for around their cells.
    const struct {
        // Each test picks one icon out by its colour. Under ordinary blending the veil turns blue
        // 30, 90, 220 into about 101, 142, 151 and green 30, 220, 90 into about 101, 231, 62, so
        // the first passes just the blue test and the second just the green one.
        int n;
        bool (*mine)(const sg2dtest::RGBA&);
    } cells[] = {{1, [](const sg2dtest::RGBA& p) { return p.b > 120 && p.b > p.r + 35; }},
                 {2, [](const sg2dtest::RGBA& p) { return p.g > 150 && p.g > p.r + 60 && p.g > p.b + 40; }}};
    for (const auto& c : cells) {
        qv_uiedit::UEComponent* canvas = w->getSurface()->findComponent(std::to_string(c.n));
        ASSERT_NE(canvas, nullptr);
        const sg2dtest::Box cell = sg2dtest::boxOf(canvas, canvas->getContentSize().width, canvas->getContentSize().height);
        // The area read is wider than the cell, so an icon that sticks out is measured where it
        // lies and not cut at the edge.
        const int margin = 30;
        const sg2dtest::Box around{cell.x - margin, cell.y - margin, cell.w + 2 * margin, cell.h + 2 * margin};
        const std::vector<sg2dtest::RGBA> px = sg2dtest::readPixels(around.x, around.y, around.w, around.h);
        // The limits start inside out, so the first matching pixel sets all four. With no match
        // right stays -1, which the check after the loops catches.
        int left = around.w, right = -1, bottom = around.h, top = -1;
        for (int y = 0; y < around.h; ++y) {
            for (int x = 0; x < around.w; ++x) {
                if (!c.mine(px[size_t(y * around.w + x)])) continue;
                left = std::min(left, x);
                right = std::max(right, x);
                bottom = std::min(bottom, y);
                top = std::max(top, y);
            }
        }
        ASSERT_GE(right, 0) << "cell " << c.n << " shows its icon";
        EXPECT_GE(left, margin) << c.n;
        EXPECT_GE(bottom, margin) << c.n;
        EXPECT_LT(right, margin + cell.w) << c.n;
        EXPECT_LT(top, margin + cell.h) << c.n;
        // The pixel numbers include both ends: a 40 wide icon centred in a 60 wide cell would run
        // from 40 to 79, middle 59.5 against 60. The tolerance takes in this half pixel and some
        // rounding.
        EXPECT_NEAR((left + right) / 2.0, margin + cell.w / 2.0, 1.5) << "centred across, cell " << c.n;
        EXPECT_NEAR((bottom + top) / 2.0, margin + cell.h / 2.0, 1.5) << "centred down, cell " << c.n;
    }
}

// The walk starts from the reply and not from the click, and only a complete reply closes the
// window.
TEST_F(RepairAndSuggestionsTest, TheWayButtonWalksOnTheAnswerAndARefusalLeavesTheWindowOpen) {
    dispatch(0x2815, suggestions(1));
    auto* w = dynamic_cast<EquipChangeUi*>(quorvel::MenuOpeners::open(hudStack(), quorvel::MenuOpeners::kEquipChange));
    ASSERT_NE(w, nullptr);
    forget();
    w->onComponentClicked("but1", nullptr);
    const std::vector<worldtest::Sent> asked = sent(1);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].type, 0x2819);
    EXPECT_EQ(asked[0].body, "");
    deliver(0x2820, Body().str("Nowhere"), 1);
    // Map and x without y: the reply ends too early to walk by.
    deliver(0x2820, Body().u32(4).u8(3));
    EXPECT_FALSE(w->isClosing()) << "refused or short: it stays";
    forget();
    // Now complete, with y 5 and a closing number; the same window still listens after the two
    // failed replies.
    deliver(0x2820, Body().u32(4).u8(3).u8(5).u32(0));
    EXPECT_EQ(walks(), std::vector<std::string>{"0400" "01" "0300" "0500"});
    EXPECT_TRUE(w->isClosing());
}

}  // namespace
