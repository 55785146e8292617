// The strip feeds the first top-up offer's window through its countdown
// listener: each tick the time left in the strip's own text and colour, and
// the offer's end once; a listener that left hears nothing.
#include "game/ui/hud/OfferCountdownListener.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ui/hud/MailRepair.h"
#include "tests/game/ui/hud/HudTestSupport.h"
#include "tests/support/game/UserDataSeed.h"

namespace {

using quorvel::MailRepair;
using quorvel::OfferCountdownListener;

struct OfferRecorder : OfferCountdownListener {
    void onOfferCountdown(const std::string& text, const qv::QVColor4F& colour) override {
        texts.push_back(text);
        greens.push_back(colour.g);
    }
    void onOfferOver() override { ++overs; }
    std::vector<std::string> texts;
    std::vector<float> greens;
    int overs = 0;
};

class OfferCountdownListenerTest : public hudtest::HudTest {};

TEST_F(OfferCountdownListenerTest, TheStripFeedsTheTimeLeftAndTheEnd) {
    quorvel::UserDataSeed::notices(quorvel::g_userData).firstRechargeSeconds = 86400 + 3600 + 61;
    MailRepair* s = openHud() != nullptr ? strip() : nullptr;
    ASSERT_NE(s, nullptr);
    OfferRecorder offer;
    OfferCountdownListener::set(&offer);
    s->onFirstRechargeTick(1.0f);
    quorvel::UserDataSeed::notices(quorvel::g_userData).firstRechargeSeconds = 62;
    s->onFirstRechargeTick(1.0f);
    ASSERT_EQ(offer.texts.size(), 2u);
    EXPECT_EQ(offer.texts[0], "1t1/761t1/75") << "the strip's own text";
    EXPECT_FLOAT_EQ(offer.greens[0], 1) << "white";
    EXPECT_FLOAT_EQ(offer.greens[1], 0) << "red near the end";
    EXPECT_EQ(offer.overs, 0);
    quorvel::UserDataSeed::notices(quorvel::g_userData).firstRechargeSeconds = 1;
    s->onFirstRechargeTick(5.0f);
    s->onFirstRechargeTick(1.0f);
    EXPECT_EQ(offer.overs, 1);

    // Gone: the slot forgets it, and another's leave does not clear a newer one.
    OfferRecorder other;
    OfferCountdownListener::leave(&offer);
    EXPECT_EQ(OfferCountdownListener::current(), nullptr);
    OfferCountdownListener::set(&other);
    OfferCountdownListener::leave(&offer);
    EXPECT_EQ(OfferCountdownListener::current(), &other);
    OfferCountdownListener::leave(&other);
}

}  // namespace
