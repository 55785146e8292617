// The avatar frame: its tabs and pages, the change page that comes with the
// server's answer; and what the world does with the avatar messages no
// window hears (the first profession confirmed, another player's form).
#include <gtest/gtest.h>

#include "game/features/avatar/AvatarBag.h"
#include "game/features/avatar/AvatarChange.h"
#include "game/features/avatar/AvatarSkill.h"
#include "game/features/avatar/AvatarSync.h"
#include "game/net/AvatarSyncMessages.h"
#include "game/net/MessageTypes.h"
#include "engine/base/SGArray.h"
#include "game/ui/Notices.h"
#include "game/ui/TextColours.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/hud/BackLog.h"
#include "game/ui/hud/MailRepair.h"
#include "game/world/GameWorld.h"
#include "game/world/Player.h"
#include "game/world/User.h"
#include "game/features/Features.h"
#include "tests/game/features/avatar/AvatarTestSupport.h"

namespace {

using namespace quorvel;
using avatartest::AvatarTest;
namespace m = msg::avatar;

// Opens the avatar frame in a test bed, works it by component name as a player's taps would, and
// compares the page on top, the checked tab and the requests sent. The tab tests keep the opened
// frame in `frame`, which tab() and page() dereference, so each asserts it before use. A server
// answer is fed in with receive() or dispatch(), then frames() runs before pages are looked at.
// The world tests skip the frame's own requests and dispatch straight to the world, and the strip
// test starts from the HUD instead.
class AvatarFrameTest : public AvatarTest {
protected:
    MenuController* page() { return frame->getPages()->getCurrentMenu(); }
    void tab(const std::string& name) { click(frame, frame->getSurface(), name); frames(1); }
    AvatarMenuUI* frame = nullptr;
};

TEST_F(AvatarFrameTest, OpensOnTheAttributePageWithTwoBadgesOnTheSkillsTab) {
    frame = openFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getCurrentTab(), frame->getSurface()->findToggleButton("num1"));
    EXPECT_TRUE(frame->getCurrentTab()->isChecked());
    EXPECT_NE(dynamic_cast<AvatarBag*>(page()), nullptr);
    int badges = 0;
    // The tab may hold other children than badges, so they are told apart by dynamic type. A tab
    // without a child array leaves the count at 0 and fails the check below instead of crashing.
    sg2d::SGArray* children = frame->getSurface()->findToggleButton("num2")->getChildren();
    for (uint32_t i = 0; children != nullptr && i < children->count(); ++i) {
        if (dynamic_cast<BackLog*>(children->objectAtIndex(i)) != nullptr) ++badges;
    }
    EXPECT_EQ(badges, 2);
    EXPECT_EQ(sentTypes(2), (std::vector<uint16_t>{m::kLookQuery, m::kAttributes})) << "not in the form: the look";
    EXPECT_EQ(MenuOpeners::open(hudStack(), MenuOpeners::kAvatar), nullptr) << "one frame at a time";
}

TEST_F(AvatarFrameTest, TheCheckedTabSendsNothingAndEachTabShowsItsPage) {
    frame = openFrame();
    ASSERT_NE(frame, nullptr);
    MenuController* first = page();
    // Drops the two requests that opening the frame sent, so the empty list below speaks for the
    // click on the checked tab alone.
    forget();
    tab("num1");
    EXPECT_EQ(page(), first);
    EXPECT_TRUE(sentTypes().empty());
    tab("num3");
    EXPECT_NE(dynamic_cast<AvatarSync*>(page()), nullptr);
    EXPECT_TRUE(frame->getSurface()->findToggleButton("num3")->isChecked());
    EXPECT_FALSE(frame->getSurface()->findToggleButton("num1")->isChecked());
    EXPECT_EQ(sentTypes(1), (std::vector<uint16_t>{m::kSyncList}));
    forget();
    tab("num2");
    EXPECT_NE(dynamic_cast<quorvel::AvatarSkill*>(page()), nullptr) << "the skill tree, made by its opener";
    // The request whose answer carries the avatar skill tree; its going out shows that the tab's
    // page asked for its data as well as being made.
    EXPECT_EQ(sentTypes(1), (std::vector<uint16_t>{0x7400}));
}

TEST_F(AvatarFrameTest, TheChangeTabWaitsForItsAnswerAndARefusalClosesTheFrame) {
    frame = openFrame();
    ASSERT_NE(frame, nullptr);
    forget();
    tab("num4");
    EXPECT_EQ(page(), nullptr) << "the shown page closes at once";
    EXPECT_EQ(sentTypes(1), (std::vector<uint16_t>{m::kProfChangeQuery}));
    EXPECT_TRUE(waiting());
    // A flag other than 0 marks the answer as refused. The wait that began with the query has to
    // end on this path too, and the frame goes with it, as the page shown before was already
    // closed by the click.
    receiveError(m::kProfChangeList, 1, "not now");
    frames(2);
    EXPECT_FALSE(waiting());
    EXPECT_EQ(AvatarMenuUI::getInstance(), nullptr) << "the refused frame is gone";
}

TEST_F(AvatarFrameTest, AnAnswerAfterGoingBackToAttributesStacksTheChangePageAbove) {
    frame = openFrame();
    ASSERT_NE(frame, nullptr);
    // The change query is still unanswered when the attribute tab is clicked, so its answer comes
    // in while another page is on top.
    tab("num4");
    tab("num1");
    ASSERT_NE(dynamic_cast<AvatarBag*>(page()), nullptr);
    receive(m::kProfChangeList, avatartest::changeList({{13, 1}, {2, 0}}));
    frames(1);
    EXPECT_NE(dynamic_cast<AvatarChange*>(page()), nullptr);
    // The checked tab and the page on top may differ: a late answer stacks its page without moving
    // the check mark off num1.
    EXPECT_TRUE(frame->getSurface()->findToggleButton("num1")->isChecked());
    EXPECT_FALSE(waiting());
    // Two pages are stacked here, AvatarChange above AvatarBag. Closing must take down both, so
    // the lower one's instance is looked for as well.
    click(frame, frame->getSurface(), "close");
    frames(2);
    EXPECT_EQ(AvatarMenuUI::getInstance(), nullptr);
    EXPECT_EQ(AvatarBag::getInstance(), nullptr) << "the page went with the frame";
}

using AvatarWorldTest = AvatarTest;

TEST_F(AvatarWorldTest, TheFirstProfessionConfirmedOpensTheFrameOnlyWithFlagZero) {
    // The fixture starts every test at state 1; back at 0, the step to 1 further down can be seen.
    g_userData->setAvatarState(0);
    // The last argument is the flag. The body holds a state of 1 like the accepted one below, so
    // only the flag can keep the state at 0 and the frame shut.
    dispatch(msg::kAvatarOpened, nettest::Body().u8(1).str("<b>awake</b>"), 1);
    frames(1);
    EXPECT_EQ(AvatarMenuUI::getInstance(), nullptr);
    EXPECT_EQ(g_userData->getAvatarState(), 0);
    dispatch(msg::kAvatarOpened, nettest::Body().u8(1).str("awake"));
    frames(1);
    EXPECT_EQ(g_userData->getAvatarState(), 1);
    EXPECT_NE(AvatarMenuUI::getInstance(), nullptr);
    EXPECT_EQ(noticeText(), "awake");
    EXPECT_EQ(noticeRgb(), ui::kGreen) << "the profession opened is a success";
}

TEST_F(AvatarWorldTest, AnotherFormReachesTheRecordTheUnitAndTheHeroMark) {
    User* me = world()->getUser();
    ASSERT_NE(me, nullptr);
    const uint32_t own = uint32_t(me->getRoleId());
    struct Case {
        const char* who;
        uint32_t id;
        uint8_t state, code;
    } cases[] = {{"own", own, 2, 13}, {"absent", own + 999, 2, 24}};
    // The absent id comes second on purpose: if its code 24 were written to the player's own
    // record, it would replace the 13 checked after the loop.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.who);
        dispatch(msg::kPlayerAvatarState, nettest::Body().u32(c.id).u8(c.state).u8(c.code));
        frames(1);
    }
    EXPECT_EQ(me->getAvatarState(), 2);
    EXPECT_EQ(me->getProfession(), 13);
    EXPECT_EQ(me->getWeaponKind(), Player::glowKindOf(13)) << "the change gives the profession's weapon";
    // Five bytes where the message has six: the code is missing. The state sent is 1, not the 2
    // already held, so a handler that stored it before finding the body short would be caught.
    dispatch(msg::kPlayerAvatarState, nettest::Body().u32(own).u8(1), 0);
    EXPECT_EQ(me->getAvatarState(), 2) << "a short body changes nothing";
}

// The HUD's bed, whose strip is built with the game.
class AvatarStripTest : public hudtest::HudTest {
protected:
    // The base goes first, since the layouts and user data used below belong to its bed; the
    // features are registered before a test opens the HUD, whose strip needs them.
    void SetUp() override {
        hudtest::HudTest::SetUp();
        registerFeatures();
        avatartest::mountAvatarPack(*layouts.roots);
        g_userData->setAvatarState(1);
    }
};

TEST_F(AvatarStripTest, TheStripsCountdownReachesTheOpenAttributePage) {
    ASSERT_NE(openHud(), nullptr);
    ASSERT_NE(strip(), nullptr);
    // The page is opened before any time has come, so its time labels must be hidden first and
    // then follow the strip's ticks.
    MenuOpeners::open(hudStack(), MenuOpeners::kAvatar);
    frame();
    AvatarBag* bag = AvatarBag::getInstance();
    ASSERT_NE(bag, nullptr);
    ui::UESurfaceNode* s = bag->getSurface();
    EXPECT_FALSE(avatartest::shown(s, "timesmwz"));
    dispatch(msg::kStripTimer, nettest::Body().u32(65));
    // 65 seconds less one tick of 1.0 leaves 64, shown as 01:04. The later tick of 64.5 is longer
    // than what is left, so the count ends without landing on exactly 0.
    strip()->onAvatarTick(1.0f);
    EXPECT_TRUE(avatartest::shown(s, "time"));
    EXPECT_TRUE(avatartest::shown(s, "timesmwz"));
    EXPECT_EQ(avatartest::textOf(s, "time"), "01:04");
    strip()->onAvatarTick(64.5f);
    EXPECT_FALSE(avatartest::shown(s, "time")) << "the time ran out";
    EXPECT_FALSE(avatartest::shown(s, "timesmwz"));
}

}  // namespace
