// The sample world's divining window (tools/standin/world_soul.py, written
// from the wire layouts, not from the client) decodes with the client's
// own readers to its end: the level that opens three worn slots, the state
// with three worn cards and nine pack cards (two junk, one locked, one
// upgrading) in a pack of twelve, one and five divined cards, the
// refused five-times divining and the pack list; on a session, the pack
// list follows what was divined and sold, and a live session's cards are
// divined, devoured and worn once each.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/features/soul/CLicensing.h"
#include "game/net/BloodSoulMessages.h"
#include "game/net/MessageTypes.h"
#include "game/net/Response.h"
#include "game/net/ResponseDecoding.h"
#include "tests/game/net/StandinDecoding.h"
#include "tests/game/net/TestBody.h"
#include "tests/support/net/WorldStandin.h"

namespace {

using quorvel::NetPackage;

TEST(BloodSoulStandin, EveryAnswerDecodesToItsEnd) {
    // A live world's divinings on the state's pack: one card fits in its
    // free cells (and is paid), five do not (a refusal).
    const auto all = nettest::standinAnswers(
        "import world_soul\ninto = world_soul.blood_soul_replies()\n"
        "asked = {'0x6100': [bytes(12) + b'\\x01', bytes(12) + b'\\x05']}\n");
    std::set<size_t> divined;
    std::set<std::string> refusals;
    int level = 0;
    const auto seen = nettest::decodeEveryAnswer(all, [&](const nettest::StandinAnswer&, NetPackage* p) {
        using namespace quorvel;
        switch (p->getType()) {
            case msg::kLevelUp:
                level = p->readByte();
                for (int i = 0; i < 6; ++i) p->readInt();
                return true;
            case msg::bloodsoul::kInfoReply: {
                auto r = decodeReply<BloodSoulInfoResponse>(p, p->getType());
                EXPECT_TRUE(r);
                if (!r) return true;
                EXPECT_EQ(r->wornCards.size(), 3u);
                EXPECT_EQ(r->capacity, 12);
                EXPECT_EQ(r->packCards.size(), 9u);
                int junk = 0, locked = 0, upgrading = 0;
                for (const BloodSoulCard& c : r->packCards) {
                    junk += c.isJunk();
                    locked += c.state == BloodSoulCard::kStateLocked;
                    upgrading += c.state == BloodSoulCard::kStateUpgrading;
                    EXPECT_LT(c.slot, r->capacity);
                }
                EXPECT_EQ(junk, 2);
                EXPECT_EQ(locked, 1);
                EXPECT_EQ(upgrading, 1);
                EXPECT_GT(r->strength, 0u);
                return true;
            }
            case msg::bloodsoul::kDivineReply: {
                std::string text;
                auto r = decodeReply<DivineResultResponse>(p, p->getType(), &text);
                if (!r) {
                    EXPECT_NE(p->getFlag(), 0);
                    refusals.insert(text);
                    return true;
                }
                divined.insert(r->cards.size());
                EXPECT_EQ(r->notice.empty(), r->cards.size() == 1) << "the five-times divining has its notice";
                return true;
            }
            case msg::bloodsoul::kPackListReply: {
                CardPackListResponse r;
                r.capacity = 12;
                EXPECT_TRUE(r.decode(p));
                EXPECT_EQ(r.cards.size(), 9u) << "the pack of the state";
                return true;
            }
            case msg::kCurrencyChanged:
                // A live world's divining takes its price from the wallet.
                nettest::readMoneyPush(p);
                return true;
            default: return false;
        }
    });
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(quorvel::CLicensing::openSlots(level), 3) << "three worn cards, three open slots";
    EXPECT_EQ(divined, (std::set<size_t>{1, 5}));
    EXPECT_EQ(refusals, (std::set<std::string>{"Not enough gold."}));
}

class BloodSoulWorld : public qvtest::WorldStandinTest {
protected:
    // The pack list as the window reads it: card id -> cell.
    std::map<uint64_t, int> packList() {
        std::map<uint64_t, int> out;
        const std::vector<qvtest::WorldFrame> got = client.askAll(0x6110);
        const qvtest::WorldFrame* f = qvtest::lastOf(got, 0x6111);
        if (f == nullptr) return out;
        nettest::PacketPtr p = nettest::reply(f->type, f->body, f->flag);
        quorvel::CardPackListResponse r;
        r.capacity = 12;
        if (!r.decode(p.get())) return out;
        for (const quorvel::BloodSoulCard& c : r.cards) out[c.id] = c.slot;
        return out;
    }
    static std::vector<uint8_t> idBody(uint64_t id, std::vector<uint8_t> lead = {}) {
        for (int i = 0; i < 8; ++i) lead.push_back(uint8_t(id >> (8 * i)));
        return lead;
    }
    void sell(uint64_t id) { client.askAll(0x6108, idBody(id)); }
    // The last frame of `type` a request brought, decoded (null when
    // refused or missing); its flag in `flag`.
    template <class T>
    quorvel::ReplyHolder<T> ask(uint16_t request, const std::vector<uint8_t>& body, uint16_t type, int* flag = nullptr,
                                std::vector<qvtest::WorldFrame>* frames = nullptr) {
        std::vector<qvtest::WorldFrame> got = client.askAll(request, body);
        const qvtest::WorldFrame* f = qvtest::lastOf(got, type);
        if (flag != nullptr) *flag = f != nullptr ? f->flag : -1;
        if (frames != nullptr) *frames = got;
        if (f == nullptr || f->flag != 0) return quorvel::ReplyHolder<T>();
        nettest::PacketPtr p = nettest::reply(f->type, f->body, f->flag);
        return quorvel::decodeReply<T>(p.get(), T::kTypeField);
    }
    // The flag of the last frame of `type` a request brought (-1: none).
    int flagOf(uint16_t request, const std::vector<uint8_t>& body, uint16_t type) {
        const std::vector<qvtest::WorldFrame> got = client.askAll(request, body);
        const qvtest::WorldFrame* f = qvtest::lastOf(got, type);
        return f != nullptr ? f->flag : -1;
    }
    // The pack list's card of that id, or a card with id 0.
    quorvel::BloodSoulCard packCard(uint64_t id) {
        std::vector<qvtest::WorldFrame> got = client.askAll(0x6110);
        const qvtest::WorldFrame* f = qvtest::lastOf(got, 0x6111);
        if (f == nullptr) return quorvel::BloodSoulCard();
        quorvel::CardPackListResponse r;
        r.capacity = 12;
        nettest::PacketPtr p = nettest::reply(f->type, f->body, f->flag);
        if (r.decode(p.get())) {
            for (const quorvel::BloodSoulCard& c : r.cards) {
                if (c.id == id) return c;
            }
        }
        return quorvel::BloodSoulCard();
    }
};

// The pack list is the session's pack: the card divined in its cell; a card
// sold, and the junk sold at once, gone; the locked card refused stays (the
// window asks for the list to put it back).
TEST_F(BloodSoulWorld, ThePackListIsWhatWasDivinedAndSold) {
    constexpr uint64_t kVenom = 2002, kDawn = 2004, kAsh = 2005, kTide = 2006, kFrost = 3001;
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--inventory", "--soul"}));
    std::map<uint64_t, int> pack = packList();
    ASSERT_EQ(pack.size(), 9u);
    EXPECT_EQ(pack.at(kTide), 5);

    client.askAll(0x6100, {1});
    pack = packList();
    ASSERT_EQ(pack.size(), 10u);
    EXPECT_EQ(pack.at(kFrost), 9) << "the divined card in its cell";

    sell(kTide);
    sell(kVenom);
    pack = packList();
    EXPECT_EQ(pack.count(kTide), 0u) << "sold";
    EXPECT_EQ(pack.count(kVenom), 1u) << "refused: still in the pack";

    sell(0);
    pack = packList();
    EXPECT_EQ(pack.count(kDawn) + pack.count(kAsh), 0u) << "the junk sold at once";
    EXPECT_EQ(pack.size(), 7u);
}

// A live session: each divining brings new cards (their own ids) into
// free cells for its price, a divining the pack has no room for takes
// nothing; the devour window lists what the pack still holds, the fed
// card's level and detail follow what it ate (a worn one pushed as worn),
// and with nothing left the devour is refused; a worn card taken off and put on again comes back to
// its slot with the strength it left; a locked card is not put on.
TEST_F(BloodSoulWorld, ALiveSessionsCardsAreDivinedDevouredAndWornOnceEach) {
    using namespace quorvel;
    constexpr uint64_t kStone = 2001, kVenom = 2002, kEmber = 1001, kFrost = 1002;
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--inventory", "--soul"}, false));
    std::set<uint64_t> ids;
    std::set<int> cells = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    auto divine = [&](uint8_t times, int* flag) {
        std::vector<qvtest::WorldFrame> frames;
        auto r = ask<DivineResultResponse>(0x6100, {times}, 0x6101, flag, &frames);
        const qvtest::WorldFrame* paid = qvtest::lastOf(frames, 0x350c);
        EXPECT_EQ(paid != nullptr, *flag == 0) << "paid only when given";
        if (!r) return size_t(0);
        for (const BloodSoulCard& c : r->cards) {
            EXPECT_TRUE(ids.insert(c.id).second) << "a new card " << c.id;
            EXPECT_TRUE(cells.insert(c.slot).second && c.slot < 12) << "a free cell " << c.slot;
            EXPECT_EQ(packCard(c.id).slot, c.slot) << "in the pack";
        }
        return r->cards.size();
    };
    int flag = 0;
    EXPECT_EQ(divine(1, &flag), 1u);
    EXPECT_EQ(divine(1, &flag), 1u);
    EXPECT_EQ(divine(5, &flag), 0u);
    EXPECT_EQ(flag, 1) << "five do not fit in the one cell left";

    // The Stone (level 3, 10 of 150) eats the three candidates and both
    // divined cards: 150 more, a level up, 10 of 200.
    auto open = ask<DevourOpenResponse>(0x610c, idBody(kStone), 0x610d);
    ASSERT_TRUE(open);
    EXPECT_EQ(open->candidateIds.size(), 5u);
    auto ate = ask<DevourResponse>(0x610e, idBody(0, idBody(kStone)), 0x610f);
    ASSERT_TRUE(ate);
    EXPECT_EQ(ate->gains.size(), 5u);
    const BloodSoulCard stone = packCard(kStone);
    EXPECT_EQ(stone.level, 4);
    EXPECT_EQ(stone.exp, 10u);
    auto detail = ask<CardDetailResponse>(0x610a, idBody(kStone), 0x610b);
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->detail.expMax, 200u) << "the detail at the level reached";
    for (const auto& [id, exp] : ate->gains) EXPECT_EQ(packCard(id).id, 0u) << id << " eaten";
    open = ask<DevourOpenResponse>(0x610c, idBody(kStone), 0x610d);
    ASSERT_TRUE(open);
    EXPECT_TRUE(open->candidateIds.empty()) << "nothing eaten comes back";
    ask<DevourResponse>(0x610e, idBody(0, idBody(kStone)), 0x610f, &flag);
    EXPECT_EQ(flag, 1) << "nothing left to devour";
    EXPECT_EQ(packCard(kStone).exp, 10u);
    cells.clear();
    for (const auto& [id, cell] : packList()) cells.insert(cell);
    EXPECT_EQ(divine(5, &flag), 5u) << "room again";
    // A worn card fed is pushed as the worn card it is.
    std::vector<qvtest::WorldFrame> fed;
    ask<DevourResponse>(0x610e, idBody(0, idBody(kEmber)), 0x610f, &flag, &fed);
    EXPECT_EQ(flag, 0);
    EXPECT_NE(qvtest::lastOf(fed, 0x6106), nullptr);
    EXPECT_EQ(qvtest::lastOf(fed, 0x6107), nullptr);

    // Frost off (into a free cell) and on again (into the slot it left).
    auto off = ask<CardWearResponse>(0x6104, idBody(kFrost, {2}), 0x6105);
    ASSERT_TRUE(off);
    EXPECT_EQ(off->strength, 1234u - 12u);
    EXPECT_EQ(packCard(kFrost).id, kFrost);
    ask<CardWearResponse>(0x6104, idBody(kVenom, {1}), 0x6105, &flag);
    EXPECT_EQ(flag, 1) << "the locked Venom stays in the pack";
    EXPECT_EQ(packCard(kVenom).id, kVenom);
    std::vector<qvtest::WorldFrame> frames;
    auto on = ask<CardWearResponse>(0x6104, idBody(kFrost, {1}), 0x6105, &flag, &frames);
    ASSERT_TRUE(on);
    EXPECT_EQ(on->strength, 1234u);
    const qvtest::WorldFrame* worn = qvtest::lastOf(frames, 0x6106);
    ASSERT_NE(worn, nullptr);
    nettest::PacketPtr p = nettest::reply(worn->type, worn->body, worn->flag);
    auto pushed = decodeReply<CardPushResponse>(p.get(), 0x6106);
    ASSERT_TRUE(pushed);
    EXPECT_EQ(pushed->card.slot, 1) << "the slot Frost left";
    EXPECT_EQ(packCard(kFrost).id, 0u) << "no longer in the pack";
    ask<CardWearResponse>(0x6104, idBody(stone.id, {1}), 0x6105, &flag);
    EXPECT_EQ(flag, 1) << "every open slot worn";
}

// The world opens the worn slots by the entered role's level, as the
// window locks them: pack cards go on until every open slot is worn, then
// the refusal names the level of the next slot, or that every slot is worn.
TEST_F(BloodSoulWorld, TheWornSlotsOpenWithTheRolesLevel) {
    struct Case {
        const char* account;
        uint32_t role;
        int level;
        const char* refusal;
    };
    const Case cases[] = {
        {"sample1", qvtest::kSampleRole, 41, "Every open slot is worn; the next slot opens at level 49."},
        {"veteran", 1003, 65, "Every slot is worn: take a card off first."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.account);
        ASSERT_NO_FATAL_FAILURE(start({"--inventory", "--soul"}));
        ASSERT_TRUE(client.connect(server->port()));
        client.enter(c.account, c.role);
        std::vector<qvtest::WorldFrame> got = client.askAll(0x6110);
        const qvtest::WorldFrame* f = qvtest::lastOf(got, 0x6111);
        ASSERT_NE(f, nullptr);
        quorvel::CardPackListResponse pack;
        pack.capacity = 12;
        nettest::PacketPtr list = nettest::reply(f->type, f->body, f->flag);
        ASSERT_TRUE(pack.decode(list.get()));
        // Three are worn to begin with.
        int worn = 3;
        std::string said;
        for (const quorvel::BloodSoulCard& card : pack.cards) {
            if (card.isJunk() || card.state != quorvel::BloodSoulCard::kStateNormal) continue;
            got = client.askAll(0x6104, idBody(card.id, {1}));
            const qvtest::WorldFrame* answer = qvtest::lastOf(got, 0x6105);
            ASSERT_NE(answer, nullptr);
            if (answer->flag != 0) {
                nettest::PacketPtr p = nettest::reply(answer->type, answer->body, answer->flag);
                said = quorvel::Response::readServerMessage(p.get());
                break;
            }
            ++worn;
        }
        EXPECT_EQ(worn, quorvel::CLicensing::openSlots(c.level));
        EXPECT_EQ(said, c.refusal);
    }
}

// A lock is the card's: the pack list shows it locked, its sale is
// refused until it is unlocked, and it is not put on.
TEST_F(BloodSoulWorld, ALockIsKeptAndALockedCardIsNotSoldOrWorn) {
    using namespace quorvel;
    constexpr uint64_t kStone = 2001, kFrost = 1002;
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--inventory", "--soul"}));
    auto locked = ask<CardStateResponse>(0x6113, idBody(kStone, {}), 0x6114);
    ASSERT_FALSE(locked) << "the lock's byte is missing";
    std::vector<uint8_t> lock = idBody(kStone);
    lock.push_back(1);
    locked = ask<CardStateResponse>(0x6113, lock, 0x6114);
    ASSERT_TRUE(locked);
    EXPECT_EQ(locked->state, BloodSoulCard::kStateLocked);
    EXPECT_EQ(packCard(kStone).state, BloodSoulCard::kStateLocked);
    EXPECT_EQ(flagOf(0x6108, idBody(kStone), 0x6109), 1) << "a locked card is not sold";
    EXPECT_EQ(flagOf(0x6104, idBody(kFrost, {2}), 0x6105), 0) << "a slot free";
    EXPECT_EQ(flagOf(0x6104, idBody(kStone, {1}), 0x6105), 1) << "nor put on";
    lock.back() = 0;
    ASSERT_TRUE(ask<CardStateResponse>(0x6113, lock, 0x6114));
    EXPECT_EQ(flagOf(0x6108, idBody(kStone), 0x6109), 0) << "unlocked, sold";
    EXPECT_EQ(packCard(kStone).id, 0u);
}

}  // namespace
