// Windows the size of the whole design screen (800 x 480) hide the world
// behind them: nothing of the map shows around them, so drawing it is
// wasted and its touches must not pass. On a letterboxed screen every such
// window counts as covering.
//
//   surface = decoder->bindCurrentSurface(this);
//   ui::hideWorldBehind(surface);
#pragma once

namespace ui {

class UESurfaceNode;

// True when letterboxed, or when the design is the 800 x 480 screen shown
// from the viewport's origin.
bool coversWholeScreen();

// When coversWholeScreen(): the surface takes every touch (modal
// background) and the game world stops drawing. The HUD shows the map
// again when the surface goes. Does nothing for a null surface.
void hideWorldBehind(UESurfaceNode* surface);

// How the world stops drawing. The world sits above the windows and sets
// this when its scene starts; unset, hideWorldBehind only takes the touches.
void setWorldHider(void (*hide)());

}  // namespace ui
