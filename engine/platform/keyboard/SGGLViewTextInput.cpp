/*
 * Steers typed text and deletions to the open overlay or, without one, to the IME dispatcher, and
 * keeps touches that begin on the overlay from the game. SDL events enter by a watch that hands
 * them to the engine's GL view; handleSDLEvent sorts them, offering keys to the keypad dispatcher
 * first and turning the rest into inserts, deletes or overlay actions. getOverlay makes the
 * routing choice, so a closed overlay gets no further input. A closed overlay is parked until no
 * delegate report is running, as its closing call may still be on the stack.
 */
#include "engine/platform/keyboard/SGGLViewTextInput.h"

#include <SDL2/SDL.h>

#include <cstring>

#include "engine/base/SGDirector.h"
#include "engine/keypad/SGKeypadDispatcher.h"
#include "engine/platform/EAGLView.h"
#include "engine/platform/SGCommon.h"
#include "engine/platform/SGEGLView.h"
#include "engine/platform/keyboard/QVKeyboard.h"
#include "engine/text_input/SGIMEDelegate.h"
#include "engine/text_input/SGIMEDispatcher.h"

namespace sg2d {

namespace {

// Window text input reaches the keyboard side through the engine's view,
// as every other keyboard call does.
int sdlWatch(void* /*userdata*/, SDL_Event* event) {
    SGEGLView::sharedOpenGLView().handleTextInputEvent(event);
    // SDL ignores what an event watch returns, so 0 does not drop the event from the queue.
    return 0;
}

}  // namespace

SGGLViewTextInput* SGGLViewTextInput::sharedTextInput() {
    // Held by a plain pointer, so static destruction at exit leaves the object alone and other
    // statics can still reach it.
    static SGGLViewTextInput* instance = new SGGLViewTextInput();
    return instance;
}

SGGLViewTextInput::SGGLViewTextInput()
    : m_pIMEDelegate(nullptr),
      m_reportDepth(0),
      m_isUseUITextField(true),
      m_firstResponder(false),
      m_hasMarked(false),
      m_isKeyboardShown(false),
      m_keyboardType(0),
      m_returnKeyType(9),
      m_isPassword(false),
      m_watchInstalled(false) {
    // The handler is a static function and gets no view pointer, which is why delegateLeaving goes
    // through sharedTextInput.
    SGIMEDispatcher::sharedDispatcher()->setLeaveHandler(&SGGLViewTextInput::delegateLeaving);
}

void SGGLViewTextInput::delegateLeaving(SGIMEDelegate* leaving) {
    SGGLViewTextInput* view = sharedTextInput();
    QVKeyboard* overlay = view->getOverlay();
    // The edit must belong to the leaving delegate, or its text would land in another field. The
    // null test matters because getIMEDelegate may itself be null and would then equal a null
    // `leaving`.
    if (overlay != nullptr && leaving != nullptr && view->getIMEDelegate() == leaving) overlay->commitText();
}

SGGLViewTextInput::~SGGLViewTextInput() {
    // SDL finds a watch by callback and user data together, so `this` must match what
    // installSDLWatch passed.
    if (m_watchInstalled) SDL_DelEventWatch(&sdlWatch, this);
}

SGIMEDelegate* SGGLViewTextInput::getIMEDelegate() const {
    // The stored pointer is looked up, not dereferenced, so it may dangle here: a delegate that
    // has died is simply not found.
    if (m_pIMEDelegate == nullptr) return nullptr;
    // Every live delegate stays registered with the dispatcher.
    return SGIMEDispatcher::sharedDispatcher()->isRegistered(m_pIMEDelegate) ? m_pIMEDelegate
                                                                            : nullptr;
}

QVKeyboard* SGGLViewTextInput::getOverlay() const {
    // An overlay can be closed and still sit in m_overlay until overlayClosed moves it; for
    // callers it is already gone.
    return m_overlay && !m_overlay->isClosed() ? m_overlay.get() : nullptr;
}

void SGGLViewTextInput::installSDLWatch() {
    // Can be called repeatedly. Before SDL video is up the flag stays false, so a later call tries
    // again.
    if (m_watchInstalled || SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
    SDL_AddEventWatch(&sdlWatch, this);
    m_watchInstalled = true;
}

void SGGLViewTextInput::applyDelegateSettings(SGIMEDelegate* delegate) {
    const int type = delegate->keyboardType();
    const int ret = delegate->returnKeyType();
    // Values out of range fall back to the constructor's defaults: a keyboard type of 12 becomes
    // 0, a return key of 11 becomes 9.
    m_keyboardType = type >= 0 && type <= 9 ? type : 0;
    m_returnKeyType = ret >= 0 && ret <= 10 ? ret : 9;
    m_isPassword = delegate->isPassword();
}

void SGGLViewTextInput::setIMEKeyboardState(bool open) {
    if (open) {
        becomeFirstResponder();
    } else {
        resignFirstResponder();
    }
}

void SGGLViewTextInput::setIMEKeyboardStateWithDelegate(bool open, SGIMEDelegate* delegate) {
    if (!open) {
        // An open overlay is not closed by this path, and resignFirstResponder leaves SDL text
        // input running for it.
        m_pIMEDelegate = nullptr;
        resignFirstResponder();
        return;
    }
    m_pIMEDelegate = delegate;
    if (delegate != nullptr) applyDelegateSettings(delegate);
    becomeFirstResponder();
}

void SGGLViewTextInput::setIMEKeyboardOverlayState(bool open, SGIMEDelegate* delegate,
                                                   const char* content, bool multiLine) {
    if (!open) {
        // The overlay reports to this view's current delegate, so the pointer is cleared only
        // after willCloseIME has run.
        if (QVKeyboard* overlay = getOverlay()) overlay->willCloseIME();
        m_pIMEDelegate = nullptr;
        return;
    }
    m_pIMEDelegate = delegate;
    if (QVKeyboard* old = getOverlay()) old->closeIME();  // one overlay at a time
    // When this call comes from inside a delegate's report, nothing is freed yet: the old
    // overlay's method still has to return.
    freeClosedOverlays();
    m_overlay = std::make_unique<QVKeyboard>(this, multiLine);
    m_overlay->setTextViewDelegate(this);
    m_overlay->setContent(content);
    // Without a delegate the new overlay keeps the settings its constructor gave it.
    if (delegate != nullptr) {
        applyDelegateSettings(delegate);
        m_overlay->setKeyboardType(m_keyboardType);
        m_overlay->setReturnKeyType(m_returnKeyType);
        m_overlay->setSecureTextEntry(m_isPassword);
        m_overlay->setMaxLength(delegate->inputLimit());
    }
    installSDLWatch();
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) SDL_StartTextInput();
}

void SGGLViewTextInput::overlayClosed(QVKeyboard* overlay) {
    // An overlay that is no longer the current one is ignored, so none is parked twice.
    if (m_overlay.get() != overlay) return;
    // Kept for now: the closing call is still running in it.
    m_closedOverlays.push_back(std::move(m_overlay));
    if (!m_firstResponder && SDL_WasInit(SDL_INIT_VIDEO) != 0) SDL_StopTextInput();
}

bool SGGLViewTextInput::canBecomeFirstResponder() {
    // Asking has a side effect: any marked text is lost. The answer is false until
    // becomeFirstResponder has run, and false again after resignFirstResponder.
    dropMarkedText();
    return !m_isUseUITextField;
}

bool SGGLViewTextInput::becomeFirstResponder() {
    m_isUseUITextField = false;
    m_firstResponder = true;
    installSDLWatch();
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) SDL_StartTextInput();
    return true;
}

bool SGGLViewTextInput::resignFirstResponder() {
    m_isUseUITextField = true;
    m_firstResponder = false;
    // The overlay needs text events too, so SDL text input stops here only when none is open;
    // overlayClosed makes the mirror check on m_firstResponder.
    if (!getOverlay() && SDL_WasInit(SDL_INIT_VIDEO) != 0) SDL_StopTextInput();
    return true;
}

void SGGLViewTextInput::dropMarkedText() {
    m_hasMarked = false;
    m_markedText.clear();
}

void SGGLViewTextInput::insertText(const char* text, int len) {
    // Committed text replaces the composition, so the marked text goes first, even when `text` is
    // null.
    dropMarkedText();
    if (text == nullptr) return;
    if (QVKeyboard* overlay = getOverlay()) {
        overlay->insertText(text, len);
        return;
    }
    SGIMEDispatcher::sharedDispatcher()->dispatchInsertText(text, len);
}

void SGGLViewTextInput::deleteBackward() {
    dropMarkedText();
    if (QVKeyboard* overlay = getOverlay()) {
        overlay->deleteBackward();
        return;
    }
    SGIMEDispatcher::sharedDispatcher()->dispatchDeleteBackward();
}

void SGGLViewTextInput::setMarkedText(const char* text) {
    const std::string next = text != nullptr ? text : "";
    if (m_hasMarked && next == m_markedText) return;
    m_markedText = next;
    // Null and empty differ: null makes markedText() return null, while "" leaves a composition
    // that is present but empty.
    m_hasMarked = text != nullptr;
}

void SGGLViewTextInput::unmarkText() {
    if (!m_hasMarked) return;
    // Copied because dropMarkedText clears the member. Dropping before inserting also means a
    // nested unmarkText finds nothing and cannot insert the text twice.
    const std::string text = m_markedText;
    dropMarkedText();
    if (!text.empty()) {
        if (QVKeyboard* overlay = getOverlay()) {
            overlay->insertText(text.c_str(), static_cast<int>(text.size()));
        } else {
            SGIMEDispatcher::sharedDispatcher()->dispatchInsertText(text.c_str(),
                                                                    static_cast<int>(text.size()));
        }
    }
}

void SGGLViewTextInput::onKeyboardNotification(int kind, const SGRect& begin, const SGRect& end,
                                               float duration) {
    SGIMEKeyboardNotificationInfo info;
    info.begin = begin;
    info.end = end;
    info.duration = duration;
    // Landscape desktop: view pixels to design coordinates through the view's scale.
    SGDirector* director = SGDirector::peekSharedDirector();
    SGEGLView* view = director != nullptr ? director->getOpenGLView() : nullptr;
    // Without a view, or with a scale that is not positive, the frames go out in view pixels as
    // they came.
    if (view != nullptr && view->getScaleX() > 0 && view->getScaleY() > 0) {
        const float y0 = view->getViewPortRect().origin.y;
        // A view port that starts above the window makes the keyboard cover more of the design
        // area. With y0 at -60, a height of 200 grows to 260, and a vertical scale of 2 then makes
        // it 130.
        if (y0 < 0) {
            info.begin.origin.y += y0;
            info.begin.size.height -= y0;
            info.end.size.height -= y0;
        }
        for (SGRect* r : {&info.begin, &info.end}) {
            r->origin.x /= view->getScaleX();
            r->size.width /= view->getScaleX();
            r->origin.y /= view->getScaleY();
            r->size.height /= view->getScaleY();
        }
    }
    SGIMEDispatcher* dispatcher = SGIMEDispatcher::sharedDispatcher();
    switch (kind) {
        case 0:
            // The overlay sits on the keyboard's top edge (in view points).
            if (QVKeyboard* overlay = getOverlay()) {
                // Works from the raw `end`, not the scaled `info`, because the overlay is laid out
                // in points: at 2 pixels per point a top edge of 800 becomes 400. The bar is
                // placed before the dispatcher passes the notice on.
                const float k = pixelsPerPoint();
                overlay->keyboardWillShow(SGRect(end.origin.x / k, end.origin.y / k,
                                                 end.size.width / k, end.size.height / k));
            }
            dispatcher->dispatchKeyboardWillShow(info);
            break;
        case 1:
            // isKeyboardShown still answers false while this notice is being dispatched.
            dispatcher->dispatchKeyboardDidShow(info);
            m_caretRect = SGRect(info.end.origin.x, 0, info.end.size.width, 0);
            m_isKeyboardShown = true;
            break;
        case 2:
            dispatcher->dispatchKeyboardWillHide(info);
            break;
        case 3:
            // During the dispatch the caret rectangle is already empty, but isKeyboardShown still
            // answers true.
            m_caretRect = SGRect();
            dispatcher->dispatchKeyboardDidHide(info);
            m_isKeyboardShown = false;
            break;
        default:
            SGLog("SGGLViewTextInput: unknown keyboard notice %d", kind);
            break;
    }
}

void SGGLViewTextInput::handleSDLEvent(const void* sdlEvent) {
    const SDL_Event* e = static_cast<const SDL_Event*>(sdlEvent);
    if (e == nullptr) return;
    // Taken before formKey, whose dispatch may move the keyboard to another field; the rest of
    // this event is judged by the state it arrived in.
    const bool typing = m_firstResponder || getOverlay() != nullptr;
    if (e->type == SDL_KEYDOWN && formKey(e->key.keysym.sym, e->key.repeat != 0, typing)) return;
    if (!typing) return;
    switch (e->type) {
        case SDL_TEXTINPUT: {
            // The length is bounded by the event's fixed array, so the scan cannot run past it.
            const size_t len = strnlen(e->text.text, sizeof e->text.text);
            insertText(e->text.text, static_cast<int>(len));
            break;
        }
        case SDL_TEXTEDITING: {
            const size_t len = strnlen(e->edit.text, sizeof e->edit.text);
            const std::string text(e->edit.text, len);
            setMarkedText(text.c_str());
            break;
        }
        case SDL_KEYDOWN:
            // Key repeats are not filtered here, so holding Backspace goes on deleting.
            if (e->key.keysym.sym == SDLK_BACKSPACE) {
                deleteBackward();
            } else if (e->key.keysym.sym == SDLK_RETURN || e->key.keysym.sym == SDLK_KP_ENTER) {
                if (QVKeyboard* overlay = getOverlay()) {
                    if (overlay->isMultiLine()) {
                        overlay->insertText("\n", 1);
                    } else {
                        overlay->okAction();
                    }
                } else {
                    SGIMEDispatcher::sharedDispatcher()->dispatchInsertText("\n", 1);
                }
            } else if (e->key.keysym.sym == SDLK_ESCAPE) {
                // With the view as first responder but no overlay, Escape does nothing.
                if (QVKeyboard* overlay = getOverlay()) overlay->cancelAction();
            }
            break;
        default:
            break;
    }
}

bool SGGLViewTextInput::formKey(int key, bool repeat, bool typing) {
    SGDirector* director = SGDirector::peekSharedDirector();
    if (director == nullptr || director->getKeypadDispatcher() == nullptr) return false;
    SGKeypadDispatcher* keys = director->getKeypadDispatcher();
    if (key == SDLK_TAB) {
        // The form moves the keyboard on; the edit left hands its text over.
        if (!repeat) keys->dispatchKeypadMSG(kTypeTabClicked);
        return true;
    }
    // While typing, Enter and Escape belong to the edit, so they go back to handleSDLEvent.
    if (typing || repeat) return false;
    if (key == SDLK_ESCAPE) {
        keys->dispatchKeypadMSG(kTypeBackClicked);
        return true;
    }
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER) {
        keys->dispatchKeypadMSG(kTypeEnterClicked);
        return true;
    }
    return false;
}

float SGGLViewTextInput::pixelsPerPoint() const {
    EAGLView* view = EAGLView::sharedEGLView();
    const float k = view != nullptr ? view->contentScaleFactor() : 1.0f;
    // The result is always positive, so callers divide by it unchecked.
    return k > 0 ? k : 1.0f;
}

SGSize SGGLViewTextInput::viewSizeInPoints() const {
    SGDirector* director = SGDirector::peekSharedDirector();
    if (director == nullptr || director->getOpenGLView() == nullptr) return SGSize();
    const SGSize frame = director->getFrameSize();
    const float k = pixelsPerPoint();
    return SGSize(frame.width / k, frame.height / k);
}

void SGGLViewTextInput::freeClosedOverlays() {
    if (m_reportDepth == 0) m_closedOverlays.clear();
}

void SGGLViewTextInput::drawOverlay() {
    // Each frame is a chance to free parked overlays, though the depth check still holds if
    // drawing happens inside a report.
    freeClosedOverlays();
    QVKeyboard* overlay = getOverlay();
    SGDirector* director = SGDirector::peekSharedDirector();
    if (overlay == nullptr || director == nullptr || director->getOpenGLView() == nullptr) return;
    overlay->drawBar(pixelsPerPoint(), director->getFrameSize().height);
}

int SGGLViewTextInput::filterTouches(int phase, int num, const int ids[], const float xs[],
                                     const float ys[], int outIds[], float outXs[],
                                     float outYs[]) {
    if (ids == nullptr || xs == nullptr || ys == nullptr || num <= 0) return 0;
    const float k = pixelsPerPoint();
    int pressed = QVKeyboard::kButtonNone;
    int kept = 0;
    for (int i = 0; i < num; ++i) {
        const SGPoint point(xs[i] / k, ys[i] / k);
        auto held = m_overlayTouches.find(ids[i]);
        // A held touch stays held even if its overlay has closed meanwhile, so the game never gets
        // the end of a touch whose start it missed.
        bool mine = held != m_overlayTouches.end();
        QVKeyboard* overlay = getOverlay();
        // Ownership is decided at the beginning alone: a touch that began outside and slides onto
        // the bar still goes to the game.
        if (phase == 0 && !mine && overlay != nullptr && overlay->containsPoint(point)) {
            m_overlayTouches[ids[i]] = overlay->buttonAt(point);
            mine = true;
        } else if (mine && (phase == 2 || phase == 3)) {
            // A press needs the same button at both ends; a cancelled touch is forgotten without
            // pressing.
            if (phase == 2 && overlay != nullptr && held->second != QVKeyboard::kButtonNone &&
                overlay->buttonAt(point) == held->second) {
                pressed = held->second;
            }
            m_overlayTouches.erase(held);
        }
        if (mine) continue;
        // Touches for the game are packed to the front: if id 5 is on the bar and id 6 is not,
        // outIds[0] is 6 and the result is 1.
        outIds[kept] = ids[i];
        outXs[kept] = xs[i];
        outYs[kept] = ys[i];
        ++kept;
    }
    // Pressed after the bookkeeping: the delegate's answer may open or close overlays.
    if (QVKeyboard* overlay = getOverlay()) {
        if (pressed == QVKeyboard::kButtonOk) {
            overlay->okAction();
        } else if (pressed == QVKeyboard::kButtonCancel) {
            overlay->cancelAction();
        }
    }
    return kept;
}

}  // namespace sg2d
