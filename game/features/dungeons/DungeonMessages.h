// The dungeon's sacrifice question and card-flip reward, heard through the
// message table.
#pragma once

namespace quorvel::dungeons {

// Registers the handlers (again harmlessly); called by registerDungeonEvents.
void registerMessages();

}  // namespace quorvel::dungeons
