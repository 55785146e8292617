/*
 * Adds a distinct type to UEComponent, with default construction and destruction.
 */
#include "engine/quorvelsoft/uiedit/UECanvas.h"

namespace qv_uiedit {

UECanvas::UECanvas() = default;
UECanvas::~UECanvas() = default;

}  // namespace qv_uiedit
