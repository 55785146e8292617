/*
 * Joins three things behind one view object: the EAGLView that presents frames, the shared text
 * input, and the touch handling of SGEGLViewProtocol. Touches pass through forwardTouches, where
 * an open keyboard overlay may take its share before the base class turns the rest into delegate
 * events. The keyboard methods are plain forwards, so their state belongs to the one shared text
 * input and is the same through every SGEGLView. Calls that need the EAGLView check for it first,
 * since it may not exist.
 */
#include "engine/platform/SGEGLView.h"

#include <vector>

#include "engine/platform/EAGLView.h"
#include "engine/platform/SGCommon.h"
#include "engine/platform/SGDirectorCaller.h"
#include "engine/platform/keyboard/SGGLViewTextInput.h"
#include "engine/platform/linux/SGGLHost.h"

namespace sg2d {

SGEGLView::SGEGLView() {
    // The size is copied once, at construction. If the EAGLView is created or resized later,
    // setFrameSize has to bring the new size in.
    if (EAGLView* view = EAGLView::sharedEGLView()) {
        const float w = static_cast<float>(view->getWidth());
        const float h = static_cast<float>(view->getHeight());
        m_obScreenSize = SGSize(w, h);
        m_obDesignResolutionSize = SGSize(w, h);
    }
}

SGEGLView::~SGEGLView() = default;

SGEGLView& SGEGLView::sharedOpenGLView() {
    // Built on the first call and owned by the function, so it must never be deleted.
    static SGEGLView instance;
    return instance;
}

bool SGEGLView::isSharedView() const {
    // Tells the static instance from views made with new, which need a delete. Asking creates the
    // shared view if it did not exist yet.
    return this == &sharedOpenGLView();
}

bool SGEGLView::isOpenGLReady() {
    return EAGLView::sharedEGLView() != nullptr;
}

void SGEGLView::end() {
    // Drops the shared caller, and with it the reference that keeps the frame clock's owner,
    // before the view is taken down. A later sharedDirectorCaller call would start over with a new
    // object.
    SGDirectorCaller::destroy();
    if (EAGLView* view = EAGLView::sharedEGLView()) {
        view->removeFromSuperview();
    }
}

void SGEGLView::swapBuffers() {
    // The keyboard overlay lies over the game, like a subview of the view.
    SGGLViewTextInput::sharedTextInput()->drawOverlay();
    if (EAGLView* view = EAGLView::sharedEGLView()) {
        view->swapBuffers();
    }
}

void SGEGLView::setIMEKeyboardState(bool bOpen) {
    SGGLViewTextInput::sharedTextInput()->setIMEKeyboardState(bOpen);
}

void SGEGLView::setIMEKeyboardOverlayState(bool bOpen, SGIMEDelegate* pDelegate,
                                           const char* content, bool multiLine) {
    SGGLViewTextInput::sharedTextInput()->setIMEKeyboardOverlayState(bOpen, pDelegate, content,
                                                                     multiLine);
}

void SGEGLView::setIMEKeyboardStateWithDelegate(bool bOpen, SGIMEDelegate* pDelegate) {
    SGGLViewTextInput::sharedTextInput()->setIMEKeyboardStateWithDelegate(bOpen, pDelegate);
}

SGIMEDelegate* SGEGLView::getIMEDelegate() {
    return SGGLViewTextInput::sharedTextInput()->getIMEDelegate();
}

bool SGEGLView::canBecomeFirstResponder() {
    return SGGLViewTextInput::sharedTextInput()->canBecomeFirstResponder();
}

bool SGEGLView::becomeFirstResponder() {
    return SGGLViewTextInput::sharedTextInput()->becomeFirstResponder();
}

bool SGEGLView::resignFirstResponder() {
    return SGGLViewTextInput::sharedTextInput()->resignFirstResponder();
}

bool SGEGLView::isFirstResponder() const {
    return SGGLViewTextInput::sharedTextInput()->isFirstResponder();
}

void SGEGLView::insertText(const char* text, int len) {
    SGGLViewTextInput::sharedTextInput()->insertText(text, len);
}

void SGEGLView::deleteBackward() {
    SGGLViewTextInput::sharedTextInput()->deleteBackward();
}

void SGEGLView::setMarkedText(const char* text) {
    SGGLViewTextInput::sharedTextInput()->setMarkedText(text);
}

void SGEGLView::unmarkText() {
    SGGLViewTextInput::sharedTextInput()->unmarkText();
}

const std::string* SGEGLView::markedText() const {
    return SGGLViewTextInput::sharedTextInput()->markedText();
}

int SGEGLView::keyboardType() const {
    return SGGLViewTextInput::sharedTextInput()->keyboardType();
}

int SGEGLView::returnKeyType() const {
    return SGGLViewTextInput::sharedTextInput()->returnKeyType();
}

bool SGEGLView::isSecureTextEntry() const {
    return SGGLViewTextInput::sharedTextInput()->isSecureTextEntry();
}

bool SGEGLView::isKeyboardShown() const {
    return SGGLViewTextInput::sharedTextInput()->isKeyboardShown();
}

void SGEGLView::onKeyboardNotification(int kind, const SGRect& begin, const SGRect& end,
                                       float duration) {
    SGGLViewTextInput::sharedTextInput()->onKeyboardNotification(kind, begin, end, duration);
}

void SGEGLView::handleTextInputEvent(const void* sdlEvent) {
    SGGLViewTextInput::sharedTextInput()->handleSDLEvent(sdlEvent);
}

// Touches on the open keyboard overlay stay with it; the game gets the rest.
void SGEGLView::forwardTouches(int phase, int num, int ids[], float xs[], float ys[]) {
    SGGLViewTextInput* input = SGGLViewTextInput::sharedTextInput();
    // `left` is the number of touches the game gets. It stays `num` when the overlay has no part
    // in them, and the caller's arrays are then passed on without a copy.
    int left = num;
    std::vector<int> keptIds;
    std::vector<float> keptXs;
    std::vector<float> keptYs;
    // The touch count matters as well as the overlay itself: a finger that went down on the
    // overlay may still be held after the overlay has closed, and its later events must still be
    // filtered.
    if (num > 0 && ids != nullptr && xs != nullptr && ys != nullptr &&
        (input->getOverlay() != nullptr || input->overlayTouchCount() > 0)) {
        // Sized for the case in which the filter keeps every touch.
        keptIds.resize(static_cast<size_t>(num));
        keptXs.resize(static_cast<size_t>(num));
        keptYs.resize(static_cast<size_t>(num));
        left = input->filterTouches(phase, num, ids, xs, ys, keptIds.data(), keptXs.data(),
                                    keptYs.data());
        // Stopping here matters for end and cancel, whose base handlers call the delegate even
        // with an empty set.
        if (left == 0) return;
        // The vectors live at function scope because these pointers are read in the switch below.
        // With three touches and one on the overlay, `left` is 2 and the first two entries are
        // used.
        ids = keptIds.data();
        xs = keptXs.data();
        ys = keptYs.data();
    }
    // The phase is 0 begin, 1 move, 2 end, 3 cancel. The calls name the base class explicitly: an
    // unqualified call would reach the overrides below, which come back here, and recurse without
    // end.
    switch (phase) {
        case 0: SGEGLViewProtocol::handleTouchesBegin(left, ids, xs, ys); break;
        case 1: SGEGLViewProtocol::handleTouchesMove(left, ids, xs, ys); break;
        case 2: SGEGLViewProtocol::handleTouchesEnd(left, ids, xs, ys); break;
        case 3: SGEGLViewProtocol::handleTouchesCancel(left, ids, xs, ys); break;
        default: break;
    }
}

void SGEGLView::handleTouchesBegin(int num, int ids[], float xs[], float ys[]) {
    forwardTouches(0, num, ids, xs, ys);
}

void SGEGLView::handleTouchesMove(int num, int ids[], float xs[], float ys[]) {
    forwardTouches(1, num, ids, xs, ys);
}

void SGEGLView::handleTouchesEnd(int num, int ids[], float xs[], float ys[]) {
    forwardTouches(2, num, ids, xs, ys);
}

void SGEGLView::handleTouchesCancel(int num, int ids[], float xs[], float ys[]) {
    forwardTouches(3, num, ids, xs, ys);
}

bool SGEGLView::setContentScaleFactor(float contentScaleFactor) {
    // A policy that is already set is logged, but the new factor is applied all the same.
    if (m_eResolutionPolicy != kResolutionUnKnown) {
        SGLog("assert: m_eResolutionPolicy == kResolutionUnKnown (engine/platform/ios/SGEGLView)");
    }
    // Both axes get the same factor. The design size and the viewport rectangle are not recomputed
    // here.
    m_fScaleX = m_fScaleY = contentScaleFactor;
    if (EAGLView* view = EAGLView::sharedEGLView()) {
        view->setNeedsLayout();
    }
    return true;
}

bool SGEGLView::isRetinaCapable() {
    EAGLView* view = EAGLView::sharedEGLView();
    // Without a view or a context the answer is false; otherwise any content scale other than
    // exactly 1 counts.
    return view != nullptr && view->context() != nullptr &&
           view->context()->getContentScale() != 1.0f;
}

}  // namespace sg2d
