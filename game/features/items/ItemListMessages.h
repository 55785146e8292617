// A gift pack's contents, heard through the message table.
#pragma once

namespace quorvel::itemlist {

// Registers the handler (again harmlessly); called by registerItemsFeature.
void registerMessages();

}  // namespace quorvel::itemlist
