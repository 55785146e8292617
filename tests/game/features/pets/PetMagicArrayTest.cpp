// The pet magic array, its assist selection and its magic skill windows:
// the page with and without a main card, an assist in its slot (and one in
// no slot), the skills and text lines, every assist reaching the hub, the
// replies that ask for the array again, the slot touches; the candidate
// rows, their touches and a second list; the magic skill list with its
// opener held weakly; the magic skill detail.
#include "tests/game/features/pets/PetSkillsTestSupport.h"

#include <cstdio>

#include "engine/base/SGArray.h"
#include "game/features/items/ItemShow.h"
#include "game/net/PetCardReplies.h"
#include "game/ui/ActionListener.h"
#include "game/ui/TextShow.h"
#include "game/ui/TopMessage.h"
#include "game/world/SpriteExt1.h"

namespace {

using petstest::Body;
using petstest::Card;
using petstest::hex;
using petstest::Magic;
using quorvel::PetAssistSelect;
using quorvel::PetMagicArrayUI;
using quorvel::PetMagicSkill;
using quorvel::PetMagicSkillDetail;

// The hub's card 3 (0x5103), placed in an array slot.
Card assistIn(uint32_t slot, uint8_t locked = 0) {
    // Each call gives the same id 0x5103, so two records made for different slots describe one
    // card. The slot checks read these values back as they are shown: level 9 as "Lv.9", then the
    // name and the tag.
    Card c;
    c.id = 0x5103;
    c.name = "Pet3";
    c.icon = 4;
    c.level = 9;
    c.grade = 8;
    c.tag = "Gust";
    c.tagColor = 2;
    c.assistSlot = slot;
    c.locked = locked;
    return c;
}

// The markup in the name gives the name line something to escape; left as it is, it would be read
// as tags. The other values return on the page: the score as "1280" in I5, the range as "40-55" in
// j5 and the actor in the picture's key.
Card mainOf() {
    Card c;
    c.id = 0x5100;
    c.name = "<b>Moss</b>";
    c.icon = 1;
    c.level = 12;
    c.grade = 2;
    c.rangeMin = 40;
    c.rangeMax = 55;
    c.score = 1280;
    c.actor = 77;
    return c;
}

// Opens the array window and touches its components by name. A touch goes straight to
// onComponentClicked without a position or a hit test, so a test can also touch a component that
// is hidden, such as d5 before the array has arrived.
class PetMagicArrayTest : public petstest::SkillsTest {
protected:
    PetMagicArrayUI* openArray() { return open<PetMagicArrayUI>(); }
    static qv_uiedit::UEComponent* at(PetMagicArrayUI* w, const std::string& name) {
        return w->getSurface()->findComponent(name);
    }
    void tap(PetMagicArrayUI* w, const std::string& name) { w->onComponentClicked(name, at(w, name)); }
};

TEST_F(PetMagicArrayTest, WithoutAMainCardThePlusWaitsAndTheMainTouchesDoNothing) {
    PetMagicArrayUI* w = openArray();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(PetMagicArrayUI::getInstance(), w);
    EXPECT_EQ(sentOf(0x6634, 1).size(), 1u);
    ui::UESurfaceNode* s = w->getSurface();
    EXPECT_FALSE(shown(s, "d5")) << "hidden until the array arrives";
    deliver(0x6635, petstest::array(nullptr, {}, {}, {}));
    EXPECT_TRUE(shown(s, "d5"));
    EXPECT_TRUE(hasPlus(s, "d5"));
    EXPECT_FALSE(shown(s, "g5") || shown(s, "h5"));
    EXPECT_EQ(label(s, "e5"), "no main card");
    EXPECT_EQ(label(s, "I5"), "");
    EXPECT_EQ(label(s, "j5"), "");
    EXPECT_EQ(w->getMainPicture(), nullptr);
    // Drops the request sent on opening, so that the empty check below speaks of the two touches
    // alone: k5 has no main card and j1 no skill.
    forget();
    tap(w, "k5");
    tap(w, "j1");
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(windowsOf<PetMagicSkillDetail>().size(), 0u);
}

TEST_F(PetMagicArrayTest, AnAssistFillsItsSlotAndReachesTheHub) {
    // Only the variant each skill needs is written: skill 31 has level 2 and takes the coloured
    // folder, skill 32 has level 0 of 3 and takes the grey one.
    picture("skillicon/31.png");
    picture("skillicongray/32.png");
    PetMagicArrayUI* w = openArray();
    ASSERT_NE(w, nullptr);
    ui::UESurfaceNode* s = w->getSurface();
    Card main = mainOf();
    // One assist in slot 3, one the layout has no slot for.
    deliver(0x6635, petstest::array(&main, {assistIn(3, 1), assistIn(7)}, {{31, 31, 2, 5}, {32, 32, 0, 3}},
                                    {"Attack +1", "", "Defence +2"}));
    // The digit in a component's name is its slot: d3 holds the picture, c3 the level, f3 the name
    // and e3 the tag. The layout has no component numbered 7, so the second record finds no place
    // and must leave the other slots as they are.
    EXPECT_NE(at(w, "d3")->getChildByTag(PetMagicArrayUI::kPictureTag), nullptr);
    EXPECT_EQ(label(s, "c3"), "Lv.9");
    EXPECT_EQ(label(s, "f3"), "Pet3");
    EXPECT_EQ(colour(s, "f3"), quorvel::petCardColour(4));
    EXPECT_EQ(label(s, "e3"), "Gust");
    EXPECT_EQ(colour(s, "e3"), quorvel::petCardColour(2));
    auto* icon = at(w, "d3")->getChildByTag(PetMagicArrayUI::kPictureTag);
    EXPECT_NE(icon->getChildByTag(quorvel::pets::kLockTag), nullptr) << "locked";
    for (int p : {1, 2, 4}) {
        SCOPED_TRACE(p);
        const std::string n = std::to_string(p);
        EXPECT_TRUE(hasPlus(s, "d" + n));
        EXPECT_EQ(label(s, "c" + n), "");
        EXPECT_EQ(label(s, "e" + n), "empty slot");
    }
    // The hub's copy of the card takes the array's values.
    const quorvel::PetCardInfo* hubCard = quorvel::PetCardUI::getInstance(true)->getCellCard(3);
    // Both assist records carry id 0x5103, so the values tell which one the hub keeps: slot 3 and
    // locked 1 come from the first record, while the second would have left slot 7 and locked 0.
    ASSERT_NE(hubCard, nullptr);
    EXPECT_EQ(hubCard->assistSlot, 3u);
    EXPECT_EQ(hubCard->locked, 1);
    // Skills: two shown, two inert.
    EXPECT_EQ(at(w, "j1")->getTag(), 31);
    // The tag holds the skill's id; the -1 checked below marks a canvas that has no skill.
    EXPECT_EQ(at(w, "j2")->getTag(), 32);
    EXPECT_TRUE(hasPicture(s, "j1") && hasPicture(s, "j2")) << "the second one grey";
    EXPECT_EQ(label(s, "skilllevel2"), "0/3");
    for (const char* j : {"j3", "j4"}) EXPECT_EQ(at(w, j)->getTag(), -1);
    EXPECT_FALSE(shown(s, "skilllevel3") || shown(s, "skilllevel4"));
    // The texts: the empty one leaves no gap.
    std::vector<quorvel::TextShow*> lines = textsIn(at(w, "hzjc"));
    ASSERT_EQ(lines.size(), 2u);
    quorvel::TextShow* first = lines[0];
    quorvel::TextShow* second = lines[1];
    EXPECT_EQ(first->getPositionY(), 12);
    EXPECT_FLOAT_EQ(second->getPositionY(), 12 + first->getContentSize().height + 2);
    EXPECT_EQ(second->getPlainText(), "Defence +2");
    // The main card: its picture, values, and the name line's name escaped.
    ASSERT_NE(w->getMainPicture(), nullptr);
    EXPECT_EQ(w->getMainPicture()->getKey(), "z2u/actor/actor_000077/output/actor.bin");
    EXPECT_EQ(label(s, "I5"), "1280");
    EXPECT_EQ(label(s, "j5"), "40-55");
    EXPECT_EQ(label(s, "e5"), "");
    EXPECT_FALSE(shown(s, "d5"));
    // The line is text 262 of skillTexts filled in: "{0%s}" takes "Lv.12", "{1%s}" the colour of
    // the name and "{2%s}" the name itself. The name has to be escaped before it is put in, or its
    // tags would mix with the template's own.
    EXPECT_EQ(PetMagicArrayUI::nameLine(*w->getMainCard()),
              "<f color=\"ffffffff\">Lv.12 </f><f color=\"FF3D84DC\">&lt;b&gt;Moss&lt;/b&gt;</f>");
    // A second array replaces all of it.
    deliver(0x6635, petstest::array(nullptr, {}, {}, {}));
    EXPECT_TRUE(hasPlus(s, "d3"));
    EXPECT_EQ(at(w, "j1")->getTag(), -1);
    EXPECT_EQ(w->getMainPicture(), nullptr);
    EXPECT_TRUE(textsIn(at(w, "hzjc")).empty());
    // The label must still take a text after its lines are gone, so clearing may remove the added
    // TextShow nodes but not every child of hzjc.
    EXPECT_TRUE(ui::UESurfaceNode::setLabelText(s, "hzjc", "")) << "the label's own text node stays";
}

// The two types answer the requests 0x6638 and 0x6606 that the assist selection sends. With flag 0
// the change was made and the page asks for the array again; with flag 1 the body is a text, which
// is shown, and no request follows.
TEST_F(PetMagicArrayTest, ChangesAskForTheArrayAgain) {
    PetMagicArrayUI* w = openArray();
    ASSERT_NE(w, nullptr);
    Card main = mainOf();
    deliver(0x6635, petstest::array(&main, {}, {}, {"kept"}));
    struct Case {
        uint16_t type;
        uint8_t flag;
        bool asks;
        const char* refusal;
    } cases[] = {{0x6639, 0, true, ""}, {0x6639, 1, false, "No room"}, {0x6607, 0, true, ""},
                 {0x6607, 1, false, "Not now"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " flag " + std::to_string(c.flag));
        // Without this the count would include the 0x6634 sent on opening or by the case before.
        forget();
        deliver(c.type, c.flag != 0 ? Body().str(c.refusal) : Body(), c.flag);
        EXPECT_EQ(sentOf(0x6634, c.asks ? 1 : 0).size(), c.asks ? 1u : 0u);
        if (c.flag != 0) { EXPECT_EQ(notice(), c.refusal); }
    }
    // The refusal comes under the array's own type, so the flag alone tells that the body is a
    // text and not an array. The card and score of the first reply stay.
    deliver(0x6635, Body().str("Busy"), 1);
    EXPECT_EQ(notice(), "Busy");
    EXPECT_NE(w->getMainCard(), nullptr) << "a refused array keeps the page";
    EXPECT_EQ(label(w->getSurface(), "I5"), "1280");
}

// An empty slot opens the selection for its number, with d5 standing for slot 0, while a filled
// one asks for that card's detail. Each selection is closed and a frame run before the next touch,
// so that the window counts do not mix.
TEST_F(PetMagicArrayTest, SlotTouchesChooseOrAskTheDetail) {
    PetMagicArrayUI* w = openArray();
    ASSERT_NE(w, nullptr);
    tap(w, "d5");
    frame();
    ASSERT_EQ(windowsOf<PetAssistSelect>().size(), 1u) << "slot clicks work before the array arrives";
    EXPECT_EQ(windowsOf<PetAssistSelect>()[0]->getSlot(), 0);
    windowsOf<PetAssistSelect>()[0]->close();
    frame();
    Card main = mainOf();
    deliver(0x6635, petstest::array(&main, {assistIn(2)}, {{31, 31, 1, 2}}, {}));
    tap(w, "d1");
    frame();
    ASSERT_EQ(windowsOf<PetAssistSelect>().size(), 1u);
    EXPECT_EQ(windowsOf<PetAssistSelect>()[0]->getSlot(), 1);
    windowsOf<PetAssistSelect>()[0]->close();
    frame();
    forget();
    tap(w, "d2");
    EXPECT_EQ(sentOf(0x6602, 1).at(0).body, hex(0x5103, 8) + "03");
    EXPECT_EQ(windowsOf<PetAssistSelect>().size(), 0u);
    forget();
    tap(w, "k5");
    EXPECT_EQ(sentOf(0x6602, 1).at(0).body, hex(0x5100, 8) + "03");
    tap(w, "j1");
    frame();
    ASSERT_EQ(windowsOf<PetMagicSkillDetail>().size(), 1u);
    EXPECT_EQ(sentOf(0x663c, 1).at(0).body, hex(0x5100, 8) + hex(31, 4));
    windowsOf<PetMagicSkillDetail>()[0]->close();
    frame();
    // A later array: the slots and the main pet reach its cards, not the
    // ones of the array it replaced.
    Card other = assistIn(2);
    // The new card takes the same slot 2 under another id, so a slot still bound to the first
    // array would be caught sending 0x5103.
    other.id = 0x5203;
    deliver(0x6635, petstest::array(nullptr, {other}, {}, {}));
    forget();
    tap(w, "d2");
    EXPECT_EQ(sentOf(0x6602, 1).at(0).body, hex(0x5203, 8) + "03");
    tap(w, "k5");
    frame();
    EXPECT_EQ(sentOf(0x6602).size(), 1u) << "no main card now";
}

// stepPicture may run before an array has brought a main card, so the first call covers a window
// whose picture is still null.
TEST_F(PetMagicArrayTest, TheMainPetStepsAFrameEachTick) {
    PetMagicArrayUI* w = openArray();
    ASSERT_NE(w, nullptr);
    w->stepPicture(0.05f);  // nothing to step yet
    Card main = mainOf();
    deliver(0x6635, petstest::array(&main, {}, {}, {}));
    ASSERT_NE(w->getMainPicture(), nullptr);
    EXPECT_EQ(at(w, "k5")->getChildByTag(PetMagicArrayUI::kPictureTag), w->getMainPicture());
    w->close();
    frame();
    frame();
    EXPECT_EQ(PetMagicArrayUI::getInstance(), nullptr);
}

// ---- The assist selection

class PetAssistSelectTest : public petstest::SkillsTest {
protected:
    // Ids run from 0x900 to 0x902 and names from C0 to C2, so a row's index tells its card. The
    // middle card alone is locked and badged.
    static std::vector<Card> three() {
        std::vector<Card> cards(3);
        for (size_t i = 0; i < cards.size(); ++i) {
            cards[i].id = 0x900 + i;
            cards[i].name = "C" + std::to_string(i);
            cards[i].icon = uint16_t(1 + i);
        }
        cards[1].locked = 1;
        cards[1].badge = 1;
        return cards;
    }
};

TEST_F(PetAssistSelectTest, TheListShowsRowsBelowEachOther) {
    PetAssistSelect* w = open<PetAssistSelect>(2);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(sentOf(0x663f, 1).size(), 1u);
    EXPECT_FALSE(w->isVisible()) << "hidden until the list";
    deliver(0x6640, petstest::candidates({}));
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->getRows().empty());
    deliver(0x6640, petstest::candidates(three()));
    ASSERT_EQ(w->getRows().size(), 3u);
    qv_uiedit::UEComponent* templ = quorvel::pets::findFileNode(w->getSurface(), "1");
    ASSERT_NE(templ, nullptr);
    const float h = templ->getContentSize().height;
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        qv_uiedit::UEComponent* row = w->getRows()[i];
        // With the test layout's template at 0 and 80 high, the rows start at 0, 80 and 160.
        EXPECT_FLOAT_EQ(row->getPositionY(), templ->getPositionY() + float(i) * h);
        EXPECT_EQ(label(row, "tx1"), "C" + std::to_string(i));
    }
    // Locked with a badge: both pictures, the badge above.
    auto* canvas = w->getRows()[1]->findChildByName("1", true);
    auto* icon = dynamic_cast<quorvel::ItemShow*>(static_cast<sg2d::SGNode*>(canvas->getChildren()->objectAtIndex(0)));
    ASSERT_NE(icon, nullptr);
    sg2d::SGNode* lock = icon->getChildByTag(quorvel::pets::kLockTag);
    sg2d::SGNode* badge = icon->getChildByTag(quorvel::pets::kBadgeTag);
    ASSERT_TRUE(lock != nullptr && badge != nullptr);
    EXPECT_GT(badge->getZOrder(), lock->getZOrder());
    // A second list: the rows are rebuilt over the new cards.
    std::vector<Card> two = three();
    two.pop_back();
    deliver(0x6640, petstest::candidates(two));
    ASSERT_EQ(w->getRows().size(), 2u);
    // A damaged list keeps the rows.
    deliver(0x6640, petstest::cut(petstest::candidates(three()), 40));
    // The cut list was made from three cards, so a count of two shows that it was dropped whole
    // and the earlier rows were not cleared first.
    EXPECT_EQ(w->getRows().size(), 2u);
}

// The slot decides the request: slot 0 sends 0x6606 with the card's id and a byte 01, while slot 3
// sends 0x6638 with the slot ahead of the id. The touch is on row 1, hence the id 0x901. The last
// two cases choose nothing, yet they close the window too.
TEST_F(PetAssistSelectTest, ATouchedRowSendsTheChoiceAndCloses) {
    struct Case {
        const char* what;
        int slot;
        const char* touched;
        uint16_t type;
        std::string body;
    } cases[] = {
        {"the main slot", 0, "1", 0x6606, hex(0x901, 8) + "01"},
        {"an assist slot", 3, "nk", 0x6638, hex(3, 4) + hex(0x901, 8)},
        {"wpp", 3, "wpp", 0, ""},
        {"close", 3, "close", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PetAssistSelect* w = open<PetAssistSelect>(c.slot);
        ASSERT_NE(w, nullptr);
        deliver(0x6640, petstest::candidates(three()));
        forget();
        qv_uiedit::UEComponent* row = w->getRows()[1];
        qv_uiedit::UEComponent* touched =
            std::string(c.touched) == "close" ? w->getSurface()->findComponent("close")
            : std::string(c.touched) == "1" ? row->findChildByName("1", true)
                                            : row->findChildByName(c.touched, true);
        w->onComponentClicked(c.touched, touched);
        EXPECT_TRUE(w->isClosing());
        if (c.type != 0) {
            ASSERT_EQ(sentOf(c.type, 1).size(), 1u);
            EXPECT_EQ(sentOf(c.type)[0].body, c.body);
        } else {
            EXPECT_TRUE(sent().empty());
        }
        frame();
        frame();
    }
    // A refused list closes the window with the server's text.
    PetAssistSelect* w = open<PetAssistSelect>(1);
    ASSERT_NE(w, nullptr);
    deliver(0x6640, Body().str("No cards"), 1);
    EXPECT_TRUE(w->isClosing());
    EXPECT_EQ(notice(), "No cards");
}

TEST_F(PetAssistSelectTest, ARowOfAReplacedListReachesNoCardAndANewRowItsOwn) {
    PetAssistSelect* w = open<PetAssistSelect>(PetAssistSelect::kMainSlot);
    ASSERT_NE(w, nullptr);
    deliver(0x6640, petstest::candidates(three()));
    ASSERT_EQ(w->getRows().size(), 3u);
    qv_uiedit::UEComponent* kept = w->getRows()[2]->findChildByName("1", true);
    // Keeps the old canvas alive: the next list replaces its row, and the late touch below would
    // otherwise use a dangling pointer.
    kept->retain();
    std::vector<Card> next = three();
    // The first card is added again as a fourth, then all ids rise by 0x100, which gives 0xa00,
    // 0xa01, 0xa02 and 0xa00. Index 2 of the old row is valid in this list too, so a choice made
    // by position would send 0xa02 instead of nothing.
    next.push_back(next[0]);
    for (Card& c : next) c.id += 0x100;
    deliver(0x6640, petstest::candidates(next));
    forget();
    w->onComponentClicked("1", kept);
    kept->release();
    EXPECT_TRUE(w->isClosing());
    EXPECT_FALSE(quorvel::TopMessage::getInstance()->isWaiting()) << "nothing was asked";
    frame();
    frame();
    PetAssistSelect* again = open<PetAssistSelect>(PetAssistSelect::kMainSlot);
    ASSERT_NE(again, nullptr);
    deliver(0x6640, petstest::candidates(next));
    again->onComponentClicked("1", again->getRows()[3]->findChildByName("1", true));
    const std::vector<worldtest::Sent> asked = sentOf(0x6606, 1);
    ASSERT_EQ(asked.size(), 1u) << "the replaced row sent nothing";
    EXPECT_EQ(asked[0].body, hex(0xa00, 8) + "01");
}

// ---- Magic skills and their detail

// The card detail is the real opener: an action listener the weak link follows.
struct MagicOpener : public itemstest::Fake, public ui::ActionListener {
    void actionPerformed(ui::UIComponent*, ui::ActionEvent*) override {}
};

class PetMagicSkillTest : public petstest::SkillsTest {};

TEST_F(PetMagicSkillTest, TheListShowsAtMostFourAndItsOpenerComesBack) {
    picture("skillicon/41.png");
    picture("skillicongray/42.png");
    struct Case {
        size_t skills;
        std::vector<bool> rows;
    } cases[] = {{2, {true, true, false, false}}, {6, {true, true, true, true}}};
    ASSERT_NE(openFilledHub(), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skills);
        auto* opener = new MagicOpener();
        opener->autorelease();
        hudStack()->addMenu(opener, 0);
        PetMagicSkill* w = PetMagicSkill::create(0x5100, opener);
        ASSERT_NE(w, nullptr);
        hudStack()->addMenu(w, 0);
        frame();
        // Hidden by hand, so that the visibility checked at the end can only come from the list
        // window closing.
        opener->setVisible(false);
        EXPECT_EQ(sentOf(0x6636, 1).at(0).body, hex(0x5100, 8));
        ui::UESurfaceNode* s = w->getSurface();
        w->onComponentClicked("c1", s->findComponent("c1"));
        EXPECT_EQ(windowsOf<PetMagicSkillDetail>().size(), 0u) << "no skill yet";
        std::vector<Magic> skills;
        // Skills alternate by index: even ones are id and icon 41 at level 1, odd ones 42 at level
        // 0, all with a maximum of 3. Thus c1 gets the coloured picture and c2 the grey one in
        // both cases.
        for (size_t i = 0; i < c.skills; ++i) skills.push_back({uint32_t(41 + (i % 2)), uint16_t(41 + (i % 2)), uint16_t(i % 2 == 0), 3});
        deliver(0x6637, petstest::magicSkills(skills));
        for (int i = 1; i <= 4; ++i) EXPECT_EQ(shown(s, "k" + std::to_string(i)), c.rows[size_t(i - 1)]) << i;
        EXPECT_EQ(s->findComponent("c1")->getTag(), 41);
        EXPECT_EQ(s->findComponent("c2")->getTag(), 42);
        EXPECT_TRUE(hasPicture(s, "c2")) << "level 0: the grey picture";
        EXPECT_EQ(textsIn(s->findComponent("e2")).size(), 1u);
        w->onComponentClicked("c2", s->findComponent("c2"));
        frame();
        ASSERT_EQ(windowsOf<PetMagicSkillDetail>().size(), 1u);
        windowsOf<PetMagicSkillDetail>()[0]->close();
        w->close();
        frame();
        frame();
        EXPECT_TRUE(opener->isVisible()) << "the opener shown again";
        opener->close();
        frame();
    }
}

TEST_F(PetMagicSkillTest, AClosedOpenerIsNotTouchedAndARefusalCloses) {
    auto* opener = new MagicOpener();
    PetMagicSkill* w = open<PetMagicSkill>(uint64_t(0x5100), static_cast<quorvel::MenuController*>(opener));
    ASSERT_NE(w, nullptr);
    // Holds the window past its removal from the stack, so that its destructor runs at the release
    // on the last line, when the opener has long been freed.
    w->retain();
    opener->release();  // gone before the list closes
    deliver(0x6637, Body().str("No magic"), 1);
    EXPECT_EQ(notice(), "No magic");
    EXPECT_TRUE(w->isClosing());
    frame();
    frame();
    w->release();  // its destructor must not reach the dead opener
}

// State 0 reads as passive and 1 as active; the unlisted 9 checks that an unknown state falls to
// active as well and does not leave the label empty.
TEST_F(PetMagicSkillTest, TheDetailShowsTheStateWordsAndARefusalInRed) {
    picture("skillicon/51.png");
    struct Case {
        uint8_t state;
        const char* words;
    } cases[] = {{0, "passive"}, {1, "active"}, {9, "active"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.state));
        PetMagicSkillDetail* w = open<PetMagicSkillDetail>(uint64_t(0x5100), uint32_t(51));
        ASSERT_NE(w, nullptr);
        ui::UESurfaceNode* s = w->getSurface();
        EXPECT_FALSE(shown(s, "nk3"));
        // The requests of earlier rounds are not forgotten here, so back() picks the newest one,
        // sent by the window just opened.
        EXPECT_EQ(sentOf(0x663c, 1).back().body, hex(0x5100, 8) + hex(51, 4));
        // Level 0 or not, the picture is the coloured one.
        deliver(0x663d, Body().str("Fury").u8(c.state).u16(51).u16(10).u16(3).str("Hits").str("Grows"));
        EXPECT_EQ(label(s, "tx1"), "Fury");
        EXPECT_EQ(label(s, "tx2"), c.words);
        EXPECT_EQ(label(s, "tx4"), "10");
        EXPECT_TRUE(hasPicture(s, "jineng"));
        w->close();
        frame();
        frame();
    }
    PetMagicSkillDetail* w = open<PetMagicSkillDetail>(uint64_t(0x5100), uint32_t(51));
    ASSERT_NE(w, nullptr);
    clearNotices();
    deliver(0x663d, Body().str("Unknown skill"), 1);
    EXPECT_EQ(notice(), "Unknown skill");
    EXPECT_EQ(label(w->getSurface(), "tx1"), "");
    EXPECT_FALSE(hasPicture(w->getSurface(), "jineng"));
}

}  // namespace
