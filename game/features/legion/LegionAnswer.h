// A legion reply taken in one step: decoded, and when it could not be read
// or the server refused, that told in red; a window then just returns.
//
//   ReplyHolder<LegionPlainResponse> r(new LegionPlainResponse(kJoined));
//   if (!legion::answerTaken(*r, packet)) return;
//   if (!legion::answerTaken(*r, packet, "LegionCheck", "a damaged application list")) return;
#pragma once

#include "engine/platform/SGCommon.h"
#include "game/net/LegionMessages.h"
#include "game/ui/Notices.h"

namespace quorvel::legion {

// True when the reply was read and says the request succeeded. A reply
// that could not be read is also logged as "who: damaged", when given.
inline bool answerTaken(LegionResponse& reply, NetPackage* packet, const char* who = nullptr,
                        const char* damaged = nullptr) {
    if (!reply.decode(packet)) {
        if (who != nullptr && damaged != nullptr) sg2d::SGLogWarning("%s: %s", who, damaged);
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
