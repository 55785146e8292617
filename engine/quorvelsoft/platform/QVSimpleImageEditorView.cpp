/*
 * Keeps a crop box over a picture fitted into a frame and cuts out the matching pixels on request.
 * A new picture, frame, border, ratio or rotation leads to resetRatioControls, which centres a
 * fresh box; panGesture and scaleCropBox then adjust it within m_controlsFrame. output turns the
 * picture first and then converts the box from points to pixels, since the box is laid out over
 * the turned picture.
 */
#include "engine/quorvelsoft/platform/QVSimpleImageEditorView.h"

#include <algorithm>
#include <cmath>

#include "engine/quorvelsoft/platform/QVBitmap.h"

using sg2d::SGRect;

QVSimpleImageEditorView::QVSimpleImageEditorView() { repositionImageView(); }

QVSimpleImageEditorView* QVSimpleImageEditorView::initWithImage(std::shared_ptr<QVBitmap> image, const SGRect& frame) {
    QVSimpleImageEditorView* v = new QVSimpleImageEditorView();
    v->m_frame = frame;
    v->repositionImageView();
    v->setImage(std::move(image));
    return v;
}

void QVSimpleImageEditorView::setImage(std::shared_ptr<QVBitmap> image) {
    // Setting the same picture again keeps the user's crop box; redisplayImage calls displayImage
    // directly to force a reset.
    if (image == m_image) return;
    displayImage(std::move(image));
}

void QVSimpleImageEditorView::displayImage(std::shared_ptr<QVBitmap> image) {
    // Null is ignored, so the current picture cannot be cleared this way.
    if (!image) return;
    m_image = std::move(image);
    repositionImageView();
    resetRatioControls();
}

void QVSimpleImageEditorView::redisplayImage() {
    if (m_image) displayImage(m_image);
}

void QVSimpleImageEditorView::repositionImageView() {
    m_imageViewFrame = SGRect(m_borderWidth, m_borderWidth, m_frame.size.width - 2 * m_borderWidth,
                              m_frame.size.height - 2 * m_borderWidth);
}

void QVSimpleImageEditorView::setFrame(const SGRect& frame) {
    m_frame = frame;
    redisplayImage();
}

void QVSimpleImageEditorView::setBorderWidth(float width) {
    m_borderWidth = width;
    redisplayImage();
}

void QVSimpleImageEditorView::rotatedSize(float& w, float& h) const {
    w = m_image ? static_cast<float>(m_image->width) : 0.0f;
    h = m_image ? static_cast<float>(m_image->height) : 0.0f;
    // Odd quarter turns swap the sides. abs is needed because -3 % 2 is -1.
    if (std::abs(m_rotation) % 2 == 1) std::swap(w, h);
}

SGRect QVSimpleImageEditorView::imageFrameFromImageViewWithAspectFitMode() const {
    float sw, sh;
    rotatedSize(sw, sh);
    if (sw <= 0 || sh <= 0) return sg2d::SGRectZero;
    const float vw = m_frame.size.width, vh = m_frame.size.height;
    if (vw <= 0 || vh <= 0) return sg2d::SGRectZero;
    // A picture narrower in shape than the frame fills its height, any other its width: 400x200 in
    // 320x320 becomes 320x160 at y 80.
    if (sw / sh < vw / vh) {
        float w = sw * vh / sh;
        return SGRect((vw - w) / 2, 0, w, vh);
    }
    float h = sh * vw / sw;
    return SGRect(0, (vh - h) / 2, vw, h);
}

// Takes the largest box of the ratio that fits the picture, halves it and centres it. Over a
// 320x160 picture, ratio 1 gives 160x160, then 80x80 at (120, 40).
void QVSimpleImageEditorView::resetRatioControls() {
    SGRect f = imageFrameFromImageViewWithAspectFitMode();
    if (f.size.width <= 0 || f.size.height <= 0 || m_ratio <= 0) return;
    float sw, sh;
    rotatedSize(sw, sh);
    float w, h;
    if (m_ratio < sw / sh) {
        w = m_ratio * f.size.height;
        h = f.size.height;
    } else {
        w = f.size.width;
        h = f.size.width / m_ratio;
    }
    w /= 2;
    h /= 2;
    m_controlsFrame = f;
    m_cropRect = SGRect((f.size.width - w) / 2, (f.size.height - h) / 2, w, h);
}

void QVSimpleImageEditorView::setRatio(float ratio) {
    // Zero, negative and NaN ratios become 0, which means no crop: output then returns the whole
    // turned picture.
    m_ratio = ratio > 0 ? ratio : 0.0f;
    if (m_ratio > 0) {
        resetRatioControls();
        if (didChangeCropRectBlock) didChangeCropRectBlock(m_cropRect);
        m_controlsHidden = false;
    } else {
        m_cropRect = sg2d::SGRectZero;
        m_controlsHidden = true;
    }
}

void QVSimpleImageEditorView::setCropRect(const SGRect& rect) { m_cropRect = rect; }

void QVSimpleImageEditorView::scaleCropBox(float factor) {
    float w = m_cropRect.size.width * factor;
    float h = m_cropRect.size.height * factor;
    if (w <= 0 || h <= 0) return;
    // Scales both sides until the shorter one is 30, keeping the ratio: 40x20 becomes 60x30.
    if (w < kMinCropSide || h < kMinCropSide) {
        float up = kMinCropSide / std::min(w, h);
        w *= up;
        h *= up;
    }
    const float ow = m_controlsFrame.size.width, oh = m_controlsFrame.size.height;
    // The upper limits follow the minimum, so staying within the picture wins over the 30 points.
    if (w > ow && ow > 0) {
        float down = ow / w;
        w *= down;
        h *= down;
    }
    if (h > oh && oh > 0) {
        float down = oh / h;
        w *= down;
        h *= down;
    }
    float x = m_cropRect.origin.x, y = m_cropRect.origin.y;
    // The box grows from its top left corner, so it is moved back when it crosses the right or
    // bottom edge.
    if (x + w > ow) x = ow - w;
    if (y + h > oh) y = oh - h;
    m_cropRect = SGRect(std::max(0.0f, x), std::max(0.0f, y), w, h);
}

void QVSimpleImageEditorView::panGesture(float tx, float ty) {
    const float w = m_cropRect.size.width, h = m_cropRect.size.height;
    float cx = m_cropRect.origin.x + w / 2 + tx;
    float cy = m_cropRect.origin.y + h / 2 + ty;
    // The inner max keeps the upper bound from falling below the lower, which std::clamp requires.
    // A box 80 wide in 320 keeps its centre within 40..280.
    cx = std::clamp(cx, w / 2, std::max(w / 2, m_controlsFrame.size.width - w / 2));
    cy = std::clamp(cy, h / 2, std::max(h / 2, m_controlsFrame.size.height - h / 2));
    m_cropRect = SGRect(cx - w / 2, cy - h / 2, w, h);
    if (didChangeCropRectBlock) didChangeCropRectBlock(m_cropRect);
}

void QVSimpleImageEditorView::setRotation(int rotation, bool) {
    // Nothing is drawn here, so an animated turn ends at once.
    if (rotation < -4) rotation += 4;
    // Four quarter turns change nothing, so 5 becomes 1. One subtraction is enough for the single
    // steps of rotateRight.
    if (rotation > 4) rotation -= 4;
    m_rotation = rotation;
    repositionImageView();
    // Runs before the box is rebuilt, so cropRect() read inside the block still gives the previous
    // box.
    if (didChangeRotationBlock) didChangeRotationBlock(m_rotation);
    resetRatioControls();
}

std::shared_ptr<QVBitmap> QVSimpleImageEditorView::output() const {
    if (!m_image || m_image->empty()) return nullptr;
    QVBitmap turned = m_image->rotated(m_rotation);
    SGRect f = imageFrameFromImageViewWithAspectFitMode();
    if (m_ratio <= 0 || f.size.width <= 0 || f.size.height <= 0) return std::make_shared<QVBitmap>(std::move(turned));
    // Pixels per point: 1280 pixels shown 320 wide give 4, so x 120 and width 80 become 480 and
    // 320.
    const float sx = turned.width / f.size.width, sy = turned.height / f.size.height;
    int x = static_cast<int>(std::lround(m_cropRect.origin.x * sx));
    int y = static_cast<int>(std::lround(m_cropRect.origin.y * sy));
    int w = static_cast<int>(std::lround(m_cropRect.size.width * sx));
    int h = static_cast<int>(std::lround(m_cropRect.size.height * sy));
    QVBitmap cut = turned.cropped(x, y, w, h);
    if (cut.empty()) return nullptr;
    return std::make_shared<QVBitmap>(std::move(cut));
}
