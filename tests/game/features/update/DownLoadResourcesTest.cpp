#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <functional>
#include <memory>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "DownloadStandin.h"
#include "engine/quorvelsoft/io/FileControl.h"
#include "engine/quorvelsoft/thread/TaskManager.h"
#include "game/core/MyTexture2DManager.h"
#include "game/features/update/DownLoadResources.h"
#include "game/features/update/PackList.h"
#include "game/core/ResourceData.h"
#include "support/qv/DiskFaults.h"
#include "support/qv/QVTestRoots.h"
#include "support/qv/TestPackWriter.h"
#include "support/qv/TestZipWriter.h"

using quorvel::DownloadState;
using quorvel::DownLoadResources;
using quorvel::ResourceData;

namespace {

using qvtest::readAll;

std::string kDir;  // the update directory of this machine, set by the fixture

// Tests the condition before the deadline, so false means the time ran out and not that the
// condition failed once. The condition may run many times and must bear being repeated.
bool waitUntil(const std::function<bool()>& done, int ms = 15000) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

class StartupUpdater : public ::testing::Test {
protected:
    void SetUp() override {
        kDir = ::getUpdateDirectory();
        qv::FileControl::setRootKind(2);
        serve = roots.tmp().path() + "serve/";
        mkdir(serve.c_str(), 0700);
        standin = std::make_unique<qvtest::DownloadStandin>(serve, roots.tmp().path());
        ASSERT_TRUE(standin->ok());
        const std::string base = "http://127.0.0.1:" + std::to_string(standin->port()) + "/";
        std::ofstream(roots.res("system.ini")) << "[Http]\nurlB=" << base << "\nportB=" << standin->port() << "\n";
        DownLoadResources::setVersionBaseUrl(base);
        DownLoadResources::setResourceCheck(false);
        // A short delay keeps the tests that go through the version file's retries quick; a test
        // that measures the delay sets its own.
        DownLoadResources::setRetryDelayMs(10);
        ResourceData::getInstance()->clear();
        // Set after clear(), the order that a test clearing the singleton halfway has to repeat.
        ResourceData::getInstance()->fullResources = true;
    }
    // Deletes the updater that the test left, before the records are cleared. A test that deletes
    // it earlier must set the pointer to null, or it would be deleted twice here.
    void TearDown() override {
        delete updater;
        updater = nullptr;
        ResourceData::getInstance()->clear();
    }
    std::string saved(const std::string& relative) {
        std::string out;
        qv::FileControl::getSavePath(out, relative.c_str());
        return out;
    }
    // An ofstream does not make missing directories, so they are created first. That call takes
    // the relative name, while the stream needs the full path from saved().
    void writeSaved(const std::string& relative, const std::string& data) {
        qv::FileControl::createParentDirectories(relative);
        std::ofstream(saved(relative), std::ios::binary) << data;
    }
    bool savedExists(const std::string& relative) {
        struct stat st;
        return stat(saved(relative).c_str(), &st) == 0;
    }
    // Makes the directories one level at a time: "a/b/c.zip" makes a, then a/b, then writes the
    // file. Stepping past the slash just found keeps find from returning it again without end.
    void writeServed(const std::string& relative, const std::string& data) {
        std::string dir = serve;
        size_t at = 0;
        while ((at = relative.find('/', at)) != std::string::npos) {
            mkdir((serve + relative.substr(0, at)).c_str(), 0700);
            ++at;
        }
        std::ofstream(serve + relative, std::ios::binary) << data;
    }
    // A pack (with a marker entry) and its archive; returns the version lines.
    std::string makePack(const std::string& name, const std::string& payload, std::string* pack = nullptr,
                         std::string* zip = nullptr, const std::string& field0 = "x", bool stored = true) {
        qvtest::TestPackWriter w;
        w.add("/" + name + "/marker.txt", payload);
        const std::string mpq = w.build();
        const std::string zipPath = roots.tmp().path() + name + ".zip";
        qvtest::writeTestZip(zipPath, {{name + ".mpq", mpq, stored}});
        const std::string archive = readAll(zipPath);
        // The archive is served at once, but the version list is not: the caller has to serve the
        // returned lines, alone or joined with those of other packs.
        writeServed(kDir + "all/" + name + ".mpq.zip", archive);
        if (pack) *pack = mpq;
        if (zip) *zip = archive;
        // Two lines of the form field:size:path, the pack first and then its archive. A 500-byte
        // pack in a 640-byte archive gives "x:500:...mpq" and "x:640:...mpq.zip"; field0 replaces
        // the first field of the archive's line alone.
        return "x:" + std::to_string(mpq.size()) + ":" + kDir + "all/" + name + ".mpq\n" + field0 + ":" +
               std::to_string(archive.size()) + ":" + kDir + "all/" + name + ".mpq.zip\n";
    }
    // Keeps the answer that ended the wait, so the updater is not polled again for it. On a
    // timeout it returns -1, which fails the caller's comparison.
    int pollUntilAnswer() {
        int answer = -1;
        waitUntil([&] { return (answer = updater->pollStartupResult()) != -1; });
        return answer;
    }
    // Drives the download scene's steps: 4, 9, 2, 6 and the mount.
    void driveDownload() {
        // A failed ASSERT in this helper returns from the helper only; the calling test goes on to
        // its own checks.
        updater->startDownload();
        ASSERT_TRUE(waitUntil([&] {
            const DownloadState s = updater->getDownLoadEvent();
            return s == DownloadState::kUnpackPending || s == DownloadState::kTransferFailed;
        }));
        ASSERT_EQ(updater->getDownLoadEvent(), DownloadState::kUnpackPending);
        updater->setDownLoadEvent(DownloadState::kUnpacking);
        // The unpack reaches kMounting without update(), whereas the mount after it needs update()
        // to be called, hence two separate waits.
        ASSERT_TRUE(waitUntil([&] { return updater->getDownLoadEvent() == DownloadState::kMounting; }));
        ASSERT_TRUE(waitUntil([&] { updater->update(); return updater->isMountedAll(); }));
    }

    qvtest::QVTestRoots roots;
    std::string serve;
    std::unique_ptr<qvtest::DownloadStandin> standin;
    DownLoadResources* updater = nullptr;
};

}  // namespace

TEST_F(StartupUpdater, AllPresentMountsAtOnceAndAnswersLogin) {
    std::string pack;
    const std::string lines = makePack("present", "p1", &pack);
    writeServed(kDir + "update_version.txt", lines);
    writeSaved("res/" + kDir + "all/present.mpq", pack);
    updater = DownLoadResources::getInstance(1);
    EXPECT_EQ(pollUntilAnswer(), 1);
    EXPECT_TRUE(updater->isMountedAll());
    EXPECT_FALSE(updater->needsWorkFlag());
    EXPECT_TRUE(ResourceData::getInstance()->isPartLoaded("all"));
    // The list has two lines for the pack, one for the pack and one for its archive, and they make
    // a single record.
    EXPECT_EQ(ResourceData::getInstance()->getPartRecords("all").size(), 1u);
}

TEST_F(StartupUpdater, MissingPackIsFetchedUnpackedAndMounted) {
    std::string pack;
    writeServed(kDir + "update_version.txt", makePack("fetched", "f1", &pack));
    updater = DownLoadResources::getInstance(1);
    EXPECT_EQ(pollUntilAnswer(), 4);
    driveDownload();
    EXPECT_EQ(readAll(saved("res/" + kDir + "all/fetched.mpq")), pack);
    // Once the pack is in place, neither the archive nor the .unzip work directory may remain
    // beside it.
    EXPECT_FALSE(savedExists("res/" + kDir + "all/fetched.mpq.zip"));
    EXPECT_FALSE(savedExists("res/" + kDir + "all/.unzip"));
    EXPECT_TRUE(ResourceData::getInstance()->isPartLoaded("all"));
    // The percentage stays below 100 even after the mount.
    EXPECT_GT(updater->getUnzipPercent(), 0);
    EXPECT_LT(updater->getUnzipPercent(), 100);
}

// What a download host behind a CDN or nginx does: the archive's address
// redirects elsewhere, and the version file and the archive come
// gzip-compressed whether or not they were asked so.
TEST_F(StartupUpdater, ARedirectedAndCompressedDownloadVerifiesAndMounts) {
    std::string pack;
    const std::string lines = makePack("moved", "m1", &pack);
    // The same archive under a second address, the one the redirect leads to.
    writeServed("elsewhere/moved.mpq.zip", readAll(serve + kDir + "all/moved.mpq.zip"));
    writeServed(kDir + "update_version.txt", lines);
    // The rules are JSON keyed by the request path with its leading slash. The listed address only
    // redirects; the compression is applied at the address it points to.
    standin->setRules("{\"/" + kDir + "update_version.txt\": {\"gzip\": true}, \"/" + kDir +
                      "all/moved.mpq.zip\": {\"redirect\": \"/elsewhere/moved.mpq.zip\"},"
                      " \"/elsewhere/moved.mpq.zip\": {\"gzip\": true}}");
    updater = DownLoadResources::getInstance(1);
    EXPECT_EQ(pollUntilAnswer(), 4);
    driveDownload();
    EXPECT_EQ(readAll(saved("res/" + kDir + "all/moved.mpq")), pack);
    EXPECT_TRUE(ResourceData::getInstance()->isPartLoaded("all"));
    // A log line is the path, a space and the offset asked for, with "-" when the file was asked
    // from its start.
    const std::vector<std::string> asked = standin->requests();
    EXPECT_NE(std::find(asked.begin(), asked.end(), "/elsewhere/moved.mpq.zip -"), asked.end())
        << "the redirect was followed";
}

TEST_F(StartupUpdater, PartialArchiveCountsAndResumesFromItsLength) {
    std::string zip;
    writeServed(kDir + "update_version.txt", makePack("resumed", std::string(2000, 'r'), nullptr, &zip));
    ASSERT_GT(zip.size(), 300u);  // the payload keeps the archive above 300 bytes
    // A true prefix of the served archive, so that the bytes from 300 on complete it to a file
    // that unpacks.
    writeSaved("res/" + kDir + "all/resumed.mpq.zip.part", zip.substr(0, 300));
    updater = DownLoadResources::getInstance(1);
    EXPECT_EQ(pollUntilAnswer(), 4);
    EXPECT_EQ(updater->getTotalBytes(), zip.size());
    // The partial file counts before the transfer starts, so progress begins at 300 of the full
    // size and not at zero.
    EXPECT_EQ(updater->getDownloadedBytes(), 300u);
    driveDownload();
    const auto log = standin->requests();
    EXPECT_NE(std::find(log.begin(), log.end(), "/" + kDir + "all/resumed.mpq.zip 300"), log.end());
}

TEST_F(StartupUpdater, LongerArchiveIsFetchedFromZero) {
    std::string zip;
    writeServed(kDir + "update_version.txt", makePack("longer", "l1", nullptr, &zip));
    // A partial file 200 bytes longer than the listed size cannot be resumed. It counts as 0 bytes
    // and the request goes out without an offset.
    writeSaved("res/" + kDir + "all/longer.mpq.zip.part", zip + std::string(200, 'x'));
    updater = DownLoadResources::getInstance(1);
    EXPECT_EQ(pollUntilAnswer(), 4);
    EXPECT_EQ(updater->getDownloadedBytes(), 0u);
    driveDownload();
    const auto log = standin->requests();
    EXPECT_NE(std::find(log.begin(), log.end(), "/" + kDir + "all/longer.mpq.zip -"), log.end());
}

TEST_F(StartupUpdater, FailedTransferGivesSevenWithItsBytesCounted) {
    writeServed(kDir + "update_version.txt", makePack("cut", std::string(20000, 'c')));
    standin->setRules("{\"/" + kDir + "all/cut.mpq.zip\": {\"cut\": 100}}");
    updater = DownLoadResources::getInstance(1);
    EXPECT_EQ(pollUntilAnswer(), 4);
    updater->startDownload();
    ASSERT_TRUE(waitUntil([&] { return updater->getDownLoadEvent() == DownloadState::kTransferFailed; }));
    // What arrived stays on disk as the resume point and is counted.
    EXPECT_EQ(DownLoadResources::partLength(kDir + "all/cut.mpq.zip"), 100u);
    EXPECT_EQ(updater->getDownloadedBytes(), DownLoadResources::partLength(kDir + "all/cut.mpq.zip"));
}

TEST_F(StartupUpdater, VersionFileIsRetriedFiveTimesThenTheAnswerIsMinusTwo) {
    standin->setRules("{\"/" + kDir + "update_version.txt\": {\"fail\": 500}}");
    updater = DownLoadResources::getInstance(1);
    EXPECT_EQ(pollUntilAnswer(), -2);
    int asked = 0;
    for (const std::string& line : standin->requests())
        if (line.find("update_version.txt") != std::string::npos) ++asked;
    // The first request plus the retries, all of them answered with a 500.
    EXPECT_EQ(asked, 1 + DownLoadResources::kMaxVersionRetries);
}

TEST_F(StartupUpdater, EmptyVersionFileDeletesNothing) {
    // Taken literally, an empty list would mean that no installed pack is wanted any more. The
    // packs of this update directory and of another must both survive it.
    writeServed(kDir + "update_version.txt", "");
    writeSaved("res/" + kDir + "all/old.mpq", "keep");
    writeSaved("res/updates_etc_g3z/all/other.mpq", "keep");
    // This kept list names no pack, so there is nothing to fall back on and the answer is -2
    // instead of a login.
    writeSaved("res/update_version.txt", "the last good list");
    updater = DownLoadResources::getInstance(1);
    EXPECT_EQ(pollUntilAnswer(), -2) << "an error with its retry box, not an empty login";
    EXPECT_TRUE(updater->isListUnusable());
    EXPECT_EQ(readAll(saved("res/update_version.txt")), "the last good list");
    EXPECT_TRUE(savedExists("res/" + kDir + "all/old.mpq"));
    EXPECT_TRUE(savedExists("res/updates_etc_g3z/all/other.mpq"));
}

TEST_F(StartupUpdater, AnUnreadableListStartsOnTheInstalledPacks) {
    std::string pack;
    const std::string lines = makePack("present", "p1", &pack);
    // The kept list lies directly under res/, not in the update directory that the served one
    // comes from.
    writeSaved("res/update_version.txt", lines);
    writeSaved("res/" + kDir + "all/present.mpq", pack);
    writeSaved("res/" + kDir + "all/stale.mpq", "kept");
    // An empty body and a web page, such as a network's sign-in page, both arrive as successful
    // downloads yet hold no pack lines.
    for (const char* served : {"", "<html><body>Sign in</body></html>"}) {
        SCOPED_TRACE(served);
        // The previous round registered and mounted its packs; without a clear the next round
        // could pass on that leftover state.
        ResourceData::getInstance()->clear();
        ResourceData::getInstance()->fullResources = true;
        writeServed(kDir + "update_version.txt", served);
        updater = DownLoadResources::getInstance(1);
        EXPECT_EQ(pollUntilAnswer(), 1) << "the login on what is installed";
        EXPECT_TRUE(updater->isListUnusable());
        EXPECT_TRUE(updater->isStartedOnInstalled()) << "the scene says the list could not be read";
        EXPECT_TRUE(updater->isMountedAll());
        EXPECT_TRUE(ResourceData::getInstance()->isPartLoaded("all"));
        EXPECT_EQ(readAll(saved("res/update_version.txt")), lines) << "the kept list stays";
        EXPECT_TRUE(savedExists("res/" + kDir + "all/stale.mpq")) << "nothing is cleaned on an unreadable list";
        // Deleted so that the next getInstance starts over, and set to null for TearDown.
        delete updater;
        updater = nullptr;
    }
    // A kept list whose packs are not all there is nothing to start on.
    ResourceData::getInstance()->clear();
    ResourceData::getInstance()->fullResources = true;
    // The kept list now names two packs with only one installed, while the served file is still
    // the web page of the last round. Serving the archive of "absent" does not help, since the
    // updater has no readable list to download by.
    writeSaved("res/update_version.txt", lines + makePack("absent", "p2"));
    updater = DownLoadResources::getInstance(1);
    EXPECT_EQ(pollUntilAnswer(), -2);
    EXPECT_FALSE(updater->isStartedOnInstalled());
}

TEST_F(StartupUpdater, AFullDiskAtTheVersionFileIsSaidAtOnce) {
    // With a second between tries, five retries would take at least 5 seconds, so finishing below
    // that shows that none were made.
    DownLoadResources::setRetryDelayMs(1000);
    writeServed(kDir + "update_version.txt", makePack("big", std::string(6000, 'b')));
    // No byte can be written while this object lives, so saving the version file is the first
    // thing to fail.
    qvtest::DiskFullAfter full(0);
    const auto start = std::chrono::steady_clock::now();
    updater = DownLoadResources::getInstance(1);
    EXPECT_EQ(pollUntilAnswer(), -2);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5)) << "no retries first";
    EXPECT_NE(updater->getFileError(), 0);
    int asked = 0;
    for (const std::string& line : standin->requests())
        if (line.find("update_version.txt") != std::string::npos) ++asked;
    EXPECT_EQ(asked, 1);
}

TEST_F(StartupUpdater, WrongDigestDropsTheArchiveAndTheRetryFetchesItAgain) {
    // A first field of 64 characters is compared with the archive's digest, and this one does not
    // match. The "x" of the other tests lets the archive through.
    writeServed(kDir + "update_version.txt", makePack("digest", "d1", nullptr, nullptr, std::string(64, 'a')));
    updater = DownLoadResources::getInstance(1);
    EXPECT_EQ(pollUntilAnswer(), 4);
    updater->startDownload();
    ASSERT_TRUE(waitUntil([&] { return updater->getDownLoadEvent() == DownloadState::kUnpackPending; }));
    updater->setDownLoadEvent(DownloadState::kUnpacking);
    // The state stays at kUnpacking after a mismatch, so the archive's disappearance is what shows
    // that the check has run.
    ASSERT_TRUE(waitUntil([&] { return !savedExists("res/" + kDir + "all/digest.mpq.zip"); }));
    // Something that must not happen cannot be waited for; the pause gives a wrong state change or
    // a written pack time to show.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(updater->getDownLoadEvent(), DownloadState::kUnpacking);
    EXPECT_FALSE(savedExists("res/" + kDir + "all/digest.mpq"));
    // Parsing the list again finds neither pack nor archive, so the work flag is set and the
    // download can start over.
    updater->parseVersionFile();
    EXPECT_EQ(updater->getDownLoadEvent(), DownloadState::kPackListReady);
    EXPECT_TRUE(updater->needsWorkFlag());
}

TEST_F(StartupUpdater, SoundOfAnotherSizeIsExtracted) {
    qvtest::TestPackWriter w;
    // The list inside the pack gives a size for each sound. HELLO has 5 bytes and the saved "old"
    // has 3, so the file is replaced. The second line's path climbs out of res/.
    w.add("/sound/soundlist.txt", "x:5:sound\\hit.mp3\nx:4:../evil.mp3\n");
    w.add("/sound/hit.mp3", "HELLO");
    const std::string mpq = w.build();
    writeSaved("res/" + kDir + "all/sounds.mpq", mpq);
    const std::string zipPath = roots.tmp().path() + "sounds.zip";
    qvtest::writeTestZip(zipPath, {{"sounds.mpq", mpq, true}});
    const std::string zip = readAll(zipPath);
    writeServed(kDir + "update_version.txt", "x:" + std::to_string(mpq.size()) + ":" + kDir + "all/sounds.mpq\nx:" +
                                                 std::to_string(zip.size()) + ":" + kDir + "all/sounds.mpq.zip\n");
    writeSaved("res/sound/hit.mp3", "old");
    updater = DownLoadResources::getInstance(1);
    // The pack itself is already installed, so no download is asked for, and the sound is in place
    // by the time the answer comes.
    EXPECT_EQ(pollUntilAnswer(), 1);
    EXPECT_EQ(readAll(saved("res/sound/hit.mp3")), "HELLO");
    // From res/, "../evil.mp3" would land here, at the top of the save area.
    EXPECT_FALSE(savedExists("evil.mp3"));
}

TEST_F(StartupUpdater, KillMidTransferLeavesPacksIntactAndTheNextRunResumes) {
    std::string keptPack;
    std::string keptZip;
    std::string lines = makePack("kept", "k1", &keptPack, &keptZip);
    std::string zip;
    lines += makePack("killed", std::string(4000, 'k'), nullptr, &zip);
    writeServed(kDir + "update_version.txt", lines);
    writeSaved("res/" + kDir + "all/kept.mpq", keptPack);
    standin->setRules("{\"/" + kDir + "all/killed.mpq.zip\": {\"stall\": 100, \"stall_s\": 30, \"times\": 1}}");
    const std::string partial = kDir + "all/killed.mpq.zip";
    // Empties the output buffers before the fork, so the child does not inherit text that it could
    // print a second time.
    fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        DownLoadResources* d = DownLoadResources::getInstance(1);
        while (d->pollStartupResult() != 4) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        d->startDownload();
        // The child must not return into the test runner; it waits here for the parent's kill
        // while its transfer stalls.
        for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
    }
    ASSERT_GT(child, 0);
    // The parent follows the child through the partial file on disk. The result is kept and
    // asserted after the kill, so a timeout does not leave the child running.
    const bool started = waitUntil([&] { return DownLoadResources::partLength(partial) >= 100; });
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(started);
    EXPECT_EQ(readAll(saved("res/" + kDir + "all/kept.mpq")), keptPack);
    // An unfinished archive exists only under its .part name, so the full name stands for a
    // complete download.
    EXPECT_FALSE(savedExists("res/" + kDir + "all/killed.mpq.zip"));

    updater = DownLoadResources::getInstance(1);
    EXPECT_EQ(pollUntilAnswer(), 4);
    // A 700-byte archive of the kept pack would make this 800, although that archive was not
    // downloaded.
    EXPECT_EQ(updater->getDownloadedBytes(), 100u + keptZip.size());  // the present pack counts whole
    driveDownload();
    const auto log = standin->requests();
    EXPECT_NE(std::find(log.begin(), log.end(), "/" + kDir + "all/killed.mpq.zip 100"), log.end());
    EXPECT_EQ(readAll(saved("res/" + kDir + "all/kept.mpq")), keptPack);
    EXPECT_TRUE(savedExists("res/" + kDir + "all/killed.mpq"));
}

namespace {

// The child's file-size limit turns the unpack's first write past it into a
// SIGKILL, so the kill lands inside the pack being written, every run.
void killOnFileLimit(int) { kill(getpid(), SIGKILL); }

}  // namespace

TEST_F(StartupUpdater, KillMidUnpackLeavesPacksIntactAndTheNextRunUnpacksAgain) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    // The child of a fork taken while other threads run can wait forever on
    // a lock the sanitizer's runtime held at the fork.
    GTEST_SKIP() << "not under a sanitizer: fork of a threaded process";
#endif
    std::string keptPack;
    std::string lines = makePack("kept", "k1", &keptPack);
    // Compressible, so the archive is small and the pack is not.
    std::string pack;
    std::string zip;
    lines += makePack("killed", std::string(3 << 20, 'u'), &pack, &zip, "x", false);
    // The archive has to fit under the child's 1 MiB limit, or the download would hit it before
    // the unpack begins.
    ASSERT_LT(zip.size(), 1u << 20);
    writeServed(kDir + "update_version.txt", lines);
    writeSaved("res/" + kDir + "all/kept.mpq", keptPack);
    const std::string oldPack = "an older, shorter copy of the killed pack";
    // Its size differs from the listed one, so the pack is fetched again, and its content shows
    // whether the old copy was touched before the new one was ready.
    writeSaved("res/" + kDir + "all/killed.mpq", oldPack);
    // Threads do not survive fork: with the task queue started here, the
    // child's queue has no worker, and the child runs the unpack task itself.
    qv::TaskManager::getInstance();
    fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        signal(SIGXFSZ, killOnFileLimit);
        // A write that crosses 1 MiB is cut short there and the next one raises SIGXFSZ. The 3 MiB
        // pack therefore stops at exactly 1 MiB, the size checked after the kill.
        const rlimit limit{1 << 20, 1 << 20};
        setrlimit(RLIMIT_FSIZE, &limit);
        DownLoadResources* d = DownLoadResources::getInstance(1);
        while (d->pollStartupResult() != 4) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        d->startDownload();
        while (d->getDownLoadEvent() != DownloadState::kUnpackPending) {
            // Exit code 2 means the transfer failed and 3 that the unpack ended below the limit;
            // the parent prints the code when no signal ended the child. _exit skips the exit
            // handlers and buffers inherited from the parent.
            if (d->getDownLoadEvent() == DownloadState::kTransferFailed) _exit(2);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        d->setDownLoadEvent(DownloadState::kUnpacking);
        d->run("unzip", 0);
        _exit(3);  // only when the unpack never reached the limit
    }
    ASSERT_GT(child, 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "child exit " << WEXITSTATUS(status);
    ASSERT_EQ(WTERMSIG(status), SIGKILL);
    // Killed inside the unpack: the entry half written, the packs untouched.
    EXPECT_EQ(readAll(saved("res/" + kDir + "all/.unzip/killed.mpq")).size(), size_t(1) << 20);
    EXPECT_EQ(readAll(saved("res/" + kDir + "all/kept.mpq")), keptPack);
    EXPECT_EQ(readAll(saved("res/" + kDir + "all/killed.mpq")), oldPack);
    // The archive outlives the broken unpack, which is what lets the next start unpack without a
    // new download.
    EXPECT_EQ(readAll(saved("res/" + kDir + "all/killed.mpq.zip")), zip);

    updater = DownLoadResources::getInstance(1);
    EXPECT_EQ(pollUntilAnswer(), 4);
    // The half-written entry is removed during startup, before the new unpack begins.
    EXPECT_FALSE(savedExists("res/" + kDir + "all/.unzip"));
    // The archive came whole before the kill: it counts whole and is not asked again.
    EXPECT_EQ(updater->getDownloadedBytes(), updater->getTotalBytes());
    driveDownload();
    // The log covers the child and the parent, so the one request counted here is the child's. The
    // trailing space in the prefix keeps the match to that exact path.
    int asked = 0;
    for (const std::string& line : standin->requests())
        if (line.rfind("/" + kDir + "all/killed.mpq.zip ", 0) == 0) ++asked;
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(readAll(saved("res/" + kDir + "all/killed.mpq")), pack);
    EXPECT_EQ(readAll(saved("res/" + kDir + "all/kept.mpq")), keptPack);
    EXPECT_FALSE(savedExists("res/" + kDir + "all/killed.mpq.zip"));
    EXPECT_FALSE(savedExists("res/" + kDir + "all/.unzip"));
    EXPECT_TRUE(ResourceData::getInstance()->isPartLoaded("all"));
}

TEST_F(StartupUpdater, AnArchiveShorterThanListedIsNotFetchedAndResumesLater) {
    std::string zip;
    // Called to serve the archive and get its size; the returned lines are dropped, because the
    // list below needs a wrong size.
    makePack("short", std::string(2000, 's'), nullptr, &zip);
    // A 400-byte archive would be listed as 407: the transfer ends after 400 bytes, 7 short, and
    // counts as failed. The pack's size of 10 plays no part, as the unpack is not reached.
    writeServed(kDir + "update_version.txt", "x:10:" + kDir + "all/short.mpq\nx:" + std::to_string(zip.size() + 7) +
                                                 ":" + kDir + "all/short.mpq.zip\n");
    updater = DownLoadResources::getInstance(1);
    EXPECT_EQ(pollUntilAnswer(), 4);
    updater->startDownload();
    ASSERT_TRUE(waitUntil([&] { return updater->getDownLoadEvent() == DownloadState::kTransferFailed; }));
    EXPECT_FALSE(savedExists("res/" + kDir + "all/short.mpq.zip")) << "never counted as fetched";
    EXPECT_EQ(readAll(saved("res/" + kDir + "all/short.mpq.zip.part")), zip) << "kept for the next run's resume";
    EXPECT_FALSE(updater->isMountedAll());
}

namespace {
// Keeps the last failure code, with 0 for none heard. It is atomic because the unpack can report
// from a worker thread while the test polls.
struct FailureRecorder : qv::UnzipListener {
    std::atomic<int> code{0};
    void onUnzipProgress(const qv::UnzipProgress&) override {}
    void onUnzipFailed(int c) override { code.store(c); }
};
}  // namespace

TEST_F(StartupUpdater, AnEscapingEntryFailsTheUnpackAndTheScreenHearsOfIt) {
    const std::string zipPath = roots.tmp().path() + "evil.zip";
    // The first entry is a good one, 4 bytes long as listed; the second climbs out of the unpack
    // directory. The bad entry must fail the whole archive, so the good pack is not installed
    // either.
    qvtest::writeTestZip(zipPath, {{"evil.mpq", "pack"}, {"../../escaped.txt", "x"}});
    const std::string zip = readAll(zipPath);
    writeServed(kDir + "all/evil.mpq.zip", zip);
    writeServed(kDir + "update_version.txt", "x:4:" + kDir + "all/evil.mpq\nx:" + std::to_string(zip.size()) + ":" +
                                                 kDir + "all/evil.mpq.zip\n");
    updater = DownLoadResources::getInstance(1);
    EXPECT_EQ(pollUntilAnswer(), 4);
    updater->startDownload();
    ASSERT_TRUE(waitUntil([&] { return updater->getDownLoadEvent() == DownloadState::kUnpackPending; }));
    FailureRecorder screen;
    // Set before kUnpacking starts the work, so that an early failure is not missed.
    updater->setUnzipListener(&screen);
    updater->setDownLoadEvent(DownloadState::kUnpacking);
    ASSERT_TRUE(waitUntil([&] { return screen.code.load() != 0; })) << "the scene would wait at 99% for ever";
    EXPECT_EQ(updater->getDownLoadEvent(), DownloadState::kUnpacking);
    EXPECT_FALSE(savedExists("res/" + kDir + "all/evil.mpq"));
    EXPECT_FALSE(savedExists("escaped.txt"));
    EXPECT_FALSE(savedExists("res/escaped.txt"));
    updater->parseVersionFile();  // the retry box's OK
    EXPECT_EQ(updater->getDownLoadEvent(), DownloadState::kPackListReady);
    // The recorder is a local and the updater lives until TearDown, so the pointer is taken back
    // before the recorder goes.
    updater->setUnzipListener(nullptr);
}

TEST_F(StartupUpdater, AFullDiskFailsTheDownloadAsAFullDiskAndKeepsTheLastList) {
    std::string zip;
    writeServed(kDir + "update_version.txt", makePack("big", std::string(6000, 'b'), nullptr, &zip, "x", true));
    updater = DownLoadResources::getInstance(1);
    EXPECT_EQ(pollUntilAnswer(), 4);
    // Read after the first start has saved it, as the copy that the later failed start is compared
    // with.
    const std::string list = readAll(saved("res/update_version.txt"));
    {
        // The archive holds 6000 stored bytes, so a limit of 1000 stops it partway. The inner
        // block lifts the limit before the next start.
        qvtest::DiskFullAfter full(1000);
        updater->startDownload();
        ASSERT_TRUE(waitUntil([&] { return updater->getDownLoadEvent() == DownloadState::kTransferFailed; }));
    }
    // EFBIG is the error of a write past a file-size limit, the form the simulated full disk takes
    // here.
    EXPECT_EQ(updater->getFileError(), EFBIG) << "told apart from a network fault";
    EXPECT_FALSE(savedExists("res/" + kDir + "all/big.mpq.zip"));
    delete updater;
    updater = nullptr;
    {
        // The next start finds the disk full at the version file itself.
        qvtest::DiskFullAfter full(0);
        updater = DownLoadResources::getInstance(1);
        EXPECT_EQ(pollUntilAnswer(), -2);
    }
    EXPECT_NE(updater->getFileError(), 0);
    // The new version file could not be written, and the attempt must not have emptied or
    // shortened the saved one.
    EXPECT_EQ(readAll(saved("res/update_version.txt")), list) << "the last good list stays";
}
