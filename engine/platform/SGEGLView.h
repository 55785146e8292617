// The engine's view object: the platform half of SGEGLViewProtocol, one
// per process (sharedOpenGLView), forwarding to the shared EAGLView. Its
// frame and design size start as the shared EAGLView's size in pixels.
#pragma once

#include "engine/platform/SGEGLViewProtocol.h"

namespace sg2d {

class SGEGLView : public SGEGLViewProtocol {
public:
    // A view apart from the shared one (the director owns and deletes it
    // when it is replaced).
    SGEGLView();
    ~SGEGLView() override;

    static SGEGLView& sharedOpenGLView();
    bool isSharedView() const;

    void end() override;
    bool isOpenGLReady() override;
    void swapBuffers() override;
    void setIMEKeyboardState(bool bOpen) override;

    virtual bool isRetinaCapable();
    virtual bool setContentScaleFactor(float contentScaleFactor);
};

}  // namespace sg2d
