/*
 * Emits, ages, moves and retires particles in a plain array whose first m_uParticleCount entries
 * are the live ones. The array comes from initWithTotalParticles, which also schedules update;
 * update first pays out new particles through addParticle and initParticle, then walks the live
 * entries. Each survivor goes to updateQuadWithParticle with its draw position, and postStep
 * closes the pass, so a drawing subclass fills in those two hooks. Life, speed, size, colour and
 * spin are rolled per particle at birth, so changing them affects later particles, while gravity,
 * position type and emitter mode are read on each step.
 */
#include "engine/particles/SGParticleSystem.h"

#include <GLES2/gl2.h>

#include <cfloat>
#include <cmath>
#include <cstdlib>

#include "engine/base/SGPointExtension.h"
#include "engine/platform/SGCommon.h"
#include "engine/textures/SGTexture2D.h"

namespace sg2d {

namespace {

// Emitter angles are set in degrees, but std::cos and std::sin take radians: 90 becomes about
// 1.5708.
constexpr float kDegToRad = 0.017453292f;
constexpr float kRadToDeg = 57.29578f;

// A fresh random number in [-1, 1).
float randMinus1To1() { return static_cast<float>(std::rand()) / 2147483648.0f * 2.f - 1.f; }

float clamp01(float v) { return v < 0.f ? 0.f : (v > 1.f ? 1.f : v); }

}  // namespace

// No particle array exists yet. With m_uTotalParticles at 0, isFull is true, so addParticle
// refuses until initWithTotalParticles has run.
SGParticleSystem::SGParticleSystem()
    : m_fElapsed(0),
      m_fSpeed(0),
      m_fSpeedVar(0),
      m_fTangentialAccel(0),
      m_fTangentialAccelVar(0),
      m_fRadialAccel(0),
      m_fRadialAccelVar(0),
      m_bRotationIsDir(false),
      m_fStartRadius(0),
      m_fStartRadiusVar(0),
      m_fEndRadius(0),
      m_fEndRadiusVar(0),
      m_fRotatePerSecond(0),
      m_fRotatePerSecondVar(0),
      m_pParticles(nullptr),
      m_fEmitCounter(0),
      m_uParticleIdx(0),
      m_pBatchNode(nullptr),
      m_uAtlasIndex(0),
      m_bTransformSystemDirty(false),
      m_uAllocatedParticles(0),
      m_bIsActive(true),
      m_uParticleCount(0),
      m_fDuration(0),
      m_fLife(0),
      m_fLifeVar(0),
      m_fAngle(0),
      m_fAngleVar(0),
      m_fStartSize(0),
      m_fStartSizeVar(0),
      m_fEndSize(0),
      m_fEndSizeVar(0),
      m_fStartSpin(0),
      m_fStartSpinVar(0),
      m_fEndSpin(0),
      m_fEndSpinVar(0),
      m_fEmissionRate(0),
      m_uTotalParticles(0),
      m_pTexture(nullptr),
      m_tBlendFunc{GL_ONE, GL_ONE_MINUS_SRC_ALPHA},
      m_bOpacityModifyRGB(false),
      m_ePositionType(kSGPositionTypeFree),
      m_bIsAutoRemoveOnFinish(false),
      m_nEmitterMode(kSGParticleModeGravity) {}

// The array came from calloc, so it goes back through free. The batch node is not released,
// because setBatchNode takes no reference to it.
SGParticleSystem::~SGParticleSystem() {
    std::free(m_pParticles);
    m_pParticles = nullptr;
    SG_SAFE_RELEASE_NULL(m_pTexture);
}

bool SGParticleSystem::init() { return initWithTotalParticles(150); }

// Besides sizing the array, this puts blending, position type, emitter mode and auto-removal back
// to their defaults, so a preset must set its own values after this call, not before.
bool SGParticleSystem::initWithTotalParticles(unsigned int numberOfParticles) {
    // Four corners per quad give 16384 * 4 = 65536 vertices, numbered 0 to 65535, the full range
    // of a 16-bit index. The check runs before any field changes, so a refusal leaves the object
    // as it was.
    if (numberOfParticles > kMaxParticles) {
        SGLog("SGParticleSystem: %u particles refused (at most %u)", numberOfParticles, kMaxParticles);
        return false;
    }
    m_uTotalParticles = numberOfParticles;
    std::free(m_pParticles);
    // calloc may return null for zero entries, which would look like a failed allocation; asking
    // for at least one keeps a capacity of 0 valid.
    m_pParticles = static_cast<sgParticle*>(std::calloc(numberOfParticles ? numberOfParticles : 1, sizeof(sgParticle)));
    if (!m_pParticles) {
        SGLog("SGParticleSystem: cannot allocate %u particles", numberOfParticles);
        return false;
    }
    m_uAllocatedParticles = numberOfParticles;
    // The zero-filled array would place every particle in atlas slot 0, so a batched system
    // numbers them here.
    if (m_pBatchNode) {
        for (unsigned int i = 0; i < m_uTotalParticles; ++i) m_pParticles[i].atlasIndex = i;
    }
    m_bIsActive = true;
    m_tBlendFunc = {GL_ONE, GL_ONE_MINUS_SRC_ALPHA};
    m_ePositionType = kSGPositionTypeFree;
    m_nEmitterMode = kSGParticleModeGravity;
    m_bIsAutoRemoveOnFinish = false;
    m_bTransformSystemDirty = false;
    scheduleUpdateWithPriority(1);
    return true;
}

bool SGParticleSystem::addParticle() {
    if (isFull()) return false;
    initParticle(&m_pParticles[m_uParticleCount]);
    ++m_uParticleCount;
    return true;
}

// Each value is base + variance * r with a fresh r, so a variance is a half-width: life 2 with
// variance 0.5 gives about 1.5 to 2.5 seconds. Deltas are rates per second that reach the end
// value just as the life runs out.
void SGParticleSystem::initParticle(sgParticle* particle) {
    particle->timeToLive = m_fLife + m_fLifeVar * randMinus1To1();
    if (particle->timeToLive < 0.f) particle->timeToLive = 0.f;
    // A life of 0 (or less) would divide every delta by zero: the deltas are
    // taken over at least one epsilon, and the particle still retires on the
    // next step.
    const float life = particle->timeToLive > FLT_EPSILON ? particle->timeToLive : FLT_EPSILON;

    particle->posX = m_tSourcePosition.x + m_tPosVar.x * randMinus1To1();
    particle->posY = m_tSourcePosition.y + m_tPosVar.y * randMinus1To1();

    sgColor4F start;
    start.r = clamp01(m_tStartColor.r + m_tStartColorVar.r * randMinus1To1());
    start.g = clamp01(m_tStartColor.g + m_tStartColorVar.g * randMinus1To1());
    start.b = clamp01(m_tStartColor.b + m_tStartColorVar.b * randMinus1To1());
    start.a = clamp01(m_tStartColor.a + m_tStartColorVar.a * randMinus1To1());
    sgColor4F end;
    end.r = clamp01(m_tEndColor.r + m_tEndColorVar.r * randMinus1To1());
    end.g = clamp01(m_tEndColor.g + m_tEndColorVar.g * randMinus1To1());
    end.b = clamp01(m_tEndColor.b + m_tEndColorVar.b * randMinus1To1());
    end.a = clamp01(m_tEndColor.a + m_tEndColorVar.a * randMinus1To1());
    particle->color = start;
    // Both ends are clamped before the rate is taken, so the fade stays between two valid colours.
    // Red going from 1 to 0 over 2 seconds gives -0.5 per second.
    particle->deltaColor.r = (end.r - start.r) / life;
    particle->deltaColor.g = (end.g - start.g) / life;
    particle->deltaColor.b = (end.b - start.b) / life;
    particle->deltaColor.a = (end.a - start.a) / life;

    float startSize = m_fStartSize + m_fStartSizeVar * randMinus1To1();
    if (startSize < 0.f) startSize = 0.f;
    particle->size = startSize;
    // The marker is tested on the raw setting, before any variance; without this branch, -1 would
    // be clamped to 0 and the particle would shrink away.
    if (m_fEndSize == kSGParticleStartSizeEqualToEndSize) {
        particle->deltaSize = 0.f;
    } else {
        float endSize = m_fEndSize + m_fEndSizeVar * randMinus1To1();
        if (endSize < 0.f) endSize = 0.f;
        particle->deltaSize = (endSize - startSize) / life;
    }

    const float startSpin = m_fStartSpin + m_fStartSpinVar * randMinus1To1();
    const float endSpin = m_fEndSpin + m_fEndSpinVar * randMinus1To1();
    particle->rotation = startSpin;
    particle->deltaRotation = (endSpin - startSpin) / life;

    // Remembers where the emitter stood at birth, so that update can take out its movement since.
    // Grouped particles store nothing here, and update does not read these fields for them.
    if (m_ePositionType == kSGPositionTypeFree) {
        const SGPoint p = convertToWorldSpace(SGPointZero);
        particle->startPosX = p.x;
        particle->startPosY = p.y;
    } else if (m_ePositionType == kSGPositionTypeRelative) {
        particle->startPosX = m_obPosition.x;
        particle->startPosY = m_obPosition.y;
    }

    const float a = (m_fAngle + m_fAngleVar * randMinus1To1()) * kDegToRad;

    if (m_nEmitterMode == kSGParticleModeRadius) {
        const float startRadius = m_fStartRadius + m_fStartRadiusVar * randMinus1To1();
        const float endRadius = m_fEndRadius + m_fEndRadiusVar * randMinus1To1();
        particle->modeB.radius = startRadius;
        particle->modeB.deltaRadius =
            m_fEndRadius == kSGParticleStartRadiusEqualToEndRadius ? 0.f : (endRadius - startRadius) / life;
        particle->modeB.angle = a;
        // The field holds radians per second despite its name: a setting of 90 is stored as about
        // 1.5708, because update adds it to an angle in radians.
        particle->modeB.degreesPerSecond = (m_fRotatePerSecond + m_fRotatePerSecondVar * randMinus1To1()) * kDegToRad;
    } else {
        const float speed = m_fSpeed + m_fSpeedVar * randMinus1To1();
        // Angle and speed become a velocity: 0 degrees points along +x, and 90 degrees at speed 40
        // gives about (0, 40).
        particle->modeA.dirX = std::cos(a) * speed;
        particle->modeA.dirY = std::sin(a) * speed;
        particle->modeA.radialAccel = m_fRadialAccel + m_fRadialAccelVar * randMinus1To1();
        particle->modeA.tangentialAccel = m_fTangentialAccel + m_fTangentialAccelVar * randMinus1To1();
        // Replaces the start spin rolled above with the direction of flight, sign flipped:
        // velocity (0, 10) gives -90. It is taken once, at birth; deltaRotation still turns the
        // particle afterwards.
        if (m_bRotationIsDir) {
            particle->rotation = -std::atan2(particle->modeA.dirY, particle->modeA.dirX) * kRadToDeg;
        }
    }
}

// Ends emission only; living particles play out their lives in update. Clearing the counter drops
// saved-up time, so a later restart does not begin with it.
void SGParticleSystem::stopSystem() {
    m_bIsActive = false;
    m_fElapsed = m_fDuration;
    m_fEmitCounter = 0;
}

// The array is not emptied here: a life of 0 makes the next visible update retire the old
// particles.
void SGParticleSystem::resetSystem() {
    m_bIsActive = true;
    m_fElapsed = 0;
    for (unsigned int i = 0; i < m_uParticleCount; ++i) m_pParticles[i].timeToLive = 0;
}

void SGParticleSystem::update(float dt) {
    if (m_bIsActive && m_fEmissionRate != 0.f) {
        // Seconds per particle. The test for a rate of 0 above keeps this division valid; with a
        // rate of 0, m_fElapsed does not advance either.
        const float rate = 1.0f / m_fEmissionRate;
        if (m_uParticleCount < m_uTotalParticles) {
            // No time is saved up while the system is full, so slots that come free are not
            // refilled in one burst.
            m_fEmitCounter += dt;
            // The remainder carries over to the next frame. At 50 a second the interval is 0.02,
            // so a step of 0.05 emits two particles and leaves about 0.01.
            while (m_uParticleCount < m_uTotalParticles && m_fEmitCounter > rate) {
                addParticle();
                m_fEmitCounter -= rate;
            }
        }
        m_fElapsed += dt;
        // Tested after emission, so the step that passes the duration still emits its share.
        if (m_fDuration != -1.f && m_fDuration < m_fElapsed) stopSystem();
    }

    // The cursor is a member so that an override of updateQuadWithParticle can tell which slot it
    // is being given.
    m_uParticleIdx = 0;
    SGPoint currentPosition = SGPointZero;
    if (m_ePositionType == kSGPositionTypeFree) {
        currentPosition = convertToWorldSpace(SGPointZero);
    } else if (m_ePositionType == kSGPositionTypeRelative) {
        currentPosition = m_obPosition;
    }

    // A hidden system does not age or move its particles, though the emission above goes on until
    // the array is full.
    if (m_bVisible) {
        while (m_uParticleIdx < m_uParticleCount) {
            sgParticle* p = &m_pParticles[m_uParticleIdx];
            p->timeToLive -= dt;
            if (p->timeToLive > 0.f) {
                if (m_nEmitterMode == kSGParticleModeGravity) {
                    float radialX = 0.f, radialY = 0.f;
                    // A particle exactly at the origin has no outward direction to normalise, so
                    // its radial and tangential pushes are zero for this step.
                    if (p->posX != 0.f || p->posY != 0.f) {
                        const SGPoint n = sgpNormalize(SGPoint(p->posX, p->posY));
                        radialX = n.x;
                        radialY = n.y;
                    }
                    // The outward direction turned a quarter counter-clockwise: (1, 0) becomes (0,
                    // 1).
                    float tangentialX = -radialY;
                    float tangentialY = radialX;
                    radialX *= p->modeA.radialAccel;
                    radialY *= p->modeA.radialAccel;
                    tangentialX *= p->modeA.tangentialAccel;
                    tangentialY *= p->modeA.tangentialAccel;
                    // Velocity changes first, and the new velocity then moves the particle;
                    // swapping the two would alter the paths.
                    p->modeA.dirX += (radialX + tangentialX + m_tGravity.x) * dt;
                    p->modeA.dirY += (radialY + tangentialY + m_tGravity.y) * dt;
                    p->posX += p->modeA.dirX * dt;
                    p->posY += p->modeA.dirY * dt;
                } else {
                    p->modeB.angle += p->modeB.degreesPerSecond * dt;
                    p->modeB.radius += p->modeB.deltaRadius * dt;
                    // The position is rebuilt from angle and radius, replacing the one rolled at
                    // birth, so the source position has no lasting effect in this mode. Angle 0
                    // with radius 10 gives (-10, 0).
                    p->posX = -std::cos(p->modeB.angle) * p->modeB.radius;
                    p->posY = -std::sin(p->modeB.angle) * p->modeB.radius;
                }
                p->color.r += p->deltaColor.r * dt;
                p->color.g += p->deltaColor.g * dt;
                p->color.b += p->deltaColor.b * dt;
                p->color.a += p->deltaColor.a * dt;
                p->size += p->deltaSize * dt;
                if (p->size < 0.f) p->size = 0.f;
                p->rotation += p->deltaRotation * dt;

                SGPoint newPos(p->posX, p->posY);
                if (m_ePositionType == kSGPositionTypeFree || m_ePositionType == kSGPositionTypeRelative) {
                    // Cancels the emitter's own movement. If it was born at x 100 and the emitter
                    // is now at 130, a particle at local x 5 is placed at 5 - 30 = -25, which is
                    // still 105 outside an unscaled, unrotated node.
                    const SGPoint diff = currentPosition - SGPoint(p->startPosX, p->startPosY);
                    newPos = newPos - diff;
                }
                if (m_pBatchNode) newPos = newPos + m_obPosition;
                updateQuadWithParticle(p, newPos);
                ++m_uParticleIdx;
            } else {
                const unsigned int currentIndex = p->atlasIndex;
                // Fills the gap with the last live particle, so order is not kept. The cursor
                // stays put, so the moved particle is stepped in this same pass: with A, B, C live
                // and A dying, the array becomes C, B and C is next.
                if (m_uParticleIdx != m_uParticleCount - 1) {
                    m_pParticles[m_uParticleIdx] = m_pParticles[m_uParticleCount - 1];
                }
                if (m_pBatchNode) {
                    // No particle batch node exists in this engine; the slot
                    // bookkeeping is kept so a batched system stays packed.
                    m_pParticles[m_uParticleCount - 1].atlasIndex = currentIndex;
                }
                --m_uParticleCount;
                if (m_uParticleCount == 0 && m_bIsAutoRemoveOnFinish) {
                    unscheduleUpdate();
                    // May free this node: nothing is touched after it.
                    if (m_pParent) m_pParent->removeChild(this, true);
                    return;
                }
            }
        }
        m_bTransformSystemDirty = false;
    }

    // Runs for hidden systems too, but not after the auto-removal return above.
    if (!m_pBatchNode) postStep();
}

// Recomputes draw positions without letting time pass, for example after the emitter has been
// moved.
void SGParticleSystem::updateWithNoTime() { update(0.f); }
// Empty so that the base can step particles without drawing them.
void SGParticleSystem::updateQuadWithParticle(sgParticle*, const SGPoint&) {}
void SGParticleSystem::postStep() {}

void SGParticleSystem::setBatchNode(SGParticleBatchNode* batchNode) {
    if (m_pBatchNode == batchNode) return;
    m_pBatchNode = batchNode;
    if (batchNode) {
        for (unsigned int i = 0; i < m_uTotalParticles; ++i) m_pParticles[i].atlasIndex = i;
    }
}

void SGParticleSystem::setTexture(SGTexture2D* texture) {
    if (m_pTexture == texture) return;
    // The new texture is retained before the old one is released, so an object kept alive only
    // through the old one cannot die in between.
    SG_SAFE_RETAIN(texture);
    SG_SAFE_RELEASE(m_pTexture);
    m_pTexture = texture;
    updateBlendFunc();
}

// Fits the default blend pair to the texture's alpha. With premultiplied alpha the pair stays and
// the opacity flag goes up; otherwise the source factor becomes GL_SRC_ALPHA. Other pairs are left
// alone, and with no texture nothing changes.
void SGParticleSystem::updateBlendFunc() {
    if (!m_pTexture) return;
    const bool premultiplied = m_pTexture->hasPremultipliedAlpha();
    m_bOpacityModifyRGB = false;
    if (m_tBlendFunc.src == GL_ONE && m_tBlendFunc.dst == GL_ONE_MINUS_SRC_ALPHA) {
        if (premultiplied) {
            m_bOpacityModifyRGB = true;
        } else {
            m_tBlendFunc = {GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA};
        }
    }
}

// The stored pair may differ from the argument: {GL_ONE, GL_ONE_MINUS_SRC_ALPHA} over a texture
// without premultiplied alpha ends as {GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA}.
void SGParticleSystem::setBlendFunc(const sgBlendFunc& blendFunc) {
    if (m_tBlendFunc.src != blendFunc.src || m_tBlendFunc.dst != blendFunc.dst) {
        m_tBlendFunc = blendFunc;
        updateBlendFunc();
    }
}

bool SGParticleSystem::isBlendAdditive() {
    return m_tBlendFunc.src == GL_SRC_ALPHA && m_tBlendFunc.dst == GL_ONE;
}

// Turning additive off does not bring back an earlier custom pair; it picks the normal pair for
// the texture, counting no texture as premultiplied, as the default pair does.
void SGParticleSystem::setBlendAdditive(bool additive) {
    if (additive) {
        m_tBlendFunc = {GL_SRC_ALPHA, GL_ONE};
    } else if (!m_pTexture || m_pTexture->hasPremultipliedAlpha()) {
        m_tBlendFunc = {GL_ONE, GL_ONE_MINUS_SRC_ALPHA};
    } else {
        m_tBlendFunc = {GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA};
    }
}

// This and the transform setters below raise the dirty flag, which update lowers at the end of its
// next visible pass.
void SGParticleSystem::setScaleX(float s) {
    m_bTransformSystemDirty = true;
    SGNode::setScaleX(s);
}
void SGParticleSystem::setScaleY(float s) {
    m_bTransformSystemDirty = true;
    SGNode::setScaleY(s);
}
void SGParticleSystem::setScale(float s) {
    m_bTransformSystemDirty = true;
    SGNode::setScale(s);
}
void SGParticleSystem::setScale(float sx, float sy) {
    m_bTransformSystemDirty = true;
    SGNode::setScale(sx, sy);
}
void SGParticleSystem::setRotation(float r) {
    m_bTransformSystemDirty = true;
    SGNode::setRotation(r);
}

}  // namespace sg2d
