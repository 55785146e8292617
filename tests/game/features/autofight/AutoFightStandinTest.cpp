// The sample world's automatic-fight answers (tools/standin/world_autofight.py,
// written from the wire layouts, not from the client) decode with the
// client's own readers to their end: the saved settings and their prices
// (the connection's own state, answered to 0x5908), the start, the potion
// choices, a potion's detail and the answer to a potion drunk.
#include <gtest/gtest.h>

#include <string>

#include "game/net/MessageTypes.h"
#include "game/net/OnHookSelectItemResponse.h"
#include "game/net/OnHookSetResponse.h"
#include "game/net/PropItemDetailInfoReponse.h"
#include "game/net/ResponseDecoding.h"
#include "tests/game/net/StandinDecoding.h"

namespace {

using quorvel::NetPackage;

TEST(AutoFightStandin, EveryAnswerDecodesToItsEnd) {
    const auto all = nettest::standinAnswers(
        "import world_autofight as af\ninto = af.replies()\n"
        "s = af.sample_settings()\n"
        "into['0x5908'] = [{'type': '0x5909', 'body': af.settings_body(s).hex()},\n"
        "                  {'type': '0x590b', 'body': af.prices_body(s).hex()}]\n");
    quorvel::OnHookSetResponse settings;
    const auto seen = nettest::decodeEveryAnswer(all, [&](const nettest::StandinAnswer&, NetPackage* p) {
        switch (p->getType()) {
            case quorvel::OnHookSetResponse::kTypeField:
                EXPECT_TRUE(settings.decode(p));
                EXPECT_EQ(settings.potions[0].itemName, "Red potion");
                EXPECT_EQ(settings.autoReplyText, "Back soon");
                return true;
            case quorvel::OnHookSetResponse::kPricesType:
                EXPECT_TRUE(settings.readPrices(p));
                EXPECT_EQ(settings.potions[1].price, 12u) << "the merchant's price of the blue potion";
                return true;
            case quorvel::msg::kAutoFightStarted: return true;  // accepted: flag 0, no body
            case quorvel::OnHookSelectItemResponse::kTypeField: {
                auto r = quorvel::decodeReply<quorvel::OnHookSelectItemResponse>(p, p->getType());
                EXPECT_TRUE(r);
                if (r) { EXPECT_EQ(r->items.size(), 2u); }
                return true;
            }
            case 0x5915: {  // a potion's detail for its pop-up
                quorvel::PropItemDetailInfoReponse d;
                EXPECT_TRUE(d.decode(p));
                EXPECT_TRUE(d.name == "Red potion" || d.name == "Blue potion") << d.name;
                return true;
            }
            case quorvel::msg::kProtectionCooldown:  // GameWorld's potion answer: entry, value
                EXPECT_LE(p->readByte(), 1);
                p->readInt();
                return true;
            default: return false;
        }
    });
    EXPECT_EQ(seen.size(), 6u);
}

}  // namespace
