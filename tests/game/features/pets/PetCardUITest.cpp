// The pet-card hub: hidden until its first list and shown with it, the
// cells built as their rows come into view, an empty list, a shorter list
// after a longer one, the called-out panel, the capacity cap, the magic
// array's level, a refused list, the detail replies and the one 0x662f.
#include "tests/game/features/pets/PetsTestSupport.h"

#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "game/net/SendHandler.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/RowParts.h"
#include "game/ui/TextShow.h"
#include "game/ui/TopMessage.h"
#include "game/world/guide/NewPlayerHelper.h"
#include "game/ui/UEPFileNode.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UEPScrollPan.h"
#include "tests/support/game/UserDataSeed.h"

namespace {

using petstest::Body;
using petstest::Card;
using quorvel::PetCardDetail;
using quorvel::PetCardUI;

// Ids run from 0x100 and names from "Card0", so card 1 is 0x101. Equal calls give equal cards,
// which lets a test rebuild one card, as in cards(20)[17], without keeping the list it sent. For 0
// the list is empty.
std::vector<Card> cards(int n) {
    std::vector<Card> out(size_t(n), Card{});
    for (int i = 0; i < n; ++i) {
        out[size_t(i)].id = 0x100 + uint64_t(i);
        out[size_t(i)].name = "Card" + std::to_string(i);
    }
    return out;
}

std::string labelText(sg2d::SGNode* under, const char* name) {
    auto* c = dynamic_cast<ui::UEPLabel*>(ui::partNamed(under, name));
    return c != nullptr ? c->getText() : "<none>";
}

// The messages these tests play through: 0x6600 asks for the list and 0x6601 brings it, 0x6602
// asks for one card's detail and 0x6603 brings it, 0x663e pushes a single changed card, and 0x662f
// goes out once when the hub leaves.
class PetCardUITest : public petstest::PetsTest {};

TEST_F(PetCardUITest, HiddenUntilTheFirstListThenShownWithItsCellsAtOnce) {
    PetCardUI* hub = openHub();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(sentOf(0x6600, 1).size(), 1u);
    // The hub object exists from the start but has no surface until the list comes, so code that
    // runs in between must expect getSurface() to be null.
    EXPECT_FALSE(hub->isVisible());
    ASSERT_NE(quorvel::TopMessage::getInstance(), nullptr);
    EXPECT_TRUE(quorvel::TopMessage::getInstance()->isWaiting());
    EXPECT_EQ(hub->getSurface(), nullptr);
    deliver(0x6601, pettest::list(20, cards(3)));
    ASSERT_NE(hub->getSurface(), nullptr);
    EXPECT_TRUE(hub->isVisible());
    // Shown with the list, in the same call: a cell for each card, none for
    // the rest of the capacity.
    EXPECT_FALSE(hub->isBuilding());
    // No frame is run between the delivery and these checks, so the cells must be built, and the
    // waiting sign taken away, inside the handling of the reply.
    EXPECT_FALSE(quorvel::TopMessage::getInstance()->isWaiting());
    ASSERT_EQ(hub->getCellCount(), 3u);
    EXPECT_EQ(hub->getCell(0)->getTag(), PetCardUI::kCellTagBase);
    EXPECT_EQ(hub->getCell(2)->getTag(), PetCardUI::kCellTagBase + 2);
    // Rows are 80 apart; the scroll figures in the later tests build on this step.
    EXPECT_EQ(hub->getCell(1)->getPositionY() - hub->getCell(0)->getPositionY(), 80.0f);
    ASSERT_NE(hub->getCell(2)->getParent(), nullptr);
    EXPECT_EQ(hub->getCell(3), nullptr);
    EXPECT_EQ(labelText(hub->getCell(2), "tx1"), "Card2");
    EXPECT_EQ(labelText(hub->getSurface(), "cys1"), "3/20");
    EXPECT_NE(hub->getCellIcon(0), nullptr);
    EXPECT_EQ(hub->getCellIcon(3), nullptr);
    // An index outside the list, below zero included, gives null and does not read outside the
    // cells.
    EXPECT_EQ(hub->getCellIcon(-1), nullptr);
    // The new-player guide's "pet_select" finds the same cells.
    ASSERT_NE(quorvel::NewPlayerHelper::windows().petCardCell, nullptr);
    // The guide is handed the cell's icon, not the cell, and gets null for a row that has no card.
    EXPECT_EQ(quorvel::NewPlayerHelper::windows().petCardCell(2), hub->getCellIcon(2));
    EXPECT_EQ(quorvel::NewPlayerHelper::windows().petCardCell(5), nullptr);
}

// With no cards the notice nokasm takes the place of the list hd. The side panel has two faces:
// nk1 when a pet is out and nk2 when none is.
TEST_F(PetCardUITest, AnEmptyListShowsNoCardsAndNoCalledOutPet) {
    PetCardUI* hub = openHub();
    deliver(0x6601, pettest::list(50, {}));
    buildPool(hub);
    ui::UESurfaceNode* s = hub->getSurface();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(shown(s, "nokasm"));
    EXPECT_FALSE(shown(s, "hd"));
    EXPECT_EQ(labelText(s, "cys1"), "0/50");
    EXPECT_TRUE(shown(s, "nk2"));
    EXPECT_FALSE(shown(s, "nk1"));
}

TEST_F(PetCardUITest, TwoCardsAfterTenDetachTheRestAndTheBounceStaysOff) {
    PetCardUI* hub = openHub();
    // Ten cards give six cells, because cells follow the rows in view and not the number of cards.
    deliver(0x6601, pettest::list(12, cards(10)));
    // The rows in view and the one past the fold.
    ASSERT_EQ(hub->getCellCount(), 6u);
    for (size_t i = 0; i < 6; ++i) EXPECT_NE(hub->getCell(i)->getParent(), nullptr) << i;
    std::vector<Card> two = cards(2);
    two[1].summoned = 1;
    deliver(0x6601, pettest::list(12, two, 1, 1));
    // Cells beyond a shorter list are kept for later use but taken out of the scroll view. They
    // also lose their card, so getCellCard gives null although getCell does not.
    for (size_t i = 2; i < 6; ++i) {
        EXPECT_EQ(hub->getCell(i)->getParent(), nullptr) << i;
        EXPECT_EQ(hub->getCellCard(i), nullptr) << i;
    }
    ASSERT_NE(hub->getSummonedCard(), nullptr);
    EXPECT_EQ(hub->getSummonedCard()->name, "Card1");
    EXPECT_TRUE(shown(hub->getSurface(), "nk1"));
    EXPECT_EQ(labelText(hub->getSurface(), "ms0"), "Card1");
    EXPECT_EQ(labelText(hub->getSurface(), "txwz1"), "Rested    New skill");
    auto* pane = hub->getSurface()->findScrollPan("hd");
    ASSERT_NE(pane, nullptr);
    // The pane is the same object through all the lists. Once a short list has switched elastic
    // off, a list of ten leaves it off.
    EXPECT_FALSE(pane->getScrollView()->elastic) << "a short list lost its bounce";
    deliver(0x6601, pettest::list(12, cards(10)));
    EXPECT_FALSE(pane->getScrollView()->elastic) << "and a longer one does not bring it back";
    EXPECT_EQ(hub->getSummonedCard(), nullptr);
    EXPECT_TRUE(shown(hub->getSurface(), "nk2"));
}

// A push is one card followed by two bytes. The hub finds the row by the card's id, redraws that
// cell, and then sets the panel from whichever card is out, not from the card just pushed.
TEST_F(PetCardUITest, APushedCardRedrawsItsCellAndThePanelFollowsTheCardThatIsOut) {
    PetCardUI* hub = openHub();
    std::vector<Card> list = cards(3);
    list[0].summoned = 1;
    deliver(0x6601, pettest::list(3, list));
    buildPool(hub);
    EXPECT_TRUE(shown(hub->getSurface(), "nk1"));
    Card changed = list[1];
    changed.name = "Renamed";
    Body push;
    pettest::card(push, changed).u8(0).u8(0);
    deliver(0x663e, push);
    EXPECT_TRUE(shown(hub->getSurface(), "nk1")) << "another card changed: card 0 is still out";
    EXPECT_FALSE(shown(hub->getSurface(), "nk2"));
    EXPECT_EQ(labelText(hub->getSurface(), "ms0"), "Card0");
    EXPECT_EQ(labelText(hub->getCell(1), "tx1"), "Renamed");
    // The card that is out, pushed back in: now no pet is out.
    Card back = list[0];
    back.summoned = 0;
    Body in;
    pettest::card(in, back).u8(0).u8(0);
    deliver(0x663e, in);
    EXPECT_TRUE(shown(hub->getSurface(), "nk2"));
    EXPECT_FALSE(shown(hub->getSurface(), "nk1"));
    EXPECT_EQ(hub->getSummonedCard(), nullptr);
    // A damaged push changes nothing.
    deliver(0x663e, petstest::cut(push, 10));
    EXPECT_EQ(labelText(hub->getCell(1), "tx1"), "Renamed");
}

TEST_F(PetCardUITest, UpdateCardRedrawsTheCalledOutCardsCellAndMovesTheMark) {
    PetCardUI* hub = openHub();
    std::vector<Card> list = cards(3);
    list[0].summoned = 1;
    deliver(0x6601, pettest::list(3, list));
    buildPool(hub);
    // This is a copy, since getCellCard points at the hub's own card. Editing through that pointer
    // would change the data without redrawing the cell.
    quorvel::PetCardInfo first = *hub->getCellCard(0);
    first.level = 9;
    hub->updateCard(first);
    EXPECT_EQ(labelText(hub->getCell(0), "tx0"), "9") << "the called-out card's own cell is redrawn";
    quorvel::PetCardInfo second = *hub->getCellCard(2);
    second.summoned = 1;
    // Card 0 is still marked as out when card 2 arrives with its own mark. One pet at most is out,
    // so updateCard clears the old card's flag and hides its dqzh sign. The called-out card is
    // then the hub's stored one, not the local passed in.
    hub->updateCard(second);
    EXPECT_EQ(hub->getSummonedCard(), hub->getCellCard(2));
    EXPECT_EQ(hub->getCellCard(0)->summoned, 0);
    EXPECT_FALSE(ui::partNamed(hub->getCell(0), "dqzh")->isVisible());
    EXPECT_TRUE(ui::partNamed(hub->getCell(2), "dqzh")->isVisible());
}

// Capacity and cards are separate numbers. Rows are the smaller of the two: 1 card with room for
// 60000 gives one row, and 5 cards with room for 2 give two rows, though the label still says
// "5/2".
TEST_F(PetCardUITest, TheCapacityIsCappedAndCardsPastItAreNotShown) {
    PetCardUI* hub = openHub();
    deliver(0x6601, pettest::list(4, cards(2)));
    EXPECT_EQ(hub->getCellCount(), 2u);
    deliver(0x6601, pettest::list(9, cards(6)));
    // Cells are reused from list to list: the two already there stay, and six cards need four
    // more.
    EXPECT_EQ(hub->getCellCount(), 6u) << "the two kept cells and four more";
    EXPECT_NE(hub->getCell(5)->getParent(), nullptr);
    EXPECT_EQ(labelText(hub->getCell(5), "tx1"), "Card5");
    deliver(0x6601, pettest::list(60000, cards(1)));
    EXPECT_EQ(PetCardUI::getCardCapacity(), PetCardUI::kMostCells);
    EXPECT_EQ(hub->getRowCount(), 1);
    EXPECT_EQ(hub->getCell(1)->getParent(), nullptr) << "kept, out of the list";
    // More cards than the capacity: the first ones only.
    deliver(0x6601, pettest::list(2, cards(5)));
    EXPECT_EQ(hub->getRowCount(), 2);
    EXPECT_EQ(labelText(hub->getSurface(), "cys1"), "5/2");
    EXPECT_NE(hub->getCellCard(1), nullptr);
    EXPECT_EQ(hub->getCellCard(2), nullptr);
    EXPECT_EQ(hub->getCell(2)->getParent(), nullptr);

    // A logout: the next login's capacity is the start's until its list comes.
    leaveGame(Leaving::kLogout);
    // The capacity is static, so it outlives the hub. Without this reset the next login would
    // start with the last player's number.
    EXPECT_EQ(PetCardUI::getCardCapacity(), PetCardUI::kStartCapacity);
}

TEST_F(PetCardUITest, RowsPastTheFoldAreBuiltAsTheyScrollIntoViewAndShowTheirCardsLatestValues) {
    PetCardUI* hub = openHub();
    deliver(0x6601, pettest::list(50, cards(20)));
    // Five rows of 80 fill the list's 360; one more is made past its edge.
    EXPECT_EQ(hub->getCellCount(), 6u);
    ASSERT_NE(hub->getCell(5), nullptr);
    EXPECT_EQ(hub->getCell(6), nullptr);
    EXPECT_EQ(labelText(hub->getSurface(), "cys1"), "20/50");
    // A card below the fold changes before its row is built.
    Card changed = cards(20)[17];
    changed.name = "Renamed";
    Body push;
    pettest::card(push, changed).u8(0).u8(0);
    deliver(0x663e, push);
    ui::UEPScrollPan* pane = hub->getSurface()->findScrollPan("hd");
    ASSERT_NE(pane, nullptr);
    qv::UIScrollView* view = pane->getScrollView();
    // The list scrolls its whole length, to rows not built yet.
    view->scrollTo(0, 20 * 80, false);
    EXPECT_FLOAT_EQ(view->getViewRect().y, 20 * 80 - 360.0f);
    frame();
    // Rows that were jumped over stay null between built ones. Cells are indexed by row and can
    // have holes, so a loop over them has to check each one.
    for (size_t i = 6; i < 14; ++i) EXPECT_EQ(hub->getCell(i), nullptr) << i << " never came into view";
    for (size_t i = 14; i < 20; ++i) {
        ASSERT_NE(hub->getCell(i), nullptr) << i;
        EXPECT_NE(hub->getCell(i)->getParent(), nullptr) << i;
        EXPECT_EQ(hub->getCell(i)->getTag(), PetCardUI::kCellTagBase + int(i));
        EXPECT_EQ(hub->getCell(i)->getPositionY(), 80.0f * float(i));
    }
    EXPECT_EQ(labelText(hub->getCell(19), "tx1"), "Card19");
    EXPECT_EQ(labelText(hub->getCell(17), "tx1"), "Renamed");
    EXPECT_EQ(hub->getCellCard(17)->name, "Renamed");
    forget();
    // Every row's icon is clicked under the name "1", so the hub must tell the row from the
    // component itself. Row 19 is id 0x113.
    hub->onComponentClicked("1", hub->getCellIcon(19));
    std::vector<worldtest::Sent> asked = sentOf(0x6602, 1);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].body, petstest::hex(0x100 + 19, 8) + "00");
    // A shorter list takes the view back to the top and every far cell out.
    deliver(0x6601, pettest::list(50, cards(8)));
    EXPECT_FLOAT_EQ(view->getViewRect().y, 0.0f);
    for (size_t i = 14; i < 20; ++i) EXPECT_EQ(hub->getCell(i)->getParent(), nullptr) << i;
    EXPECT_EQ(hub->getCellIcon(19), nullptr);
    EXPECT_EQ(labelText(hub->getCell(0), "tx1"), "Card0");
}

TEST_F(PetCardUITest, AKeptIconTappedAfterALargerListReachesItsNewCardNeverAFreedOne) {
    PetCardUI* hub = openHub();
    std::vector<Card> small = cards(2);
    small[0].summoned = 1;
    deliver(0x6601, pettest::list(4, small));
    // This pointer is held across the next list on purpose. The cell is reused, so the icon has to
    // stay alive and lead to whatever card its row holds now.
    qv_uiedit::UEComponent* kept = hub->getCellIcon(0);
    ASSERT_NE(kept, nullptr);
    qv_uiedit::UEComponent* panel = hub->getSurface()->findComponent("wpp");
    std::vector<Card> larger = cards(6);
    // With new ids the request shows which list was read: 0x200 is the new first card, and 0x100
    // would be the replaced one.
    for (Card& c : larger) c.id += 0x100;
    deliver(0x6601, pettest::list(9, larger));
    forget();
    // No card of the new list is out: the panel reaches none.
    hub->onComponentClicked("wpp", panel);
    hub->onComponentClicked("1", kept);
    std::vector<worldtest::Sent> asked = sentOf(0x6602, 1);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].body, petstest::hex(0x200, 8) + "00") << "the new list's first card";
}

TEST_F(PetCardUITest, TheMagicArrayBelowItsLevelShowsThePopUpOnly) {
    PetCardUI* hub = openHub();
    deliver(0x6601, pettest::list(2, cards(1)));
    buildPool(hub);
    // Both places that hold the level are set to 14, one below the limit, so the button must raise
    // the pop-up and open no page.
    quorvel::UserDataSeed::role(quorvel::g_userData).level = 14;
    if (quorvel::User* u = world()->getUser()) u->setLevel(14);
    hub->onComponentClicked("b0", hub->getSurface()->findComponent("b0"));
    ASSERT_NE(quorvel::PopUpNode::getInstance(), nullptr);
    quorvel::PopUpUI* popup = quorvel::PopUpNode::getInstance()->getShownPopUp();
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->getMessageText(), nullptr);
    EXPECT_EQ(popup->getMessageText()->getPlainText(), "The array opens at 15.");
    EXPECT_TRUE(petstest::openedPages().empty());
    // Here setLevel alone is called, and that has to be enough to open the page. Level 15 itself
    // passes: the limit is the first level allowed, not the last one refused.
    if (quorvel::User* u = world()->getUser()) u->setLevel(15);
    hub->onComponentClicked("b0", hub->getSurface()->findComponent("b0"));
    ASSERT_EQ(petstest::openedPages().size(), 1u);
    EXPECT_EQ(petstest::openedPages()[0].page, quorvel::pets::Page::kMagicArray);
}

TEST_F(PetCardUITest, ARefusedOrDamagedListClosesTheHub) {
    PetCardUI* hub = openHub();
    deliver(0x6601, Body().str("Pets are resting."), 1);
    EXPECT_TRUE(hub->isClosing());
    // A hub on its way out can still be handed a list. It must ignore it, or it would build a
    // surface for a window that is closing.
    deliver(0x6601, pettest::list(5, cards(2)));
    EXPECT_EQ(hub->getSurface(), nullptr) << "a closing hub builds nothing";
    frame();
    frame();
    PetCardUI* again = openHub();
    ASSERT_NE(again, nullptr);
    // A list that breaks off is handled as a refusal is: the hub closes instead of showing part of
    // the cards.
    deliver(0x6601, petstest::cut(pettest::list(5, cards(2)), 30));
    EXPECT_TRUE(again->isClosing());
}

TEST_F(PetCardUITest, EveryDetailReplyOpensADetailAndABadgeChangeRedrawsTheCell) {
    PetCardUI* hub = openHub();
    std::vector<Card> list = cards(2);
    deliver(0x6601, pettest::list(2, list));
    buildPool(hub);
    forget();
    hub->onComponentClicked("1", hub->getCellIcon(1));
    std::vector<worldtest::Sent> asked = sentOf(0x6602, 1);
    ASSERT_EQ(asked.size(), 1u);
    // Written out by hand to fix the byte order: id 0x101 is eight bytes with the low byte first,
    // followed by one zero byte.
    EXPECT_EQ(asked[0].body, "0101000000000000" "00");
    Card badged = list[1];
    badged.badge = 1;
    // The detail reply carries the card too, so the hub takes the new badge from it and redraws
    // row 1, where the badge hangs under the icon. The next reply opens a second window and does
    // not reuse the first.
    deliver(0x6603, pettest::detail(0, badged));
    deliver(0x6603, pettest::detail(0, list[0]));
    EXPECT_EQ(windowsOf<PetCardDetail>().size(), 2u);
    EXPECT_EQ(hub->getCellCard(1)->badge, 1);
    EXPECT_NE(hub->getCellIcon(1)->getChildren(), nullptr);
}

TEST_F(PetCardUITest, TheCardNoticeClosesTheChainOnlyWhenNoHubIsOpen) {
    ASSERT_TRUE(enter());
    // This window is not autoreleased. The chain is about to close it, and the test's own
    // reference keeps it valid for the getParent() check until release() below.
    auto* below = new itemstest::Fake();
    hudStack()->addMenu(below, 0);
    quorvel::MenuController* opened =
        quorvel::MenuOpeners::open(hudStack(), quorvel::MenuOpeners::kPetCardHubFromNotice);
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened, PetCardUI::getInstance(true));
    EXPECT_EQ(below->getParent(), nullptr) << "no hub was open: the chain closed first";
    below->release();
    frame();
    auto* above = new itemstest::Fake();
    above->autorelease();
    hudStack()->addMenu(above, 0);
    // Null here is not a failure: a hub is already open, so the opener makes no second one and
    // leaves the chain and the existing hub as they are.
    EXPECT_EQ(quorvel::MenuOpeners::open(hudStack(), quorvel::MenuOpeners::kPetCardHubFromNotice), nullptr);
    EXPECT_NE(above->getParent(), nullptr) << "a hub is open: nothing closes";
    EXPECT_EQ(PetCardUI::getInstance(true), opened);
}

TEST_F(PetCardUITest, GoingAwaySendsCleanNewOnce) {
    PetCardUI* hub = openHub();
    deliver(0x6601, pettest::list(2, cards(1)));
    buildPool(hub);
    forget();
    hub->onComponentClicked("close", hub->getSurface()->findComponent("close"));
    // The second click hits a hub that is already closing. Four frames then pass before the count,
    // so a late second 0x662f would be seen as well.
    hub->onComponentClicked("close", hub->getSurface()->findComponent("close"));
    for (int i = 0; i < 4; ++i) frame();
    EXPECT_EQ(PetCardUI::getInstance(true), nullptr);
    EXPECT_EQ(sentOf(0x662f, 1).size(), 1u);
}

}  // namespace
