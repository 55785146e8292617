/*
 * Reads attributes as text through attrText, which turns a null element or a missing name into an
 * empty string, and lets the typed readers convert that text.
 */
#include "engine/quorvelsoft/uiedit/UEAttributes.h"

#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/text/XMLNode.h"

namespace qv_uiedit {

std::string attrText(const qv::XMLNode* element, const std::string& name) {
    if (!element) return std::string();
    auto it = element->attributes.find(name);
    return it == element->attributes.end() ? std::string() : it->second;
}

bool attrBool(const qv::XMLNode* element, const std::string& name) {
    const std::string t = attrText(element, name);
    // Only the first letter counts: "True" and "t" are true, while "1" and "yes" are false.
    return !t.empty() && (t[0] == 't' || t[0] == 'T');
}

int attrInt(const qv::XMLNode* element, const std::string& name) { return qv::toInt(attrText(element, name)); }

float attrFloat(const qv::XMLNode* element, const std::string& name) {
    return qv::toFloat(attrText(element, name));
}

bool attrPresent(const qv::XMLNode* element, const std::string& name) {
    return element && element->hasAttribute(name);
}

}  // namespace qv_uiedit
