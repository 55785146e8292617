// The battlefield list: its rows by where it was opened, the join checks
// (team leader, mate count, level bounds), the wait and refusal answers,
// leaving the queue and the help text; the NPC held by id.
#include <gtest/gtest.h>

#include "engine/base/SGArray.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "game/core/TeamModel.h"
#include "game/features/pvp/BattlefieldList.h"
#include "game/features/pvp/LeaderBoardContainer.h"
#include "game/net/BattlefieldMessages.h"
#include "game/ui/CloseChildListner.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/TextShow.h"
#include "game/ui/TopMessage.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/hud/NpcDialogSupport.h"
#include "tests/game/features/pvp/battlefield/BattlefieldTestSupport.h"

namespace {

using bftest::Body;
using bftest::Entry;
using quorvel::BattlefieldList;
namespace bf = quorvel::msg::battlefield;

// As a join body's eight id bytes it reads 77 followed by seven zero bytes, low byte first.
constexpr int64_t kNpcId = 0x77;

// The first TextShow under a node, depth first.
sg2d::SGNode* findIn(sg2d::SGNode* node) {
    // A null start gives null, so the result of a lookup that found nothing can be passed straight
    // in and the caller's ASSERT_NE reports it.
    if (node == nullptr) return nullptr;
    if (dynamic_cast<quorvel::TextShow*>(node) != nullptr) return node;
    // The child array can be null; the loop tests for that before it asks for the count.
    sg2d::SGArray* children = node->getChildren();
    for (uint32_t i = 0; children != nullptr && i < children->count(); ++i) {
        if (sg2d::SGNode* found = findIn(static_cast<sg2d::SGNode*>(children->objectAtIndex(i)))) return found;
    }
    return nullptr;
}
// The numbers are the ones the join test goes by: 7 returns as the first byte of a join, 3 is the
// largest mate count, 10 and 60 are the lowest and highest level. The order counts too: entry 0
// joins, entry 1 opens the shop and entry 2 the ranking.
const std::vector<Entry> kThree = {{7, "Valley", 3, 10, 60, 0}, {8, "Shop", 3, 10, 60, 0}, {9, "Ranks", 3, 10, 60, 0}};

class BattlefieldListTest : public bftest::BattlefieldTest {
protected:
    // The numbers decide where the list counts as opened: the default pair stands for a place
    // without an NPC, a single id for an NPC's dialog. The result is null when the window that
    // opened is of another class, so each test asserts on it before reading rows.
    BattlefieldList* open(const Body& record, std::vector<int64_t> numbers = {0, 1}) {
        auto* w = dynamic_cast<BattlefieldList*>(
            openWith("BattlefieldList", quorvel::BattlefieldListResponse::kTypeField, record, std::move(numbers)));
        frame();
        return w;
    }
    static qv::UIScrollView* list(BattlefieldList* w) { return quorvel::npcdialog::entryList(w->getSurface()); }
    std::vector<std::string> captions(BattlefieldList* w) {
        std::vector<std::string> out;
        for (auto* row : rows(list(w))) out.push_back(caption(row));
        return out;
    }
    // The leader's id in the team body is the player's own role id, or that id plus one, which
    // makes somebody else the leader. The user must have entered the world already, because the id
    // is read from it.
    void leadTeam(bool leader, int mates) {
        quorvel::User* own = world()->getUser();
        const uint32_t me = uint32_t(own->getRoleId());
        nettest::PacketPtr p = nettest::reply(0x3e01, bftest::teamBody(leader ? me : me + 1, mates));
        quorvel::g_userData->setTeam(quorvel::TeamModel::get()->createTeam(p.get()));
    }
    // The team hangs on the global user data, so it is cleared here instead of staying there for a
    // later test. The null check covers a test that ends without user data.
    void TearDown() override {
        if (quorvel::g_userData != nullptr) quorvel::g_userData->setTeam(nullptr);
        bftest::BattlefieldTest::TearDown();
    }
};

TEST_F(BattlefieldListTest, RowsFollowTheRecordAndWhereTheListWasOpened) {
    // No battlefield open (a count of 0, or a negative one): help and leave.
    for (int8_t count : {int8_t(0), int8_t(-1)}) {
        // The last argument is the count written into the record, given apart from the empty entry
        // list; that is how a negative count gets into the body.
        BattlefieldList* w = open(bftest::listBody("", {}, 0, 0, 0, count));
        ASSERT_NE(w, nullptr) << int(count);
        EXPECT_EQ(captions(w), (std::vector<std::string>{"t0/150", "t0/151"})) << int(count);
        // Tags do not follow the position: help is the first row but has tag 51, leave is the
        // second with 50. Battlefield rows are tagged from 0.
        EXPECT_EQ(rows(list(w))[0]->getTag(), 51);
        EXPECT_EQ(rows(list(w))[1]->getTag(), 50);
        hudStack()->closeMenu();
        frame();
    }
    // An NPC's list offers its first battlefield only.
    BattlefieldList* npc = open(bftest::listBody("Choose", kThree), {kNpcId});
    ASSERT_NE(npc, nullptr);
    EXPECT_TRUE(npc->hasNpc());
    EXPECT_EQ(captions(npc), (std::vector<std::string>{"t0/150", "Valley"}));
    EXPECT_TRUE(npc->getSurface()->findComponent("neirong")->isVisible());
    hudStack()->closeMenu();
    frame();
    // Elsewhere all, with the figures (a zero shows text 2/56).
    BattlefieldList* all = open(bftest::listBody("", kThree, 0, 3, 1200));
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(captions(all), (std::vector<std::string>{"t0/150", "Valley", "Shop", "Ranks"}));
    ui::UESurfaceNode* s = all->getSurface();
    EXPECT_TRUE(s->findComponent("pvpneirong")->isVisible());
    EXPECT_FALSE(s->findComponent("neirong")->isVisible());
    // The figures 0, 3 and 1200 given to listBody land in p4, p6 and p2, in that order; only the
    // zero is replaced by a text.
    EXPECT_EQ(s->findLabel("p4")->getText(), "t2/56");
    EXPECT_EQ(s->findLabel("p6")->getText(), "3");
    EXPECT_EQ(s->findLabel("p2")->getText(), "1200");
    EXPECT_EQ(s->findLabel("npcname")->getText(), "t2/58");
    EXPECT_FALSE(s->findComponent("p1")->isVisible());
    EXPECT_TRUE(s->findComponent("p7")->isVisible());
}

TEST_F(BattlefieldListTest, RowsOneAndTwoOpenTheShopAndTheRanking) {
    fake<0>("NpcTrade");
    BattlefieldList* w = open(bftest::listBody("", kThree));
    ASSERT_NE(w, nullptr);
    // The last argument is the row's tag, not its place: tag 1 is "Shop", although the help row
    // above makes it the third row drawn.
    tapRow(w, list(w), 1);
    ASSERT_FALSE(itemstest::opened().empty());
    EXPECT_EQ(itemstest::opened().back(), "ItemMenuUI 3 1") << "the shop of unit 3, kind 1";
    hudStack()->closeMenu();
    frame();
    w = open(bftest::listBody("", kThree));
    ASSERT_NE(w, nullptr);
    tapRow(w, list(w), 2);
    auto* frameWindow = top<quorvel::LeaderBoardContainer>();
    ASSERT_NE(frameWindow, nullptr);
    EXPECT_EQ(checkedTabs(frameWindow), std::vector<std::string>{"zhanchang"}) << "the battlefield page (6)";
    // No forget() runs between the two taps, so one check covers both.
    EXPECT_TRUE(sentOf(bf::kJoin).empty()) << "neither row joins";
}

TEST_F(BattlefieldListTest, JoiningChecksTheTeamAndTheLevel) {
    // Both level bounds are inclusive: 10 and 60 join, 9 and 61 are refused. Three mates pass and
    // four do not. The follower has one mate and level 20, both within bounds, so only the leader
    // check can refuse that case.
    struct Case {
        const char* what;
        int level;
        int team;  // -1: none; else mates, led by the player unless `follower`
        bool follower;
        const char* notice;  // "" when it joins
    } cases[] = {
        {"the lowest level", 10, -1, false, ""},
        {"the highest level", 60, -1, false, ""},
        {"below", 9, -1, false, "t0/162"},
        {"above", 61, -1, false, "t0/162"},
        {"a leader with as many mates as allowed", 20, 3, false, ""},
        {"one more mate", 20, 4, false, "t0/161"},
        {"not the leader", 20, 1, true, "t0/160"},
    };
    for (const Case& c : cases) {
        // Entering comes before the team is made, since leadTeam() takes the role id from the user
        // now in the world.
        ASSERT_TRUE(enter(c.level));
        if (c.team >= 0) {
            leadTeam(!c.follower, c.team);
        } else {
            quorvel::g_userData->setTeam(nullptr);
        }
        BattlefieldList* w = open(bftest::listBody("", kThree));
        ASSERT_NE(w, nullptr) << c.what;
        // Clears what was sent before, so that the join found below can only come from this tap.
        forget();
        // Two cases in a row expect the same notice, "t0/162". Without removing the old one, the
        // second could pass on the message the first left behind.
        quorvel::TopMessage::getInstance()->removeMessage(noticeText());
        tapRow(w, list(w), 0);
        if (*c.notice == 0) {
            EXPECT_EQ(sentBody(bf::kJoin), "070000000000000000") << c.what << ": the id and eight zero bytes";
        } else {
            EXPECT_EQ(noticeText(), c.notice) << c.what;
            // A frame runs first, so that a join sent by mistake has had its chance to go out
            // before its absence is checked.
            frame();
            EXPECT_TRUE(sentOf(bf::kJoin).empty()) << c.what;
        }
        hudStack()->closeMenu();
        frame();
    }
}

TEST_F(BattlefieldListTest, TheNpcsListJoinsWithItsIdAfterTheNpcLeft) {
    // No NPC of that id stands on the map: the list keeps the id, not the unit.
    BattlefieldList* w = open(bftest::listBody("<f color=\"ffff0000\">Choose one</f>", kThree), {kNpcId});
    ASSERT_NE(w, nullptr);
    // The list's own title is markup: its tags are read, not shown.
    auto* talk = dynamic_cast<quorvel::TextShow*>(findIn(w->getSurface()->findComponent("neirong")));
    ASSERT_NE(talk, nullptr);
    EXPECT_EQ(talk->getPlainText(), "Choose one");
    tapRow(w, list(w), 0);
    // Byte by byte: 07 is the battlefield's id, then 77 and seven zeros are the NPC's id in eight
    // bytes. The list opened without an NPC sends eight zeros there.
    EXPECT_EQ(sentBody(bf::kJoin), "077700000000000000");
}

TEST_F(BattlefieldListTest, TheWaitClosesTheListAndARefusalLeavesItOpen) {
    // The figure follows text 0/155 with no space, so "t0/15559s" is that text and then "59s".
    // Minutes round down: 60 and 119 both give "1min". Zero seconds puts text 0/156 in place of a
    // figure.
    struct Wait {
        int32_t seconds;
        const char* shown;
    } waits[] = {{59, "t0/154\nt0/15559s"}, {60, "t0/154\nt0/1551min"}, {119, "t0/154\nt0/1551min"},
                 {0, "t0/154\nt0/155t0/156"}};
    for (const Wait& c : waits) {
        BattlefieldList* w = open(bftest::listBody("", kThree));
        ASSERT_NE(w, nullptr);
        push(bf::kJoinReply, Body().u32(uint32_t(c.seconds)));
        EXPECT_EQ(popUpText(), c.shown) << c.seconds;
        frame();
        EXPECT_EQ(top<BattlefieldList>(), nullptr) << c.seconds;
        // Closes the wait pop-up, so that the next pass reads its own text and not the one still
        // standing.
        quorvel::PopUpNode::closePopUpById(6);
        frame();
    }
    BattlefieldList* w = open(bftest::listBody("", kThree));
    ASSERT_NE(w, nullptr);
    // Two refusals on different paths: flag 3 ends in a notice, flag 1 in a pop-up with the
    // server's words. The list has to outlast both.
    push(bf::kJoinReply, Body().str(""), 3);
    EXPECT_EQ(noticeText(), "t0/171") << "the refusal told in the menu table's words";
    push(bf::kJoinReply, Body().str("Full <img src=x/>"), 1);
    EXPECT_EQ(popUpText(), "Full <img src=x/>") << "the server's text shows as it stands, never as markup";
    frame();
    EXPECT_EQ(top<BattlefieldList>(), w);
}

// Counts how often a list opened on its stack reports that it closed.
class DialogHost : public sg2d::SGNode, public quorvel::CloseChildListner {
public:
    void onCloseChild(int) override { ++shown; }
    int shown = 0;
};

TEST_F(BattlefieldListTest, LeavingTheQueueAndClosingShowTheDialogAgain) {
    BattlefieldList* w = open(bftest::listBody("", {}));
    ASSERT_NE(w, nullptr);
    tapRow(w, list(w), 50);
    EXPECT_EQ(sentOf(bf::kQueueLeave, 1).size(), 1u);
    push(bf::kQueueLeaveReply, Body().str("Not queued"), 1);
    EXPECT_EQ(noticeText(), "Not queued");
    frame();
    ASSERT_EQ(top<BattlefieldList>(), w) << "a refusal leaves it open";
    // The same reply type without a flag and with the byte 1 is the success: a notice tells it and
    // the list closes.
    push(bf::kQueueLeaveReply, Body().u8(1));
    EXPECT_EQ(noticeText(), "t0/159");
    frame();
    EXPECT_EQ(top<BattlefieldList>(), nullptr);

    // The help text is the server's, escaped.
    w = open(bftest::listBody("", {}));
    ASSERT_NE(w, nullptr);
    tapRow(w, list(w), 51);
    EXPECT_EQ(sentOf(bf::kHelp, 1).size(), 1u);
    push(bf::kHelpReply, Body().str("Win <a>here</a>"));
    EXPECT_EQ(popUpText(), "Win <a>here</a>");
    hudStack()->closeMenu();
    frame();

    // An NPC's list on the NPC dialog's own stack tells the dialog it closed.
    auto* host = new DialogHost();
    host->autorelease();
    game->getGameMenu()->addChild(host);
    quorvel::MenuManage own(host);
    // The list has to open on the local stack `own`, not on the HUD's, so the reply is decoded
    // here by hand and passed on through the arguments.
    nettest::PacketPtr p = nettest::reply(bf::kListReply, bftest::listBody("", kThree), 0);
    quorvel::ReplyHolder<quorvel::BattlefieldListResponse> record(new quorvel::BattlefieldListResponse());
    ASSERT_TRUE(record->decode(p.get()));
    quorvel::MenuArgs args({kNpcId});
    args.reply = record->toArgs();
    auto* npcList = dynamic_cast<BattlefieldList*>(quorvel::MenuOpeners::open(&own, "BattlefieldList", args));
    ASSERT_NE(npcList, nullptr);
    npcList->onComponentClicked("close", nullptr);
    npcList->close();
    EXPECT_EQ(host->shown, 1) << "once, however often it closes";
    // Empties the local stack before it goes out of scope.
    own.update();
    own.closeMenu();
}

}  // namespace
