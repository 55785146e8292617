// The sample world's item services (tools/standin/world_item_services.py,
// written from the wire layouts, not from the client) read with the
// client's own readers to their end; the rename answer echoes the item's id.
// A repair is paid from the session's gold and takes the wear away for good.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "game/net/EquipChangeNotify.h"
#include "game/net/ItemServiceReplies.h"
#include "game/net/NetPackage.h"
#include "game/net/PropItemDisplay.h"
#include "tests/game/net/StandinAnswers.h"
#include "tests/game/net/StandinDecoding.h"
#include "tests/game/net/TestBody.h"
#include "tests/support/net/WorldStandin.h"

namespace {

using Answer = nettest::StandinAnswer;

std::vector<Answer> itemServiceAnswers() {
    return nettest::standinAnswers(
        "import world_item_services\n"
        "into = {}\n"
        "world_item_services.merge(into)\n"
        "asked = bytes(12) + bytes(range(1, 9)) + game_server.encode_string('Hero') + bytes([1])\n");
}

TEST(ItemServicesStandin, EveryAnswerReadsToItsEnd) {
    const std::vector<Answer> all = itemServiceAnswers();
    ASSERT_GE(all.size(), 10u) << "the stand-in's item service answers";
    int questions = 0, costs = 0, away = 0;
    for (const Answer& a : all) {
        const int type = std::stoi(a.reply, nullptr, 16);
        nettest::PacketPtr p = nettest::reply(uint16_t(type), a.body, uint8_t(a.flag));
        bool ok = false;
        switch (type) {
            case 0x280b: {
                quorvel::RepairCostReply r;
                ok = r.read(p.get());
                costs += r.flag == 0 && r.cost > 0;
                away += r.flag == quorvel::msg::itemservices::kNotAtRepairer;
                break;
            }
            case 0x2817: case 0x2820: {
                quorvel::WalkPlaceReply r;
                ok = r.read(p.get()) && r.mapId == 1;
                break;
            }
            case 0x2b61: {
                quorvel::LetteringReply r;
                ok = r.read(p.get());
                questions += r.needConfirm != 0 && !r.question.empty();
                break;
            }
            case 0x2a06: {
                quorvel::RenameReply r;
                ok = r.read(p.get()) && r.itemId.toU64() == 0x0807060504030201ull;
                break;
            }
            case 0x2815: {
                quorvel::EquipChangeNotify r;
                ok = r.decode(p.get()) && r.entries.size() == 2;
                break;
            }
            case 0x280e: {
                // The wear of one slot: slot, state.
                const uint8_t slot = p->readByte();
                const uint8_t state = p->readByte();
                ok = p->isValid() && slot >= 1 && state != 0;
                break;
            }
            case 0x350c:  // the repair's gold paid
                ok = nettest::readMoneyPush(p.get()) == -150 && p->isValid();
                break;
            case 0x2504: {
                // op, new mark, then the records with their slots.
                p->readByte();
                p->readByte();
                const uint16_t n = p->readShort();
                uint32_t flags = 0;
                for (uint16_t i = 0; i < n; ++i) {
                    quorvel::PropItemDisplay item;
                    item.read(p.get());
                    flags |= item.flags;
                }
                ok = p->isValid() && n == 2 && (flags & 0x14000) == 0x14000;
                break;
            }
            default: {
                quorvel::PlainResultReply r;
                ok = r.read(p.get());
                break;
            }
        }
        EXPECT_TRUE(ok) << a.request << " -> " << a.reply;
        EXPECT_EQ(p->remaining(), 0u) << a.request << " -> " << a.reply << ": bytes left over";
    }
    EXPECT_EQ(questions, 1) << "the engraving asks once";
    EXPECT_EQ(costs, 2) << "at a repairer, and from afar once the way was asked";
    EXPECT_EQ(away, 1);
}

using qvtest::lastOf;

class ItemServicesWorld : public qvtest::WorldStandinTest {};

TEST_F(ItemServicesWorld, ARepairIsPaidAndItsWearStaysAwayUntilThereIsNothingToRepair) {
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--inventory", "--item-services"}));
    // At Merchant Hale: mode 1 and a repairer's id.
    const std::vector<uint8_t> atHale = {1, 9, 0, 0, 0, 0, 0, 0, 0};
    std::vector<qvtest::WorldFrame> asked = client.askAll(0x280a, atHale);
    ASSERT_NE(lastOf(asked, 0x280b), nullptr);
    EXPECT_EQ(lastOf(asked, 0x280b)->flag, 0);

    const std::vector<qvtest::WorldFrame> done = client.askAll(0x280c, atHale);
    ASSERT_NE(lastOf(done, 0x280d), nullptr);
    EXPECT_EQ(lastOf(done, 0x280d)->flag, 0);
    const qvtest::WorldFrame* money = lastOf(done, 0x350c);
    ASSERT_NE(money, nullptr) << "the price paid";
    nettest::PacketPtr m = nettest::reply(money->type, money->body);
    m->readByte();
    EXPECT_EQ(int32_t(m->readInt()), -150);
    EXPECT_EQ(m->readInt(), 1100u - 150u) << "of the gold the arrival left";
    const qvtest::WorldFrame* wear = lastOf(done, 0x280e);
    ASSERT_NE(wear, nullptr) << "the wear gone";
    EXPECT_EQ(wear->body, (std::vector<uint8_t>{2, 0}));

    // The next arrival pushes no wear; the cost query finds nothing to repair.
    EXPECT_EQ(lastOf(client.arrive(), 0x280e), nullptr);
    asked = client.askAll(0x280a, atHale);
    ASSERT_NE(lastOf(asked, 0x280b), nullptr);
    EXPECT_EQ(lastOf(asked, 0x280b)->flag, 1);
    const std::vector<qvtest::WorldFrame> again = client.askAll(0x280c, atHale);
    EXPECT_EQ(lastOf(again, 0x350c), nullptr) << "nothing paid twice";
}

}  // namespace
