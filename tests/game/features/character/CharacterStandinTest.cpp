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
#include "game/net/ResponseDecoding.h"
#include "game/net/TitleListResponse.h"
#include "game/net/UnitId.h"
#include "tests/game/net/StandinDecoding.h"

namespace {

using quorvel::NetPackage;

TEST(CharacterStandin, EveryAnswerDecodesToItsEnd) {
    const auto all = nettest::standinAnswers(
        "import world_character\ninto = world_character.merge({})\n"
        "world_character.merge_offer(into, {})\n");
    const auto seen = nettest::decodeEveryAnswer(all, [](const nettest::StandinAnswer&, NetPackage* p) {
        using namespace quorvel;
        switch (p->getType()) {
            case PersonalAttributeResponse::kTypeField: {
                auto r = decodeReply<PersonalAttributeResponse>(p, p->getType());
                EXPECT_TRUE(r);
                if (r) { EXPECT_EQ(r->roleName, "Aster") << "the entered role's name"; }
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
            case PersonalAttribute::kSetTitleReply: return true;  // accepted, no body
            case PersonalDetailResponse::kTypeField: {
                auto r = decodeReply<PersonalDetailResponse>(p, p->getType());
                EXPECT_TRUE(r);
                if (r) { EXPECT_EQ(r->getValue(22), 18u); }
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
}

}  // namespace
