// The one-column server list: scrolling by area count, the entry kind by
// the first server's state, state and mark images, choosing a server with
// and without its ticket, and the state push.
#include "game/core/SelectServerListScene.h"

#include <gtest/gtest.h>

#include "engine/base/SGArray.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/net/NetPackage.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPFileNode.h"
#include "game/ui/UEPScrollPan.h"
#include "game/ui/UEPTableControl.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UIScrollViewExt.h"
#include "tests/game/core/LoginSceneSupport.h"
#include "tests/support/net/StandinServer.h"

namespace {

using logintest::LoginSceneTest;
using quorvel::ServerArea;
using quorvel::ServerInfo;
using quorvel::SelectServerListScene;

// Areas 1..n, each of two servers; the first server's state and mark given.
void makeList(const std::vector<std::pair<uint8_t, uint8_t>>& firstServers) {
    // The list is a global, so it is emptied first and a second call in one test replaces the
    // areas of the first. {{1, 0}, {0, 0}} gives area 1 with servers 101 and 201 and area 2 with
    // servers 102 and 202; the pairs reach servers 101 and 102 alone.
    quorvel::clearServerList(quorvel::socketServerList);
    int id = 1;
    for (const auto& s : firstServers) {
        ServerArea area(id, "area" + std::to_string(id), 0);
        area.servers.emplace_back(s.first, id, 100 + id, "", s.second, id, "", 0, 0);
        area.servers.emplace_back(1, id, 200 + id, "", 0, id, "", 0, 0);
        quorvel::socketServerList.push_back(area);
        ++id;
    }
}

class SelectServerListSceneTest : public LoginSceneTest {
protected:
    SelectServerListScene* make() {
        SelectServerListScene* s = SelectServerListScene::create();
        // A failed create() is handed back as null and not added, so the test can assert on it.
        if (s != nullptr) layer->addChild(s);
        return s;
    }
    static ui::UIScrollViewExt* viewOf(SelectServerListScene* s) {
        // Gives null when the pan is missing or is no table. entries() uses the result unchecked,
        // so the scene must have its table by then.
        auto* table = dynamic_cast<ui::UEPTableControl*>(s->getSurface()->findScrollPan("framebody"));
        return table != nullptr ? table->getScrollViewExt() : nullptr;
    }
    static std::vector<ui::UEPFileNode*> entries(SelectServerListScene* s) {
        std::vector<ui::UEPFileNode*> out;
        sg2d::SGArray* all = viewOf(s)->getContentChildren();
        for (uint32_t i = 0; all != nullptr && i < all->count(); ++i) {
            // Children of other types are skipped and the content order is kept, so index 1 stands
            // for area 2.
            if (auto* e = dynamic_cast<ui::UEPFileNode*>(all->objectAtIndex(i))) out.push_back(e);
        }
        return out;
    }
    static bool shownIn(ui::UEPFileNode* e, const char* name) {
        qv_uiedit::UEComponent* c = e->findComponent(name);
        // A missing component and a hidden one both read as false.
        return c != nullptr && c->isVisible();
    }
    static std::vector<uint16_t> sentTypes(qvtest::StandinServer& server) {
        std::vector<uint16_t> out;
        for (const qvtest::StandinFrame& f : server.frames()) {
            // Heartbeats are left out because the tests compare the exact list of types.
            if (f.kind == "packet" && f.type != quorvel::SocketController::kHeartbeatType) out.push_back(f.type);
        }
        return out;
    }
};

TEST_F(SelectServerListSceneTest, ThreeAreasDoNotScrollFourDo) {
    makeList({{1, 0}, {1, 0}, {1, 0}});
    SelectServerListScene* three = make();
    ASSERT_NE(three, nullptr);
    ASSERT_NE(viewOf(three), nullptr);
    EXPECT_EQ(entries(three).size(), 3u);
    EXPECT_FALSE(viewOf(three)->scrollX);
    EXPECT_FALSE(viewOf(three)->scrollY);
    EXPECT_FALSE(three->getSurface()->findComponent("button2")->isVisible()) << "templates hidden";
    EXPECT_FALSE(three->getSurface()->findComponent("gun")->isVisible());

    // The first scene stays on the layer; the second is created after the list is replaced and so
    // shows four entries.
    makeList({{1, 0}, {1, 0}, {1, 0}, {1, 0}});
    SelectServerListScene* four = make();
    EXPECT_EQ(entries(four).size(), 4u);
    EXPECT_TRUE(viewOf(four)->scrollY);
    EXPECT_FLOAT_EQ(entries(four)[3]->getPositionY(), 225);
}

TEST_F(SelectServerListSceneTest, EntryKindStateAndMarkImages) {
    // Each pair is state, then mark: area 1 has state 0, area 2 state 1 with mark 1, area 3 state
    // 3 with mark 2.
    makeList({{0, 0}, {1, 1}, {3, 2}});
    std::vector<ui::UEPFileNode*> e = entries(make());
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[0]->getName(), "button6") << "a first server in maintenance shows the maintenance entry";
    EXPECT_EQ(e[1]->getName(), "button2");
    EXPECT_TRUE(shownIn(e[1], "liuchang"));
    EXPECT_FALSE(shownIn(e[1], "yongji"));
    EXPECT_TRUE(shownIn(e[1], "new"));
    EXPECT_FALSE(shownIn(e[1], "jian"));
    EXPECT_FALSE(shownIn(e[2], "liuchang1")) << "state 3 shows the crowded images";
    EXPECT_TRUE(shownIn(e[2], "yongji1"));
    EXPECT_TRUE(shownIn(e[2], "jian"));
}

TEST_F(SelectServerListSceneTest, ChoosingSendsTheSelectionUnlessTheTicketIsKept) {
    openLogin();
    qvtest::StandinServer server;
    ASSERT_TRUE(server.ok());
    quorvel::SocketController::connect("127.0.0.1", server.port(), 0);
    quorvel::g_loginInfo->account = "abc123";
    // Server 101 of area 1 is open, and server 102 of area 2 has state 0, which the last click
    // needs for its refusal.
    makeList({{1, 0}, {0, 0}});
    SelectServerListScene* list = make();
    std::vector<ui::UEPFileNode*> e = entries(list);
    ASSERT_EQ(e.size(), 2u);

    // The login info does not name server 101 yet, so this ticket belongs to another choice and
    // the click must drop it while writing the new selection.
    quorvel::g_loginInfo->serverTicket = "old";
    list->onComponentClicked("fuwuqi", e[0]->findButton("fuwuqi"));
    EXPECT_EQ(quorvel::g_loginInfo->serverTicket, "") << "another server forgets the ticket";
    EXPECT_EQ(quorvel::g_loginInfo->serverId, 101u);
    EXPECT_EQ(quorvel::g_loginInfo->serverNumber, 1u);
    EXPECT_EQ(quorvel::g_loginInfo->areaName, "area1");
    EXPECT_FALSE(shown(quorvel::LoginScene::kTagAccountInput));

    // The first click left serverId at 101, so the same entry now counts as the same server and
    // the ticket may stay.
    quorvel::g_loginInfo->serverTicket = "tk";
    list->onComponentClicked("fuwuqi", e[0]->findButton("fuwuqi"));
    // Nothing waited for the first click's packet, so both are awaited here: 0x1006 from the click
    // without a ticket, 0x2002 from the one with it.
    ASSERT_TRUE(nettest::eventually([&] { return sentTypes(server).size() >= 2; }, 5000));
    EXPECT_EQ(sentTypes(server), (std::vector<uint16_t>{0x1006, 0x2002})) << "the same server with its ticket";

    list->onComponentClicked("fuwuqi", e[1]->findButton("fuwuqi"));
    EXPECT_EQ(popUpText(), "t6/182");
}

TEST_F(SelectServerListSceneTest, AStatePushRedrawsTheEntry) {
    makeList({{1, 0}, {1, 0}});
    SelectServerListScene* list = make();
    // area 2, server 102, state 0
    nettest::PacketPtr push(nettest::receivedPacket(0x1024, 0, {2, 0, 0, 0, 102, 0, 0, 0, 0}));
    // The body is two little-endian numbers, area 2 and server 102, then the state byte 0, which
    // turns the entry from button2 into button6.
    list->onReceived(push.get());
    EXPECT_EQ(entries(list)[1]->getName(), "button6");
    nettest::PacketPtr other(nettest::receivedPacket(0x1024, 0, {9, 0, 0, 0, 102, 0, 0, 0, 0}));
    // No area 9 is in the list, so the push must neither add nor drop an entry.
    list->onReceived(other.get());
    EXPECT_EQ(entries(list).size(), 2u);
}

}  // namespace
