// The dungeon's sacrifice question and card-flip reward, and the dungeon's
// and the sacrifice's notices, heard through the message table.
#pragma once

namespace quorvel::dungeons {

// Registers the handlers (again harmlessly); called by registerDungeonEvents.
void registerMessages();

}  // namespace quorvel::dungeons
