/*
 * Asks the user data for a reason number: 0, or no user data, allows it; other numbers select the
 * warning shown.
 */
#include "game/ui/hud/GoElsewhere.h"

#include "game/core/UserData.h"
#include "game/ui/Notices.h"
#include "game/ui/UITextLookup.h"

namespace quorvel {

bool mayGoElsewhere() {
    const int reason =
        g_userData != nullptr ? g_userData->getForbiddenReason(false, false, false, false, false, false) : 0;
    if (reason == 0) return true;
    notice::red(UITextLookup::kWarning, reason);
    return false;
}

}  // namespace quorvel
