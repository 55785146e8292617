/*
 * Writes small avatar and effect files, loads them through a studio and checks the two kinds of
 * node made from an avatar. The effect node turns each readable emitter into a particle system
 * child and places it while drawing, by the animation and frame set before. The display node looks
 * up a body and its parts and steps through the body's frames, one per draw. Files must be written
 * before the node that needs them is created; SetUp installs the cells and the effect that the
 * tests share.
 */
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/base/SGAutoreleasePool.h"
#include "engine/quorvelsoft/avatar/AvatarDisplayNode.h"
#include "engine/quorvelsoft/avatar/AvatarEffectNode.h"
#include "engine/quorvelsoft/base/QVNode.h"
#include "engine/quorvelsoft/cellres/CellResource.h"
#include "engine/quorvelsoft/cellsprite/CSpriteMeta.h"
#include "engine/quorvelsoft/graphics/Graphics2D.h"
#include "engine/quorvelsoft/particle/ParticleAppearanceSprite.h"
#include "engine/quorvelsoft/particle/ParticleLayer.h"
#include "engine/quorvelsoft/particle/ParticleSystem.h"
#include "engine/quorvelsoft/particle/TEffect.h"
#include "engine/quorvelsoft/z2u/Z2UStudio.h"
#include "tests/engine/quorvelsoft/particle/EffectTestXml.h"
#include "tests/engine/quorvelsoft/texture/QVTexTestSupport.h"
#include "tests/engine/quorvelsoft/z2u/Z2UTestTree.h"

using sg2dtest::RGBA;
using z2utest::Emitter;
using z2utest::FramePos;
using z2utest::takeBoxes;

namespace {

// Nodes are reference counted, so the smart pointer gives its reference back with release and
// never deletes the object itself.
template <class T>
struct Released {
    void operator()(T* n) const { n->release(); }
};
template <class T>
using Held = std::unique_ptr<T, Released<T>>;
template <class T>
Held<T> hold(T* n) {
    // The added reference is the one Released drops later. Null gives an empty holder, so a failed
    // creation can be tested with ASSERT_TRUE.
    if (n) n->retain();
    return Held<T>(n);
}

class AvatarNodeTest : public z2utest::Z2UTreeTest {
protected:
    void SetUp() override {
        Z2UTreeTest::SetUp();
        ASSERT_TRUE(z2utest::installCell(roots, "effect", "fx"));
        ASSERT_TRUE(z2utest::installCell(roots, "actor", "hero"));
        ASSERT_TRUE(z2utest::installCell(roots, "avatar", "cape"));
        // Effect 30: one sprite layer on the fixture's "body" sprite.
        effecttest::Layer l;
        l.appearance = effecttest::spriteAppearance("fx", "body", 0, 0);
        l.originShape = effecttest::ring(0, 0);
        l.minAge = l.maxAge = 50;
        ASSERT_TRUE(z2utest::writeEffect(roots, 30, effecttest::effect(30, "fx", {effecttest::layer(l)})));
    }
    // Constructed with the fixture, and so before SetUp has written any file. The tests therefore
    // depend on the studio reading files when they are asked for.
    qv::Z2UStudio studio{"res://z2u"};
};

TEST_F(AvatarNodeTest, EmittersArePlacedByFramePositions) {
    // A position holds from its frame until the next entry of the same animation: frame 2 uses the
    // entry at 0, and frame 6 the one at 4. The last flag hides the emitter.
    Emitter placed{30, 2, {FramePos{1, 0, 5, 6, -1.5f}, FramePos{1, 4, 7, 8, 3, true}}};
    // No effect 99 is written, so this emitter yields no system and the node is still created.
    Emitter missing{99};
    ASSERT_TRUE(z2utest::writeAvatar(roots, 1, z2utest::avatarXml(1, "a", {}, {}, {placed, missing})));
    auto node = hold(studio.createAvatarEffectNode(1));
    ASSERT_TRUE(node);
    ASSERT_EQ(node->getSystems().size(), 1u) << "an effect that cannot be read is left out";
    qv::ParticleSystem* s = node->getSystems()[0];
    EXPECT_EQ(s->getParent(), node.get());
    EXPECT_EQ(s->getZOrder(), 2);
    EXPECT_FALSE(s->isVisible()) << "until the first draw places it";

    node->setAnimateFrame(1, 2);
    node->draw();
    EXPECT_TRUE(s->isVisible());
    EXPECT_FLOAT_EQ(s->drawOffset.x, 5);
    EXPECT_FLOAT_EQ(s->drawOffset.y, 6);
    EXPECT_EQ(s->getZOrder(), -1) << "z -1.5 truncated toward zero";
    node->setAnimateFrame(1, 6);
    node->draw();
    EXPECT_FLOAT_EQ(s->drawOffset.x, 7);
    EXPECT_EQ(s->getZOrder(), 3);
    EXPECT_FALSE(s->isVisible()) << "hidden at that frame";
    node->setAnimateFrame(2, 0);
    node->draw();
    EXPECT_FALSE(s->isVisible()) << "no position in another animation";
}

TEST_F(AvatarNodeTest, SyncedEmitterShowsTheAvatarsFrame) {
    // The "true" asks for the sprite to follow the avatar's animation and frame. The empty list of
    // positions does not hide the emitter, unlike a list that has no entry for the current
    // animation.
    ASSERT_TRUE(z2utest::writeAvatar(roots, 2, z2utest::avatarXml(2, "a", {}, {}, {Emitter{30, 0, {}, "true"}})));
    auto node = hold(studio.createAvatarEffectNode(2));
    ASSERT_TRUE(node);
    node->setScale(2, 3);
    node->setAnimateFrame(2, 5);
    // A visit draws the node first and its children after it, so the system is already placed and
    // scaled when it emits its first particle.
    node->visit();
    qv::ParticleSystem* s = node->getSystems()[0];
    EXPECT_TRUE(s->isVisible());
    EXPECT_FLOAT_EQ(s->worldScale.x, 2);
    EXPECT_FLOAT_EQ(s->worldScale.y, 3);
    ASSERT_EQ(s->getParticleCount(), 1) << "drawn as a child after the node placed it";
    // The cast relies on effect 30 having a sprite appearance in its only layer, as SetUp writes
    // it.
    auto* sprite = static_cast<qv_z2u::ParticleAppearanceSprite*>(s->getEffect()->layers[0]->appearance);
    EXPECT_EQ(sprite->animate, 2);
    EXPECT_EQ(sprite->frame, 5);
}

TEST_F(AvatarNodeTest, SystemsFollowTheWorldNodeAndLeaveWhenRemoved) {
    ASSERT_TRUE(z2utest::writeAvatar(roots, 3, z2utest::avatarXml(3, "a", {}, {}, {Emitter{30}, Emitter{30}})));
    auto node = hold(studio.createAvatarEffectNode(3));
    ASSERT_TRUE(node);
    ASSERT_EQ(node->getSystems().size(), 2u);
    auto world = hold(qv::QVNode::create());
    node->setWorldNode(world.get());
    for (qv::ParticleSystem* s : node->getSystems()) EXPECT_EQ(s->getWorldNode(), world.get());
    qv::ParticleSystem* second = node->getSystems()[1];
    // Removing the child must also take it out of the node's list of systems; otherwise the reload
    // and draw below would still use it.
    node->removeChild(node->getSystems()[0], true);
    ASSERT_EQ(node->getSystems().size(), 1u);
    EXPECT_EQ(node->getSystems()[0], second);
    node->reloadResources();
    node->draw();
    EXPECT_EQ(studio.createAvatarEffectNode(4), nullptr) << "no such avatar";
}

TEST_F(AvatarNodeTest, DisplayNodeFindsItsSpritesAndWrapsItsFrames) {
    // The cape cell has no sprite named "ghost", so that part is dropped while the rest of the
    // avatar loads.
    ASSERT_TRUE(z2utest::writeAvatar(
        roots, 5, z2utest::avatarXml(5, "knight", {"hero", "body"}, {{"cape", "body"}, {"cape", "ghost"}}, {})));
    auto node = hold(studio.createAvatarDisplayNode(5));
    ASSERT_TRUE(node);
    ASSERT_NE(node->getBodySprite(), nullptr);
    // The pointers are compared: the node refers to the studio's own sprite data and holds no
    // copy.
    EXPECT_EQ(node->getBodySprite(), studio.getActorResource("hero")->findSpriteMeta("body"));
    ASSERT_EQ(node->getPartSprites().size(), 1u) << "the part without a sprite is left out";
    EXPECT_EQ(node->getPartSprites()[0], studio.getAvatarResource("cape")->findSpriteMeta("body"));

    // Both indexes wrap round. Animation -1 is the last one, 3, and as that has five frames, frame
    // 7 becomes 7 - 5 = 2.
    node->setCurrentAnimateFrame(-1, 7);
    EXPECT_EQ(node->getCurrentAnimate(), 3);
    EXPECT_EQ(node->getCurrentFrame(), 2);
    node->setCurrentAnimateFrame(0, 0);
    node->setCurrentAnimateByName("walk");
    EXPECT_EQ(node->getCurrentAnimate(), 1);
    node->setCurrentAnimateByName("fly");
    EXPECT_EQ(node->getCurrentAnimate(), 1) << "unknown names change nothing";
    // "walk" has a single frame, so frame 0 is already its end, and stepping on wraps to 0 and
    // returns true.
    EXPECT_TRUE(node->isEndOfAnimate());
    EXPECT_TRUE(node->nextFrame());
    EXPECT_EQ(node->getCurrentFrame(), 0);

    node->setCurrentAnimate(3);
    EXPECT_FALSE(node->isEndOfAnimate());
    node->prevCycFrame();
    EXPECT_EQ(node->getCurrentFrame(), 4) << "back from the first wraps to the last";
    node->setCurrentAnimateFrame(3, 0);
    // The result tells whether the step wrapped: true for 0 to 4, false for 4 to 3.
    EXPECT_TRUE(node->prevFrame());
    EXPECT_EQ(node->getCurrentFrame(), 4);
    EXPECT_FALSE(node->prevFrame());
    EXPECT_EQ(node->getCurrentFrame(), 3);
    node->setCurrentAnimateFrame(3, 0);
    // The argument is the frame to land on when the step wraps: backwards from 0 it gives 2
    // instead of 4, and forwards from 4 the counterpart below gives 1 instead of 0.
    node->prevCycFrameFrom(2);
    EXPECT_EQ(node->getCurrentFrame(), 2);
    node->setCurrentAnimateFrame(3, 4);
    node->nextCycFrameFrom(1);
    EXPECT_EQ(node->getCurrentFrame(), 1);
    node->setCurrentAnimateFrame(3, 4);
    node->nextCycFrame();
    EXPECT_EQ(node->getCurrentFrame(), 0);
    // The controller interface reaches the same operations.
    qv::ICellSpriteController* c = node.get();
    // Wrapping applies here as well: 7 comes out as animation 3, and 9 as frame 9 - 5 = 4.
    c->setAnimateFrame(7, 9);
    EXPECT_EQ(c->getCurrentAnimate(), 3);
    EXPECT_EQ(c->getCurrentFrame(), 4);
}

TEST_F(AvatarNodeTest, WithoutBodyEveryOperationSeesNoFrames) {
    // No actor "nobody" is installed. The node is created all the same, with a null body that
    // every later call has to cope with.
    ASSERT_TRUE(z2utest::writeAvatar(roots, 6, z2utest::avatarXml(6, "ghost", {"nobody", "body"}, {}, {})));
    auto node = hold(studio.createAvatarDisplayNode(6));
    ASSERT_TRUE(node);
    EXPECT_EQ(node->getBodySprite(), nullptr);
    node->setCurrentAnimateFrame(3, 7);
    EXPECT_EQ(node->getCurrentAnimate(), 0);
    EXPECT_EQ(node->getCurrentFrame(), 0);
    // With no frames, the end test and both steps answer true, so a caller that waits for the
    // animation to end does not wait for ever. The indexes stay at 0 whatever is asked for.
    EXPECT_TRUE(node->isEndOfAnimate());
    EXPECT_TRUE(node->nextFrame());
    node->nextCycFrame();
    node->nextCycFrameFrom(3);
    EXPECT_TRUE(node->prevFrame());
    node->prevCycFrame();
    node->prevCycFrameFrom(2);
    EXPECT_EQ(node->getCurrentFrame(), 0);
    node->visit();
    node->visit();
    EXPECT_EQ(node->getCurrentFrame(), 0);
    takeBoxes();
}

// Adds a pixel projection and a black target, so that node positions can be checked as pixel
// coordinates.
class AvatarDrawTest : public AvatarNodeTest {
protected:
    void SetUp() override {
        AvatarNodeTest::SetUp();
        qvtex::setPixelProjection(targetWidth(), targetHeight());
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
};

TEST_F(AvatarDrawTest, BodyIsDrawnAtTheNodeAndEachDrawAdvances) {
    ASSERT_TRUE(z2utest::writeAvatar(roots, 7, z2utest::avatarXml(7, "knight", {"hero", "body"}, {}, {})));
    auto node = hold(studio.createAvatarDisplayNode(7));
    ASSERT_TRUE(node);
    node->setPosition(20, 30);
    node->setCurrentAnimateFrame(3, 0);
    node->visit();
    // The body's one part: clip 0 (red, 8 x 8) at (-4, -4).
    EXPECT_EQ(sg2dtest::countPixels(16, 26, 8, 8, RGBA{255, 0, 0, 255}, 3), 64);
    EXPECT_EQ(sg2dtest::countPixels(0, 0, 64, 64, RGBA{0, 0, 0, 255}, 3), 64 * 64 - 64);
    // The frame moves on after it is drawn, so the first visit showed frame 0 and leaves 1 for the
    // next.
    EXPECT_EQ(node->getCurrentFrame(), 1);
    node->visit();
    EXPECT_EQ(node->getCurrentFrame(), 2);
    // The graphics object is shared, so an alpha left changed by the node would affect whatever is
    // drawn after it.
    EXPECT_FLOAT_EQ(qv::Graphics2D::getInstance()->getAlpha(), 1);
}

}  // namespace
