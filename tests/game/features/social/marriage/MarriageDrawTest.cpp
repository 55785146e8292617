// The wedding halls and the pet-card page as a player sees them, drawn
// headless on the sample layouts: a hall card's button is drawn in its gold
// with its time span in white over it, and a pet card's name takes its
// quality colour. MARRIAGE_SHOT=<folder> writes the screens.
#include <gtest/gtest.h>

#include "game/features/chat/ChatRoomUI.h"
#include "game/features/chat/ChatSelectPetUI.h"
#include "game/features/social/MarryHallUI.h"
#include "game/features/chat/SelectItem.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPFileNode.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UEPToggleButton.h"
#include "tests/game/features/social/marriage/MarriageTestSupport.h"
#include "tests/support/sg2d/SGReadBack.h"

namespace {

using namespace marriagetest;

TEST_F(MarriageTest, AHallCardDrawsItsButtonAndItsSpan) {
    auto* w = dynamic_cast<quorvel::MarryHallUI*>(open(quorvel::MarryHallUI::kOpenerName));
    ASSERT_NE(w, nullptr);
    deliver(0x7226, halls(threeHalls()));
    for (int i = 0; i < 20; ++i) frame();
    EXPECT_TRUE(sg2dtest::writeScreenIfAsked("MARRIAGE_SHOT", "marriage-halls", targetWidth(), targetHeight()));
    ASSERT_EQ(w->getCards().size(), 3u);
    ui::UEPFileNode* second = w->getCards()[1];
    auto gold = [](const sg2dtest::RGBA& p) { return p.r > 170 && p.g > 120 && p.g < 190 && p.b < 90; };
    auto white = [](const sg2dtest::RGBA& p) { return p.r > 200 && p.g > 200 && p.b > 200; };
    EXPECT_GT(sg2dtest::countPixels(sg2dtest::boxOf(second->findButton("b1")), gold), 500) << "the enter button";
    EXPECT_GT(sg2dtest::countPixels(sg2dtest::boxOf(second->findLabel("3")), white), 20) << "the span's text";
    EXPECT_GT(sg2dtest::countPixels(sg2dtest::boxOf(w->getCards()[2]->findLabel("1")), white), 20)
        << "the third card is in view";
}

TEST_F(MarriageTest, APetCardsNameDrawsInItsQualityColour) {
    quorvel::ChatRoomUI* chat = openWindow(0);
    ASSERT_NE(chat, nullptr);
    chat->setPetList(cardList(30, {{0x5401, "Fernwhisker", 15, 1}}));
    chat->onComponentClicked("insert", nullptr);
    frame();
    auto* picker = dynamic_cast<quorvel::SelectItem*>(top());
    ASSERT_NE(picker, nullptr);
    flip(picker, picker->getSurface()->findToggleButton("huanshoubutton"));
    auto* page = dynamic_cast<quorvel::ChatSelectPetUI*>(picker->getPetPage());
    ASSERT_NE(page, nullptr);
    for (int i = 0; i < 20; ++i) frame();
    EXPECT_TRUE(sg2dtest::writeScreenIfAsked("MARRIAGE_SHOT", "marriage-pets", targetWidth(), targetHeight()));
    // Quality 2: 0x3d84dc.
    auto blue = [](const sg2dtest::RGBA& p) { return p.b > 170 && p.r < 110 && p.g > 90 && p.g < 170; };
    qv_uiedit::UEComponent* name = page->getRowTemplate()->findChildByName("tx1", true);
    ASSERT_NE(name, nullptr);
    EXPECT_GT(sg2dtest::countPixels(sg2dtest::boxOf(name), blue), 15) << "the row's name";
}

}  // namespace
