// The battlefield's entry and end, heard through the message table: the
// store's flag and the panels shown over the HUD; and the PvP notices.
#pragma once

namespace quorvel::battlefield {

// Registers the handlers (again harmlessly); called by registerBattlefieldFeature.
void registerMessages();

}  // namespace quorvel::battlefield
