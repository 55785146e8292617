// The voice transfers against the voice store stand-in: one request per
// name, the cache named by base name, whole files only, the pending names,
// one result per update, the upload's form, and the names that are never
// fetched.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/quorvelsoft/net/NHttpRequest.h"
#include "tests/game/features/social/voice/VoiceTestSupport.h"

namespace {

using quorvel::VoiceRequestPack;

// Keeps a copy of each result in the order of dispatch, so a test can check both how many came and
// what they held.
struct Heard : quorvel::VoiceRequestListener {
    std::vector<VoiceRequestPack> packs;
    void onRequestResult(VoiceRequestPack pack) override { packs.push_back(pack); }
};

class VoiceTransferTest : public voicetest::VoiceTest {
protected:
    // The listener is registered as a plain pointer, after the base has set up the request object.
    // TearDown destroys that object before the fixture's members go, so the pointer does not
    // outlive heard.
    void SetUp() override {
        VoiceTest::SetUp();
        // Not the manager: these tests read the results themselves.
        heard = std::make_unique<Heard>();
        request()->addListener(heard.get());
    }
    std::unique_ptr<Heard> heard;
};

std::string bytes(size_t n) {
    // After the six header bytes the value follows the position in a cycle of seven, so a shifted
    // or shortened file does not compare equal. The same length gives the same bytes again, which
    // lets a test rebuild what it expects.
    std::string b = "#!AMR\n";
    while (b.size() < n) b += char(0x3c + b.size() % 7);
    b.resize(n);
    return b;
}

TEST_F(VoiceTransferTest, ANameIsFetchedOnceByItsPathAndCachedByItsBaseName) {
    ASSERT_TRUE(store.put("def.amr", bytes(900)));
    request()->download("abc/def.amr");
    request()->download("abc/def.amr");
    // Not an exact count, because the worker may already have finished the first download by now.
    EXPECT_LE(request()->getPendingDownloads().size(), 1u) << "the second asks nothing";
    ASSERT_TRUE(deliverOne());
    ASSERT_EQ(heard->packs.size(), 1u);
    EXPECT_EQ(heard->packs[0].getType(), VoiceRequestPack::kDownload);
    EXPECT_EQ(heard->packs[0].getText(), "def.amr");
    EXPECT_FALSE(heard->packs[0].isFailed());
    EXPECT_EQ(readCached("def.amr"), bytes(900));
    EXPECT_TRUE(request()->getPendingDownloads().empty());
    // A direct download asks the store again although def.amr is cached by now; it is
    // prepareVoiceFile that looks in the cache first. The leading slash is not doubled in the
    // requested path.
    request()->download("/def.amr");
    ASSERT_TRUE(deliverOne());
    const std::vector<std::string> log = store.log();
    ASSERT_EQ(log.size(), 2u) << "two downloads of one name asked once";
    EXPECT_NE(log[0].find("\"/upload/abc/def.amr\""), std::string::npos) << log[0];
    EXPECT_NE(log[1].find("\"/upload/def.amr\""), std::string::npos) << log[1];
    EXPECT_EQ(quorvel::prepareVoiceFile("abc/def.amr"), cached("def.amr")) << "then it is found in the cache";
}

TEST_F(VoiceTransferTest, AFailureAndALaterCompletionBothLeaveThePendingQueue) {
    ASSERT_TRUE(store.put("b.amr", bytes(400)));
    ASSERT_TRUE(store.put("c.amr", bytes(400)));
    // The pause keeps c.amr pending while the other two finish, so the queue can be seen partly
    // drained.
    store.rules(R"({"/upload/c.amr": {"pause_s": 1.5}})");
    request()->download("a.amr");  // the store has none: 404
    request()->download("b.amr");
    request()->download("c.amr");
    ASSERT_TRUE(waitResults(2));
    // Names leave the pending list when their transfer ends, not when the result is dispatched:
    // nothing has been handed out yet and only c.amr is left.
    EXPECT_EQ(request()->getPendingDownloads(), std::vector<std::string>{"c.amr"});
    request()->dispatchResult();
    ASSERT_EQ(heard->packs.size(), 1u) << "one result per update";
    EXPECT_EQ(heard->packs[0].getText(), "a.amr");
    EXPECT_TRUE(heard->packs[0].isFailed()) << "a refused download is a failed result, not silence";
    request()->dispatchResult();
    ASSERT_EQ(heard->packs.size(), 2u);
    EXPECT_EQ(heard->packs[1].getText(), "b.amr");
    EXPECT_FALSE(heard->packs[1].isFailed());
    ASSERT_TRUE(deliverOne());
    EXPECT_TRUE(request()->getPendingDownloads().empty());
    EXPECT_FALSE(isCached("a.amr"));
    EXPECT_TRUE(isCached("c.amr"));
}

TEST_F(VoiceTransferTest, OnlyWholeFilesReachTheCache) {
    // The sizes lie on either side of the limit: 32 * 1024 is 32768 bytes and passes, 70 * 1024 is
    // 71680 and is over the 65536 of 64 KB. The other three cases are small files, so their
    // failure comes from the transfer and not from the size.
    struct Case {
        const char* what;
        const char* rule;
        size_t size;
        bool whole;
    } cases[] = {
        {"32 KB", "{}", 32 * 1024, true},
        {"past 64 KB", "{}", 70 * 1024, false},
        {"cut", R"({"/upload/f.amr": {"cut": 100}})", 4000, false},
        {"refused", R"({"/upload/f.amr": {"fail": 500}})", 4000, false},
        {"stalled and closed", R"({"/upload/f.amr": {"stall": 100, "stall_s": 0.2}})", 4000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The first case leaves a good f.amr in the cache. If it stayed, the failing cases would
        // find it and look like successes.
        std::remove(cached("f.amr").c_str());
        heard->packs.clear();
        store.rules(c.rule);
        ASSERT_TRUE(store.put("f.amr", bytes(c.size)));
        request()->download("f.amr");
        ASSERT_TRUE(deliverOne());
        ASSERT_EQ(heard->packs.size(), 1u);
        EXPECT_EQ(heard->packs[0].isFailed(), !c.whole);
        EXPECT_EQ(isCached("f.amr"), c.whole);
        if (c.whole) {
            EXPECT_EQ(readCached("f.amr"), bytes(c.size));
        }
        // A failed transfer must not leave its partial file under the temporary name either.
        EXPECT_FALSE(isCached("f.amr.part")) << "no part is left behind";
        EXPECT_TRUE(request()->getPendingDownloads().empty());
    }
}

TEST_F(VoiceTransferTest, ADownloadThatCannotBeWrittenFails) {
    ASSERT_TRUE(store.put("w.amr", bytes(600)));
    // A file where the cache folder belongs.
    std::string dir = cached("");
    // Without its trailing slash the path can name a plain file, which then stands where the
    // folder would have to be created.
    dir.pop_back();
    std::filesystem::create_directories(std::filesystem::path(dir).parent_path());
    ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(dir, "not a folder"));
    request()->download("w.amr");
    ASSERT_TRUE(deliverOne());
    ASSERT_EQ(heard->packs.size(), 1u);
    // The store answers in full here, so the failure comes from the write alone. It must be
    // reported like a failed transfer and must free the pending name.
    EXPECT_TRUE(heard->packs[0].isFailed());
    EXPECT_TRUE(request()->getPendingDownloads().empty());
    // Takes the blocking file away again so that the folder can be created later.
    std::remove(dir.c_str());
}

TEST_F(VoiceTransferTest, NamesOutsideTheVoiceSetAreNeverFetched) {
    for (const char* name : {"../x.amr", "a/../x.amr", "a/./x.amr", "..", "a b.amr", "a%2f.amr", "a\\b.amr",
                             "a//b.amr", "abc/", "", "/", "x.amr?y", "\xc3\xa9.amr"}) {
        SCOPED_TRACE(name);
        // An empty path is the answer for a refused name, and the same names give no cache path
        // either. They cover steps to a parent folder, empty path parts, a missing base name and
        // characters such as a space, a percent sign, a backslash, a question mark or a non-ASCII
        // letter.
        EXPECT_EQ(quorvel::prepareVoiceFile(name), "");
        EXPECT_EQ(quorvel::getVoiceCachePath(name), "");
    }
    EXPECT_TRUE(store.log().empty()) << "nothing was asked";
    // The store's log alone could be read too early, before a request got there; a name that had
    // been queued would show up here.
    EXPECT_TRUE(request()->getPendingDownloads().empty());
    // The folder part is dropped and the result is relative to the save folder. Names that differ
    // only in their folder therefore share one cache file.
    EXPECT_EQ(quorvel::getVoiceCachePath("abc/de-f_1.amr"), "res/cache/v/de-f_1.amr");
    EXPECT_EQ(quorvel::getVoiceFileName("abc/def.amr"), "def.amr");
    EXPECT_EQ(quorvel::getVoiceFileName("def.amr"), "def.amr");
    // The space becomes %20 and the percent sign %25, while the slash stays as a separator.
    EXPECT_EQ(quorvel::voiceUrlPath("a b/%.amr"), "a%20b/%25.amr");
}

TEST_F(VoiceTransferTest, TheUploadPostsItsFourPartsInOrderAndTheReplyComesBack) {
    // Building the request sends nothing, so its settings can be read without an upload. The
    // caller owns the returned object.
    std::unique_ptr<qv::NHttpRequest> made(quorvel::VoiceRequest::makeUpload(23, "aster", nullptr, 0));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->stallLimit, quorvel::VoiceRequest::kUploadStallSeconds);
    // The number is checked beside the constant, so a change to the constant alone is noticed
    // here.
    EXPECT_EQ(made->stallLimit, 40);
    EXPECT_EQ(made->method, 2);
    EXPECT_EQ(made->url, "http://127.0.0.1/upload");
    EXPECT_EQ(made->port, store.port);
    const std::string recording = bytes(1200);
    request()->upload(23, "aster", reinterpret_cast<const uint8_t*>(recording.data()), int(recording.size()));
    ASSERT_TRUE(deliverOne());
    ASSERT_EQ(heard->packs.size(), 1u);
    EXPECT_EQ(heard->packs[0].getType(), VoiceRequestPack::kUpload);
    // The reply is passed on as raw text; picking out its members is left to whoever receives the
    // result.
    EXPECT_EQ(heard->packs[0].getText(), R"({"status":"1","message":"","filename":"v1.amr"})");
    const std::vector<std::string> log = store.log();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find(R"("fields": ["appid", "account", "type", "userfile"])"), std::string::npos) << log[0];
    EXPECT_NE(log[0].find(R"("appid": "23")"), std::string::npos) << log[0];
    EXPECT_NE(log[0].find(R"("type": "1")"), std::string::npos) << log[0];
    // The form carries a fixed file name, while the name under which the recording is kept,
    // v1.amr, is chosen by the store and comes back in the reply.
    EXPECT_NE(log[0].find(R"("file": "1.spx", "size": 1200)"), std::string::npos) << log[0];
    std::string kept;
    ASSERT_TRUE(qvtest::QVTestTempDir::readFile(store.root() + "v1.amr", kept));
    EXPECT_EQ(kept, recording);
}

TEST(VoiceReply, MembersAreReadUpToTheirClosingQuote) {
    const std::string stored = R"({"status":"1","message":"","filename":"x1.amr"})";
    EXPECT_EQ(quorvel::getJsonValue(stored, "status"), "1");
    EXPECT_EQ(quorvel::getJsonValue(stored, "message"), "");
    EXPECT_EQ(quorvel::getJsonValue(stored, "filename"), "x1.amr");
    // The reader expects a quoted value, so a bare 1 does not read as "1". That is why the manager
    // sends nothing for a reply with an unquoted status.
    EXPECT_NE(quorvel::getJsonValue(R"({"status":1,"message":"","filename":"x1.amr"})", "status"), "1")
        << "a bare number is cut two characters after the colon";
    // An empty reply, a missing member and a text that ends right after the colon all give an
    // empty string, so a caller can treat them alike.
    EXPECT_EQ(quorvel::getJsonValue("", "status"), "");
    EXPECT_EQ(quorvel::getJsonValue(stored, "missing"), "");
    EXPECT_EQ(quorvel::getJsonValue(R"({"status":)", "status"), "");
}

}  // namespace
