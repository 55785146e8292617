/*
 * Ties a frame in view points to a renderer whose surface is measured in pixels. Initialisation
 * picks the formats, creates the renderer and publishes the view as the shared one; changes of
 * frame or scale then only mark the layout as pending. layoutSubviews resizes the surface, records
 * its real size for the coordinate conversions and draws a scene. Touches take a separate path:
 * they are scaled to pixels and handed to the shared SGEGLView.
 */
#include "engine/platform/EAGLView.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include <cstring>

#include "engine/base/SGDirector.h"
#include "engine/platform/SGCommon.h"
#include "engine/platform/SGEGLView.h"
#include "engine/platform/SGES2Renderer.h"
#include "engine/platform/linux/SGGLHost.h"

namespace sg2d {

namespace {
// Not retained: the destructor clears it, so it does not outlive the view it points to.
EAGLView* s_sharedView = nullptr;
constexpr int kMaxTouchesPerEvent = 10;
}  // namespace

// Like the other factories, returns an autoreleased view, or null when initialisation fails.
EAGLView* EAGLView::viewWithFrame(const SGRect& frame) {
    EAGLView* v = new EAGLView();
    if (!v->initWithFrame(frame)) {
        v->release();
        return nullptr;
    }
    v->autorelease();
    return v;
}

EAGLView* EAGLView::viewWithFrame(const SGRect& frame, const char* format) {
    EAGLView* v = new EAGLView();
    if (!v->initWithFrame(frame, format)) {
        v->release();
        return nullptr;
    }
    v->autorelease();
    return v;
}

EAGLView* EAGLView::viewWithFrame(const SGRect& frame, const char* format, unsigned int depth) {
    return viewWithFrame(frame, format, depth, false, nullptr, false, 0);
}

EAGLView* EAGLView::viewWithFrame(const SGRect& frame, const char* format, unsigned int depth,
                                  bool retained, SGGLHost* sharegroup, bool multisampling,
                                  unsigned int samples) {
    EAGLView* v = new EAGLView();
    if (!v->initWithFrame(frame, format, depth, retained, sharegroup, multisampling, samples)) {
        v->release();
        return nullptr;
    }
    v->autorelease();
    return v;
}

EAGLView* EAGLView::sharedEGLView() {
    return s_sharedView;
}

EAGLView::EAGLView()
    : m_renderer(nullptr),
      m_context(nullptr),
      m_pixelformat(kEAGLColorFormatRGB565),
      m_depthFormat(0),
      m_preserveBackbuffer(false),
      m_requestedSamples(0),
      m_multiSampling(false),
      m_contentScaleFactor(1.0f),
      m_multipleTouchEnabled(false),
      m_needsLayout(true),
      m_inSuperview(true) {}

EAGLView::~EAGLView() {
    // m_context was obtained from the renderer and is not released separately.
    SG_SAFE_RELEASE_NULL(m_renderer);
    if (s_sharedView == this) {
        s_sharedView = nullptr;
    }
}

bool EAGLView::initWithFrame(const SGRect& frame) {
    return initWithFrame(frame, kEAGLColorFormatRGB565, 0, false, nullptr, false, 0);
}

bool EAGLView::initWithFrame(const SGRect& frame, const char* format) {
    return initWithFrame(frame, format, 0, false, nullptr, false, 0);
}

// The other overloads end here. Only the frame's size is kept and bounds start at (0, 0). An empty
// or negative size is refused before any GL work.
bool EAGLView::initWithFrame(const SGRect& frame, const char* format, unsigned int depth,
                             bool retained, SGGLHost* sharegroup, bool sampling,
                             unsigned int nSamples) {
    if (frame.size.width <= 0 || frame.size.height <= 0) {
        SGLog("EAGLView: empty frame %gx%g", frame.size.width, frame.size.height);
        return false;
    }
    m_bounds = SGRect(0, 0, frame.size.width, frame.size.height);
    // Stores one of the two constants instead of the caller's pointer, so the caller's string need
    // not stay alive. Null or an unrecognised format becomes RGBA8, whereas the overload without a
    // format asks for RGB565.
    m_pixelformat = (format != nullptr && std::strcmp(format, kEAGLColorFormatRGB565) == 0)
                        ? kEAGLColorFormatRGB565
                        : kEAGLColorFormatRGBA8;
    m_depthFormat = depth;
    m_multiSampling = sampling;
    m_requestedSamples = nSamples;
    m_preserveBackbuffer = retained;
    if (!setupSurfaceWithSharegroup(sharegroup)) {
        return false;
    }
    // Reached only on success, so a failed view never displaces the current shared one.
    s_sharedView = this;
    return true;
}

// Compares text, not pointers; null and anything unrecognised give the 8 bit RGBA format.
unsigned int EAGLView::convertPixelFormat(const char* pixelFormat) {
    if (pixelFormat != nullptr && std::strcmp(pixelFormat, "EAGLColorFormat565") == 0) {
        return GL_RGB565;
    }
    return GL_RGBA8_OES;
}

// Reads the format, depth and sampling members, so initWithFrame must set them first.
bool EAGLView::setupSurfaceWithSharegroup(SGGLHost* sharegroup) {
    SGES2Renderer* renderer =
        SGES2Renderer::create(m_depthFormat, convertPixelFormat(m_pixelformat), sharegroup,
                              m_multiSampling, m_requestedSamples);
    if (renderer == nullptr) {
        SGLog("OpenGL ES 2.O is required. (engine/platform/ios/EAGLView)");
        return false;
    }
    // The old renderer goes only once the new one exists, so a failure leaves the view as it was.
    SG_SAFE_RELEASE(m_renderer);
    m_renderer = renderer;
    m_context = renderer->context();
    sgReportPendingGLError("-[EAGLView setupSurfaceWithSharegroup:]", __LINE__);
    return true;
}

// Resizes nothing yet: the surface follows at the next layout. The frame's origin is dropped.
void EAGLView::setFrame(const SGRect& frame) {
    m_bounds = SGRect(0, 0, frame.size.width, frame.size.height);
    m_needsLayout = true;
}

void EAGLView::setContentScaleFactor(float factor) {
    // Zero, negative and NaN factors are ignored, leaving the old scale.
    if (factor > 0.0f) {
        m_contentScaleFactor = factor;
        m_needsLayout = true;
    }
}

// Pixels, with any fraction cut off: 1024 points at scale 2 give 2048, and 100.5 points at scale 1
// give 100.
int EAGLView::getWidth() const {
    return static_cast<int>(m_bounds.size.width * m_contentScaleFactor);
}

int EAGLView::getHeight() const {
    return static_cast<int>(m_bounds.size.height * m_contentScaleFactor);
}

void EAGLView::layoutSubviews() {
    // Cleared before drawing, so a layoutIfNeeded call made while the scene is drawn does not
    // recurse, and a change requested meanwhile stays pending.
    m_needsLayout = false;
    if (m_renderer == nullptr) {
        return;
    }
    m_renderer->resizeFromLayer(getWidth(), getHeight());
    // The size the renderer reports is kept, not the one requested, because the conversions below
    // must match the actual surface.
    m_size = m_renderer->backingSize();
    SGDirector::sharedDirector()->drawScene();
}

void EAGLView::layoutIfNeeded() {
    if (m_needsLayout) {
        layoutSubviews();
    }
}

void EAGLView::swapBuffers() {
    if (m_context != nullptr) {
        m_context->present();
    }
}

void EAGLView::removeFromSuperview() {
    m_inSuperview = false;
}

// Scales by the ratio of surface to bounds, so it depends on m_size from the last layout. With
// bounds 1024x768 and a 2048x1536 surface, (512, 384) becomes (1024, 768). Empty bounds give the
// zero point instead of a division by zero.
SGPoint EAGLView::convertPointFromViewToSurface(const SGPoint& point) const {
    const SGRect& b = m_bounds;
    if (b.size.width == 0.0f || b.size.height == 0.0f) {
        return SGPointZero;
    }
    return SGPoint((point.x - b.origin.x) / b.size.width * m_size.width,
                   (point.y - b.origin.y) / b.size.height * m_size.height);
}

// The origin is taken relative to the bounds like a point, while width and height are only scaled:
// with that same surface a width of 100 becomes 200.
SGRect EAGLView::convertRectFromViewToSurface(const SGRect& rect) const {
    const SGRect& b = m_bounds;
    if (b.size.width == 0.0f || b.size.height == 0.0f) {
        return SGRectZero;
    }
    return SGRect((rect.origin.x - b.origin.x) / b.size.width * m_size.width,
                  (rect.origin.y - b.origin.y) / b.size.height * m_size.height,
                  rect.size.width * m_size.width / b.size.width,
                  rect.size.height * m_size.height / b.size.height);
}

// Shared by the four touch methods, which differ only in phase: 0 began, 1 moved, 2 ended, 3
// cancelled. Missing arrays or a count of zero or less are ignored.
void EAGLView::forwardTouches(int phase, int count, const intptr_t* ids, const float* xs,
                              const float* ys) {
    if (ids == nullptr || xs == nullptr || ys == nullptr || count <= 0) {
        return;
    }
    int idArray[kMaxTouchesPerEvent] = {0};
    float xArray[kMaxTouchesPerEvent] = {0};
    float yArray[kMaxTouchesPerEvent] = {0};
    // Limits the copy to the fixed arrays; touches after the tenth are dropped.
    const int n = count < kMaxTouchesPerEvent ? count : kMaxTouchesPerEvent;
    // The shared view's scale wins over this view's own. At scale 2, a touch at (100, 50) is
    // passed on as (200, 100).
    const float scale = s_sharedView != nullptr ? s_sharedView->m_contentScaleFactor
                                                : m_contentScaleFactor;
    for (int i = 0; i < n; ++i) {
        // Narrowed to int for the engine's touch calls, so ids are expected to fit in one.
        idArray[i] = static_cast<int>(ids[i]);
        xArray[i] = xs[i] * scale;
        yArray[i] = ys[i] * scale;
    }
    SGEGLView& view = SGEGLView::sharedOpenGLView();
    switch (phase) {
        case 0: view.handleTouchesBegin(n, idArray, xArray, yArray); break;
        case 1: view.handleTouchesMove(n, idArray, xArray, yArray); break;
        case 2: view.handleTouchesEnd(n, idArray, xArray, yArray); break;
        case 3: view.handleTouchesCancel(n, idArray, xArray, yArray); break;
        default: break;
    }
}

void EAGLView::touchesBegan(int count, const intptr_t* ids, const float* xs, const float* ys) {
    forwardTouches(0, count, ids, xs, ys);
}

void EAGLView::touchesMoved(int count, const intptr_t* ids, const float* xs, const float* ys) {
    forwardTouches(1, count, ids, xs, ys);
}

void EAGLView::touchesEnded(int count, const intptr_t* ids, const float* xs, const float* ys) {
    forwardTouches(2, count, ids, xs, ys);
}

void EAGLView::touchesCancelled(int count, const intptr_t* ids, const float* xs,
                                const float* ys) {
    forwardTouches(3, count, ids, xs, ys);
}

}  // namespace sg2d
