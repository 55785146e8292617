// Every request of the missions, activities, rewards and payment senders, byte for byte as the stand-in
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
    // Built once, on the first call; each lambda sends only when it is invoked, so building the
    // table sends nothing. The type stands twice in a row, in the label and as a number, and both
    // have to change together. The last column is the body in lower-case hex, two digits a byte.
    // Long bodies are split into adjacent literals, which the language joins, so a split has no
    // meaning on the wire. Two rows for one sender need labels that differ, as the 1 and 2 after
    // 0x4c17 do.
    static const std::vector<RequestRow> table = {
        {"sendNpcMissionListQuery 0x2700", [] { SendHandler::sendNpcMissionListQuery(unit(0xe1)); }, 0x2700, 0, "e101020304050607"},
        {"sendMission2720 0x2720", [] { SendHandler::sendMission2720(); }, 0x2720, 0, ""},
        {"sendMission2722 0x2722", [] { SendHandler::sendMission2722(0x11); }, 0x2722, 0, "11"},
        {"sendMission2724 0x2724", [] { SendHandler::sendMission2724(0x11); }, 0x2724, 0, "11"},
        {"sendMission2726 0x2726", [] { SendHandler::sendMission2726(0x11); }, 0x2726, 0, "11"},
        {"sendMission2728 0x2728", [] { SendHandler::sendMission2728(0x11); }, 0x2728, 0, "11"},
        {"sendMission272C 0x272c", [] { SendHandler::sendMission272C(0x11); }, 0x272c, 0, "11"},
        {"sendMission2731 0x2731", [] { SendHandler::sendMission2731(0x11); }, 0x2731, 0, "11"},
        {"sendNpcQuestionTopicQuery 0x3600", [] { SendHandler::sendNpcQuestionTopicQuery(0x0a0b0131u); }, 0x3600, 0, "31010b0a"},
        {"sendNpcQuestion3602 0x3602", [] { SendHandler::sendNpcQuestion3602(unit(0xe1), 0x0a0b0232u, 0x0a0b0333u); }, 0x3602, 0, "e10102030405060732020b0a33030b0a"},
        {"sendNpcQuestion3604 0x3604", [] { SendHandler::sendNpcQuestion3604(unit(0xe1)); }, 0x3604, 0, "e101020304050607"},
        {"sendNpcQuestion3606 0x3606", [] { SendHandler::sendNpcQuestion3606(unit(0xe1)); }, 0x3606, 0, "e101020304050607"},
        {"sendActivity3C06 0x3c06", [] { SendHandler::sendActivity3C06(0x0a0b0131u); }, 0x3c06, 0, "31010b0a"},
        {"sendActivityEntryItemDetailQuery 0x3c09", [] { SendHandler::sendActivityEntryItemDetailQuery(0x0a0b0131u, 0x0a0b0232u); }, 0x3c09, 0, "31010b0a32020b0a"},
        {"sendActivity3C0B 0x3c0b", [] { SendHandler::sendActivity3C0B(0x0a0b0131u, 0x0a0b0232u); }, 0x3c0b, 0, "31010b0a32020b0a"},
        {"sendActivity3C0D 0x3c0d", [] { SendHandler::sendActivity3C0D(0x0a0b0131u); }, 0x3c0d, 0, "31010b0a"},
        {"sendActivity3C10 0x3c10", [] { SendHandler::sendActivity3C10(); }, 0x3c10, 0, "0100000007000000"},
        {"sendRecharge4C00 0x4c00", [] { SendHandler::sendRecharge4C00(0x0121); }, 0x4c00, 0, "2101"},
        {"sendRecharge4C02 0x4c02", [] { SendHandler::sendRecharge4C02(0x11, 0x0a0b0232u, "sc", "sd", 0x0525); }, 0x4c02, 0, "1132020b0a020073634502007364452505"},
        {"sendCdKeyExchange 0x4c0c", [] { SendHandler::sendCdKeyExchange("sa"); }, 0x4c0c, 0, "0200736145"},
        {"sendRecharge4C12 0x4c12", [] { SendHandler::sendRecharge4C12(0x0a0b0131u, 0x0222); }, 0x4c12, 0, "31010b0a2202"},
        {"sendRecharge4C14 0x4c14", [] { SendHandler::sendRecharge4C14(0x0a0b0131u, 0x0222); }, 0x4c14, 0, "31010b0a2202"},
        {"sendRecharge4C17 0x4c17 1", [] { SendHandler::sendRecharge4C17(0x0121, 0x0a0b0232u, std::vector<uint32_t>{1, 2}, std::vector<uint64_t>{(uint64_t(1) << 32) | 2}); }, 0x4c17, 0, "210132020b0a020001000000020000000100020000000100" "0000"},
        {"sendRecharge4C17 0x4c17 2", [] { SendHandler::sendRecharge4C17(0x0121, 0x0a0b0232u, std::vector<uint32_t>{}, std::vector<uint64_t>{}); }, 0x4c17, 0, "210132020b0a00000000"},
        {"sendRecharge4C19 0x4c19", [] { SendHandler::sendRecharge4C19(0x0a0b0131u, 0x0222, "sc", "sd"); }, 0x4c19, 0, "31010b0a220202007363450200736445"},
        {"sendRecharge4C1B 0x4c1b", [] { SendHandler::sendRecharge4C1B(0x0121, "sb"); }, 0x4c1b, 0, "21010200736245"},
        {"sendRecharge4C1D 0x4c1d", [] { SendHandler::sendRecharge4C1D(0x0a0b0131u, 0x0222, "sc"); }, 0x4c1d, 0, "31010b0a22020200736345"},
        {"sendRecharge4C20 0x4c20", [] { SendHandler::sendRecharge4C20(0x0a0b0131u, 0x0222); }, 0x4c20, 0, "31010b0a2202"},
        {"sendRecharge4C22 0x4c22", [] { SendHandler::sendRecharge4C22(0x0a0b0131u, 0x0222); }, 0x4c22, 0, "31010b0a2202"},
        {"sendRecharge4C24 0x4c24", [] { SendHandler::sendRecharge4C24("sa", 0x12, 0x0a0b0333u, "sd", "se", 0x0626); }, 0x4c24, 0, "02007361451233030b0a020073644502007365452606"},
        {"sendRecharge4C26 0x4c26", [] { SendHandler::sendRecharge4C26(0x0a0b0131u, 0x0222); }, 0x4c26, 0, "31010b0a2202"},
        {"sendRecharge4C28 0x4c28", [] { SendHandler::sendRecharge4C28(0x0a0b0131u, 0x0222); }, 0x4c28, 0, "31010b0a2202"},
        {"sendRecharge4C2A 0x4c2a", [] { SendHandler::sendRecharge4C2A(0x0121, "sb"); }, 0x4c2a, 0, "21010200736245"},
        {"sendRecharge4C2C 0x4c2c", [] { SendHandler::sendRecharge4C2C("sa", 0x0a0b0232u, 0x0323, "sd", "se", "sf"); }, 0x4c2c, 0, "020073614532020b0a230302007364450200736545020073" "6645"},
        {"sendRecharge4C2E 0x4c2e", [] { SendHandler::sendRecharge4C2E("sa", "sb", "sc", "sd"); }, 0x4c2e, 0, "0200736145020073624502007363450200736445"},
        {"sendRecharge4C30 0x4c30", [] { SendHandler::sendRecharge4C30(0x0a0b0131u, 0x0a0b0232u, "sc", "sd"); }, 0x4c30, 0, "31010b0a32020b0a02007363450200736445"},
        {"sendRecharge4C32 0x4c32", [] { SendHandler::sendRecharge4C32(0x0a0b0131u, 0x0222); }, 0x4c32, 0, "31010b0a2202"},
        {"sendRecharge4C34 0x4c34", [] { SendHandler::sendRecharge4C34(0x0a0b0131u, 0x0222); }, 0x4c34, 0, "31010b0a2202"},
        {"sendRecharge4C36 0x4c36", [] { SendHandler::sendRecharge4C36(0x0a0b0131u, 0x0222); }, 0x4c36, 0, "31010b0a2202"},
        {"sendRecharge4C38 0x4c38", [] { SendHandler::sendRecharge4C38(0x0a0b0131u, 0x0222); }, 0x4c38, 0, "31010b0a2202"},
        {"sendRecharge4C3A 0x4c3a", [] { SendHandler::sendRecharge4C3A(0x0a0b0131u, 0x0222, "sc", "sd", "se", "sf", "sg", "sh"); }, 0x4c3a, 0, "31010b0a2202020073634502007364450200736545020073" "664502007367450200736845"},
        {"sendRecharge4C3E 0x4c3e", [] { SendHandler::sendRecharge4C3E(0x0a0b0131u, 0x0222); }, 0x4c3e, 0, "31010b0a2202"},
        {"sendRecharge4C40 0x4c40", [] { SendHandler::sendRecharge4C40(0x0a0b0131u, 0x0222); }, 0x4c40, 0, "31010b0a2202"},
        {"sendRecharge4C42 0x4c42", [] { SendHandler::sendRecharge4C42(0x0a0b0131u, 0x0222); }, 0x4c42, 0, "31010b0a2202"},
        {"sendRecharge4C44 0x4c44", [] { SendHandler::sendRecharge4C44(0x0a0b0131u, 0x0222); }, 0x4c44, 0, "31010b0a2202"},
        {"sendRecharge4C46 0x4c46", [] { SendHandler::sendRecharge4C46(0x0121, "sb", "sc"); }, 0x4c46, 0, "210102007362450200736345"},
        {"sendRecharge4C48 0x4c48", [] { SendHandler::sendRecharge4C48(0x0a0b0131u, 0x0222); }, 0x4c48, 0, "31010b0a2202"},
        {"sendRecharge4C50 0x4c50", [] { SendHandler::sendRecharge4C50(0x0121); }, 0x4c50, 0, "2101"},
        {"sendRecharge4C52 0x4c52", [] { SendHandler::sendRecharge4C52(0x0a0b0131u, 0x0222); }, 0x4c52, 0, "31010b0a2202"},
        {"sendRecharge4C54 0x4c54", [] { SendHandler::sendRecharge4C54(0x0121, "sb"); }, 0x4c54, 0, "21010200736245"},
        {"sendRecharge4C56 0x4c56", [] { SendHandler::sendRecharge4C56(0x0a0b0131u, 0x0222); }, 0x4c56, 0, "31010b0a2202"},
        {"sendRecharge4C58 0x4c58", [] { SendHandler::sendRecharge4C58(0x0a0b0131u, 0x0222); }, 0x4c58, 0, "31010b0a2202"},
        {"sendRecharge4C5A 0x4c5a", [] { SendHandler::sendRecharge4C5A(0x0a0b0131u, 0x0222); }, 0x4c5a, 0, "31010b0a2202"},
        {"sendRecharge4C5C 0x4c5c", [] { SendHandler::sendRecharge4C5C(0x0a0b0131u, 0x0222); }, 0x4c5c, 0, "31010b0a2202"},
        {"sendRecharge4C5E 0x4c5e", [] { SendHandler::sendRecharge4C5E(0x0121, "sb", "sc", "sd", "se", "sf", "sg", "sh", "si", "sj", "sk", "sl", "sm"); }, 0x4c5e, 0, "210102007362450200736345020073644502007365450200" "7366450200736745020073684502007369450200736a4502" "00736b450200736c450200736d45"},
        {"sendRecharge4C60 0x4c60", [] { SendHandler::sendRecharge4C60(0x0a0b0131u, 0x0222); }, 0x4c60, 0, "31010b0a2202"},
        {"sendRewardItemDetailQuery 0x5306", [] { SendHandler::sendRewardItemDetailQuery(0x0a0b0131u, 0x0a0b0232u); }, 0x5306, 0, "31010b0a32020b0a"},
        {"sendReward530B 0x530b", [] { SendHandler::sendReward530B(); }, 0x530b, 0, ""},
        {"sendReward530D 0x530d", [] { SendHandler::sendReward530D(); }, 0x530d, 0, ""},
        {"sendReward5310 0x5310", [] { SendHandler::sendReward5310(); }, 0x5310, 0, ""},
        {"sendReward5312 0x5312", [] { SendHandler::sendReward5312(); }, 0x5312, 0, ""},
        {"sendReward5314 0x5314", [] { SendHandler::sendReward5314(0x0a0b0131u); }, 0x5314, 0, "31010b0a"},
        {"sendReward5318 0x5318", [] { SendHandler::sendReward5318(); }, 0x5318, 0, ""},
        {"sendReward531A 0x531a", [] { SendHandler::sendReward531A(); }, 0x531a, 0, ""},
        {"sendReward531F 0x531f", [] { SendHandler::sendReward531F(); }, 0x531f, 0, ""},
        {"sendLoginRewardClaim 0x5321", [] { SendHandler::sendLoginRewardClaim(0x0a0b0131u); }, 0x5321, 0, "31010b0a"},
        {"sendActivityPoints5400 0x5400", [] { SendHandler::sendActivityPoints5400(); }, 0x5400, 0, ""},
        {"sendActivityRewardItemDetailQuery 0x5409", [] { SendHandler::sendActivityRewardItemDetailQuery(0x0a0b0131u); }, 0x5409, 0, "31010b0a"},
        {"sendEvent6500 0x6500", [] { SendHandler::sendEvent6500(); }, 0x6500, 0, ""},
        {"sendEvent6504 0x6504", [] { SendHandler::sendEvent6504(unit(0xe1)); }, 0x6504, 0, "e101020304050607"},
        {"sendRoulette6D00 0x6d00", [] { SendHandler::sendRoulette6D00(0x11); }, 0x6d00, 0, "11"},
        {"sendRoulette6D02 0x6d02", [] { SendHandler::sendRoulette6D02(0x11); }, 0x6d02, 0, "11"},
        {"sendRouletteRewardDetailQuery 0x6d04", [] { SendHandler::sendRouletteRewardDetailQuery(0x0a0b0131u); }, 0x6d04, 0, "31010b0a"},
        {"sendQuiz6F03 0x6f03", [] { SendHandler::sendQuiz6F03(0x11); }, 0x6f03, 0, "11"},
        {"sendQuiz6F08 0x6f08", [] { SendHandler::sendQuiz6F08(); }, 0x6f08, 0, ""},
        {"sendQuizLeave 0x6f09", [] { SendHandler::sendQuizLeave(); }, 0x6f09, 0, ""},
        {"sendEvent7000 0x7000", [] { SendHandler::sendEvent7000(); }, 0x7000, 0, ""},
        {"sendEvent7003 0x7003", [] { SendHandler::sendEvent7003(0x11); }, 0x7003, 0, "11"},
        {"sendEvent7008 0x7008", [] { SendHandler::sendEvent7008(0x11); }, 0x7008, 0, "11"},
        {"sendEvent7009 0x7009", [] { SendHandler::sendEvent7009(); }, 0x7009, 0, ""},
        {"sendEvent7016 0x7016", [] { SendHandler::sendEvent7016(); }, 0x7016, 0, ""},
        {"sendEvent7019 0x7019", [] { SendHandler::sendEvent7019(); }, 0x7019, 0, ""},
        {"sendFountain7801 0x7801", [] { SendHandler::sendFountain7801(); }, 0x7801, 0, ""},
        {"sendFountain7803 0x7803", [] { SendHandler::sendFountain7803(0x11); }, 0x7803, 0, "11"},
        {"sendWishItemDetailQuery 0x7805", [] { SendHandler::sendWishItemDetailQuery(0x0a0b0131u); }, 0x7805, 0, "31010b0a"},
    };
    // The reference stays good until the program ends, because the table is static. The 0x4c17
    // rows are the ones with lists: 2101 is 0x0121, 32020b0a is 0x0a0b0232, 0200 counts two u32
    // values, 01000000 and 02000000, then 0100 counts one u64. That u64 is (1 << 32) | 2 and goes
    // out as 02000000 01000000, low word first. With both lists empty the two counts remain, as
    // 0000 0000, so an empty list still takes two bytes.
    return table;
}

// Adds nothing to its base, which brings expectRowsOnTheWire. TEST_F takes the suite's name from
// the class it is given, so this class makes the failures appear under MissionsRequests. It is
// also a type of its own, which matters because gtest wants all tests of one suite to share one
// fixture class.
class MissionsRequests : public reqtest::RequestTableTest {};

// The arguments carry their position: a first u32 is 0x0a0b0131, a second 0x0a0b0232, a third
// 0x0a0b0333, and strings run "sa", "sb", "sc". Two arguments of the same width written in the
// wrong order therefore give other bytes, which equal values would hide. The bytes inside one
// integer differ as well, so a wrong byte order shows too. Keep to this pattern in a new row. A
// sender is checked here through its row, so a new one needs a row of its own.
TEST_F(MissionsRequests, EveryOperationEncodesExactlyOnTheWire) {
    // One row followed through: sendRecharge4C02(0x11, 0x0a0b0232, "sc", "sd", 0x0525) must give
    // 11, then 32020b0a, then 0200 7363 45 for "sc", 0200 7364 45 for "sd", and 2505 at the end.
    // Nothing pads or separates the fields, so one field of the wrong width shifts all that follow
    // it. A sender without arguments may still have a body: 0x3c10 expects the eight bytes
    // 01000000 07000000, while 0x2720 expects none.
    expectRowsOnTheWire(rows());
}

}  // namespace
