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
#include "game/net/Response.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/WakeMaterialsResponse.h"
#include "tests/game/net/StandinAnswers.h"
#include "tests/game/net/StandinDecoding.h"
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
        "def piece(loc, slot, number, byte):\n"
        "    return bytes(12) + bytes([loc] + byte) + slot.to_bytes(2, 'little') + bytes.fromhex(world_enhance.uid(number))\n"
        "pieces = world_enhance.PIECES\n"
        "asked = {'0x7701': [sword, blade], '0x7703': sword + bytes([0]), '0x5800': [sword, blade],\n"
        "         '0x2b40': [piece(l, s, n, []) for _, l, s, n in pieces],\n"
        "         '0x2b42': [piece(l, s, n, [1]) for _, l, s, n in pieces],\n"
        "         '0x2b52': piece(1, 6, 42, []), '0x2b44': piece(2, 3, 22, []), '0x2b46': piece(2, 3, 22, [1]),\n"
        "         '0x2b62': bytes(12) + bytes([2, 1]) + (2).to_bytes(4, 'little')}\n");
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
                // A fresh session's vest is whole: the restore is refused, its text and flags still read.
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
            case 0x350c: EXPECT_GT(nettest::readMoneyPush(p.get()), -2000); break;
            case 0x2504:  // the refine's ruby off the bag's stack: op, new mark, the records
                p->readByte();
                p->readByte();
                EXPECT_EQ(nettest::readItemRecords(p.get()), 1u);
                break;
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

// The sword's socket 1 Ruby composed where it is set: with two of the bag's
// rubies, a Star dust and 200 gold it becomes an Emerald in that socket on
// both pages; an Emerald, an empty socket or two at once are refused.
TEST_F(GemInlayWorld, ASocketsRubyComposesIntoAnEmeraldInItsSocket) {
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--inventory", "--bag", "--enhance", "--gems"}));
    const std::vector<uint8_t> sword = {0x02, 21, 0, 0, 0, 0, 0, 0, 0x07};
    const auto socket = [&](uint8_t n) {
        std::vector<uint8_t> body = {1};
        body.insert(body.end(), sword.begin(), sword.end());
        body.push_back(n);
        return body;
    };
    const auto compose = [&](uint8_t n, uint16_t count) {
        std::vector<uint8_t> body = socket(n);
        body.push_back(uint8_t(count));
        body.push_back(uint8_t(count >> 8));
        return client.askAll(0x5f02, body);
    };
    const Seen before = seen(sword);
    ASSERT_EQ(before.inlay, "1Ruby;");
    ASSERT_EQ(before.rubies, 3);
    client.send(0x5f00, socket(1));
    std::vector<qvtest::WorldFrame> frames = client.readUntil(0x5f01);
    ASSERT_FALSE(frames.empty());
    ASSERT_EQ(frames.back().flag, 0);
    nettest::PacketPtr p = nettest::reply(0x5f01, frames.back().body);
    auto terms = quorvel::decodeReply<quorvel::GemCompInfoResponse>(p.get(), 0x5f01);
    ASSERT_TRUE(terms);
    EXPECT_EQ(terms->maxCount, 1) << "one socket, one gem";
    EXPECT_EQ(terms->sourceGem->count, 4) << "the set ruby and the bag's three";
    EXPECT_EQ(terms->resultGem->name, "Emerald");

    const auto refusedWith = [](const std::vector<qvtest::WorldFrame>& got) {
        const qvtest::WorldFrame* f = qvtest::lastOf(got, 0x5f03);
        if (f == nullptr || f->flag == 0) return std::string(f == nullptr ? "no answer" : "");
        nettest::PacketPtr q = nettest::reply(0x5f03, f->body, f->flag);
        return quorvel::Response::readServerMessage(q.get());
    };
    EXPECT_EQ(refusedWith(compose(1, 2)), "A socket holds one gem: compose one at a time.");
    frames = compose(1, 1);
    EXPECT_EQ(refusedWith(frames), "");
    ASSERT_NE(qvtest::lastOf(frames, 0x350c), nullptr) << "the gold paid";
    ASSERT_NE(qvtest::lastOf(frames, 0x2504), nullptr) << "the bag's rubies told";
    const Seen after = seen(sword);
    EXPECT_EQ(after.inlay, "1Emerald;");
    EXPECT_EQ(after.punch, after.inlay);
    EXPECT_EQ(after.rubies, 1);
    EXPECT_EQ(refusedWith(compose(1, 1)), "That gem does not compose.");
    EXPECT_EQ(refusedWith(compose(2, 1)), "No gem is set in that socket.");
    EXPECT_EQ(seen(sword).rubies, 1) << "the refusals took nothing";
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

// The sword's first awakening takes direction 1's materials, as the page
// shows them for it; the blade (level 2 along direction 1) awakened along
// another direction changes its direction at its level, as the page's
// question says.
TEST_F(AwakeningWorld, TheFirstAwakeningTakesDirectionOnesTerms) {
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--inventory", "--bag", "--enhance"}));
    const std::vector<uint8_t> sword = {0x02, 21, 0, 0, 0, 0, 0, 0, 0x07};
    auto first = stateOf(qvtest::lastOf(client.askAll(0x7701, sword), 0x7702));
    ASSERT_TRUE(first);
    ASSERT_EQ(first->header.level, 0);
    ASSERT_EQ(first->materials[0].size(), 2u) << "Soul Dust and a Spirit Gem";
    std::vector<uint8_t> body = sword;
    body.push_back(0);
    auto woke = stateOf(qvtest::lastOf(client.askAll(0x7703, body), 0x7702));
    ASSERT_TRUE(woke) << "the first awakening";
    EXPECT_EQ(woke->header.level, 1);
    EXPECT_EQ(woke->materials[0][0].owned, 2u) << "three Soul Dust spent";
    EXPECT_EQ(woke->materials[0][1].owned, 0u) << "the Spirit Gem spent";
}

TEST_F(AwakeningWorld, AnotherDirectionChangesItAtTheLevel) {
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--inventory", "--bag", "--enhance"}));
    auto changed = stateOf(qvtest::lastOf(client.askAll(0x7703, awaken(4)), 0x7702));
    ASSERT_TRUE(changed) << "along direction 4, no Spirit Gem asked";
    EXPECT_EQ(changed->header.level, 2) << "the level kept";
    EXPECT_EQ(changed->header.currentDirection, 4);
    EXPECT_EQ(changed->materials[0][0].owned, 2u) << "three Soul Dust spent";
}

class RefiningWorld : public qvtest::WorldStandinTest {
protected:
    struct Seen {
        int level = -1;
        int ore = -1, gem = -1;
        uint32_t cost = 0;
    };
    static std::vector<uint8_t> piece(uint8_t loc, uint16_t slot, uint8_t number, bool withByte) {
        std::vector<uint8_t> body = {loc};
        if (withByte) body.push_back(1);
        body.push_back(uint8_t(slot));
        body.push_back(uint8_t(slot >> 8));
        const std::vector<uint8_t> id = {number, 0, 0, 0, 0, 0, 0, 0x07};
        body.insert(body.end(), id.begin(), id.end());
        return body;
    }
    Seen materials(uint8_t loc, uint16_t slot, uint8_t number) {
        Seen s;
        const std::vector<qvtest::WorldFrame> frames = client.askAll(0x2b40, piece(loc, slot, number, false));
        const qvtest::WorldFrame* f = qvtest::lastOf(frames, 0x2b41);
        if (f == nullptr) return s;
        nettest::PacketPtr p = nettest::reply(f->type, f->body, f->flag);
        quorvel::RefiningMaterialsResponse m;
        quorvel::RefiningState rest;
        m.read(p.get());
        rest.read(p.get());
        if (!p->isValid() || m.materials.size() < 2) return s;
        s.level = m.level;
        s.ore = m.materials[0].owned;
        s.gem = m.materials[1].owned;
        s.cost = m.cost;
        return s;
    }
    struct Refined {
        int flag = -1, code = -1, level = -1;
        uint32_t flags = 0;
        int32_t paid = 0;
        bool bagChanged = false;  // a change of the bag's cells pushed with it
    };
    // One refine (or restore) and what came of it: the answer and the gold the money push took.
    Refined ask(uint16_t type, const std::vector<uint8_t>& body) {
        Refined r;
        const std::vector<qvtest::WorldFrame> frames = client.askAll(type, body);
        const qvtest::WorldFrame* f = qvtest::lastOf(frames, uint16_t(type + 1));
        if (f == nullptr) return r;
        r.flag = f->flag;
        nettest::PacketPtr p = nettest::reply(f->type, f->body, f->flag);
        if (type == 0x2b42 && f->flag == 0) {
            quorvel::RefineResult result;
            if (result.read(p.get())) {
                r.code = result.code;
                r.level = result.level;
                r.flags = result.flags;
            }
        } else if (type == 0x2b46) {
            quorvel::RestoreResult result;
            if (result.read(p.get())) r.flags = result.flags;
        }
        r.bagChanged = qvtest::lastOf(frames, 0x2504) != nullptr;
        if (const qvtest::WorldFrame* m = qvtest::lastOf(frames, 0x350c)) {
            nettest::PacketPtr mp = nettest::reply(m->type, m->body, m->flag);
            r.paid = -nettest::readMoneyPush(mp.get());
        }
        return r;
    }
    // The vest's flags in the worn list.
    uint32_t vestFlags() {
        const std::vector<qvtest::WorldFrame> frames = client.askAll(0x2800);
        const qvtest::WorldFrame* f = qvtest::lastOf(frames, 0x2801);
        if (f == nullptr) return 0xffffffffu;
        nettest::PacketPtr p = nettest::reply(f->type, f->body, f->flag);
        const uint16_t n = p->readShort();
        uint32_t flags = 0xffffffffu;
        for (uint16_t i = 0; i < n && p->isValid(); ++i) {
            auto* item = new quorvel::PropItemDisplay(true);
            item->read(p.get());
            if (item->name == "Leather Vest") flags = item->flags;
            item->release();
        }
        return flags;
    }
};

TEST_F(RefiningWorld, ARefineIsPaidSpendsTheStoreAndKeepsTheLevelItGave) {
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--inventory", "--bag", "--enhance"}));
    const Seen before = materials(2, 1, 21);
    EXPECT_EQ(before.level, 3);
    EXPECT_EQ(before.ore, 5);
    EXPECT_EQ(before.gem, 3) << "the bag's three rubies";
    EXPECT_EQ(before.cost, 400u) << "within the sample role's 1100 gold";

    const Refined sword = ask(0x2b42, piece(2, 1, 21, true));
    EXPECT_EQ(sword.flag, 0);
    EXPECT_EQ(sword.code, 1);
    EXPECT_EQ(sword.level, 4);
    EXPECT_EQ(sword.paid, 400);
    EXPECT_TRUE(sword.bagChanged) << "the ruby taken from the bag's stack";
    const Seen after = materials(2, 1, 21);
    EXPECT_EQ(after.level, 4) << "the level stays";
    EXPECT_EQ(after.ore, 2);
    EXPECT_EQ(after.gem, 2) << "a ruby fewer in the bag";
    EXPECT_EQ(materials(1, 2, 41).ore, 2) << "one store for every piece";

    // Two ore where the blade needs three: it refines with what there is and fails.
    const Refined blade = ask(0x2b42, piece(1, 2, 41, true));
    EXPECT_EQ(blade.flag, 0);
    EXPECT_EQ(blade.code, 3);
    EXPECT_EQ(blade.paid, 400);
    const Seen spent = materials(1, 2, 41);
    EXPECT_EQ(spent.level, 5);
    EXPECT_EQ(spent.ore, 0);
    EXPECT_EQ(spent.gem, 1) << "its ruby taken all the same";

    // No ore left: refused, no gold taken.
    const Refined none = ask(0x2b42, piece(1, 2, 41, true));
    EXPECT_NE(none.flag, 0);
    EXPECT_EQ(none.paid, 0);
    EXPECT_FALSE(none.bagChanged);
    EXPECT_EQ(materials(2, 1, 21).level, 4);
}

// A piece the refining does not know (one handed over in the session) is
// refused in the page's own form, so the page tells why.
TEST_F(RefiningWorld, AnUnknownPieceIsRefusedWithTheWholePageAndWhy) {
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--inventory", "--bag", "--enhance"}));
    const std::vector<qvtest::WorldFrame> frames = client.askAll(0x2b40, piece(1, 3, 99, false));
    const qvtest::WorldFrame* f = qvtest::lastOf(frames, 0x2b41);
    ASSERT_NE(f, nullptr);
    EXPECT_NE(f->flag, 0);
    nettest::PacketPtr p = nettest::reply(f->type, f->body, f->flag);
    quorvel::RefiningMaterialsResponse m;
    quorvel::RefiningState rest;
    m.read(p.get());
    rest.read(p.get());
    EXPECT_TRUE(p->isValid());
    EXPECT_EQ(p->remaining(), 0u);
    EXPECT_TRUE(m.materials.empty());
    EXPECT_FALSE(rest.message.empty());
}

TEST_F(RefiningWorld, ADamagedVestStaysDamagedUntilARestoreThatIsPaid) {
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--inventory", "--bag", "--enhance"}));
    const std::vector<uint8_t> vest = piece(2, 3, 22, false), vestRefine = piece(2, 3, 22, true);
    EXPECT_EQ(vestFlags(), 0u);
    EXPECT_NE(ask(0x2b44, vest).flag, 0) << "a whole vest needs no restore";
    EXPECT_NE(ask(0x2b46, vestRefine).flag, 0);

    const Refined damaged = ask(0x2b42, vestRefine);
    EXPECT_EQ(damaged.code, 4);
    EXPECT_EQ(damaged.flags, 0x2u);
    EXPECT_EQ(vestFlags(), 0x2u) << "the worn list carries the damage, so the frame opens on it damaged";
    const Refined again = ask(0x2b42, vestRefine);
    EXPECT_NE(again.flag, 0) << "a damaged vest is restored first";
    EXPECT_EQ(again.paid, 0);

    EXPECT_EQ(ask(0x2b44, vest).flag, 0) << "the restore's question";
    const Refined restored = ask(0x2b46, vestRefine);
    EXPECT_EQ(restored.flag, 0);
    EXPECT_EQ(restored.flags, 0u);
    EXPECT_EQ(restored.paid, 300);
    EXPECT_EQ(vestFlags(), 0u);
    EXPECT_EQ(materials(2, 3, 22).level, 0);

    // Two ore left where three are needed: the refine fails for the lack, the vest stays whole.
    const Refined short_ = ask(0x2b42, vestRefine);
    EXPECT_EQ(short_.code, 3);
    EXPECT_EQ(short_.flags, 0u);
    EXPECT_EQ(short_.paid, 400);
    // No gold left: refused, nothing taken.
    const Refined unpaid = ask(0x2b42, vestRefine);
    EXPECT_NE(unpaid.flag, 0);
    EXPECT_EQ(unpaid.paid, 0);
    EXPECT_EQ(vestFlags(), 0u);
}

}  // namespace
