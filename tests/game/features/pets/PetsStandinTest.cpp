// The sample world's pet cards (tools/standin/world_pets.py, written from
// the wire layouts, not from the client) decode with the client's own
// readers to their end: the six cards of the list, each card's detail, the
// lock's card change, the card-obtained notice and the chat line's pet link;
// and the selection, upgrade, evolution and sale answers with their one
// refusal (the evolution preview's for a card with no next stage).
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/net/NetPackage.h"
#include "game/net/PetCardReplies.h"
#include "game/net/ResponseDecoding.h"
#include "tests/game/net/StandinAnswers.h"
#include "tests/game/net/TestBody.h"

namespace {

using Answer = nettest::StandinAnswer;

// One loop reads the answers in turn and switches on the reply's type. The cases check the fields
// they know and leave tallies in sets and counters, which are compared only after the loop, since
// no single answer can show that a whole page or refusal was covered. An ASSERT inside a case ends
// the whole test, so the tallies are then not checked; an EXPECT lets the loop go on.
TEST(PetsStandin, EveryAnswerDecodesToItsEnd) {
    // The evolution preview asked for Moss, which evolves, and for Ember,
    // which does not; the upgrade preview for Moss (level 12, 120 to its
    // next level) with Tide's 150 and its 15% bonus.
    const std::vector<Answer> all = nettest::standinAnswers(
        "import world_pets\ninto = world_pets.replies()\n"
        "asked = {'0x6628': [bytes(12) + (0x5101).to_bytes(8, 'little'), bytes(12) + (0x5102).to_bytes(8, 'little')],\n"
        "         '0x6614': [bytes(12) + (0x5101).to_bytes(8, 'little') + (172).to_bytes(4, 'little')]}\n");
    ASSERT_GE(all.size(), 30u);
    std::set<size_t> listSizes, saleSizes;
    std::set<uint64_t> details;
    int changes = 0, links = 0, refusedEvolutions = 0, refusedPreviews = 0;
    std::set<int> pageReplies;
    for (const Answer& a : all) {
        SCOPED_TRACE(a.request + " -> " + a.reply);
        const int type = std::stoi(a.reply, nullptr, 16);
        nettest::PacketPtr p = nettest::reply(uint16_t(type), a.body);
        switch (type) {
            case 0x6601: {
                auto r = quorvel::decodeReply<quorvel::PetCardListResponse>(p.get(), 0x6601);
                ASSERT_TRUE(r);
                EXPECT_EQ(r->capacity, 50);
                listSizes.insert(r->cards.size());
                if (r->cards.size() == 6) {
                    // Each of the six cards is meant to carry one trait, so the tallies add up to
                    // 6. summoned, locked and notSummonable are added as they stand and so must be
                    // 0 or 1; badge and assistSlot may hold larger numbers and are first turned
                    // into 0 or 1 by the comparison with zero.
                    int out = 0, locked = 0, badged = 0, assists = 0, staying = 0, high = 0;
                    for (const auto& c : r->cards) {
                        out += c->summoned;
                        locked += c->locked;
                        badged += c->badge != 0;
                        assists += c->assistSlot != 0;
                        staying += c->notSummonable;
                        high += c->grade == 16;
                    }
                    EXPECT_EQ(out + locked + badged + assists + staying + high, 6);
                }
                break;
            }
            case 0x6603:
            case 0x2215: {
                // Both types carry the same card detail, so they share one reader, and the type
                // passed here is 0x6603 for either.
                auto r = quorvel::decodeReply<quorvel::PetCardDetailResponse>(p.get(), 0x6603);
                ASSERT_TRUE(r);
                details.insert(r->card.cardId);
                break;
            }
            case 0x663e: {
                quorvel::PetCardChangedPush push;
                EXPECT_TRUE(push.decode(p.get()));
                ++changes;
                break;
            }
            case 0x662e: {
                quorvel::PetCardObtainedPush push;
                ASSERT_TRUE(push.decode(p.get()));
                EXPECT_EQ(push.qualityClass(), 5);
                break;
            }
            case 0x8004: {
                // The chat line is read field by field in wire order. The two numbers and the byte
                // in front are not checked, but without reading them readString would start on the
                // wrong bytes. The validity check comes after the last read so that it covers the
                // whole line.
                p->readInt();
                p->readInt();
                p->readByte();
                EXPECT_EQ(p->readString(), "Bryn");
                const std::string text = p->readString();
                EXPECT_NE(text.find("link=\"prd="), std::string::npos) << text;
                p->readByte();
                p->readByte();
                EXPECT_TRUE(p->isValid());
                ++links;
                break;
            }
            case 0x6613: {
                auto r = quorvel::decodeReply<quorvel::PetCardUpSListResponse>(p.get(), 0x6613);
                ASSERT_TRUE(r);
                // An ASSERT, because cards[1] is read next and a shorter list would be indexed
                // past its end.
                ASSERT_EQ(r->cards.size(), 3u) << "Ember is locked: no material";
                EXPECT_EQ(r->cards[1]->expValue, 150u);
                EXPECT_EQ(r->cards[1]->extraValueD, 300u);
                pageReplies.insert(type);
                break;
            }
            case 0x6615: {
                auto r = quorvel::decodeReply<quorvel::PetCardUpPResponse>(p.get(), 0x6615);
                ASSERT_TRUE(r);
                // The preview was asked with 172, which is 150 with 15% more (172.5) as a whole
                // number. Moss needs 120 for its next level, so 172 is enough for one.
                EXPECT_EQ(r->levelsGained, 1);
                EXPECT_EQ(r->resultValueA, 4u);
                pageReplies.insert(type);
                break;
            }
            case 0x6617: {
                // Noted before the failure test, so a refusal alone also counts as this reply
                // having come. 0x662d and 0x6633 do the same; 0x6629 notes only its good answer,
                // so there the preview for Moss has to succeed.
                pageReplies.insert(type);
                if (a.failure) {
                    // Without a request naming its materials.
                    EXPECT_FALSE(p->readString().empty()) << "a refusal says why";
                    break;
                }
                auto r = quorvel::decodeReply<quorvel::PetCardUpCResponse>(p.get(), 0x6617);
                ASSERT_TRUE(r);
                EXPECT_EQ(r->card.level, 13);
                pageReplies.insert(type);
                break;
            }
            case 0x6629: {
                // break leaves the switch only, so a refusal still goes through the check for
                // leftover bytes below: its body must be the one string and nothing more.
                if (a.failure) {
                    EXPECT_EQ(p->readString(), "That card has no further stage.");
                    ++refusedPreviews;
                    break;
                }
                auto r = quorvel::decodeReply<quorvel::PetCardEvoPreviewResponse>(p.get(), 0x6629);
                ASSERT_TRUE(r);
                EXPECT_EQ(r->next.name, "Elder Moss");
                EXPECT_EQ(r->materialCount, 2);
                pageReplies.insert(type);
                break;
            }
            case 0x662b: {
                auto r = quorvel::decodeReply<quorvel::PetCardEvoSListResponse>(p.get(), 0x6629);
                ASSERT_TRUE(r);
                EXPECT_EQ(r->cards.size(), 1u) << "the Water cards only";
                pageReplies.insert(type);
                break;
            }
            case 0x662d: {
                pageReplies.insert(type);
                if (a.failure) {
                    // Without a request naming two held Water cards.
                    EXPECT_EQ(p->readString(), "Not enough material");
                    ++refusedEvolutions;
                    break;
                }
                auto r = quorvel::decodeReply<quorvel::PetCardEvoConfirmResponse>(p.get(), 0x662d);
                ASSERT_TRUE(r);
                EXPECT_EQ(r->card.name, "Elder Moss");
                pageReplies.insert(type);
                break;
            }
            case 0x6631: {
                auto r = quorvel::decodeReply<quorvel::PetCardSaleListResponse>(p.get(), 0x6631);
                ASSERT_TRUE(r);
                saleSizes.insert(r->cards.size());
                pageReplies.insert(type);
                break;
            }
            case 0x350c: {
                // The sale's gold, paid into the session's wallet.
                EXPECT_EQ(p->readByte(), 4);
                EXPECT_EQ(int32_t(p->readInt()), 210);
                p->readInt();
                p->readString();
                p->readByte();
                EXPECT_TRUE(p->isValid());
                break;
            }
            case 0x6633: {
                pageReplies.insert(type);
                if (a.failure) {
                    // Without a request naming the cards sold.
                    EXPECT_FALSE(p->readString().empty()) << "a refusal says why";
                    break;
                }
                auto r = quorvel::decodeReply<quorvel::PetCardSaleConfirmResponse>(p.get(), 0x6633);
                ASSERT_TRUE(r);
                EXPECT_FALSE(r->text.empty());
                pageReplies.insert(type);
                break;
            }
            default:
                // Types without a case of their own land here. A refusal must hold a text and a
                // good reply must have no body at all, so a new reply that carries data fails here
                // until it is given a case that reads it.
                if (a.failure) {
                    EXPECT_FALSE(p->readString().empty()) << "a refusal says why";
                } else {
                    EXPECT_TRUE(a.body.empty()) << "the empty replies";
                }
                break;
        }
        // Runs for every answer, whichever case was taken. A reader that stops early, or an answer
        // with a field too many, leaves bytes behind and fails here even when the fields read were
        // right.
        EXPECT_EQ(p->remaining(), 0u);
    }
    // The session's cards afterwards (a sale, a summon, an upgrade's
    // materials and gold): WorldStateStandinTest.
    EXPECT_EQ(listSizes, (std::set<size_t>{0, 6})) << "none, then the session's six";
    // Equal to {3} means that at least one sale list came and that each one held three cards.
    EXPECT_EQ(saleSizes, (std::set<size_t>{3}));
    EXPECT_EQ(pageReplies, (std::set<int>{0x6613, 0x6615, 0x6617, 0x6629, 0x662b, 0x662d, 0x6631, 0x6633}));
    EXPECT_EQ(refusedEvolutions, 1);
    EXPECT_EQ(refusedPreviews, 1) << "Ember has no next stage";
    // Ids from 0x6603 and 0x2215 go into one set, so a card sent twice counts once: 6 + 3 + 10 + 1
    // = 20 different cards.
    EXPECT_EQ(details.size(), 20u) << "six own cards, the three drawn one at a time, the ten drawn and Bryn's";
    // A lock turns the session's card: its push is the world's
    // (WorldStateStandinTest.ALockedCardIsNoMaterial...).
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(links, 1);
}

}  // namespace
