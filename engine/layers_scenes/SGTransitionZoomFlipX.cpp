/*
 * Splits the duration into two halves and gives each scene one action sequence covering both. The
 * outgoing scene turns and shrinks, then hides and waits; the incoming one waits, then appears,
 * turns and grows. The incoming sequence ends by calling finish, which starts the hand-over in the
 * base class.
 */
#include "engine/layers_scenes/SGTransitionZoomFlipX.h"

#include "engine/actions/SGCallFunc.h"
#include "engine/actions/SGDelayTime.h"
#include "engine/actions/SGHide.h"
#include "engine/actions/SGOrbitCamera.h"
#include "engine/actions/SGScaleTo.h"
#include "engine/actions/SGSequence.h"
#include "engine/actions/SGShow.h"
#include "engine/actions/SGSpawn.h"

namespace sg2d {

SGTransitionZoomFlipX::SGTransitionZoomFlipX() = default;
SGTransitionZoomFlipX::~SGTransitionZoomFlipX() = default;

SGTransitionZoomFlipX* SGTransitionZoomFlipX::create(float duration, SGScene* scene, int orientation) {
    SGTransitionZoomFlipX* transition = new SGTransitionZoomFlipX();
    if (!transition->initWithDuration(duration, scene, orientation)) {
        delete transition;
        return nullptr;
    }
    transition->autorelease();
    return transition;
}

SGTransitionZoomFlipX* SGTransitionZoomFlipX::create(float duration, SGScene* scene) {
    return create(duration, scene, kSGTransitionOrientationRightOver);
}

void SGTransitionZoomFlipX::onEnter() {
    SGTransitionSceneOriented::onEnter();
    // The base onEnter has already entered the incoming scene, so it is hidden here until its half
    // begins.
    m_pInScene->setVisible(false);

    float inDeltaZ, inAngleZ, outDeltaZ;
    const float outAngleZ = 0.f;
    if (m_eOrientation == kSGTransitionOrientationRightOver) {
        // The incoming turn must end facing the viewer: 270 + 90 = 360 here, and 90 - 90 = 0 in
        // the other branch. The outgoing scene starts at 0 and stops edge-on at 90 or -90.
        inDeltaZ = 90.f;
        inAngleZ = 270.f;
        outDeltaZ = 90.f;
    } else {
        inDeltaZ = -90.f;
        inAngleZ = 90.f;
        outDeltaZ = -90.f;
    }
    // A duration of 1.5 gives 0.75 for each half.
    const float half = m_fDuration / 2.f;

    SGFiniteTimeAction* inAction = SGSequence::create(
        SGDelayTime::create(half),
        SGSpawn::create(SGOrbitCamera::create(half, 1.f, 0.f, inAngleZ, inDeltaZ, 0.f, 0.f),
                        SGScaleTo::create(half, 1.f), SGShow::create(), nullptr),
        SGCallFunc::create(this, callfunc_selector(SGTransitionScene::finish)), nullptr);

    // The closing delay pads this sequence to the full duration, matching the incoming one.
    SGFiniteTimeAction* outAction = SGSequence::create(
        SGSpawn::create(SGOrbitCamera::create(half, 1.f, 0.f, outAngleZ, outDeltaZ, 0.f, 0.f),
                        SGScaleTo::create(half, 0.5f), nullptr),
        SGHide::create(), SGDelayTime::create(half), nullptr);

    // Set before the action runs, so that scaling to 1 grows the scene from half size.
    m_pInScene->setScale(0.5f);
    m_pInScene->runAction(inAction);
    m_pOutScene->runAction(outAction);
}

}  // namespace sg2d
