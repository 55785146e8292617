// The sample world's enhancement answers (tools/standin/world_enhance.py,
// written from the wire layouts, not from the client) decode with the
// client's own readers to their end, and every refine result code is there.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "game/net/NetPackage.h"
#include "game/net/PunchMaterialResponse.h"
#include "game/net/RefiningMaterialsResponse.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/WakeMaterialsResponse.h"
#include "tests/game/net/StandinAnswers.h"
#include "tests/game/net/TestBody.h"
#include "tests/support/net/WorldStandin.h"
#include "game/net/GemMessages.h"
#include "game/net/PropItemDisplay.h"

namespace {

using Answer = nettest::StandinAnswer;

std::vector<Answer> enhanceAnswers() {
    return nettest::standinAnswers(
        "import world_enhance\n"
        "into = world_enhance.replies()\n"
        "sword, blade = (bytes(12) + bytes.fromhex(world_enhance.located(*p)) for p in ((2, 21), (1, 41)))\n"
        "asked = {'0x7701': [sword, blade], '0x7703': sword + bytes([0])}\n");
}

TEST(EnhancementStandin, EveryAnswerDecodesToItsEnd) {
    const std::vector<Answer> all = enhanceAnswers();
    ASSERT_GE(all.size(), 20u);
    std::set<int> codes;
    std::set<int> levels;
    for (const Answer& a : all) {
        const int type = std::stoi(a.reply, nullptr, 16);
        nettest::PacketPtr p = nettest::reply(uint16_t(type), a.body);
        switch (type) {
            case 0x2b41: {
                quorvel::RefiningMaterialsResponse m;
                quorvel::RefiningState rest;
                m.read(p.get());
                rest.read(p.get());
                EXPECT_TRUE(p->isValid());
                break;
            }
            case 0x2b43: {
                quorvel::RefineResult r;
                EXPECT_TRUE(r.read(p.get()));
                codes.insert(r.code);
                break;
            }
            case 0x2b47: {
                quorvel::RestoreResult r;
                EXPECT_TRUE(r.read(p.get()));
                break;
            }
            case 0x2b63: {
                quorvel::LuckyStonesResult r;
                EXPECT_TRUE(r.read(p.get()));
                break;
            }
            case 0x5801:
                EXPECT_NE(quorvel::decodeReply<quorvel::PunchMaterialResponse>(p.get(), 0x5801), nullptr);
                break;
            case 0x7702: {
                auto r = quorvel::decodeReply<quorvel::WakeMaterialsResponse>(p.get(), 0x7702);
                ASSERT_NE(r, nullptr);
                levels.insert(r->header.level);
                break;
            }
            case 0x2b45:
            case 0x2b53: EXPECT_FALSE(p->readString().empty()); break;
            default: break;
        }
        EXPECT_EQ(p->remaining(), 0u) << a.reply;
    }
    EXPECT_EQ(codes, (std::set<int>{1, 2, 3, 4}));
    EXPECT_EQ(levels, (std::set<int>{0, 1, 2})) << "the sword, the blade, the sword's first awakening";
}

class GemInlayWorld : public qvtest::WorldStandinTest {
protected:
    // A piece's sockets on both pages: socket -> gem name, the inlay's and
    // the punch terms', and the bag's rubies as the inlay offers them.
    struct Seen {
        std::string inlay, punch;
        int rubies = -1;
    };
    Seen seen(const std::vector<uint8_t>& piece) {
        Seen s;
        client.send(0x580a, piece);
        std::vector<qvtest::WorldFrame> frames = client.readUntil(0x580b);
        if (!frames.empty() && frames.back().type == 0x580b) {
            nettest::PacketPtr p = nettest::reply(frames.back().type, frames.back().body, frames.back().flag);
            auto m = quorvel::decodeReply<quorvel::MountMaterialResponse>(p.get(), 0x580b);
            if (m) {
                for (const auto& g : m->inlaidGems) s.inlay += std::to_string(g.socket) + g.gem->name + ";";
                for (const quorvel::PropItemDisplay* g : m->candidateGems) {
                    if (g->templateId == 5001) s.rubies = g->count;
                }
            }
        }
        client.send(0x5800, piece);
        frames = client.readUntil(0x5801);
        if (!frames.empty() && frames.back().type == 0x5801) {
            nettest::PacketPtr p = nettest::reply(frames.back().type, frames.back().body, frames.back().flag);
            auto m = quorvel::decodeReply<quorvel::PunchMaterialResponse>(p.get(), 0x5801);
            if (m) {
                for (const auto& g : m->info.gems) s.punch += std::to_string(g.socket) + g.item->name + ";";
            }
        }
        return s;
    }
    const qvtest::WorldFrame* inlay(const std::vector<uint8_t>& piece, std::vector<qvtest::WorldFrame>& frames) {
        std::vector<uint8_t> body = piece;
        body.insert(body.end(), ruby.begin(), ruby.end());
        frames = client.askAll(0x5804, body);
        const qvtest::WorldFrame* found = nullptr;
        for (const auto& f : frames) {
            if (f.type == 0x5805) found = &f;
        }
        return found;
    }
    // The bag's Ruby stack (unit 43).
    const std::vector<uint8_t> ruby = {43, 0, 0, 0, 0, 0, 0, 7};
};

TEST_F(GemInlayWorld, AnInlaidGemLeavesTheBagForTheFirstFreeOpenSocketOnBothPages) {
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--inventory", "--bag", "--enhance", "--gems"}));
    // The worn Iron Sword: two sockets open, a ruby in the first.
    const std::vector<uint8_t> sword = {0x02, 21, 0, 0, 0, 0, 0, 0, 0x07};
    const Seen before = seen(sword);
    EXPECT_EQ(before.inlay, "1Ruby;");
    EXPECT_EQ(before.punch, before.inlay);
    ASSERT_GT(before.rubies, 0);

    std::vector<qvtest::WorldFrame> frames;
    const qvtest::WorldFrame* done = inlay(sword, frames);
    ASSERT_NE(done, nullptr);
    EXPECT_EQ(done->flag, 0);
    bool pushed = false;
    for (const auto& f : frames) pushed = pushed || f.type == 0x2504;
    EXPECT_TRUE(pushed) << "the bag's stack told";
    const Seen after = seen(sword);
    EXPECT_EQ(after.inlay, "1Ruby;2Ruby;");
    EXPECT_EQ(after.punch, after.inlay);
    EXPECT_EQ(after.rubies, before.rubies - 1);

    // Both open sockets set: refused, nothing moves.
    done = inlay(sword, frames);
    ASSERT_NE(done, nullptr);
    EXPECT_NE(done->flag, 0);
    for (const auto& f : frames) EXPECT_NE(f.type, 0x2504);
    const Seen still = seen(sword);
    EXPECT_EQ(still.inlay, after.inlay);
    EXPECT_EQ(still.rubies, after.rubies);
}

class AwakeningWorld : public qvtest::WorldStandinTest {
protected:
    // The state the page is given: after an awakening, the push that follows it.
    quorvel::ReplyHolder<quorvel::WakeMaterialsResponse> stateOf(const qvtest::WorldFrame* f) {
        if (f == nullptr || f->flag != 0) return {};
        nettest::PacketPtr p = nettest::reply(f->type, f->body);
        return quorvel::decodeReply<quorvel::WakeMaterialsResponse>(p.get(), 0x7702);
    }
    std::vector<uint8_t> awaken(uint8_t direction) {
        std::vector<uint8_t> body = blade;
        body.push_back(direction);
        return body;
    }
    // The bag's Ember Blade: location 1, its unit id.
    const std::vector<uint8_t> blade = {0x01, 41, 0, 0, 0, 0, 0, 0, 0x07};
};

TEST_F(AwakeningWorld, AnAwakeningSpendsItsMaterialsAndTheBladeStaysALevelUpAlongIt) {
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--inventory", "--bag", "--enhance"}));
    auto before = stateOf(qvtest::lastOf(client.askAll(0x7701, blade), 0x7702));
    ASSERT_TRUE(before);
    EXPECT_EQ(before->header.level, 2);
    ASSERT_FALSE(before->materials[0].empty());
    EXPECT_EQ(before->materials[0][0].owned, 5u);

    // Along direction 3 the blade will not go: refused, nothing spent.
    std::vector<qvtest::WorldFrame> done = client.askAll(0x7703, awaken(3));
    ASSERT_NE(qvtest::lastOf(done, 0x7704), nullptr);
    EXPECT_NE(qvtest::lastOf(done, 0x7704)->flag, 0);
    EXPECT_EQ(qvtest::lastOf(done, 0x7702), nullptr);

    done = client.askAll(0x7703, awaken(1));
    ASSERT_NE(qvtest::lastOf(done, 0x7704), nullptr);
    EXPECT_EQ(qvtest::lastOf(done, 0x7704)->flag, 0);
    auto pushed = stateOf(qvtest::lastOf(done, 0x7702));
    ASSERT_TRUE(pushed) << "the new state follows the answer";
    auto asked = stateOf(qvtest::lastOf(client.askAll(0x7701, blade), 0x7702));
    ASSERT_TRUE(asked);
    for (const auto* r : {pushed.get(), asked.get()}) {
        EXPECT_EQ(r->header.level, 3);
        EXPECT_EQ(r->header.currentDirection, 1);
        EXPECT_EQ(r->materials[0][0].owned, 2u) << "three Soul Dust spent";
        EXPECT_EQ(r->materials[0][1].owned, 0u) << "the Spirit Gem spent";
        ASSERT_FALSE(r->current.lines.empty());
        EXPECT_EQ(r->current.lines[0].valueB, before->directions[0].lines[0].valueB)
            << "the record now is the direction's";
    }
    // Two Soul Dust left: the next awakening is refused.
    done = client.askAll(0x7703, awaken(4));
    ASSERT_NE(qvtest::lastOf(done, 0x7704), nullptr);
    EXPECT_NE(qvtest::lastOf(done, 0x7704)->flag, 0);
}

}  // namespace
