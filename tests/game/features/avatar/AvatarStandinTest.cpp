// The sample world's avatar answers (tools/standin/world_avatar.py, written
// from the wire layouts, not from the client) decode with the client's own
// readers to their end: the entry flag, the offered professions, the first
// choice, the sheet, the worn items, each one's detail and the look, the synchronisation list
// and its step up, the change list, the purchase (the world's wallet pays
// or refuses it: WorldStateStandinTest), the switches (one failed) and the
// form change with its two pushes; on a session, a bond's step up and an
// avatar skill's learn, level up and forget.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/net/AvatarMessages.h"
#include "game/net/AvatarProfResponse.h"
#include "game/net/AvatarSkillInfoReponse.h"
#include "game/net/AvatarSkillListReponse.h"
#include "game/net/AvatarSyncMessages.h"
#include "game/net/ItemDetailMessages.h"
#include "game/net/MessageTypes.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/PropItemDetailInfoReponse.h"
#include "game/net/Response.h"
#include "tests/game/net/StandinDecoding.h"
#include "tests/game/net/TestBody.h"
#include "tests/game/net/WorldAsk.h"
#include "tests/support/net/WorldStandin.h"

namespace {

using quorvel::NetPackage;

TEST(AvatarStandin, EveryAnswerDecodesToItsEnd) {
    // The step up asked for the Bond of Swiftness (504).
    const auto all = nettest::standinAnswers("import world_avatar\ninto = world_avatar.replies()\n"
                                             "asked = {'0x7322': bytes(12) + (504).to_bytes(4, 'little')}\n");
    int failedSwitches = 0;
    size_t syncItems = 0, parts = 0;
    std::set<std::string> wornDetails;
    const auto seen = nettest::decodeEveryAnswer(all, [&](const nettest::StandinAnswer&, NetPackage* p) {
        using namespace quorvel;
        namespace m = msg::avatar;
        switch (p->getType()) {
            case msg::kStripIconFlag:  // GameWorld: the entry flag
                EXPECT_EQ(p->readByte(), 1);
                return true;
            case msg::kAvatarProfessions: {
                AvatarProfResponse r;
                EXPECT_TRUE(r.decode(p));
                EXPECT_EQ(r.getCount(), 5u);
                return true;
            }
            case msg::kAvatarOpened:  // GameWorld: the state and the notice
                EXPECT_NE(p->readByte(), 0);
                EXPECT_FALSE(p->readString().empty());
                return true;
            case m::kAttributesReply: EXPECT_TRUE(decodeReply<AvatarAttributeResponse>(p, p->getType())); return true;
            case m::kEquipReply:
            case m::kLookReply: {
                AvatarEquipResponse r(p->getType());
                EXPECT_TRUE(r.decode(p));
                EXPECT_EQ(r.items.size(), 2u);
                parts = std::max(parts, r.parts.size());
                return true;
            }
            case m::kSyncListReply: {
                auto r = decodeReply<AvatarSyncResponse>(p, p->getType());
                EXPECT_TRUE(r);
                if (r) syncItems = r->items.size();
                return true;
            }
            case m::kSyncUpgradeReply: return p->getFlag() == 0;
            case m::kProfChangeList: EXPECT_TRUE(decodeReply<AvatarProfChangeResponse>(p, p->getType())); return true;
            case m::kProfBuyReply: {
                AvatarProfBuyResult r;
                EXPECT_TRUE(r.decode(p));
                return true;
            }
            case m::kProfChangeResult: {
                AvatarProfChangeResult r;
                EXPECT_TRUE(r.decode(p));
                failedSwitches += !r.succeeded();
                return true;
            }
            case msg::kAvatarState: EXPECT_EQ(p->readByte(), 2); return true;  // GameWorld
            case msg::kPlayerAvatarState:  // GameWorld: role, state, code
                p->readInt();
                EXPECT_EQ(p->readByte(), 2);
                p->readByte();
                return true;
            case msg::kStripTimer: EXPECT_GT(p->readInt(), 0u); return true;  // GameWorld
            case msg::items::kAvatarDetailReply: {  // a worn piece's popup; another id refused
                if (p->getFlag() != 0) return !Response::readServerMessage(p).empty();
                auto r = decodeReply<PropItemDetailInfoReponse>(p, PropItemDetailInfoReponse::kTypeField);
                EXPECT_TRUE(r);
                if (r) wornDetails.insert(r->name);
                return true;
            }
            default: return false;
        }
    });
    EXPECT_EQ(seen.size(), 15u);
    EXPECT_EQ(wornDetails, (std::set<std::string>{"Astral Blade", "Astral Vest"}));
    EXPECT_EQ(failedSwitches, 1);
    EXPECT_EQ(syncItems, 3u) << "four entries, one key twice";
    EXPECT_EQ(parts, 2u);
}

class AvatarWorld : public qvtest::WorldStandinTest {
protected:
    // The sync list as the page reads it: id -> (level, state), and the two
    // owned amounts.
    struct Sync {
        std::map<uint32_t, std::pair<uint32_t, int>> bonds;
        uint32_t owned1 = 0, owned2 = 0;
    };
    // The last answer of its type (the request's + 1) to a request, decoded;
    // null when none came or it was refused.
    template <class T>
    quorvel::ReplyHolder<T> answer(uint16_t type, const std::vector<uint8_t>& body = {}) {
        const std::vector<qvtest::WorldFrame> got = client.askAll(type, body);
        const qvtest::WorldFrame* f = qvtest::lastOf(got, uint16_t(type + 1));
        if (f == nullptr || f->flag != 0) return {};
        nettest::PacketPtr p = nettest::reply(f->type, f->body, f->flag);
        return quorvel::decodeReply<T>(p.get(), f->type);
    }
    Sync syncList() {
        Sync out;
        auto r = answer<quorvel::AvatarSyncResponse>(0x730c);
        if (!r) return out;
        for (const auto& [key, item] : r->items) out.bonds[item.id] = {item.level, item.state};
        out.owned1 = r->getOwned1();
        out.owned2 = r->getOwned2();
        return out;
    }
    static std::vector<uint8_t> u32(uint32_t id) { return nettest::idBody(id); }
    // "" when accepted, else the refusal's text.
    std::string ask(uint16_t type, uint32_t id) { return nettest::askForId(client, type, id); }
    std::string raise(uint32_t id) { return ask(0x7322, id); }

    // The avatar skill tree as the page shows it: the points left, the
    // first group's spent ones, each skill's level; and one skill's record.
    struct Tree {
        int points = -1, spent = -1;
        std::map<uint32_t, int> levels;
    };
    Tree skillTree() {
        Tree out;
        auto r = answer<quorvel::AvatarSkillListReponse>(0x7400);
        if (!r || r->groups.empty()) return out;
        out.points = r->headerNumber;
        out.spent = r->groups.front().carried3;
        for (const auto& g : r->groups)
            for (const auto& skill : g.skills) out.levels[skill.skillId] = skill.carried6;
        return out;
    }
    int recordLevel(uint32_t id) {
        auto r = answer<quorvel::AvatarSkillInfoReponse>(0x7410, u32(id));
        return r && r->number14 == id ? r->level : -1;
    }
};

// A bond raised costs its two amounts and is a level up in the next list;
// past the amounts, at its highest or not listed it is refused and nothing
// moves.
TEST_F(AvatarWorld, ABondRaisedIsALevelUpAndPaysItsCosts) {
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--inventory", "--avatar"}));
    const Sync before = syncList();
    ASSERT_EQ(before.bonds.at(504), (std::pair<uint32_t, int>{2, 1})) << "Swiftness, learned at level 2";
    ASSERT_EQ(before.owned1, 150u);
    ASSERT_EQ(before.owned2, 200u);
    EXPECT_EQ(raise(504), "");
    const Sync after = syncList();
    EXPECT_EQ(after.bonds.at(504), (std::pair<uint32_t, int>{3, 1}));
    EXPECT_EQ(after.owned1, 0u);
    EXPECT_EQ(after.owned2, 0u);
    EXPECT_EQ(raise(504), "Not enough to raise that bond.");
    EXPECT_EQ(raise(503), "That bond is at its highest level.");
    EXPECT_EQ(raise(999), "That bond is not yours to raise.");
    EXPECT_EQ(syncList().bonds, after.bonds) << "the refusals changed nothing";
}

// A level up costs one of the points left and adds it to the group's spent
// ones; forgetting gives every level's point back. The tree and the
// skill's record tell the same level after each; a refusal moves nothing.
TEST_F(AvatarWorld, AnAvatarSkillLevelUpPaysAPointAndForgettingGivesThemBack) {
    constexpr uint16_t kUpgrade = 0x7406, kForget = 0x7404;
    constexpr uint32_t kRoar = 7101, kClaw = 7102;
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--inventory", "--avatar"}));
    const Tree before = skillTree();
    ASSERT_EQ(before.points, 5);
    ASSERT_EQ(before.spent, 9);
    ASSERT_EQ(before.levels.at(kRoar), 2) << "Roar, 2 of 3";
    ASSERT_EQ(recordLevel(kRoar), 2);

    EXPECT_EQ(ask(kUpgrade, kRoar), "");
    Tree now = skillTree();
    EXPECT_EQ(now.levels.at(kRoar), 3);
    EXPECT_EQ(now.points, 4);
    EXPECT_EQ(now.spent, 10);
    EXPECT_EQ(recordLevel(kRoar), 3);

    const struct {
        uint16_t type;
        uint32_t skill;
        const char* why;
    } kRefused[] = {
        {kUpgrade, kRoar, "That skill is at its highest level."},
        {kUpgrade, kClaw, "Learn that skill first."},
        {kForget, kClaw, "Learn that skill first."},
        {kUpgrade, 9999, "That is not one of your avatar's skills."},
    };
    for (const auto& r : kRefused) EXPECT_EQ(ask(r.type, r.skill), r.why) << std::hex << r.type << " " << r.skill;
    const Tree refused = skillTree();
    EXPECT_EQ(refused.levels, now.levels);
    EXPECT_EQ(refused.points, now.points);
    EXPECT_EQ(refused.spent, now.spent);

    EXPECT_EQ(ask(kForget, kRoar), "");
    now = skillTree();
    EXPECT_EQ(now.levels.at(kRoar), 0);
    EXPECT_EQ(now.points, 7) << "its three levels' points back";
    EXPECT_EQ(now.spent, 7);
    EXPECT_EQ(recordLevel(kRoar), 0);
    EXPECT_EQ(recordLevel(9999), -1) << "another id refused";
}

// A learn takes a skill from level 0 to 1 for one of the points left, which
// its group's spent ones gain; the tree and the record say so. Learned
// again it is answered with result 3 (the detail does nothing); before its
// prerequisite, past the points or not listed it is refused; none of these
// moves anything.
TEST_F(AvatarWorld, AnAvatarSkillLearnedIsLevelOneForAPoint) {
    constexpr uint16_t kLearn = 0x7402;
    constexpr uint32_t kClaw = 7102;
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--inventory", "--avatar"}));
    ASSERT_EQ(skillTree().levels.at(kClaw), 0);
    ASSERT_EQ(recordLevel(kClaw), 0);

    EXPECT_EQ(ask(kLearn, kClaw), "");
    const Tree learned = skillTree();
    EXPECT_EQ(learned.levels.at(kClaw), 1);
    EXPECT_EQ(learned.points, 4);
    EXPECT_EQ(learned.spent, 10);
    EXPECT_EQ(recordLevel(kClaw), 1);
    EXPECT_EQ(ask(0x7406, kClaw), "") << "learned, it levels up";
    EXPECT_EQ(recordLevel(kClaw), 2);
    const Tree now = skillTree();
    EXPECT_EQ(now.points, 3);

    const std::vector<qvtest::WorldFrame> again = client.askAll(kLearn, u32(kClaw));
    const qvtest::WorldFrame* f = qvtest::lastOf(again, uint16_t(kLearn + 1));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->flag, 3) << "already learned";
    EXPECT_EQ(ask(kLearn, 9999), "That is not one of your avatar's skills.");
    const Tree refused = skillTree();
    EXPECT_EQ(refused.levels, now.levels);
    EXPECT_EQ(refused.points, now.points);
    EXPECT_EQ(refused.spent, now.spent);

    // Pounce stands after Stalk: refused while Stalk is unlearned, then the
    // three points left learn three more; the fourth is short of them.
    EXPECT_EQ(ask(kLearn, 7205), "Learn Stalk first.");
    EXPECT_EQ(skillTree().points, 3) << "the refusal took no point";
    for (uint32_t skill : {7103u, 7202u, 7204u}) EXPECT_EQ(ask(kLearn, skill), "") << skill;
    EXPECT_EQ(ask(kLearn, 7205), "Not enough avatar skill points.");
    const Tree spent = skillTree();
    EXPECT_EQ(spent.points, 0);
    EXPECT_EQ(spent.levels.at(7205), 0);
    EXPECT_EQ(recordLevel(7205), 0);
}

}  // namespace
