/*
 * Builds real NPC dialogs from canned replies and inspects the resulting components: layout
 * choice, row order and position, scrolling, and the ranking panel. The fixture's dialog() opens
 * the menu, answers each request its arguments cause, runs one frame and hands back the window.
 * The other helpers read text or the list out of that window's surface. Tests that need a special
 * reply order or several NPCs open the menu themselves.
 */
#include <string>
#include <vector>

#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "game/ui/TextShow.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UEPScrollPan.h"
#include "tests/game/features/npc_services/NpcServicesTestSupport.h"

namespace {

using npctest::Body;
using npctest::NpcServicesTest;
using quorvel::NpcMenu;
using quorvel::NpcMenuUI;

// The reading helpers are static and take the window, so they also serve windows that were not
// made by dialog().
class NpcMenuUITest : public NpcServicesTest {
protected:
    // A menu whose dialog is built from the given missions, topic reply and flags.
    NpcMenuUI* dialog(uint32_t flags, int missions, const Body* topics, uint8_t rank = 0,
                      const std::string& talk = "Welcome") {
        // The flag bits are set here so that requests and replies stay paired; a request left
        // unanswered would keep the dialog from being built. A null topics pointer means topics
        // are not asked, while a record with count 0 means they are asked and none exist.
        if (topics != nullptr) flags |= 1u << 18;
        if (missions > 0) flags |= 1u << 28;
        NpcMenu* menu = open(npcWith(flags, rank));
        if (menu == nullptr) return nullptr;
        reply(0x3607, Body().str(talk));
        if (topics != nullptr) reply(0x3605, *topics);
        if (missions > 0) {
            Body list;
            list.u16(uint32_t(missions));
            for (int i = 0; i < missions; ++i) list.u32(uint32_t(i)).u8(0).str("Mission " + std::to_string(i)).u16(0).u16(0);
            reply(0x2701, list);
        }
        if (rank != 0) reply(0x5c43, Body().u32(88).u8(0).u32(0).u32(0));
        // Replies alone are not enough for the caller: the window is read after a frame, and is
        // null if the menu still waits.
        frame();
        return menu->getWindow();
    }
    static std::string talkOf(NpcMenuUI* w) {
        ui::UEPCanvas* talk = w->getSurface()->findCanvas("neirong");
        std::string out;
        forEachText(reinterpret_cast<sg2d::SGNode*>(talk), out);
        return out;
    }
    // Walks depth first, a node's own text before its children's, and joins the pieces without a
    // separator. A null node or child array adds nothing.
    static void forEachText(sg2d::SGNode* node, std::string& out) {
        if (node == nullptr) return;
        if (auto* t = dynamic_cast<quorvel::TextShow*>(node)) out += t->getPlainText();
        sg2d::SGArray* children = node->getChildren();
        for (unsigned i = 0; children != nullptr && i < node->getChildrenCount(); ++i) {
            forEachText(static_cast<sg2d::SGNode*>(children->objectAtIndex(i)), out);
        }
    }
    static std::string labelText(NpcMenuUI* w, const std::string& name) {
        ui::UEPLabel* l = w->getSurface()->findLabel(name);
        // The marker tells a missing label apart from one whose text is empty.
        return l != nullptr ? l->getText() : std::string("<none>");
    }
    // Call this only on a full dialog: the talk-only layout has no such list and the lookups are
    // chained without a check.
    static qv::UIScrollView* listOf(NpcMenuUI* w) { return w->getSurface()->findScrollPan("gongneng")->getScrollView(); }
};

TEST_F(NpcMenuUITest, TheTalkOnlyDialogShowsTheTalkOrTheRankingMark) {
    NpcMenuUI* w = dialog(0, 0, nullptr, 0, "Good <b>day");
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->isFullLayout());
    EXPECT_EQ(labelText(w, "npcname"), "Hale");
    EXPECT_EQ(talkOf(w), "Good <b>day") << "the server's text is a plain run";
    EXPECT_EQ(w->findEntryButton("anything"), nullptr);
}

TEST_F(NpcMenuUITest, ARankingNpcWithoutEntriesShowsTheMarkInItsTalk) {
    NpcMenu* menu = open(npcWith(0, 1));
    ASSERT_NE(menu, nullptr);
    reply(0x3607, Body().str("Said"));
    reply(0x5c43, Body().u32(1).u8(0).u32(0).u32(0));
    frame();
    ASSERT_NE(menu->getWindow(), nullptr);
    EXPECT_FALSE(menu->getWindow()->isFullLayout());
    // The spoken text "Said" must not appear: with a ranking and no entries, the mark takes the
    // place of the talk.
    EXPECT_EQ(talkOf(menu->getWindow()), NpcMenuUI::kRankingTalk);
}

TEST_F(NpcMenuUITest, AnEmptyTopicRecordGivesTheFullDialogWithTheTemplateRowKept) {
    const Body none = Body().u8(0);
    NpcMenuUI* w = dialog(0, 0, &none);
    ASSERT_NE(w, nullptr);
    // Having asked for topics is enough for the full layout, even with zero rows.
    EXPECT_TRUE(w->isFullLayout());
    EXPECT_EQ(w->getRowCount(), 0);
    auto* b3 = dynamic_cast<ui::UEPLabel*>(w->getSurface()->findComponent("1")->findChildByName("b3", true));
    ASSERT_NE(b3, nullptr);
    EXPECT_EQ(b3->getText(), "template");
    // When rows exist, the first one reuses this template and its button is renamed, so finding b1
    // shows that no row took it over.
    EXPECT_NE(w->getSurface()->findComponent("b1"), nullptr) << "its button keeps its name";
}

TEST_F(NpcMenuUITest, RowsStackWithoutGapsMissionsThenTopicsThenEntries) {
    const Body topics = Body().u8(1).u32(9).str("Rumours");
    NpcMenuUI* w = dialog((1u << 25) | (1u << 16), 2, &topics);
    ASSERT_NE(w, nullptr);
    // Two missions, one topic and the entries of bits 25 and 16 make five. Bit 18, added for the
    // topics, gives no entry without bit 27.
    EXPECT_EQ(w->getRowCount(), 5);
    // Row 0 is the template; the copies follow in the list's content.
    qv::UIScrollView* list = listOf(w);
    std::vector<qv_uiedit::UEComponent*> rows;
    rows.push_back(w->getSurface()->findComponent("1"));
    for (unsigned i = 0; i < list->getContentCount(); ++i) {
        auto* c = dynamic_cast<qv_uiedit::UEComponent*>(list->getContentChildren()->objectAtIndex(i));
        // The template is already in front, so it is skipped if it turns up among the content
        // children; children that are not components are dropped.
        if (c != nullptr && c != rows[0]) rows.push_back(c);
    }
    ASSERT_EQ(rows.size(), 5u);
    float y = rows[0]->getPositionY();
    for (size_t i = 1; i < rows.size(); ++i) {
        // Each row must start where the one before ends. With rows 40 high the offsets from the
        // first are 40, 80, 120 and 160.
        y += float(rows[i - 1]->getHeight());
        EXPECT_FLOAT_EQ(rows[i]->getPositionY(), y) << "row " << i;
    }
    // Buttons are named by kind, and entries by their label. L4 from bit 25 comes before L13 from
    // bit 16, so entries do not follow ascending bit order.
    const std::vector<std::string> names = {"task", "task", "questiontopic", "L4", "L13"};
    for (size_t i = 0; i < rows.size(); ++i) {
        qv_uiedit::UEComponent* b1 = rows[i]->findChildByName(names[i], true);
        EXPECT_NE(b1, nullptr) << names[i];
    }
    auto text = [](qv_uiedit::UEComponent* r) {
        return dynamic_cast<ui::UEPLabel*>(r->findChildByName("b3", true))->getText();
    };
    EXPECT_EQ(text(rows[0]), "Mission 0");
    EXPECT_EQ(text(rows[2]), "Rumours");
    EXPECT_EQ(text(rows[3]), "L4");
    // Mission buttons share one name, so the tag is what separates them; the second carries 1.
    EXPECT_EQ(rows[1]->findChildByName("task", true)->getTag(), 1);
    EXPECT_NE(w->findEntryButton("L13"), nullptr);
}

TEST_F(NpcMenuUITest, ElasticityIsOffExactlyWhenTheRowsFit) {
    // The list shows three rows of 40 in its 120 px.
    for (int missions : {3, 4}) {
        NpcMenuUI* w = dialog(0, missions, nullptr, 0);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->getVisibleRows(), 3);
        // Three rows take 3 * 40 = 120 and just fit, so elasticity is off; four take 160 and turn
        // it on.
        EXPECT_EQ(listOf(w)->elastic, missions > 3) << missions << " rows";
        // Closes the menu and lets two frames pass so that the next turn does not meet the old
        // instance.
        NpcMenu::getInstance()->close();
        frame();
        frame();
    }
}

TEST_F(NpcMenuUITest, TheRankingPanelShowsItsValueAndItsCountOrText) {
    struct Case {
        uint8_t kind;
        uint8_t count;
        const char* x4;
    };
    uint32_t n = 1;
    // For kind 3 the count is shown as a number, here 7, but a count of 0 falls back to the text
    // L56. Kind 1 shows that text at 0 as well, while kind 2 uses its own form. Nothing closes the
    // menu between turns: opening the next NPC does that.
    for (const Case& c : {Case{2, 0, "t0/72"}, Case{1, 0, "L56"}, Case{3, 0, "L56"}, Case{3, 7, "7"}}) {
        NpcMenu* menu = open(npcWith(1u << 3, c.kind, n++));
        ASSERT_NE(menu, nullptr);
        reply(0x3607, Body().str("Talk"));
        reply(0x5c43, Body().u32(4321).u8(c.count).u32(0).u32(0));
        frame();
        NpcMenuUI* w = menu->getWindow();
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->getSurface()->findComponent("xianhua")->isVisible());
        EXPECT_EQ(labelText(w, "x2"), "4321");
        EXPECT_EQ(labelText(w, "x4"), c.x4) << int(c.kind) << "/" << int(c.count);
        EXPECT_EQ(talkOf(w), "") << "the ranking replaces the talk";
        // The caption is a sibling of the button, so it is reached through the button's parent
        // row. The button is still found as L50 although the row reads L50(L57).
        auto* worship = dynamic_cast<ui::UEPLabel*>(
            w->findEntryButton("L50")->getParent() != nullptr
                ? static_cast<qv_uiedit::UEComponent*>(w->findEntryButton("L50")->getParent())->findChildByName("b3", true)
                : nullptr);
        ASSERT_NE(worship, nullptr);
        EXPECT_EQ(worship->getText(), "L50(L57)");
    }
}

}  // namespace
