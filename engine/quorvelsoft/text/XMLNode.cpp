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

// The encoding the XML declaration names, lower-cased; empty without one.
std::string declaredEncoding(const std::string& xml) {
    size_t i = xml.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    while (i < xml.size() && isSpace(xml[i])) ++i;
    if (!startsWithNoCase(xml.c_str() + i, "<?xml")) return std::string();
    const size_t close = xml.find('>', i);
    const std::string decl = xml.substr(i, close == std::string::npos ? std::string::npos : close - i);
    std::string lower(decl);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const size_t at = lower.find("encoding");
    if (at == std::string::npos) return std::string();
    size_t q = lower.find_first_of("\"'", at);
    if (q == std::string::npos) return std::string();
    const size_t qe = lower.find(lower[q], q + 1);
    return lower.substr(q + 1, qe == std::string::npos ? std::string::npos : qe - q - 1);
}

// UTF-8 unless the declaration names another encoding or the bytes are not
// UTF-8 (both are then read as single bytes, as TinyXML's legacy mode does).
TiXmlEncoding encodingOf(const std::string& xml) {
    if (!isWellFormedUtf8(xml)) {
        sg2d::SGLogDebug("qv::XMLNode: document is not well-formed UTF-8, read as single bytes");
        return TIXML_ENCODING_LEGACY;
    }
    const std::string name = declaredEncoding(xml);
    return name.empty() || name == "utf-8" || name == "utf8" ? TIXML_ENCODING_UTF8 : TIXML_ENCODING_UNKNOWN;
}

void appendUtf8(std::string& out, uint32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// UTF-16 to UTF-8; false on a cut unit, a lone surrogate or a NUL.
bool utf16ToUtf8(const std::string& in, size_t start, bool big, std::string& out) {
    const unsigned char* p = reinterpret_cast<const unsigned char*>(in.data());
    const size_t n = in.size();
    if ((n - start) % 2 != 0) return false;
    auto unit = [&](size_t k) -> uint32_t { return big ? (p[k] << 8) | p[k + 1] : p[k] | (p[k + 1] << 8); };
    out.clear();
    out.reserve((n - start) / 2);
    for (size_t k = start; k < n; k += 2) {
        uint32_t c = unit(k);
        if (c == 0) return false;
        if (c >= 0xD800 && c <= 0xDBFF) {
            if (k + 3 >= n) return false;
            const uint32_t low = unit(k + 2);
            if (low < 0xDC00 || low > 0xDFFF) return false;
            c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
            k += 2;
        } else if (c >= 0xDC00 && c <= 0xDFFF) {
            return false;
        }
        appendUtf8(out, c);
    }
    return true;
}

bool isLatin1Name(const std::string& name) {
    return name == "iso-8859-1" || name == "iso8859-1" || name == "latin1" || name == "latin-1" ||
           name == "iso_8859-1";
}

enum class Conversion { kAsIs, kConverted, kRefused };

// Brings a document in UTF-16 (by its byte-order mark, or by a first "<"
// with a zero byte beside it) or declared ISO-8859-1 to UTF-8, which is all
// the parser reads. Another declared encoding is refused; `encoding` names
// what was found.
Conversion toUtf8(const std::string& bytes, std::string& out, std::string& encoding) {
    const unsigned char* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const size_t n = bytes.size();
    const char* wide = wideTextMark(p, n);
    bool big = false;
    size_t start = 2;
    if (wide == nullptr && n >= 2 && p[0] == '<' && p[1] == 0) {
        wide = "UTF-16LE";
        start = 0;
    } else if (wide == nullptr && n >= 2 && p[0] == 0 && p[1] == '<') {
        wide = "UTF-16BE";
        start = 0;
    }
    if (wide != nullptr) {
        encoding = wide;
        if (encoding.compare(0, 6, "UTF-16") != 0) return Conversion::kRefused;
        big = encoding == "UTF-16BE";
        return utf16ToUtf8(bytes, start, big, out) ? Conversion::kConverted : Conversion::kRefused;
    }
    encoding = declaredEncoding(bytes);
    // A UTF-16 declaration over single bytes can only be UTF-8 in truth.
    if (encoding.empty() || encoding == "utf-8" || encoding == "utf8" || encoding == "us-ascii" ||
        encoding == "ascii" || encoding == "utf-16")
        return Conversion::kAsIs;
    if (!isLatin1Name(encoding)) return Conversion::kRefused;
    out.clear();
    out.reserve(n + n / 8);
    for (size_t k = 0; k < n; ++k) {
        if (p[k] == 0) break;
        appendUtf8(out, p[k]);
    }
    return Conversion::kConverted;
}

XMLNode* buildTree(const TiXmlElement* root);

// A converted document still declares its old encoding; it is UTF-8 now.
XMLNode* parseConverted(const std::string& utf8, bool whole, const char* what) {
    if (!XMLNode::withinDepthLimit(utf8.c_str())) {
        sg2d::SGLogWarning("qv::XMLNode: document nested deeper than %d elements, refused", XMLNode::kMaxDepth);
        return nullptr;
    }
    const std::string text = normaliseLineEnds(utf8.c_str());
    if (!isWellFormedUtf8(text)) return nullptr;
    TiXmlDocument doc;
    doc.Parse(text.c_str(), nullptr, TIXML_ENCODING_UTF8);
    if (whole && doc.Error()) {
        sg2d::SGLogWarning("qv::XMLNode: %s does not parse: %s, row %d", what, doc.ErrorDesc() ? doc.ErrorDesc() : "",
                           doc.ErrorRow());
        return nullptr;
    }
    const TiXmlElement* root = doc.FirstChildElement();
    return root ? buildTree(root) : nullptr;
}

// With `whole`, a document with a parse error anywhere gives null: a
// reply cut or garbled on the way must never read as a partial answer.
XMLNode* parseAnyEncoding(const std::string& bytes, const char* what, bool whole) {
    std::string utf8, encoding;
    switch (toUtf8(bytes, utf8, encoding)) {
        case Conversion::kAsIs: {
            if (!whole) return XMLNode::parseText(bytes.c_str());
            std::string why;
            XMLNode* root = XMLNode::parseDocument(bytes.c_str(), true, &why);
            if (root == nullptr) sg2d::SGLogWarning("qv::XMLNode: %s does not parse: %s", what, why.c_str());
            return root;
        }
        case Conversion::kConverted: return parseConverted(utf8, whole, what);
        case Conversion::kRefused: break;
    }
    sg2d::SGLogWarning("qv::XMLNode: %s is in %s, which is not read (UTF-8, UTF-16 and ISO-8859-1 are)", what,
                       encoding.c_str());
    return nullptr;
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

XMLNode* XMLNode::parseString(const std::string& xml) { return parseAnyEncoding(xml, "document", false); }

XMLNode* XMLNode::parseReply(const std::string& xml) { return parseAnyEncoding(xml, "reply", true); }

XMLNode* XMLNode::loadFromFile(const std::string& path) {
    int size = 0;
    unsigned char* data = loadFileData(path.c_str(), &size);
    if (!data) return nullptr;
    // The block has no NUL of its own; the copy ends exactly at its size.
    std::string text(reinterpret_cast<const char*>(data), static_cast<size_t>(size));
    std::free(data);
    return parseAnyEncoding(text, path.c_str(), false);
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
