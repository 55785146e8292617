// What the world map's views share: the looping marker and teleport
// animations, a title picture put into a label, and placing a node on a
// named canvas of a layout.
#pragma once

#include <string>

#include "game/ui/UiForward.h"

namespace quorvel::worldmap {

// A picture file as a sprite; null when it cannot be read (the texture
// cache hands back an empty texture then).
sg2d::SGSprite* loadPicture(const std::string& path);
// Looping from its first animation; null (logged) when missing.
ui::SimpleAnimat* loopingAnimation(const char* file, const char* sprite);
// The player marker of every view.
ui::SimpleAnimat* playerMarker();
// Replaces the label's children with the picture, centred, mirrored for
// the layout's y-down space. False when the picture is missing.
bool putTitle(ui::UESurfaceNode* surface, const std::string& labelName, const std::string& picturePath);
// Moves `marker` (a child of some node of the surface) onto the centre of
// the named canvas and shows it; hides it when the layout has no such canvas.
void placeOnCanvas(ui::SimpleAnimat* marker, ui::UESurfaceNode* surface, const std::string& canvasName);

}  // namespace quorvel::worldmap
