/*
 * Boxes a bool in an autoreleased object that callers must retain to keep.
 */
#include "engine/base/SGBool.h"

#include "engine/base/SGDataVisitor.h"

namespace sg2d {

SGBool* SGBool::create(bool v) {
    auto* box = new SGBool(v);
    box->autorelease();
    return box;
}

void SGBool::acceptVisitor(SGDataVisitor& visitor) { visitor.visit(this); }

}  // namespace sg2d
