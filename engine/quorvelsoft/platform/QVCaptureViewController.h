// The crop screen of the photo flow: gets a picture from the picker (on the
// desktop, a picture file chosen by whatever picker is installed; none by
// default), scales it so its longer side is 1000, lets the editor crop it to
// the wanted aspect ratio, and on "完成" posts "QVCaptureImage" with the JPEG
// bytes (result "1") or without them (result "0"). The desktop has no
// camera: asking for one finishes at once with result "0".
//
//   QVCaptureViewController::setImagePicker([](std::string& path) { path = "/tmp/p.jpg"; return true; });
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/base/SGObject.h"
#include "engine/base/SGSize.h"

class QVBitmap;
class QVSimpleImageEditorView;

class QVCaptureViewController : public sg2d::SGObject {
public:
    // Fills in the path of the chosen picture; false when the user cancelled.
    using ImagePicker = std::function<bool(std::string& path)>;
    static void setImagePicker(ImagePicker picker);
    static bool hasCamera() { return false; }

    QVCaptureViewController();
    ~QVCaptureViewController() override;

    void openAlbums();
    void openCamera();
    // The picker's answer: media type and the picked picture file.
    void didFinishPickingMedia(const std::string& mediaType, const std::string& path);
    void didCancelPicking();

    void viewDidLoad();
    void viewWillAppear();
    void finishButton();
    void didChangeRatio(float value);

    static QVBitmap scaleImageToSize(const QVBitmap& image, float width, float height);
    static QVBitmap scaleImageToScale(const QVBitmap& image, float length);

    float ratio = 1.0f;
    sg2d::SGSize clipSize{300, 300};
    float compressionQuality = 0.5f;
    std::shared_ptr<QVBitmap> srcImage;
    std::shared_ptr<QVBitmap> dstImage;
    // The screen the crop screen lays itself out on (points).
    sg2d::SGSize viewSize{320, 480};

    QVSimpleImageEditorView* getEditorView() { return editorView; }
    float getStepperValue() const { return stepper; }
    bool isShown() const { return m_shown; }

private:
    QVSimpleImageEditorView* editorView = nullptr;
    float stepper = 50.0f;
    float stepperValue = 50.0f;
    bool m_shown = false;
};
