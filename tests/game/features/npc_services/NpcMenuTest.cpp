/*
 * Checks how an NPC's flag word becomes menu entries and server requests, then drives a live menu
 * from opening to closing. The planning test is a plain function check; the fixture tests all
 * follow one path: open the menu, look at what was sent, feed replies, run a frame, look at the
 * window. A reply type is its request type plus one, for instance 0x3606 answered by 0x3607. The
 * recorded auto-fight pauses and the single menu instance are shared state, so the order of opens,
 * replies and frames matters.
 */
#include <string>
#include <vector>

#include "game/features/npc_services/NpcEntries.h"
#include "game/ui/TopMessage.h"
#include "tests/game/features/npc_services/NpcServicesTestSupport.h"

namespace {

using npctest::Body;
using npctest::NpcServicesTest;
using quorvel::NpcMenu;

// Keeps the plan's order, so comparing the result with a case's list checks the sequence of
// entries as well as their presence.
std::vector<int> labelsOf(const quorvel::NpcEntryPlan& plan) {
    std::vector<int> out;
    for (const quorvel::NpcEntry& e : plan.entries) out.push_back(e.label);
    return out;
}

TEST(NpcEntryPlan, TheFunctionWordGivesEntriesTopicsAndMissions) {
    struct Case {
        const char* what;
        uint32_t flags;
        bool topics;
        bool missions;
        std::vector<int> labels;
    };
    // Bit 18 asks for topics by itself, but its entry 11 is listed only when bit 27 is set too.
    // Bits 28 and 31 each ask for missions and add no entry. One bit can give several entries: bit
    // 3 alone yields 50, 51 and 52.
    const Case cases[] = {
        {"no flags", 0, false, false, {}},
        {"bit 27 lists bit 18", (1u << 27) | (1u << 18), true, false, {11}},
        {"bit 18 alone asks topics", 1u << 18, true, false, {}},
        {"bit 28 asks missions", 1u << 28, false, true, {}},
        {"top bit asks missions", 1u << 31, false, true, {}},
        {"bits 20 and 11", (1u << 20) | (1u << 11), false, false, {9, 47, 18, 48, 49}},
        {"ranking bit 3", 1u << 3, false, false, {50, 51, 52}},
        {"teleporter", 1u << 16, false, false, {13}},
    };
    for (const Case& c : cases) {
        const quorvel::NpcEntryPlan plan = quorvel::planNpcEntries(c.flags);
        EXPECT_EQ(plan.asksTopics, c.topics) << c.what;
        EXPECT_EQ(plan.asksMissions, c.missions) << c.what;
        EXPECT_EQ(labelsOf(plan), c.labels) << c.what;
    }
    // Every service bit at once gives more than 32 entries: none is lost.
    const quorvel::NpcEntryPlan all = quorvel::planNpcEntries((1u << 28) - 1);
    // The mask (1 << 28) - 1 sets bits 0 to 27, so 28 bits produce 38 entries.
    EXPECT_EQ(all.entries.size(), 38u);
    EXPECT_EQ(all.entries.front().label, 3);
    EXPECT_EQ(all.entries.back().label, 29);
    EXPECT_EQ(quorvel::planNpcEntries(1u << 16).entries[0].icon, quorvel::kNpcTeleportIcon);
}

TEST_F(NpcServicesTest, AnNpcWithoutFlagsAsksOnlyItsTalkAndShowsTheTalkOnlyDialog) {
    quorvel::Npc* npc = npcWith(0);
    ASSERT_NE(npc, nullptr);
    NpcMenu* menu = open(npc);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(hudStack()->getCurrentMenu(), menu);
    const std::vector<worldtest::Sent> out = sent(1);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].type, 0x3606);
    EXPECT_EQ(out[0].body, idHex());
    frame();
    // The request is out but unanswered, so even a frame must not build the dialog.
    EXPECT_EQ(menu->getWindow(), nullptr) << "waits for the talk";
    reply(0x3607, Body().str("Fine <b>day"));
    frame();
    ASSERT_NE(menu->getWindow(), nullptr);
    EXPECT_EQ(menu->getChildByTag(NpcMenu::kWindowTag), menu->getWindow());
    EXPECT_FALSE(menu->getWindow()->isFullLayout());
    // The talk-only layout has no entry list at all, which is why the component lookup gives null.
    EXPECT_EQ(menu->getWindow()->getSurface()->findComponent("gongneng"), nullptr);
    EXPECT_TRUE(menu->getEntryLabels().empty());
}

TEST_F(NpcServicesTest, TheDialogWaitsForTopicsAndMissionsAndIsBuiltOnce) {
    quorvel::Npc* npc = npcWith((1u << 27) | (1u << 18) | (1u << 28));
    NpcMenu* menu = open(npc);
    ASSERT_NE(menu, nullptr);
    std::vector<uint16_t> types = sentTypes(3);
    // Topics are asked first, then missions, then the talk. The test pins this order, not just the
    // set of requests.
    EXPECT_EQ(types, (std::vector<uint16_t>{0x3604, 0x2700, 0x3606}));
    // Entry labels come from the flags alone, so L11 is there before a single reply; topics and
    // missions never count among them.
    EXPECT_EQ(menu->getEntryLabels(), std::vector<std::string>{"L11"});
    reply(0x3607, Body().str("Hello"));
    reply(0x3605, Body().u8(1).u32(77).str("Weather"));
    frame();
    EXPECT_EQ(menu->getWindow(), nullptr) << "the missions are still out";
    reply(0x2701, Body().u16(1).u32(5).u8(0).str("Find the ring").u16(0).u16(0));
    frame();
    quorvel::NpcMenuUI* window = menu->getWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getRowCount(), 3) << "a mission, a topic, an entry";
    // Late answers build nothing twice.
    reply(0x3607, Body().str("Again"));
    // An empty topic record, which would drop the Weather row if the dialog were rebuilt from it.
    reply(0x3605, Body().u8(0));
    frame();
    EXPECT_EQ(menu->getWindow(), window);
    int dialogs = 0;
    // Counting children by tag catches a second dialog that was added while getWindow() still
    // returned the first.
    for (int i = 0; i < int(menu->getChildrenCount()); ++i) {
        if (static_cast<sg2d::SGNode*>(menu->getChildren()->objectAtIndex(i))->getTag() == NpcMenu::kWindowTag) {
            ++dialogs;
        }
    }
    EXPECT_EQ(dialogs, 1);
}

TEST_F(NpcServicesTest, ASecondNpcClosesTheHudChainAndTheAutoFightPauseIsLifted) {
    // The menu records a pause in the tests that make this query answer true.
    quorvel::GameMenu::setOnHookQuery([] { return true; });
    quorvel::Npc* first = npcWith(0, 0, 1);
    quorvel::Npc* second = npcWith(0, 0, 2);
    NpcMenu* menu = open(first);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(npctest::pauses(), (std::vector<std::pair<int, bool>>{{2, true}}));
    // Puts another window above the menu, so opening the second NPC has to clear two levels, not
    // one.
    hudStack()->addMenu(npctest::FakeWindow::make(), 0);
    frame();
    NpcMenu* next = open(second);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(hudStack()->getCurrentMenu(), next) << "the old menu and the window above it went";
    EXPECT_EQ(hudStack()->getCurrentMenu()->getPreviousMenu(), nullptr);
    EXPECT_TRUE(next->getNpcId() == *second->getUnitId());
    next->close();
    frame();
    frame();
    EXPECT_EQ(NpcMenu::getInstance(), nullptr);
    ASSERT_FALSE(npctest::pauses().empty());
    EXPECT_EQ(npctest::pauses().back(), (std::pair<int, bool>{2, false}));
    size_t on = 0;
    // Counts the pauses switched on; twice that number must equal the whole log. Two menus that
    // each pause and lift once leave four records, two of them on, and 2 * 2 = 4.
    for (const auto& p : npctest::pauses()) on += p.second ? 1 : 0;
    EXPECT_EQ(on * 2, npctest::pauses().size()) << "every pause is lifted once";
}

// A refused mission list or ranking would leave an invisible menu: it
// closes with the server's text instead, and the fight goes on.
TEST_F(NpcServicesTest, ARefusedMissionListOrRankingClosesTheMenuWithItsText) {
    quorvel::GameMenu::setOnHookQuery([] { return true; });
    struct Case {
        uint32_t flags;
        uint8_t rank;
        uint16_t type;
    };
    uint32_t n = 1;
    // The first turn has a mission list refused, the second a ranking, which is asked for because
    // the rank argument is not zero. The counter n gives each turn its own NPC.
    for (const Case& c : {Case{1u << 28, 0, 0x2701}, Case{0, 1, 0x5c43}}) {
        // Starts each turn with an empty log, so the last record looked at below belongs to this
        // menu.
        npctest::pauses().clear();
        NpcMenu* menu = open(npcWith(c.flags, c.rank, n++));
        ASSERT_NE(menu, nullptr);
        // The talk is answered first, leaving the refused request as the only one still open.
        reply(0x3607, Body().str("Hi"));
        reply(c.type, errorText("Not <now>"), 1);
        // Checked before a frame runs: handling the reply itself must start the close and lift the
        // pause. The instance goes only in the frames after.
        EXPECT_TRUE(menu->isClosing()) << std::hex << c.type;
        EXPECT_NE(noticeText().find("Not <now>"), std::string::npos) << noticeText();
        EXPECT_EQ(npctest::pauses().back(), (std::pair<int, bool>{2, false}));
        frame();
        frame();
        EXPECT_EQ(NpcMenu::getInstance(), nullptr);
    }
}

TEST_F(NpcServicesTest, TheRankingReplyFillsThePanelAndAnNpcGoneClosesTheMenu) {
    quorvel::Npc* npc = npcWith(1u << 3, 2);
    NpcMenu* menu = open(npc);
    ASSERT_NE(menu, nullptr);
    std::vector<worldtest::Sent> out = sent(2);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].type, 0x5c42);
    // The rank passed to npcWith travels as a one-byte body, so 2 is sent as hex 02.
    EXPECT_EQ(out[0].body, "02");
    reply(0x3607, Body().str("Hi"));
    frame();
    EXPECT_EQ(menu->getWindow(), nullptr) << "waits for the ranking";
    reply(0x5c43, Body().u32(1234).u8(0).u32(1).u32(2));
    frame();
    ASSERT_NE(menu->getWindow(), nullptr);
    EXPECT_EQ(menu->getRankingInfo().shownValue, 1234u);
    EXPECT_EQ(menu->getRankingInfo().valid, 1);

    // The menu is not told directly; it notices the missing unit in the next frame and starts
    // closing, and one frame later the instance is gone.
    world()->removeUnit(npc);
    frame();
    EXPECT_TRUE(menu->isClosing()) << "held by id: the NPC left, the menu goes";
    frame();
    EXPECT_EQ(NpcMenu::getInstance(), nullptr);
}

}  // namespace
