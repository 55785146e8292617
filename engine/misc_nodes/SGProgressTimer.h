// Shows part of a sprite by a percentage: a pie sweeping clockwise from the
// top (radial) or a bar growing from a midpoint. It draws the sprite's
// texture itself with a small vertex array; the sprite is never a child.
//
//   SGProgressTimer* t = SGProgressTimer::create(SGSprite::create("bar.png"));
//   t->setType(kSGProgressTimerTypeBarFromLeft);
//   t->setPercentage(40);
#pragma once

#include <cstdint>

#include "engine/base/SGPoint.h"
#include "engine/misc_nodes/SGNodeRGBA.h"
#include "engine/nodes/SGTypes.h"

namespace sg2d {

class SGSprite;

enum {
    kSGProgressTimerTypeRadial = 0,
    kSGProgressTimerTypeBar = 1,
    kSGProgressTimerTypeBarFromLeft = 2,
    kSGProgressTimerTypeBarFromRight = 3,
};

// One vertex of the timer: position (2 floats), colour (4 bytes), texture
// coordinates (2 floats), 20 bytes.
struct sgV2F_C4B_T2F {
    float x, y;
    sgColor4B colors;
    float u, v;
};

class SGProgressTimer : public SGNodeRGBA {
public:
    SGProgressTimer();
    ~SGProgressTimer() override;

    static SGProgressTimer* create(SGSprite* sprite);

    bool initWithSprite(SGSprite* sprite);

    const sgColor3B& getColor() override;
    uint8_t getOpacity() override;
    virtual SGPoint getMidpoint();
    virtual void setMidpoint(const SGPoint& point);
    virtual SGPoint getBarChangeRate();
    virtual void setBarChangeRate(const SGPoint& rate);

    void draw() override;
    void setColor(const sgColor3B& color) override;
    void setOpacity(uint8_t opacity) override;

    int getType() const { return m_eType; }
    void setType(int type);
    float getPercentage() const { return m_fPercentage; }
    void setPercentage(float percentage);
    SGSprite* getSprite() const { return m_pSprite; }
    void setSprite(SGSprite* sprite);
    int getVertexCount() const { return m_nVertexDataCount; }
    const sgV2F_C4B_T2F* getVertexData() const { return m_pVertexData; }

protected:
    void updateProgress();
    void updateRadial();
    void updateBar();
    void updateColor();
    void freeVertexData();
    bool allocVertexData(int count);
    SGPoint boundaryTexCoord(int index);
    // Texture coordinates and position of a unit point of the sprite.
    void vertexFromAlphaPoint(const SGPoint& alpha, sgV2F_C4B_T2F* out);

    int m_eType;
    float m_fPercentage;
    SGSprite* m_pSprite;
    int m_nVertexDataCount;
    sgV2F_C4B_T2F* m_pVertexData;
    SGPoint m_tMidpoint;
    SGPoint m_tBarChangeRate;
};

}  // namespace sg2d
