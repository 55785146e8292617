// The photo editor's model: a picture shown aspect-fit inside the editor's
// frame, a crop box of a fixed aspect ratio that is dragged and resized over
// it, optional quarter-turn rotation, and the rotated, cropped result.
//
// Geometry is in points, with the crop box relative to the controls view
// (the rectangle the picture occupies). The desktop draws none of it: the
// crop screen and tests drive it through these calls.
//
//   QVSimpleImageEditorView* e = QVSimpleImageEditorView::initWithImage(picture, {0, 84, 320, 320});
//   e->setRatio(2.0f);
//   e->panGesture(30, 0);
//   std::shared_ptr<QVBitmap> out = e->output();
#pragma once

#include <functional>
#include <memory>

#include "engine/base/SGObject.h"
#include "engine/base/SGRect.h"

class QVBitmap;

class QVSimpleImageEditorView : public sg2d::SGObject {
public:
    // The frame (0, 0, 256, 256) unless given. Not autoreleased: the caller
    // owns the one reference.
    static QVSimpleImageEditorView* initWithImage(std::shared_ptr<QVBitmap> image,
                                                  const sg2d::SGRect& frame = sg2d::SGRect(0, 0, 256, 256));
    QVSimpleImageEditorView();

    void setImage(std::shared_ptr<QVBitmap> image);
    const std::shared_ptr<QVBitmap>& getImage() const { return m_image; }
    void displayImage(std::shared_ptr<QVBitmap> image);
    void redisplayImage();
    void repositionImageView();

    void setFrame(const sg2d::SGRect& frame);
    const sg2d::SGRect& getFrame() const { return m_frame; }
    const sg2d::SGRect& getImageViewFrame() const { return m_imageViewFrame; }
    const sg2d::SGRect& getRatioControlsFrame() const { return m_controlsFrame; }
    bool isRatioControlsHidden() const { return m_controlsHidden; }
    void setRatioControlsHidden(bool hidden) { m_controlsHidden = hidden; }

    void setRatio(float ratio);
    float getRatio() const { return m_ratio; }
    void setCropRect(const sg2d::SGRect& rect);
    const sg2d::SGRect& cropRect() const { return m_cropRect; }

    void setBorderWidth(float width);
    float getBorderWidth() const { return m_borderWidth; }
    void setRatioViewBorderWidth(float width) { m_ratioViewBorderWidth = width; }
    float getRatioViewBorderWidth() const { return m_ratioViewBorderWidth; }

    void setRotation(int rotation) { setRotation(rotation, false); }
    void setRotation(int rotation, bool animated);
    int getRotation() const { return m_rotation; }
    void rotateLeft() { setRotation(m_rotation - 1, true); }
    void rotateRight() { setRotation(m_rotation + 1, true); }

    void cropBoxLager() { scaleCropBox(1.1f); }
    void cropBoxSmaller() { scaleCropBox(0.9f); }
    void scaleCropBox(float factor);
    void panGesture(float translationX, float translationY);

    void resetRatioControls();
    // The rectangle the picture occupies in the editor (aspect fit).
    sg2d::SGRect imageFrameFromImageViewWithAspectFitMode() const;

    // The rotated, cropped picture; null without a picture.
    std::shared_ptr<QVBitmap> output() const;

    std::function<void(const sg2d::SGRect&)> didChangeCropRectBlock;
    std::function<void(int)> didChangeRotationBlock;

    static constexpr float kMinCropSide = 30.0f;

private:
    // The picture's size after rotation.
    void rotatedSize(float& w, float& h) const;

    std::shared_ptr<QVBitmap> m_image;
    sg2d::SGRect m_frame{0, 0, 256, 256};
    sg2d::SGRect m_imageViewFrame;
    sg2d::SGRect m_controlsFrame;
    sg2d::SGRect m_cropRect;
    bool m_controlsHidden = true;
    float m_ratio = 0.0f;
    float m_borderWidth = 0.0f;
    float m_ratioViewBorderWidth = 1.0f;
    int m_rotation = 0;
};
