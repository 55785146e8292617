// The role selection: arrows by position, the last role preselected on the
// same server, the status line and card of the shown role, swipes, and
// entering with the shown role.
#include "game/core/RoleSelectScene.h"

#include <gtest/gtest.h>

#include "engine/platform/native_font/SGLabelNativeFont.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UEPScrollPan.h"
#include "game/ui/UEPTableControl.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UIScrollViewExt.h"
#include "tests/game/core/LoginSceneSupport.h"
#include "tests/support/net/StandinServer.h"

namespace {

using logintest::LoginSceneTest;
using quorvel::RoleListEntry;
using quorvel::RoleSelectScene;

// The defaults describe a plain role without pvp, so a test names only the fields it is about.
// Level, info text and tag are the same for all roles built here.
RoleListEntry role(uint32_t id, const std::string& name, uint8_t profession = 1, uint8_t race = 1,
                   uint8_t gender = 0, uint8_t pvp = 0) {
    RoleListEntry r;
    r.roleId = id;
    r.name = name;
    r.profession = profession;
    r.race = race;
    r.gender = gender;
    r.pvp = pvp;
    r.level = 12;
    r.infoText = "ok";
    r.tagText = "tag";
    return r;
}

class RoleSelectSceneTest : public LoginSceneTest {
protected:
    // A failed create comes back as null and is not added to the layer. Several scenes may stand
    // in the layer at once, so the tests hold on to the returned pointer.
    RoleSelectScene* make(const std::vector<RoleListEntry>& roles) {
        RoleSelectScene* s = RoleSelectScene::create(roles);
        if (s != nullptr) layer->addChild(s);
        return s;
    }
    // False means hidden or not found. An EXPECT_FALSE on a misspelt name would therefore pass,
    // while an EXPECT_TRUE proves that the part exists.
    static bool visible(RoleSelectScene* s, const char* name) {
        qv_uiedit::UEComponent* c = s->getSurface()->findComponent(name);
        return c != nullptr && c->isVisible();
    }
    // A missing label reads as an empty text, so compare with a text that is not empty.
    static std::string text(RoleSelectScene* s, const char* name) {
        ui::UEPLabel* l = s->getSurface()->findLabel(name);
        return l != nullptr ? l->getText() : "";
    }
};

TEST_F(RoleSelectSceneTest, ArrowsFollowThePositionAndOneRoleHidesTheStrip) {
    RoleSelectScene* one = make({role(1, "a")});
    ASSERT_NE(one, nullptr);
    ASSERT_NE(one->getSurface(), nullptr);
    EXPECT_FALSE(visible(one, "button"));
    EXPECT_FALSE(visible(one, "button2"));
    EXPECT_FALSE(visible(one, "kuang"));

    RoleSelectScene* three = make({role(1, "a"), role(2, "b"), role(3, "c")});
    EXPECT_FALSE(visible(three, "button"));
    EXPECT_TRUE(visible(three, "button2"));
    EXPECT_TRUE(visible(three, "kuang"));
    auto* table = dynamic_cast<ui::UEPTableControl*>(three->getSurface()->findScrollPan("kuang"));
    ASSERT_NE(table, nullptr);
    // The scene itself listens to the scroll view. That is how the end of a touch reaches
    // onScrollTouchEnded, which the swipe test calls directly.
    EXPECT_EQ(table->getScrollViewExt()->getListener(), three);
    EXPECT_FLOAT_EQ(table->getScrollViewExt()->dragThreshold, 2147483648.0f);
    three->onComponentClicked("button2", nullptr);
    three->onComponentClicked("button2", nullptr);
    // Three roles have the indexes 0 to 2, so two clicks reach the end and the right arrow goes
    // away. The third click below goes straight to the handler, past the hidden button, and must
    // not move the index further.
    EXPECT_EQ(three->getSelectedIndex(), 2);
    EXPECT_TRUE(visible(three, "button"));
    EXPECT_FALSE(visible(three, "button2"));
    three->onComponentClicked("button2", nullptr);
    EXPECT_EQ(three->getSelectedIndex(), 2);
    // The name and the tag are joined by three blanks.
    EXPECT_EQ(text(three, "text1"), "c   tag");
}

TEST_F(RoleSelectSceneTest, SwipesOfThirtyPointsChangeNothing) {
    RoleSelectScene* s = make({role(1, "a"), role(2, "b"), role(3, "c")});
    const struct {
        float dx;
        // A move to the left goes to the next role and one to the right goes back, but only beyond
        // 30 points: -30 stays at 0 while -31 goes to 1. The last two rows swipe past an end,
        // where the index stays at 2 and at 0.
        int from, to;
    } cases[] = {{-30, 0, 0}, {30, 1, 1}, {-31, 0, 1}, {31, 1, 0}, {-31, 2, 2}, {31, 0, 0}};
    // One scene serves all rows, so the arrows first bring it from wherever the last row ended to
    // the row's starting index.
    for (const auto& c : cases) {
        while (s->getSelectedIndex() < c.from) s->onComponentClicked("button2", nullptr);
        while (s->getSelectedIndex() > c.from) s->onComponentClicked("button", nullptr);
        s->onScrollTouchEnded(nullptr, sg2d::SGPoint(c.dx, 0));
        EXPECT_EQ(s->getSelectedIndex(), c.to) << c.dx << " from " << c.from;
    }
}

// The stored index is used only if lastLoginServerId equals the current serverId and the index
// lies inside the list. Otherwise the first role is shown.
TEST_F(RoleSelectSceneTest, TheLastRoleIndexIsPreselectedOnTheSameServerOnly) {
    quorvel::lastLoginServerId = 4;
    quorvel::g_loginInfo->roleIndex = 2;
    quorvel::g_loginInfo->serverId = 4;
    EXPECT_EQ(make({role(1, "a"), role(2, "b"), role(3, "c")})->getSelectedIndex(), 2);
    // Two roles allow the indexes 0 and 1, so the stored 2 falls back to 0 and not to the last
    // role.
    EXPECT_EQ(make({role(1, "a"), role(2, "b")})->getSelectedIndex(), 0) << "index past the list";
    quorvel::g_loginInfo->serverId = 5;
    EXPECT_EQ(make({role(1, "a"), role(2, "b"), role(3, "c")})->getSelectedIndex(), 0);
}

TEST_F(RoleSelectSceneTest, StatusLineAndCardOfTheShownRole) {
    // Profession 23, race 2, gender 1 and pvp on. The profession is also the text number in table
    // 3, hence "t3/23".
    RoleSelectScene* pvp = make({role(1, "a", 23, 2, 1, 1)});
    EXPECT_EQ(text(pvp, "text5"), "ok(pvp)");
    ui::UEPLabel* status = pvp->getSurface()->findLabel("text5");
    // The pvp flag changes both the wording and the colour: "(pvp)" is appended and the line has
    // full red without green.
    EXPECT_EQ(status->getLabel()->getColor().r, 255);
    EXPECT_EQ(status->getLabel()->getColor().g, 0);
    EXPECT_EQ(pvp->getCardPath(), "ui_edit/res/big_picture/card/card16a.png");
    EXPECT_TRUE(visible(pvp, "beijing2"));
    EXPECT_FALSE(visible(pvp, "beijing1"));
    EXPECT_EQ(text(pvp, "text2"), "t6/90");
    EXPECT_EQ(text(pvp, "text4"), "t3/23");

    // This role differs from the first in profession, race, gender and pvp at once, so the pair
    // shows two complete results and not which field decides the card.
    RoleSelectScene* calm = make({role(1, "a", 45, 1, 0, 0)});
    EXPECT_EQ(text(calm, "text5"), "ok");
    EXPECT_EQ(calm->getSurface()->findLabel("text5")->getLabel()->getColor().g, 255);
    EXPECT_EQ(calm->getCardPath(), "ui_edit/res/big_picture/card/card1a.png");
}

TEST_F(RoleSelectSceneTest, EnterWithNoRoleOnlyWarnsAndWithARoleSendsTheEntry) {
    openLogin();
    // With an empty list the scene is still built and its buttons still answer. Entering and
    // deleting each have their own warning.
    RoleSelectScene* none = make({});
    none->onComponentClicked("jinruyouxi", nullptr);
    EXPECT_EQ(noticeText(), "t6/197");
    none->onComponentClicked("shanchujiaose", nullptr);
    EXPECT_EQ(noticeText(), "t6/137");
    // Has to be checked before the connect below, which creates the transport.
    EXPECT_EQ(quorvel::SocketController::getTransport(), nullptr);

    qvtest::StandinServer server;
    ASSERT_TRUE(server.ok());
    quorvel::SocketController::connect("127.0.0.1", server.port(), 0);
    quorvel::g_loginInfo->account = "ab";
    quorvel::g_loginInfo->serverTicket = "tk";
    quorvel::g_loginInfo->serverId = 4;
    RoleSelectScene* two = make({role(11, "a"), role(12, "b")});
    // Moves from role 11 to role 12, so the test can tell the shown role from the first one.
    two->onComponentClicked("button2", nullptr);
    two->onComponentClicked("jinruyouxi", nullptr);
    EXPECT_EQ(quorvel::g_loginInfo->roleId, 12u);
    // The index is stored along with the id; it is what preselects the role the next time a
    // selection is built for the same server.
    EXPECT_EQ(quorvel::g_loginInfo->roleIndex, 1);
    EXPECT_TRUE(quorvel::TopMessage::getInstance()->isWaiting());
    // The packet travels over a real socket and arrives some time after the click, so the server's
    // frames are polled up to a limit.
    EXPECT_TRUE(nettest::eventually(
        [&] {
            for (const qvtest::StandinFrame& f : server.frames()) {
                if (f.kind == "packet" && f.type == 0x2006) return true;
            }
            return false;
        },
        5000));
}

}  // namespace
