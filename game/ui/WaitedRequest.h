// A request whose reply the window waits for: the wait shows first, then
// the request goes, and the reply's handler ends the wait
// (notice::stopWaiting, notice::refused or ui::waitedReply).
//
//   ui::sendWaited(LStudySKillRequest(skillId));
//
// Main thread only.
#pragma once

namespace quorvel {
class Request;
}

namespace ui {

void sendWaited(quorvel::Request&& request);

}  // namespace ui
