// Value readers of the maker's editor object XML (effects, avatars and the
// parts they refer to): every field is the text of a child element found by
// name. Integers are decimal (malformed text reads -1), floats decimal
// (malformed reads 0), booleans true when the text begins with "T" or "t".
// An element that is not there, or a null parent, reads as the empty value
// of its kind: 0, false, empty text, no child.
#pragma once

#include <string>

namespace qv {
class XMLNode;
}

namespace qv_z2u {

const qv::XMLNode* editorChild(const qv::XMLNode* element, const char* name);
int editorInt(const qv::XMLNode* element, const char* name);
float editorFloat(const qv::XMLNode* element, const char* name);
bool editorBool(const qv::XMLNode* element, const char* name);
std::string editorText(const qv::XMLNode* element, const char* name);
// The attribute's value, empty when absent (the element is left unchanged).
std::string editorAttribute(const qv::XMLNode* element, const char* name);

}  // namespace qv_z2u
