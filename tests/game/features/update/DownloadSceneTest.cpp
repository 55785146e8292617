// The download scene and its tip against the stand-in download service: the
// progress texts, where the download starts by network, the boxes of a
// short disk, a failed transfer, a failed unpack and the back key, the
// entertainment timeline, and the way on to the login scene.
#include "game/features/update/DownloadScene.h"

#include <fstream>
#include <sstream>

#include "engine/base/SGArray.h"
#include "engine/labels/SGLabelTTF.h"
#include "engine/misc_nodes/SGProgressTimer.h"
#include "engine/quorvelsoft/io/FileControl.h"
#include "engine/quorvelsoft/net/NHttpClient.h"
#include "engine/sprites/SGSprite.h"
#include "game/core/MyTexture2DManager.h"
#include "game/features/update/DownLoadResources.h"
#include "game/features/update/DownloadAside.h"
#include "game/features/update/DownloadTip.h"
#include "game/core/ResourceData.h"
#include "game/ui/TextShow.h"
#include "game/ui/TopMessage.h"
#include "tests/game/features/update/DownloadStandin.h"
#include "tests/game/features/update/UpdateScenesSupport.h"
#include "tests/support/qv/DiskFaults.h"
#include "tests/support/qv/TestPackWriter.h"
#include "tests/support/qv/TestZipWriter.h"

namespace {

using quorvel::DownloadState;
using quorvel::DownloadScene;
using quorvel::DownLoadResources;
using quorvel::UpdateScreens;

// Fixed texts, with the templates the tests read placeholders through.
std::string templatedText(int table, int id) {
    // Only these three ids carry a placeholder; the rest fall through to fixedText, which answers
    // "t<table>/<id>". The stray %s%n in id 18 is there to come out unchanged, which shows that
    // the text is not run through printf.
    if (table == 15 && id == 7) return "left {0%s}";
    if (table == 15 && id == 18) return "need {0%d}M %s%n";
    if (table == 15 && id == 22) return "size {0%s}";
    return widgettest::fixedText(table, id);
}

TEST(DownloadProgressText, RemainingTimeSpeedAndSizes) {
    struct Time {
        int seconds, number, unit;
    };
    // The values sit on both sides of each unit change. Division rounds down, so 3599 seconds is
    // 59 minutes and 7199 seconds is 1 hour. The unit is a text id of table 15: 8 for seconds, 9
    // for minutes, 10 for hours.
    for (const Time& t : {Time{59, 59, 8}, Time{60, 1, 9}, Time{3599, 59, 9}, Time{3600, 1, 10}, Time{7199, 1, 10},
                          Time{1860, 31, 9}, Time{0, 0, 8}}) {
        // Starting at -1, which no case expects, makes an output that was left unset fail.
        int number = -1, unit = -1;
        UpdateScreens::splitRemaining(t.seconds, number, unit);
        EXPECT_EQ(number, t.number) << t.seconds;
        EXPECT_EQ(unit, t.unit) << t.seconds;
    }
    // A speed of 0 must not be divided by; it gives the fixed 1860 seconds, which is 31 minutes.
    EXPECT_EQ(UpdateScreens::remainingSeconds(1000, 0), 1860) << "no speed yet";
    // 6 GiB at 1 MiB per second is 6144 seconds; the low 32 bits alone would give 2048.
    EXPECT_EQ(UpdateScreens::remainingSeconds(6ull << 30, 1048576), 6144) << "the 64-bit count, not its low half";

    struct Speed {
        double v;
        const char* text;
        const char* colour;
    };
    // The number is rounded but the colour follows the raw speed, so "5K/S" comes in both colours:
    // 5119 is red and 5120 is green. In the same way 1048575 still reads "1024K/S", because the
    // unit changes only at 1048576.
    for (const Speed& s : {Speed{0, "0K/S", UpdateScreens::kRed}, Speed{5119, "5K/S", UpdateScreens::kRed},
                           Speed{5120, "5K/S", UpdateScreens::kGreen}, Speed{1048575, "1024K/S", UpdateScreens::kGreen},
                           Speed{1048576, "1.00M/S", UpdateScreens::kGreen}}) {
        EXPECT_EQ(UpdateScreens::speedString(s.v), s.text) << s.v;
        EXPECT_STREQ(UpdateScreens::speedColour(s.v), s.colour) << s.v;
    }
    EXPECT_EQ(UpdateScreens::colouredLine("a", UpdateScreens::kRed, "b"), "<f>a<a color=\"FFFF0000\">b</a></f>");

    EXPECT_EQ(UpdateScreens::remainingSizeText(1048575), "< 1M");
    EXPECT_EQ(UpdateScreens::remainingSizeText(1048576), "1M");
    // 4 GiB is 4096 megabytes and one more makes 4097, a size that does not fit in 32 bits.
    EXPECT_EQ(UpdateScreens::remainingSizeText((4ull << 30) + 1048576), "4097M");
    // The total picks the unit for both numbers. 1 of 307201 bytes reads "1K/301K", rounded up,
    // while 1000 of 1048576 bytes reads "0M/1M", because megabytes round down.
    struct Size {
        uint64_t done, total;
        const char* text;
    };
    // Below a megabyte in kilobytes, rounded up: a small pack never reads "0M/0M".
    for (const Size& c : {Size{0, 0, "0K/0K"}, Size{0, 300 * 1024, "0K/300K"}, Size{1, 300 * 1024 + 1, "1K/301K"},
                          Size{300 * 1024, 300 * 1024, "300K/300K"}, Size{1048575, 1048575, "1024K/1024K"},
                          Size{1000, 1048576, "0M/1M"}, Size{3 * 1048576 + 5, 10 * 1048576, "3M/10M"},
                          Size{5ull << 30, 6ull << 30, "5120M/6144M"}}) {
        EXPECT_EQ(UpdateScreens::sizeText(c.done, c.total), c.text) << c.done << "/" << c.total;
    }

    // The lookup is global, so it is put back to null at the end of this test; otherwise later
    // tests would read these templates.
    quorvel::UITextLookup::set(&templatedText);
    EXPECT_EQ(UpdateScreens::remainingTimeText(59), "left 59t15/8");
    EXPECT_EQ(UpdateScreens::remainingTimeText(7199), "left 1t15/10");
    // Before any speed was measured there is no time to tell.
    EXPECT_EQ(UpdateScreens::timeLeftMarkup(1860, 0), "<f>left --</f>");
    EXPECT_EQ(UpdateScreens::timeLeftMarkup(1860, 1), "<f>left 31t15/9</f>");
    // The table's text is never a printf format; its one placeholder takes
    // the 64-bit megabytes.
    EXPECT_EQ(UpdateScreens::freeSpaceText(102400), "need 101M %s%n");
    // Kilobytes go in and whole megabytes plus one come out: 102400 / 1024 + 1 is 101, and
    // 21474836480 / 1024 + 1 is 20971521. The low 32 bits of the second input are all zero, so a
    // narrowed value would read "need 1M".
    EXPECT_EQ(UpdateScreens::freeSpaceText(int64_t{5} << 32), "need 20971521M %s%n");
    quorvel::UITextLookup::set(nullptr);
}

// Runs the real scene and updater against a local download process. A test normally calls
// servePack, then prepareUpdater, then open. Rules for the process and the network kind are set
// before open, because the scene looks at the network and may start the download while it is being
// created.
class DownloadSceneTest : public updatetest::UpdateScenesTest {
protected:
    void SetUp() override {
        UpdateScenesTest::SetUp();
        dir = ::getUpdateDirectory();
        // The root kind is set before anything below reads or writes through the game's file
        // layer.
        qv::FileControl::setRootKind(2);
        serve = roots->tmp().path() + "serve/";
        standin = std::make_unique<qvtest::DownloadStandin>(serve, roots->tmp().path());
        ASSERT_TRUE(standin->ok());
        const std::string base = "http://127.0.0.1:" + std::to_string(standin->port()) + "/";
        // The port is known only once the process is up, so the settings file is written after it
        // has started.
        ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(
            roots->res("system.ini"), "[Http]\nurlB=" + base + "\nportB=" + std::to_string(standin->port()) + "\n"));
        DownLoadResources::setVersionBaseUrl(base);
        DownLoadResources::setResourceCheck(false);
        // Retries wait 1 ms, so that a transfer that keeps failing reaches its box quickly.
        DownLoadResources::setRetryDelayMs(1);
        quorvel::ResourceData::getInstance()->clear();
        // Set after clear(), so that clearing the shared resource data cannot undo it.
        quorvel::ResourceData::getInstance()->fullResources = true;
    }
    void TearDown() override {
        // open() took a reference of its own, so leaving the parent does not free the scene; the
        // release here gives that reference back.
        if (download != nullptr) {
            download->removeFromParentAndCleanup(true);
            download->release();
            download = nullptr;
        }
        // Argument 0 fetches the updater without making one. It may already be gone after a
        // finished download, and deleting null does nothing.
        delete DownLoadResources::getInstance(0);
        quorvel::ResourceData::getInstance()->clear();
        UpdateScenesTest::TearDown();
        // The process stops last, after the scene and the updater that talk to it are gone.
        standin.reset();
    }
    // A pack with one entry and its archive served; the version lines.
    std::string servePack(const std::string& name, bool goodArchive = true, std::string* archiveBytes = nullptr) {
        // The pack is built even for a bad archive, because the version lines need its size.
        qvtest::TestPackWriter w;
        w.add("/" + name + "/marker.txt", "m");
        const std::string mpq = w.build();
        std::string zip;
        if (goodArchive) {
            const std::string zipPath = roots->tmp().path() + name + ".zip";
            qvtest::writeTestZip(zipPath, {{name + ".mpq", mpq, true}});
            qvtest::QVTestTempDir::readFile(zipPath, zip);
        } else {
            // The version line below gives these 60 bytes as the archive's size, so the transfer
            // itself succeeds and the failure comes only when the file is unpacked.
            zip.assign(60, 'x');
        }
        qvtest::QVTestTempDir::writeFile(serve + dir + "all/" + name + ".mpq.zip", zip);
        if (archiveBytes) *archiveBytes = zip;
        // Two lines per pack, the pack first and then its archive, each as field:size:path. The
        // "x" stands where a digest could be.
        return "x:" + std::to_string(mpq.size()) + ":" + dir + "all/" + name + ".mpq\nx:" + std::to_string(zip.size()) +
               ":" + dir + "all/" + name + ".mpq.zip\n";
    }
    // The updater as the update scene leaves it for scene code 4: state 8.
    void prepareUpdater(const std::string& versionLines) {
        qvtest::QVTestTempDir::writeFile(serve + dir + "update_version.txt", versionLines);
        // Argument 1 creates the updater; the scene later picks up this same instance.
        DownLoadResources* updater = DownLoadResources::getInstance(1);
        int answer = -1;
        // -1 means that there is no answer yet, so frames run until the startup check has one.
        ASSERT_TRUE(runUntil([&] { return (answer = updater->pollStartupResult()) != -1; }));
        ASSERT_EQ(answer, 4);
        ASSERT_EQ(updater->getDownLoadEvent(), DownloadState::kPackListReady);
    }
    void open() {
        download = DownloadScene::create();
        ASSERT_NE(download, nullptr);
        // The test's own reference keeps the pointer valid even if the scene leaves its parent
        // during a test.
        download->retain();
        layer->addChild(download);
    }
    std::string archivePath(const std::string& name) { return "/" + dir + "all/" + name + ".mpq.zip"; }
    // A pressed box can stay among the children for a while after it asked to be removed, so such
    // boxes are not counted. The child array may be null when nothing was added.
    int boxCount(int tag) {
        int n = 0;
        sg2d::SGArray* children = download->getChildren();
        for (uint32_t i = 0; children && i < children->count(); ++i) {
            auto* s = dynamic_cast<ui::UESurfaceNode*>(children->objectAtIndex(i));
            if (s && s->getTag() == tag && !s->isRemoveRequested()) ++n;
        }
        return n;
    }
    // Returns the first tip, or null when the scene started the download without asking.
    quorvel::DownloadTip* tip() {
        sg2d::SGArray* children = download->getChildren();
        for (uint32_t i = 0; children && i < children->count(); ++i) {
            if (auto* t = dynamic_cast<quorvel::DownloadTip*>(children->objectAtIndex(i))) return t;
        }
        return nullptr;
    }

    // Ends with a slash, since the paths here are built by plain joining, as in dir + "all/".
    std::string dir;
    // The folder the process serves; a file at serve + "a/b" is requested as "/a/b".
    std::string serve;
    std::unique_ptr<qvtest::DownloadStandin> standin;
    // Holds the reference taken in open(), or null when the test made no scene.
    DownloadScene* download = nullptr;
};

TEST_F(DownloadSceneTest, OnWiFiTheDownloadRunsMountsAndLeadsToLogin) {
    prepareUpdater(servePack("p1"));
    // No transfer has measured a speed yet.
    qv::NHttpClient::destroyInstance();
    // Set before open(), because the time line is filled while the scene is being created.
    quorvel::UITextLookup::set(&templatedText);
    open();
    ASSERT_NE(download->getTimeText(), nullptr);
    EXPECT_EQ(download->getTimeText()->getPlainText(), "left --") << "no time to tell without a speed";
    // Back to the plain texts, so that the later checks can name exact ids.
    quorvel::UITextLookup::set(&widgettest::fixedText);
    EXPECT_EQ(DownloadScene::getInstance(), download);
    EXPECT_TRUE(download->isDownloadStarted());
    EXPECT_EQ(tip(), nullptr);
    ASSERT_NE(download->getTips(), nullptr);
    EXPECT_EQ(download->getTips()->getZOrder(), DownloadScene::kZOver);
    for (int i = 0; i < DownloadScene::kPictureCount; ++i) {
        ASSERT_NE(download->getPicture(i), nullptr);
        EXPECT_EQ(download->getPicture(i)->getOpacity(), 0);
        EXPECT_FLOAT_EQ(download->getPicture(i)->getScaleY(), -1);
    }
    ASSERT_NE(download->getNetworkText(), nullptr);
    // A fixed label followed by the network's name: id 26 on Wi-Fi, and id 27 on a mobile network
    // in the tests below.
    EXPECT_EQ(download->getNetworkText()->getPlainText(), "t15/21t15/26");
    ASSERT_NE(download->getPercentageLabel(), nullptr);
    EXPECT_STREQ(download->getPercentageLabel()->getString(), "0.00%");
    ASSERT_NE(download->getSizeLabel(), nullptr);
    EXPECT_STREQ(download->getSizeLabel()->getString(), "0K/1K") << "the pack is a few hundred bytes";
    ASSERT_NE(download->getMobileWarning(), nullptr);
    EXPECT_FALSE(download->getMobileWarning()->isVisible());

    // The whole chain of fetching, unpacking and mounting runs inside this wait; the switch to
    // scene 1 is the last sign of it.
    ASSERT_TRUE(runUntil([&] { return !switches.empty(); }, 20));
    EXPECT_EQ(switches, std::vector<int>{1});
    // The scene must drop its pointer along with the instance, or its next frame would use a
    // deleted updater.
    EXPECT_EQ(download->getUpdater(), nullptr);
    EXPECT_EQ(DownLoadResources::getInstance(0), nullptr) << "deleted once the packs are mounted";
    EXPECT_EQ(quorvel::ResourceData::getInstance()->getPartRecords("all").size(), 1u);
    EXPECT_NE(download->getWaitingOverlay(), nullptr);
    EXPECT_EQ(boxCount(DownloadScene::kBoxUnzip), 0);
}

TEST_F(DownloadSceneTest, ATransferFailureShowsBox153OnceAndStops) {
    prepareUpdater(servePack("p2"));
    // The key is the request path with its leading slash, and each request for the archive is
    // answered with status 500.
    standin->setRules("{\"" + archivePath("p2") + "\": {\"fail\": 500}}");
    open();
    ASSERT_TRUE(runUntil([&] { return boxCount(DownloadScene::kBoxNetwork) > 0; }));
    // Frames go on after the box is up, since a scene that checks the failed state each frame
    // could add another box each time.
    runSeconds(2, 0.1);
    EXPECT_EQ(boxCount(DownloadScene::kBoxNetwork), 1);
    ui::UESurfaceNode* failed = download->getBox(DownloadScene::kBoxNetwork);
    EXPECT_EQ(boxText(failed), "t9/31");
    EXPECT_EQ(buttonText(failed, singleName()), "t9/26");
    EXPECT_TRUE(switches.empty());
    press(failed, singleName());
    EXPECT_EQ(exits, 1);
}

TEST_F(DownloadSceneTest, ATransferOntoAFullDiskSaysTheDiskIsFullNotTheNetwork) {
    prepareUpdater(servePack("p3"));
    {
        // The disk fault lasts only for this block. The scene opens inside it because on Wi-Fi the
        // transfer starts at once.
        qvtest::DiskFullAfter full(20);
        open();
        ASSERT_TRUE(runUntil([&] { return boxCount(DownloadScene::kBoxNetwork) > 0; }));
    }
    // The same box tag as for a network failure, so only the text tells the two causes apart.
    EXPECT_EQ(boxText(download->getBox(DownloadScene::kBoxNetwork)), "t15/29");
    EXPECT_TRUE(switches.empty());
}

TEST_F(DownloadSceneTest, AFailedUnpackShowsBox41AndOkStartsOverWithoutTheStar) {
    // The star's file must exist before the scene is created, or there would be no star whose
    // removal could be seen.
    ASSERT_TRUE(updatetest::writeProgressStar(*roots));
    prepareUpdater(servePack("bad", false));
    open();
    ASSERT_NE(download->getProgressStar(), nullptr);
    ASSERT_TRUE(runUntil([&] { return boxCount(DownloadScene::kBoxUnzip) > 0; }, 20));
    ui::UESurfaceNode* failed = download->getBox(DownloadScene::kBoxUnzip);
    EXPECT_EQ(boxText(failed), "t15/19");
    EXPECT_EQ(buttonText(failed, okName()), "t15/11");
    EXPECT_EQ(download->getProgressStar(), nullptr);
    ASSERT_NE(download->getWaitingOverlay(), nullptr);
    EXPECT_FALSE(download->getSizeLabel()->isVisible());
    // Counted before OK is pressed, so that any later request proves that the download began
    // again.
    const size_t fetched = standin->requests().size();

    press(failed, okName());
    EXPECT_EQ(download->getWaitingOverlay(), nullptr);
    EXPECT_TRUE(download->getSizeLabel()->isVisible());
    // The version file is read again and the archive fetched again.
    ASSERT_TRUE(runUntil([&] { return standin->requests().size() > fetched; }));
    // The served archive is still the bad one, so the second round ends in the same box.
    ASSERT_TRUE(runUntil([&] { return boxCount(DownloadScene::kBoxUnzip) > 0; }, 20));
    EXPECT_EQ(download->getProgressStar(), nullptr) << "never made again";
    press(download->getBox(DownloadScene::kBoxUnzip), cancelName());
    EXPECT_EQ(exits, 1);
}

TEST_F(DownloadSceneTest, TheBackKeyAsksOnce) {
    prepareUpdater(servePack("p3"));
    // The stalled transfer keeps the download unfinished, so the switch to the login scene cannot
    // come in while the box is tested.
    standin->setRules("{\"" + archivePath("p3") + "\": {\"stall\": 10, \"stall_s\": 3}}");
    open();
    download->keyBackClicked();
    // The second press finds the box already open and adds none.
    download->keyBackClicked();
    EXPECT_EQ(boxCount(DownloadScene::kBoxBack), 1);
    ui::UESurfaceNode* back = download->getBox(DownloadScene::kBoxBack);
    EXPECT_EQ(boxText(back), "t15/17");
    press(back, cancelName());
    EXPECT_EQ(boxCount(DownloadScene::kBoxBack), 0);
    EXPECT_EQ(quits, 0);
    // Cancel closed the box, so the key may ask again; only OK quits.
    download->keyBackClicked();
    press(download->getBox(DownloadScene::kBoxBack), okName());
    EXPECT_EQ(quits, 1);
}

TEST_F(DownloadSceneTest, ShortDiskShowsBox20AndNothingElse) {
    std::string lines;
    // About 8 TB of packs.
    for (int i = 0; i < 4000; ++i) {
        // Each archive is listed with 1 byte, so the space needed comes from the unpacked packs.
        const std::string n = std::to_string(i);
        lines += "x:2000000000:" + dir + "all/big" + n + ".mpq\nx:1:" + dir + "all/big" + n + ".mpq.zip\n";
    }
    prepareUpdater(lines);
    quorvel::UITextLookup::set(&templatedText);
    open();
    EXPECT_FALSE(download->isDownloadStarted());
    // The scene stops at the space check, before the tips are made.
    EXPECT_EQ(download->getTips(), nullptr);
    ui::UESurfaceNode* shortBox = download->getBox(DownloadScene::kBoxFreeSpace);
    ASSERT_NE(shortBox, nullptr);
    // 8,000,000,000,000 bytes are 7629394 whole megabytes, and the extra one makes 7629395. The
    // long long factors keep the product from overflowing.
    const long long megabytes = 4000LL * 2000000000LL / 1024 / 1024 + 1;
    EXPECT_EQ(boxText(shortBox), "need " + std::to_string(megabytes) + "M %s%n");
    press(shortBox, singleName());
    EXPECT_EQ(exits, 1);
}

TEST_F(DownloadSceneTest, OnAMobileNetworkTheTipAsksFirst) {
    quorvel::UITextLookup::set(&templatedText);
    prepareUpdater(servePack("p4"));
    standin->setRules("{\"" + archivePath("p4") + "\": {\"stall\": 10, \"stall_s\": 3}}");
    // 1 is Wi-Fi, 2 a mobile network and 3 no network. It must be set before open(), which chooses
    // between starting at once and showing the tip.
    updatetest::setNetwork(2);
    open();
    EXPECT_FALSE(download->isDownloadStarted());
    quorvel::DownloadTip* t = tip();
    ASSERT_NE(t, nullptr);
    ASSERT_NE(t->getSizeLine(), nullptr);
    EXPECT_EQ(t->getSizeLine()->getPlainText(), "size < 1M");
    ASSERT_NE(t->getHeadline(), nullptr);
    EXPECT_EQ(t->getHeadline()->getPlainText(), "t15/21t15/27");
    EXPECT_FALSE(t->getSurface()->findButton("b2")->isVisible());

    // "b1" does not start the download yet; it opens a confirm box that belongs to the tip, not to
    // the scene.
    press(t->getSurface(), "b1");
    ui::UESurfaceNode* confirm = UpdateScreens::findBox(t, quorvel::DownloadTip::kConfirmTag);
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(boxText(confirm), "t15/23");
    // A frame passes with the box open, to show that the tip's own updates do not start the
    // download on a mobile network.
    frame();
    EXPECT_FALSE(download->isDownloadStarted()) << "still asking";
    press(confirm, okName());
    EXPECT_FALSE(t->isVisible());
    EXPECT_TRUE(download->isDownloadStarted());
    EXPECT_FALSE(t->isWatching());
    // The warning depends on the updater's state, so the test waits for that state and then gives
    // the scene one more frame to show it.
    ASSERT_TRUE(runUntil([&] { return DownLoadResources::getInstance(0)->getDownLoadEvent() == DownloadState::kDownloading; }));
    frame();
    EXPECT_TRUE(download->getMobileWarning()->isVisible()) << "downloading over the mobile network";
    EXPECT_EQ(download->getNetworkText()->getPlainText(), "t15/21t15/27");
}

TEST_F(DownloadSceneTest, TheTipStartsByItselfOnWiFiAndWaitsWithoutNetwork) {
    prepareUpdater(servePack("p5"));
    standin->setRules("{\"" + archivePath("p5") + "\": {\"stall\": 10, \"stall_s\": 3}}");
    updatetest::setNetwork(2);
    open();
    quorvel::DownloadTip* t = tip();
    ASSERT_NE(t, nullptr);
    press(t->getSurface(), "b1");
    // The confirm box is left open on purpose, for the network changes that follow.
    ASSERT_NE(UpdateScreens::findBox(t, quorvel::DownloadTip::kConfirmTag), nullptr);

    // No network: "b1" does nothing, the tip waits.
    updatetest::setNetwork(3);
    // The tip notices a network change in its frame update, so each change is followed by a frame.
    frame();
    press(t->getSurface(), "b1");
    EXPECT_FALSE(download->isDownloadStarted());
    EXPECT_TRUE(t->isVisible());

    // Wi-Fi while the box is up: the tip (and its box) goes, the download starts.
    updatetest::setNetwork(1);
    frame();
    EXPECT_FALSE(t->isVisible());
    EXPECT_TRUE(download->isDownloadStarted());
    EXPECT_FALSE(t->isWatching());
}

TEST_F(DownloadSceneTest, WithoutNetworkCode4StillGivesAOneBoxSceneThatQuits) {
    prepareUpdater(servePack("p6"));
    updatetest::setNetwork(3);
    // create() gives null and leaves the reason in the last error.
    EXPECT_EQ(DownloadScene::create(), nullptr);
    EXPECT_EQ(quorvel::SocketController::getLastError(), quorvel::SocketController::kErrorNoNetwork);
    // scene() still returns a usable scene, whose single child carries the box, so the caller has
    // something to show.
    sg2d::SGScene* s = DownloadScene::scene();
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->getChildrenCount(), 1u);
    auto* only = static_cast<sg2d::SGNode*>(s->getChildren()->objectAtIndex(0));
    ui::UESurfaceNode* offline = UpdateScreens::findBox(only, DownloadScene::kBoxNetwork);
    ASSERT_NE(offline, nullptr);
    EXPECT_EQ(boxText(offline), "t9/39");
    press(offline, singleName());
    // This button ends in quits, while the boxes of a failed transfer and of a short disk end in
    // exits.
    EXPECT_EQ(quits, 1);
}

TEST_F(DownloadSceneTest, PicturesFadeInAt1_7_14_21_28_35In43Seconds) {
    prepareUpdater(servePack("p7"));
    // The transfer is held back so that it does not finish while the slideshow is timed.
    standin->setRules("{\"" + archivePath("p7") + "\": {\"stall\": 10, \"stall_s\": 3}}");
    open();
    download->unscheduleUpdate();  // the timeline alone
    // The sample tree has no loading animation: its 3-second intro is a pause.
    EXPECT_TRUE(download->getTips()->isVisible());
    double t = 0;
    auto advanceTo = [&](double at) {
        // The margin absorbs the rounding of many 0.05 steps, which could otherwise add a frame.
        // Since t is kept between calls, the targets are times since the scene opened, not
        // lengths.
        while (t < at - 1e-6) {
            frame(0.05);
            t += 0.05;
        }
    };
    // Actions take their first step one frame after they start.
    advanceTo(3.2);
    EXPECT_FALSE(download->getTips()->isVisible()) << "the slideshow begins";
    const double start = 3;
    // One start time per picture, counted from the end of the intro; the loop reads kPictureCount
    // entries, so the two must agree.
    const double fadeIn[] = {1, 7, 14, 21, 28, 35};
    for (int i = 0; i < DownloadScene::kPictureCount; ++i) {
        // Picture 1 starts at 3 + 7 = 10 seconds: it is still clear at 9.9 and must be fully shown
        // by 11.2.
        advanceTo(start + fadeIn[i] - 0.1);
        EXPECT_EQ(download->getPicture(i)->getOpacity(), 0) << i << " before its start";
        advanceTo(start + fadeIn[i] + 1.2);
        EXPECT_EQ(download->getPicture(i)->getOpacity(), 255) << i << " shown";
    }
    // At 46.3 seconds the 3-second intro and the 43-second slideshow are both over, so the
    // pictures are clear and the intro is back.
    advanceTo(start + 43 + 0.3);
    for (int i = 0; i < DownloadScene::kPictureCount; ++i) EXPECT_EQ(download->getPicture(i)->getOpacity(), 0) << i;
    EXPECT_TRUE(download->getTips()->isVisible()) << "the intro starts again after 43 seconds";
}

}  // namespace
