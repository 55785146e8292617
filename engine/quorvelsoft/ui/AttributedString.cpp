/*
 * Builds and edits styled text held as two parallel arrays, so each change to the text must change
 * the attributes by the same amount at the same place. createFromXML walks the markup depth first
 * through parseElement, which merges each element's own attributes over the inherited style and
 * hands the runs to append. Indexes count UTF-32 code points, not bytes.
 */
#include "engine/quorvelsoft/ui/AttributedString.h"

#include <algorithm>

#include "engine/quorvelsoft/text/XMLNode.h"

namespace qv {

AttributedString::AttributedString(const U32String& t, const TextAttribute& attribute)
    : text(t), attributes(t.size(), attribute) {}

AttributedString* AttributedString::createFromXML(const XMLNode* root) {
    if (!root) return nullptr;
    auto* out = new AttributedString();
    const float white[4] = {1, 1, 1, 1};
    const float size = 16;
    const TextAttribute rootStyle(white, &size, "song", std::string(), std::string(), std::string());
    out->parseElement(root, rootStyle);
    return out;
}

void AttributedString::parseElement(const XMLNode* element, const TextAttribute& inherited) {
    auto get = [element](const char* key, std::string& value) {
        auto it = element->attributes.find(key);
        if (it == element->attributes.end()) return false;
        value = it->second;
        return true;
    };
    // The typed getters only add attributes that are missing; they are asked
    // only for present ones, so the caller's tree does not change.
    XMLNode& node = const_cast<XMLNode&>(*element);
    TextAttribute own;
    std::string value;
    if (get("color", value)) {
        const uint32_t argb = node.getAttributeHex("color");
        // For 0x80402010 the red is 0x40 / 255, about 0.25, green 0x20 / 255, blue 0x10 / 255, and
        // the alpha from the top byte 0x80 / 255, about 0.5.
        own.colour[0] = static_cast<float>((argb >> 16) & 0xff) / 255.0f;
        own.colour[1] = static_cast<float>((argb >> 8) & 0xff) / 255.0f;
        own.colour[2] = static_cast<float>(argb & 0xff) / 255.0f;
        own.colour[3] = static_cast<float>((argb >> 24) & 0xff) / 255.0f;
    }
    if (get("size", value)) own.size = static_cast<float>(node.getAttributeInt("size"));
    if (get("face", value)) own.face = value;
    if (get("link", value)) own.link = value;
    if (get("img", value)) own.img = value;

    const TextAttribute style(inherited, own);
    if (!element->text.empty() || !element->children.empty()) {
        append(utf8ToUtf32(element->text), style);
        for (const XMLNode* child : element->children) {
            if (child) parseElement(child, style);
        }
    }
    // Added after the children, in the element's own style. An outer element holding <a>Hello</a>,
    // <p/>, <f>world</f> and <br/> gives "Hello", a space, "world" and a line feed, 12 characters
    // in all.
    if (element->name == "br") {
        append(U32String(1, 10u), style);
    } else if (element->name == "p") {
        append(U32String(1, 32u), style);
    }
}

void AttributedString::append(const AttributedString& other) {
    text += other.text;
    attributes.insert(attributes.end(), other.attributes.begin(), other.attributes.end());
}

void AttributedString::append(const U32String& t, const TextAttribute& attribute) {
    text += t;
    // Growing to the new text length fills just the added tail; earlier characters keep their
    // attributes, and empty text adds none.
    attributes.resize(text.size(), attribute);
}

void AttributedString::append(const U32String& t) {
    // Taken by value, so it does not depend on the vector that append is about to grow.
    const TextAttribute last = attributes.empty() ? TextAttribute::defaultAttribute() : attributes.back();
    append(t, last);
}

void AttributedString::append(unsigned int codePoint) { append(U32String(1, codePoint)); }

bool AttributedString::setAttributes(int start, int count, const TextAttribute& attribute) {
    if (start < 0 || count < 0) return false;
    // The sum is made in size_t because two large ints could overflow. A count of 0 passes, even
    // with start at the very end.
    if (static_cast<size_t>(start) + static_cast<size_t>(count) > text.size()) return false;
    for (int i = start; i < start + count; ++i) attributes[static_cast<size_t>(i)] = attribute;
    return true;
}

void AttributedString::applyAttribute(const TextAttribute& attribute, int mode) {
    for (TextAttribute& a : attributes) a.merge(attribute, mode);
}

void AttributedString::erase(int start, int count) {
    if (start < 0 || count <= 0 || static_cast<size_t>(start) >= text.size()) return;
    // Clipped to the tail: with 10 characters, start 8 and count 5, n is 2. The same n is used for
    // both arrays to keep them in step.
    const size_t n = std::min(static_cast<size_t>(count), text.size() - static_cast<size_t>(start));
    text.erase(static_cast<size_t>(start), n);
    attributes.erase(attributes.begin() + start, attributes.begin() + start + static_cast<long>(n));
}

std::string AttributedString::toUtf8() const { return utf32ToUtf8(text); }

bool AttributedString::charAt(int index, unsigned int& out) const {
    // On false, out keeps the value it had.
    if (index < 0 || static_cast<size_t>(index) >= text.size()) return false;
    out = text[static_cast<size_t>(index)];
    return true;
}

}  // namespace qv
