// Whether the director's frames visit (draw) the running scene. A headless
// tool that reads only some of its frames turns it off for the others: the
// scheduler, the actions and scene changes run as ever, and nothing the
// scene's visit does (its drawing and what the scene counts per drawn frame)
// happens until it is on again. On by default.
#pragma once

namespace sg2d {

void setDrawsRunningScene(bool draws);
bool drawsRunningScene();

}  // namespace sg2d
