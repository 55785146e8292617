/*
 * Turns short lists of parts, frames and animations into a complete SpriteSet for the cell sprite
 * tests. makeSet fills the parallel lists entry by entry so that they agree in length; tests that
 * need a broken set change the result afterwards. makeStepsSet builds on it for cases where only
 * the number of steps matters.
 */
#include "tests/engine/quorvelsoft/cellsprite/CellSpriteTestSupport.h"

namespace cellspritetest {

qv::SpriteSet makeSet(const std::vector<Part>& parts, const std::vector<std::vector<int>>& frames,
                      const std::vector<Animation>& animations) {
    qv::SpriteSet s(1, "sprite");
    s.imagesName = "images";
    for (const Part& p : parts) {
        s.partX.push_back(p.x);
        s.partY.push_back(p.y);
        s.partZ.push_back(0);
        s.partTile.push_back(p.tile);
        s.partTrans.push_back(static_cast<int8_t>(p.trans));
        s.partAlpha.push_back(p.alpha);
        // Rotation 0, scale 1 and anchor 0 leave a part placed by its position and transform
        // alone.
        s.partRotate.push_back(0);
        s.partScaleX.push_back(1);
        s.partScaleY.push_back(1);
        s.partAnchorX.push_back(0);
        s.partAnchorY.push_back(0);
    }
    s.frames = frames;
    // One collision box and one collision frame holding it.
    s.cdMask = {1};
    s.cdX1 = {0};
    s.cdY1 = {0};
    s.cdWidth = {4};
    s.cdHeight = {4};
    s.cdFrames = {{0}};
    s.animateCount = static_cast<int32_t>(animations.size());
    for (const Animation& a : animations) {
        s.animateNames.push_back(a.name);
        std::vector<int32_t> f, cd;
        std::vector<float> alpha;
        std::vector<std::string> data;
        for (const Step& st : a.steps) {
            f.push_back(st.frame);
            cd.push_back(st.cd);
            alpha.push_back(st.alpha);
            // An empty entry keeps this list as long as the step count.
            data.emplace_back();
        }
        s.animateFrames.push_back(f);
        s.animateCdMap.push_back(cd);
        s.animateCdAtk.push_back(cd);
        s.animateCdDef.push_back(cd);
        s.animateCdExt.push_back(cd);
        s.animateAlpha.push_back(alpha);
        s.animateStepData.push_back(data);
    }
    return s;
}

qv::SpriteSet makeStepsSet(const std::vector<int>& steps) {
    std::vector<Animation> animations;
    for (size_t a = 0; a < steps.size(); ++a) {
        Animation an{"a" + std::to_string(a), {}};
        // A count of 0 or less gives an animation without steps: {2, 0} makes "a0" with two steps
        // and "a1" with none.
        for (int i = 0; i < steps[a]; ++i) an.steps.push_back(Step{0});
        animations.push_back(an);
    }
    return makeSet({Part{0, 0, 0, 0}}, {{0}}, animations);
}

}  // namespace cellspritetest
