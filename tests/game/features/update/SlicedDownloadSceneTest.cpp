// The sliced download scene: the wanted parts fetched (a partial archive
// resumed), mounted and registered, the flag set and the login scene
// opened; its boxes; and the one-picture-at-a-time slideshow, which does not
// keep the scene alive once it has gone.
#include "game/features/update/SlicedDownloadScene.h"

#include <algorithm>
#include <fstream>

#include "engine/labels/SGLabelTTF.h"
#include "engine/quorvelsoft/io/FileControl.h"
#include "game/core/MyTexture2DManager.h"
#include "game/core/UserData.h"
#include "game/features/update/DLPartResources.h"
#include "game/features/update/DownloadAside.h"
#include "game/core/PackRecord.h"
#include "game/core/ResourceData.h"
#include "tests/game/features/update/DownloadStandin.h"
#include "tests/game/features/update/UpdateScenesSupport.h"
#include "tests/game/net/NetTestSupport.h"
#include "tests/support/net/StandinServer.h"
#include "tests/support/qv/TestPackWriter.h"
#include "tests/support/qv/TestZipWriter.h"

namespace {

using quorvel::DownloadState;
using quorvel::PackRecord;
using quorvel::ResourceData;
using quorvel::SlicedDownloadScene;

class SlicedDownloadSceneTest : public updatetest::UpdateScenesTest {
protected:
    void SetUp() override {
        UpdateScenesTest::SetUp();
        dir = ::getUpdateDirectory();
        // This picks the root that getSavePath resolves against, so saved() and the downloader
        // agree on where a partial archive lies.
        qv::FileControl::setRootKind(2);
        serve = roots->tmp().path() + "serve/";
        standin = std::make_unique<qvtest::DownloadStandin>(serve, roots->tmp().path());
        ASSERT_TRUE(standin->ok());
        ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(roots->res("system.ini"),
                                                     "[Http]\nurlB=http://127.0.0.1:" + std::to_string(standin->port()) +
                                                         "/\nportB=" + std::to_string(standin->port()) + "\n"));
        // The registry and the finished flag outlive a test, so both are emptied here and again in
        // TearDown. A record left behind would add packs to the next scene's work.
        ResourceData::getInstance()->clear();
        quorvel::g_userData = quorvel::UserData::create();
        quorvel::partDownloadFinished = 0;
    }
    void TearDown() override {
        if (sliced != nullptr) {
            sliced->removeFromParentAndCleanup(true);
            sliced->release();
            sliced = nullptr;
        }
        ResourceData::getInstance()->clear();
        delete quorvel::g_userData;
        quorvel::g_userData = nullptr;
        quorvel::partDownloadFinished = 0;
        UpdateScenesTest::TearDown();
        standin.reset();
    }
    // A pack of part `part` registered as not mounted, its archive served.
    PackRecord registerPack(const std::string& part, const std::string& name, std::string* archive = nullptr,
                            bool good = true) {
        qvtest::TestPackWriter w;
        w.add("/" + name + "/marker.txt", std::string(400, 'm'));
        const std::string mpq = w.build();
        std::string zip;
        if (good) {
            const std::string zipPath = roots->tmp().path() + name + ".zip";
            qvtest::writeTestZip(zipPath, {{name + ".mpq", mpq, true}});
            qvtest::QVTestTempDir::readFile(zipPath, zip);
        } else {
            // With good false the served bytes are 600 letters, which is no zip. zipSize is still
            // taken from them, so the transfer itself ends with the right length and the failure
            // comes at the unpacking.
            zip.assign(600, 'x');
        }
        PackRecord r;
        r.part = part;
        r.mpqName = dir + part + "/" + name + ".mpq";
        r.zipName = r.mpqName + ".zip";
        r.mpqSize = mpq.size();
        r.zipSize = zip.size();
        // The file lies below serve under its full zipName, so the request path is "/" plus
        // zipName. The tests build their expected requests and their rules from that.
        qvtest::QVTestTempDir::writeFile(serve + r.zipName, zip);
        ResourceData::getInstance()->addRecord(r, 0);
        // The flags are worked out from the records, so this has to follow addRecord; isPartLoaded
        // would otherwise answer for the registry as it was before.
        ResourceData::getInstance()->updateLoadedFlags();
        if (archive) *archive = zip;
        return r;
    }
    // Maps a path relative to the save area to the full path on disk, under the root kind chosen
    // in SetUp.
    std::string saved(const std::string& relative) {
        std::string out;
        qv::FileControl::getSavePath(out, relative.c_str());
        return out;
    }
    // An ASSERT in here ends just this helper, not the calling test. The extra retain keeps sliced
    // valid after the scene leaves its parent; whoever drops the scene has to balance it with a
    // release, as TearDown does.
    void open() {
        sliced = SlicedDownloadScene::create();
        ASSERT_NE(sliced, nullptr);
        sliced->retain();
        layer->addChild(sliced);
    }

    std::string dir;
    std::string serve;
    std::unique_ptr<qvtest::DownloadStandin> standin;
    SlicedDownloadScene* sliced = nullptr;
};

TEST_F(SlicedDownloadSceneTest, FetchesResumesMountsRegistersAndReturnsToLogin) {
    // The game connection is up when the scene is made.
    qvtest::StandinServer game("{}");
    ASSERT_TRUE(game.ok());
    quorvel::SocketController controller;
    quorvel::SocketController::connect("127.0.0.1", game.port(), 0);
    // The connection has to be up before the scene is made, or finding it closed afterwards would
    // prove nothing.
    ASSERT_TRUE(runUntil([] { return quorvel::SocketController::isConnected(); }));

    std::string archive;
    const PackRecord r = registerPack("050", "far", &archive);
    ASSERT_GT(archive.size(), 300u);
    // The first 300 bytes lie under the ".part" name, as an interrupted transfer would leave them.
    // The assertion above makes sure that some of the archive is still to be fetched.
    ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(saved("res/" + r.zipName + ".part"), archive.substr(0, 300)));
    // The number 50 stands for the part whose records carry the text "050".
    quorvel::g_userData->setMissingParts({50});
    EXPECT_FALSE(ResourceData::getInstance()->isPartLoaded("050"));

    open();
    // No frame has run since open(), so the connection was closed while the scene was being made
    // or added to the layer.
    EXPECT_FALSE(quorvel::SocketController::isConnected()) << "closed at once";
    EXPECT_STREQ(sliced->getPercentageLabel()->getString(), " ");
    EXPECT_STREQ(sliced->getSizeLabel()->getString(), " ");
    ASSERT_NE(sliced->getDownloader(), nullptr);
    // A recorded scene switch is the last step of the run, so once it is there the flag, the
    // mounted part and the dropped downloader can be checked without further waiting.
    ASSERT_TRUE(runUntil([&] { return !switches.empty(); }, 20));
    EXPECT_EQ(switches, std::vector<int>{1});
    EXPECT_EQ(quorvel::partDownloadFinished, 1);
    EXPECT_EQ(sliced->getDownloader(), nullptr);
    EXPECT_TRUE(ResourceData::getInstance()->isPartLoaded("050"));
    const std::vector<std::string> fetched = standin->requests();
    ASSERT_EQ(fetched.size(), 1u);
    // The number behind the path is the offset the transfer started from. It equals the 300 bytes
    // already on disk, and the single request shows that the rest came in one go without a fresh
    // start from zero.
    EXPECT_EQ(fetched[0], "/" + r.zipName + " 300");
    EXPECT_STREQ(sliced->getPercentageLabel()->getString(), "t9/5");
}

// The served file is no zip, so the unpack box appears after a complete transfer. OK must then
// give a downloader in its ready state with the same single record, and the back key must not
// stack boxes.
TEST_F(SlicedDownloadSceneTest, AFailedUnpackOffersANewDownloaderAndTheBackKeyAsksOnce) {
    const PackRecord r = registerPack("060", "bad", nullptr, false);
    quorvel::g_userData->setMissingParts({60});
    open();
    ASSERT_TRUE(runUntil([&] { return sliced->getBox(SlicedDownloadScene::kBoxUnzip) != nullptr; }, 20));
    ui::UESurfaceNode* failed = sliced->getBox(SlicedDownloadScene::kBoxUnzip);
    EXPECT_EQ(boxText(failed), "t15/19");
    EXPECT_EQ(sliced->getProgressStar(), nullptr);
    press(failed, okName());
    ASSERT_NE(sliced->getDownloader(), nullptr);
    // Pressing OK only prepares the downloader. The state is read before a frame runs, and after
    // frame() it has to have moved on.
    EXPECT_EQ(sliced->getDownloader()->getDownLoadEvent(), DownloadState::kPackListReady) << "a new downloader, ready";
    EXPECT_EQ(sliced->getDownloader()->getRecords().size(), 1u);
    EXPECT_EQ(sliced->getWaitingOverlay(), nullptr);
    EXPECT_TRUE(sliced->getSizeLabel()->isVisible());
    frame();
    EXPECT_NE(sliced->getDownloader()->getDownLoadEvent(), DownloadState::kPackListReady) << "the next frame starts it";
    EXPECT_EQ(sliced->getProgressStar(), nullptr);

    // Two presses in a row have to give one box. After the single Cancel below the lookup returns
    // null, and a later press of the key can open the box again.
    sliced->keyBackClicked();
    sliced->keyBackClicked();
    ui::UESurfaceNode* back = sliced->getBox(SlicedDownloadScene::kBoxBack);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(boxText(back), "t15/17");
    press(back, cancelName());
    EXPECT_EQ(sliced->getBox(SlicedDownloadScene::kBoxBack), nullptr);
    EXPECT_EQ(quits, 0);
    sliced->keyBackClicked();
    press(sliced->getBox(SlicedDownloadScene::kBoxBack), okName());
    EXPECT_EQ(quits, 1);
    (void)r;
}

TEST_F(SlicedDownloadSceneTest, ATransferFailureShowsBox103AndShortSpaceBox102) {
    const PackRecord r = registerPack("050", "gone");
    standin->setRules("{\"/" + r.zipName + "\": {\"fail\": 500}}");
    quorvel::g_userData->setMissingParts({50});
    open();
    ASSERT_TRUE(runUntil([&] { return sliced->getBox(SlicedDownloadScene::kBoxNetwork) != nullptr; }));
    EXPECT_EQ(boxText(sliced->getBox(SlicedDownloadScene::kBoxNetwork)), "t9/31");
    press(sliced->getBox(SlicedDownloadScene::kBoxNetwork), singleName());
    EXPECT_EQ(exits, 1);
    // The first scene is dropped by hand because open() overwrites sliced, and its reference would
    // be lost with it.
    sliced->removeFromParentAndCleanup(true);
    sliced->release();
    sliced = nullptr;
    frame();

    // About 8 TB wanted.
    for (int i = 0; i < 4000; ++i) {
        PackRecord big;
        big.part = "030";
        big.mpqName = dir + "030/big" + std::to_string(i) + ".mpq";
        big.zipName = big.mpqName + ".zip";
        // 4000 records of 2,000,000,000 bytes make 8,000,000,000,000, a sum far beyond 32 bits, so
        // the space check has to add in a wider type to find the shortage.
        big.mpqSize = 2000000000;
        big.zipSize = 1;
        ResourceData::getInstance()->addRecord(big, 0);
    }
    quorvel::g_userData->setMissingParts({30});
    open();
    // The box is there without a frame having run, so the space check belongs to the opening of
    // the scene and comes before tips or downloader are built.
    ui::UESurfaceNode* shortBox = sliced->getBox(SlicedDownloadScene::kBoxFreeSpace);
    ASSERT_NE(shortBox, nullptr);
    EXPECT_EQ(sliced->getTips(), nullptr) << "nothing else is built";
    press(shortBox, singleName());
    // The counter runs on from the first half of the test, where the network box had already
    // raised it to 1.
    EXPECT_EQ(exits, 2);
}

// Runs the slideshow in steps of 0.05 seconds and notes each change of the picture index with its
// time. The expected run is 3 seconds of intro at index -1, six pictures of 8 seconds each, then
// the intro again at 3 + 48 = 51.
TEST_F(SlicedDownloadSceneTest, PicturesShowOneAtATimeAndTheCycleTakes48Seconds) {
    quorvel::g_userData->setMissingParts({});
    open();
    sliced->unscheduleUpdate();  // the timeline alone
    EXPECT_EQ(sliced->getPictureIndex(), -1);
    // The sample tree has no loading animation: its 3-second intro is a pause.
    std::vector<std::pair<int, double>> seen;  // index, from when
    double t = 0;
    // The extra half second carries the loop past 51, so that the return to -1 is recorded as the
    // eighth entry.
    for (int step = 0; t < 3 + 48 + 0.5; ++step) {
        int shown = 0;
        // Visibility is counted at every step and not just at the changes, so two pictures
        // overlapping for a single frame would be caught.
        for (int i = 0; i < 6; ++i) shown += sliced->getPicture(i)->isVisible() ? 1 : 0;
        ASSERT_LE(shown, 1) << "at " << t << " s";
        if (seen.empty() || seen.back().first != sliced->getPictureIndex()) seen.push_back({sliced->getPictureIndex(), t});
        frame(0.05);
        t += 0.05;
    }
    std::vector<int> order;
    for (const auto& s : seen) order.push_back(s.first);
    EXPECT_EQ(order, (std::vector<int>{-1, 0, 1, 2, 3, 4, 5, -1}));
    ASSERT_EQ(seen.size(), 8u);
    EXPECT_NEAR(seen[1].second, 3, 0.1);
    // The count starts at 2 because the gap before entry 1 is the 3-second intro. The tolerance of
    // 0.1 allows for two steps of the loop.
    for (size_t i = 2; i < seen.size(); ++i) EXPECT_NEAR(seen[i].second - seen[i - 1].second, 8, 0.1) << i;
    EXPECT_NEAR(seen.back().second - seen[1].second, 48, 0.1) << "one cycle";
    EXPECT_TRUE(sliced->getTips()->isVisible()) << "the intro again";
}

TEST_F(SlicedDownloadSceneTest, ASceneThatShowedItsPicturesGoesWithItsBoxes) {
    quorvel::g_userData->setMissingParts({});
    open();
    sliced->unscheduleUpdate();  // nothing to fetch would leave for the login at once
    // Four seconds lie past the 3-second intro and well inside the first picture's 8 seconds, so
    // the index has to be 0.
    runSeconds(4);
    ASSERT_EQ(sliced->getPictureIndex(), 0) << "the slideshow has begun";
    sliced->keyBackClicked();
    ui::UESurfaceNode* box = sliced->getBox(SlicedDownloadScene::kBoxBack);
    ASSERT_NE(box, nullptr);
    // A reference to the live list, not a copy, so the search at the end sees the removal. After
    // the release box is compared as an address and not followed.
    const std::vector<ui::UESurfaceNode*>& surfaces = ui::UEEditDecode::shared()->getSurfaces();
    ASSERT_NE(std::find(surfaces.begin(), surfaces.end(), box), surfaces.end());

    sliced->removeFromParentAndCleanup(true);
    sliced->release();
    sliced = nullptr;
    // One more frame lets releases that wait for the end of a frame take place before the list is
    // searched.
    frame();
    EXPECT_EQ(std::find(surfaces.begin(), surfaces.end(), box), surfaces.end()) << "the scene and its box are gone";
}

}  // namespace
