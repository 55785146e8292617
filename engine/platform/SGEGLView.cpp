#include "engine/platform/SGEGLView.h"

#include "engine/platform/EAGLView.h"
#include "engine/platform/SGCommon.h"
#include "engine/platform/SGDirectorCaller.h"
#include "engine/platform/linux/SGGLHost.h"

namespace sg2d {

SGEGLView::SGEGLView() {
    if (EAGLView* view = EAGLView::sharedEGLView()) {
        const float w = static_cast<float>(view->getWidth());
        const float h = static_cast<float>(view->getHeight());
        m_obScreenSize = SGSize(w, h);
        m_obDesignResolutionSize = SGSize(w, h);
    }
}

SGEGLView::~SGEGLView() = default;

SGEGLView& SGEGLView::sharedOpenGLView() {
    static SGEGLView instance;
    return instance;
}

bool SGEGLView::isSharedView() const {
    return this == &sharedOpenGLView();
}

bool SGEGLView::isOpenGLReady() {
    return EAGLView::sharedEGLView() != nullptr;
}

void SGEGLView::end() {
    SGDirectorCaller::destroy();
    if (EAGLView* view = EAGLView::sharedEGLView()) {
        view->removeFromSuperview();
    }
}

void SGEGLView::swapBuffers() {
    if (EAGLView* view = EAGLView::sharedEGLView()) {
        view->swapBuffers();
    }
}

void SGEGLView::setIMEKeyboardState(bool /*bOpen*/) {
    // Text input arrives with the keyboard support of the view.
}

bool SGEGLView::setContentScaleFactor(float contentScaleFactor) {
    if (m_eResolutionPolicy != kResolutionUnKnown) {
        SGLog("assert: m_eResolutionPolicy == kResolutionUnKnown (engine/platform/ios/SGEGLView)");
    }
    m_fScaleX = m_fScaleY = contentScaleFactor;
    if (EAGLView* view = EAGLView::sharedEGLView()) {
        view->setNeedsLayout();
    }
    return true;
}

bool SGEGLView::isRetinaCapable() {
    EAGLView* view = EAGLView::sharedEGLView();
    return view != nullptr && view->context() != nullptr &&
           view->context()->getContentScale() != 1.0f;
}

}  // namespace sg2d
