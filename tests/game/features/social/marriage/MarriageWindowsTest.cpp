// The wedding application, the wedding halls and the two explanations,
// driven as the marriage NPC's dialog and the friend list open them.
#include <gtest/gtest.h>

#include "engine/base/SGArray.h"
#include "engine/labels/SGLabelTTF.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "engine/quorvelsoft/uiedit/UEButton.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "engine/quorvelsoft/uiedit/UELabel.h"
#include "game/ui/TextTable.h"
#include "game/features/items/ItemDetail.h"
#include "game/features/social/Intimacy.h"
#include "game/features/social/MarryAppUI.h"
#include "game/features/social/MarryHallUI.h"
#include "game/features/social/MarryMessageUI.h"
#include "game/ui/MenuManage.h"
#include "game/ui/TopMessage.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPFileNode.h"
#include "game/ui/UEPScrollPan.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UEPFileNode.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/WholeScreenWindow.h"
#include "tests/game/features/social/marriage/MarriageTestSupport.h"

namespace {

using namespace marriagetest;
using quorvel::MarryAppUI;
using quorvel::MarryHallUI;

// The window asks for its options when it opens and builds its screen only from the reply, so
// everything that reads the surface, the rows or the cells must come after openWith(). Rows and
// cells are then found through the window's own surface, and taps are made by calling
// onComponentClicked().
class MarryAppTest : public MarriageTest {
protected:
    MarryAppUI* openWith(const nettest::Body& body) {
        auto* w = dynamic_cast<MarryAppUI*>(open(MarryAppUI::kOpenerName));
        if (w == nullptr) return nullptr;
        deliver(0x7201, body);
        frame();
        return w;
    }
    // Collects the option rows in list order. The component named kuang11 is no option and is left
    // out, as are children that are not UEComponents; a list without content gives an empty
    // result.
    static std::vector<qv_uiedit::UEComponent*> rows(MarryAppUI* w) {
        std::vector<qv_uiedit::UEComponent*> out;
        qv::UIScrollView* list = w->getSurface()->findScrollPan("gun11")->getScrollView();
        sg2d::SGArray* content = list->getContentChildren();
        for (uint32_t i = 0; content != nullptr && i < content->count(); ++i) {
            auto* row = dynamic_cast<qv_uiedit::UEComponent*>(static_cast<sg2d::SGNode*>(content->objectAtIndex(i)));
            if (row != nullptr && row != w->getSurface()->findComponent("kuang11")) out.push_back(row);
        }
        return out;
    }
    // A tap on option row i.
    static void choose(MarryAppUI* w, int i) {
        // The name is the same in each row, so the component passed along has to tell the window
        // which option was tapped. at() throws for a row that does not exist, where plain indexing
        // would read past the end.
        qv_uiedit::UEComponent* touch = rows(w).at(size_t(i))->findChildByName("pindao", true);
        w->onComponentClicked("pindao", touch);
    }
    // The title is the first text label directly under the row; a row without one gives an empty
    // string.
    static std::string rowTitle(qv_uiedit::UEComponent* row) {
        sg2d::SGArray* children = row->getChildren();
        for (uint32_t i = 0; children != nullptr && i < children->count(); ++i) {
            if (auto* l = dynamic_cast<sg2d::SGLabelTTF*>(static_cast<sg2d::SGNode*>(children->objectAtIndex(i)))) {
                return l->getString();
            }
        }
        return "";
    }
    // A node may have no child array at all, which counts as zero children.
    static size_t childCount(sg2d::SGNode* n) { return n->getChildren() != nullptr ? n->getChildren()->count() : 0; }
};

TEST_F(MarryAppTest, AsksOnceThenListsThreeTitledOptionsWithTheHintShown) {
    auto* w = dynamic_cast<MarryAppUI*>(open(MarryAppUI::kOpenerName));
    ASSERT_NE(w, nullptr);
    // open() forgot the earlier messages, so this is the opening's own request, sent once and with
    // an empty body.
    EXPECT_EQ(sentOfType(0x7200, 1), std::vector<std::string>{"7200:"});
    EXPECT_TRUE(quorvel::TopMessage::getInstance()->isWaiting());
    EXPECT_EQ(w->getSurface(), nullptr) << "the screen waits for the options";
    deliver(0x7201, sampleOptions());
    frame();
    ASSERT_NE(w->getSurface(), nullptr);
    EXPECT_FALSE(quorvel::TopMessage::getInstance()->isWaiting());
    const auto list = rows(w);
    ASSERT_EQ(list.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        // The titles come from the client's text table, entries 6, 7 and 8 for rows 0, 1 and 2,
        // and not from the reply, which carries no titles. This is why more than three options are
        // refused.
        EXPECT_EQ(rowTitle(list[size_t(i)]), quorvel::TextTable::getString(7, 6 + i));
        // Rows are stacked by the first row's height h, at 0, h and 2h.
        EXPECT_FLOAT_EQ(list[size_t(i)]->getPositionY(), float(i) * list[0]->getContentSize().height);
    }
    EXPECT_TRUE(shown(w->getSurface(), "13"));
    EXPECT_EQ(w->getCurrent(), MarryAppUI::kNone);
    // The button's tag holds whether the list is open. It starts closed, the first tap shows the
    // list and the second hides it again.
    EXPECT_EQ(w->getSurface()->findButton("titleshow")->getTag(), MarryAppUI::kListClosed);
    w->onComponentClicked("titleshow", w->getSurface()->findButton("titleshow"));
    EXPECT_TRUE(shown(w->getSurface(), "gun11"));
    w->onComponentClicked("titleshow", w->getSurface()->findButton("titleshow"));
    EXPECT_FALSE(shown(w->getSurface(), "gun11"));
}

TEST_F(MarryAppTest, AnOptionOfFourItemsLaysFourCellsWithFiveEqualGaps) {
    MarryAppUI* w = openWith(sampleOptions());
    ASSERT_NE(w, nullptr);
    // Going from four cells to two and back to four checks that a new layout does not depend on
    // the cells laid before it. The frames between let the old cells go.
    choose(w, 0);
    frame();
    choose(w, 1);
    frame();
    choose(w, 0);  // four cells again, the first option's
    EXPECT_FALSE(shown(w->getSurface(), "13"));
    EXPECT_EQ(w->getSurface()->findButton("titleshow")->getText(), quorvel::TextTable::getString(7, 6));
    EXPECT_EQ(w->getSurface()->findLabel("2")->getText(), "10");
    const auto& cells = w->getCells();
    ASSERT_EQ(cells.size(), 4u);
    const float width = w->getSurface()->findCanvas("1")->getContentSize().width;
    const float c = cells[0]->getContentSize().width;
    // The gap is cut to a whole number. With a canvas of 500 and cells of 80, it is (500 - 320) /
    // 5 = 36, and the cells stand at 36, 152, 268 and 384, leaving 36 after the last.
    const int gap = int((width - 4 * c) / 5);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(cells[i]->getPositionX(), float(int(float(gap) * float(i + 1) + float(i) * c))) << i;
        EXPECT_FLOAT_EQ(cells[i]->getPositionY(), 0);
    }
    // A cell's tag is its goods id; these are the first and the last item of the first option in
    // sampleOptions().
    EXPECT_EQ(cells[0]->getTag(), 3001);
    EXPECT_EQ(cells[3]->getTag(), 5001);
    // Five equal gaps: before, between and after the cells.
    const float after = width - (cells[3]->getPositionX() + c);
    // The remainder of the division all falls behind the last cell. For whole sizes it is at most
    // 4: 183 / 5 gives gaps of 36 and leaves 39 at the end.
    EXPECT_NEAR(after, float(gap), 4.0f);
}

TEST_F(MarryAppTest, TheCellsOfTheOptionBeforeGoOnTheNextFrame) {
    MarryAppUI* w = openWith(sampleOptions());
    ASSERT_NE(w, nullptr);
    sg2d::SGNode* holder = w->getSurface()->findCanvas("1");
    // The canvas may have children of its own before any choice, so the cells are counted on top
    // of this number.
    const size_t empty = childCount(holder);
    choose(w, 0);
    frame();
    ASSERT_EQ(childCount(holder), empty + 4);
    // The third option shares a goods id (3001) with the first: its cell stays.
    choose(w, 2);
    // For one frame the four old cells and the three new ones are both present. The old ones go on
    // the next frame, which leaves three.
    EXPECT_EQ(childCount(holder), empty + 4 + 3) << "the old cells stay for this frame";
    EXPECT_EQ(w->getPrevious(), 0);
    EXPECT_EQ(w->getCurrent(), 2);
    frame();
    EXPECT_EQ(childCount(holder), empty + 3);
    // The old and the new option both have a cell tagged 3001. Removing the old cells by tag could
    // take the new one, so each current cell must still hang on the canvas.
    for (sg2d::SGNode* cell : w->getCells()) EXPECT_EQ(cell->getParent(), holder);
}

TEST_F(MarryAppTest, ApplyingWithoutAChoiceWarnsAndSendsNothing) {
    MarryAppUI* w = openWith(sampleOptions());
    ASSERT_NE(w, nullptr);
    forget();
    w->onComponentClicked("3", w->getSurface()->findComponent("3"));
    EXPECT_EQ(noticeText(), "t6/345");
    // No minimum is passed here, since nothing is expected to be sent.
    EXPECT_TRUE(sentOfType(0x7213).empty());
}

TEST_F(MarryAppTest, ARefusalStaysOpenAndASuccessClosesWithItsNotice) {
    MarryAppUI* w = openWith(sampleOptions());
    ASSERT_NE(w, nullptr);
    choose(w, 1);
    forget();
    w->onComponentClicked("3", w->getSurface()->findComponent("3"));
    // The body is the chosen option's id in one byte. options() uses positions as ids, so the
    // second row sends 01.
    EXPECT_EQ(sentOfType(0x7213, 1), std::vector<std::string>{"7213:01"});
    EXPECT_TRUE(quorvel::TopMessage::getInstance()->isWaiting());
    // A refusal must leave the window on top, so that the player can choose again.
    deliver(0x7214, nettest::Body().str("<b>Not yet</b>"), 1);
    settle();
    EXPECT_EQ(noticeText(), "<b>Not yet</b>") << "the server's text, not its markup";
    EXPECT_EQ(noticeRgb(), 0xFF0000);
    EXPECT_EQ(top(), w);
    // The accepted reply has no body, so this notice comes from the client's own texts. It is read
    // before settle(), after which the window is gone.
    deliver(0x7214);
    EXPECT_EQ(noticeText(), "t6/342");
    EXPECT_EQ(noticeRgb(), 0x00FF00) << "an accepted application is a success";
    settle();
    EXPECT_NE(top(), w);
}

TEST_F(MarryAppTest, ARefusedOrDamagedOptionListClosesTheWindow) {
    struct Case {
        const char* what;
        nettest::Body body;
        uint8_t flag;
        const char* notice;
    };
    // Four options without items are complete on the wire, so it is the number of options that
    // refuses them.
    nettest::Body four = options({{}, {}, {}, {}});
    nettest::Body tooManyItems;
    // The count claims 1000 items, but the 13 bytes behind it hold only one.
    tooManyItems.u32(1).u8(0).u32(10).u32(1000).u32(1).u32(1).u32(1).u8(1);
    nettest::Body tooManyOptions;
    tooManyOptions.u32(0x40000000);
    nettest::Body cut;
    // The item has its three numbers but lacks the quality byte, so 12 of its 13 bytes are there.
    cut.u32(1).u8(0).u32(10).u32(1).u32(1).u32(1).u32(1);
    const std::vector<Case> cases = {
        {"refused", nettest::Body().str("Come back later"), 1, "Come back later"},
        {"four options", four, 0, ""},
        {"an item count past the body", tooManyItems, 0, ""},
        {"an option count past the body", tooManyOptions, 0, ""},
        {"an item one byte short", cut, 0, ""},
    };
    for (const Case& c : cases) {
        auto* w = dynamic_cast<MarryAppUI*>(open(MarryAppUI::kOpenerName));
        ASSERT_NE(w, nullptr) << c.what;
        quorvel::TopMessage::getInstance()->addMessage("", 0xFFFFFF, 0);
        deliver(0x7201, c.body, c.flag);
        settle();
        // The window should be closed by now, so w is only compared and must not be dereferenced.
        EXPECT_NE(top(), w) << c.what;
        // Only the refusal brings a text of its own; for the damaged lists the closing alone is
        // checked.
        if (*c.notice != '\0') {
            EXPECT_EQ(noticeText(), c.notice) << c.what;
        }
    }
}

TEST_F(MarryAppTest, TouchingAnItemCellOpensItsGoodsDetail) {
    MarryAppUI* w = openWith(sampleOptions());
    ASSERT_NE(w, nullptr);
    choose(w, 1);
    frame();
    forget();
    // The click handler takes a UEComponent, so the cell has to be cast before it is passed on.
    auto* cell = dynamic_cast<qv_uiedit::UEComponent*>(w->getCells().at(0));
    ASSERT_NE(cell, nullptr);
    w->onComponentClicked("wp1", cell);
    frame();
    EXPECT_NE(dynamic_cast<quorvel::ItemDetail*>(top()), nullptr) << "the item popup is over the window";
    EXPECT_TRUE(quorvel::TopMessage::getInstance()->isWaiting());
}

// As with the application, the screen is built from the reply. openWith() also checks that opening
// the window sends exactly one request with an empty body, so each test that uses it covers this
// too.
class MarryHallTest : public MarriageTest {
protected:
    MarryHallUI* openWith(const nettest::Body& body) {
        auto* w = dynamic_cast<MarryHallUI*>(open(MarryHallUI::kOpenerName));
        if (w == nullptr) return nullptr;
        // This is an EXPECT because GoogleTest's ASSERT macros return without a value and cannot
        // stand in a function that returns a pointer.
        EXPECT_EQ(sentOfType(0x7225, 1), std::vector<std::string>{"7225:"});
        deliver(0x7226, body);
        frame();
        return w;
    }
};

TEST_F(MarryHallTest, ThreeHallsStandSideBySideWithTheirSpans) {
    MarryHallUI* w = openWith(halls(threeHalls()));
    ASSERT_NE(w, nullptr);
    ASSERT_NE(w->getSurface(), nullptr);
    const auto& cards = w->getCards();
    ASSERT_EQ(cards.size(), 3u);
    const float width = cards[0]->getContentSize().width;
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(cards[i]->getPositionX(), float(i) * width) << i;
        EXPECT_FLOAT_EQ(cards[i]->getPositionY(), 0) << i;
        EXPECT_TRUE(cards[i]->isVisible());
        // Card tags count from 1, so the card at index 1 has tag 2. The button bears the same
        // number because a tap hands the window the button and not the card.
        EXPECT_EQ(cards[i]->getTag(), int(i) + 1);
        EXPECT_EQ(cards[i]->findButton("b1")->getTag(), int(i) + 1);
        EXPECT_EQ(cards[i]->findLabel("1")->getText(), threeHalls()[i].first);
        EXPECT_EQ(cards[i]->findLabel("2")->getText(), threeHalls()[i].second);
        // The span joins both times, so the first card reads "18:00 ~ 19:00".
        EXPECT_EQ(cards[i]->findLabel("3")->getText(), threeHalls()[i].start + " ~ " + threeHalls()[i].end);
    }
}

TEST_F(MarryHallTest, TheSecondCardsButtonAsksForTheSecondHall) {
    MarryHallUI* w = openWith(halls(threeHalls()));
    ASSERT_NE(w, nullptr);
    forget();
    w->onComponentClicked("b1", w->getCards().at(1)->findButton("b1"));
    // The request carries the hall's own id, lowest byte first, and not its position: the second
    // hall sends 620000000000000c.
    EXPECT_EQ(sentOfType(0x7204, 1), std::vector<std::string>{"7204:" + idHex(threeHalls()[1].id)});
    deliver(0x7205, nettest::Body().str("The hall is full"), 1);
    EXPECT_EQ(noticeText(), "The hall is full");
    EXPECT_EQ(noticeRgb(), 0xFF0000);
    // The same button is tapped again after the refusal, which must not keep the window from
    // asking once more.
    w->onComponentClicked("b1", w->getCards().at(1)->findButton("b1"));
    EXPECT_TRUE(quorvel::TopMessage::getInstance()->isWaiting());
    deliver(0x7205);
    EXPECT_FALSE(quorvel::TopMessage::getInstance()->isWaiting());
    EXPECT_EQ(noticeText(), "t6/343") << "the entry is told";
    EXPECT_EQ(noticeRgb(), 0x00FF00);
    settle();
    EXPECT_EQ(top(), w) << "an entry changes nothing in the window";
}

TEST_F(MarryHallTest, AnEmptyListBuildsTheScreenWithoutACardAndARefusalCloses) {
    MarryHallUI* w = openWith(halls({}));
    ASSERT_NE(w, nullptr);
    EXPECT_NE(w->getSurface(), nullptr);
    EXPECT_TRUE(w->getCards().empty());
    // With no cards and no component there is no hall to ask for, and the tap has to pass without
    // touching either.
    w->onComponentClicked("b1", nullptr);
    auto* refused = dynamic_cast<MarryHallUI*>(open(MarryHallUI::kOpenerName));
    ASSERT_NE(refused, nullptr);
    deliver(0x7226, nettest::Body().str("Closed today"), 1);
    settle();
    EXPECT_EQ(noticeText(), "Closed today");
    EXPECT_NE(top(), refused);
    nettest::Body cut;
    // Two halls are announced, but the body ends after the third text of the first, so the end
    // time is missing.
    cut.u32(2).id(1).str("a").str("b").str("c");
    auto* damaged = dynamic_cast<MarryHallUI*>(open(MarryHallUI::kOpenerName));
    deliver(0x7226, cut);
    settle();
    EXPECT_NE(top(), damaged);
}

TEST_F(MarriageTest, TheExplanationsCloseOnlyByTheirCloseButtonOnTheNextUpdate) {
    for (const char* name : {quorvel::MarryMessageUI::kOpenerName, "Intimacy"}) {
        // Intimacy is created directly and put on the stack below, while the other window goes
        // through its opener. The cast gives both branches of the conditional one type.
        quorvel::MenuController* w = std::string(name) == "Intimacy"
                                         ? static_cast<quorvel::MenuController*>(quorvel::Intimacy::create())
                                         : open(name);
        ASSERT_NE(w, nullptr) << name;
        if (std::string(name) == "Intimacy") hudStack()->addMenu(w, 0);
        auto* page = dynamic_cast<quorvel::ExplanationUI*>(w);
        ASSERT_NE(page, nullptr);
        ASSERT_NE(page->getSurface(), nullptr) << name;
        // Taps on other parts of the page must not close it, even after the stack has settled.
        page->onComponentClicked("title", nullptr);
        page->onComponentClicked("kuang", nullptr);
        settle();
        EXPECT_EQ(top(), w) << name;
        page->onComponentClicked("close", nullptr);
        // The tap only marks the page for closing, so it is still on top here and leaves with the
        // update that settle() runs.
        EXPECT_EQ(top(), w) << name << ": not at once";
        settle();
        EXPECT_NE(top(), w) << name;
    }
}

// Their layouts are whole-screen ones: on the design screen they cover what
// lies behind, as the other whole-screen windows do.
TEST_F(MarriageTest, TheWholeScreenWindowsCoverWhatLiesBehind) {
    ASSERT_TRUE(ui::coversWholeScreen()) << "the bed is the design screen";
    auto* app = dynamic_cast<MarryAppUI*>(open(MarryAppUI::kOpenerName));
    ASSERT_NE(app, nullptr);
    deliver(0x7201, sampleOptions());
    frame();
    ASSERT_NE(app->getSurface(), nullptr);
    EXPECT_TRUE(app->getSurface()->hasModalBackground()) << "the application";
    auto* halls = dynamic_cast<MarryHallUI*>(open(MarryHallUI::kOpenerName));
    ASSERT_NE(halls, nullptr);
    // The local variable halls hides the function of that name, so the call has to be qualified.
    deliver(0x7226, marriagetest::halls(threeHalls()));
    frame();
    ASSERT_NE(halls->getSurface(), nullptr);
    EXPECT_TRUE(halls->getSurface()->hasModalBackground()) << "the halls";
    // The explanation needs no reply: its surface is there as soon as it has opened, so nothing is
    // delivered before the checks.
    auto* page = dynamic_cast<quorvel::ExplanationUI*>(open(quorvel::MarryMessageUI::kOpenerName));
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->getSurface(), nullptr);
    EXPECT_TRUE(page->getSurface()->hasModalBackground()) << "the explanation";
}

}  // namespace
