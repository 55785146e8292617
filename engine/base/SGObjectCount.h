// How many engine objects are alive: made and not yet deleted. A test that
// repeats what a player does (a map change, a login) reads it to find what
// each repetition leaves behind. Its own header, so that a reader of the
// count does not rebuild with every user of SGObject.
#pragma once

#include <cstddef>

namespace sg2d {

size_t sgLiveObjectCount();

}  // namespace sg2d
