// The death window as the world opens it: the map kinds' buttons, the
// countdown, the price, the killer line and revenge, the level notices, the
// revive requests and how it closes.
#include "game/features/character/KillPopup.h"

#include <gtest/gtest.h>

#include "engine/labels/SGLabelTTF.h"
#include "game/core/UserData.h"
#include "game/ui/Action.h"
#include "game/ui/ChildMenuUI.h"
#include "game/ui/MenuManage.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/TextShow.h"
#include "game/world/GameWorld.h"
#include "game/world/User.h"
#include "tests/game/features/character/CharacterTestSupport.h"
#include "tests/support/game/UserDataSeed.h"

namespace {

using quorvel::KillPopup;

// The tests seed what the window reads (scene kind, level, diamonds), open it with die(), then
// check named layout components, the requests recorded as sent and the menu stack. die() is what
// sets popup, and nothing clears it when the window goes, so s() and the other helpers need a
// window that is still open. Time is counted in frames: 20 of them take one second off the
// countdown.
class KillPopupTest : public charactertest::CharacterTest {
protected:
    // As the world's death message opens it: countdown, item count, two
    // level thresholds, killer mode and name.
    KillPopup* die(uint32_t seconds = 10, uint32_t items = 0, uint32_t first = 0, uint32_t second = 0,
                   uint8_t mode = 0, const std::string& killer = "") {
        // The chain follows the message's field order: four 32-bit values, the mode byte, then the
        // killer's name. A swapped pair of numbers would still be accepted and would only show up
        // as wrong texts.
        dispatch(0x3700, nettest::Body().u32(seconds).u32(items).u32(first).u32(second).u8(mode).str(killer));
        // By the time this frame has run, the first second is already gone: die(10) returns with
        // "9" on the label, die(3) with "2".
        frames(1);
        popup = KillPopup::getInstance();
        return popup;
    }
    ui::UESurfaceNode* s() { return popup->getSurface(); }
    std::string countdownText(const char* holder) {
        // The number is a label hung under the holder by tag, not a text of the layout. A missing
        // label gives "(none)", but the holder itself must exist, since it is used unchecked.
        auto* label = dynamic_cast<sg2d::SGLabelTTF*>(s()->findComponent(holder)->getChildByTag(KillPopup::kCountdownTag));
        return label != nullptr ? label->getString() : "(none)";
    }
    std::string killerLine() {
        auto* t = dynamic_cast<quorvel::TextShow*>(s()->findComponent("sharenxinxi")->getChildByTag(KillPopup::kKillerLineTag));
        return t != nullptr ? t->getPlainText() : "(none)";
    }
    void command(const std::string& name) {
        // The action and its event live on the stack, so they are valid for this one call. It
        // delivers a command as a confirmation's button would, without clicking through the
        // pop-up.
        ui::Action action(name);
        ui::ActionEvent event(nullptr, &action);
        popup->actionPerformed(nullptr, &event);
    }

    KillPopup* popup = nullptr;
};

TEST_F(KillPopupTest, TheMapKindChoosesTheButtons) {
    struct Case {
        uint8_t kind;
        bool b1, b2, b3, miao, miao1, price;
    };
    // Kind 14 swaps b1 for b3 and moves the countdown from miao to miao1; kind 16 leaves b1 alone,
    // with no price because b2 is not offered.
    const Case cases[] = {{0, true, true, false, true, false, true},
                          {14, false, true, true, false, true, true},
                          {16, true, false, false, true, false, false}};
    for (const Case& c : cases) {
        quorvel::UserDataSeed::scene(quorvel::g_userData).sceneKind = c.kind;
        ASSERT_NE(die(), nullptr);
        EXPECT_EQ(shown(s(), "b1"), c.b1) << int(c.kind);
        EXPECT_EQ(shown(s(), "b2"), c.b2) << int(c.kind);
        EXPECT_EQ(shown(s(), "b3"), c.b3) << int(c.kind);
        EXPECT_EQ(shown(s(), "miao"), c.miao) << int(c.kind);
        EXPECT_EQ(shown(s(), "miao1"), c.miao1) << int(c.kind);
        // The price has two forms, jiage for diamonds and gs for the item, so either one counts as
        // shown here.
        EXPECT_EQ(shown(s(), "jiage") || shown(s(), "gs"), c.price) << int(c.kind);
        EXPECT_FALSE(shown(s(), "fuchoubut"));
        const char* holder = c.kind == 14 ? "miaosh1" : "miaosh";
        EXPECT_EQ(countdownText(holder), "9") << int(c.kind);
        // Closing through the stack does end the window, unlike popup->close(). The next round
        // then has to build a new one for its own kind instead of finding this one.
        hudStack()->closeMenu();
        frames(1);
        EXPECT_EQ(KillPopup::getInstance(), nullptr);
    }
}

TEST_F(KillPopupTest, TheCountdownDropsEverySecondAndStopsAtZero) {
    ASSERT_NE(die(3), nullptr);
    EXPECT_EQ(countdownText("miaosh"), "2");
    frames(20);
    EXPECT_EQ(countdownText("miaosh"), "1");
    frames(20);
    EXPECT_EQ(countdownText("miaosh"), "0");
    // Three more seconds' worth of frames: a countdown without a floor would read -3 here.
    frames(60);
    EXPECT_EQ(countdownText("miaosh"), "0");
    EXPECT_EQ(popup->getCountdown(), 0);
}

TEST_F(KillPopupTest, AnItemCountShowsTheItemAndNoneTheDiamondPrice) {
    quorvel::g_userData->setDiamond(77);
    ASSERT_NE(die(10, 3), nullptr);
    EXPECT_TRUE(shown(s(), "gs"));
    EXPECT_TRUE(shown(s(), "gs1"));
    EXPECT_FALSE(shown(s(), "jiage"));
    EXPECT_EQ(textOf(s(), "gs1"), "3");
    EXPECT_EQ(textOf(s(), "diamondshowed"), "77");
    // The same setter serves the open window: going from 3 items to 0 swaps the item pair for the
    // diamond price without a new death message.
    popup->setRevivePrice(0);
    EXPECT_TRUE(shown(s(), "jiage"));
    EXPECT_FALSE(shown(s(), "gs"));
    EXPECT_FALSE(shown(s(), "gs1"));
}

TEST_F(KillPopupTest, TheKillerLineAndRevengeFollowTheModeAndTheNameStaysText) {
    struct Case {
        uint8_t mode;
        const char* name;
        const char* line;
        bool revenge;
    };
    // Mode picks the sentence and whether revenge is offered: 1 gives the plain line, 0 the foe
    // line with the button. An empty name drops both, even in mode 0.
    const Case cases[] = {{1, "Dummy", "Killed by Dummy", false},
                          {0, "<i>Wolf</i>", "Foe <i>Wolf</i> struck", true},
                          {0, "", "(none)", false}};
    for (const Case& c : cases) {
        ASSERT_NE(die(10, 0, 0, 0, c.mode, c.name), nullptr);
        EXPECT_EQ(killerLine(), c.line) << c.name;
        EXPECT_EQ(shown(s(), "fuchoubut"), c.revenge) << c.name;
        hudStack()->closeMenu();
        frames(1);
    }
}

TEST_F(KillPopupTest, LevelNoticesAreWrittenBelowTheirThresholdOnly) {
    world()->getUser()->setLevel(20);
    // At level 20 the first threshold, 30, is still ahead, so djbz gets the level; the second, 10,
    // is already passed, so djbz1 is left untouched.
    ASSERT_NE(die(10, 0, 30, 10), nullptr);
    EXPECT_EQ(textOf(s(), "djbz"), "20");
    EXPECT_EQ(textOf(s(), "djbz1"), "-") << "the layout's text stays";
}

TEST_F(KillPopupTest, AGenericCloseKeepsItAndTheButtonsAskTheServer) {
    ASSERT_NE(die(), nullptr);
    popup->close();
    frames(2);
    EXPECT_EQ(KillPopup::getInstance(), popup) << "a generic close keeps it";
    forget();
    // b2 is tried before b1 because it leaves the window open; b1 closes it, after which popup
    // must not be used. The two requests share a type and differ in one byte, 01 for b2 and 00 for
    // b1.
    popup->onComponentClicked("b2", nullptr);
    frames(2);
    auto sentNow = sent(1);
    ASSERT_EQ(sentNow.size(), 1u);
    EXPECT_EQ(sentNow[0].type, 0x3701);
    EXPECT_EQ(sentNow[0].body, "01");
    EXPECT_EQ(KillPopup::getInstance(), popup) << "reviving in place waits for the server";
    forget();
    popup->onComponentClicked("b1", nullptr);
    frames(2);
    sentNow = sent(1);
    ASSERT_EQ(sentNow.size(), 1u);
    EXPECT_EQ(sentNow[0].type, 0x3701);
    EXPECT_EQ(sentNow[0].body, "00");
    EXPECT_EQ(KillPopup::getInstance(), nullptr);
    EXPECT_EQ(top(), nullptr);
}

TEST_F(KillPopupTest, LeavingTheWorldBossMapIsAskedFirst) {
    quorvel::UserDataSeed::scene(quorvel::g_userData).sceneKind = 14;
    ASSERT_NE(die(), nullptr);
    forget();
    popup->onComponentClicked("b3", nullptr);
    // The click itself sends nothing that leaves the map; it raises a question whose OK action
    // carries the command that does.
    frames(5);
    ASSERT_NE(shownPopUp(), nullptr);
    EXPECT_EQ(popUpText(), "t6/289");
    EXPECT_EQ(shownPopUp()->getOkAction()->getCommand(), "exitworldboss");
    // The refusing command goes first, so the empty list proves that neither it nor the earlier
    // click has sent a request.
    command("backworldboss");
    EXPECT_TRUE(sentTypes().empty());
    command("exitworldboss");
    EXPECT_EQ(sentTypes(1), std::vector<uint16_t>{0x6902});
}

// The page the revenge button asks for.
std::vector<quorvel::MenuArgs> g_pages;
struct Page : quorvel::MenuController {
    void close() override { requestClose(); }
};
// Stands in for the real page: it keeps a copy of the arguments for the test to read and hands
// back an autoreleased page, holding no reference of its own.
quorvel::MenuController* recordPage(const quorvel::MenuArgs& args) {
    g_pages.push_back(args);
    auto* page = new Page();
    page->autorelease();
    return page;
}

TEST_F(KillPopupTest, RevengeOpensTheBlackListOnItsFoePageInTheSocialFrame) {
    // The list outlives a single test, so it is emptied before the count of one is checked.
    g_pages.clear();
    quorvel::MenuOpeners::add(quorvel::MenuOpeners::kFriendList, &recordPage);
    ASSERT_NE(die(10, 0, 0, 0, 0, "Korr"), nullptr);
    popup->onComponentClicked("fuchoubut", nullptr);
    // The opener is removed right after the click and before the assertions, because a failed
    // ASSERT returns at once and would leave recordPage registered for later tests. This works
    // since the page is opened within the click, not on a later frame.
    quorvel::MenuOpeners::remove(quorvel::MenuOpeners::kFriendList);
    ASSERT_EQ(g_pages.size(), 1u);
    EXPECT_EQ(g_pages[0].numbers, (std::vector<int64_t>{1, 0, 1})) << "the black list, on its foe page";
    auto* frame = dynamic_cast<quorvel::ChildMenuUI*>(hudStack()->getCurrentMenu());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getGroup(), quorvel::ChildMenuUI::kSocialGroup);
    hudStack()->closeMenu();
}

}  // namespace
