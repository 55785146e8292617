/*
 * Boxes a double in an object that starts with one reference, which the autorelease pool later
 * drops.
 */
#include "engine/base/SGDouble.h"

#include "engine/base/SGDataVisitor.h"

namespace sg2d {

SGDouble* SGDouble::create(double v) {
    auto* box = new SGDouble(v);
    box->autorelease();
    return box;
}

void SGDouble::acceptVisitor(SGDataVisitor& visitor) { visitor.visit(this); }

}  // namespace sg2d
