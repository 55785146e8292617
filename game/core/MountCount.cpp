/*
 * Forwards a count query to a replaceable function, answering -1 while none is set.
 */
#include "game/core/MountCount.h"

namespace quorvel {

namespace {
MountCount::Source s_source = nullptr;
}

void MountCount::setSource(Source source) { s_source = source; }

int MountCount::get() { return s_source != nullptr ? s_source() : -1; }

}  // namespace quorvel
