// The avatar skill tree and the emblem screen drawn headless and read back:
// the tree's icons grey or in colour by level, availability and levelling,
// and the emblem rows' pictures (learned in colour, not yet learned grey).
#include <gtest/gtest.h>

#include "game/features/avatar/AvatarSkill.h"
#include "game/features/skills/SkillHeraldry.h"
#include "game/net/ResponseDecoding.h"
#include "game/ui/UEPCanvas.h"
#include "tests/game/features/avatar/skills/AvatarSkillsTestSupport.h"
#include "tests/support/sg2d/SGTestGL.h"

namespace {

using skillstest::TreeSkill;

// Checks the pixels really drawn, which the node checks of the tree test cannot see. Frames have
// to run after a reply before anything is read back.
class AvatarSkillsDrawTest : public avatarskillstest::AvatarSkillsTest {
protected:
    // x and y are relative to the component; they are turned into world coordinates because the
    // pixel is read from the whole screen.
    sg2dtest::RGBA at(qv::UICompoment* c, float x, float y) {
        const sg2d::SGPoint p = c->convertToWorldSpace(sg2d::SGPoint(x, y));
        return sg2dtest::readPixel(int(p.x), int(p.y));
    }
    // Allows a difference of 3 in each channel, so small rounding in drawing or blending does not
    // fail the test.
    static bool near(const sg2dtest::RGBA& px, const sg2d::sgColor3B& c) {
        return std::abs(int(px.r) - c.r) <= 3 && std::abs(int(px.g) - c.g) <= 3 && std::abs(int(px.b) - c.b) <= 3;
    }
};

// Grey needs all three conditions at once, and each of the other icons breaks exactly one: the
// second is available, the third has level 1 and the fourth is not levelled.
TEST_F(AvatarSkillsDrawTest, TheTreesIconsGreyOnlyWhenLevelledUnlearnedAndUnavailable) {
    auto* page = quorvel::AvatarSkill::create();
    hudStack()->addMenu(page, 0);
    frames(1);
    TreeSkill closed{0, 0, 1, 1, 0, 3, 0};
    TreeSkill open{0, 1, 2, 2, 0, 3, 1};
    TreeSkill learned{0, 2, 3, 3, 1, 3, 0};
    TreeSkill plain{0, 3, 4, 4, 0, 3, 0};
    plain.levelled = 0;
    receive(0x7401, skillstest::listBody(5, {{closed, open, learned, plain}}));
    frames(2);
    ui::UESurfaceNode* tree = page->getSurface();
    ASSERT_NE(tree, nullptr);
    EXPECT_TRUE(near(at(tree->findCanvas("skillicon11"), 28, 28), sg2d::sgColor3B{128, 128, 128})) << "0/3, closed";
    EXPECT_TRUE(near(at(tree->findCanvas("skillicon12"), 28, 28), skillstest::iconColour(2))) << "0/3, available";
    EXPECT_TRUE(near(at(tree->findCanvas("skillicon13"), 28, 28), skillstest::iconColour(3))) << "learned";
    EXPECT_TRUE(near(at(tree->findCanvas("skillicon14"), 28, 28), skillstest::iconColour(4))) << "no levels";
}

// The screen is built directly from a decoded 0x7421 reply, without the tree page. The emblem with
// level 2 must show its coloured picture and the next one, at level 0, its grey one.
TEST_F(AvatarSkillsDrawTest, TheEmblemRowsPicturesByLevel) {
    avatarskillstest::Data d;
    d.emblems = avatarskillstest::threeEmblems();  // levels 2, 0, 0
    nettest::PacketPtr p = nettest::reply(0x7421, avatarskillstest::dataBody(d));
    auto data = quorvel::decodeReply<quorvel::HeraldryData>(p.get(), 0x7421);
    ASSERT_TRUE(data);
    auto* screen = quorvel::AvatarSkillHeraldry::create(*data);
    ASSERT_NE(screen, nullptr);
    hudStack()->addMenu(screen, 0);
    frames(2);
    ui::UESurfaceNode* s = screen->getSurface();
    EXPECT_TRUE(near(at(s->findCanvas("12"), 31, 31), sg2d::sgColor3B{60, 200, 40})) << "learned: wz1a";
    EXPECT_TRUE(near(at(s->findCanvas("22"), 31, 31), sg2d::sgColor3B{90, 90, 90})) << "not learned: wz2b";
    EXPECT_TRUE(near(at(s->findCanvas("z1"), 32, 32), skillstest::iconColour(3))) << "the skill's icon";
}

}  // namespace
