// Umbrella header of the engine core and its platform shell: includes every
// public engine header. Keep it current when adding one.
#pragma once

#include "engine/base/SGObject.h"
#include "engine/base/SGAutoreleasePool.h"
#include "engine/platform/SGCommon.h"
