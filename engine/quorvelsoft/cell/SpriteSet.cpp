/*
 * Builds sprite sets with empty lists, no animations and complexMode off.
 */
#include "engine/quorvelsoft/cell/SpriteSet.h"

namespace qv {

SpriteSet::SpriteSet() = default;
SpriteSet::SpriteSet(int index_, const std::string& name_) : SetObject(index_, name_) {}
SpriteSet::~SpriteSet() = default;

}  // namespace qv
