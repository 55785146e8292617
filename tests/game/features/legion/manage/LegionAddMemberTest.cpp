// The invite panel (ten characters, an empty name sent too, closed by a
// success, kept with its name by a refusal, the hint while editing) and the
// rank rules panel (three texts split at their commas, the further pieces
// indented, an empty line after each text).
#include "tests/game/features/legion/manage/LegionManageTestSupport.h"

#include "engine/base/SGArray.h"
#include "game/features/legion/LegionAddMember.h"
#include "game/ui/TextInputUI.h"
#include "game/ui/UEPImageBox.h"
#include "game/ui/UEPRoot.h"

namespace {

using quorvel::LegionAddMember;
using quorvel::LegionAuthority;

class LegionAddMemberTest : public legionmanagetest::LegionManageTest {
protected:
    template <class T>
    T* panel() {
        if (!enter()) return nullptr;
        host = sg2d::SGNode::create();
        game->addChild(host);
        T* p = T::create();
        if (p != nullptr) host->addChild(p);
        forget();
        return p;
    }
    void TearDown() override {
        if (host != nullptr) host->removeFromParent();
        legionmanagetest::LegionManageTest::TearDown();
    }
    sg2d::SGNode* host = nullptr;
};

TEST_F(LegionAddMemberTest, TheNameIsSentAsTypedAndASuccessClosesThePanel) {
    LegionAddMember* p = panel<LegionAddMember>();
    ASSERT_NE(p, nullptr);
    ASSERT_NE(p->getNameInput(), nullptr);
    EXPECT_EQ(p->getNameInput()->getMaxLength(), 10);
    tap(p->getSurface(), p, "yq");
    std::vector<worldtest::Sent> out = sent(1);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].type, quorvel::msg::legion::kInviteJoin);
    EXPECT_EQ(out[0].body, nettest::Body().str("").hex()) << "an empty name goes too";
    forget();
    // The hint goes while the name is edited and comes back for an empty one.
    p->onIMEAttached(p->getNameInput());
    EXPECT_FALSE(p->getHint()->isVisible());
    p->getNameInput()->setText("Nobody");
    p->onIMEDetached(p->getNameInput());
    EXPECT_FALSE(p->getHint()->isVisible());
    tap(p->getSurface(), p, "yq");
    out = sent(1);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].body, nettest::Body().str("Nobody").hex());
    deliver(quorvel::msg::legion::kInviteJoinReply, nettest::Body().str("No player is called Nobody."), 1);
    EXPECT_EQ(noticeText(), "No player is called Nobody.");
    frame();
    frame();
    EXPECT_EQ(p->getParent(), host) << "a refusal keeps the panel";
    EXPECT_EQ(p->getNameInput()->getText(), "Nobody");
    p->getNameInput()->setText("");
    p->onIMEDetached(p->getNameInput());
    EXPECT_TRUE(p->getHint()->isVisible());
    deliver(quorvel::msg::legion::kInviteJoinReply, nettest::Body());
    EXPECT_EQ(noticeText(), text(107));
    frame();
    frame();
    EXPECT_EQ(host->getChildrenCount(), 0u) << "a success closes it";
}

TEST_F(LegionAddMemberTest, RulesTextsBecomeLinesAtTheirCommas) {
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"a,b,c", {"a", "b", "c"}}, {"one", {"one"}}, {"x,,y", {"x", "", "y"}}, {"", {""}}};
    for (const auto& [text, want] : cases) EXPECT_EQ(LegionAuthority::pieces(text), want) << text;

    LegionAuthority* p = panel<LegionAuthority>();
    ASSERT_NE(p, nullptr);
    std::vector<size_t> perText;
    for (int key : {201, 202, 203}) perText.push_back(LegionAuthority::pieces(text(key)).size());
    ASSERT_EQ(perText, (std::vector<size_t>{3, 2, 1})) << "the sample's texts: two commas, one, none";
    sg2d::SGArray* lines = p->getList()->getContentChildren();
    ASSERT_NE(lines, nullptr);
    ASSERT_EQ(lines->count(), 6u);
    const float h = p->getSurface()->getRoot()->getContentSize().height / 10;
    // Text 1 at lines 0-2, an empty line, text 2 at 4-5, an empty line, text 3 at 7.
    const float wantX[] = {0, 20, 20, 0, 20, 0};
    const float wantY[] = {0, 1, 2, 4, 5, 7};
    for (unsigned i = 0; i < 6; ++i) {
        auto* line = static_cast<sg2d::SGNode*>(lines->objectAtIndex(i));
        EXPECT_FLOAT_EQ(line->getPositionX(), wantX[i]) << i;
        EXPECT_FLOAT_EQ(line->getPositionY(), wantY[i] * h) << i;
    }
    tap(p->getSurface(), p, "close");
    frame();
    frame();
    EXPECT_EQ(host->getChildrenCount(), 0u);
}

}  // namespace
