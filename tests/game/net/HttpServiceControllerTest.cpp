#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/quorvelsoft/net/NHttpClient.h"
#include "engine/quorvelsoft/platform/PlatformHelper.h"
#include "engine/quorvelsoft/text/IniSimpleToolA.h"
#include "engine/quorvelsoft/text/XMLNode.h"
#include "game/core/ServerList.h"
#include "game/net/HTTPPackageListener.h"
#include "game/net/HttpResponseRecord.h"
#include "game/net/HttpServiceController.h"
#include "game/net/ServerAddressConfig.h"
#include "game/net/SocketController.h"
#include "support/qv/QVTestRoots.h"
#include "support/qv/QVTestTempDir.h"
#include "tests/game/net/NetTestSupport.h"
#include "tests/support/net/AccountStandin.h"

using quorvel::HttpResponseRecord;
using quorvel::HttpServiceController;

namespace {

class HttpRecorder : public quorvel::HTTPPackageListener {
public:
    void onHttpPackage(HttpResponseRecord* record) override {
        codes.push_back(record->requestCode);
        bodies.push_back(record->body);
        if (onCall) onCall();
    }
    std::vector<int> codes;
    std::vector<std::string> bodies;
    std::function<void()> onCall;
};

class AccountServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        nettest::setNetworkPresent(true);
        quorvel::SocketController::setLastError(-1);
    }
    void TearDown() override {
        HttpServiceController::destroyInstance();
        QVReachability::setInterfaceSource(nullptr);
    }

    // system.ini pointing at the stand-in, and the stand-in's public key.
    HttpServiceController* startService(const qvtest::AccountStandin& standin) {
        writeRes("system.ini", "[IP]\naddress = 127.0.0.1\nport = " + std::to_string(standin.port()) + "\n");
        writeKey();
        return HttpServiceController::getInstance();
    }
    void writeRes(const std::string& name, const std::string& text) {
        ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(roots.res(name), text));
    }
    void writeKey() {
        writeRes("account.ini", std::string("[RSA]\nexponent = 65537\nmodulus = ") + qvtest::AccountStandin::modulus() +
                                    "\n");
    }
    // Pumps the replies into the listeners like a scene's pump, until n
    // records came or the time is up.
    std::vector<int> pump(size_t n, int timeoutMs) {
        std::vector<int> codes;
        auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (codes.size() < n && std::chrono::steady_clock::now() < deadline) {
            HttpServiceController* s = HttpServiceController::getInstance();
            while (HttpResponseRecord* r = s->popResponse()) {
                codes.push_back(r->requestCode);
                s->dispatch(r);
                delete r;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return codes;
    }

    qvtest::QVTestRoots roots;
};

// Every operation's body, field by field, with the password fields
// decrypted by the stand-in. "*" marks a value checked by its decryption.
struct OperationCase {
    const char* name;
    int code;
    std::function<bool(HttpServiceController*)> call;
    std::vector<std::pair<std::string, std::string>> params;
    std::vector<std::pair<std::string, std::string>> plain;
};

TEST_F(AccountServiceTest, EveryOperationPostsItsFieldsInOrder) {
    qvtest::AccountStandin standin;
    ASSERT_TRUE(standin.ok());
    HttpServiceController* s = startService(standin);
    std::string device = PlatformHelper::getDeviceId();
    std::vector<OperationCase> cases = {
        {"checkUpdate", 1, [](HttpServiceController* c) { return c->checkUpdate(7, "m-1", 3, 240000, 5, 12); },
         {{"appid", "7"}, {"type", "29"}, {"mac", "m-1"}, {"channel", "3"}, {"version", "240000"}, {"ostype", "5"},
          {"svn", "12"}},
         {}},
        {"login", 2,
         [](HttpServiceController* c) { return c->login("hero", "s3cret", 7, 3, 0, 5, 240000, "ex=1", "2.1"); },
         {{"appid", "7"}, {"type", "2"}, {"channel", "3"}, {"ostype", "5"}, {"logintype", "0"}, {"username", "hero"},
          {"version", "240000"}, {"password", "*"}, {"expansion", "ex=1"}, {"sdkversion", "2.1"}, {"mac", device}},
         {{"password", "s3cret"}}},
        {"registerAccount", 3,
         [](HttpServiceController* c) { return c->registerAccount("newbie", "", 7, 3, 0, 5, "m-2"); },
         {{"appid", "7"}, {"type", "1"}, {"channel", "3"}, {"ostype", "5"}, {"logintype", "0"}, {"username", "newbie"},
          {"password", "*"}, {"mac", "m-2"}},
         {{"password", ""}}},
        {"getServerList", 4, [](HttpServiceController* c) { return c->getServerList(7, 240000, "hero"); },
         {{"appid", "7"}, {"type", "101"}, {"version", "240000"}, {"username", "hero"}},
         {}},
        {"checkUsername", 5, [](HttpServiceController* c) { return c->checkUsername(7, "hero"); },
         {{"appid", "7"}, {"type", "15"}, {"username", "hero"}},
         {}},
        {"checkPassword", 6, [](HttpServiceController* c) { return c->checkPassword(7, "typed pw"); },
         {{"appid", "7"}, {"type", "16"}, {"password", "typed pw"}},
         {}},
        {"requestSmsVerification", 7, [](HttpServiceController* c) { return c->requestSmsVerification(7, "1380000"); },
         {{"appid", "7"}, {"type", "26"}, {"msisdn", "1380000"}},
         {}},
        {"changePassword", 8, [](HttpServiceController* c) { return c->changePassword(7, "hero", "old", "new!"); },
         {{"appid", "7"}, {"type", "3"}, {"username", "hero"}, {"oldpwd", "*"}, {"newpwd", "*"}},
         {{"oldpwd", "old"}, {"newpwd", "new!"}}},
        {"bindPhoneNumber", 9, [](HttpServiceController* c) { return c->bindPhoneNumber(7, "hero", "pw", "1380000"); },
         {{"appid", "7"}, {"type", "22"}, {"username", "hero"}, {"password", "*"}, {"msisdn", "1380000"}},
         {{"password", "pw"}}},
        {"verifyBindPhoneNumber", 16,
         [](HttpServiceController* c) { return c->verifyBindPhoneNumber(7, "hero", "pw", "4321"); },
         {{"appid", "7"}, {"type", "23"}, {"username", "hero"}, {"password", "*"}, {"verificationcode", "4321"}},
         {{"password", "pw"}}},
        {"unbindPhoneNumber", 17,
         [](HttpServiceController* c) { return c->unbindPhoneNumber(7, "hero", "pw", "1380000"); },
         {{"appid", "7"}, {"type", "24"}, {"username", "hero"}, {"password", "*"}, {"msisdn", "1380000"}},
         {{"password", "pw"}}},
        {"verifyUnbindPhoneNumber", 18,
         [](HttpServiceController* c) { return c->verifyUnbindPhoneNumber(7, "hero", "pw", "4321"); },
         {{"appid", "7"}, {"type", "25"}, {"username", "hero"}, {"password", "*"}, {"verificationcode", "4321"}},
         {{"password", "pw"}}},
    };
    for (const OperationCase& c : cases) EXPECT_TRUE(c.call(s)) << c.name;
    std::vector<int> codes = pump(cases.size(), 30000);
    ASSERT_EQ(codes.size(), cases.size());
    auto seen = standin.requests();
    ASSERT_EQ(seen.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        const OperationCase& c = cases[i];
        EXPECT_EQ(codes[i], c.code) << c.name;
        EXPECT_EQ(seen[i].method, "POST") << c.name;
        ASSERT_EQ(seen[i].params.size(), c.params.size()) << c.name << ": " << seen[i].body;
        for (size_t k = 0; k < c.params.size(); ++k) {
            EXPECT_EQ(seen[i].params[k].first, c.params[k].first) << c.name;
            if (c.params[k].second == "*") {
                EXPECT_EQ(seen[i].params[k].second.size(), 128u) << c.name << " " << c.params[k].first;
            } else {
                EXPECT_EQ(seen[i].params[k].second, c.params[k].second) << c.name << " " << c.params[k].first;
            }
        }
        EXPECT_TRUE(seen[i].undecryptable.empty()) << c.name;
        for (const auto& p : c.plain) EXPECT_EQ(seen[i].plain[p.first], p.second) << c.name << " " << p.first;
    }
}

TEST_F(AccountServiceTest, LoginWithoutOptionalPartsSendsTheBaseAndTheDevice) {
    qvtest::AccountStandin standin;
    ASSERT_TRUE(standin.ok());
    HttpServiceController* s = startService(standin);
    ASSERT_TRUE(s->login("hero", "", 7, 0, 0, 5, 240000, "", ""));
    ASSERT_TRUE(standin.waitRequests(1, 10000));
    EXPECT_EQ(standin.requests()[0].body,
              "appid=7&type=2&channel=0&ostype=5&logintype=0&username=hero&version=240000&mac=" +
                  HttpServiceController::percentEncode(PlatformHelper::getDeviceId()));
}

TEST_F(AccountServiceTest, ValuesAreEncodedSoTheyCannotAddKeys) {
    qvtest::AccountStandin standin;
    ASSERT_TRUE(standin.ok());
    HttpServiceController* s = startService(standin);
    ASSERT_TRUE(s->checkUsername(7, "a&type=9 b%+"));
    ASSERT_TRUE(standin.waitRequests(1, 10000));
    auto r = standin.requests()[0];
    ASSERT_EQ(r.params.size(), 3u) << r.body;
    EXPECT_EQ(r.param("type"), "15");
    EXPECT_EQ(r.param("username"), "a&type=9 b%+");
    EXPECT_EQ(HttpServiceController::percentEncode("A-z_0.9~ &=%\xff"), "A-z_0.9~%20%26%3D%25%FF");
}

TEST_F(AccountServiceTest, PasswordThatCannotBeEncryptedRefusesTheOperation) {
    qvtest::AccountStandin standin;
    ASSERT_TRUE(standin.ok());
    HttpServiceController* s = startService(standin);
    std::string longPassword(60, 'p');
    EXPECT_FALSE(s->login("hero", longPassword, 7, 0, 0, 5, 240000, "", ""));
    EXPECT_FALSE(s->registerAccount("hero", longPassword, 7, 0, 0, 5, "m"));
    EXPECT_FALSE(s->changePassword(7, "hero", "old", longPassword));
    EXPECT_FALSE(s->bindPhoneNumber(7, "hero", longPassword, "1"));
    // 53 bytes is the most a 512-bit key takes.
    EXPECT_TRUE(s->bindPhoneNumber(7, "hero", std::string(53, 'q'), "1"));
    ASSERT_TRUE(standin.waitRequests(1, 10000));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    auto seen = standin.requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].plain["password"], std::string(53, 'q'));
}

TEST_F(AccountServiceTest, WithoutAKeySettingPasswordOperationsAreRefused) {
    qvtest::AccountStandin standin;
    ASSERT_TRUE(standin.ok());
    writeRes("system.ini", "[IP]\naddress = 127.0.0.1\nport = " + std::to_string(standin.port()) + "\n");
    HttpServiceController* s = HttpServiceController::getInstance();
    EXPECT_FALSE(s->login("hero", "pw", 7, 0, 0, 5, 240000, "", ""));
    EXPECT_TRUE(s->checkUsername(7, "hero"));
    ASSERT_TRUE(standin.waitRequests(1, 10000));
    EXPECT_EQ(standin.requests()[0].param("type"), "15");
}

TEST_F(AccountServiceTest, StatusAndMessageReachTheListenersOfTheirCode) {
    qvtest::AccountStandin standin(
        R"({"types": {"15": {"do": "reply", "raw": "<status>1</status><message>name free</message>"}}})");
    ASSERT_TRUE(standin.ok());
    HttpServiceController* s = startService(standin);
    HttpRecorder names, logins;
    s->addListener(HttpServiceController::kCheckUsername, &names);
    s->addListener(HttpServiceController::kLogin, &logins);
    ASSERT_TRUE(s->checkUsername(7, "hero"));
    ASSERT_EQ(pump(1, 10000).size(), 1u);
    ASSERT_EQ(names.bodies.size(), 1u);
    EXPECT_TRUE(logins.bodies.empty());
    EXPECT_EQ(names.bodies[0], "<root><status>1</status><message>name free</message></root>");
    std::unique_ptr<qv::XMLNode> root(qv::XMLNode::parseString(names.bodies[0]));
    ASSERT_TRUE(root);
    ASSERT_NE(root->findChild("status"), nullptr);
    EXPECT_EQ(root->findChild("status")->getTextInt(), 1);
    EXPECT_EQ(root->findChild("message")->getText(), "name free");
}

// A request no reply answered (a 404, silence) queues nothing; a reply cut
// in its body queues an empty, unreadable record at once.
TEST_F(AccountServiceTest, FailedTransfersQueueNothingAndACutReplyQueuesAnUnreadableOne) {
    qvtest::AccountStandin standin(R"({"types": {"15": {"do": "reply", "status": 0, "message": "taken"},
                                                  "16": {"do": "http", "code": 404},
                                                  "26": {"do": "stall", "seconds": 20},
                                                  "101": {"do": "silence", "seconds": 20},
                                                  "29": {"do": "nolength", "body": "<status>1</status>"}}})");
    ASSERT_TRUE(standin.ok());
    HttpServiceController* s = startService(standin);
    s->setStallLimit(1);
    ASSERT_TRUE(s->checkUsername(7, "hero"));      // status 0 is still a reply
    ASSERT_TRUE(s->checkPassword(7, "pw"));        // 404
    ASSERT_TRUE(s->requestSmsVerification(7, "1"));  // stalls mid-body: unreadable
    ASSERT_TRUE(s->getServerList(7, 1, "hero"));    // never answers
    ASSERT_TRUE(s->checkUpdate(7, "m", 0, 1, 5, 0));  // no Content-Length
    std::vector<int> codes = pump(2, 15000);
    // Give the failures time to end, then make sure they queued nothing.
    ASSERT_TRUE(standin.waitRequests(5, 15000));
    auto more = pump(1, 1500);
    codes.insert(codes.end(), more.begin(), more.end());
    EXPECT_EQ(codes, (std::vector<int>{HttpServiceController::kCheckUsername,
                                       HttpServiceController::kRequestSmsVerification,
                                       HttpServiceController::kCheckUpdate}));
}

// A service that refuses the connection (stopped) gives a record at once,
// marked unreachable with an empty body, so the player is told rather than
// left to the wait; one that answers is not so marked.
TEST_F(AccountServiceTest, ARefusedConnectionQueuesAnUnreachableRecordAtOnce) {
    qvtest::AccountStandin standin(R"({"types": {"15": {"do": "reply", "status": 1, "message": "free"}}})");
    ASSERT_TRUE(standin.ok());
    HttpServiceController* s = startService(standin);
    ASSERT_TRUE(s->checkUsername(7, "hero"));
    auto next = [s](int timeoutMs) -> std::unique_ptr<HttpResponseRecord> {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (std::chrono::steady_clock::now() < deadline) {
            if (HttpResponseRecord* r = s->popResponse()) return std::unique_ptr<HttpResponseRecord>(r);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return nullptr;
    };
    std::unique_ptr<HttpResponseRecord> answered = next(15000);
    ASSERT_NE(answered, nullptr);
    EXPECT_FALSE(answered->unreachable);
    EXPECT_FALSE(answered->body.empty());

    standin.stop();
    const auto asked = std::chrono::steady_clock::now();
    ASSERT_TRUE(s->login("hero", "pw", 7, 0, 0, 5, 1, "", ""));
    std::unique_ptr<HttpResponseRecord> refused = next(15000);
    ASSERT_NE(refused, nullptr) << "the refused login queued a record";
    EXPECT_EQ(refused->requestCode, HttpServiceController::kLogin);
    EXPECT_TRUE(refused->unreachable);
    EXPECT_TRUE(refused->body.empty());
    EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::seconds(5)) << "at once, not after a wait";
}

TEST_F(AccountServiceTest, NoNetworkSetsLastErrorAndSendsNothing) {
    qvtest::AccountStandin standin;
    ASSERT_TRUE(standin.ok());
    HttpServiceController* s = startService(standin);
    nettest::setNetworkPresent(false);
    EXPECT_FALSE(s->checkUsername(7, "hero"));
    EXPECT_EQ(quorvel::SocketController::getLastError(), 8);
    qv::NHttpClient* client = qv::NHttpClient::peekInstance();
    EXPECT_TRUE(client == nullptr || !client->isStarted());
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_TRUE(standin.requests().empty());
}

// The repair names the account service's own port, never the login
// server's: a saved 18701 would send every later login to the game server.
TEST_F(AccountServiceTest, BareSystemIniGivesTheBuiltInServiceAddressAndSavesIt) {
    writeRes("system.ini", "[Win32_Scrren]\nAutoView = true\n");
    HttpServiceController* s = HttpServiceController::getInstance();
    EXPECT_EQ(s->getBaseUrl(), "http://127.0.0.1");
    // The tests hold the built-in port's stand-in closed (never 18702 itself).
    const int builtIn = quorvel::ServerAddressConfig::builtInPort(quorvel::ServerAddressConfig::kBuiltInServicePort);
    EXPECT_NE(builtIn, 18702);
    EXPECT_EQ(s->getPort(), builtIn);
    qv::IniSimpleToolA saved;
    ASSERT_EQ(saved.loadFile("save://system.ini"), 0);
    EXPECT_STREQ(saved.GetValue("IP", "address", ""), "127.0.0.1");
    EXPECT_EQ(std::string(saved.GetValue("IP", "port", "")), std::to_string(builtIn));
    EXPECT_STREQ(saved.GetValue("Win32_Scrren", "AutoView", ""), "true");
    // The next start reads the saved copy while the tree still names none.
    HttpServiceController::destroyInstance();
    quorvel::ServerAddressConfig::setBuiltInHost("elsewhere.example");
    EXPECT_EQ(HttpServiceController::getInstance()->getBaseUrl(), "http://127.0.0.1");
    quorvel::ServerAddressConfig::setBuiltInHost("127.0.0.1");
}

// A copy repaired once must not outlive the tree's own address: the tree
// that names one wins over whatever an earlier start saved.
TEST_F(AccountServiceTest, TheTreesAddressWinsOverARepairedCopy) {
    qv::IniSimpleToolA stale;
    stale.SetValue("IP", "address", "127.0.0.1");
    stale.SetValue("IP", "port", "18701");
    ASSERT_EQ(stale.saveFile("system.ini", false), 0);
    writeRes("system.ini", "[IP]\naddress = acct.example\nport = 8081\n");
    HttpServiceController* s = HttpServiceController::getInstance();
    EXPECT_EQ(s->getBaseUrl(), "http://acct.example");
    EXPECT_EQ(s->getPort(), 8081);
}

TEST_F(AccountServiceTest, SystemIniAddressAndPortForms) {
    struct Case {
        const char* ini;
        const char* url;
        int port;
    } cases[] = {
        {"[IP]\naddress = acct.example\nport = 8081\n", "http://acct.example", 8081},
        {"[IP]\naddress = acct.example\nport = 0x1F91\n", "http://acct.example", 8081},
        {"[IP]\naddress = acct.example\n", "http://acct.example", 0},
        {"[IP]\naddress = acct.example\nport = 99999\n", "http://acct.example", 0},
        {"[IP]\naddress = https://acct.example\nport = 443\n", "https://acct.example", 443},
    };
    for (const Case& c : cases) {
        writeRes("system.ini", c.ini);
        HttpServiceController* s = HttpServiceController::getInstance();
        EXPECT_EQ(s->getBaseUrl(), c.url) << c.ini;
        EXPECT_EQ(s->getPort(), c.port) << c.ini;
        HttpServiceController::destroyInstance();
    }
}

TEST_F(AccountServiceTest, LoginReplyListsTheStandInGameServer) {
    qvtest::AccountStandin standin(R"({"game_host": "127.0.0.1", "game_port": 4321})");
    ASSERT_TRUE(standin.ok());
    HttpServiceController* s = startService(standin);
    HttpRecorder logins;
    s->addListener(HttpServiceController::kLogin, &logins);
    ASSERT_TRUE(s->login("hero", "pw", 7, 0, 0, 5, 240000, "", ""));
    ASSERT_EQ(pump(1, 10000).size(), 1u);
    ASSERT_EQ(logins.bodies.size(), 1u);
    std::unique_ptr<qv::XMLNode> root(qv::XMLNode::parseString(logins.bodies[0]));
    ASSERT_TRUE(root);
    for (const char* name : {"status", "message", "username", "sign", "srvlist", "time", "position", "recom"})
        EXPECT_NE(root->findChild(name), nullptr) << name;
    EXPECT_EQ(root->findChild("username")->getText(), "hero");
    quorvel::parseServerList(root->findChild("srvlist")->getText());
    ASSERT_EQ(quorvel::accountServerList.size(), 1u);
    ASSERT_EQ(quorvel::accountServerList[0].servers.size(), 1u);
    EXPECT_EQ(quorvel::accountServerList[0].servers[0].host, "127.0.0.1");
    EXPECT_EQ(quorvel::accountServerList[0].servers[0].port, 4321);
    quorvel::clearServerList(quorvel::accountServerList);
}

TEST_F(AccountServiceTest, RepliesComeInTheOrderTheServiceAnswered) {
    qvtest::AccountStandin standin;
    ASSERT_TRUE(standin.ok());
    HttpServiceController* s = startService(standin);
    ASSERT_TRUE(s->getServerList(7, 1, "hero"));
    ASSERT_TRUE(s->checkUsername(7, "hero"));
    EXPECT_EQ(pump(2, 10000), (std::vector<int>{4, 5}));
}

TEST_F(AccountServiceTest, ListenersMayLeaveDuringDispatchAndLeaveWhenDestroyed) {
    HttpServiceController* s = HttpServiceController::getInstance();
    HttpRecorder a;
    auto* b = new HttpRecorder();
    auto* c = new HttpRecorder();
    s->addListener(9, &a);
    s->addListener(9, b);
    s->addListener(9, c);
    // Whoever runs first takes the others out; neither may then be called.
    bool removed = false;
    auto removeOthers = [&](HttpRecorder* self) {
        return [&, self] {
            if (removed) return;
            removed = true;
            for (HttpRecorder* r : {&a, b, c})
                if (r != self) s->removeListener(9, r);
        };
    };
    a.onCall = removeOthers(&a);
    b->onCall = removeOthers(b);
    c->onCall = removeOthers(c);
    HttpResponseRecord record;
    record.requestCode = 9;
    s->dispatch(&record);
    EXPECT_EQ(a.codes.size() + b->codes.size() + c->codes.size(), 1u);
    // A destroyed listener is gone from every code.
    s->addListener(9, b);
    s->addListener(4, b);
    delete b;
    delete c;
    a.codes.clear();
    a.onCall = nullptr;
    s->addListener(9, &a);
    s->dispatch(&record);
    record.requestCode = 4;
    s->dispatch(&record);
    EXPECT_EQ(a.codes, (std::vector<int>{9}));
    HttpServiceController::destroyInstance();
}

}  // namespace
