/*
 * Turns one damage record into a short animation that ends the node's own life. build picks a
 * layout by the record's kind, and each layout adds its label or picture and runs an action
 * sequence whose last step removes the whole node. For all kinds but the gain, the stacking index
 * sets the side, the distance or the height, which spreads results shown over the same unit. A
 * critical mark has an ending of its own and leaves before its number does.
 */
#include "game/world/NumEffectShow.h"
#include "game/ui/SetUpMaker.h"

#include <cstdlib>
#include <string>

#include "engine/actions/SGCallFunc.h"
#include "engine/actions/SGCallFuncN.h"
#include "engine/actions/SGDelayTime.h"
#include "engine/actions/SGFadeIn.h"
#include "engine/actions/SGFadeOut.h"
#include "engine/actions/SGHide.h"
#include "engine/actions/SGJumpTo.h"
#include "engine/actions/SGMoveTo.h"
#include "engine/actions/SGScaleTo.h"
#include "engine/actions/SGSequence.h"
#include "engine/actions/SGShow.h"
#include "engine/actions/SGSpawn.h"
#include "engine/labels/SGLabelAtlas.h"
#include "engine/labels/SGLabelTTF.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/sprites/SGSprite.h"
#include "game/ui/TextTable.h"
#include "game/world/DamagedData.h"

namespace quorvel {

namespace {
constexpr uint32_t kGreen = 0xFF00FF00u;
constexpr uint32_t kNoStroke = 0u;
constexpr int kOutlined = 8;

float randomIn(float a, float b) { return qv::randomFloat(a, b); }

// After its first move, half a second's stay, a fade out on the way up to
// top, then done.
sg2d::SGFiniteTimeAction* riseThen(sg2d::SGFiniteTimeAction* first, float top, sg2d::SGFiniteTimeAction* done) {
    // After a first move of 0.4 seconds the flight lasts 1.5 in all: 0.4, then 0.5 of rest, then
    // 0.6 of fading and rising together. The done step has to stay last, because it removes the
    // node that carries the label.
    return sg2d::SGSequence::create(
        first, sg2d::SGDelayTime::create(0.5f),
        sg2d::SGSpawn::create(sg2d::SGFadeOut::create(0.6f), sg2d::SGMoveTo::create(0.6f, sg2d::SGPoint(0, top)),
                              nullptr),
        done, nullptr);
}

// In, a moment, out, then done: the critical mark and the words.
sg2d::SGFiniteTimeAction* blinkThen(sg2d::SGFiniteTimeAction* done) {
    // Takes 0.6 seconds, less than the 1.0 or 1.2 of a damage number.
    return sg2d::SGSequence::create(sg2d::SGFadeIn::create(0.2f), sg2d::SGDelayTime::create(0.2f),
                                    sg2d::SGFadeOut::create(0.2f), done, nullptr);
}
}  // namespace

NumEffectShow::NumEffectShow() = default;
NumEffectShow::~NumEffectShow() = default;

NumEffectShow* NumEffectShow::create(const DamagedData* record) {
    if (!record) return nullptr;
    auto* n = new NumEffectShow();
    n->init();
    return ui::SetUpMaker::setUpOrDrop(n, &NumEffectShow::build, *record);
}

void NumEffectShow::visit() { sg2d::SGNode::visit(); }

void NumEffectShow::onExit() {
    qv::QVNode::onExit();
    // A number off the stage never comes back.
    cleanup();
}

// The steps run from 0 to 6 and then repeat: 3 and -3 give 3, 7 gives 0, 9 gives 2.
int NumEffectShow::stackStep(int index) { return std::abs(index) % 7; }

// Neighbouring steps alternate, and the sign of the index flips the side: 3 gives (1 + 3) % 2 = 0,
// while -3 gives (0 + 3) % 2 = 1. Index 0 gives 0.
int NumEffectShow::stackSide(int index) { return ((index > 0 ? 1 : 0) + stackStep(index)) % 2; }

int NumEffectShow::stackDirection(int index) { return stackSide(index) == 0 ? 1 : -1; }

// The words start at picture 2, as picture 1 is the critical mark in buildDamage. A value above 3
// shows the same word as value 1.
int NumEffectShow::wordNumber(unsigned value) {
    switch (value) {
    case 0: return 2;
    case 1: return 3;
    case 2: return 4;
    case 3: return 5;
    default: return 3;
    }
}

// True also covers a label or word picture that could not be made, since its builder has then
// already asked for the removal. False is only for a kind that shows nothing.
bool NumEffectShow::build(const DamagedData& r) {
    switch (r.kind) {
    case 1: buildDamage(r); return true;
    case 2: return buildWord(r);
    case 3:
    case 4: buildRising(r); return true;
    case 99: buildGain(r); return true;
    default: return false;
    }
}

void NumEffectShow::removeLater() { removeFromParentLater(true); }

void NumEffectShow::removeMark(sg2d::SGNode* mark) { removeChild(mark, true); }

void NumEffectShow::buildRising(const DamagedData& r) {
    const int s = stackStep(r.stackIndex);
    const std::string text = qv::formatPlaceholders("{0%d}", r.value1);
    sg2d::SGLabelAtlas* label =
        sg2d::SGLabelAtlas::create(text.c_str(), r.kind == 3 ? "num/2.png" : "num/3.png", kGlyphWidth, kGlyphHeight, '0');
    // Kind 4 starts its path 15 higher. At step 2 its top is 15 + 8 + 30 = 53, rise lies between
    // 13.25 and 26.5, and the first stop h1 between about 23.5 and 27.5.
    const float b = r.kind == 3 ? 0.0f : 15.0f;
    const float top = b + 4.0f * float(s) + 30.0f;
    const float rise = randomIn(top * 0.25f, top * 0.5f);
    const float h1 = b + (b + rise) * 0.3f;
    if (!placeCentred(label)) return;
    label->runAction(riseThen(
        sg2d::SGSpawn::create(sg2d::SGFadeIn::create(0.4f), sg2d::SGMoveTo::create(0.4f, sg2d::SGPoint(0, h1)), nullptr),
        top, sg2d::SGCallFunc::create(this, callfunc_selector(NumEffectShow::removeLater))));
}

bool NumEffectShow::placeCentred(sg2d::SGNode* label) {
    if (!label) {
        removeLater();
        return false;
    }
    label->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
    addChild(label, 1);
    return true;
}

void NumEffectShow::buildDamage(const DamagedData& r) {
    const int s = stackStep(r.stackIndex);
    const int side = stackSide(r.stackIndex);
    const float dir = float(stackDirection(r.stackIndex));
    const bool critical = r.value2 == 1;
    const std::string text = qv::formatPlaceholders("{0%d}", r.value1);
    sg2d::SGLabelAtlas* label =
        sg2d::SGLabelAtlas::create(text.c_str(), r.ownPlayer ? "num/1.png" : "num/4.png", kGlyphWidth, kGlyphHeight, '0');
    const float labelHeight = label ? label->getContentSize().height : float(kGlyphHeight);
    // Higher steps land farther out and mostly higher up. Step 0 lands at (0, 10); step 3 with a
    // label 19 high lands 9 to 15 sideways and 21.1 to 38.2 up.
    const float rx = randomIn(3.0f * float(s), 5.0f * float(s));
    const float ry = randomIn(0.3f * float(s) * labelHeight, 0.6f * float(s) * labelHeight);
    const sg2d::SGPoint to(dir * rx, ry + 10.0f - 2.0f * float(s));
    const float jumpHeight = randomIn(5.0f, 10.0f);
    if (label) {
        label->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
        addChild(label);
        // Jump, rest and fade take 1.0 second. The last step removes the whole node, so no other
        // child may need longer.
        sg2d::SGFiniteTimeAction* tail = sg2d::SGSequence::create(
            sg2d::SGJumpTo::create(0.2f, to, jumpHeight, 1), sg2d::SGDelayTime::create(0.3f),
            sg2d::SGFadeOut::create(0.5f), sg2d::SGCallFunc::create(this, callfunc_selector(NumEffectShow::removeLater)),
            nullptr);
        // A critical number is hidden while its scale jumps to 2, then shrinks to 1 in 0.2 seconds
        // before the usual tail.
        if (critical) {
            label->runAction(sg2d::SGSequence::create(sg2d::SGHide::create(), sg2d::SGScaleTo::create(0.0f, 2.0f),
                                                      sg2d::SGShow::create(), sg2d::SGScaleTo::create(0.2f, 1.0f), tail,
                                                      nullptr));
        } else {
            label->runAction(tail);
        }
    } else {
        removeLater();
    }
    if (!critical) return;
    sg2d::SGSprite* mark = sg2d::SGSprite::create(r.ownPlayer ? "num/t1.png" : "num/m1.png");
    const float mx = dir * (r.halfSize.width + randomIn(0.0f, 20.0f));
    const float my = -randomIn(0.0f, r.halfSize.height);
    if (!mark) return;
    // The side doubles as the anchor's x. Side 0 pins the left edge and the picture extends right,
    // side 1 pins the right edge and it extends left, so it grows away from the unit either way.
    mark->setAnchorPoint(sg2d::SGPoint(float(side), 0.5f));
    mark->setPosition(mx, my);
    addChild(mark, 2);
    // Takes away only the mark, because the number is still in flight.
    mark->runAction(blinkThen(sg2d::SGCallFuncN::create(this, callfuncN_selector(NumEffectShow::removeMark))));
}

bool NumEffectShow::buildWord(const DamagedData& r) {
    const int side = stackSide(r.stackIndex);
    const float dir = float(stackDirection(r.stackIndex));
    const int n = wordNumber(r.value1);
    const std::string path = qv::formatPlaceholders(r.ownPlayer ? "num/t{0%d}.png" : "num/m{0%d}.png", n);
    sg2d::SGSprite* word = sg2d::SGSprite::create(path.c_str());
    const float x = dir * (r.halfSize.width + randomIn(0.0f, 20.0f));
    const float y = -randomIn(0.0f, r.halfSize.height);
    if (!word) {
        removeLater();
        return true;
    }
    word->setAnchorPoint(sg2d::SGPoint(float(side), 0.5f));
    word->setPosition(x, y);
    addChild(word);
    word->runAction(blinkThen(sg2d::SGCallFunc::create(this, callfunc_selector(NumEffectShow::removeLater))));
    return true;
}

void NumEffectShow::buildGain(const DamagedData& r) {
    const std::string text = qv::formatPlaceholders("{0%s}+{1%d}", TextTable::getString(0, 124), r.value1);
    sg2d::SGLabelTTF* label = sg2d::SGLabelTTF::createWithStringFontStyle(text.c_str(), "song", 20.0f, kOutlined,
                                                                          kGreen, kNoStroke);
    if (!placeCentred(label)) return;
    // The stacking index is not used here, so gains shown together follow the same path: up to 15,
    // then to 50.
    label->runAction(riseThen(sg2d::SGMoveTo::create(0.4f, sg2d::SGPoint(0, 15)), 50,
                              sg2d::SGCallFunc::create(this, callfunc_selector(NumEffectShow::removeLater))));
}

}  // namespace quorvel
