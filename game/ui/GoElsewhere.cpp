/*
 * Allows leaving unless the user data gives a non-zero reason, whose number goes to the red
 * warning; without user data it allows.
 */
#include "game/ui/GoElsewhere.h"

#include "game/core/UserData.h"
#include "game/ui/Notices.h"
#include "game/ui/UITextLookup.h"

namespace ui {

bool mayGoElsewhere() {
    const quorvel::UserData* user = quorvel::g_userData;
    const int reason = user != nullptr ? user->getForbiddenReason(false, false, false, false, false, false) : 0;
    if (reason == 0) return true;
    quorvel::notice::red(quorvel::UITextLookup::kWarning, reason);
    return false;
}

}  // namespace ui
