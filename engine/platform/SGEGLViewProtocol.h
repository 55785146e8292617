// The engine's side of the platform view: frame size, the view's own
// design-resolution fit, viewport and scissor helpers in design points, and
// the touch table that turns platform touch events into engine touches.
//
// The platform (the GL view) calls handleTouchesBegin/Move/End/Cancel with
// arrays of platform ids and view pixels. At most 5 touches are live; each
// takes the lowest free slot, whose index becomes its id, and keeps it until
// it ends. Touch sets go to the touch delegate (the director's dispatcher).
#pragma once

#include "engine/base/SGRect.h"

namespace sg2d {

class EGLTouchDelegate;
class SGIMEDelegate;

inline constexpr int kSGMaxTouches = 5;

enum ResolutionPolicy {
    kResolutionExactFit = 0,
    kResolutionNoBorder = 1,
    kResolutionShowAll = 2,
    kResolutionFixedHeight = 3,
    kResolutionFixedWidth = 4,
    kResolutionUnKnown = 5,
};

class SGEGLViewProtocol {
public:
    SGEGLViewProtocol();
    virtual ~SGEGLViewProtocol();

    virtual void end() = 0;
    virtual bool isOpenGLReady() = 0;
    virtual void swapBuffers() = 0;
    virtual void setIMEKeyboardState(bool bOpen) = 0;

    virtual const SGSize& getFrameSize() const;
    virtual void setFrameSize(float width, float height);
    virtual SGSize getVisibleSize() const;
    virtual SGPoint getVisibleOrigin() const;
    virtual void setDesignResolutionSize(float width, float height, int resolutionPolicy);
    virtual const SGSize& getDesignResolutionSize() const;
    virtual void setTouchDelegate(EGLTouchDelegate* pDelegate);
    virtual void setViewPortInPoints(float x, float y, float w, float h);
    virtual void setScissorInPoints(float x, float y, float w, float h);
    virtual bool isScissorEnabled();
    virtual SGRect getScissorRect();
    virtual void setViewName(const char* pszViewName);
    const char* getViewName() const { return m_szViewName; }

    virtual void handleTouchesBegin(int num, int ids[], float xs[], float ys[]);
    virtual void cancelAllTouches();
    virtual void handleTouchesMove(int num, int ids[], float xs[], float ys[]);
    virtual void handleTouchesEnd(int num, int ids[], float xs[], float ys[]);
    virtual void handleTouchesCancel(int num, int ids[], float xs[], float ys[]);

    // The keyboard overlay for a delegate (open with its text, or close),
    // and the view's own keyboard for a delegate.
    virtual void setIMEKeyboardOverlayState(bool bOpen, SGIMEDelegate* pDelegate,
                                            const char* content, bool multiLine) = 0;
    virtual void setIMEKeyboardStateWithDelegate(bool bOpen, SGIMEDelegate* pDelegate) = 0;

    const SGRect& getViewPortRect() const { return m_obViewPortRect; }
    float getScaleX() const { return m_fScaleX; }
    float getScaleY() const { return m_fScaleY; }
    int getResolutionPolicy() const { return m_eResolutionPolicy; }
    EGLTouchDelegate* getTouchDelegate() const { return m_pDelegate; }

    // Live touches (for tests and diagnostics).
    static int getLiveTouchCount();
    // Ends every live touch silently and empties the table (no delegate
    // call); tests start from a clean table with it.
    static void resetTouchTable();

protected:
    void getSetOfTouchesEndOrCancel(class SGSet& set, int num, int ids[], float xs[], float ys[]);

    EGLTouchDelegate* m_pDelegate;
    SGSize m_obScreenSize;
    SGSize m_obDesignResolutionSize;
    SGRect m_obViewPortRect;
    char m_szViewName[50];
    float m_fScaleX;
    float m_fScaleY;
    int m_eResolutionPolicy;
};

}  // namespace sg2d
