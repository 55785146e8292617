#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include "DownloadStandin.h"
#include "engine/quorvelsoft/io/FileControl.h"
#include "game/core/MyTexture2DManager.h"
#include "game/features/update/DLPartResources.h"
#include "game/features/update/FreeSpaceInfo.h"
#include "game/core/PackRecord.h"
#include "game/core/ResourceData.h"
#include "support/qv/QVTestRoots.h"
#include "support/qv/TestPackWriter.h"
#include "support/qv/TestZipWriter.h"

using quorvel::DownloadState;
using quorvel::DLPartResources;
using quorvel::PackRecord;
using quorvel::ResourceData;

namespace {

using qvtest::readAll;

// The condition is checked before the clock, so one that already holds returns at once and false
// means the time ran out. Callers also put update() inside the condition, which makes the polling
// itself the thing that advances the download.
bool partWaitUntil(const std::function<bool()>& done, int ms = 20000) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

class PartDownloader : public ::testing::Test {
protected:
    void SetUp() override {
        dir = ::getUpdateDirectory();
        qv::FileControl::setRootKind(2);
        serve = roots.tmp().path() + "serve/";
        mkdir(serve.c_str(), 0700);
        standin = std::make_unique<qvtest::DownloadStandin>(serve, roots.tmp().path());
        ASSERT_TRUE(standin->ok());
        std::ofstream(roots.res("system.ini"))
            << "[Http]\nurlB=http://127.0.0.1:" << standin->port() << "/\nportB=" << standin->port() << "\n";
        ResourceData::getInstance()->clear();
    }
    void TearDown() override { ResourceData::getInstance()->clear(); }
    std::string saved(const std::string& relative) {
        std::string out;
        qv::FileControl::getSavePath(out, relative.c_str());
        return out;
    }
    // Builds a pack and its archive, registers the record as not mounted;
    // the archive is served, or put in the save area when `local`.
    PackRecord registerPack(const std::string& part, const std::string& name, const std::string& payload,
                            bool local) {
        qvtest::TestPackWriter w;
        w.add("/" + name + "/marker.txt", payload);
        const std::string mpq = w.build();
        const std::string zipPath = roots.tmp().path() + name + ".zip";
        qvtest::writeTestZip(zipPath, {{name + ".mpq", mpq, true}});
        const std::string zip = readAll(zipPath);
        PackRecord r;
        r.part = part;
        // Part "050" and name "far" give dir + "050/far.mpq", and the archive's name adds ".zip"
        // to that. The same relative name serves under both the served root and the save area's
        // res/.
        r.mpqName = dir + part + "/" + name + ".mpq";
        r.zipName = r.mpqName + ".zip";
        r.mpqSize = mpq.size();
        r.zipSize = zip.size();
        if (local) {
            qv::FileControl::createParentDirectories("res/" + r.zipName);
            std::ofstream(saved("res/" + r.zipName), std::ios::binary) << zip;
        } else {
            // mkdir makes one level at a time, so the parent comes first; a directory left by an
            // earlier call just makes it fail harmlessly.
            mkdir((serve + dir).c_str(), 0700);
            mkdir((serve + dir + part).c_str(), 0700);
            std::ofstream(serve + r.zipName, std::ios::binary) << zip;
        }
        ResourceData::getInstance()->addRecord(r, 0);
        ResourceData::getInstance()->updateLoadedFlags();
        return r;
    }

    qvtest::QVTestRoots roots;
    std::string dir;
    std::string serve;
    std::unique_ptr<qvtest::DownloadStandin> standin;
};

}  // namespace

TEST_F(PartDownloader, NoWantedPartsGoesFourNineInOneUpdateThenMounts) {
    DLPartResources dl;
    dl.loadPartRecords({});
    EXPECT_EQ(dl.getDownLoadEvent(), DownloadState::kPackListReady);
    EXPECT_EQ(dl.getTotalBytes(), 0u);
    dl.update();
    EXPECT_EQ(dl.getDownLoadEvent(), DownloadState::kUnpackPending);
    dl.setDownLoadEvent(DownloadState::kUnpacking);
    ASSERT_TRUE(partWaitUntil([&] { dl.update(); return dl.isMountedAll(); }));
    EXPECT_EQ(dl.getDownLoadEvent(), DownloadState::kMounting);
    EXPECT_TRUE(standin->requests().empty());
}

TEST_F(PartDownloader, FetchesAWantedPartAndMarksItLoaded) {
    const PackRecord r = registerPack("050", "far", "f5", false);
    qv::FileControl::createDirectories("res/" + dir + "050/");
    {
        // The inner block closes both streams, so the files are on disk before stat looks for
        // them.
        std::ofstream stale(saved("res/" + dir + "050/stale.mpq"));
        stale << "old";
        std::ofstream keep(saved("res/" + dir + "050/update_version.txt"));
        keep << "k";
    }
    EXPECT_FALSE(ResourceData::getInstance()->isPartLoaded("050"));
    struct stat st;
    ASSERT_EQ(stat(saved("res/" + dir + "050/stale.mpq").c_str(), &st), 0);
    DLPartResources dl;
    dl.loadPartRecords({"050"});
    EXPECT_NE(stat(saved("res/" + dir + "050/stale.mpq").c_str(), &st), 0);
    EXPECT_EQ(stat(saved("res/" + dir + "050/update_version.txt").c_str(), &st), 0);
    quorvel::FreeSpaceInfo info;
    dl.checkFreeSpace(info);
    // The archive and the pack are added before the division: 700 and 600 bytes need 1 KB, where
    // dividing them one by one would give 0.
    EXPECT_EQ(info.needKB, static_cast<int64_t>((r.mpqSize + r.zipSize) / 1024));
    dl.update();
    ASSERT_TRUE(partWaitUntil([&] {
        const DownloadState s = dl.getDownLoadEvent();
        // Waiting for failure as well ends the wait at once on a broken transfer, instead of after
        // the full 20 seconds.
        return s == DownloadState::kUnpackPending || s == DownloadState::kTransferFailed;
    }));
    ASSERT_EQ(dl.getDownLoadEvent(), DownloadState::kUnpackPending);
    EXPECT_EQ(dl.getDownloadedBytes(), r.zipSize);
    dl.setDownLoadEvent(DownloadState::kUnpacking);
    ASSERT_TRUE(partWaitUntil([&] { dl.update(); return dl.isMountedAll(); }));
    EXPECT_TRUE(ResourceData::getInstance()->isPartLoaded("050"));
}

TEST_F(PartDownloader, UnzipPercentNeverFallsAndReads99AfterTenMegabytes) {
    registerPack("060", "big", std::string(10 * 1024 * 1024, 'b'), true);
    DLPartResources dl;
    dl.loadPartRecords({"060"});
    dl.update();
    ASSERT_EQ(dl.getDownLoadEvent(), DownloadState::kUnpackPending) << "the complete archive needs no transfer";
    dl.setDownLoadEvent(DownloadState::kUnpacking);
    int last = 0;
    bool fell = false;
    ASSERT_TRUE(partWaitUntil([&] {
        // Sampled before update() on each pass, so a drop between two passes is remembered in
        // `fell` and checked after the loop.
        const int now = dl.getUnzipPercent();
        if (now < last) fell = true;
        last = now;
        dl.update();
        return dl.isMountedAll();
    }));
    EXPECT_FALSE(fell);
    EXPECT_EQ(dl.getUnzipPercent(), 99);
}
