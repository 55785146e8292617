/*
 * Compares each side within FLT_EPSILON, an absolute tolerance; a NaN side never matches.
 */
#include "engine/base/SGSize.h"

#include <cfloat>
#include <cmath>

namespace sg2d {

bool SGSize::equals(const SGSize& t) const {
    return std::fabs(width - t.width) < FLT_EPSILON && std::fabs(height - t.height) < FLT_EPSILON;
}

}  // namespace sg2d
