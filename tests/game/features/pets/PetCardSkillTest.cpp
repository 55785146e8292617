// The skill page and the skill detail: the slots drawn from the skill
// reply (grey icon, level colours, the plus of an empty slot), the reset
// price, the reset through its pop-up (closed with the page), the learn
// moving the candidate, refusals in red, the detail's panels, its learn
// and the requests each step sends.
#include "tests/game/features/pets/PetSkillsTestSupport.h"

#include <cstdio>

#include "game/ui/PopUpNode.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/TextShow.h"

namespace {

using petstest::Body;
using petstest::Card;
using petstest::hex;
using petstest::Slot;
using quorvel::PetCardInfo;
using quorvel::PetCardSkill;
using quorvel::PetCardSkillDetail;

// An id goes out as eight bytes, low byte first. The same id is used for the page's card, the
// server's replies and the hub's row 0, so the learn tests can read a result back with
// getCellCard(0).
constexpr uint64_t kCard = 0x5100;  // the hub's first card

// The card as a reply carries it. Its score is left unset, so a learn reply that sets 4321 or 777
// shows up in whichever copy took it.
Card skillCard() {
    Card c;
    c.id = kCard;
    c.name = "Pet0";
    c.level = 3;
    c.maxLevel = 10;
    c.grade = 12;
    c.icon = 1;
    return c;
}

// The client's form of the same card, handed over when the page opens. Level 3 of 10 comes from
// here, which is why the page can show "3/10" before any reply.
PetCardInfo pageCard() {
    PetCardInfo c;
    c.cardId = kCard;
    c.name = "Pet0";
    c.tagText = "Leaf";
    c.level = 3;
    c.maxLevel = 10;
    c.grade = 12;
    c.iconId = 1;
    return c;
}

// Each slot gives skill id, icon, level, highest level and an empty mark. Slot 2 has different id
// and icon (12 and 17), so a mix-up of the two fails a test. Slot 4 is the empty one, and slot 5
// holds the candidate that a reset replaces and a learn moves.
std::vector<Slot> fiveSlots() {
    return {{11, 11, 2, 5, 0}, {12, 17, 0, 5, 0}, {13, 13, 3, 3, 0}, {0, 0, 0, 0, 1}, {15, 15, 1, 4, 0}};
}

// Page tests run in two stages: openPage stops before the skill reply, and openWithSkills also
// delivers it. Both can return null, so a test asserts the page before it reads the surface.
class PetCardSkillTest : public petstest::SkillsTest {
protected:
    PetCardSkill* openPage() {
        // This card is gone when the function returns, so the page has to keep a copy and not the
        // pointer.
        PetCardInfo card = pageCard();
        PetCardSkill* page = open<PetCardSkill>(&card);
        return page;
    }
    // The page with its skills drawn.
    PetCardSkill* openWithSkills(uint32_t price = 0) {
        PetCardSkill* page = openPage();
        if (page != nullptr) deliver(0x661b, petstest::skills(skillCard(), fiveSlots(), price));
        return page;
    }
};

TEST_F(PetCardSkillTest, TheSkillReplyDrawsEverySlot) {
    // Pictures are set up before anything is drawn. Icon 17 is given only under skillicongray, so
    // a picture in slot 2 proves that level 0 chose the grey path.
    for (const char* p : {"skillicon/11.png", "skillicongray/17.png", "skillicon/13.png", "skillicon/15.png"}) {
        picture(p);
    }
    PetCardSkill* page = openPage();
    ASSERT_NE(page, nullptr);
    ui::UESurfaceNode* s = page->getSurface();
    EXPECT_EQ(label(s, "tx12"), "3/10") << "before the reply";
    // at(0) throws when nothing was sent, so a missing request fails the test here instead of
    // reading past an empty list.
    EXPECT_EQ(sentOf(0x661a, 1).at(0).body, hex(kCard, 8));
    EXPECT_TRUE(shown(s, "cw"));
    EXPECT_FALSE(shown(s, "cwno"));
    deliver(0x661b, petstest::skills(skillCard(), fiveSlots(), 0));
    EXPECT_EQ(label(s, "tx12"), "Lv.3/10");
    EXPECT_EQ(label(s, "xl1"), "Leaf");
    EXPECT_EQ(label(s, "tx11"), "Pet0");
    // The colour follows the level: 0 of 5 is white, a started skill such as 2/5 or 1/4 is green,
    // and a full 3/3 is yellow. The empty slot has a plus, no text and plain white.
    struct Case {
        int slot;
        bool picture, plus;
        const char* text;
        uint32_t rgb;
    } cases[] = {
        {1, true, false, "2/5", 0x00FF00},
        {2, true, false, "0/5", 0xFFFFFF},  // only the grey picture exists
        {3, true, false, "3/3", 0xFFFF00},
        {4, false, true, "", 0xFFFFFF},
        {5, true, false, "1/4", 0x00FF00},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        const std::string n = std::to_string(c.slot);
        EXPECT_EQ(hasPicture(s, "skillicon" + n), c.picture);
        EXPECT_EQ(hasPlus(s, "skillicon" + n), c.plus);
        EXPECT_EQ(label(s, "tx" + n), c.text);
        EXPECT_EQ(colour(s, "tx" + n), c.rgb);
    }
    // Price 0: only the free mark; a price: its picture and number.
    EXPECT_TRUE(shown(s, "txzsb"));
    EXPECT_FALSE(shown(s, "txszb1"));
    EXPECT_EQ(label(s, "tszsb2"), "");
    // The second reply goes to the same page, so the redraw must also undo the free mark. Mind the
    // near-twin names: txzsb is the free mark, txszb1 the price picture and tszsb2 the number.
    deliver(0x661b, petstest::skills(skillCard(), fiveSlots(), 25));
    EXPECT_FALSE(shown(s, "txzsb"));
    EXPECT_TRUE(shown(s, "txszb1"));
    EXPECT_EQ(label(s, "tszsb2"), "25");
}

// The order is b1, request 0x6620, preview text 0x6621, pop-up, yes, request 0x6622, result
// 0x6623. Nothing is rerolled before the player has answered the pop-up.
TEST_F(PetCardSkillTest, ResetGoesThroughOnePopUpThatClosesWithThePage) {
    PetCardSkill* page = openWithSkills(10);
    ASSERT_NE(page, nullptr);
    ui::UESurfaceNode* s = page->getSurface();
    forget();
    press(page, s, "b1");
    EXPECT_EQ(sentOf(0x6620, 1).at(0).body, hex(kCard, 8));
    // An empty preview raises nothing.
    deliver(0x6621, Body().str(""));
    EXPECT_EQ(popUps(), 0);
    deliver(0x6621, Body().str("Reroll for <b>10</b>?"));
    // This has to stop the test on failure, because the next lines use the shown pop-up without a
    // null check.
    ASSERT_EQ(popUps(), 1);
    quorvel::PopUpUI* shownPopUp = quorvel::PopUpNode::getInstance()->getShownPopUp();
    EXPECT_EQ(shownPopUp->getPopUpId(), 9);
    EXPECT_EQ(shownPopUp->getMessageText()->getPlainText(), "Reroll for <b>10</b>?") << "the server's text stays text";
    deliver(0x6621, Body().str("again"));
    EXPECT_EQ(popUps(), 1) << "no second pop-up";
    ASSERT_TRUE(answerPopUp(true));
    EXPECT_EQ(sentOf(0x6622, 1).at(0).body, hex(kCard, 8));
    picture("skillicon/21.png");
    // The result carries one skill and a new price. It lands in slot 5, replacing skill 15 with
    // 21, and the label goes from 10 to 40.
    deliver(0x6623, petstest::reset(kCard, {21, 21, 1, 5, 0}, 40));
    EXPECT_TRUE(hasPicture(s, "skillicon5"));
    EXPECT_EQ(label(s, "tx5"), "1/5");
    EXPECT_EQ(label(s, "tszsb2"), "40");
    EXPECT_EQ(page->getSkills()->slots[4].skillId, 21u);
    // The number on screen and the one in getSkills() part here: the label reads 40 while
    // resetCost stays 10. Code that needs the current price can't take it from the kept reply.
    EXPECT_EQ(page->getSkills()->resetCost, 10u) << "the kept reply keeps its price";
    // A pop-up still up when the page closes goes with it.
    press(page, s, "b1");
    deliver(0x6621, Body().str("Reroll again?"));
    ASSERT_EQ(popUps(), 1);
    press(page, s, "close");
    frame();
    frame();
    EXPECT_EQ(popUps(), 0);
}

// The learn reply holds a card but no slots, so the page moves the candidate by itself: skill 15
// at 1/4 goes from slot 5 to the empty slot 4, and slot 5 is cleared in the drawing and in the
// kept reply.
TEST_F(PetCardSkillTest, LearningMovesTheCandidateAndUpdatesTheHub) {
    picture("skillicon/15.png");
    PetCardSkill* page = openWithSkills();
    ASSERT_NE(page, nullptr);
    ui::UESurfaceNode* s = page->getSurface();
    forget();
    press(page, s, "b3");
    EXPECT_EQ(sentOf(0x6624, 1).at(0).body, hex(kCard, 8));
    Card learned = skillCard();
    learned.score = 4321;
    Body body;
    pettest::card(body, learned);
    deliver(0x6625, body);
    quorvel::PetCardUI* hub = quorvel::PetCardUI::getInstance(true);
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->getCellCard(0)->score, 4321u) << "the hub's copy";
    EXPECT_EQ(page->getCard()->score, 0u) << "the page's own copy stays";
    EXPECT_TRUE(hasPicture(s, "skillicon4"));
    EXPECT_EQ(label(s, "tx4"), "1/4");
    EXPECT_FALSE(hasPicture(s, "skillicon5"));
    EXPECT_EQ(label(s, "tx5"), "");
    EXPECT_EQ(page->getSkills()->slots[4].skillId, 0u);
    EXPECT_EQ(played("shopbuyitem"), 1);
}

TEST_F(PetCardSkillTest, RefusalsShowRedAndChangeNothing) {
    PetCardSkill* page = openWithSkills(7);
    ASSERT_NE(page, nullptr);
    ui::UESurfaceNode* s = page->getSurface();
    // The trailing 1 marks a refusal. Each of the four reply types must show the server's text
    // with its tags unread and leave the drawn skills and the price of 7 alone. Notices are
    // cleared on every turn so that an earlier one can't satisfy the check.
    for (uint16_t type : {0x661b, 0x6621, 0x6623, 0x6625}) {
        SCOPED_TRACE(type);
        clearNotices();
        deliver(type, Body().str("No <i>way</i>"), 1);
        EXPECT_EQ(notice(), "No <i>way</i>");
        EXPECT_EQ(label(s, "tx1"), "2/5");
        EXPECT_EQ(label(s, "tszsb2"), "7");
        EXPECT_EQ(popUps(), 0);
    }
    EXPECT_EQ(played("shopbuyitem"), 0);
}

TEST_F(PetCardSkillTest, TouchesOpenTheDetailAndClosingAsksTheCardAgain) {
    PetCardSkill* page = openPage();
    ASSERT_NE(page, nullptr);
    ui::UESurfaceNode* s = page->getSurface();
    press(page, s, "skillicon1");
    EXPECT_EQ(top<PetCardSkillDetail>(), nullptr) << "no skills yet";
    deliver(0x661b, petstest::skills(skillCard(), fiveSlots(), 0));
    press(page, s, "skillicon4");
    EXPECT_EQ(top<PetCardSkillDetail>(), nullptr) << "an empty slot";
    forget();
    press(page, s, "skillicon2");
    frame();
    auto* detail = top<PetCardSkillDetail>();
    ASSERT_NE(detail, nullptr);
    // The detail is asked for by skill id, 12, and not by the icon number 17 that slot 2 draws:
    // eight bytes of card, then four of skill.
    EXPECT_EQ(sentOf(0x661c, 1).at(0).body, hex(kCard, 8) + hex(12, 4));
    detail->close();
    frame();
    forget();
    // Opened from the card's detail, DETAIL goes back to it: the page goes
    // and the card is asked again, once.
    press(page, s, "cw");
    // The second press reaches a page that is already going. It must not send another request,
    // which the count of one below checks.
    press(page, s, "cw");
    frame();
    frame();
    EXPECT_EQ(top<PetCardSkill>(), nullptr) << "the page went";
    std::vector<worldtest::Sent> again = sentOf(0x6602, 1);
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0].body, hex(kCard, 8) + "00");
}

// ---- The skill detail

class PetCardSkillDetailTest : public petstest::SkillsTest {
protected:
    // No skill page is opened here, so a 0x661a seen in these tests comes from the detail. The
    // cast keeps the skill id at 32 bits beside the 64-bit card id.
    PetCardSkillDetail* openDetail() { return open<PetCardSkillDetail>(kCard, uint32_t(12)); }
};

// State 1 shows the price panel nk3, state 2 the condition panel nk4, and state 0 neither. Cost
// kind 1 hides the diamond picture and kind 2 the gold one; kind 0 hides neither, so both still
// read as shown.
TEST_F(PetCardSkillDetailTest, TheLearnStateChoosesThePanel) {
    struct Case {
        const char* what;
        uint8_t state, kind;
        bool price, condition, gold, diamond;
    } cases[] = {
        {"diamonds", 1, 2, true, false, false, true},
        {"gold", 1, 1, true, false, true, false},
        {"a condition", 2, 0, false, true, true, true},
        {"neither", 0, 0, false, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case gets a new detail, closed at the end of the turn, so a panel left over from
        // the case before can't pass for this one's.
        PetCardSkillDetail* w = openDetail();
        ASSERT_NE(w, nullptr);
        ui::UESurfaceNode* s = w->getSurface();
        EXPECT_FALSE(shown(s, "nk3") || shown(s, "nk4")) << "both hidden until the reply";
        petstest::SkillDetail d;
        d.learnState = c.state;
        d.costKind = c.kind;
        d.cost = 60;
        d.condition = "<f color=\"ffff0000\">Level 20</f>";
        forget();
        deliver(0x661d, petstest::skillDetail(d));
        EXPECT_EQ(shown(s, "nk3"), c.price);
        EXPECT_EQ(shown(s, "nk4"), c.condition);
        EXPECT_EQ(shown(s, "hfjb"), c.gold);
        EXPECT_EQ(shown(s, "hfzsb"), c.diamond);
        // Every reply carries a cost of 60, yet the label is filled just in state 1: the state
        // decides, not the cost.
        EXPECT_EQ(label(s, "tx5"), c.price ? "60" : "");
        EXPECT_EQ(label(s, "tx1"), "Bite");
        EXPECT_EQ(label(s, "tx4"), "120");
        EXPECT_EQ(sentOf(0x661a, 1).size(), 1u) << "every detail asks the skill page to redraw";
        w->close();
        frame();
        frame();
    }
}

// Two replies reach one open detail, as happens after a learn. If the first text were not taken
// out, ms1 would hold two, drawn over each other.
TEST_F(PetCardSkillDetailTest, OnlyTheLastDescriptionStays) {
    PetCardSkillDetail* w = openDetail();
    ASSERT_NE(w, nullptr);
    petstest::SkillDetail d;
    deliver(0x661d, petstest::skillDetail(d));
    d.description = "Bites harder";
    deliver(0x661d, petstest::skillDetail(d));
    qv_uiedit::UEComponent* ms1 = w->getSurface()->findComponent("ms1");
    ASSERT_NE(ms1, nullptr);
    std::vector<quorvel::TextShow*> texts = textsIn(ms1);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->getTag(), PetCardSkillDetail::kTextTag);
    EXPECT_EQ(texts[0]->getPlainText(), "Bites harder");
}

TEST_F(PetCardSkillDetailTest, ALearnUpdatesTheHubAndAsksAgainARefusalOnlyShowsRed) {
    PetCardSkillDetail* w = openDetail();
    ASSERT_NE(w, nullptr);
    deliver(0x661d, petstest::skillDetail({}));
    // The reply above has itself caused a 0x661a. It must be dropped from the count here, or the
    // later check that none was sent would fail.
    forget();
    press(w, w->getSurface(), "but1");
    EXPECT_EQ(sentOf(0x661e, 1).at(0).body, hex(kCard, 8) + hex(12, 4));
    deliver(0x661f, Body().str("Not enough gold"), 1);
    EXPECT_EQ(notice(), "Not enough gold");
    EXPECT_TRUE(sentOf(0x661c).empty());
    EXPECT_EQ(played("bsxq"), 0);
    Card learned = skillCard();
    learned.score = 777;
    Body body;
    pettest::card(body, learned);
    // The accepted learn starts a chain: 0x661f updates the hub and sends 0x661c, and the 0x661d
    // that answers it sends 0x661a. The refusal before it stopped at the notice and left the
    // detail able to take this reply.
    deliver(0x661f, body);
    EXPECT_EQ(quorvel::PetCardUI::getInstance(true)->getCellCard(0)->score, 777u);
    EXPECT_EQ(played("bsxq"), 1);
    EXPECT_EQ(sentOf(0x661c, 1).size(), 1u);
    EXPECT_TRUE(sentOf(0x661a).empty()) << "the skills follow the detail's reply";
    deliver(0x661d, petstest::skillDetail({}));
    EXPECT_EQ(sentOf(0x661a, 1).size(), 1u);
}

}  // namespace
