// The reward icon of the dungeon goal, settings and share windows: the item
// of a reward record drawn in a layout canvas, sized to it, whose tap sends
// the window an action with the item's template id; the window then opens
// the item detail window on the HUD's stack.
//
//   dungeons::clearCanvas(canvas);
//   dungeons::addRewardIcon(canvas, goal.rewards[k], this, dungeons::kGoalItemDetail);
//   ...
//   if (dungeons::isRewardDetail(event, dungeons::kGoalItemDetail)) dungeons::openRewardDetail(event);
//
// Main thread only.
#pragma once

#include <string>

#include "game/ui/UiForward.h"

namespace qv {
class IImage;
class UILayerImage;
}  // namespace qv

namespace quorvel {

class ItemShow;
class RewardItemRecord;

namespace dungeons {

inline constexpr const char* kGoalItemDetail = "cItemDetail";
inline constexpr const char* kShareItemDetail = "ShareItemDetail";

// Removes the canvas's children (with cleanup); nothing for a null canvas.
void clearCanvas(qv::UICompoment* canvas);
// The icon, centred in the canvas; null when there is no canvas.
ItemShow* addRewardIcon(qv::UICompoment* canvas, const RewardItemRecord& reward, ui::ActionListener* listener,
                        const char* command);
// The event is a reward icon's tap with that command.
bool isRewardDetail(const ui::ActionEvent* event, const char* command);
// The item detail window of the tapped icon's template, above the HUD's
// current window.
void openRewardDetail(const ui::ActionEvent* event);

// A picture of the packs, else a loose one of the resource tree; null
// when neither has it. The caller owns it.
qv::IImage* loadPicture(const std::string& path);
qv::UILayerImage* loadLayerPicture(const std::string& path);

}  // namespace dungeons
}  // namespace quorvel
