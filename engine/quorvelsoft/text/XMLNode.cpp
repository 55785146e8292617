#include "engine/quorvelsoft/text/XMLNode.h"

#include <tinyxml.h>

#include <cstdlib>
#include <cstring>
#include <utility>

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/io/FileData.h"
#include "engine/quorvelsoft/text/StringUtils.h"

namespace qv {

namespace {

void copyElement(const TiXmlElement* from, XMLNode* to) {
    for (const TiXmlAttribute* a = from->FirstAttribute(); a; a = a->Next())
        to->attributes[a->Name()] = a->Value();
    const TiXmlNode* first = from->FirstChild();
    if (first && first->ToText()) to->text = first->Value();
}

// TinyXML parses (and frees) element by element recursively, so a document
// nested deep enough exhausts the stack. Layouts and editor files stay far
// below this.
constexpr int kMaxDepth = 1000;

size_t skipTo(const char* xml, size_t n, size_t from, const char* end) {
    const char* p = std::strstr(xml + from, end);
    return p && static_cast<size_t>(p - xml) < n ? static_cast<size_t>(p - xml) + std::strlen(end) : n;
}

// Whether the elements of `xml` nest no deeper than kMaxDepth; comments,
// CDATA, declarations and quoted attribute values are skipped.
bool depthWithinLimit(const char* xml) {
    const size_t n = std::strlen(xml);
    int depth = 0;
    for (size_t i = 0; i < n;) {
        if (xml[i] != '<') {
            ++i;
        } else if (std::strncmp(xml + i, "<!--", 4) == 0) {
            i = skipTo(xml, n, i + 4, "-->");
        } else if (std::strncmp(xml + i, "<![CDATA[", 9) == 0) {
            i = skipTo(xml, n, i + 9, "]]>");
        } else if (std::strncmp(xml + i, "<?", 2) == 0) {
            i = skipTo(xml, n, i + 2, "?>");
        } else if (std::strncmp(xml + i, "<!", 2) == 0) {
            i = skipTo(xml, n, i + 2, ">");
        } else if (std::strncmp(xml + i, "</", 2) == 0) {
            --depth;
            i = skipTo(xml, n, i + 2, ">");
        } else {
            size_t j = i + 1;
            char quote = 0;
            for (; j < n; ++j) {
                char c = xml[j];
                if (quote) {
                    if (c == quote) quote = 0;
                } else if (c == '"' || c == '\'') {
                    quote = c;
                } else if (c == '>') {
                    break;
                }
            }
            if (!(j < n && xml[j - 1] == '/') && ++depth > kMaxDepth) return false;
            i = j + 1;
        }
    }
    return true;
}

// Builds the tree without recursion, so a deep document cannot exhaust the
// stack here.
XMLNode* buildTree(const TiXmlElement* root) {
    XMLNode* top = new XMLNode(root->Value());
    copyElement(root, top);
    std::vector<std::pair<const TiXmlElement*, XMLNode*>> work = {{root, top}};
    while (!work.empty()) {
        auto [element, node] = work.back();
        work.pop_back();
        for (const TiXmlElement* c = element->FirstChildElement(); c; c = c->NextSiblingElement()) {
            XMLNode* child = new XMLNode(c->Value());
            child->parent = node;
            node->children.push_back(child);
            copyElement(c, child);
            work.emplace_back(c, child);
        }
    }
    return top;
}

}  // namespace

XMLNode::XMLNode(const std::string& n) : name(n) {}

XMLNode::~XMLNode() {
    for (XMLNode* c : children) delete c;
}

XMLNode* XMLNode::parseText(const char* xml) {
    if (!xml) return nullptr;
    if (!depthWithinLimit(xml)) {
        sg2d::SGLog("qv::XMLNode: document nested deeper than %d elements, refused", kMaxDepth);
        return nullptr;
    }
    TiXmlDocument doc;
    doc.Parse(xml, nullptr, TIXML_ENCODING_UNKNOWN);
    const TiXmlElement* root = doc.FirstChildElement();
    return root ? buildTree(root) : nullptr;
}

XMLNode* XMLNode::parseString(const std::string& xml) { return parseText(xml.c_str()); }

XMLNode* XMLNode::loadFromFile(const std::string& path) {
    int size = 0;
    unsigned char* data = loadFileData(path.c_str(), &size);
    if (!data) return nullptr;
    // The block has no NUL of its own; the copy ends exactly at its size.
    std::string text(reinterpret_cast<const char*>(data), static_cast<size_t>(size));
    std::free(data);
    return parseString(text);
}

int XMLNode::getTextInt() const { return toInt(text); }

float XMLNode::getTextFloat() const { return toFloat(text); }

bool XMLNode::getTextBool() const { return isTrueText(text); }

uint64_t XMLNode::getTextUInt64() const {
    uint64_t v = 0;
    return parseUnsigned64(text, v) ? v : 0;
}

XMLNode* XMLNode::findChild(const std::string& childName) const {
    for (XMLNode* c : children)
        if (c->name == childName) return c;
    return nullptr;
}

bool XMLNode::hasAttribute(const std::string& attr) const { return attributes.count(attr) != 0; }

std::string XMLNode::getAttribute(const std::string& attr) { return attributes[attr]; }

int XMLNode::getAttributeInt(const std::string& attr) { return toInt(getAttribute(attr)); }

float XMLNode::getAttributeFloat(const std::string& attr) { return toFloat(getAttribute(attr)); }

bool XMLNode::getAttributeBool(const std::string& attr) { return isTrueText(getAttribute(attr)); }

uint32_t XMLNode::getAttributeHex(const std::string& attr) { return toHex(getAttribute(attr)); }

}  // namespace qv
