/*
 * Gives an int a reference count; create leaves the release of the first reference to the
 * autorelease pool.
 */
#include "engine/base/SGInteger.h"

#include "engine/base/SGDataVisitor.h"

namespace sg2d {

SGInteger* SGInteger::create(int v) {
    auto* box = new SGInteger(v);
    box->autorelease();
    return box;
}

void SGInteger::acceptVisitor(SGDataVisitor& visitor) { visitor.visit(this); }

}  // namespace sg2d
