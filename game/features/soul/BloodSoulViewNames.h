// What the blood-soul views' headers (the card pack, the devour window and
// the divining window) take in and name without defining: the card
// records, the action listener and the nodes they hand each other. Each of
// the three includes this once instead of its own copy.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/net/BloodSoulMessages.h"
#include "game/ui/ActionListener.h"
#include "game/ui/UiForward.h"

