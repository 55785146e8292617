// A layout surface that lies over what is under it (a HUD panel, a page
// inside a window): it swallows no touch, and neither its root nor its
// "totalcontainers" frame takes one, so a tap beside its controls reaches
// what lies below; its buttons still take theirs.
//
//   ui::passTouchesThrough(surface);
//
// frameTakesNoTouch is the second half alone, for a surface that keeps
// swallowing as it was made to: its root and its "totalcontainers" frame
// take no touch, its buttons still do.
#pragma once

namespace ui {

class UESurfaceNode;

void passTouchesThrough(UESurfaceNode* surface);
void frameTakesNoTouch(UESurfaceNode* surface);

}  // namespace ui
