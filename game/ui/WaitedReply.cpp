/*
 * Carries out what the `take` template decides: ending the wait before decoding and, after a
 * failed decode, either showing the refusal in red or logging a warning.
 */
#include "game/ui/WaitedReply.h"

#include "engine/platform/SGCommon.h"
#include "game/net/Response.h"
#include "game/ui/Notices.h"

namespace ui {

void stopReplyWait() { quorvel::notice::stopWaiting(); }

void logDamagedReply(const char* who, const char* what) { sg2d::SGLogWarning("%s: %s", who, what); }

void refusedOrDamaged(quorvel::NetPackage* packet, const std::string& refusal, const char* who, const char* what) {
    if (quorvel::Response::isErrorReply(packet)) {
        quorvel::notice::redServer(refusal);
    } else {
        logDamagedReply(who, what);
    }
}

}  // namespace ui
