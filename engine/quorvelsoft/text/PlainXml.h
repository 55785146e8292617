// A one-pass reader of the plain XML the editors write, into a light tree
// whose names and values point into the document's own text: no element,
// attribute or string of its own per value, which is most of the cost of a
// large resource read through XMLNode.
//
// It reads only the plain form: ASCII, no "\r", no NUL; one leading
// <?xml ...?> declaration (version, encoding, standalone); comments;
// elements with quoted attributes; text; the five named entities (and no
// other '&'). On that
// form it builds exactly the tree XMLNode::parseDocument(text, true, ...)
// builds (names, attributes, each element's text when its first child is
// text, whitespace condensed as there). For anything else, and for every
// error, it declines, and the caller reads the text through XMLNode, which
// then decides, so no document reads differently for having come this way.
//
//   qv::PlainXmlDocument doc;
//   if (doc.scan(std::move(text))) use(doc.root());
//   else root.reset(qv::XMLNode::parseDocument(...));
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qv {

struct PlainXmlElement {
    std::string_view name;
    // The first child's text when that child is text, else empty.
    std::string_view text;
    std::vector<std::pair<std::string_view, std::string_view>> attributes;
    std::vector<PlainXmlElement*> children;

    std::string_view getText() const { return text; }
    bool hasAttribute(std::string_view attr) const;
    // "" when missing.
    std::string_view getAttribute(std::string_view attr) const;
    PlainXmlElement* findChild(std::string_view childName) const;
};

class PlainXmlDocument {
public:
    // Takes the text (decoding it in place); false, with no root, when the
    // text is outside the plain form or is not one whole document.
    bool scan(std::string text);
    const PlainXmlElement* root() const { return root_; }

private:
    bool read();
    PlainXmlElement* newElement();

    std::string text_;
    std::deque<PlainXmlElement> elements_;
    PlainXmlElement* root_ = nullptr;
};

}  // namespace qv
