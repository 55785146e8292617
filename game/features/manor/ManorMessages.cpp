// A crop of the manor is ripe: the store remembers it for the strip made
// later, and a strip already shown raises its manor icon now.
#include "game/features/manor/ManorMessages.h"

#include "game/core/UserData.h"
#include "game/net/MessageHandlers.h"
#include "game/net/MessageTypes.h"
#include "game/ui/hud/MailRepair.h"

namespace quorvel {

namespace {

void onHarvestReady(NetPackage*) {
    if (g_userData == nullptr) return;
    if (MailRepair* s = MailRepair::getInstance()) s->setManorRipeVisible(true);
}

}  // namespace

namespace manor {

void registerMessages() { MessageHandlers::add(msg::kManorHarvestReady, &onHarvestReady, "ManorFeature"); }

}  // namespace manor
}  // namespace quorvel
