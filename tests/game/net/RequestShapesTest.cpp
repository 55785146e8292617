// The requests whose body is a few fixed-width values: each, built as a
// sender builds it, gives its message type and exactly these bytes.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/net/ArenaMessages.h"
#include "game/net/AvatarSyncMessages.h"
#include "game/net/CaravanMessages.h"
#include "game/net/EndlessTrialMessages.h"
#include "game/net/LegionBattleMessages.h"
#include "game/net/NpcShopMessages.h"
#include "game/net/QuizMessages.h"
#include "game/net/RankingMessages.h"
#include "game/net/RewardHubMessages.h"
#include "game/net/RewardMessages.h"
#include "game/net/TOFRewardMessages.h"
#include "game/net/TowerOfFateMessages.h"
#include "game/net/VipMessages.h"
#include "tests/game/net/TestBody.h"

using namespace quorvel;

namespace {

// One request and its expected outcome. Unlike the rows sent over loopback, these are checked in
// memory, so the header with its length and flag plays no part here.
struct ShapeRow {
    const char* name;
    // Builds the request on the heap with one constructor call; whoever calls it has to release()
    // the result.
    std::function<Request*()> make;
    uint16_t type;
    // The body as lower-case hex, two digits a byte, without the header. An empty text means that
    // the type alone carries the request.
    const char* body;
};

// Needs no server or connection: the type is asked from the object and the body is written into a
// buffer to compare.
TEST(RequestShapes, EachWritesItsValuesInOrder) {
    // Multi-byte values go out low byte first, so 0x01020304 becomes 04030201. The arguments have
    // different bytes where they can, so that a wrong width or a swapped pair shows: the intimacy
    // row is a u32, a u16 and a u32, 44332211 then 0605 then 0a090807, ten bytes. The rows without
    // a tab or mode show that a default argument is still written, as four zero bytes or one.
    // Paired requests such as the two arena charts have the same empty body, so the type is all
    // that tells them apart.
    const std::vector<ShapeRow> rows = {
        {"trial potions", [] { return new ETDrugRequest(0x01020304); }, 0x6c56, "04030201"},
        {"trial potions, no tab", [] { return new ETDrugRequest(); }, 0x6c56, "00000000"},
        {"trial potion upgrade", [] { return new ETDrugUpdateRequest(9); }, 0x6c58, "09000000"},
        {"quiz questions", [] { return new ActivityAnswerRequest(); }, 0x6200, ""},
        {"quiz result", [] { return new ActivityAnswerResultRequest(7, 0xfe, 0x0a0b0c0d); }, 0x6202, "07fe0d0c0b0a"},
        {"intimacy use", [] { return new IntimacyUsedRequest(0x11223344, 0x0506, 0x0708090a); }, 0x7102,
         "4433221106050a090807"},
        {"arena help", [] { return new PVPRequestToHelpString(1); }, 0x5c17, "01"},
        {"arena help, no mode", [] { return new PVPRequestToHelpString(); }, 0x5c17, "00"},
        {"arena quit queue", [] { return new PVPRequestToQuitQueueUp(2); }, 0x5c21, "02"},
        {"arena exit", [] { return new PVPRequestToExitScene(); }, 0x5c2b, ""},
        {"arena charts", [] { return new PVPRequstToCharts(); }, 0x5c29, ""},
        {"arena second charts", [] { return new QuPVPRequstToCharts(); }, 0x5c39, ""},
        {"ranking capable", [] { return new LBCapableRequest(); }, 0xd054, ""},
        {"ranking legion", [] { return new LBLegionRequest(); }, 0xd056, ""},
        {"ranking riding", [] { return new LBRidingRequest(); }, 0xd058, ""},
        {"ranking battle", [] { return new LBBattleRequest(); }, 0x5c2e, ""},
        {"ranking second battle", [] { return new QuLBBattleRequest(); }, 0x5c38, ""},
        {"caravan road", [] { return new RunBusinessRequest(); }, 0x6a01, ""},
        {"caravan routes", [] { return new StartRunBusinessInfoRequset(); }, 0x6a03, ""},
        {"caravan leave", [] { return new RunBusinessLeaveRequset(); }, 0x6a06, ""},
        {"caravan quick finish", [] { return new QuickRunBusinessRequset(); }, 0x6a09, ""},
        {"vip level", [] { return new QVVIPLevelRequest(); }, 0x5600, ""},
        {"vip gifts", [] { return new QVVIPGiftBagRequest(); }, 0x5602, ""},
        {"vip privileges", [] { return new QVVIPPrivilegeRequest(); }, 0x5604, ""},
        {"first recharge", [] { return new FirstRechargeInfoRequest(); }, 0x7603, ""},
        {"tower info", [] { return new TOFRequestToGlobalInfo(); }, 0x4330, ""},
        {"tower floor", [] { return new TOFRequestToUnitFBDetail(0x00010203); }, 0x4332, "03020100"},
        {"tower enter", [] { return new TOFRequstToEnterFB(5); }, 0x4336, "05000000"},
        {"tower other rewards", [] { return new TOFRequestToOtherReward(); }, 0x4363, ""},
        {"reward categories", [] { return new PKRewardRequest(); }, 0x5300, ""},
        {"go to activity", [] { return new ActivityGoToRequest(); }, 0x2819, ""},
        {"shop currency", [] { return new NpcShopCurrency3Request(); }, 0x2611, ""},
        {"legion battle people", [] { return new LegionBattlePersonLBRequest(); }, 0xd093, ""},
        {"legion battle legions", [] { return new LegionBattleLegionLBRequest(); }, 0xd095, ""},
        {"avatar sync", [] { return new AvatarSyncRequest(); }, 0x730c, ""},
        {"avatar sync upgrade", [] { return new AvatarSyncUpdateRequest(0x0c0d0e0f); }, 0x7322, "0f0e0d0c"},
        {"recruit", [] { return new RecruitRequest(); }, 0x4c4a, ""},
    };
    // The checks in this loop are EXPECT and not ASSERT: a wrong row is reported by its name, the
    // rows after it still run, and release() is still reached.
    for (const ShapeRow& row : rows) {
        Request* r = row.make();
        EXPECT_EQ(r->getType(), row.type) << row.name;
        // The comparison covers the whole text, so an extra byte at the end fails just as a
        // missing one does.
        EXPECT_EQ(nettest::requestBody(*r), row.body) << row.name;
        // Gives up the reference that came with new. The request must not be used after this.
        r->release();
    }
}

}  // namespace
