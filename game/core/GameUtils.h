// Small helpers shared by screens all over the game: colours from packed
// values, duration and large-number texts from the utility string table,
// two text helpers of the chat window, a dimming layer, the tutorial's local
// damage roll, and the platform hooks that have fixed answers here.
//
//   label->setString(quorvel::formatDuration(secondsLeft, 0).c_str());   // "1min1s"
//   gold->setString(quorvel::formatLargeNumber(value).c_str());          // "100<ten-thousands>"
//
// Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/base/SGSize.h"
#include "engine/nodes/SGTypes.h"
#include "game/ui/UiForward.h"

namespace qv {
class UILayerRect;
class XMLNode;
}
namespace ui {
class UIButtonControl;
class UIContainer;
}

namespace quorvel {

class DamagedData;
class SkillFast;

// 0xRRGGBB; the top byte is ignored.
sg2d::sgColor3B colorFromRGB(uint32_t rgb);
// 0xRRGGBB and an alpha of 0-255, each divided by 255.
sg2d::sgColor4F colour4FFromRGB(uint32_t rgb, uint8_t alpha);

// A duration down to the smallest unit (0 seconds, 1 minutes, 2 hours,
// 3 days): one rounded-up number when it fits that unit's range, else the
// pieces from days down to that unit. An unknown unit gives an empty text.
std::string formatDuration(int32_t seconds, uint8_t smallestUnit);
// Above 999999 the rounded number of ten-thousands with its unit word, else
// the plain digits.
std::string formatLargeNumber(uint32_t value);

// Characters of a UTF-8 text (bytes that are not continuation bytes), up to
// the first zero byte.
size_t utf8Length(const std::string& text);
// Bytes of the UTF-8 character whose lead byte is `lead` (1 for a stray
// continuation byte or a byte no character starts with).
int utf8Length(uint8_t lead);
// What follows the first `key` up to the next "|"; empty when either is
// missing.
std::string valueAfterKey(const std::string& text, const std::string& key);
// The text before the first "[", or all of it.
std::string textBeforeBracket(const std::string& text);

// A black container over the visible screen with the given opacity.
ui::UIContainer* createDimLayer(uint8_t opacity);

// A looping glow animation centred on the node under `tag` (scale 0.7; the
// offset form 0.8, moved by (-4, -4)). False, adding nothing, for a null
// node, a tag already present or a missing animation.
bool attachGlowEffect(sg2d::SGNode* node, int tag);
bool attachGlowEffectOffset(sg2d::SGNode* node, int tag);

// A new layer description of the given style and corner value with both
// colours transparent; with load 1 and a path, its picture is loaded from
// the path (the layer owns it). The caller owns the layer.
qv::UILayerRect* createLayerSpec(int kind, const std::string& path, uint16_t value, int load);

// Map icon n: tile n of the "ditu" group of the game atlas as the
// background of a 32 x 32 component at (0, 1), sized to the tile. Null
// below 1.
qv::UICompoment* createMapIcon(int n);

// A button of `size` from two layer descriptions, which it takes: style 10
// gives a sprite of the layer's path (from the sprite-frame cache with
// imageMode 1, else from the file), style 1 the layer itself as the
// background (or the pressed background), any other style with a path a
// copy whose picture comes from "ui_edit/" + path; style 0 nothing. Then a
// text title ("song", 16, white), or else the two label pictures from the
// sprite-frame cache, moved by (+4, +4). Autoreleased.
ui::UIButtonControl* createButton(const sg2d::SGSize& size, qv::UILayerRect* normalLayer,
                                  qv::UILayerRect* pressedLayer, const std::string& normalImage,
                                  const std::string& pressedImage, const std::string& text, int imageMode);

// A skill entry made from a tutorial XML element (attributes read as
// integers: missing 0, not a number -1). The caller owns it. Its cast
// parameters are (type, range, 0, lv): target kind first, level last, as
// the local player reads them.
SkillFast* createSkillFromXml(qv::XMLNode* element, uint8_t stateFlag, uint8_t kind, int32_t skillId);

// The tutorial's local hit: a roll in [low, high), scaled by percentage /
// 10000, plus the flat value, less the defence. Below 1 it is a miss (kind
// 2, value 0); else kind 1, critical (value2 1, value x 1.5) when the
// critical roll of 0-9999 is not above `critical`. The caller owns it.
DamagedData* rollTutorialDamage(int32_t low, int32_t high, int32_t critical, int32_t defence,
                                int32_t percentage, int32_t flat);

// Platform hooks: nothing to report and no push token on this platform.
void reportPlatformStep(int step);
bool hasPushToken();

}  // namespace quorvel
