// The avatar skill tree page: the icons and level texts by level,
// availability and levelling, the prerequisite lines, the tier locks by
// the last group's size, empty and skipped slots, rebuilds that leave no
// pile, the reset of all skills with its refusals, and the emblem button
// whose answer opens the avatar emblem screen or refreshes the open one.
#include "game/features/avatar/AvatarSkill.h"

#include <gtest/gtest.h>

#include "engine/base/SGArray.h"
#include "engine/platform/native_font/SGLabelNativeFont.h"
#include "engine/quorvelsoft/ui/UILayerRect.h"
#include "game/core/UserData.h"
#include "game/features/avatar/AvatarSkillDetail.h"
#include "game/features/skills/SkillHeraldry.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/ImageButton.h"
#include "game/ui/SkillWindowHooks.h"
#include "game/ui/TopMessage.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UIComponent.h"
#include "tests/game/features/avatar/skills/AvatarSkillsTestSupport.h"
#include "tests/support/game/UserDataSeed.h"

namespace {

using quorvel::AvatarSkill;
using skillstest::TreeSkill;
using skillstest::countNodes;
using skillstest::lineFrame;

// The page builds its layout only when the 0x7401 list arrives, so tests call openPage() and then
// list() before they look up any icon, label or line. Requests, notices and pop-ups are read
// through the base fixture.
class AvatarSkillTreeTest : public avatarskillstest::AvatarSkillsTest {
protected:
    AvatarSkill* openPage() {
        page = AvatarSkill::create();
        hudStack()->addMenu(page, 0);
        frames(1);
        return page;
    }
    // closeMenu() is not told which menu to close, so the page has to be the current one when this
    // is called.
    void closePage() {
        hudStack()->closeMenu();
        frames(1);
        page = nullptr;
    }
    // Mind the order of the last two arguments: the value for tier 3 comes before the one for tier
    // 2.
    void list(const std::vector<std::vector<TreeSkill>>& groups, uint16_t counter = 5, uint16_t tier3 = 30,
              uint16_t tier2 = 20) {
        receive(0x7401, skillstest::listBody(counter, groups, tier3, tier2));
        frames(1);
    }
    ui::UEPCanvas* icon(int n) { return page->getSurface()->findCanvas("skillicon" + std::to_string(n)); }
    ui::UEPLabel* levelLabel(int n) { return page->getSurface()->findLabel("skilllevel" + std::to_string(n)); }
    // Returns null for a slot whose canvas exists but holds no picture, which is how the tests
    // recognise an empty slot.
    ui::ImageButton* picture(int n) {
        return dynamic_cast<ui::ImageButton*>(icon(n)->getChildByTag(AvatarSkill::kPictureTag));
    }
    std::vector<ui::UIComponent*> lines() { return skillstest::treeLines(page->getSurface()); }
    // Delivers a command straight to the page, as a pop-up or an icon would. The action and the
    // event live on the stack, so they are valid only during the call.
    void act(const std::string& command, int value = 0) {
        ui::Action action(command);
        action.setValue(value);
        ui::ActionEvent event(nullptr, &action);
        page->actionPerformed(nullptr, &event);
    }
    // Puts the global scene kind back, since the reset test changes it and later tests share the
    // same user data.
    void TearDown() override {
        quorvel::UserDataSeed::scene(quorvel::g_userData).sceneKind = 0;
        avatarskillstest::AvatarSkillsTest::TearDown();
    }

    AvatarSkill* page = nullptr;
};

// The arrow flag is set before the page opens, so that a page which cleared it on opening would be
// caught. The surface is null until the first list arrives, even an empty one.
TEST_F(AvatarSkillTreeTest, OpeningAsksForTheListAndShowsNothingBeforeIt) {
    quorvel::UserDataSeed::notices(quorvel::g_userData).skillArrowVisible = 1;
    openPage();
    EXPECT_EQ(quorvel::g_userData->notices().skillArrowVisible, 1) << "the SKILL arrow is the own skills', it stays";
    EXPECT_EQ(sentTypes(1), std::vector<uint16_t>{0x7400});
    EXPECT_EQ(page->getSurface(), nullptr);
    list({});
    ASSERT_NE(page->getSurface(), nullptr) << "an empty list loads the layout only";
    EXPECT_TRUE(icon(11)->isVisible()) << "the layout's slots stay as they are";
    EXPECT_TRUE(lines().empty());
}

TEST_F(AvatarSkillTreeTest, LevelTextColourIconAndTagByLevelAvailabilityAndLevelling) {
    openPage();
    struct Case {
        const char* what;
        uint8_t level, maxLevel, available, levelled;
        const char* text;
        sg2d::sgColor3B colour;
        int tag;
    };
    const sg2d::sgColor3B white{255, 255, 255}, green{0, 255, 0}, yellow{255, 255, 0};
    // Yellow goes with a level equal to the maximum, so 0/0 is yellow as well, but the icon's tag
    // is 1 only for the learned 3/3. Below the maximum, green needs either a learned level or
    // availability; 0/3 with neither stays white.
    const Case cases[] = {{"levelled 0/3", 0, 3, 0, 1, "0/3", white, 0},
                          {"available 0/3", 0, 3, 1, 1, "0/3", green, 0},
                          {"learned 1/3", 1, 3, 0, 1, "1/3", green, 0},
                          {"full 3/3", 3, 3, 0, 1, "3/3", yellow, 1},
                          {"nothing to raise 0/0", 0, 0, 0, 1, "0/0", yellow, 0},
                          {"not levelled", 0, 3, 0, 0, "", white, 0}};
    std::vector<TreeSkill> skills;
    for (size_t k = 0; k < std::size(cases); ++k) {
        const Case& c = cases[k];
        // Each case gets its own column in row 0, so case k is found again at slotNumber(0, k),
        // from slot 11 onwards.
        TreeSkill s{0, uint8_t(k), uint32_t(100 + k), uint16_t(k + 1), c.level, c.maxLevel, c.available};
        s.levelled = c.levelled;
        skills.push_back(s);
    }
    list({skills});
    for (size_t k = 0; k < std::size(cases); ++k) {
        const Case& c = cases[k];
        const int n = AvatarSkill::slotNumber(0, int(k));
        ASSERT_NE(picture(n), nullptr) << c.what;  // grey or in colour: AvatarSkillsDrawTest
        EXPECT_EQ(icon(n)->getTag(), c.tag) << c.what;
        EXPECT_EQ(levelLabel(n)->isVisible(), c.levelled != 0) << c.what;
        // The label is hidden for a skill that is not levelled, so its text and colour are not
        // compared.
        if (c.levelled == 0) continue;
        EXPECT_EQ(levelLabel(n)->getText(), c.text) << c.what;
        const sg2d::sgColor3B got = levelLabel(n)->getLabel()->getColor();
        EXPECT_TRUE(got.r == c.colour.r && got.g == c.colour.g && got.b == c.colour.b) << c.what;
    }
    EXPECT_EQ(page->getSurface()->findLabel("tx2")->getText(), " 5");
    EXPECT_EQ(page->getSurface()->findLabel("tx1")->getText(), " 7");
}

// A line is drawn only between neighbours in one row or one column, and its frame depends on the
// direction and on whether the prerequisite has a level. Here a is learned at row 0, column 0, and
// b is unlearned at row 1, column 2, so c, d and e give one line each.
TEST_F(AvatarSkillTreeTest, LinesFollowThePrerequisitesLevelAndSkipStartersAndUnknowns) {
    openPage();
    TreeSkill a{0, 0, 1, 1, 2, 3}, b{1, 2, 2, 2, 0, 3};
    a.prerequisite = 2;  // the group's first two: never a line
    b.prerequisite = 1;
    TreeSkill c{0, 1, 3, 3, 0, 3};
    c.prerequisite = 1;  // same row, from learned column 0: frame 19
    TreeSkill d{1, 3, 4, 4, 0, 3};
    d.prerequisite = 2;  // same row, from unlearned column 2: frame 23
    TreeSkill e{2, 2, 5, 5, 0, 3};
    e.prerequisite = 2;  // same column one row down, unlearned: frame 21
    TreeSkill f{2, 5, 6, 6, 0, 3};
    f.prerequisite = 99;  // unknown: an empty slot, the rest still drawn
    // The marker is asked for here, so the later check shows that it is the unknown prerequisite
    // that keeps it hidden.
    f.mark = 1;
    TreeSkill g{2, 4, 7, 7, 0, 3};
    g.prerequisite = 3;  // neither row nor column
    TreeSkill h{3, 0, 8, 8, 0, 3};  // past the grid
    list({{a, b, c, d, e, f, g, h}});
    // The lines come in the order of the skills in the group: c, then d, then e. The widths also
    // tell the directions apart, 48 along a row and 44 down a column.
    std::vector<ui::UIComponent*> drawn = lines();
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(lineFrame(drawn[0]), "19");
    EXPECT_EQ(drawn[0]->getContentSize().width, 48);
    EXPECT_EQ(lineFrame(drawn[1]), "23");
    EXPECT_EQ(lineFrame(drawn[2]), "21");
    EXPECT_EQ(drawn[2]->getContentSize().width, 44);
    // Slot 36 is row 2, column 5, where f stands: the tens digit is the row plus one and the units
    // digit the column plus one. The slot itself stays visible although nothing is put in it.
    EXPECT_TRUE(icon(36)->isVisible());
    EXPECT_EQ(picture(36), nullptr) << "no icon for an unknown prerequisite";
    EXPECT_FALSE(page->getSurface()->findCanvas("zd36")->isVisible()) << "nor its marker";
    EXPECT_NE(picture(35), nullptr);
    // Skills a to g make seven visible slots, with f's empty one among them. The unused slots of
    // the grid are hidden, unlike after an empty list.
    int shown = 0;
    for (int r = 0; r < 3; ++r) {
        for (int col = 0; col < 6; ++col) shown += icon(AvatarSkill::slotNumber(r, col))->isVisible() ? 1 : 0;
    }
    EXPECT_EQ(shown, 7) << "row 3 is skipped";
}

// The limits are 5 and 11 skills: four leave both panels locked, five to ten leave one, eleven
// leave none. "ms" shows while at least one lock remains and "ms1" only while both do.
TEST_F(AvatarSkillTreeTest, TheLastGroupsSizeDecidesTheLocks) {
    struct Case {
        size_t size;
        int locks;
        bool ms, ms1;
    };
    const Case cases[] = {{4, 2, true, true}, {5, 1, true, false}, {10, 1, true, false}, {11, 0, false, false}};
    for (const Case& c : cases) {
        if (page != nullptr) closePage();
        openPage();
        std::vector<TreeSkill> last(c.size);
        for (size_t k = 0; k < c.size; ++k) last[k].id = uint32_t(100 + k);
        // The first group has a single skill in every case, so a count taken over all groups would
        // be one too high and fail at 4 and 10.
        list({{TreeSkill{}}, last});
        // A locked panel is known by a cover added as its child with tag 100.
        auto covered = [&](const char* p) { return page->getSurface()->findCanvas(p)->getChildByTag(100) != nullptr; };
        EXPECT_EQ(int(covered("panel2")) + int(covered("panel3")), c.locks) << c.size;
        EXPECT_EQ(page->getSurface()->findComponent("ms")->isVisible(), c.ms) << c.size;
        EXPECT_EQ(page->getSurface()->findComponent("ms1")->isVisible(), c.ms1) << c.size;
    }
}

// The set includes a prerequisite line from a to c, so icons, labels and lines are all rebuilt.
// Any node left behind by a rebuild would make the count after a hundred lists larger than after
// the first.
TEST_F(AvatarSkillTreeTest, AHundredRebuildsKeepTheNodeCountFlat) {
    openPage();
    TreeSkill a{0, 0, 1, 1, 1}, b{0, 2, 2, 2, 1}, c{0, 1, 3, 3, 0, 5, 1};
    c.prerequisite = 1;
    list({{a, b, c}});
    const int first = countNodes(page);
    for (int k = 0; k < 100; ++k) receive(0x7401, skillstest::listBody(5, {{a, b, c}}));
    frames(1);
    EXPECT_EQ(countNodes(page), first);
    EXPECT_EQ(lines().size(), 1u);
}

// The click only asks; the request leaves on "confirm". Results 17 and 1 have notices of their
// own, and a plain answer counts as success.
TEST_F(AvatarSkillTreeTest, ResetAsksFirstAndItsResultsDecideTheNotice) {
    openPage();
    list({{TreeSkill{}}});
    forget();
    page->onComponentClicked("resetbutton", nullptr);
    EXPECT_EQ(popUpText(), "t6/144");
    act("confirm");
    EXPECT_EQ(sentTypes(1), std::vector<uint16_t>{0x740e});
    forget();
    receive(0x740f, nettest::Body(), 17);
    EXPECT_EQ(noticeText(), "t6/55");
    receive(0x740f, nettest::Body(), 1);
    EXPECT_EQ(noticeText(), "t6/56");
    receive(0x740f);
    // Nothing is forgotten between the three answers, so a single 0x7400 also shows that neither
    // refusal asked for a list.
    EXPECT_EQ(sentTypes(1), std::vector<uint16_t>{0x7400}) << "success asks for a new list";
}

// The detail window refuses its reset in kinds 16 and 18, while this page still asks its question
// in 18, so the two rules must not be merged.
TEST_F(AvatarSkillTreeTest, ResetIsRefusedInSceneKind16Only) {
    openPage();
    list({{TreeSkill{}}});
    quorvel::UserDataSeed::scene(quorvel::g_userData).sceneKind = 16;
    page->onComponentClicked("resetbutton", nullptr);
    EXPECT_EQ(noticeText(), "t6/320");
    EXPECT_EQ(shownPopUp(), nullptr);
    quorvel::UserDataSeed::scene(quorvel::g_userData).sceneKind = 18;
    page->onComponentClicked("resetbutton", nullptr);
    EXPECT_EQ(popUpText(), "t6/144") << "the tree is refused only on the snow map";
}

// The answer is handled in three steps: an error shows its text unchanged, tags included, and
// opens nothing; the first good answer creates the screen and ends the wait; a second one updates
// that same screen.
TEST_F(AvatarSkillTreeTest, TheEmblemAnswerOpensOneScreenAndRefreshesIt) {
    openPage();
    list({{TreeSkill{}}});
    forget();
    page->onComponentClicked("wenzhang", nullptr);
    std::vector<worldtest::Sent> out = sent(1);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].type, 0x7420);
    // The tree sends skill id 0 with this request, where the detail window sends the id of the
    // skill it shows.
    EXPECT_EQ(out[0].body, "00000000");
    EXPECT_TRUE(quorvel::TopMessage::getInstance()->isWaiting());
    receiveError(0x7421, 1, "<f>no</f>");
    EXPECT_EQ(noticeText(), "<f>no</f>");
    EXPECT_EQ(quorvel::AvatarSkillHeraldry::getInstance(), nullptr);

    avatarskillstest::Data d;
    d.emblems = avatarskillstest::threeEmblems();
    receive(0x7421, avatarskillstest::dataBody(d));
    frames(1);
    quorvel::AvatarSkillHeraldry* screen = quorvel::AvatarSkillHeraldry::getInstance();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(hudStack()->getCurrentMenu(), screen);
    EXPECT_FALSE(quorvel::TopMessage::getInstance()->isWaiting());
    // Both values are changed before the second answer, so that a screen which merely stayed open
    // without reading it would fail.
    d.current = 7102;
    d.value = 77;
    receive(0x7421, avatarskillstest::dataBody(d));
    frames(1);
    EXPECT_EQ(quorvel::AvatarSkillHeraldry::getInstance(), screen) << "refreshed, not opened twice";
    EXPECT_EQ(hudStack()->getCurrentMenu(), screen);
    EXPECT_EQ(screen->getCurrentSkillId(), 7102u);
    EXPECT_EQ(screen->getSkillValue(), 77);
    EXPECT_EQ(quorvel::SkillHeraldry::getInstance(), nullptr) << "the normal screen is another";
}

TEST_F(AvatarSkillTreeTest, ASkillsIconOpensItsDetailOnThePagesStack) {
    openPage();
    TreeSkill s;
    s.id = 7101;
    list({{s}});
    forget();
    // The action's value carries the skill id, 7101 or 0x1bbd, which comes back low byte first in
    // the detail window's own request.
    act("skillSelected", 7101);
    frames(1);
    auto* detail = dynamic_cast<quorvel::AvatarSkillDetail*>(hudStack()->getCurrentMenu());
    ASSERT_NE(detail, nullptr);
    std::vector<worldtest::Sent> out = sent(1);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].type, 0x7410);
    EXPECT_EQ(out[0].body, "bd1b0000");
}

}  // namespace
