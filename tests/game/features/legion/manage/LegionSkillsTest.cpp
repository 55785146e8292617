// The skills page: entry tags and places by the reply's two lists, the
// buttons by state, the requirement parts yellow when met and red when not,
// a successful research reloading without a jump to the top, and "close"
// closing the whole legion window.
#include "tests/game/features/legion/manage/LegionManageTestSupport.h"

#include "engine/base/SGArray.h"
#include "engine/labels/SGLabelTTF.h"
#include "game/features/legion/LegionSkills.h"
#include "game/ui/Notices.h"
#include "game/ui/TextColours.h"
#include "game/ui/TopMessage.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPLabel.h"

namespace {

using quorvel::LegionSkills;

// One entry of either list. Both flags default to 1, so a short {301, 1} is an entry in state 1
// with its requirements shown and met, and {302, 2, 1, 0} spells out all four to turn the last one
// off. The tests fill it by position, so the order of the fields matters.
struct Skill {
    uint32_t id;
    uint8_t state;
    uint8_t shown = 1;
    uint8_t met = 1;
};

// Writes the reply field by field, so the order and widths here must stay those the page reads.
// Four counters come first, then each list behind its own 16-bit count. The lists differ in shape:
// a research entry ends in three amount and flag pairs, a study entry in a single pair.
nettest::Body skillsBody(const std::vector<Skill>& research, const std::vector<Skill>& study,
                         uint32_t firstCounter = 3) {
    nettest::Body b;
    b.u32(firstCounter).u32(1200).u32(85).u32(40).u16(uint32_t(research.size()));
    for (const Skill& s : research) {
        b.u32(s.id).u32(1).str("Banner").str("Lv 2").str("Defence.").u8(s.state).u8(s.shown);
        // The middle flag is the opposite of the other two, so one entry shows both colours: met 1
        // writes 100/1, 200/0, 300/1, and met 0 writes 100/0, 200/1, 300/0. This works for a met
        // of 0 or 1.
        for (int i = 0; i < 3; ++i) b.u32(uint32_t(100 * (i + 1))).u8(i == 1 ? 1 - s.met : s.met);
    }
    b.u16(uint32_t(study.size()));
    for (const Skill& s : study) {
        b.u32(s.id).u32(3).str("Rations").str("Lv 1").str("Health.").u8(s.state).u8(s.shown).u32(20).u8(s.met);
    }
    return b;
}

class LegionSkillsTest : public legionmanagetest::LegionManageTest {
protected:
    // Opens the window, goes to the page by its "jn" button and answers the request that this
    // sends. It returns a value, so a fatal ASSERT cannot be used inside. It returns null instead,
    // and the tests assert on that before they touch the page.
    LegionSkills* skills(const nettest::Body& reply) {
        window = openWindow(1);
        if (window == nullptr) return nullptr;
        window->onComponentClicked("jn", window->getSurface()->findComponent("jn"));
        auto* p = page<LegionSkills>(window);
        if (p == nullptr) return nullptr;
        EXPECT_EQ(sentTypes(1), std::vector<uint16_t>{quorvel::msg::legion::kLookSkills});
        // Clears the opening request, so that what a test later finds sent came after the reply.
        forget();
        deliver(quorvel::msg::legion::kSkillsReply, reply);
        return p;
    }
    static qv_uiedit::UEComponent* entry(LegionSkills* p, int tag) {
        return dynamic_cast<qv_uiedit::UEComponent*>(p->getList()->getContentByTag(tag));
    }
    // A child that is not there counts as not shown, just like a hidden one, so a button may be
    // absent or invisible when a test expects none.
    static bool shown(qv_uiedit::UEComponent* e, const char* name) {
        qv_uiedit::UEComponent* c = e != nullptr ? e->findChildByName(name, true) : nullptr;
        return c != nullptr && c->isVisible();
    }
    // The texts of canvas "2" in order, with their colours.
    static std::vector<std::pair<std::string, uint32_t>> texts(qv_uiedit::UEComponent* e) {
        std::vector<std::pair<std::string, uint32_t>> out;
        auto* place = e != nullptr ? dynamic_cast<ui::UEPCanvas*>(e->findChildByName("2", true)) : nullptr;
        if (place == nullptr || place->getChildren() == nullptr) return out;
        for (unsigned i = 0; i < place->getChildrenCount(); ++i) {
            // The array hands out plain objects, so the element is first taken as a node and then
            // tested for being a label. Other children are skipped, which makes an index into the
            // result count labels and not children.
            auto* l = dynamic_cast<sg2d::SGLabelTTF*>(static_cast<sg2d::SGNode*>(place->getChildren()->objectAtIndex(i)));
            if (l == nullptr) continue;
            const sg2d::sgColor3B c = l->getColor();
            // Packs the colour as 0xRRGGBB: red 255, green 255, blue 0 gives 0xFFFF00.
            out.emplace_back(l->getString(), uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b);
        }
        return out;
    }
    // Set by skills(), and replaced when a test calls it again.
    quorvel::LegionGetInfo* window = nullptr;
};

TEST_F(LegionSkillsTest, EntriesAreTaggedAndStackedByTheTwoLists) {
    // Research entries are tagged 100 plus their index. Study entries start one past the end of
    // the research tags, at 100 + research count + 1: two research entries take 100 and 101, the
    // study entry takes 103, and 102 stays unused. With no research the study tags start at 101.
    struct Case {
        int research, study;
        std::vector<int> tags;
    } cases[] = {{0, 2, {101, 102}}, {2, 1, {100, 101, 103}}, {0, 0, {}}};
    for (const Case& c : cases) {
        // The entries of a list all share one id here, so the tags can come from the places alone.
        std::vector<Skill> r(size_t(c.research), Skill{301, 1}), s(size_t(c.study), Skill{401, 1});
        LegionSkills* p = skills(skillsBody(r, s));
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->getItemCount(), int(c.tags.size()));
        EXPECT_EQ(p->getList()->getContentCount(), c.tags.size());
        EXPECT_EQ(p->getSurface()->findLabel("my1")->getText(), "1200");
        float h = 0;
        for (size_t i = 0; i < c.tags.size(); ++i) {
            qv_uiedit::UEComponent* e = entry(p, c.tags[i]);
            ASSERT_NE(e, nullptr) << c.tags[i];
            if (i == 0) h = e->getContentSize().height;
            // The gap in the tags leaves no gap on the page: tag 103 is third in its case and sits
            // at twice the height of the first entry.
            EXPECT_FLOAT_EQ(e->getPositionY(), float(i) * h) << c.tags[i];
        }
        // The next case opens a window of its own, so this one is closed and given two frames to
        // go.
        window->close();
        frame();
        frame();
    }
}

TEST_F(LegionSkillsTest, ButtonsByStateAndRequirementColours) {
    // Four research entries take tags 100 to 103, so the two study entries are 105 and 106.
    // Entries 302 and 402 have their requirements unmet, and 304 has them not shown.
    LegionSkills* p = skills(skillsBody({{301, 1}, {302, 2, 1, 0}, {303, 0}, {304, 3, 0}}, {{401, 2}, {402, 1, 1, 0}}));
    ASSERT_NE(p, nullptr);
    // State 1 gives the working button and state 2 the inert "5" or "6", while states 0 and 3 give
    // none. Tag 106 keeps its working button although its requirement is not met: that changes the
    // colour, not the button.
    struct Case {
        int tag;
        const char* visibleButton;  // null: none
    } cases[] = {{100, "ResearchSKillItem"}, {101, "5"}, {102, nullptr}, {103, nullptr}, {105, "6"},
                 {106, "StudySkillItem"}};
    for (const Case& c : cases) {
        qv_uiedit::UEComponent* e = entry(p, c.tag);
        ASSERT_NE(e, nullptr) << c.tag;
        int visibleButtons = 0;
        // Counting over all the names catches a second button left visible beside the expected
        // one.
        for (const char* b : {"3", "4", "5", "6", "7", "8", "ResearchSKillItem", "StudySkillItem"}) {
            if (shown(e, b)) ++visibleButtons;
        }
        EXPECT_EQ(visibleButtons, c.visibleButton != nullptr ? 1 : 0) << c.tag;
        if (c.visibleButton != nullptr) { EXPECT_TRUE(shown(e, c.visibleButton)) << c.tag; }
    }
    constexpr uint32_t kYellow = 0xFFFF00, kRed = 0xFF0000, kWhite = 0xFFFFFF;
    using Texts = std::vector<std::pair<std::string, uint32_t>>;
    // The level text is red whatever the flags say. The flags of this entry are 1, 0, 1, hence
    // yellow, red, yellow.
    EXPECT_EQ(texts(entry(p, 100)), (Texts{{"Banner", kWhite}, {"Lv 2", kRed}, {"Defence.", kWhite},
                                           {text(206) + "100", kYellow}, {text(207) + "200", kRed},
                                           {text(208) + "300", kYellow}}));
    // Index 3 is the first requirement, after name, level and description. Using at() makes a
    // missing line fail the test instead of reading past the end.
    EXPECT_EQ(texts(entry(p, 101)).at(3), (std::pair<std::string, uint32_t>{text(206) + "100", kRed}));
    EXPECT_EQ(texts(entry(p, 103)).size(), 3u) << "no requirement line when it is not shown";
    EXPECT_EQ(texts(entry(p, 106)).at(3), (std::pair<std::string, uint32_t>{text(210) + "20", kRed}));
    // The inert button sends nothing.
    tap(p->getSurface(), p, "5");
    EXPECT_TRUE(sentTypes().empty());
}

TEST_F(LegionSkillsTest, AResearchReloadsWithoutJumpingToTheTopAndCloseClosesTheWindow) {
    // Eight research entries make the list long enough to scroll, and they put the study entry at
    // tag 109.
    std::vector<Skill> many(8, Skill{301, 1});
    // One id differs from the rest, so the request body can show which entry was pressed.
    many[5].id = 306;
    LegionSkills* p = skills(skillsBody(many, {{401, 1}}));
    ASSERT_NE(p, nullptr);
    p->getList()->scrollTo(0, 200, false);
    const float top = p->getList()->getScrolledTop();
    // The place is read back after scrolling and must not be 0, or the later comparison would also
    // hold for a list that had jumped to the top.
    ASSERT_GT(top, 0);
    auto* button = entry(p, 105)->findChildByName("ResearchSKillItem", true);
    ASSERT_NE(button, nullptr);
    p->onComponentClicked("ResearchSKillItem", button);
    std::vector<worldtest::Sent> out = sent(1);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].type, quorvel::msg::legion::kResearchSkill);
    EXPECT_EQ(out[0].body, nettest::Body().u32(306).hex());
    forget();
    deliver(quorvel::msg::legion::kSkillResearched, nettest::Body());
    EXPECT_EQ(noticeText(), quorvel::UITextLookup::get(6, 966)) << "the research is told";
    EXPECT_EQ(noticeRgb(), ui::kGreen);
    EXPECT_TRUE(quorvel::TopMessage::getInstance()->isWaiting()) << "the reload waits for its list";
    EXPECT_EQ(sentTypes(1), std::vector<uint16_t>{quorvel::msg::legion::kLookSkills});
    // The second reply changes the first counter from 3 to 4 and the study state from 1 to 2, so
    // the checks below can tell a fresh page from an old one.
    deliver(quorvel::msg::legion::kSkillsReply, skillsBody(many, {{401, 2}}, 4));
    EXPECT_EQ(p->getSurface()->findLabel("mc1")->getText(), "4");
    EXPECT_FLOAT_EQ(p->getList()->getScrolledTop(), top);
    EXPECT_TRUE(shown(entry(p, 109), "6")) << "the new reply's study state";
    forget();
    // A press without a button sends nothing either: the sent messages were cleared just before
    // it, and the check after the refusal covers both steps.
    p->onComponentClicked("StudySkillItem", nullptr);
    // The last argument, 1, marks the reply as refused, and its body then holds the reason as
    // text.
    deliver(quorvel::msg::legion::kSkillStudied, nettest::Body().str("Not enough merit."), 1);
    EXPECT_EQ(noticeText(), "Not enough merit.");
    EXPECT_TRUE(sentTypes().empty()) << "a refusal reloads nothing";
    tap(p->getSurface(), p, "close");
    frame();
    frame();
    EXPECT_NE(hudStack()->getCurrentMenu(), window);
}

}  // namespace
