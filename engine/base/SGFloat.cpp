/*
 * A new float box goes straight into the autorelease pool, so a caller retains it to keep it.
 */
#include "engine/base/SGFloat.h"

#include "engine/base/SGDataVisitor.h"

namespace sg2d {

SGFloat* SGFloat::create(float v) {
    auto* box = new SGFloat(v);
    box->autorelease();
    return box;
}

void SGFloat::acceptVisitor(SGDataVisitor& visitor) { visitor.visit(this); }

}  // namespace sg2d
