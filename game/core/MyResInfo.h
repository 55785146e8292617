// A cell resource of the game, with the bookkeeping the game's resource
// manager decides by: whether it is kept or pinned for good, how important it
// is in the current frame, and when and how often it was used.
#pragma once

#include "engine/quorvelsoft/cellres/CellResource.h"

namespace ui {

class MyResInfo : public qv::CellResource {
public:
    MyResInfo() = default;

    // Never released automatically once set.
    bool keep = false;
    // Importance in the current frame, 0 to 100.
    unsigned int priority = 0;
    // Kept beside the priority; raised by keepResource, cleared each frame.
    unsigned int secondLevel = 0;
    unsigned int useCount = 0;
    unsigned int frameUseCount = 0;
    // The manager's tick at the last use.
    unsigned int lastUseTick = 0;
    // Effect resources: never released automatically.
    bool pinned = false;
};

}  // namespace ui
