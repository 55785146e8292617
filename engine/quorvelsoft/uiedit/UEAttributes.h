// Lenient readers of layout attributes that never add the attribute they
// look for: absent reads as empty, false, 0.
#pragma once

#include <string>

namespace qv {
class XMLNode;
}

namespace qv_uiedit {

std::string attrText(const qv::XMLNode* element, const std::string& name);
// True when the text begins with "t" or "T".
bool attrBool(const qv::XMLNode* element, const std::string& name);
// Digits and "-" only, else -1; absent 0.
int attrInt(const qv::XMLNode* element, const std::string& name);
float attrFloat(const qv::XMLNode* element, const std::string& name);
bool attrPresent(const qv::XMLNode* element, const std::string& name);

}  // namespace qv_uiedit
