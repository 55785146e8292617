// The engine core's umbrella header, included alone: this file builds only while
// each header it lists exists and compiles with the others.
#include "engine/sg2d.h"
