// Sprite sets built in code for the cell sprite tests.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/quorvelsoft/cell/SpriteSet.h"

namespace cellspritetest {

// Nodes are made and released by hand: the tests never autorelease.
template <class T>
struct Released {
    void operator()(T* n) const { n->release(); }
};
template <class T>
using NodePtr = std::unique_ptr<T, Released<T>>;

struct Part {
    float x, y;
    int tile;
    int trans;
    float alpha = 1.0f;
};

struct Step {
    int frame;
    float alpha = 1.0f;
    int cd = 0;
};

struct Animation {
    std::string name;
    std::vector<Step> steps;
};

// A consistent set: every list as long as its count, collision frame `cd`
// of each step used for all four collision uses.
qv::SpriteSet makeSet(const std::vector<Part>& parts, const std::vector<std::vector<int>>& frames,
                      const std::vector<Animation>& animations);

// One part per clip, frame i showing part i, and `steps` animations where
// animation a has steps[a] steps all showing frame 0.
qv::SpriteSet makeStepsSet(const std::vector<int>& steps);

}  // namespace cellspritetest
