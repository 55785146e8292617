// The endless trial's potion list (the category hints, a row per potion
// by its state and activity, the upgrade and its refreshed list at the
// same scroll, an empty list, refusals) and the world boss's panel (the
// ranking rewritten row by row, the countdown notices split at "<br/>",
// flagged messages, the placement switch).
#include <gtest/gtest.h>

#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "engine/labels/SGLabelTTF.h"
#include "engine/platform/native_font/SGLabelNativeFont.h"
#include "game/core/UserData.h"
#include "game/features/dungeons/DungeonsSupport.h"
#include "game/features/dungeons/ETDrug.h"
#include "game/features/dungeons/EndlessTrialShop.h"
#include "game/features/dungeons/WorldBossInfoUI.h"
#include "game/ui/GameMenu.h"
#include "game/ui/GameMessCountdown.h"
#include "game/ui/MenuManage.h"
#include "game/ui/TextShow.h"
#include "game/ui/UEPLabel.h"
#include "game/world/GameScene.h"
#include "tests/game/features/dungeons/events/EventsTestSupport.h"

namespace {

using eventstest::Body;
using eventstest::Potion;
using eventstest::Rank;
using quorvel::ETDrug;
using quorvel::WorldBossInfoUI;

// Replies are delivered to the potion and boss panels as packets, then checked through their
// surfaces, their tagged rows and the requests that come back. An upgrade makes a full round: a
// click sends 0x6c58, its 0x6c59 reply makes the panel ask again with 0x6c56, and the next 0x6c57
// rebuilds the rows. The boss tests feed 0x6906 and 0x6904 to the one shared WorldBossInfoUI.
// Panels made directly hang under a single holder that the fixture owns, while the shop goes onto
// the HUD's stack. Call forget() before an action whose requests are counted, or earlier traffic
// is counted too.
class PotionsAndBossTest : public eventstest::EventsTest {
protected:
    // The holder goes first, so its panels are let go while the world set up by the base class
    // still stands. A test that made no panel has no holder, hence the null check.
    void TearDown() override {
        if (holder != nullptr) holder->release();
        holder = nullptr;
        eventstest::EventsTest::TearDown();
    }
    // The shop as the trial panel opens it, on its first tab.
    quorvel::EndlessTrialShop* openShop() {
        quorvel::EndlessTrialShop* shop = quorvel::EndlessTrialShop::create();
        // A null shop is still returned, so the caller's assertion reports the failure instead of
        // the stack receiving it.
        if (shop != nullptr) hudStack()->addMenu(shop, 0);
        return shop;
    }
    // Gives null for a null shop, for a missing child and for a child of another type, so one
    // assertion in the test covers all three.
    ETDrug* panelOf(quorvel::EndlessTrialShop* shop) {
        return shop != nullptr ? dynamic_cast<ETDrug*>(shop->getChildByTag(quorvel::EndlessTrialShop::kPanelTag))
                               : nullptr;
    }
    // The kind is the category the panel later asks for with 0x6c56. The panel is not put on the
    // HUD's stack; being a child of the holder is what keeps it alive across frames.
    ETDrug* makePanel(int kind) {
        ETDrug* p = ETDrug::create(kind);
        if (p != nullptr) {
            // Made on first use and shared, so a test that builds several panels, such as the loop
            // over kinds 1 to 4, still leaves one node to release.
            if (holder == nullptr) {
                holder = new ui::UIComponent();
                holder->init();
            }
            holder->addChild(p);
        }
        return p;
    }
    // Rows are tagged upwards from kFirstRowTag, so i counts from 0. A row that isn't there gives
    // null, which the empty-list check relies on.
    static qv_uiedit::UEComponent* row(ETDrug* p, int i) {
        return dynamic_cast<qv_uiedit::UEComponent*>(p->getListView()->getContentByTag(ETDrug::kFirstRowTag + i));
    }
    static bool shownIn(qv_uiedit::UEComponent* r, const std::string& name) {
        return visible(quorvel::dungeons::findInRow(r, name));
    }
    // A missing row, or one that is no TextShow, reads as a marker text, so a failed comparison
    // prints it instead of crashing on a null pointer.
    static std::string rowText(WorldBossInfoUI* panel, int i) {
        auto* t = dynamic_cast<quorvel::TextShow*>(panel->getListView()->getContentByTag(WorldBossInfoUI::kFirstRowTag + i));
        return t != nullptr ? t->getPlainText() : std::string("<none>");
    }
    // Holds the reference from new; TearDown gives it back.
    ui::UIComponent* holder = nullptr;
};

TEST_F(PotionsAndBossTest, TheShopListsItsFirstCategoryAndEachPanelAsksForItsOwn) {
    forget();
    quorvel::EndlessTrialShop* shop = openShop();
    ASSERT_NE(shop, nullptr);
    ETDrug* first = panelOf(shop);
    ASSERT_NE(first, nullptr) << "the shop holds the potion panel";
    // The body is the category as a little-endian 32-bit number: 02 00 00 00 is 2, so the shop's
    // first tab is kind 2.
    EXPECT_EQ(sentOf(0x6c56, 1).at(0).body, "02000000");
    struct Case {
        int kind;
        bool first;
        bool second;
    };
    // Only kinds 2 and 3 have a hint, one each. Kinds 1 and 4 check that both hints are hidden
    // when neither applies.
    for (const Case& c : {Case{1, false, false}, Case{2, true, false}, Case{3, false, true}, Case{4, false, false}}) {
        ETDrug* p = makePanel(c.kind);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(visible(p->getSurface(), "ts1"), c.first) << c.kind;
        EXPECT_EQ(visible(p->getSurface(), "ts2"), c.second) << c.kind;
    }
}

TEST_F(PotionsAndBossTest, EachRowShowsItsPotionByStateAndGreysAnInactiveOne) {
    ETDrug* p = makePanel(2);
    ASSERT_NE(p, nullptr);
    std::vector<Potion> all = eventstest::potions(4);
    // State 3 is set by hand to get a row that shows its cost but neither button nor the highest
    // mark.
    all[3].state = 3;
    all[1].active = 0;
    deliver(0x6c57, eventstest::potionBody(340, all));
    ASSERT_EQ(p->getRowCount(), 4);
    EXPECT_EQ(p->getSurface()->findLabel("sl1")->getText(), "340");
    struct Expect {
        bool upgrade, disabled, highest, cost;
    };
    // One entry per row, in list order. The row at the highest level is the only one that hides
    // its cost, both "10" and "6".
    const Expect by[] = {{true, false, false, true}, {false, true, false, true}, {false, false, true, false},
                         {false, false, false, true}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        qv_uiedit::UEComponent* r = row(p, i);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(shownIn(r, "updateItem"), by[i].upgrade);
        EXPECT_EQ(shownIn(r, "disUpdate"), by[i].disabled);
        EXPECT_EQ(shownIn(r, "manji"), by[i].highest);
        EXPECT_EQ(shownIn(r, "10"), by[i].cost);
        EXPECT_EQ(shownIn(r, "6"), by[i].cost);
        // Exactly one child: none would mean the icon was not made, two that it was added twice.
        EXPECT_EQ(quorvel::dungeons::findInRow(r, "0")->getChildrenCount(), 1u) << "the icon";
        EXPECT_EQ(dynamic_cast<ui::UEPLabel*>(quorvel::dungeons::findInRow(r, "3"))->getText(), all[size_t(i)].name);
    }
    auto* grey = dynamic_cast<ui::UEPLabel*>(quorvel::dungeons::findInRow(row(p, 1), "3"));
    auto* white = dynamic_cast<ui::UEPLabel*>(quorvel::dungeons::findInRow(row(p, 0), "4"));
    ASSERT_NE(grey->getLabel(), nullptr);
    EXPECT_EQ(grey->getLabel()->getColor().r, 127) << "an inactive potion's name grey";
    EXPECT_EQ(white->getLabel()->getColor().r, 0) << "the second text green";
    EXPECT_EQ(white->getLabel()->getColor().g, 255);
}

TEST_F(PotionsAndBossTest, AnUpgradeRelistsAtTheSameScrollAndAnEmptyListStartsOver) {
    ETDrug* p = makePanel(2);
    ASSERT_NE(p, nullptr);
    // Nine rows make the content taller than the view. With a list that fits, the scroll would
    // stay 0 and the later comparison would prove nothing.
    deliver(0x6c57, eventstest::potionBody(340, eventstest::potions(9)));
    ASSERT_EQ(p->getRowCount(), 9);
    p->getListView()->scrollTo(0, 120, false);
    // The reached position is read back instead of assuming 120, as the view may limit how far it
    // scrolls.
    const float scrolled = p->getListView()->getScrolledTop();
    ASSERT_GT(scrolled, 0);
    forget();
    // Every row has parts with the same names, so the clicked component is passed along to say
    // which row is meant.
    click(p, "disUpdate", quorvel::dungeons::findInRow(row(p, 1), "disUpdate"));
    EXPECT_TRUE(sentOf(0x6c58).empty()) << "the greyed button sends nothing";
    click(p, "updateItem", quorvel::dungeons::findInRow(row(p, 3), "updateItem"));
    // The ids start at 201, so row 3 is potion 204, which is 0xcc and goes out as cc 00 00 00.
    EXPECT_EQ(sentOf(0x6c58, 1).at(0).body, "cc000000") << "potion 204";
    forget();
    // The success reply has an empty body, so the row's new text can come only from the list that
    // the panel now asks for again.
    deliver(0x6c59, Body());
    EXPECT_EQ(sentOf(0x6c56, 1).at(0).body, "02000000") << "the list asked again";
    std::vector<Potion> after = eventstest::potions(9);
    after[3].text = "Level 3";
    deliver(0x6c57, eventstest::potionBody(300, after));
    EXPECT_EQ(p->getRowCount(), 9);
    // No tenth row: the refreshed list replaced the nine old rows and was not appended to them.
    EXPECT_EQ(p->getListView()->getContentByTag(ETDrug::kFirstRowTag + 9), nullptr);
    EXPECT_EQ(dynamic_cast<ui::UEPLabel*>(quorvel::dungeons::findInRow(row(p, 3), "4"))->getText(), "Level 3");
    EXPECT_FLOAT_EQ(p->getListView()->getScrolledTop(), scrolled) << "the refresh keeps the scroll";

    // Refusals are red and keep the rows.
    deliver(0x6c59, Body().str("Not yet."), 1);
    EXPECT_NE(noticeText().find("Not yet."), std::string::npos);
    // With the flag set, the body is a text in place of the list. It must be shown as a notice and
    // not parsed, or the rows would be lost.
    deliver(0x6c57, Body().str("Shop closed."), 1);
    EXPECT_NE(noticeText().find("Shop closed."), std::string::npos);
    EXPECT_EQ(p->getRowCount(), 9);
    ASSERT_NE(row(p, 8), nullptr);

    // An empty list is a valid reply, unlike a refusal: it removes the rows and still updates the
    // number above them.
    deliver(0x6c57, eventstest::potionBody(12, {}));
    EXPECT_EQ(p->getRowCount(), 0);
    EXPECT_EQ(row(p, 0), nullptr);
    EXPECT_EQ(p->getSurface()->findLabel("sl1")->getText(), "12");
    // The same nine rows as before, but the empty list in between dropped the kept scroll
    // position, so they start at 0 and not at the earlier offset.
    deliver(0x6c57, eventstest::potionBody(12, eventstest::potions(9)));
    EXPECT_FLOAT_EQ(p->getListView()->getScrolledTop(), 0) << "the next list from the top";
}

TEST_F(PotionsAndBossTest, TheRankingRewritesItsRowsAndNeverLosesOne) {
    WorldBossInfoUI* panel = WorldBossInfoUI::sharedInstance();
    ASSERT_NE(panel, nullptr);
    // Nothing else owns the panel here, and an unowned one goes with the next frame, as the
    // placement test shows. The release at the end balances this.
    panel->retain();
    EXPECT_TRUE(visible(panel->getSurface(), "test1"));
    EXPECT_FALSE(visible(panel->getSurface(), "test2"));
    deliver(0x6906, eventstest::rankingBody({{"<b>Aldric</b>", 1, 52000, 0xFFD040}, {"Wren", 2, 47000}, {"Cato", 3, 31000}}));
    // A row reads as first, name and second, here 1, the name and 52000. The name's bold tags must
    // come out as typed characters and not be taken as formatting.
    EXPECT_EQ(rowText(panel, 0), "1. <b>Aldric</b>: 52000") << "the name is text";
    EXPECT_EQ(rowText(panel, 2), "3. Cato: 31000");
    // The node and the second row's height are kept to compare after the next list: a rewrite has
    // to reuse the row and leave the layout where it was.
    auto* firstRow = panel->getListView()->getContentByTag(WorldBossInfoUI::kFirstRowTag);
    const float secondY = panel->getListView()->getContentByTag(WorldBossInfoUI::kFirstRowTag + 1)->getPositionY();
    EXPECT_GT(secondY, 0);

    // Two entries rewrite rows 0 and 1 only. Row 2 is not visited and keeps Cato's old 31000, so
    // the panel can show rows from different lists.
    deliver(0x6906, eventstest::rankingBody({{"Wren", 1, 61000}, {"Aldric", 2, 58000}}));
    EXPECT_EQ(rowText(panel, 0), "1. Wren: 61000");
    EXPECT_EQ(rowText(panel, 1), "2. Aldric: 58000");
    EXPECT_EQ(rowText(panel, 2), "3. Cato: 31000") << "a shorter list leaves the later rows";
    EXPECT_EQ(panel->getListView()->getContentByTag(WorldBossInfoUI::kFirstRowTag), firstRow) << "reused by tag";
    EXPECT_FLOAT_EQ(panel->getListView()->getContentByTag(WorldBossInfoUI::kFirstRowTag + 1)->getPositionY(), secondY);

    deliver(0x6906, eventstest::rankingBody({}));
    deliver(0x6906, eventstest::rankingBody({{"Mallory", 1, 1}}), 1);
    // Claims 40000 entries but ends after one short string. It must neither touch row 0 nor add
    // rows, so the count stays 3.
    deliver(0x6906, Body().u32(40000).str("x"));
    EXPECT_EQ(rowText(panel, 0), "1. Wren: 61000") << "empty, flagged and damaged lists change nothing";
    EXPECT_EQ(panel->getListView()->getContentCount(), 3u);
    panel->release();
}

TEST_F(PotionsAndBossTest, EachCountdownNoticeIsANewOneSplitAtItsFirstBreak) {
    WorldBossInfoUI* panel = WorldBossInfoUI::sharedInstance();
    ASSERT_NE(panel, nullptr);
    panel->retain();
    struct Case {
        const char* text;
        const char* message;
        const char* title;
    };
    // The text before the first break is the message and everything after it the title, so a
    // second break stays in the title. Without a break, or with nothing behind it, the title is
    // empty.
    const Case cases[] = {{"Boss in {0%s}<br/>World Boss", "Boss in ", "World Boss"},
                          {"Boss in {0%s}<br/>", "Boss in ", ""},
                          {"Boss<br/>One<br/>Two", "Boss", "One<br/>Two"},
                          {"Just this", "Just this", ""}};
    // Notices stay on the scene while they count down, so each case compares with the count after
    // the previous one. The list is oldest first, which makes the last entry the new notice.
    size_t before = countdowns().size();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        deliver(0x6904, Body().u32(90).str(c.text));
        const std::vector<quorvel::GameMessCountdown*> all = countdowns();
        ASSERT_EQ(all.size(), before + 1) << "a new notice";
        before = all.size();
        quorvel::GameMessCountdown* notice = all.back();
        // Finding the message at position 0 is a test for a prefix. The remaining time stands
        // where the placeholder was, so the whole label is not compared.
        EXPECT_EQ(std::string(notice->getMessageLabel()->getString()).rfind(c.message, 0), 0u)
            << notice->getMessageLabel()->getString();
        // A notice with no title may have no title label at all; that counts as an empty title.
        const std::string title = notice->getTitleLabel() != nullptr ? notice->getTitleLabel()->getString() : "";
        EXPECT_EQ(title, c.title);
        // The number ahead of the text is the countdown's length in seconds.
        EXPECT_FLOAT_EQ(notice->getTimeLeft(), 90);
    }
    deliver(0x6904, Body().u32(90).str("Flagged"), 1);
    EXPECT_EQ(countdowns().size(), before) << "a flagged notice changes nothing";
    panel->release();
}

// The HUD's adding it on a world-boss map is played by the chapter
// (DungeonEventsChapter): a second HUD here would take the first one's
// singletons.
TEST_F(PotionsAndBossTest, ThePlacementSwitchMovesTheList) {
    // Set before the panel is first asked for, so that it is built with the other placement.
    quorvel::g_userData->setAvatarState(1);
    {
        // Not retained, and the pointer ends with this block, because the panel is meant to go
        // with the frame that follows.
        WorldBossInfoUI* panel = WorldBossInfoUI::sharedInstance();
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(visible(panel->getSurface(), "test2"));
        EXPECT_FALSE(visible(panel->getSurface(), "test1"));
    }
    frame();
    // getInstance() only looks the panel up. sharedInstance() would make a new one and hide that
    // the old one went.
    EXPECT_EQ(WorldBossInfoUI::getInstance(), nullptr) << "unowned, it went";
    // The user data is global, so the state is put back for the tests that run after this one.
    quorvel::g_userData->setAvatarState(0);
}

}  // namespace
