// A pet card obtained: a notice of the world's notice queue with the card's
// icon and its grade's quality class, unless the player turned the
// obtained notices off.
#pragma once

namespace quorvel::petcardnotice {

// Registers the handler (again harmlessly); called by the feature's
// register function.
void registerMessages();

}  // namespace quorvel::petcardnotice
