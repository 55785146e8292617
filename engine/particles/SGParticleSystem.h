// A node that emits, moves and retires particles every frame, pushed by
// gravity with radial and tangential accelerations (gravity mode) or turning
// on circles of changing radius (radius mode). This base keeps and steps the
// particles; SGParticleSystemQuad draws them.
//
//   SGParticleSystemQuad* p = SGParticleSystemQuad::create(100);
//   p->setLife(2); p->setEmissionRate(50); p->setSpeed(40);
//   p->setTexture(SGTextureCache::sharedTextureCache()->addImage("spark.png"));
//   layer->addChild(p);        // steps itself once per frame
//
// Every value is set through the operations below; there is no file loader.
#pragma once

#include <cstdint>

#include "engine/base/SGPoint.h"
#include "engine/misc_nodes/SGTextureProtocol.h"
#include "engine/nodes/SGNode.h"
#include "engine/nodes/SGTypes.h"

namespace sg2d {

class SGParticleBatchNode;

// Compared for exact equality in update. Other negative durations are already below the elapsed
// time, so they stop the system on its first emitting step.
inline constexpr float kSGParticleDurationInfinity = -1.f;
// Given to setEndSize, keeps each particle at its own rolled start size; the end-size variance is
// then ignored.
inline constexpr float kSGParticleStartSizeEqualToEndSize = -1.f;
// Given to setEndRadius, keeps each particle's radius constant; the end-radius variance then has
// no effect.
inline constexpr float kSGParticleStartRadiusEqualToEndRadius = -1.f;

enum {
    kSGParticleModeGravity = 0,
    kSGParticleModeRadius = 1,
};

// Decides how particles react when the emitter moves after their birth. Free ones hold their place
// in the world, Relative ones cancel only changes of the node's own position, so they still follow
// its parent, and Grouped ones move with the node.
enum {
    kSGPositionTypeFree = 0,
    kSGPositionTypeRelative = 1,
    kSGPositionTypeGrouped = 2,
};

// One particle; the array of them is allocated zero-filled.
struct sgParticle {
    // Simulated position in the emitter's own space. The draw position is worked out separately on
    // each step and not stored back here, so the simulation does not pick up the emitter's
    // movement.
    float posX, posY;
    // The emitter's position at birth: in world space for Free, in the parent's space for
    // Relative, and not written for Grouped.
    float startPosX, startPosY;
    sgColor4F color;
    // Change per second, like the other delta fields; update multiplies it by the frame time.
    sgColor4F deltaColor;
    float size;
    float deltaSize;
    float rotation;
    float deltaRotation;
    // Seconds left. The particle is retired on the step that brings this to 0 or below, and is not
    // drawn for that step.
    float timeToLive;
    // Slot in a shared atlas, kept up only while a batch node is set. When a particle is retired,
    // its index passes to the array entry that falls free, so no two entries share a slot.
    unsigned int atlasIndex;
    // Gravity mode state: dirX and dirY are a velocity in units per second, not a unit direction.
    // Both mode structs exist side by side, but initParticle fills only the one for the current
    // mode.
    struct {
        float dirX, dirY;
        float radialAccel;
        float tangentialAccel;
    } modeA;
    // Radius mode state. The angle and its rate are both in radians, whatever the name of the
    // second one says.
    struct {
        float angle;
        float degreesPerSecond;
        float radius;
        float deltaRadius;
    } modeB;
};

// Owns the particle array and one reference to its texture. An instance needs init or
// initWithTotalParticles before it can emit, and is then stepped through update by the scheduler.
class SGParticleSystem : public SGNode, public SGTextureProtocol {
public:
    // 16-bit indices address this many quads.
    static constexpr unsigned int kMaxParticles = 16384;

    SGParticleSystem();
    ~SGParticleSystem() override;

    // Sizes the system for 150 particles; call initWithTotalParticles directly for another
    // capacity.
    bool init() override;
    void update(float dt) override;
    void setScaleX(float s) override;
    void setScaleY(float s) override;
    void setScale(float s) override;
    void setScale(float sx, float sy) override;
    void setRotation(float r) override;

    virtual SGParticleBatchNode* getBatchNode() { return m_pBatchNode; }
    // Setting a batch node renumbers the atlas slots from 0; passing null leaves the old numbers
    // in place, unused. While a node is set, update adds the system's own position to each
    // particle and skips postStep.
    virtual void setBatchNode(SGParticleBatchNode* batchNode);
    virtual unsigned int getAtlasIndex() { return m_uAtlasIndex; }
    virtual void setAtlasIndex(unsigned int index) { m_uAtlasIndex = index; }
    virtual unsigned int getParticleCount() { return m_uParticleCount; }
    virtual float getDuration() { return m_fDuration; }
    // Seconds of emission, or kSGParticleDurationInfinity. The default of 0 ends emission on the
    // first update with a positive step.
    virtual void setDuration(float v) { m_fDuration = v; }
    virtual const SGPoint& getSourcePosition() { return m_tSourcePosition; }
    // An offset from the node's origin, not a world position. Radial and tangential pushes are
    // still measured from the origin, not from this point.
    virtual void setSourcePosition(const SGPoint& v) { m_tSourcePosition = v; }
    virtual const SGPoint& getPosVar() { return m_tPosVar; }
    virtual void setPosVar(const SGPoint& v) { m_tPosVar = v; }
    virtual float getLife() { return m_fLife; }
    virtual void setLife(float v) { m_fLife = v; }
    virtual float getLifeVar() { return m_fLifeVar; }
    virtual void setLifeVar(float v) { m_fLifeVar = v; }
    virtual float getAngle() { return m_fAngle; }
    // Degrees, counter-clockwise from +x. In radius mode it is the starting angle on the circle
    // rather than a direction of flight.
    virtual void setAngle(float v) { m_fAngle = v; }
    virtual float getAngleVar() { return m_fAngleVar; }
    virtual void setAngleVar(float v) { m_fAngleVar = v; }
    virtual const SGPoint& getGravity() { return m_tGravity; }
    virtual void setGravity(const SGPoint& v) { m_tGravity = v; }
    virtual float getSpeed() { return m_fSpeed; }
    virtual void setSpeed(float v) { m_fSpeed = v; }
    virtual float getSpeedVar() { return m_fSpeedVar; }
    virtual void setSpeedVar(float v) { m_fSpeedVar = v; }
    virtual float getTangentialAccel() { return m_fTangentialAccel; }
    // Pushes at right angles to the line from the origin; positive values push counter-clockwise.
    virtual void setTangentialAccel(float v) { m_fTangentialAccel = v; }
    virtual float getTangentialAccelVar() { return m_fTangentialAccelVar; }
    virtual void setTangentialAccelVar(float v) { m_fTangentialAccelVar = v; }
    virtual float getRadialAccel() { return m_fRadialAccel; }
    // Positive values push particles away from the node's origin, negative ones pull them towards
    // it.
    virtual void setRadialAccel(float v) { m_fRadialAccel = v; }
    virtual float getRadialAccelVar() { return m_fRadialAccelVar; }
    virtual void setRadialAccelVar(float v) { m_fRadialAccelVar = v; }
    virtual bool getRotationIsDir() { return m_bRotationIsDir; }
    // Read only in gravity mode, where it overrides the start spin.
    virtual void setRotationIsDir(bool v) { m_bRotationIsDir = v; }
    virtual float getStartRadius() { return m_fStartRadius; }
    virtual void setStartRadius(float v) { m_fStartRadius = v; }
    virtual float getStartRadiusVar() { return m_fStartRadiusVar; }
    virtual void setStartRadiusVar(float v) { m_fStartRadiusVar = v; }
    virtual float getEndRadius() { return m_fEndRadius; }
    virtual void setEndRadius(float v) { m_fEndRadius = v; }
    virtual float getEndRadiusVar() { return m_fEndRadiusVar; }
    virtual void setEndRadiusVar(float v) { m_fEndRadiusVar = v; }
    virtual float getRotatePerSecond() { return m_fRotatePerSecond; }
    virtual void setRotatePerSecond(float v) { m_fRotatePerSecond = v; }
    virtual float getRotatePerSecondVar() { return m_fRotatePerSecondVar; }
    virtual void setRotatePerSecondVar(float v) { m_fRotatePerSecondVar = v; }
    virtual bool isActive() { return m_bIsActive; }
    virtual bool isBlendAdditive();
    virtual void setBlendAdditive(bool additive);
    virtual float getStartSize() { return m_fStartSize; }
    virtual void setStartSize(float v) { m_fStartSize = v; }
    virtual float getStartSizeVar() { return m_fStartSizeVar; }
    virtual void setStartSizeVar(float v) { m_fStartSizeVar = v; }
    virtual float getEndSize() { return m_fEndSize; }
    virtual void setEndSize(float v) { m_fEndSize = v; }
    virtual float getEndSizeVar() { return m_fEndSizeVar; }
    virtual void setEndSizeVar(float v) { m_fEndSizeVar = v; }
    virtual const sgColor4F& getStartColor() { return m_tStartColor; }
    virtual void setStartColor(const sgColor4F& v) { m_tStartColor = v; }
    virtual const sgColor4F& getStartColorVar() { return m_tStartColorVar; }
    virtual void setStartColorVar(const sgColor4F& v) { m_tStartColorVar = v; }
    virtual const sgColor4F& getEndColor() { return m_tEndColor; }
    virtual void setEndColor(const sgColor4F& v) { m_tEndColor = v; }
    virtual const sgColor4F& getEndColorVar() { return m_tEndColorVar; }
    virtual void setEndColorVar(const sgColor4F& v) { m_tEndColorVar = v; }
    virtual float getStartSpin() { return m_fStartSpin; }
    virtual void setStartSpin(float v) { m_fStartSpin = v; }
    virtual float getStartSpinVar() { return m_fStartSpinVar; }
    virtual void setStartSpinVar(float v) { m_fStartSpinVar = v; }
    virtual float getEndSpin() { return m_fEndSpin; }
    virtual void setEndSpin(float v) { m_fEndSpin = v; }
    virtual float getEndSpinVar() { return m_fEndSpinVar; }
    virtual void setEndSpinVar(float v) { m_fEndSpinVar = v; }
    virtual float getEmissionRate() { return m_fEmissionRate; }
    // Particles per second; 0 pauses emission and the duration clock while living particles carry
    // on.
    virtual void setEmissionRate(float v) { m_fEmissionRate = v; }
    virtual unsigned int getTotalParticles() { return m_uTotalParticles; }
    virtual void setTotalParticles(unsigned int total) { m_uTotalParticles = total; }
    SGTexture2D* getTexture() override { return m_pTexture; }
    void setTexture(SGTexture2D* texture) override;
    sgBlendFunc getBlendFunc() override { return m_tBlendFunc; }
    void setBlendFunc(const sgBlendFunc& blendFunc) override;
    virtual bool isOpacityModifyRGB() { return m_bOpacityModifyRGB; }
    virtual void setOpacityModifyRGB(bool v) { m_bOpacityModifyRGB = v; }
    virtual int getPositionType() { return m_ePositionType; }
    virtual void setPositionType(int v) { m_ePositionType = v; }
    virtual bool isAutoRemoveOnFinish() { return m_bIsAutoRemoveOnFinish; }
    // When set, the node leaves its parent as its last particle is retired, and may be freed by
    // that. Hold a reference if the pointer is needed later.
    virtual void setAutoRemoveOnFinish(bool v) { m_bIsAutoRemoveOnFinish = v; }
    virtual int getEmitterMode() { return m_nEmitterMode; }
    // Set this before particles are emitted: initParticle fills only the current mode's state, so
    // a particle born in the other mode would be stepped from fields it never received.
    virtual void setEmitterMode(int v) { m_nEmitterMode = v; }
    virtual bool initWithTotalParticles(unsigned int numberOfParticles);
    // Called by update for each survivor, after its colour, size and rotation have advanced. The
    // pointer names an array slot, which may hold another particle after the next retirement, so
    // do not keep it.
    virtual void updateQuadWithParticle(sgParticle* particle, const SGPoint& newPosition);
    // Called once at the end of an unbatched update, when the slots from 0 to m_uParticleCount - 1
    // have settled.
    virtual void postStep();
    virtual void updateWithNoTime();
    virtual void updateBlendFunc();

    bool addParticle();
    void initParticle(sgParticle* particle);
    void stopSystem();
    void resetSystem();
    // A capacity of 0 counts as full, so an uninitialised system takes no particles.
    bool isFull() { return m_uParticleCount == m_uTotalParticles; }
    float getElapsed() const { return m_fElapsed; }
    unsigned int getParticleIndex() const { return m_uParticleIdx; }
    // Only the first getParticleCount() entries are live; later ones hold leftovers. The array is
    // replaced by initWithTotalParticles and freed with the node.
    const sgParticle* getParticles() const { return m_pParticles; }

protected:
    // Seconds of emission so far; stopSystem sets it to the duration and resetSystem to 0.
    float m_fElapsed;
    SGPoint m_tGravity;
    float m_fSpeed;
    float m_fSpeedVar;
    float m_fTangentialAccel;
    float m_fTangentialAccelVar;
    float m_fRadialAccel;
    float m_fRadialAccelVar;
    bool m_bRotationIsDir;
    float m_fStartRadius;
    float m_fStartRadiusVar;
    float m_fEndRadius;
    float m_fEndRadiusVar;
    float m_fRotatePerSecond;
    float m_fRotatePerSecondVar;
    sgParticle* m_pParticles;
    // Time in seconds not yet turned into particles.
    float m_fEmitCounter;
    unsigned int m_uParticleIdx;
    // A plain pointer with no reference taken, so the batch node must outlive its use here.
    SGParticleBatchNode* m_pBatchNode;
    unsigned int m_uAtlasIndex;
    bool m_bTransformSystemDirty;
    unsigned int m_uAllocatedParticles;
    bool m_bIsActive;
    // Number of live particles, and also the index at which addParticle writes the next one.
    unsigned int m_uParticleCount;
    float m_fDuration;
    SGPoint m_tSourcePosition;
    SGPoint m_tPosVar;
    float m_fLife;
    float m_fLifeVar;
    float m_fAngle;
    float m_fAngleVar;
    float m_fStartSize;
    float m_fStartSizeVar;
    float m_fEndSize;
    float m_fEndSizeVar;
    sgColor4F m_tStartColor;
    sgColor4F m_tStartColorVar;
    sgColor4F m_tEndColor;
    sgColor4F m_tEndColorVar;
    float m_fStartSpin;
    float m_fStartSpinVar;
    float m_fEndSpin;
    float m_fEndSpinVar;
    float m_fEmissionRate;
    unsigned int m_uTotalParticles;
    SGTexture2D* m_pTexture;
    sgBlendFunc m_tBlendFunc;
    // Recomputed by updateBlendFunc, so a value set by hand lasts only until the texture or the
    // blend pair next changes.
    bool m_bOpacityModifyRGB;
    int m_ePositionType;
    bool m_bIsAutoRemoveOnFinish;
    int m_nEmitterMode;
};

}  // namespace sg2d
