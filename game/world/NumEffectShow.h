// The short-lived node that shows one combat result over a unit: a number
// that jumps sideways (kind 1, with a mark on a critical hit), a result word
// (kind 2), a rising number (kinds 3 and 4) or a green captioned gain (kind
// 99). It builds its children and actions once from a damage record and
// removes itself when they end. Leaving the stage ends its flight: its
// children's actions hold it, and every node holds the action manager, so
// a flight left running would keep them all alive after the session. The
// map layer places it over the unit with a y scale of -1, so in its own
// frame y points up on the screen; one that cannot be placed is cleaned up
// by whoever made it.
//
//   if (NumEffectShow* n = NumEffectShow::create(record)) { ... add to the map ... }
#pragma once

#include "engine/quorvelsoft/base/QVNode.h"

namespace quorvel {

class DamagedData;

class NumEffectShow : public qv::QVNode {
public:
    // Glyphs of the digit atlases.
    static constexpr unsigned kGlyphWidth = 16;
    static constexpr unsigned kGlyphHeight = 19;

    NumEffectShow();
    ~NumEffectShow() override;
    // Null when the kind shows nothing (anything but 1, 2, 3, 4 and 99).
    static NumEffectShow* create(const DamagedData* record);

    void visit() override;
    void onExit() override;

    // The run position of a stacking index: s = |index| mod 7, the side (0
    // or 1) and the sideways direction (+1 or -1).
    static int stackStep(int index);
    static int stackSide(int index);
    static int stackDirection(int index);
    // The result word of a kind-2 value.
    static int wordNumber(unsigned value);

private:
    bool build(const DamagedData& record);
    void buildRising(const DamagedData& record);
    void buildDamage(const DamagedData& record);
    bool buildWord(const DamagedData& record);
    void buildGain(const DamagedData& record);
    // False (and the effect goes) without a label.
    bool placeCentred(sg2d::SGNode* label);
    void removeLater();
    void removeMark(sg2d::SGNode* mark);
};

}  // namespace quorvel
