// The sample world keeps what the player wears (tools/standin/world_items.py):
// a piece put on leaves the bag for its position, the piece worn there comes
// into the cell it left, a piece taken off goes into a free cell, and the
// worn list, the bag and the worn details agree afterwards, a login later
// too. Read with the client's own readers.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "game/net/NetPackage.h"
#include "game/net/Pack.h"
#include "game/net/PacksackResponse.h"
#include "game/net/PropItemDetailInfoReponse.h"
#include "game/net/PropItemDisplay.h"
#include "game/net/PunchMaterialResponse.h"
#include "game/net/RankingMessages.h"
#include "game/net/RefiningMaterialsResponse.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/Response.h"
#include "game/net/UnderCityReplies.h"
#include "tests/game/net/TestBody.h"
#include "tests/support/net/WorldStandin.h"

namespace {

using qvtest::lastOf;
using qvtest::WorldFrame;
using Slots = std::map<int, std::string>;

// The sample pieces' unit ids (world_inventory.item_id: the number, type 7).
std::vector<uint8_t> unitId(uint8_t number) { return {number, 0, 0, 0, 0, 0, 0, 7}; }

std::vector<uint8_t> wearRequest(uint16_t cell, uint8_t number) {
    std::vector<uint8_t> body = {uint8_t(cell), uint8_t(cell >> 8)};
    const std::vector<uint8_t> id = unitId(number);
    body.insert(body.end(), id.begin(), id.end());
    return body;
}

// u8 op (and the bag's new mark), u16 n, the records: op and slot -> name.
struct Change {
    int op = -1;
    Slots records;
    bool operator==(const Change&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Change& c) {
    out << "{op " << c.op << ":";
    for (const auto& [slot, name] : c.records) out << " " << slot << " " << name;
    return out << "}";
}

Change changeOf(const WorldFrame* f) {
    Change c;
    if (f == nullptr) return c;
    nettest::PacketPtr p = nettest::reply(f->type, f->body, f->flag);
    c.op = p->readByte();
    if (f->type == 0x2504 || f->type == 0x6804) p->readByte();
    const uint16_t n = p->readShort();
    for (uint16_t i = 0; i < n && p->isValid(); ++i) {
        quorvel::PropItemDisplay item(true);
        item.read(p.get());
        c.records[item.slot] = item.name;
    }
    EXPECT_TRUE(p->isValid());
    EXPECT_EQ(p->remaining(), 0u);
    return c;
}

// The hero's power as each answer that weighs the hero gives it: the bag's
// (0x3518), the power ranking's own line and own row, the dungeon list's.
struct Powers {
    int64_t bag = -1, rankingLine = -1, rankingRow = -1, dungeons = -1;
    bool operator==(const Powers&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Powers& p) {
    return out << "{bag " << p.bag << ", ranking " << p.rankingLine << "/" << p.rankingRow << ", dungeons "
               << p.dungeons << "}";
}

int64_t pushedPower(const std::vector<WorldFrame>& frames) {
    const WorldFrame* f = lastOf(frames, 0x3518);
    if (f == nullptr) return -1;
    nettest::PacketPtr p = nettest::reply(f->type, f->body, f->flag);
    const uint32_t power = p->readInt();
    EXPECT_TRUE(p->isValid() && p->remaining() == 0u);
    return power;
}

Powers powersOf(qvtest::WorldClient& client) {
    Powers out;
    out.bag = pushedPower(client.askAll(0x3517));
    const std::vector<WorldFrame> ranked = client.askAll(0xd054);
    const WorldFrame* f = lastOf(ranked, 0xd055);
    if (f != nullptr) {
        nettest::PacketPtr p = nettest::reply(f->type, f->body, f->flag);
        auto ranking = quorvel::decodeReply<quorvel::LBCapableResponse>(p.get(), 0xd055);
        if (ranking != nullptr) {
            out.rankingLine = ranking->ownFigure;
            const int32_t own = ranking->ownRank;
            if (own > 0 && size_t(own) <= ranking->rows.size()) out.rankingRow = ranking->rows[own - 1].figure;
            for (size_t i = 1; i < ranking->rows.size(); ++i) {
                EXPECT_LE(ranking->rows[i].figure, ranking->rows[i - 1].figure) << "row " << i + 1;
            }
        }
    }
    const std::vector<WorldFrame> listed = client.askAll(0x4300, {0, 0, 0, 0});
    f = lastOf(listed, 0x4301);
    if (f != nullptr) {
        nettest::PacketPtr p = nettest::reply(f->type, f->body, f->flag);
        auto list = quorvel::decodeReply<quorvel::UnderCitiesResponse>(p.get(), 0x4301);
        if (list != nullptr) out.dungeons = list->combatPower;
    }
    return out;
}

Powers all(int64_t power) { return {power, power, power, power}; }

class WornEquipmentWorld : public qvtest::WorldStandinTest {
protected:
    Slots worn() {
        client.send(0x2800);
        const std::vector<WorldFrame> frames = client.readUntil(0x2801);
        if (frames.empty() || frames.back().type != 0x2801) return {{-1, "no worn list"}};
        nettest::PacketPtr p = nettest::reply(0x2801, frames.back().body);
        Slots out;
        const uint16_t n = p->readShort();
        for (uint16_t i = 0; i < n && p->isValid(); ++i) {
            quorvel::PropItemDisplay item(true);
            item.read(p.get());
            out[item.slot] = item.name;
        }
        EXPECT_EQ(p->remaining(), 0u);
        return out;
    }

    // The bag's equipment (or the fashion bag's pieces), by cell.
    Slots bagPieces(int bag = 1) {
        const uint16_t request = bag == 1 ? 0x2500 : 0x6800;
        client.send(request);
        const std::vector<WorldFrame> frames = client.readUntil(request + 1);
        Slots out;
        if (frames.empty() || frames.back().type != request + 1) return {{-1, "no bag"}};
        nettest::PacketPtr p = nettest::reply(request + 1, frames.back().body);
        auto* model = new quorvel::PacksackResponse();
        std::map<int16_t, quorvel::PropItemDisplay*> slots;
        if (model->decodePack(p.get(), bag) && model->getPack() != nullptr) model->getPack()->copySlotMap(slots);
        for (const auto& [slot, item] : slots) {
            if (item->kind == 1) out[slot] = item->name;
        }
        delete model;
        return out;
    }

    // A worn piece's detail (0x2808), or with `fashion` a fashion piece's,
    // worn or in the fashion bag (0x6807).
    std::string wornDetailName(uint16_t position, uint8_t number, bool fashion = false) {
        const uint16_t reply = fashion ? 0x6808 : 0x2809;
        const std::vector<WorldFrame> frames = client.askAll(reply - 1, wearRequest(position, number));
        const WorldFrame* f = lastOf(frames, reply);
        if (f == nullptr || f->flag != 0) return "refused";
        nettest::PacketPtr p = nettest::reply(reply, f->body);
        quorvel::PropItemDetailInfoReponse d;
        return d.decode(p.get()) ? d.name : "unread";
    }

    // The refusal's text of an answer, "" when it was not refused.
    static std::string refusal(const std::vector<WorldFrame>& frames, uint16_t reply) {
        const WorldFrame* f = lastOf(frames, reply);
        if (f == nullptr) return "no answer";
        if (f->flag == 0) return "";
        nettest::PacketPtr p = nettest::reply(reply, f->body, f->flag);
        return quorvel::Response::readServerMessage(p.get());
    }
};

// The sample: Iron Sword (21) worn at 1, Leather Vest (22) at 3; the bag's
// Ember Blade (41) in cell 2, Plain Coat (42) in cell 6, potions in 0 and 1.
TEST_F(WornEquipmentWorld, APutOnAndATakeOffChangeTheWornListAndTheBagForGood) {
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--inventory", "--bag"}));
    ASSERT_EQ(worn(), (Slots{{1, "Iron Sword"}, {3, "Leather Vest"}}));

    // The blade over the sword: the sword comes into the blade's cell.
    std::vector<WorldFrame> done = client.askAll(0x2802, wearRequest(2, 41));
    EXPECT_EQ(refusal(done, 0x2803), "");
    Change wornChange = changeOf(lastOf(done, 0x2806)), bagChange = changeOf(lastOf(done, 0x2504));
    EXPECT_EQ(wornChange.op, 2);
    EXPECT_EQ(wornChange.records, (Slots{{1, "Ember Blade"}}));
    EXPECT_EQ(bagChange.op, 2);
    EXPECT_EQ(bagChange.records, (Slots{{2, "Iron Sword"}}));
    EXPECT_EQ(worn(), (Slots{{1, "Ember Blade"}, {3, "Leather Vest"}}));
    EXPECT_EQ(bagPieces(), (Slots{{2, "Iron Sword"}, {6, "Plain Coat"}}));
    EXPECT_EQ(wornDetailName(1, 41), "Ember Blade");
    EXPECT_EQ(wornDetailName(1, 21), "refused") << "the sword is no longer worn";

    // What a player would expect refused, with why; nothing moves.
    EXPECT_EQ(refusal(client.askAll(0x2802, wearRequest(2, 41)), 0x2803), "That item is no longer in the bag.");
    EXPECT_EQ(refusal(client.askAll(0x2802, wearRequest(0, 11)), 0x2803), "Only equipment can be worn.");
    EXPECT_EQ(refusal(client.askAll(0x2804, wearRequest(1, 21)), 0x2805), "That item is not worn.");

    // The vest off into the first free cell; the coat onto the empty body:
    // its cell empties. (request, reply, the worn change's op, the bag's op
    // and record)
    struct Move {
        uint16_t request, reply;
        std::vector<uint8_t> body;
        int wornOp, bagOp;
        Slots bag;
    };
    for (const Move& m : {Move{0x2804, 0x2805, wearRequest(3, 22), 1, 0, {{3, "Leather Vest"}}},
                          Move{0x2802, 0x2803, wearRequest(6, 42), 0, 1, {{6, "Plain Coat"}}}}) {
        done = client.askAll(m.request, m.body);
        EXPECT_EQ(refusal(done, m.reply), "");
        EXPECT_EQ(changeOf(lastOf(done, 0x2806)).op, m.wornOp);
        bagChange = changeOf(lastOf(done, 0x2504));
        EXPECT_EQ(bagChange.op, m.bagOp);
        EXPECT_EQ(bagChange.records, m.bag);
    }
    EXPECT_EQ(worn(), (Slots{{1, "Ember Blade"}, {3, "Plain Coat"}}));
    EXPECT_EQ(bagPieces(), (Slots{{2, "Iron Sword"}, {3, "Leather Vest"}}));

    // A login later the world is as it was left.
    ASSERT_TRUE(client.connect(server->port()));
    ASSERT_FALSE(client.enter("sample1").empty());
    EXPECT_EQ(worn(), (Slots{{1, "Ember Blade"}, {3, "Plain Coat"}}));
    EXPECT_EQ(bagPieces(), (Slots{{2, "Iron Sword"}, {3, "Leather Vest"}}));
}

// The blade put on is still the blade at the enhancement: its refining
// level, its sockets and gems, asked where it is now (worn, position 1), are
// its own, not the sword's that was worn there.
// The fashion bag's Festival Robe (51) in cell 0 goes on at its fashion
// position, 13, comes off back into the fashion bag, and is discarded there.
TEST_F(WornEquipmentWorld, TheFashionBagsRobeIsPutOnTakenOffAndDiscardedForGood) {
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--inventory", "--bag", "--fashion"}));
    const Slots dressed = worn();
    ASSERT_EQ(bagPieces(2).count(0), 1u);
    ASSERT_EQ(bagPieces(2).at(0), "Festival Robe");

    const Change robeIn0 = {1, {{0, "Festival Robe"}}};
    std::vector<WorldFrame> done = client.askAll(0x2813, wearRequest(0, 51));
    EXPECT_EQ(refusal(done, 0x2814), "");
    EXPECT_EQ(changeOf(lastOf(done, 0x2806)), (Change{0, {{13, "Festival Robe"}}}));
    EXPECT_EQ(changeOf(lastOf(done, 0x6804)), robeIn0) << "out of its cell";
    EXPECT_EQ(lastOf(done, 0x2504), nullptr) << "the plain bag is not touched";
    Slots robeOn = dressed;
    robeOn[13] = "Festival Robe";
    EXPECT_EQ(worn(), robeOn);
    EXPECT_EQ(bagPieces(2).count(0), 0u);
    EXPECT_EQ(wornDetailName(13, 51, true), "Festival Robe") << "the worn robe's popup";

    // Worn already; the plain bag's put-on takes no fashion, the fashion
    // bag's none of the plain bag.
    EXPECT_EQ(refusal(client.askAll(0x2813, wearRequest(0, 51)), 0x2814), "That item is no longer in the bag.");
    EXPECT_EQ(refusal(client.askAll(0x2813, wearRequest(2, 41)), 0x2814), "That item is no longer in the bag.");

    done = client.askAll(0x2804, wearRequest(13, 51));
    EXPECT_EQ(refusal(done, 0x2805), "");
    EXPECT_EQ(changeOf(lastOf(done, 0x2806)), (Change{1, {{13, "Festival Robe"}}}));
    EXPECT_EQ(changeOf(lastOf(done, 0x6804)), (Change{0, robeIn0.records})) << "into the fashion bag's first free cell";
    EXPECT_EQ(worn(), dressed);

    // Discarding (u16 cell, the id, u16 count): refused with why, then done.
    const auto discard = [](uint8_t number, uint16_t count) {
        std::vector<uint8_t> body = wearRequest(0, number);
        body.insert(body.end(), {uint8_t(count), uint8_t(count >> 8)});
        return body;
    };
    const struct {
        uint8_t number;
        uint16_t count;
        const char* why;
    } refused[] = {{51, 0, "Name how many to discard."}, {51, 2, "You hold only 1 of it."},
                   {99, 1, "That fashion is no longer in your fashion bag."}};
    for (const auto& c : refused) {
        done = client.askAll(0x6805, discard(c.number, c.count));
        EXPECT_EQ(refusal(done, 0x6806), c.why);
        EXPECT_EQ(lastOf(done, 0x6804), nullptr) << c.why;
    }
    done = client.askAll(0x6805, discard(51, 1));
    EXPECT_EQ(refusal(done, 0x6806), "");
    EXPECT_EQ(changeOf(lastOf(done, 0x6804)), robeIn0);
    EXPECT_EQ(bagPieces(2).count(0), 0u);
    EXPECT_EQ(wornDetailName(0, 51, true), "refused") << "gone for good";
    EXPECT_EQ(worn(), dressed);
}

TEST_F(WornEquipmentWorld, APiecePutOnKeepsItsRefiningAndItsGems) {
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--inventory", "--bag", "--enhance", "--gems"}));
    ASSERT_EQ(refusal(client.askAll(0x2802, wearRequest(2, 41)), 0x2803), "");
    std::vector<uint8_t> refining = {2};  // worn, position 1, the blade
    const std::vector<uint8_t> atWeapon = wearRequest(1, 41);
    refining.insert(refining.end(), atWeapon.begin(), atWeapon.end());
    std::vector<WorldFrame> got = client.askAll(0x2b40, refining);
    const WorldFrame* f = lastOf(got, 0x2b41);
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->flag, 0);
    nettest::PacketPtr p = nettest::reply(f->type, f->body);
    quorvel::RefiningMaterialsResponse materials;
    materials.read(p.get());
    EXPECT_EQ(materials.level, 5) << "the blade's level, not the sword's 3";

    std::vector<uint8_t> piece = {2};
    const std::vector<uint8_t> blade = unitId(41);
    piece.insert(piece.end(), blade.begin(), blade.end());
    got = client.askAll(0x5800, piece);
    f = lastOf(got, 0x5801);
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->flag, 0);
    p = nettest::reply(f->type, f->body);
    auto terms = quorvel::decodeReply<quorvel::PunchMaterialResponse>(p.get(), 0x5801);
    ASSERT_TRUE(terms);
    std::string gems;
    for (const auto& g : terms->info.gems) gems += std::to_string(g.socket) + g.item->name + ";";
    EXPECT_EQ(gems, "2Ruby;4Topaz;") << "the blade's gems";
}

// The Plain Coat's recipe (its detail, cell 6) lists its materials where
// they are: name -> location (1 the bag, 2 worn), and the blade's gem-free
// cost.
struct Recipe {
    std::map<std::string, int> where;
    uint32_t bladeFreeCost = 0;
};

Recipe recipeOf(qvtest::WorldClient& client, uint16_t cell = 6) {
    const std::vector<uint8_t> coat = wearRequest(cell, 42);
    client.send(0x2509, coat);
    const std::vector<WorldFrame> frames = client.readUntil(0x250a);
    Recipe r;
    if (frames.empty() || frames.back().type != 0x250a || frames.back().flag != 0) return r;
    nettest::PacketPtr p = nettest::reply(0x250a, frames.back().body);
    quorvel::PropItemDetailInfoReponse d;
    if (!d.decode(p.get()) || !d.composeBlock) return r;
    for (const auto& c : d.composeBlock->candidates) {
        r.where[c.name] = c.location;
        if (c.name == "Ember Blade") r.bladeFreeCost = c.gemFreeCost;
    }
    return r;
}

std::vector<uint8_t> composeWith(uint8_t material, uint8_t location) {
    std::vector<uint8_t> body = unitId(42);
    body.push_back(1);
    const std::vector<uint8_t> id = unitId(material);
    body.insert(body.end(), id.begin(), id.end());
    body.push_back(location);
    return body;
}

// The coat composed with the worn vest: the gold paid, the vest off the
// body, the coat's cell the Guard Coat's; the coat gone, nothing more
// composes. A blade put on is listed worn.
TEST_F(WornEquipmentWorld, TheCoatComposedWithTheWornVestTakesTheVestOffTheBody) {
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--inventory", "--bag", "--enhance", "--gems"}));
    EXPECT_EQ(recipeOf(client).where, (std::map<std::string, int>{{"Ember Blade", 1}, {"Leather Vest", 2}}));
    ASSERT_EQ(refusal(client.askAll(0x2802, wearRequest(2, 41)), 0x2803), "");
    EXPECT_EQ(recipeOf(client).where, (std::map<std::string, int>{{"Ember Blade", 2}, {"Leather Vest", 2}}));

    std::vector<WorldFrame> done = client.askAll(0x5f06, composeWith(22, 2));
    EXPECT_EQ(refusal(done, 0x5f07), "");
    ASSERT_NE(lastOf(done, 0x350c), nullptr) << "the recipe's gold";
    const Change offBody = changeOf(lastOf(done, 0x2806));
    EXPECT_EQ(offBody.op, 1);
    EXPECT_EQ(offBody.records, (Slots{{3, "Leather Vest"}}));
    // 2480 and the blade's three grades of quality (90 each), two refining
    // levels more than the sword's (18 each), one gem more (12) and the
    // attack of its awakening (40, the sword is not awakened), less the
    // vest's grade and its one refining level.
    EXPECT_EQ(pushedPower(done), 2730) << "the blade's power, the vest's gone";
    EXPECT_EQ(worn(), (Slots{{1, "Ember Blade"}}));
    EXPECT_EQ(bagPieces(), (Slots{{2, "Iron Sword"}, {6, "Guard Coat"}}));
    EXPECT_EQ(refusal(client.askAll(0x5f06, composeWith(41, 2)), 0x5f07), "The Plain Coat is no longer in the bag.");
    EXPECT_EQ(worn(), (Slots{{1, "Ember Blade"}})) << "the blade stays on";
}

// The coat worn and taken off lies in another cell, where its detail is
// still its recipe; the vest it replaced is listed in the bag.
TEST_F(WornEquipmentWorld, TheCoatsRecipeFollowsItIntoAnotherCell) {
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--inventory", "--bag", "--enhance", "--gems"}));
    ASSERT_EQ(refusal(client.askAll(0x2802, wearRequest(6, 42)), 0x2803), "");
    ASSERT_EQ(refusal(client.askAll(0x2804, wearRequest(3, 42)), 0x2805), "");
    ASSERT_EQ(bagPieces(), (Slots{{2, "Ember Blade"}, {3, "Plain Coat"}, {6, "Leather Vest"}}));
    EXPECT_EQ(recipeOf(client, 3).where, (std::map<std::string, int>{{"Ember Blade", 1}, {"Leather Vest", 1}}));
}

// The blade's gems freed are paid once and listed free after; a composition
// past the gold left is refused and moves nothing.
TEST_F(WornEquipmentWorld, GemsFreedArePaidOnceAndACompositionPastTheGoldMovesNothing) {
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--inventory", "--bag", "--enhance", "--gems"}));
    ASSERT_EQ(recipeOf(client).bladeFreeCost, 500u);
    std::vector<uint8_t> freeBlade = unitId(41);
    freeBlade.push_back(1);
    std::vector<WorldFrame> done = client.askAll(0x5f0a, freeBlade);
    EXPECT_EQ(refusal(done, 0x5f0b), "");
    ASSERT_NE(lastOf(done, 0x350c), nullptr) << "the gems' gold paid";
    EXPECT_EQ(recipeOf(client).bladeFreeCost, 0u);
    done = client.askAll(0x5f0a, freeBlade);
    EXPECT_EQ(refusal(done, 0x5f0b), "");
    EXPECT_EQ(lastOf(done, 0x350c), nullptr) << "not paid twice";

    // 1100 gold less the 500 leaves too little for the recipe's 800.
    done = client.askAll(0x5f06, composeWith(22, 2));
    EXPECT_EQ(refusal(done, 0x5f07), "Not enough gold: the composition costs 800.");
    EXPECT_EQ(lastOf(done, 0x2806), nullptr);
    EXPECT_EQ(lastOf(done, 0x2504), nullptr);
    EXPECT_EQ(worn(), (Slots{{1, "Iron Sword"}, {3, "Leather Vest"}}));
    EXPECT_EQ(bagPieces(), (Slots{{2, "Ember Blade"}, {6, "Plain Coat"}}));
}

// The hero's power is what the hero wears: a better piece put on raises it
// in every answer that weighs the hero, pushed to the open bag at once; a
// piece taken off lowers it; a login later it is as the gear was left.
// (The sample: 2480 in the Iron Sword, quality 2 with a ruby set, and the
// Leather Vest, quality 1; a grade of quality adds 90, a gem set 12: the
// blade carries two.)
TEST_F(WornEquipmentWorld, TheHerosPowerFollowsTheGearWornInEveryAnswer) {
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--inventory", "--bag", "--rankings", "--dungeons"}));
    ASSERT_EQ(powersOf(client), all(2480));

    struct Step {
        const char* what;
        uint16_t request, reply;
        std::vector<uint8_t> body;
        int64_t power;
    };
    for (const Step& s : {Step{"the Ember Blade (5) over the sword (2)", 0x2802, 0x2803, wearRequest(2, 41), 2762},
                          Step{"the vest (1) off", 0x2804, 0x2805, wearRequest(3, 22), 2672},
                          Step{"the Plain Coat (2) on the bare body", 0x2802, 0x2803, wearRequest(6, 42), 2852},
                          Step{"the blade off", 0x2804, 0x2805, wearRequest(1, 41), 2378}}) {
        SCOPED_TRACE(s.what);
        const std::vector<WorldFrame> done = client.askAll(s.request, s.body);
        ASSERT_EQ(refusal(done, s.reply), "");
        EXPECT_EQ(pushedPower(done), s.power) << "the power pushed after the change";
        EXPECT_EQ(powersOf(client), all(s.power));
    }
    // Refused: nothing moves, nothing is pushed.
    const std::vector<WorldFrame> refused = client.askAll(0x2804, wearRequest(1, 41));
    EXPECT_EQ(refusal(refused, 0x2805), "That item is not worn.");
    EXPECT_EQ(lastOf(refused, 0x3518), nullptr);

    ASSERT_TRUE(client.connect(server->port()));
    ASSERT_FALSE(client.enter("sample1").empty());
    EXPECT_EQ(powersOf(client), all(2378));
}

}  // namespace
