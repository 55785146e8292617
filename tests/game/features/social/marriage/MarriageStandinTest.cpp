// The sample world's wedding, intimacy, pet-card and share answers
// (tools/standin/world_marriage.py, written from the wire layouts, not from
// the client) decode with the client's own readers to their end, with what
// the play-through counts on.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/net/MarriageMessages.h"
#include "game/net/MessageTypes.h"
#include "game/net/MicroblogMessages.h"
#include "game/net/NetPackage.h"
#include "game/net/NpcReplies.h"
#include "game/net/PetCardReplies.h"
#include "game/net/QuizMessages.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/SocialMessages.h"
#include "game/net/PlayerListResponse.h"
#include "game/net/Response.h"
#include "tests/game/net/StandinDecoding.h"
#include "tests/support/net/WorldStandin.h"

namespace {

using namespace quorvel;

TEST(MarriageStandin, EveryAnswerDecodesToItsEnd) {
    const std::vector<nettest::StandinAnswer> all = nettest::standinAnswers(
        "import world_marriage\n"
        "# The session's settings (the partner) for the answers that read them.\n"
        "world.world_script(1, marriage=True)\n"
        "into = world_marriage.replies()\n"
        "into.update(world_marriage.pet_replies())\n"
        "into['0x4a09'] = [world_marriage.SHARE_OFFER]\n"
        "into['0x3c0d'] = [world_marriage.SHARE_CONFIRM]\n");
    int refusals = 0;
    std::vector<size_t> halls;
    const std::set<std::string> seen = nettest::decodeEveryAnswer(all, [&](const nettest::StandinAnswer& a,
                                                                          NetPackage* p) {
        if (a.flag != 0) {
            ++refusals;
            return !Response::readServerMessage(p).empty();
        }
        switch (p->getType()) {
            case MarryOptionsResponse::kTypeField: {
                MarryOptionsResponse r;
                EXPECT_TRUE(r.decode(p));
                EXPECT_EQ(r.options.size(), 3u);
                if (r.options.size() == 3) {
                    EXPECT_EQ(r.options[0].items.size(), 4u);
                    EXPECT_EQ(r.options[1].items.size(), 2u);
                    EXPECT_EQ(r.options[2].items.size(), 3u);
                }
                return true;
            }
            case WeddingHallsResponse::kTypeField: {
                WeddingHallsResponse r;
                EXPECT_TRUE(r.decode(p));
                halls.push_back(r.halls.size());
                return true;
            }
            case PetCardListResponse::kTypeField: {
                PetCardListResponse r;
                EXPECT_TRUE(r.decode(p));
                EXPECT_EQ(r.cards.size(), 3u);
                return true;
            }
            case PetCardDetailResponse::kTypeField: {
                PetCardDetailResponse r;
                EXPECT_TRUE(r.decode(p));
                return true;
            }
            case MicroblogShareOffer::kTypeField: {
                MicroblogShareOffer r;
                EXPECT_TRUE(r.decode(p));
                EXPECT_EQ(r.services, 3);
                return true;
            }
            case msg::kMicroblogConfirm:
                return !p->readString().empty();
            case ForcedDivorceInfo::kType: {
                ForcedDivorceInfo r;
                EXPECT_TRUE(r.read(p));
                EXPECT_EQ(r.kind, ForcedDivorceInfo::kKindNamed);
                EXPECT_EQ(r.name, "Bryn") << "the session's partner";
                EXPECT_EQ(r.number, 200u) << "the fee";
                return true;
            }
            case msg::kCurrencyChanged:
                EXPECT_EQ(nettest::readMoneyPush(p), -200) << "the forced divorce's fee";
                return true;
            case msg::marriage::kEnterHallReply:
            case msg::social::kMarryProposeReply:
            case msg::npc::kForcedDivorced:
                return true;
            default:
                return false;
        }
    });
    // The proposal of a married role; the forced divorce's question and
    // confirmation of one without a partner. (The gift, the application and
    // the proposal of a free role are the session's: MarriageWorld below.)
    EXPECT_EQ(refusals, 3);
    EXPECT_EQ(halls, (std::vector<size_t>{3, 2})) << "with the role's own wedding, and without it once parted";
    for (const char* reply : {"0x7201", "0x7226", "0x7205", "0x6601", "0x6603",
                              "0x4a0a", "0x3c0e", "0x7211", "0x7222", "0x7224"}) {
        EXPECT_TRUE(seen.count(reply)) << reply;
    }
}

class MarriageWorld : public qvtest::WorldStandinTest {
protected:
    // The answer of that type to a request: "" for a success, else its flag
    // and text; "none" when it does not come.
    std::string outcome(uint16_t type, uint16_t reply, const std::vector<uint8_t>& body = {}) {
        last = client.askAll(type, body);
        const qvtest::WorldFrame* f = qvtest::lastOf(last, reply);
        if (f == nullptr) return "none";
        if (f->flag == 0) return "";
        nettest::PacketPtr p = nettest::reply(f->type, f->body, f->flag);
        return std::to_string(f->flag) + " " + quorvel::Response::readServerMessage(p.get());
    }
    // Rowan's marriage-invitation flag in the friend list.
    int rowanMayBeProposedTo() {
        const std::vector<qvtest::WorldFrame> got = client.askAll(0xd004, {0, 1});
        const qvtest::WorldFrame* f = qvtest::lastOf(got, 0xd005);
        if (f == nullptr) return -1;
        nettest::PacketPtr p = nettest::reply(f->type, f->body, f->flag);
        PlayerListResponse r;
        if (!r.decode(p.get())) return -1;
        for (const PlayerEntry& e : r.players) {
            if (e.name == "Rowan") return e.extraLastByte;
        }
        return -1;
    }
    size_t halls() {
        const std::vector<qvtest::WorldFrame> got = client.askAll(0x7225);
        const qvtest::WorldFrame* f = qvtest::lastOf(got, 0x7226);
        if (f == nullptr) return 0;
        nettest::PacketPtr p = nettest::reply(f->type, f->body, f->flag);
        WeddingHallsResponse r;
        return r.decode(p.get()) ? r.halls.size() : 0;
    }
    std::vector<qvtest::WorldFrame> last;
};

constexpr uint8_t kRowan[] = {0xd1, 0x07, 0, 0};  // 2001
constexpr uint32_t kRose = 8801, kRowanId = 2001;

std::vector<uint8_t> le(uint32_t v, int bytes) {
    std::vector<uint8_t> out;
    for (int i = 0; i < bytes; ++i) out.push_back(uint8_t(v >> (8 * i)));
    return out;
}

// The partner is one record of the session: the proposal, the friend list,
// the halls and both divorces read it, and a forced divorce (its fee paid)
// clears it for all of them.
TEST_F(MarriageWorld, AForcedDivorcePaysItsFeeAndPartsTheRoleForEveryAnswer) {
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--marriage", "--friends"}));
    const std::vector<uint8_t> rowan(std::begin(kRowan), std::end(kRowan));
    EXPECT_EQ(outcome(0x7210, 0x7211, rowan), "1 You are married already.");
    EXPECT_EQ(rowanMayBeProposedTo(), 0);
    EXPECT_EQ(halls(), 3u);

    client.send(0x7221);
    const std::vector<qvtest::WorldFrame> asked = client.readUntil(0x7222);
    ASSERT_FALSE(asked.empty());
    nettest::PacketPtr question = nettest::reply(asked.back().type, asked.back().body, asked.back().flag);
    ForcedDivorceInfo info;
    ASSERT_TRUE(info.read(question.get()));
    EXPECT_EQ(info.name, "Bryn");
    EXPECT_EQ(info.number, 200u);

    EXPECT_EQ(outcome(0x7223, 0x7224), "");
    const qvtest::WorldFrame* money = qvtest::lastOf(last, msg::kCurrencyChanged);
    ASSERT_NE(money, nullptr) << "the fee's push";
    nettest::PacketPtr push = nettest::reply(money->type, money->body, money->flag);
    EXPECT_EQ(push->readByte(), 4) << "gold";
    EXPECT_EQ(int32_t(push->readInt()), -200);
    EXPECT_EQ(push->readInt(), 800u) << "the gold the role had, less the fee";

    // Parted: no second divorce of either kind, the proposal is offered and
    // goes out, and the role's own wedding is gone from the halls.
    EXPECT_EQ(outcome(0x7221, 0x7222), "1 You are not married.");
    EXPECT_EQ(outcome(0x7223, 0x7224), "1 You are not married.");
    EXPECT_EQ(outcome(0x7217, 0x7218), "1 You are not married.");
    EXPECT_EQ(rowanMayBeProposedTo(), 1);
    EXPECT_EQ(outcome(0x7210, 0x7211, rowan), "");
    EXPECT_EQ(halls(), 2u);
}

// The gift takes the roses it gives from the bag and raises that friend's
// intimacy by the rose's own; one to nobody, of none or of more than the
// bag holds is refused and moves nothing. The application marries the
// friend proposed to once that intimacy is enough, for the option's fee in
// gold, once: refused with why before (no proposal, too little intimacy,
// the fee not met) and after (married already); the own wedding then names
// him in the halls.
TEST_F(MarriageWorld, TheGiftAndTheApplicationMoveWhatTheySayOnce) {
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--marriage", "--friends"}));
    auto roses = [this] {
        const std::vector<qvtest::WorldFrame> got = client.askAll(0x7100, le(kRose, 4));
        const qvtest::WorldFrame* f = qvtest::lastOf(got, 0x7101);
        if (f == nullptr || f->flag != 0) return -1;
        nettest::PacketPtr p = nettest::reply(f->type, f->body, f->flag);
        IntimacyResponse r;
        return r.decode(p.get()) ? int(r.value4) : -1;
    };
    auto rowan = [this] {
        const std::vector<qvtest::WorldFrame> got = client.askAll(0xd004, {0, 1});
        const qvtest::WorldFrame* f = qvtest::lastOf(got, 0xd005);
        nettest::PacketPtr p = f != nullptr ? nettest::reply(f->type, f->body, f->flag) : nullptr;
        PlayerListResponse r;
        if (p == nullptr || !r.decode(p.get())) return std::string("none");
        for (const PlayerEntry& e : r.players) {
            if (e.name == "Rowan") return "LV." + std::to_string(e.extraShort) + " " + std::to_string(e.extraFirst) + "/" + std::to_string(e.extraSecond);
        }
        return std::string("gone");
    };
    auto give = [this](int count, uint32_t to) {
        std::vector<uint8_t> body = le(kRose, 4), n = le(uint32_t(count), 2), who = le(to, 4);
        body.insert(body.end(), n.begin(), n.end());
        body.insert(body.end(), who.begin(), who.end());
        return outcome(0x7102, 0x7103, body);
    };
    auto apply = [this](uint8_t option) { return outcome(0x7213, 0x7214, {option}); };
    ASSERT_EQ(roses(), 5);
    EXPECT_EQ(rowan(), "LV.2 300/1000");
    EXPECT_EQ(give(1, 0), "1 Choose a friend to give to.");
    EXPECT_EQ(give(1, 2099), "1 Choose a friend to give to.") << "no friend of that id";
    EXPECT_EQ(give(0, kRowanId), "1 Choose how many to give.");
    EXPECT_EQ(give(6, kRowanId), "1 Your bag holds only 5.");
    EXPECT_EQ(roses(), 5);
    EXPECT_EQ(rowan(), "LV.2 300/1000") << "nothing moved";
    EXPECT_EQ(give(2, kRowanId), "");
    EXPECT_NE(qvtest::lastOf(last, msg::kBagItemsChanged), nullptr) << "the stack's push";
    EXPECT_EQ(roses(), 3);
    EXPECT_EQ(rowan(), "LV.2 310/1000");

    EXPECT_EQ(apply(1), "1 You are married already.");
    client.send(0x7221);
    ASSERT_FALSE(client.readUntil(0x7222).empty());
    ASSERT_EQ(outcome(0x7223, 0x7224), "") << "parted from Bryn for 200 gold";
    EXPECT_EQ(apply(1), "1 Propose to a friend before you apply.");
    EXPECT_EQ(outcome(0x7210, 0x7211, le(2099, 4)), "1 Only a friend can be proposed to.");
    EXPECT_EQ(outcome(0x7210, 0x7211, le(kRowanId, 4)), "");
    EXPECT_EQ(apply(1), "1 A wedding needs an intimacy of 320 with Rowan; it is 310.");
    EXPECT_EQ(give(2, kRowanId), "");
    EXPECT_EQ(roses(), 1);
    EXPECT_EQ(apply(2), "1 This wedding costs 5000 gold.");
    EXPECT_EQ(apply(3), "1 There is no such wedding.");
    EXPECT_EQ(apply(1), "");
    const qvtest::WorldFrame* money = qvtest::lastOf(last, msg::kCurrencyChanged);
    ASSERT_NE(money, nullptr) << "the fee's push";
    nettest::PacketPtr push = nettest::reply(money->type, money->body, money->flag);
    EXPECT_EQ(push->readByte(), 4) << "gold";
    EXPECT_EQ(int32_t(push->readInt()), -300);
    EXPECT_EQ(push->readInt(), 500u) << "1000 less the divorce and the wedding";
    EXPECT_EQ(apply(1), "1 You are married already.") << "one wedding";
    EXPECT_EQ(apply(0), "1 You are married already.");

    const std::vector<qvtest::WorldFrame> got = client.askAll(0x7225);
    const qvtest::WorldFrame* f = qvtest::lastOf(got, 0x7226);
    ASSERT_NE(f, nullptr);
    nettest::PacketPtr p = nettest::reply(f->type, f->body, f->flag);
    WeddingHallsResponse halls;
    ASSERT_TRUE(halls.decode(p.get()));
    ASSERT_EQ(halls.halls.size(), 3u);
    EXPECT_EQ(halls.halls[0].second, "Aster & Rowan") << "the own wedding";
}

}  // namespace
