// Whether a fight's result window is open: while one is, the bag hides the
// HUD's current window instead of closing the chain, so the result stays
// below it. The feature that owns such a window fills the probe at
// start-up; without one no result window is open.
//
//   quorvel::setResultWindowProbe([] { return PKRobotResult::getInstance() != nullptr; });
//
// Main thread only.
#pragma once

namespace quorvel {

void setResultWindowProbe(bool (*probe)());
bool resultWindowOpen();

}  // namespace quorvel
