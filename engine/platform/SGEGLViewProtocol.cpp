/*
 * Maps the game's design coordinates onto the screen and turns platform touches into SGTouch
 * events for one delegate. setDesignResolutionSize derives the scale and the viewport rectangle
 * that the viewport, scissor and visible-area methods then use, so the frame size has to be set
 * before it. Touches live in a table shared by all views in the process: a begin claims a slot,
 * moves update the same SGTouch, and an end or cancel frees the slot before the delegate hears of
 * it.
 */
#include "engine/platform/SGEGLViewProtocol.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/base/SGDictionary.h"
#include "engine/base/SGDirector.h"
#include "engine/base/SGInteger.h"
#include "engine/base/SGSet.h"
#include "engine/touch/EGLTouchDelegate.h"
#include "engine/touch/SGTouch.h"

namespace sg2d {

namespace {

// Three records that must change together: slot k holds a touch, bit k of the mask marks the slot
// as taken, and the dictionary maps the platform's touch id to k. The table owns one reference to
// each touch in a slot.
struct TouchTable {
    SGTouch* touches[kSGMaxTouches] = {nullptr, nullptr, nullptr, nullptr, nullptr};
    unsigned int indexBitsUsed = 0;
    SGDictionary* touchesIntergerDict = nullptr;

    SGDictionary* ids() {
        if (touchesIntergerDict == nullptr) {
            touchesIntergerDict = new SGDictionary();
        }
        return touchesIntergerDict;
    }
    ~TouchTable() {
        for (SGTouch*& t : touches) {
            SG_SAFE_RELEASE_NULL(t);
        }
        SG_SAFE_RELEASE_NULL(touchesIntergerDict);
    }
};

TouchTable& table() {
    static TouchTable t;
    return t;
}

// Finds the lowest free slot and claims it at once, so the caller must fill it. With mask 0b1011
// it returns 2 and leaves 0b1111; -1 means that no slot is free.
int getUnUsedIndex() {
    TouchTable& t = table();
    unsigned int temp = t.indexBitsUsed;
    for (int i = 0; i < kSGMaxTouches; ++i) {
        if (!(temp & 0x00000001)) {
            t.indexBitsUsed |= (1u << i);
            return i;
        }
        temp >>= 1;
    }
    return -1;
}

void removeUsedIndexBit(int index) {
    if (index < 0 || index >= kSGMaxTouches) {
        return;
    }
    table().indexBitsUsed &= ~(1u << index);
}

}  // namespace

SGEGLViewProtocol::SGEGLViewProtocol()
    : m_pDelegate(nullptr), m_fScaleX(1.0f), m_fScaleY(1.0f),
      m_eResolutionPolicy(kResolutionUnKnown) {
    std::memset(m_szViewName, 0, sizeof(m_szViewName));
}

SGEGLViewProtocol::~SGEGLViewProtocol() = default;

const SGSize& SGEGLViewProtocol::getFrameSize() const {
    return m_obScreenSize;
}

void SGEGLViewProtocol::setFrameSize(float width, float height) {
    // The design size is reset to the frame size as well, so a design resolution has to be set
    // again after this call. Scale and viewport keep their values until then.
    m_obDesignResolutionSize = m_obScreenSize = SGSize(width, height);
}

SGSize SGEGLViewProtocol::getVisibleSize() const {
    if (m_eResolutionPolicy == kResolutionNoBorder) {
        // With no border the picture overflows the screen on one axis, so the visible part is the
        // screen measured in design units. A 960x640 screen with a 480x400 design has scale 2 and
        // shows 480x320.
        return SGSize(m_obScreenSize.width / m_fScaleX, m_obScreenSize.height / m_fScaleY);
    }
    return m_obDesignResolutionSize;
}

SGPoint SGEGLViewProtocol::getVisibleOrigin() const {
    if (m_eResolutionPolicy == kResolutionNoBorder) {
        // Half of what is cut off: in the same example (400 - 320) / 2 puts the origin at (0, 40).
        return SGPoint(
            (m_obDesignResolutionSize.width - m_obScreenSize.width / m_fScaleX) / 2,
            (m_obDesignResolutionSize.height - m_obScreenSize.height / m_fScaleY) / 2);
    }
    return SGPointZero;
}

void SGEGLViewProtocol::setDesignResolutionSize(float width, float height, int resolutionPolicy) {
    // Both values are divisors below, so a zero leaves everything as it was.
    if (width == 0.0f || height == 0.0f) {
        return;
    }
    m_obDesignResolutionSize.setSize(width, height);
    // Starts with a separate factor for each axis; a policy not named below keeps both and
    // stretches the picture. For a 960x640 screen and a 480x400 design they are 2 and 1.6.
    m_fScaleX = m_obScreenSize.width / m_obDesignResolutionSize.width;
    m_fScaleY = m_obScreenSize.height / m_obDesignResolutionSize.height;
    if (resolutionPolicy == kResolutionNoBorder) {
        // The larger factor fills the screen and crops: 2 gives a 960x800 viewport at (0, -80).
        m_fScaleX = m_fScaleY = std::max(m_fScaleX, m_fScaleY);
    } else if (resolutionPolicy == kResolutionShowAll) {
        // The smaller factor fits everything and leaves bars: 1.6 gives a 768x640 viewport at (96,
        // 0).
        m_fScaleX = m_fScaleY = std::min(m_fScaleX, m_fScaleY);
    } else if (resolutionPolicy == kResolutionFixedHeight) {
        m_fScaleX = m_fScaleY;
        // The height keeps its design value and the width follows the screen: 960 / 1.6 makes it
        // 600. Rounding up means the picture never falls short of the screen edge.
        m_obDesignResolutionSize.width = std::ceil(m_obScreenSize.width / m_fScaleX);
    } else if (resolutionPolicy == kResolutionFixedWidth) {
        m_fScaleY = m_fScaleX;
        m_obDesignResolutionSize.height = std::ceil(m_obScreenSize.height / m_fScaleY);
    }
    // Has to follow the policy branches, since the two fixed policies change the design size too.
    const float viewPortW = m_obDesignResolutionSize.width * m_fScaleX;
    const float viewPortH = m_obDesignResolutionSize.height * m_fScaleY;
    m_obViewPortRect.setRect((m_obScreenSize.width - viewPortW) / 2,
                             (m_obScreenSize.height - viewPortH) / 2, viewPortW, viewPortH);
    // Stored before the director is told, so getVisibleSize and getVisibleOrigin already answer
    // for the new policy if they are asked during the calls below.
    m_eResolutionPolicy = resolutionPolicy;

    SGDirector* director = SGDirector::sharedDirector();
    director->setWinSizeInPoints(m_obDesignResolutionSize);
    director->createStatsLabel();
    director->setGLDefaultValues();
}

const SGSize& SGEGLViewProtocol::getDesignResolutionSize() const {
    return m_obDesignResolutionSize;
}

void SGEGLViewProtocol::setTouchDelegate(EGLTouchDelegate* pDelegate) {
    // A plain pointer with no reference taken: the delegate must be cleared here before it is
    // destroyed.
    m_pDelegate = pDelegate;
}

void SGEGLViewProtocol::setViewPortInPoints(float x, float y, float w, float h) {
    // Design units become pixels by scaling and then adding the viewport's corner; the casts cut
    // off fractions. In the cropped example y = 40 gives 40 * 2 - 80 = 0, the screen's edge.
    glViewport(static_cast<GLint>(x * m_fScaleX + m_obViewPortRect.origin.x),
               static_cast<GLint>(y * m_fScaleY + m_obViewPortRect.origin.y),
               static_cast<GLsizei>(w * m_fScaleX), static_cast<GLsizei>(h * m_fScaleY));
}

void SGEGLViewProtocol::setScissorInPoints(float x, float y, float w, float h) {
    glScissor(static_cast<GLint>(x * m_fScaleX + m_obViewPortRect.origin.x),
              static_cast<GLint>(y * m_fScaleY + m_obViewPortRect.origin.y),
              static_cast<GLsizei>(w * m_fScaleX), static_cast<GLsizei>(h * m_fScaleY));
}

bool SGEGLViewProtocol::isScissorEnabled() {
    return glIsEnabled(GL_SCISSOR_TEST) != GL_FALSE;
}

SGRect SGEGLViewProtocol::getScissorRect() {
    // Reads the box back from GL, so a context must be current, and inverts setScissorInPoints.
    // Fractions cut off there are not recovered.
    GLfloat params[4] = {0, 0, 0, 0};
    glGetFloatv(GL_SCISSOR_BOX, params);
    const float x = (params[0] - m_obViewPortRect.origin.x) / m_fScaleX;
    const float y = (params[1] - m_obViewPortRect.origin.y) / m_fScaleY;
    const float w = params[2] / m_fScaleX;
    const float h = params[3] / m_fScaleY;
    return SGRect(x, y, w, h);
}

void SGEGLViewProtocol::setViewName(const char* pszViewName) {
    if (pszViewName != nullptr && pszViewName[0] != '\0') {
        // Always terminated: a 50-character name keeps its first 49.
        std::strncpy(m_szViewName, pszViewName, sizeof(m_szViewName) - 1);
        m_szViewName[sizeof(m_szViewName) - 1] = '\0';
    }
}

void SGEGLViewProtocol::handleTouchesBegin(int num, int ids[], float xs[], float ys[]) {
    if (ids == nullptr || xs == nullptr || ys == nullptr || num <= 0) {
        return;
    }
    TouchTable& t = table();
    SGSet set;
    for (int i = 0; i < num; ++i) {
        const int id = ids[i];
        // Also catches an id given twice in one call, because the first occurrence is already in
        // the dictionary.
        if (t.ids()->objectForKey(id) != nullptr) {
            continue;  // that finger is already down
        }
        const int nUnusedIndex = getUnUsedIndex();
        if (nUnusedIndex == -1) {
            continue;  // all slots taken: this touch gets no events
        }
        SGTouch* pTouch = new SGTouch();
        // The reference from new now belongs to the table, until an end, a cancel or a reset gives
        // it up.
        t.touches[nUnusedIndex] = pTouch;
        // Coordinates are made relative to the viewport's corner but stay in pixels; the scale is
        // not applied here.
        pTouch->setTouchInfo(nUnusedIndex, xs[i] - m_obViewPortRect.origin.x,
                             ys[i] - m_obViewPortRect.origin.y);
        SGInteger* pInterObj = new SGInteger(nUnusedIndex);
        t.ids()->setObject(pInterObj, id);
        pInterObj->release();
        set.addObject(pTouch);
    }
    if (set.count() == 0) {
        return;
    }
    // The touches are in the table even without a delegate, so one set later still receives their
    // moves and ends.
    if (m_pDelegate != nullptr) {
        m_pDelegate->touchesBegan(&set, nullptr);
    }
}

void SGEGLViewProtocol::handleTouchesMove(int num, int ids[], float xs[], float ys[]) {
    if (ids == nullptr || xs == nullptr || ys == nullptr || num <= 0) {
        return;
    }
    TouchTable& t = table();
    SGSet set;
    for (int i = 0; i < num; ++i) {
        SGInteger* pIndex = static_cast<SGInteger*>(t.ids()->objectForKey(ids[i]));
        // Ids that never got a slot, or whose touch has already ended, are skipped.
        if (pIndex == nullptr) {
            continue;
        }
        const int k = pIndex->getValue();
        if (k < 0 || k >= kSGMaxTouches) {
            continue;
        }
        SGTouch* pTouch = t.touches[k];
        if (pTouch == nullptr) {
            return;
        }
        pTouch->setTouchInfo(k, xs[i] - m_obViewPortRect.origin.x,
                             ys[i] - m_obViewPortRect.origin.y);
        set.addObject(pTouch);
    }
    if (set.count() == 0) {
        return;
    }
    if (m_pDelegate != nullptr) {
        m_pDelegate->touchesMoved(&set, nullptr);
    }
}

// Collects the finished touches into `set` and frees their slots. The caller's set then keeps the
// touches alive while the delegate runs.
void SGEGLViewProtocol::getSetOfTouchesEndOrCancel(SGSet& set, int num, int ids[], float xs[],
                                                   float ys[]) {
    if (ids == nullptr || xs == nullptr || ys == nullptr) {
        return;
    }
    TouchTable& t = table();
    for (int i = 0; i < num; ++i) {
        const int id = ids[i];
        SGInteger* pIndex = static_cast<SGInteger*>(t.ids()->objectForKey(id));
        if (pIndex == nullptr) {
            continue;
        }
        // Copied out because removing the dictionary entry below can free the SGInteger.
        const int k = pIndex->getValue();
        if (k < 0 || k >= kSGMaxTouches) {
            continue;
        }
        SGTouch* pTouch = t.touches[k];
        if (pTouch == nullptr) {
            break;
        }
        pTouch->setTouchInfo(k, xs[i] - m_obViewPortRect.origin.x,
                             ys[i] - m_obViewPortRect.origin.y);
        // Added before the table's reference is released; the other way round the touch could be
        // destroyed first.
        set.addObject(pTouch);
        pTouch->release();  // the set holds it now
        t.touches[k] = nullptr;
        removeUsedIndexBit(k);
        t.ids()->removeObjectForKey(id);
    }
}

void SGEGLViewProtocol::handleTouchesEnd(int num, int ids[], float xs[], float ys[]) {
    SGSet set;
    getSetOfTouchesEndOrCancel(set, num, ids, xs, ys);
    // Unlike begin and move, this calls the delegate even when no id was known and the set is
    // empty; cancel does the same.
    if (m_pDelegate != nullptr) {
        m_pDelegate->touchesEnded(&set, nullptr);
    }
}

void SGEGLViewProtocol::handleTouchesCancel(int num, int ids[], float xs[], float ys[]) {
    SGSet set;
    getSetOfTouchesEndOrCancel(set, num, ids, xs, ys);
    if (m_pDelegate != nullptr) {
        m_pDelegate->touchesCancelled(&set, nullptr);
    }
}

void SGEGLViewProtocol::cancelAllTouches() {
    TouchTable& t = table();
    for (int k = 0; k < kSGMaxTouches; ++k) {
        SGTouch* pTouch = t.touches[k];
        if (pTouch == nullptr) {
            continue;
        }
        const SGPoint p = pTouch->getLocationInView();
        pTouch->setTouchInfo(k, p.x / m_fScaleX, p.y / m_fScaleY);
        // Each touch gets its own set and its own delegate call.
        SGSet set;
        set.addObject(pTouch);
        pTouch->release();
        t.touches[k] = nullptr;
        removeUsedIndexBit(k);
        // Drop the platform id that maps to this slot.
        SGDictionary* dict = t.ids();
        int platformId = 0;
        bool found = false;
        // The dictionary is keyed by platform id, so the slot has to be searched for by value. The
        // key is copied and removed after the loop, because removing an element during the walk
        // would leave `e` dangling.
        for (SGDictElement* e = dict->firstElement(); e != nullptr;
             e = SGDictionary::nextElement(e)) {
            SGInteger* idx = static_cast<SGInteger*>(e->getObject());
            if (idx != nullptr && idx->getValue() == k) {
                platformId = e->getIntKey();
                found = true;
                break;
            }
        }
        if (found) {
            dict->removeObjectForKey(platformId);
        }
        // The slot, its bit and its id are already cleared, so a delegate that calls back into the
        // touch handlers finds a consistent table.
        if (m_pDelegate != nullptr) {
            m_pDelegate->touchesCancelled(&set, nullptr);
        }
    }
}

int SGEGLViewProtocol::getLiveTouchCount() {
    int n = 0;
    for (SGTouch* t : table().touches) {
        if (t != nullptr) {
            ++n;
        }
    }
    return n;
}

// Forgets all touches without telling the delegate. The dictionary object itself is kept for
// reuse.
void SGEGLViewProtocol::resetTouchTable() {
    TouchTable& t = table();
    for (SGTouch*& touch : t.touches) {
        SG_SAFE_RELEASE_NULL(touch);
    }
    t.indexBitsUsed = 0;
    if (t.touchesIntergerDict != nullptr) {
        t.touchesIntergerDict->removeAllObjects();
    }
}

}  // namespace sg2d
