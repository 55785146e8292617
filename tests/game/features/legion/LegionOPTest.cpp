// The legion manager and its controller: the NPC dialog's labels by
// position, who may manage members, the text lookup's fallbacks, the own
// legion state from 0x38FD and 0x38F6, the notices as change codes, the
// invitation queue (one pop-up at a time, countdowns, the refuse setting,
// lapses, the end of a login), leaving, and the own information's three
// answers.
#include "tests/game/features/legion/LegionTestSupport.h"

#include "engine/base/SGDirector.h"
#include "engine/base/SGScheduler.h"
#include "game/core/GameSetData.h"
#include "game/core/LegionText.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/PopUpUI.h"
#include "tests/support/game/UserDataSeed.h"

namespace {

using legiontest::Body;
using quorvel::LegionManager;
using quorvel::LegionOP;
using quorvel::g_userData;

class LegionOPTest : public legiontest::LegionTest {};

TEST_F(LegionOPTest, NpcLabelsAndMemberRightsFollowThePosition) {
    struct Case {
        uint8_t position;
        const char* labels[4];
        bool manages;
    } cases[] = {
        {0xFF, {"t9/17", "t9/18", "", ""}, false},
        {3, {"t9/24", "", "", "t9/22"}, false},
        {6, {"t9/24", "", "", "t9/22"}, false},
        {1, {"t9/24", "", "t9/19", "t9/22"}, true},
        {0, {"t9/24", "", "t9/19", "t9/22"}, true},
        {7, {"t9/17", "t9/18", "", ""}, false},
    };
    LegionManager* m = LegionManager::getInstance();
    for (const Case& c : cases) {
        quorvel::UserDataSeed::legion(g_userData).legionPosition = c.position;
        for (int kind = 0; kind < 4; ++kind) EXPECT_EQ(m->getNpcMenuText(kind), c.labels[kind]) << int(c.position) << " " << kind;
        EXPECT_EQ(m->getNpcMenuText(4), "");
        EXPECT_EQ(m->canManageMembers(), c.manages) << int(c.position);
    }
}

TEST(LegionNotifyCenter, TwiceRegisteredHearsTwiceAndTheHookRunsAfterTheHandlers) {
    quorvel::LegionNotifyCenter center;
    legiontest::Recorder a;
    static int hooked = 0;
    hooked = 0;
    quorvel::LegionNotifyCenter::setAfterNotify([] { ++hooked; });
    center.notify(6, -1);
    EXPECT_EQ(hooked, 1) << "no handler: the hook still runs";
    center.addHandler(&a);
    center.addHandler(&a);
    center.addHandler(nullptr);
    center.notify(4, -1);
    EXPECT_EQ(a.heard.size(), 2u);
    center.removeHandler(&a);
    center.notify(5, 9);
    EXPECT_EQ(a.heard.size(), 3u);
    EXPECT_EQ(a.heard.back(), std::make_pair(5, 9));
    EXPECT_EQ(hooked, 3);
    quorvel::LegionNotifyCenter::setAfterNotify(nullptr);
    EXPECT_EQ(quorvel::hasLegionFlag(0x0C, 4), 1);
    EXPECT_EQ(quorvel::hasLegionFlag(0x0B, 4), 0);
}

TEST_F(LegionOPTest, TheTextLookupFallsBackOnAMissingKey) {
    EXPECT_EQ(quorvel::getLegionText(109), "Announcement saved.");
    EXPECT_EQ(quorvel::getLegionText(5000), "") << "a key the file lacks";
}

TEST_F(LegionOPTest, TheStateReplyWritesTheFiveFieldsAndNotifiesSix) {
    LegionOP* op = controller();
    ASSERT_NE(op, nullptr);
    deliver(0x38FD, Body().id(0x0807060504030201ull).str("Dawnwatch").u8(0).u16(0x0104).u8(5));
    ASSERT_TRUE(g_userData->getLegionId().has_value());
    EXPECT_EQ(g_userData->getLegionId()->toU64(), 0x0807060504030201ull);
    EXPECT_EQ(g_userData->legion().legionName, "Dawnwatch");
    EXPECT_EQ(g_userData->legion().legionPosition, 0);
    EXPECT_EQ(g_userData->legion().legionFlags, 4);
    EXPECT_EQ(g_userData->legion().legionLevel, 5);
    ASSERT_EQ(recorder.heard.size(), 1u);
    EXPECT_EQ(recorder.heard[0], std::make_pair(6, -1));
    // None: a zero id alone; a refused reply changes nothing.
    deliver(0x38FD, Body().id(0));
    EXPECT_TRUE(g_userData->getLegionId()->isEmpty());
    EXPECT_EQ(g_userData->legion().legionName, "");
    EXPECT_EQ(g_userData->legion().legionPosition, 0xFF);
    EXPECT_EQ(g_userData->legion().legionFlags, 0xFF);
    deliver(0x38FD, Body().str("busy"), 1);
    EXPECT_EQ(recorder.heard.size(), 2u);
}

TEST_F(LegionOPTest, NoticesBecomeCodesAndTheOwnDepartureAsksForTheState) {
    ASSERT_NE(controller(), nullptr);
    for (uint32_t kind = 0; kind < 5; ++kind) deliver(0xD060, Body().u8(kind).u32(99));
    deliver(0xD060, Body().u8(9).u32(99));
    const std::vector<std::pair<int, int>> want = {{4, -1}, {5, 99}, {6, -1}, {7, -1}, {8, -1}};
    EXPECT_EQ(recorder.heard, want);
    EXPECT_TRUE(typesSent().empty()) << "kind 2 of another player asks nothing";
    recorder.heard.clear();
    deliver(0xD060, Body().u8(2).u32(quorvel::g_loginInfo->roleId));
    EXPECT_EQ(typesSent(1), std::vector<uint16_t>{0x38FC});
    EXPECT_EQ(recorder.heard, (std::vector<std::pair<int, int>>{{6, -1}}));
}

TEST_F(LegionOPTest, AStateUpdateKeepsTheLevelUnlessThePositionIsZero) {
    ASSERT_NE(controller(), nullptr);
    static int hookLevel = -1;
    hookLevel = -1;
    quorvel::LegionNotifyCenter::setLevelHook([](uint8_t level) { hookLevel = level; });
    g_userData->setLegionLevel(2);
    deliver(0x38F6, Body().id(0x42).str("Dawnwatch").u8(4).u16(0).u8(1));
    EXPECT_EQ(g_userData->legion().legionLevel, 2);
    EXPECT_EQ(hookLevel, -1);
    EXPECT_EQ(g_userData->legion().legionPosition, 4);
    deliver(0x38F6, Body().id(0x42).str("Dawnwatch").u8(0).u16(4).u8(3).u8(6));
    EXPECT_EQ(g_userData->legion().legionLevel, 6);
    EXPECT_EQ(hookLevel, 6);
    deliver(0x38F6, Body().id(0x42).str("Dawnwatch").u8(2).u16(4).u8(8));
    EXPECT_EQ(recorder.heard, (std::vector<std::pair<int, int>>{{1, -1}, {3, -1}})) << "kind 8 notifies nothing";
    EXPECT_EQ(typesSent(3), (std::vector<uint16_t>{0x38FC, 0x38FC, 0x38FC})) << "each update asks for the state";
}

Body invitation(uint64_t id, uint32_t value, const std::string& text, uint32_t seconds) {
    return Body().id(id).u32(value).str(text).u32(seconds);
}

TEST_F(LegionOPTest, InvitationsShowOneAtATimeAndTheSecondWaits) {
    LegionOP* op = controller();
    ASSERT_NE(op, nullptr);
    deliver(0x38F7, invitation(0x11, 1, "Join <b>Dawnwatch</b>?", 0));
    deliver(0x38F7, invitation(0x22, 2, "Join Oak?", 30));
    EXPECT_EQ(shownPopUp(), nullptr) << "the timer shows them";
    runSeconds(0.6);
    ASSERT_NE(shownPopUp(), nullptr);
    EXPECT_EQ(popUpText(), "Join <b>Dawnwatch</b>?") << "the server's text stays text";
    EXPECT_LE(shownPopUp()->getCountdownLeft(), 0.0f) << "seconds 0: no countdown";
    runSeconds(1.0);
    EXPECT_EQ(op->invitationCount(), 2u);
    command(op, LegionOP::kInviteOk);
    const std::vector<worldtest::Sent> answered = sent(1);
    ASSERT_EQ(answered.size(), 1u);
    EXPECT_EQ(answered[0].type, 0x384C);
    EXPECT_EQ(answered[0].body, "1100000000000000" "01000000" "00000000");
    quorvel::PopUpNode::closePopUpsOfListener(static_cast<ui::ActionListener*>(op));
    runSeconds(0.6);
    EXPECT_EQ(popUpText(), "Join Oak?");
    EXPECT_GT(shownPopUp()->getCountdownLeft(), 0.0f);
    forget();
    // The countdown lapses: dropped, nothing answered.
    op->onPopUpTimeOver(0);
    EXPECT_EQ(op->invitationCount(), 0u);
    EXPECT_FALSE(op->isInvitationShown());
    EXPECT_TRUE(typesSent().empty());
}

// A map change keeps a waiting or shown invitation for its free moment on
// the next map; a logout ends the login it was sent to, so the next
// (perhaps another account's) neither sees it nor waits behind one whose
// pop-up went with the scene: the next login has a controller of its own.
TEST_F(LegionOPTest, AnInvitationOfOneLoginIsNotShownToTheNextNorHoldsItsTurn) {
    struct Case {
        const char* what;
        bool shownBefore;
        Leaving leaving;
    } cases[] = {
        {"waiting, through a map change", false, Leaving::kMapChange},
        {"waiting, through a logout", false, Leaving::kLogout},
        {"shown, through a logout", true, Leaving::kLogout},
        // Its pop-up went with the map, unanswered: it is asked again on the next.
        {"shown, through a map change", true, Leaving::kMapChange},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LegionOP* op = controller();
        ASSERT_NE(op, nullptr);
        deliver(0x38F7, invitation(0x11, 1, "Join Dawnwatch?", 0));
        if (c.shownBefore) {
            runSeconds(0.6);
            ASSERT_EQ(popUpText(), "Join Dawnwatch?");
        }
        leaveGame(c.leaving);
        if (c.leaving == Leaving::kMapChange) {
            ASSERT_EQ(controller(), op) << "the controller stays for the login";
            runSeconds(0.6);
            EXPECT_EQ(popUpText(), "Join Dawnwatch?");
        } else {
            // The next login may run on another director (a new client in
            // one process): the clocks of the old one went with it.
            sg2d::SGDirector::sharedDirector()->getScheduler()->unscheduleAllForTarget(op);
            op = controller();
            ASSERT_NE(op, nullptr);
            runSeconds(0.6);
            EXPECT_EQ(shownPopUp(), nullptr);
            EXPECT_EQ(op->invitationCount(), 0u);
            deliver(0x38F7, invitation(0x22, 2, "Join Oak?", 0));
            runSeconds(0.6);
            EXPECT_EQ(popUpText(), "Join Oak?") << "this login's own invitation has its turn";
        }
        leaveGame(Leaving::kLogout);
    }
}

// Each login's invitations show on the beat of its entry (its state
// request): a later login's, though its logout took the tick off, as soon
// after their arrival as the first login's.
TEST_F(LegionOPTest, ALaterLoginsInvitationShowsAsSoonAfterItsEntryAsTheFirstLogins) {
    std::vector<int> framesToShow;
    for (int login = 0; login < 2; ++login) {
        SCOPED_TRACE(login);
        ASSERT_NE(controller(), nullptr);
        LegionManager::getInstance()->requestLegionList();
        runSeconds(0.2);
        deliver(0x38F7, invitation(0x11, 1, "Join Dawnwatch?", 0));
        int frames = 0;
        for (; frames < 20 && shownPopUp() == nullptr; ++frames) runSeconds(0.1);
        ASSERT_NE(shownPopUp(), nullptr);
        framesToShow.push_back(frames);
        leaveGame(Leaving::kLogout);
    }
    EXPECT_EQ(framesToShow[1], framesToShow[0]);
}

// The NPC talked to and a request for the legion's information that the
// logout left unanswered belong to that login: the next one knows no NPC,
// and the old request's late answer opens nothing over its world.
TEST_F(LegionOPTest, TheNpcTalkedToAndAnUnansweredInformationRequestEndWithTheLogin) {
    ASSERT_NE(controller(), nullptr);
    const quorvel::UnitId npc(uint32_t(0x77));
    LegionManager::getInstance()->setNpcId(&npc);
    LegionManager::getInstance()->requestLegionInfo();
    leaveGame(Leaving::kLogout);
    ASSERT_NE(controller(), nullptr);
    EXPECT_EQ(LegionManager::getInstance()->getNpcId(), nullptr);
    deliver(0x3825, infoBody(record()));
    frame();
    EXPECT_EQ(hudStack()->getCurrentMenu(), nullptr) << "the last login's legion information";
    EXPECT_EQ(shownPopUp(), nullptr);
}

TEST_F(LegionOPTest, TheRefuseSettingAnswersAtOnceAndAFailedNoticeNever) {
    LegionOP* op = controller();
    ASSERT_NE(op, nullptr);
    quorvel::GameSetData* settings = quorvel::GameSetData::getInstance();
    const uint8_t before = settings->isRefuseInvites();
    settings->setRefuseInvites(1);
    deliver(0x38F7, Body().str("gone"), 1);
    deliver(0x38F7, invitation(0x33, 7, "Join?", 10));
    settings->setRefuseInvites(before);
    const std::vector<worldtest::Sent> out = sent(1);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].body, "3300000000000000" "07000000" "01000000");
    runSeconds(0.6);
    EXPECT_EQ(shownPopUp(), nullptr);
    EXPECT_EQ(op->invitationCount(), 0u);
}

TEST_F(LegionOPTest, LeavingShowsItsTextAndAsksForTheState) {
    LegionOP* op = controller();
    ASSERT_NE(op, nullptr);
    struct Case {
        uint16_t type;
        const char* text;
    } cases[] = {{0x3809, "The legion was disbanded."}, {0x380D, "You left the legion."}};
    for (const Case& c : cases) {
        deliver(c.type, Body());
        EXPECT_EQ(noticeText(), c.text);
        EXPECT_EQ(typesSent(1), std::vector<uint16_t>{0x38FC}) << c.text;
        forget();
    }
    deliver(0x380D, Body().str("Leaders <i>stay</i>"), 1);
    EXPECT_EQ(noticeText(), "Leaders <i>stay</i>");
    EXPECT_TRUE(typesSent().empty());
    // The quit confirmation sends 0x380C on OK.
    quorvel::UserDataSeed::legion(g_userData).legionPosition = 3;
    LegionManager::getInstance()->confirmQuit();
    EXPECT_EQ(popUpText(), "Leave the legion?");
    command(op, LegionOP::kQuitOk);
    EXPECT_EQ(typesSent(1), std::vector<uint16_t>{0x380C});
}

TEST_F(LegionOPTest, TheOwnInformationOpensTheWindowOrSaysWhyNot) {
    LegionOP* op = controller();
    ASSERT_NE(op, nullptr);
    LegionManager::getInstance()->requestLegionInfo();
    EXPECT_EQ(typesSent(1), std::vector<uint16_t>{0x3824});
    deliver(0x3825, Body().str("You have no <b>legion</b>."), 0xFF);
    EXPECT_EQ(popUpText(), "You have no <b>legion</b>.");
    // Its OK opens the legion list for the last NPC (none here).
    static std::vector<int64_t> listed;
    listed.clear();
    quorvel::MenuOpeners::add(LegionOP::kListWindow, [](const quorvel::MenuArgs& args) -> quorvel::MenuController* {
        listed = args.numbers;
        return nullptr;
    });
    command(op, LegionOP::kLookLegionTable);
    quorvel::MenuOpeners::remove(LegionOP::kListWindow);
    EXPECT_EQ(listed, std::vector<int64_t>{-1});
    EXPECT_EQ(quorvel::LegionGetInfo::kLayout, std::string("juntuan/ui_juntuan6.gui.xml"));
    quorvel::PopUpNode::closePopUpsOfListener(static_cast<ui::ActionListener*>(op));
    frame();
    // After the reply the controller no longer hears 0x3825.
    deliver(0x3825, infoBody(record()));
    EXPECT_EQ(hudStack()->getCurrentMenu(), nullptr);
    // A failure of kind 1: a pop-up with OK only; other kinds: a notice.
    LegionManager::getInstance()->requestLegionInfo();
    deliver(0x3825, Body().str("Wait").u8(1), 2);
    EXPECT_EQ(popUpText(), "Wait");
    quorvel::PopUpNode::closePopUpsOfListener(static_cast<ui::ActionListener*>(op));
    frame();
    LegionManager::getInstance()->requestLegionInfo();
    deliver(0x3825, Body().str("Later").u8(0), 2);
    EXPECT_EQ(noticeText(), "Later");
    // Success: the window on the HUD's stack, filled from the record.
    LegionManager::getInstance()->requestLegionInfo();
    deliver(0x3825, infoBody(record()));
    frame();
    auto* window = dynamic_cast<quorvel::LegionGetInfo*>(hudStack()->getCurrentMenu());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->labelText("1"), "Dawnwatch");
    EXPECT_EQ(window->labelText("2"), "Deputy");
}

}  // namespace
