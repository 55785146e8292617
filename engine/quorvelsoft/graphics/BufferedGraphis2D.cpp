/*
 * Remembers the target image without owning it; all drawing is inherited from Graphics2D.
 */
#include "engine/quorvelsoft/graphics/BufferedGraphis2D.h"

namespace qv {

BufferedGraphis2D::BufferedGraphis2D(IImage* image) : target(image) {
    (void)reserved0;
    (void)reserved1;
}

BufferedGraphis2D::~BufferedGraphis2D() = default;

}  // namespace qv
