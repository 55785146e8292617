// The tower of fate's page view and floor detail: the page it opens on, the
// arrows, the slots filled and the empty one, the entry count's colour, the
// tips, a refusal's pop-up or notice, the scroll settings; the detail's
// controls by the floor's state and entries, its rewards' places, its
// confirmations, the entry
// and the page kept for the next opening, and a refused detail.
#include "tests/game/features/dungeons/DungeonResultsTestSupport.h"

#include "engine/base/SGArray.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "game/features/dungeons/DungeonsSupport.h"
#include "game/features/dungeons/TOFFBDetail.h"
#include "game/features/dungeons/TOFMainGui.h"
#include "game/features/items/ItemDetail.h"
#include "engine/labels/SGLabelTTF.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPFileNode.h"
#include "game/features/dungeons/UndercityChoice.h"

namespace {

using resulttest::Body;
using quorvel::TOFFBDetail;
using quorvel::TOFMainGui;
using resulttest::Floor;

// Drives the real windows on the HUD's menu stack: a test opens one, checks the request it sends,
// then delivers the reply by hand and runs a frame before looking at the result.
class TowerOfFateTest : public resulttest::ResultsTest {
protected:
    void SetUp() override {
        resulttest::ResultsTest::SetUp();
        ASSERT_TRUE(enter());
        // The script names no replies, so the tests deliver their own and choose the moment and
        // the flag.
        connect("{\"replies\": {}}");
        // The kept page lives outside the windows and would carry over from one test to the next;
        // -1 means that none is kept.
        quorvel::dungeons::setTowerProgress(-1);
    }
    // Opens the tower window and answers its request. The request is checked and forgotten first,
    // so a test's later look at what was sent sees its own actions only. A flag other than 0
    // delivers a refusal. Returns null when the window can't be made.
    TOFMainGui* open(const Body& tower, uint8_t flag = 0) {
        TOFMainGui* w = TOFMainGui::create();
        if (w == nullptr) return nullptr;
        hudStack()->addMenu(w, 0);
        frame();
        EXPECT_EQ(sentOf(0x4330, 1).size(), 1u);
        forget();
        deliver(0x4331, tower, flag);
        frame();
        return w;
    }
    // Page 1 holds floors 1 and 2 in the first state, page 2 holds floor 3 alone in the second.
    // The states in these tests are 0 for locked, 1 for open and 2 for cleared.
    static std::vector<std::vector<Floor>> twoPages(uint8_t firstState = 2, uint8_t secondState = 0) {
        return {{{1, "One", 1, firstState, "done"}, {2, "Two", 2, firstState, "done"}},
                {{3, "Three", 3, secondState, "shut"}}};
    }
    // A name that isn't in the surface counts as not shown, so a false answer doesn't tell a
    // hidden control from an absent one.
    static bool shown(ui::UESurfaceNode* s, const std::string& name) {
        qv_uiedit::UEComponent* c = s->findComponent(name);
        return c != nullptr && c->isVisible();
    }
    // The page nodes are named from "1", while getPageIndex() and startPage() count from 0: page
    // index 1 is the node "2".
    static ui::UEPFileNode* page(TOFMainGui* w, int n) { return w->getSurface()->findFileNode(std::to_string(n)); }
    static qv_uiedit::UEComponent* inPage(TOFMainGui* w, int n, const std::string& name) {
        return quorvel::dungeons::findInRow(page(w, n), name);
    }
    static std::string text(ui::UESurfaceNode* s, const char* name) {
        ui::UEPLabel* l = s->findLabel(name);
        return l != nullptr ? l->getText() : std::string("<none>");
    }
    // Hands the command straight to the listener, as if a pop-up's button had been pressed, so a
    // test can send it with no pop-up open. The action and event live on the stack and are valid
    // for this call only.
    static void act(ui::ActionListener* w, const char* command) {
        ui::Action action(command);
        ui::ActionEvent event(nullptr, &action);
        w->actionPerformed(nullptr, &event);
    }
    TOFFBDetail* topDetail() { return dynamic_cast<TOFFBDetail*>(hudStack()->getCurrentMenu()); }
    // Opens the detail of floor 5 and answers it with seven rewards, more than the five places
    // hold. The state, the entries left and the page index are given to the window at creation;
    // the cost arrives with the reply.
    TOFFBDetail* openDetail(uint8_t state, uint16_t left, int pageIndex, uint32_t cost = 30) {
        TOFFBDetail* d = TOFFBDetail::create(5, state, 2, left, pageIndex);
        if (d == nullptr) return nullptr;
        hudStack()->addMenu(d, 0);
        frame();
        EXPECT_EQ(sentOf(0x4332, 1).size(), 1u);
        forget();
        deliver(0x4333, resulttest::detailBody(5, cost, 7));
        frame();
        return d;
    }
};

TEST_F(TowerOfFateTest, ThePageShownIsTheLastWithAnOpenFloorElseTheFirstLockedElseASavedOne) {
    // In the saved column, -1 stands for no saved page; in the page column, it is startPage()'s
    // answer when no floor is open or locked.
    struct Case {
        std::vector<std::vector<Floor>> groups;
        int saved;
        int page;
    };
    const Case cases[] = {
        {twoPages(2, 2), -1, -1},  // nothing open or locked: none (the first page shows)
        {twoPages(2, 1), -1, 1},  // the open floor's page
        {twoPages(2, 0), -1, 1},  // the first locked floor's page
        {twoPages(1, 0), -1, 0},  // an open floor before a locked one
        {twoPages(2, 1), 0, 0},   // a saved page wins
    };
    for (const Case& c : cases) {
        resulttest::Body b = resulttest::towerBody(c.groups);
        nettest::PacketPtr p = nettest::reply(0x4331, b);
        auto tower = quorvel::decodeReply<quorvel::TOFResponseToGlobalInfo>(p.get(), 0x4331);
        ASSERT_NE(tower, nullptr);
        EXPECT_EQ(TOFMainGui::startPage(*tower, c.saved), c.page) << c.saved;
    }
    // Four pages of one floor each, with the open floor on index 2 and a locked one on index 3.
    // Without a saved page the open floor would win and give 2, so the 3 can come only from the
    // saved page.
    std::vector<std::vector<Floor>> four = {{{1, "A", 1, 2, ""}}, {{2, "B", 2, 2, ""}}, {{3, "C", 3, 1, ""}},
                                            {{4, "D", 4, 0, ""}}};
    nettest::PacketPtr p = nettest::reply(0x4331, resulttest::towerBody(four));
    auto tower = quorvel::decodeReply<quorvel::TOFResponseToGlobalInfo>(p.get(), 0x4331);
    EXPECT_EQ(TOFMainGui::startPage(*tower, 3), 3) << "a saved page 3 even with the open floor elsewhere";

    TOFMainGui* w = open(resulttest::towerBody(twoPages(2, 1)));
    ASSERT_NE(w, nullptr);
    ASSERT_NE(w->getSurface(), nullptr);
    // Floors 1 and 2 are cleared and floor 3 is open, so the window opens on index 1, the second
    // and last page: the arrow back is shown and the one forward is not.
    EXPECT_EQ(w->getPageIndex(), 1);
    EXPECT_EQ(text(w->getSurface(), "name"), "Group 2");
    EXPECT_TRUE(shown(w->getSurface(), "but1"));
    EXPECT_FALSE(shown(w->getSurface(), "but2")) << "the last page";
    qv::UIScrollView* pages = w->getPages();
    ASSERT_NE(pages, nullptr);
    EXPECT_FLOAT_EQ(pages->dragThreshold, TOFMainGui::kDragThreshold);
    EXPECT_TRUE(pages->pagingEnabled);
    EXPECT_EQ(TOFMainGui::getInstance(), w);
}

TEST_F(TowerOfFateTest, SlotsShowTheirFloorsAndAnEmptySlotIsInert) {
    // The last three values are the entries left (0), their maximum (3) and the tip flag (1),
    // which the "0/3" and the hidden tips below come from.
    TOFMainGui* w = open(resulttest::towerBody(twoPages(2, 0), 0, 3, 1));
    ASSERT_NE(w, nullptr);
    auto* status = dynamic_cast<ui::UEPLabel*>(inPage(w, 1, "ms1"));
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->getText(), "done");
    // rgbOf() packs red, green and blue from the high byte down, so green and blue at full give
    // 0x00FFFF.
    EXPECT_EQ(rgbOf(status), 0x00FFFFu) << "a cleared floor in cyan";
    auto* locked = dynamic_cast<ui::UEPLabel*>(inPage(w, 2, "ms"));
    EXPECT_EQ(rgbOf(locked), 0xFF0000u);
    EXPECT_TRUE(inPage(w, 2, "sd1")->isVisible()) << "the lock";
    EXPECT_FALSE(inPage(w, 1, "sd1")->isVisible());
    EXPECT_EQ(dynamic_cast<ui::UEPLabel*>(inPage(w, 1, "name1"))->getText(), "Two");
    auto* slot = dynamic_cast<ui::UEPCanvas*>(inPage(w, 1, "kuang"));
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->getChildren()->count(), 1u) << "the floor's picture";
    EXPECT_EQ(text(w->getSurface(), "cishu"), "0/3");
    // Red because no entries are left; with 2 of 3 left, the one-page test finds the same label
    // yellow.
    EXPECT_EQ(rgbOf(w->getSurface()->findLabel("cishu")), 0xFF0000u);
    EXPECT_FALSE(shown(w->getSurface(), "sm1")) << "the tip flag hides the tips";
    // The tips change at once, with no new reply and no frame in between.
    w->setTipFlag(false);
    EXPECT_TRUE(shown(w->getSurface(), "sm1"));
    EXPECT_TRUE(shown(w->getSurface(), "sm2"));

    // Page 2 holds one floor: its second slot is empty.
    forget();
    w->onComponentClicked("kuang1", inPage(w, 2, "kuang1"));
    frame();
    EXPECT_EQ(hudStack()->getCurrentMenu(), w);
    EXPECT_TRUE(sent().empty());
    w->onComponentClicked("kuang", inPage(w, 2, "kuang"));
    frame();
    ASSERT_NE(topDetail(), nullptr) << "the floor's detail";
    // The request carries the floor's id, 3, not its place on the page, where it is the first.
    EXPECT_EQ(sentOf(0x4332, 1)[0].body, Body().u32(3).hex());
}

// Repeats the setup with a single page. The count is set before the base SetUp(), as a later
// change would miss whatever that setup builds from it.
class TowerOfOnePageTest : public TowerOfFateTest {
protected:
    void SetUp() override {
        pages = 1;
        TowerOfFateTest::SetUp();
    }
};

// One page is a case of its own: its index 0 is both first and last, yet the forward arrow shows,
// unlike on the last of two pages.
TEST_F(TowerOfOnePageTest, OnlyTheNextArrowShowsAndTheCountIsYellow) {
    TOFMainGui* w = open(resulttest::towerBody({{{1, "One", 1, 1, "open"}}}, 2, 3, 0));
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(shown(w->getSurface(), "but1"));
    EXPECT_TRUE(shown(w->getSurface(), "but2"));
    EXPECT_EQ(rgbOf(w->getSurface()->findLabel("cishu")), 0xFFFF00u);
    EXPECT_TRUE(shown(w->getSurface(), "sm1"));
}

TEST_F(TowerOfFateTest, ARefusedTowerShowsItsTextByKindAndCloses) {
    // The byte after the text picks how the refusal appears: 1 gives a pop-up, 0 a passing notice.
    // The window closes either way.
    for (uint8_t kind : {uint8_t(1), uint8_t(0)}) {
        // The refusal closes the window and frees it: held here to look at.
        TOFMainGui* w = TOFMainGui::create();
        ASSERT_NE(w, nullptr);
        w->retain();
        hudStack()->addMenu(w, 0);
        frame();
        forget();
        deliver(0x4331, Body().str("Tower <b>closed</b>").u8(kind), 1);
        frame();
        EXPECT_TRUE(w->isClosing()) << int(kind);
        // The refusal arrives before any surface is built, so there is none to look at.
        EXPECT_EQ(w->getSurface(), nullptr);
        if (kind == 1) {
            ASSERT_NE(shownPopUp(), nullptr);
            EXPECT_EQ(popUpText(), "Tower <b>closed</b>") << "the server's text, as text";
            EXPECT_EQ(shownPopUp()->getOkAction()->getCommand(), TOFMainGui::kFailureOk);
            // The pop-up isn't part of the window, so it is closed by hand before the next kind is
            // tried.
            quorvel::PopUpNode::closePopUpById(0);
        } else {
            EXPECT_EQ(noticeText(), "Tower <b>closed</b>");
        }
        // The frames let the closing run its course while the test still holds its reference;
        // release() then gives up the one taken by retain().
        frame();
        frame();
        w->release();
    }
}

TEST_F(TowerOfFateTest, ALockedFloorHidesItsEntryAndCostControls) {
    struct Case {
        uint8_t state;
        uint16_t left;
        bool costShown, entryShown;
    };
    // The state decides first: a locked floor shows neither control, even with 2 entries left. An
    // open floor with 2 left shows the entry without a cost, and a cleared one with 0 left shows
    // both.
    for (const Case& c : {Case{0, 0, false, false}, Case{0, 2, false, false}, Case{1, 2, false, true},
                          Case{2, 0, true, true}}) {
        TOFFBDetail* d = openDetail(c.state, c.left, 0);
        ASSERT_NE(d, nullptr);
        ui::UESurfaceNode* s = d->getSurface();
        EXPECT_EQ(shown(s, "sd1"), c.state == 0) << int(c.state);
        for (const char* name : {"jts", "xiaohao", "ewtz"}) EXPECT_EQ(shown(s, name), c.costShown) << name;
        EXPECT_EQ(shown(s, "lq"), c.entryShown) << int(c.state);
        for (int n = 1; n <= 5; ++n) EXPECT_TRUE(shown(s, "itemshow" + std::to_string(n))) << "7 rewards";
        ASSERT_NE(d->getDetail(), nullptr);
        // The reply's rewards are all kept, although the window has places for just five of the
        // seven.
        EXPECT_EQ(d->getDetail()->rewards.size(), 7u);
        EXPECT_EQ(text(s, "tx1"), "12");
        EXPECT_EQ(text(s, "tx2"), "340");
        // The cost is written in each of the four cases, even where its label stays hidden.
        EXPECT_EQ(text(s, "ewtz"), "30");
        hudStack()->closeMenu();
        frame();
    }
    TOFFBDetail* d = openDetail(2, 0, 0, 0);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(text(d->getSurface(), "ewtz"), "cost") << "a cost of 0 leaves the layout's text";
}

TEST_F(TowerOfFateTest, TheDetailNamesItsRewardsAndATapOnOneOpensItsItem) {
    // The three counts cover no reward, fewer than the five places and more than them.
    for (int rewards : {0, 2, 7}) {
        TOFFBDetail* d = TOFFBDetail::create(5, 1, 2, 2, 0);
        ASSERT_NE(d, nullptr);
        hudStack()->addMenu(d, 0);
        frame();
        // Before the reply arrives every place is hidden, so what shows afterwards was turned on
        // by the reply.
        for (int n = 1; n <= 5; ++n) EXPECT_FALSE(shown(d->getSurface(), "itemshow" + std::to_string(n)));
        deliver(0x4333, resulttest::detailBody(5, 30, rewards));
        frame();
        for (int n = 1; n <= 5; ++n) {
            const std::string place = "itemshow" + std::to_string(n);
            const bool held = n <= rewards;
            EXPECT_EQ(shown(d->getSurface(), place), held) << rewards << " rewards, " << place;
            ui::UEPCanvas* canvas = d->getSurface()->findCanvas(place);
            ASSERT_NE(canvas, nullptr);
            // A place without a reward may have no label or an empty one; both read as an empty
            // name here.
            sg2d::SGLabelTTF* name = canvas->getCenterLabel();
            EXPECT_EQ(name != nullptr ? std::string(name->getString()) : std::string(), held ? "Prize" : "")
                << rewards << " rewards, " << place;
        }
        if (rewards == 2) {
            // Place 3 stands for the third of two rewards, so the click must be ignored and not
            // reach past the list's end. The click is told by name, so no component is needed.
            d->onComponentClicked("itemshow3", nullptr);
            EXPECT_EQ(hudStack()->getCurrentMenu(), d) << "no third reward";
            d->onComponentClicked("itemshow2", nullptr);
            frame();
            EXPECT_NE(dynamic_cast<quorvel::ItemDetail*>(hudStack()->getCurrentMenu()), nullptr)
                << "the second reward's item";
            // Closes the item window on top; the call after this block closes the detail beneath
            // it.
            hudStack()->closeMenu();
            frame();
        }
        hudStack()->closeMenu();
        frame();
    }
}

TEST_F(TowerOfFateTest, TheEntryAsksByEntriesLeftAndKeepsThePageForTheNextOpening) {
    // An open floor with 2 entries left, reached from page index 1: the question names no price,
    // and 1 is the page to be kept.
    TOFFBDetail* d = openDetail(1, 2, 1);
    ASSERT_NE(d, nullptr);
    d->onComponentClicked("lq", nullptr);
    frame();
    EXPECT_EQ(popUpText(), "Enter Floor <b>5</b>?") << "the floor's name as text";
    act(d, TOFFBDetail::kEnterCommand);
    EXPECT_EQ(sentOf(0x4336, 1)[0].body, Body().u32(5).hex());
    // The page is kept when the entry is sent, before any answer, and the refusal that follows
    // doesn't take it back.
    EXPECT_EQ(quorvel::dungeons::towerProgress(), 1);
    deliver(0x4337, Body().str("Full"), 1);
    frame();
    EXPECT_EQ(noticeText(), "Full");
    EXPECT_EQ(hudStack()->getCurrentMenu(), d) << "the player may try again";
    quorvel::PopUpNode::closePopUpById(0);
    hudStack()->closeMenu();
    frame();

    // This detail comes from page index 0, but the player only gets the question and never
    // confirms, so the kept page stays 1.
    d = openDetail(2, 0, 0, 30);
    ASSERT_NE(d, nullptr);
    d->onComponentClicked("lq", nullptr);
    frame();
    EXPECT_EQ(popUpText(), "Pay 30 for Floor <b>5</b>?");
    quorvel::PopUpNode::closePopUpById(0);
    hudStack()->closeMenu();
    frame();

    // Reopened: the kept page (1) is shown.
    TOFMainGui* w = open(resulttest::towerBody(twoPages(2, 2)));
    ASSERT_NE(w, nullptr);
    // Every floor here is cleared, so without a kept page the first page would show; index 1 can
    // come only from the earlier entry.
    EXPECT_EQ(w->getPageIndex(), 1);
}

TEST_F(TowerOfFateTest, ARefusedDetailKeepsNoneAndTheEntryThenAsksNothing) {
    TOFFBDetail* d = TOFFBDetail::create(5, 1, 2, 2, 0);
    ASSERT_NE(d, nullptr);
    hudStack()->addMenu(d, 0);
    frame();
    // A refused detail carries its text alone, without the kind byte that a refused tower has.
    deliver(0x4333, Body().str("Sealed"), 1);
    frame();
    EXPECT_EQ(noticeText(), "Sealed");
    EXPECT_EQ(d->getDetail(), nullptr);
    d->onComponentClicked("lq", nullptr);
    frame();
    EXPECT_EQ(shownPopUp(), nullptr) << "no floor 0 at cost 0";
    forget();
    // The command is sent without its pop-up, to show that the entry itself also stops when there
    // is no detail, not just the question before it.
    act(d, TOFFBDetail::kEnterCommand);
    frame();
    EXPECT_TRUE(sent().empty());
}

}  // namespace
