// Rich text: a UTF-32 text with one TextAttribute per character, built in
// code (append runs) or from the small XML markup of text layers:
//
//   <t color="ffffff00"><a>Hello</a><p/><f color="ffff0000" link="42">world</f><br/></t>
//
// Every element may carry "color" (AARRGGBB hex; six digits give alpha 0,
// which keeps the inherited colour), "size", "face", "link" and "img"; its
// text is appended in its merged style, then its child elements in order; an
// element named "br" then appends a line feed and one named "p" a space.
// Only the text before an element's first child belongs to it, and the
// parser trims the spaces at a text's ends (a space beside an element is a
// <p/>), so each run stands in an element of its own.
//
// Outside text goes into markup only through qv::escapeMarkup, or is
// appended as a plain run with append(text, attribute).
#pragma once

#include <string>
#include <vector>

#include "engine/quorvelsoft/text/Encodings.h"
#include "engine/quorvelsoft/ui/TextAttribute.h"

namespace qv {

class XMLNode;

class AttributedString {
public:
    AttributedString() = default;
    AttributedString(const U32String& text, const TextAttribute& attribute);
    AttributedString(const AttributedString&) = default;
    AttributedString& operator=(const AttributedString&) = default;
    virtual ~AttributedString() = default;

    // A new string the caller owns (null for a null root).
    static AttributedString* createFromXML(const XMLNode* root);

    void append(const AttributedString& other);
    void append(const U32String& text, const TextAttribute& attribute);
    // New characters copy the last character's attribute (the default
    // attribute when the string is empty).
    void append(const U32String& text);
    void append(unsigned int codePoint);

    // False, changing nothing, unless 0 <= start and start + count <= length.
    bool setAttributes(int start, int count, const TextAttribute& attribute);
    void applyAttribute(const TextAttribute& attribute, int mode);
    // Removes what of [start, start + count) lies inside the text.
    void erase(int start, int count);

    std::string toUtf8() const;
    // False when index is outside the text.
    virtual bool charAt(int index, unsigned int& out) const;

    int length() const { return static_cast<int>(text.size()); }
    bool empty() const { return text.empty(); }
    const U32String& getText() const { return text; }
    const std::vector<TextAttribute>& getAttributes() const { return attributes; }
    // The attribute of a character inside the text.
    const TextAttribute& attributeAt(int index) const { return attributes[static_cast<size_t>(index)]; }

private:
    void parseElement(const XMLNode* element, const TextAttribute& inherited);

    U32String text;
    std::vector<TextAttribute> attributes;
};

}  // namespace qv
