// What the soul stone windows share in drawing an attribute line: the
// colour of a value by its quality, the three labels of a line (name, plus
// sign, value) and what goes into them, the lock boxes' visibility rule and
// the flash over a frame. The detail window and the save confirmation draw
// their lines through it.
//
//   soulstone::AttrLabels labels = soulstone::labelsOf(surface, "tx2", "jh2", "sz2");
//   soulstone::drawAttribute(labels, attr);
//
// Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/SGSize.h"
#include "game/ui/UiForward.h"

namespace quorvel {
class SoulStoneAttr;
}

namespace quorvel::soulstone {

constexpr const char* kFont = "Thonburi";
constexpr int kFontSize = 18;
constexpr int kValueStyle = 8;
constexpr int kSlots = 3;
// The children the lines put into the labels, told from the labels' own.
constexpr int kLineTag = 0x50;
constexpr const char* kFlashFile = "uieffect/fenghun/output/flash1.xml";
constexpr const char* kFlashSprite = "gif";
constexpr const char* kSqueezedFlashCanvas = "nk2";

enum AttrState : uint16_t { kSealed = 0, kOpen = 1, kLocked = 2 };

// 0xRRGGBB of a value; a quality above the table is white.
uint32_t valueColour(uint16_t quality);
bool isSlot(uint16_t slot);

struct AttrLabels {
    qv_uiedit::UEComponent* name = nullptr;
    qv_uiedit::UEComponent* plus = nullptr;
    qv_uiedit::UEComponent* value = nullptr;
};
AttrLabels labelsOf(ui::UESurfaceNode* surface, const std::string& name, const std::string& plus,
                    const std::string& value);
void clearLabels(const AttrLabels& labels);
// The name, the value and the plus sign into their labels (what was there
// removed first); the made labels, for a fade.
std::vector<sg2d::SGNode*> drawAttribute(const AttrLabels& labels, const SoulStoneAttr& attr);

// Which of the three lock boxes show: `open` is how many slots are open,
// `secondOpen` whether slot 2 is; at most open - 1 may be locked. With no
// open slot the boxes stay as they were (`shown`).
std::array<bool, kSlots> lockBoxesShown(int open, const std::array<bool, kSlots>& selected, bool secondOpen,
                                        const std::array<bool, kSlots>& shown);

// The flash over a component, sized to it (70 % of its height over "nk2").
void playFlash(sg2d::SGNode* node);
struct FlashPlacement {
    float x = 0, y = 0, scaleX = 1, scaleY = 1;
};
FlashPlacement flashPlacement(const sg2d::SGSize& size, const std::string& componentName);

}  // namespace quorvel::soulstone
