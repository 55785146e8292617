#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/net/LoginInfo.h"
#include "game/net/SendHandler.h"
#include "game/net/SocketController.h"
#include "tests/game/net/NetTestSupport.h"
#include "tests/support/net/StandinServer.h"

using quorvel::SendHandler;
using quorvel::SocketController;
using nettest::clientFrame;

namespace {

struct RequestCase {
    const char* name;
    std::function<void()> send;
    uint16_t type;
    const char* body;  // hex, as the stand-in received it after the header
};

// Body bytes written out by hand from the message layouts.
const std::vector<RequestCase>& loginRoadCases() {
    static const std::vector<RequestCase> table = {
        {"login 0x1002", [] { SendHandler::sendLogin(0, "abc", "pw", 1, 100, 5, "dev"); }, 0x1002,
         "00" "030061626345" "00000000" "0200707745" "01000000" "00000000" "00" "000045" "64000000"
         "0500" "3b00" "030064657645"},
        {"register 0x1004", [] { SendHandler::sendRegister("ab", "cd", 5, "d", 1); }, 0x1004,
         "0200616245" "0200636445" "0500" "0100" "01006445" "01"},
        {"select server 0x1006", [] { SendHandler::sendSelectServer("ab", 3, 0x0102); }, 0x1006,
         "0200616245" "03000000" "02010000" "00" "01"},
        {"change password 0x1010", [] { SendHandler::sendChangePassword("a", "b", "c", "c"); }, 0x1010,
         "01006145" "01006245" "01006345" "01006345"},
        {"check account name 0x1025", [] { SendHandler::sendCheckAccountName("ab"); }, 0x1025, "0200616245"},
        {"check password 0x1027", [] { SendHandler::sendCheckPassword("p"); }, 0x1027, "01007045"},
        {"bind phone 0x1031", [] { SendHandler::sendBindPhone("a", "b", "123"); }, 0x1031,
         "01006145" "01006245" "030031323345"},
        {"verify bind 0x1033", [] { SendHandler::sendVerifyBindPhone("a", "b", "9"); }, 0x1033,
         "01006145" "01006245" "01003945"},
        {"unbind phone 0x1035", [] { SendHandler::sendUnbindPhone("a", "b", "123"); }, 0x1035,
         "01006145" "01006245" "030031323345"},
        {"verify unbind 0x1037", [] { SendHandler::sendVerifyUnbindPhone("a", "b", "9"); }, 0x1037,
         "01006145" "01006245" "01003945"},
        {"sms code 0x1039", [] { SendHandler::sendRequestSmsCode("1"); }, 0x1039, "01003145"},
        {"device info 0x1040", [] { SendHandler::sendDeviceInfo("d"); }, 0x1040, "00" "01006445" "00000000"},
        {"update check 0x1041", [] { SendHandler::sendUpdateCheck(100, 1, 5); }, 0x1041,
         "64000000" "01000000" "0500"},
        {"reconnect login 0x1048",
         [] { SendHandler::sendReconnectLogin("ab", 3, 4, (uint64_t(1) << 32) | 2, "s", 1, 5, 9, "d"); },
         0x1048,
         "0200616245" "03000000" "04000000" "00" "01" "0200000001000000" "01007345" "01000000" "0500"
         "09000000" "01006445"},
        {"heartbeat 0x1100", [] { SendHandler::sendHeartbeat(); }, 0x1100, ""},
        {"create role 0x2000", [] { SendHandler::CreateRole(4, "ab", "cd", 1, 2, 0, 1, false, "zz"); }, 0x2000,
         "04000000" "0200616245" "0200636445" "01" "02" "00" "00000000" "00000000" "00" "00000000" "01"},
        {"create role with second input 0x2000",
         [] { SendHandler::CreateRole(4, "ab", "cd", 1, 2, 0, 1, true, "x"); }, 0x2000,
         "04000000" "0200616245" "0200636445" "01" "02" "00" "00000000" "00000000" "00" "00000000" "01"
         "01007845"},
        {"role list 0x2002", [] { SendHandler::sendGetRoleList(7, "abc"); }, 0x2002, "07000000" "02" "030061626345"},
        {"delete role 0x2004", [] { SendHandler::sendDeleteRole(9, 4); }, 0x2004, "09000000" "04000000"},
        {"enter game 0x2006", [] { SendHandler::sendEnterGame("ab", "tk", 4, "d", 1, 5); }, 0x2006,
         "0200616245" "0200746b45" "04000000" "02" "01006445" "01000000" "05000000"},
        {"logout 0x2008", [] { SendHandler::sendLogout(); }, 0x2008, ""},
        {"sliced download 0x200a", [] { SendHandler::sendEnterSlicedDownload(); }, 0x200a, ""},
        {"back to roles 0x200c", [] { SendHandler::sendBackToRoleSelect(); }, 0x200c, ""},
        {"server login 0x200e", [] { SendHandler::sendServerLogin("ab", "tk"); }, 0x200e,
         "0200616245" "0200746b45"},
        {"check role name 0x2026", [] { SendHandler::sendCheckRoleName("n"); }, 0x2026, "04000000" "01006e45"},
        {"leave server 0x2029", [] { SendHandler::sendLeaveServer(); }, 0x2029, ""},
        {"random name 0xd050", [] { SendHandler::sendRandomRoleNameQuery(); }, 0xd050, "04000000"},
        {"race suggestion 0xd064", [] { SendHandler::sendRaceSuggestionQuery(); }, 0xd064, ""},
        {"tick report 0x3414", [] { SendHandler::sendTickReport(12.9); }, 0x3414, "0c000000"},
    };
    return table;
}

class LoginRoadRequests : public nettest::ControllerTest {};

TEST_F(LoginRoadRequests, EncodeExactlyOnTheWire) {
    qvtest::StandinServer server("{}");
    ASSERT_TRUE(server.ok());
    quorvel::g_loginInfo->roleId = 7;
    quorvel::g_loginInfo->serverId = 4;  // read by 0x2026 and 0xd050 themselves
    SocketController::connect("127.0.0.1", server.port(), 0);
    ASSERT_TRUE(nettest::eventually([] { return SocketController::isConnected(); }, 20000));
    for (const RequestCase& c : loginRoadCases()) {
        c.send();
    }
    size_t want = 2 + loginRoadCases().size();  // preamble and the connect heartbeat first
    ASSERT_TRUE(server.waitFrames(want, 20000));
    std::vector<qvtest::StandinFrame> frames = server.frames();
    ASSERT_EQ(frames.size(), want);
    for (size_t i = 0; i < loginRoadCases().size(); ++i) {
        const RequestCase& c = loginRoadCases()[i];
        const qvtest::StandinFrame& f = frames[i + 2];
        EXPECT_EQ(f.kind, "packet") << c.name;
        EXPECT_EQ(f.type, c.type) << c.name;
        EXPECT_EQ(f.hex, clientFrame(c.type, c.body)) << c.name;
    }
}

TEST_F(LoginRoadRequests, TheRoleListExampleIsByteExact) {
    qvtest::StandinServer server("{}");
    ASSERT_TRUE(server.ok());
    quorvel::g_loginInfo->roleId = 0;
    SocketController::connect("127.0.0.1", server.port(), 0);
    ASSERT_TRUE(nettest::eventually([] { return SocketController::isConnected(); }, 20000));
    SendHandler::sendGetRoleList(7, "abc");
    ASSERT_TRUE(server.waitFrames(3, 20000));
    // 23 bytes: the header, then 07 00 00 00, 02, 03 00 61 62 63 45
    EXPECT_EQ(server.frames()[2].hex, "170002000220000000000000" "07000000" "02" "030061626345");
}

}  // namespace
