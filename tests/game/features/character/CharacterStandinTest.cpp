// The sample world's character answers (tools/standin/world_character.py,
// written from the wire layouts, not from the client) decode with the
// client's own readers to their end: the attribute page, the profession
// offer, the titles, the details, the refused change and the revive at the
// gate.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/features/character/PersonalAttribute.h"
#include "game/net/MessageTypes.h"
#include "game/net/PersonalAttributeResponse.h"
#include "game/net/PersonalDetailResponse.h"
#include "game/net/ProfessionOfferResponse.h"
#include "game/net/Response.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/TitleListResponse.h"
#include "game/net/UnitId.h"
#include "tests/game/net/StandinDecoding.h"
#include "tests/game/net/TestBody.h"
#include "tests/support/net/WorldStandin.h"

namespace {

using quorvel::NetPackage;

TEST(CharacterStandin, EveryAnswerDecodesToItsEnd) {
    // The figures both the attribute page and the details list show: hit
    // points, mana, level, attack, magic, armour, warding and the crits.
    std::vector<uint32_t> page, details;
    const auto all = nettest::standinAnswers(
        "import world_character\ninto = world_character.merge({})\n"
        "world_character.merge_offer(into, {})\n");
    const auto seen = nettest::decodeEveryAnswer(all, [&](const nettest::StandinAnswer&, NetPackage* p) {
        using namespace quorvel;
        switch (p->getType()) {
            case PersonalAttributeResponse::kTypeField: {
                auto r = decodeReply<PersonalAttributeResponse>(p, p->getType());
                EXPECT_TRUE(r);
                if (r) {
                    EXPECT_EQ(r->roleName, "Aster") << "the entered role's name";
                    EXPECT_EQ(r->title, "Meadow Warden") << "the title the role starts with";
                    page = {r->hitPoints, r->spiritPoints, r->level, r->physicalAttackMin, r->physicalAttackMax,
                            r->magicalAttackMin, r->magicalAttackMax, r->physicalDefence, r->magicDefence,
                            r->physicalCritRate, r->magicalCritRate};
                }
                return true;
            }
            case ProfessionOfferResponse::kTypeField: {
                auto r = decodeReply<ProfessionOfferResponse>(p, p->getType());
                EXPECT_TRUE(r);
                if (r) { EXPECT_EQ(r->professions, (std::vector<uint8_t>{2, 3})); }
                return true;
            }
            case TitleListResponse::kTypeField: {
                auto r = decodeReply<TitleListResponse>(p, p->getType());
                EXPECT_TRUE(r);
                if (r) { EXPECT_EQ(r->getTitleCount(), 3u); }
                return true;
            }
            case PersonalAttribute::kSetTitleReply:  // asked with no title: refused with why
                EXPECT_NE(p->getFlag(), 0);
                EXPECT_FALSE(quorvel::Response::readServerMessage(p).empty());
                return true;
            case PersonalDetailResponse::kTypeField: {
                auto r = decodeReply<PersonalDetailResponse>(p, p->getType());
                EXPECT_TRUE(r);
                if (r) {
                    details = {r->getValue(1), r->getValue(2), r->getValue(22), r->getValue(5), r->getValue(6),
                               r->getValue(7), r->getValue(8), r->getValue(14), r->getValue(15), r->getValue(9),
                               r->getValue(10)};
                }
                return true;
            }
            case msg::kMoveRejected:  // GameWorld places the player: x, y, direction
                p->readShort();
                p->readShort();
                p->readByte();
                return true;
            case msg::kUnitRevived: {
                std::unique_ptr<UnitId> id(p->readUnitId());
                EXPECT_NE(id, nullptr);
                return true;
            }
            default: return false;
        }
    });
    EXPECT_EQ(seen.size(), 8u);
    EXPECT_FALSE(page.empty());
    EXPECT_EQ(details, page) << "the details list tells the hero the attribute page's figures";
}

class CharacterWorld : public qvtest::WorldStandinTest {};

// A title chosen from the list is the role's: the next attribute page
// names it, a login later too; one not in the list is refused and changes
// nothing.
TEST_F(CharacterWorld, AChosenTitleIsTheOneTheAttributePageNames) {
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--inventory"}));
    const auto title = [&] {
        const std::vector<qvtest::WorldFrame> got = client.askAll(0x3500);
        const qvtest::WorldFrame* f = qvtest::lastOf(got, 0x3501);
        if (f == nullptr) return std::string("no answer");
        nettest::PacketPtr p = nettest::reply(f->type, f->body);
        auto r = quorvel::decodeReply<quorvel::PersonalAttributeResponse>(p.get(), 0x3501);
        return r ? r->title : std::string("unread");
    };
    const auto choose = [&](uint32_t id) {
        const std::vector<qvtest::WorldFrame> got =
            client.askAll(0x6402, {uint8_t(id), uint8_t(id >> 8), uint8_t(id >> 16), uint8_t(id >> 24)});
        const qvtest::WorldFrame* f = qvtest::lastOf(got, 0x6403);
        return f != nullptr ? int(f->flag) : -1;
    };
    EXPECT_EQ(title(), "Meadow Warden");
    EXPECT_EQ(choose(302), 0);
    EXPECT_EQ(title(), "Wolf Bane");
    EXPECT_NE(choose(999), 0) << "a title the role has not";
    EXPECT_EQ(title(), "Wolf Bane");
    ASSERT_TRUE(client.connect(server->port()));
    ASSERT_FALSE(client.enter("sample1").empty());
    EXPECT_EQ(title(), "Wolf Bane");
}

// The profession offer gives the entered role its own class's next paths:
// the sample's Guardian Aster a Fighter's, the Archer Lark an Archer's.
TEST_F(CharacterWorld, TheProfessionOfferIsTheEnteredRolesClasssNextStage) {
    ASSERT_NO_FATAL_FAILURE(start({"--character"}));
    const struct {
        uint32_t role;
        std::vector<uint8_t> paths;
    } cases[] = {{1001, {2, 3}}, {1002, {12, 13}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.role);
        ASSERT_TRUE(client.connect(server->port()));
        ASSERT_FALSE(client.enter("sample1", c.role).empty());
        client.send(0x3500, {}, c.role);
        const std::vector<qvtest::WorldFrame> got = client.readUntil(0x2730);
        const qvtest::WorldFrame* f = qvtest::lastOf(got, 0x2730);
        ASSERT_NE(f, nullptr);
        nettest::PacketPtr p = nettest::reply(f->type, f->body);
        auto r = quorvel::decodeReply<quorvel::ProfessionOfferResponse>(p.get(), 0x2730);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->professions, c.paths);
    }
}

}  // namespace
