// Every request of the world, combat, skills and character senders, byte for byte as the stand-in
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
    // Each row gives a label, a call, the expected type, a number expected outside the body, and
    // the body in hex. Building the table sends nothing, since the calls are lambdas that have yet
    // to run. A lambda that passes a pointer to a unit id declares the id inside itself, so the id
    // lives as long as the call. The argument 0x0a0b0131 has four different bytes and must appear
    // as 31010b0a; a second one, 0x0a0b0232, appears as 32020b0a, so a reversed byte order or two
    // swapped arguments would change the hex. Labels of senders with several rows end in a number,
    // which keeps them distinct.
    static const std::vector<RequestRow> table = {
        {"sendRole2A02 0x2a02", [] { SendHandler::sendRole2A02(0x11); }, 0x2a02, 0, "11"},
        {"sendRole2A05 0x2a05", [] { SendHandler::sendRole2A05(unit(0xe1), "sb"); }, 0x2a05, 0, "e1010203040506070200736245"},
        {"sendSkill3300 0x3300", [] { SendHandler::sendSkill3300(); }, 0x3300, 0, ""},
        {"sendSkill3302 0x3302", [] { SendHandler::sendSkill3302(0x0a0b0131u); }, 0x3302, 0, "31010b0a"},
        {"sendSkill3304 0x3304", [] { SendHandler::sendSkill3304(0x0a0b0131u); }, 0x3304, 0, "31010b0a"},
        {"sendSkill3306 0x3306", [] { SendHandler::sendSkill3306(0x0a0b0131u); }, 0x3306, 0, "31010b0a"},
        {"sendSkill330E 0x330e", [] { SendHandler::sendSkill330E(); }, 0x330e, 0, ""},
        {"sendSkillDetailQuery 0x3310", [] { SendHandler::sendSkillDetailQuery(0x0a0b0131u); }, 0x3310, 0, "31010b0a"},
        {"sendSkill3312 0x3312", [] { SendHandler::sendSkill3312(0x0a0b0131u, 0x12); }, 0x3312, 0, "31010b0a12"},
        {"sendSkill3317 0x3317", [] { SendHandler::sendSkill3317(0x0a0b0131u, 0x0a0b0232u); }, 0x3317, 0, "31010b0a32020b0a"},
        {"sendSkillLearn 0x3320", [] { SendHandler::sendSkillLearn(0x0a0b0131u); }, 0x3320, 0, "31010b0a"},
        {"sendSkill3322 0x3322", [] { SendHandler::sendSkill3322(0x0a0b0131u); }, 0x3322, 0, "31010b0a"},
        {"sendSkill3324 0x3324", [] { SendHandler::sendSkill3324(0x0a0b0131u, 0x0a0b0232u); }, 0x3324, 0, "31010b0a32020b0a"},
        {"sendSkill3326 0x3326", [] { SendHandler::sendSkill3326(0x0a0b0131u, 0x0a0b0232u); }, 0x3326, 0, "31010b0a32020b0a"},
        {"sendSkill3328 0x3328", [] { SendHandler::sendSkill3328(0x0a0b0131u, 0x0a0b0232u); }, 0x3328, 0, "31010b0a32020b0a"},
        {"sendSkill332A 0x332a", [] { SendHandler::sendSkill332A(); }, 0x332a, 0, ""},
        {"sendSoulSkillListQuery 0x3350", [] { SendHandler::sendSoulSkillListQuery(); }, 0x3350, 0, ""},
        {"sendSkill3352 0x3352", [] { SendHandler::sendSkill3352(0x0a0b0131u); }, 0x3352, 0, "31010b0a"},
        {"sendSoulSkillDelete 0x3354", [] { SendHandler::sendSoulSkillDelete(0x0a0b0131u); }, 0x3354, 0, "31010b0a"},
        {"sendSkill3359 0x3359", [] { SendHandler::sendSkill3359(); }, 0x3359, 0, ""},
        {"sendSkill335B 0x335b", [] { SendHandler::sendSkill335B(0x11); }, 0x335b, 0, "11"},
        {"sendSkillStateQuery 0x335d", [] { SendHandler::sendSkillStateQuery(); }, 0x335d, 0, ""},
        {"sendSkill3380 0x3380", [] { SendHandler::sendSkill3380(); }, 0x3380, 0, ""},
        {"sendSkill3382 0x3382", [] { SendHandler::sendSkill3382(0x0a0b0131u); }, 0x3382, 0, "31010b0a"},
        {"sendSkill3384 0x3384", [] { SendHandler::sendSkill3384(0x0a0b0131u); }, 0x3384, 0, "31010b0a"},
        {"sendRole3402 0x3402 1", [] { const UnitId id = unit(0xe1); SendHandler::sendRole3402(0x11, &id); }, 0x3402, 0, "11e101020304050607"},
        {"sendRole3402 0x3402 2", [] { SendHandler::sendRole3402(0x11, nullptr); }, 0x3402, 0, "110000000000000000"},
        {"sendRole3405 0x3405", [] { SendHandler::sendRole3405(0x11, unit(0xe2)); }, 0x3405, 0, "11e201020304050607"},
        {"sendRole340C 0x340c", [] { SendHandler::sendRole340C(0x11); }, 0x340c, 0, "11"},
        {"sendRole340E 0x340e", [] { SendHandler::sendRole340E(0x11, 0x12); }, 0x340e, 0, "1112"},
        {"sendRole3412 0x3412", [] { SendHandler::sendRole3412(0x0a0b0131u); }, 0x3412, 0, "31010b0a"},
        {"sendAttribute3517 0x3517", [] { SendHandler::sendAttribute3517(); }, 0x3517, 0, ""},
        {"sendAttribute3521 0x3521", [] { SendHandler::sendAttribute3521(); }, 0x3521, 0, ""},
        {"sendRoleInfoQuery 0x3523", [] { SendHandler::sendRoleInfoQuery(); }, 0x3523, 0, ""},
        {"sendRevive 0x3701", [] { SendHandler::sendRevive(0x11); }, 0x3701, 0, "11"},
        {"sendWorldMapQuery 0x5004", [] { SendHandler::sendWorldMapQuery(); }, 0x5004, 0, ""},
        {"sendOnHookSettingsQuery 0x5908", [] { SendHandler::sendOnHookSettingsQuery(); }, 0x5908, 0, ""},
        {"sendOnHookQuery 0x590e", [] { SendHandler::sendOnHookQuery(); }, 0x590e, 0, ""},
        {"sendOnHook5910 0x5910", [] { SendHandler::sendOnHook5910(); }, 0x5910, 0, ""},
        {"sendOnHookSelectItemQuery 0x5912", [] { SendHandler::sendOnHookSelectItemQuery(0x11); }, 0x5912, 0, "11"},
        {"sendPickupSettingsItemDetailQuery 0x5914", [] { SendHandler::sendPickupSettingsItemDetailQuery(0x0a0b0131u); }, 0x5914, 0, "31010b0a"},
        {"sendTitleListQuery 0x6400", [] { SendHandler::sendTitleListQuery(); }, 0x6400, 0, ""},
        {"sendTitle6402 0x6402", [] { SendHandler::sendTitle6402(0x0a0b0131u); }, 0x6402, 0, "31010b0a"},
        {"sendAvatar7302 0x7302", [] { SendHandler::sendAvatar7302(); }, 0x7302, 0, ""},
        {"sendAvatar7304 0x7304", [] { SendHandler::sendAvatar7304(0x11); }, 0x7304, 0, "11"},
        {"sendAvatarChange 0x7306", [] { SendHandler::sendAvatarChange(); }, 0x7306, 0, ""},
        {"sendAvatar730E 0x730e", [] { SendHandler::sendAvatar730E(); }, 0x730e, 0, ""},
        {"sendAvatar7320 0x7320", [] { SendHandler::sendAvatar7320(); }, 0x7320, 0, ""},
        {"sendAvatarItemDetailQuery 0x7324", [] { SendHandler::sendAvatarItemDetailQuery(0x0121, unit(0xe2)); }, 0x7324, 0, "2101e201020304050607"},
        {"sendAvatar7327 0x7327", [] { SendHandler::sendAvatar7327(0x11); }, 0x7327, 0, "11"},
        {"sendAvatar732A 0x732a", [] { SendHandler::sendAvatar732A(); }, 0x732a, 0, ""},
        {"sendAvatar732C 0x732c", [] { SendHandler::sendAvatar732C(); }, 0x732c, 0, ""},
        {"sendAvatarBuy 0x732e", [] { SendHandler::sendAvatarBuy(0x11); }, 0x732e, 0, "11"},
        {"sendAvatarSkill7400 0x7400", [] { SendHandler::sendAvatarSkill7400(); }, 0x7400, 0, ""},
        {"sendAvatarSkill7402 0x7402", [] { SendHandler::sendAvatarSkill7402(0x0a0b0131u); }, 0x7402, 0, "31010b0a"},
        {"sendAvatarSkill7404 0x7404", [] { SendHandler::sendAvatarSkill7404(0x0a0b0131u); }, 0x7404, 0, "31010b0a"},
        {"sendAvatarSkill7406 0x7406", [] { SendHandler::sendAvatarSkill7406(0x0a0b0131u); }, 0x7406, 0, "31010b0a"},
        {"sendAvatarSkill740E 0x740e", [] { SendHandler::sendAvatarSkill740E(); }, 0x740e, 0, ""},
        {"sendAvatarSkill7410 0x7410", [] { SendHandler::sendAvatarSkill7410(0x0a0b0131u); }, 0x7410, 0, "31010b0a"},
        {"sendAvatarSkill7412 0x7412", [] { SendHandler::sendAvatarSkill7412(0x0a0b0131u, 0x12); }, 0x7412, 0, "31010b0a12"},
        {"sendAvatarSkill7420 0x7420", [] { SendHandler::sendAvatarSkill7420(0x0a0b0131u); }, 0x7420, 0, "31010b0a"},
        {"sendAvatarSkill7422 0x7422", [] { SendHandler::sendAvatarSkill7422(0x0a0b0131u); }, 0x7422, 0, "31010b0a"},
        {"sendAvatarSkill7424 0x7424", [] { SendHandler::sendAvatarSkill7424(0x0a0b0131u, 0x0a0b0232u); }, 0x7424, 0, "31010b0a32020b0a"},
        {"sendAvatarSkill7426 0x7426", [] { SendHandler::sendAvatarSkill7426(0x0a0b0131u, 0x0a0b0232u); }, 0x7426, 0, "31010b0a32020b0a"},
        {"sendAvatarSkill7428 0x7428", [] { SendHandler::sendAvatarSkill7428(0x0a0b0131u, 0x0a0b0232u); }, 0x7428, 0, "31010b0a32020b0a"},
        {"sendAvatarSkill742A 0x742a", [] { SendHandler::sendAvatarSkill742A(); }, 0x742a, 0, ""},
        {"sendMove 0x9004 1", [] { SendHandler::sendMove(100.0f, 95.9f, 3); }, 0x9004, 0, "0300020003"},
        {"sendMove 0x9004 2", [] { SendHandler::sendMove(64.0f, 31.99f, 0); }, 0x9004, 0, "0200000000"},
        {"sendMove 0x9004 3", [] { SendHandler::sendMove(2097151.0f, 0.0f, 7); }, 0x9004, 0, "ffff000007"},
        {"sendMove 0x9004 4", [] { SendHandler::sendMove(-40.0f, 2097152.0f, 1); }, 0x9004, 0, "0000ffff01"},
        {"sendMove9012 0x9012 1", [] { SendHandler::sendMove9012(std::vector<uint32_t>{7, 0x01020304}); }, 0x9012, 0, "020000000700000004030201"},
        {"sendMove9012 0x9012 2", [] { SendHandler::sendMove9012(std::vector<uint32_t>{}); }, 0x9012, 0, "00000000"},
        {"sendUseSkill 0x9100 1", [] { SendHandler::sendUseSkill(0x0121, 10, 20, 4, 0x0305, 0x0a0b, 2); }, 0x9100, 0x02, "21010a0014000405030b0a"},
        {"sendUseSkill 0x9100 2", [] { SendHandler::sendUseSkill(0x0121, 10, 20, 4, 0x0305, 0x0a0b, 0); }, 0x9100, 0x00, "21010a0014000405030b0a"},
        {"sendCombat9102 0x9102 1", [] { const UnitId id = unit(0xe1); SendHandler::sendCombat9102(&id, 0x0a0b0232u); }, 0x9102, 0, "e10102030405060732020b0a"},
        {"sendCombat9102 0x9102 2", [] { SendHandler::sendCombat9102(nullptr, 0x0a0b0232u); }, 0x9102, 0, "000000000000000032020b0a"},
        {"sendCombat910E 0x910e", [] { SendHandler::sendCombat910E(unit(0xe1), 0x0222); }, 0x910e, 0, "e1010203040506072202"},
        {"sendCombat9113 0x9113", [] { SendHandler::sendCombat9113(); }, 0x9113, 0, ""},
        {"sendWorld9300 0x9300 1", [] { SendHandler::sendWorld9300(5, 0, 0); }, 0x9300, 0, "05000000000000"},
        {"sendWorld9300 0x9300 2", [] { SendHandler::sendWorld9300(5, 3, 0); }, 0x9300, 0, "05000103000000"},
        {"sendWorld9300 0x9300 3", [] { SendHandler::sendWorld9300(5, 0, 1); }, 0x9300, 0, "05000100000100"},
        {"sendWorld9300 0x9300 4", [] { SendHandler::sendWorld9300(5, -1, -2); }, 0x9300, 0, "050000fffffeff"},
        {"sendWorld9300 0x9300 5", [] { SendHandler::sendWorld9300(5, -1, 2); }, 0x9300, 0, "050001ffff0200"},
        {"sendWorldA302 0xa302", [] { SendHandler::sendWorldA302(); }, 0xa302, 0, ""},
        {"sendWorldAB02 0xab02", [] { SendHandler::sendWorldAB02(0x0a0b0131u); }, 0xab02, 0, "31010b0a"},
        {"sendWorldAC01 0xac01", [] { SendHandler::sendWorldAC01(); }, 0xac01, 0, ""},
        {"sendTutorialAD04 0xad04", [] { SendHandler::sendTutorialAD04(0x0a0b0131u, unit(0xe2)); }, 0xad04, 0, "31010b0ae201020304050607"},
        {"sendTutorialAD05 0xad05", [] { SendHandler::sendTutorialAD05(); }, 0xad05, 0, ""},
    };
    // Some rows fix rules that the arguments alone don't show. sendMove divides by 32 and drops
    // the fraction: 100 gives 3 and 95.9 gives 2. Results are held to 16 bits, so -40 becomes 0
    // and 2097152, which would be 65536, becomes ffff. sendWorld9300 puts a byte before its last
    // two numbers that is 1 when either is above zero: -1 and 2 give 01, -1 and -2 give 00. The
    // last argument of sendUseSkill is not in the body but in the row's fourth value, 2 in one row
    // and 0 in the other.
    return table;
}

// Adds nothing to its base and exists for its name: GoogleTest names the suite after the fixture
// class, so these requests can be run alone with the filter WorldRequests.* and are reported apart
// from other suites built on the same base. All tests of one suite must use the same fixture
// class, so a further test on this table belongs under this class too. GoogleTest makes a new
// fixture object for each test, so a member added here would start afresh every time and could not
// carry anything from one test to the next.
class WorldRequests : public reqtest::RequestTableTest {};

// One test covers the whole table, so a new sender needs a row and no test of its own. Rows
// without arguments expect an empty body, so even one stray byte counts as a difference. A null
// unit id must still fill its eight bytes with zeros: sendCombat9102 with a null id expects
// sixteen zero digits and then 32020b0a, because leaving the id out would move the number to the
// front. An empty list likewise keeps its count, and sendMove9012 with no values expects four zero
// bytes.
TEST_F(WorldRequests, EveryOperationEncodesExactlyOnTheWire) {
    // This call to rows() is the one that fills the table; a later call would get the same vector
    // back. When a message layout changes, work out the row's hex again from the layout. Pasting
    // in what the sender now produces would compare the encoder with itself, and a wrong width or
    // order would pass. For example, sendRole2A05 with "sb" is the eight id bytes, then 0200 for
    // the length, 7362 for the letters and 45 to close: thirteen bytes, of which the length counts
    // only the two letters.
    expectRowsOnTheWire(rows());
}

}  // namespace
