/*
 * Adds nothing to the base component beyond a distinct type, which UEFileNode checks for with
 * dynamic_cast.
 */
#include "engine/quorvelsoft/uiedit/UERoot.h"

namespace qv_uiedit {

UERoot::UERoot() = default;
UERoot::~UERoot() = default;

}  // namespace qv_uiedit
