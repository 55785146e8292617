#include "game/ui/WaitedReply.h"

#include "engine/platform/SGCommon.h"
#include "game/ui/Notices.h"

namespace ui {

void stopReplyWait() { quorvel::notice::stopWaiting(); }

void logDamagedReply(const char* who, const char* what) { sg2d::SGLogWarning("%s: %s", who, what); }

}  // namespace ui
