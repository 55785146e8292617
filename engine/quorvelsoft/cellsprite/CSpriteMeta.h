// The definition of an editor sprite, built once from a sprite set and the
// tile group of its image set: the part group (parts and frames), the
// collision group (boxes and collision frames) and the animations, whose
// steps each name a frame, four collision frames and an opacity. The cell
// resource owns one per sprite set; nodes (CCellSprite) hold plain pointers.
//
//   qv::CSpriteMeta* meta = new qv::CSpriteMeta(*spriteSet, tilesOfItsImagesSet);
//   int walk = meta->findAnimate("walk");
//   meta->render(qv::Graphics2D::getInstance(), walk, 0);
//
// The set's counts and indices are checked while building: a list shorter
// than its count reads as defaults, a frame's reference to a missing part (or
// to a part whose clip the tile group lacks) is dropped, a step's frame or
// collision frame that does not exist becomes -1, and every operation answers
// "nothing" for indices out of range, so drawing never reads outside a table.
#pragma once

#include <string>
#include <vector>

namespace qv {

class CAnimates;
class CCollides;
class CCD;
class Graphics2D;
class ITiles;
class SpriteSet;

class CSpriteMeta {
public:
    // Start values of a bounds union: any part widens them.
    static constexpr float kBoundsStart = 2147483648.0f;

    // The tile group is not owned and must outlive the definition.
    CSpriteMeta(const SpriteSet& set, ITiles* tiles);
    ~CSpriteMeta();
    CSpriteMeta(const CSpriteMeta&) = delete;
    CSpriteMeta& operator=(const CSpriteMeta&) = delete;

    // x1, y1, x2, y2 of out = the bounds of all parts as placed.
    void getBounds(CCD& out) const;
    // Union of the part rectangles of the step's frame; false (out untouched)
    // when the animation, the step or its frame does not exist.
    bool getFrameBounds(int animate, int step, CCD& out) const;
    // The same union over every step of the animation.
    bool getAnimateBounds(int animate, CCD& out) const;
    // Steps of the animation; 0 when it does not exist.
    int getFrameCount(int animate) const;
    int getAnimateCount() const { return animateCount; }
    // The last animation with exactly that name; -1 when none.
    int findAnimate(const std::string& name) const;
    // Draws the step's frame with the step's opacity multiplied in; nothing
    // for indices out of range.
    void render(Graphics2D* g, int animate, int step) const;

    CAnimates* parts = nullptr;
    CCollides* collides = nullptr;
    int animateCount = 0;
    std::vector<int> frameCounts;
    std::vector<std::string> animateNames;
    std::vector<std::vector<int>> animateFrames;
    std::vector<std::vector<int>> animateCdMap;
    std::vector<std::vector<int>> animateCdAtk;
    std::vector<std::vector<int>> animateCdDef;
    std::vector<std::vector<int>> animateCdExt;
    std::vector<std::vector<float>> animateAlpha;

private:
    bool hasStep(int animate, int step) const;
    // Widens out by the parts of frame f; false when f does not exist.
    bool unionFrame(int f, CCD& out) const;
};

}  // namespace qv
