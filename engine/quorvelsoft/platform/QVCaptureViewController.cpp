#include "engine/quorvelsoft/platform/QVCaptureViewController.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/base/SGDictionary.h"
#include "engine/base/SGNotificationCenter.h"
#include "engine/base/SGString.h"
#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/platform/QVBitmap.h"
#include "engine/quorvelsoft/platform/QVImageData.h"
#include "engine/quorvelsoft/platform/QVJpegWriter.h"
#include "engine/quorvelsoft/platform/QVSimpleImageEditorView.h"

namespace {
QVCaptureViewController::ImagePicker& picker() {
    static QVCaptureViewController::ImagePicker p;
    return p;
}
constexpr float kStepperMin = 0.0f;
constexpr float kStepperMax = 100.0f;
}  // namespace

void QVCaptureViewController::setImagePicker(ImagePicker p) { picker() = std::move(p); }

QVCaptureViewController::QVCaptureViewController() = default;

QVCaptureViewController::~QVCaptureViewController() {
    if (editorView != nullptr) editorView->release();
}

QVBitmap QVCaptureViewController::scaleImageToSize(const QVBitmap& image, float width, float height) {
    return image.scaled(static_cast<int>(std::lround(width)), static_cast<int>(std::lround(height)));
}

QVBitmap QVCaptureViewController::scaleImageToScale(const QVBitmap& image, float length) {
    if (image.empty()) return QVBitmap();
    float factor = length / static_cast<float>(std::max(image.width, image.height));
    return scaleImageToSize(image, image.width * factor, image.height * factor);
}

void QVCaptureViewController::openAlbums() {
    std::string path;
    if (!picker() || !picker()(path)) {
        didCancelPicking();
        return;
    }
    didFinishPickingMedia("public.image", path);
}

void QVCaptureViewController::openCamera() {
    if (!hasCamera()) {
        finishButton();
        return;
    }
    openAlbums();
}

void QVCaptureViewController::didFinishPickingMedia(const std::string& mediaType, const std::string& path) {
    if (mediaType != "public.image") return;
    QVBitmap picked;
    if (!QVBitmap::loadFromFile(path, picked)) return;
    srcImage = std::make_shared<QVBitmap>(scaleImageToScale(picked, 1000));
    m_shown = true;
    viewDidLoad();
    viewWillAppear();
}

void QVCaptureViewController::didCancelPicking() { sg2d::SGLog("您取消了选择图片"); }

void QVCaptureViewController::viewDidLoad() {
    if (editorView != nullptr) editorView->release();
    const float w = viewSize.width;
    editorView = QVSimpleImageEditorView::initWithImage(srcImage, sg2d::SGRect(0, 20 + 44 + 20, w, w));
    editorView->setBorderWidth(1.0f);
    editorView->setRatioViewBorderWidth(2.0f);
    editorView->setRatio(ratio);
}

void QVCaptureViewController::viewWillAppear() {
    if (editorView != nullptr) editorView->setImage(srcImage);
    stepper = 50.0f;
    stepperValue = 50.0f;
}

void QVCaptureViewController::didChangeRatio(float value) {
    value = std::clamp(value, kStepperMin, kStepperMax);
    stepper = value;
    if (editorView != nullptr) {
        if (value < stepperValue)
            editorView->cropBoxSmaller();
        else
            editorView->cropBoxLager();
    }
    stepperValue = value;
    if (value >= kStepperMax || value <= kStepperMin) {
        stepper = 50.0f;
        stepperValue = 50.0f;
    }
}

void QVCaptureViewController::finishButton() {
    std::shared_ptr<QVBitmap> image = editorView != nullptr ? editorView->output() : nullptr;
    if (image && (image->width > clipSize.width || image->height > clipSize.height))
        image = std::make_shared<QVBitmap>(scaleImageToSize(*image, clipSize.width, clipSize.height));
    dstImage = image;
    std::vector<uint8_t> jpeg;
    bool ok = image && QVJpegWriter::encode(*image, compressionQuality, jpeg);
    sg2d::SGDictionary* info = sg2d::SGDictionary::create();
    info->setObject(sg2d::SGString::create(ok ? "1" : "0"), "result");
    if (ok) {
        info->setObject(QVImageData::create(std::move(jpeg)), "imageData");
        info->setObject(sg2d::SGString::create("nil"), "imagePath");
    }
    m_shown = false;
    sg2d::SGNotificationCenter::sharedNotificationCenter()->postNotification("QVCaptureImage", info);
}
