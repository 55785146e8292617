// The sample world's card skills and pet magic array
// (tools/standin/world_pet_skills.py, written from the wire layouts) decode
// with the client's own readers to their end: every card's skill page, each
// skill's detail, the reset with its echoed card and its price, a learn
// with its price and a refused one, the candidate learned, the array with
// its main card,
// assist, skills and texts, the magic skills and their details, and the
// three assist candidates.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/net/NetPackage.h"
#include "game/net/PetCardReplies.h"
#include "game/net/ResponseDecoding.h"
#include "tests/game/net/StandinAnswers.h"
#include "tests/game/net/TestBody.h"
#include "tests/support/net/WorldStandin.h"

namespace {

using Answer = nettest::StandinAnswer;
using namespace quorvel;

// Runs each answer through the reader the client uses for its type and then checks that no byte is
// left, which catches a field that one side has and the other lacks. What the loop collects on the
// way is compared after it, since a single answer cannot show that all cards and skills were
// covered.
TEST(PetSkillsStandin, EveryAnswerDecodesToItsEnd) {
    const std::vector<Answer> all = nettest::standinAnswers(
        "import world_pet_skills, world_pets\ninto = world_pet_skills.replies()\n"
        "ask = lambda *parts: bytes(12) + b''.join(parts)\n"
        "card = lambda c: c.to_bytes(8, 'little')\n"
        "moss = card(0x5101)\n"
        // Every card's skill page; Moss's Bite (refused) and Guard learned,
        // its reroll question, its reroll and its candidate learned.
        "asked = {'0x661a': [ask(card(c[0])) for c in world_pets.CARDS],"
        " '0x661e': [ask(moss, (1401).to_bytes(4, 'little')), ask(moss, (1402).to_bytes(4, 'little'))],"
        " '0x6620': [ask(moss)], '0x6622': [ask(moss)], '0x6624': [ask(moss)],"
        // Ember assists at place 1; Gale leaves place 3.
        " '0x6638': ask((1).to_bytes(4, 'little'), card(world_pets.card_named('Ember')[0])),"
        " '0x663a': ask((3).to_bytes(4, 'little'))}\n");
    // Guards the loop below: with no answers at all it would check nothing.
    ASSERT_GE(all.size(), 20u);
    std::set<int> seen;
    std::set<uint32_t> detailed, magicDetailed;
    std::set<uint64_t> skillCards;
    // These counters grow by adding a comparison's result, which is 1 when true and 0 when false.
    int refusedLearns = 0, learned = 0, emptySlotFours = 0;
    for (const Answer& a : all) {
        SCOPED_TRACE(a.request + " -> " + a.reply);
        // Base 16 also accepts the 0x prefix, so "0x661b" becomes the number that the switch and
        // the seen set work with.
        const int type = std::stoi(a.reply, nullptr, 16);
        nettest::PacketPtr p = nettest::reply(uint16_t(type), a.body);
        seen.insert(type);
        // A refusal carries a text in place of the usual body, so it must not reach the decoders
        // of the switch. A learn is the only request that may be refused here, and the check for
        // leftover bytes is made before moving on.
        if (a.failure) {
            EXPECT_EQ(type, 0x661f);
            EXPECT_EQ(p->readString(), "Not enough gold");
            ++refusedLearns;
            EXPECT_EQ(p->remaining(), 0u);
            continue;
        }
        switch (type) {
            case 0x661b: {
                auto r = decodeReply<PetCardSkillResponse>(p.get(), 0x661a);
                ASSERT_TRUE(r);
                skillCards.insert(r->cardId);
                EXPECT_EQ(r->resetCost, 20u);
                // Index 3 is the fourth slot. It counts when it holds no skill and its extra is 1,
                // so a card whose fourth slot is filled, or empty with another extra, adds
                // nothing.
                emptySlotFours += r->slots[3].skillId == 0 && r->slots[3].extra == 1;
                break;
            }
            case 0x661d: {
                auto r = decodeReply<PetCardSkillDetailResponse>(p.get(), 0x661d);
                ASSERT_TRUE(r);
                detailed.insert(r->iconId);
                EXPECT_TRUE(r->learnState == 1 || r->learnState == 2);
                // In state 2 the condition text must hold colour markup; in state 1 nothing is
                // asked of it.
                if (r->learnState == 2) {
                    EXPECT_NE(r->conditionText.find("<f"), std::string::npos);
                }
                break;
            }
            // Both answers share one layout, but only 0x661f adds to learned. The candidate
            // accepted through 0x6625 is decoded without being counted, which is why the total
            // below is 1.
            case 0x661f:
            case 0x6625: {
                auto r = decodeReply<PetCardSkillCLearnResponse>(p.get(), uint16_t(type));
                ASSERT_TRUE(r);
                learned += type == 0x661f;
                break;
            }
            case 0x6621: {
                auto r = decodeReply<PetCardSkillRPreviewResponse>(p.get(), 0x6621);
                ASSERT_TRUE(r);
                EXPECT_FALSE(r->text.empty());
                break;
            }
            case 0x6623: {
                auto r = decodeReply<PetCardSkillResetResponse>(p.get(), 0x6623);
                ASSERT_TRUE(r);
                EXPECT_EQ(r->cardId, 0x5101u) << "the asked card echoed";
                EXPECT_NE(r->slot.skillId, 0u);
                EXPECT_EQ(r->resetCost, 40u);
                break;
            }
            case 0x350c: {  // a price: u8 currency, i32 moved, u32 left, text, u8
                EXPECT_EQ(p->readByte(), 2) << "diamonds";
                // The amount is signed on the wire, so the cast is needed to see a price as a
                // negative change.
                EXPECT_LT(int32_t(p->readInt()), 0);
                p->readInt();
                p->readString();
                p->readByte();
                break;
            }
            case 0x6635: {
                auto r = decodeReply<PetMagicArrayInfoResponse>(p.get(), 0x6635);
                ASSERT_TRUE(r);
                ASSERT_EQ(r->hasMainCard, 1);
                EXPECT_EQ(r->mainCard.name, "Moss");
                EXPECT_EQ(r->mainCard.actorId, 2301u);
                ASSERT_EQ(r->assistCards.size(), 1u);
                EXPECT_EQ(r->assistCards[0].assistSlot, 3u);
                EXPECT_EQ(r->skills.size(), 2u);
                EXPECT_EQ(r->texts, (std::vector<std::string>{"Attack +120", "", "Defence +80"}));
                break;
            }
            case 0x6637: {
                auto r = decodeReply<PetMagicSkillInfoResponse>(p.get(), 0x6637);
                ASSERT_TRUE(r);
                EXPECT_EQ(r->skills.size(), 2u);
                EXPECT_EQ(r->names.size(), 2u);
                break;
            }
            case 0x663d: {
                auto r = decodeReply<PetMagicSkillDetailResponse>(p.get(), 0x663d);
                ASSERT_TRUE(r);
                magicDetailed.insert(r->iconId);
                break;
            }
            case 0x6640: {
                std::vector<PetCardInfo> cards;
                ASSERT_TRUE(readPetAssistList(p.get(), cards));
                // Three, or two once Stone was sold: never a sold card.
                ASSERT_TRUE(cards.size() == 3u || cards.size() == 2u) << cards.size();
                EXPECT_EQ(cards[0].name, "Ember");
                if (cards.size() == 2u) { EXPECT_EQ(cards[1].name, "Tide"); }
                break;
            }
            // Types without a case of their own end here. Of the types expected after the loop
            // these are 0x6639 and 0x663b, which carry no body when they succeed.
            default: EXPECT_TRUE(a.body.empty()) << "the empty replies"; break;
        }
        EXPECT_EQ(p->remaining(), 0u);
    }
    // The comparison is exact, so a type that is never answered fails the test just as an
    // unexpected one does.
    EXPECT_EQ(seen, (std::set<int>{0x350c, 0x661b, 0x661d, 0x661f, 0x6621, 0x6623, 0x6625, 0x6635, 0x6637, 0x6639,
                                   0x663b, 0x663d, 0x6640}));
    // The ids sit in a set, so a card whose page was asked for twice counts once.
    EXPECT_EQ(skillCards.size(), 6u) << "every sample card";
    EXPECT_EQ(emptySlotFours, 4) << "Moss, Ember, Tide and Stone have a fourth slot to fill";
    EXPECT_EQ(detailed, (std::set<uint32_t>{1401, 1402, 1403, 1404, 1405}));
    EXPECT_EQ(magicDetailed, (std::set<uint32_t>{1501, 1502}));
    EXPECT_EQ(refusedLearns, 1) << "the gold skill";
    EXPECT_EQ(learned, 1);
}

// Talks to a running sample world, so that each request changes what the next answer holds, unlike
// the fixed list of answers above.
class PetArrayWorld : public qvtest::WorldStandinTest {
protected:
    // The array's assists as "place:name;".
    std::string assists() {
        // Several frames may come back for one request; the last one of type 0x6635 is read. The
        // two bracketed results keep a missing or unreadable answer apart from an array without
        // assists, which gives an empty string. Ember at place 1 and Gale at 3 give
        // "1:Ember;3:Gale;".
        const std::vector<qvtest::WorldFrame> frames = client.askAll(0x6634);
        const qvtest::WorldFrame* f = qvtest::lastOf(frames, 0x6635);
        if (f == nullptr) return "(none)";
        nettest::PacketPtr p = nettest::reply(f->type, f->body, f->flag);
        auto r = decodeReply<PetMagicArrayInfoResponse>(p.get(), 0x6635);
        if (!r) return "(undecoded)";
        std::string out;
        for (const PetCardInfo& c : r->assistCards) out += std::to_string(c.assistSlot) + ":" + c.name + ";";
        return out;
    }
    // Returns the flag of the reply, whose type is the request's plus one: 0x6638 is answered by
    // 0x6639. 0 means done and -1 that no such reply came. The numbers are written lowest byte
    // first, so place 3 becomes 03 00 00 00, and the card's eight bytes follow for 0x6638 only.
    int ask(uint16_t type, uint32_t place, uint64_t card = 0) {
        std::vector<uint8_t> body;
        for (int i = 0; i < 4; ++i) body.push_back(uint8_t(place >> (8 * i)));
        if (type == 0x6638) {
            for (int i = 0; i < 8; ++i) body.push_back(uint8_t(card >> (8 * i)));
        }
        const std::vector<qvtest::WorldFrame> frames = client.askAll(type, body);
        const qvtest::WorldFrame* f = qvtest::lastOf(frames, uint16_t(type + 1));
        return f == nullptr ? -1 : f->flag;
    }
};

TEST_F(PetArrayWorld, AnAssistAddedOrTakenOutIsTheArraysNextAnswer) {
    // A failed assertion inside enterWorld only leaves that function, so this wrapper is needed to
    // stop the test as well.
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--pets"}));
    constexpr uint64_t kMoss = 0x5101;
    const std::string start = assists();
    ASSERT_EQ(start, "3:Gale;");
    // Ember, a held card, at place 1.
    uint64_t ember = 0;
    {
        const std::vector<qvtest::WorldFrame> frames = client.askAll(0x663f);
        const qvtest::WorldFrame* f = qvtest::lastOf(frames, 0x6640);
        ASSERT_NE(f, nullptr);
        nettest::PacketPtr p = nettest::reply(f->type, f->body, f->flag);
        std::vector<PetCardInfo> cards;
        ASSERT_TRUE(readPetAssistList(p.get(), cards));
        ASSERT_FALSE(cards.empty());
        ASSERT_EQ(cards[0].name, "Ember");
        // The id is taken from the candidate list and not written down here, so the request names
        // a card the world has just offered.
        ember = cards[0].cardId;
    }
    EXPECT_EQ(ask(0x6638, 1, ember), 0);
    EXPECT_EQ(assists(), "1:Ember;3:Gale;");
    // Refused: Ember twice, the main card, a place past four, an unknown card.
    EXPECT_NE(ask(0x6638, 2, ember), 0);
    EXPECT_NE(ask(0x6638, 2, kMoss), 0);
    EXPECT_NE(ask(0x6638, 5, ember), 0);
    EXPECT_NE(ask(0x6638, 2, 0x99999), 0);
    // Read again after the refusals: none of them may have moved Ember or filled place 2.
    EXPECT_EQ(assists(), "1:Ember;3:Gale;");

    EXPECT_EQ(ask(0x663a, 3), 0);
    EXPECT_EQ(assists(), "1:Ember;");
    // The same request as before, now refused because place 3 is empty; the array stays as it was.
    EXPECT_NE(ask(0x663a, 3), 0) << "nothing left there";
    EXPECT_EQ(assists(), "1:Ember;");
}

}  // namespace
