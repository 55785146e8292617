// The chat picker's pet-card page: the rows and the top panel from the list
// the chat window keeps, their colours and marks, and a tap on a card
// opening its detail in the chat mode on the picker's stack.
#include <gtest/gtest.h>

#include "engine/base/SGArray.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "engine/platform/native_font/SGLabelNativeFont.h"
#include "engine/quorvelsoft/uiedit/UELabel.h"
#include "game/features/chat/ChatRoomUI.h"
#include "game/features/pets/PetCardDetail.h"
#include "game/features/chat/ChatSelectPetUI.h"
#include "game/features/chat/SelectItem.h"
#include "game/net/PetCardRecords.h"
#include "game/ui/MenuManage.h"
#include "game/ui/TopMessage.h"
#include "game/ui/UEPScrollPan.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UEPFileNode.h"
#include "game/ui/UEPToggleButton.h"
#include "tests/game/features/social/marriage/MarriageTestSupport.h"

namespace {

using namespace marriagetest;
using quorvel::ChatSelectPetUI;

// Builds a chat window that holds a list of pet cards, opens its picker and turns to the pet tab,
// then reads the page's rows and top panel. The list has to be set before the picker opens,
// because the page fills itself from what the chat window keeps. The page's first row is the
// layout's own template and the further rows are copies of it, so the helpers treat the template
// as row 0. The picker is kept in a member, as the detail of a tapped card opens on the picker's
// own stack.
class ChatPetPickerTest : public MarriageTest {
protected:
    // The chat window holding the list, its picker on the pet tab.
    ChatSelectPetUI* pickerWith(uint16_t capacity, const std::vector<Card>& cards) {
        // Each step can end in null, for a missing chat window, picker or page, and the tests
        // assert on the result before they use it.
        quorvel::ChatRoomUI* chat = openWindow(0);
        if (chat == nullptr) return nullptr;
        chat->setPetList(cardList(capacity, cards));
        chat->onComponentClicked("insert", nullptr);
        frame();
        picker = dynamic_cast<quorvel::SelectItem*>(top());
        if (picker == nullptr) return nullptr;
        // The page is fetched after the flip, since the toggle is what brings the pet tab forward.
        flip(picker, picker->getSurface()->findToggleButton("huanshoubutton"));
        return dynamic_cast<ChatSelectPetUI*>(picker->getPetPage());
    }
    // The rows of the list: the template first, then its copies.
    static std::vector<qv_uiedit::UEComponent*> rows(ChatSelectPetUI* page) {
        std::vector<qv_uiedit::UEComponent*> out;
        qv::UIScrollView* list = page->getSurface()->findScrollPan("hd")->getScrollView();
        out.push_back(page->getRowTemplate());
        sg2d::SGArray* content = list->getContentChildren();
        for (uint32_t i = 0; content != nullptr && i < content->count(); ++i) {
            // The array hands out untyped objects, so each is first taken as a node and then
            // tested for being a component.
            auto* row = dynamic_cast<qv_uiedit::UEComponent*>(static_cast<sg2d::SGNode*>(content->objectAtIndex(i)));
            // The template may itself be among the content children and is already in the list, so
            // it is skipped here. Other children are kept out by their name, as a row is called
            // "1".
            if (row != nullptr && row != out[0] && row->getName() == "1") out.push_back(row);
        }
        return out;
    }
    // The node must be a component, since the result of the first cast is used at once. A missing
    // child or one of another type gives null.
    static qv_uiedit::UELabel* label(sg2d::SGNode* under, const char* name) {
        auto* c = dynamic_cast<qv_uiedit::UEComponent*>(under);
        return dynamic_cast<qv_uiedit::UELabel*>(c->findChildByName(name, true));
    }
    // The icon inside a row has the name "1" too, the same as the row, so the search starts from
    // the row's children.
    static qv_uiedit::UEComponent* icon(qv_uiedit::UEComponent* row) { return row->findChildByName("1", true); }
    // Packs the colour as 0xRRGGBB, so red 0xf1, green 0x9c and blue 0x9f give 0xf19c9f. A missing
    // label gives 0, which matches none of the colours the tests expect.
    static uint32_t rgb(qv_uiedit::UELabel* l) {
        if (l == nullptr || l->getLabel() == nullptr) return 0;
        const sg2d::sgColor3B c = l->getLabel()->getColor();
        return uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | uint32_t(c.b);
    }
    quorvel::SelectItem* picker = nullptr;
};

// The template is there even with no cards, so a row count of 1 does not prove that a card exists.
// The null card behind its icon does, and a tap on such a row must send nothing.
TEST_F(ChatPetPickerTest, AnEmptyListFillsNoRowAndCountsNothing) {
    ChatSelectPetUI* page = pickerWith(30, {});
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->getSurface(), nullptr);
    EXPECT_EQ(page->getSurface()->findLabel("cys1")->getText(), "0/30");
    EXPECT_EQ(rows(page).size(), 1u) << "the template alone";
    EXPECT_EQ(page->cardOf(icon(rows(page)[0])), nullptr);
    EXPECT_TRUE(shown(page->getSurface(), "nk2"));
    EXPECT_FALSE(shown(page->getSurface(), "nk1"));
    forget();
    page->onComponentClicked("nk", rows(page)[0]->findChildByName("nk", true));
    EXPECT_TRUE(sentOfType(0x6602).empty()) << "no card behind the row";
}

// Fern and Tide are both active, and the panel takes Tide, the later in the list. Each active row
// keeps its own mark all the same, so Fern's "dqzh" shows while Cinder's does not.
TEST_F(ChatPetPickerTest, TwoActiveCardsShowTheLaterOneOnTop) {
    ChatSelectPetUI* page = pickerWith(30, {{0x5401, "Fern", 15, 1, 1}, {0x5402, "Cinder", 16, 0}, {0x5403, "Tide", 17, 1}});
    ASSERT_NE(page, nullptr);
    const auto list = rows(page);
    ASSERT_EQ(list.size(), 3u);
    // Neighbouring copies lie exactly one template height apart, so rows neither overlap nor leave
    // gaps.
    EXPECT_FLOAT_EQ(list[2]->getPositionY() - list[1]->getPositionY(), list[0]->getContentSize().height);
    EXPECT_EQ(page->getSurface()->findLabel("cys1")->getText(), "3/30");
    EXPECT_TRUE(shown(page->getSurface(), "nk1"));
    EXPECT_FALSE(shown(page->getSurface(), "nk2"));
    EXPECT_EQ(label(page->getSurface()->findComponent("nk1"), "ms0")->getText(), "Tide");
    EXPECT_EQ(page->cardOf(page->getSurface()->findComponent("wpp"))->cardId, 0x5403u);
    EXPECT_EQ(label(list[0], "tx1")->getText(), "Fern");
    EXPECT_EQ(label(list[0], "tx0")->getText(), "7");
    EXPECT_EQ(label(list[0], "tx3")->getText(), "40-55");
    EXPECT_EQ(label(list[0], "tx2")->getText(), "900");
    EXPECT_TRUE(list[0]->findChildByName("dqzh", true)->isVisible());
    EXPECT_FALSE(list[1]->findChildByName("dqzh", true)->isVisible());
}

// The fourth card has grade 0, outside the coloured range, and must fall back to white.
TEST_F(ChatPetPickerTest, GradesFifteenToSeventeenColourAsQualitiesTwoToFour) {
    ChatSelectPetUI* page = pickerWith(30, {{1, "A", 15}, {2, "B", 16}, {3, "C", 17}, {4, "D", 0}});
    ASSERT_NE(page, nullptr);
    const auto list = rows(page);
    ASSERT_EQ(list.size(), 4u);
    const uint32_t expected[] = {0x3d84dc, 0xff00ff, 0xf19c9f, 0xffffff};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(rgb(label(list[i], "tx1")), expected[i]) << i;
    }
}

// The tap sends the card's id and a zero byte, and the wait notice stays up until the 0x6603
// answer arrives. Nothing opens on the tap itself: the detail is built from that answer.
TEST_F(ChatPetPickerTest, ATapAsksForTheCardAndItsDetailOpensInTheChatModeOnThePickersStack) {
    const Card cinder{0x5402, "Cinder", 16, 0};
    ChatSelectPetUI* page = pickerWith(30, {{0x5401, "Fern", 15}, cinder});
    ASSERT_NE(page, nullptr);
    forget();
    page->onComponentClicked("nk", rows(page)[1]->findChildByName("nk", true));
    EXPECT_EQ(sentOfType(0x6602, 1), std::vector<std::string>{"6602:" + idHex(0x5402) + "00"});
    EXPECT_TRUE(quorvel::TopMessage::getInstance()->isWaiting());
    deliver(0x6603, cardDetail(cinder));
    frame();
    EXPECT_FALSE(quorvel::TopMessage::getInstance()->isWaiting());
    // The detail is looked up on the picker's own menu stack. Its previous menu must be the
    // picker.
    auto* detail = dynamic_cast<quorvel::PetCardDetail*>(picker->getMenuManage()->getCurrentMenu());
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->getPreviousMenu(), picker);
    EXPECT_TRUE(shown(detail->getSurface(), "but7")) << "the chat mode's button";
}

// The page is created directly, with no chat window opened to supply a list, so it has neither
// surface nor list. No check follows the delivered 0x6603: the test passes if the reply and the
// frame after it run without touching the missing parts.
TEST_F(ChatPetPickerTest, WithoutAKeptListThePageStaysEmptyAndHearsNothing) {
    ChatSelectPetUI* page = ChatSelectPetUI::create();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getSurface(), nullptr);
    EXPECT_EQ(page->getList(), nullptr);
    deliver(0x6603, cardDetail({1, "A"}));
    frame();
}

}  // namespace
