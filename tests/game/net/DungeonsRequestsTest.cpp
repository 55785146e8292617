// Every request of the dungeons, PvP, pets, mounts, soul stones and manor senders, byte for byte as the stand-in
// game server receives it.
#include "tests/game/net/RequestTableSupport.h"

using quorvel::SendHandler;
using quorvel::UnitId;
using reqtest::RequestRow;
using reqtest::unit;

namespace {

// Bodies written out by hand from the message layouts: integers little-endian,
// strings as count, bytes and 0x45, unit ids as their eight bytes.
const std::vector<RequestRow>& rows() {
    // The first column is only a label. The call comes next, then the message type and, last, the
    // expected body in hex. Arguments carry their position: 0x0a0b0131 is a first argument and
    // 0x0a0b0232 a second, and likewise 0x11 and 0x12, or 0x0121, 0x0222 and 0x0323. Two arguments
    // sent in the wrong order therefore change the body. For example, sendDungeon4312(0x0a0b0131,
    // "sb") gives 31010b0a for the number, then 0200 for the length, 7362 for the letters and 45
    // at the end.
    static const std::vector<RequestRow> table = {
        {"sendDungeon4300 0x4300", [] { SendHandler::sendDungeon4300(0x0a0b0131u); }, 0x4300, 0, "31010b0a"},
        {"sendDungeon4304 0x4304", [] { SendHandler::sendDungeon4304(0x0a0b0131u, 0x0a0b0232u); }, 0x4304, 0, "31010b0a32020b0a"},
        {"sendDungeon4306 0x4306", [] { SendHandler::sendDungeon4306(); }, 0x4306, 0, ""},
        {"sendLeaveInstance 0x4308", [] { SendHandler::sendLeaveInstance(); }, 0x4308, 0, ""},
        {"sendDungeon430B 0x430b", [] { SendHandler::sendDungeon430B(0x11); }, 0x430b, 0, "11"},
        {"sendDungeon430D 0x430d", [] { SendHandler::sendDungeon430D(0x0a0b0131u); }, 0x430d, 0, "31010b0a"},
        {"sendDungeon4310 0x4310", [] { SendHandler::sendDungeon4310(0x0a0b0131u); }, 0x4310, 0, "31010b0a"},
        {"sendDungeon4312 0x4312", [] { SendHandler::sendDungeon4312(0x0a0b0131u, "sb"); }, 0x4312, 0, "31010b0a0200736245"},
        {"sendDungeon4315 0x4315", [] { SendHandler::sendDungeon4315(0x0a0b0131u, 0x0a0b0232u); }, 0x4315, 0, "31010b0a32020b0a"},
        {"sendUnderCityRewardDetailQuery 0x4318", [] { SendHandler::sendUnderCityRewardDetailQuery(0x11); }, 0x4318, 0, "11"},
        {"sendDungeon431B 0x431b", [] { SendHandler::sendDungeon431B(); }, 0x431b, 0, ""},
        {"sendDungeon431D 0x431d", [] { SendHandler::sendDungeon431D(); }, 0x431d, 0, ""},
        {"sendDungeon431F 0x431f", [] { SendHandler::sendDungeon431F(0x0a0b0131u); }, 0x431f, 0, "31010b0a"},
        {"sendDungeon4321 0x4321", [] { SendHandler::sendDungeon4321(0x0a0b0131u); }, 0x4321, 0, "31010b0a"},
        {"sendDungeon4323 0x4323", [] { SendHandler::sendDungeon4323(); }, 0x4323, 0, ""},
        {"sendDungeon433B 0x433b", [] { SendHandler::sendDungeon433B(); }, 0x433b, 0, ""},
        {"sendDungeon433D 0x433d", [] { SendHandler::sendDungeon433D(); }, 0x433d, 0, ""},
        {"sendDungeon4340 0x4340", [] { SendHandler::sendDungeon4340(); }, 0x4340, 0, ""},
        {"sendDungeon4342 0x4342", [] { SendHandler::sendDungeon4342(); }, 0x4342, 0, ""},
        {"sendDungeon4346 0x4346", [] { SendHandler::sendDungeon4346(); }, 0x4346, 0, ""},
        {"sendRobotChallengeRefresh 0x4349", [] { SendHandler::sendRobotChallengeRefresh(); }, 0x4349, 0, ""},
        {"sendDungeon434B 0x434b", [] { SendHandler::sendDungeon434B(0x11); }, 0x434b, 0, "11"},
        {"sendSurrender 0x434d", [] { SendHandler::sendSurrender(); }, 0x434d, 0, ""},
        {"sendRobotChallengeRewardDetailQuery 0x434f", [] { SendHandler::sendRobotChallengeRewardDetailQuery(0x11); }, 0x434f, 0, "11"},
        {"sendDungeon4370 0x4370", [] { SendHandler::sendDungeon4370(0x0a0b0131u); }, 0x4370, 0, "31010b0a"},
        {"sendDungeon4372 0x4372", [] { SendHandler::sendDungeon4372(); }, 0x4372, 0, ""},
        {"sendDungeon4374 0x4374", [] { SendHandler::sendDungeon4374(); }, 0x4374, 0, ""},
        {"sendBattlefield5C00 0x5c00", [] { SendHandler::sendBattlefield5C00(0x11, unit(0xe2)); }, 0x5c00, 0, "11e201020304050607"},
        {"sendBattlefield5C03 0x5c03", [] { SendHandler::sendBattlefield5C03(0x11); }, 0x5c03, 0, "11"},
        {"sendBattlefield5C09 0x5c09", [] { SendHandler::sendBattlefield5C09(); }, 0x5c09, 0, ""},
        {"sendBattlefieldListQuery 0x5c0b", [] { SendHandler::sendBattlefieldListQuery(); }, 0x5c0b, 0, ""},
        {"sendBattlefield5C0D 0x5c0d", [] { SendHandler::sendBattlefield5C0D(); }, 0x5c0d, 0, ""},
        {"sendBattlefield5C0F 0x5c0f", [] { SendHandler::sendBattlefield5C0F(); }, 0x5c0f, 0, ""},
        {"sendBattlefield5C30 0x5c30", [] { SendHandler::sendBattlefield5C30(0x0a0b0131u); }, 0x5c30, 0, "31010b0a"},
        {"sendBattlefield5C32 0x5c32", [] { SendHandler::sendBattlefield5C32(0x11); }, 0x5c32, 0, "11"},
        {"sendBattlefield5C36 0x5c36", [] { SendHandler::sendBattlefield5C36(0x11); }, 0x5c36, 0, "11"},
        {"sendBattlefield5C40 0x5c40", [] { SendHandler::sendBattlefield5C40(0x11); }, 0x5c40, 0, "11"},
        {"sendBattlefield5C42 0x5c42", [] { SendHandler::sendBattlefield5C42(0x11); }, 0x5c42, 0, "11"},
        {"sendMount6001 0x6001", [] { SendHandler::sendMount6001(); }, 0x6001, 0, ""},
        {"sendMount6005 0x6005", [] { SendHandler::sendMount6005(0x0c0d0e0101020301ull); }, 0x6005, 0, "01030201010e0d0c"},
        {"sendMount6007 0x6007", [] { SendHandler::sendMount6007(0x0c0d0e0101020301ull); }, 0x6007, 0, "01030201010e0d0c"},
        {"sendMount6009 0x6009", [] { SendHandler::sendMount6009(0x11, 0x0c0d0e0201020302ull); }, 0x6009, 0, "1102030201020e0d0c"},
        {"sendMount600B 0x600b", [] { SendHandler::sendMount600B(0x0c0d0e0101020301ull); }, 0x600b, 0, "01030201010e0d0c"},
        {"sendMount600D 0x600d", [] { SendHandler::sendMount600D(0x0c0d0e0101020301ull); }, 0x600d, 0, "01030201010e0d0c"},
        {"sendMount600F 0x600f", [] { SendHandler::sendMount600F(0x0c0d0e0101020301ull); }, 0x600f, 0, "01030201010e0d0c"},
        {"sendMount6013 0x6013", [] { SendHandler::sendMount6013(0x0c0d0e0101020301ull); }, 0x6013, 0, "01030201010e0d0c"},
        {"sendMount6015 0x6015", [] { SendHandler::sendMount6015(0x11, 0x0c0d0e0201020302ull, 0x0c0d0e0301020303ull); }, 0x6015, 0, "1102030201020e0d0c03030201030e0d0c"},
        {"sendMount6017 0x6017", [] { SendHandler::sendMount6017(0x0c0d0e0101020301ull, 0x0c0d0e0201020302ull); }, 0x6017, 0, "01030201010e0d0c02030201020e0d0c"},
        {"sendMount6019 0x6019", [] { SendHandler::sendMount6019(0x0c0d0e0101020301ull); }, 0x6019, 0, "01030201010e0d0c"},
        {"sendMount601B 0x601b", [] { SendHandler::sendMount601B(0x0c0d0e0101020301ull); }, 0x601b, 0, "01030201010e0d0c"},
        {"sendMount601D 0x601d", [] { SendHandler::sendMount601D(0x0c0d0e0101020301ull); }, 0x601d, 0, "01030201010e0d0c"},
        {"sendMount601F 0x601f", [] { SendHandler::sendMount601F(0x0c0d0e0101020301ull); }, 0x601f, 0, "01030201010e0d0c"},
        {"sendBloodSoul6100 0x6100", [] { SendHandler::sendBloodSoul6100(0x11); }, 0x6100, 0, "11"},
        {"sendBloodSoul6102 0x6102", [] { SendHandler::sendBloodSoul6102(); }, 0x6102, 0, ""},
        {"sendBloodSoul6104 0x6104", [] { SendHandler::sendBloodSoul6104(0x11, 0x0c0d0e0201020302ull); }, 0x6104, 0, "1102030201020e0d0c"},
        {"sendBloodSoul6108 0x6108", [] { SendHandler::sendBloodSoul6108(0x0c0d0e0101020301ull); }, 0x6108, 0, "01030201010e0d0c"},
        {"sendBloodSoul610A 0x610a", [] { SendHandler::sendBloodSoul610A(0x0c0d0e0101020301ull); }, 0x610a, 0, "01030201010e0d0c"},
        {"sendBloodSoul610C 0x610c", [] { SendHandler::sendBloodSoul610C(0x0c0d0e0101020301ull); }, 0x610c, 0, "01030201010e0d0c"},
        {"sendBloodSoul610E 0x610e", [] { SendHandler::sendBloodSoul610E(0x0c0d0e0101020301ull, 0x0c0d0e0201020302ull); }, 0x610e, 0, "01030201010e0d0c02030201020e0d0c"},
        {"sendBloodSoul6110 0x6110", [] { SendHandler::sendBloodSoul6110(); }, 0x6110, 0, ""},
        {"sendBloodSoulLock 0x6113", [] { SendHandler::sendBloodSoulLock(0x0c0d0e0101020301ull, 0x12); }, 0x6113, 0, "01030201010e0d0c12"},
        {"sendBloodSoul6115 0x6115", [] { SendHandler::sendBloodSoul6115(0x0c0d0e0101020301ull, 0x0a0b0232u); }, 0x6115, 0, "01030201010e0d0c32020b0a"},
        {"sendBloodSoul6117 0x6117", [] { SendHandler::sendBloodSoul6117(0x0c0d0e0101020301ull, 0x0a0b0232u); }, 0x6117, 0, "01030201010e0d0c32020b0a"},
        {"sendBloodSoul6119 0x6119", [] { SendHandler::sendBloodSoul6119(0x0c0d0e0101020301ull); }, 0x6119, 0, "01030201010e0d0c"},
        {"sendBloodSoulQuickUpgrade 0x611b", [] { SendHandler::sendBloodSoulQuickUpgrade(0x0c0d0e0101020301ull); }, 0x611b, 0, "01030201010e0d0c"},
        {"sendManor6302 0x6302", [] { SendHandler::sendManor6302(); }, 0x6302, 0, ""},
        {"sendManor6303 0x6303", [] { SendHandler::sendManor6303(0x11, 0x12); }, 0x6303, 0, "1112"},
        {"sendManor6304 0x6304", [] { SendHandler::sendManor6304(0x0a0b0131u); }, 0x6304, 0, "31010b0a"},
        {"sendManorOpenField 0x6305", [] { SendHandler::sendManorOpenField(0x11); }, 0x6305, 0, "11"},
        {"sendManor6307 0x6307", [] { SendHandler::sendManor6307(0x11, 0x0a0b0232u); }, 0x6307, 0, "1132020b0a"},
        {"sendManor6309 0x6309", [] { SendHandler::sendManor6309(0x11); }, 0x6309, 0, "11"},
        {"sendManorHarvestNow 0x630b", [] { SendHandler::sendManorHarvestNow(0x11, 0x12); }, 0x630b, 0, "1112"},
        {"sendManor630E 0x630e", [] { SendHandler::sendManor630E(0x0a0b0131u, 0x12); }, 0x630e, 0, "31010b0a12"},
        {"sendManor630F 0x630f", [] { SendHandler::sendManor630F(0x11); }, 0x630f, 0, "11"},
        {"sendManor6310 0x6310", [] { SendHandler::sendManor6310(0x11); }, 0x6310, 0, "11"},
        {"sendManor6311 0x6311", [] { SendHandler::sendManor6311(); }, 0x6311, 0, ""},
        {"sendManorEnterGame 0x6312", [] { SendHandler::sendManorEnterGame(0x11); }, 0x6312, 0, "11"},
        {"sendManor6313 0x6313", [] { SendHandler::sendManor6313(0x0a0b0131u); }, 0x6313, 0, "31010b0a"},
        {"sendManor6314 0x6314", [] { SendHandler::sendManor6314(); }, 0x6314, 0, ""},
        {"sendManor6316 0x6316", [] { SendHandler::sendManor6316(); }, 0x6316, 0, ""},
        {"sendManor6318 0x6318", [] { SendHandler::sendManor6318(0x0a0b0131u); }, 0x6318, 0, "31010b0a"},
        {"sendPetAssist663F 0x663f", [] { SendHandler::sendPetAssist663F(); }, 0x663f, 0, ""},
        {"sendSoulStone6700 0x6700", [] { SendHandler::sendSoulStone6700(); }, 0x6700, 0, ""},
        {"sendSoulStone6702 0x6702", [] { SendHandler::sendSoulStone6702(0x0121); }, 0x6702, 0, "2101"},
        {"sendSoulStone6704 0x6704", [] { SendHandler::sendSoulStone6704(0x0121, 0x0222); }, 0x6704, 0, "21012202"},
        {"sendSoulStone6706 0x6706", [] { SendHandler::sendSoulStone6706(0x0121, 0x0222); }, 0x6706, 0, "21012202"},
        {"sendSoulStone6708 0x6708", [] { SendHandler::sendSoulStone6708(0x0121); }, 0x6708, 0, "2101"},
        {"sendSoulStone670A 0x670a", [] { SendHandler::sendSoulStone670A(0x0121, 0x0222, 0x0323); }, 0x670a, 0, "210122022303"},
        {"sendSoulStoneItemDetailQuery 0x670c", [] { SendHandler::sendSoulStoneItemDetailQuery(0x0a0b0131u); }, 0x670c, 0, "31010b0a"},
        {"sendSoulStone670E 0x670e", [] { SendHandler::sendSoulStone670E(0x0121); }, 0x670e, 0, "2101"},
        {"sendSoulStone6711 0x6711", [] { SendHandler::sendSoulStone6711(0x0121, 0x0222); }, 0x6711, 0, "21012202"},
        {"sendSoulStone6712 0x6712", [] { SendHandler::sendSoulStone6712(0x0121, 0x0222); }, 0x6712, 0, "21012202"},
        {"sendWorldBoss6900 0x6900", [] { SendHandler::sendWorldBoss6900(); }, 0x6900, 0, ""},
        {"sendWorldBossLeave 0x6902 1", [] { const UnitId id = unit(0xe1); SendHandler::sendWorldBossLeave(&id); }, 0x6902, 0, "e101020304050607"},
        {"sendWorldBossLeave 0x6902 2", [] { SendHandler::sendWorldBossLeave(nullptr); }, 0x6902, 0, ""},
        {"sendEndlessTrial6C50 0x6c50", [] { SendHandler::sendEndlessTrial6C50(); }, 0x6c50, 0, ""},
        {"sendEndlessTrialJoin 0x6c53 1", [] { const UnitId id = unit(0xe1); SendHandler::sendEndlessTrialJoin(&id); }, 0x6c53, 0, "e101020304050607"},
        {"sendEndlessTrialJoin 0x6c53 2", [] { SendHandler::sendEndlessTrialJoin(nullptr); }, 0x6c53, 0, ""},
        {"sendEndlessTrial6C61 0x6c61", [] { SendHandler::sendEndlessTrial6C61(0x11); }, 0x6c61, 0, "11"},
        {"sendStar7A00 0x7a00", [] { SendHandler::sendStar7A00(); }, 0x7a00, 0, ""},
        {"sendStar7A03 0x7a03", [] { SendHandler::sendStar7A03(0x0a0b0131u); }, 0x7a03, 0, "31010b0a"},
        {"sendStar7A05 0x7a05", [] { SendHandler::sendStar7A05(0x0a0b0131u, 0x0a0b0232u); }, 0x7a05, 0, "31010b0a32020b0a"},
        {"sendStar7A07 0x7a07", [] { SendHandler::sendStar7A07(0x0a0b0131u, 0x0a0b0232u); }, 0x7a07, 0, "31010b0a32020b0a"},
    };
    // The length of a body pins the width of its fields: 0x11 takes one byte, 0x0121 two,
    // 0x0a0b0131 four and 0x0c0d0e0101020301 eight. sendWorldBossLeave and sendEndlessTrialJoin
    // take a pointer to an optional id and have two rows each, labelled 1 and 2: with an id the
    // body is its eight bytes, with null it is empty, not eight zeros. The table is a static
    // local, built on the first call, so the reference handed out stays valid after the return.
    return table;
}

// Adds nothing to the fixture it derives from. It gives these rows a suite name of their own, so
// they can be picked with a test filter.
class DungeonsRequests : public reqtest::RequestTableTest {};

// A single test goes over the whole table, so covering another sender takes a new row and no new
// test. The expected bytes must be worked out from the message layout, not copied from what the
// sender produces, or the row would only confirm the encoder's own output. The type stands in both
// the label and its own column, and both need changing together.
TEST_F(DungeonsRequests, EveryOperationEncodesExactlyOnTheWire) {
    // The senders are static functions that return nothing the rows use, so the bytes that arrive
    // at the other end are what gets compared. The lambdas run only when a row is carried out, not
    // while the table is being built.
    expectRowsOnTheWire(rows());
}

}  // namespace
