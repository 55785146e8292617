// The sample world's questions (tools/standin/world_popups.py, written from
// the wire layouts, not from the client) decode as the client reads them, to
// their end: Bryn's team invitation and friend request (who, the name, the
// seconds to answer) and the social notice once the team is taken.
#include <gtest/gtest.h>

#include <string>

#include "game/net/MessageTypes.h"
#include "tests/game/net/StandinDecoding.h"

namespace {

using quorvel::NetPackage;

TEST(PopupsStandin, EveryAnswerDecodesToItsEnd) {
    const auto all = nettest::standinAnswers("import world_popups\ninto = world_popups.replies()\n");
    const auto seen = nettest::decodeEveryAnswer(all, [](const nettest::StandinAnswer&, NetPackage* p) {
        switch (p->getType()) {
            case quorvel::msg::kTeamInvitation:  // the social feature's team invitation
            case quorvel::msg::kFriendRequest:
                EXPECT_NE(p->readInt(), 0u);
                EXPECT_EQ(p->readString(), "Bryn");
                EXPECT_EQ(p->readByte(), 15);
                return true;
            case quorvel::msg::kSocialNotice:  // a notice always shown
                EXPECT_EQ(p->readString(), "Bryn joined the team.");
                return true;
            default: return false;
        }
    });
    EXPECT_EQ(seen, (std::set<std::string>{"0xd026", "0xd00d", "0xd015"}));
}

}  // namespace
