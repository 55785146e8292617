// The upgrade and evolution pages: the preview asked with the bonus and
// shown as label chains, the confirmations (a pop-up for valuable
// materials, closed with the page), the upgrade result with or without a
// level-up, the slots' notices, the evolution's material count, its result
// opening the evolved card's detail, and the detail asked again on leaving.
#include "tests/game/features/pets/PetCardChoiceSupport.h"

#include <algorithm>
#include <cstdio>

#include "game/core/SoundController.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/TextShow.h"
#include "game/ui/UEPRoot.h"
#include "tests/game/core/foundation/FoundationTestSupport.h"

namespace {

using petstest::Body;
using petstest::Card;
using petstest::hex;
using petstest::Source;
using quorvel::PetCardEvolution;
using quorvel::PetCardInfo;
using quorvel::PetCardPage;
using quorvel::PetCardSelect;
using quorvel::PetCardUpgrade;

// The defaults feed the expected texts: level 5 of 20 reads "Lv.5/20" and the range 40 to 55 reads
// "40-55". The id 0x777 is the one the previews and results must carry.
PetCardInfo mainCard(uint8_t level = 5, uint8_t maxLevel = 20, uint16_t bonus = 10) {
    PetCardInfo c;
    c.cardId = 0x777;
    c.name = "Moss";
    c.level = level;
    c.maxLevel = maxLevel;
    c.grade = 12;
    c.rangeMin = 40;
    c.rangeMax = 55;
    c.iconId = 1;
    c.extraValueA = 500;
    c.setExpBonusPercent(bonus);
    return c;
}

std::vector<PetCardInfo> materialsOf(const std::vector<uint8_t>& grades) {
    std::vector<PetCardInfo> out;
    for (size_t i = 0; i < grades.size(); ++i) {
        PetCardInfo c;
        // Uses the same ids as gradedCards, so expected request bodies can be built from 0x900 + i
        // whichever way the cards were chosen.
        c.cardId = 0x900 + i;
        c.grade = grades[i];
        c.iconId = 2;
        out.push_back(c);
    }
    return out;
}

// The pointers lead into the caller's vector and hold while it lives and is not resized. The
// non-const reference also keeps a temporary from being passed.
std::vector<PetCardInfo*> pointers(std::vector<PetCardInfo>& cards) {
    std::vector<PetCardInfo*> out;
    for (PetCardInfo& c : cards) out.push_back(&c);
    return out;
}

class PetCardPagesTest : public petstest::ChoiceTest {
protected:
    void SetUp() override {
        petstest::ChoiceTest::SetUp();
        quorvel::SoundController::getInstance(1);
    }
    template <class W>
    W* openPage(const PetCardInfo* card) {
        // Every call opens a filled hub first, so a test that wants a second page on the same
        // stack creates it directly. A null card is passed on, as one test opens a page without
        // one. Nothing is forgotten after the page is added, so what it asks on opening can still
        // be read.
        if (openFilledHub() == nullptr) return nullptr;
        W* page = W::create(card);
        if (page != nullptr) hudStack()->addMenu(page, 0);
        frame();
        return page;
    }
    int played(const char* name) {
        int n = 0;
        // Each recorded call that contains the file name adds one, so tests clear the list before
        // the step they measure.
        for (const std::string& c : sound.output.calls) n += c.find(std::string(name) + ".mp3") != std::string::npos;
        return n;
    }
    static bool hasLevelUp(sg2d::SGNode* under) {
        // Looks at direct children alone, so the caller must pass the very node the flash is
        // attached to: the surface's root for a page, the window itself for a detail.
        return under != nullptr && under->getChildByTag(quorvel::PetCardPage::kLevelUpTag) != nullptr;
    }
    coretest::RecordedSound sound;
};

TEST_F(PetCardPagesTest, TheUpgradePreviewAsksWithTheBonusAndShowsTheSums) {
    PetCardInfo card = mainCard();
    PetCardUpgrade* page = openPage<PetCardUpgrade>(&card);
    ASSERT_NE(page, nullptr);
    ui::UESurfaceNode* s = page->getSurface();
    EXPECT_FALSE(shown(s, "b3"));
    EXPECT_EQ(label(s, "tx2"), "Lv.5/20");
    EXPECT_EQ(label(s, "m"), "40-55");
    // The materials through the selection window, as the player picks them.
    forget();
    press(page, s, "bt3");
    auto* select = top<PetCardSelect>();
    ASSERT_NE(select, nullptr);
    EXPECT_EQ(select->getMode(), PetCardSelect::kUpgradeMaterials);
    // The click reaches the page although the selection window lies over it, which shows that the
    // page itself refuses to open another.
    press(page, s, "bt1");
    EXPECT_EQ(top<PetCardSelect>(), select) << "one selection window at a time";
    std::vector<Card> cards = petstest::gradedCards({2, 2});
    // The materials bring exp 15 and 7 and cost 100 and 250; the sums checked below come from
    // these and the 10 percent bonus.
    deliver(0x6613, petstest::upSources({{cards[0], 15, 100}, {cards[1], 7, 250}}));
    buildSelect(select);
    tick(select, 0);
    tick(select, 1);
    press(select, PetCardSelect::sharedSurface(), "b1");
    ASSERT_EQ(page->getMaterials().size(), 2u);
    std::vector<worldtest::Sent> asked = sentOf(0x6614, 1);
    ASSERT_EQ(asked.size(), 1u);
    // The bonus is rounded down for each card: 10 percent of 15 is 1 and of 7 is 0, giving 23.
    // Applied to the sum of 22 it would give 24, so this value tells the two ways apart.
    EXPECT_EQ(asked[0].body, hex(0x777, 8) + hex(23, 4)) << "(15 + 1) + (7 + 0)";
    deliver(0x6615, petstest::upPreview(0x777, 0, 3, 0, 9));
    EXPECT_EQ(label(s, "hdjy1"), "23");
    // The cost is the plain sum 100 + 250, without the bonus, while the 9 below comes straight
    // from the preview.
    EXPECT_EQ(label(s, "xhjb1"), "350");
    EXPECT_EQ(label(s, "mjjy1"), "9");
    EXPECT_TRUE(shown(s, "hdjy") && shown(s, "b3"));
    EXPECT_FALSE(shown(s, "b4"));
    // The label's own text is emptied when the chain takes over, or "Lv.5/20" would be drawn under
    // the pieces.
    EXPECT_EQ(label(s, "tx2"), "");
    // With no level gained the middle piece is empty but keeps its place and its green colour. The
    // range works the same way: gain A is 3 and gives "(+3)", gain B is 0 and gives an empty last
    // piece.
    EXPECT_EQ(chain(s->findComponent("tx2"), PetCardUpgrade::kChainTag),
              (std::vector<std::string>{"Lv.5", "", "/20"}));
    EXPECT_EQ(chainColours(s->findComponent("tx2"), PetCardUpgrade::kChainTag),
              (std::vector<uint32_t>{0xFFFFFF, 0x00FF00, 0xFFFFFF}));
    EXPECT_EQ(chain(s->findComponent("m"), PetCardUpgrade::kChainTag),
              (std::vector<std::string>{"40", "(+3)", "-55", ""}));

    // None chosen: the preview asks for 0 and shows "b4".
    forget();
    page->onCardsSelected({});
    // at(0) throws when nothing was sent, so a lost request fails the test instead of reading past
    // the end.
    EXPECT_EQ(sentOf(0x6614, 1).at(0).body, hex(0x777, 8) + hex(0, 4));
    deliver(0x6615, petstest::upPreview(0x777, 0, 0, 0, 0));
    EXPECT_FALSE(shown(s, "b3"));
    EXPECT_TRUE(shown(s, "b4"));
}

TEST_F(PetCardPagesTest, SixMaterialsAtMostAndValuableOnesAskFirst) {
    // Grade 3 asks while 2 and 15 do not. In the last row the grade 14 card comes seventh and is
    // dropped by the limit of six, so the confirmation never sees it.
    struct Case {
        const char* what;
        std::vector<uint8_t> grades;
        bool asks;
    } cases[] = {
        {"grades 2 and 15", {2, 15}, false},
        {"a grade 3", {2, 3}, true},
        {"a grade 14 among seven", {1, 1, 1, 1, 1, 1, 14}, false},
    };
    PetCardInfo card = mainCard();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PetCardUpgrade* page = openPage<PetCardUpgrade>(&card);
        ASSERT_NE(page, nullptr);
        std::vector<PetCardInfo> materials = materialsOf(c.grades);
        page->onCardsSelected(pointers(materials));
        const size_t kept = std::min<size_t>(6, c.grades.size());
        ASSERT_EQ(page->getMaterials().size(), kept);
        forget();
        press(page, page->getSurface(), "b3");
        std::string ids;
        for (size_t i = 0; i < kept; ++i) ids += hex(0x900 + i, 8);
        // The body is the card's id in 8 bytes, a 2 byte count and 8 bytes for each kept material,
        // so six of them make 58 bytes.
        const std::string body = hex(0x777, 8) + hex(kept, 2) + ids;
        if (c.asks) {
            ASSERT_EQ(popUps(), 1);
            EXPECT_EQ(quorvel::PopUpNode::getInstance()->getShownPopUp()->getMessageText()->getPlainText(), "t1/223");
            press(page, page->getSurface(), "b3");
            EXPECT_EQ(popUps(), 1) << "no second pop-up";
            ASSERT_TRUE(answerPopUp(false));
            EXPECT_TRUE(sentOf(0x6616).empty()) << "cancelled";
            // Gives the cancelled pop-up a frame to leave before the button is pressed again and a
            // new one must open.
            frame();
            press(page, page->getSurface(), "b3");
            ASSERT_TRUE(answerPopUp(true));
        }
        std::vector<worldtest::Sent> sent = sentOf(0x6616, 1);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].body, body);
        // A refusal keeps the materials and the button.
        deliver(0x6615, petstest::upPreview(0x777, 1, 0, 0, 0));
        // The preview just before brings b3 up, so the check after this refusal has a visible
        // button that could be lost. The trailing 1 marks the refusal and its text becomes the
        // notice.
        deliver(0x6617, Body().str("The server says no."), 1);
        EXPECT_EQ(notice(), "The server says no.");
        EXPECT_EQ(page->getMaterials().size(), kept);
        EXPECT_TRUE(shown(page->getSurface(), "b3"));
        page->close();
        frame();
        frame();
        // Notices live in a shared object, so one left here could be read as the next case's.
        clearNotices();
    }
}

TEST_F(PetCardPagesTest, TheUpgradeResultKeepsTheBonusAndFlashesOnlyOnANewLevel) {
    struct Case {
        // The card starts at level 5, so a result of 5 is no gain and 7 is a gain of two.
        uint8_t newLevel;
        bool flashes;
    } cases[] = {{5, false}, {7, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.newLevel));
        PetCardInfo card = mainCard(5, 20, 10);
        PetCardUpgrade* page = openPage<PetCardUpgrade>(&card);
        ASSERT_NE(page, nullptr);
        std::vector<PetCardInfo> materials = materialsOf({1});
        page->onCardsSelected(pointers(materials));
        // The preview promises two levels in both cases. The first case still must not flash, so
        // the flash has to follow the level in the result and not the preview.
        deliver(0x6615, petstest::upPreview(0x777, 2, 1, 1, 1));
        sound.output.calls.clear();
        forget();
        // The bonus is not set here: the page must carry its own 10 percent over when it takes the
        // new card in.
        Card after;
        after.id = 0x777;
        after.level = c.newLevel;
        after.maxLevel = 20;
        after.name = "Moss";
        Body b;
        pettest::card(b, after);
        deliver(0x6617, b);
        EXPECT_EQ(page->getSelectedCard()->level, c.newLevel);
        EXPECT_EQ(page->getSelectedCard()->expBonusPercent(), 10) << "the page's bonus stays";
        EXPECT_TRUE(page->getMaterials().empty());
        EXPECT_EQ(sentOf(0x6600, 1).size(), 1u);
        EXPECT_EQ(played(PetCardUpgrade::kUpgradeSound), 1);
        EXPECT_EQ(hasLevelUp(page->getSurface()->getRoot()), c.flashes);
        // The materials are spent, so the page falls back to the state without any: b4 in place of
        // b3, and the sums emptied.
        EXPECT_FALSE(shown(page->getSurface(), "b3"));
        EXPECT_TRUE(shown(page->getSurface(), "b4"));
        EXPECT_FALSE(shown(page->getSurface(), "hdjy"));
        EXPECT_EQ(label(page->getSurface(), "hdjy1"), "");
        page->close();
        frame();
        frame();
    }
}

TEST_F(PetCardPagesTest, SlotsSayWhyNothingOpensAndLeavingAsksTheDetailAgain) {
    PetCardUpgrade* none = openPage<PetCardUpgrade>(nullptr);
    ASSERT_NE(none, nullptr);
    press(none, none->getSurface(), "bt2");
    EXPECT_EQ(notice(), "t1/227");
    EXPECT_EQ(top<PetCardSelect>(), nullptr);
    forget();
    none->close();
    frame();
    frame();
    EXPECT_TRUE(sentOf(0x6602).empty()) << "opened without a card: nothing asked";
    clearNotices();

    // This local hides the fixture's template of the same name, which is why the call further down
    // needs this->. At level 20 of 20 the slot answers with a notice of its own.
    PetCardInfo top = mainCard(20, 20);
    PetCardUpgrade* page = PetCardUpgrade::create(&top);
    hudStack()->addMenu(page, 0);
    frame();
    press(page, page->getSurface(), "bt1");
    EXPECT_EQ(notice(), "t1/230");
    EXPECT_EQ(this->top<PetCardSelect>(), nullptr);
    // A confirmation left open goes with the page.
    std::vector<PetCardInfo> materials = materialsOf({5});
    // Handing the materials over directly goes round the slots, which refuse a card at its highest
    // level. Grade 5 is one that asks first, so a pop-up stands open when the page is closed.
    page->onCardsSelected(pointers(materials));
    press(page, page->getSurface(), "b3");
    ASSERT_EQ(popUps(), 1);
    forget();
    press(page, page->getSurface(), "close");
    frame();
    frame();
    EXPECT_EQ(popUps(), 0) << "the pop-up closed with its page";
    std::vector<worldtest::Sent> asked = sentOf(0x6602, 1);
    ASSERT_EQ(asked.size(), 1u);
    // Leaving asks for the card's detail by id, with a zero byte after it.
    EXPECT_EQ(asked[0].body, hex(0x777, 8) + "00");
    EXPECT_TRUE(sentOf(0x6616).empty());
}

TEST_F(PetCardPagesTest, TheEvolveButtonFollowsTheCountThePreviewNames) {
    PetCardInfo card = mainCard();
    PetCardEvolution* page = openPage<PetCardEvolution>(&card);
    ASSERT_NE(page, nullptr);
    ui::UESurfaceNode* s = page->getSurface();
    // Sent on opening, without a press: the page cannot know how many materials it needs until the
    // reply comes.
    EXPECT_EQ(sentOf(0x6628, 1).at(0).body, hex(0x777, 8));
    deliver(0x6629, petstest::evoPreview(0x777, 3));
    // Three materials are needed and none is chosen, so b2 stands in the place it shares with b1.
    EXPECT_TRUE(shown(s, "b2"));
    EXPECT_FALSE(shown(s, "b1"));
    EXPECT_TRUE(shown(s, "cw1"));
    EXPECT_FALSE(shown(s, "cw1no"));
    EXPECT_EQ(label(s, "tx3"), "Next");
    EXPECT_EQ(label(s, "tx4"), "Lv.1/40");
    EXPECT_EQ(label(s, "tx5"), "Water card x3");
    EXPECT_EQ(page->getMaterialCount(), 3);
    // A slot for each card it takes.
    for (const char* slot : {"1", "2", "3"}) EXPECT_TRUE(shown(s, slot)) << slot;
    for (const char* slot : {"4", "5"}) EXPECT_FALSE(shown(s, slot)) << slot;
    // Through the selection window, which names the material.
    press(page, s, "3");
    auto* select = top<PetCardSelect>();
    ASSERT_NE(select, nullptr);
    deliver(0x662b, petstest::evoSources(petstest::gradedCards({2, 2, 2})));
    buildSelect(select);
    EXPECT_EQ(label(PetCardSelect::sharedSurface(), "tx1"), "Water card");
    EXPECT_EQ(label(PetCardSelect::sharedSurface(), "tx2"), "0/3");
    tick(select, 0);
    EXPECT_EQ(label(PetCardSelect::sharedSurface(), "tx2"), "1/3");
    // Closed without confirming, so the tick is dropped and the page still has no materials; they
    // are handed over directly below.
    select->close();
    frame();
    frame();
    std::vector<PetCardInfo> two = materialsOf({2, 2});
    page->onCardsSelected(pointers(two));
    // Two cards out of three are enough to offer the button. Whether they suffice is left to the
    // server, whose refusal below keeps the page open with both cards.
    EXPECT_TRUE(shown(s, "b1")) << "the count is not compared again";
    forget();
    press(page, s, "b1");
    EXPECT_EQ(sentOf(0x662c, 1).at(0).body, hex(0x777, 8) + "0200" + hex(0x900, 8) + hex(0x901, 8));
    deliver(0x662d, Body().str("Not enough material"), 1);
    EXPECT_EQ(notice(), "Not enough material");
    EXPECT_FALSE(page->isClosing());
    EXPECT_EQ(page->getMaterials().size(), 2u);

    std::vector<PetCardInfo> six = materialsOf({1, 1, 1, 1, 1, 1});
    page->onCardsSelected(pointers(six));
    // This page has five slots and drops the sixth card, where the upgrade page takes six.
    EXPECT_EQ(page->getMaterials().size(), 5u);
}

TEST_F(PetCardPagesTest, NoMaterialNeededEvolvesWithoutIdsAndAClosedStateOpensNothing) {
    PetCardInfo card = mainCard();
    PetCardEvolution* page = openPage<PetCardEvolution>(&card);
    ASSERT_NE(page, nullptr);
    deliver(0x6629, petstest::evoPreview(0x777, 0));
    // A needed count of 0 offers the button at once, and the request then carries a zero count and
    // no ids.
    EXPECT_TRUE(shown(page->getSurface(), "b1"));
    forget();
    press(page, page->getSurface(), "b1");
    EXPECT_EQ(sentOf(0x662c, 1).at(0).body, hex(0x777, 8) + "0000");
    // The state decides before the count does: two materials are named, yet the slot gives a
    // notice and opens no selection.
    deliver(0x6629, petstest::evoPreview(0x777, 2, PetCardEvolution::kNoMaterials));
    press(page, page->getSurface(), "1");
    EXPECT_EQ(notice(), "t1/228");
    EXPECT_EQ(top<PetCardSelect>(), nullptr);
    // Closed without evolving: the card's detail again.
    forget();
    press(page, page->getSurface(), "close");
    frame();
    frame();
    EXPECT_EQ(sentOf(0x6602, 1).at(0).body, hex(0x777, 8) + "00");
}

TEST_F(PetCardPagesTest, TheEvolvedCardsDetailOpensUnderTheFlashWhenThePageGoes) {
    PetCardInfo card = mainCard();
    PetCardEvolution* page = openPage<PetCardEvolution>(&card);
    ASSERT_NE(page, nullptr);
    deliver(0x6629, petstest::evoPreview(0x777, 0));
    press(page, page->getSurface(), "b1");
    // Cleared after the press, so the one sound and the one 0x6600 below belong to the reply.
    sound.output.calls.clear();
    forget();
    Card evolved;
    evolved.id = 0x777;
    evolved.name = "Elder Moss";
    // The reply comes with mode 1, which by itself would hide the owner's buttons. The page has to
    // set it to 0 before the detail is built, as checked below.
    deliver(0x662d, pettest::detail(1, evolved));
    EXPECT_TRUE(page->isClosing());
    EXPECT_EQ(played(PetCardEvolution::kEvolvedSound), 1);
    EXPECT_EQ(sentOf(0x6600, 1).size(), 1u);
    std::vector<quorvel::PetCardDetail*> details;
    // The detail opens once the page has left, which takes some frames; the loop stops at the
    // first one that shows it and gives up after five.
    for (int i = 0; i < 5 && details.empty(); ++i) {
        frame();
        details = windowsOf<quorvel::PetCardDetail>();
    }
    ASSERT_EQ(details.size(), 1u);
    EXPECT_EQ(details[0]->getCard().name, "Elder Moss");
    EXPECT_EQ(details[0]->getResponse()->mode, 0) << "the owner's controls";
    EXPECT_TRUE(details[0]->hasOwnerControls());
    EXPECT_TRUE(hasLevelUp(details[0])) << "the flash over the new detail";
    EXPECT_TRUE(sentOf(0x6602).empty()) << "no second detail asked";
}

}  // namespace

namespace {

TEST_F(PetCardPagesTest, TheHubSellsAndTheDetailOpensBothPagesWithItsBonus) {
    quorvel::PetCardUI* hub = openFilledHub();
    ASSERT_NE(hub, nullptr);
    press(hub, hub->getSurface(), "b2");
    auto* sale = top<PetCardSelect>();
    ASSERT_NE(sale, nullptr);
    EXPECT_EQ(sale->getMode(), PetCardSelect::kSale);
    EXPECT_EQ(hub->getSelectPage(), sale);
    EXPECT_EQ(sentOf(0x6630, 1).size(), 1u);
    sale->close();
    // The hub clears its pointer when the window really leaves, so frames must run before it is
    // checked.
    frame();
    frame();
    EXPECT_EQ(hub->getSelectPage(), nullptr) << "the slot cleared as the window left";

    struct Case {
        const char* button;
        bool upgrade;
    } cases[] = {{"but4", true}, {"but5", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        Card card;
        card.id = 0x777;
        // The bonus of 25 travels in the detail's reply, not in the card, and must reach the page
        // through the detail.
        deliver(0x6603, pettest::detail(0, card, 1, 1, {{}, {}, {}, {}}, 25));
        std::vector<quorvel::PetCardDetail*> details = windowsOf<quorvel::PetCardDetail>();
        ASSERT_EQ(details.size(), 1u);
        press(details[0], details[0]->getSurface(), c.button);
        for (int i = 0; i < 3; ++i) frame();
        // Both sides are cast to the common base because the two branches need one type. If the
        // wrong page is on top, the cast inside top gives null and the check below fails.
        quorvel::PetCardPage* page = c.upgrade ? static_cast<quorvel::PetCardPage*>(top<PetCardUpgrade>())
                                               : static_cast<quorvel::PetCardPage*>(top<PetCardEvolution>());
        ASSERT_NE(page, nullptr);
        ASSERT_NE(page->getSelectedCard(), nullptr);
        EXPECT_EQ(page->getSelectedCard()->cardId, 0x777u);
        EXPECT_EQ(page->getSelectedCard()->expBonusPercent(), 25);
        page->close();
        for (int i = 0; i < 3; ++i) frame();
        // Its detail asked again opens a fresh one through the hub.
        for (quorvel::PetCardDetail* d : windowsOf<quorvel::PetCardDetail>()) d->close();
        frame();
        frame();
    }
}

}  // namespace

namespace {

// DETAIL on a page opened from the card's detail goes back to that detail:
// the page goes and the one detail is asked again, however often it is pressed.
TEST_F(PetCardPagesTest, DetailOnAPageFromTheDetailGoesBackToIt) {
    PetCardInfo card = mainCard();
    for (int kind = 0; kind < 2; ++kind) {
        PetCardPage* page = kind == 0 ? static_cast<PetCardPage*>(openPage<PetCardEvolution>(&card))
                                      : static_cast<PetCardPage*>(openPage<PetCardUpgrade>(&card));
        ASSERT_NE(page, nullptr) << kind;
        forget();
        press(page, page->getSurface(), "cw");
        // Pressed again before a frame runs, while the page may still be in the stack. The second
        // press must not send another request.
        press(page, page->getSurface(), "cw");
        for (int i = 0; i < 3; ++i) frame();
        EXPECT_EQ(top<PetCardPage>(), nullptr) << kind << ": the page went";
        std::vector<worldtest::Sent> asked = sentOf(0x6602, 2);
        ASSERT_EQ(asked.size(), 1u) << kind << ": one detail, the card's own again";
        EXPECT_EQ(asked[0].body, hex(0x777, 8) + "00");
    }
}

// After EVOLVE the old card's other pages go, without asking its detail:
// they offered the spent materials and the card that is no more.
TEST_F(PetCardPagesTest, AnEvolutionClosesTheOldCardsOtherPages) {
    PetCardInfo card = mainCard();
    PetCardUpgrade* upgrade = openPage<PetCardUpgrade>(&card);
    ASSERT_NE(upgrade, nullptr);
    // Keeps the page's memory valid after the stack drops it, so isClosing can still be asked; the
    // release at the end pairs with it.
    upgrade->retain();
    // Created directly so that it lies over the upgrade page on the same stack, with both made for
    // the same card.
    PetCardEvolution* page = PetCardEvolution::create(&card);
    ASSERT_NE(page, nullptr);
    hudStack()->addMenu(page, 0);
    frame();
    deliver(0x6629, petstest::evoPreview(0x777, 0));
    press(page, page->getSurface(), "b1");
    forget();
    Card evolved;
    evolved.id = 0x777;
    evolved.name = "Elder Moss";
    deliver(0x662d, pettest::detail(1, evolved));
    // Checked before any frame has run: the reply itself closes the other page. That page must
    // also skip the detail request it would make on an ordinary close.
    EXPECT_TRUE(upgrade->isClosing()) << "the old card's upgrade page goes too";
    for (int i = 0; i < 5; ++i) frame();
    EXPECT_EQ(top<PetCardUpgrade>(), nullptr);
    EXPECT_TRUE(sentOf(0x6602).empty()) << "no old detail asked";
    std::vector<quorvel::PetCardDetail*> details = windowsOf<quorvel::PetCardDetail>();
    ASSERT_EQ(details.size(), 1u);
    EXPECT_EQ(details[0]->getCard().name, "Elder Moss");
    upgrade->release();
}

}  // namespace
