// What the enhancement frame's pages share: their string tables, red
// notices of their own texts and of the server's (escaped), the waiting
// indicator, the HUD's message boxes, the item name colours, and small
// helpers over layout controls (a missing control is skipped).
#pragma once

#include <cstdint>
#include <string>

#include "game/ui/UiForward.h"

namespace quorvel {

class ItemShow;
class PopUpUI;
class TextShow;

namespace enhance {

extern const float kBlack[4];

std::string text(int table, int id);
// A message box on the HUD: listener, priority, id and values 0, not modal,
// white text. An empty cancel command gives no cancel button.
PopUpUI* box(const std::string& ok, const std::string& cancel, const std::string& text, ui::ActionListener* listener);

// 0xRRGGBB of an item quality 0-5; any other quality is white.
uint32_t qualityRgb(int quality);

void setTextColour(ui::UESurfaceNode* surface, const std::string& name, uint32_t rgb);
void setTouchable(ui::UESurfaceNode* surface, const std::string& name, bool touchable);
// The two result pictures of the socket pages ("jieguo", "jieguo1") emptied
// once both are there.
void clearResultPictures(ui::UESurfaceNode* surface);
// An item icon for a layout canvas (y-down), icons from files.
ItemShow* icon(sg2d::SGNode* canvas);
// The label's text child with tag 1, emptied, or a new black one of that
// width placed at its left middle at z; null when none can be made.
TextShow* labelText(sg2d::SGNode* label, int width, int z);
// Loads the layout, adds it to owner, binds listener; null (logged for who)
// when the file or the decoder is missing. The root and "totalcontainers"
// take no touches.
ui::UESurfaceNode* loadLayout(sg2d::SGNode* owner, ui::UECompTouchListener* listener, const char* path,
                              const char* who);

}  // namespace enhance
}  // namespace quorvel
