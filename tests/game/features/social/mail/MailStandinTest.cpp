// The sample world's mail and player view (tools/standin/world_mail.py,
// written from the wire layouts, not from the client) decode with the
// client's own readers to their end, with what the play-through counts on:
// each mail attachment and each of Rowan's worn pieces has its own detail.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/net/ItemDetailMessages.h"
#include "game/net/MailInfoReponse.h"
#include "game/net/MailListReponse.h"
#include "game/net/MailMessages.h"
#include "game/net/MessageTypes.h"
#include "game/net/NetPackage.h"
#include "game/net/PlayerInfoResponse.h"
#include "game/net/PropItemDetailInfoReponse.h"
#include "game/net/PropItemDisplay.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/UnitId.h"
#include "tests/game/net/StandinAnswers.h"
#include "tests/game/net/StandinDecoding.h"
#include "tests/game/net/TestBody.h"

namespace {

using Answer = nettest::StandinAnswer;
using namespace quorvel;

// The reply type arrives as text such as "0x4805"; base 16 accepts the 0x prefix. The flag is cut
// to the one byte a packet carries.
nettest::PacketPtr packetOf(const Answer& a) {
    return nettest::reply(uint16_t(std::stoi(a.reply, nullptr, 16)), a.body, uint8_t(a.flag));
}

// Runs the sample world once and walks through its answers, each read by its own case. The loop
// checks single packets and gathers tallies; what the world must contain as a whole is compared
// after it.
TEST(MailStandin, EveryAnswerDecodesToItsEnd) {
    // The script builds the request bodies. Twelve zero bytes stand before each body, so bytes(20)
    // is a request with an all-zero id, which names no mail and draws a refusal. In the send
    // request 16 is those 12 plus the 4 bytes before the recipient, and the last 10 are a 2-byte
    // attachment count and two 32-bit numbers, as in the compose page's mail.
    const std::vector<Answer> all = nettest::standinAnswers(
        "import world_mail\n"
        "into = world_mail.replies()\n"
        "ids = [bytes(12) + bytes.fromhex(world_mail.mail_id(m[0])['hex']) for m in world_mail.MAILS]\n"
        "send = bytes(16) + game_server.encode_string('Rowan') + bytes([1]) + game_server.encode_string('mail')"
        " + game_server.encode_string('hi') + bytes(10)\n"
        "asked = {'0x4806': ids, '0x480a': [ids[0], bytes(20)], '0x4808': [ids[0], bytes(20)], '0x4802': [send]}\n");
    std::set<std::string> replies;
    int fullPages = 0, emptyPages = 0, withItems = 0, withLink = 0;
    std::string taken;
    int gold = 0;
    std::set<std::string> details;
    for (const Answer& a : all) {
        // Noted before the flag is looked at, so refusals count towards the reply types too.
        replies.insert(a.reply);
        nettest::PacketPtr p = packetOf(a);
        // A refused answer holds a message in place of its usual fields, so it must not reach the
        // typed readers below.
        if (a.flag != 0) {
            // The three item detail replies share one refusal text.
            const bool detail = a.reply == "0x2b19" || a.reply == "0x220f" || a.reply == "0x2b2b";
            // A take or a delete that names no mail of the world does nothing.
            EXPECT_EQ(Response::readServerMessage(p.get()), detail                ? "That item is no longer there."
                                                            : a.reply == "0x480b" ? "That mail is no longer there."
                                                            : a.reply == "0x4809" ? "Nothing is left to take from this mail."
                                                                                  : "No player is called Nobody.");
            // The continue skips the checks at the end of the loop, so this one is made here.
            EXPECT_EQ(p->remaining(), 0u) << a.reply;
            continue;
        }
        switch (p->getType()) {
            case msg::mail::kListReply: {
                MailListReponse r;
                ASSERT_TRUE(r.decode(p.get()));
                // Three mails mark the full page, and only then do the fixed indexes below exist.
                if (r.mails.size() == 3) {
                    ++fullPages;
                    EXPECT_EQ(r.mails[2].secondByte, 1) << "one read";
                    EXPECT_EQ(r.mails[1].thirdByte, 2) << "a notice";
                }
                if (r.mails.empty()) {
                    ++emptyPages;
                    EXPECT_FALSE(r.emptyMessage.empty());
                }
                break;
            }
            case msg::mail::kContentReply: {
                MailInfoReponse r;
                ASSERT_TRUE(r.decode(p.get()));
                // Only the mail with two attachments is expected to carry amounts as well.
                if (r.mail.getAttachments().size() == 2) {
                    ++withItems;
                    EXPECT_GT(int32_t(r.mail.secondNumber), 0) << "amounts beside the items";
                }
                if (r.mail.text.find("https://") != std::string::npos) ++withLink;
                break;
            }
            case msg::mail::kTakeReply: {
                // readUnitId() hands over an object, which the unique_ptr frees. The id itself is
                // not compared; reading it moves the packet on to the text.
                std::unique_ptr<UnitId> id(p->readUnitId());
                EXPECT_FALSE(p->readString().empty());
                break;
            }
            // Rowan's gift taken: its items onto their stacks in the bag.
            case msg::kBagItemsChanged:
                // Reads the bag push to its end and gives back the item names, each followed by a
                // semicolon.
                taken += nettest::bagPushNames(p.get());
                break;
            // ... and its gold into the wallet.
            case msg::kCurrencyChanged: {
                // Only the first number, the amount gained, is used. The other fields are read in
                // their wire order so that the packet ends up empty.
                p->readByte();
                gold += p->readInt();
                p->readInt();
                p->readString();
                p->readByte();
                break;
            }
            case msg::mail::kDeleteReply: {
                std::unique_ptr<UnitId> id(p->readUnitId());
                break;
            }
            case msg::mail::kSendReply:
                // Nothing to read: a mail that was taken has an empty body, which the check for
                // remaining bytes confirms.
                break;
            case msg::mail::kPlayerLineReply:
                EXPECT_FALSE(p->readString().empty());
                break;
            case PlayerInfoResponse::kTypeField: {
                PlayerInfoResponse r;
                ASSERT_TRUE(r.decode(p.get()));
                EXPECT_EQ(r.name, "Rowan");
                EXPECT_EQ(r.equipment.size(), 5u) << "five worn items";
                break;
            }
            case msg::items::kMailItemDetailReply:
            case msg::items::kPlayerCardDetailReply:
            case msg::items::kOtherPlayerDetailReply: {
                // All three detail replies have the same layout, so one reader serves them.
                auto r = decodeReply<PropItemDetailInfoReponse>(p.get(), PropItemDetailInfoReponse::kTypeField);
                ASSERT_TRUE(r) << a.reply;
                // The reply type is part of the entry, so an Iron Sword seen through two different
                // requests counts twice, while two items sharing one detail would leave the set
                // too small.
                details.insert(a.reply + " " + r->name);
                break;
            }
            default:
                // A reply type added to the world needs a case here, or the test fails.
                ADD_FAILURE() << "an answer no reader takes: " << a.reply;
                break;
        }
        // Two different faults are covered: the packet must still be valid after the reads, and no
        // byte may be left over by a reader that stopped early.
        EXPECT_TRUE(p->isValid()) << a.reply;
        EXPECT_EQ(p->remaining(), 0u) << a.request << " -> " << a.reply;
    }
    // The page as an account's first login finds it; what deleting leaves
    // is the world's (tests/tools/world_social_test.py).
    EXPECT_EQ(fullPages, 1);
    // The branch for an empty page is there for a world without mails; in this run it must not be
    // reached.
    EXPECT_EQ(emptyPages, 0);
    EXPECT_EQ(withItems, 1);
    EXPECT_EQ(withLink, 1);
    // Each attachment and each of Rowan's pieces has its own detail.
    EXPECT_EQ(details, (std::set<std::string>{"0x2b19 Healing Potion", "0x2b19 Wolf Pelt", "0x220f Iron Sword",
                                              "0x220f Leather Vest", "0x220f Field Boots", "0x220f Jade Robe",
                                              "0x220f Star Charm", "0x2b2b Iron Sword", "0x2b2b Leather Vest",
                                              "0x2b2b Field Boots", "0x2b2b Jade Robe", "0x2b2b Star Charm"}));
    EXPECT_EQ(taken, "Healing Potion;Wolf Pelt;");
    // The sum over every currency push, so gold handed out twice would show as 1000.
    EXPECT_EQ(gold, 500);
    // An exact match in both directions: a request that goes unanswered fails the test just as an
    // unexpected reply does.
    EXPECT_EQ(replies, (std::set<std::string>{"0x4805", "0x4807", "0x4809", "0x480b", "0x4803", "0x2207", "0xd067",
                                              "0x2b19", "0x220f", "0x2b2b", "0x2504", "0x350c"}));
}

}  // namespace
