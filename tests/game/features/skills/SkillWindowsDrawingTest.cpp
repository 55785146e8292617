// The skill tree and the detail window drawn headless inside the
// character frame: icons (coloured and grey), a prerequisite line and a
// detail button read back from the frame buffer. With QV_SKILLS_PNG set
// the two screens are also written there (tree.png, detail.png).
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/platform/linux/SGPngWriter.h"
#include "game/features/skills/SkillDetail.h"
#include "game/features/skills/SkillMenu.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/ChildMenuUI.h"
#include "game/ui/UEPCanvas.h"
#include "tests/game/features/skills/SkillsTestSupport.h"
#include "tests/support/sg2d/SGTestGL.h"

namespace {

using skillstest::TreeSkill;

class SkillWindowsDrawingTest : public skillstest::SkillsTest {
protected:
    sg2dtest::RGBA at(qv::UICompoment* c, float x, float y) {
        const sg2d::SGPoint p = c->convertToWorldSpace(sg2d::SGPoint(x, y));
        return sg2dtest::readPixel(int(p.x), int(p.y));
    }
    static bool near(const sg2dtest::RGBA& px, const sg2d::sgColor3B& c) {
        return std::abs(int(px.r) - c.r) <= 3 && std::abs(int(px.g) - c.g) <= 3 && std::abs(int(px.b) - c.b) <= 3;
    }
    void keep(const char* name) {
        if (const char* dir = std::getenv("QV_SKILLS_PNG")) {
            EXPECT_TRUE(sg2d::SGPngWriter::writeFramebuffer(std::string(dir) + "/" + name, targetWidth(),
                                                            targetHeight()));
        }
    }
};

TEST_F(SkillWindowsDrawingTest, TheTreeAndADetailDrawTheirIconsLinesAndButtons) {
    quorvel::MenuArgs args;
    args.numbers = {1, 22};
    auto* frame = dynamic_cast<quorvel::ChildMenuUI*>(
        quorvel::MenuOpeners::open(hudStack(), quorvel::MenuOpeners::kTabbedFrame, args));
    ASSERT_NE(frame, nullptr);
    frames(1);
    auto* page = dynamic_cast<quorvel::SkillMenu*>(frame->getInnerManage()->getCurrentMenu());
    ASSERT_NE(page, nullptr);
    // Row 0: learned, raisable after it, never learned, fully raised; the
    // last group has 5 skills, so only the third row is covered.
    TreeSkill a{0, 0, 11, 1, 3, 5, 1};
    TreeSkill c{0, 1, 13, 3, 0, 5, 1};
    c.prerequisite = 11;
    TreeSkill b{0, 2, 12, 2, 0, 0, 0};
    b.levelled = 0;
    TreeSkill d{0, 3, 21, 4, 5, 5};
    TreeSkill e{1, 3, 22, 5, 0, 5, 1};
    TreeSkill f{1, 4, 23, 6, 0, 5};
    f.prerequisite = 22;
    TreeSkill g{1, 0, 24, 7, 1, 5};
    TreeSkill h{2, 0, 25, 8, 1, 5};
    receive(0x3301, skillstest::listBody(2, {{a, b, c}, {d, e, f, g, h}}));
    frames(2);
    keep("tree.png");

    ui::UESurfaceNode* tree = page->getSurface();
    ASSERT_NE(tree, nullptr);
    auto* icon11 = tree->findCanvas("skillicon11");
    EXPECT_TRUE(near(at(icon11, 28, 28), skillstest::iconColour(1))) << "a learned skill in colour";
    EXPECT_TRUE(near(at(tree->findCanvas("skillicon13"), 28, 28), sg2d::sgColor3B{128, 128, 128}))
        << "no levels, not learned, not raisable: grey";
    EXPECT_TRUE(near(at(tree->findCanvas("skillicon12"), 28, 28), skillstest::iconColour(3)))
        << "raisable: in colour";
    EXPECT_TRUE(near(at(tree->findCanvas("skillicon21"), 28, 28), skillstest::iconColour(7)))
        << "the second row is open";
    // The line from slot 11 to slot 12 runs between the two icons, its bar
    // across the middle of the 34 pixels.
    auto* background = tree->findCanvas("background");
    const float lineX = float(skillstest::kColumnX[0] + skillstest::kIcon + 12);
    const float lineY = float(skillstest::kRowY[0] + skillstest::kIcon / 2 - 8);
    EXPECT_TRUE(near(at(background, lineX, lineY), skillstest::frameColour(19)))
        << "a learned prerequisite's short piece";

    forget();
    ui::Action pick("skillSelected");
    pick.setValue(13);
    ui::ActionEvent event(nullptr, &pick);
    page->actionPerformed(nullptr, &event);
    frames(1);
    skillstest::DetailFields fields;
    fields.skillId = 13;
    fields.icon = 3;
    fields.level = 0;
    fields.description = "Strikes twice.";
    fields.lines1 = {"Damage +10"};
    receive(0x3311, skillstest::detailBody(fields));
    frames(2);
    keep("detail.png");
    auto* detail = quorvel::SkillDetail::getInstance();
    ASSERT_NE(detail, nullptr);
    EXPECT_TRUE(near(at(detail->getSurface()->findCanvas("jineng"), 32, 32), sg2d::sgColor3B{128, 128, 128}))
        << "a levelled skill not learned yet: grey";
    auto* learn = static_cast<qv::UICompoment*>(static_cast<qv_uiedit::UEComponent*>(detail->findActionButton(0)));
    ASSERT_NE(learn, nullptr);
    EXPECT_TRUE(near(at(learn, 40, 17), skillstest::frameColour(88))) << "the learn face";

    // A skill without levels is always drawn in colour.
    fields.levelled = 0;
    receive(0x3311, skillstest::detailBody(fields));
    frames(2);
    EXPECT_TRUE(near(at(detail->getSurface()->findCanvas("jineng"), 32, 32), skillstest::iconColour(3)));
    EXPECT_EQ(detail->getButtonCount(), 0);
}

}  // namespace
