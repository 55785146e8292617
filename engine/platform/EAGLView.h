// The GL view: a drawing surface of a given frame (in view points) and
// content scale, backed by its renderer and the current GL host. It lays
// out the surface, presents each finished frame and turns platform touches
// (view points) into the engine's touch calls (pixels). The last view whose
// initialisation succeeded is the shared view.
//
//   EAGLView* v = EAGLView::viewWithFrame(SGRect(0, 0, 1024, 768),
//                                         kEAGLColorFormatRGBA8, 0x88F0 /* depth24 stencil8 */,
//                                         false, nullptr, false, 0);
//   v->layoutSubviews();   // allocates the surface and draws one frame
#pragma once

#include <cstdint>

#include "engine/base/SGObject.h"
#include "engine/base/SGRect.h"

namespace sg2d {

class SGES2Renderer;
class SGGLHost;

inline constexpr const char* kEAGLColorFormatRGBA8 = "EAGLColorFormatRGBA8";
inline constexpr const char* kEAGLColorFormatRGB565 = "EAGLColorFormat565";

class EAGLView : public SGObject {
public:
    static EAGLView* viewWithFrame(const SGRect& frame);
    static EAGLView* viewWithFrame(const SGRect& frame, const char* format);
    static EAGLView* viewWithFrame(const SGRect& frame, const char* format, unsigned int depth);
    static EAGLView* viewWithFrame(const SGRect& frame, const char* format, unsigned int depth,
                                   bool retained, SGGLHost* sharegroup, bool multisampling,
                                   unsigned int samples);
    static EAGLView* sharedEGLView();

    EAGLView();
    ~EAGLView() override;

    bool initWithFrame(const SGRect& frame);
    bool initWithFrame(const SGRect& frame, const char* format);
    bool initWithFrame(const SGRect& frame, const char* format, unsigned int depth, bool retained,
                       SGGLHost* sharegroup, bool sampling, unsigned int nSamples);

    const char* pixelFormat() const { return m_pixelformat; }
    unsigned int depthFormat() const { return m_depthFormat; }
    SGGLHost* context() const { return m_context; }
    SGSize surfaceSize() const { return m_size; }
    bool multiSampling() const { return m_multiSampling; }
    void setMultiSampling(bool on) { m_multiSampling = on; }
    SGES2Renderer* renderer() const { return m_renderer; }

    const SGRect& bounds() const { return m_bounds; }
    void setFrame(const SGRect& frame);
    float contentScaleFactor() const { return m_contentScaleFactor; }
    void setContentScaleFactor(float factor);
    void setMultipleTouchEnabled(bool on) { m_multipleTouchEnabled = on; }
    bool isMultipleTouchEnabled() const { return m_multipleTouchEnabled; }

    int getWidth() const;
    int getHeight() const;
    void layoutSubviews();
    void setNeedsLayout() { m_needsLayout = true; }
    bool needsLayout() const { return m_needsLayout; }
    // Runs the pending layout, if any.
    void layoutIfNeeded();
    void swapBuffers();
    void removeFromSuperview();
    bool isInSuperview() const { return m_inSuperview; }

    SGPoint convertPointFromViewToSurface(const SGPoint& point) const;
    SGRect convertRectFromViewToSurface(const SGRect& rect) const;

    static unsigned int convertPixelFormat(const char* pixelFormat);

    // Platform touches: ids stay the same for one finger's whole life;
    // points are in view points. At most 10 per call are passed on.
    void touchesBegan(int count, const intptr_t* ids, const float* xs, const float* ys);
    void touchesMoved(int count, const intptr_t* ids, const float* xs, const float* ys);
    void touchesEnded(int count, const intptr_t* ids, const float* xs, const float* ys);
    void touchesCancelled(int count, const intptr_t* ids, const float* xs, const float* ys);

private:
    bool setupSurfaceWithSharegroup(SGGLHost* sharegroup);
    void forwardTouches(int phase, int count, const intptr_t* ids, const float* xs,
                        const float* ys);

    SGES2Renderer* m_renderer;
    SGGLHost* m_context;
    const char* m_pixelformat;
    unsigned int m_depthFormat;
    bool m_preserveBackbuffer;
    SGSize m_size;
    unsigned int m_requestedSamples;
    bool m_multiSampling;

    SGRect m_bounds;
    float m_contentScaleFactor;
    bool m_multipleTouchEnabled;
    bool m_needsLayout;
    bool m_inSuperview;
};

}  // namespace sg2d
