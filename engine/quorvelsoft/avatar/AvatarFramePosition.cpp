/*
 * Fills a position from its XML element, taking the frame as given; findFramePosition later skips
 * positions whose frame is negative.
 */
#include "engine/quorvelsoft/avatar/AvatarFramePosition.h"

#include "engine/quorvelsoft/particle/EditorXml.h"

namespace qv_z2u {

void AvatarFramePosition::read(const qv::XMLNode* e) {
    animate = editorInt(e, "anim");
    frame = editorInt(e, "frame");
    x = editorFloat(e, "x");
    y = editorFloat(e, "y");
    z = editorFloat(e, "z");
    hide = editorBool(e, "hide");
}

}  // namespace qv_z2u
