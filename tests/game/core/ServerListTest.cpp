/*
 * Checks how the two global server lists are filled and changed: accountServerList from text,
 * socketServerList from packets. Text is cut at "||" into entries and at commas into fields, and
 * the entries are grouped by area id. Later text and state pushes change the servers already held,
 * and their return values tell whether anything changed. The lists, the last login record and
 * g_loginInfo are shared by the parser and the tests, so they are reset around each test. Packet
 * bodies are put together byte by byte by a small builder.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/core/ServerList.h"
#include "game/net/LoginInfo.h"
#include "game/net/NetPackage.h"
#include "tests/game/net/NetTestSupport.h"

using namespace quorvel;

namespace {

class ServerListTest : public ::testing::Test {
protected:
    void SetUp() override {
        clearServerList(accountServerList);
        clearServerList(socketServerList);
        lastLoginServer = LastLoginServer();
        // The parser copies the address and state of the last login server into this object, so it
        // must exist before the text is parsed.
        g_loginInfo = new LoginInfo();
    }
    void TearDown() override {
        clearServerList(accountServerList);
        clearServerList(socketServerList);
        lastLoginServer = LastLoginServer();
        delete g_loginInfo;
        g_loginInfo = nullptr;
    }
};

TEST_F(ServerListTest, ElevenFieldEntryMakesOneServer) {
    // Eleven fields are the least an entry needs. In order they give area 7, the area's extra 0,
    // number 101, id 3, state 1, mark 0, picture 5, a field not checked here, host, port and the
    // server's extra. The space after the host is trimmed, and the absent role fields read 0.
    parseServerList("7,0,101,3,1,0,5,7,game.example ,9001,0");
    ASSERT_EQ(accountServerList.size(), 1u);
    const ServerArea& area = accountServerList[0];
    EXPECT_EQ(area.areaId, 7);
    EXPECT_EQ(area.extra, 0);
    EXPECT_TRUE(area.name.empty());
    ASSERT_EQ(area.servers.size(), 1u);
    const ServerInfo& s = area.servers[0];
    EXPECT_EQ(s.serverNumber, 101);
    EXPECT_EQ(s.serverId, 3);
    EXPECT_EQ(s.state, 1);
    EXPECT_EQ(s.mark, 0);
    EXPECT_EQ(s.picture, 5);
    EXPECT_EQ(s.host, "game.example");
    EXPECT_EQ(s.port, 9001);
    EXPECT_EQ(s.extra, 0);
    EXPECT_EQ(s.roleNumber, 0);
    EXPECT_EQ(s.roleTextId, 0);
    EXPECT_EQ(s.roleFlagA, 0);
    EXPECT_EQ(s.roleFlagB, 0);
}

TEST_F(ServerListTest, EntriesGroupIntoAreasInOrderOfFirstAppearance) {
    // The third entry joins area 7 although area 3 stands between them, and its own field 1, the
    // 9, is dropped.
    parseServerList("7,4,1,1,1,0,1,0,a,1,0||3,5,2,2,1,0,1,0,b,2,0||7,9,3,3,2,1,1,0,c,3,0");
    ASSERT_EQ(accountServerList.size(), 2u);
    EXPECT_EQ(accountServerList[0].areaId, 7);
    EXPECT_EQ(accountServerList[0].extra, 4) << "field 1 is read from the entry that opens the area";
    EXPECT_EQ(accountServerList[1].areaId, 3);
    ASSERT_EQ(accountServerList[0].servers.size(), 2u);
    EXPECT_EQ(accountServerList[0].servers[1].host, "c");
}

TEST_F(ServerListTest, FieldCountsSeparatorsAndBadNumbers) {
    struct Case {
        const char* name;
        const char* text;
        size_t servers;
    } cases[] = {
        {"ten fields skipped", "7,0,1,1,1,0,1,0,a,1", 0},
        {"trailing separator adds nothing", "7,0,1,1,1,0,1,0,a,1,0||", 1},
        {"double separator gives a skipped empty entry", "7,0,1,1,1,0,1,0,a,1,0||||7,0,2,2,1,0,1,0,b,1,0", 2},
        {"empty text", "", 0},
    };
    for (const Case& c : cases) {
        // Each call replaces the list. If it added to it, the rows after the first would count too
        // many, and the empty text would not end at 0.
        parseServerList(c.text);
        size_t n = 0;
        for (const ServerArea& a : accountServerList) n += a.servers.size();
        EXPECT_EQ(n, c.servers) << c.name;
    }
    parseServerList("7,0,1,1,x,0,1,0,a,1,0,12,3,4,5");
    ASSERT_EQ(accountServerList.size(), 1u);
    const ServerInfo& s = accountServerList[0].servers[0];
    // The state is kept in a byte, so -1 becomes 255; the bad field does not cost the entry, and
    // the fields after it are still read.
    EXPECT_EQ(s.state, 255) << "a field that is no number reads -1";
    EXPECT_EQ(s.roleNumber, 12);
    EXPECT_EQ(s.roleTextId, 3);
    EXPECT_EQ(s.roleFlagA, 4);
    EXPECT_EQ(s.roleFlagB, 5);
}

TEST_F(ServerListTest, LastLoginServerIsCompletedFromTheText) {
    // Area, number and id must all match. The first entry shares area 7 and id 3 but has number
    // 100, so the second one, with 101, fills in the record.
    lastLoginServer.areaId = 7;
    lastLoginServer.serverNumber = 101;
    lastLoginServer.serverId = 3;
    parseServerList("7,0,100,3,1,0,5,7,other,1,0||7,0,101,3,2,1,5,7, here.example ,9001,0,4,6,8,9");
    EXPECT_EQ(lastLoginServer.host, "here.example");
    EXPECT_EQ(lastLoginServer.port, 9001);
    EXPECT_EQ(lastLoginServer.state, 2);
    EXPECT_EQ(lastLoginServer.mark, 1);
    EXPECT_EQ(lastLoginServer.roleNumber, 4);
    EXPECT_EQ(lastLoginServer.roleTextId, 6);
    EXPECT_EQ(lastLoginServer.roleFlagA, 8);
    EXPECT_EQ(lastLoginServer.roleFlagB, 9);
    EXPECT_EQ(g_loginInfo->serverHost, "here.example");
    EXPECT_EQ(g_loginInfo->serverPort, 9001);
    EXPECT_EQ(g_loginInfo->serverState, 2);

    lastLoginServer.host.clear();
    lastLoginServer.port = 0;
    // Finds the address again in the list already parsed, with no text given.
    refreshLastLoginAddress();
    EXPECT_EQ(lastLoginServer.host, "here.example");
    EXPECT_EQ(lastLoginServer.port, 9001);
}

TEST_F(ServerListTest, UpdateServerStatesReportsWhatChanged) {
    const std::string list = "7,0,101,3,1,0,5,7,a,1,0||7,0,102,4,1,2,5,7,b,1,0||3,0,201,5,2,0,5,7,c,1,0";
    parseServerList(list);
    // 0 means that nothing differed, 1 that a state or mark changed, 2 that an area was unknown.
    // Here the list is compared with itself.
    EXPECT_EQ(updateServerStates(list), 0);

    // Six fields are enough for an update, as it needs no host. State 1 becomes 3 and mark 2
    // stays.
    EXPECT_EQ(updateServerStates("7,0,102,4,3,2"), 1);
    EXPECT_EQ(accountServerList[0].servers[1].state, 3);
    EXPECT_EQ(accountServerList[0].servers[0].state, 1) << "only the named server changes";
    EXPECT_EQ(accountServerList[1].servers[0].state, 2);

    // A mark that changes alone is a change too.
    EXPECT_EQ(updateServerStates("3,0,201,5,2,1"), 1);
    EXPECT_EQ(accountServerList[1].servers[0].mark, 1);

    // An entry for an area the list does not hold: 2, earlier changes stay.
    EXPECT_EQ(updateServerStates("7,0,101,3,0,0||9,0,101,3,1,0"), 2);
    // Entries are applied one by one, so the 0 for server 101 was written before area 9 was found
    // missing.
    EXPECT_EQ(accountServerList[0].servers[0].state, 0);

    // Short entries are ignored; a number past a byte never matches.
    EXPECT_EQ(updateServerStates("7,0,101,3,0"), 0);
    // 256 is compared as the full number and so differs from the stored 0; the state still reads 0
    // afterwards, which is also 256 cut to a byte.
    EXPECT_EQ(updateServerStates("7,0,101,3,256,0"), 1);
    EXPECT_EQ(accountServerList[0].servers[0].state, 0);
}

TEST_F(ServerListTest, ParserStopsAt255AreasAnd255ServersAnArea) {
    std::string text;
    for (int i = 0; i < 300; ++i) text += std::to_string(i) + ",0,1,1,1,0,1,0,h,1,0||";
    // The first loop opens areas 0 to 254, and the entries for 255 to 299 are skipped without
    // ending the parse. These entries name area 0, which exists, so they still count: its one
    // server and 254 of these fill it up.
    for (int i = 0; i < 300; ++i) text += "0,0," + std::to_string(i) + ",1,1,0,1,0,h,1,0||";
    parseServerList(text);
    EXPECT_EQ(accountServerList.size(), kMaxServerAreas);
    EXPECT_EQ(accountServerList[0].servers.size(), kMaxServersPerArea);
}

// Body bytes of the socket list, little-endian.
struct Bytes {
    std::vector<uint8_t> b;
    Bytes& u8(uint8_t v) {
        b.push_back(v);
        return *this;
    }
    Bytes& u32(uint32_t v) {
        // Lowest byte first: 10 is written as 0a 00 00 00.
        for (int i = 0; i < 4; ++i) b.push_back(uint8_t(v >> (8 * i)));
        return *this;
    }
    Bytes& str(const std::string& s) {
        // A string is a two-byte length, the characters and a closing 0x45, so "North" is 05 00,
        // five letters, 45.
        b.push_back(uint8_t(s.size()));
        b.push_back(uint8_t(s.size() >> 8));
        b.insert(b.end(), s.begin(), s.end());
        b.push_back(0x45);
        return *this;
    }
};

std::unique_ptr<NetPackage> package(const Bytes& body) {
    // receivedPacket returns a raw pointer that the caller must delete; the unique_ptr takes that
    // over.
    return std::unique_ptr<NetPackage>(nettest::receivedPacket(0x1003, 0, body.b));
}

TEST_F(ServerListTest, SocketListIsReadWhole) {
    Bytes body;
    // The body starts with the number of areas. Each area is an id, a name and a server count, and
    // each server an id, state, name, mark and picture.
    body.u8(2).u32(10);
    body.str("North").u8(2);
    body.u32(1001).u8(1).str("Alpha").u8(2).u32(5);
    body.u32(1002).u8(0).str("Beta").u8(0).u32(6);
    body.u32(20);
    body.str("South").u8(1);
    body.u32(2001).u8(3).str("Gamma").u8(1).u32(7);
    body.u32(0).u8(0x45);
    auto p = package(body);
    ASSERT_TRUE(readSocketServerList(*p));
    ASSERT_EQ(socketServerList.size(), 2u);
    EXPECT_EQ(socketServerList[0].areaId, 10);
    EXPECT_EQ(socketServerList[0].name, "North");
    ASSERT_EQ(socketServerList[0].servers.size(), 2u);
    const ServerInfo& a = socketServerList[0].servers[0];
    EXPECT_EQ(a.serverNumber, 10) << "the socket list carries the area id here";
    EXPECT_EQ(a.serverId, 1001);
    EXPECT_EQ(a.state, 1);
    EXPECT_EQ(a.name, "Alpha");
    EXPECT_EQ(a.mark, 2);
    EXPECT_EQ(a.picture, 5);
    EXPECT_TRUE(a.host.empty());
    EXPECT_EQ(a.port, 0);
    EXPECT_EQ(socketServerList[1].areaId, 20);
    EXPECT_EQ(socketServerList[1].servers[0].name, "Gamma");

    // The state push: an unknown server changes nothing, a known one its state.
    auto unknown = nettest::receivedPacket(0x1024, 0, Bytes().u32(10).u32(9999).u8(0).b);
    // A push names the area, then the server id, then one state byte. Area 10 exists here but
    // server 9999 does not, so the answer is false.
    EXPECT_FALSE(applyServerStatePush(socketServerList, *unknown));
    delete unknown;
    auto known = nettest::receivedPacket(0x1024, 0, Bytes().u32(20).u32(2001).u8(0).b);
    EXPECT_TRUE(applyServerStatePush(socketServerList, *known));
    delete known;
    EXPECT_EQ(socketServerList[1].servers[0].state, 0);
    // The state byte is missing, so the push is refused though the server is known.
    auto shortPush = nettest::receivedPacket(0x1024, 0, Bytes().u32(20).u32(2001).b);
    EXPECT_FALSE(applyServerStatePush(socketServerList, *shortPush));
    delete shortPush;
}

TEST_F(ServerListTest, EmptyOrShortSocketListLeavesItEmpty) {
    // An old area is put in first, to show that a failed read also clears what was there.
    socketServerList.emplace_back(1, "old", 0);
    auto empty = package(Bytes().u8(0));
    EXPECT_FALSE(readSocketServerList(*empty));
    EXPECT_TRUE(socketServerList.empty());

    Bytes cut;
    // Three servers are announced and one follows. The area read so far is thrown away with the
    // rest, so no partial list remains.
    cut.u8(1).u32(10).str("North").u8(3);
    cut.u32(1001).u8(1).str("Alpha").u8(2).u32(5);
    auto p = package(cut);
    EXPECT_FALSE(readSocketServerList(*p));
    EXPECT_TRUE(socketServerList.empty());

    // A count far past what the package holds allocates nothing.
    auto huge = package(Bytes().u8(255).u32(1));
    // 255 areas are announced with four bytes behind them, and the read has to fail on the missing
    // data.
    EXPECT_FALSE(readSocketServerList(*huge));
    EXPECT_TRUE(socketServerList.empty());
}

}  // namespace
