// The slot grid of the skill tree's layout, which the skill window and the
// avatar skill tree both draw on: three rows of six slots, slot n's canvases
// named stem + n ("skillicon12", "skilllevel12", "zd12"); beside it what
// both trees do alike on opening and on each rebuild.
//
//   surface->findCanvas(quorvel::skilltree::slotName("skillicon", quorvel::skilltree::slotNumber(0, 1)));
#pragma once

#include <string>

namespace ui {
class UESurfaceNode;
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

}  // namespace quorvel::skilltree
