// The challenge page: a refusal keeping the list, the groups' slots hidden
// and shown again, a challenged robot's mark and its inert button, the
// robots' portraits and frames, the countdown's text and ticks, the
// experience bar, the chests' states, a claimed chest redrawn alone, the
// two-step refresh, the chest's contents and the guide's button.
#include "tests/game/features/pvp/heroes/HeroesTestSupport.h"

#include "engine/base/SGArray.h"
#include "game/features/items/ItemShow.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPImageBox.h"
#include "game/world/guide/NewPlayerHelper.h"
#include "tests/game/world/guide/GuideInWindows.h"

namespace {

using heroestest::Body;
using heroestest::ChallengeBody;
using heroestest::Robot;
using quorvel::PKRobotChallenge;

// Fields other than the list keep the ChallengeBody defaults, such as a countdown of 3725,
// experience 50/200 and three chests in state 0, so a test overrides just the values it is about.
// The page splits the list into groups of five, so robot i stands in group i / 5, slot i % 5.
ChallengeBody withRobots(int n) {
    ChallengeBody b;
    b.list = heroestest::robots(n);
    return b;
}

class PKRobotChallengeTest : public heroestest::HeroesTest {
protected:
    // The first control of a series has the bare name and later ones get the slot number appended:
    // slot 0 of "wj" is "wj", slot 3 is "wj3".
    static std::string slot(int s, const char* base) {
        return s == 0 ? std::string(base) : std::string(base) + std::to_string(s);
    }
    // The search starts at the group's own panel because the three panels use the same control
    // names.
    static bool slotShown(PKRobotChallenge* p, int group, int s) { return shown(p->panel(group)->findComponent(slot(s, "wj"))); }
};

// The last argument 1 of deliver marks a refusal, whose body is a message to show in place of a
// list. It must end the wait that sendInfoQuery began and leave the page on the list it has.
TEST_F(PKRobotChallengeTest, ARefusalKeepsTheListAndStopsTheWait) {
    PKRobotChallenge* p = challengeWith(withRobots(7));
    ASSERT_NE(p, nullptr);
    // The pointer itself is kept for comparison: the later checks require the very same response
    // object, which an equal copy put in its place would not satisfy.
    const quorvel::PKRobotChallengeResponse* kept = p->getList();
    ASSERT_NE(kept, nullptr);
    p->sendInfoQuery();
    EXPECT_TRUE(waiting());
    deliver(0x4341, Body().str("The hall is closed"), 1);
    EXPECT_EQ(p->getList(), kept);
    EXPECT_TRUE(told("The hall is closed"));
    EXPECT_FALSE(waiting());
    // A damaged list counts as a refusal too.
    deliver(0x4341, heroestest::cut(withRobots(3).build(), 6));
    // The body was cut to six bytes, too short for three robots. A reader that stored the response
    // before it had parsed everything would fail here.
    EXPECT_EQ(p->getList(), kept);
}

// Eight robots fill group 0 and three slots of group 1. Group 2 gets none, yet its panel still
// exists with all five slots hidden.
TEST_F(PKRobotChallengeTest, GroupsShowTheirRobotsAndHideEmptySlots) {
    PKRobotChallenge* p = challengeWith(withRobots(8));
    ASSERT_NE(p, nullptr);
    ASSERT_NE(p->panel(0), nullptr);
    ASSERT_NE(p->panel(1), nullptr);
    ASSERT_NE(p->panel(2), nullptr);
    // A panel's tag is 255 plus its group number, so group 2 has 257.
    EXPECT_EQ(p->panel(0)->getTag(), 255);
    EXPECT_EQ(p->panel(2)->getTag(), 257);
    EXPECT_GT(p->panel(1)->getPositionY(), p->panel(0)->getPositionY());
    for (int s = 0; s < 5; ++s) EXPECT_TRUE(slotShown(p, 0, s)) << s;
    for (int s = 0; s < 5; ++s) EXPECT_EQ(slotShown(p, 1, s), s < 3) << s;
    for (int s = 0; s < 5; ++s) EXPECT_FALSE(slotShown(p, 2, s)) << s;
    EXPECT_EQ(labelText(p->panel(1), "dj2"), "LV.30");
    // Robot 7 is group 1, slot 2, since 1 * 5 + 2 = 7, and its labels carry the suffix 2.
    EXPECT_EQ(labelText(p->panel(1), "mz2"), "R7");
    // The next list fills group 1 again, in place.
    ui::UEPFileNode* second = p->panel(1);
    deliver(0x4341, withRobots(15).build());
    // The panel must be the same node after the second list. The slots hidden by the first list
    // have to be shown again, because no new panel arrives with fresh ones.
    EXPECT_EQ(p->panel(1), second);
    for (int s = 0; s < 5; ++s) EXPECT_TRUE(slotShown(p, 1, s)) << s;
    for (int s = 0; s < 5; ++s) EXPECT_TRUE(slotShown(p, 2, s)) << s;
}

// The label shows the name up to the bracket, so "Arlen[S1]" reads "Arlen". The mark "zs" follows
// each robot's challenged flag: hidden for slot 0, shown for slot 1.
TEST_F(PKRobotChallengeTest, ARobotsNameStopsAtItsSuffixAndItsPicturesAreSet) {
    ChallengeBody b = withRobots(2);
    b.list[0].name = "Arlen[S1]";
    b.list[1].challenged = 1;
    PKRobotChallenge* p = challengeWith(b);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(labelText(p->panel(0), "mz"), "Arlen");
    EXPECT_FALSE(shown(p->panel(0)->findComponent("zs")));
    EXPECT_TRUE(shown(p->panel(0)->findComponent("zs1")));
    EXPECT_EQ(p->panel(0)->findComponent("zyxs")->getChildrenCount(), 1u);
    EXPECT_EQ(p->panel(0)->findComponent("txx")->getChildrenCount(), 1u);
    // The same list is delivered again to check the child count: a redraw that added a portrait
    // without removing the old one would leave two children here.
    deliver(0x4341, b.build());
    EXPECT_EQ(p->panel(0)->findComponent("zyxs")->getChildrenCount(), 1u) << "a redraw replaces the portrait";
    // The challenged robot's button opens nothing; the other opens kind 1, index 0.
    pressIn(p, p->panel(0), "zy1");
    // The frame runs before the negative check as well, so a window that opens a frame after the
    // press would still be caught.
    frame();
    EXPECT_EQ(infoWindow(), nullptr);
    pressIn(p, p->panel(0), "zy");
    frame();
    ASSERT_NE(infoWindow(), nullptr);
    EXPECT_EQ(infoWindow()->getListKind(), 1);
    EXPECT_EQ(infoWindow()->getListIndex(), 0u);
}

// The list index is group * 5 + slot, here 2 * 5 + 3 = 13.
TEST_F(PKRobotChallengeTest, GroupTwoSlotThreeIsListIndexThirteen) {
    PKRobotChallenge* p = challengeWith(withRobots(15));
    ASSERT_NE(p, nullptr);
    pressIn(p, p->panel(2), "zy3");
    frame();
    quorvel::PKRobotInfoUI* info = infoWindow();
    ASSERT_NE(info, nullptr);
    // Clears the messages recorded so far, so that the request found below can come from this
    // press alone.
    forget();
    press(info, info->getSurface(), "qd");
    const auto asked = sentOf(0xd031, 1);
    ASSERT_EQ(asked.size(), 1u);
    // The body is one byte for the list, a 32-bit little-endian index and one byte for the
    // accepted fee. The list byte is one less than the window's list kind, so kind 1 travels as
    // 00, and index 13 as 0d000000.
    EXPECT_EQ(asked[0].body, "00" "0d000000" "00");
}

// The text is hours, minutes and seconds: 3725 is 1 * 3600 + 2 * 60 + 5, giving 01:02:05. Hours
// have at least two digits and may grow to three, and a negative value reads as zero.
TEST_F(PKRobotChallengeTest, TheCountdownTextAndItsTicks) {
    EXPECT_EQ(PKRobotChallenge::countdownText(3725), "01:02:05");
    EXPECT_EQ(PKRobotChallenge::countdownText(36000), "10:00:00");
    EXPECT_EQ(PKRobotChallenge::countdownText(360000), "100:00:00");
    EXPECT_EQ(PKRobotChallenge::countdownText(59), "00:00:59");
    EXPECT_EQ(PKRobotChallenge::countdownText(0), "00:00:00");
    EXPECT_EQ(PKRobotChallenge::countdownText(-5), "00:00:00");
    ChallengeBody b = withRobots(1);
    b.countdown = 1;
    PKRobotChallenge* p = challengeWith(b);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(labelText(p->getSurface(), "sj"), "00:00:01");
    // Frame times add up until they pass one second. The first 0.6 leaves the countdown alone, and
    // the second brings the sum to 1.2 and takes one tick.
    p->update(0.6f);
    EXPECT_EQ(p->getList()->countdown, 1);
    p->update(0.6f);
    EXPECT_EQ(p->getList()->countdown, 0) << "one tick past a second";
    EXPECT_EQ(labelText(p->getSurface(), "sj"), "00:00:01") << "the text shows the value before the tick";
    // The label is written before the value drops, so this tick writes 0 and leaves -1. The value
    // -1 is the resting state, which is why even five more seconds change nothing.
    p->update(1.1f);
    EXPECT_EQ(p->getList()->countdown, -1) << "0 ticks once more";
    EXPECT_EQ(labelText(p->getSurface(), "sj"), "00:00:00");
    p->update(5.0f);
    EXPECT_EQ(p->getList()->countdown, -1) << "a negative countdown never ticks";
}

// With a maximum above zero the page shows the bar and "experience/maximum". With a maximum of 0
// there is nothing to divide by, so the bar is hidden, the experience stands alone and the ladder
// text appears instead.
TEST_F(PKRobotChallengeTest, TheExperienceBarAndTheLadderText) {
    struct Case {
        uint16_t experience, maximum;
        bool bar;
        float ratio;
        const char* text;
    };
    const Case cases[] = {{50, 200, true, 0.25f, "50/200"}, {200, 200, true, 1.0f, "200/200"},
                          {300, 200, true, 1.0f, "300/200"}, {70, 0, false, 0, "70"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ChallengeBody b = withRobots(1);
        b.experience = c.experience;
        b.experienceMax = c.maximum;
        b.ladderText = "Top of the ladder";
        PKRobotChallenge* p = challengeWith(b);
        ASSERT_NE(p, nullptr);
        ui::UESurfaceNode* s = p->getSurface();
        EXPECT_EQ(shown(s->findComponent("jingyan")), c.bar);
        EXPECT_EQ(labelText(s, "jingyan2"), c.text);
        ui::UEPImageBox* bar = s->findImageBox("jingyan1");
        ASSERT_NE(bar, nullptr);
        // The tag holds the bar's full width, 220, and the drawn width is that times the ratio:
        // 50/200 gives 55. At 300/200 the ratio stops at 1, while the text still shows the true
        // numbers.
        EXPECT_EQ(bar->getTag(), 220);
        if (c.bar) {
            EXPECT_FLOAT_EQ(bar->getContentSize().width, 220 * c.ratio);
        }
        EXPECT_EQ(labelText(s, "yldwz1"), c.bar ? "" : "Top of the ladder");
        EXPECT_EQ(labelText(s, "junxian"), "Knight");
        EXPECT_EQ(labelText(s, "junxian1"), "Bronze");
        EXPECT_EQ(labelText(s, "cs"), "3");
        // Closes the frame so that the next case starts from a newly opened page.
        closeAll();
    }
}

// A chest in state 1 can be claimed and shows "lj", state 2 is claimed and shows "ydc", and state
// 0 shows "lj1".
TEST_F(PKRobotChallengeTest, ChestsClaimsAndAClaimedChestRedrawnAlone) {
    ChallengeBody b = withRobots(15);
    b.chests[0] = 1;
    b.chests[1] = 0;
    b.chests[2] = 1;
    PKRobotChallenge* p = challengeWith(b);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(shown(p->panel(0)->findComponent("lj")));
    EXPECT_TRUE(shown(p->panel(1)->findComponent("lj1")));
    EXPECT_FALSE(shown(p->panel(1)->findComponent("ydc")));
    // The chest's item icon is found by tag 777 under the picture control.
    auto* icon = dynamic_cast<quorvel::ItemShow*>(p->panel(1)->findComponent("baoxiangtu")->getChildByTag(777));
    ASSERT_NE(icon, nullptr);
    forget();
    pressIn(p, p->panel(2), "lj");
    const auto claim = sentOf(0x434b, 1);
    ASSERT_EQ(claim.size(), 1u);
    // The claim names its chest by the group number alone, in a single byte.
    EXPECT_EQ(claim[0].body, "02");
    EXPECT_TRUE(waiting());
    // The reply too carries just the group number, so the page itself must move that chest to
    // state 2 and redraw its panel without waiting for a new list.
    deliver(0x434c, Body().u8(2));
    EXPECT_FALSE(waiting());
    EXPECT_EQ(p->getList()->groups[2].chestState, 2);
    EXPECT_TRUE(shown(p->panel(2)->findComponent("ydc")));
    EXPECT_FALSE(shown(p->panel(2)->findComponent("lj")));
    EXPECT_EQ(p->getList()->groups[0].chestState, 1) << "the other claimable chest stays";
    EXPECT_TRUE(shown(p->panel(0)->findComponent("lj")));
    // A group out of range or a refusal changes nothing.
    deliver(0x434c, Body().u8(3));
    // Groups run from 0 to 2, so the 3 delivered just before must not be used as an index.
    deliver(0x434c, Body().str("Not yet"), 1);
    EXPECT_TRUE(told("Not yet"));
    EXPECT_EQ(p->getList()->groups[0].chestState, 1);
    // The chest picture asks for its contents in a popup on the frame's stack.
    forget();
    pressIn(p, p->panel(1), "baoxiangtu");
    const auto contents = sentOf(0x434f, 1);
    ASSERT_EQ(contents.size(), 1u);
    EXPECT_EQ(contents[0].body, "01");
}

// One chest in state 1, in whichever group, is enough for the warning; here it is group 1. Until
// the player confirms it, no refresh query 0x4346 may go out.
TEST_F(PKRobotChallengeTest, TheRefreshAsksFirstWhileAChestIsClaimable) {
    ChallengeBody b = withRobots(3);
    b.chests[1] = 1;
    PKRobotChallenge* p = challengeWith(b);
    ASSERT_NE(p, nullptr);
    forget();
    press(p, p->getSurface(), "button1");
    frame();
    EXPECT_EQ(popUpText(), "A chest waits");
    EXPECT_EQ(okCommandShown(), "sendrefreshinfo");
    EXPECT_TRUE(sentOf(0x4346).empty());
    answer(p, "back");
    EXPECT_TRUE(sentOf(0x4346).empty());
    // The commands keep the two steps apart: "sendrefreshinfo" sends the query 0x4346, and
    // "refresh", given to the server's question, sends the confirmation 0x4349. The answers go
    // straight to the page, so the warning popup itself stays open.
    answer(p, "sendrefreshinfo");
    EXPECT_EQ(sentOf(0x4346, 1).size(), 1u);
    // The warning's button would have closed it.
    quorvel::PopUpNode::closePopUpsOfListener(static_cast<ui::ActionListener*>(p));
    frame();
    // The server's question, its markup shown as text; "refresh" confirms.
    deliver(0x4347, Body().str("Refresh for <b>10</b>?"));
    frame();
    EXPECT_FALSE(waiting());
    EXPECT_EQ(okCommandShown(), "refresh");
    forget();
    answer(p, "refresh");
    EXPECT_EQ(sentOf(0x4349, 1).size(), 1u);
    deliver(0x434a, Body().str("New robots"));
    EXPECT_TRUE(told("New robots"));
    EXPECT_EQ(noticeRgb(), 0x00FF00) << "a new set of robots is a success";
    // Without a claimable chest the query goes at once.
    closeAll();
    // The default chests are all in state 0, so the press skips the warning.
    PKRobotChallenge* q = challengeWith(withRobots(3));
    ASSERT_NE(q, nullptr);
    forget();
    press(q, q->getSurface(), "button1");
    EXPECT_EQ(sentOf(0x4346, 1).size(), 1u);
}

// The number passed to getRobotButton is one below the suffix in the button's name: 0 finds "zy1"
// and 3 finds "zy4". The bare "zy" is therefore never its result.
TEST_F(PKRobotChallengeTest, TheGuidesTargetIsTheSecondButtonOfItsPanel) {
    PKRobotChallenge* p = challengeWith(withRobots(15));
    ASSERT_NE(p, nullptr);
    ui::UEPButton* b = p->getRobotButton(0, 0);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b, p->panel(0)->findButton("zy1"));
    EXPECT_EQ(p->getRobotButton(2, 3), p->panel(2)->findButton("zy4"));
    // A group past the last one gives null, which callers must expect.
    EXPECT_EQ(p->getRobotButton(3, 0), nullptr);
    // The guide reaches it through its hook, by the page's surface.
    const auto hook = quorvel::NewPlayerHelper::windows().robotButton;
    ASSERT_NE(hook, nullptr);
    EXPECT_EQ(hook(p->getSurface(), 0, 0), b);
    EXPECT_EQ(hook(nullptr, 0, 0), nullptr);
}

// A guide step naming a robot lights that robot's button on the open page:
// the darkened screen keeps a hole over it, and the other buttons stay dark.
TEST_F(PKRobotChallengeTest, AGuideStepOnARobotLightsItsButtonOnThePage) {
    const auto frames = [this](int n) {
        for (int i = 0; i < n; ++i) frame();
    };
    PKRobotChallenge* p = challengeWith(withRobots(15));
    ASSERT_NE(p, nullptr);
    // The page is drawn before its brightness is measured.
    frames(2);
    ui::UEPButton* target = p->getRobotButton(1, 2);
    ui::UEPButton* other = p->getRobotButton(0, 0);
    ASSERT_NE(target, nullptr);
    ASSERT_NE(other, nullptr);
    // Both buttons are measured before the guide starts, so the later checks compare each button
    // with itself and do not depend on how bright its picture is.
    const int targetPlain = guidetest::brightnessAt(target), otherPlain = guidetest::brightnessAt(other);
    quorvel::NewPlayerHelper* g =
        guidetest::startGuideIn(*layouts.roots, "[1]\nInitAction=darken create:yld_pk,1|2,null\nNormalAction=return\n");
    ASSERT_NE(g, nullptr);
    frames(3);
    ASSERT_EQ(g->getTargets().size(), 1u);
    EXPECT_EQ(g->getTargets().front(), target) << "group 1, button zy3";
    sg2dtest::writeScreenIfAsked("QV_GUIDE_PNG", "guide-yld-pk", targetWidth(), targetHeight());
    // The lit button may differ by up to 24 from its earlier brightness, while the other must lose
    // more than 30, so one screen cannot pass both checks by being evenly dimmed.
    EXPECT_NEAR(guidetest::brightnessAt(target), targetPlain, 24) << "the lit box over the button";
    EXPECT_LT(guidetest::brightnessAt(other), otherPlain - 30) << "another robot's button is darkened";
    // The player's tap on the lit control: the step hears of it.
    const sg2d::SGPoint finger = guidetest::viewPointOf(target, targetHeight());
    // The tap goes through the screen at the button's place, so it also proves that the guide's
    // cover lets the touch be noticed there.
    uitest::UIFixture::tap(finger.x, finger.y);
    frames(2);
    EXPECT_TRUE(g->getTargets().empty()) << "the touch took the step's target";
    // Ends this guide before the loop starts others on the same page.
    g->finish(0);
    frames(2);
    // No such button (a group the page lacks, a number that is none): the
    // step waits, nothing lit.
    for (const char* element : {"3|0", "0|x", "1"}) {
        // "3|0" names a group past the last, "0|x" has no valid number and "1" lacks the second
        // part. Each must leave the targets empty without ending in a wrong button.
        g = guidetest::startGuideIn(*layouts.roots, std::string("[1]\nInitAction=create:yld_pk,") + element + ",null\nNormalAction=return\n");
        ASSERT_NE(g, nullptr) << element;
        frames(2);
        EXPECT_TRUE(g->getTargets().empty()) << element;
        g->finish(0);
        frames(2);
    }
}

}  // namespace
