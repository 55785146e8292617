// A layout surface that lies over what is under it (a HUD panel, a page
// inside a window): it swallows no touch, and neither its root nor its
// "totalcontainers" frame takes one, so a tap beside its controls reaches
// what lies below; its buttons still take theirs.
//
//   ui::passTouchesThrough(surface);
#pragma once

namespace ui {

class UESurfaceNode;

void passTouchesThrough(UESurfaceNode* surface);

}  // namespace ui
