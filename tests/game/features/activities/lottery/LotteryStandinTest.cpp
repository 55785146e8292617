// The sample world's wheel, well and quiz answers and pushes
// (tools/standin/world_events.py, written from the wire layouts) decode
// with the client's own readers to their end; and the readers' edges.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/net/ItemDetailMessages.h"
#include "game/net/NetPackage.h"
#include "game/net/PropItemDetailInfoReponse.h"
#include "game/net/QuizEventMessages.h"
#include "game/net/RouletteMessages.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/WishMessages.h"
#include "tests/game/net/StandinDecoding.h"
#include "tests/game/net/TestBody.h"

namespace {

using nettest::StandinAnswer;
using quorvel::NetPackage;

// Two sources of bytes test the reply readers: the sample world's answers, built by a Python
// snippet, must decode, and hand-made bodies with counts larger than their data must be refused.
// In the first test the packet type picks the reader, while cards, prizes and details are gathered
// in passing and compared once everything is read, so the order of the answers does not matter.
// whole makes a fresh reply of one type and returns what its decode says; both tests use it where
// the contents need no look.
template <class T>
bool whole(NetPackage* p) {
    T reply;
    return reply.decode(p);
}

TEST(LotteryStandin, EveryAnswerAndPushDecodesToItsEnd) {
    // The snippet keeps the types starting with 0x6d, 0x78 or 0x6f. Pushes answer no request, so
    // they get made-up keys from 0xff00 up to sit in the same map. typed turns an entry that has
    // 'reply' into the usual form with a type and body, so that the filter can see its type.
    const auto all = nettest::standinAnswers(
        "import world, world_events\n"
        "mine = ('0x6d', '0x78', '0x6f')\n"
        "answers = world_events.event_replies()\n"
        "pushes = list(world_events.quiz_pushes().values())\n"
        "answers.update({'0x%x' % (0xff00 + i): v for i, v in enumerate(pushes)})\n"
        "def typed(a):\n"
        "    # A spin is the session world's (its price, its counts): its reply as sent.\n"
        "    return {'do': 'success', 'type': a['reply'], 'body': a.get('body', [])} if 'reply' in a else a\n"
        "into = {k: [typed(a) for a in v if typed(a).get('type', '').startswith(mine)] for k, v in answers.items()}\n");
    int rings = 0, wishes = 0;
    std::map<uint32_t, quorvel::WishItem> cards;
    std::vector<quorvel::WishItem> prizes;
    std::map<uint16_t, std::string> details;
    std::set<std::string> prizeDetails;
    const auto seen = nettest::decodeEveryAnswer(all, [&](const StandinAnswer& a, NetPackage* p) {
        if (a.flag != 0) {
            // A spin short of coupons is the session world's refusal, not listed here.
            return false;
        }
        switch (p->getType()) {
            case quorvel::msg::roulette::kOpenReply: {
                quorvel::RouletteOpenReply r;
                // This case returns true whatever the decode gave; a bad ring shows up later, when
                // rings is not 1. The wish replies are counted in the same way.
                rings += r.decode(p) && r.ring.size() == 20 && r.tail.hasRecent;
                return true;
            }
            case quorvel::msg::roulette::kSpinReply: {
                quorvel::RouletteSpinReply r;
                // Target 7 and four recent entries are what the sample spin holds, so changing
                // that sample means changing this line.
                return r.decode(p) && r.target == 7 && r.tail.recent.size() == 4;
            }
            case quorvel::msg::wish::kOpenReply: {
                quorvel::WishOpenReply r;
                if (!r.decode(p)) return false;
                // Keyed by item id, so a repeated id would overwrite a card and the later check
                // for six would fail.
                for (const quorvel::WishItem& c : r.cards) cards[c.itemId] = c;
                return r.cards.size() == 6 && r.milestones.size() == 4;
            }
            case quorvel::msg::wish::kWishReply: {
                quorvel::WishReply r;
                // A wish gives one result or ten. One reply of each makes the 2 wishes and 11
                // prizes expected below.
                wishes += r.decode(p) && (r.results.size() == 1 || r.results.size() == 10);
                prizes.insert(prizes.end(), r.results.begin(), r.results.end());
                return true;
            }
            case quorvel::msg::items::kWishDetailReply: {
                quorvel::ReplyHolder<quorvel::PropItemDetailInfoReponse> r(new quorvel::PropItemDetailInfoReponse());
                if (!r->decode(p)) return false;
                // Details are kept by icon id, the one value they share with a prize; the lookup
                // below narrows the prize's icon to 16 bits to match this key.
                details[r->iconId] = r->name;
                return true;
            }
            case quorvel::msg::items::kRouletteDetailReply: {  // a wheel prize's popup
                quorvel::ReplyHolder<quorvel::PropItemDetailInfoReponse> r(new quorvel::PropItemDetailInfoReponse());
                if (!r->decode(p)) return false;
                // A set, so the 20 expected at the end are 20 different names, as many as the ring
                // has entries.
                prizeDetails.insert(r->name);
                return true;
            }
            case quorvel::msg::wish::kBroadcast: return whole<quorvel::WishBroadcast>(p);
            case quorvel::msg::quizevent::kStart: return whole<quorvel::QuizStartNotice>(p);
            case quorvel::msg::quizevent::kQuestion: return whole<quorvel::QuizQuestion>(p);
            case quorvel::msg::quizevent::kQuestionResult: return whole<quorvel::QuizQuestionResult>(p);
            case quorvel::msg::quizevent::kKickOut: return whole<quorvel::QuizKickOut>(p);
            case quorvel::msg::quizevent::kFinalResult: return whole<quorvel::QuizFinalResult>(p);
            case quorvel::msg::kQuizInvitation: {
                // Read by hand in wire order, a string and then a byte; both must be taken for the
                // packet to be read to its end.
                p->readString();
                p->readByte();
                return true;
            }
            // The decline's answer: its text, empty.
            case quorvel::msg::kQuizReply6f04: return p->readString().empty();
            // A type without a case counts as not decoded, so a new sample answer under these
            // prefixes needs a case here and an entry in expected.
            default: return false;
        }
    });
    EXPECT_EQ(rings, 1);
    EXPECT_EQ(wishes, 2);
    EXPECT_EQ(prizeDetails.size(), 20u) << "every wheel prize has its detail";
    EXPECT_EQ(prizeDetails.count("Prize 7"), 1u);
    const std::set<std::string> expected = {"0x6d01", "0x6d03", "0x6d05", "0x7802", "0x7804", "0x7806", "0x7807", "0x6f02",
                                            "0x6f04", "0x6f05", "0x6f06", "0x6f07", "0x6f0a", "0x6f0c"};
    // Compared as whole sets, so a type that stops coming fails the test just as an extra one
    // does.
    EXPECT_EQ(seen, expected);
    // A prize is the well's card of the same item, as the well shows it, and
    // its detail names it alike.
    ASSERT_EQ(cards.size(), 6u);
    ASSERT_EQ(prizes.size(), 11u);
    for (const quorvel::WishItem& prize : prizes) {
        SCOPED_TRACE(prize.name);
        const auto card = cards.find(prize.itemId);
        // A prize need not be among the six cards; then just its detail is checked.
        if (card != cards.end()) {
            EXPECT_EQ(prize.name, card->second.name);
            EXPECT_EQ(prize.icon, card->second.icon);
            EXPECT_EQ(prize.quality, card->second.quality);
        }
        const auto detail = details.find(uint16_t(prize.icon));
        // Stops the test here when there is no detail, because the next line reads through the
        // iterator.
        ASSERT_NE(detail, details.end()) << "a detail for every prize";
        EXPECT_EQ(detail->second, prize.name);
    }
}

TEST(LotteryStandin, ListsTheBytesCannotHoldAreDamaged) {
    struct Case {
        uint16_t type;
        nettest::Body body;
    };
    // Each body ends before its list does. The spin gives target 2 and then announces four recent
    // entries with four bytes behind them; the well's opening announces 200 cards with nothing
    // behind the count.
    const Case cases[] = {
        {quorvel::msg::roulette::kOpenReply, nettest::Body().u8(3).u32(1)},
        {quorvel::msg::roulette::kSpinReply, nettest::Body().u8(2).u8(4).u32(1)},
        {quorvel::msg::wish::kOpenReply, nettest::Body().u8(200)},
        {quorvel::msg::wish::kWishReply, nettest::Body().u8(0).u8(9)},
        {quorvel::msg::quizevent::kQuestion, nettest::Body().u8(0).u8(10)},
    };
    for (const Case& c : cases) {
        nettest::PacketPtr p = nettest::reply(c.type, c.body.bytes());
        // Starts as true, so a case that reached no reader would fail the check below and not pass
        // unnoticed.
        bool ok = true;
        switch (c.type) {
            case quorvel::msg::roulette::kOpenReply: ok = whole<quorvel::RouletteOpenReply>(p.get()); break;
            case quorvel::msg::roulette::kSpinReply: ok = whole<quorvel::RouletteSpinReply>(p.get()); break;
            case quorvel::msg::wish::kOpenReply: ok = whole<quorvel::WishOpenReply>(p.get()); break;
            case quorvel::msg::wish::kWishReply: ok = whole<quorvel::WishReply>(p.get()); break;
            // The question is the one type left for the default; a new type in the table needs its
            // own case, or it would be read as a question.
            default: ok = whole<quorvel::QuizQuestion>(p.get()); break;
        }
        EXPECT_FALSE(ok) << std::hex << c.type;
    }
    // A second list longer than ten is left unread, not damage.
    nettest::PacketPtr p = nettest::reply(quorvel::msg::roulette::kSpinReply, nettest::Body().u8(5).u8(11).bytes());
    quorvel::RouletteSpinReply spin;
    // No bytes follow the count of 11, so success shows that the count is judged before any entry
    // is read. The target, 5, is kept and hasRecent stays false.
    ASSERT_TRUE(spin.decode(p.get()));
    EXPECT_EQ(spin.target, 5);
    EXPECT_FALSE(spin.tail.hasRecent);
}

}  // namespace
