// Every list-carrying reply decoder, given a body cut at any byte or a count
// one past the entries sent, reports failure and keeps none of its entries:
// not the ones read before the damage, not a partly read one.
#include <gtest/gtest.h>

#include <string>

#include "game/net/AllQuestions.h"
#include "game/net/EquipChangeNotify.h"
#include "game/net/NetPackage.h"
#include "game/net/NpcMissionList.h"
#include "game/net/NpcPackResponse.h"
#include "game/net/Pack.h"
#include "game/net/PacksackResponse.h"
#include "game/net/PropItemDetailInfoReponse.h"
#include "game/net/ShoppingDetailResponse.h"
#include "game/net/SkillInfoReponse.h"
#include "game/net/TaskListMissionCanGetDetailResponse.h"
#include "game/net/TaskListMissionDetailResponse.h"
#include "game/net/TitleListResponse.h"
#include "tests/game/net/TestBody.h"

using namespace quorvel;
using nettest::Body;

namespace {

// Count number `which` of a body, one more than sent when it is `raised`.
uint32_t count(uint32_t sent, int which, int raised) {
    // The raised >= 0 test matters because builders pass which = -1 for a list that must stay
    // whole. With raised also -1 for the good body the two would match, and count(2, -1, -1) would
    // give 3 instead of 2.
    return sent + (raised >= 0 && which == raised ? 1 : 0);
}

// The list is the last thing in this body, so a raised count of 3 sends the decoder past the end
// after two good entries. It has then already read the two titles that it must not keep.
Body damagedTitles(int raised) {
    Body b;
    b.u32(7).str("Titles").u32(count(2, 0, raised));
    for (int i = 0; i < 2; ++i) {
        b.u32(100 + i).str("Title").u8(1);
    }
    return b;
}

// The two records differ in their slot, 0 and 1, and run to the end of the body. The count is the
// third u16, after two numbers that are never raised.
Body bag(int raised) {
    Body b;
    b.u16(20).u16(20).u16(count(2, 0, raised));
    for (int i = 0; i < 2; ++i) {
        nettest::ItemFields f;
        f.slot = uint16_t(i);
        nettest::itemRecord(b, f, true);
    }
    return b;
}

// Nested lists: count 0 is the number of pages and count 1 the number of goods on the second page.
// Only the last page's count is raised, so that the extra record is looked for past the end of the
// body. On the first page it would be read out of the second page's bytes.
Body npcGoods(int raised) {
    Body b;
    b.u8(count(2, 0, raised));
    for (int page = 0; page < 2; ++page) {
        b.str("Page").u32(page).u8(count(2, page == 1 ? 1 : -1, raised));
        for (int g = 0; g < 2; ++g) {
            b.u8(g).u16(40).u8(1);
            nettest::itemRecord(b, nettest::ItemFields(), false);
        }
    }
    return b;
}

Body npcMissions(int raised) {
    Body b;
    b.u16(count(2, 0, raised));
    for (int i = 0; i < 2; ++i) {
        b.u32(500 + i).u8(1).str("Mission").u16(3).u16(4);
    }
    return b;
}

// Built like npcGoods: count 0 counts the questions and count 1 the answers of the last question.
// When count 1 is raised, the first question has been read whole and the second one partly, so
// both ways of keeping too much are covered.
Body questions(int raised) {
    Body b;
    b.u8(count(2, 0, raised));
    for (int q = 0; q < 2; ++q) {
        b.u32(q).str("Question").u8(0).u8(count(2, q == 1 ? 1 : -1, raised));
        for (int a = 0; a < 2; ++a) {
            b.u32(a).str("Answer").u32(9);
        }
    }
    return b;
}

// Three counts: the goods, then two lists inside the last goods entry. Fields follow both inner
// lists, so one entry too many does not simply run out. It takes the bytes of the later fields as
// its own, and the decode goes on out of step until something fails.
Body damagedShop(int raised) {
    Body b;
    b.u16(3).str("Page").u16(count(2, 0, raised));
    for (int i = 0; i < 2; ++i) {
        bool last = i == 1;
        b.u16(i).str("Goods").u8(2).str("Second").u8(5).u32(100).u32(90).u8(8).u8(1).u16(77).u8(1).u16(12);
        b.u16(count(2, last ? 1 : -1, raised));
        for (int a = 0; a < 2; ++a) {
            b.u32(a).str("Sub").u16(6);
        }
        b.u8(14).u16(count(2, last ? 2 : -1, raised));
        for (int s = 0; s < 2; ++s) {
            b.u8(1).u16(2).u8(3);
        }
        b.u8(16).u32(17).u16(18);
    }
    return b;
}

// A mission body calls this twice, so the caller passes the number of the list as which, and only
// the list with that number gets the raised count.
void conditions(Body& b, int which, int raised) {
    b.u8(count(2, which, raised));
    for (int i = 0; i < 2; ++i) {
        b.str("Condition").u8(1);
    }
}

// Takes its list number like conditions. The ids differ in their lowest byte, ending in 01 and 02.
void rewards(Body& b, int which, int raised) {
    b.u8(count(2, which, raised));
    for (int i = 0; i < 2; ++i) {
        b.id(0x0700000000000001ull + i).u16(3).u8(1).str("Reward").u16(2).u8(0).u8(1);
    }
}

void numbers(Body& b) {
    for (int i = 0; i < 6; ++i) {
        b.u32(1000 + i);
    }
}

// The counts are numbered in body order: conditions 0 and 1, rewards 2 and 3. That is why its row
// in kCases says 4. Raising count 3 leaves three lists read whole before the damage, and the
// decoder has to let go of those too.
Body acceptedMission(int raised) {
    Body b;
    b.u32(9).str("Name").u8(1).str("Text");
    conditions(b, 0, raised);
    conditions(b, 1, raised);
    b.str("Description");
    numbers(b);
    rewards(b, 2, raised);
    rewards(b, 3, raised);
    b.u8(1).u8(2);
    return b;
}

// The same four lists as acceptedMission in a different frame: a u16 after the name, both texts
// ahead of the conditions, and nothing after the last rewards. The two layouts are not
// interchangeable.
Body offeredMission(int raised) {
    Body b;
    b.u32(9).str("Name").u16(1).str("Description").str("Text");
    conditions(b, 0, raised);
    conditions(b, 1, raised);
    numbers(b);
    rewards(b, 2, raised);
    rewards(b, 3, raised);
    return b;
}

Body skillInfo(int raised) {
    Body b;
    b.str("Skill").str("Second").str("Third").u8(1).u8(2).str("Fourth").u8(3).u8(4).u16(10).u16(20).u16(30);
    b.fill(5, 1);
    // Each list holds two strings whatever its count says, so a raised count makes the decoder
    // look for a third string in the bytes that follow. For the last list those are plain number
    // fields.
    for (int list = 0; list < 3; ++list) {
        b.u16(count(2, list, raised)).str("Line").str("Line");
    }
    b.u8(12).u8(3).u8(9).u8(1).u32(14).u16(15).u8(16).u8(17);
    b.u8(1).str("Next").u8(1);
    b.u8(1).u32(99).str("Requirement").u8(1);
    return b;
}

// This form has no list, so the argument is ignored and its row gives 0 counts. The parameter is
// there only to fit Case::body.
Body skillBrief(int) {
    Body b;
    b.str("Skill").str("Second").str("Fourth").u8(3).u8(4).u8(2).u8(9).u32(14).u16(15).u8(1).u32(7);
    return b;
}

Body equipChange(int raised) {
    Body b;
    b.u32(count(2, 0, raised));
    for (int i = 0; i < 2; ++i) {
        b.u32(i).u16(5).str("Helm").u8(2);
    }
    return b;
}

// A kind 3 item: two lists of (name, hidden, value), then price kind 2.
Body itemDetail(int raised) {
    // The u8(3) at the end of the head is the item kind, and the two attribute lists follow it.
    Body b;
    b.u32(1001).u16(55).str("Ring").u16(1).u16(10).u8(4).u8(0).u8(0).u8(0).u32(300).str("About").u32(0).u8(3);
    for (int list = 0; list < 2; ++list) {
        b.u8(count(2, list, raised));
        for (int i = 0; i < 2; ++i) {
            b.str("Strength").u32(0).u32(5);
        }
    }
    // Because the price comes after the lists, raising the second count makes its third attribute
    // start in these five bytes, which are too few for one.
    b.u8(2).u32(7);
    return b;
}

// One row ties a message type to a body builder and a decoder. Both are plain function pointers,
// so the lambdas in the table may capture nothing and hand their findings back through the result
// and holds.
struct Case {
    const char* name;
    uint16_t type;
    int counts;               // counts in the body that can be sent one past
    Body (*body)(int raised);  // -1: the good body
    // Decodes a fresh reply; true when it decoded, *holds when it kept anything.
    bool (*decode)(NetPackage* p, bool* holds);
};

// In a row, counts must be the highest list number its builder uses plus one. Set too high, a
// raised number matches no list, so the good body is sent and the test fails. Set too low, the
// last list is left untested without a word.
const Case kCases[] = {
    {"titles", TitleListResponse::kTypeField, 1, damagedTitles,
     [](NetPackage* p, bool* holds) {
         // The three vectors are parallel, so a leftover in just one of them counts as kept.
         TitleListResponse r;
         bool ok = r.decode(p);
         *holds = !r.titleIds.empty() || !r.titleNames.empty() || !r.titleStates.empty();
         return ok;
     }},
    {"bag", PacksackResponse::kTypeField, 1, bag,
     [](NetPackage* p, bool* holds) {
         // What counts is whether a pack exists at all: an empty pack left behind after a failure
         // would also be reported as kept.
         PacksackResponse r;
         bool ok = r.decodePack(p, 1);
         *holds = r.getPack() != nullptr;
         return ok;
     }},
    {"npc goods", NpcPackResponse::kTypeField, 2, npcGoods,
     [](NetPackage* p, bool* holds) {
         // The page count is asked for apart from the pages, so that a count left standing over an
         // empty list is noticed.
         NpcPackResponse r;
         bool ok = r.decode(p);
         *holds = !r.getPages().empty() || r.getPageCount() != 0;
         return ok;
     }},
    {"npc missions", NpcMissionList::kTypeField, 1, npcMissions,
     [](NetPackage* p, bool* holds) {
         NpcMissionList r;
         bool ok = r.decode(p);
         *holds = !r.missions.empty();
         return ok;
     }},
    {"questions", AllQuestions::kTypeField, 2, questions,
     [](NetPackage* p, bool* holds) {
         AllQuestions r;
         bool ok = r.decode(p);
         *holds = !r.questions.empty();
         return ok;
     }},
    {"shop page", ShoppingDetailResponse::kTypeField, 3, damagedShop,
     [](NetPackage* p, bool* holds) {
         ShoppingDetailResponse r;
         bool ok = r.decode(p);
         *holds = r.getGoodsCount() != 0;
         return ok;
     }},
    {"accepted mission", TaskListMissionDetailResponse::kTypeField, 4, acceptedMission,
     [](NetPackage* p, bool* holds) {
         TaskListMissionDetailResponse r;
         bool ok = r.decode(p);
         *holds = r.firstConditions || r.secondConditions || r.firstRewards || r.secondRewards;
         return ok;
     }},
    {"offered mission", TaskListMissionCanGetDetailResponse::kTypeField, 4, offeredMission,
     [](NetPackage* p, bool* holds) {
         TaskListMissionCanGetDetailResponse r;
         bool ok = r.decode(p);
         *holds = r.firstConditions || r.secondConditions || r.firstRewards || r.secondRewards;
         return ok;
     }},
    {"skill info", SkillInfoReponse::kTypeField, 3, skillInfo,
     [](NetPackage* p, bool* holds) {
         // The name is read before any of the lists, so a raised count also shows whether text
         // that was read correctly is dropped on failure.
         SkillInfoReponse r;
         bool ok = r.decode(p);
         *holds = !r.name.empty() || !r.firstTexts.empty() || !r.secondTexts.empty() || !r.thirdTexts.empty();
         return ok;
     }},
    {"skill brief", SkillInfoReponse::kTypeField, 0, skillBrief,
     [](NetPackage* p, bool* holds) {
         // Same reply class and type as the row above, but through decodeBrief. The strings looked
         // at are the three that the brief body carries.
         SkillInfoReponse r;
         bool ok = r.decodeBrief(p);
         *holds = !r.name.empty() || !r.secondText.empty() || !r.fourthText.empty();
         return ok;
     }},
    {"equipment change", EquipChangeNotify::kTypeField, 1, equipChange,
     [](NetPackage* p, bool* holds) {
         EquipChangeNotify r;
         bool ok = r.decode(p);
         *holds = !r.entries.empty();
         return ok;
     }},
    {"item detail", PropItemDetailInfoReponse::kTypeField, 2, itemDetail,
     [](NetPackage* p, bool* holds) {
         // Only the two attribute lists are looked at here. What a failed decode does with the
         // name or other single fields is not part of this check.
         PropItemDetailInfoReponse r;
         bool ok = r.decode(p);
         *holds = !r.intAttributes.empty() || !r.percentAttributes.empty();
         return ok;
     }},
};

// The control for the two tests below. If a builder did not match its decoder's layout, those
// tests would see failures for the wrong reason and still pass. No bytes left over shows that the
// decoder went through the whole body.
TEST(DamagedReplies, TheGoodBodiesDecodeWholeAndKeepTheirEntries) {
    for (const Case& c : kCases) {
        Body good = c.body(-1);
        nettest::PacketPtr packet = nettest::reply(c.type, good);
        bool holds = false;
        EXPECT_TRUE(c.decode(packet.get(), &holds)) << c.name;
        EXPECT_TRUE(holds) << c.name;
        EXPECT_EQ(packet->remaining(), 0u) << c.name;
    }
}

TEST(DamagedReplies, ABodyCutAtAnyByteFailsAndKeepsNothing) {
    for (const Case& c : kCases) {
        Body good = c.body(-1);
        // Starts at 0, an empty body, and stops one byte short of the whole, which would decode.
        // Losing just the last byte must already fail, so a decoder has to read its trailing
        // fields too.
        for (size_t n = 0; n < good.size(); ++n) {
            nettest::PacketPtr packet = nettest::reply(c.type, good.prefix(n));
            // Starts as the wrong answer, so the check below passes only if decode has written
            // false to it.
            bool holds = true;
            EXPECT_FALSE(c.decode(packet.get(), &holds)) << c.name << " cut at " << n;
            EXPECT_FALSE(holds) << c.name << " cut at " << n;
        }
    }
}

TEST(DamagedReplies, ACountOnePastTheEntriesSentFailsAndKeepsNothing) {
    for (const Case& c : kCases) {
        // Rows with 0 counts, such as the brief skill, skip this loop.
        for (int raised = 0; raised < c.counts; ++raised) {
            nettest::PacketPtr packet = nettest::reply(c.type, c.body(raised));
            bool holds = true;
            EXPECT_FALSE(c.decode(packet.get(), &holds)) << c.name << " count " << raised;
            EXPECT_FALSE(holds) << c.name << " count " << raised;
        }
    }
}

}  // namespace
