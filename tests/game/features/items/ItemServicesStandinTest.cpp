// The sample world's item services (tools/standin/world_item_services.py,
// written from the wire layouts, not from the client) read with the
// client's own readers to their end; the rename answer echoes the item's id.
// A repair is paid from the session's gold and takes the wear away for good.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "game/net/EquipChangeNotify.h"
#include "game/net/ItemServiceReplies.h"
#include "game/net/NetPackage.h"
#include "game/net/PropItemDetailInfoReponse.h"
#include "game/net/PropItemDisplay.h"
#include "tests/game/net/StandinAnswers.h"
#include "tests/game/net/StandinDecoding.h"
#include "tests/game/net/TestBody.h"
#include "tests/support/net/WorldStandin.h"

namespace {

using Answer = nettest::StandinAnswer;

// Runs a Python snippet that merges the item services into a table and collects their answers. Two
// requests get a body of their own: twelve zero bytes, the id bytes 01 to 08, the string Hero and
// a final 1. Read lowest byte first, that id is 0x0807060504030201, the value the rename answer is
// checked against.
std::vector<Answer> itemServiceAnswers() {
    return nettest::standinAnswers(
        "import world_item_services\n"
        "into = {}\n"
        "world_item_services.merge(into)\n"
        "named = bytes(12) + bytes(range(1, 9)) + game_server.encode_string('Hero') + bytes([1])\n"
        "asked = {'0x2a05': named, '0x2b60': named}\n");
}

TEST(ItemServicesStandin, EveryAnswerReadsToItsEnd) {
    const std::vector<Answer> all = itemServiceAnswers();
    ASSERT_GE(all.size(), 10u) << "the stand-in's item service answers";
    int questions = 0, costs = 0, away = 0;
    for (const Answer& a : all) {
        // The reply type is hexadecimal text, so it is parsed in base 16 before it can choose a
        // reader.
        const int type = std::stoi(a.reply, nullptr, 16);
        nettest::PacketPtr p = nettest::reply(uint16_t(type), a.body, uint8_t(a.flag));
        bool ok = false;
        switch (type) {
            case 0x280b: {
                quorvel::RepairCostReply r;
                ok = r.read(p.get());
                // Reading well is enough for ok here; whether the query was priced or turned away
                // is counted and compared after the loop, since both kinds of answer are expected.
                costs += r.flag == 0 && r.cost > 0;
                away += r.flag == quorvel::msg::itemservices::kNotAtRepairer;
                break;
            }
            case 0x2817: case 0x2820: {
                quorvel::WalkPlaceReply r;
                ok = r.read(p.get()) && r.mapId == 1;
                break;
            }
            case 0x2b61: {
                // Outside a session nothing is held: refused with why.
                quorvel::LetteringReply r;
                ok = r.read(p.get()) && r.flag != 0 && !r.message.empty();
                questions += r.flag != 0;
                break;
            }
            case 0x2a06: {
                quorvel::RenameReply r;
                ok = r.read(p.get()) && r.itemId.toU64() == 0x0807060504030201ull;
                break;
            }
            case 0x2815: {
                quorvel::EquipChangeNotify r;
                ok = r.decode(p.get()) && r.entries.size() == 2;
                break;
            }
            case 0x280e: {
                // The wear of one slot: slot, state.
                const uint8_t slot = p->readByte();
                const uint8_t state = p->readByte();
                // State 0 would mean a slot without wear, as the repair test below shows with its
                // body of 2, 0, so the worn slot here must have another state.
                ok = p->isValid() && slot >= 1 && state != 0;
                break;
            }
            case 0x350c:  // the repair's gold paid
                ok = nettest::readMoneyPush(p.get()) == -150 && p->isValid();
                break;
            // The records have no reader of their own for the whole list, so it is walked by hand:
            // two leading bytes, a 16-bit count, then that many items.
            case 0x2504: {
                // op, new mark, then the records with their slots.
                p->readByte();
                p->readByte();
                const uint16_t n = p->readShort();
                uint32_t flags = 0;
                for (uint16_t i = 0; i < n; ++i) {
                    quorvel::PropItemDisplay item;
                    item.read(p.get());
                    // The flags of both records are merged, so the two bits may come from
                    // different items.
                    flags |= item.flags;
                }
                // Validity is asked once, after all the reads. The mask holds two bits, 0x10000
                // and 0x4000, and comparing with the whole mask demands both, where a test for
                // non-zero would accept either one.
                ok = p->isValid() && n == 2 && (flags & 0x14000) == 0x14000;
                break;
            }
            // Any other type is taken as a plain result. A new answer with a richer layout needs
            // its own case, or it fails here or on the leftover bytes.
            default: {
                quorvel::PlainResultReply r;
                ok = r.read(p.get());
                break;
            }
        }
        // EXPECT and not ASSERT, so one bad answer does not hide the ones after it; the message
        // names the request and reply.
        EXPECT_TRUE(ok) << a.request << " -> " << a.reply;
        EXPECT_EQ(p->remaining(), 0u) << a.request << " -> " << a.reply << ": bytes left over";
    }
    EXPECT_EQ(questions, 1) << "the engraving answers once";
    EXPECT_EQ(costs, 2) << "at a repairer, and from afar once the way was asked";
    EXPECT_EQ(away, 1);
}

using qvtest::lastOf;

class ItemServicesWorld : public qvtest::WorldStandinTest {};

TEST_F(ItemServicesWorld, ARepairIsPaidAndItsWearStaysAwayUntilThereIsNothingToRepair) {
    // An ASSERT inside enterWorld leaves that helper alone, so the wrapper is needed to stop the
    // test itself when the world was not entered.
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--inventory", "--item-services"}));
    // At Merchant Hale: mode 1 and a repairer's id.
    const std::vector<uint8_t> atHale = {1, 9, 0, 0, 0, 0, 0, 0, 0};
    std::vector<qvtest::WorldFrame> asked = client.askAll(0x280a, atHale);
    ASSERT_NE(lastOf(asked, 0x280b), nullptr);
    EXPECT_EQ(lastOf(asked, 0x280b)->flag, 0);

    // One request brings several frames: the result 0x280d, the money push 0x350c and the wear
    // push 0x280e. lastOf picks each by type, or gives null if it did not come.
    const std::vector<qvtest::WorldFrame> done = client.askAll(0x280c, atHale);
    ASSERT_NE(lastOf(done, 0x280d), nullptr);
    EXPECT_EQ(lastOf(done, 0x280d)->flag, 0);
    const qvtest::WorldFrame* money = lastOf(done, 0x350c);
    ASSERT_NE(money, nullptr) << "the price paid";
    nettest::PacketPtr m = nettest::reply(money->type, money->body);
    // The body is a byte, the change and then the new balance, so the reads must stay in this
    // order. The change is signed: -150 arrives as 0xFFFFFF6A and needs the cast. The balance is
    // 1100 - 150 = 950.
    m->readByte();
    EXPECT_EQ(int32_t(m->readInt()), -150);
    EXPECT_EQ(m->readInt(), 1100u - 150u) << "of the gold the arrival left";
    const qvtest::WorldFrame* wear = lastOf(done, 0x280e);
    ASSERT_NE(wear, nullptr) << "the wear gone";
    // Slot 2, state 0.
    EXPECT_EQ(wear->body, (std::vector<uint8_t>{2, 0}));

    // The next arrival pushes no wear; the cost query finds nothing to repair.
    EXPECT_EQ(lastOf(client.arrive(), 0x280e), nullptr);
    asked = client.askAll(0x280a, atHale);
    ASSERT_NE(lastOf(asked, 0x280b), nullptr);
    // Flag 0 was the answer while there was wear to price; 1 now shows the repair outlasted the
    // new arrival.
    EXPECT_EQ(lastOf(asked, 0x280b)->flag, 1);
    const std::vector<qvtest::WorldFrame> again = client.askAll(0x280c, atHale);
    EXPECT_EQ(lastOf(again, 0x350c), nullptr) << "nothing paid twice";
}

// The sample's Runed Dagger (unit 62, cell 11), Name Scroll (61, cell 10)
// and Healing Potion (11, cell 0), as the arrival hands them over.
std::vector<uint8_t> idAndText(uint8_t number, const std::string& text, int after = -1) {
    std::vector<uint8_t> body = {number, 0, 0, 0, 0, 0, 0, 7};
    const std::vector<uint8_t> s = qvtest::protocolString(text);
    body.insert(body.end(), s.begin(), s.end());
    if (after >= 0) body.push_back(uint8_t(after));
    return body;
}

// An engraving asks, then keeps its text, which the dagger's detail shows
// from then on; what cannot be engraved is refused with why.
TEST_F(ItemServicesWorld, AnEngravingIsKeptAndTheDaggersDetailShowsIt) {
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--inventory", "--item-services"}));
    const auto engrave = [&](const std::vector<uint8_t>& body) {
        quorvel::LetteringReply r;
        const std::vector<qvtest::WorldFrame> got = client.askAll(0x2b60, body);
        // f points into got, so the frames are held in a local until the reply has been read.
        const qvtest::WorldFrame* f = lastOf(got, 0x2b61);
        if (f == nullptr) return r;
        nettest::PacketPtr p = nettest::reply(f->type, f->body, f->flag);
        EXPECT_TRUE(r.read(p.get()));
        return r;
    };
    const auto daggerLines = [&] {
        std::vector<std::string> lines;
        // The cell as 16 bits, 11, then the dagger's 8-byte id with 62 lowest and 7 highest.
        const std::vector<uint8_t> asked = {11, 0, 62, 0, 0, 0, 0, 0, 0, 7};
        const std::vector<qvtest::WorldFrame> got = client.askAll(0x2509, asked);
        const qvtest::WorldFrame* f = lastOf(got, 0x250a);
        // No answer, a refusal or an item that is not equipment all give an empty list, which
        // fails the comparisons below.
        if (f == nullptr || f->flag != 0) return lines;
        nettest::PacketPtr p = nettest::reply(f->type, f->body);
        quorvel::PropItemDetailInfoReponse d;
        if (d.decode(p.get()) && d.equipment) {
            for (const auto& line : d.equipment->extraLines) lines.push_back(line.text);
        }
        return lines;
    };
    // The line the dagger has from the start; the engraving must be added after it and not replace
    // it.
    EXPECT_EQ(daggerLines(), (std::vector<std::string>{"Bound to its owner"}));
    quorvel::LetteringReply asked = engrave(idAndText(62, "Hero", 0));
    EXPECT_EQ(asked.flag, 0);
    EXPECT_NE(asked.needConfirm, 0) << "asked once";
    EXPECT_EQ(daggerLines().size(), 1u) << "not engraved before it is accepted";
    quorvel::LetteringReply done = engrave(idAndText(62, "Hero", 1));
    EXPECT_EQ(done.flag, 0);
    EXPECT_EQ(done.needConfirm, 0);
    EXPECT_EQ(daggerLines(), (std::vector<std::string>{"Bound to its owner", "Engraved: \"Hero\""}));

    struct Refused {
        std::vector<uint8_t> body;
        const char* why;
    };
    // Each body ends in 1, so the refusal is due to the item or the text and not to a missing
    // confirmation. 11 is the potion, 99 is nothing in the bag, Heroine has 7 characters where 6
    // are allowed, and a lone space counts as no text.
    for (const Refused& r : {Refused{idAndText(11, "Hero", 1), "That item cannot be engraved."},
                             Refused{idAndText(99, "Hero", 1), "That item is no longer yours."},
                             Refused{idAndText(62, "Heroine", 1), "The engraving is at most 6 characters."},
                             Refused{idAndText(62, " ", 1), "Type the engraving first."}}) {
        quorvel::LetteringReply got = engrave(r.body);
        EXPECT_NE(got.flag, 0) << r.why;
        EXPECT_EQ(got.message, r.why);
    }
    EXPECT_EQ(daggerLines().back(), "Engraved: \"Hero\"") << "the refusals changed nothing";
}

// The Name Scroll is used up and renames the hero from the next login on:
// till then every answer (the character window's) names the hero as the
// client's hero is named. A name another player has, or one that is not
// letters and digits (markup every player who sees it would get), is
// refused and the scroll kept.
TEST_F(ItemServicesWorld, TheNameScrollRenamesTheHeroOnceAndIsUsedUp) {
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--inventory", "--item-services"}));
    // The frames go back through the parameter, replaced on each call, so the caller can also look
    // for a bag change in the same exchange. The id is checked on refusals as well as on success.
    const auto rename = [&](const std::string& name, std::vector<qvtest::WorldFrame>& frames) {
        frames = client.askAll(0x2a05, idAndText(61, name));
        quorvel::RenameReply r;
        const qvtest::WorldFrame* f = lastOf(frames, 0x2a06);
        if (f == nullptr) return r;
        nettest::PacketPtr p = nettest::reply(f->type, f->body, f->flag);
        EXPECT_TRUE(r.read(p.get()));
        EXPECT_EQ(r.itemId.toU64(), 0x070000000000003dull) << "the scroll's id";
        return r;
    };
    const auto heroName = [&] {
        const std::vector<qvtest::WorldFrame> got = client.askAll(0x3500);
        const qvtest::WorldFrame* f = lastOf(got, 0x3501);
        // A text that is no hero's name, so a missing answer shows up as such in the failed
        // comparison.
        if (f == nullptr) return std::string("no answer");
        nettest::PacketPtr p = nettest::reply(f->type, f->body);
        return p->readString();
    };
    ASSERT_EQ(heroName(), "Aster");
    std::vector<qvtest::WorldFrame> frames;
    struct Refused {
        std::string name, why;
    };
    for (const Refused& r : {Refused{"Lark", "Lark is taken: choose another name."},
                             Refused{"Rowan", "Rowan is taken: choose another name."},
                             Refused{"<b>x</", "A name takes letters and digits only."},
                             Refused{"[i]Ash", "A name takes letters and digits only."},
                             Refused{"As h", "A name takes letters and digits only."}}) {
        const quorvel::RenameReply got = rename(r.name, frames);
        EXPECT_NE(got.flag, 0) << r.name;
        EXPECT_EQ(got.message, r.why);
        // 0x2504 is the bag change; its absence means the scroll was not taken.
        EXPECT_EQ(lastOf(frames, 0x2504), nullptr) << "the scroll kept";
    }
    // Runs after the refusals on purpose of order: it can succeed just because they left the
    // scroll in the bag.
    const quorvel::RenameReply done = rename("Ash", frames);
    EXPECT_EQ(done.flag, 0);
    EXPECT_EQ(done.message, "You will be called Ash from your next login.");
    const qvtest::WorldFrame* used = lastOf(frames, 0x2504);
    ASSERT_NE(used, nullptr) << "the scroll used up";
    // The first byte of the bag change is its op, and 1 is a removal.
    EXPECT_EQ(used->body.front(), 1) << "out of the bag";
    EXPECT_EQ(heroName(), "Aster") << "as the client's hero is named till the next login";
    // Birch is refused for the used scroll and not for the name, so one scroll gives one rename.
    EXPECT_EQ(rename("Birch", frames).message, "That scroll is no longer in the bag.");
    EXPECT_EQ(heroName(), "Aster");

    // A login later the role's card and its record carry the new name.
    ASSERT_TRUE(client.connect(server->port()));
    std::vector<qvtest::WorldFrame> again = client.enter("sample1");
    client.send(0x2002);
    const std::vector<qvtest::WorldFrame> roles = client.readUntil(0x2003);
    // The requested role list goes in last, so lastOf finds it even if the login had already
    // brought a 0x2003.
    again.insert(again.end(), roles.begin(), roles.end());
    for (uint16_t type : {uint16_t(0x2003), uint16_t(0x2101)}) {
        const qvtest::WorldFrame* f = lastOf(again, type);
        ASSERT_NE(f, nullptr) << std::hex << type;
        nettest::PacketPtr p = nettest::reply(f->type, f->body);
        // The role list has 11 bytes before the first name: 2 + 4 + 1 + 1 + 1 + 2. The 0x2101
        // record starts with the name, so nothing is skipped there.
        if (type == 0x2003) {
            p->readShort();  // the roles; the first is Aster's
            p->readInt();
            p->readByte();
            p->readByte();
            p->readByte();
            p->readShort();
        }
        EXPECT_EQ(p->readString(), "Ash") << std::hex << type;
    }
}

}  // namespace
