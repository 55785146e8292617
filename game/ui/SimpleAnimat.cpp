/*
 * Plays a sprite's frames on a timer, with optional looping, pauses between passes and callbacks.
 * Each update goes to advance, which moves on by at most one frame or, at the end frame, counts
 * the pass and then waits, restarts or stops. play schedules the updates; stop, leaving the tree
 * and a completed run unschedule them. The cell resource belongs either to a manager or to the
 * animation itself, depending on which factory made it.
 */
#include "game/ui/SimpleAnimat.h"

#include <cstdlib>

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/cellres/CellResource.h"
#include "engine/quorvelsoft/cellres/ResourceManager.h"
#include "engine/quorvelsoft/cellsprite/CSpriteMeta.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "game/ui/SetUpMaker.h"

namespace ui {

SimpleAnimat::SimpleAnimat(qv::CSpriteMeta* meta, qv::CellResource* resource, qv::ResourceManager* manager,
                           bool ownsResource)
    : qv::CCellSprite(meta), m_bOwnsResource(ownsResource), m_pManager(manager), m_pResource(resource) {}

SimpleAnimat::~SimpleAnimat() {
    // A resource that came from a manager is left alone, since others may be using it through the
    // manager. One loaded by createFromFile has no other owner and is freed here.
    if (!m_pManager && m_bOwnsResource && m_pResource) {
        m_pResource->clear();
        delete m_pResource;
    }
    m_pResource = nullptr;
    loopDelegates.clear();
    cycleDelegates.clear();
    finishDelegates.clear();
}

SimpleAnimat* SimpleAnimat::create(qv::ResourceManager* manager, const std::string& resourcePath,
                                   const std::string& spriteName) {
    if (!manager) return nullptr;
    qv::CellResource* r = manager->getResource(resourcePath, 0);
    qv::CSpriteMeta* meta = r ? r->findSpriteMeta(spriteName) : nullptr;
    if (!meta) return nullptr;
    return ui::inited(new SimpleAnimat(meta, r, manager, false));
}

SimpleAnimat* SimpleAnimat::createFromFile(const std::string& path, const std::string& spriteName) {
    qv::CellResource* r = nullptr;
    {
        // Made outside the manager's cache, so it outlives the manager.
        qv::ResourceManager loader;
        r = loader.createResource(path, 0, false);
    }
    if (!r) return nullptr;
    qv::CSpriteMeta* meta = r->findSpriteMeta(spriteName);
    // No sprite owns the resource yet, so it has to be freed by hand on this path.
    if (!meta) {
        r->clear();
        delete r;
        return nullptr;
    }
    // Ownership passes to the sprite here: if init fails, inited releases the sprite and its
    // destructor frees the resource.
    return ui::inited(new SimpleAnimat(meta, r, nullptr, true));
}

SimpleAnimat* SimpleAnimat::createLooping(const std::string& path, const std::string& spriteName, const char* who) {
    SimpleAnimat* a = createFromFile(path, spriteName);
    if (a == nullptr) {
        sg2d::SGLogWarning("%s: no animation %s in %s", who, spriteName.c_str(), path.c_str());
        return nullptr;
    }
    // The animation is chosen before play because play(true) rewinds whichever one is current.
    a->setAnimation(0);
    a->setLoopForever(true);
    a->play(true);
    return a;
}

// The target and callback pairs are cleared, but the three delegate lists keep their entries. A
// loop count of 1 means a single pass.
void SimpleAnimat::resetDefaults() {
    m_fFrameInterval = 0.05f;
    m_fStepTimer = m_fPauseTimer = 0;
    m_fRestartDelay = 0;
    m_bLoopForever = false;
    m_nRandomMin = m_nRandomMax = 0;
    m_pLoopTarget = m_pFinishTarget = m_pCycleTarget = nullptr;
    m_loopCallback = m_finishCallback = m_cycleCallback = nullptr;
    m_bLoopEndHandled = false;
    m_nLoopCount = 1;
    m_nLoopCounter = 0;
    m_bRemoveOnFinish = false;
    m_bBackwards = false;
}

// With restart false, the frame, timers and loop counter carry on from where they were. After a
// completed run that is not looping forever, the next update would therefore stop it again, so
// replaying needs restart true.
bool SimpleAnimat::play(bool restart) {
    if (restart) {
        m_fStepTimer = m_fPauseTimer = 0;
        // The guard keeps an animation without steps from rewinding to frame -1 when played
        // backwards.
        const int last = steps() > 0 ? steps() - 1 : 0;
        setAnimateFrame(getCurrentAnimate(), m_bBackwards ? last : 0);
        m_nLoopCounter = 0;
        m_bLoopEndHandled = false;
    }
    scheduleUpdate();
    m_bPlaying = true;
    return true;
}

void SimpleAnimat::stop() {
    unscheduleUpdate();
    m_bPlaying = false;
}

// Both bounds must be non-zero for a delay to be drawn; with 0 and 5 the restart delay stays as it
// was.
void SimpleAnimat::setRandomRestartDelay(int minimum, int maximum) {
    m_nRandomMin = minimum;
    m_nRandomMax = maximum;
}

// A callback runs only if both its target and its function are set; this holds for all three
// pairs.
void SimpleAnimat::setLoopCallback(sg2d::SGObject* target, SEL_SimpleAnimatCallback callback) {
    m_pLoopTarget = target;
    m_loopCallback = callback;
}

void SimpleAnimat::setCycleStartCallback(sg2d::SGObject* target, SEL_SimpleAnimatCallback callback) {
    m_pCycleTarget = target;
    m_cycleCallback = callback;
}

void SimpleAnimat::setFinishCallback(sg2d::SGObject* target, SEL_SimpleAnimatCallback callback) {
    m_pFinishTarget = target;
    m_finishCallback = callback;
}

void SimpleAnimat::drawRestartDelay() {
    m_fRestartDelay = static_cast<float>(qv::randomInt(m_nRandomMin, m_nRandomMax));
    sg2d::SGLog("SimpleAnimat: Restart Rand %.f", m_fRestartDelay);
}

// Played backwards, a pass ends on frame 0 instead of the last frame.
bool SimpleAnimat::isAtEnd() {
    if (m_bBackwards) return getCurrentFrame() == 0;
    return isEndFrame();
}

// Clearing the handled flag lets the next arrival at the end count as a new pass. The timers drop
// any excess: after a dt of 0.2 with an interval of 0.05 the animation moves one frame, not four,
// so slow updates slow it down rather than skip frames.
void SimpleAnimat::stepFrame() {
    m_bLoopEndHandled = false;
    if (m_bBackwards) {
        prevCycFrame();
    } else {
        nextCycFrame();
    }
    m_fStepTimer = m_fPauseTimer = 0;
}

// The extra reference keeps the object alive through the callbacks and the removal request, even
// if a callback drops the last outside reference.
void SimpleAnimat::finish() {
    retain();
    if (m_pFinishTarget && m_finishCallback) (m_pFinishTarget->*m_finishCallback)(this);
    finishDelegates(this);
    removeFromParentLater(true);
    release();
}

void SimpleAnimat::setAnimation(int index) { setAnimate(std::abs(index)); }

void SimpleAnimat::update(float dt) {
    // Callbacks may take the animation out of the tree.
    retain();
    advance(dt);
    release();
}

// With a loop count of 1, the first update at the end frame raises the counter to 1 and runs the
// loop callbacks; the next finds 1 >= 1, stops, and calls finish if removal was asked for. With a
// count of 2, the first end allows a restart and the second leads to the stop.
void SimpleAnimat::advance(float dt) {
    m_fStepTimer += dt;
    if (isAtEnd()) {
        bool restartDue = false;
        if (!m_bLoopForever && m_nLoopCounter >= m_nLoopCount) {
            m_fStepTimer = m_fPauseTimer = 0;
            unscheduleUpdate();
            m_bPlaying = false;
            if (m_bRemoveOnFinish) finish();
            return;
        }
        m_fPauseTimer += dt;
        restartDue = m_fPauseTimer >= m_fRestartDelay;
        // restartDue was settled against the delay just waited out, so a new draw does not undo
        // it.
        if (restartDue && m_nRandomMin != 0 && m_nRandomMax != 0) drawRestartDelay();
        // The end frame can last for many updates during a pause; the flag makes it count as one
        // pass.
        if (!m_bLoopEndHandled) {
            m_bLoopEndHandled = true;
            ++m_nLoopCounter;
            if (m_pLoopTarget && m_loopCallback) (m_pLoopTarget->*m_loopCallback)(this);
            loopDelegates(this);
        }
        if (!m_bLoopForever) restartDue = restartDue && m_nLoopCounter < m_nLoopCount;
        if (!restartDue) return;
    }
    // The interval applies to the end frame too, so a restart delay of 0 still shows it for its
    // normal time.
    if (m_fStepTimer >= m_fFrameInterval) {
        if (m_pCycleTarget && m_cycleCallback && getCurrentFrame() == 0) (m_pCycleTarget->*m_cycleCallback)(this);
        cycleDelegates(this);
        stepFrame();
    }
}

// Drawing here gives the first pause a random length too, replacing any delay set earlier.
void SimpleAnimat::onEnter() {
    if (m_nRandomMin != 0 && m_nRandomMax != 0) drawRestartDelay();
    qv::CCellSprite::onEnter();
}

// Leaving the tree stops playback, and the onEnter above does not schedule it again.
void SimpleAnimat::onExit() {
    unscheduleUpdate();
    m_bPlaying = false;
    qv::CCellSprite::onExit();
}

void SimpleAnimat::visit() {
    if (m_pResource) {
        // Reloading must come before the base class's visit, which draws the sprite.
        if (m_pResource->isUnloaded()) m_pResource->reload();
        m_pResource->notifyUse();
    }
    qv::CCellSprite::visit();
}

// Tints are dropped: getColor answers black and getDisplayedColor white, whatever was set.
void SimpleAnimat::setColor(const sg2d::sgColor3B&) {}
const sg2d::sgColor3B& SimpleAnimat::getColor() {
    static const sg2d::sgColor3B black{0, 0, 0};
    return black;
}
// The small addition guards against truncation: 128 stored as 128 / 255 may come back as
// 127.99999, which would otherwise read as 127.
uint8_t SimpleAnimat::getOpacity() { return static_cast<uint8_t>(alpha * 255.0f + 0.001f); }
void SimpleAnimat::setOpacity(uint8_t opacity) { alpha = static_cast<float>(opacity) / 255.0f; }
void SimpleAnimat::setOpacityModifyRGB(bool) {}
bool SimpleAnimat::isOpacityModifyRGB() { return false; }
const sg2d::sgColor3B& SimpleAnimat::getDisplayedColor() {
    static const sg2d::sgColor3B white{255, 255, 255};
    return white;
}
// This stays at 255 even after setOpacity has changed alpha, and opacity handed down by a parent
// is ignored below.
uint8_t SimpleAnimat::getDisplayedOpacity() { return 255; }
bool SimpleAnimat::isCascadeColorEnabled() { return false; }
void SimpleAnimat::setCascadeColorEnabled(bool) {}
void SimpleAnimat::updateDisplayedColor(const sg2d::sgColor3B&) {}
bool SimpleAnimat::isCascadeOpacityEnabled() { return false; }
void SimpleAnimat::setCascadeOpacityEnabled(bool) {}
void SimpleAnimat::updateDisplayedOpacity(uint8_t) {}

}  // namespace ui
