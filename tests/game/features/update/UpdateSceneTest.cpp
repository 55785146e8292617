// The update scene against the stand-in account service (login type 0) and
// the stand-in game server (login type 1): the notice board by "srvstate",
// the update prompts by "isupdate", refusals, silence and no network, the
// failed resource check, and the scene the resource check leads to.
#include "game/features/update/UpdateScene.h"

#include <algorithm>
#include <cstdio>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/quorvelsoft/io/FileControl.h"
#include "game/net/LoginInfo.h"
#include "game/core/MyTexture2DManager.h"
#include "game/features/update/DownLoadResources.h"
#include "game/features/update/NoticeBoard.h"
#include "game/core/ResourceData.h"
#include "game/ui/TopMessage.h"
#include "tests/game/features/update/UpdateScenesSupport.h"
#include "tests/game/net/NetTestSupport.h"
#include "tests/support/net/AccountStandin.h"
#include "tests/support/net/StandinServer.h"
#include "tests/support/qv/QVTestTempDir.h"
#include "tests/support/qv/TestPackWriter.h"

namespace {

using quorvel::DownLoadResources;
using quorvel::UpdateScene;

// A loopback listener that never accepts: connections to it hang.
class SilentListener {
public:
    // The address starts zeroed, so bind is asked for port 0 and the system picks a free one,
    // which getsockname then reads back. If a step fails port stays 0, and the test checks for
    // that. The kernel completes connections into the backlog without an accept, so a client
    // connects, sends its request and waits.
    SilentListener() {
        fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t n = sizeof a;
        if (::bind(fd, reinterpret_cast<sockaddr*>(&a), n) == 0 && ::listen(fd, 8) == 0 &&
            ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &n) == 0)
            port = ntohs(a.sin_port);
    }
    ~SilentListener() { ::close(fd); }
    int fd = -1;
    uint16_t port = 0;
};

class UpdateSceneTest : public updatetest::UpdateScenesTest {
protected:
    void SetUp() override {
        UpdateScenesTest::SetUp();
        standin = std::make_unique<qvtest::AccountStandin>(script("{}"));
        ASSERT_TRUE(standin->ok());
        writeSystemIni(standin->port(), standin->port());
        quorvel::PublicConst::getInstance()->setLoginType(0);
        DownLoadResources::setVersionBaseUrl("");
        DownLoadResources::setResourceCheck(false);
        // A failed fetch is tried again after this pause. One millisecond keeps the tests that end
        // in a failed resource check short.
        DownLoadResources::setRetryDelayMs(1);
        quorvel::ResourceData::getInstance()->clear();
        quorvel::ResourceData::getInstance()->fullResources = true;
    }
    void TearDown() override {
        if (update != nullptr) {
            update->removeFromParentAndCleanup(true);
            update->release();
            update = nullptr;
        }
        delete DownLoadResources::getInstance(0);
        quorvel::ResourceData::getInstance()->clear();
        UpdateScenesTest::TearDown();
        standin.reset();
    }
    void writeSystemIni(uint16_t account, uint16_t download) {
        const std::string a = std::to_string(account);
        const std::string d = std::to_string(download);
        ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(
            roots->res("system.ini"), "[IP]\naddress = 127.0.0.1\nport = " + a + "\n[Http]\nurlB = http://127.0.0.1:" +
                                          d + "/\nportB = " + d + "\n"));
    }
    // The version check answers with these elements; everything else
    // (the version file above all) is a 404.
    static std::string script(const std::string& elements, int status = 1, const std::string& message = "ok",
                              const std::string& paths = "{}") {
        // The pieces are joined as JSON text without escaping, so elements and paths must be valid
        // JSON objects and message must hold no bare quotes. With elements {"srvstate":"3"} the
        // check is answered with status 1, message "ok" and that one element.
        return R"({"types":{"29":{"do":"reply","status":)" + std::to_string(status) + R"(,"message":")" + message +
               R"(","elements":)" + elements + R"(}},"paths":)" + paths + R"(,"default":{"do":"http","code":404}})";
    }
    void open(const std::string& scriptJson) {
        // The script is set before the scene exists, because the scene sends its check on its own
        // and could otherwise get the previous answer.
        ASSERT_TRUE(standin->setScript(scriptJson));
        update = UpdateScene::create();
        ASSERT_NE(update, nullptr);
        // This reference keeps update valid after it leaves the layer. closeScene() or TearDown
        // gives it back.
        update->retain();
        layer->addChild(update);
    }
    // Frames until the first reply was taken (the status is set by it).
    bool replied() {
        // Both conditions are needed: a refused or unreadable reply leaves the status at 0 and
        // shows itself only by its box.
        return runUntil([&] { return update->getStatus() != 0 || update->getBox(UpdateScene::kBoxRefused); });
    }
    // The scene gone as a scene switch would take it, and with it the
    // updater its resource check made.
    void closeScene() {
        // Tests that open several scenes call this between them, since open() overwrites update.
        // The updater is deleted as well, so that the next scene does not carry on with the old
        // one's state. The frame at the end lets pending releases take place.
        update->removeFromParentAndCleanup(true);
        update->release();
        update = nullptr;
        delete DownLoadResources::getInstance(0);
        frame();
    }
    ui::UESurfaceNode* box(int tag) { return update->getBox(tag); }
    // No TopMessage yet counts as not waiting.
    bool waiting() { return quorvel::TopMessage::getInstance() && quorvel::TopMessage::getInstance()->isWaiting(); }

    std::unique_ptr<qvtest::AccountStandin> standin;
    UpdateScene* update = nullptr;
};

TEST_F(UpdateSceneTest, TheCheckGoesOutAndSrvState3GoesStraightToTheResourceCheck) {
    open(script(R"({"srvstate":"3","isupdate":"0"})"));
    EXPECT_EQ(UpdateScene::getInstance(), update);
    EXPECT_TRUE(waiting()) << "the waiting indicator is up from the request on";
    ASSERT_TRUE(replied());
    EXPECT_EQ(update->getNoticeBoard(), nullptr);
    EXPECT_TRUE(update->isResourceCheckRunning());
    // None of the prompt, refusal, network, service or resource check boxes may be up.
    for (int tag : {0, 1, 2, 3, 5, 33}) EXPECT_EQ(box(tag), nullptr) << tag;
    EXPECT_EQ(update->getContent(), nullptr) << "released at the end of the reply";

    const std::vector<qvtest::AccountRequest> sent = standin->requests();
    // At least one request, not exactly one: the resource check has started by now and may already
    // have asked for the version file. The check was sent first, so it is entry 0.
    ASSERT_GE(sent.size(), 1u);
    EXPECT_EQ(sent[0].param("type"), "29");
    EXPECT_EQ(sent[0].param("version"), "240000");
    EXPECT_EQ(sent[0].param("ostype"), "5");
    EXPECT_EQ(sent[0].param("channel"), "0");
}

// With srvstate 1 the board holds the player back: closing it brings up the service box in place
// of the resource check. The board's own refresh then brings srvstate 0, and the same close button
// leads on.
TEST_F(UpdateSceneTest, ClosingTheBoardShowsBox5UntilARefreshedReplySaysTheServiceIsOpen) {
    open(script(R"({"srvstate":"1","isupdate":"0","bbsurl":"http://forum.example/x","content":"<f>News</f>"})"));
    ASSERT_TRUE(replied());
    quorvel::NoticeBoard* board = update->getNoticeBoard();
    ASSERT_NE(board, nullptr);
    EXPECT_FALSE(waiting());
    EXPECT_FALSE(update->isResourceCheckRunning());
    EXPECT_EQ(board->getBbsUrl(), "http://forum.example/x");

    for (const char* button : {"close", "ok"}) {
        // The handler is called directly with the code of each button, 1 for close and 0 for ok,
        // and both must lead to the same box.
        ASSERT_NO_FATAL_FAILURE(update->onNoticeClosed(std::string(button) == "close" ? 1 : 0));
        ui::UESurfaceNode* service = box(UpdateScene::kBoxService);
        ASSERT_NE(service, nullptr) << button;
        EXPECT_EQ(boxText(service), "t9/33");
        EXPECT_EQ(buttonText(service, okName()), "t9/26");
        EXPECT_EQ(buttonText(service, cancelName()), "t9/3");
        press(service, cancelName());
        EXPECT_EQ(box(UpdateScene::kBoxService), nullptr);
        // A frame passes before the board is compared, so that a removal put off to the next frame
        // would be noticed.
        frame();
        EXPECT_EQ(update->getNoticeBoard(), board) << "the board stays";
        EXPECT_EQ(quits, 0);
    }

    // The board asks again every 60 seconds; the service is open now.
    ASSERT_TRUE(standin->setScript(script(R"({"srvstate":"0","isupdate":"0"})")));
    const size_t before = standin->requests().size();
    // Slightly more than one interval of 60 seconds and far less than two, so exactly one further
    // request is expected below.
    runSeconds(60.5);
    ASSERT_TRUE(runUntil([&] { return update->getSrvState() == 0; }));
    EXPECT_EQ(standin->requests().size(), before + 1);
    EXPECT_EQ(update->getNoticeBoard(), board) << "a refreshed reply only refreshes the values";
    // The handler reads the refreshed srvstate, so closing the same board now starts the resource
    // check.
    press(board->getSurface(), "close");
    EXPECT_EQ(box(UpdateScene::kBoxService), nullptr);
    EXPECT_TRUE(update->isResourceCheckRunning());
    EXPECT_TRUE(waiting());

    // "enter" gives the address to the platform as it stands.
    press(board->getSurface(), "enter");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], "http://forum.example/x");
}

TEST_F(UpdateSceneTest, UpdatePromptsByIsUpdate) {
    struct Case {
        const char* isupdate;
        const char* url;
        int box;  // -1: none, the resource check starts
    };
    // 1 gives the forced box and 2 the optional one. "x" reads as -1 and 7 is a number with no
    // prompt; both go on to the resource check, so an odd value does not stop the player.
    const Case cases[] = {{"1", "", 0}, {"2", "http://get.example/c", 1}, {"x", "", -1}, {"7", "", -1}};
    for (const Case& c : cases) {
        open(script(std::string(R"({"srvstate":"0","isupdate":")") + c.isupdate + R"(","updateurl":")" + c.url +
                    R"("})"));
        ASSERT_TRUE(replied()) << c.isupdate;
        // The address is kept whatever the box, and an empty updateurl is kept as empty text.
        EXPECT_EQ(update->getPendingUpdateAddress(), c.url);
        if (c.box < 0) {
            EXPECT_TRUE(update->isResourceCheckRunning()) << c.isupdate;
            EXPECT_TRUE(waiting()) << "the indicator stays up during the resource check";
            EXPECT_EQ(box(0), nullptr);
            EXPECT_EQ(box(1), nullptr);
        } else {
            ui::UESurfaceNode* prompt = box(c.box);
            ASSERT_NE(prompt, nullptr) << c.isupdate;
            EXPECT_FALSE(waiting());
            EXPECT_FALSE(update->isResourceCheckRunning());
            EXPECT_EQ(boxText(prompt), c.box == 0 ? "t9/25" : "t9/29");
            // Cancel carries another text on each box, because it quits on the forced one and goes
            // on without the update on the optional one.
            EXPECT_EQ(buttonText(prompt, cancelName()), c.box == 0 ? "t9/28" : "t9/3");
        }
        closeScene();
    }
}

TEST_F(UpdateSceneTest, ForcedUpdateWithoutAddressKeepsItsBoxUntilQuit) {
    open(script(R"({"srvstate":"0","isupdate":"1"})"));
    ASSERT_TRUE(replied());
    press(box(UpdateScene::kBoxForcedUpdate), okName());
    // The frame gives a delayed removal of the box time to happen, so finding it afterwards means
    // that it really stays.
    frame();
    EXPECT_NE(box(UpdateScene::kBoxForcedUpdate), nullptr) << "OK with an empty address keeps the box";
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(quits, 0);
    // The box has survived OK and must still work: its Cancel is the way out.
    press(box(UpdateScene::kBoxForcedUpdate), cancelName());
    EXPECT_EQ(quits, 1);
}

TEST_F(UpdateSceneTest, OptionalUpdateCancelStartsTheCheckAndOkOpensTheAddress) {
    open(script(R"({"srvstate":"0","isupdate":"2","updateurl":"http://get.example/c"})"));
    ASSERT_TRUE(replied());
    press(box(UpdateScene::kBoxOptionalUpdate), cancelName());
    EXPECT_EQ(box(UpdateScene::kBoxOptionalUpdate), nullptr);
    EXPECT_TRUE(update->isResourceCheckRunning());
    EXPECT_TRUE(opened.empty());

    // Either button takes the box away, so the second one needs a new scene with the same reply.
    closeScene();
    open(script(R"({"srvstate":"0","isupdate":"2","updateurl":"http://get.example/c"})"));
    ASSERT_TRUE(replied());
    press(box(UpdateScene::kBoxOptionalUpdate), okName());
    EXPECT_EQ(box(UpdateScene::kBoxOptionalUpdate), nullptr);
    // After OK the player has gone to the address, and the resource check must not run on behind
    // it.
    EXPECT_FALSE(update->isResourceCheckRunning());
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], "http://get.example/c");
}

TEST_F(UpdateSceneTest, TheSampleNoticesShowTheBoardThenOfferTheUpdate) {
    // The version check of `QV_SAMPLE_NOTICES=1 make run` (world.py --account --notices).
    const std::string command =
        std::string("python3 -c \"import json, subprocess, sys; s = json.loads(subprocess.check_output([sys.executable, '") +
        QV_STANDIN_DIR +
        "/world.py', '--account', '--notices', '--game-port', '1'])); "
        "print(json.dumps({'types': {'29': s['types']['29']}, 'default': {'do': 'http', 'code': 404}}))\"";
    // The command runs the script, keeps its answer for type 29 and adds a 404 for everything
    // else. json.dumps puts no line break into its output, so the whole script is one line and a
    // single fgets reads it as long as it fits the buffer.
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    static char line[8192];
    const bool read = std::fgets(line, sizeof line, pipe) != nullptr;
    // The pipe is closed before the result is asserted, since a failing ASSERT returns from the
    // test at once.
    pclose(pipe);
    ASSERT_TRUE(read);
    open(line);
    ASSERT_TRUE(replied());
    quorvel::NoticeBoard* board = update->getNoticeBoard();
    ASSERT_NE(board, nullptr) << "the board first";
    EXPECT_EQ(box(UpdateScene::kBoxOptionalUpdate), nullptr);
    // The reply asks for both the board and an optional update. The update has to wait until the
    // board is closed, so that two windows do not compete.
    press(board->getSurface(), "close");
    ui::UESurfaceNode* offer = box(UpdateScene::kBoxOptionalUpdate);
    ASSERT_NE(offer, nullptr) << "then the update is offered";
    press(offer, cancelName());
    EXPECT_TRUE(update->isResourceCheckRunning()) << "later: the game goes on";
    EXPECT_TRUE(opened.empty());
}

TEST_F(UpdateSceneTest, ACheckReplyThatDoesNotParseIsRefusedWithItsOwnText) {
    // The text breaks off inside a closing tag. A status of 1 can be read from its start, but a
    // document that is not whole must not count as approval, so the status stays 0 and the refusal
    // box comes up.
    open(R"({"types":{"29":{"do":"reply","raw":"<status>1</status><isupdate>0</isup"}},"paths":{},)"
         R"("default":{"do":"http","code":404}})");
    ASSERT_TRUE(replied());
    ui::UESurfaceNode* refused = box(UpdateScene::kBoxRefused);
    ASSERT_NE(refused, nullptr) << "a cut reply with status 1 is no approval";
    EXPECT_EQ(boxText(refused), "t9/40");
    EXPECT_EQ(update->getStatus(), 0);
}

TEST_F(UpdateSceneTest, ACutShortOrEmptyCheckReplyIsRefusedWithTheUnreadableText) {
    struct Case {
        const char* name;
        const char* action;
    } cases[] = {
        {"cut inside its headers", R"({"do":"wire","bytes":"HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\n"})"},
        {"shorter than announced",
         R"({"do":"wire","bytes":"HTTP/1.1 200 OK\r\nContent-Length: 90\r\n\r\n<status>1</status>"})"},
        {"empty", R"({"do":"wire","bytes":"HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n"})"},
        {"no status and no message", R"({"do":"reply","raw":"<other>2</other>"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The scene of the previous row is closed here, and the last one is left to TearDown.
        if (update != nullptr) closeScene();
        open(std::string(R"({"types":{"29":)") + c.action + R"(},"default":{"do":"http","code":404}})");
        ASSERT_TRUE(replied());
        ui::UESurfaceNode* refused = box(UpdateScene::kBoxRefused);
        ASSERT_NE(refused, nullptr);
        EXPECT_EQ(boxText(refused), "t9/40") << "never an empty box";
        EXPECT_FALSE(waiting());
    }
}

TEST_F(UpdateSceneTest, RefusedCheckShowsTheServiceMessageAndQuits) {
    // Status 0 is a proper refusal, so the box shows the service's own message and not the text
    // for an unreadable reply.
    open(script(R"({})", 0, "Closed for today"));
    ASSERT_TRUE(replied());
    ui::UESurfaceNode* refused = box(UpdateScene::kBoxRefused);
    ASSERT_NE(refused, nullptr);
    EXPECT_EQ(boxText(refused), "Closed for today");
    EXPECT_EQ(buttonText(refused, singleName()), "t9/28");
    EXPECT_FALSE(waiting());
    // The box has a single button and it quits; a refused player gets no further.
    press(refused, singleName());
    EXPECT_EQ(quits, 1);
}

TEST_F(UpdateSceneTest, SilenceGivesBox3WithTheTextOfWhatWasRunning) {
    // The version check gets no answer.
    open(R"({"types":{"29":{"do":"silence","seconds":3}}})");
    // The warning is printed when the time runs out, so capturing may begin after the scene is
    // open. It has to end before the first ASSERT below, which could leave the test with the
    // output still captured.
    testing::internal::CaptureStdout();
    runSeconds(29);
    // Nothing at 29 seconds and a box at 30.5 puts the limit between the two.
    EXPECT_EQ(box(UpdateScene::kBoxNetwork), nullptr);
    runSeconds(1.5);
    const std::string log = testing::internal::GetCapturedStdout();
    // The log says where the unanswered check went.
    EXPECT_NE(log.find("UpdateScene: warning: the version check at http://127.0.0.1 port " +
                       std::to_string(standin->port()) + " did not answer in time"),
              std::string::npos)
        << log;
    ui::UESurfaceNode* timeout = box(UpdateScene::kBoxNetwork);
    ASSERT_NE(timeout, nullptr);
    EXPECT_EQ(boxText(timeout), "t9/35");
    EXPECT_EQ(buttonText(timeout, singleName()), "t9/26");
    press(timeout, singleName());
    EXPECT_EQ(quits, 1);

    // The check is answered, but the version file never comes. (The silent
    // request goes with the old client.)
    closeScene();
    // The client still holds the unanswered request and is therefore thrown away, so that the
    // second half starts with a new one.
    quorvel::HttpServiceController::destroyInstance();
    SilentListener silent;
    ASSERT_NE(silent.port, 0);
    writeSystemIni(standin->port(), silent.port);
    open(script(R"({"srvstate":"0","isupdate":"0"})"));
    ASSERT_TRUE(replied());
    ASSERT_TRUE(update->isResourceCheckRunning());
    // Counted from the start of the resource check, 31 seconds pass the same limit of about 30.
    runSeconds(31);
    timeout = box(UpdateScene::kBoxNetwork);
    ASSERT_NE(timeout, nullptr);
    EXPECT_EQ(boxText(timeout), "t9/36");
}

TEST_F(UpdateSceneTest, NoNetworkGivesBox3With939AndStopsTheScene) {
    // The state is set before the scene is made, because the scene looks at the network before it
    // sends its check.
    updatetest::setNetwork(3);
    open(script(R"({"srvstate":"0","isupdate":"0"})"));
    frame();
    frame();
    ui::UESurfaceNode* offline = box(UpdateScene::kBoxNetwork);
    ASSERT_NE(offline, nullptr);
    EXPECT_EQ(boxText(offline), "t9/39");
    EXPECT_EQ(quorvel::SocketController::getLastError(), -1);
    EXPECT_TRUE(standin->requests().empty());
    EXPECT_FALSE(waiting());
}

TEST_F(UpdateSceneTest, AFailedResourceCheckShowsBox33AndOkFetchesTheVersionFileAgain) {
    open(script(R"({"srvstate":"0","isupdate":"0"})"));
    ASSERT_TRUE(replied());
    // The script answers the version file with a 404, so the updater gives up after its short
    // retries and the scene shows the box.
    ASSERT_TRUE(runUntil([&] { return box(UpdateScene::kBoxResourceCheck) != nullptr; }));
    ui::UESurfaceNode* failed = box(UpdateScene::kBoxResourceCheck);
    EXPECT_EQ(boxText(failed), "t15/20");
    EXPECT_EQ(buttonText(failed, okName()), "t15/11");
    EXPECT_EQ(buttonText(failed, cancelName()), "t15/12");
    EXPECT_FALSE(update->isResourceCheckRunning());
    EXPECT_FALSE(waiting());

    auto versionGets = [&] {
        size_t n = 0;
        for (const qvtest::AccountRequest& r : standin->requests())
            if (r.method == "GET" && r.path.find("update_version.txt") != std::string::npos) ++n;
        return n;
    };
    const size_t before = versionGets();
    // Counted before the press: the fetch may arrive before the next line.
    const size_t requestsBefore = standin->requests().size();
    // OK starts the resource check alone. The version check is not repeated, so the one further
    // request awaited below has to be a GET of the version file.
    press(failed, okName());
    EXPECT_EQ(box(UpdateScene::kBoxResourceCheck), nullptr);
    EXPECT_TRUE(update->isResourceCheckRunning());
    ASSERT_TRUE(standin->waitRequests(requestsBefore + 1, 5000));
    EXPECT_EQ(versionGets(), before + 1);
    // The second fetch meets the same 404, so the box comes back, and its other button quits.
    ASSERT_TRUE(runUntil([&] { return box(UpdateScene::kBoxResourceCheck) != nullptr; }));
    press(box(UpdateScene::kBoxResourceCheck), cancelName());
    EXPECT_EQ(quits, 1);
}

TEST_F(UpdateSceneTest, ThePollAnswerChoosesTheSceneAndWhetherTheUpdaterStays) {
    quorvel::MainController::registerSceneFactory(quorvel::MainController::kSceneDownload, &recordDownload);
    const std::string dir = ::getUpdateDirectory();
    // A version file that lists a pack the device lacks: the download
    // scene. One that names no usable pack (empty, a portal's page, paths
    // climbing out) is an error with the retry box, never a blank login.
    const std::string missing = "x:100:" + dir + "all/a.mpq\\nx:60:" + dir + "all/a.mpq.zip\\n";
    // No scene has this number, so it can mark the rows that must end in the retry box without a
    // switch.
    constexpr int kRetryBox = -1;
    struct Case {
        std::string body;
        int scene;
    };
    for (const Case& c : {Case{missing, 4}, Case{"", kRetryBox}, Case{"<html><body>Sign in</body></html>", kRetryBox},
                          Case{"x:10:" + dir + "all/../../../a.mpq\\nx:5:" + dir + "all/../../../a.mpq.zip\\n",
                               kRetryBox}}) {
        // The list grows with every switch, so what an earlier row recorded is removed before the
        // wait below looks for a new entry.
        switches.clear();
        open(script(R"({"srvstate":"0","isupdate":"0"})", 1, "ok",
                    R"({"/)" + dir + R"(update_version.txt":{"do":"reply","raw":")" + c.body + R"("}})"));
        if (c.scene == kRetryBox) {
            ASSERT_TRUE(runUntil([&] { return box(UpdateScene::kBoxResourceCheck) != nullptr; })) << c.body;
            EXPECT_EQ(boxText(box(UpdateScene::kBoxResourceCheck)), "t15/20") << c.body;
            EXPECT_TRUE(switches.empty()) << c.body;
            closeScene();
            continue;
        }
        ASSERT_TRUE(runUntil([&] { return !switches.empty(); })) << c.scene;
        EXPECT_EQ(switches, std::vector<int>{c.scene});
        EXPECT_FALSE(update->isResourceCheckRunning());
        EXPECT_FALSE(waiting());
        // The download scene goes on with the updater made here, so the scene must not delete it
        // when it switches. closeScene() then does, before the next row.
        EXPECT_NE(DownLoadResources::getInstance(0), nullptr) << "kept for the download scene";
        closeScene();
    }
}

TEST_F(UpdateSceneTest, AnUnreadableListWithEveryPackInstalledGoesToTheLoginAndSaysSo) {
    const std::string dir = ::getUpdateDirectory();
    qvtest::TestPackWriter w;
    w.add("/all/marker.txt", "p1");
    const std::string pack = w.build();
    // The line breaks are real ones here, because the text goes straight to disk and through no
    // JSON. The size is that of the pack just built, so the installed file matches its entry.
    const std::string kept = "x:" + std::to_string(pack.size()) + ":" + dir + "all/a.mpq\nx:60:" + dir + "all/a.mpq.zip\n";
    // In the updater's own save area (the support root).
    qv::FileControl::setRootKind(2);
    auto saved = [](const std::string& relative) {
        std::string out;
        qv::FileControl::getSavePath(out, relative.c_str());
        return out;
    };
    // The list kept from an earlier run names one pack, and that pack is then written with its
    // full size. With the served list unreadable, this is what shows the device to be complete.
    ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(saved("res/update_version.txt"), kept));
    ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(saved("res/" + dir + "all/a.mpq"), pack));
    open(script(R"({"srvstate":"0","isupdate":"0"})", 1, "ok",
                R"({"/)" + dir + R"(update_version.txt":{"do":"reply","raw":"<html>Sign in</html>"}})"));
    // The wait ends on either outcome, so a wrong retry box is reported by the next line at once
    // and not as a timeout.
    ASSERT_TRUE(runUntil([&] { return !switches.empty() || box(UpdateScene::kBoxResourceCheck) != nullptr; }));
    EXPECT_EQ(box(UpdateScene::kBoxResourceCheck), nullptr) << "the start is not blocked";
    EXPECT_EQ(switches, std::vector<int>{1});
    quorvel::TopMessage* top = quorvel::TopMessage::getInstance();
    ASSERT_NE(top, nullptr);
    // Time left above 0 means that the message is on show now.
    EXPECT_GT(top->getMessageTimeLeft("t15/30"), 0.0f) << "the player hears the list could not be read";
}

// Login type 1: the check is message 0x1041 to the game server.
TEST_F(UpdateSceneTest, SocketCheckSendsVersionOsAndChannelAndKind0StartsTheCheck) {
    // The answer has an empty address and kind 0, which asks for no update, so the resource check
    // can start without a prompt.
    qvtest::StandinServer game(
        R"({"replies":{"0x1041":[{"do":"success","type":"0x1042","body":[{"str":""},{"u8":0}]}]}})");
    ASSERT_TRUE(game.ok());
    writeSystemIni(game.port(), standin->port());
    quorvel::PublicConst::getInstance()->setLoginType(1);
    quorvel::g_loginInfo = new quorvel::LoginInfo();
    quorvel::SocketController controller;
    update = UpdateScene::create();
    ASSERT_NE(update, nullptr);
    update->retain();
    layer->addChild(update);
    ASSERT_TRUE(runUntil([&] { return update->isResourceCheckRunning(); }));
    for (int tag : {0, 1, 2}) EXPECT_EQ(box(tag), nullptr);
    std::string check;
    // The server logs other frames too, so only packets of the check's type are taken. If there
    // were several, the last one would be kept.
    for (const qvtest::StandinFrame& f : game.frames())
        if (f.kind == "packet" && f.type == 0x1041) check = f.hex;
    ASSERT_FALSE(check.empty());
    // 240000, 5 and 0 after the 12-byte header.
    EXPECT_EQ(check.substr(24), "80a90300050000000000");
    // The scene goes before the connection is closed and the login info deleted, as it may use
    // both while it lives.
    closeScene();
    quorvel::SocketController::close();
    delete quorvel::g_loginInfo;
    quorvel::g_loginInfo = nullptr;
}

// The 0x1042 answers as they arrive, whatever sent the check.
TEST_F(UpdateSceneTest, SocketAnswersByResultAndKindAndAShortBodyIsARefusal) {
    // With no check sent by the scene, the packets queued below are the only answers it can get,
    // so each row decides its outcome alone.
    quorvel::PublicConst::getInstance()->setLoginType(2);  // sends nothing itself
    // Packs a text as the game protocol does: two length bytes, low one first, then the text and a
    // closing 0x45. "abc" becomes 03 00 61 62 63 45. The length does not count the closing byte.
    auto str = [](const std::string& t) {
        std::vector<uint8_t> b(t.size() + 2);
        b[0] = uint8_t(t.size() & 0xFF);
        b[1] = uint8_t(t.size() >> 8);
        std::copy(t.begin(), t.end(), b.begin() + 2);
        b.push_back(0x45);
        return b;
    };
    // Appends the kind byte that follows the address in a successful answer.
    auto with = [](std::vector<uint8_t> b, uint8_t kind) {
        b.push_back(kind);
        return b;
    };
    struct Case {
        uint8_t flag;
        std::vector<uint8_t> body;
        int box;  // -1: the resource check starts
        std::string text;
        std::string address;
    };
    // A flag of 0 means an address and a kind follow; another flag, here 3, means the body is the
    // refusal text. The last row has flag 0 but ends before its kind byte. It counts as a refusal,
    // and its address must not be kept.
    const Case cases[] = {
        {0, with(str("http://get.example/c"), 2), UpdateScene::kBoxOptionalUpdate, "t9/29", "http://get.example/c"},
        {0, with(str(""), 1), UpdateScene::kBoxForcedUpdate, "t9/25", ""},
        {0, with(str(""), 0), -1, "", ""},
        {3, str("Down for the night"), UpdateScene::kBoxRefused, "Down for the night", ""},
        {0, str("http://cut.example/"), UpdateScene::kBoxRefused, "", ""},  // no kind byte
    };
    for (const Case& c : cases) {
        update = UpdateScene::create();
        ASSERT_NE(update, nullptr);
        update->retain();
        layer->addChild(update);
        // The packet enters the receive queue as if it had come over the connection, and the next
        // frame hands it to the scene.
        quorvel::SocketController::queueReceived(nettest::receivedPacket(0x1042, c.flag, c.body));
        frame();
        if (c.box < 0) {
            EXPECT_TRUE(update->isResourceCheckRunning());
            for (int tag : {0, 1, 2}) EXPECT_EQ(box(tag), nullptr) << tag;
        } else {
            ui::UESurfaceNode* shown = box(c.box);
            ASSERT_NE(shown, nullptr) << c.box << " " << c.text;
            EXPECT_EQ(boxText(shown), c.text);
            EXPECT_FALSE(update->isResourceCheckRunning());
        }
        EXPECT_EQ(update->getPendingUpdateAddress(), c.address);
        // A version check to the account service would be a POST. The GETs of a resource check
        // that has started may be in the log and are left out of account.
        for (const qvtest::AccountRequest& r : standin->requests()) EXPECT_NE(r.method, "POST") << "no check was sent";
        closeScene();
    }
}

}  // namespace
