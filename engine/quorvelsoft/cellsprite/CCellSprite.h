// The scene-graph node that plays a sprite definition (CSpriteMeta): it
// shows one step of one animation, changed only through its controller
// operations, and draws it with its own blend pair, opacity and uniform
// scale. The scale stays in effect for the node's children. The definition
// is not owned and must outlive the node.
//
//   auto* s = new qv::CCellSprite(meta);
//   s->init();
//   s->autorelease();
//   s->setAnimate("idle");
//   s->alpha = 0.5f;
//   parent->addChild(s);
//   ...each tick: s->nextCycFrame();
#pragma once

#include <string>

#include "engine/quorvelsoft/base/QVNode.h"
#include "engine/quorvelsoft/cellsprite/ICellSpriteController.h"

namespace qv {

class CSpriteMeta;
class Graphics2D;

class CCellSprite : public QVNode, public ICellSpriteController {
public:
    explicit CCellSprite(CSpriteMeta* meta);
    ~CCellSprite() override;

    void draw() override;

    int getCurrentFrame() override;
    int getCurrentAnimate() override;
    void setAnimate(const std::string& name) override;
    void setAnimate(int index) override;
    void setAnimateFrame(int index, int step) override;
    bool isEndFrame() override;
    bool nextFrame() override;
    void nextCycFrame() override;
    void nextCycFrame(int restart) override;
    bool prevFrame() override;
    void prevCycFrame() override;
    void prevCycFrame(int restart) override;
    // The current step through the definition; opacities multiply into g's.
    virtual void render(Graphics2D* g);

    CSpriteMeta* getSpriteMeta() const { return meta; }

    // 0 when n is not positive; else v modulo n, never negative.
    static int wrap(int v, int n);

    // Label of the node, named in its release log line.
    std::string name;
    unsigned int blendSrc;
    unsigned int blendDst;
    float scale = 1.0f;
    float alpha = 1.0f;

protected:
    // Steps of the current animation; 0 without a definition or animation.
    int steps() const;

    CSpriteMeta* meta;
    int animate = 0;
    int frame = 0;
};

}  // namespace qv
