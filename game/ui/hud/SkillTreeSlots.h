// The slot grid of the skill tree's layout, which the skill window and the
// avatar skill tree both draw on: three rows of six slots, slot n's canvases
// named stem + n ("skillicon12", "skilllevel12", "zd12"); beside it what
// both trees do alike on opening, on each rebuild and at their end.
//
//   surface->findCanvas(quorvel::skilltree::slotName("skillicon", quorvel::skilltree::slotNumber(0, 1)));
//   quorvel::skilltree::listen(this, kListened);  // and in the destructor:
//   quorvel::skilltree::stopListening(this, this, kListened);
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "game/ui/UiForward.h"

namespace ui {
class ActionListener;
}  // namespace ui

namespace quorvel {
class NetPackageListener;
}

namespace quorvel::skilltree {

inline constexpr int kRows = 3;
inline constexpr int kColumns = 6;
// The icon button in a slot's canvas.
inline constexpr int kPictureTag = 10001;

// Slot number of a grid place (row·10 + column + 11); 0 outside the grid.
inline int slotNumber(int row, int column) {
    if (row < 0 || row >= kRows || column < 0 || column >= kColumns) {
        return 0;
    }
    return row * 10 + column + 11;
}

inline std::string slotName(const char* stem, int n) { return stem + std::to_string(n); }

// An open tree has been seen: the HUD's skill arrow goes.
void clearSkillArrow();
// The last build's prerequisite lines out of "background", so that
// rebuilds do not pile them up.
void clearLines(ui::UESurfaceNode* surface);

// What a tree does to an icon canvas of its own while the slots are reset.
using IconReset = void (*)(ui::UEPCanvas* icon);
// A rebuild starts from an empty tree: the lines go, every slot's icon
// canvas is hidden and loses its icon button (then `alsoOnIcon` runs on
// it, when given), and every level label is hidden.
void resetSlots(ui::UESurfaceNode* surface, IconReset alsoOnIcon = nullptr);

// A skill's icon button filling its slot's canvas: a tap sends `command`
// with the skill's id to `listener`. A missing picture is logged under `who`.
void addIconButton(ui::UEPCanvas* icon, const std::string& path, uint32_t skillId, ui::ActionListener* listener,
                   const char* command, const char* who);
// A slot's level label: "level/highest".
std::string levelText(int level, int maxLevel);

// The tree's replies reach `listener` from its opening...
void listen(NetPackageListener* listener, std::span<const uint16_t> types);
// ...until its end, when its pop-ups close too, so that no answer finds
// it gone.
void stopListening(NetPackageListener* listener, ui::ActionListener* popUpOwner, std::span<const uint16_t> types);

}  // namespace quorvel::skilltree
