// One floating prize card of the wishing well: the card rests or, at
// random, rises by about nine units over twenty frames and falls back.
// A plain object owned by the well, stepped once a frame; it moves its
// node but does not own it.
//
//   quorvel::BubbleShow bubble(card);
//   bubble.step();   // once a frame
//
// Main thread only.
#pragma once

#include "game/ui/UiForward.h"

namespace quorvel {

class BubbleShow {
public:
    static constexpr float kGravity = 0.05f;
    static constexpr int kStartHeights = 5;

    // Rests at the node's position now, from a random height of 0 to 4.
    explicit BubbleShow(sg2d::SGNode* node);
    virtual ~BubbleShow() = default;

    void step();

    float getHeight() const { return height; }
    float getVelocity() const { return velocity; }
    sg2d::SGNode* getNode() const { return node; }

private:
    sg2d::SGNode* node = nullptr;
    float height = 0;
    float velocity = 0;
    float gravity = kGravity;
    float baseX = 0;
    float baseY = 0;
};

}  // namespace quorvel
