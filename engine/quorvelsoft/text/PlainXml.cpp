#include "engine/quorvelsoft/text/PlainXml.h"

#include <cstdint>
#include <cstring>

#include "engine/quorvelsoft/text/XMLNode.h"

namespace qv {

namespace {

// The white space the full parser skips and condenses: isspace in the C
// locale ("\r" never reaches here).
inline bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f'; }
inline bool isAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
inline bool startsName(char c) { return isAlpha(c) || c == '_'; }
inline bool inName(char c) {
    return isAlpha(c) || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.' || c == ':';
}
inline char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

struct Entity {
    const char* text;
    size_t size;
    char value;
};
const Entity kEntities[] = {
    {"&amp;", 5, '&'}, {"&lt;", 4, '<'}, {"&gt;", 4, '>'}, {"&quot;", 6, '"'}, {"&apos;", 6, '\''}};

// Whether every byte is ASCII other than NUL and "\r": the plain form's
// bytes, for which the full parser's encodings and line ends change nothing.
bool plainBytes(const char* p, size_t n) {
    if (std::memchr(p, 0, n) != nullptr || std::memchr(p, '\r', n) != nullptr) return false;
    uint64_t high = 0;
    size_t k = 0;
    for (; k + 8 <= n; k += 8) {
        uint64_t w;
        std::memcpy(&w, p + k, 8);
        high |= w;
    }
    for (; k < n; ++k) high |= static_cast<unsigned char>(p[k]);
    return (high & 0x8080808080808080ull) == 0;
}

class Scanner {
public:
    Scanner(char* p, size_t n) : p_(p), n_(n) {}

    size_t i = 0;

    void skipSpace() {
        while (i < n_ && isSpace(p_[i])) ++i;
    }
    bool at(const char* s, size_t len) const { return n_ - i >= len && std::memcmp(p_ + i, s, len) == 0; }
    bool atElement() const { return i + 1 < n_ && p_[i] == '<' && startsName(p_[i + 1]); }

    // Past "<!-- ... -->"; false when it never ends.
    bool skipComment() {
        const size_t end = std::string_view(p_, n_).find("-->", i + 4);
        if (end == std::string_view::npos) return false;
        i = end + 3;
        return true;
    }

    // Past "<?xml" and its version, encoding and standalone values up to
    // "?>"; false for anything else in it.
    bool skipDeclaration() {
        i += 5;
        for (;;) {
            skipSpace();
            if (at("?>", 2)) {
                i += 2;
                return true;
            }
            const std::string_view name = readName();
            if (name != "version" && name != "encoding" && name != "standalone") return false;
            skipSpace();
            if (i >= n_ || p_[i] != '=') return false;
            ++i;
            skipSpace();
            if (i >= n_ || (p_[i] != '"' && p_[i] != '\'')) return false;
            const void* q = std::memchr(p_ + i + 1, p_[i], n_ - i - 1);
            if (q == nullptr) return false;
            i = static_cast<size_t>(static_cast<const char*>(q) - p_) + 1;
        }
    }

    // A start tag at '<' and a name's first letter: its name and attributes,
    // and whether it closed itself.
    bool startTag(PlainXmlElement* el, bool& empty) {
        ++i;
        el->name = readName();
        for (;;) {
            skipSpace();
            if (i >= n_) return false;
            const char c = p_[i];
            if (c == '/') {
                if (i + 1 >= n_ || p_[i + 1] != '>') return false;
                i += 2;
                empty = true;
                return true;
            }
            if (c == '>') {
                ++i;
                empty = false;
                return true;
            }
            if (!startsName(c)) return false;
            const std::string_view name = readName();
            skipSpace();
            if (i >= n_ || p_[i] != '=') return false;
            ++i;
            skipSpace();
            if (i >= n_ || (p_[i] != '"' && p_[i] != '\'')) return false;
            const size_t from = i + 1;
            const void* q = std::memchr(p_ + from, p_[i], n_ - from);
            if (q == nullptr) return false;
            const size_t to = static_cast<size_t>(static_cast<const char*>(q) - p_);
            std::string_view value;
            if (!decodeValue(from, to, value)) return false;
            i = to + 1;
            for (const auto& a : el->attributes)
                if (a.first == name) return false;
            el->attributes.emplace_back(name, value);
        }
    }

    // An end tag at "</" that must close `name`.
    bool endTag(std::string_view name) {
        size_t j = i + 2;
        if (n_ - j < name.size() || std::memcmp(p_ + j, name.data(), name.size()) != 0) return false;
        j += name.size();
        while (j < n_ && isSpace(p_[j])) ++j;
        if (j >= n_ || p_[j] != '>') return false;
        i = j + 1;
        return true;
    }

    // Text up to the next '<', starting at a character that is neither
    // white space nor '<': runs of white space become one space, trailing
    // white space goes, entities are decoded.
    bool text(std::string_view& out) {
        const void* lt = std::memchr(p_ + i, '<', n_ - i);
        if (lt == nullptr) return false;
        const size_t end = static_cast<size_t>(static_cast<const char*>(lt) - p_);
        size_t w = i;
        bool space = false;
        for (size_t r = i; r < end;) {
            const char c = p_[r];
            if (isSpace(c)) {
                space = true;
                ++r;
                continue;
            }
            if (space) {
                p_[w++] = ' ';
                space = false;
            }
            if (c == '&') {
                char v = 0;
                const size_t len = entity(r, end, v);
                if (len == 0) return false;
                p_[w++] = v;
                r += len;
            } else {
                p_[w++] = c;
                ++r;
            }
        }
        out = std::string_view(p_ + i, w - i);
        i = end;
        return true;
    }

private:
    std::string_view readName() {
        const size_t from = i;
        while (i < n_ && inName(p_[i])) ++i;
        return std::string_view(p_ + from, i - from);
    }

    // The character an '&' at `r` stands for and how many bytes it takes;
    // 0 for anything but the five named entities (character references, a
    // bare '&'), which are left to the full parser and its own rules.
    size_t entity(size_t r, size_t end, char& out) const {
        for (const Entity& e : kEntities) {
            if (end - r >= e.size && std::memcmp(p_ + r, e.text, e.size) == 0) {
                out = e.value;
                return e.size;
            }
        }
        return 0;
    }

    // An attribute's value between its quotes, kept as written but for its
    // entities.
    bool decodeValue(size_t from, size_t to, std::string_view& out) {
        if (std::memchr(p_ + from, '&', to - from) == nullptr) {
            out = std::string_view(p_ + from, to - from);
            return true;
        }
        size_t w = from;
        for (size_t r = from; r < to;) {
            if (p_[r] == '&') {
                char v = 0;
                const size_t len = entity(r, to, v);
                if (len == 0) return false;
                p_[w++] = v;
                r += len;
            } else {
                p_[w++] = p_[r++];
            }
        }
        out = std::string_view(p_ + from, w - from);
        return true;
    }

    char* p_;
    size_t n_;
};

}  // namespace

bool PlainXmlElement::hasAttribute(std::string_view attr) const {
    for (const auto& a : attributes)
        if (a.first == attr) return true;
    return false;
}

std::string_view PlainXmlElement::getAttribute(std::string_view attr) const {
    for (const auto& a : attributes)
        if (a.first == attr) return a.second;
    return std::string_view();
}

PlainXmlElement* PlainXmlElement::findChild(std::string_view childName) const {
    for (PlainXmlElement* c : children)
        if (c->name == childName) return c;
    return nullptr;
}

PlainXmlElement* PlainXmlDocument::newElement() {
    elements_.emplace_back();
    return &elements_.back();
}

bool PlainXmlDocument::scan(std::string text) {
    text_ = std::move(text);
    elements_.clear();
    root_ = nullptr;
    if (read()) return true;
    elements_.clear();
    root_ = nullptr;
    return false;
}

bool PlainXmlDocument::read() {
    char* p = text_.data();
    const size_t n = text_.size();
    if (!plainBytes(p, n)) return false;
    Scanner s(p, n);

    s.skipSpace();
    if (n - s.i >= 5 && p[s.i] == '<' && p[s.i + 1] == '?' && lower(p[s.i + 2]) == 'x' &&
        lower(p[s.i + 3]) == 'm' && lower(p[s.i + 4]) == 'l') {
        if (!s.skipDeclaration()) return false;
    }
    for (;;) {
        s.skipSpace();
        if (!s.at("<!--", 4)) break;
        if (!s.skipComment()) return false;
    }
    if (!s.atElement()) return false;

    PlainXmlElement* root = newElement();
    bool empty = false;
    if (!s.startTag(root, empty)) return false;
    // The open elements, each with whether it has had a child yet (its
    // text is its first child's, when that is text).
    std::vector<std::pair<PlainXmlElement*, bool>> open;
    if (!empty) open.emplace_back(root, false);
    while (!open.empty()) {
        s.skipSpace();
        if (s.i >= n) return false;
        auto& [el, hadChild] = open.back();
        if (p[s.i] != '<') {
            std::string_view t;
            if (!s.text(t)) return false;
            if (!hadChild) el->text = t;
            hadChild = true;
        } else if (s.at("</", 2)) {
            if (!s.endTag(el->name)) return false;
            open.pop_back();
        } else if (s.at("<!--", 4)) {
            if (!s.skipComment()) return false;
            hadChild = true;
        } else if (s.atElement()) {
            hadChild = true;
            PlainXmlElement* child = newElement();
            el->children.push_back(child);
            if (!s.startTag(child, empty)) return false;
            if (!empty) {
                if (open.size() >= static_cast<size_t>(XMLNode::kMaxDepth)) return false;
                open.emplace_back(child, false);
            }
        } else {
            return false;
        }
    }
    for (;;) {
        s.skipSpace();
        if (s.i >= n) break;
        if (!s.at("<!--", 4) || !s.skipComment()) return false;
    }
    root_ = root;
    return true;
}

}  // namespace qv
