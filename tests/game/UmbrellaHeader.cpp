// The game's umbrella header, included alone: this file builds only while
// each header it lists exists and compiles with the others.
#include "game/quorvel.h"
