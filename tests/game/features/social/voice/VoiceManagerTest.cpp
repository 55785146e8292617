// The voice manager over a fake recorder and player and the voice store
// stand-in: what a finished upload sends and to whom, the working file
// taking the server's name, overlapping recordings, the server's refusals,
// the auto-play turns, what a failure ends, and what a logout ends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/features/chat/ChatData.h"
#include "game/features/chat/ChatMarkup.h"
#include "engine/platform/SGCommon.h"
#include "game/net/LoginInfo.h"
#include "game/ui/TopMessage.h"
#include "tests/game/features/social/voice/VoiceTestSupport.h"

namespace {

using voicetest::fake;

// The tests drive the manager from the outside: record() queues an upload, deliverOne() waits for
// the store's answer and hands it to the manager, and the packets, the cache and the fake player
// show what came of it.
class VoiceManagerTest : public voicetest::VoiceTest {
protected:
    // A recording stopped for sending on `channel`.
    void record(int channel) {
        quorvel::voiceChatChannel = channel;
        // A failed assertion here leaves only this helper, not the test that called it, so the
        // test runs on and fails later at its own deliverOne(). The fake recorder calls back
        // inside stopRecording(), so the recording has been handed over by the time record()
        // returns.
        ASSERT_TRUE(manager()->startRecording());
        manager()->stopRecording(true);
    }
    // The hex of a wire string.
    static std::string wire(const std::string& text) {
        // Packet bodies are compared as hex text, so a string has to be encoded the same way
        // before it is searched for. Two digits stand for one byte, so the first 8 digits of a
        // body are its four-byte channel word.
        nettest::Body b;
        b.str(text);
        return b.hex();
    }
    // A name cached this way can be played without asking the store.
    void writeCached(const std::string& base, const std::string& bytes) {
        ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(cached(base), bytes));
    }
};

TEST_F(VoiceManagerTest, AStoredUploadGoesOutOnItsChannelAndTheWorkingFileTakesTheName) {
    ASSERT_TRUE(openHud("Aster"));
    forget();
    record(4);
    ASSERT_TRUE(deliverOne());
    const std::vector<worldtest::Sent> team = sentOf(0x8002, 1);
    ASSERT_EQ(team.size(), 1u);
    // The team's channel word, then the voice content of the stored name.
    EXPECT_EQ(team[0].body.substr(0, 8), "00000010");
    // The "3" is the fake recorder's default secondsText, passed on by its finish callback when
    // the recording stops.
    EXPECT_NE(team[0].body.find(wire(quorvel::chat::buildVoiceContent("v1.amr", "3"))), std::string::npos)
        << team[0].body;
    EXPECT_TRUE(isCached("v1.amr")) << "the sender's own line plays from the cache";
    EXPECT_EQ(readCached("v1.amr").substr(0, 6), "#!AMR\n");
    // The working file must be gone under its own name: the recording is moved to the server's
    // name, not copied.
    EXPECT_FALSE(isCached("qvdv2test-1.amr"));
}

TEST_F(VoiceManagerTest, TheAccountGoesUpWithTheRecordingButNeverIntoTheLog) {
    ASSERT_NE(quorvel::g_loginInfo, nullptr);
    quorvel::g_loginInfo->account = "secret-account-7";
    // The log level outlives this test, so the old one is kept here and put back below.
    const sg2d::SGLogLevel level = sg2d::SGGetLogLevel();
    sg2d::SGSetLogLevel(sg2d::kSGLogDebug);
    testing::internal::CaptureStdout();
    record(quorvel::VoiceCallBackManager::kNoChannel);
    // The result is kept in a variable and asserted only after the capture has ended and the level
    // is back. An assertion here would return early and leave both changed for the tests that
    // follow.
    const bool delivered = deliverOne();
    const std::string log = testing::internal::GetCapturedStdout();
    sg2d::SGSetLogLevel(level);
    ASSERT_TRUE(delivered);
    EXPECT_EQ(log.find("secret-account-7"), std::string::npos) << log;
    ASSERT_EQ(store.log().size(), 1u);
    // The account "secret-account-7" has 16 characters. The length in the store's log proves that
    // the account was sent, so the clean client log above is not just the result of leaving it
    // out.
    EXPECT_NE(store.log()[0].find(R"("account_length": 16)"), std::string::npos) << "it was sent";
}

TEST_F(VoiceManagerTest, PrivateGoesToThePartnerAndWithoutOneNothingGoes) {
    ASSERT_TRUE(openHud("Aster"));
    quorvel::ChatData::getInstance()->setPrivateTarget("Bryn");
    forget();
    record(2);
    ASSERT_TRUE(deliverOne());
    const std::vector<worldtest::Sent> secret = sentOf(0x8000, 1);
    ASSERT_EQ(secret.size(), 1u);
    // The expected start is a zero channel word, 8 digits, followed directly by the partner's
    // name.
    EXPECT_EQ(secret[0].body.substr(0, 8 + wire("Bryn").size()), "00000000" + wire("Bryn"));
    quorvel::ChatData::getInstance()->setPrivateTarget("");
    forget();
    record(2);
    // The recording is uploaded even without a partner; what is missing afterwards is the chat
    // line, and the player gets a notice instead.
    ASSERT_TRUE(deliverOne());
    EXPECT_EQ(noticeText(), "t6/20");
    record(quorvel::VoiceCallBackManager::kNoChannel);
    ASSERT_TRUE(deliverOne());
    // A packet that should not exist can only be ruled out after giving it time to arrive.
    runSeconds(0.5);
    EXPECT_TRUE(sentOf(0x8000).empty());
    EXPECT_TRUE(sentOf(0x8002).empty()) << "channel -1 sends nothing";
}

TEST_F(VoiceManagerTest, OverlappingUploadsKeepTheirOwnFilesAndAudiences) {
    ASSERT_TRUE(openHud("Aster"));
    // Holding the first upload for a second keeps it unfinished while the second recording is made
    // and stopped.
    store.rules(R"({"upload": {"pause_s": 1, "times": 1}})");
    forget();
    record(4);
    // The second stops while the first is still up, to the partner.
    quorvel::ChatData::getInstance()->setPrivateTarget("Bryn");
    record(2);
    // The partner changes again before either answer is in. The second recording was stopped while
    // Bryn was set, so its line must go to Bryn and not to Corin.
    quorvel::ChatData::getInstance()->setPrivateTarget("Corin");
    EXPECT_EQ(manager()->getWaitingRecordings(), 2u);
    // One call hands out one result, so two uploads need two calls.
    ASSERT_TRUE(deliverOne());
    ASSERT_TRUE(deliverOne());
    const std::vector<worldtest::Sent> team = sentOf(0x8002, 1);
    const std::vector<worldtest::Sent> secret = sentOf(0x8000, 1);
    ASSERT_EQ(team.size(), 1u);
    ASSERT_EQ(secret.size(), 1u);
    EXPECT_NE(team[0].body.find(wire(quorvel::chat::buildVoiceContent("v1.amr", "3"))), std::string::npos);
    EXPECT_NE(secret[0].body.find(wire("Bryn")), std::string::npos) << "the partner at its stop";
    EXPECT_NE(secret[0].body.find(wire(quorvel::chat::buildVoiceContent("v2.amr", "3"))), std::string::npos);
    // Each stored name holds its own recording, the one the server kept.
    std::string first, second;
    ASSERT_TRUE(qvtest::QVTestTempDir::readFile(store.root() + "v1.amr", first));
    ASSERT_TRUE(qvtest::QVTestTempDir::readFile(store.root() + "v2.amr", second));
    // The fake recorder ends a recording's bytes with its working file's name, so two recordings
    // differ. Without that, swapped files would go unnoticed in the two checks below.
    EXPECT_NE(first, second);
    EXPECT_EQ(readCached("v1.amr"), first);
    EXPECT_EQ(readCached("v2.amr"), second);
}

TEST_F(VoiceManagerTest, TheServersAnswerDecidesWhatIsSent) {
    ASSERT_TRUE(openHud("Aster"));
    // An empty notice means that the notice is not checked, not that none may appear.
    struct Case {
        const char* what;
        const char* rule;
        bool sent;
        const char* notice;
    } cases[] = {
        {"quoted status", R"({"upload": {"reply": "{\"status\":\"1\",\"message\":\"\",\"filename\":\"x1.amr\"}"}})",
         true, ""},
        {"bare status", R"({"upload": {"reply": "{\"status\":1,\"message\":\"\",\"filename\":\"x1.amr\"}"}})", false,
         ""},
        {"refused", R"({"upload": {"refuse": "Voice is off today."}})", false, "Voice is off today."},
        {"a name leaving the cache", R"({"upload": {"reply": "{\"status\":\"1\",\"filename\":\"../x.amr\"}"}})",
         false, ""},
        {"no name", R"({"upload": {"reply": "{\"status\":\"1\",\"filename\":\"\"}"}})", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        store.rules(c.rule);
        forget();
        record(4);
        ASSERT_TRUE(deliverOne());
        runSeconds(0.3);
        // The count is checked after a short run in both directions, so a line sent wrongly in a
        // refused case has had time to show.
        EXPECT_EQ(sentOf(0x8002, c.sent ? 1 : 0).size(), c.sent ? 1u : 0u);
        if (*c.notice != 0) {
            EXPECT_EQ(noticeText(), c.notice);
        }
        // Whatever the answer, its recording leaves the queue. One left behind could be taken for
        // the next upload's.
        EXPECT_EQ(manager()->getWaitingRecordings(), 0u);
    }
}

TEST_F(VoiceManagerTest, AFailedUploadEndsTheWaitAtOnce) {
    ASSERT_TRUE(openHud("Aster"));
    store.rules(R"({"upload": {"fail": 500}})");
    forget();
    record(4);
    // This has to hold first, or the check after the delivery would pass for a wait that never
    // began.
    EXPECT_TRUE(quorvel::TopMessage::getInstance()->isWaiting());
    ASSERT_TRUE(deliverOne());
    EXPECT_FALSE(quorvel::TopMessage::getInstance()->isWaiting()) << "not its forty seconds";
    runSeconds(0.3);
    EXPECT_TRUE(sentOf(0x8002).empty());
}

TEST_F(VoiceManagerTest, ThreeNamesPlayInTurnAndAnUncachedOneIsFetchedFirst) {
    writeCached("a.amr", "#!AMR\na");
    writeCached("c.amr", "#!AMR\nc");
    // Only b is missing from the cache; it lies in the store, so its turn needs a download.
    ASSERT_TRUE(store.put("b.amr", "#!AMR\nb"));
    for (const char* name : {"a.amr", "b.amr", "c.amr"}) manager()->addAutoPlay(name);
    manager()->updateAutoPlay();
    ASSERT_EQ(fake().played.size(), 1u);
    EXPECT_EQ(fake().played[0], cached("a.amr"));
    manager()->updateAutoPlay();
    EXPECT_EQ(fake().played.size(), 1u) << "one at a time";
    // The end of playback takes a.amr off the list but starts nothing; the next line begins with
    // the next updateAutoPlay().
    fake().endPlayback();
    EXPECT_EQ(manager()->getAutoPlayNames(), (std::vector<std::string>{"b.amr", "c.amr"}));
    manager()->updateAutoPlay();
    EXPECT_EQ(fake().played.size(), 1u) << "b is fetched first";
    EXPECT_EQ(manager()->getCurrentAutoName(), "b.amr");
    // The finished download starts b.amr by itself, with no updateAutoPlay() in between.
    ASSERT_TRUE(deliverOne());
    ASSERT_EQ(fake().played.size(), 2u);
    EXPECT_EQ(fake().played[1], cached("b.amr"));
    fake().endPlayback();
    manager()->updateAutoPlay();
    ASSERT_EQ(fake().played.size(), 3u);
    EXPECT_EQ(fake().played[2], cached("c.amr"));
    fake().endPlayback();
    EXPECT_TRUE(manager()->getAutoPlayNames().empty());
    EXPECT_FALSE(manager()->isPlaying());
}

TEST_F(VoiceManagerTest, AFailedDownloadGivesItsTurnAway) {
    writeCached("next.amr", "#!AMR\nn");
    manager()->addAutoPlay("missing.amr");
    manager()->addAutoPlay("next.amr");
    manager()->updateAutoPlay();
    EXPECT_EQ(manager()->getCurrentAutoName(), "missing.amr");
    // The store does not have this file, so the result is a failure. It must clear the current
    // name and drop it from the list, or next.amr would wait behind it for good.
    ASSERT_TRUE(deliverOne());
    EXPECT_EQ(manager()->getCurrentAutoName(), "");
    EXPECT_EQ(manager()->getAutoPlayNames(), std::vector<std::string>{"next.amr"});
    manager()->updateAutoPlay();
    ASSERT_EQ(fake().played.size(), 1u) << "the next one is not held back";
    EXPECT_EQ(fake().played[0], cached("next.amr"));
}

TEST_F(VoiceManagerTest, ADownloadCutHalfWaySaysSoAndPlaysNothing) {
    ASSERT_TRUE(openHud("Aster"));
    store.rules(R"({"/upload/half.amr": {"cut": 100}})");
    // At 4006 bytes the file is well below the size that the transfers accept, so only the cut can
    // make it fail.
    ASSERT_TRUE(store.put("half.amr", "#!AMR\n" + std::string(4000, 'v')));
    manager()->addAutoPlay("half.amr");
    manager()->updateAutoPlay();
    ASSERT_TRUE(deliverOne());
    EXPECT_EQ(noticeText(), "t6/901");
    EXPECT_TRUE(fake().played.empty());
    EXPECT_FALSE(isCached("half.amr")) << "nothing partial is kept";
}

TEST_F(VoiceManagerTest, APlayerThatRefusesLeavesNothingPlaying) {
    writeCached("p.amr", "#!AMR\np");
    ASSERT_TRUE(manager()->startRecording());
    // The fake returns without a word when asked to play during a recording, so the manager cannot
    // take the call itself as proof that something plays.
    manager()->playFile(cached("p.amr"));
    EXPECT_FALSE(manager()->isPlaying()) << "the player refuses while recording";
    manager()->stopRecording(false);
    EXPECT_FALSE(manager()->stopAll()) << "nothing was playing";
    // The refused attempt must leave no trace that blocks a later turn.
    manager()->addAutoPlay("p.amr");
    manager()->updateAutoPlay();
    EXPECT_TRUE(manager()->isPlaying());
}

// A logout ends the login's voice: the line playing stops, the lines it
// was sent do not play to the next login, and its recording still going up
// is not sent in the next one's name.
TEST_F(VoiceManagerTest, ALoginsVoiceEndsWithIt) {
    writeCached("playing.amr", "#!AMR\np");
    writeCached("waiting.amr", "#!AMR\nw");
    // The pause keeps the upload on its way across the logout, so that its answer arrives in
    // Bryn's session.
    store.rules(R"({"upload": {"pause_s": 1, "times": 1}})");
    ASSERT_TRUE(openHud("Aster"));
    forget();
    record(4);
    ASSERT_EQ(manager()->getWaitingRecordings(), 1u);
    manager()->addAutoPlay("playing.amr");
    manager()->addAutoPlay("waiting.amr");
    manager()->updateAutoPlay();
    ASSERT_TRUE(fake().playing);
    leaveGame(Leaving::kLogout);
    EXPECT_FALSE(fake().playing);
    EXPECT_FALSE(manager()->isPlaying());
    EXPECT_TRUE(manager()->getAutoPlayNames().empty());
    EXPECT_EQ(manager()->getWaitingRecordings(), 0u);
    ASSERT_TRUE(openHud("Bryn"));
    manager()->updateAutoPlay();
    // The list still holds just the line started before the logout, so waiting.amr was not played
    // to Bryn.
    EXPECT_EQ(fake().played, std::vector<std::string>{cached("playing.amr")});
    // Aster's upload does finish and its result is handed out; the manager has to drop it because
    // the recording is no longer waiting.
    ASSERT_TRUE(deliverOne());
    ASSERT_TRUE(waitUntilAnswered());
    EXPECT_TRUE(sentOf(0x8002).empty());
}

TEST_F(VoiceManagerTest, WithoutACaptureDeviceNothingIsRecorded) {
    fake().noDevice = true;
    EXPECT_FALSE(manager()->startRecording());
    EXPECT_FALSE(manager()->isRecording());
    // Stopping for sending after a failed start must not queue an upload, since there is no
    // recording behind it.
    manager()->stopRecording(true);
    EXPECT_EQ(manager()->getWaitingRecordings(), 0u);
}

}  // namespace
