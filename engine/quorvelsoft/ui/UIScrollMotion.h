// Whether a scroll view moved or faded its bars in a visit. A scroll view's
// glide, spring and bar fade advance once per visit, not on the clock, so a
// tool that visits the scene only now and then asks this after each visit
// and visits every frame while it is true.
#pragma once

namespace qv {

// True once when a scroll view visited since the last call was gliding,
// springing, animating or fading its bars.
bool takeScrollMotionSeen();

}  // namespace qv
