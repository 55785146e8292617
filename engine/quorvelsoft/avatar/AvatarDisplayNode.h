// Shows a whole avatar: its body sprite and part sprites at the current
// animation and frame, then its emitters (as AvatarEffectNode does). Every
// draw advances one frame, looping; the animation is chosen through the
// cell sprite controller operations, which count frames and animations on
// the body sprite (an avatar without one has 0 of each).
//
//   qv::AvatarDisplayNode* n = studio->createAvatarDisplayNode(3);   // autoreleased
//   n->setCurrentAnimateByName("walk");
//   parent->addChild(n);
#pragma once

#include <string>
#include <vector>

#include "engine/quorvelsoft/avatar/AvatarEffectNode.h"
#include "engine/quorvelsoft/cellsprite/ICellSpriteController.h"

namespace qv {

class CSpriteMeta;

class AvatarDisplayNode : public AvatarEffectNode, public ICellSpriteController {
public:
    AvatarDisplayNode();
    ~AvatarDisplayNode() override;

    static AvatarDisplayNode* create(qv_z2u::TAvatar* avatar, Z2UStudio* manager);

    void draw() override;
    bool initWithAvatar(qv_z2u::TAvatar* avatar, Z2UStudio* manager) override;
    // Wrapped into range, as setCurrentAnimateFrame.
    void setAnimateFrame(int animate, int frame) override;

    int getCurrentFrame() override;
    int getCurrentAnimate() override;
    // The last animation of that name; nothing when there is none.
    void setCurrentAnimateByName(const std::string& name);
    void setCurrentAnimate(int index);
    void setCurrentAnimateFrame(int animate, int frame);
    bool isEndOfAnimate();
    // True when it was already the last frame (it stays there).
    bool nextFrame() override;
    void nextCycFrame() override;
    void nextCycFrameFrom(int restart);
    // Going back past the first frame wraps to the last; prevFrame answers
    // true when it did.
    bool prevFrame() override;
    void prevCycFrame() override;
    // Going back past the first frame goes to `restart` (wrapped).
    void prevCycFrameFrom(int restart);

    // The controller's names for the same operations.
    void setAnimate(const std::string& name) override { setCurrentAnimateByName(name); }
    void setAnimate(int index) override { setCurrentAnimate(index); }
    bool isEndFrame() override { return isEndOfAnimate(); }
    void nextCycFrame(int restart) override { nextCycFrameFrom(restart); }
    void prevCycFrame(int restart) override { prevCycFrameFrom(restart); }

    CSpriteMeta* getBodySprite() const { return bodySprite; }
    const std::vector<CSpriteMeta*>& getPartSprites() const { return partSprites; }

protected:
    int frameCount() const;
    int animateCount() const;

    CSpriteMeta* bodySprite = nullptr;
    std::vector<CSpriteMeta*> partSprites;
};

}  // namespace qv
