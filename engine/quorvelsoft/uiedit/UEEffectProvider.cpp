/*
 * Defines the destructor, the interface's only member that is not pure.
 */
#include "engine/quorvelsoft/uiedit/UEEffectProvider.h"

namespace qv_uiedit {

UEEffectProvider::~UEEffectProvider() = default;

}  // namespace qv_uiedit
