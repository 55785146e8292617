// A sprite set of the editor: parts (placed clips of an image set), frames
// (lists of part indices), collision boxes and collision frames, and
// animations whose steps name a frame and four collision frames. The eleven
// part lists share one length, the five box lists share one length, and the
// per-animation lists have `animateCount` entries whose step lists agree.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/quorvelsoft/cell/SetObject.h"

namespace qv {

class SpriteSet : public SetObject {
public:
    SpriteSet();
    SpriteSet(int index, const std::string& name);
    ~SpriteSet() override;

    std::string imagesName;
    std::vector<float> partX;
    std::vector<float> partY;
    std::vector<float> partZ;
    std::vector<int32_t> partTile;
    std::vector<int8_t> partTrans;
    std::vector<float> partAlpha;
    std::vector<float> partRotate;
    std::vector<float> partScaleX;
    std::vector<float> partScaleY;
    std::vector<float> partAnchorX;
    std::vector<float> partAnchorY;
    bool complexMode = false;
    std::vector<std::vector<int32_t>> frames;
    std::vector<int32_t> cdMask;
    std::vector<float> cdX1;
    std::vector<float> cdY1;
    std::vector<float> cdWidth;
    std::vector<float> cdHeight;
    std::vector<std::vector<int32_t>> cdFrames;
    int32_t animateCount = 0;
    std::vector<std::string> animateNames;
    std::vector<std::vector<int32_t>> animateFrames;
    std::vector<std::vector<int32_t>> animateCdMap;
    std::vector<std::vector<int32_t>> animateCdAtk;
    std::vector<std::vector<int32_t>> animateCdDef;
    std::vector<std::vector<int32_t>> animateCdExt;
    std::vector<std::vector<float>> animateAlpha;
    std::vector<std::vector<std::string>> animateStepData;
    std::vector<std::string> appendData;
};

}  // namespace qv
