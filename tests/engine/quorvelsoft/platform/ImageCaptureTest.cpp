#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <vector>

#include "engine/platform/SGImage.h"
#include "engine/quorvelsoft/platform/QVAlbumManager.h"
#include "engine/quorvelsoft/platform/QVBitmap.h"
#include "engine/quorvelsoft/platform/QVCaptureViewController.h"
#include "engine/quorvelsoft/platform/QVJpegWriter.h"
#include "engine/quorvelsoft/platform/QVSimpleImageEditorView.h"
#include "support/qv/QVTestTempDir.h"

namespace {

struct Result {
    int calls = 0;
    std::vector<uint8_t> bytes;
    bool null = false;
};
Result g_result;

void onResult(const void* bytes, int length) {
    ++g_result.calls;
    g_result.null = bytes == nullptr;
    if (bytes != nullptr) {
        const uint8_t* b = static_cast<const uint8_t*>(bytes);
        g_result.bytes.assign(b, b + length);
    }
}

// Left half red, right half blue.
QVBitmap twoColours(int w, int h) {
    QVBitmap b;
    b.width = w;
    b.height = h;
    b.rgba.resize(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = &b.rgba[(static_cast<size_t>(y) * w + x) * 4];
            p[0] = x < w / 2 ? 255 : 0;
            p[2] = x < w / 2 ? 0 : 255;
            p[3] = 255;
        }
    return b;
}

bool decodeJpeg(const std::vector<uint8_t>& bytes, QVBitmap& out) {
    sg2d::SGImage* img = new sg2d::SGImage();
    bool ok = img->initWithImageData(bytes.data(), static_cast<int>(bytes.size()));
    if (ok) {
        out.width = img->getWidth();
        out.height = img->getHeight();
        out.rgba.assign(img->getData(), img->getData() + static_cast<size_t>(out.width) * out.height * 4);
    }
    img->release();
    return ok;
}

class ImageCapture : public ::testing::Test {
protected:
    void SetUp() override {
        g_result = Result();
        QVAlbumManager::setResultFunction(onResult);
        std::vector<uint8_t> jpeg;
        ASSERT_TRUE(QVJpegWriter::encode(twoColours(640, 480), 0.9f, jpeg));
        photo = tmp.file("photo.jpg");
        std::ofstream(photo, std::ios::binary).write(reinterpret_cast<const char*>(jpeg.data()),
                                                     static_cast<std::streamsize>(jpeg.size()));
        std::string p = photo;
        QVCaptureViewController::setImagePicker([p](std::string& out) {
            out = p;
            return true;
        });
    }
    void TearDown() override {
        QVCaptureViewController::setImagePicker(nullptr);
        QVAlbumManager::setResultFunction(nullptr);
    }
    qvtest::QVTestTempDir tmp;
    std::string photo;
};

TEST_F(ImageCapture, APickedPhotoCropsToTheAspectAndSizeAndWritesAJpeg) {
    QVAlbumManager* m = new QVAlbumManager();
    m->openAlbumsWithOutImgW(200, 100, 90);
    QVCaptureViewController* c = m->getCaptureView();
    ASSERT_NE(c, nullptr);
    EXPECT_FLOAT_EQ(c->compressionQuality, 0.9f);
    EXPECT_FLOAT_EQ(c->ratio, 2.0f);
    ASSERT_TRUE(c->srcImage);
    // 640 x 480 is enlarged so the longer side is 1000.
    EXPECT_EQ(c->srcImage->width, 1000);
    EXPECT_EQ(c->srcImage->height, 750);
    QVSimpleImageEditorView* e = c->getEditorView();
    ASSERT_NE(e, nullptr);
    EXPECT_FLOAT_EQ(e->cropRect().size.width / e->cropRect().size.height, 2.0f);
    EXPECT_EQ(g_result.calls, 0);
    c->finishButton();
    ASSERT_EQ(g_result.calls, 1);
    ASSERT_FALSE(g_result.null);
    ASSERT_GT(g_result.bytes.size(), 2u);
    EXPECT_EQ(g_result.bytes[0], 0xFF);
    EXPECT_EQ(g_result.bytes[1], 0xD8);
    QVBitmap out;
    ASSERT_TRUE(decodeJpeg(g_result.bytes, out));
    EXPECT_EQ(out.width, 200);
    EXPECT_EQ(out.height, 100);
    EXPECT_EQ(m->getCaptureView(), nullptr);
    m->release();
}

TEST_F(ImageCapture, TheCropTakesThePartUnderTheBox) {
    QVAlbumManager* m = new QVAlbumManager();
    m->openAlbumsWithOutImgW(100, 100, 0.8f);
    QVSimpleImageEditorView* e = m->getCaptureView()->getEditorView();
    e->panGesture(-10000, 0);  // to the left edge: the red half
    EXPECT_FLOAT_EQ(e->cropRect().origin.x, 0);
    std::shared_ptr<QVBitmap> cut = e->output();
    ASSERT_TRUE(cut);
    const uint8_t* mid = &cut->rgba[(static_cast<size_t>(cut->height / 2) * cut->width + cut->width / 2) * 4];
    EXPECT_GT(mid[0], 200);
    EXPECT_LT(mid[2], 60);
    m->getCaptureView()->finishButton();
    ASSERT_EQ(g_result.calls, 1);
    QVBitmap out;
    ASSERT_TRUE(decodeJpeg(g_result.bytes, out));
    EXPECT_EQ(out.width, 100);
    EXPECT_EQ(out.height, 100);
    m->release();
}

TEST_F(ImageCapture, AskingForTheCameraGivesTheNoCameraAnswer) {
    QVAlbumManager* m = new QVAlbumManager();
    m->openCameraWithOutImgW(200, 100, 0.5f);
    ASSERT_EQ(g_result.calls, 1);
    EXPECT_TRUE(g_result.null);
    m->release();
}

TEST_F(ImageCapture, ACancelledOrUnusablePickReportsNothing) {
    QVAlbumManager* m = new QVAlbumManager();
    QVCaptureViewController::setImagePicker([](std::string&) { return false; });
    m->openAlbumsWithOutImgW(200, 100, 0.5f);
    EXPECT_EQ(g_result.calls, 0);
    std::ofstream(tmp.file("notes.jpg")) << "not a picture";
    std::string p = tmp.file("notes.jpg");
    QVCaptureViewController::setImagePicker([p](std::string& out) {
        out = p;
        return true;
    });
    m->openAlbumsWithOutImgW(200, 100, 0.5f);
    EXPECT_EQ(g_result.calls, 0);
    ASSERT_NE(m->getCaptureView(), nullptr);
    EXPECT_FALSE(m->getCaptureView()->srcImage);
    m->getCaptureView()->didFinishPickingMedia("public.movie", photo);
    EXPECT_FALSE(m->getCaptureView()->srcImage);
    m->release();
    // A size that cannot be a picture is refused with the empty answer.
    QVAlbumManager* z = new QVAlbumManager();
    z->openAlbumsWithOutImgW(0, 100, 0.5f);
    EXPECT_EQ(g_result.calls, 1);
    EXPECT_TRUE(g_result.null);
    z->release();
}

TEST(ImageCaptureQuality, IsDividedByTenWhileAboveOne) {
    EXPECT_FLOAT_EQ(QVAlbumManager::normaliseQuality(80), 0.8f);
    EXPECT_FLOAT_EQ(QVAlbumManager::normaliseQuality(5), 0.5f);
    EXPECT_FLOAT_EQ(QVAlbumManager::normaliseQuality(0.3f), 0.3f);
    EXPECT_LE(QVAlbumManager::normaliseQuality(1e30f), 1.0f);
    EXPECT_FLOAT_EQ(QVAlbumManager::normaliseQuality(-2), 0.0f);
}

class Editor : public ::testing::Test {
protected:
    void SetUp() override {
        e = QVSimpleImageEditorView::initWithImage(std::make_shared<QVBitmap>(twoColours(1000, 750)),
                                                   sg2d::SGRect(0, 84, 320, 320));
        e->setRatio(2.0f);
    }
    void TearDown() override { e->release(); }
    QVSimpleImageEditorView* e = nullptr;
};

TEST_F(Editor, TheBoxIsHalfTheFittedPictureAndCentred) {
    sg2d::SGRect f = e->imageFrameFromImageViewWithAspectFitMode();
    EXPECT_FLOAT_EQ(f.origin.y, 40);
    EXPECT_FLOAT_EQ(f.size.width, 320);
    EXPECT_FLOAT_EQ(f.size.height, 240);
    EXPECT_FLOAT_EQ(e->cropRect().size.width, 160);
    EXPECT_FLOAT_EQ(e->cropRect().size.height, 80);
    EXPECT_FLOAT_EQ(e->cropRect().origin.x, 80);
    EXPECT_FLOAT_EQ(e->cropRect().origin.y, 80);
    EXPECT_FALSE(e->isRatioControlsHidden());
    std::shared_ptr<QVBitmap> out = e->output();
    ASSERT_TRUE(out);
    EXPECT_EQ(out->width, 500);
    EXPECT_EQ(out->height, 250);
    e->setRatio(0);
    EXPECT_TRUE(e->isRatioControlsHidden());
}

TEST_F(Editor, ShrinkingBelowThirtyComesBackToThirty) {
    e->scaleCropBox(0.1f);
    EXPECT_FLOAT_EQ(e->cropRect().size.height, 30);
    EXPECT_FLOAT_EQ(e->cropRect().size.width, 60);
    // Growing past the picture stops at its size, keeping the aspect.
    for (int i = 0; i < 40; ++i) e->cropBoxLager();
    EXPECT_FLOAT_EQ(e->cropRect().size.width, 320);
    EXPECT_FLOAT_EQ(e->cropRect().size.height, 160);
    EXPECT_LE(e->cropRect().origin.y + e->cropRect().size.height, 240.001f);
}

TEST_F(Editor, DraggingStopsAtThePictureEdge) {
    sg2d::SGRect told;
    e->didChangeCropRectBlock = [&told](const sg2d::SGRect& r) { told = r; };
    e->panGesture(1000, 1000);
    EXPECT_FLOAT_EQ(e->cropRect().origin.x, 160);
    EXPECT_FLOAT_EQ(e->cropRect().origin.y, 160);
    EXPECT_FLOAT_EQ(told.origin.x, 160);
    e->panGesture(-1000, -1000);
    EXPECT_FLOAT_EQ(e->cropRect().origin.x, 0);
    EXPECT_FLOAT_EQ(e->cropRect().origin.y, 0);
}

TEST_F(Editor, RotationTurnsTheOutputAndWrapsPastFour) {
    int toldRotation = 99;
    e->didChangeRotationBlock = [&toldRotation](int r) { toldRotation = r; };
    e->setRatio(0);
    e->rotateRight();
    EXPECT_EQ(toldRotation, 1);
    std::shared_ptr<QVBitmap> out = e->output();
    ASSERT_TRUE(out);
    EXPECT_EQ(out->width, 750);
    EXPECT_EQ(out->height, 1000);
    // Clockwise: the red left half ends on top.
    EXPECT_GT(out->rgba[(static_cast<size_t>(10) * 750 + 375) * 4], 200);
    e->setRotation(5);
    EXPECT_EQ(e->getRotation(), 1);
    e->setRotation(-5);
    EXPECT_EQ(e->getRotation(), -1);
}

TEST(CaptureStepper, EnlargesAndShrinksAndJumpsBackAtItsEnds) {
    QVCaptureViewController* c = new QVCaptureViewController();
    c->ratio = 2.0f;
    c->viewSize = sg2d::SGSize(320, 480);
    c->srcImage = std::make_shared<QVBitmap>(twoColours(1000, 750));
    c->viewDidLoad();
    c->viewWillAppear();
    QVSimpleImageEditorView* e = c->getEditorView();
    float w = e->cropRect().size.width;
    c->didChangeRatio(51);
    EXPECT_NEAR(e->cropRect().size.width, w * 1.1f, 0.01f);
    c->didChangeRatio(50);
    EXPECT_NEAR(e->cropRect().size.width, w * 1.1f * 0.9f, 0.01f);
    c->didChangeRatio(100);
    EXPECT_FLOAT_EQ(c->getStepperValue(), 50);
    c->release();
}

TEST(Bitmap, ScaleRotateAndCrop) {
    QVBitmap b = twoColours(4, 2);
    QVBitmap s = QVCaptureViewController::scaleImageToScale(b, 1000);
    EXPECT_EQ(s.width, 1000);
    EXPECT_EQ(s.height, 500);
    QVBitmap r = b.rotated(-1);
    EXPECT_EQ(r.width, 2);
    EXPECT_EQ(r.height, 4);
    // Anticlockwise: the red left half ends at the bottom.
    EXPECT_EQ(r.rgba[(static_cast<size_t>(3) * 2) * 4], 255);
    EXPECT_EQ(b.rotated(4).rgba, b.rgba);
    QVBitmap c = b.cropped(-5, -5, 7, 6);
    EXPECT_EQ(c.width, 2);
    EXPECT_EQ(c.height, 1);
    EXPECT_TRUE(b.cropped(10, 10, 5, 5).empty());
    QVBitmap none;
    std::vector<uint8_t> jpeg = {1};
    EXPECT_FALSE(QVJpegWriter::encode(none, 0.5f, jpeg));
    EXPECT_TRUE(jpeg.empty());
}

}  // namespace
