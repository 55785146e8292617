/*
 * Keeps a current animation and step for a sprite definition and draws that step with the node's
 * own blend, alpha and scale. The setters and cyclic moves bring animate and frame back into range
 * through wrap or explicit limits, using the counts the definition reports. draw sets up the
 * graphics state and leaves the drawing to the virtual render.
 */
#include "engine/quorvelsoft/cellsprite/CCellSprite.h"

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/cellsprite/CSpriteMeta.h"
#include "engine/quorvelsoft/graphics/Graphics2D.h"
#include "engine/quorvelsoft/graphics/GraphicsDefs.h"

namespace qv {

CCellSprite::CCellSprite(CSpriteMeta* m) : blendSrc(kBlendNormal.src), blendDst(kBlendNormal.dst), meta(m) {}

CCellSprite::~CCellSprite() { sg2d::SGLogDebug("actor_node released %s", name.c_str()); }

int CCellSprite::wrap(int v, int n) {
    if (n <= 0) return 0;
    // The remainder takes the sign of v, so -1 with n = 4 gives -1 and then 3, while 9 gives 1.
    const int r = v % n;
    return r < 0 ? r + n : r;
}

int CCellSprite::steps() const { return meta ? meta->getFrameCount(animate) : 0; }

void CCellSprite::draw() {
    Graphics2D* g = Graphics2D::getInstance();
    const float previous = g->getAlpha();
    g->pushBlend();
    g->setBlendFunc(blendSrc, blendDst);
    g->setAlpha(alpha);
    // Not undone here: the node's visit pops it after the children.
    g->scale(scale, scale);
    render(g);
    // Put back so that this node's alpha does not reach what is drawn next.
    g->setAlpha(previous);
    g->popBlend();
}

void CCellSprite::render(Graphics2D* g) {
    if (meta) meta->render(g, animate, frame);
}

int CCellSprite::getCurrentFrame() { return frame; }

int CCellSprite::getCurrentAnimate() { return animate; }

void CCellSprite::setAnimate(const std::string& n) {
    if (!meta) return;
    const int a = meta->findAnimate(n);
    // Without this test an unknown name would wrap from -1 to the last animation.
    if (a != -1) setAnimate(a);
}

void CCellSprite::setAnimate(int index) {
    animate = wrap(index, meta ? meta->getAnimateCount() : 0);
    // steps() already refers to the new animation: step 5 carried into one of 4 steps becomes 1.
    frame = wrap(frame, steps());
}

void CCellSprite::setAnimateFrame(int index, int step) {
    animate = wrap(index, meta ? meta->getAnimateCount() : 0);
    frame = wrap(step, steps());
}

bool CCellSprite::isEndFrame() { return frame + 1 >= steps(); }

bool CCellSprite::nextFrame() {
    const int n = steps();
    // With 3 steps, calls from step 0 return false, false, then true; true means it was already at
    // the end.
    if (frame + 1 >= n) {
        // An animation without steps keeps step 0 rather than -1.
        frame = n > 0 ? n - 1 : 0;
        return true;
    }
    ++frame;
    return false;
}

void CCellSprite::nextCycFrame() { frame = wrap(frame + 1, steps()); }

void CCellSprite::nextCycFrame(int restart) {
    const int n = steps();
    if (n <= 0) {
        frame = 0;
        return;
    }
    ++frame;
    // Allows a lead-in before the loop: with 6 steps and restart 2, step 5 is followed by 2.
    if (frame >= n) frame = wrap(restart, n);
}

bool CCellSprite::prevFrame() {
    if (frame - 1 < 0) {
        frame = 0;
        return true;
    }
    --frame;
    return false;
}

void CCellSprite::prevCycFrame() {
    const int n = steps();
    --frame;
    if (frame < 0) frame = n > 0 ? n - 1 : 0;
}

void CCellSprite::prevCycFrame(int restart) {
    --frame;
    if (frame < 0) frame = wrap(restart, steps());
}

}  // namespace qv
