// The developer scenes: the measuring scene of code 6 (its UI case's passes
// and log lines, its memory case's ceiling) and the logo scene of code 0
// (no layer without its picture, one test picture per selection).
#include <gtest/gtest.h>

#include <string>

#include "engine/base/SGArray.h"
#include "engine/labels/SGLabelTTF.h"
#include "engine/layers_scenes/SGScene.h"
#include "engine/sprites/SGSprite.h"
#include "game/core/LogoScene.h"
#include "game/core/MainController.h"
#include "game/core/PublicConst.h"
#include "game/core/TestMain.h"
#include "support/qv/QVTestRoots.h"
#include "tests/engine/quorvelsoft/ui/UITestSupport.h"

namespace {

using quorvel::LogoScene;
using quorvel::TestMain;
using quorvel::TestMemCase;
using quorvel::TestUICase;

// Moves on by one character after each hit, so overlapping matches count: "aa" is found twice in
// "aaa". An empty search text would match at every position.
size_t countOf(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

class DeveloperScenesTest : public uitest::UIFixture {
protected:
    void SetUp() override {
        uitest::UIFixture::SetUp();
        roots = std::make_unique<qvtest::QVTestRoots>();
    }
    void TearDown() override {
        // The nodes go first, and a frame runs without them, before the resource tree their
        // pictures came from is dropped and the base fixture is torn down.
        layer->removeAllChildrenWithCleanup(true);
        frame();
        roots.reset();
        uitest::UIFixture::TearDown();
    }
    // Copies the fixture picture into the resource tree under the given name. A failed ASSERT only
    // leaves this helper; the calling test carries on.
    void putPicture(const std::string& name) {
        std::string png;
        ASSERT_TRUE(qvtest::QVTestTempDir::readFile(std::string(QV_FIXTURES) + "/sprites/quadrants.png", png));
        ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(roots->res(name), png));
    }
    std::unique_ptr<qvtest::QVTestRoots> roots;
};

TEST_F(DeveloperScenesTest, TheMeasuringSceneRunsItsOneUICase) {
    EXPECT_EQ(quorvel::MainController::getSceneFactory(quorvel::MainController::kSceneTest), &TestMain::scene);
    // Building the scene already starts the run, so the capture has to surround the call to
    // scene() to catch the BEGIN line.
    testing::internal::CaptureStdout();
    sg2d::SGScene* s = TestMain::scene();
    const std::string begun = testing::internal::GetCapturedStdout();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(countOf(begun, "TestMain: BEGIN"), 1u);
    EXPECT_EQ(countOf(begun, "TestMain: END"), 0u);
    ASSERT_EQ(s->getChildren()->count(), 1u);
    auto* main = dynamic_cast<TestMain*>(s->getChildren()->objectAtIndex(0));
    ASSERT_NE(main, nullptr);
    EXPECT_FLOAT_EQ(main->getScaleY(), -1);
    ASSERT_EQ(main->getCases().size(), 1u);
    EXPECT_EQ(main->getCases()[0].kind, TestMain::kUICase);
    EXPECT_EQ(main->getCases()[0].image, "2.atc");
    EXPECT_EQ(main->getCases()[0].drawsPerPass, 1);
    ASSERT_EQ(main->getChildren()->count(), 1u);
    EXPECT_NE(dynamic_cast<TestUICase*>(main->getChildren()->objectAtIndex(0)), nullptr);

    // The list is spent: running on ends it and leaves no case.
    testing::internal::CaptureStdout();
    // The single case was taken when the scene was built, so this call finds nothing left: it logs
    // END, empties the list and removes the running case.
    main->runNextCase();
    EXPECT_EQ(countOf(testing::internal::GetCapturedStdout(), "TestMain: END"), 1u);
    EXPECT_TRUE(main->getCases().empty());
    // A node may have no child array at all or an empty one; both mean that no case is left.
    EXPECT_TRUE(main->getChildren() == nullptr || main->getChildren()->count() == 0);
}

// A frame makes two passes, so the counter reads 2 after the first frame and 2 * f after frame f.
TEST_F(DeveloperScenesTest, TheUICaseLogsFromItsSecondPassOnOneLineAFrame) {
    putPicture("bg.png");
    auto* ui = new TestUICase("res://bg.png", 3, 160, 120, nullptr);
    ui->autorelease();
    layer->addChild(ui);
    EXPECT_TRUE(ui->hasTextures());

    const char* line = "TestMain: No.";
    testing::internal::CaptureStdout();
    frame();
    EXPECT_EQ(countOf(testing::internal::GetCapturedStdout(), line), 0u) << "the first pass logs nothing";
    EXPECT_EQ(ui->getPassCounter(), 2);
    // Each later frame logs one line, numbered with the passes done before it: frame 2 logs No.2
    // and leaves the counter at 4, frame 5 logs No.8 and leaves it at 10. The 3 in the line is the
    // draw count given to the constructor.
    for (int f = 2; f <= 5; ++f) {
        testing::internal::CaptureStdout();
        frame();
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(countOf(out, line), 1u);
        EXPECT_EQ(countOf(out, "No." + std::to_string(2 * (f - 1)) + ": 绘制 3(次) 耗时 "), 1u) << out;
        EXPECT_EQ(ui->getPassCounter(), 2 * f);
    }
    // The real time depends on the machine, so ten seconds is only a bound against a nonsense
    // value.
    EXPECT_LT(ui->getLastFrameMs(), 10000u);
    // Thirty frames on top of the five already run make 35, and two passes each give 70.
    for (int f = 0; f < 30; ++f) frame();
    EXPECT_TRUE(ui->isFinished());
    EXPECT_EQ(ui->getPassCounter(), 70);
}

// The counter moves at the same pace with no texture to draw: two frames, four passes.
TEST_F(DeveloperScenesTest, AMissingPictureStillCountsThePasses) {
    auto* ui = new TestUICase("2.atc", 1, 160, 120, nullptr);
    ui->autorelease();
    layer->addChild(ui);
    EXPECT_FALSE(ui->hasTextures());
    frame();
    frame();
    EXPECT_EQ(ui->getPassCounter(), 4);
}

TEST_F(DeveloperScenesTest, TheMemoryCaseStopsAtItsCeilingWithEveryBlockWritten) {
    auto* mem = new TestMemCase();
    mem->autorelease();
    EXPECT_EQ(mem->getCeilingMB(), quorvel::PublicConst::getInstance()->getBudgetMB());
    // The default ceiling comes from the budget, so a small one is set before the case joins the
    // layer and starts to allocate.
    mem->setCeilingMB(35);
    layer->addChild(mem);
    testing::internal::CaptureStdout();
    for (int f = 0; f < 8; ++f) frame();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_FALSE(mem->isAllocating());
    // Blocks are 10 MB each: three make 30, and a fourth would reach 40, above the ceiling of 35.
    // Eight frames leave room for the case to stop by itself.
    EXPECT_EQ(mem->getAllocatedMB(), 30);
    ASSERT_EQ(mem->getBlocks().size(), 3u);
    for (const unsigned char* block : mem->getBlocks()) {
        // The first, middle and last bytes stand for the whole block, which shows that it was
        // filled to its end and not just reserved.
        for (size_t at : {size_t(0), TestMemCase::kBlockBytes / 2, TestMemCase::kBlockBytes - 1}) {
            EXPECT_EQ(block[at], '1');
        }
    }
    EXPECT_EQ(countOf(out, "TestMain: NO. 最大分配内存容量(字节): "), 4u) << "three blocks and the last line";
    // The total of 30 is logged twice, once for the third block and once in the closing line.
    EXPECT_EQ(countOf(out, " 30(M)"), 2u);
}

TEST_F(DeveloperScenesTest, WithoutItsPictureTheLogoSceneHasNoLayer) {
    EXPECT_EQ(quorvel::MainController::getSceneFactory(quorvel::MainController::kSceneLogo), &LogoScene::scene);
    EXPECT_EQ(LogoScene::create(), nullptr);
    // Only the layer depends on the picture. The scene is still returned, just without a child, so
    // whoever runs it does not get null.
    sg2d::SGScene* s = LogoScene::scene();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->getChildren() == nullptr || s->getChildren()->count() == 0);
}

TEST_F(DeveloperScenesTest, TheFirstFolderPickedIsTheOneShown) {
    putPicture("1.png");
    putPicture("test/png8/0.png");
    LogoScene* logo = LogoScene::create();
    ASSERT_NE(logo, nullptr);
    layer->addChild(logo);
    auto* title = dynamic_cast<sg2d::SGLabelTTF*>(logo->getChildByTag(LogoScene::kTitleTag));
    ASSERT_NE(title, nullptr);
    EXPECT_STREQ(title->getString(), "Hello World");
    const unsigned before = logo->getChildren()->count();
    EXPECT_EQ(before, 2u);

    logo->selectFolder8();
    // Folder 8 is still waiting to be shown, so the second pick is ignored and the number stays 8.
    logo->selectFolder24();
    EXPECT_EQ(logo->getFolderNumber(), 8);
    for (int f = 0; f < 70; ++f) frame();
    EXPECT_STREQ(title->getString(), "test/png8/0.png");
    EXPECT_EQ(logo->getChildren()->count(), before + 1);
    // Showing the picture uses up the selection: the folder number returns to 0, which is what
    // allows a new pick further down.
    EXPECT_EQ(logo->getFolderNumber(), 0);
    EXPECT_EQ(logo->getFrameIndex(), 0);

    // Nothing picked: the next updates add nothing.
    for (int f = 0; f < 70; ++f) frame();
    EXPECT_EQ(logo->getChildren()->count(), before + 1);

    // Nothing was put under png24, so the title changes to the new path while the child count
    // stays the same.
    logo->selectFolder24();
    for (int f = 0; f < 70; ++f) frame();
    EXPECT_STREQ(title->getString(), "test/png24/0.png");
    EXPECT_EQ(logo->getChildren()->count(), before + 1) << "a picture that is not there is not added";
}

}  // namespace
