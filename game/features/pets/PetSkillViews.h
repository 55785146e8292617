// What the skill and magic-array windows draw alike: a skill's picture
// centred in its canvas (grey while unlearned), the looping plus mark, the
// colour of a slot's level text, and a text block filling a label.
//
//   quorvel::pets::putSkillIcon(canvas, quorvel::pets::skillIconPath(slot.iconId, slot.level != 0));
//   quorvel::pets::addPlus(canvas, sg2d::SGPoint(w / 2, h / 2));
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/SGPoint.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class TextShow;

namespace pets {

// A text block's width is its holder's; it draws without an effect.
inline constexpr int kTextEffectNone = 0;

// "skillicon/N.png", or "skillicongray/N.png" when not learned.
std::string skillIconPath(uint16_t iconId, bool learned);
// The picture of `path` at the centre of `canvas` (the canvas is not emptied).
void putSkillIcon(qv_uiedit::UEComponent* canvas, const std::string& path);
// The plus mark looping at `at` in `canvas`, over what is there.
void addPlus(qv_uiedit::UEComponent* canvas, sg2d::SGPoint at);
// Level text colour: white unlearned, green while growing, yellow at the top.
int skillLevelColour(unsigned level, unsigned maxLevel);
// Markup (ours or the server's) into a text block: wrapped in one white
// run, so markup of several runs reads as one document.
void appendMarkup(TextShow* text, const std::string& markup, int alignment);
// A text block as wide as `holder`, added to it at its top left; null when
// none could be made. The caller fills it.
TextShow* addTextBlock(qv_uiedit::UEComponent* holder, int tag = -1);

}  // namespace pets
}  // namespace quorvel
