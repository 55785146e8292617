/*
 * Gives the interface its one non-pure virtual, the destructor that deleting through it needs.
 */
#include "engine/quorvelsoft/cellsprite/ICellSpriteController.h"

namespace qv {

ICellSpriteController::~ICellSpriteController() = default;

}  // namespace qv
