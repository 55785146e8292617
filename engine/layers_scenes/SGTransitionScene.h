// A temporary scene that shows the outgoing and the incoming scene together
// while actions animate them, then hands the incoming scene to the director.
//
// The director does not exit the running scene when the next scene is a
// transition, and does not enter the scene that replaces a transition: the
// transition drives both. Touches are off while the transition runs.
//
//   director->replaceScene(SGTransitionZoomFlipX::create(1.5f, nextScene));
#pragma once

#include "engine/layers_scenes/SGScene.h"

namespace sg2d {

enum tOrientation {
    kSGTransitionOrientationLeftOver = 0,
    kSGTransitionOrientationRightOver = 1,
    kSGTransitionOrientationUpOver = 0,
    kSGTransitionOrientationDownOver = 1,
};

class SGTransitionScene : public SGScene {
public:
    SGTransitionScene();
    ~SGTransitionScene() override;

    static SGTransitionScene* create(float duration, SGScene* scene);

    virtual bool initWithDuration(float duration, SGScene* scene);
    virtual void sceneOrder();

    void draw() override;
    void onEnter() override;
    void onExit() override;
    void cleanup() override;

    // Called by the concrete transition's action when the animation ends.
    void finish();
    // Replaces this transition by the incoming scene (scheduled by finish).
    void setNewScene(float dt);

    SGScene* getInScene() const { return m_pInScene; }
    SGScene* getOutScene() const { return m_pOutScene; }
    float getDuration() const { return m_fDuration; }

protected:
    SGScene* m_pInScene;
    SGScene* m_pOutScene;
    float m_fDuration;
    bool m_bIsInSceneOnTop;
    bool m_bIsSendCleanupToScene;
};

class SGTransitionSceneOriented : public SGTransitionScene {
public:
    SGTransitionSceneOriented();
    ~SGTransitionSceneOriented() override;

    using SGTransitionScene::initWithDuration;
    virtual bool initWithDuration(float duration, SGScene* scene, int orientation);

protected:
    int m_eOrientation;
};

}  // namespace sg2d
