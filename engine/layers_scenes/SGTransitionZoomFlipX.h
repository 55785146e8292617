// The flipping transition: the outgoing scene turns away around the vertical
// axis while shrinking to half size during the first half of the duration,
// then the incoming scene turns in and grows back to full size.
//
//   director->replaceScene(SGTransitionZoomFlipX::create(1.5f, next));
#pragma once

#include "engine/layers_scenes/SGTransitionScene.h"

namespace sg2d {

class SGTransitionZoomFlipX : public SGTransitionSceneOriented {
public:
    SGTransitionZoomFlipX();
    ~SGTransitionZoomFlipX() override;

    // Null when the transition cannot be made (no incoming scene).
    static SGTransitionZoomFlipX* create(float duration, SGScene* scene, int orientation);
    static SGTransitionZoomFlipX* create(float duration, SGScene* scene);

    void onEnter() override;
};

}  // namespace sg2d
