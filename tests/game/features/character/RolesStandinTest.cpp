// A role made in the sample world (tools/standin/world_state.py, world.py,
// world_map.py) is what its creation chose, at the first level, wherever
// the world names it: the role list, the role information of its entry and
// the power ranking's own row, read with the client's own readers; a role
// deleted is said so and gone from the role lists after.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/core/LoginReplies.h"
#include "game/core/RoleListEntry.h"
#include "game/core/UserData.h"
#include "game/net/RankingMessages.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/SocketController.h"
#include "tests/game/net/TestBody.h"
#include "tests/support/net/WorldStandin.h"

namespace {

using qvtest::lastOf;
using qvtest::protocolString;
using qvtest::WorldFrame;

constexpr uint32_t kMadeRole = 1101;
constexpr uint16_t kServerLogin = 0x200e, kCreate = 0x2000, kRoleList = 0x2002, kDelete = 0x2004, kEnter = 0x2006;

nettest::PacketPtr packetOf(const WorldFrame& f) { return nettest::reply(f.type, f.body, f.flag); }

// The role entered as the client enters it: its information (0x2101) read
// into `data`, the map's entry (0x9001) come after it.
void enterAndRead(qvtest::WorldClient& client, uint32_t role, quorvel::UserData& data) {
    client.send(kEnter, {}, role);
    const std::vector<WorldFrame> entry = client.readUntil(0x9001);
    const WorldFrame* info = lastOf(entry, 0x2101);
    ASSERT_NE(info, nullptr);
    nettest::PacketPtr p = packetOf(*info);
    // The store's reader wants the socket controller; it is dropped here.
    std::unique_ptr<quorvel::SocketController> socket(new quorvel::SocketController());
    ASSERT_TRUE(data.readRoleInfo(p.get()));
}

struct Made {
    std::string name;
    uint8_t race, profession, gender;
};

// The create request as the creation scene sends it: server id, account,
// name, race, profession, gender, the name-from-server mark.
std::vector<uint8_t> createBody(const Made& m) {
    std::vector<uint8_t> body = {1, 0, 0, 0};
    for (const std::string& text : {std::string("newcomer"), m.name}) {
        const std::vector<uint8_t> s = protocolString(text);
        body.insert(body.end(), s.begin(), s.end());
    }
    body.insert(body.end(), {m.race, m.profession, m.gender, 0});
    return body;
}

class RolesStandinTest : public qvtest::WorldStandinTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(start({"--made-role", "--rankings"}));
        ASSERT_TRUE(client.connect(server->port()));
        client.send(kServerLogin, protocolString("newcomer"));
        client.readUntil(kServerLogin + 1);
    }

    void create(const std::vector<uint8_t>& body) {
        client.send(kCreate, body);
        const std::vector<WorldFrame> answer = client.readUntil(kCreate + 1);
        ASSERT_FALSE(answer.empty());
        nettest::PacketPtr p = packetOf(answer.back());
        EXPECT_EQ(p->readInt(), kMadeRole);
    }

    std::vector<quorvel::RoleListEntry> roleList() {
        client.send(kRoleList);
        const std::vector<WorldFrame> frames = client.readUntil(kRoleList + 1);
        std::vector<quorvel::RoleListEntry> out;
        if (frames.empty()) return out;
        nettest::PacketPtr p = packetOf(frames.back());
        EXPECT_TRUE(quorvel::RoleListEntry::readList(*p, out));
        return out;
    }

    // Each place names the role as `m`, at the first level: its card, its
    // information on entering and its own row of the power ranking.
    void expectEverywhere(const Made& m) {
        const std::vector<quorvel::RoleListEntry> roles = roleList();
        ASSERT_EQ(roles.size(), 1u);
        EXPECT_EQ(roles[0].roleId, kMadeRole);
        EXPECT_EQ(roles[0].level, 1);
        EXPECT_EQ(roles[0].name, m.name);
        EXPECT_EQ(roles[0].race, m.race);
        EXPECT_EQ(roles[0].profession, m.profession);
        EXPECT_EQ(roles[0].gender, m.gender);

        quorvel::UserData data;
        ASSERT_NO_FATAL_FAILURE(enterAndRead(client, kMadeRole, data));
        EXPECT_EQ(data.role().name, m.name);
        EXPECT_EQ(data.role().nation, m.race);
        EXPECT_EQ(data.role().profession, m.profession);
        EXPECT_EQ(data.role().gender, m.gender);
        EXPECT_EQ(data.role().level, 1);

        client.send(quorvel::msg::ranking::kCapable);
        const std::vector<WorldFrame> ranking = client.readUntil(quorvel::LBCapableResponse::kTypeField);
        ASSERT_FALSE(ranking.empty());
        nettest::PacketPtr r = packetOf(ranking.back());
        auto chart = quorvel::decodeReply<quorvel::LBCapableResponse>(r.get(), quorvel::LBCapableResponse::kTypeField);
        ASSERT_NE(chart, nullptr);
        ASSERT_GT(chart->ownRank, 0);
        ASSERT_LE(size_t(chart->ownRank), chart->rows.size());
        const quorvel::LBCapableRow& own = chart->rows[size_t(chart->ownRank - 1)];
        EXPECT_EQ(own.name, m.name);
        EXPECT_EQ(own.profession, std::to_string(m.profession));
        EXPECT_EQ(own.nation, std::to_string(m.race));
    }
};

TEST_F(RolesStandinTest, AMadeRoleIsWhatItsCreationChoseInTheListItsInformationAndTheRanking) {
    const Made cases[] = {{"Brook", 2, 11, 0}, {"Wren", 1, 31, 1}};
    for (const Made& m : cases) {
        SCOPED_TRACE(m.name);
        ASSERT_NO_FATAL_FAILURE(create(createBody(m)));
        ASSERT_NO_FATAL_FAILURE(expectEverywhere(m));
    }
}

TEST_F(RolesStandinTest, ADamagedCreateRequestLeavesTheRoleAsItWas) {
    const Made first = {"Brook", 2, 11, 0};
    ASSERT_NO_FATAL_FAILURE(create(createBody(first)));
    const std::vector<uint8_t> whole = createBody({"Fern", 1, 21, 1});
    // Cut in the name, and before the gender.
    for (size_t keep : {size_t(4 + 11 + 3), whole.size() - 2}) {
        SCOPED_TRACE(keep);
        ASSERT_NO_FATAL_FAILURE(create(std::vector<uint8_t>(whole.begin(), whole.begin() + long(keep))));
    }
    ASSERT_NO_FATAL_FAILURE(expectEverywhere(first));
}

// An account with no role kept from before lists none, then the role it
// made, at its first level, from its next login on (a log-out, a lost link).
class MadeRoleStandinTest : public RolesStandinTest {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(start({"--rankings"})); }
    void logIn() {
        ASSERT_TRUE(client.connect(server->port()));
        client.send(kServerLogin, protocolString("newcomer"));
        client.readUntil(kServerLogin + 1);
    }
};

TEST_F(MadeRoleStandinTest, ARoleMadeIsListedAtTheAccountsNextLogin) {
    ASSERT_NO_FATAL_FAILURE(logIn());
    EXPECT_TRUE(roleList().empty()) << "a role before one was made";
    const Made made = {"Fern", 1, 21, 1};
    ASSERT_NO_FATAL_FAILURE(create(createBody(made)));
    ASSERT_NO_FATAL_FAILURE(logIn());
    ASSERT_NO_FATAL_FAILURE(expectEverywhere(made));
}

// The request as the deletion dialog sends it: the role, the server.
std::vector<uint8_t> deleteBody(uint32_t role) {
    std::vector<uint8_t> body;
    for (uint32_t v : {role, 1u}) {
        for (int i = 0; i < 4; ++i) body.push_back(uint8_t(v >> (8 * i)));
    }
    return body;
}

class RoleDeletionStandinTest : public qvtest::WorldStandinTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(start({}));
        ASSERT_TRUE(client.connect(server->port()));
        client.send(kServerLogin, protocolString("sample1"));
        client.readUntil(kServerLogin + 1);
    }

    std::vector<uint32_t> roleIds() {
        client.send(kRoleList);
        const std::vector<WorldFrame> frames = client.readUntil(kRoleList + 1);
        std::vector<quorvel::RoleListEntry> roles;
        EXPECT_EQ(std::count_if(frames.begin(), frames.end(), [](const WorldFrame& f) { return f.type == kRoleList + 1; }),
                  1) << "one list an ask";
        if (frames.empty()) return {};
        nettest::PacketPtr p = packetOf(frames.back());
        EXPECT_TRUE(quorvel::RoleListEntry::readList(*p, roles));
        std::vector<uint32_t> ids;
        for (const quorvel::RoleListEntry& r : roles) ids.push_back(r.roleId);
        return ids;
    }

    void deleteRole(uint32_t role) {
        client.send(kDelete, deleteBody(role), role);
        const std::vector<WorldFrame> answer = client.readUntil(kDelete + 1);
        ASSERT_FALSE(answer.empty());
        EXPECT_EQ(answer.back().flag, 0);
        nettest::PacketPtr p = packetOf(answer.back());
        std::string message;
        ASSERT_TRUE(quorvel::login::readReplyText(*p, message)) << "the deletion's message";
        EXPECT_EQ(message, "The role was deleted.");
    }
};

TEST_F(RoleDeletionStandinTest, ADeletedRoleIsSaidSoAndGoneFromTheListsAfter) {
    EXPECT_EQ(roleIds(), (std::vector<uint32_t>{1001, 1002}));
    ASSERT_NO_FATAL_FAILURE(deleteRole(1002));
    EXPECT_EQ(roleIds(), (std::vector<uint32_t>{1001})) << "the second gone, the first kept";
    EXPECT_EQ(roleIds(), (std::vector<uint32_t>{1001})) << "and on the next ask";
    ASSERT_NO_FATAL_FAILURE(deleteRole(1001));
    EXPECT_EQ(roleIds(), std::vector<uint32_t>{}) << "both gone";
}

// The veteran account lists its one role alone, and that role enters at
// its level in a world with the windows that open at a level (whose own
// level the sample roles are raised to): the role information names it at
// that level, and the map's units come; deleted, it is listed no more.
class VeteranStandinTest : public qvtest::WorldStandinTest {};

TEST_F(VeteranStandinTest, TheVeteransOneRoleIsListedAloneAndEntersAtItsLevel) {
    constexpr uint32_t kThorne = 1003;
    constexpr int kLevel = 65;
    ASSERT_NO_FATAL_FAILURE(start({"--soul", "--heroes", "--dungeons"}));
    ASSERT_TRUE(client.connect(server->port()));
    client.send(kServerLogin, protocolString("veteran"));
    client.readUntil(kServerLogin + 1);
    client.send(kRoleList);
    const std::vector<WorldFrame> frames = client.readUntil(kRoleList + 1);
    ASSERT_FALSE(frames.empty());
    std::vector<quorvel::RoleListEntry> roles;
    nettest::PacketPtr list = packetOf(frames.back());
    ASSERT_TRUE(quorvel::RoleListEntry::readList(*list, roles));
    ASSERT_EQ(roles.size(), 1u);
    EXPECT_EQ(roles[0].roleId, kThorne);
    EXPECT_EQ(roles[0].name, "Thorne");
    EXPECT_EQ(roles[0].level, kLevel);

    quorvel::UserData data;
    ASSERT_NO_FATAL_FAILURE(enterAndRead(client, kThorne, data));
    EXPECT_EQ(data.role().name, "Thorne");
    EXPECT_EQ(data.role().level, kLevel);
    EXPECT_FALSE(client.readUntil(0x9006).empty()) << "the map's units";

    // Deleted, it is gone from the account's next list as any role is.
    client.send(kDelete, deleteBody(kThorne), kThorne);
    ASSERT_FALSE(client.readUntil(kDelete + 1).empty());
    client.send(kRoleList);
    const std::vector<WorldFrame> after = client.readUntil(kRoleList + 1);
    ASSERT_FALSE(after.empty());
    roles.clear();
    nettest::PacketPtr left = packetOf(after.back());
    ASSERT_TRUE(quorvel::RoleListEntry::readList(*left, roles));
    EXPECT_TRUE(roles.empty());
}

}  // namespace
