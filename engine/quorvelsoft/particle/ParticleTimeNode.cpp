/*
 * Returns 0 for any pair of keys, so comparing them gives no reason to change their order.
 */
#include "engine/quorvelsoft/particle/ParticleTimeNode.h"

namespace qv_z2u {

int ParticleTimeNode::compareTo(ParticleTimeNode* /*other*/) { return 0; }

}  // namespace qv_z2u
