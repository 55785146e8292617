/*
 * Builds image sets whose clip lists start empty and counts at zero.
 */
#include "engine/quorvelsoft/cell/ImagesSet.h"

namespace qv {

ImagesSet::ImagesSet() = default;
ImagesSet::ImagesSet(int index_, const std::string& name_) : SetObject(index_, name_) {}
ImagesSet::~ImagesSet() = default;

}  // namespace qv
