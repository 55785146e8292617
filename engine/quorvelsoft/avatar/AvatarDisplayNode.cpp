/*
 * Sprites and emitters are driven by one pair of numbers, animate and frame, inherited from the
 * effect node. draw renders the body, then the parts, then lets the base class place its emitters,
 * and only then moves the frame on. Animation and frame counts come from the body sprite alone.
 */
#include "engine/quorvelsoft/avatar/AvatarDisplayNode.h"

#include <GLES2/gl2.h>

#include "engine/quorvelsoft/avatar/AvatarPart.h"
#include "engine/quorvelsoft/avatar/TAvatar.h"
#include "engine/quorvelsoft/cellres/CellResource.h"
#include "engine/quorvelsoft/cellsprite/CSpriteMeta.h"
#include "engine/quorvelsoft/graphics/Graphics2D.h"
#include "engine/quorvelsoft/util/MathUtils.h"
#include "engine/quorvelsoft/z2u/Z2UStudio.h"

namespace qv {

namespace {

int wrap(int v, int n) { return wrapIndex(v, 0, n); }

}  // namespace

AvatarDisplayNode::AvatarDisplayNode() = default;

AvatarDisplayNode::~AvatarDisplayNode() = default;

AvatarDisplayNode* AvatarDisplayNode::create(qv_z2u::TAvatar* avatar, Z2UStudio* manager) {
    auto* n = new AvatarDisplayNode();
    if (!n->init() || !n->initWithAvatar(avatar, manager)) {
        n->release();
        return nullptr;
    }
    n->autorelease();
    return n;
}

bool AvatarDisplayNode::initWithAvatar(qv_z2u::TAvatar* a, Z2UStudio* manager) {
    // The base call rejects a null avatar or manager, so it has to precede any use of them.
    if (!AvatarEffectNode::initWithAvatar(a, manager)) return false;
    if (a->body) {
        if (CellResource* r = manager->getActorResource(a->body->projectName))
            bodySprite = r->findSpriteMeta(a->body->objectId);
    }
    // Sprites are borrowed from the resources and not released here. A part whose resource or
    // sprite is missing is left out.
    for (qv_z2u::AvatarPart* part : a->subNodes) {
        CellResource* r = manager->getAvatarResource(part->projectName);
        if (!r) continue;
        if (CSpriteMeta* m = r->findSpriteMeta(part->objectId)) partSprites.push_back(m);
    }
    return true;
}

int AvatarDisplayNode::frameCount() const { return bodySprite ? bodySprite->getFrameCount(animate) : 0; }

int AvatarDisplayNode::animateCount() const { return bodySprite ? bodySprite->getAnimateCount() : 0; }

void AvatarDisplayNode::draw() {
    Graphics2D* g = Graphics2D::getInstance();
    // The blend function expects colours already multiplied by their alpha.
    g->setBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    g->setAlpha(alpha);
    if (bodySprite) bodySprite->render(g, animate, frame);
    for (CSpriteMeta* m : partSprites) m->render(g, animate, frame);
    g->setAlpha(1.0f);
    AvatarEffectNode::draw();
    // Advancing last keeps sprites and emitters on the same frame within one draw.
    nextCycFrame();
}

void AvatarDisplayNode::setAnimateFrame(int a, int f) { setCurrentAnimateFrame(a, f); }

int AvatarDisplayNode::getCurrentFrame() { return frame; }

int AvatarDisplayNode::getCurrentAnimate() { return animate; }

void AvatarDisplayNode::setCurrentAnimateByName(const std::string& name) {
    if (!bodySprite) return;
    const int index = bodySprite->findAnimate(name);
    if (index >= 0) setCurrentAnimate(index);
}

void AvatarDisplayNode::setCurrentAnimate(int index) {
    // The animation is set first because frameCount depends on it: frame 6 is out of range after a
    // switch to an animation of 4 frames and is wrapped against the new count.
    animate = wrap(index, animateCount());
    frame = wrap(frame, frameCount());
}

void AvatarDisplayNode::setCurrentAnimateFrame(int a, int f) {
    animate = wrap(a, animateCount());
    frame = wrap(f, frameCount());
}

// True at once when there are no frames, so a caller waiting for the end does not hang.
bool AvatarDisplayNode::isEndOfAnimate() { return frame + 1 >= frameCount(); }

bool AvatarDisplayNode::nextFrame() {
    const int n = frameCount();
    if (frame + 1 >= n) {
        // Without frames it stays at 0 rather than going to -1.
        frame = n > 0 ? n - 1 : 0;
        return true;
    }
    ++frame;
    return false;
}

void AvatarDisplayNode::nextCycFrame() { frame = wrap(frame + 1, frameCount()); }

void AvatarDisplayNode::nextCycFrameFrom(int restart) {
    const int n = frameCount();
    ++frame;
    // With 8 frames and a restart of 3, playback goes 0 to 7 and then repeats 3 to 7.
    if (frame >= n) frame = wrap(restart, n);
}

bool AvatarDisplayNode::prevFrame() {
    const int n = frameCount();
    if (frame - 1 < 0) {
        // From frame 0 of 8 this goes to 7; without frames it stays at 0.
        frame = n > 0 ? n - 1 : 0;
        return true;
    }
    --frame;
    return false;
}

void AvatarDisplayNode::prevCycFrame() {
    const int n = frameCount();
    --frame;
    if (frame < 0) frame = n > 0 ? n - 1 : 0;
}

void AvatarDisplayNode::prevCycFrameFrom(int restart) {
    --frame;
    if (frame < 0) frame = wrap(restart, frameCount());
}

}  // namespace qv
