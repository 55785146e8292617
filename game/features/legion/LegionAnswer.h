// A legion reply taken in one step: decoded, and when it could not be read
// or the server refused, that told in red; a window then just returns.
//
//   ReplyHolder<LegionPlainResponse> r(new LegionPlainResponse(kJoined));
//   if (!legion::answerTaken(*r, packet)) return;
#pragma once

#include "game/net/LegionMessages.h"
#include "game/ui/Notices.h"

namespace quorvel::legion {

// True when the reply was read and says the request succeeded.
inline bool answerTaken(LegionResponse& reply, NetPackage* packet) {
    if (!reply.decode(packet)) {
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
