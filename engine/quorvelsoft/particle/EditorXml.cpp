#include "engine/quorvelsoft/particle/EditorXml.h"

#include "engine/quorvelsoft/text/XMLNode.h"

namespace qv_z2u {

const qv::XMLNode* editorChild(const qv::XMLNode* element, const char* name) {
    return element ? element->findChild(name) : nullptr;
}

int editorInt(const qv::XMLNode* element, const char* name) {
    const qv::XMLNode* c = editorChild(element, name);
    return c ? c->getTextInt() : 0;
}

float editorFloat(const qv::XMLNode* element, const char* name) {
    const qv::XMLNode* c = editorChild(element, name);
    return c ? c->getTextFloat() : 0.0f;
}

bool editorBool(const qv::XMLNode* element, const char* name) {
    const qv::XMLNode* c = editorChild(element, name);
    return c ? c->getTextBool() : false;
}

std::string editorText(const qv::XMLNode* element, const char* name) {
    const qv::XMLNode* c = editorChild(element, name);
    return c ? c->text : std::string();
}

std::string editorAttribute(const qv::XMLNode* element, const char* name) {
    if (!element) return std::string();
    auto it = element->attributes.find(name);
    return it == element->attributes.end() ? std::string() : it->second;
}

}  // namespace qv_z2u
