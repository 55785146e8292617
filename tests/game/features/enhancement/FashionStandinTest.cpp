// The sample world's fashion composition (tools/standin/world_fashion.py,
// written from the wire layouts, not from the client) over the wire, read
// with the client's own readers, whole: the robe's state, its level table
// and the candidates are the session's fashion bag, and a composition
// spends its materials out of that bag and raises the robe everywhere it
// is shown.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/features/enhancement/FashionRecord.h"
#include "game/net/FashionComposedReply.h"
#include "game/net/NetPackage.h"
#include "game/net/Pack.h"
#include "game/net/PacksackResponse.h"
#include "game/net/PropItemDetailInfoReponse.h"
#include "game/net/PropItemDisplay.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/UnitId.h"
#include "tests/game/net/TestBody.h"
#include "tests/support/net/WorldStandin.h"

namespace {

using qvtest::lastOf;
using qvtest::WorldFrame;
using quorvel::FashionComposedReply;
using quorvel::FashionRecord;

constexpr uint8_t kInFashionBag = 3;
constexpr uint64_t kRobe = 51, kHat = 52, kScarf = 53;
constexpr uint32_t kHatTemplate = 6002, kScarfTemplate = 6003;

// A sample fashion's 8-byte id: its number, the item type 7 in byte 7.
std::vector<uint8_t> idOf(uint64_t number) {
    std::vector<uint8_t> id(quorvel::UnitId::kSize, 0);
    for (size_t i = 0; i < 7; ++i) id[i] = uint8_t(number >> (8 * i));
    id[7] = 7;
    return id;
}

std::vector<uint8_t> operator+(std::vector<uint8_t> a, const std::vector<uint8_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<uint8_t> robeAsked() { return idOf(kRobe) + std::vector<uint8_t>{kInFashionBag}; }

std::vector<uint8_t> composeBody(const std::vector<uint64_t>& materials) {
    std::vector<uint8_t> body = robeAsked() + std::vector<uint8_t>{uint8_t(materials.size()), 0};
    for (uint64_t m : materials) body = body + idOf(m);
    return body;
}

nettest::PacketPtr packetOf(const WorldFrame& f) { return nettest::reply(f.type, f.body, f.flag); }

class FashionStandin : public qvtest::WorldStandinTest {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(enterWorld({"--bag", "--fashion"})); }

    const WorldFrame answer(uint16_t type, const std::vector<uint8_t>& body, uint16_t reply) {
        client.send(type, body);
        std::vector<WorldFrame> frames = client.readUntil(reply);
        if (frames.empty() || frames.back().type != reply) {
            ADD_FAILURE() << "no answer " << std::hex << reply;
            return WorldFrame{};
        }
        return frames.back();
    }

    // The robe's state and then its level table and candidates, as the
    // window reads them into one record.
    bool record(FashionRecord& into) {
        const WorldFrame info = answer(0x5f10, robeAsked(), 0x5f11);
        const WorldFrame materials = answer(0x5f12, robeAsked(), 0x5f13);
        nettest::PacketPtr a = packetOf(info), b = packetOf(materials);
        const bool whole = info.flag == 0 && materials.flag == 0 && into.readInfo(a.get()) &&
                           a->remaining() == 0 && into.readCandidates(b.get()) && b->remaining() == 0;
        EXPECT_TRUE(whole) << "state and materials read whole";
        return whole;
    }

    // The fashion bag as the bag screen asks for it.
    std::vector<const quorvel::PropItemDisplay*> bag() {
        const WorldFrame f = answer(0x6800, {}, 0x6801);
        nettest::PacketPtr p = packetOf(f);
        models.emplace_back(new quorvel::PacksackResponse());
        std::vector<const quorvel::PropItemDisplay*> out;
        EXPECT_TRUE(models.back()->decodePack(p.get(), 2));
        if (quorvel::Pack* pack = models.back()->getPack()) {
            for (uint64_t n : {kRobe, kHat, kScarf}) {
                const std::vector<uint8_t> id = idOf(n);
                out.push_back(pack->findItemByUnitId(quorvel::UnitId(id.data())));
            }
        }
        return out;
    }

    // The detail the robe's bag popup (0x6807: u16 slot, the id) shows.
    uint16_t robePopupLevel() {
        const WorldFrame f = answer(0x6807, std::vector<uint8_t>{0, 0} + idOf(kRobe), 0x6808);
        nettest::PacketPtr p = packetOf(f);
        auto detail = quorvel::decodeReply<quorvel::PropItemDetailInfoReponse>(p.get(), 0x6808);
        EXPECT_TRUE(detail && detail->equipment) << "the robe's detail";
        return detail && detail->equipment ? detail->equipment->plusLevel : 0;
    }

    std::vector<std::unique_ptr<quorvel::PacksackResponse>> models;
};

TEST_F(FashionStandin, TheStateTheCandidatesAndEveryPopupAreTheSessionsFashionBag) {
    FashionRecord r;
    ASSERT_TRUE(record(r));
    EXPECT_EQ(r.name, "Festival Robe");
    EXPECT_EQ(r.level(), 2);
    EXPECT_EQ(r.exp(), 30u);
    EXPECT_EQ(r.expNeeded(), 120u);
    EXPECT_NE(r.nextItem(), nullptr);
    // One entry a level still to come, the first what the next still needs.
    EXPECT_EQ(r.levelExp(), (std::vector<uint32_t>{90, 200}));
    ASSERT_EQ(r.candidates().size(), 2u);
    EXPECT_EQ(r.candidates()[0].id, quorvel::UnitId(idOf(kHat).data()));
    EXPECT_EQ(r.candidates()[1].id, quorvel::UnitId(idOf(kScarf).data()));
    EXPECT_TRUE(FashionRecord::warns(r.candidates()[1]));
    EXPECT_EQ(FashionRecord::levelOf(r.candidates()[1]), 3);

    const auto held = bag();
    ASSERT_EQ(held.size(), 3u);
    for (const auto* item : held) ASSERT_NE(item, nullptr);
    EXPECT_EQ(held[0]->refineLevel, 2) << "the robe's level on its bag icon";
    EXPECT_EQ(held[2]->refineLevel, 3) << "the scarf's, as its candidate row";
    EXPECT_EQ(robePopupLevel(), 2);

    // The composition's popups: the robe, a candidate, the next item, another.
    struct Case {
        uint8_t mode;
        std::vector<uint8_t> described;
        std::string name;
    } cases[] = {
        {1, idOf(kRobe), "Festival Robe"},
        {2, idOf(kHat), "Summer Hat"},
        {3, {0xd5, 0x17, 0, 0, 0, 0, 0, 0}, "Radiant Robe"},
        {4, {0x3a, 0x18, 0, 0, 0, 0, 0, 0}, "Festival Mask"},
    };
    for (const Case& c : cases) {
        const WorldFrame f = answer(0x5f16, robeAsked() + c.described + std::vector<uint8_t>{c.mode}, 0x5f17);
        nettest::PacketPtr p = packetOf(f);
        auto detail = quorvel::decodeReply<quorvel::PropItemDetailInfoReponse>(p.get(), 0x5f17);
        ASSERT_TRUE(detail) << "mode " << int(c.mode);
        EXPECT_EQ(detail->name, c.name) << "mode " << int(c.mode);
    }
    // The hat's own popup in the fashion bag is the hat's.
    const WorldFrame hat = answer(0x6807, std::vector<uint8_t>{1, 0} + idOf(kHat), 0x6808);
    nettest::PacketPtr p = packetOf(hat);
    auto detail = quorvel::decodeReply<quorvel::PropItemDetailInfoReponse>(p.get(), 0x6808);
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->name, "Summer Hat");
}

TEST_F(FashionStandin, ACompositionSpendsItsMaterialsAndRaisesTheRobeToItsHighestLevel) {
    // The hat: experience only, out of the bag and the candidates.
    std::vector<WorldFrame> done = client.askAll(0x5f14, composeBody({kHat}));
    const WorldFrame* reply = lastOf(done, FashionComposedReply::kType);
    ASSERT_NE(reply, nullptr);
    ASSERT_EQ(reply->flag, 0);
    FashionComposedReply composed;
    nettest::PacketPtr p = packetOf(*reply);
    ASSERT_TRUE(composed.read(p.get()));
    EXPECT_EQ(composed.uid, quorvel::UnitId(idOf(kRobe).data()));
    EXPECT_EQ(composed.result, 0) << "no level: no result tip";
    size_t pushes = 0;
    for (const WorldFrame& f : done) pushes += f.type == 0x6804 ? 1 : 0;
    EXPECT_EQ(pushes, 2u) << "the hat taken out, the robe changed";

    FashionRecord r;
    ASSERT_TRUE(record(r));
    EXPECT_EQ(r.level(), 2);
    EXPECT_EQ(r.exp(), 90u);
    EXPECT_EQ(r.levelExp(), (std::vector<uint32_t>{30, 200}));
    ASSERT_EQ(r.candidates().size(), 1u);
    EXPECT_EQ(r.candidates()[0].id, quorvel::UnitId(idOf(kScarf).data()));
    auto held = bag();
    ASSERT_EQ(held.size(), 3u);
    EXPECT_EQ(held[1], nullptr) << "the hat is spent";

    // The scarf pays for both levels left: the result tip, the highest level.
    done = client.askAll(0x5f14, composeBody({kScarf}));
    reply = lastOf(done, FashionComposedReply::kType);
    ASSERT_NE(reply, nullptr);
    ASSERT_EQ(reply->flag, 0);
    p = packetOf(*reply);
    ASSERT_TRUE(composed.read(p.get()));
    EXPECT_EQ(composed.result, FashionComposedReply::kResultTip);
    FashionRecord top;
    ASSERT_TRUE(record(top));
    EXPECT_EQ(top.level(), 4);
    EXPECT_TRUE(top.atMaxLevel());
    EXPECT_TRUE(top.levelExp().empty());
    EXPECT_TRUE(top.candidates().empty());
    EXPECT_EQ(top.attributes()[0].value, r.attributes()[0].value + 8u) << "two levels' bonus";
    held = bag();
    ASSERT_EQ(held.size(), 3u);
    ASSERT_NE(held[0], nullptr);
    EXPECT_EQ(held[0]->refineLevel, 4);
    EXPECT_EQ(held[2], nullptr);
    EXPECT_EQ(robePopupLevel(), 4);
}

TEST_F(FashionStandin, ACompositionWithoutMaterialsOrWithOneNotHeldIsRefusedAndChangesNothing) {
    const std::vector<std::vector<uint8_t>> refused = {
        composeBody({}),                                   // nothing chosen
        composeBody({kRobe}),                              // the robe itself
        composeBody({kHat, 99}),                           // one the bag does not hold
        idOf(98) + std::vector<uint8_t>{kInFashionBag, 1, 0} + idOf(kHat),  // not the bag's fashion
    };
    for (size_t i = 0; i < refused.size(); ++i) {
        const std::vector<WorldFrame> done = client.askAll(0x5f14, refused[i]);
        const WorldFrame* reply = lastOf(done, FashionComposedReply::kType);
        ASSERT_NE(reply, nullptr) << i;
        EXPECT_NE(reply->flag, 0) << i;
        nettest::PacketPtr p = packetOf(*reply);
        EXPECT_FALSE(p->readString().empty()) << "a refusal says why: " << i;
        EXPECT_EQ(lastOf(done, 0x6804), nullptr) << i;
    }
    FashionRecord r;
    ASSERT_TRUE(record(r));
    EXPECT_EQ(r.exp(), 30u);
    EXPECT_EQ(r.candidates().size(), 2u);
}

TEST_F(FashionStandin, AWornRobeIsComposedWhereItIsWorn) {
    // Worn at its fashion position (u16 its cell, the id): out of the bag.
    const WorldFrame worn = answer(0x2813, std::vector<uint8_t>{0, 0} + idOf(kRobe), 0x2814);
    ASSERT_EQ(worn.flag, 0);
    EXPECT_EQ(bag()[0], nullptr);
    FashionRecord r;
    ASSERT_TRUE(record(r)) << "the worn robe's state and candidates";
    EXPECT_EQ(r.candidates().size(), 2u);

    // The scarf lifts it: the change comes as the worn list's, not the bag's.
    const std::vector<WorldFrame> done = client.askAll(0x5f14, composeBody({kScarf}));
    ASSERT_NE(lastOf(done, FashionComposedReply::kType), nullptr);
    ASSERT_EQ(lastOf(done, FashionComposedReply::kType)->flag, 0);
    const WorldFrame* change = lastOf(done, 0x2806);
    ASSERT_NE(change, nullptr) << "the worn robe changed";
    nettest::PacketPtr p = packetOf(*change);
    EXPECT_EQ(p->readByte(), 2) << "changed in place";
    ASSERT_EQ(p->readShort(), 1);
    quorvel::PropItemDisplay robe(true);
    robe.read(p.get());
    EXPECT_TRUE(p->isValid() && p->remaining() == 0u);
    EXPECT_EQ(robe.slot, 13) << "where it is worn";
    EXPECT_EQ(robe.refineLevel, 4);
    size_t bagPushes = 0;
    for (const WorldFrame& f : done) bagPushes += f.type == 0x6804 ? 1 : 0;
    EXPECT_EQ(bagPushes, 1u) << "the scarf alone out of the fashion bag";
    const WorldFrame popup = answer(0x6807, std::vector<uint8_t>{13, 0} + idOf(kRobe), 0x6808);
    p = packetOf(popup);
    auto detail = quorvel::decodeReply<quorvel::PropItemDetailInfoReponse>(p.get(), 0x6808);
    ASSERT_TRUE(detail && detail->equipment) << "the worn robe's popup";
    EXPECT_EQ(detail->equipment->plusLevel, 4);
}

TEST_F(FashionStandin, AtTheHighestLevelACompositionIsRefused) {
    const std::vector<WorldFrame> top = client.askAll(0x5f14, composeBody({kHat, kScarf}));
    ASSERT_NE(lastOf(top, FashionComposedReply::kType), nullptr);
    ASSERT_EQ(lastOf(top, FashionComposedReply::kType)->flag, 0);
    // Whatever is chosen (here the scarf, spent already), the level says no.
    const std::vector<WorldFrame> done = client.askAll(0x5f14, composeBody({kScarf}));
    const WorldFrame* reply = lastOf(done, FashionComposedReply::kType);
    ASSERT_NE(reply, nullptr);
    EXPECT_NE(reply->flag, 0);
    nettest::PacketPtr p = packetOf(*reply);
    EXPECT_NE(p->readString().find("highest level"), std::string::npos);
}

}  // namespace

// The Summer Hat is handed over on the account's first arrival only: a
// login again (which brings the arrival's other hand-overs again) brings no
// second one, neither beside the one worn (the same id worn and in the
// fashion bag) nor after it was spent on the robe.
TEST_F(FashionStandin, TheHatHandedOverOnArrivalComesOnceAnAccountWornOrSpent) {
    auto loginAgain = [this] {
        ASSERT_TRUE(client.connect(server->port()));
        client.enter("sample1");
    };
    ASSERT_NE(bag()[1], nullptr) << "the hat handed over on arrival";
    const WorldFrame worn = answer(0x2813, std::vector<uint8_t>{1, 0} + idOf(kHat), 0x2814);
    ASSERT_EQ(worn.flag, 0);
    ASSERT_EQ(bag()[1], nullptr) << "worn, out of the fashion bag";
    ASSERT_NO_FATAL_FAILURE(loginAgain());
    EXPECT_EQ(bag()[1], nullptr) << "a login again: the worn hat in the fashion bag too";

    const WorldFrame off = answer(0x2804, std::vector<uint8_t>{14, 0} + idOf(kHat), 0x2805);
    ASSERT_EQ(off.flag, 0);
    ASSERT_NE(bag()[1], nullptr) << "taken off, back in the fashion bag";
    const std::vector<WorldFrame> done = client.askAll(0x5f14, composeBody({kHat}));
    ASSERT_NE(lastOf(done, FashionComposedReply::kType), nullptr);
    ASSERT_EQ(bag()[1], nullptr) << "spent on the robe";
    ASSERT_NO_FATAL_FAILURE(loginAgain());
    EXPECT_EQ(bag()[1], nullptr) << "a login again: the spent hat back";
}
