// The card selection window: its kept layout and cell pool built over
// frames and reused, the mode-1 filter of the opener's card, the upgrade
// and evolution totals and limits, the sale with its pop-up, refusals
// while cells build, a replaced list leaving no pointer behind, the sums
// in 64 bits, the guide's tick box, and a locked card never ticked.
#include "tests/game/features/pets/PetCardChoiceSupport.h"

#include <cstdio>
#include <limits>

#include "game/features/pets/PetCardSums.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/Notices.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/RowParts.h"
#include "game/ui/TextColours.h"
#include "game/ui/TextShow.h"
#include "game/ui/TopMessage.h"
#include "game/world/guide/NewPlayerHelper.h"

namespace {

using petstest::Body;
using petstest::Card;
using petstest::Source;
using quorvel::PetCardSelect;

// The page that opens the window, as the selection sees it.
class SelectOpener : public itemstest::Fake, public quorvel::PetCardSelectListener {
public:
    // The card is copied, so later checks on own read the opener's copy and not a pointer into the
    // window's list.
    void onCardSelected(quorvel::PetCardInfo* card) override { own = *card; }
    // The pointers belong to the window, so the cards are copied in the order given; tests can
    // then read ids and ticking order from handed. handOvers counts the calls.
    void onCardsSelected(const std::vector<quorvel::PetCardInfo*>& cards) override {
        handed.clear();
        for (quorvel::PetCardInfo* c : cards) handed.push_back(*c);
        ++handOvers;
    }
    quorvel::PetCardInfo* getSelectedCard() override { return &own; }
    // The pointers lead into materials, so they hold only until that vector is changed.
    std::vector<quorvel::PetCardInfo*> getSelectedCards() override {
        std::vector<quorvel::PetCardInfo*> out;
        for (quorvel::PetCardInfo& m : materials) out.push_back(&m);
        return out;
    }
    bool isPageHidden() override { return hidden; }
    void closePage() override { ++closes; }

    quorvel::PetCardInfo own;
    std::vector<quorvel::PetCardInfo> materials;
    std::vector<quorvel::PetCardInfo> handed;
    int handOvers = 0;
    bool hidden = false;
    int closes = 0;
};

// Writes the id as a packet body carries it: eight bytes, lowest first, two hex digits per byte.
// 0x900 gives "0009000000000000".
std::string cardHex(uint64_t id) {
    std::string out;
    // Two hex digits and the closing zero that snprintf writes.
    char byte[3];
    for (int i = 0; i < 8; ++i) {
        std::snprintf(byte, sizeof byte, "%02x", unsigned((id >> (8 * i)) & 0xFF));
        out += byte;
    }
    return out;
}

// Opens the window in its modes and reads its cells. The cells are reached through static
// functions of PetCardSelect because the pool belongs to the class and outlives a single window.
class PetCardSelectTest : public petstest::ChoiceTest {
protected:
    // The opener is autoreleased, so a test never deletes it. needs goes to extraValueA, the
    // experience the card still lacks, and bonus is the percentage added to the materials'
    // experience.
    SelectOpener* makeOpener(uint64_t ownId = 0x900, uint32_t needs = 1000, uint16_t bonus = 0) {
        auto* o = new SelectOpener();
        o->autorelease();
        o->own.cardId = ownId;
        o->own.extraValueA = needs;
        o->own.setExpBonusPercent(bonus);
        return o;
    }
    // The window goes on the HUD stack as soon as it is created; the tests then deliver its list
    // as a server message. A null opener is used for sales, which have no card of their own.
    PetCardSelect* open(SelectOpener* opener, int mode, int limit) {
        PetCardSelect* w = PetCardSelect::create(opener, mode, limit);
        if (w != nullptr) hudStack()->addMenu(w, 0);
        return w;
    }
    // False also stands for a missing cell or a missing toggle, so a false result alone does not
    // prove that a toggle was hidden.
    static bool toggleShown(size_t cell) {
        ui::UEPFileNode* node = PetCardSelect::poolCell(cell);
        qv_uiedit::UEComponent* t = node != nullptr ? ui::partNamed(node, "button1") : nullptr;
        return t != nullptr && t->isVisible();
    }
    static bool ticked(size_t cell) {
        auto* t = dynamic_cast<ui::UEPToggleButton*>(ui::partNamed(PetCardSelect::poolCell(cell), "button1"));
        return t != nullptr && t->isChecked();
    }
    // Pairs each experience value with a cost that grows by position: {15, 7, 30} gets the costs
    // 100, 200 and 300. The grade is 2 throughout.
    std::vector<Source> sources(const std::vector<uint32_t>& exps) {
        std::vector<Source> out;
        std::vector<uint8_t> grades(exps.size(), 2);
        std::vector<Card> cards = petstest::gradedCards(grades);
        for (size_t i = 0; i < exps.size(); ++i) out.push_back({cards[i], exps[i], uint32_t(100 * (i + 1))});
        return out;
    }
};

// Follows one pool through four openings: built from a single cell to 50, reused as it is, grown
// to 60, then used for a smaller capacity of 50.
TEST_F(PetCardSelectTest, ThePoolIsBuiltOverFramesOnceAndGrowsOnlyByTheMissingCells) {
    ASSERT_NE(openFilledHub(50), nullptr);
    // The counters are static and run on across windows, so the checks below compare differences
    // from this point rather than absolute values.
    const int loads = PetCardSelect::layoutLoads(), copies = PetCardSelect::cellCopies();
    PetCardSelect* w = open(nullptr, PetCardSelect::kSale, PetCardSelect::kSaleLimit);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(sentOf(0x6630, 1).size(), 1u);
    EXPECT_FALSE(w->isVisible()) << "hidden until its list";
    EXPECT_EQ(PetCardSelect::poolSize(), 1u) << "the opening builds one cell";
    frame();
    EXPECT_EQ(PetCardSelect::poolSize(), 1u + PetCardSelect::kCellsPerFrame);
    // The list while the pool still grows: filled with the 50th cell.
    deliver(0x6631, petstest::saleList(petstest::gradedCards({1, 2, 3})));
    EXPECT_TRUE(w->isVisible());
    // The window is shown with its list already received, but the cells are filled only once the
    // pool has reached the capacity of 50, although three cards would need just three.
    EXPECT_FALSE(w->isFilled());
    while (PetCardSelect::poolSize() < 50 && !w->isFilled()) {
        const size_t before = PetCardSelect::poolSize();
        frame();
        // Growth is bounded per frame, so that a large pool is spread over several frames and not
        // built in one.
        EXPECT_LE(PetCardSelect::poolSize() - before, size_t(PetCardSelect::kCellsPerFrame));
        if (PetCardSelect::poolSize() < 50) { EXPECT_FALSE(w->isFilled()); }
    }
    EXPECT_TRUE(w->isFilled());
    ASSERT_EQ(PetCardSelect::poolSize(), 50u);
    EXPECT_EQ(PetCardSelect::poolCell(49)->getTag(), PetCardSelect::kCellTagBase + 49);
    // Rows are 80 apart and the Y position rises with the index, so a cell's place follows from
    // its index alone.
    EXPECT_EQ(PetCardSelect::poolCell(1)->getPositionY() - PetCardSelect::poolCell(0)->getPositionY(), 80.0f);
    EXPECT_EQ(PetCardSelect::layoutLoads() - loads, 1);
    EXPECT_EQ(PetCardSelect::cellCopies() - copies, 50);
    // Three cards came, so cells 0 to 2 hang in the list, while cell 3 stays in the pool without a
    // parent.
    EXPECT_NE(PetCardSelect::poolCell(2)->getParent(), nullptr);
    EXPECT_EQ(PetCardSelect::poolCell(3)->getParent(), nullptr);
    EXPECT_EQ(label(PetCardSelect::poolCell(1), "tx2"), "M1");
    EXPECT_EQ(label(PetCardSelect::poolCell(1), "tx3"), "20") << "the sale value";
    press(w, PetCardSelect::sharedSurface(), "close");
    // The frames after a close let the window finish closing before the next one opens on the same
    // shared surface and pool.
    frame();
    frame();

    // Reopened: no layout, no copy; the list shown at once.
    PetCardSelect* again = open(nullptr, PetCardSelect::kSale, PetCardSelect::kSaleLimit);
    ASSERT_NE(again, nullptr);
    deliver(0x6631, petstest::saleList(petstest::gradedCards({1, 2})));
    // No frame has run since the opening: with 50 cells at hand the list is filled on arrival.
    EXPECT_TRUE(again->isFilled());
    EXPECT_EQ(PetCardSelect::layoutLoads() - loads, 1);
    EXPECT_EQ(PetCardSelect::cellCopies() - copies, 50);
    // The list went from three cards to two, so the third cell, in use before, must have been
    // taken out again.
    EXPECT_EQ(PetCardSelect::poolCell(2)->getParent(), nullptr);
    press(again, PetCardSelect::sharedSurface(), "close");
    frame();
    frame();

    // A larger capacity: only the missing cells, each at its row; no more
    // cards than the capacity show.
    deliver(0x6601, pettest::list(60, sixCards()));
    for (int i = 0; i < 20; ++i) frame();
    PetCardSelect* larger = open(nullptr, PetCardSelect::kSale, PetCardSelect::kSaleLimit);
    // Ten more cards than the capacity of 60, to show that the cell count follows the capacity and
    // not the list.
    std::vector<uint8_t> grades(70, 1);
    deliver(0x6631, petstest::saleList(petstest::gradedCards(grades)));
    buildSelect(larger);
    ASSERT_EQ(PetCardSelect::poolSize(), 60u);
    // 50 copies from the first opening plus the 10 missing ones; copying the whole pool again
    // would give 110.
    EXPECT_EQ(PetCardSelect::cellCopies() - copies, 60);
    EXPECT_EQ(PetCardSelect::poolCell(55)->getTag(), PetCardSelect::kCellTagBase + 55);
    EXPECT_EQ(PetCardSelect::poolCell(55)->getPositionY() - PetCardSelect::poolCell(0)->getPositionY(), 55 * 80.0f);
    EXPECT_NE(PetCardSelect::poolCell(59)->getParent(), nullptr);
    // The window keeps the full list of 70 even though 60 cells show; the surplus is not dropped
    // from its data.
    EXPECT_EQ(larger->getCards().size(), 70u);
    press(larger, PetCardSelect::sharedSurface(), "close");
    frame();
    frame();

    // A smaller capacity again: the cells past it are let go with the rest.
    deliver(0x6601, pettest::list(50, sixCards()));
    PetCardSelect* smaller = open(nullptr, PetCardSelect::kSale, PetCardSelect::kSaleLimit);
    deliver(0x6631, petstest::saleList(petstest::gradedCards(grades)));
    ASSERT_TRUE(smaller->isFilled());
    EXPECT_NE(PetCardSelect::poolCell(49)->getParent(), nullptr);
    // Cells past the capacity must hold neither a parent nor a card, or they would still point
    // into the list of the earlier window.
    for (size_t i = 50; i < PetCardSelect::poolSize(); ++i) {
        EXPECT_EQ(PetCardSelect::poolCell(i)->getParent(), nullptr) << i;
        EXPECT_EQ(PetCardSelect::cellCard(i), nullptr) << i;
    }
}

// The offer may contain the very card being upgraded, here 0x900. It is taken out before the list
// is judged empty, so an offer of that card alone closes the window with the same notice as no
// offer.
TEST_F(PetCardSelectTest, UpgradeMaterialsLeaveOutTheOpenersCard) {
    struct Case {
        const char* what;
        std::vector<uint64_t> ids;
        bool closes;
        size_t listed;
    } cases[] = {
        {"nothing offered", {}, true, 0},
        {"only the opener's card", {0x900}, true, 0},
        {"the opener's card and another", {0x900, 0x901}, false, 1},
    };
    ASSERT_NE(openFilledHub(50), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SelectOpener* opener = makeOpener(0x900);
        PetCardSelect* w = open(opener, PetCardSelect::kUpgradeMaterials, 6);
        ASSERT_NE(w, nullptr);
        std::vector<Source> list;
        for (uint64_t id : c.ids) {
            Source s;
            s.card.id = id;
            list.push_back(s);
        }
        deliver(0x6613, petstest::upSources(list));
        buildSelect(w);
        EXPECT_EQ(w->isClosing(), c.closes);
        if (c.closes) { EXPECT_EQ(notice(), "t1/228"); }
        if (!c.closes) { EXPECT_EQ(w->getCards().size(), c.listed); }
        // A window that closed itself is not pressed; the two frames below serve both outcomes, so
        // the next case starts without a window.
        if (!c.closes) press(w, PetCardSelect::sharedSurface(), "close");
        frame();
        frame();
    }
}

// Ticks 15 and 7 at a 10 percent bonus. The bonus is rounded down per card, 1 + 0 = 1, where 10
// percent of the sum 22 would give 2; the total is 23. A need of 20 is passed, 23 is met exactly
// and 40 leaves 17.
TEST_F(PetCardSelectTest, UpgradeTotalsShowTheBonusAndStopTicksPastTheNeed) {
    ASSERT_NE(openFilledHub(50), nullptr);
    struct Case {
        uint32_t needs;
        const char* left;
        bool othersStay;
    } cases[] = {{20, "0", false}, {23, "0", true}, {40, "17", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.needs);
        // The id 0x999 is not among the offered cards, so the filter for the opener's card removes
        // nothing and the cell indices match the list.
        SelectOpener* opener = makeOpener(0x999, c.needs, 10);
        PetCardSelect* w = open(opener, PetCardSelect::kUpgradeMaterials, 6);
        deliver(0x6613, petstest::upSources(sources({15, 7, 30})));
        buildSelect(w);
        ASSERT_TRUE(w->isFilled());
        tick(w, 0);
        // The second card is ticked through another part of its cell, "an", which must have the
        // same effect as the toggle "button1".
        tick(w, 1, "an");
        ui::UESurfaceNode* s = PetCardSelect::sharedSurface();
        // The costs of the two ticked cards, 100 + 200.
        EXPECT_EQ(label(s, "tx3"), "300");
        // The label itself is emptied, and the total is drawn as a chain of texts found under
        // kTotalsTag, which allows the bonus its own colour: white for 22, green for +1.
        EXPECT_EQ(label(s, "tx4"), "");
        EXPECT_EQ(chain(s->findComponent("tx4"), PetCardSelect::kTotalsTag), (std::vector<std::string>{"22", "+1"}));
        EXPECT_EQ(chainColours(s->findComponent("tx4"), PetCardSelect::kTotalsTag),
                  (std::vector<uint32_t>{0xFFFFFF, 0x00FF00}));
        EXPECT_EQ(label(s, "tx5"), c.left);
        EXPECT_TRUE(ticked(0) && ticked(1));
        EXPECT_EQ(toggleShown(2), c.othersStay);
        forget();
        press(w, s, "nk");
        // The explanation is given as soon as the need is met, so the case of 23 has it too,
        // although its toggles are still there. With 17 left there is nothing to explain.
        EXPECT_EQ(notice(), c.needs <= 23 ? "t6/259" : "");
        press(w, s, "b1");
        ASSERT_EQ(opener->handed.size(), 2u);
        EXPECT_EQ(opener->handed[1].cardId, 0x901u) << "in ticking order";
        EXPECT_TRUE(w->isClosing());
        frame();
        frame();
        // The last case expects no notice at all, so the one left by the case before has to be
        // cleared.
        clearNotices();
    }
}

TEST_F(PetCardSelectTest, EvolutionMaterialsConfirmOnlyAtTheCountNeeded) {
    ASSERT_NE(openFilledHub(50), nullptr);
    SelectOpener* opener = makeOpener(0x999);
    PetCardSelect* w = open(opener, PetCardSelect::kEvolutionMaterials, 3);
    // The request names the card to evolve, as the eight bytes of its id.
    EXPECT_EQ(sentOf(0x662a, 1).at(0).body, cardHex(0x999));
    deliver(0x662b, petstest::evoSources(petstest::gradedCards({2, 2, 2, 2})));
    buildSelect(w);
    ui::UESurfaceNode* s = PetCardSelect::sharedSurface();
    // The OK button stays hidden at zero, one and two ticks and appears at three, the limit passed
    // on opening.
    EXPECT_FALSE(shown(s, "b1"));
    tick(w, 0);
    tick(w, 1);
    EXPECT_FALSE(shown(s, "b1"));
    EXPECT_TRUE(toggleShown(3));
    tick(w, 2);
    EXPECT_TRUE(shown(s, "b1"));
    EXPECT_FALSE(toggleShown(3)) << "the others lose their toggles";
    press(w, s, "nk");
    EXPECT_EQ(notice(), "t6/260");
    // Pressing a ticked cell again removes its tick. The count falls to two, so the OK button goes
    // and the unticked cell gets its toggle back.
    tick(w, 1);
    EXPECT_FALSE(shown(s, "b1"));
    EXPECT_TRUE(toggleShown(3));
    EXPECT_FALSE(ticked(1));
}

// Fewer cards offered than the evolution takes: said as the list opens,
// since the OK would never come, and again on "why can't I choose more";
// enough cards say nothing.
TEST_F(PetCardSelectTest, AnEvolutionOfferOfTooFewCardsIsSaidAtOnce) {
    ASSERT_NE(openFilledHub(50), nullptr);
    struct Case {
        size_t offered;
        const char* said;
    } cases[] = {{3, ""}, {2, ""}, {1, "t6/564"}};
    // Two cards are needed. An offer of exactly two is enough and says nothing; one card is too
    // few.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offered);
        clearNotices();
        PetCardSelect* w = open(makeOpener(0x999), PetCardSelect::kEvolutionMaterials, 2);
        deliver(0x662b, petstest::evoSources(petstest::gradedCards(std::vector<uint8_t>(c.offered, 2))));
        buildSelect(w);
        EXPECT_EQ(w->getCards().size(), c.offered);
        EXPECT_EQ(notice(), c.said);
        clearNotices();
        // No card is ticked here, so with enough cards on offer the button has no reason to give
        // and stays silent.
        press(w, PetCardSelect::sharedSurface(), "nk");
        EXPECT_EQ(notice(), c.said) << "why one cannot choose more";
        w->close();
        frame();
        frame();
    }
}

// A locked card carries its lock and is refused as material and for sale.
TEST_F(PetCardSelectTest, ALockedCardShowsItsLockAndIsNeverTicked) {
    ASSERT_NE(openFilledHub(50), nullptr);
    struct Case {
        const char* what;
        int mode;
        uint16_t list;
    } cases[] = {{"evolution", PetCardSelect::kEvolutionMaterials, 0x662b}, {"sale", PetCardSelect::kSale, 0x6631}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const bool sale = c.mode == PetCardSelect::kSale;
        PetCardSelect* w = open(sale ? nullptr : makeOpener(0x999), c.mode, 2);
        std::vector<Card> cards = petstest::gradedCards({2, 2, 2});
        // The middle card is locked, so that the cards on both sides can show that ticking still
        // works around it.
        cards[1].locked = 1;
        deliver(c.list, sale ? petstest::saleList(cards) : petstest::evoSources(cards));
        buildSelect(w);
        // The lock hangs as a tagged child of the icon, which is the first child of the cell's
        // part "1". A missing part or icon gives null, the same as no lock.
        auto lockOf = [](size_t cell) {
            sg2d::SGNode* canvas = ui::partNamed(PetCardSelect::poolCell(cell), "1");
            sg2d::SGNode* icon = canvas != nullptr && canvas->getChildrenCount() > 0
                                     ? static_cast<sg2d::SGNode*>(canvas->getChildren()->objectAtIndex(0))
                                     : nullptr;
            return icon != nullptr ? icon->getChildByTag(quorvel::pets::kLockTag) : nullptr;
        };
        EXPECT_NE(lockOf(1), nullptr) << "the lock mark";
        EXPECT_EQ(lockOf(0), nullptr);
        clearNotices();
        // Both ways of ticking a cell are tried, since a check on the toggle alone would leave the
        // other way open.
        for (const char* which : {"button1", "an"}) {
            tick(w, 1, which);
            EXPECT_FALSE(ticked(1)) << which;
            EXPECT_TRUE(w->getSelected().empty()) << which;
            EXPECT_EQ(notice(), "t6/262") << which;
        }
        tick(w, 0);
        tick(w, 2);
        // The limit is 2, so both ticks fit only if the refused card took up no place in the
        // count.
        EXPECT_EQ(w->getSelected().size(), 2u) << "the others tick as ever";
        forget();
        if (sale) {
            press(w, PetCardSelect::sharedSurface(), "b2");
            std::vector<worldtest::Sent> sold = sentOf(0x6632, 1);
            ASSERT_EQ(sold.size(), 1u);
            // The body starts with the count in two bytes, lowest first, so "0200" is two cards;
            // the ids follow.
            EXPECT_EQ(sold[0].body, "0200" + cardHex(0x900) + cardHex(0x902)) << "the locked card is not sold";
        }
        press(w, PetCardSelect::sharedSurface(), "close");
        frame();
        frame();
    }
}

TEST_F(PetCardSelectTest, AnEmptyEvolutionListClosesWithItsNotice) {
    ASSERT_NE(openFilledHub(50), nullptr);
    PetCardSelect* w = open(makeOpener(), PetCardSelect::kEvolutionMaterials, 2);
    deliver(0x662b, petstest::evoSources({}));
    // No frame runs between the list and this check: an empty offer closes the window on arrival.
    EXPECT_TRUE(w->isClosing());
    EXPECT_EQ(notice(), "t1/229");
}

// The card of grade 15 makes the window ask; grades 2 and 1 alone would sell without a question.
// The second card is ticked first so that ticking order and list order differ.
TEST_F(PetCardSelectTest, AValuableCardAsksBeforeTheSaleAndBothIdsGoInTickingOrder) {
    ASSERT_NE(openFilledHub(50), nullptr);
    PetCardSelect* w = open(nullptr, PetCardSelect::kSale, PetCardSelect::kSaleLimit);
    deliver(0x6631, petstest::saleList(petstest::gradedCards({2, 15, 1})));
    buildSelect(w);
    ui::UESurfaceNode* s = PetCardSelect::sharedSurface();
    tick(w, 1);
    tick(w, 0);
    // The sale values go by position, 10 for the first card and 20 for the second, whatever their
    // grades.
    EXPECT_EQ(label(s, "tx6"), "30");
    forget();
    press(w, s, "b2");
    ASSERT_EQ(popUps(), 1);
    quorvel::PopUpUI* popup = quorvel::PopUpNode::getInstance()->getShownPopUp();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getPopUpId(), PetCardSelect::kSalePopUpId);
    EXPECT_EQ(popup->getMessageText()->getPlainText(), "t6/261");
    EXPECT_TRUE(sentOf(0x6632).empty()) << "nothing sold before the answer";
    // Cancelling keeps the ticks, so the next press on "b2" asks about the same two cards again.
    ASSERT_TRUE(answerPopUp(false));
    EXPECT_TRUE(sentOf(0x6632).empty()) << "cancelled";
    frame();
    press(w, s, "b2");
    ASSERT_TRUE(answerPopUp(true));
    std::vector<worldtest::Sent> sold = sentOf(0x6632, 1);
    ASSERT_EQ(sold.size(), 1u);
    EXPECT_EQ(sold[0].body, "0200" + cardHex(0x901) + cardHex(0x900));
    // The third card was not ticked, so a later refusal of the list must not be taken for the
    // result of selling everything.
    EXPECT_FALSE(w->isSoldAll());

    // Done: the list and the hub's list asked again; ticks and cells let go.
    forget();
    deliver(0x6633, Body().str("Sold."));
    EXPECT_EQ(notice(), "Sold.");
    EXPECT_EQ(noticeRgb(), ui::kGreen) << "a sale is a success";
    EXPECT_EQ(sentOf(0x6630, 1).size(), 1u);
    EXPECT_EQ(sentOf(0x6600, 1).size(), 1u);
    EXPECT_TRUE(w->getSelected().empty());
    EXPECT_EQ(label(s, "tx6"), "0");
    // The cells drop their cards when the sale is confirmed, before the new list arrives, so none
    // points at a card that may be gone.
    EXPECT_EQ(PetCardSelect::cellCard(0), nullptr);
}

// With both cards sold the server may refuse the reload or send an empty list. A refusal closes
// the window without its message; an empty list leaves it open.
TEST_F(PetCardSelectTest, LowGradesSellAtOnceAndSellingAllMakesARefusedReloadSilent) {
    ASSERT_NE(openFilledHub(50), nullptr);
    struct Case {
        const char* what;
        bool refusedReload;
    } cases[] = {{"the reload refused", true}, {"an empty reload", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PetCardSelect* w = open(nullptr, PetCardSelect::kSale, PetCardSelect::kSaleLimit);
        deliver(0x6631, petstest::saleList(petstest::gradedCards({2, 1})));
        buildSelect(w);
        tick(w, 0);
        tick(w, 1);
        forget();
        press(w, PetCardSelect::sharedSurface(), "b2");
        EXPECT_EQ(popUps(), 0);
        EXPECT_EQ(sentOf(0x6632, 1).size(), 1u);
        // Set when the sale is sent, before any answer, since the reload's refusal has to find it
        // already set.
        EXPECT_TRUE(w->isSoldAll());
        clearNotices();
        if (c.refusedReload) {
            deliver(0x6631, Body().str("Nothing to sell."), 1);
            EXPECT_TRUE(w->isClosing());
            EXPECT_EQ(notice(), "") << "silent after selling all";
        } else {
            deliver(0x6631, petstest::saleList({}));
            // Unlike an empty offer of evolution materials, an empty sale list does not close the
            // window, so the test closes it by hand.
            EXPECT_FALSE(w->isClosing());
            EXPECT_TRUE(w->isVisible());
            EXPECT_EQ(PetCardSelect::poolCell(0)->getParent(), nullptr) << "an empty list";
            press(w, PetCardSelect::sharedSurface(), "close");
        }
        frame();
        frame();
    }
}

TEST_F(PetCardSelectTest, ConfirmWithoutAnOpenerOnlyClosesAndTakesItsPopUpAlong) {
    ASSERT_NE(openFilledHub(50), nullptr);
    PetCardSelect* w = open(nullptr, PetCardSelect::kSale, PetCardSelect::kSaleLimit);
    // A single card of grade 5 is already enough to bring up the question.
    deliver(0x6631, petstest::saleList(petstest::gradedCards({5})));
    buildSelect(w);
    EXPECT_TRUE(shown(PetCardSelect::sharedSurface(), "b1") && shown(PetCardSelect::sharedSurface(), "b2"));
    EXPECT_TRUE(shown(PetCardSelect::sharedSurface(), "cswz"));
    EXPECT_FALSE(shown(PetCardSelect::sharedSurface(), "sjwz") || shown(PetCardSelect::sharedSurface(), "jhwz"));
    tick(w, 0);
    press(w, PetCardSelect::sharedSurface(), "b2");
    ASSERT_EQ(popUps(), 1);
    forget();
    // "b1" would hand the ticked cards to the opener. With none there is nobody to call, and the
    // window just closes while its question is still open.
    press(w, PetCardSelect::sharedSurface(), "b1");
    EXPECT_TRUE(w->isClosing());
    frame();
    frame();
    EXPECT_EQ(popUps(), 0) << "the sale's question went with its window";
    // Taking the pop-up away must not count as a yes.
    EXPECT_TRUE(sentOf(0x6632).empty());
}

// The message is shown on arrival, but the closing waits until the pool is complete. The opener
// reports itself hidden, so it would stay behind unseen if the window did not close it too.
TEST_F(PetCardSelectTest, ARefusalWhileCellsBuildShowsAtOnceAndClosesWhenBuilt) {
    ASSERT_NE(openFilledHub(50), nullptr);
    SelectOpener* opener = makeOpener();
    opener->hidden = true;
    PetCardSelect* w = open(opener, PetCardSelect::kUpgradeMaterials, 6);
    // The case needs a pool still growing when the refusal comes; with 50 cells ready there would
    // be nothing to wait for.
    ASSERT_LT(PetCardSelect::poolSize(), 50u);
    deliver(0x6613, Body().str("Come back later."), 1);
    EXPECT_EQ(notice(), "Come back later.");
    EXPECT_FALSE(w->isClosing()) << "the cells build on";
    // The loop stops in the frame that closes the window, and the bound of 20 keeps a window that
    // never closes from hanging the test.
    for (int i = 0; i < 20 && !w->isClosing(); ++i) frame();
    EXPECT_TRUE(w->isClosing());
    EXPECT_EQ(PetCardSelect::poolSize(), 50u);
    EXPECT_EQ(opener->closes, 1) << "a hidden opener closes with it";
}

TEST_F(PetCardSelectTest, ANewListLeavesNoTickOrCellOnTheOldOne) {
    ASSERT_NE(openFilledHub(50), nullptr);
    PetCardSelect* w = open(nullptr, PetCardSelect::kSale, PetCardSelect::kSaleLimit);
    deliver(0x6631, petstest::saleList(petstest::gradedCards({1, 1, 1})));
    buildSelect(w);
    tick(w, 2);
    ASSERT_EQ(w->getSelected().size(), 1u);
    // A second list (the server's, unasked) replaces the first.
    deliver(0x6631, petstest::saleList(petstest::gradedCards({1})));
    EXPECT_TRUE(w->getSelected().empty());
    for (size_t i = 0; i < PetCardSelect::poolSize(); ++i) {
        // Cell 0 holds the new list's single card; the cells that showed the second and third
        // cards must be empty.
        EXPECT_EQ(PetCardSelect::cellCard(i) != nullptr, i < 1) << i;
    }
    // The old third cell is gone from the list; a tap on its toggle does nothing.
    tick(w, 2);
    EXPECT_TRUE(w->getSelected().empty());
}

// The pool's cells outlive the window, so an icon from the first window is still there for the
// second and can be tapped before it has a card of the new list.
TEST_F(PetCardSelectTest, AKeptIconTappedWhileALargerPoolBuildsReachesNoCardThenItsNewOne) {
    ASSERT_NE(openFilledHub(4), nullptr);
    PetCardSelect* first = open(nullptr, PetCardSelect::kSale, PetCardSelect::kSaleLimit);
    deliver(0x6631, petstest::saleList(petstest::gradedCards({1, 1})));
    buildSelect(first);
    // Taken from the pool while the first window is open, then used again in the second: it is the
    // same object in both.
    qv_uiedit::UEComponent* kept = ui::partNamed(PetCardSelect::poolCell(0), "1");
    ASSERT_NE(kept, nullptr);
    press(first, PetCardSelect::sharedSurface(), "close");
    frame();
    frame();
    // A larger capacity: the next window builds the missing cells over frames.
    deliver(0x6601, pettest::list(9, sixCards()));
    PetCardSelect* next = open(nullptr, PetCardSelect::kSale, PetCardSelect::kSaleLimit);
    std::vector<Card> larger = petstest::gradedCards({1, 1, 1, 1, 1, 1});
    // The ids move from 0x900 on to 0xa00 on, so the request below shows whether the icon led to
    // the old card or the new one.
    for (Card& c : larger) c.id += 0x100;
    deliver(0x6631, petstest::saleList(larger));
    ASSERT_FALSE(next->isFilled()) << "the pool's frames are still to come";
    forget();
    // The list has arrived but the cells are not filled, so this tap must send nothing. Of the two
    // taps, only the one after filling may make a request.
    next->onComponentClicked("1", kept);
    buildSelect(next);
    ASSERT_TRUE(next->isFilled());
    next->onComponentClicked("1", kept);
    const std::vector<worldtest::Sent> asked = sentOf(0x6602, 1);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].body, cardHex(0xa00) + "01") << "the new list's first card";
}

TEST_F(PetCardSelectTest, TheGuidesTickBoxIsThatOfAListedCellOnly) {
    ASSERT_NE(openFilledHub(50), nullptr);
    auto guide = quorvel::NewPlayerHelper::windows().petCardSelectToggle;
    ASSERT_NE(guide, nullptr);
    // The guide's function can be called at any moment, so without a window it has to give null
    // rather than a toggle from the kept pool.
    EXPECT_EQ(guide(0), nullptr) << "no window";
    PetCardSelect* w = open(nullptr, PetCardSelect::kSale, PetCardSelect::kSaleLimit);
    deliver(0x6631, petstest::saleList(petstest::gradedCards({1, 1})));
    buildSelect(w);
    ASSERT_NE(PetCardSelect::findCellToggle(1), nullptr);
    EXPECT_EQ(guide(1), PetCardSelect::findCellToggle(1));
    EXPECT_EQ(ui::partNamed(PetCardSelect::poolCell(1), "button1"), PetCardSelect::findCellToggle(1));
    // Cell 2 exists in the pool but holds no card. The indices -1 and 50 lie just outside a pool
    // of 50 cells and must give null as well.
    EXPECT_EQ(PetCardSelect::findCellToggle(2), nullptr) << "not in the list";
    EXPECT_EQ(PetCardSelect::findCellToggle(-1), nullptr);
    EXPECT_EQ(PetCardSelect::findCellToggle(50), nullptr);
    EXPECT_EQ(guide(2), nullptr);
}

// The sums are kept in 64 bits and cut to 32 only for the packet, where a total that is too large
// becomes the highest value instead of wrapping to a small one.
TEST(PetCardSumsTest, SumsDoNotWrapAndTheWireStopsAtTheTop) {
    constexpr uint32_t kTop = std::numeric_limits<uint32_t>::max();
    struct Case {
        const char* what;
        std::vector<std::pair<uint32_t, uint32_t>> materials;  // exp, cost
        uint16_t percent;
        uint64_t experience, bonus, cost;
        // Experience and bonus together, held at kTop: 22 + 1 gives 23, while two full cards at
        // 100 percent come to four times kTop and are cut.
        uint32_t wire;
    } cases[] = {
        {"bonus per card, rounded down", {{15, 1}, {7, 2}}, 10, 22, 1, 3, 23},
        {"no materials", {}, 50, 0, 0, 0, 0},
        {"large values", {{kTop, kTop}, {kTop, kTop}}, 100, 2ull * kTop, 2ull * kTop, 2ull * kTop, kTop},
        {"a large percent", {{kTop, 0}}, 65535, kTop, uint64_t(kTop) * 65535 / 100, 0, kTop},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Sized before any address is taken; a vector that grew in the loop could move its records
        // and leave the pointers dangling.
        std::vector<quorvel::PetCardUpSourceInfo> records(c.materials.size());
        std::vector<const quorvel::PetCardUpSourceInfo*> pointers;
        for (size_t i = 0; i < records.size(); ++i) {
            records[i].expValue = c.materials[i].first;
            records[i].extraValueD = c.materials[i].second;
            pointers.push_back(&records[i]);
        }
        const quorvel::pets::UpgradeSums s = quorvel::pets::upgradeSums(pointers, c.percent);
        EXPECT_EQ(s.experience, c.experience);
        EXPECT_EQ(s.bonus, c.bonus);
        EXPECT_EQ(s.cost, c.cost);
        EXPECT_EQ(quorvel::pets::toWire(s.total()), c.wire);
    }
    std::vector<quorvel::PetCardInfo> sale(3);
    std::vector<quorvel::PetCardInfo*> pointers;
    for (auto& card : sale) {
        card.extraValueB = kTop;
        pointers.push_back(&card);
    }
    // Three times the 32-bit maximum is 12884901885, which a 32-bit sum would have wrapped.
    EXPECT_EQ(quorvel::pets::saleValue(pointers), 3ull * kTop);
    quorvel::PetCardInfo needy;
    needy.extraValueA = 23;
    // 23 needed and 23 given leaves 0; with 5 given, 18 are left.
    EXPECT_EQ(quorvel::pets::experienceLeft(needy, 23), 0u);
    EXPECT_EQ(quorvel::pets::experienceLeft(needy, 5), 18u);
}

}  // namespace
