// The commands the world answers: the HUD's attack and quick-slot buttons,
// the pop-up answers and what a lapsed pop-up means.
#include <gtest/gtest.h>

#include <string>

#include "engine/base/SGArray.h"
#include "engine/labels/SGLabelTTF.h"
#include "engine/platform/linux/SGUrlOpener.h"
#include "engine/quorvelsoft/io/FileSystemReader.h"
#include "game/core/ItemFast.h"
#include "game/core/PublicConst.h"
#include "game/core/SkillFast.h"
#include "game/features/dungeons/DungeonOffers.h"
#include "game/features/payment/PurchaseOffers.h"
#include "game/features/social/SocialOffers.h"
#include "game/net/PurchaseOffer.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/ChildMenuUI.h"
#include "game/ui/GameMenu.h"
#include "game/ui/GameMessCountdown.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/TextTable.h"
#include "game/world/FollowTarget.h"
#include "game/world/Monster.h"
#include "game/world/Parabola.h"
#include "tests/game/world/WorldUnitsSupport.h"
#include "tests/support/qv/TestPackWriter.h"

namespace {

using nettest::Body;
using worldtest::unitId;
using worldtest::WorldUnitsTest;

// The fixture opens a map and sends the monster record numbered 40, which monsterAt relies on.
// Tests then press buttons through command() and judge the world by what it sends, the notice it
// shows and the player's target. Quick-slot entries go in through the data store and not through
// the player.
class WorldCommandsTest : public WorldUnitsTest {
protected:
    void SetUp() override {
        WorldUnitsTest::SetUp();
        openOnMap(5, 5);
        dispatch(0x9003, worldtest::monsterRecord(40));
    }
    // The world gets no sender, just the action's name and value. Action and event live on this
    // stack frame, so a handler must be done with both before it returns. Answers that carry no
    // number use the default 0.
    void command(const std::string& name, int value = 0) {
        ui::Action action(name);
        action.setValue(value);
        ui::ActionEvent event(nullptr, &action);
        world()->actionPerformed(nullptr, &event);
    }
    quorvel::Monster* monsterAt(uint32_t n, int cx, int cy) {
        // The monster arrives the way the server sends one and is then looked up under the same
        // id. The 40 is the number SetUp gave to monsterRecord. Callers check the result for null
        // before they use it.
        dispatch(0x9006, worldtest::monsterEntry(unitId(1, n), cx, cy, 40, 0));
        return unit<quorvel::Monster>(unitId(1, n));
    }
    // The store owns the entries; the own player reads the same bar.
    quorvel::SkillFast* putSkill(int slot) {
        auto* s = new quorvel::SkillFast();
        const uint8_t params[4] = {0, 0, 0, 1};
        s->setCastParams(params);
        s->setStateFlag(1);
        s->setSize(3, 3);
        // Ownership passes to the store here, so a caller may adjust the returned entry but must
        // not delete it.
        quorvel::g_userData->replaceQuickSlot(slot, s);
        return s;
    }
    quorvel::ItemFast* putItem(int slot, float cooldown) {
        auto* item = new quorvel::ItemFast();
        item->setKind(quorvel::Fast::kItem);
        item->setId(501);
        item->setStateFlag(1);
        // With 0 left the item can be used at once; the tests pass 3 to get one that is still
        // cooling.
        item->setCooldownRemaining(cooldown);
        quorvel::g_userData->replaceQuickSlot(slot, item);
        return item;
    }
    std::string shownNotice() {
        // A frame runs before the text is read, so that a notice raised by the command has had its
        // chance to appear. Expected texts have the form table and id: t6/125 is text 125 of table
        // 6.
        frame();
        return noticeText();
    }
};

TEST_F(WorldCommandsTest, FastLooksTheSlotUpByItsIndex) {
    // The store and the player must share one bar. Were they separate, the entries put in below
    // would not be the ones the command finds.
    ASSERT_EQ(me()->getQuickSlots(), quorvel::g_userData->getQuickSlots());
    // A skill slot: the skill is used on the target, walking up to it.
    quorvel::Monster* m = monsterAt(3, 12, 5);
    ASSERT_NE(m, nullptr);
    me()->setTarget(m);
    putSkill(4);
    // The map was opened at 5,5 and the monster stands at 12,5, so the skill cannot simply go off.
    // The player is given a follow target instead, and that target must be the monster.
    command("fast", 4);
    ASSERT_NE(me()->getFollowTarget(), nullptr) << "the skill walks the player up to its target";
    EXPECT_EQ(me()->getFollowTarget()->getTarget(), m);
    // The walk and the target are dropped so that the item cases start from a player at rest, with
    // no pending skill to mix into what is sent.
    me()->stopMove();
    me()->setTarget(nullptr);

    // An item slot that has cooled down is used: 0x3402 names its slot.
    putItem(6, 0);
    forget();
    command("fast", 6);
    std::vector<worldtest::Sent> out = sent(1);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].type, 0x3402);
    // Bodies are kept as hex text, two characters a byte, so the first byte, slot 6, reads 06.
    EXPECT_EQ(out[0].body.substr(0, 2), "06");

    // Still cooling: warning 125 and nothing sent.
    putItem(7, 3);
    forget();
    command("fast", 7);
    // The notice is read before the sent list on purpose: reading it runs a frame, and the check
    // after it then covers that frame too.
    EXPECT_EQ(shownNotice(), "t6/125");
    EXPECT_TRUE(sent().empty());
}

TEST_F(WorldCommandsTest, FastRefusesWhenThePlayerMayNotActAndIgnoresSlotsOffTheBar) {
    putItem(2, 0);
    // The slots lie off both ends: -1 below the first, 24 above the last, and 1048576 far enough
    // out that an unchecked index would read foreign memory.
    for (int slot : {-1, 24, 1 << 20}) {
        command("fast", slot);
    }
    EXPECT_TRUE(sent().empty()) << "a slot off the bar uses nothing";
    // kFlagNoAct is a bit position, hence the shift. The item in slot 2 has no cooldown left, so
    // the flag alone can be what stops it.
    me()->setStatusFlags(1u << quorvel::User::kFlagNoAct);
    command("fast", 2);
    EXPECT_EQ(shownNotice(), "t6/121");
    EXPECT_TRUE(sent().empty());
    me()->setStatusFlags(0);
}

TEST_F(WorldCommandsTest, OkAttacksWhatIsNearOrWarnsWhenNothingIs) {
    command("ok");
    EXPECT_EQ(shownNotice(), "t6/538") << "nothing within reach";
    quorvel::Monster* m = monsterAt(4, 7, 5);
    ASSERT_NE(m, nullptr);
    // The attack needs something to strike with, so a skill goes into the default attack slot
    // before the command is given a second time.
    putSkill(quorvel::User::kDefaultAttackSlot);
    command("ok");
    EXPECT_EQ(me()->getTarget(), m) << "the attack command picks the monster";
    // An unknown name must pass without effect, even with a value: the target picked just before
    // has to survive it.
    command("no such command", 3);
    EXPECT_EQ(me()->getTarget(), m);
}

// Each answer's request as the server reads it.
TEST_F(WorldCommandsTest, EachAnswerSendsItsRequest) {
    // One row is what a button carries, its name and value, and the exact message expected for it.
    struct Case {
        const char* command;
        int value;
        uint16_t type;
        Body body;
    };
    // Mind the rows that break the pattern. The qiecuo pair sends 0 for yes and 1 for no, the
    // reverse of pairs such as devor. The marriage pair does not send its value as it stands: 5
    // goes out as 2 and 4 as 1, three less each time.
    const Case cases[] = {
        {"qiecuo_ok", 0, 0x5c32, Body().u8(0)},
        {"qiecuo_no", 0, 0x5c32, Body().u8(1)},
        {"marry_ok", 5, 0x7207, Body().u8(1).u8(2)},
        {"marry_no", 4, 0x7207, Body().u8(0).u8(1)},
        {"friend_ok", 77, 0x2200, Body().u8(0).u32(77).str("").u8(0)},
        {"team_ok", 31, 0xd01a, Body().u32(31)},
        {"team_no", 31, 0xd018, Body().u32(31)},
        {"devor_ok", 0, 0x7202, Body().u8(1)},
        {"devor_no", 0, 0x7202, Body().u8(0)},
        {"enterui", 12, 0x4304, Body().u32(12).u32(1)},
        {"canceluc", 12, 0x4304, Body().u32(12).u32(0)},
        {"kickout_ok", 0, 0x4310, Body().u32(1)},
        {"kickout_no", 0, 0x4310, Body().u32(0)},
        {"callfriend_ok", 8, 0x4315, Body().u32(8).u32(1)},
        {"callfriend_no", 8, 0x4315, Body().u32(8).u32(0)},
        {"battlefield_join_ok", 0, 0x5c03, Body().u8(1)},
        {"battlefield_join_no", 0, 0x5c03, Body().u8(0)},
        {"snowbattle_join_ok", 0, 0x7003, Body().u8(1)},
        {"snowbattle_join_cancel", 0, 0x7003, Body().u8(0)},
        {"sb_team_join_ok", 0, 0x7016, Body()},
        {"sb_team_leader_join_ok", 0, 0x7019, Body()},
        {"pvp", 0, 0xac01, Body()},
        {"answer_join_ok", 0, 0x6f03, Body().u8(1)},
        {"answer_join_no", 0, 0x6f03, Body().u8(0)},
        {"pvp_match_join_ok", 0, 0x5c24, Body().u8(1)},
        {"pvp_match_join_no", 0, 0x5c24, Body().u8(0)},
        {"uc_exit", 0, 0x4308, Body()},
        {"app_graded", 0, 0x3c0b, Body().u32(1).u32(7)},
        {"korea_comment", 0, 0x3c10, Body().u32(1).u32(7)},
        {"pkrobot_surrender", 0, 0x434d, Body()},
    };
    for (const Case& c : cases) {
        // Emptied for each row, so that exactly one message has to come from this command alone.
        forget();
        command(c.command, c.value);
        std::vector<worldtest::Sent> out = sent(1);
        ASSERT_EQ(out.size(), 1u) << c.command;
        EXPECT_EQ(out[0].type, c.type) << c.command;
        // Comparing the whole body as hex checks the width and order of the fields as well as
        // their values. For team_ok, 31 as a u32 reads 1f000000, low byte first.
        EXPECT_EQ(out[0].body, c.body.hex()) << c.command;
    }
    forget();
    // Two of these are silent just because of the state here: p_ok has no pending offer to
    // confirm, and sacrifice gets the value 3 while no question is kept. Both send a request in
    // the tests further down.
    for (const char* silent : {"korea_cancel", "app_cancel", "p_cancel", "uc_back", "sacrifice", "p_ok"}) {
        command(silent, 3);
    }
    EXPECT_TRUE(sent().empty()) << "answers with nothing to send";
}

// A feature's answers run by their names after the world's own; one name
// (one pop-up id) has one answer.
TEST_F(WorldCommandsTest, AFeaturesAnswerRunsByItsNameAndASecondOneForTheNameIsRefused) {
    // The handlers below capture nothing, so what they write must be static. Static values outlast
    // a run of the test, which is why both are set to 0 again before use.
    static int heard = 0;
    static int lapsed = 0;
    heard = 0;
    lapsed = 0;
    // The handler is kept in a variable so that the very same one can be registered twice. That
    // sameness is what separates a harmless repeat from a second answer to be refused.
    const quorvel::GameWorld::CommandRun mine = [](int v) { heard = v; };
    // The minus sign tells the handlers apart: for the value 5 the first leaves 5 and the refused
    // one would leave -5.
    const quorvel::GameWorld::CommandRun other = [](int v) { heard = -v; };
    EXPECT_TRUE(quorvel::GameWorld::addCommand("test_answer", mine, "TestFeature"));
    EXPECT_TRUE(quorvel::GameWorld::addCommand("test_answer", mine, "TestFeature")) << "the same again is no change";
    // A refusal returns false and also names both owners in the log on stdout, so the output is
    // captured around the refused calls.
    testing::internal::CaptureStdout();
    EXPECT_FALSE(quorvel::GameWorld::addCommand("test_answer", other, "OtherFeature"));
    EXPECT_FALSE(quorvel::GameWorld::addCommand("fast", other, "OtherFeature")) << "the world's own name";
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("command test_answer is TestFeature's already, OtherFeature's refused"), std::string::npos)
        << log;
    EXPECT_NE(log.find("command fast is the world's own"), std::string::npos) << log;
    testing::internal::CaptureStdout();
    EXPECT_FALSE(quorvel::GameWorld::addCommand("test_none", nullptr, "TestFeature")) << "no answer at all";
    EXPECT_NE(testing::internal::GetCapturedStdout().find("TestFeature's gave no answer for command test_none"),
              std::string::npos);
    // The null answer was refused, so running its name must do nothing at all, least of all call
    // through the null.
    command("test_none", 1);
    command("test_answer", 5);
    EXPECT_EQ(heard, 5) << "the first answer stays";

    const quorvel::GameWorld::LapseRun lapse = [] { ++lapsed; };
    // Adding 100 shows which lapse ran: 1 means the first alone, 100 the refused one alone and 101
    // both.
    const quorvel::GameWorld::LapseRun otherLapse = [] { lapsed += 100; };
    EXPECT_TRUE(quorvel::GameWorld::addLapse(98, lapse, "TestFeature"));
    testing::internal::CaptureStdout();
    EXPECT_FALSE(quorvel::GameWorld::addLapse(98, otherLapse, "OtherFeature"));
    EXPECT_TRUE(quorvel::GameWorld::addLapse(98, lapse, "TestFeature")) << "the same again is no change";
    EXPECT_NE(testing::internal::GetCapturedStdout().find(
                  "pop-up 98's lapse is TestFeature's already, OtherFeature's refused"),
              std::string::npos);
    world()->onPopUpTimeOver(98);
    EXPECT_EQ(lapsed, 1);
}

TEST_F(WorldCommandsTest, LapsedQuestionsAnswerForThePlayer) {
    // The kind of the question, 2 here, is remembered from this message. The lapse of pop-up 15
    // must send it back, since a lapse brings no value of its own.
    dispatch(0x7206, Body().u32(30).str("Ana").u8(2));
    ASSERT_EQ(quorvel::socialoffers::marriageKind(), 2u);
    forget();
    struct Case {
        int popUp;
        uint16_t type;
        Body body;
    };
    // A lapse counts as a no. Rows 13, 17 and 21 expect the same bodies as pvp_match_join_no,
    // devor_no and snowbattle_join_cancel, so a change to one of those requests has to be made in
    // both tables.
    const Case cases[] = {
        {13, 0x5c24, Body().u8(0)},
        {15, 0x7207, Body().u8(0).u8(2)},
        {17, 0x7202, Body().u8(0)},
        {21, 0x7003, Body().u8(0)},
    };
    for (const Case& c : cases) {
        forget();
        world()->onPopUpTimeOver(c.popUp);
        std::vector<worldtest::Sent> out = sent(1);
        ASSERT_EQ(out.size(), 1u) << c.popUp;
        EXPECT_EQ(out[0].type, c.type) << c.popUp;
        EXPECT_EQ(out[0].body, c.body.hex()) << c.popUp;
    }
    forget();
    // These pop-ups have no answer to send when they lapse. Pop-up 4 is left out because its lapse
    // sets a flag, which the next part follows.
    for (int other : {0, 1, 2, 6, 9, 99}) world()->onPopUpTimeOver(other);
    EXPECT_TRUE(sent().empty());

    // A lapsed dungeon entry: accepting it later only says so, once.
    world()->onPopUpTimeOver(4);
    EXPECT_TRUE(quorvel::dungeonoffers::isEntryTimedOut());
    // The first enterui after the lapse uses the flag up: it shows t0/226 in place of sending. The
    // second one finds the flag cleared, sends its request and shows t6/205.
    command("enterui", 12);
    EXPECT_EQ(shownNotice(), "t0/226");
    EXPECT_TRUE(sent().empty());
    EXPECT_FALSE(quorvel::dungeonoffers::isEntryTimedOut());
    command("enterui", 12);
    EXPECT_EQ(sent(1).size(), 1u) << "the next question is answered again";
    EXPECT_EQ(shownNotice(), "t6/205");
}

TEST_F(WorldCommandsTest, APurchaseIsConfirmedOnceThenForgotten) {
    // The u16 2 counts the two u32 values after it, and the u16 1 counts the single u64. The
    // confirmation must repeat all of this without the text. Eight different bytes in the u64
    // would show a cut or swapped value.
    dispatch(0x4c16, Body().u16(3).u32(900).u16(2).u32(11).u32(12).u16(1).u64(0x0102030405060708ull).str("Buy?"));
    ASSERT_NE(quorvel::purchaseoffers::pending(), nullptr);
    forget();
    command("p_ok");
    std::vector<worldtest::Sent> out = sent(1);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].type, 0x4c17);
    EXPECT_EQ(out[0].body, Body().u16(3).u32(900).u16(2).u32(11).u32(12).u16(1).u64(0x0102030405060708ull).hex());
    EXPECT_EQ(quorvel::purchaseoffers::pending(), nullptr);
    forget();
    // The offer is dropped as soon as it is confirmed, so a double tap on the button finds nothing
    // pending and cannot buy twice.
    command("p_ok");
    EXPECT_TRUE(sent().empty()) << "the second confirmation only logs";

    for (const char* answer : {"p_cancel", "p_two_ok"}) {
        // Each answer uses the pending offer up, so every round needs a fresh one. Both list
        // counts are 0 here, which also covers an offer with empty lists.
        dispatch(0x4c16, Body().u16(1).u32(1).u16(0).u16(0).str("Buy?"));
        ASSERT_NE(quorvel::purchaseoffers::pending(), nullptr) << answer;
        command(answer);
        EXPECT_EQ(quorvel::purchaseoffers::pending(), nullptr) << answer;
    }
    // A second offer with an empty text drops the kept lists too.
    dispatch(0x4c16, Body().u16(1).u32(1).u16(0).u16(0).str("Buy?"));
    dispatch(0x4c18, Body().str(""));
    EXPECT_EQ(quorvel::purchaseoffers::pending(), nullptr);
}

TEST_F(WorldCommandsTest, TheSacrificeAnswerCarriesTheKeptUnitOnce) {
    dispatch(0x7921, Body().id(unitId(1, 44)).u32(1).str("Give it?"));
    // The question becomes a shown pop-up in a frame, so one has to run before its button can be
    // read.
    frame();
    quorvel::PopUpUI* p = shownPopUp();
    ASSERT_NE(p, nullptr);
    ASSERT_NE(p->getOkAction(), nullptr);
    // A unit id is 64 bits wide while a button's value is an int. The world therefore keeps the
    // unit and hands the button a serial that leads back to it.
    const int serial = p->getOkAction()->getValue();
    EXPECT_NE(serial, 0) << "the button carries a serial, not the unit";
    EXPECT_EQ(quorvel::dungeonoffers::sacrificeOfferCount(), 1u);
    forget();
    // A wrong serial must also leave the kept question alone, or the right serial would have
    // nothing to send on the next command.
    command("sacrifice", serial + 1);
    EXPECT_TRUE(sent().empty()) << "a serial the world never gave names nothing";
    command("sacrifice", serial);
    std::vector<worldtest::Sent> out = sent(1);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].type, 0x790b);
    EXPECT_EQ(out[0].body, Body().id(unitId(1, 44)).hex());
    forget();
    command("sacrifice", serial);
    EXPECT_TRUE(sent().empty()) << "answered once";

    // Leaving the map forgets what the closed questions named.
    dispatch(0x7921, Body().id(unitId(1, 45)).u32(1).str("Give it?"));
    EXPECT_EQ(quorvel::dungeonoffers::sacrificeOfferCount(), 1u);
    world()->onExit();
    EXPECT_EQ(quorvel::dungeonoffers::sacrificeOfferCount(), 0u);
    // Balances the onExit above, so that the fixture takes down a world that is entered, as SetUp
    // left it.
    world()->onEnter();
}

TEST_F(WorldCommandsTest, BackToRoleSelectionAndToLogin) {
    // Both ways back ask for the data to be cleared and switch with code 1. The login entry mode
    // tells them apart: 3 here and 1 for backlogin.
    command("backrole");
    EXPECT_EQ(quorvel::MainController::getLoginEntryMode(), 3);
    EXPECT_EQ(quorvel::MainController::isClearDataPending(), 1);
    ASSERT_EQ(worldtest::switchedCodes().size(), 1u);
    EXPECT_EQ(worldtest::switchedCodes()[0], 1);
}

TEST_F(WorldCommandsTest, BackToLoginClearsTheLoginRecord) {
    // A server id other than 0 is set first, so that the 0 read afterwards proves the record was
    // cleared.
    quorvel::g_loginInfo->serverId = 4;
    command("backlogin");
    EXPECT_EQ(quorvel::MainController::getLoginEntryMode(), 1);
    EXPECT_EQ(quorvel::MainController::isClearDataPending(), 1);
    EXPECT_EQ(quorvel::g_loginInfo->roleId, 0u);
    EXPECT_EQ(quorvel::g_loginInfo->serverId, 0u);
    ASSERT_FALSE(worldtest::switchedCodes().empty());
    EXPECT_EQ(worldtest::switchedCodes().back(), 1);
}

TEST_F(WorldCommandsTest, TheMicroblogShareIsReported) {
    // The share is reported by a direct call and not by a command name, and its body is the fixed
    // value 1.
    world()->onMicroblogShared();
    std::vector<worldtest::Sent> out = sent(1);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].type, 0x3c0d);
    EXPECT_EQ(out[0].body, Body().u32(1).hex());
}

TEST_F(WorldCommandsTest, StayingInTheDungeonCountsTheExitQuestionsTimeDown) {
    // The children are walked anew on every call, because the countdown appears only after a
    // command. Other children fail the cast and are passed over, and a missing child array counts
    // as no countdown.
    auto countdowns = [this]() {
        std::vector<quorvel::GameMessCountdown*> out;
        sg2d::SGArray* children = game->getRootLayer()->getChildren();
        for (unsigned i = 0; children != nullptr && i < children->count(); ++i) {
            if (auto* c = dynamic_cast<quorvel::GameMessCountdown*>(children->objectAtIndex(i))) out.push_back(c);
        }
        return out;
    };
    command("uc_back");
    EXPECT_TRUE(countdowns().empty()) << "no exit question, nothing to count";
    // The question's two actions are uc_exit and uc_back, so the command given below is the one
    // its staying button carries.
    quorvel::PopUpUI* exitQuestion = quorvel::PopUpNode::addPopUp(game->getGameMenu()->getPopUpNode(), "uc_exit",
                                                                  "uc_back", "Leave?", world(), 0, 11, 0, 0, false,
                                                                  0xFFFFFF);
    ASSERT_NE(exitQuestion, nullptr);
    exitQuestion->startCountdown(20, nullptr, true);
    command("uc_back");
    frame();
    ASSERT_EQ(countdowns().size(), 1u);
    quorvel::GameMessCountdown* c = countdowns()[0];
    // The countdown takes over the 20 seconds left on the question. The half second of tolerance
    // covers what the frame in between takes off.
    EXPECT_NEAR(c->getTimeLeft(), 20.0f, 0.5f);
    ASSERT_NE(c->getTitleLabel(), nullptr);
    EXPECT_EQ(std::string(c->getTitleLabel()->getString()), "t6/175");
}

// The comment answer opens the channel's review page: group B's entry,
// else group A's; elsewhere nothing opens.
TEST_F(WorldCommandsTest, TheCommentAnswerOpensTheChannelsReviewPage) {
    qvtest::TestPackWriter pack;
    pack.add("/txt/contact.txt", "5=https://example.org/a\n10=https://example.org/b\n");
    const std::string path = layouts.roots->tmp().file("contact.pak");
    ASSERT_TRUE(pack.writeTo(path));
    ASSERT_EQ(qv::FileSystemReader::getInstance()->mount(path.c_str()), 1);
    // Texts already read are dropped so that the lookup reads the contact table from the pack just
    // mounted. The same call at the end keeps these entries from later tests.
    quorvel::TextTable::clearAll();
    static std::vector<std::string> opened;
    opened.clear();
    // No browser is started: the launcher records the last argument, which is the address, and
    // reports success. It captures nothing, so the list it fills has to be static.
    sg2d::SGUrlOpener::setLauncher([](const std::vector<std::string>& argv) {
        opened.push_back(argv.empty() ? std::string() : argv.back());
        return true;
    });
    quorvel::PublicConst* constants = quorvel::PublicConst::getInstance();
    // PublicConst is one shared object, so the app and channel are noted here and put back at the
    // end; later tests would otherwise run under the last row's channel.
    const int32_t savedApp = constants->getAppId();
    const int32_t savedChannel = constants->getChannelId();
    struct Case {
        int32_t app;
        int16_t channel;
        std::string url;
    };
    // Under app 29, channel 1234 gets the page of entry 10 and channel 1180 that of entry 5. App
    // 18 with channel 819 gets none, which the empty address stands for.
    for (const Case& c : {Case{29, 1234, "https://example.org/b"}, Case{29, 1180, "https://example.org/a"},
                          Case{18, 819, ""}}) {
        opened.clear();
        constants->setAppId(c.app);
        constants->setChannelId(c.channel);
        command("korea_comment");
        if (c.url.empty()) {
            EXPECT_TRUE(opened.empty()) << c.channel;
        } else {
            ASSERT_EQ(opened.size(), 1u) << c.channel;
            EXPECT_EQ(opened[0], c.url);
        }
    }
    constants->setAppId(savedApp);
    constants->setChannelId(int16_t(savedChannel));
    sg2d::SGUrlOpener::setLauncher(nullptr);
    quorvel::TextTable::clearAll();
}

TEST_F(WorldCommandsTest, AThrownFireFliesOverTheWorld) {
    world()->throwParabola(sg2d::SGPoint(300, 200), sg2d::SGPoint(100, 200), 9, nullptr);
    quorvel::Parabola* fire = nullptr;
    sg2d::SGArray* children = world()->getChildren();
    for (unsigned i = 0; children != nullptr && i < children->count(); ++i) {
        if (auto* p = dynamic_cast<quorvel::Parabola*>(children->objectAtIndex(i))) fire = p;
    }
    ASSERT_NE(fire, nullptr);
    EXPECT_EQ(fire->getZOrder(), 999);
    // Held here: it removes itself once it arrives.
    fire->retain();
    // Six seconds in steps of a thirtieth are 180 frames, which must cover the whole flight. A
    // missing parent is the sign that the fire took itself off the world.
    runSeconds(6.0, 1.0 / 30);
    EXPECT_EQ(fire->getParent(), nullptr) << "it goes once it arrives";
    // This may be the last reference once the world has let go, so the pointer must not be used
    // after it.
    fire->release();
}

// A title notice's tap opens the character window (not a frame of no
// group) on its title tab and asks for the titles.
std::vector<quorvel::MenuArgs>& framesAsked() {
    // The list is static because the opener that fills it captures nothing. It keeps its entries
    // between runs, so the test empties it first.
    static std::vector<quorvel::MenuArgs> asked;
    return asked;
}

TEST_F(WorldCommandsTest, ATitleNoticeOpensTheCharacterWindowOnItsTitleTab) {
    framesAsked().clear();
    // The opener takes the place of the real tabbed frame: it notes the arguments and returns
    // null, so no window is built.
    quorvel::MenuOpeners::add(quorvel::MenuOpeners::kTabbedFrame, [](const quorvel::MenuArgs& a) -> quorvel::MenuController* {
        framesAsked().push_back(a);
        return nullptr;
    });
    forget();
    world()->openTitleTab();
    // Removed before the checks, since a failing ASSERT leaves the test at once and would keep
    // this opener registered for others.
    quorvel::MenuOpeners::remove(quorvel::MenuOpeners::kTabbedFrame);
    ASSERT_EQ(framesAsked().size(), 1u);
    // Order matters in the numbers: the window group comes first, then 20 for the title tab.
    EXPECT_EQ(framesAsked()[0].numbers, (std::vector<int64_t>{quorvel::ChildMenuUI::kCharacterGroup, 20}));
    EXPECT_EQ(sentOf(0x6400, 1).size(), 1u) << "the titles asked";
}

}  // namespace
