// A legion reply taken in one step: decoded, and when it could not be read
// or the server refused, that told in red; a window then just returns.
//
//   ReplyHolder<LegionPlainResponse> r(new LegionPlainResponse(kJoined));
//   if (!legion::answerTaken(*r, packet)) return;
//   if (!legion::answerTaken(*r, packet, "LegionCheck: a damaged application list")) return;
#pragma once

#include "engine/platform/SGCommon.h"
#include "game/net/LegionMessages.h"
#include "game/ui/Notices.h"

namespace quorvel::legion {

// True when the reply was read and says the request succeeded. A reply
// that could not be read also logs `damaged` as a warning, when given.
inline bool answerTaken(LegionResponse& reply, NetPackage* packet, const char* damaged = nullptr) {
    if (!reply.decode(packet)) {
        if (damaged != nullptr) sg2d::SGLogWarning("%s", damaged);
        notice::unreadable();
        return false;
    }
    if (!reply.success) {
        notice::redServer(reply.message);
        return false;
    }
    return true;
}

}  // namespace quorvel::legion
