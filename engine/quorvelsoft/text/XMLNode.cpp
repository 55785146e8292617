#include "engine/quorvelsoft/text/XMLNode.h"

#include <tinyxml.h>

#include <cctype>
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

size_t skipTo(const char* xml, size_t n, size_t from, const char* end) {
    const char* p = std::strstr(xml + from, end);
    return p && static_cast<size_t>(p - xml) < n ? static_cast<size_t>(p - xml) + std::strlen(end) : n;
}

bool startsWithNoCase(const char* p, const char* word) {
    for (; *word; ++p, ++word)
        if (std::tolower(static_cast<unsigned char>(*p)) != *word) return false;
    return true;
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// TinyXML starts an element at '<' followed by a letter, '_' or any byte of
// a multi-byte character; anything else it skips as an unknown node.
bool startsName(char c) {
    const unsigned char u = static_cast<unsigned char>(c);
    return u >= 127 || std::isalpha(u) || c == '_';
}

// Past a quoted value starting at `i` (the quote), or past an unquoted one.
size_t skipValue(const char* xml, size_t n, size_t i) {
    if (i < n && (xml[i] == '"' || xml[i] == '\'')) {
        const char* q = static_cast<const char*>(std::memchr(xml + i + 1, xml[i], n - i - 1));
        return q ? static_cast<size_t>(q - xml) + 1 : n;
    }
    while (i < n && !isSpace(xml[i]) && xml[i] != '/' && xml[i] != '>') ++i;
    return i;
}

// Past an <?xml ...> declaration as TinyXML reads it: it ends at the first
// '>' outside the quoted values of version, encoding and standalone.
size_t skipDeclaration(const char* xml, size_t n, size_t i) {
    i += 5;
    while (i < n) {
        if (xml[i] == '>') return i + 1;
        while (i < n && isSpace(xml[i])) ++i;
        if (startsWithNoCase(xml + i, "version") || startsWithNoCase(xml + i, "encoding") ||
            startsWithNoCase(xml + i, "standalone")) {
            while (i < n && !isSpace(xml[i]) && xml[i] != '=' && xml[i] != '>') ++i;
            while (i < n && isSpace(xml[i])) ++i;
            if (i < n && xml[i] == '=') {
                ++i;
                while (i < n && isSpace(xml[i])) ++i;
                i = skipValue(xml, n, i);
            }
        } else {
            while (i < n && xml[i] != '>' && !isSpace(xml[i])) ++i;
        }
    }
    return n;
}

}  // namespace

// Whether the elements of `xml` nest no deeper than kMaxDepth. The scan
// splits the text into nodes exactly where TinyXML does (comments, CDATA,
// declarations, unknown nodes, quoted values), so no markup it parses as an
// element can hide from the count, and an end tag outside any element
// (which TinyXML skips) cannot lower it.
bool XMLNode::withinDepthLimit(const char* xml) {
    if (!xml) return true;
    const size_t n = std::strlen(xml);
    int depth = 0;
    for (size_t i = 0; i < n;) {
        if (xml[i] != '<') {
            ++i;
        } else if (std::strncmp(xml + i, "<!--", 4) == 0) {
            i = skipTo(xml, n, i + 4, "-->");
        } else if (std::strncmp(xml + i, "<![CDATA[", 9) == 0) {
            i = skipTo(xml, n, i + 9, "]]>");
        } else if (startsWithNoCase(xml + i, "<?xml")) {
            i = skipDeclaration(xml, n, i);
        } else if (std::strncmp(xml + i, "</", 2) == 0) {
            if (depth > 0) --depth;
            i = skipTo(xml, n, i + 2, ">");
        } else if (!startsName(xml[i + 1])) {
            // <?pi ...>, <!DOCTYPE ...> and stray '<': up to the first '>'.
            i = skipTo(xml, n, i + 1, ">");
        } else {
            size_t j = i + 1;
            while (j < n && xml[j] != '>') {
                if (xml[j] == '=') {
                    ++j;
                    while (j < n && isSpace(xml[j])) ++j;
                    j = skipValue(xml, n, j);
                } else {
                    ++j;
                }
            }
            if (!(j < n && xml[j - 1] == '/') && ++depth > kMaxDepth) return false;
            i = j + 1;
        }
    }
    return true;
}

namespace {

// XML reads every line end as "\n" before anything else.
std::string normaliseLineEnds(const char* xml) {
    std::string out;
    out.reserve(std::strlen(xml));
    for (const char* p = xml; *p; ++p) {
        if (*p == '\r') {
            out += '\n';
            if (p[1] == '\n') ++p;
        } else {
            out += *p;
        }
    }
    return out;
}

// Whether every multi-byte sequence is whole and well formed. TinyXML in
// UTF-8 mode steps over a sequence by its lead byte alone, so a cut one at
// the end takes it past the text's NUL and it reads on past the buffer.
bool isWellFormedUtf8(const std::string& s) {
    const unsigned char* p = reinterpret_cast<const unsigned char*>(s.data());
    const size_t n = s.size();
    for (size_t i = 0; i < n;) {
        const unsigned char c = p[i];
        size_t len = 1;
        if (c < 0x80) {
            ++i;
            continue;
        } else if (c >= 0xC2 && c <= 0xDF) {
            len = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            len = 3;
        } else if (c >= 0xF0 && c <= 0xF4) {
            len = 4;
        } else {
            return false;
        }
        if (n - i < len) return false;
        for (size_t k = 1; k < len; ++k)
            if ((p[i + k] & 0xC0) != 0x80) return false;
        // Overlong forms, surrogates and values past U+10FFFF.
        if ((c == 0xE0 && p[i + 1] < 0xA0) || (c == 0xED && p[i + 1] > 0x9F) ||
            (c == 0xF0 && p[i + 1] < 0x90) || (c == 0xF4 && p[i + 1] > 0x8F))
            return false;
        i += len;
    }
    return true;
}

// UTF-8 unless the declaration names another encoding or the bytes are not
// UTF-8 (both are then read as single bytes, as TinyXML's legacy mode does).
TiXmlEncoding encodingOf(const std::string& xml) {
    if (!isWellFormedUtf8(xml)) {
        sg2d::SGLog("qv::XMLNode: document is not well-formed UTF-8, read as single bytes");
        return TIXML_ENCODING_LEGACY;
    }
    size_t i = xml.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    while (i < xml.size() && isSpace(xml[i])) ++i;
    if (!startsWithNoCase(xml.c_str() + i, "<?xml")) return TIXML_ENCODING_UTF8;
    const size_t close = xml.find('>', i);
    const std::string decl = xml.substr(i, close == std::string::npos ? std::string::npos : close - i);
    std::string lower(decl);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const size_t at = lower.find("encoding");
    if (at == std::string::npos) return TIXML_ENCODING_UTF8;
    size_t q = lower.find_first_of("\"'", at);
    if (q == std::string::npos) return TIXML_ENCODING_UTF8;
    const size_t qe = lower.find(lower[q], q + 1);
    const std::string name = lower.substr(q + 1, qe == std::string::npos ? std::string::npos : qe - q - 1);
    return name == "utf-8" || name == "utf8" ? TIXML_ENCODING_UTF8 : TIXML_ENCODING_UNKNOWN;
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

XMLNode* XMLNode::parseText(const char* xml) { return parseDocument(xml, false, nullptr); }

XMLNode* XMLNode::parseDocument(const char* xml, bool whole, std::string* error) {
    if (!xml) return nullptr;
    if (!withinDepthLimit(xml)) {
        sg2d::SGLog("qv::XMLNode: document nested deeper than %d elements, refused", kMaxDepth);
        if (error) *error = "nested too deep";
        return nullptr;
    }
    const std::string text = normaliseLineEnds(xml);
    TiXmlDocument doc;
    doc.Parse(text.c_str(), nullptr, encodingOf(text));
    if (whole && doc.Error()) {
        if (error)
            *error = std::string(doc.ErrorDesc() ? doc.ErrorDesc() : "") + ", row " + std::to_string(doc.ErrorRow());
        return nullptr;
    }
    const TiXmlElement* root = doc.FirstChildElement();
    if (!root && error) *error = "no element";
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
