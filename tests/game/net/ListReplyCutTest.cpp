// Every list reply cut short at every byte: the decode fails and the reply
// holds nothing (no list entry, no field read), whether it was new or had
// held a whole body before; a whole body decoded twice holds it once.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "game/net/ActivityMessages.h"
#include "game/net/ArenaMessages.h"
#include "game/net/AvatarMessages.h"
#include "game/net/AvatarProfResponse.h"
#include "game/net/BagReplies.h"
#include "game/net/BattlefieldMessages.h"
#include "game/net/BloodSoulMessages.h"
#include "game/net/CaravanMessages.h"
#include "game/net/DungeonGoalReplies.h"
#include "game/net/ExchangeListResponse.h"
#include "game/net/GemMessages.h"
#include "game/net/LegionAffairsMessages.h"
#include "game/net/LegionBattleMessages.h"
#include "game/net/LegionMessages.h"
#include "game/net/ManorFieldRecords.h"
#include "game/net/ManorGameMessages.h"
#include "game/net/ManorMessages.h"
#include "game/net/ManorSeedListReply.h"
#include "game/net/ManorViewReplies.h"
#include "game/net/MarriageMessages.h"
#include "game/net/MyPublishResponse.h"
#include "game/net/MySteryShopResponse.h"
#include "game/net/NetPackage.h"
#include "game/net/OrderListResponse.h"
#include "game/net/PKRobotMessages.h"
#include "game/net/PetCardReplies.h"
#include "game/net/ProfessionOfferResponse.h"
#include "game/net/PublishedOrderResponse.h"
#include "game/net/PunchMaterialResponse.h"
#include "game/net/QuizMessages.h"
#include "game/net/RankingMessages.h"
#include "game/net/RechargeMessages.h"
#include "game/net/RefiningMaterialsResponse.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/RewardHubMessages.h"
#include "game/net/RewardMessages.h"
#include "game/net/RouletteMessages.h"
#include "game/net/SnowBattleMessages.h"
#include "game/net/SoulSkillMessages.h"
#include "game/net/SoulStoneMessages.h"
#include "game/net/SupplyOrder.h"
#include "game/net/TaskListNotifyMission.h"
#include "game/net/UnderCityReplies.h"
#include "game/net/VipMessages.h"
#include "game/net/WakeMaterialsResponse.h"
#include "game/net/WishMessages.h"
#include "tests/game/net/TestBody.h"

namespace {

using namespace quorvel;
using nettest::Body;

// Packs the bytes into a packet of the given type and hands it to the reply's own decode, whose
// result tells whether the body was accepted. The packet pointer goes out of scope on return, so
// whatever a caller then reads from the reply has to be held by the reply itself.
bool decodeBytes(Response& reply, uint16_t type, const std::vector<uint8_t>& bytes) {
    nettest::PacketPtr p = nettest::reply(type, bytes);
    return reply.decode(p.get());
}

// `fields` lists what the reply holds (list sizes, the fields read); a cut
// reply must hold what a new one does.
template <class T, class Fields>
void expectEveryCutHoldsNothing(const char* what, uint16_t type, const Body& body, Fields fields) {
    ReplyHolder<T> made(new T());
    // The state to compare with is taken from a real new reply and not written out by hand, so a
    // field whose starting value is not zero needs no special care. The callers build it with
    // std::make_tuple, which stores copies, so the snapshot does not follow later changes to the
    // reply.
    const auto nothing = fields(*made);
    ReplyHolder<T> whole(new T());
    {
        // The packet is built here and not through decodeBytes because the remaining byte count
        // has to be read from it after the decode.
        nettest::PacketPtr p = nettest::reply(type, body);
        ASSERT_TRUE(whole->decode(p.get())) << what << ": the whole body";
        // Catches a test body that is longer than what the decode reads. With bytes left over at
        // the end, some cuts would only remove unread bytes, the decode would succeed on them, and
        // the loop below would report failures that have nothing to do with the reply.
        ASSERT_EQ(p->remaining(), 0u) << what << ": the body is read to its end";
    }
    const auto held = fields(*whole);
    // Guards the value of the test itself. If the chosen fields looked the same on a new and on a
    // filled reply, the comparisons with nothing further down would pass even for a reply that
    // kept its rows.
    ASSERT_NE(held, nothing) << what << ": the whole body holds something";
    // Decodes the same body into the reply that already holds it. A decode that appends to its
    // lists without emptying them first would show here: a table of three rows would report six,
    // and the tuple would no longer equal held.
    ASSERT_TRUE(decodeBytes(*whole, type, body.bytes()));
    EXPECT_EQ(fields(*whole), held) << what << ": decoded again, it holds the body once";
    // Runs from the empty body, n = 0, up to one byte short of the whole. The full length is left
    // out because that decode must succeed. A body of 15 bytes therefore gives the cuts 0 to 14.
    for (size_t n = 0; n < body.size(); ++n) {
        // A new reply for this cut alone, so nothing left by a shorter prefix can hide or cause a
        // difference.
        ReplyHolder<T> fresh(new T());
        EXPECT_FALSE(decodeBytes(*fresh, type, body.prefix(n))) << what << " cut at " << n;
        EXPECT_EQ(fields(*fresh), nothing) << what << " cut at " << n << " of " << body.size();
        // The second half of the check: this reply is filled by a whole body first, so a failing
        // decode has to clear old contents as well as drop what it has just read. It is made anew
        // for every n, because after one failed cut it would hold nothing and the next cut would
        // prove less.
        ReplyHolder<T> kept(new T());
        // If this decode failed, the reply would be empty already and the comparison after the cut
        // would pass without testing anything, so the helper stops here instead.
        ASSERT_TRUE(decodeBytes(*kept, type, body.bytes()));
        EXPECT_FALSE(decodeBytes(*kept, type, body.prefix(n)));
        EXPECT_EQ(fields(*kept), nothing) << what << " cut at " << n << " after a whole one";
    }
}

// One row in wire order, for the legion table bodies. It ends in a u32 and a u8, five bytes in
// all, and the last test in this file relies on that tail when it picks its cut; change the two
// together.
Body legionRow(uint64_t id, const char* name) {
    return Body().id(id).str("North").str(name).u8(4).u16(10).u16(30).u8(20).u32(500).u8(2);
}

// One member row in wire order: a single text after the role id, then only numbers, so a cut can
// fall before, inside or after the text.
Body legionMember(uint32_t roleId, const char* name) {
    return Body().u32(roleId).str(name).u8(1).u8(30).u8(2).u16(0).u8(1).u32(5).u32(6).u32(7);
}

// A skill record that ends in three pairs of u32 and u8, used both for the research list of the
// legion skills and for the demesne items. The number of pairs is not written to the body, so the
// loop count has to match what the decode reads.
Body researchSkill(uint32_t id) {
    Body b;
    b.u32(id).u32(3).str("Ward").str("Lv 1").str("Guards").u8(1).u8(1);
    for (int i = 0; i < 3; ++i) b.u32(100).u8(1);
    return b;
}

// Has the same opening as researchSkill but ends in one pair of u32 and u8 where that one has
// three. Swapping the two helpers would move every later byte by ten, two pairs of five.
Body studySkill(uint32_t id) { return Body().u32(id).u32(5).str("Ward").str("Lv 1").str("Guards").u8(1).u8(1).u32(100).u8(1); }

// Zero bytes are a whole record of these: zero numbers, empty texts and lists.
Body zeros(uint32_t n) { return Body().fill(n); }

// Eight bytes: 2 + 1 + 4 + 1. The second number is a u8 here and a u16 in firstItem, so the two
// helpers cannot stand in for one another.
Body vipItem() { return Body().u16(7).u8(2).u32(9001).u8(3); }

// Nine bytes: 2 + 2 + 4 + 1, one more than vipItem because of the wider second number.
Body firstItem() { return Body().u16(7).u16(2).u32(9001).u8(3); }

// One entry of the mystery shop: three numbers of its own, then an item record filled with zeros.
Body goods() { return Body().u8(1).u32(250).u8(1).append(zeros(PropItemDisplay::kLeastWireSize)); }

// Holds one lambda per reply, which builds a whole body and names the fields to watch. To add a
// reply, write a body whose counts match the records behind them, and let the tuple include the
// size of each list plus some plain fields, above all those read before or after the lists.
TEST(ListReplyCuts, EveryCutBodyFailsAndLeavesTheReplyHoldingNothing) {
    // Every lambda has a type of its own, so std::function is what lets them share one list. They
    // capture nothing, so a case depends on no other and their order does not matter.
    const std::vector<std::function<void()>> cases = {
        [] {
            // The last u8 is the row count and has to match the three rows appended next. A
            // smaller count would leave bytes unread and fail the check on remaining(); a larger
            // one would make the whole body fail to decode.
            Body b = Body().u32(77).u16(3).u16(1).u8(3);
            b.append(legionRow(1, "Oak")).append(legionRow(2, "Ash")).append(legionRow(3, "Elm"));
            expectEveryCutHoldsNothing<LTableResponse>("0x3803 legion table", 0x3803, b, [](const LTableResponse& r) {
                // Success and message are compared although they are not list contents: a cut
                // reply has to show the same status and text as one that was never decoded.
                return std::make_tuple(r.success, r.message, r.playerValue, r.totalPages, r.page, r.legions.size());
            });
        },
        [] {
            // Five u16 values come before the rows, and the last of them is the member count. The
            // others differ from zero, so a header field left over from a cut shows up in the
            // tuple even when no member was kept.
            Body b = Body().u16(4).u16(2).u16(30).u16(9).u16(2);
            b.append(legionMember(11, "Rowan")).append(legionMember(12, "Bryn"));
            expectEveryCutHoldsNothing<LMembersResponse>("0x380B members", 0x380B, b, [](const LMembersResponse& r) {
                return std::make_tuple(r.success, r.lastPage, r.page, r.total, r.online, r.members.size());
            });
        },
        [] {
            // Two applications written out in place, each a u32, a text and three u8. The texts
            // differ in length, Rowan and Bryn, so the records do too, and the decode cannot step
            // from one to the next by a fixed size.
            Body b = Body().u16(2).u32(11).str("Rowan").u8(1).u8(30).u8(1).u32(12).str("Bryn").u8(2).u8(31).u8(0);
            expectEveryCutHoldsNothing<LCheckResponse>("0x3820 applications", 0x3820, b, [](const LCheckResponse& r) {
                return std::make_tuple(r.success, r.applications.size());
            });
        },
        [] {
            // Four counters, then two lists with a u16 count each: one research skill and two
            // study skills. A cut inside the study list comes after the research list was read in
            // full, and that first list has to be gone as well.
            Body b = Body().u32(1).u32(2).u32(3).u32(4).u16(1).append(researchSkill(21)).u16(2);
            b.append(studySkill(31)).append(studySkill(32));
            expectEveryCutHoldsNothing<LLookSKillResponse>(
                "0x3853 legion skills", 0x3853, b, [](const LLookSKillResponse& r) {
                    // The first and the last of the four counters stand for the whole array, so
                    // clearing only its beginning would be noticed.
                    return std::make_tuple(r.success, r.counters[0], r.counters[3], r.research.size(), r.study.size());
                });
        },
        [] {
            // The header has three counters here, not four as in the legion skills, and the one
            // list reuses the research skill record.
            Body b = Body().u32(1).u32(2).u32(3).u16(2).append(researchSkill(21)).append(researchSkill(22));
            expectEveryCutHoldsNothing<LLookDemesneResponse>(
                "0x382D demesne", 0x382D, b, [](const LLookDemesneResponse& r) {
                    return std::make_tuple(r.success, r.counters[0], r.counters[2], r.items.size());
                });
        },
        [] {
            // A count of two followed by two smallest missions. With all bytes zero, the texts and
            // lists inside a mission are empty, so the cuts fall mostly inside plain numbers and
            // length fields.
            Body b = Body().u16(2).append(zeros(TaskListNotifyMission::kLeastWireSize));
            b.append(zeros(TaskListNotifyMission::kLeastWireSize));
            expectEveryCutHoldsNothing<LMissionListResponse>(
                "0x2734 legion missions", 0x2734, b,
                [](const LMissionListResponse& r) { return std::make_tuple(r.success, r.missions.size()); });
        },
        [] {
            // In this list a card takes two bytes more than the bare card body. The addition is
            // made per card, so a change to this record means changing both append calls.
            Body b = Body().u16(9).u16(2).append(zeros(kLeastPetCardBody + 2)).append(zeros(kLeastPetCardBody + 2));
            expectEveryCutHoldsNothing<PetCardListResponse>(
                "0x6601 pet cards", PetCardListResponse::kTypeField, b,
                [](const PetCardListResponse& r) { return std::make_tuple(r.capacity, r.count, r.cards.size()); });
        },
        [] {
            // This reply carries the brief form of a card, with its own least size, and not the
            // card body used by the other card lists.
            Body b = Body().u16(2).append(zeros(kLeastPetCardBrief)).append(zeros(kLeastPetCardBrief));
            expectEveryCutHoldsNothing<PetCardObtainTenResponse>(
                "0x660d ten cards", PetCardObtainTenResponse::kTypeField, b,
                [](const PetCardObtainTenResponse& r) { return std::make_tuple(r.count, r.cards.size()); });
        },
        [] {
            // Here eight bytes are added to each card body, against two in the plain card list.
            // The extra bytes are part of the entry, so a cut between the body and the end of its
            // extras must fail too.
            Body b = Body().u16(2).append(zeros(kLeastPetCardBody + 8)).append(zeros(kLeastPetCardBody + 8));
            expectEveryCutHoldsNothing<PetCardUpSListResponse>(
                "0x6613 upgrade sources", PetCardUpSListResponse::kTypeField, b,
                [](const PetCardUpSListResponse& r) { return std::make_tuple(r.count, r.cards.size()); });
        },
        [] {
            // The cards have no extra bytes in this reply, but a flag, a text and a number come
            // before the count. They are read before any card, so they test that a later failure
            // also takes back the header.
            Body b = Body().u8(1).str("Pick two").u16(3).u16(2).append(zeros(kLeastPetCardBody)).append(zeros(kLeastPetCardBody));
            expectEveryCutHoldsNothing<PetCardEvoSListResponse>(
                "0x662b evolution sources", PetCardEvoSListResponse::kTypeField, b, [](const PetCardEvoSListResponse& r) {
                    return std::make_tuple(r.headerFlag, r.headerText, r.headerValue, r.count, r.cards.size());
                });
        },
        [] {
            Body b = Body().u16(2).append(zeros(kLeastPetCardBody)).append(zeros(kLeastPetCardBody));
            expectEveryCutHoldsNothing<PetCardSaleListResponse>(
                "0x6631 sale list", PetCardSaleListResponse::kTypeField, b,
                [](const PetCardSaleListResponse& r) { return std::make_tuple(r.count, r.cards.size()); });
        },
        [] {
            // The leading 1 is followed by a card body, and then come three counted lists: one
            // assist card, one skill and two texts. A cut in the text Ice happens after everything
            // else has been read, which makes it the hardest case for clearing the reply.
            Body b = Body().u8(1).append(zeros(kLeastPetCardBody)).u16(1).append(zeros(kLeastPetCardBody));
            b.u16(1).append(zeros(kLeastPetMagicSkill)).u16(2).str("Fire").str("Ice");
            expectEveryCutHoldsNothing<PetMagicArrayInfoResponse>(
                "0x6635 magic array", PetMagicArrayInfoResponse::kTypeField, b, [](const PetMagicArrayInfoResponse& r) {
                    return std::make_tuple(r.hasMainCard, r.assistCards.size(), r.skillCount, r.skills.size(),
                                           r.textCount, r.texts.size());
                });
        },
        [] {
            // A name follows its skill record directly, so the body alternates between the two,
            // while the reply keeps them in separate lists. A cut inside a name can find one skill
            // more than names, and both lists must end up empty.
            Body b = Body().u16(2).append(zeros(kLeastPetMagicSkill)).str("Fire").append(zeros(kLeastPetMagicSkill)).str("Ice");
            expectEveryCutHoldsNothing<PetMagicSkillInfoResponse>(
                "0x6637 magic skills", PetMagicSkillInfoResponse::kTypeField, b, [](const PetMagicSkillInfoResponse& r) {
                    return std::make_tuple(r.count, r.skills.size(), r.names.size());
                });
        },
        [] {
            Body b = Body().str("Arena").u8(2);
            // Writes the two entries announced by the u8(2) after the title. The values of mode
            // are only there to make the entries differ.
            for (int mode : {1, 2}) b.u8(mode).str("Duel").u8(0).u16(0).u16(0).u8(3);
            // Three numbers stand behind the list. Cutting here means both entries were already
            // complete, so a reply that is filled row by row has to be emptied again.
            b.u8(4).u8(6).u32(2);
            expectEveryCutHoldsNothing<PvpResponseToMenuInfo>(
                "0x5c28 arena menu", PvpResponseToMenuInfo::kTypeField, b, [](const PvpResponseToMenuInfo& r) {
                    return std::make_tuple(r.title, r.entries.size(), r.valueP4, r.valueP6, r.valueP2);
                });
        },
        [] {
            // The row count is a u32 in this body, while the ranking by might that follows uses a
            // u16. The two layouts look alike but cannot share a header.
            Body b = Body().u32(50).u32(3).u32(2).append(zeros(PvpChartsRow::kLeastWireSize)).append(zeros(PvpChartsRow::kLeastWireSize));
            expectEveryCutHoldsNothing<PVPResponseToCharts>(
                "arena charts", PVPResponseToCharts::kTypeField, b, [](const PVPResponseToCharts& r) {
                    return std::make_tuple(r.ownFigure, r.ownRank, r.rows.size());
                });
        },
        [] {
            Body b = Body().u32(50).u32(3).u16(2);
            // A row has three texts between its u8 and its u32; the ranking by mount has only two.
            for (int rank : {1, 2}) b.u8(rank).str("Rowan").str("Mage").str("North").u32(900);
            expectEveryCutHoldsNothing<LBCapableResponse>(
                "ranking by might", LBCapableResponse::kTypeField, b, [](const LBCapableResponse& r) {
                    return std::make_tuple(r.ownFigure, r.ownRank, r.rows.size());
                });
        },
        [] {
            // Two lists with separate u16 counts: first the two own ranks, 4 and 5, then the two
            // rows. Both sizes are watched, because a cut in the rows leaves the own ranks already
            // read.
            Body b = Body().u32(50).u16(2).u32(4).u32(5).u16(2);
            for (int rank : {1, 2}) b.u8(rank).str("Rowan").str("Storm").u32(900);
            expectEveryCutHoldsNothing<LBRidingResponse>(
                "ranking by mount", LBRidingResponse::kTypeField, b, [](const LBRidingResponse& r) {
                    return std::make_tuple(r.ownFigure, r.ownRanks.size(), r.rows.size());
                });
        },
        [] {
            // Same header as the arena charts, with a u32 count, but rows of another type and so
            // another least size.
            Body b = Body().u32(50).u32(3).u32(2).append(zeros(LBBattleRow::kLeastWireSize)).append(zeros(LBBattleRow::kLeastWireSize));
            expectEveryCutHoldsNothing<LBBattleResponse>(
                "ranking by battle", LBBattleResponse::kTypeField, b, [](const LBBattleResponse& r) {
                    return std::make_tuple(r.ownFigure, r.ownRank, r.rows.size());
                });
        },
        [] {
            using Row = BattlefieldResultResponse::BattlefieldResultRow;
            // The two camps have their own u32 counts, one row in the first and two in the second.
            // Cutting inside the second camp has to empty the first one too. The 20 zero bytes
            // behind the outcome are read by the decode but are not watched.
            Body b = Body().u8(1).fill(20).u32(1).append(zeros(Row::kLeastWireSize)).u32(2);
            b.append(zeros(Row::kLeastWireSize)).append(zeros(Row::kLeastWireSize));
            expectEveryCutHoldsNothing<BattlefieldResultResponse>(
                "battlefield result", BattlefieldResultResponse::kTypeField, b, [](const BattlefieldResultResponse& r) {
                    return std::make_tuple(r.outcome, r.firstCamp.size(), r.secondCamp.size());
                });
        },
        [] {
            Body b = Body().u32(2);
            // The groups have the same shape and differ only in their first byte. The tuple below
            // looks just at the number of groups, so this case tells nothing about what is inside
            // a group.
            for (int kind : {0, 1}) b.u8(kind).u32(1).u32(3).u32(1).u32(9001).u32(2).u32(7).u8(3).str("Potion");
            expectEveryCutHoldsNothing<AwardsArticlesResponse>(
                "battlefield awards", AwardsArticlesResponse::kTypeField, b,
                [](const AwardsArticlesResponse& r) { return std::make_tuple(r.groups.size()); });
        },
        [] {
            // The privilege lists hold two texts and one text, each behind a u8 count. The single
            // u8(1) after Wings stands between those lists and the rewards appended on the next
            // line, so dropping it would shift both reward lists.
            Body b = Body().u8(10).u8(3).u32(40).u32(100).u8(2).str("Bag +1").str("Mount +1").u8(1).str("Wings").u8(1);
            // Each reward list is a count of one and its item. All four lists have a size in the
            // tuple, so a cut in the last item shows whether the earlier three were cleared.
            b.u8(1).append(vipItem()).u8(1).append(vipItem());
            expectEveryCutHoldsNothing<QVVIPLevelResponse>(
                "0x5601 VIP level", QVVIPLevelResponse::kTypeField, b, [](const QVVIPLevelResponse& r) {
                    return std::make_tuple(r.maxLevel, r.level, r.exp, r.expNext, r.privileges.size(),
                                           r.nextPrivileges.size(), r.levelRewards.size(), r.nextLevelRewards.size());
                });
        },
        [] {
            Body b = Body().u8(2).u16(7).u8(1).u32(31).str("Gold pack").u16(8).u8(0).u32(32).str("Gem pack");
            expectEveryCutHoldsNothing<QVVIPGiftBagResponse>(
                "0x5603 VIP gifts", QVVIPGiftBagResponse::kTypeField, b,
                [](const QVVIPGiftBagResponse& r) { return std::make_tuple(r.bags.size()); });
        },
        [] {
            // A privilege is u16, u16, u8, u16, which makes seven bytes. With the count the body
            // has 1 + 2 * 7 = 15 bytes, so the cuts run from 0 to 14.
            Body b = Body().u8(2).u16(1).u16(2).u8(1).u16(3).u16(4).u16(5).u8(0).u16(6);
            expectEveryCutHoldsNothing<QVVIPPrivilegeResponse>(
                "0x5605 VIP privileges", QVVIPPrivilegeResponse::kTypeField, b,
                [](const QVVIPPrivilegeResponse& r) { return std::make_tuple(r.privileges.size()); });
        },
        [] {
            // The lists hold one and two items, so the body is 1 + 9 + 1 + 18 = 29 bytes. A cut at
            // 10 ends exactly after the first list: nothing in it is missing, yet the reply must
            // fail because the second count cannot be read.
            Body b = Body().u8(1).append(firstItem()).u8(2).append(firstItem()).append(firstItem());
            expectEveryCutHoldsNothing<FirstRechargeInfoRespone>(
                "first top-up", FirstRechargeInfoRespone::kTypeField, b, [](const FirstRechargeInfoRespone& r) {
                    return std::make_tuple(r.firstItems.size(), r.secondItems.size());
                });
        },
        [] {
            // Three plain values come before the count, and both entries are built by goods(),
            // which carries a whole item record inside it.
            Body b = Body().u8(1).u32(2).u32(3).u8(2).append(goods()).append(goods());
            expectEveryCutHoldsNothing<MySteryShopResponse>(
                "0x7b01 mystery shop", MySteryShopResponse::kTypeField, b, [](const MySteryShopResponse& r) {
                    return std::make_tuple(r.value1, r.value2, r.value3, r.goods.size());
                });
        },
        [] {
            Body b = Body().u32(1).u32(4).u8(2).append(zeros(PropItemDisplay::kLeastWireSize));
            b.append(zeros(PropItemDisplay::kLeastWireSize));
            expectEveryCutHoldsNothing<OrderListResponse>(
                "0x400b order items", OrderListResponse::kTypeField, b, [](const OrderListResponse& r) {
                    return std::make_tuple(r.pageValue1, r.pageValue2, r.items.size());
                });
        },
        [] {
            Body b = Body().u32(1).u32(4).u8(2).append(zeros(SupplyOrder::kLeastWireSize));
            b.append(zeros(SupplyOrder::kLeastWireSize));
            expectEveryCutHoldsNothing<PublishedOrderResponse>(
                "0xd041 published orders", PublishedOrderResponse::kTypeField, b, [](const PublishedOrderResponse& r) {
                    return std::make_tuple(r.pageValue1, r.pageValue2, r.orders.size());
                });
        },
        [] {
            // The first line gives two empty dungeon entries; all the fields that follow them
            // belong to the reply itself.
            Body b = Body().u32(2).append(zeros(UnderCitiesResponse::kLeastEntry)).append(zeros(UnderCitiesResponse::kLeastEntry));
            // This tail is long and mixes u32, u8 and a text, so many cuts happen when both
            // entries are already complete. That is why the tuple lists so many plain fields
            // besides the size.
            b.u32(1).u32(3).u32(10).u32(900).u8(1).u8(0).str("Crypt").u32(1).u8(0).u8(1).u8(3).u8(0).u8(0);
            b.u8(1).u8(0).u8(0).u8(1).u8(1);
            expectEveryCutHoldsNothing<UnderCitiesResponse>(
                "dungeon list", UnderCitiesResponse::kTypeField, b, [](const UnderCitiesResponse& r) {
                    return std::make_tuple(r.entries.size(), r.activeId, r.activeName, r.energy, r.energyMax, r.combatPower,
                                           r.canBuyEnergy, r.countMode, r.sharedTotal, r.giftShown, r.limit, r.step);
                });
        },
        [] {
            // Two drops, each a u32, a text, a u8 and a u32, then on the next line one skill with
            // two texts. The skill count is the first u32 of that line, so a cut just before it
            // leaves a complete drop list that must still be thrown away.
            Body b = Body().u32(2).u32(1).str("Pelt").u8(2).u32(3).u32(4).str("Tusk").u8(1).u32(5);
            b.u32(1).u32(6).u16(1).u16(2).u32(3).str("Bite").str("Hard");
            expectEveryCutHoldsNothing<UnderCitiesQueryResponse>(
                "dungeon drops", UnderCitiesQueryResponse::kTypeField, b, [](const UnderCitiesQueryResponse& r) {
                    return std::make_tuple(r.drops.size(), r.skills.size());
                });
        },
        [] {
            Body b = Body().u32(3).u32(9).u32(2).append(zeros(LegionUnderCityResponse::kLeastEntry));
            b.append(zeros(LegionUnderCityResponse::kLeastEntry));
            expectEveryCutHoldsNothing<LegionUnderCityResponse>(
                "legion dungeons", LegionUnderCityResponse::kTypeField, b, [](const LegionUnderCityResponse& r) {
                    return std::make_tuple(r.barValue, r.barMax, r.entries.size());
                });
        },
        [] {
            // Four values, a count of two, then entries made of two u32 and a text. The tuple
            // looks at the first and the last value for the same reason as with the legion
            // counters.
            Body b = Body().u32(1).u32(2).u32(3).u32(4).u32(2).u32(5).u32(6).str("Dawn").u32(7).u32(8).str("Dusk");
            expectEveryCutHoldsNothing<LegionUndercitySetInfoRespose>(
                "legion dungeon settings", LegionUndercitySetInfoRespose::kTypeField, b,
                [](const LegionUndercitySetInfoRespose& r) { return std::make_tuple(r.values[0], r.values[3], r.entries.size()); });
        },
        [] {
            Body b = Body().u32(2);
            for (uint32_t i : {1u, 2u}) b.u32(i).u32(3).str("Oak").u32(4).u32(5).u32(6);
            expectEveryCutHoldsNothing<LegionUndercityRankResponse>(
                "legion dungeon ranking", LegionUndercityRankResponse::kTypeField, b,
                [](const LegionUndercityRankResponse& r) { return std::make_tuple(r.entries.size()); });
        },
        [] {
            // The least record size already covers a whole entry here, so the body is just the
            // count and two of them.
            Body b = Body().u16(2).append(zeros(ActivityRecord::kLeastWireSize)).append(zeros(ActivityRecord::kLeastWireSize));
            expectEveryCutHoldsNothing<ActivityListResponse>(
                "activities", msg::activities::kAvailableListReply, b,
                [](const ActivityListResponse& r) { return std::make_tuple(r.records.size()); });
        },
        [] {
            Body b = Body().str("key");
            // The number of groups is fixed by kGroups and not written to the body, so the loop
            // must write exactly that many. Every group holds one offer behind its own u8 count.
            for (size_t g = 0; g < RechargeInfoResponse::kGroups; ++g) b.u8(1).u32(100).u32(2).str("100 gems");
            expectEveryCutHoldsNothing<RechargeInfoResponse>(
                "top-up offers", RechargeInfoResponse::kTypeField, b, [](const RechargeInfoResponse& r) {
                    size_t n = 0;
                    // Adds up the offers of all groups, so one left behind in any of them makes
                    // the total differ from zero. For the whole body the sum equals kGroups, as
                    // each group has one offer.
                    for (const auto& g : r.groups) n += g.size();
                    return std::make_tuple(r.payKey, n);
                });
        },
        [] {
            // This body carries no text for the message, but the tuple watches it anyway, so a cut
            // that left some text there would be found.
            Body b = Body().u8(3).u8(1).u8(2).u32(11).str("Rowan").u8(1).u32(12).str("Bryn").u8(0);
            expectEveryCutHoldsNothing<ManorFriendPageReply>(
                "manor friends", ManorFriendPageReply::kTypeField, b, [](const ManorFriendPageReply& r) {
                    return std::make_tuple(r.pages, r.page, r.entries.size(), r.message);
                });
        },
        [] {
            // The gained experience is read first and is not zero, so it has to be set back when
            // one of the two entries behind it is cut.
            Body b = Body().u32(40).u8(2).u8(1).u8(0).u32(5).str("Wheat").u8(2).u8(0).u32(6).str("Corn");
            expectEveryCutHoldsNothing<ManorHarvestReply>(
                "manor harvest", ManorHarvestReply::kTypeField, b,
                [](const ManorHarvestReply& r) { return std::make_tuple(r.exp, r.entries.size()); });
        },
        [] {
            // Each entry is a u8 and a u32, so the body is 1 + 2 * 5 = 11 bytes long and a cut at
            // 6 ends exactly between the entries. Even there the first entry must not be kept.
            Body b = Body().u8(2).u8(1).u32(60).u8(2).u32(90);
            expectEveryCutHoldsNothing<ManorTimeReductionReply>(
                "manor time cut", ManorTimeReductionReply::kTypeField, b,
                [](const ManorTimeReductionReply& r) { return std::make_tuple(r.entries.size()); });
        },
        [] {
            // The values from u16(2) to u16(1) are the manor progress; the watering reply further
            // down carries the same four in the same order. The u8(2) after them counts the
            // fields.
            Body b = Body().str("Home").u16(2).u32(5).u32(9).u16(1).u8(2);
            b.append(zeros(ManorOwnFieldRecord::kLeastWireSize)).append(zeros(ManorOwnFieldRecord::kLeastWireSize));
            // Comes after the field list, so cutting in these last six bytes tests that fields
            // already read are dropped.
            b.u8(3).u8(5).u32(60);
            expectEveryCutHoldsNothing<ManorInfoReply>(
                "own manor", ManorInfoReply::kTypeField, b, [](const ManorInfoReply& r) {
                    return std::make_tuple(r.name, r.progress.level, r.progress.exp, r.fields.size(), r.playsLeft, r.playsMax,
                                           r.restoreSeconds);
                });
        },
        [] {
            // Uses the field record of a friend's manor, which has its own least size and is not
            // the record used for the own manor.
            Body b = Body().u32(11).str("Rowan").u16(4).u32(1).u32(2).u8(2);
            b.append(zeros(ManorFriendFieldRecord::kLeastWireSize)).append(zeros(ManorFriendFieldRecord::kLeastWireSize));
            expectEveryCutHoldsNothing<ManorFriendManorReply>(
                "friend's manor", ManorFriendManorReply::kTypeField, b, [](const ManorFriendManorReply& r) {
                    return std::make_tuple(r.friendId, r.name, r.level, r.value1, r.value2, r.fields.size());
                });
        },
        [] {
            Body b = Body().u8(2).append(zeros(ManorSeedRecord::kLeastWireSize)).append(zeros(ManorSeedRecord::kLeastWireSize));
            expectEveryCutHoldsNothing<ManorPlantedReply>(
                "manor planted", ManorPlantedReply::kTypeField, b,
                [](const ManorPlantedReply& r) { return std::make_tuple(r.plants.size()); });
        },
        [] {
            // The first option has one item and the second has a count of zero, so one body covers
            // both a filled and an empty inner list. The final u32(0) is that empty count: cutting
            // it off has to fail even though no item would follow.
            Body b = Body().u32(2).u8(1).u32(100).u32(1).u32(9001).u32(7).u32(1).u8(3).u8(2).u32(200).u32(0);
            expectEveryCutHoldsNothing<MarryOptionsResponse>(
                "wedding options", MarryOptionsResponse::kTypeField, b,
                [](const MarryOptionsResponse& r) { return std::make_tuple(r.options.size()); });
        },
        [] {
            Body b = Body().u32(2);
            // A hall is an id and four texts, so most cuts fall in a text or in its length.
            for (uint64_t id : {1u, 2u}) b.id(id).str("Rowan").str("Bryn").str("10:00").str("11:00");
            expectEveryCutHoldsNothing<WeddingHallsResponse>(
                "wedding halls", WeddingHallsResponse::kTypeField, b,
                [](const WeddingHallsResponse& r) { return std::make_tuple(r.halls.size()); });
        },
        [] {
            // The page values here stand behind a lead byte, and the count is a u8. The order
            // record is the same one as in the published orders above.
            Body b = Body().u8(1).u32(3).u32(1).u8(2).append(zeros(SupplyOrder::kLeastWireSize)).append(zeros(SupplyOrder::kLeastWireSize));
            expectEveryCutHoldsNothing<MyPublishResponse>(
                "own orders", MyPublishResponse::kTypeField, b, [](const MyPublishResponse& r) {
                    return std::make_tuple(r.leadByte, r.pageCount, r.pageNo, r.orders.size());
                });
        },
        [] {
            Body b = Body().u8(3).u8(1).u8(2);
            for (uint32_t id : {1u, 2u}) b.u32(id).u16(5).u8(2).str("Ore").u16(3).u16(1);
            // The cost stands behind the materials, so both are in the tuple: a cut inside these
            // four bytes has two complete materials to take back.
            b.u32(500);
            expectEveryCutHoldsNothing<RefiningMaterialsResponse>(
                "refining materials", RefiningMaterialsResponse::kTypeField, b, [](const RefiningMaterialsResponse& r) {
                    return std::make_tuple(r.level, r.secondByte, r.materials.size(), r.cost);
                });
        },
        [] {
            Body b = Body().u32(1).u32(2).u32(2);
            for (uint32_t i : {1u, 2u}) b.u32(i).u32(3).str("Rowan").u32(4).u32(5).u32(6).u32(7);
            expectEveryCutHoldsNothing<AchievementResponse>(
                "achievement ranking", AchievementResponse::kTypeField, b, [](const AchievementResponse& r) {
                    return std::make_tuple(r.value1, r.value2, r.rows.size());
                });
        },
        [] {
            // A row has three texts and a u32. The reply keeps the count as well as the rows, and
            // both have to return to their starting values.
            Body b = Body().u32(3).u32(2).str("Oak").str("Lv 3").str("North").u32(9).str("Ash").str("Lv 2").str("South").u32(8);
            expectEveryCutHoldsNothing<LegionBattlePersonLBResponse>(
                "legion battle ranking", LegionBattlePersonLBResponse::kTypeField, b,
                [](const LegionBattlePersonLBResponse& r) { return std::make_tuple(r.ownRank, r.count, r.rows.size()); });
        },
        [] {
            // Two log lines behind a u8 count, then the carts behind a u16 count. The widths
            // differ, so the counts cannot be swapped even though both are 2 here.
            Body b = Body().u8(1).u32(30).u32(60).u8(2).str("Left town").str("Crossed the river").u16(2);
            for (uint32_t owner : {1u, 2u}) b.u8(1).u32(owner).u32(10).u32(60).str("Rowan");
            expectEveryCutHoldsNothing<RunBusinessResponse>(
                "caravan road", RunBusinessResponse::kTypeField, b, [](const RunBusinessResponse& r) {
                    return std::make_tuple(r.counter, r.firstSeconds, r.runSeconds, r.logLines.size(), r.carts.size());
                });
        },
        [] {
            Body b = Body().u8(2).u32(1).str("50 gold").u16(60).str("Short").u32(2).str("90 gold").u16(90).str("Long");
            expectEveryCutHoldsNothing<StartRunBusinessInfoResponse>(
                "caravan routes", StartRunBusinessInfoResponse::kTypeField, b,
                [](const StartRunBusinessInfoResponse& r) { return std::make_tuple(r.routes.size()); });
        },
        [] {
            // The entries are all zeros, so it is the two values before the count and the list
            // size that set the filled reply apart from a new one.
            Body b = Body().u32(1).u32(2).u8(2).append(zeros(ExchangeListResponse::kLeastEntry)).append(zeros(ExchangeListResponse::kLeastEntry));
            expectEveryCutHoldsNothing<ExchangeListResponse>(
                "exchange list", ExchangeListResponse::kTypeField, b, [](const ExchangeListResponse& r) {
                    return std::make_tuple(r.leadByte, r.value1, r.value2, r.entries.size());
                });
        },
        [] {
            // The smallest records in this test, one byte each. The body has 2 + 3 = 5 bytes, so
            // the cuts at 3 and 4 leave one and two whole professions, and the reply must hold
            // neither.
            Body b = Body().u16(3).u8(1).u8(2).u8(3);
            expectEveryCutHoldsNothing<ProfessionOfferResponse>(
                "professions offered", ProfessionOfferResponse::kTypeField, b,
                [](const ProfessionOfferResponse& r) { return std::make_tuple(r.professions.size()); });
        },
        [] {
            // Two entries of a u32 and a u8, then the price: 4 + 2 * 5 + 4 = 18 bytes. The cuts
            // from 14 to 17 have both entries complete and lack only part of the price.
            Body b = Body().u32(2).u32(1).u8(1).u32(2).u8(0).u32(300);
            expectEveryCutHoldsNothing<AvatarProfChangeResponse>(
                "avatar professions to change to", AvatarProfChangeResponse::kTypeField, b,
                [](const AvatarProfChangeResponse& r) { return std::make_tuple(r.entries.size(), r.price); });
        },
        [] {
            Body b = Body().u32(2).u32(1).u32(2);
            expectEveryCutHoldsNothing<AvatarProfResponse>(
                "avatar professions", AvatarProfResponse::kTypeField, b,
                [](const AvatarProfResponse& r) { return std::make_tuple(r.professions.size()); });
        },
        [] {
            // The body is 8 + 2 + 16 + 1 = 27 bytes. At the longest cut, 26, only the final flag
            // is missing, yet the target and both candidates must be gone.
            Body b = Body().u64(7).u16(2).u64(8).u64(9).u8(1);
            expectEveryCutHoldsNothing<DevourOpenResponse>(
                "devour candidates", DevourOpenResponse::kTypeField, b, [](const DevourOpenResponse& r) {
                    return std::make_tuple(r.targetId, r.candidateIds.size(), r.upgradeOffered);
                });
        },
        [] {
            // Two gains of 12 bytes each and the strength behind them, 1 + 24 + 4 = 29 bytes, so
            // the last four cuts hit only the strength.
            Body b = Body().u8(2).u64(8).u32(3).u64(9).u32(4).u32(70);
            expectEveryCutHoldsNothing<DevourResponse>(
                "devour gains", DevourResponse::kTypeField, b,
                [](const DevourResponse& r) { return std::make_tuple(r.gains.size(), r.strength); });
        },
        [] {
            // A u32 follows the two categories, and as the records are zeros it is the only plain
            // number that tells a filled reply from a new one.
            Body b = Body().u16(2).append(zeros(RewardCategoryInfo::kWireSize)).append(zeros(RewardCategoryInfo::kWireSize)).u32(9);
            expectEveryCutHoldsNothing<PKRewardResponse>(
                "reward categories", PKRewardResponse::kTypeField, b,
                [](const PKRewardResponse& r) { return std::make_tuple(r.categories.size(), r.pointsMax); });
        },
        [] {
            // The u16 at the end is the entry count. The three u8 before it have different values,
            // so the fields watched below are not all zero in the whole body.
            Body b = Body().u32(0).u8(1).u8(2).u8(3).u16(2);
            b.append(zeros(RewardEntryInfo::kLeastWireSize)).append(zeros(RewardEntryInfo::kLeastWireSize));
            expectEveryCutHoldsNothing<SUBRewardResponse>(
                "reward entries", SUBRewardResponse::kTypeField, b, [](const SUBRewardResponse& r) {
                    return std::make_tuple(r.claimable, r.done, r.total, r.entries.size());
                });
        },
        [] {
            // Two lists of different record types, with a u8 count for the boxes and a u32 count
            // for the activities. The points come before both.
            Body b = Body().u32(40).u8(2).append(zeros(ActivityPointsBox::kWireSize)).append(zeros(ActivityPointsBox::kWireSize));
            b.u32(2).append(zeros(ActivityPointsEntry::kLeastWireSize)).append(zeros(ActivityPointsEntry::kLeastWireSize));
            expectEveryCutHoldsNothing<ActivityPointsResponse>(
                "activity points", ActivityPointsResponse::kTypeField, b, [](const ActivityPointsResponse& r) {
                    return std::make_tuple(r.points, r.boxes.size(), r.activities.size());
                });
        },
        [] {
            Body b = Body().u16(2).append(zeros(SignInReward::kLeastWireSize)).append(zeros(SignInReward::kLeastWireSize));
            expectEveryCutHoldsNothing<SignInRewardResponse>(
                "sign-in rewards", SignInRewardResponse::kTypeField, b,
                [](const SignInRewardResponse& r) { return std::make_tuple(r.rewards.size()); });
        },
        [] {
            Body b = Body().u16(2).append(zeros(OnLineGiftInfo::kLeastWireSize)).append(zeros(OnLineGiftInfo::kLeastWireSize));
            expectEveryCutHoldsNothing<OnLineBigRewardResponse>(
                "online gifts", OnLineBigRewardResponse::kTypeField, b,
                [](const OnLineBigRewardResponse& r) { return std::make_tuple(r.gifts.size()); });
        },
        [] {
            Body b = Body().u8(1).u16(2).append(zeros(SlicedRewardItem::kLeastWireSize)).append(zeros(SlicedRewardItem::kLeastWireSize));
            expectEveryCutHoldsNothing<SlicedRewardInfo>(
                "sliced rewards", SlicedRewardInfo::kTypeField, b,
                [](const SlicedRewardInfo& r) { return std::make_tuple(r.state, r.items.size()); });
        },
        [] {
            // A text and two numbers come before the entry count. Success is watched too, so a cut
            // reply may not report a good result.
            Body b = Body().str("Bring a friend").u16(1).u16(5).u16(2);
            b.append(zeros(RecruitRewardEntry::kLeastWireSize)).append(zeros(RecruitRewardEntry::kLeastWireSize));
            expectEveryCutHoldsNothing<RecruitResponse>(
                "recruit rewards", RecruitResponse::kTypeField, b, [](const RecruitResponse& r) {
                    return std::make_tuple(r.success, r.recruitText, r.firstFigure, r.secondFigure, r.entries.size());
                });
        },
        [] {
            // The match value and result, then two fighters of a text, a u32 and a u8. The single
            // reward follows on the next line behind its own u32 count.
            Body b = Body().u32(3).u8(1).u32(2).str("Rowan").u32(9).u8(1).str("Bryn").u32(4).u8(0);
            b.u32(1).u32(9001).u32(7).u32(2).u32(1).str("Snowball");
            expectEveryCutHoldsNothing<SBResultResponse>(
                "snow battle result", SBResultResponse::kTypeField, b, [](const SBResultResponse& r) {
                    return std::make_tuple(r.matchValue, r.result, r.fighters.size(), r.rewards.size());
                });
        },
        [] {
            // Twelve bytes of header and two entries of eight bytes. The free and locked slots
            // have no bytes of their own in this body but are compared as well, so they too must
            // match a new reply after a cut.
            Body b = Body().u32(4).u32(6).u32(2).u32(1).u16(2).u16(3).u32(4).u16(5).u16(6);
            expectEveryCutHoldsNothing<SoulSkillListResponse>(
                "soul skills", SoulSkillListResponse::kTypeField, b, [](const SoulSkillListResponse& r) {
                    return std::make_tuple(r.openedSlots, r.totalSlots, r.entries.size(), r.freeSlots, r.lockedSlots);
                });
        },
        [] {
            // The node count is given apart from the two columns and three rows: the tree has six
            // places, but only two nodes follow.
            Body b = Body().u32(10).u32(20).u8(2).u8(3).u32(2);
            b.append(zeros(SoulSkillResponse::kLeastNodeSize)).append(zeros(SoulSkillResponse::kLeastNodeSize));
            expectEveryCutHoldsNothing<SoulSkillResponse>(
                "soul skill tree", SoulSkillResponse::kTypeField, b, [](const SoulSkillResponse& r) {
                    return std::make_tuple(r.soulExp, r.soulExpMax, r.columnCount, r.rowCount, r.nodes.size());
                });
        },
        [] {
            Body b = Body().u32(1).u32(0).str("Ready").u32(2).append(zeros(StarItem::kLeastSize)).append(zeros(StarItem::kLeastSize));
            // Behind the star items come a number, a counted list of two texts, one more text and
            // a final u8. The empty star items alone would not test these, so the tuple includes
            // each of them.
            b.u32(6).u16(2).str("a").str("b").str("done").u8(1);
            expectEveryCutHoldsNothing<StarInfoResponse>(
                "star information", StarInfoResponse::kTypeField, b, [](const StarInfoResponse& r) {
                    return std::make_tuple(r.value1, r.text, r.items.size(), r.value6, r.strings.size(), r.secondText,
                                           r.value10);
                });
        },
        [] {
            Body b = Body().u8(2).append(zeros(ShareRewardEntry::kLeastWire)).append(zeros(ShareRewardEntry::kLeastWire));
            expectEveryCutHoldsNothing<ShareRewardListResponse>(
                "shared rewards", ShareRewardListResponse::kTypeField, b,
                [](const ShareRewardListResponse& r) { return std::make_tuple(r.entries.size()); });
        },
        [] {
            // Opens with the source gem, whose id and name are watched, and ends with the gold
            // price after the two targets. Cutting the price therefore tests both the part before
            // the list and the list itself.
            Body b = Body().u32(5).str("Ruby").u16(1).u16(2).u8(3).u8(0).u16(2);
            b.append(zeros(GemExchangeEntry::kLeastWireSize)).append(zeros(GemExchangeEntry::kLeastWireSize)).u32(50);
            expectEveryCutHoldsNothing<GemExchangeInfoResponse>(
                "gem exchange", GemExchangeInfoResponse::kTypeField, b, [](const GemExchangeInfoResponse& r) {
                    return std::make_tuple(r.sourceGem.templateId, r.sourceGem.name, r.targets.size(), r.goldPerUnit);
                });
        },
        [] {
            // Two item lists with one gem each. Both sizes are in the tuple, since a cut in the
            // candidate gem leaves the inlaid one fully read.
            Body b = Body().u16(1).str("Set").u16(3).u8(2).u8(1).u8(1).append(zeros(PropItemDisplay::kLeastWireSize));
            b.u8(1).append(zeros(PropItemDisplay::kLeastWireSize));
            expectEveryCutHoldsNothing<MountMaterialResponse>(
                "mount gems", MountMaterialResponse::kTypeField, b, [](const MountMaterialResponse& r) {
                    return std::make_tuple(r.result, r.message, r.refineLevel, r.openSockets, r.inlaidGems.size(),
                                           r.candidateGems.size());
                });
        },
        [] {
            Body b = Body().append(zeros(PropItemDisplay::kLeastWireSize)).u32(5).append(zeros(PropItemDisplay::kLeastWireSize));
            // The last append writes two zero item records in one go, so a cut can fall at the
            // border between them as well as inside either one.
            b.u32(2).u8(0).u8(1).append(zeros(2 * PropItemDisplay::kLeastWireSize));
            expectEveryCutHoldsNothing<GemChangeInfoResponse>(
                "gem change", GemChangeInfoResponse::kTypeField, b, [](const GemChangeInfoResponse& r) {
                    // The pointers are compared with nullptr and not with each other. Two replies,
                    // or two decodes of the same body, need not give the same address, and the
                    // check on decoding twice would then fail without cause.
                    return std::make_tuple(r.sourceGem != nullptr, r.goldPerUnit, r.material != nullptr, r.materialPerUnit,
                                           r.targets.size());
                });
        },
        [] {
            Body b = Body().u8(2).append(zeros(RouletteReward::kLeastWireSize)).append(zeros(RouletteReward::kLeastWireSize));
            // The recent reward stands behind the ring and before three counters. The tuple takes
            // the flag and the list size both, since one could be cleared without the other.
            b.u8(1).append(zeros(RouletteReward::kLeastWireSize)).u16(1).u8(2).u32(3);
            expectEveryCutHoldsNothing<RouletteOpenReply>(
                "roulette", RouletteOpenReply::kTypeField, b, [](const RouletteOpenReply& r) {
                    return std::make_tuple(r.ring.size(), r.tail.hasRecent, r.tail.recent.size(), r.tail.counterA,
                                           r.tail.counterC);
                });
        },
        [] {
            Body b = Body().u32(1).u32(2).u8(3).u8(4).str("Stones").u32(2);
            b.append(zeros(SoulStoneListResponse::kLeastStoneSize)).append(zeros(SoulStoneListResponse::kLeastStoneSize));
            // The type is passed as a plain number here, as in the legion cases above, and not as
            // a constant of the reply.
            expectEveryCutHoldsNothing<SoulStoneListResponse>(
                "soul stones", 0x6701, b, [](const SoulStoneListResponse& r) {
                    return std::make_tuple(r.value1, r.value2, r.value3, r.value4, r.text, r.stones.size());
                });
        },
        [] {
            // Each part: part, value, a u16, look id, two u16s.
            Body b = Body().u8(2).u8(1).u8(2).append(zeros(11)).append(zeros(11));
            // Two effect numbers end the body. They come after both parts, so a cut here must also
            // drop a part list that was read to its end.
            b.u32(5).u32(6);
            expectEveryCutHoldsNothing<OwnLookReply>(
                "own look", msg::bag::kOwnLookReply, b, [](const OwnLookReply& r) {
                    return std::make_tuple(r.profession, r.gender, r.parts.size(), r.effect1, r.effect2);
                });
        },
        [] {
            // The items are of the longer kind that includes a slot, so the constant differs from
            // the one in the other item lists. Using the shorter one would leave the second item
            // incomplete.
            Body b = Body().u8(2).append(zeros(PropItemDisplay::kLeastWireSizeWithSlot)).append(zeros(PropItemDisplay::kLeastWireSizeWithSlot));
            expectEveryCutHoldsNothing<ManorSeedListReply>(
                "manor seeds", ManorSeedListReply::kTypeField, b,
                [](const ManorSeedListReply& r) { return std::make_tuple(r.size()); });
        },
        [] {
            Body b = Body().u8(1).u8(2).u8(1).str("Ready?").str("Go").u8(5).u8(10).u32(30).u32(5).u8(2);
            // A question is a text, a count of two, and two answers of a text and a u8. This is a
            // list inside a list, so a cut can leave a question with one answer; the question must
            // then not be kept.
            for (const char* q : {"Sky?", "Sea?"}) b.str(q).u8(2).str("Blue").u8(1).str("Red").u8(0);
            expectEveryCutHoldsNothing<ActivityAnswerResponse>(
                "quiz questions", ActivityAnswerResponse::kTypeField, b, [](const ActivityAnswerResponse& r) {
                    return std::make_tuple(r.value1, r.startAtOnce, r.confirmText, r.secondText, r.answerSeconds,
                                           r.rightExperience, r.missExperience, r.questions.size(), r.refused);
                });
        },
        [] {
            Body b = Body().str("Sword").u16(1).u8(2).u16(3).u8(1).u8(4).append(zeros(EquipAttributeBlock::kLeastWireSize));
            // The body is grouped by kind and not by direction: first all the refusal texts, then
            // all the material lists, then all the attribute blocks. The three loops must stay
            // apart, as joining them would put the bytes in another order.
            for (int d = 0; d < WakeMaterialsResponse::kDirections; ++d) b.str("Not yet");
            for (int d = 0; d < WakeMaterialsResponse::kDirections; ++d) b.u8(1).u32(9001).str("Ore").u16(2).u8(1).u32(3).u32(4);
            // The attribute blocks come last and are not in the tuple. They are there so that some
            // cuts fall after all the materials have been read.
            for (int d = 0; d < WakeMaterialsResponse::kDirections; ++d) b.append(zeros(EquipAttributeBlock::kLeastWireSize));
            expectEveryCutHoldsNothing<WakeMaterialsResponse>(
                "wake materials", WakeMaterialsResponse::kTypeField, b, [](const WakeMaterialsResponse& r) {
                    size_t materials = 0;
                    // Counts the materials over all directions, so a list left filled in just one
                    // of them is noticed. In the whole body the total is kDirections, one for
                    // each.
                    for (const auto& list : r.materials) materials += list.size();
                    return std::make_tuple(r.header.name, r.header.refineLevel, r.header.level, r.refusals[3], materials);
                });
        },
        [] {
            Body b = Body().u16(1).str("Punch").u16(3).u8(2).u8(1).u32(100).u32(2).append(zeros(PropItemDisplay::kLeastWireSize));
            b.u16(4).u32(0).u8(2).u8(1).append(zeros(PropItemDisplay::kLeastWireSize)).u8(2).append(zeros(PropItemDisplay::kLeastWireSize));
            // The confirm text is the last thing read, so a cut in it comes after the material and
            // the gems are complete.
            b.str("Sure?");
            expectEveryCutHoldsNothing<PunchMaterialResponse>(
                "punch materials", PunchMaterialResponse::kTypeField, b, [](const PunchMaterialResponse& r) {
                    return std::make_tuple(r.result, r.message, r.refineLevel, r.openSockets, r.option, r.money, r.extra,
                                           r.material != nullptr, r.owned, r.info.gems.size(), r.confirmText);
                });
        },
        [] {
            // One worn card, then the capacity and two pack cards, with a u8 count for the first
            // list and a u16 for the second. The strength after the pack makes the last four cuts
            // hit neither card list.
            Body b = Body().u32(5).u8(1).append(zeros(BloodSoulCard::kLeastBlockSize)).u16(10).u16(2);
            b.append(zeros(BloodSoulCard::kLeastBlockSize)).append(zeros(BloodSoulCard::kLeastBlockSize)).u32(70);
            expectEveryCutHoldsNothing<BloodSoulInfoResponse>(
                "blood soul", BloodSoulInfoResponse::kTypeField, b, [](const BloodSoulInfoResponse& r) {
                    return std::make_tuple(r.unitPrice, r.wornCards.size(), r.capacity, r.packCards.size(), r.strength);
                });
        },
        [] {
            // The notice follows the cards, so a cut in its text has two whole cards to drop.
            Body b = Body().u8(2).append(zeros(BloodSoulCard::kLeastBlockSize)).append(zeros(BloodSoulCard::kLeastBlockSize));
            b.str("Two cards");
            expectEveryCutHoldsNothing<DivineResultResponse>(
                "divination", DivineResultResponse::kTypeField, b,
                [](const DivineResultResponse& r) { return std::make_tuple(r.cards.size(), r.notice); });
        },
        [] {
            Body b = Body().u32(11).u32(5).str("Watered").u8(2).u8(1).u32(60).u32(7).u8(1).u8(2).u32(30).u32(8).u8(0);
            // The manor progress, as in the own manor, and then the u8 that the reply keeps as
            // more. Both follow the entries, so their cuts test that the two entries are taken
            // back.
            b.u16(2).u32(5).u32(9).u16(1).u8(1);
            expectEveryCutHoldsNothing<ManorWateringReply>(
                "manor watering", ManorWateringReply::kTypeField, b, [](const ManorWateringReply& r) {
                    return std::make_tuple(r.friendId, r.expPerField, r.message, r.entries.size(), r.progress.level,
                                           r.progress.exp, r.more);
                });
        },
        [] {
            // In the opening reply a card takes one byte more than the wish item itself; in the
            // results below the items have no such byte.
            Body b = Body().u8(2).append(zeros(WishItem::kLeastWireSize + 1)).append(zeros(WishItem::kLeastWireSize + 1));
            // The milestone has three bytes beyond its item, and the text and four numbers after
            // it are the counts. The last of them, 10, differs from zero, so a kept maximum would
            // be seen.
            b.u8(1).append(zeros(WishItem::kLeastWireSize + 3)).str("Wishes").u16(1).u16(2).u16(3).u16(10);
            expectEveryCutHoldsNothing<WishOpenReply>(
                "wish wall", WishOpenReply::kTypeField, b, [](const WishOpenReply& r) {
                    return std::make_tuple(r.cards.size(), r.milestones.size(), r.counts.infoText, r.counts.maxCount);
                });
        },
        [] {
            Body b = Body().u8(2).append(zeros(WishItem::kLeastWireSize)).append(zeros(WishItem::kLeastWireSize));
            b.u8(1).append(zeros(WishItem::kLeastWireSize + 3)).str("Wishes").u16(1).u16(2).u16(3).u16(10);
            expectEveryCutHoldsNothing<WishReply>(
                "wish results", WishReply::kTypeField, b, [](const WishReply& r) {
                    return std::make_tuple(r.results.size(), r.milestones.size(), r.counts.infoText, r.counts.maxCount);
                });
        },
        [] {
            // One normal and one challenge goal, each behind its own u8 count, then the name of
            // the dungeon. With the name last, its cuts come when both goal lists are complete.
            Body b = Body().u32(3).u8(1).u32(7).str("Win").u8(1).u8(0).u8(1).u32(8).str("Fast").u8(0).u8(0).str("Crypt");
            expectEveryCutHoldsNothing<UnderCitySettingResponse>(
                "dungeon goals", UnderCitySettingResponse::kTypeField, b, [](const UnderCitySettingResponse& r) {
                    return std::make_tuple(r.challengeValue, r.normalGoals.size(), r.challengeGoals.size(), r.name);
                });
        },
        [] {
            // The size of a robot record depends on the three flags, and this reply and the two
            // after it each pass another combination. The flags have to match the form that the
            // reply's decode reads, or the two records will not fill their place exactly.
            const uint32_t robot = PKRbotData::leastSize(true, false, true);
            Body b = Body().u32(50).str("Squire").str("Next: Knight").u16(3).u16(10).u32(4).u8(5).u32(60);
            b.u8(0).u8(1).u8(2).u16(1).u16(2).u16(3).u32(6).u8(2).append(zeros(robot)).append(zeros(robot)).str("Ladder");
            expectEveryCutHoldsNothing<PKRobotChallengeResponse>(
                "hero challenges", PKRobotChallengeResponse::kTypeField, b, [](const PKRobotChallengeResponse& r) {
                    return std::make_tuple(r.groups[0].robots.size(), r.groups[1].chestState, r.selfInfo.rank,
                                           r.selfInfo.title, r.titleText, r.experience, r.ladderText, r.countdown);
                });
        },
        [] {
            // The records come first here, behind a u32 count, and the player's own numbers
            // follow. The ranking below has the same tail but counts its records in a u8.
            const uint32_t robot = PKRbotData::leastSize(true, true, false);
            Body b = Body().u32(2).append(zeros(robot)).append(zeros(robot)).u32(50).str("Squire").u32(4).u32(1);
            expectEveryCutHoldsNothing<PKRobotDefendResponse>(
                "hero defences", PKRobotDefendResponse::kTypeField, b, [](const PKRobotDefendResponse& r) {
                    return std::make_tuple(r.records.size(), r.selfInfo.points, r.selfInfo.title, r.selfInfo.rank);
                });
        },
        [] {
            // All three flags are off, so the record has none of the parts they add.
            const uint32_t robot = PKRbotData::leastSize(false, false, false);
            Body b = Body().u8(2).append(zeros(robot)).append(zeros(robot)).u32(50).str("Squire").u32(4).u32(1);
            expectEveryCutHoldsNothing<PKRobotRankingListResponse>(
                "hero ranking", PKRobotRankingListResponse::kTypeField, b, [](const PKRobotRankingListResponse& r) {
                    return std::make_tuple(r.entries.size(), r.selfInfo.points, r.selfInfo.title, r.selfInfo.rank);
                });
        },
    };
    // An ASSERT that fails inside the helper returns from the helper only, so the loop goes on and
    // the other replies are still tested in the same run. The name passed as the first argument
    // tells which reply failed.
    for (const auto& c : cases) c();
}

// The probe: a legion table of two rows cut inside its third row.
TEST(ListReplyCuts, ALegionTableCutInItsThirdRowHoldsNoRow) {
    // The same body as the first case above: a header and three rows.
    Body b = Body().u32(77).u16(3).u16(1).u8(3);
    b.append(legionRow(1, "Oak")).append(legionRow(2, "Ash")).append(legionRow(3, "Elm"));
    LTableResponse table;
    // Five bytes are the u32 and the u8 that end a row, so the first two rows are whole and the
    // third lacks just its last two numbers.
    EXPECT_FALSE(decodeBytes(table, 0x3803, b.prefix(b.size() - 5)));
    EXPECT_TRUE(table.legions.empty());
    // The value 77 stood at the very start and was read long before the cut. Zero here shows that
    // a failed decode also takes back plain fields, and unlike the helper it states the expected
    // value outright.
    EXPECT_EQ(table.playerValue, 0u);
}

}  // namespace
