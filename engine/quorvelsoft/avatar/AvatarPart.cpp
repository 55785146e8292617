/*
 * Fills one sprite record from its XML element; the body and its sub nodes both go through this
 * reader.
 */
#include "engine/quorvelsoft/avatar/AvatarPart.h"

#include "engine/quorvelsoft/particle/EditorXml.h"

namespace qv_z2u {

void AvatarPart::read(const qv::XMLNode* e) {
    projectName = editorText(e, "cpj__project__name");
    objectId = editorText(e, "cpj__object__id");
    x = editorFloat(e, "x");
    y = editorFloat(e, "y");
    z = editorFloat(e, "z");
}

}  // namespace qv_z2u
