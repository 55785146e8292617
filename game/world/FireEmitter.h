// The fire trail the flying effects draw (a skill's line between two units,
// a thrown item's arc): a galaxy emitter of 200 particles with the game's
// fire picture, the built-in one when the resource is missing. Autoreleased;
// null when the emitter cannot be made.
#pragma once

namespace sg2d {
class SGParticleSystem;
}  // namespace sg2d

namespace quorvel {

sg2d::SGParticleSystem* makeFireEmitter();

}  // namespace quorvel
