// Every request of the social, chat, mail, team and legion senders, byte for byte as the stand-in
// game server receives it.
#include "tests/game/net/RequestTableSupport.h"

using quorvel::SendHandler;
using quorvel::UnitId;
using reqtest::RequestRow;
using reqtest::unit;

namespace {

// Bodies written out by hand from the message layouts: integers little-endian,
// strings as count, bytes and 0x45, unit ids as their eight bytes.
const std::vector<RequestRow>& socialRows() {
    // A row holds a label, a call to make later, the message type, a number and the expected body
    // in hex. The body is split into adjacent literals, one per field, which the language joins
    // into one string. An argument's bytes are written lowest first: 0x0a0b0131 gives 31010b0a and
    // 0x0424 gives 2404. The text "sc" gives the count 0200, the letters 7363 and then 45. A list
    // of strings starts with a one-byte count, so the list holding "ab" in the sendChatMessage row
    // gives 01 and then 0200616245.
    static const std::vector<RequestRow> table = {
        {"sendFriendOperationById 0x2200", [] { SendHandler::sendFriendOperationById(0x0a0b0131u, 1); },
         0x2200, 0, "00" "31010b0a" "000045" "01"},
        {"sendFriendOperation 0x2200", [] { SendHandler::sendFriendOperation(0x11, 0x0a0b0232u, "sc", 0x14); },
         0x2200, 0, "11" "32020b0a" "0200736345" "14"},
        {"sendFriendOperationByName 0x2200", [] { SendHandler::sendFriendOperationByName("ab", 2); },
         0x2200, 0, "01" "00000000" "0200616245" "02"},
        {"sendSocial2202 0x2202", [] { SendHandler::sendSocial2202(0x0a0b0131u, 0x12); },
         0x2202, 0, "31010b0a" "12"},
        {"sendPlayerInfoQuery 0x2206", [] { SendHandler::sendPlayerInfoQuery(0x0a0b0131u); },
         0x2206, 0, "31010b0a"},
        {"sendSocial220A 0x220a", [] { SendHandler::sendSocial220A(); }, 0x220a, 0, ""},
        {"sendOtherPlayerItemDetailQuery 0x220e", [] { SendHandler::sendOtherPlayerItemDetailQuery(0x0a0b0131u, unit(0xe2), 0x0a0b0333u, 0x0424); },
         0x220e, 0, "31010b0a" "e201020304050607" "33030b0a" "2404"},
        {"sendSocial2210ById 0x2210", [] { SendHandler::sendSocial2210ById(0x0a0b0131u); },
         0x2210, 0, "00" "31010b0a"},
        {"sendSocial2210ByName 0x2210", [] { SendHandler::sendSocial2210ByName("ab"); },
         0x2210, 0, "01" "0200616245"},
        {"sendSocial2212 0x2212", [] { SendHandler::sendSocial2212(0x0a0b0131u); }, 0x2212, 0, "31010b0a"},
        {"sendSocial2214 0x2214", [] { SendHandler::sendSocial2214(0x0a0b0131u, unit(0xe2)); },
         0x2214, 0, "31010b0a" "e201020304050607"},
        {"sendLegionCheck386C 0x386c", [] { SendHandler::sendLegionCheck386C(0x11, 0x0a0b0232u); },
         0x386c, 0, "11" "32020b0a"},
        {"sendLegionCheck386E 0x386e", [] { SendHandler::sendLegionCheck386E(); }, 0x386e, 0, ""},
        {"sendChatChannel4400 0x4400", [] { SendHandler::sendChatChannel4400(0x0a0b0131u); },
         0x4400, 0, "31010b0a"},
        {"sendChatChannel4402 0x4402", [] { SendHandler::sendChatChannel4402(); }, 0x4402, 0, ""},
        {"sendChatLinkItemDetailQuery 0x4409", [] { SendHandler::sendChatLinkItemDetailQuery(0x0a0b0131u, unit(0xe2)); },
         0x4409, 0, "31010b0a" "e201020304050607"},
        {"sendMail4804 0x4804", [] { SendHandler::sendMail4804(0x11, 0x12, 0x0323); },
         0x4804, 0, "11" "12" "2303"},
        {"sendMail4806 0x4806", [] { SendHandler::sendMail4806(unit(0xe1)); }, 0x4806, 0, "e101020304050607"},
        {"sendMailTakeAttachment 0x4808", [] { SendHandler::sendMailTakeAttachment(unit(0xe1)); },
         0x4808, 0, "e101020304050607"},
        {"sendMailDelete 0x480a", [] { SendHandler::sendMailDelete(unit(0xe1)); },
         0x480a, 0, "e101020304050607"},
        {"sendLegionBattle6B03 0x6b03", [] { SendHandler::sendLegionBattle6B03(); }, 0x6b03, 0, ""},
        {"sendMarriage7200 0x7200", [] { SendHandler::sendMarriage7200(); }, 0x7200, 0, ""},
        {"sendMarriage7202 0x7202", [] { SendHandler::sendMarriage7202(0x11); }, 0x7202, 0, "11"},
        {"sendMarriage7204 0x7204", [] { SendHandler::sendMarriage7204(unit(0xe1)); },
         0x7204, 0, "e101020304050607"},
        {"sendMarriage7207 0x7207", [] { SendHandler::sendMarriage7207(0x11, 0x12); }, 0x7207, 0, "11" "12"},
        {"sendMarriage7210 0x7210", [] { SendHandler::sendMarriage7210(0x0a0b0131u); },
         0x7210, 0, "31010b0a"},
        {"sendMarriage7213 0x7213", [] { SendHandler::sendMarriage7213(0x11); }, 0x7213, 0, "11"},
        {"sendMarriage7217 0x7217", [] { SendHandler::sendMarriage7217(); }, 0x7217, 0, ""},
        {"sendMarriageDivorce 0x7219", [] { SendHandler::sendMarriageDivorce(); }, 0x7219, 0, ""},
        {"sendMarriage7221 0x7221", [] { SendHandler::sendMarriage7221(); }, 0x7221, 0, ""},
        {"sendMarriageForcedDivorce 0x7223", [] { SendHandler::sendMarriageForcedDivorce(); }, 0x7223, 0, ""},
        {"sendMarriage7225 0x7225", [] { SendHandler::sendMarriage7225(); }, 0x7225, 0, ""},
        {"sendMarriage7227 0x7227", [] { SendHandler::sendMarriage7227(); }, 0x7227, 0, ""},
        {"sendLegionUnderCity7901 0x7901", [] { SendHandler::sendLegionUnderCity7901(); }, 0x7901, 0, ""},
        {"sendLegionUnderCity7903 0x7903", [] { SendHandler::sendLegionUnderCity7903(0x0a0b0131u); },
         0x7903, 0, "31010b0a"},
        {"sendLegionUnderCityLeave 0x7905", [] { SendHandler::sendLegionUnderCityLeave(); }, 0x7905, 0, ""},
        {"sendLegionUnderCity7907 0x7907", [] { SendHandler::sendLegionUnderCity7907(); }, 0x7907, 0, ""},
        {"sendLegionUnderCity7909 0x7909", [] { SendHandler::sendLegionUnderCity7909(0x0a0b0131u, 0x0a0b0232u, 0x0a0b0333u, 0x0a0b0434u); },
         0x7909, 0, "31010b0a" "32020b0a" "33030b0a" "34040b0a"},
        {"sendUnderCitySacrificeQuery 0x790b", [] { SendHandler::sendUnderCitySacrificeQuery(unit(0xe1)); },
         0x790b, 0, "e101020304050607"},
        {"sendLegionUnderCity790D 0x790d", [] { SendHandler::sendLegionUnderCity790D(unit(0xe1), unit(0xe2), 0x0a0b0333u, "sd"); },
         0x790d, 0, "e101020304050607" "e201020304050607" "33030b0a" "0200736445"},
        {"sendLegionUnderCity7920 0x7920", [] { SendHandler::sendLegionUnderCity7920(unit(0xe1)); },
         0x7920, 0, "e101020304050607"},
        {"sendSecreteChatMessage 0x8000 two strings", [] { SendHandler::sendSecreteChatMessage(0x0a0b0131u, "bo", "hi", std::vector<std::string>{"x", ""}, 0x15); },
         0x8000, 0, "31010b0a" "0200626f45" "0200686945" "02" "01007845" "000045" "15"},
        {"sendSecreteChatMessage 0x8000 empty", [] { SendHandler::sendSecreteChatMessage(0x0a0b0131u, "bo", "", std::vector<std::string>{}, 0); },
         0x8000, 0, "31010b0a" "0200626f45" "000045" "00" "00"},
        {"sendChatMessage 0x8002", [] { SendHandler::sendChatMessage(3, "hi", std::vector<std::string>{"ab"}, 0x14); },
         0x8002, 0, "03000000" "0200686945" "01" "0200616245" "14"},
        {"sendChat8006 0x8006", [] { SendHandler::sendChat8006(0x0a0b0131u); }, 0x8006, 0, "31010b0a"},
        {"sendGeneralD004 0xd004", [] { SendHandler::sendGeneralD004(0x11, 0x12); }, 0xd004, 0, "11" "12"},
        {"sendGeneralD014 0xd014", [] { SendHandler::sendGeneralD014(0x0a0b0131u); }, 0xd014, 0, "31010b0a"},
        {"sendTeamKick 0xd016", [] { SendHandler::sendTeamKick(0x0a0b0131u); }, 0xd016, 0, "31010b0a"},
        {"sendGeneralD018 0xd018", [] { SendHandler::sendGeneralD018(0x0a0b0131u); }, 0xd018, 0, "31010b0a"},
        {"sendGeneralD01A 0xd01a", [] { SendHandler::sendGeneralD01A(0x0a0b0131u); }, 0xd01a, 0, "31010b0a"},
        {"sendTeamListQuery 0xd020", [] { SendHandler::sendTeamListQuery(); }, 0xd020, 0, ""},
        {"sendTeamTransferLeader 0xd022", [] { SendHandler::sendTeamTransferLeader(0x0a0b0131u); },
         0xd022, 0, "31010b0a"},
        {"sendGeneralD030 0xd030", [] { SendHandler::sendGeneralD030(0x0a0b0131u, 0x0a0b0232u, 0x13); },
         0xd030, 0, "31010b0a" "32020b0a" "13"},
        {"sendGeneralD031 0xd031", [] { SendHandler::sendGeneralD031(0x11, 0x0a0b0232u, 0x13); },
         0xd031, 0, "11" "32020b0a" "13"},
        {"sendGeneralD032 0xd032", [] { SendHandler::sendGeneralD032(); }, 0xd032, 0, ""},
        {"sendPetCardRankingQuery 0xd05b", [] { SendHandler::sendPetCardRankingQuery(); }, 0xd05b, 0, ""},
        {"sendGeneralD061 0xd061", [] { SendHandler::sendGeneralD061(); }, 0xd061, 0, ""},
        {"sendGeneralD066 0xd066", [] { SendHandler::sendGeneralD066(0x0a0b0131u); }, 0xd066, 0, "31010b0a"},
        {"sendGeneralD085 0xd085", [] { SendHandler::sendGeneralD085("sa"); }, 0xd085, 0, "0200736145"},
        {"sendLegionBattleInfoQuery 0xd090", [] { SendHandler::sendLegionBattleInfoQuery(); }, 0xd090, 0, ""},
        {"sendLegionBattlePersonRankingQuery 0xd092", [] { SendHandler::sendLegionBattlePersonRankingQuery(0x0a0b0131u); },
         0xd092, 0, "31010b0a"},
        {"sendGeneralD097 0xd097", [] { SendHandler::sendGeneralD097(); }, 0xd097, 0, ""},
        {"sendGeneralD0A0 0xd0a0", [] { SendHandler::sendGeneralD0A0(); }, 0xd0a0, 0, ""},
    };
    // The table is a function-local static, built on the first call and kept until the program
    // ends. That is why a reference can be returned: the caller may go on using the rows after
    // this function is left, and a later call gets the same vector without building it again. The
    // lambdas in it capture nothing, so building the table sends nothing; a request goes out only
    // when a row's call is run.
    return table;
}

// The fixture adds nothing of its own. It takes its set-up and expectRowsOnTheWire from
// RequestTableTest, and exists to give these rows a suite name of their own in the test report.
class SocialRequests : public reqtest::RequestTableTest {};

// Several senders may share one type, and then the body has to tell them apart. Type 0x2200 has
// three rows: by id the body starts with 00 and carries the id with a blank name, by name it
// starts with 01 and carries a zero id with the name, and the general form puts the caller's own
// 0x11 first. Arguments within a row differ as well, so a swap shows: the four ids of
// sendLegionUnderCity7909 start with 31, 32, 33 and 34, and exchanging any two changes the bytes.
TEST_F(SocialRequests, EveryOperationEncodesExactlyOnTheWire) {
    // The whole table goes through in one call, so a new sender is covered by adding a row and no
    // new test is needed. The expected bytes must be worked out by hand from the layout, as the
    // rows above are. If they were copied from what the sender produces, the row would agree with
    // any mistake in it. The width of a field comes from the message and not from the literal: the
    // 3 given to sendChatMessage takes four bytes, 03000000, while its closing 0x14 takes one.
    expectRowsOnTheWire(socialRows());
}

}  // namespace
