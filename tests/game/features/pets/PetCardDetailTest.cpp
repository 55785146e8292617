// The card detail: the buttons by mode and grade, the skill blocks, the
// lock and call-out and their replies, leaving the magic array, the chat
// link, the close callback, and the pages opened when it goes.
#include "tests/game/features/pets/PetsTestSupport.h"

#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "game/features/items/ItemShow.h"
#include "game/net/NetPackage.h"
#include "game/net/ResponseDecoding.h"
#include "game/ui/PetLinkTarget.h"
#include "game/ui/UEPScrollPan.h"

namespace {

using petstest::Body;
using petstest::Card;
using pettest::Skill;
using quorvel::PetCardDetail;
using quorvel::PetCardDetailResponse;

// A body that does not decode gives an empty holder, which open turns into a null window. The
// local packet pointer ends here, so the reply has to stand on its own afterwards.
quorvel::ReplyHolder<PetCardDetailResponse> decoded(const Body& body) {
    nettest::PacketPtr p = nettest::reply(0x6603, body);
    return quorvel::decodeReply<PetCardDetailResponse>(p.get(), 0x6603);
}

// The window below a detail in the chat's picker.
class LinkTaker : public itemstest::Fake, public quorvel::PetLinkTarget {
public:
    // Being both a menu and a link target lets this class sit in the stack below the detail and
    // receive the link. The braces fill Link in its declaration order, so the two must change
    // together.
    void insertPetLink(uint32_t low, uint32_t high, const std::string& text, uint32_t colour) override {
        links.push_back({low, high, text, colour});
    }
    struct Link {
        uint32_t low, high;
        std::string text;
        uint32_t colour;
    };
    std::vector<Link> links;
};

// Counts the close callback's calls.
class DetailOpener : public sg2d::SGObject {
public:
    // The reply is kept as a bare pointer without a retain. It serves to compare addresses and
    // must not be followed once the window has gone.
    void onDetailClosed(sg2d::SGObject* reply) {
        ++calls;
        last = reply;
    }
    int calls = 0;
    sg2d::SGObject* last = nullptr;
};

class PetCardDetailTest : public petstest::PetsTest {
protected:
    PetCardDetail* open(const Body& body, uint8_t displayMode = PetCardDetail::kOwnCard) {
        if (!enter()) return nullptr;
        // Connects once per test, because several tests call open repeatedly. The script holds no
        // replies, so each answer comes from the test's own deliver.
        if (server == nullptr) connect("{\"replies\": {}}");
        quorvel::ReplyHolder<PetCardDetailResponse> reply = decoded(body);
        if (!reply) return nullptr;
        // The window is built straight from the reply, without the hub. The holder ends with this
        // function while tests go on calling getResponse, so the window must keep its own hold on
        // the reply.
        PetCardDetail* w = PetCardDetail::create(reply.get(), displayMode);
        if (w != nullptr) hudStack()->addMenu(w, 0);
        frame();
        // Forgetting last means that sentOf sees what the test presses, not what entering or
        // opening sent.
        forget();
        return w;
    }
    static void press(PetCardDetail* w, const char* name) {
        w->onComponentClicked(name, w->getSurface()->findComponent(name));
    }
};

TEST_F(PetCardDetailTest, ButtonsFollowTheModeTheGradeAndTheOptions) {
    // Reading the rows together gives the rules: optionA goes with but5 and optionB with but4, as
    // the grade 14 row (0, 1) shows but4 alone of the two. Grade 16 also loses but2 and but8. The
    // display mode overrides the reply's mode 0. A button in neither list, such as but6 in the
    // grade rows, is not checked.
    struct Case {
        const char* what;
        uint8_t mode;
        uint8_t displayMode;
        uint8_t grade;
        uint8_t optionA, optionB;
        std::vector<const char*> shownButtons;
        std::vector<const char*> hiddenButtons;
    } cases[] = {
        {"own card", 0, 0, 12, 1, 1, {"but1", "but2", "but3", "but4", "but5", "but8"}, {"but6"}},
        {"reply mode 1", 1, 0, 12, 1, 1, {"but8"}, {"but1", "but2", "but3", "but4", "but5", "but6"}},
        {"grade 16", 0, 0, 16, 0, 0, {"but1", "but3"}, {"but2", "but8", "but4", "but5"}},
        {"grade 14", 0, 0, 14, 0, 1, {"but2", "but8", "but4"}, {"but5"}},
        {"chat picker", 0, 1, 12, 1, 1, {"but7"}, {"but1", "but2", "but3", "but4", "but5", "but6", "but8"}},
        {"read only", 0, 2, 12, 1, 1, {}, {"but1", "but2", "but3", "but4", "but5", "but6", "but8"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Card card;
        card.grade = c.grade;
        PetCardDetail* w = open(pettest::detail(c.mode, card, c.optionA, c.optionB), c.displayMode);
        ASSERT_NE(w, nullptr);
        for (const char* b : c.shownButtons) EXPECT_TRUE(shown(w->getSurface(), b)) << b;
        for (const char* b : c.hiddenButtons) EXPECT_FALSE(shown(w->getSurface(), b)) << b;
        // The old window has to leave before the next case opens its own with other values.
        w->close();
        frame();
    }
}

TEST_F(PetCardDetailTest, UnlearnedSkillsOfHighGradesAreLeftOutAndLowGradesShowThemGrey) {
    // The numbers are the learned level and the highest one, and the last field marks an array
    // skill. Howl, at level 0, is the unlearned one, so grade 16 shows three blocks and grade 3
    // shows four.
    std::vector<Skill> skills = {{"Bite", 1, 5, "a", 0}, {"<Howl>", 0, 5, "b", 0}, {"Roll", 2, 3, "c", 1},
                                 {"Dash", 1, 2, "d", 0}};
    Card high;
    high.grade = 16;
    PetCardDetail* w = open(pettest::detail(0, high, 0, 0, skills));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->getSkillBlocks(), 3);
    w->close();
    frame();
    Card low;
    low.grade = 3;
    w = open(pettest::detail(0, low, 0, 0, skills));
    EXPECT_EQ(w->getSkillBlocks(), 4);
    // The name's angle brackets must be escaped, or "<Howl>" would be read as markup inside the
    // title.
    EXPECT_EQ(PetCardDetail::skillTitle(w->getResponse()->skills[1]),
              "<f color=\"FF7F7F7F\">&lt;Howl&gt;  unlearned</f>");
    // The literal is split after \xA0 because a hex escape takes every hex digit that follows, so
    // "\xA01" would be read as one escape. The two bytes are a no-break space in UTF-8.
    EXPECT_EQ(PetCardDetail::skillTitle(w->getResponse()->skills[0]),
              "<f color=\"FFE8B01A\">Bite<f color=\"ff00ff00\">\xC2\xA0" "1/5</f></f>");
    EXPECT_EQ(PetCardDetail::skillTitle(w->getResponse()->skills[2]),
              "<f color=\"FFE8B01A\">Roll<f color=\"ff00ff00\">\xC2\xA0" "2/3<f color=\"ff00ffff\">\xC2\xA0(array)"
              "</f></f></f>");
}

TEST_F(PetCardDetailTest, AnAssistCardLeavesTheArrayAndClosesUnderAnOpenArray) {
    Card assist;
    assist.assistSlot = 2;
    PetCardDetail* w = open(pettest::detail(3, assist));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(shown(w->getSurface(), "but1"));
    EXPECT_TRUE(checked(w->getSurface(), "but1"));
    press(w, "but1");
    std::vector<worldtest::Sent> out = sentOf(0x663a, 1);
    ASSERT_EQ(out.size(), 1u);
    // The request carries the slot, 2, as four bytes with the lowest first, and not the card's id.
    EXPECT_EQ(out[0].body, "02000000");
    itemstest::Fake array;
    // The array is registered after the press and before the reply, since it is the reply that
    // looks for an open array: the detail then closes and 0x6634 goes out.
    quorvel::pets::setOpenMagicArray(&array);
    forget();
    deliver(0x663b, Body());
    EXPECT_EQ(w->getCard().assistSlot, 0u);
    EXPECT_TRUE(w->isClosing());
    EXPECT_EQ(sentOf(0x6634, 1).size(), 1u) << "the array asks for its data again";
}

TEST_F(PetCardDetailTest, LockSendsThePresentStateAndTheReplyLaysThePictureAndUpdatesTheHub) {
    quorvel::PetCardUI* hub = openHub();
    Card card;
    deliver(0x6601, pettest::list(3, {card}));
    buildPool(hub);
    forget();
    // Delivered through the hub instead of open, so that the hub holds a copy of the card for the
    // lock reply to update.
    deliver(0x6603, pettest::detail(0, card));
    std::vector<PetCardDetail*> details = windowsOf<PetCardDetail>();
    ASSERT_EQ(details.size(), 1u);
    PetCardDetail* w = details[0];
    press(w, "but3");
    std::vector<worldtest::Sent> out = sentOf(0x660e, 1);
    ASSERT_EQ(out.size(), 1u);
    // The id 0x0102030405060708 goes out lowest byte first, followed by the state the card has
    // now: 00 for unlocked, though locking is what is wanted.
    EXPECT_EQ(out[0].body, "0807060504030201" "00");
    EXPECT_FALSE(checked(w->getSurface(), "but3")) << "the toggle waits for the reply";
    deliver(0x660f, Body());
    EXPECT_TRUE(checked(w->getSurface(), "but3"));
    sg2d::SGNode* icon = w->getSurface()->findComponent("jineng")->getChildByTag(PetCardDetail::kIconTag);
    ASSERT_NE(icon, nullptr);
    EXPECT_NE(icon->getChildByTag(quorvel::pets::kLockTag), nullptr);
    EXPECT_EQ(hub->getCellCard(0)->locked, 1) << "the hub's copy follows";
    // The reply carries no state, so each one flips what the window holds. This second one unlocks
    // the card without another press. The icon node found above must survive it, as just its lock
    // child is removed.
    deliver(0x660f, Body());
    EXPECT_FALSE(checked(w->getSurface(), "but3"));
    EXPECT_EQ(icon->getChildByTag(quorvel::pets::kLockTag), nullptr);
}

TEST_F(PetCardDetailTest, CallOutRepliesFlipTheStateAndARefusalKeepsIt) {
    Card card;
    PetCardDetail* w = open(pettest::detail(0, card));
    ASSERT_NE(w, nullptr);
    press(w, "but1");
    std::vector<worldtest::Sent> out = sentOf(0x6606, 1);
    ASSERT_EQ(out.size(), 1u);
    // Unlike the lock, this request names the wanted state: 01 calls out a resting card, and the
    // second press below sends 00 for a summoned one.
    EXPECT_EQ(out[0].body, "0807060504030201" "01");
    EXPECT_FALSE(checked(w->getSurface(), "but1"));
    // The trailing 1 marks the reply as a refusal with a text. The state stays at 0 until a plain
    // reply arrives.
    deliver(0x6607, Body().str("Not now."), 1);
    EXPECT_EQ(w->getCard().summoned, 0);
    EXPECT_FALSE(checked(w->getSurface(), "but1"));
    deliver(0x6607, Body());
    EXPECT_EQ(w->getCard().summoned, 1);
    EXPECT_TRUE(checked(w->getSurface(), "but1"));
    forget();
    press(w, "but1");
    out = sentOf(0x6606, 1);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].body, "0807060504030201" "00");
    deliver(0x6607, Body());
    EXPECT_EQ(w->getCard().summoned, 0);
    EXPECT_FALSE(checked(w->getSurface(), "but1"));
    EXPECT_FALSE(w->isClosing());
}

TEST_F(PetCardDetailTest, TheChatLinkGoesToThePickerBelow) {
    ASSERT_TRUE(enter());
    connect("{\"replies\": {}}");
    auto* picker = new LinkTaker();
    // The stack keeps its own reference once the picker is added, so the one from new is handed to
    // the pool.
    picker->autorelease();
    hudStack()->addMenu(picker, 0);
    Card card;
    // Level 0 leaves out the level prefix, so the link is the bare name; level 7 further down
    // gives "Lv.7 Aster".
    card.level = 0;
    card.name = "<b>Aster";
    PetCardDetail* w = open(pettest::detail(0, card), PetCardDetail::kChatPicker);
    ASSERT_NE(w, nullptr);
    press(w, "but7");
    ASSERT_EQ(picker->links.size(), 1u);
    EXPECT_EQ(picker->links[0].text, "<b>Aster") << "plain: the chat input escapes it";
    // The 64-bit id is split for the chat: 0x0102030405060708 gives low 0x05060708 and high
    // 0x01020304.
    EXPECT_EQ(picker->links[0].low, 0x05060708u);
    EXPECT_EQ(picker->links[0].high, 0x01020304u);
    EXPECT_EQ(picker->links[0].colour, 0xEB6100u);
    EXPECT_TRUE(w->isClosing());
    card.level = 7;
    quorvel::PetCardInfo levelled;
    levelled.name = "Aster";
    levelled.level = 7;
    EXPECT_EQ(PetCardDetail::linkText(levelled), "Lv.7 Aster");
    // Without a picker below nothing happens.
    hudStack()->closeMenu();
    frame();
    PetCardDetail* alone = open(pettest::detail(0, card), PetCardDetail::kChatPicker);
    ASSERT_NE(alone, nullptr);
    press(alone, "but7");
    EXPECT_FALSE(alone->isClosing());
}

TEST_F(PetCardDetailTest, AnotherPlayersCardFromTheWorldIsReadOnly) {
    ASSERT_TRUE(enter());
    Card other;
    other.name = "Bramble";
    // The body has mode 0, which would give the owner's buttons, so it is the arrival by 0x2215
    // that makes the window read only.
    EXPECT_TRUE(dispatch(0x2215, pettest::detail(0, other)));
    std::vector<PetCardDetail*> shownDetails = windowsOf<PetCardDetail>();
    ASSERT_EQ(shownDetails.size(), 1u);
    EXPECT_EQ(shownDetails[0]->getDisplayMode(), PetCardDetail::kReadOnly);
    EXPECT_EQ(shownDetails[0]->getCard().name, "Bramble");
    for (const char* b : {"but1", "but3", "but8"}) EXPECT_FALSE(shown(shownDetails[0]->getSurface(), b)) << b;
    // A damaged one opens nothing.
    dispatch(0x2215, petstest::cut(pettest::detail(0, other), 40));
    // The one window is still Bramble's from above; the damaged body added none.
    EXPECT_EQ(windowsOf<PetCardDetail>().size(), 1u);
}

TEST_F(PetCardDetailTest, TheCloseCallbackRunsOnceWithTheReply) {
    Card card;
    PetCardDetail* w = open(pettest::detail(0, card));
    ASSERT_NE(w, nullptr);
    auto* opener = new DetailOpener();
    w->setCloseCallback(opener, static_cast<PetCardDetail::CloseCallback>(&DetailOpener::onDetailClosed));
    // Taken before the presses, because the window may be gone by the time the pointers are
    // compared.
    PetCardDetailResponse* reply = w->getResponse();
    press(w, "close");
    // A second way of closing is pressed before a frame runs, so the callback must hold to one
    // call even when close is asked twice.
    press(w, "totalcontainers");
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_EQ(opener->calls, 1);
    EXPECT_EQ(opener->last, reply);
    opener->release();
}

TEST_F(PetCardDetailTest, SkillUpgradeAndEvolutionOpenWhenTheWindowGoesWithTheBonusInTheTail) {
    struct Case {
        const char* button;
        quorvel::pets::Page page;
    } cases[] = {{"but2", quorvel::pets::Page::kSkills},
                 {"but4", quorvel::pets::Page::kUpgrade},
                 {"but5", quorvel::pets::Page::kEvolution}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        petstest::openedPages().clear();
        Card card;
        card.grade = 12;
        // Grade 12 with both options on makes the three buttons available. The bonus 0x0123 is 291
        // and has two different bytes, so a reading of one byte or in the wrong order would show.
        PetCardDetail* w = open(pettest::detail(0, card, 1, 1, {{}, {}, {}, {}}, 0x0123));
        ASSERT_NE(w, nullptr);
        press(w, c.button);
        EXPECT_TRUE(w->isClosing());
        EXPECT_TRUE(petstest::openedPages().empty()) << "nothing opens before the window is gone";
        for (int i = 0; i < 3; ++i) frame();
        ASSERT_EQ(petstest::openedPages().size(), 1u);
        EXPECT_EQ(petstest::openedPages()[0].page, c.page);
        EXPECT_EQ(petstest::openedPages()[0].card.expBonusPercent(), 0x0123);
        EXPECT_EQ(petstest::openedPages()[0].card.cardId, card.id);
        hudStack()->closeMenu();
        frame();
    }
}

}  // namespace
