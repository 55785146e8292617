/*
 * Drives the NPC dialog with taps, commands and server replies, and checks the bytes sent, the
 * windows opened by name and the texts shown. SetUp puts fakes behind the window names; they note
 * their name and numbers in the shared list npctest::opened(). That list and the message log
 * outlive a single step, so tests empty them just before the action they check. The scene kind in
 * the global user data and the legion panel factory are shared as well, and are set before the tap
 * that depends on them.
 */
#include <string>
#include <vector>

#include "game/net/NpcPackResponse.h"
#include "game/ui/NpcServicePanels.h"
#include "game/ui/PopUpUI.h"
#include "tests/game/features/npc_services/NpcServicesTestSupport.h"
#include "tests/support/game/UserDataSeed.h"

namespace {

using npctest::Body;
using npctest::NpcServicesTest;
using quorvel::NpcMenu;

class NpcEntryActionsTest : public NpcServicesTest {
protected:
    // The base set-up has to run first. After it, opening one of these names records a call and
    // leaves the real window out, so the tests check the choice of window and its arguments alone.
    void SetUp() override {
        NpcServicesTest::SetUp();
        fake<&NpcMenu::kShop>();
        fake<&NpcMenu::kDepot>();
        fake<&NpcMenu::kMarket>();
        fake<&NpcMenu::kSupply>();
        fake<&NpcMenu::kCoinExchange>();
        fake<&NpcMenu::kBattlefieldList>();
        fake<&NpcMenu::kArenaMenu>();
        fake<&NpcMenu::kLeaderBoards>();
        fake<&NpcMenu::kMarryMessage>();
        fake<&NpcMenu::kRankingTip>();
    }
    // Everything sent since the menu was built, as "type:body".
    std::vector<std::string> sentSince(size_t atLeast) {
        // atLeast is a lower bound: surplus messages still land in the result and break an exact
        // comparison. Type 0x5c0b with an empty body becomes "5c0b:".
        std::vector<std::string> out;
        for (const worldtest::Sent& s : sent(atLeast)) {
            char t[8];
            std::snprintf(t, sizeof t, "%04x", s.type);
            out.push_back(std::string(t) + ":" + s.body);
        }
        return out;
    }
    std::vector<std::string> openedNames() {
        std::vector<std::string> out;
        for (const npctest::Opened& o : npctest::opened()) out.push_back(o.name);
        return out;
    }
};

TEST_F(NpcEntryActionsTest, EachEntrySendsItsRequestOrOpensItsWindow) {
    struct Case {
        const char* name;
        uint8_t rank;
        std::vector<std::string> bytes;  // what goes out; a closing "ID" stands for the NPC's id
        std::vector<std::string> windows;  // what opens by name
    };
    // L48 has no "ID" mark because its eight bytes are a constant 4, whichever NPC is open. L50
    // sends the NPC's rank as one byte, and L51 opens a board only when there is a rank.
    const std::vector<Case> cases = {
        {"task", 0, {}, {}},
        {"L4", 0, {"2600:ID"}, {}},
        {"L48", 0, {"2600:0400000000000000"}, {}},
        {"L8", 0, {"5c0b:"}, {}},
        {"L18", 0, {"5c27:"}, {}},
        {"L41", 0, {"7217:"}, {}},
        {"L42", 0, {"7221:"}, {}},
        {"L50", 3, {"5c40:03"}, {}},
        {"L16", 0, {}, {"NpcMarket"}},
        {"L21", 0, {}, {"NpcSupply"}},
        {"L28", 0, {}, {"CoinExchange"}},
        {"L5", 0, {}, {"NpcDepot"}},
        {"L12", 0, {}, {"MarryMessageUI"}},
        {"L47", 0, {}, {"LeaderBoardContainer"}},
        {"L51", 0, {}, {}},
        {"L51", 3, {}, {"LeaderBoardContainer"}},
        // The repair controller asks the cost for the NPC's repair.
        {"L3", 0, {"280a:01ID"}, {}},
        {"L30", 0, {"280a:02ID"}, {}},
        {"nothing", 0, {}, {}},
    };
    // Each case gets an NPC with a number of its own, so an id left over from an earlier menu
    // would show up in the bytes.
    uint32_t n = 1;
    for (const Case& c : cases) {
        NpcMenu* menu = openBuilt(npcWith(0, c.rank, n++));
        ASSERT_NE(menu, nullptr) << c.name;
        // A ranked NPC gets its 0x5c43 reply and a frame before the tap. This has to precede
        // forget(), so that nothing it causes is counted for the entry.
        if (c.rank != 0) {
            reply(0x5c43, Body().u32(0).u8(0).u32(0).u32(0));
            frame();
        }
        forget();
        npctest::opened().clear();
        tap(menu, c.name);
        std::vector<std::string> bytes = c.bytes;
        for (std::string& b : bytes) {
            // A bare "5c0b:" is exactly 5 characters and is skipped; "280a:01ID" keeps "280a:01"
            // and gets the id appended. n has already moved on, so n - 1 is the number of this
            // menu's NPC.
            if (b.size() > 5 && b.compare(b.size() - 2, 2, "ID") == 0) b = b.substr(0, b.size() - 2) + idHex(n - 1);
        }
        EXPECT_EQ(sentSince(bytes.size()), bytes) << c.name;
        EXPECT_EQ(openedNames(), c.windows) << c.name;
        // L50 also has rank 3 but opens nothing, hence the test for an empty list before the first
        // entry is read.
        if (c.rank == 3 && !npctest::opened().empty()) {
            EXPECT_EQ(npctest::opened()[0].numbers.at(1), 5) << "kind 3 shows page 5";
        }
    }
}

TEST_F(NpcEntryActionsTest, LeaveDependsOnTheMap) {
    struct Case {
        uint8_t mapType;
        std::vector<std::string> bytes;
        std::string popUp;
    };
    // Three outcomes: kinds 15 and 17 send at once, kinds 14, 13 and 18 only put up a question,
    // and kind 0 does neither.
    const std::vector<Case> cases = {
        {15, {"6504:" + idHex()}, ""}, {14, {}, "t6/289"}, {13, {}, "t6/93"},
        {18, {}, "t6/328"},           {17, {"7227:"}, ""}, {0, {}, ""},
    };
    for (const Case& c : cases) {
        // The scene kind lives in global user data and is set before the menu opens, so that the
        // tap on L19 finds the value of this case.
        quorvel::UserDataSeed::scene(quorvel::g_userData).sceneKind = c.mapType;
        NpcMenu* menu = openBuilt(npcWith(1u << 10));
        ASSERT_NE(menu, nullptr);
        forget();
        tap(menu, "L19");
        EXPECT_EQ(sentSince(c.bytes.size()), c.bytes) << int(c.mapType);
        EXPECT_EQ(popUpText(), c.popUp) << int(c.mapType);
        // A question left open would be read by the next case, and some of those expect no text.
        quorvel::PopUpNode::closePopUpsByPriority(0);
    }
    // The world boss's exit asks first, then sends.
    quorvel::UserDataSeed::scene(quorvel::g_userData).sceneKind = 14;
    NpcMenu* menu = openBuilt(npcWith(1u << 10));
    forget();
    command(menu, "backworldboss");
    command(menu, "exitworldboss");
    // The two commands together give a single message with an empty body; if the question itself
    // sent something, there would be two entries.
    EXPECT_EQ(sentSince(1), std::vector<std::string>{"6902:"});
}

TEST_F(NpcEntryActionsTest, TheGoodsReplyOpensTheShopOfItsKind) {
    struct Case {
        uint8_t kind;
        int64_t opens;  // -1: nothing
    };
    NpcMenu* menu = openBuilt(npcWith(1u << 25));
    ASSERT_NE(menu, nullptr);
    tap(menu, "L4");
    // The kind is mapped and not just passed through: 4 stays 4, 5 becomes 6, and 6 is unknown and
    // opens nothing. All four replies are handled by the same menu after a single request.
    for (const Case& c : {Case{0, 0}, Case{4, 4}, Case{5, 6}, Case{6, -1}}) {
        npctest::opened().clear();
        // A window is laid on the menu's own stack before every reply, so the reply has something
        // to clear away.
        menu->getOwnStack()->addMenu(npctest::FakeWindow::make(), 0);
        frame();
        ASSERT_FALSE(menu->getOwnStack()->isEmpty());
        reply(0x2601, Body().u8(0).u8(c.kind));
        // The stack must be empty only for kind 6, where no shop follows; in the other cases the
        // new window may already lie on it.
        EXPECT_TRUE(menu->getOwnStack()->isEmpty() || c.opens >= 0) << "the old windows go first";
        if (c.opens < 0) {
            EXPECT_TRUE(npctest::opened().empty()) << int(c.kind);
        } else {
            ASSERT_EQ(npctest::opened().size(), 1u) << int(c.kind);
            EXPECT_EQ(npctest::opened()[0].name, "NpcTrade");
            EXPECT_EQ(npctest::opened()[0].numbers.at(1), c.opens);
        }
    }
    // Taking the goods passes their reference to the caller, who has to release it.
    quorvel::NpcPackResponse* goods = menu->takeShopGoods();
    EXPECT_NE(goods, nullptr);
    if (goods != nullptr) goods->release();
    reply(0x2601, errorText("Closed <today>"), 1);
    EXPECT_NE(noticeText().find("Closed <today>"), std::string::npos);
}

TEST_F(NpcEntryActionsTest, BattlefieldAndArenaListsTakeFlagTwoAsSuccess) {
    struct Case {
        uint16_t type;
        uint8_t flag;
        const char* opens;
    };
    // The record travels whole to the window: an empty one (a title, no
    // entries, three figures).
    const Body record = Body().str("").u8(0).u8(0).u8(0).u32(0);
    // Flags 0 and 2 both carry a record and open the list; flag 1 carries an error text and leaves
    // the dialog in view.
    for (const Case& c : {Case{0x5c0c, 2, "BattlefieldList"}, Case{0x5c28, 2, "PvpMenuList"},
                          Case{0x5c0c, 0, "BattlefieldList"}, Case{0x5c28, 1, ""}}) {
        NpcMenu* menu = openBuilt(npcWith(1u << 21));
        ASSERT_NE(menu, nullptr);
        npctest::opened().clear();
        // The flag decides how the body is read, so the refusal needs a text in place of the
        // record.
        reply(c.type, c.flag == 1 ? errorText("No field") : record, c.flag);
        if (*c.opens != 0) {
            ASSERT_EQ(npctest::opened().size(), 1u) << std::hex << c.type << " flag " << int(c.flag);
            EXPECT_EQ(npctest::opened()[0].name, c.opens);
            EXPECT_FALSE(menu->getWindow()->isVisible()) << "the list covers the dialog";
        } else {
            EXPECT_TRUE(npctest::opened().empty());
            EXPECT_TRUE(menu->getWindow()->isVisible());
            EXPECT_NE(noticeText().find("No field"), std::string::npos);
        }
    }
    // A damaged record opens nothing and leaves the dialog.
    NpcMenu* menu = openBuilt(npcWith(1u << 21));
    ASSERT_NE(menu, nullptr);
    npctest::opened().clear();
    // The body ends after its title although the flag reports success, so it is the failed
    // decoding that must stop the window.
    reply(0x5c0c, Body().str("Cut"), 0);
    EXPECT_TRUE(npctest::opened().empty());
    EXPECT_TRUE(menu->getWindow()->isVisible());
}

TEST_F(NpcEntryActionsTest, TheDivorceQuestionsEscapeTheServersTexts) {
    struct Case {
        Body body;
        std::string text;  // empty: no pop-up
    };
    // The first byte picks the question. Only 1 brings data, a number and a name, which are filled
    // into the text; 2 and 3 have fixed texts, and an unknown 9 shows nothing.
    const std::vector<Case> cases = {
        {Body().u8(1).u32(7).str("<i>Bo"), "<i>Bo asks 7"},
        {Body().u8(2), "t6/347"},
        {Body().u8(3), "t6/348"},
        {Body().u8(9), ""},
    };
    NpcMenu* menu = openBuilt(npcWith(1u << 17));
    ASSERT_NE(menu, nullptr);
    for (const Case& c : cases) {
        reply(0x7222, c.body);
        quorvel::PopUpUI* shown = shownPopUp();
        if (c.text.empty()) {
            EXPECT_EQ(shown, nullptr);
            continue;
        }
        ASSERT_NE(shown, nullptr) << c.text;
        EXPECT_EQ(popUpText(), c.text) << "the partner's name is shown as written";
        EXPECT_FALSE(shown->isTouchEnabled());
        // The box must be gone before the next reply, or the last case would find this one where
        // it expects none.
        quorvel::PopUpNode::closePopUpById(18);
        frame();
    }
    reply(0x7218, Body().str("Part <b>ways?"));
    EXPECT_EQ(popUpText(), "Part <b>ways?") << "shown as written, not as markup";
    forget();
    command(menu, "devorce_no");
    command(menu, "devorce_ok");
    // Refusing comes first and sends nothing, so the single message belongs to the confirmation.
    EXPECT_EQ(sentSince(1), std::vector<std::string>{"7219:"});
    // The wait begins with the confirmation and ends with the 0x7220 reply, even when that reply
    // is a refusal.
    EXPECT_TRUE(quorvel::TopMessage::getInstance()->isWaiting());
    reply(0x7220, errorText("Not married"), 1);
    EXPECT_FALSE(quorvel::TopMessage::getInstance()->isWaiting());
    EXPECT_EQ(noticeText(), "Not married");
    EXPECT_EQ(noticeRgb(), 0xFF0000);
    reply(0x7220, Body());
    EXPECT_EQ(noticeText(), "t6/336");
    EXPECT_EQ(noticeRgb(), 0x00FF00) << "a divorce done is a success";
}

// Worship replaces the whole menu object. The reply's second number, 42, has to survive that
// change and reach the tip.
TEST_F(NpcEntryActionsTest, WorshipRebuildsTheMenuOnTheNextFrameAndOpensTheTipAboveIt) {
    quorvel::Npc* npc = npcWith(1u << 3, 1);
    NpcMenu* menu = open(npc);
    ASSERT_NE(menu, nullptr);
    reply(0x3607, Body().str("Praise"));
    reply(0x5c43, Body().u32(5).u8(1).u32(0).u32(0));
    frame();
    ASSERT_NE(menu->getWindow(), nullptr);
    reply(0x5c41, Body().u32(0).u32(42));
    EXPECT_EQ(NpcMenu::getInstance(), menu) << "nothing is rebuilt inside the reply";
    frame();
    frame();
    NpcMenu* again = NpcMenu::getInstance();
    ASSERT_NE(again, nullptr);
    // The old pointer serves only as an address to compare with from here on; it is not
    // dereferenced again, since its menu has been replaced.
    EXPECT_NE(again, menu);
    EXPECT_TRUE(again->getNpcId() == *npc->getUnitId());
    frame();
    ASSERT_FALSE(npctest::opened().empty());
    EXPECT_EQ(npctest::opened().back().name, "SpecilaTip");
    EXPECT_EQ(npctest::opened().back().numbers.at(0), 42);
    EXPECT_EQ(hudStack()->getCurrentMenu()->getPreviousMenu(), again) << "the tip lies above the new menu";
}

}  // namespace

namespace {

// The factory is a plain function without captures, so it notes the NPCs it receives in this
// static list. The list lasts as long as the process and is cleared before use.
std::vector<quorvel::Npc*>& panelNpcs() {
    static std::vector<quorvel::Npc*> all;
    return all;
}

sg2d::SGNode* legionPanel(quorvel::CloseChildListner*, quorvel::Npc* npc) {
    panelNpcs().push_back(npc);
    return sg2d::SGNode::create();
}

TEST_F(NpcEntryActionsTest, TheLegionEntryShowsTheLegionPanelInPlaceOfTheDialog) {
    // The factory is process-wide. The former one is kept and put back at the end, so that later
    // tests do not get the fake panel.
    const quorvel::NpcServicePanels::Factory saved = quorvel::NpcServicePanels::legionPanel();
    quorvel::NpcServicePanels::setLegionPanel(nullptr);
    NpcMenu* menu = openBuilt(npcWith(1u << 19));
    ASSERT_NE(menu, nullptr);
    const unsigned before = menu->getChildrenCount();
    tap(menu, "L10");
    EXPECT_TRUE(menu->getWindow()->isVisible()) << "no legion feature: nothing shows";
    EXPECT_EQ(menu->getChildrenCount(), before);
    panelNpcs().clear();
    quorvel::NpcServicePanels::setLegionPanel(&legionPanel);
    tap(menu, "L10");
    ASSERT_EQ(panelNpcs().size(), 1u);
    EXPECT_EQ(panelNpcs()[0], menu->getNpc());
    // The panel is added as one child of the menu itself, while the dialog is hidden and not
    // removed.
    EXPECT_EQ(menu->getChildrenCount(), before + 1);
    EXPECT_FALSE(menu->getWindow()->isVisible());
    quorvel::NpcServicePanels::setLegionPanel(saved);
}

}  // namespace
