/*
 * Runs the NHttpClient singleton against a local AccountStandin server whose JSON script says how
 * each path answers. A test builds requests with get(), queues them with addRequest, and waits on
 * a Collector, which the client's worker thread calls as each transfer ends. Results arrive in
 * queue order, so tests match them by index. Afterwards server.requests() shows what really went
 * over the wire. Since the client is shared by the process, the fixture destroys it after each
 * test.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/quorvelsoft/net/NHttpClient.h"
#include "engine/quorvelsoft/net/NHttpListener.h"
#include "engine/quorvelsoft/net/NHttpRequest.h"
#include "engine/quorvelsoft/net/NHttpResponse.h"
#include "support/qv/QVTestTempDir.h"
#include "tests/support/net/AccountStandin.h"
#include "tests/support/net/HeldPort.h"

using qv::NHttpClient;
using qv::NHttpRequest;
using qv::NHttpResponse;

namespace {

// A plain copy of the response fields the tests look at, so they can be read after the callback
// has returned without touching the response.
struct Result {
    int tag = 0;
    bool done = false;
    int code = -1;
    int received = 0;
    int total = 0;
    std::string body;
};

// Collects finished responses from the worker thread.
class Collector : public qv::NHttpListener {
public:
    // Runs on the worker thread. The fields are copied before the lock is taken, so the mutex
    // guards only the shared list and flags.
    void onHttpFinished(NHttpResponse* response) override {
        Result r;
        r.tag = response->request->userTag;
        r.done = response->done;
        r.code = response->responseCode;
        r.received = response->receivedSize;
        r.total = response->totalSize;
        r.body.assign(response->body.begin(), response->body.end());
        // The sleep comes before the lock, so progress calls can still record themselves during
        // it, and firstReturned turns true only when the hold is over.
        if (holdMs > 0 && r.tag == 1) std::this_thread::sleep_for(std::chrono::milliseconds(holdMs));
        std::lock_guard<std::mutex> lock(mutex);
        if (r.tag == 1) firstReturned = true;
        results.push_back(r);
        cv.notify_all();
    }
    void onHttpProgress(const std::string& url, double, double) override {
        std::lock_guard<std::mutex> lock(mutex);
        ++progressCalls;
        // Any report of the second request while the first's listener still
        // held the worker would break the one-at-a-time order.
        if (url.size() >= 2 && url.compare(url.size() - 2, 2, "/b") == 0 && !firstReturned)
            secondStartedEarly = true;
    }
    // Returns false on timeout. The condition is tested before sleeping, so results that came in
    // before the call count too.
    bool waitCount(size_t n, int timeoutMs) {
        std::unique_lock<std::mutex> lock(mutex);
        return cv.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return results.size() >= n; });
    }
    // Returns a copy made under the lock, so a test can walk it while the worker adds more.
    std::vector<Result> all() {
        std::lock_guard<std::mutex> lock(mutex);
        return results;
    }

    // Public, because a test that reads the flags below directly must hold it itself.
    std::mutex mutex;
    std::condition_variable cv;
    std::vector<Result> results;
    // Read by the worker without the lock, so it has to be set before the first request is queued.
    int holdMs = 0;
    int progressCalls = 0;
    bool firstReturned = false;
    bool secondStartedEarly = false;
};

class NHttpClientTest : public ::testing::Test {
protected:
    // Runs after the test body's locals are gone, the Collector included. A test must therefore
    // wait for its requests, or destroy the client itself, before it returns.
    void TearDown() override { NHttpClient::destroyInstance(); }

    // The method numbers in use here are 0 for headers only, 1 for a plain fetch and 2 for a post.
    // The request is allocated with new and handed to addRequest; no test deletes it. A null
    // listener is allowed.
    NHttpRequest* get(const std::string& url, int tag, qv::NHttpListener* listener, int method = 1) {
        auto* r = new NHttpRequest();
        r->setUrl(url);
        r->method = method;
        r->userTag = tag;
        r->listener = listener;
        return r;
    }
};

TEST(NHttpUrl, PortIsTakenOutOfTheAddress) {
    struct Case {
        const char* in;
        const char* url;
        uint16_t port;
    } cases[] = {
        {"http://example.org:8080/files/a.bin", "http://example.org/files/a.bin", 8080},
        {"http://example.org:abc/files/a.bin", "http://example.org:abc/files/a.bin", 80},
        {"http://example.org/files/a.bin", "http://example.org/files/a.bin", 80},
        {"http://example.org:81", "http://example.org", 81},
        // A port beyond 16 bits is no port: the text stays whole.
        {"http://example.org:70000/x", "http://example.org:70000/x", 80},
        {"http://example.org:40001/x", "http://example.org/x", 40001},
    };
    // 40001 is above 32767, so it shows the port is held unsigned. When the text after the colon
    // is no valid port, the address is left whole and the port falls back to 80.
    for (const Case& c : cases) {
        NHttpRequest r;
        r.setUrl(c.in);
        EXPECT_EQ(r.url, c.url) << c.in;
        EXPECT_EQ(r.port, c.port) << c.in;
    }
}

TEST_F(NHttpClientTest, BodiesSucceedOrFailByTheirSize) {
    // The sizes lie on either side of the memory limit: 16000 bytes must fit and 20000 must not.
    // "/short" announces 300 bytes but sends 100.
    qvtest::AccountStandin server(
        R"({"paths": {"/ok": {"do": "bytes", "size": 16000},
                      "/big": {"do": "bytes", "size": 20000, "chunk": 4096},
                      "/nolength": {"do": "nolength", "body": "<status>1</status>"},
                      "/short": {"do": "bytes", "size": 100, "length": 300},
                      "/missing": {"do": "http", "code": 404}}})");
    ASSERT_TRUE(server.ok());
    Collector c;
    NHttpClient* client = NHttpClient::getInstance();
    client->addRequest(get(server.url("/ok"), 1, &c));
    client->addRequest(get(server.url("/big"), 2, &c));
    client->addRequest(get(server.url("/nolength"), 3, &c));
    client->addRequest(get(server.url("/short"), 4, &c));
    client->addRequest(get(server.url("/missing"), 5, &c));
    ASSERT_TRUE(c.waitCount(5, 20000));
    auto r = c.all();
    // Stops here if the number is wrong, since the indexing below relies on five results.
    ASSERT_EQ(r.size(), 5u);
    // Performed in queue order.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(r[i].tag, i + 1);
    EXPECT_TRUE(r[0].done);
    EXPECT_EQ(r[0].code, 200);
    EXPECT_EQ(r[0].body.size(), 16000u);
    EXPECT_EQ(r[0].total, 16000);
    // Past the memory limit the reply fails instead of arriving cut.
    EXPECT_FALSE(r[1].done);
    EXPECT_LE(r[1].body.size(), NHttpResponse::kMaxMemoryBody);
    // No announced size: a clean end is success.
    EXPECT_TRUE(r[2].done);
    EXPECT_EQ(r[2].body, "<status>1</status>");
    // Fewer bytes than announced.
    EXPECT_FALSE(r[3].done);
    EXPECT_FALSE(r[4].done);
    EXPECT_EQ(r[4].code, 404);
    // An error page's text is not delivered as a body.
    EXPECT_TRUE(r[4].body.empty());
}

TEST_F(NHttpClientTest, AReplyCutInsideItsHeadersFails) {
    // The replies are raw bytes. The first three end after a whole header line, inside a header
    // name and after the status line; each then lacks the empty line that closes the headers. The
    // last two have it.
    qvtest::AccountStandin server(
        R"({"paths": {"/cut": {"do": "wire", "bytes": "HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\n"},
                      "/mid": {"do": "wire", "bytes": "HTTP/1.1 200 OK\r\nContent-Ty"},
                      "/status": {"do": "wire", "bytes": "HTTP/1.0 200 OK\r\n"},
                      "/whole": {"do": "wire", "bytes": "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n<status>1</status>"},
                      "/empty": {"do": "wire", "bytes": "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n"}}})");
    ASSERT_TRUE(server.ok());
    Collector c;
    NHttpClient* client = NHttpClient::getInstance();
    const char* paths[] = {"/cut", "/mid", "/status", "/whole", "/empty"};
    for (int i = 0; i < 5; ++i) client->addRequest(get(server.url(paths[i]), i + 1, &c));
    ASSERT_TRUE(c.waitCount(5, 20000));
    auto r = c.all();
    ASSERT_EQ(r.size(), 5u);
    // Results keep the queue order, so r[i] belongs to paths[i].
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(r[i].done) << paths[i] << ": no empty line ended the headers";
    EXPECT_TRUE(r[3].done);
    EXPECT_EQ(r[3].body, "<status>1</status>");
    // Whole headers announcing no body: the reply is whole, its readers judge the empty body.
    EXPECT_TRUE(r[4].done);
    EXPECT_TRUE(r[4].body.empty());
}

TEST_F(NHttpClientTest, RedirectedAndCompressedRepliesArriveWhole) {
    // The redirect reply's own length (5 bytes) is not the total.
    const std::string xml = "<status>1</status><message>" + std::string(3000, 'm') + "</message>";
    // The text of xml is spliced into the JSON unescaped, so it must hold no quotes or
    // backslashes.
    qvtest::AccountStandin server(
        R"({"paths": {"/old": {"do": "redirect", "to": "/new", "body": "moved"},
                      "/new": {"do": "bytes", "size": 3200},
                      "/gz": {"do": "encoded", "encoding": "gzip", "body": ")" + xml + R"("},
                      "/deflate": {"do": "encoded", "encoding": "deflate", "body": ")" + xml + R"("}}})");
    ASSERT_TRUE(server.ok());
    Collector c;
    NHttpClient* client = NHttpClient::getInstance();
    client->addRequest(get(server.url("/old"), 1, &c));
    client->addRequest(get(server.url("/gz"), 2, &c));
    client->addRequest(get(server.url("/deflate"), 3, &c));
    qvtest::QVTestTempDir dir;
    NHttpRequest* toFile = get(server.url("/old"), 4, &c);
    // The test opens the file and never closes it. Because it is read back right after the wait,
    // its bytes must be on disk before the listener is called.
    toFile->file = std::fopen(dir.file("moved.bin").c_str(), "wb");
    ASSERT_NE(toFile->file, nullptr);
    client->addRequest(toFile);
    ASSERT_TRUE(c.waitCount(4, 20000));
    auto r = c.all();
    ASSERT_EQ(r.size(), 4u);
    EXPECT_TRUE(r[0].done);
    EXPECT_EQ(r[0].body, std::string(3200, 'x'));
    EXPECT_EQ(r[0].total, 3200);
    for (int i : {1, 2}) {
        EXPECT_TRUE(r[i].done) << i;
        EXPECT_EQ(r[i].body, xml) << i;
        // The count is of decoded bytes: 18 + 9 + 3000 + 10 = 3037, not the smaller number that
        // was transferred.
        EXPECT_EQ(r[i].received, static_cast<int>(xml.size())) << i;
    }
    EXPECT_TRUE(r[3].done);
    std::string saved;
    ASSERT_TRUE(qvtest::QVTestTempDir::readFile(dir.file("moved.bin"), saved));
    // The redirect's own body, "moved", must not end up in front of the real content.
    EXPECT_EQ(saved, std::string(3200, 'x'));
}

TEST_F(NHttpClientTest, AnHttpsServiceWhoseCertificateIsNotTrustedIsRefused) {
    // A self-signed certificate, as a man in the middle would present.
    qvtest::QVTestTempDir dir;
    const std::string cert = dir.file("cert.pem"), key = dir.file("key.pem");
    // The -nodes option leaves the key without a passphrase, so the server can load it unattended.
    // The quotes guard the temporary paths in the shell command.
    const std::string make = "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 -keyout '" +
                             key + "' -out '" + cert + "' >/dev/null 2>&1";
    if (std::system(make.c_str()) != 0) GTEST_SKIP() << "no openssl command to make a certificate";
    // Every path would get a normal reply, so a refused certificate is what must keep the request
    // from finishing well.
    qvtest::AccountStandin server(R"({"default": {"do": "reply"}})", cert, key);
    ASSERT_TRUE(server.ok());
    Collector c;
    NHttpClient::getInstance()->addRequest(get(server.url("/login"), 1, &c));
    ASSERT_TRUE(c.waitCount(1, 20000));
    EXPECT_FALSE(c.all()[0].done);
    EXPECT_TRUE(c.all()[0].body.empty());
}

// Atomic because the worker thread adds to it while the test thread reads it. It is never reset,
// so it serves one test only.
std::atomic<size_t> g_ownWriterBytes{0};

// Returning size * count reports every byte as taken. A null response yields 0 and adds nothing,
// so the byte total checked later also proves that the response was passed in.
size_t ownWriter(char*, size_t size, size_t count, void* response) {
    if (response == nullptr) return 0;
    g_ownWriterBytes += size * count;
    return size * count;
}

TEST_F(NHttpClientTest, HeaderOnlyAndOwnWriterRequestsSucceed) {
    qvtest::AccountStandin server(R"({"paths": {"/big": {"do": "bytes", "size": 40000}}})");
    ASSERT_TRUE(server.ok());
    Collector c;
    // Method 0 arrives at the server as HEAD: the reply announces 40000 bytes and carries none,
    // which must not be taken for a short body.
    NHttpClient::getInstance()->addRequest(get(server.url("/big"), 1, &c, 0));
    NHttpRequest* own = get(server.url("/big"), 2, &c);
    own->bodyWriter = ownWriter;
    NHttpClient::getInstance()->addRequest(own);
    ASSERT_TRUE(c.waitCount(2, 10000));
    auto r = c.all();
    EXPECT_TRUE(r[0].done) << "a header-only request announces a size it never delivers";
    EXPECT_EQ(r[0].total, 40000);
    EXPECT_EQ(r[0].received, 0);
    EXPECT_TRUE(r[1].done);
    EXPECT_EQ(g_ownWriterBytes.load(), 40000u);
    auto seen = server.requests();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].method, "HEAD");
}

TEST_F(NHttpClientTest, NotFoundWithoutFailOnErrorStillFails) {
    qvtest::AccountStandin server(R"({"paths": {"/missing": {"do": "http", "code": 404}}})");
    ASSERT_TRUE(server.ok());
    Collector c;
    NHttpRequest* r = get(server.url("/missing"), 1, &c);
    // With this off, an error status does not end the transfer by itself, so the code must still
    // be judged afterwards for done to be false.
    r->failOnError = false;
    NHttpClient::getInstance()->addRequest(r);
    ASSERT_TRUE(c.waitCount(1, 10000));
    EXPECT_FALSE(c.all()[0].done);
    EXPECT_EQ(c.all()[0].code, 404);
}

TEST_F(NHttpClientTest, SilentServerIsCutOffAtTheStallLimit) {
    qvtest::AccountStandin server(R"({"paths": {"/quiet": {"do": "silence", "seconds": 20},
                                                 "/stall": {"do": "stall", "seconds": 20}}})");
    ASSERT_TRUE(server.ok());
    Collector c;
    NHttpRequest* quiet = get(server.url("/quiet"), 1, &c);
    quiet->stallLimit = 1;
    NHttpRequest* stall = get(server.url("/stall"), 2, &c);
    stall->stallLimit = 1;
    auto start = std::chrono::steady_clock::now();
    NHttpClient::getInstance()->addRequest(quiet);
    NHttpClient::getInstance()->addRequest(stall);
    ASSERT_TRUE(c.waitCount(2, 25000));
    // Two 20-second silences, each given up after about a second.
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Sitting out even one silence would take 20 seconds, so 15 proves both were cut, with ample
    // room for two limits of about a second.
    EXPECT_LT(seconds, 15.0);
    for (const Result& r : c.all()) EXPECT_FALSE(r.done) << r.tag;
}

TEST_F(NHttpClientTest, ATrickleBelowTheFloorFailsAndTheNextRequestIsServed) {
    qvtest::AccountStandin server(R"({"paths": {"/trickle": {"do": "trickle", "every": 0.25},
                                                 "/ok": {"status": 1, "message": "fine"}}})");
    ASSERT_TRUE(server.ok());
    Collector c;
    NHttpRequest* slow = get(server.url("/trickle"), 1, &c);
    // Data keeps coming every 0.25 seconds, so a timer for one second of silence would never run
    // out. The request can fail in time only if its speed is judged as well.
    slow->stallLimit = 1;
    NHttpRequest* next = get(server.url("/ok"), 2, &c);
    auto start = std::chrono::steady_clock::now();
    NHttpClient::getInstance()->addRequest(slow);
    NHttpClient::getInstance()->addRequest(next);
    ASSERT_TRUE(c.waitCount(2, 30000));
    // The trickle (about 90 seconds to the end) never stalls outright.
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 10.0);
    ASSERT_EQ(c.all().size(), 2u);
    // The slow request must be reported first; the worker then goes on to the next one as usual.
    EXPECT_EQ(c.all()[0].tag, 1);
    EXPECT_FALSE(c.all()[0].done);
    EXPECT_EQ(c.all()[1].tag, 2);
    EXPECT_TRUE(c.all()[1].done);
    EXPECT_NE(c.all()[1].body.find("fine"), std::string::npos);
}

// A refused connection and a silent peer each give one warning that says
// where the transfer went: host, port and path.
TEST_F(NHttpClientTest, AFailedTransferIsOneWarningNamingHostPortAndPath) {
    qvtest::AccountStandin server(R"({"paths": {"/quiet": {"do": "silence", "seconds": 20}}})");
    ASSERT_TRUE(server.ok());
    // Held, so no server beside this test is given it meanwhile.
    const qvtest::HeldPort held = qvtest::HeldPort::any();
    ASSERT_TRUE(held.held());
    const uint16_t closed = held.port();
    Collector c;
    NHttpRequest* refused = get("http://127.0.0.1:" + std::to_string(closed) + "/account/login", 1, &c);
    NHttpRequest* quiet = get(server.url("/quiet"), 2, &c);
    quiet->stallLimit = 1;
    // Capturing starts before anything is queued, as the warnings are printed while the transfers
    // run.
    testing::internal::CaptureStdout();
    NHttpClient::getInstance()->addRequest(refused);
    NHttpClient::getInstance()->addRequest(quiet);
    // The outcome is stored and checked only after the capture has ended; an ASSERT in between
    // would return with stdout still captured.
    const bool finished = c.waitCount(2, 25000);
    const std::string log = testing::internal::GetCapturedStdout();
    ASSERT_TRUE(finished);
    // The port is taken out of the address and named separately. The closing ": " keeps a port
    // from matching the beginning of a longer number.
    const struct {
        std::string where;
    } cases[] = {{"NHttpClient: warning: http://127.0.0.1/account/login port " + std::to_string(closed) + ": "},
                 {"NHttpClient: warning: http://127.0.0.1/quiet port " + std::to_string(server.port()) + ": "}};
    for (const auto& k : cases) {
        const size_t at = log.find(k.where);
        EXPECT_NE(at, std::string::npos) << k.where << "\n" << log;
        // The second search starts one character past the first match. If there was none, npos + 1
        // wraps to 0 and the search simply finds nothing again.
        EXPECT_EQ(log.find(k.where, at + 1), std::string::npos) << "one warning: " << k.where << "\n" << log;
    }
}

TEST_F(NHttpClientTest, PartialContentGoesToTheFile) {
    qvtest::AccountStandin server(R"({"paths": {"/part": {"do": "bytes", "size": 5000, "code": 206, "byte": "p"},
                                                 "/gone": {"do": "http", "code": 404}}})");
    ASSERT_TRUE(server.ok());
    qvtest::QVTestTempDir tmp;
    Collector c;
    NHttpRequest* r = get(server.url("/part"), 1, &c);
    // The offset becomes the header "bytes=100-". The 5000 bytes received now plus the 100 already
    // held give the total of 5100, while received counts this transfer alone.
    r->resumeOffset = 100;
    r->file = std::fopen(tmp.file("part.bin").c_str(), "wb");
    ASSERT_NE(r->file, nullptr);
    NHttpRequest* gone = get(server.url("/gone"), 2, &c);
    gone->file = std::fopen(tmp.file("gone.bin").c_str(), "wb");
    NHttpClient::getInstance()->addRequest(r);
    NHttpClient::getInstance()->addRequest(gone);
    ASSERT_TRUE(c.waitCount(2, 10000));
    Result res = c.all()[0];
    EXPECT_TRUE(res.done);
    EXPECT_EQ(res.code, 206);
    EXPECT_TRUE(res.body.empty());
    EXPECT_EQ(res.received, 5000);
    EXPECT_EQ(res.total, 5100);
    std::string bytes;
    ASSERT_TRUE(qvtest::QVTestTempDir::readFile(tmp.file("part.bin"), bytes));
    EXPECT_EQ(bytes, std::string(5000, 'p'));
    ASSERT_TRUE(qvtest::QVTestTempDir::readFile(tmp.file("gone.bin"), bytes) || bytes.empty());
    // The 404 reply's text must stay out of the file, or a later resume would build on it.
    EXPECT_TRUE(bytes.empty());
    auto seen = server.requests();
    ASSERT_GE(seen.size(), 1u);
    EXPECT_EQ(seen[0].headers["range"], "bytes=100-");
}

TEST_F(NHttpClientTest, SecondRequestStartsAfterTheFirstListenerReturned) {
    qvtest::AccountStandin server(R"({"paths": {"/a": {"do": "bytes", "size": 10},
                                                 "/b": {"do": "bytes", "size": 10}}})");
    ASSERT_TRUE(server.ok());
    Collector c;
    // The first listener keeps the worker for 300 ms, long enough for a second transfer to show
    // itself if it ran alongside.
    c.holdMs = 300;
    NHttpRequest* a = get(server.url("/a"), 1, &c);
    NHttpRequest* b = get(server.url("/b"), 2, &c);
    NHttpClient::getInstance()->addRequest(a);
    NHttpClient::getInstance()->addRequest(b);
    ASSERT_TRUE(c.waitCount(2, 10000));
    auto r = c.all();
    EXPECT_EQ(r[0].tag, 1);
    EXPECT_EQ(r[1].tag, 2);
    auto seen = server.requests();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].path, "/a");
    EXPECT_EQ(seen[1].path, "/b");
    // The flags are read straight from the Collector, so its lock is needed here.
    std::lock_guard<std::mutex> lock(c.mutex);
    EXPECT_FALSE(c.secondStartedEarly);
    // Shows that progress was reported at all; without any report, secondStartedEarly could not
    // have been set.
    EXPECT_GT(c.progressCalls, 0);
}

TEST_F(NHttpClientTest, EachRequestReachesItsOwnListener) {
    qvtest::AccountStandin server(R"({"paths": {"/pack": {"do": "bytes", "size": 3000}}})");
    ASSERT_TRUE(server.ok());
    // Two listeners on one client: each must get exactly one result, with its own tag, though both
    // requests go through the same queue.
    Collector downloads, accounts;
    NHttpRequest* pack = get(server.url("/pack"), 7, &downloads);
    pack->stallLimit = 20;
    pack->connectTimeout = 20;
    NHttpRequest* login = get(server.url("/"), 2, &accounts, 2);
    std::string body = "appid=7&type=2";
    login->postData.assign(body.begin(), body.end());
    login->stallLimit = 30;
    NHttpClient::getInstance()->addRequest(pack);
    NHttpClient::getInstance()->addRequest(login);
    ASSERT_TRUE(downloads.waitCount(1, 10000));
    ASSERT_TRUE(accounts.waitCount(1, 10000));
    ASSERT_EQ(downloads.all().size(), 1u);
    ASSERT_EQ(accounts.all().size(), 1u);
    EXPECT_EQ(downloads.all()[0].tag, 7);
    EXPECT_EQ(accounts.all()[0].tag, 2);
    EXPECT_TRUE(accounts.all()[0].done);
}

TEST_F(NHttpClientTest, ResponsesWithoutListenerAreParked) {
    qvtest::AccountStandin server(R"({"paths": {"/a": {"do": "bytes", "size": 10}}})");
    ASSERT_TRUE(server.ok());
    NHttpClient* client = NHttpClient::getInstance();
    client->addRequest(get(server.url("/a"), 1, nullptr));
    // With no listener there is nothing to signal the test, so it polls. The loop ends by the
    // deadline in any case, and the check after it decides.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (client->getParkedCount() == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(client->getParkedCount(), 1u);
}

TEST_F(NHttpClientTest, DestroyAbandonsTheRunningTransferWithoutListenerCall) {
    qvtest::AccountStandin server(R"({"paths": {"/quiet": {"do": "silence", "seconds": 20}}})");
    ASSERT_TRUE(server.ok());
    Collector c;
    NHttpClient::getInstance()->addRequest(get(server.url("/quiet"), 1, &c));
    NHttpClient::getInstance()->addRequest(get(server.url("/quiet"), 2, &c));
    // Waits until the server has seen the first request, so the destroy below hits a running
    // transfer while the second request is still queued.
    ASSERT_TRUE(server.waitRequests(1, 10000));
    auto start = std::chrono::steady_clock::now();
    NHttpClient::destroyInstance();
    // Well under the 20 seconds of silence, so the transfer was dropped and not waited out.
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 8.0);
    EXPECT_TRUE(c.all().empty());
    // Asks through peekInstance, since getInstance might create a new client. TearDown will call
    // destroyInstance once more, so that must work with no instance present.
    EXPECT_EQ(NHttpClient::peekInstance(), nullptr);
}

TEST_F(NHttpClientTest, MultipartFormIsPosted) {
    qvtest::AccountStandin server(R"({"paths": {"/upload": {"do": "reply"}}})");
    ASSERT_TRUE(server.ok());
    Collector c;
    NHttpRequest* r = get(server.url("/upload"), 1, &c, 2);
    // Passed by pointer below, so it is static and outlives the transfer.
    static const char voice[] = "AMR-bytes";
    // The first part is a simple field, name and contents. The second is a file part built from a
    // memory buffer, with "v.amr" as the file name sent along.
    r->addFormOption({new NHttpRequest::FormOptValue(NHttpRequest::kFormCopyName, "name"),
                      new NHttpRequest::FormOptValue(NHttpRequest::kFormCopyContents, "hero")});
    auto* length = new NHttpRequest::FormOptValue(NHttpRequest::kFormBufferLength, "");
    // The length of "AMR-bytes" without its closing NUL; the buffer is given as a bare pointer, so
    // its size must be stated.
    length->longValue = 9;
    r->addFormOption({new NHttpRequest::FormOptValue(NHttpRequest::kFormCopyName, "file"),
                      new NHttpRequest::FormOptValue(NHttpRequest::kFormBuffer, "v.amr"),
                      new NHttpRequest::FormOptValue(NHttpRequest::kFormBufferPtr, (void*)voice), length});
    NHttpClient::getInstance()->addRequest(r);
    ASSERT_TRUE(c.waitCount(1, 10000));
    EXPECT_TRUE(c.all()[0].done);
    auto seen = server.requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_NE(seen[0].headers["content-type"].find("multipart/form-data"), std::string::npos);
    EXPECT_NE(seen[0].body.find("name=\"name\""), std::string::npos);
    EXPECT_NE(seen[0].body.find("hero"), std::string::npos);
    EXPECT_NE(seen[0].body.find("filename=\"v.amr\""), std::string::npos);
    EXPECT_NE(seen[0].body.find("AMR-bytes"), std::string::npos);
}

}  // namespace
