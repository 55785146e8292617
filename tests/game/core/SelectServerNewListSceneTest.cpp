// The area server list: scrolling by tab and server count, the grid's rows
// and columns, the default area, role summaries, the recommended button,
// the 5-second list request while visible, and redraws by a changed list
// and by 0x1024.
#include "game/core/SelectServerNewListScene.h"

#include <gtest/gtest.h>

#include "engine/base/SGArray.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/core/ServerEntryDrawing.h"
#include "game/net/HttpResponseRecord.h"
#include "game/net/NetPackage.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPFileNode.h"
#include "game/ui/UEPScrollPan.h"
#include "game/ui/UEPTableControl.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UIScrollViewExt.h"
#include "tests/game/core/LoginSceneSupport.h"
#include "tests/support/net/AccountStandin.h"
#include "tests/support/net/StandinServer.h"

namespace {

using logintest::LoginSceneTest;
using quorvel::SelectServerNewListScene;

// One list entry: area, number, id, state, mark, roles.
std::string newListEntry(int area, int id, int state = 1, int mark = 0, int roles = 0) {
    // Writes fifteen comma-separated fields, with the id also used as the server number, in the
    // host and in the port. newListEntry(2, 3, 2, 2) gives "2,0,3,3,2,2,3,0,h3,9003,0,0,4,1,1":
    // area 2, server 3, state 2, mark 2, picture 3, no roles.
    return std::to_string(area) + ",0," + std::to_string(id) + "," + std::to_string(id) + "," +
           std::to_string(state) + "," + std::to_string(mark) + ",3,0,h" + std::to_string(id) + "," +
           std::to_string(9000 + id) + ",0," + std::to_string(roles) + ",4,1,1";
}

// Areas 1..n with the given server counts, every server open.
std::string listOf(const std::vector<int>& counts) {
    std::string text;
    int id = 1;
    for (size_t a = 0; a < counts.size(); ++a) {
        // The id runs on across areas, so no two servers share one: {6, 1, 1} puts servers 1 to 6
        // in area 1, 7 in area 2 and 8 in area 3. The separator goes before an entry, and only
        // once there is text, so none leads or trails. A count of 0 leaves that area out.
        for (int s = 0; s < counts[a]; ++s) text += (text.empty() ? "" : "||") + newListEntry(int(a) + 1, id++);
    }
    return text;
}

class SelectServerNewListSceneTest : public LoginSceneTest {
protected:
    static std::string picture() {
        std::string png;
        qvtest::QVTestTempDir::readFile(std::string(QV_FIXTURES) + "/sprites/quadrants.png", png);
        return png;
    }
    SelectServerNewListScene* make(const std::string& text) {
        // Parsing must come before create(), because it replaces the global account list that the
        // scene shows.
        quorvel::parseServerList(text);
        SelectServerNewListScene* s = SelectServerNewListScene::create();
        if (s != nullptr) layer->addChild(s);
        return s;
    }
    static ui::UIScrollViewExt* viewOf(SelectServerNewListScene* s, const char* pan) {
        // The scene has two tables: "framebody" holds the area tabs and "framebody1" the servers
        // of the selected area.
        auto* table = dynamic_cast<ui::UEPTableControl*>(s->getSurface()->findScrollPan(pan));
        return table != nullptr ? table->getScrollViewExt() : nullptr;
    }
    template <class T>
    static std::vector<T*> contentOf(SelectServerNewListScene* s, const char* pan) {
        std::vector<T*> out;
        sg2d::SGArray* all = viewOf(s, pan)->getContentChildren();
        for (uint32_t i = 0; all != nullptr && i < all->count(); ++i) {
            // The cast picks the children of the wanted type, toggle buttons for tabs and file
            // nodes for servers, and keeps their order, so an index is also the place in the list.
            if (auto* e = dynamic_cast<T*>(all->objectAtIndex(i))) out.push_back(e);
        }
        return out;
    }
    static std::vector<ui::UEPFileNode*> entries(SelectServerNewListScene* s) {
        return contentOf<ui::UEPFileNode>(s, "framebody1");
    }
    static bool visible(SelectServerNewListScene* s, const char* name) {
        // The component is used unchecked, so the name must exist in the layout.
        return s->getSurface()->findComponent(name)->isVisible();
    }
};

TEST_F(SelectServerNewListSceneTest, TabsAndGridScrollByCount) {
    // Three tabs and six servers are the largest counts that stay still; the next scene has one
    // more of each, four and seven, and both views scroll.
    SelectServerNewListScene* three = make(listOf({6, 1, 1}));
    ASSERT_NE(three, nullptr);
    EXPECT_EQ(contentOf<ui::UEPToggleButton>(three, "framebody").size(), 3u);
    EXPECT_FALSE(viewOf(three, "framebody")->scrollY) << "three tabs";
    EXPECT_FALSE(viewOf(three, "framebody1")->scrollY) << "six servers";
    // These are the patterns that the tabs and entries are made from. Entries carry the name "1"
    // or "2" themselves, so the patterns must not show beside them.
    EXPECT_FALSE(visible(three, "dq"));
    EXPECT_FALSE(visible(three, "1"));
    EXPECT_FALSE(visible(three, "2"));

    SelectServerNewListScene* four = make(listOf({7, 1, 1, 1}));
    EXPECT_TRUE(viewOf(four, "framebody")->scrollY);
    EXPECT_TRUE(viewOf(four, "framebody1")->scrollY) << "seven servers";
    std::vector<ui::UEPToggleButton*> tabs = contentOf<ui::UEPToggleButton>(four, "framebody");
    ASSERT_EQ(tabs.size(), 4u);
    EXPECT_FLOAT_EQ(tabs[3]->getPositionY(), 300);
    EXPECT_FLOAT_EQ(tabs[3]->getPositionX(), 20) << "half the template's x";
    // Without a last login or a position set by this test the first tab is the checked one.
    EXPECT_TRUE(tabs[0]->isChecked());
    EXPECT_FALSE(tabs[1]->isChecked());

    // Eleven servers: six rows 100 apart, two columns 280 apart, the last alone on the left.
    std::vector<ui::UEPFileNode*> e = entries(make(listOf({11})));
    ASSERT_EQ(e.size(), 11u);
    // The origin comes to x 10 and y 100. Entry 3 then lies at x 290, y 200, and entry 10 at x 10,
    // y 600. The division j / 2 is a whole-number one, which is what puts two neighbours on one
    // row.
    const float x0 = 130 - 120, y0 = 120 - 20;
    for (size_t j = 0; j < e.size(); ++j) {
        SCOPED_TRACE(j);
        EXPECT_FLOAT_EQ(e[j]->getPositionX(), j % 2 == 0 ? x0 : x0 + 280);
        EXPECT_FLOAT_EQ(e[j]->getPositionY(), y0 + 100.0f * float(j / 2));
    }
    // The tag is the entry's index, not its server id, which would be 11 here.
    EXPECT_EQ(e[10]->getTag(), 10);
}

TEST_F(SelectServerNewListSceneTest, DefaultArea) {
    // The list always holds areas 1 to 3, so an expected index is the area id less one. In the
    // third row both positions are 2 and a last login exists, so login area 3 gives index 2; in
    // the second the positions 1 and 2 differ, so area 2 gives index 1.
    struct Case {
        int32_t lastLogin, first, second;
        uint32_t loginArea;
        int expected;
    } cases[] = {
        {-1, 2, 2, 3, 1},  // no last login: positionSecond names area 2
        {4, 1, 2, 3, 1},   // positions differ: positionSecond
        {4, 2, 2, 3, 2},   // equal positions: the last login's area
        {-1, 0, 9, 3, 0},  // an unknown area id: the first area
    };
    for (const Case& c : cases) {
        // All four values must be in place before make(), as the area is already chosen when the
        // scene is handed back.
        quorvel::g_loginInfo->platformServerCode = c.lastLogin;
        quorvel::g_loginInfo->positionFirst = c.first;
        quorvel::g_loginInfo->positionSecond = c.second;
        quorvel::g_loginInfo->areaId = c.loginArea;
        SelectServerNewListScene* s = make(listOf({1, 1, 1}));
        EXPECT_EQ(s->getSelectedArea(), c.expected) << c.lastLogin << " " << c.second;
        // The last login button and its caption depend on platformServerCode alone: 4 shows them,
        // -1 hides them.
        EXPECT_EQ(visible(s, "button2"), c.lastLogin >= 0);
        EXPECT_EQ(visible(s, "shangcidengl"), c.lastLogin >= 0);
        // Taken off the layer so the scenes of earlier rows do not pile up under the next one.
        s->removeFromParentAndCleanup(true);
    }
}

TEST_F(SelectServerNewListSceneTest, RoleSummaryAndRecommendedButton) {
    // Area 1: open with roles, a recommended one under maintenance;
    // area 2: an open recommended server.
    // The recommended buttons' pictures.
    for (const char* area : {"area_1", "area_2"}) {
        // newListEntry gives its servers picture 3, and the files are named ss3. They are written
        // for both areas before the scene exists, since the test later switches from area 1 to
        // area 2.
        ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(
            layouts.roots->res(std::string("ui_edit/res/small_picture/") + area + "/ss3.png"), picture()));
    }
    // Server 1 is open with three roles, server 2 is recommended (mark 2) but has state 0, and
    // servers 3 and 4 are recommended with states 2 and 3.
    SelectServerNewListScene* s = make(newListEntry(1, 1, 1, 0, 3) + "||" + newListEntry(1, 2, 0, 2) + "||" +
                                       newListEntry(2, 3, 2, 2) + "||" + newListEntry(2, 4, 3, 2));
    std::vector<ui::UEPFileNode*> e = entries(s);
    ASSERT_EQ(e.size(), 2u);
    auto summaryOf = [](ui::UEPFileNode* n) {
        // The summary is added beside "jiaose", under the same parent, so it is looked up there by
        // its tag; an entry without roles has none and gives null.
        return n->findComponent("jiaose")->getParent()->getChildByTag(quorvel::serverdraw::kFirstLineTag);
    };
    EXPECT_NE(summaryOf(e[0]), nullptr) << "roleNumber 3";
    EXPECT_EQ(summaryOf(e[1]), nullptr);
    EXPECT_EQ(e[1]->getName(), "1") << "maintenance entry";
    EXPECT_FALSE(visible(s, "button1")) << "the recommended server is under maintenance";
    EXPECT_FALSE(visible(s, "tuijian"));

    std::vector<ui::UEPToggleButton*> tabs = contentOf<ui::UEPToggleButton>(s, "framebody");
    ASSERT_EQ(tabs.size(), 2u);
    // The handler is called directly with the tab, as a tap would do. It has to move the check
    // mark, refill the grid and choose the recommended server again.
    s->onComponentClicked("dq", tabs[1]);
    EXPECT_EQ(s->getSelectedArea(), 1);
    EXPECT_TRUE(tabs[1]->isChecked());
    EXPECT_FALSE(tabs[0]->isChecked());
    // Collected again, because the nodes held so far belong to the grid of the former tab.
    e = entries(s);
    ASSERT_EQ(e.size(), 2u);
    // State 2 shows "yongji", state 3 "baoman", and mark 2 adds "jian".
    EXPECT_TRUE(e[0]->findComponent("yongji")->isVisible());
    EXPECT_FALSE(e[0]->findComponent("liuchang")->isVisible());
    EXPECT_TRUE(e[1]->findComponent("baoman")->isVisible());
    EXPECT_TRUE(e[0]->findComponent("jian")->isVisible());
    EXPECT_TRUE(visible(s, "button1")) << "the first recommended server of the new tab";
    // Servers 3 and 4 both qualify, and the earlier one in the list wins, hence host h3 and id 3.
    EXPECT_EQ(s->getRecommendedHost(), "h3");
    EXPECT_EQ(s->getRecommendedServerId(), 3);
}

TEST_F(SelectServerNewListSceneTest, ChoosingAMaintenanceServerIsRefused) {
    openLogin();
    SelectServerNewListScene* s = make(newListEntry(1, 1, 0) + "||" + newListEntry(1, 2, 1));
    std::vector<ui::UEPFileNode*> e = entries(s);
    ASSERT_EQ(e.size(), 2u);
    s->onComponentClicked("fuwuqi", e[0]->findButton("fuwuqi"));
    EXPECT_EQ(popUpText(), "t6/182");
    // The refusal comes before the login info is touched, so the host is still empty.
    EXPECT_EQ(quorvel::g_loginInfo->serverHost, "");
}

TEST_F(SelectServerNewListSceneTest, RefreshWhileVisibleAndRedraws) {
    qvtest::AccountStandin account;
    ASSERT_TRUE(account.ok());
    writeServerAddress(account.port());
    quorvel::PublicConst::getInstance()->setLoginType(0);
    openLogin();
    quorvel::g_loginInfo->account = "abc123";
    quorvel::parseServerList(newListEntry(1, 1) + "||" + newListEntry(1, 2));
    // Opened through the login scene and not by make(), because the list request and the reply
    // below pass through it; the scene is then found by its tag.
    login->openServerList();
    auto* s = dynamic_cast<SelectServerNewListScene*>(login->getChildByTag(quorvel::LoginScene::kTagServerList));
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->isVisible());
    EXPECT_FALSE(shown(quorvel::LoginScene::kTagAccountInput));
    auto listRequests = [&] {
        size_t n = 0;
        // Counts requests of type 101 alone, as the login scene may ask the account server for
        // other things.
        for (const qvtest::AccountRequest& r : account.requests()) n += r.param("type") == "101";
        return n;
    };
    // 4.8 seconds stay short of the five-second mark and the next 0.5 pass it, at 5.3, so one
    // request is due and no second.
    runSeconds(4.8);
    EXPECT_EQ(listRequests(), 0u);
    runSeconds(0.5);
    ASSERT_TRUE(nettest::eventually([&] { return listRequests() == 1; }, 5000));
    s->setVisible(false);
    // This runs on to 10.3 seconds, past the next mark at 10, so a hidden scene that still asked
    // would be counted.
    runSeconds(5);
    frame();
    EXPECT_EQ(listRequests(), 1u) << "hidden: no request";
    s->setVisible(true);

    // A changed state in the list reply redraws the entry.
    EXPECT_EQ(entries(s)[1]->getName(), "2");
    // The reply repeats server 1 as it was and takes server 2 from state 1 to 0, which changes its
    // entry from "2" to the maintenance entry "1".
    quorvel::HttpResponseRecord changed(
        4, "<status>1</status><srvlist>" + newListEntry(1, 1) + "||" + newListEntry(1, 2, 0) + "</srvlist>");
    login->processHttpData(&changed);
    EXPECT_EQ(entries(s)[1]->getName(), "1");
    // 0x1024: area 1, server 2, state 2.
    nettest::PacketPtr push(nettest::receivedPacket(0x1024, 0, {1, 0, 0, 0, 2, 0, 0, 0, 2}));
    s->onReceived(push.get());
    EXPECT_EQ(entries(s)[1]->getName(), "2");
    EXPECT_TRUE(entries(s)[1]->findComponent("yongji")->isVisible());
}

TEST_F(SelectServerNewListSceneTest, ChoosingConnectsWith0x1048UnlessTheTicketIsKept) {
    qvtest::StandinServer game;
    ASSERT_TRUE(game.ok());
    openLogin();
    quorvel::g_loginInfo->account = "abc123";
    // Area 3, server 8 at the stand-in.
    const std::string text = "3,0,8,8,1,0,3,0,127.0.0.1," + std::to_string(game.port()) + ",0,0,0,0,0";
    // The entry has a real host and port, since the click below opens a connection to them.
    SelectServerNewListScene* s = make(text);
    std::vector<ui::UEPFileNode*> e = entries(s);
    ASSERT_EQ(e.size(), 1u);
    auto sentTypes = [&] {
        std::vector<uint16_t> out;
        for (const qvtest::StandinFrame& f : game.frames())
            if (f.kind == "packet" && f.type != quorvel::SocketController::kHeartbeatType) out.push_back(f.type);
        return out;
    };
    // The login info does not name server 8 yet, so this ticket must be dropped and the connection
    // must start with 0x1048.
    quorvel::g_loginInfo->serverTicket = "old";
    s->onComponentClicked("fuwuqi", e[0]->findButton("fuwuqi"));
    EXPECT_EQ(quorvel::g_loginInfo->serverTicket, "") << "another server forgets the ticket";
    EXPECT_EQ(quorvel::g_loginInfo->areaId, 3u);
    EXPECT_EQ(quorvel::g_loginInfo->serverId, 8u);
    EXPECT_EQ(quorvel::g_loginInfo->serverHost, "127.0.0.1");
    // Waiting for the first packet before the second click fixes the order, so index 1 below
    // belongs to the second click.
    ASSERT_TRUE(nettest::eventually([&] { return sentTypes().size() == 1; }, 5000));
    EXPECT_EQ(sentTypes()[0], 0x1048);

    // Server 8 is the stored choice by now, so the ticket survives the click and the roles are
    // asked for directly.
    quorvel::g_loginInfo->serverTicket = "tk";
    s->onComponentClicked("fuwuqi", e[0]->findButton("fuwuqi"));
    ASSERT_TRUE(nettest::eventually([&] { return sentTypes().size() == 2; }, 5000));
    EXPECT_EQ(sentTypes()[1], 0x2002) << "the same server with its ticket asks for the roles";
}

}  // namespace
