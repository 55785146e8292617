// The sample member and skills pages drawn headless on the 800 x 480 screen
// inside the legion window: the counter's online figure in green, online
// names white and offline names grey, the management buttons, and the
// skills' icons and texts. LEGION_SHOT=<folder> writes the screens.
#include "tests/game/features/legion/manage/LegionManageTestSupport.h"

#include "engine/base/SGArray.h"
#include "game/features/legion/LegionAddMember.h"
#include "game/features/legion/LegionCheck.h"
#include "game/features/legion/LegionSkills.h"
#include "game/ui/TextShow.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPImageBox.h"
#include "game/ui/UEPFileNode.h"
#include "game/ui/UEPLabel.h"
#include "tests/support/sg2d/SGReadBack.h"

namespace {

using legionmanagetest::Member;
using quorvel::LegionMembers;

// The colour tests leave room for blended edges, and their ranges do not overlap, so a pixel
// counts for one colour at most.
bool green(const sg2dtest::RGBA& p) { return p.g > 180 && p.r < 90 && p.b < 90; }
bool white(const sg2dtest::RGBA& p) { return p.r > 200 && p.g > 200 && p.b > 200; }
bool dark(const sg2dtest::RGBA& p) { return p.r < 40 && p.g < 40 && p.b < 40; }
// Grey is a middling brightness with neighbouring channels less than 12 apart: 128, 128, 128
// passes, while white fails because its red is not below 150.
bool grey(const sg2dtest::RGBA& p) {
    return p.r > 100 && p.r < 150 && std::abs(int(p.r) - int(p.g)) < 12 && std::abs(int(p.g) - int(p.b)) < 12;
}

// The child added last, which is how a panel just opened is found. The node must have at least one
// child, since the unsigned count would wrap round at 0.
sg2d::SGObject* last(sg2d::SGNode* n) { return n->getChildren()->objectAtIndex(n->getChildrenCount() - 1); }

class LegionManageDrawTest : public legionmanagetest::LegionManageTest {
protected:
    // Counts the passing pixels within the node's own box only, so a neighbour's text does not add
    // to the result. The test is a plain function pointer, so a lambda given here must capture
    // nothing.
    int lit(sg2d::SGNode* node, bool (*test)(const sg2dtest::RGBA&)) {
        return sg2dtest::countPixels(sg2dtest::boxOf(node, node->getContentSize().width, node->getContentSize().height),
                                     test);
    }
    // Pixels are read from the screen, so the delivered content needs drawing passes before
    // anything is counted.
    void settle() {
        for (int i = 0; i < 90; ++i) frame();
    }
};

TEST_F(LegionManageDrawTest, TheMemberPageShowsWhoIsOnline) {
    quorvel::LegionGetInfo* w = openWindow(1);
    ASSERT_NE(w, nullptr);
    w->onComponentClicked("cy", w->getSurface()->findComponent("cy"));
    auto* p = page<LegionMembers>(w);
    ASSERT_NE(p, nullptr);
    std::vector<Member> rows = legionmanagetest::someMembers(6);
    rows[0].name = "Aldric";
    rows[0].position = 0;
    rows[2].name = "Brenna";  // offline
    // The last two arguments are the total and the online figure, which the counter shows the
    // other way round: 62 and 17 become "17/62".
    deliver(quorvel::msg::legion::kMembersReply, legionmanagetest::membersBody(2, 1, rows, 62, 17));
    settle();
    EXPECT_TRUE(sg2dtest::writeScreenIfAsked("LEGION_SHOT", "legion-members", targetWidth(), targetHeight()));
    EXPECT_EQ(p->getCounter()->getPlainText(), "17/62");
    EXPECT_GT(lit(p->getCounter(), green), 15) << "the online figure in green";
    // Rows follow the order of the delivered members, so row 2 is Brenna. In each row the
    // component "1" holds the name.
    auto name = [p](int i) { return static_cast<sg2d::SGNode*>(p->rowAt(i)->findChildByName("1", true)); };
    EXPECT_GT(lit(name(0), white), 30) << "an online name is white";
    // An exact 0 is possible because the box covers the name alone. The grey count below then
    // proves that the name was drawn at all.
    EXPECT_EQ(lit(name(2), white), 0) << "an offline name is not";
    EXPECT_GT(lit(name(2), grey), 30) << "but grey";
    for (const char* b : {"sh", "tjcy", "cygl"}) {
        EXPECT_GT(lit(p->getSurface()->findComponent(b), white), 20) << b << "'s caption is drawn";
    }
}

TEST_F(LegionManageDrawTest, TheSkillsPageShowsItsEntries) {
    quorvel::LegionGetInfo* w = openWindow(1);
    ASSERT_NE(w, nullptr);
    w->onComponentClicked("jn", w->getSurface()->findComponent("jn"));
    auto* p = page<quorvel::LegionSkills>(w);
    ASSERT_NE(p, nullptr);
    // The strings and flags must be written in the order the reader takes them, as the body
    // carries no field names.
    nettest::Body b;
    b.u32(3).u32(1200).u32(85).u32(40).u16(1);
    b.u32(301).u32(1).str("Iron Banner").str("Lv 2").str("Members gain defence.").u8(1).u8(1);
    // Three requirements of 100 with the middle one's flag at 0, so that the entry shows met and
    // unmet requirements side by side.
    for (int i = 0; i < 3; ++i) b.u32(100).u8(i == 1 ? 0 : 1);
    b.u16(1).u32(401).u32(3).str("Field Rations").str("Lv 1").str("Recover faster.").u8(2).u8(1).u32(20).u8(1);
    deliver(quorvel::msg::legion::kSkillsReply, b);
    settle();
    EXPECT_TRUE(sg2dtest::writeScreenIfAsked("LEGION_SHOT", "legion-skills", targetWidth(), targetHeight()));
    // Entries are found by a tag of the list's own: the first is under 100, although its id in the
    // reply is 301.
    auto* first = dynamic_cast<qv_uiedit::UEComponent*>(p->getList()->getContentByTag(100));
    ASSERT_NE(first, nullptr);
    auto* texts = static_cast<sg2d::SGNode*>(first->findChildByName("2", true));
    // Yellow needs strong red and green with little blue, which shuts out white; red also needs
    // little green, which shuts out yellow.
    auto yellow = [](const sg2dtest::RGBA& px) { return px.r > 200 && px.g > 200 && px.b < 80; };
    auto red = [](const sg2dtest::RGBA& px) { return px.r > 200 && px.g < 60 && px.b < 60; };
    // The component "2" mixes several colours in one text, so the same box is counted once for
    // each of them.
    EXPECT_GT(lit(texts, yellow), 60) << "the met requirements";
    EXPECT_GT(lit(texts, red), 60) << "the level and the unmet requirement";
    EXPECT_GT(lit(static_cast<sg2d::SGNode*>(first->findChildByName("2", true)), white), 60) << "the texts";
}

// Each panel is opened by its button on the member page and becomes the page's last child. It is
// closed, with a frame run, before the next one is opened.
TEST_F(LegionManageDrawTest, TheSmallPanelsShowTheirTexts) {
    quorvel::LegionGetInfo* w = openWindow(1);
    ASSERT_NE(w, nullptr);
    w->onComponentClicked("cy", w->getSurface()->findComponent("cy"));
    auto* p = page<LegionMembers>(w);
    ASSERT_NE(p, nullptr);
    deliver(quorvel::msg::legion::kMembersReply, legionmanagetest::membersBody(1, 1, legionmanagetest::someMembers(3)));
    // The rank rules: three texts in yellow lines.
    tap(p->getSurface(), p, "cygl");
    settle();
    EXPECT_TRUE(sg2dtest::writeScreenIfAsked("LEGION_SHOT", "legion-rules", targetWidth(), targetHeight()));
    // The cast also checks that the button opened the right panel: a child of another class gives
    // null.
    auto* rules = dynamic_cast<quorvel::LegionAuthority*>(last(p));
    ASSERT_NE(rules, nullptr);
    auto yellow = [](const sg2dtest::RGBA& px) { return px.r > 200 && px.g > 200 && px.b < 80; };
    EXPECT_GT(lit(rules->getSurface()->findComponent("nrk"), yellow), 200) << "the rules' lines";
    tap(rules->getSurface(), rules, "close");
    frame();
    // The invite panel: the hint on the empty name.
    tap(p->getSurface(), p, "tjcy");
    settle();
    EXPECT_TRUE(sg2dtest::writeScreenIfAsked("LEGION_SHOT", "legion-invite", targetWidth(), targetHeight()));
    auto* invite = dynamic_cast<quorvel::LegionAddMember*>(last(p));
    ASSERT_NE(invite, nullptr);
    // The hint has its own middling range: red between 111 and 199 shuts out white text, and blue
    // above 130 shuts out dark pixels.
    auto hint = [](const sg2dtest::RGBA& px) { return px.r > 110 && px.b > 130 && px.r < 200; };
    EXPECT_GT(lit(invite->getHint(), hint), 20) << "the hint";
    tap(invite->getSurface(), invite, "close");
    frame();
    // The approval settings over the requests.
    tap(p->getSurface(), p, "sh");
    // The requests panel is a child of the page, but its settings window goes on the HUD stack, so
    // that one is fetched as the current menu.
    auto* check = dynamic_cast<quorvel::LegionCheck*>(last(p));
    ASSERT_NE(check, nullptr);
    tap(check->getSurface(), check, "sqsz");
    frame();
    // Delivered after the window is up and before the wait, so the 5000 is in the second box when
    // its dark pixels are counted.
    deliver(quorvel::msg::legion::kJoinSettingsReply, nettest::Body().u8(30).u32(5000).u8(1));
    settle();
    EXPECT_TRUE(sg2dtest::writeScreenIfAsked("LEGION_SHOT", "legion-settings", targetWidth(), targetHeight()));
    auto* settings = dynamic_cast<quorvel::LCheckSetting*>(hudStack()->getCurrentMenu());
    ASSERT_NE(settings, nullptr);
    EXPECT_GT(lit(settings->getSurface()->findComponent("textbox2"), dark), 30) << "the second limit";
}

}  // namespace
